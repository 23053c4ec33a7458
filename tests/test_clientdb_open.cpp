/*
 * Opens the two SQLite files kd.db and sv.db in a temporary data folder through the database owner
 * `db` and checks what is left behind: rows, copies, messages and shared state. Most tests prepare
 * a file with raw SQL or bytes, open it, and then compare the file, the recorded messages and the
 * row numbers recorded in `loaded`. The kd.db tests also follow `Variablen.Start`, which is 1
 * while a row is loaded and must be 0 once the start is over. The sv.db tests follow
 * `SozVers::SVDB`, the pointer through which the lookups reach the open file, and the fallback to
 * the built-in records. Messages and recorded rows accumulate, so tests that open more than once
 * clear them in between or count on from the earlier ones.
 */
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <stdexcept>

#include "social/SozVers.h"
#include "state/StartGuard.h"
#include "support/ClientDbTest.h"

namespace {

// Adds the kd.db steps to the shared fixture. `createFile` has to come before `addOffers`, because
// the offers go into the table that the first open creates, behind its two standard rows.
class OpenKundenDB : public ClientDbTest {
protected:
    // A file as a first start leaves it, then a fresh program start.
    void createFile()
    {
        // Start is not set to 1 here, because this open serves just to produce the file; what it
        // records is thrown away below.
        db.OpenKundenDB();
        ASSERT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
        // The creation itself loads a row and recalculates, so without these resets the later
        // expectations on the next open would also see the entries of this one.
        loaded.clear();
        startWhileLoading.clear();
        startWhileRecalculating.clear();
        db.KundenDB->close();
    }
    // The offers get the next free ROWIDs after the standard rows 1 and 2: `addOffers(2)` makes
    // rows 3 and 4, named "Angebot 0" and "Angebot 1". They carry version 10, so adding them does
    // not make the file look old.
    void addOffers(int count)
    {
        QStringList inserts;
        for (int i = 0; i < count; ++i)
            inserts << QString("INSERT INTO Kunden (\"Schlüssel\", DBVersion, Vorname) VALUES (2, '10', 'Angebot %1')").arg(i);
        run("kd.db", inserts);
    }
    void openAtStart()
    {
        Variablen.Start = 1;  // as the main window's open event sets it
        db.OpenKundenDB();
    }
};

// Creation goes through the same load as an ordinary start: row 1 is loaded once with Start at 1,
// the results are recalculated once, and Start ends at 0. No copy is made, as there was no earlier
// file to keep.
TEST_F(OpenKundenDB, AMissingFileIsCreatedWithTheStandardRowsAndRowOneLoaded)
{
    openAtStart();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(ints("Schlüssel"), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(loaded, std::vector<int>{1});
    EXPECT_EQ(startWhileLoading, std::vector<int>{1}) << "the inputs are filled with their handlers idle";
    EXPECT_EQ(startWhileRecalculating.size(), 1u);
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_TRUE(db.KundenDB->isOpen());
    EXPECT_FALSE(exists("kd_save_Rerorg.db"));
}

// With just the standard rows both kinds of edition start on row 2, so the difference shows only
// once offers exist. With rows 3 and 4 added, the editions named in the list stay on row 2 while
// "Tolvane" and the empty name take the highest row, 4.
TEST_F(OpenKundenDB, TheStartupRowDependsOnTheEdition)
{
    createFile();
    const std::pair<const char*, int> withOnlyStandardRows[] = {{"Tolvane", 2}, {"Makler", 2}};
    for (const auto& [provider, row] : withOnlyStandardRows) {
        Variablen.Produktgeber = provider;
        loaded.clear();
        openAtStart();
        EXPECT_EQ(loaded, std::vector<int>{row}) << provider;
    }
    addOffers(2);
    // The odd spellings are deliberate: "mAkLeR", "quendra" and "KORBELIA" must be recognised
    // whatever their case. If the comparison became case-sensitive they would load row 4 instead
    // of 2.
    const std::pair<const char*, int> withOffers[] = {
        {"Makler", 2}, {"mAkLeR", 2}, {"Brenhall", 2}, {"quendra", 2}, {"KORBELIA", 2}, {"Tolvane", 4}, {"", 4},
    };
    for (const auto& [provider, row] : withOffers) {
        Variablen.Produktgeber = provider;
        loaded.clear();
        openAtStart();
        EXPECT_EQ(loaded, std::vector<int>{row}) << provider;
        EXPECT_EQ(Variablen.Start, 0);
    }
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_TRUE(startWhileRecalculating.empty()) << "an existing file is loaded, not created";
    EXPECT_FALSE(exists("kd_save_Rerorg.db")) << "a current file is neither copied nor migrated";
}

// Raising the version of row 1 alone to 11 shows that a number above 10 is accepted as it is. The
// whole file is compared byte by byte, so even a rewrite with equal values could show up; the one
// offer is row 3, which is the row loaded.
TEST_F(OpenKundenDB, AFileAtVersionTenOrAboveIsUsedUnchanged)
{
    createFile();
    addOffers(1);
    run("kd.db", {"UPDATE Kunden SET DBVersion = '11' WHERE ROWID = 1"});
    const QByteArray before = bytes("kd.db");
    openAtStart();
    EXPECT_EQ(bytes("kd.db"), before);
    EXPECT_EQ(loaded, std::vector<int>{3});
    EXPECT_FALSE(exists("kd_save_Rerorg.db"));
}

// The offer browser reads its columns from the list index: a new file has it, a file of an
// earlier release gets it at its first start without being copied or migrated, and a file
// that cannot be written opens without it and without a word.
TEST_F(OpenKundenDB, TheOfferListIndexIsMadeWhenMissing)
{
    openAtStart();
    EXPECT_EQ(indexedTable("kd.db", "KundenListe"), "Kunden") << "a new file";

    db.KundenDB->close();
    addOffers(2);
    // Dropping the index turns the current file into one that differs from a new one in this point
    // alone; the versions stay at 10, so no migration can bring the index back.
    run("kd.db", {"DROP INDEX KundenListe"});
    platform::Database::setReadOnlyForTests(true);
    loaded.clear();
    openAtStart();
    // The switch is static and would also govern the next open, which has to be able to write the
    // index.
    platform::Database::setReadOnlyForTests(false);
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(loaded, std::vector<int>{4});
    EXPECT_EQ(indexedTable("kd.db", "KundenListe"), QString()) << "a file that cannot be written";

    db.KundenDB->close();
    // Read before the writable open, this list holds the names of all four rows, the standard rows
    // included, so the later comparison covers the whole table.
    const std::vector<QString> offers = texts("Vorname");
    loaded.clear();
    openAtStart();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(indexedTable("kd.db", "KundenListe"), "Kunden") << "a file of an earlier release";
    EXPECT_EQ(texts("Vorname"), offers);
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10", "10"}));
    EXPECT_FALSE(exists("kd_save_Rerorg.db")) << "neither copied nor migrated";
    EXPECT_EQ(loaded, std::vector<int>{4});
}

TEST_F(OpenKundenDB, VersionNineIsCopiedThenMigrated)
{
    createFile();
    addOffers(1);
    // Without a WHERE clause this sets both standard rows and the offer to 9. That is why the copy
    // is expected to show three nines and the migrated file three tens.
    run("kd.db", {"UPDATE Kunden SET DBVersion = '9'"});
    openAtStart();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10", "10"}));
    EXPECT_EQ(texts("DBVersion", "kd_save_Rerorg.db"), (std::vector<QString>{"9", "9", "9"}))
        << "the copy holds the file as it was before the migration";
    EXPECT_FALSE(exists("kd_save_Rerorg2.db"));
    EXPECT_FALSE(exists("kd_save_Rerorg.db.neu"));
    EXPECT_EQ(loaded, std::vector<int>{3});
    EXPECT_TRUE(db.KundenDB->isOpen());
}

TEST_F(OpenKundenDB, TheEarlierCopyMovesOnAndReplacesTheOldest)
{
    // The two older copies hold just a marker word, so each can be followed by its content. After
    // the start 'vorige' has moved to kd_save_Rerorg2.db, 'älteste' is gone, and kd_save_Rerorg.db
    // holds the version 9 rows. Moving in the wrong order would lose 'vorige' instead.
    run("kd_save_Rerorg.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('vorige')"});
    run("kd_save_Rerorg2.db", {"CREATE TABLE Kunden(DBVersion varchar)", "INSERT INTO Kunden VALUES ('älteste')"});
    createFile();
    run("kd.db", {"UPDATE Kunden SET DBVersion = '9'"});
    openAtStart();
    EXPECT_EQ(texts("DBVersion", "kd_save_Rerorg2.db"), std::vector<QString>{"vorige"});
    EXPECT_EQ(texts("DBVersion", "kd_save_Rerorg.db"), (std::vector<QString>{"9", "9"}));
    EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10"}));
}

TEST_F(OpenKundenDB, AnEmptyVersionOrAMissingVersionColumnMigratesWithACopy)
{
    // The first pass has a DBVersion column holding an empty string and a NULL, the second has no
    // such column, so the version query itself fails. Both must count as an old file and be copied
    // first.
    for (const bool withColumn : {true, false}) {
        SCOPED_TRACE(withColumn ? "empty version" : "no version column");
        // The file and both copies go before each pass; otherwise a copy from the first pass would
        // satisfy the check of the second.
        QFile::remove(dataPath("kd.db"));
        QFile::remove(dataPath("kd_save_Rerorg.db"));
        QFile::remove(dataPath("kd_save_Rerorg2.db"));
        run("kd.db", {withColumn ? "CREATE TABLE Kunden(Vorname varchar, DBVersion varchar)"
                                 : "CREATE TABLE Kunden(Vorname varchar)",
                      withColumn ? "INSERT INTO Kunden VALUES ('Standard', '')" : "INSERT INTO Kunden VALUES ('Standard')",
                      withColumn ? "INSERT INTO Kunden VALUES ('Kopie', NULL)" : "INSERT INTO Kunden VALUES ('Kopie')"});
        loaded.clear();
        openAtStart();
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(exists("kd_save_Rerorg.db"));
        EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10"}));
        EXPECT_EQ(texts("Vorname"), (std::vector<QString>{"Standard", "Kopie"}));
        // The old table has no JahresBrutto column, so 40000000 in both rows shows that the
        // migration adds the column and fills it for existing rows too.
        EXPECT_EQ(ints("JahresBrutto"), (std::vector<qint64>{40000000, 40000000}));
        EXPECT_EQ(loaded, std::vector<int>{2});
    }
}

// `versionToMigrate` takes the result of the version query, its error text and the column names of
// the table. An empty optional means no migration, and a number is the version to migrate from,
// with 0 for one that is missing or unreadable. Of the failed queries only the missing column
// leads to a migration; a locked or unopenable file says nothing about its age and must not be
// migrated.
TEST(VersionTest, MigratesOnlyOlderFilesAndAMissingColumn)
{
    const auto versionRow = [](const QVariant& v) {
        platform::RecordSet rs;
        rs.columns << "DBVersion";
        rs.rows.push_back({v});
        return std::optional<platform::RecordSet>(rs);
    };
    // A result without rows differs from a failed query: the column could be read, but row 1 is
    // not there.
    platform::RecordSet noRows;
    noRows.columns << "DBVersion";
    const std::tuple<std::optional<platform::RecordSet>, QString, std::optional<int>> cases[] = {
        {versionRow("10"), "", std::nullopt},
        {versionRow("12"), "", std::nullopt},
        {versionRow("9"), "", 9},
        {versionRow("7"), "", 7},
        {versionRow(""), "", 0},
        {versionRow(QVariant()), "", 0},
        {versionRow("Fassung"), "", 0},
        {noRows, "", 0},
        {std::nullopt, "no such column: DBVersion", 0},
        {std::nullopt, "unable to open database file", std::nullopt},
        {std::nullopt, "database is locked", std::nullopt},
    };
    // This layout lacks most columns, so the case without row 1 yields 0. It has no influence on
    // the cases that do have a version in row 1.
    const QStringList oldLayout{"Vorname", "DBVersion"};
    for (const auto& [rs, error, expected] : cases)
        EXPECT_EQ(clientdb::versionToMigrate(rs, error, oldLayout), expected) << error.toStdString();

    // Without row 1 the columns decide; with row 1 its version does, whatever the columns.
    QStringList current;
    // The names are upper-cased and still have to count as the complete set, so the comparison of
    // columns must ignore case.
    for (const auto& c : clientdb::KundenColumns())
        current << c.name.toUpper();
    EXPECT_EQ(clientdb::versionToMigrate(noRows, "", current), std::nullopt);
    // Leaving out the first column alone is enough for the layout to count as old.
    EXPECT_EQ(clientdb::versionToMigrate(noRows, "", current.mid(1)), 0);
    EXPECT_EQ(clientdb::versionToMigrate(versionRow("9"), "", current), 9);
    EXPECT_EQ(clientdb::versionToMigrate(versionRow("10"), "", oldLayout), std::nullopt);
}

TEST_F(OpenKundenDB, ACorruptFileGivesTheDatabaseMessageAndLeavesTheInputsLive)
{
    // The formula gives the same bytes on each run, beginning 11, 48, 85. An SQLite file begins
    // with the text "SQLite format 3", so the engine rejects this one at its header.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 37 + 11) & 0xff));
    writeBytes("kd.db", garbage);
    Variablen.Start = 1;
    EXPECT_FALSE(db.OpenKundenDB()) << "the start must end";
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith(
        "Die Datei \"kd.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere Datei "
        "ersetzt.\n\n"))
        << messages->texts()[0].toStdString();
    EXPECT_TRUE(messages->texts()[0].endsWith("\n\nTechnische Angabe: file is not a database"))
        << "the engine's words come last";
    EXPECT_TRUE(loaded.empty());
    // No row was loaded, yet Start has to fall back to 0, because otherwise the input handlers
    // would stay idle after the message.
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_FALSE(db.KundenDB->isOpen());
    EXPECT_EQ(bytes("kd.db"), garbage);
    EXPECT_FALSE(exists("kd_save_Rerorg.db"));
}

