/*
 * Checks how an old client database kd.db is converted to the layout with DBVersion 10, and how
 * the copies kd_save_Rerorg.db and kd_save_Rerorg2.db are handled before that. The tests build a
 * Kunden table with plain SQL, go through openAtStart or call RestrukturKundenDB directly, and
 * then read the files back as rows or as bytes. Messages and the values in `loaded` pile up in the
 * fixture, so a test that starts more than once clears what it compares again. The order under
 * test is copy first, conversion second: without the copy kd.db keeps its bytes, and after a
 * failed conversion the start goes on with the old rows.
 */
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/FileOps.h"

#include "support/ClientDbTest.h"
#include "support/CutOffCopy.h"
#include "support/MessageBoxWatcher.h"
#include "support/StartProbe.h"

namespace {

// Gives the tests one old file with known odd values and one way to run a start. The connection,
// the recorded messages and the list of loaded values come from ClientDbTest.
class Migration : public ClientDbTest {
protected:
    // A file of release 7: fewer columns, one the program no longer knows, old value
    // forms ("true", a time part, German dates), offers 5 and 9 after deleted ones.
    void writeVersion7File(const QStringList& extra = {})
    {
        // The row ids are written out because the tests depend on the gaps: 1 and 2 are the
        // standard rows, 5 and 9 are offers. Anna's KVZPro and KVZProG differ (150000 and 140000),
        // so a mix-up of the two columns shows. Bernd has NULL in three number columns and a
        // German date, and his 4 for ArtGRV is written without quotes.
        QStringList sql{
            "CREATE TABLE Kunden(Gesellschaft varchar, \"Schlüssel\" int64, DBVersion varchar, Vorname varchar, "
            "JahresBrutto int64, KVZPro int64, KVZProG int64, Abschluss boolean, CH_HighlBl int64, ArtGRV varchar, "
            "Geburtstag date, PVKinder boolean, werbkost int64, Dynamisch boolean, AltSpalte varchar)",
            "INSERT INTO Kunden (ROWID, Gesellschaft, \"Schlüssel\", DBVersion, Vorname, JahresBrutto, KVZPro, KVZProG, "
            "Abschluss, CH_HighlBl, ArtGRV, Geburtstag, PVKinder, werbkost, Dynamisch, AltSpalte) VALUES "
            "(1, 'Kunde', 1, '7', 'Standard', 40000000, 150000, 150000, 0, 1, '0', '1975-01-01 00:00:00', 'false', 1000000, 1, 'weg'),"
            "(2, 'Kunde', 2, '7', 'Standard', 40000000, 150000, 150000, 0, 1, '0', '1975-01-01 00:00:00', 'false', 1000000, 1, 'weg'),"
            "(5, 'Kunde', 2, '7', 'Anna', 55000000, 150000, 140000, 'true', 0, '2', '1980-05-17', 'true', 2500000, 1, 'weg'),"
            "(9, 'Kunde', 2, '7', 'Bernd', NULL, 150000, NULL, 0, 1, 4, '17.03.1969', 0, NULL, 0, 'weg')",
        };
        // The extra statements run after the table exists and is filled, so they may refer to
        // Kunden, as the one creating an index does.
        run("kd.db", sql + extra);
    }
    // Runs the path a program start takes, from the check of the version through the copy and the
    // conversion to the loading of the rows.
    void openAtStart()
    {
        // Has to be set before each call: a start leaves the flag at 0, which the tests check
        // afterwards.
        Variablen.Start = 1;
        db.OpenKundenDB();
    }
};

// Follows the four old rows into the new table. The expected lists are in new row order, so
// positions 0 and 1 are the standard rows, 2 is Anna (old id 5) and 3 is Bernd (old id 9).
TEST_F(Migration, AVersion7FileIsCarriedOverColumnByColumn)
{
    writeVersion7File();
    // Taken before the start, since the copy is compared with kd.db as it was and not with the
    // converted file.
    const QByteArray before = bytes("kd.db");
    openAtStart();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();

    const auto rowIds = query("kd.db", "SELECT ROWID FROM Kunden ORDER BY ROWID");
    ASSERT_EQ(rowIds.rowCount(), 4);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(rowIds.value(r, 0).toLongLong(), r + 1) << "old row ids 1, 2, 5, 9 close up";
    EXPECT_EQ(texts("Vorname"), (std::vector<QString>{"Standard", "Standard", "Anna", "Bernd"}));
    // The version is stored in each row and not once for the file, so a row left at 7 would show
    // here.
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10", "10"}));
    EXPECT_EQ(ints("Schlüssel"), (std::vector<qint64>{1, 2, 2, 2}));
    // The old file has 150000 in all four rows. 110000 stands for 1,1 %, so the unit is 100000 for
    // one percent, and the offers keep their 1,5 %.
    EXPECT_EQ(ints("KVZPro"), (std::vector<qint64>{110000, 110000, 150000, 150000})) << "standard rows get 1,1 %";
    EXPECT_EQ(ints("KVZProG"), (std::vector<qint64>{110000, 110000, 140000, 0}));
    EXPECT_EQ(ints("JahresBrutto"), (std::vector<qint64>{40000000, 40000000, 55000000, 0})) << "NULL is 0, not the default";
    EXPECT_EQ(ints("GRVBtg"), (std::vector<qint64>{7960000, 7960000, 7960000, 7960000})) << "a missing column defaults";
    // The old table spells this column werbkost. Anna's 2500000 can come from nowhere else, so the
    // difference in case must not make it count as a missing column.
    EXPECT_EQ(ints("Werbkost"), (std::vector<qint64>{1000000, 1000000, 2500000, 0}));
    // Anna's value is the text 'true' in the old file, which SQLite keeps as text in a boolean
    // column. It has to arrive as the number 1; copied unchanged it would not read as one.
    EXPECT_EQ(ints("Abschluss"), (std::vector<qint64>{0, 0, 1, 0}));
    EXPECT_EQ(ints("CH_HighlBl"), (std::vector<qint64>{1, 1, 0, 1}));
    EXPECT_EQ(ints("ArtGRV"), (std::vector<qint64>{0, 0, 2, 4}));
    EXPECT_EQ(ints("PVKinder"), (std::vector<qint64>{0, 0, 1, 0}));
    // Three old forms meet here: a date with a time part loses the time, an ISO date stays, and
    // 17.03.1969 is turned round to 1969-03-17.
    EXPECT_EQ(texts("Geburtstag"), (std::vector<QString>{"1975-01-01", "1975-01-01", "1980-05-17", "1969-03-17"}));
    // The old table has no such column, so the same date in all four rows comes from the
    // conversion and not from the file.
    EXPECT_EQ(texts("ErstellDatum"), (std::vector<QString>(4, "2016-12-31")));
    EXPECT_EQ(ints("BerechJahr"), (std::vector<qint64>(4, 2026)));
    EXPECT_EQ(texts("RentenZins"), (std::vector<QString>(4, "3,20%")));
    EXPECT_EQ(ints("MorvikVorNutz50"), (std::vector<qint64>(4, 1)));
    // Dynamisch differs from the other four: the old table does have it, with 1, 1, 1 and 0, and
    // those values are not carried over. The other columns are missing in the old file and have no
    // default other than NULL.
    for (const char* empty : {"Versicherungsbeginn", "Dynamisch", "ErstellZeit", "AbschlussDat", "Highlight"})
        for (const QVariant& v : column(QString::fromUtf8(empty)))
            EXPECT_TRUE(v.isNull()) << empty;
    // KundenAlt is the name the old table bears while its rows are carried over. If it stayed, the
    // next conversion would stop at it, as ALeftOverOldTableStopsTheMigrationAndKeepsEverything
    // shows.
    EXPECT_FALSE(hasTable("kd.db", "KundenAlt"));
    EXPECT_EQ(query("kd.db", "SELECT * FROM Kunden").columnIndex("AltSpalte"), -1) << "unknown columns go";

    // The copy is the file as it was (the backup gives it a header of its own).
    const auto copy = query("kd_save_Rerorg.db", "SELECT ROWID, DBVersion, AltSpalte FROM Kunden ORDER BY ROWID");
    // Row 3 of the copy is still id 9, with version 7 and the column the new layout drops, so the
    // copy was taken before the ids closed up.
    ASSERT_EQ(copy.rowCount(), 4);
    EXPECT_EQ(copy.value(3, 0).toLongLong(), 9);
    EXPECT_EQ(copy.value(3, 1).toString(), "7");
    EXPECT_EQ(copy.value(3, 2).toString(), "weg");
    // An SQLite file begins with a header of 100 bytes, which holds counters that may differ
    // between a file and its backup. From byte 100 on, the pages have to be equal.
    EXPECT_EQ(bytes("kd_save_Rerorg.db").mid(100), before.mid(100));
    // The value goes with the highest row id, which equals the number of rows only once the ids
    // have closed up. With the old ids 1, 2, 5 and 9 the tests of a failed conversion expect 9
    // here.
    EXPECT_EQ(loaded, std::vector<int>{4});
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_TRUE(db.KundenDB->isOpen());

    // The next start finds version 10 and leaves the file alone.
    const QByteArray migrated = bytes("kd.db");
    // Without this the second start would add its 4 to the first one's, and the comparison below
    // would see two entries.
    loaded.clear();
    openAtStart();
    EXPECT_EQ(bytes("kd.db"), migrated);
    EXPECT_EQ(loaded, std::vector<int>{4});
}

// The old table takes its indexes along when it is renamed and dropped: the new table has
// the offer list index afterwards, whether the old one had it or not.
TEST_F(Migration, TheNewTableHasTheOfferListIndex)
{
    // An index name exists once in an SQLite database. The old index follows its table through the
    // renaming, so it still holds the name KundenListe while the new table is built, and the new
    // index can take the name only when the old one is gone.
    for (const bool oldHadIt : {false, true}) {
        QFile::remove(dataPath("kd.db"));
        // The old index gets the same name but two columns, so that the number of columns tells
        // the two apart afterwards.
        writeVersion7File(oldHadIt ? QStringList{"CREATE INDEX KundenListe ON Kunden(Vorname, Geburtstag)"}
                                   : QStringList{});
        ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
        ASSERT_TRUE(db.RestrukturKundenDB(7));
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
        EXPECT_EQ(indexedTable("kd.db", "KundenListe"), "Kunden") << oldHadIt;
        const auto columns = query("kd.db", "PRAGMA index_info(KundenListe)");
        EXPECT_EQ(columns.rowCount(), 6) << "the index of this release, not the old one";
        // The next round deletes kd.db and opens a new one, so the connection to this one has to
        // end first.
        db.KundenDB->close();
    }
}

// Shows that the old row id decides, not the place in the new table. Id 2 is missing, so old row 3
// becomes new row 2, yet it keeps its 150000 and 130000; only old row 1 is set to 110000.
TEST_F(Migration, OnlyTheRowsWithIdsOneAndTwoGetTheStandardRates)
{
    run("kd.db", {"CREATE TABLE Kunden(DBVersion varchar, KVZPro int64, KVZProG int64)",
                  "INSERT INTO Kunden (ROWID, DBVersion, KVZPro, KVZProG) VALUES (1, '8', 150000, 150000), "
                  "(3, '8', 150000, 130000), (4, '8', 150000, 150000)"});
    openAtStart();
    EXPECT_EQ(ints("KVZPro"), (std::vector<qint64>{110000, 150000, 150000}));
    EXPECT_EQ(ints("KVZProG"), (std::vector<qint64>{110000, 130000, 150000}));
}

// The version is read from rows in the other tests; a table without rows has none to give, so the
// old version 9 is handed over here directly.
TEST_F(Migration, AnEmptyOldTableGivesAnEmptyNewOne)
{
    run("kd.db", {"CREATE TABLE Kunden(DBVersion varchar, Vorname varchar)"});
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    // Kept for its address alone. After a successful conversion the old connection object has been
    // replaced, so this pointer must not be used to reach it.
    platform::Database* before = db.KundenDB.get();
    db.RestrukturKundenDB(9);
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(query("kd.db", "SELECT count(*) FROM Kunden").value(0, 0).toInt(), 0);
    // One row for each column of the new layout. A column added to or taken from that layout
    // changes this number.
    EXPECT_EQ(query("kd.db", "PRAGMA table_info(Kunden)").rowCount(), 307);
    EXPECT_FALSE(hasTable("kd.db", "KundenAlt"));
    EXPECT_NE(db.KundenDB.get(), before) << "the connection is renewed";
}

// Lets the conversion run out of room while old and new rows stand side by side, and expects the
// rollback to leave neither new rows nor a journal. The connection then remains the same object,
// unlike after a success.
TEST_F(Migration, AFailureHalfWayLeavesTheOldTableExactlyAsItWas)
{
    QStringList sql{"CREATE TABLE Kunden(DBVersion varchar, Vorname varchar, JahresBrutto int64)"};
    // Long names make the rows heavy: 40 rows of 3000 characters are about 120 KB, far more than
    // the few spare pages allowed below. The amounts 1000 to 40000 add up to 1000 * 820 = 820000,
    // which serves as a check sum for the rows.
    for (int i = 1; i <= 40; ++i)
        sql << QString("INSERT INTO Kunden VALUES ('7', '%1', %2)").arg(QString(3000, QChar(u'a' + i % 26))).arg(i * 1000);
    run("kd.db", sql);
    const QByteArray before = bytes("kd.db");

    // A disk that fills up after a few of the new rows.
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    const qint64 pages = db.KundenDB->select("PRAGMA page_count")->value(0, 0).toLongLong();
    // At SQLite's usual 4096 bytes a page, eight more pages are 32 KB, room for some of the new
    // rows but not for 40. The limit belongs to this connection and is not stored in the file.
    ASSERT_TRUE(db.KundenDB->exec(QString("PRAGMA max_page_count = %1").arg(pages + 8)));
    platform::Database* connection = db.KundenDB.get();
    db.RestrukturKundenDB(7);

    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->texts()[0].toStdString(),
              "Zelv Morvik! hat die Datei \"kd.db\" nicht auf den Aufbau dieser Version umgestellt. Der Datenträger ist "
              "voll: die Datei \"kd.db\" kann nicht weiter wachsen.\n\"kd.db\" ist unverändert, mit allen Angeboten "
              "darin. Zelv Morvik! arbeitet mit ihr weiter, wie sie ist: Sie können die Angebote darin laden, aber erst "
              "wieder eines speichern, wenn sie umgestellt ist. Beim nächsten Start versucht Zelv Morvik! die Umstellung "
              "noch einmal.\n\nTechnische Angabe: database or disk is full");
    EXPECT_EQ(db.KundenDB.get(), connection);
    EXPECT_EQ(bytes("kd.db"), before) << "byte for byte as before";
    // A journal left here would be rolled back into kd.db by the next program that uses it, so its
    // absence shows that the rollback has finished.
    EXPECT_FALSE(exists("kd.db-journal"));
    EXPECT_FALSE(hasTable("kd.db", "KundenAlt"));
    const auto old = query("kd.db", "SELECT count(*), sum(JahresBrutto), min(DBVersion) FROM Kunden");
    EXPECT_EQ(old.value(0, 0).toInt(), 40);
    EXPECT_EQ(old.value(0, 1).toLongLong(), 820000);
    // The column holds text, and as text "10" sorts before "7". A single converted row would
    // therefore turn the minimum into "10".
    EXPECT_EQ(old.value(0, 2).toString(), "7") << "a half-migrated file never passes for version 10";

