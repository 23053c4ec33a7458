/*
 * Pins how client records are laid out and stored in the Kunden table. Cases without a fixture
 * check the column list, the SQL built from it, the converters between C++ values and stored ones,
 * and the rule for the default contract start. Cases on the fixture run against a real kd.db: they
 * open the connection, create the table, write through db and read the file back with query, while
 * failures are collected in messages. That order matters, since the standard rows need an open
 * connection and an existing table. AddDefaultKunde also replaces the connection object, so a
 * pointer taken before the call must not be used as a connection afterwards.
 */
#include <limits>
#include <map>
#include <stdexcept>

#include "state/Util.h"
#include "support/ClientDbTest.h"

namespace {

using clientdb::CarryKind;
using clientdb::ColumnType;

using KundenSchema = ClientDbTest;

TEST(KundenColumns, TheTableHoldsEveryColumnOnceInItsPlace)
{
    const auto& cols = clientdb::KundenColumns();
    ASSERT_EQ(cols.size(), 307u);
    // Positions count from 1 as in the table layout, so the loop below looks up index no - 1:
    // position 55, ArtGRV, is cols[54].
    const std::pair<int, const char*> places[] = {
        {1, "Gesellschaft"},   {2, "Schlüssel"},      {3, "DBVersion"},  {11, "Farbe1red"},      {19, "Farbe3blue"},
        {34, "Kinderfreibeträge"}, {55, "ArtGRV"},    {85, "Versicherungsbeginn"}, {94, "MorvikEB1"},
        {143, "MorvikEB50"},   {144, "MorvikVorteil1"}, {243, "MorvikVorNutz50"}, {244, "Dynamik"},
        {250, "RentenZins"},   {260, "CH_HighlBl"},   {270, "AuswBestZins"}, {303, "Highlight"}, {307, "ErstellZeit"},
    };
    for (const auto& [no, name] : places)
        EXPECT_EQ(cols[size_t(no - 1)].name, QString::fromUtf8(name)) << no;

    // SQLite ignores ASCII letter case in column names, so two names differing just in case would
    // collide in CREATE TABLE. Lowering the key makes such a pair fall together and the map come
    // out smaller than 307.
    std::map<QString, int> seen;
    std::map<CarryKind, int> kinds;
    for (const auto& c : cols) {
        ++seen[c.name.toLower()];
        ++kinds[c.carry];
    }
    EXPECT_EQ(seen.size(), 307u) << "no name twice, not even in another letter case";
    // The five counts add up to 307 (29 + 229 + 5 + 4 + 40), so moving a column to another kind
    // breaks two of them, and adding a column breaks one as well as the total.
    EXPECT_EQ(kinds[CarryKind::Text], 29);
    EXPECT_EQ(kinds[CarryKind::Integer], 229);
    EXPECT_EQ(kinds[CarryKind::Boolean], 5);
    EXPECT_EQ(kinds[CarryKind::Date], 4);
    EXPECT_EQ(kinds[CarryKind::NotCarried], 40);
    // The two list positions declared as text are carried as integers.
    EXPECT_EQ(cols[54].type, ColumnType::Varchar);
    EXPECT_EQ(cols[54].carry, CarryKind::Integer);
}

TEST(KundenColumns, CreateStatementIsBuiltFromTheTable)
{
    const QString sql = clientdb::createTableKundenSql();
    EXPECT_TRUE(sql.startsWith("CREATE TABLE Kunden(\"Gesellschaft\" varchar, \"Schlüssel\" int64, \"DBVersion\" varchar, "))
        << sql.left(120).toStdString();
    EXPECT_TRUE(sql.endsWith("\"Abschluss\" boolean, \"AbschlussDat\" date, \"ErstellDatum\" date, \"ErstellZeit\" varchar)"));
}

TEST_F(KundenSchema, NewTableReportsEveryColumnWithItsTypeWord)
{
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    db.CreateTableKunde();
    EXPECT_TRUE(messages->entries.empty());
    const auto info = query("kd.db", "PRAGMA table_info(Kunden)");
    const auto& cols = clientdb::KundenColumns();
    ASSERT_EQ(info.rowCount(), int(cols.size()));
    for (int i = 0; i < info.rowCount(); ++i) {
        EXPECT_EQ(info.value(i, "name").toString(), cols[size_t(i)].name);
        EXPECT_EQ(info.value(i, "type").toString(), clientdb::typeWord(cols[size_t(i)].type));
        // With no default, no NOT NULL and no primary key, an insert may leave out any column and
        // gets NULL there. It also means the table itself does not tie Schlüssel to ROWID; the
        // code that writes a row has to set it.
        EXPECT_TRUE(info.value(i, "dflt_value").isNull());
        EXPECT_EQ(info.value(i, "notnull").toInt(), 0);
        EXPECT_EQ(info.value(i, "pk").toInt(), 0);
    }
}

TEST_F(KundenSchema, CreatingTheTableTwiceReportsAndKeepsTheRows)
{
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    db.CreateTableKunde();
    ASSERT_TRUE(db.KundenDB->exec("INSERT INTO Kunden (Vorname) VALUES (?)", {"Anna"}));
    db.CreateTableKunde();
    // One entry for two calls shows that the first creation was silent and the second reported.
    // The size is asserted first because texts()[0] needs an entry.
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("Datenbankfehler: ")) << messages->texts()[0].toStdString();
    EXPECT_TRUE(messages->texts()[0].contains("already exists"));
    EXPECT_EQ(texts("Vorname"), std::vector<QString>{"Anna"});
}