TEST_F(OpenKundenDB, AFileThatCannotBeCreatedIsReported)
{
    // This folder does not exist inside the temporary one, and SQLite creates files but not
    // folders, so creating kd.db fails.
    Variablen.ZelvMorvData = tempDir.path() + "/fehlt";
    openAtStart();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->texts()[0].startsWith("Die Datenbankdatei \"kd.db\" konnte nicht erzeugt werden.\n"))
        << messages->texts()[0].toStdString();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Variablen.Start, 0);
}

TEST_F(OpenKundenDB, AFileLeftWithoutStandardRowsIsFinishedLikeANewOne)
{
    // Two states a broken-off creation can leave: a file of zero bytes, which SQLite accepts as an
    // empty database, and a table with one column and no rows. Neither holds data worth keeping,
    // so the outcome matches that of a missing file, with row 1 loaded.
    for (const char* leftover : {"", "CREATE TABLE Kunden(Vorname varchar)"}) {
        SCOPED_TRACE(leftover);
        QFile::remove(dataPath("kd.db"));
        writeBytes("kd.db", {});
        if (*leftover)
            run("kd.db", {leftover});
        loaded.clear();
        openAtStart();
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
        EXPECT_EQ(ints("Schlüssel"), (std::vector<qint64>{1, 2}));
        EXPECT_EQ(texts("DBVersion"), (std::vector<QString>{"10", "10"}));
        EXPECT_EQ(loaded, std::vector<int>{1});
    }
}