    // With room again the next start migrates every row.
    messages->entries.clear();
    // Closing also lifts the page limit, since the next start opens a connection of its own.
    db.KundenDB->close();
    openAtStart();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    // The sum covers rows of version 10 alone, so one row lost or left unconverted would bring it
    // below 820000.
    EXPECT_EQ(query("kd.db", "SELECT count(*), sum(JahresBrutto) FROM Kunden WHERE DBVersion = '10'").value(0, 1).toLongLong(),
              820000);
}

// The name the conversion needs for the old table is already taken. It must not clear that table
// away, as it could hold rows of an earlier attempt.
TEST_F(Migration, ALeftOverOldTableStopsTheMigrationAndKeepsEverything)
{
    writeVersion7File({"CREATE TABLE KundenAlt(x int64)"});
    const QByteArray before = bytes("kd.db");
    openAtStart();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(
        "Zelv Morvik! hat die Datei \"kd.db\" nicht auf den Aufbau dieser Version umgestellt. "))
        << messages->texts()[0].toStdString();
    EXPECT_TRUE(messages->texts()[0].contains("KundenAlt"));
    EXPECT_EQ(bytes("kd.db"), before);
    // The copy is there although the conversion failed, because it is taken first.
    EXPECT_TRUE(exists("kd_save_Rerorg.db"));
    EXPECT_EQ(loaded, std::vector<int>{9}) << "the start goes on with the old rows";
    EXPECT_EQ(Variablen.Start, 0);
}