TEST_F(KundenSchema, StorageConventionsHoldThroughARealRow)
{
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    db.CreateTableKunde();
    // Writers address some columns in another letter case; the engine matches them.
    ASSERT_TRUE(db.KundenDB->exec(
        "INSERT INTO Kunden (werbkost, HinzuBet, FreiBet, Rentenzins, ZVE, KVZPro, ArtGRV, Geburtstag, PVKinder) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {clientdb::amountToDb(1000), clientdb::amountToDb(250.5), clientdb::amountToDb(0.001), "3,20%",
         clientdb::amountToDb(33928), clientdb::rateToDb(1.1), 4, QDate(1975, 1, 1), true}));
    const auto rs = query("kd.db", "SELECT * FROM Kunden");
    ASSERT_EQ(rs.rowCount(), 1);
    // Amounts are stored as whole thousandths: 1000 becomes 1000000, 250.5 becomes 250500, and
    // 0.001 becomes 1, the smallest step above zero. Rates use a factor of 100000, so 1.1 becomes
    // 110000. Mixing up the two scales would shift a value by a factor of 100.
    EXPECT_EQ(rs.value(0, "Werbkost").toLongLong(), 1000000);
    EXPECT_EQ(rs.value(0, "Hinzubet").toLongLong(), 250500);
    EXPECT_EQ(rs.value(0, "hinzubet").toLongLong(), 250500) << "read back under either form of the name";
    EXPECT_EQ(rs.value(0, "Freibet").toLongLong(), 1);
    // This rate is kept as the text the user sees, with comma and percent sign, and does not go
    // through rateToDb.
    EXPECT_EQ(rs.value(0, "RentenZins").toString(), "3,20%");
    EXPECT_EQ(rs.value(0, "ZVE").toLongLong(), 33928000);
    EXPECT_DOUBLE_EQ(clientdb::amountFromDb(rs.value(0, "ZVE")), 33928);
    EXPECT_EQ(rs.value(0, "KVZPro").toLongLong(), 110000);
    EXPECT_DOUBLE_EQ(clientdb::rateFromDb(rs.value(0, "KVZPro")), 1.1);
    // SQLite's varchar affinity turns the bound integer 4 into the text "4", so the reader has to
    // parse it.
    EXPECT_EQ(clientdb::intFromDb(rs.value(0, "ArtGRV")), 4) << "a position in the text column reads back as 4";
    EXPECT_EQ(rs.value(0, "Geburtstag").toString(), "1975-01-01");
    EXPECT_EQ(clientdb::dateFromDb(rs.value(0, "Geburtstag")), QDate(1975, 1, 1));
    EXPECT_TRUE(clientdb::boolFromDb(rs.value(0, "PVKinder")));
    // Unset columns hold NULL and read as 0, the empty text, false and no date.
    EXPECT_TRUE(rs.value(0, "ArtKVBtg").isNull());
    EXPECT_EQ(clientdb::intFromDb(rs.value(0, "ArtKVBtg")), 0);
    EXPECT_EQ(clientdb::textFromDb(rs.value(0, "Vorname")), "");
    EXPECT_FALSE(clientdb::boolFromDb(rs.value(0, "Abschluss")));
    EXPECT_FALSE(clientdb::dateFromDb(rs.value(0, "Versicherungsbeginn")).isValid());
}