// The standard rows deleted from a current file: no migration, the rows come back under
// their ids, and the offers keep their ids and every value.
TEST_F(OpenKundenDB, MissingStandardRowsComeBackAndTheOffersStayAsTheyAre)
{
    // Deleting row 1 takes away the version that is normally read, so there the columns have to
    // show that the file is current. Deleting row 2 alone leaves the version in place and tests
    // just the refilling.
    for (const char* deleted : {"1, 2", "1", "2"}) {
        SCOPED_TRACE(deleted);
        QFile::remove(dataPath("kd.db"));
        createFile();
        addOffers(2);
        // One offer gets a value different from the standard 40000000, so a refill that touched
        // offers would be noticed. Row 4 keeps the 0 it got by not naming the column.
        run("kd.db", {"UPDATE Kunden SET JahresBrutto = 55000000 WHERE ROWID = 3",
                      QString("DELETE FROM Kunden WHERE ROWID IN (%1)").arg(deleted)});
        // Selecting ROWID together with all columns makes the later comparison cover ids and
        // values alike, not just the columns checked one by one.
        const auto offersBefore = query("kd.db", "SELECT ROWID, * FROM Kunden WHERE ROWID > 2 ORDER BY ROWID");
        ASSERT_EQ(offersBefore.rowCount(), 2);
        loaded.clear();
        openAtStart();
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
        EXPECT_FALSE(exists("kd_save_Rerorg.db")) << "a current file is not migrated";
        EXPECT_EQ(ints("ROWID"), (std::vector<qint64>{1, 2, 3, 4}));
        EXPECT_EQ(ints("Schlüssel"), (std::vector<qint64>{1, 2, 2, 2}));
        EXPECT_EQ(texts("Vorname"), (std::vector<QString>{"", "", "Angebot 0", "Angebot 1"}));
        EXPECT_EQ(ints("JahresBrutto"), (std::vector<qint64>{40000000, 40000000, 55000000, 0}));
        const auto offersAfter = query("kd.db", "SELECT ROWID, * FROM Kunden WHERE ROWID > 2 ORDER BY ROWID");
        EXPECT_EQ(offersAfter.rows, offersBefore.rows);
        EXPECT_EQ(loaded, std::vector<int>{4});
    }
}