// The copies before a migration rotate as the start's backups do, through the same file
// operations: each step that fails in turn leaves every copy where the message says, the
// older one is never removed before the new one is in place, and without its copy nothing
// is migrated.
TEST_F(Migration, EachFailedStepOfTheCopyBeforeAMigrationLeavesEveryCopy)
{
    // The message ends with the system's own wording for the error, which depends on platform and
    // language, so it is fetched here instead of being written out.
    const QString ioError = QString::fromLocal8Bit(std::strerror(EIO));
    const QString failed = QStringLiteral("Die Sicherungskopie \"kd_save_Rerorg.db\" konnte nicht angelegt werden. Die "
                                          "Datenbank wird nicht umgestellt. ");
    // These two dates have to match the modification times given to the files further down, as the
    // message names each copy by its time.
    const QString newer = QStringLiteral("\"kd_save_Rerorg.db\" vom 10.03.2025, 14:00 Uhr: ");
    const QString older = QStringLiteral("\"kd_save_Rerorg2.db\" vom 02.01.2024, 09:30 Uhr: ");
    // Compares both names, since kd_save_Rerorg.db is the source of two different renames: to
    // kd_save_Rerorg2.db when it moves on, and to kd_save_Rerorg_defekt.db when it is damaged. The
    // names are compared without their folder.
    const auto renameOf = [](const char* from, const char* to) {
        return [=](const QString& kind, const QString& a, const QString& b) {
            return kind == QLatin1String("rename") && QFileInfo(a).fileName() == QLatin1String(from)
                   && QFileInfo(b).fileName() == QLatin1String(to);
        };
    };
    // Builds the end that the four messages share: the state of kd.db, the folder, where the two
    // copies are now, and the technical detail.
    const auto filesNow = [&](const QString& latest, const QString& previous) {
        return QStringLiteral(" \"kd.db\" selbst ist unbeschädigt.\n\nOrdner:\n") + Variablen.ZelvMorvData
               + QStringLiteral("\n\nKopien jetzt:\n") + latest + u'\n' + previous
               + QStringLiteral("\n\nTechnische Angabe: ") + ioError;
    };
    // One step that fails, the message it gives and the files it leaves. Both have to agree,
    // because the user looks for the copies where the message says they are.
    struct Case {
        const char* name;
        bool damagedNewer;
        std::function<bool(const QString&, const QString&, const QString&)> fails;
        QString message;
        std::map<QString, QString> files;  // name -> what it holds: "vorige", "älteste" or "kaputt"
    };
    // The cases follow the order of the steps. In the second one the move has already succeeded,
    // so kd_save_Rerorg2.db holds "vorige" in place of "älteste" and the name kd_save_Rerorg.db is
    // free. In the last two the newer copy is damaged and does not move on, so "älteste" stays
    // where it was.
    const Case cases[] = {
        {"the move", false, renameOf("kd_save_Rerorg.db", "kd_save_Rerorg2.db"),
         failed + "\"kd_save_Rerorg.db\" konnte nicht in \"kd_save_Rerorg2.db\" umbenannt werden."
             + filesNow(newer + "unbeschädigt, unverändert", older + "unbeschädigt, unverändert"),
         {{"kd_save_Rerorg.db", "vorige"}, {"kd_save_Rerorg2.db", "älteste"}}},
        {"placing the new copy", false, renameOf("kd_save_Rerorg.db.neu", "kd_save_Rerorg.db"),
         failed + "Die neue Kopie konnte nicht als \"kd_save_Rerorg.db\" abgelegt werden."
             + filesNow("\"kd_save_Rerorg.db\": nicht mehr vorhanden; die Kopie vom 10.03.2025, 14:00 Uhr ist jetzt "
                        "\"kd_save_Rerorg2.db\"",
                        "\"kd_save_Rerorg2.db\" vom 10.03.2025, 14:00 Uhr: unbeschädigt, bisher \"kd_save_Rerorg.db\""),
         {{"kd_save_Rerorg2.db", "vorige"}}},
        {"keeping the damaged newer copy aside", true, renameOf("kd_save_Rerorg.db", "kd_save_Rerorg_defekt.db"),
         failed + "Die Datei \"kd_save_Rerorg.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch "
                  "eine andere Datei ersetzt. Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren und "
                  "ersetzt sie deshalb nicht."
             + filesNow(newer + "beschädigt, unverändert", older + "unbeschädigt, unverändert"),
         {{"kd_save_Rerorg.db", "kaputt"}, {"kd_save_Rerorg2.db", "älteste"}}},
        {"placing the new copy after the damaged one was kept aside", true,
         renameOf("kd_save_Rerorg.db.neu", "kd_save_Rerorg.db"),
         failed + "Die neue Kopie konnte nicht als \"kd_save_Rerorg.db\" abgelegt werden."
             + filesNow("\"kd_save_Rerorg.db\": nicht mehr vorhanden; die beschädigte Datei ist für eine Rettung "
                        "aufbewahrt als \"kd_save_Rerorg_defekt.db\"",
                        older + "unbeschädigt, unverändert"),
         {{"kd_save_Rerorg_defekt.db", "kaputt"}, {"kd_save_Rerorg2.db", "älteste"}}},
    };
    // 6300 bytes of plain text: not empty, so it counts as damaged, and without the start of an
    // SQLite file, so it is reported as no database at all.
    const QByteArray broken = QByteArray("vorige Kopie, kaputt\n").repeated(300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty folder; a file kept aside in the case before would
        // otherwise appear in the list of copies.
        for (const QString& f : QDir(Variablen.ZelvMorvData).entryList(QDir::Files))
            QFile::remove(dataPath(f));
        writeVersion7File();
        if (c.damagedNewer)
            writeBytes("kd_save_Rerorg.db", broken);
        else
            run("kd_save_Rerorg.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('vorige')"});
        run("kd_save_Rerorg2.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('älteste')"});
        // The times are set after both files are written, because writing sets them to the
        // present.
        for (const auto& [file, when] : {std::pair{"kd_save_Rerorg.db", QDateTime(QDate(2025, 3, 10), QTime(14, 0))},
                                         std::pair{"kd_save_Rerorg2.db", QDateTime(QDate(2024, 1, 2), QTime(9, 30))}}) {
            QFile f(dataPath(file));
            // The file has to be open for its time to be set. ReadWrite keeps the content, whereas
            // WriteOnly alone would cut the file to nothing.
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        }
        const QByteArray before = bytes("kd.db");
        messages->entries.clear();
        loaded.clear();
        auto ops = std::make_shared<platform::FailingFileOps>();
        ops->failWhen = c.fails;
        // The failing operations are in place for the start alone and are taken out before the
        // checks, so that neither the checks nor the next case run into them.
        platform::setFileOps(ops);
        openAtStart();
        platform::setFileOps(nullptr);

        EXPECT_EQ(messages->texts(), QStringList{c.message});
        EXPECT_EQ(bytes("kd.db"), before) << "nothing migrated without its copy";
        EXPECT_EQ(loaded, std::vector<int>{9});
        QStringList expected;
        for (const auto& [file, holds] : c.files) {
            expected << file;
            // The damaged file cannot be queried, so it is compared by its bytes. An intact copy
            // is recognised by the one word in its row.
            if (holds == QLatin1String("kaputt"))
                EXPECT_EQ(bytes(file), broken) << file.toStdString();
            else
                EXPECT_EQ(texts("DBVersion", file), std::vector<QString>{holds}) << file.toStdString();
        }
        // The pattern also catches names ending in .neu or -journal and those with _defekt, so
        // whatever a failed start leaves behind fails the comparison.
        QStringList now = QDir(Variablen.ZelvMorvData).entryList({QStringLiteral("kd_save_Rerorg*")}, QDir::Files);
        // Both lists are sorted the same way here, because the map and the folder listing may
        // order names differently.
        expected.sort();
        now.sort();
        EXPECT_EQ(now, expected) << "no other copy, no unfinished one";
        // Ends this case's connection before the next round deletes kd.db and writes it anew.
        db.KundenDB->close();
    }
}