TEST(KundenWerte, ReadersAcceptWhatOlderFilesHold)
{
    // Fractions round to the nearest whole number with halves away from zero, so -12.5 gives -13.
    // Text is trimmed and parsed with a point as decimal sign: "2.6" rounds to 3, while "7,5" ends
    // at the comma and gives 7. A number too large for 64 bits gives 0, as does text that holds no
    // number.
    const std::pair<QVariant, qint64> integers[] = {
        {QVariant(), 0},  {qint64(12), 12},  {QString("12"), 12}, {QString(" 40000000 "), 40000000},
        {12.6, 13},       {-12.5, -13},      {QString("true"), 1}, {QString("false"), 0},
        {QString("abc"), 0}, {QString("7,5"), 7}, {QString("2.6"), 3}, {1e300, 0},
    };
    for (const auto& [v, expected] : integers)
        EXPECT_EQ(clientdb::intFromDb(v), expected) << v.toString().toStdString();

    const std::pair<QVariant, bool> flags[] = {
        {QVariant(), false}, {qint64(1), true}, {qint64(0), false}, {QString("true"), true},
        {QString("FALSE"), false}, {QString("0"), false}, {QString("1"), true}, {QString(""), false},
    };
    for (const auto& [v, expected] : flags)
        EXPECT_EQ(clientdb::boolFromDb(v), expected) << v.toString().toStdString();

    // A time part is dropped, whether a blank or a T separates it. The German day-first form is
    // accepted too, but a bare number such as 20240517 is not taken for a date. Unreadable input
    // gives an invalid QDate.
    const std::pair<QVariant, QDate> dates[] = {
        {QString("2024-05-17"), QDate(2024, 5, 17)},          {QString("2024-05-17 08:30:00"), QDate(2024, 5, 17)},
        {QString("2024-05-17T08:30:00"), QDate(2024, 5, 17)}, {QString("17.05.2024"), QDate(2024, 5, 17)},
        {QString(""), QDate()},                                 {QVariant(), QDate()},
        {QString("Unsinn"), QDate()},                           {qint64(20240517), QDate()},
    };
    for (const auto& [v, expected] : dates)
        EXPECT_EQ(clientdb::dateFromDb(v), expected) << v.toString().toStdString();

    // A missing date goes in as NULL, not as empty text.
    EXPECT_TRUE(clientdb::dateToDb(QDate()).isNull());
    EXPECT_EQ(clientdb::amountToDb(33928), 33928000);
    EXPECT_EQ(clientdb::rateToDb(1.1), 110000) << "rounded, never truncated";
    EXPECT_EQ(clientdb::rateToDb(14.6), 1460000);
}

// A value goes into its column exactly or the conversion throws, so the save fails whole
// instead of storing 0; what a field takes round-trips to the cent.
TEST(KundenStorage, ExactOrRefused)
{
    const double largest = 90071992547409.91;  // the last cent below 2^53 cents
    // Doubles of this size lie 1/64 apart, so the nearest one to .91 is .90625 and the stored
    // thousandths end in 906, not 910. Formatting to the cent still gives ,91. A plain double
    // product could not deliver this integer: near 9e16 doubles step by 16, and the number is not
    // a multiple of 16.
    EXPECT_EQ(clientdb::amountToDb(largest), 90071992547409906LL);
    EXPECT_EQ(Util::FormWaehrC(clientdb::amountFromDb(clientdb::amountToDb(largest))), "90.071.992.547.409,91");
    EXPECT_EQ(clientdb::amountFromDb(clientdb::amountToDb(-largest)), -largest);
    // Scaled by 100000 this is 9007199254725000, just under 2^53 = 9007199254740992, up to which a
    // double holds every whole number.
    EXPECT_EQ(clientdb::rateToDb(90071992547.25), 9007199254725000LL);
    EXPECT_EQ(clientdb::rateFromDb(clientdb::rateToDb(14.6)), 14.6);
    EXPECT_EQ(clientdb::wholeToDb(3), 3);
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // The limit itself is already refused, so the range excludes it. NaN compares false with
    // everything, so a range check has to be phrased so that NaN fails it too.
    for (double bad : {Util::AmountLimit, 9.3e15, -1e17, nan, inf, -inf})
        EXPECT_THROW(clientdb::amountToDb(bad), std::range_error) << bad;
    // 1e12 scaled is 1e17, which fits in 64 bits but lies beyond 2^53; fitting the integer type is
    // not enough to be accepted.
    for (double bad : {Util::RateLimit, 1e12, nan})
        EXPECT_THROW(clientdb::rateToDb(bad), std::range_error) << bad;
    for (double bad : {1e16, inf})
        EXPECT_THROW(clientdb::wholeToDb(bad), std::range_error) << bad;
}