// Start-up steps that fail stop there with one message: kd.db loads nothing, sv.db leaves
// the built-in records in charge without a word at every lookup.
TEST_F(OpenKundenDB, AReadOnlyFileWithAnEmptyTableStopsAtTheFirstFailure)
{
    // The table has no rows and lacks columns, so the open has to write before it can load
    // anything. The first refused write must end the start: going on would add further messages,
    // and there is no row to load.
    run("kd.db", {"CREATE TABLE Kunden(Vorname varchar)"});
    const QByteArray before = bytes("kd.db");
    platform::Database::setReadOnlyForTests(true);
    openAtStart();
    ASSERT_EQ(messages->entries.size(), 1u) << messages->texts().join('|').toStdString();
    EXPECT_EQ(messages->texts()[0], "Datenbankfehler: Die Datei \"kd.db\" ist schreibgeschützt: Zelv Morvik! kann "
                                    "nichts in ihr ändern.\nTechnische Angabe: attempt to write a readonly database");
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(startWhileRecalculating.empty());
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_EQ(bytes("kd.db"), before);
}

TEST_F(OpenKundenDB, TheStartupRowQueryReportsItsFailures)
{
    run("kd.db", {"CREATE TABLE Andere(x int64)"});
    // The handle is opened directly, without `OpenKundenDB`, which would create the missing table
    // and so hide both failures of the row query.
    ASSERT_TRUE(db.KundenDB->open(dataPath("kd.db")));
    db.KundenDatenLaden();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->texts()[0], "Datenbankfehler: Die Datei \"kd.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                    "Technische Angabe: no such table: Kunden");
    // The table is added while the handle stays open, and the second call must see it. Now the
    // query succeeds but finds no row, which has a message of its own as the second entry.
    run("kd.db", {"CREATE TABLE Kunden(Vorname varchar)"});
    db.KundenDatenLaden();
    ASSERT_EQ(messages->entries.size(), 2u);
    EXPECT_EQ(messages->texts()[1], "Die Tabelle \"Kunden\" in der Datenbankdatei \"kd.db\" ist leer.");
    EXPECT_TRUE(loaded.empty());
}