// A damaged copy before the migration is kept aside, the migration runs, and the message
// says where the damaged copy is.
TEST_F(Migration, ADamagedCopyIsKeptAsideAndTheMigrationRuns)
{
    writeVersion7File();
    const QByteArray broken = QByteArray("vorige Kopie, kaputt\n").repeated(300);
    writeBytes("kd_save_Rerorg.db", broken);
    // A damaged newer copy must not push out the older intact one, so this file has to be
    // unchanged at the end.
    run("kd_save_Rerorg2.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('älteste')"});
    openAtStart();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(
        "Die Datei \"kd_save_Rerorg.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine "
        "andere Datei ersetzt.\nZelv Morvik! hat die neue Kopie von \"kd.db\" als \"kd_save_Rerorg.db\" abgelegt; die "
        "ältere Kopie \"kd_save_Rerorg2.db\" bleibt, wie sie war. Die beschädigte Datei ist für eine Rettung aufbewahrt "
        "als:\n"
        + dataPath("kd_save_Rerorg_defekt.db") + "\n\nTechnische Angabe: file is not a database"))
        << messages->texts()[0].toStdString();
    EXPECT_EQ(bytes("kd_save_Rerorg_defekt.db"), broken);
    // Four rows of version 7 show that the new copy was taken before the conversion, even though
    // the damaged one had to be moved out of the way first.
    EXPECT_EQ(texts("DBVersion", "kd_save_Rerorg.db"), (std::vector<QString>{"7", "7", "7", "7"}));
    EXPECT_EQ(texts("DBVersion", "kd_save_Rerorg2.db"), std::vector<QString>{"älteste"});
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10", "10"})) << "migrated";
}