TEST(KundenStandardRow, DefaultContractStart)
{
    // Up to day 16 the start is the 30th of the same month, or the 28th in February, leap year or
    // not. From day 17 it is the 14th of the next month: 17 March gives 14 April, and 20 December
    // rolls over into the next year.
    const std::pair<QDate, QDate> cases[] = {
        {QDate(2026, 3, 10), QDate(2026, 3, 30)},  {QDate(2026, 3, 16), QDate(2026, 3, 30)},
        {QDate(2026, 3, 17), QDate(2026, 4, 14)},  {QDate(2026, 2, 5), QDate(2026, 2, 28)},
        {QDate(2024, 2, 5), QDate(2024, 2, 28)},   {QDate(2026, 2, 20), QDate(2026, 3, 14)},
        {QDate(2026, 1, 31), QDate(2026, 2, 14)},  {QDate(2026, 12, 16), QDate(2026, 12, 30)},
        {QDate(2018, 12, 20), QDate(2019, 1, 14)}, {QDate(2026, 5, 1), QDate(2026, 5, 30)},
    };
    for (const auto& [today, start] : cases)
        EXPECT_EQ(clientdb::StandardVersBeg(today), start) << today.toString(Qt::ISODate).toStdString();
}

TEST_F(KundenSchema, StandardRowsAreEqualButForTheirKey)
{
    // The fixed clock makes the time-dependent columns predictable: BerechJahr 2026, ErstellDatum,
    // ErstellZeit 09:05:03, and a contract start of 30 March derived from the 10th. It has to be
    // set before the rows are written.
    platform::Clock::setOverride(QDateTime(QDate(2026, 3, 10), QTime(9, 5, 3)));
    Variablen.Rewe_ErgGrafik_01 = 1;
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    db.CreateTableKunde();
    // Kept for comparing addresses and not dereferenced, as the old connection may be gone after
    // the call.
    platform::Database* before = db.KundenDB.get();
    db.AddDefaultKunde();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_NE(db.KundenDB.get(), before) << "a fresh connection replaces the old one";
    EXPECT_TRUE(db.KundenDB->isOpen());
    EXPECT_EQ(startWhileRecalculating.size(), 1u) << "recalculated once";

    // ROWID is selected explicitly because * leaves it out. It takes index 0, so the comparison
    // loop starts at 1.
    const auto rs = query("kd.db", "SELECT ROWID, * FROM Kunden ORDER BY ROWID");
    ASSERT_EQ(rs.rowCount(), 2);
    EXPECT_EQ(rs.value(0, 0).toLongLong(), 1);
    EXPECT_EQ(rs.value(1, 0).toLongLong(), 2);
    for (int c = 1; c < rs.columnCount(); ++c) {
        if (rs.columns[c] == "Schlüssel")
            continue;
        EXPECT_EQ(rs.value(0, c), rs.value(1, c)) << rs.columns[c].toStdString();
    }
    EXPECT_EQ(rs.value(0, "Schlüssel").toLongLong(), 1);
    EXPECT_EQ(rs.value(1, "Schlüssel").toLongLong(), 2);

    // Values are given in stored form: JahresBrutto 40000000 is 40000 in thousandths,
    // Beitragssatz_KV 1460000 is 14.6. ArtGRV is "0" as text because its column is varchar.
    const std::pair<const char*, QVariant> expected[] = {
        {"Gesellschaft", "Kunde"},         {"DBVersion", "10"},
        {"ZelvTool", "Zelv Morvik!"},      {"intern4", "Leer"},
        {"BerechJahr", qint64(2026)},      {"TarifVersion", "2018"},
        {"Farbe1green", qint64(255)},      {"Farbe2blue", qint64(43)},
        {"Farbe3red", qint64(255)},        {"Vorname", ""},
        {"Geburtstag", "1975-01-01"},      {"GeschlechtG", qint64(1)},
        {"GeburtstagG", "1978-01-01"},     {"BerufsgruppeG", "nicht berufstätig"},
        {"JahresBrutto", qint64(40000000)}, {"GRVBtg", qint64(7960000)},
        {"bestRRVers", qint64(2)},         {"ArtGRV", "0"},
        {"Beitragssatz_KV", qint64(1460000)}, {"KVZProG", qint64(110000)},
        {"CAntKiefer", qint64(1)},         {"Werbkost", qint64(1000000)},
        {"ZVE", qint64(33928000)},         {"Versicherungsbeginn", "2026-03-30"},
        {"PVKinder", qint64(0)},           {"Abschluss", qint64(0)},
        {"Produktgeber", "Korbelia"},      {"Tarif", "Korbelia flex plan basic"},
        {"RentenZins", "3,20%"},           {"CH_Deckblatt", qint64(1)},
        {"CH_DAltEink", qint64(0)},        {"CH_ErgGrafik", qint64(1)},
        {"CH_HighlBl", qint64(1)},         {"ErstellDatum", "2026-03-10"},
        {"ErstellZeit", "09:05:03"},
    };
    for (const auto& [name, value] : expected)
        EXPECT_EQ(rs.value(0, QString::fromUtf8(name)), value) << name;
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(rs.value(0, QString("MorvikVorNutz%1").arg(n)).toLongLong(), 1) << n;
        EXPECT_EQ(rs.value(0, QString("MorvikEB%1").arg(n)).toLongLong(), 0) << n;
    }
    for (const auto& c : clientdb::KundenColumns()) {
        // Columns that are not carried stay NULL in a standard row. ErstellZeit is exempt because
        // the row does receive a time, checked above.
        if (c.carry == CarryKind::NotCarried && c.name != "ErstellZeit") {
            EXPECT_TRUE(rs.value(0, c.name).isNull()) << c.name.toStdString();
        }
    }
}