TEST_F(OpenKundenDB, StartIsRestoredWhenTheLoadThrows)
{
    // The file is created before the loader is replaced, because creation loads row 1 as well and
    // would already throw here.
    createFile();
    db.KundeLaden = [](int) { throw std::runtime_error("kaputt"); };
    Variablen.Start = 1;
    EXPECT_THROW(db.OpenKundenDB(), std::runtime_error);
    EXPECT_EQ(Variablen.Start, 0);
}

// The guard sets Start to 1 and on leaving the scope writes a value back: by default the one it
// found, or else the one passed in. In the second part Start is 1 beforehand and 0 is passed, so 0
// after the exception shows that the argument wins over the earlier value and that stack unwinding
// is covered.
TEST(StartGuardTest, RestoresOnEveryWayOut)
{
    Variablen.Start = 0;
    {
        const StartGuard guard;
        EXPECT_EQ(Variablen.Start, 1);
    }
    EXPECT_EQ(Variablen.Start, 0);
    Variablen.Start = 1;
    EXPECT_THROW(
        {
            const StartGuard guard(0);
            throw std::runtime_error("x");
        },
        std::runtime_error);
    EXPECT_EQ(Variablen.Start, 0);
}

using FrageStandardWerte = ClientDbTest;

TEST_F(FrageStandardWerte, AbbrechenChangesNothing)
{
    Variablen.AngID = "17";
    // The answer has to be scripted before the call, since the dialog is asked and answered inside
    // it.
    messages->scriptAnswer("Abbrechen");
    db.FrageStandardWerte();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->entries[0].text,
              "Wollen Sie die bestehenden Eingaben mit den Standardwerten überschreiben?\n\nDie alten Werte gehen verloren.");
    EXPECT_EQ(messages->entries[0].buttons, (QStringList{"Laden", "Abbrechen"}));
    EXPECT_EQ(Variablen.AngID, "17");
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(startWhileRecalculating.empty());
}