// A disk that has room for the copy before the migration but not for the migration: the
// start says that kd.db was not converted, calls the disk full, and goes on with kd.db as it
// was, byte for byte, its offers loaded.
TEST_F(Migration, OnAFullDiskTheStartSaysKdDbWasNotConvertedAndGoesOnWithIt)
{
    QStringList sql{"CREATE TABLE Kunden(DBVersion varchar, Vorname varchar, Nachname varchar, JahresBrutto int64)"};
    for (int i = 1; i <= 60; ++i)
        sql << QString("INSERT INTO Kunden VALUES ('7', '%1', 'Kundin %2', %3)").arg(QString(3000, QChar(u'a' + i % 26))).arg(i).arg(i * 1000);
    run("kd.db", sql);
    // Done before the files are copied and measured, so that whatever this creates is counted in
    // the size of the disk.
    db.OpenSVDB();
    db.SVDB->close();
    const QString files = tempDir.path() + QStringLiteral("/vorher");
    const QString out = tempDir.path() + QStringLiteral("/danach");
    copyFilesKeepingTimes(Variablen.ZelvMorvData, files);
    // Counted once more in the size of the disk, as room for the copy. The 60 rows hold at least
    // 180000 bytes of names, so after the copy the 64 KB left over are too little for a second set
    // of rows.
    const qint64 kd = QFileInfo(files + QStringLiteral("/kd.db")).size();
    // The files, a copy of kd.db and a page for the lock; what the migration writes beside
    // them does not fit.
    const DiskOfItsOwn disk{QStringLiteral("size=%1").arg(bytesOfFiles(files) + kd + 64 * 1024), false};
    const auto started = runStartProbeOnDisk(disk, tempDir.path(), Variablen.ZelvMorvData, files, out,
                                             tempDir.path() + QStringLiteral("/start.report"));
    // The test needs a small disk of its own to fill. Where the system does not allow one, it is
    // skipped and not failed.
    if (!started)
        GTEST_SKIP() << "no tmpfs in a mount namespace here";
    ASSERT_TRUE(started->reported) << started->output.toStdString();
    EXPECT_TRUE(started->started);
    ASSERT_FALSE(started->texts.isEmpty());
    // Compares the first message alone; what else the start may say on a full disk is left open.
    EXPECT_EQ(started->texts.first().toStdString(),
              "Zelv Morvik! hat die Datei \"kd.db\" nicht auf den Aufbau dieser Version umgestellt. Der Datenträger ist "
              "voll: Zelv Morvik! kann nichts mehr in die Datei \"kd.db\" schreiben. Schaffen Sie Platz auf dem "
              "Datenträger, indem Sie Dateien löschen oder verschieben, die Sie nicht mehr brauchen.\n\"kd.db\" ist "
              "unverändert, mit allen Angeboten darin. Zelv Morvik! arbeitet mit ihr weiter, wie sie ist: Sie können die "
              "Angebote darin laden, aber erst wieder eines speichern, wenn sie umgestellt ist. Beim nächsten Start "
              "versucht Zelv Morvik! die Umstellung noch einmal.\n\nTechnische Angabe: database or disk is full");
    // Gives a word in place of the content if the file cannot be opened, so a kd.db lost on the
    // small disk cannot pass for an empty one.
    const auto whole = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    };
    EXPECT_EQ(whole(out + QStringLiteral("/kd.db")), whole(files + QStringLiteral("/kd.db")));
    // The size of kd.db before the start. A copy that was cut off for lack of room would be
    // shorter.
    EXPECT_EQ(QFile(out + QStringLiteral("/kd_save_Rerorg.db")).size(), kd) << "the copy before it was taken";
    // As the adviser reads it.
    MessageBoxWatcher look([](QMessageBox* box) {
        const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(shots);
        box->grab().save(shots + QStringLiteral("/Meldung_NichtUmgestellt.png"));
    });
    // The probe hands back its messages as text, so the first one is put up again here to be
    // pictured.
    platform::Messages::show(started->texts.first());
    EXPECT_EQ(look.seen.size(), 1u);
}