TEST_F(KundenSchema, StandardRowsWithoutATableReportOnceAndStillReconnect)
{
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    platform::Database* before = db.KundenDB.get();
    EXPECT_FALSE(db.AddDefaultKunde());
    // A single message for two intended rows: the first failure ends the writing. Reconnecting and
    // recalculating still happen, as the checks below show.
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->texts()[0], "Datenbankfehler: Die Datei \"kd.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                    "Technische Angabe: no such table: Kunden");
    EXPECT_NE(db.KundenDB.get(), before);
    EXPECT_TRUE(db.KundenDB->isOpen());
    EXPECT_EQ(startWhileRecalculating.size(), 1u);
}

TEST_F(KundenSchema, StandardRowsAreWrittenBothOrNeither)
{
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    ASSERT_TRUE(db.CreateTableKunde());
    // A row 2 in the way makes the second insert fail: row 1 must not stay alone.
    ASSERT_TRUE(db.KundenDB->exec("INSERT INTO Kunden (ROWID, Vorname) VALUES (2, 'Angebot')"));
    EXPECT_FALSE(db.AddDefaultKunde());
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("Datenbankfehler: Ein Wert passt nicht zu den Regeln der Tabelle in der "
                                                "Datei \"kd.db\".\nTechnische Angabe: UNIQUE constraint failed"))
        << messages->texts()[0].toStdString();
    // The first insert had already succeeded when ROWID 2 collided, so it must be rolled back. The
    // row that was there before stays untouched.
    EXPECT_EQ(ints("ROWID"), std::vector<qint64>{2});
    EXPECT_EQ(texts("Vorname"), std::vector<QString>{"Angebot"});
}

}  // namespace