TEST_F(FrageStandardWerte, LadenLoadsRowOneThenRecalculates)
{
    // Both starting values are needed. Loading must see 1 in either case, but the recalculation
    // runs after Start has been put back and so sees 0 in the first pass and 1 in the second. A
    // fixed reset to 0 would pass the first and fail the second.
    for (const int startBefore : {0, 1}) {
        loaded.clear();
        startWhileLoading.clear();
        startWhileRecalculating.clear();
        Variablen.AngID = "17";
        Variablen.Start = startBefore;
        messages->scriptAnswer("Laden");
        db.FrageStandardWerte();
        EXPECT_EQ(Variablen.AngID, "0");
        EXPECT_EQ(loaded, std::vector<int>{1});
        EXPECT_EQ(startWhileLoading, std::vector<int>{1});
        EXPECT_EQ(Variablen.Start, startBefore) << "Start is left as it was before the dialog";
        EXPECT_EQ(startWhileRecalculating, std::vector<int>{startBefore}) << "the results follow the loaded values";
    }
}

using OpenSVDB = ClientDbTest;

TEST_F(OpenSVDB, AMissingFileIsCreatedWithTheEightHalfYears)
{
    db.OpenSVDB();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    // The lookups use a plain pointer to the handle that `db` owns, so opening has to set it.
    EXPECT_EQ(SozVers::SVDB, db.SVDB.get());
    const auto rs = query("sv.db", "SELECT Jahr, Monat FROM SV ORDER BY Jahr, Monat");
    // Four years, 2015 to 2018, with the months 1 and 7 each make eight rows; sorted, the first is
    // 2015/1 and the last 2018/7.
    ASSERT_EQ(rs.rowCount(), 8);
    EXPECT_EQ(rs.value(0, 0).toInt(), 2015);
    EXPECT_EQ(rs.value(0, 1).toInt(), 1);
    EXPECT_EQ(rs.value(7, 0).toInt(), 2018);
    EXPECT_EQ(rs.value(7, 1).toInt(), 7);
}