// A folder where the move would put the older copy: nothing moves, nothing is migrated.
TEST_F(Migration, NoCopyNoMigration)
{
    // The obstacle is at the older copy's name, and it must be found before the newer copy is
    // touched: that one keeps its name and its bytes.
    writeVersion7File();
    run("kd_save_Rerorg.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('vorige')"});
    // The folder has content, so the check further down can tell a folder left in place from one
    // that was replaced or emptied.
    ASSERT_TRUE(QDir().mkpath(dataPath("kd_save_Rerorg2.db/belegt")));
    const QByteArray before = bytes("kd.db");
    const QByteArray copy = bytes("kd_save_Rerorg.db");
    openAtStart();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->texts()[0],
              "Die Sicherungskopie \"kd_save_Rerorg.db\" konnte nicht angelegt werden. Die Datenbank wird nicht "
              "umgestellt. \"kd_save_Rerorg2.db\" ist keine Sicherung, sondern ein Ordner. Zelv Morvik! verschiebt und "
              "ersetzt nichts, was keine gewöhnliche Datei ist. Die bisherigen Kopien bleiben, wie sie waren. \"kd.db\" "
              "selbst ist unbeschädigt.\nVerschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner:\n"
                  + dataPath("kd_save_Rerorg2.db"));
    EXPECT_EQ(bytes("kd.db"), before);
    EXPECT_EQ(bytes("kd_save_Rerorg.db"), copy);
    EXPECT_TRUE(QFileInfo(dataPath("kd_save_Rerorg2.db/belegt")).isDir());
    EXPECT_FALSE(exists("kd_save_Rerorg.db.neu"));
    EXPECT_EQ(loaded, std::vector<int>{9});
}

// A start ended inside its copy before a migration: the copy cut off holds nothing kd.db does
// not hold. It goes with its journal, the copy is taken anew and the file is migrated, without
// a word about rights.
TEST_F(Migration, ACopyCutOffBeforeAMigrationIsClearedAndTheMigrationRuns)
{
    // Here the copy cut off goes without a message, because kd.db is intact and still has the
    // rows. A complete but damaged copy at the same name is kept aside instead, as
    // ADamagedLeftOverCopyBeforeAMigrationIsKeptAside shows.
    writeVersion7File();
    const QByteArray before = bytes("kd.db");
    leaveCopyCutOff(dataPath("kd.db"), dataPath("kd_save_Rerorg.db.neu"), 2);
    // Makes sure the case is real: without a journal beside the cut-off copy, the check that it
    // has gone would prove nothing.
    ASSERT_TRUE(exists("kd_save_Rerorg.db.neu-journal"));
    openAtStart();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10", "10"})) << "migrated";
    EXPECT_EQ(bytes("kd_save_Rerorg.db").mid(100), before.mid(100));
    EXPECT_FALSE(exists("kd_save_Rerorg.db.neu"));
    EXPECT_FALSE(exists("kd_save_Rerorg.db.neu-journal"));
}

// A journal at the name of the copy before a migration, without its copy (another program had
// the copy open): it is kept aside before the new copy takes the name, and named; the copy is
// taken, holds kd.db as it was for any program that opens it, and the migration runs.
TEST_F(Migration, AJournalAtTheCopysNameIsKeptAsideBeforeTheCopyTakesIt)
{
    writeVersion7File();
    const std::vector<QString> names = texts("Vorname");
    // Unlike in the test before, the copy is cut off at its final name, not at the one ending in
    // .neu. Removing it in the next step leaves the journal alone.
    leaveCopyCutOff(dataPath("kd.db"), dataPath("kd_save_Rerorg.db"), 2);
    QFile::remove(dataPath("kd_save_Rerorg.db"));
    const QByteArray stray = bytes("kd_save_Rerorg.db-journal");
    openAtStart();
    EXPECT_EQ(messages->texts(),
              QStringList{"Neben \"kd_save_Rerorg.db\" lag das Protokoll \"kd_save_Rerorg.db-journal\", das zu keiner "
                          "Kopie dort gehört; vielleicht hatte ein anderes Programm eine Kopie geöffnet und wurde "
                          "abgebrochen. Mit einer Kopie unter diesem Namen hätte das nächste Programm, das sie öffnet, "
                          "dieses Protokoll in sie zurückgeschrieben und sie damit unbrauchbar gemacht. Zelv Morvik! hat "
                          "es deshalb umbenannt und nicht gelöscht; es ist aufbewahrt als:\n"
                          + dataPath("kd_save_Rerorg_protokoll.db-journal")});
    // The journal still ends in -journal but now belongs to the name kd_save_Rerorg_protokoll.db,
    // so SQLite does not connect it with the new copy.
    EXPECT_EQ(bytes("kd_save_Rerorg_protokoll.db-journal"), stray);
    EXPECT_FALSE(exists("kd_save_Rerorg.db-journal"));
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10", "10"})) << "migrated";
    // SQLite rolls a journal lying beside a file back into it when the file is next used. Opening
    // the copy as another program would, and reading its rows afterwards, shows that no such
    // journal was left to spoil it.
    platform::Database copy;
    ASSERT_TRUE(copy.open(dataPath("kd_save_Rerorg.db"), platform::Database::OpenMode::Existing));
    copy.close();
    EXPECT_EQ(texts("Vorname", "kd_save_Rerorg.db"), names);
    EXPECT_EQ(texts("DBVersion", "kd_save_Rerorg.db"), (std::vector<QString>{"7", "7", "7", "7"}));
}

// A complete copy before a migration that a start left and that is damaged since may hold
// offers: it is kept aside, byte for byte, the message says where, and the migration runs.
TEST_F(Migration, ADamagedLeftOverCopyBeforeAMigrationIsKeptAside)
{
    writeVersion7File();
    const QByteArray broken = QByteArray("vorige Kopie, kaputt\n").repeated(300);
    writeBytes("kd_save_Rerorg.db.neu", broken);
    {
        // Sets the time after the content is written, since the message gives it as the date of
        // the copy.
        QFile f(dataPath("kd_save_Rerorg.db.neu"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2025, 3, 10), QTime(14, 0)), QFileDevice::FileModificationTime));
    }
    openAtStart();
    EXPECT_EQ(messages->texts(),
              QStringList{"Die Datei \"kd_save_Rerorg.db.neu\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie "
                          "wurde durch eine andere Datei ersetzt.\nSie ist eine Kopie vom 10.03.2025, 14:00 Uhr, die ein "
                          "abgebrochener Start hinterlassen hat, und kann noch Angebote enthalten. Zelv Morvik! hat sie "
                          "nicht gelöscht; sie ist für eine Rettung aufbewahrt als:\n"
                          + dataPath("kd_save_Rerorg_abgebrochen_defekt.db") + "\n\nTechnische Angabe: file is not a database"});
    // The name differs from kd_save_Rerorg_defekt.db, which is used for a damaged copy at the
    // regular name, so the two kinds can be told apart.
    EXPECT_EQ(bytes("kd_save_Rerorg_abgebrochen_defekt.db"), broken);
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10", "10"})) << "migrated";
    EXPECT_FALSE(exists("kd_save_Rerorg.db.neu"));
}