TEST_F(OpenSVDB, AnExistingFileIsLeftUnchanged)
{
    // One row is enough for the table to count as present: the open must neither add the other
    // half-years nor the columns missing here.
    run("sv.db", {"CREATE TABLE SV(Jahr int64, Monat int64)", "INSERT INTO SV VALUES (2016, 1)"});
    const QByteArray before = bytes("sv.db");
    db.OpenSVDB();
    EXPECT_TRUE(messages->entries.empty());
    EXPECT_TRUE(db.SVDB->isOpen());
    EXPECT_EQ(bytes("sv.db"), before);
}

TEST_F(OpenSVDB, AFileWithoutTableIsFinished)
{
    writeBytes("sv.db", {});
    db.OpenSVDB();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(query("sv.db", "SELECT count(*) FROM SV").value(0, 0).toInt(), 8);
}

// sv.db holds nothing but the built-in records: a damaged one is kept aside under the name
// the one message gives, never over an earlier kept one, and made anew; the next open is
// silent and reads the new file.
TEST_F(OpenSVDB, ADamagedFileIsKeptAsideAndMadeAnew)
{
    // One kind of damage and the message it must give. `technical` stays empty where the engine's
    // wording is not compared, and `kept` is the name under which the damaged file must be found.
    struct Case {
        const char* name;
        std::function<void()> damage;
        QString reason;
        QString technical;
        QString kept;
    };
    // A valid file is made first and closed, then its last 3000 bytes are zeroed. The header at
    // the start stays intact, so the file still passes as a database and the damage lies in its
    // pages. The file has to be longer than 3000 bytes for this to work.
    const auto damagedPage = [this] {
        db.OpenSVDB();
        db.SVDB->close();
        QByteArray file = bytes("sv.db");
        file.replace(file.size() - 3000, 3000, QByteArray(3000, '\0'));
        writeBytes("sv.db", file);
    };
    const Case cases[] = {
        {"no database", [this] { writeBytes("sv.db", QByteArray(2048, 'x')); },
         "Die Datei \"sv.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere Datei "
         "ersetzt.",
         "file is not a database", "sv_defekt.db"},
        {"a damaged page", damagedPage, "Die Datei \"sv.db\" ist beschädigt.", "", "sv_defekt.db"},
        {"an earlier kept file",
         [this] {
             // With sv_defekt.db already taken, the damaged file has to move on to sv_defekt2.db.
             writeBytes("sv_defekt.db", "früher aufbewahrt");
             writeBytes("sv.db", QByteArray(2048, 'x'));
         },
         "Die Datei \"sv.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere Datei "
         "ersetzt.",
         "file is not a database", "sv_defekt2.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* file : {"sv.db", "sv_defekt.db", "sv_defekt2.db"})
            QFile::remove(dataPath(file));
        c.damage();
        const QByteArray damaged = bytes("sv.db");
        // Cleared after the damage is done, because the damaged page case opens the database
        // itself and its messages must not count.
        messages->entries.clear();

        db.OpenSVDB();
        ASSERT_EQ(messages->entries.size(), 1u) << messages->texts().join('|').toStdString();
        const QString text = messages->texts()[0];
        EXPECT_TRUE(text.startsWith(c.reason + "\nSie enthält nur die eingebauten Werte der Sozialversicherung: Zelv "
                                                "Morvik! legt deshalb eine neue \"sv.db\" mit diesen Werten an. Die "
                                                "beschädigte Datei ist aufbewahrt als:\n"
                                    + QDir::toNativeSeparators(dataPath(c.kept)) + "\n\nTechnische Angabe: "))
            << text.toStdString();
        if (!c.technical.isEmpty()) {
            EXPECT_TRUE(text.endsWith("Technische Angabe: " + c.technical)) << text.toStdString();
        }
        EXPECT_EQ(text.count("Technische Angabe: "), 1) << "the engine's words once, on the last line";
        EXPECT_EQ(bytes(c.kept), damaged) << "kept as it was";
        if (QString(c.kept) != "sv_defekt.db") {
            EXPECT_EQ(bytes("sv_defekt.db"), "früher aufbewahrt") << "an earlier kept file stays";
        }
        EXPECT_EQ(query("sv.db", "SELECT count(*) FROM SV").value(0, 0).toInt(), 8);
        EXPECT_EQ(SozVers::GetSVfromDatabase(2016, 7), SozVers::BuiltInSV(2016, 7)) << "read from the new file";

        // A second open on the repaired file must find nothing to report, which shows that the new
        // file is complete and the old damage is not met again.
        messages->entries.clear();
        db.OpenSVDB();
        EXPECT_EQ(SozVers::GetSVfromDatabase(2016, 1), SozVers::BuiltInSV(2016, 1));
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    }
}

// A path the engine may not be given, or a file it cannot open, is not moved: one message
// says why, and the built-in records serve without a word at every lookup.
TEST_F(OpenSVDB, AnUnusableFileGivesOneMessageAndTheBuiltInRecords)
{
    // A folder under the name of the file is a path that exists but cannot be opened as a
    // database.
    ASSERT_TRUE(QDir().mkpath(dataPath("sv.db")));
    db.OpenSVDB();
    // The years 2014 to 2029 reach beyond the 2015 to 2018 a new table holds. The messages are
    // compared after these 16 lookups, so one message in total also proves the lookups silent.
    for (int year = 2014; year < 2030; ++year)
        EXPECT_EQ(SozVers::GetSV(year, 1), SozVers::BuiltInSV(year, 1)) << year;
    EXPECT_EQ(messages->texts(), QStringList{"Die Datenbankdatei \"sv.db\" konnte nicht geöffnet werden.\nDie Datei "
                                             "\"sv.db\" ist keine gewöhnliche Datei, sondern ein Ordner."});
    EXPECT_TRUE(QFileInfo(dataPath("sv.db")).isDir());
    EXPECT_FALSE(exists("sv_defekt.db"));
}

TEST_F(OpenSVDB, ATableThatCannotBeMadeGivesOneMessageAndTheBuiltInRecords)
{
    struct Case {
        const char* name;
        QStringList prepare;
        bool readOnly;
    };
    // Two reasons why the table cannot be made: the file refuses writing, or the name SV is
    // already taken by a view.
    const Case cases[] = {
        {"read-only empty file", {}, true},
        {"SV is a view", {"CREATE TABLE Andere(Jahr int64)", "CREATE VIEW SV AS SELECT Jahr FROM Andere"}, false},
    };
    const QString folder = Variablen.ZelvMorvData;  // the reset clears it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::resetAllModuleState();
        Variablen.ZelvMorvData = folder;
        // The recorder is installed again after the reset, and each case starts with an empty
        // list, so exactly one message can be expected per case.
        messages = platform::Messages::installRecorder();
        QFile::remove(dataPath("sv.db"));
        writeBytes("sv.db", {});
        if (!c.prepare.isEmpty())
            run("sv.db", c.prepare);
        const QByteArray before = bytes("sv.db");
        // Switched on after the file has been prepared, because the SQL in `prepare` has to write
        // to it.
        platform::Database::setReadOnlyForTests(c.readOnly);
        db.OpenSVDB();
        ASSERT_EQ(messages->entries.size(), 1u) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(messages->texts()[0].startsWith("Datenbankfehler: ")) << messages->texts()[0].toStdString();
        for (int year = 2014; year < 2030; ++year)
            EXPECT_EQ(SozVers::GetSV(year, 1), SozVers::BuiltInSV(year, 1)) << year;
        EXPECT_EQ(messages->entries.size(), 1u) << "the lookups stay silent";
        EXPECT_EQ(bytes("sv.db"), before);
        // The pointer is set even though the table is missing; the lookups must therefore cope
        // with an open handle that yields no records.
        EXPECT_EQ(SozVers::SVDB, db.SVDB.get());
    }
}

TEST_F(OpenSVDB, TheOwnerTakesItsHandleAlongWhenItGoes)
{
    {
        // The inner scope ends the owner's life while the program goes on. Its destruction must
        // reset the shared pointer, or later lookups would use a handle that no longer exists.
        Datenbanken own;
        own.OpenSVDB();
        EXPECT_EQ(SozVers::SVDB, own.SVDB.get());
    }
    EXPECT_EQ(SozVers::SVDB, nullptr);
}

}  // namespace