// The copy before a migration already holds kd.db's rows as they are (a migration before was
// cut off or failed): no new copy is taken and no copy moves, so the one before the previous
// migration stays; then kd.db is migrated. A copy that differs in one row, lacks an offer
// saved since or has another layout moves on as always.
TEST_F(Migration, AMigrationThatDidNotHappenCostsNoCopy)
{
    // A case alters the copy, kd.db or neither after the copy is taken. `migrates` and `reused`
    // are separate because a conversion can fail at each start while the copy still serves.
    struct Case {
        const char* name;
        QStringList extra;  // what else kd.db holds
        QString change;     // how the copy differs from kd.db
        QStringList since;  // what was done to kd.db since the copy
        bool migrates;
        bool reused;        // the copy holds kd.db's rows as they are
    };
    // In the third case row 99 is added and deleted again: the rows are the same as in the copy
    // but the bytes are not, so a comparison of the bytes would take a needless copy. In the last
    // case the layout differs although no row was added or lost, and that is enough for a new
    // copy.
    const Case cases[] = {
        {"the copy holds kd.db as it is", {}, {}, {}, true, true},
        {"the migration fails at every start", {"CREATE TABLE KundenAlt(x int64)"}, {}, {}, false, true},
        {"the same rows in other pages",
         {},
         {},
         {"INSERT INTO Kunden (ROWID, DBVersion, Vorname) VALUES (99, '7', 'Xaver')", "DELETE FROM Kunden WHERE ROWID = 99"},
         true,
         true},
        {"the copy differs in one row", {}, "UPDATE Kunden SET Vorname = 'Berta' WHERE ROWID = 9", {}, true, false},
        {"the copy lacks an offer saved since",
         {},
         {},
         {"INSERT INTO Kunden (ROWID, DBVersion, Vorname) VALUES (99, '7', 'Xaver')"},
         true,
         false},
        {"the copy has a layout of its own", {}, "ALTER TABLE Kunden DROP COLUMN AltSpalte", {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& f : QDir(Variablen.ZelvMorvData).entryList(QDir::Files))
            QFile::remove(dataPath(f));
        writeVersion7File(c.extra);
        {
            platform::Database kd;
            // Opened read-only so that taking the copy leaves kd.db alone. The block ends the
            // connection before the statements below change either file.
            ASSERT_TRUE(kd.open(dataPath("kd.db"), platform::Database::OpenMode::ReadOnly));
            ASSERT_TRUE(kd.backupTo(dataPath("kd_save_Rerorg.db")));
        }
        if (!c.change.isEmpty())
            run("kd_save_Rerorg.db", {c.change});
        if (!c.since.isEmpty()) {
            run("kd.db", c.since);
            // Confirms that the pages differ beyond the header; otherwise the case with the same
            // rows in other pages would test nothing.
            ASSERT_NE(bytes("kd.db").mid(100), bytes("kd_save_Rerorg.db").mid(100));
        }
        run("kd_save_Rerorg2.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('älteste')"});
        const QByteArray copy = bytes("kd_save_Rerorg.db");
        const QByteArray older = bytes("kd_save_Rerorg2.db");
        // Read after the changes to kd.db, so in the case of the offer saved since, Xaver is among
        // the names the new copy has to hold.
        const std::vector<QString> names = texts("Vorname");
        // The second start is the one that matters when the conversion fails each time: a new copy
        // at each start would push "älteste" out, although nothing had been converted. Where the
        // first start converted the file, the second finds version 10 and the copies must stay as
        // they are.
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            messages->entries.clear();
            // Ends the connection of the start before, so each round opens kd.db afresh.
            db.KundenDB->close();
            openAtStart();
            EXPECT_EQ(messages->entries.size(), c.migrates ? 0u : 1u) << messages->texts().join('|').toStdString();
            if (c.reused) {
                EXPECT_EQ(bytes("kd_save_Rerorg.db"), copy) << "no new copy";
                EXPECT_EQ(bytes("kd_save_Rerorg2.db"), older) << "the copy before the previous migration stays";
            } else {
                // The former copy is now the older one, byte for byte, and still is after the
                // second start, so the copies moved on once and not twice.
                EXPECT_EQ(bytes("kd_save_Rerorg2.db"), copy) << "the copy moves on";
                EXPECT_EQ(texts("Vorname", "kd_save_Rerorg.db"), names) << "the new copy holds kd.db as it was";
            }
            EXPECT_EQ(texts("DBVersion")[0], c.migrates ? "10" : "7");
            EXPECT_FALSE(exists("kd_save_Rerorg.db.neu"));
        }
    }
}

}  // namespace
