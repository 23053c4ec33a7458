/*
 * Exercises the platform layer that the rest of the program stands on: data folders, messages,
 * clock and the SQLite wrapper. The tests work on files below the fixture's temporary folder, and
 * the database tests open their own connections there. Calls on a connection report failure
 * through their return value, a false or an empty result, and the reason is then read from the
 * same connection. A transaction is tied to its scope, and a prepared statement is reset before
 * each new round of bind and run.
 */
#include <QDir>
#include <QFile>
#include <functional>
#include <sqlite3.h>

#include "platform/Database.h"
#include "support/ZelvTest.h"

namespace {

using Platform = ZelvTest;

// A page of bytes that no database begins with.
void writeNoDatabase(const QString& path)
{
    // The file is closed when f goes out of scope, so the bytes are on disk before a test opens
    // the path. A failed ASSERT leaves only this helper, not the calling test.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, '\x5a'));
}

TEST_F(Platform, DataFolderFollowsTheOverride)
{
    EXPECT_EQ(platform::DataFolder::dataFolder(), tempDir.path() + "/Hemro/Lintava/Zelv MorvSys!/data");
    // The test creates neither folder; both must already be there when their paths are asked for.
    EXPECT_TRUE(QDir(platform::DataFolder::printFolder()).exists());
    EXPECT_TRUE(QDir(platform::DataFolder::tarifFolder()).exists());
}

TEST_F(Platform, RecorderAnswersFromItsScript)
{
    // The script names a button by its label, and ask() returns that button's position:
    // "Abbrechen" is the second of two, hence 1. That uses up the script, so the next question
    // falls back to its default, 0.
    messages->scriptAnswer("Abbrechen");
    EXPECT_EQ(platform::Messages::ask("Frage?", {"Laden", "Abbrechen"}), 1);
    EXPECT_EQ(platform::Messages::ask("Noch eine?", {"Ja", "Nein"}, 0), 0) << "default when the script is empty";
    platform::Messages::show("Hinweis");
    // Questions and plain notices land in one list, in the order of the calls.
    EXPECT_EQ(messages->texts(), QStringList({"Frage?", "Noch eine?", "Hinweis"}));
}

TEST_F(Platform, ClockOverride)
{
    // The date comes from the fixture, not from this test; ages and periods counted from today
    // would otherwise change with the machine's clock.
    EXPECT_EQ(platform::Clock::today(), QDate(2026, 12, 17));
}

TEST_F(Platform, DatabaseBindsParametersAndKeepsTypes)
{
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("t.db")));
    ASSERT_TRUE(db.exec("CREATE TABLE t (a int64, b varchar, c double, d varchar)"));
    // A quote in a value is data, never SQL.
    const QString evil = "x'); DROP TABLE t; --";
    // The date is bound as ISO text, which is why it reads back as "2021-03-01" below.
    ASSERT_TRUE(db.exec("INSERT INTO t VALUES (?, ?, ?, ?)", {qint64(33928000), evil, 1.5, QDate(2021, 3, 1)}));
    ASSERT_TRUE(db.exec("INSERT INTO t VALUES (?, ?, ?, ?)", {QVariant(), "zwei", 0.0, true}));
    // The same text has to work as a parameter in WHERE too: it finds exactly its own row, and the
    // table is still there for the select after it.
    auto rs = db.select("SELECT a, b, c, d FROM t WHERE b = ?", {evil});
    ASSERT_TRUE(rs.has_value());
    ASSERT_EQ(rs->rowCount(), 1);
    EXPECT_EQ(rs->value(0, "A").toLongLong(), 33928000) << "column names match without regard to case";
    EXPECT_EQ(rs->value(0, "b").toString(), evil);
    EXPECT_EQ(rs->value(0, "c").toDouble(), 1.5);
    EXPECT_EQ(rs->value(0, "d").toString(), "2021-03-01");
    // ROWID order is the order of insertion here, so row 1 is the second insert, with the empty
    // QVariant stored as NULL.
    auto all = db.select("SELECT a, d FROM t ORDER BY ROWID");
    ASSERT_EQ(all->rowCount(), 2);
    EXPECT_TRUE(all->value(1, 0).isNull());
    // A bool is stored as 1, not as the word "true", which would read back as 0.
    EXPECT_EQ(all->value(1, 1).toLongLong(), 1);
}

TEST_F(Platform, DatabaseReportsTheEnginesMessage)
{
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("t.db")));
    EXPECT_FALSE(db.select("SELECT nope FROM fehlt").has_value());
    EXPECT_TRUE(db.errorMessage().contains("no such table")) << db.errorMessage().toStdString();
    EXPECT_FALSE(db.exec("INSERT INTO fehlt VALUES (?)", {1}));
    EXPECT_TRUE(db.hasError());

    platform::Database missing;
    // SQLite can create a missing file when it opens one. Existing has to refuse instead and leave
    // no empty file behind, which the last check confirms.
    EXPECT_FALSE(missing.open(dataPath("nicht.db"), platform::Database::OpenMode::Existing));
    EXPECT_FALSE(missing.errorMessage().isEmpty());
    EXPECT_FALSE(QFile::exists(dataPath("nicht.db")));
}

TEST_F(Platform, CorruptFileGivesAnErrorNotACrash)
{
    writeNoDatabase(dataPath("kaputt.db"));
    platform::Database db;
    // Opening succeeds even on these bytes, because SQLite reads the file's header only when the
    // first statement needs it. The error therefore appears at the select.
    ASSERT_TRUE(db.open(dataPath("kaputt.db"), platform::Database::OpenMode::Existing));
    EXPECT_FALSE(db.select("SELECT * FROM Kunden").has_value());
    EXPECT_TRUE(db.errorMessage().contains("not a database")) << db.errorMessage().toStdString();
}

// What goes wrong is said in German and names the file: the one the failure concerns, also
// the target of a backup; the engine's own words stand only on the last line.
TEST_F(Platform, AFailureIsSaidInGermanWithTheEnginesWordsLast)
{
    writeNoDatabase(dataPath("kaputt.db"));
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("t.db")));
    platform::Database corrupt;
    ASSERT_TRUE(corrupt.open(dataPath("kaputt.db"), platform::Database::OpenMode::Existing));
    platform::Database missing;
    platform::Database readOnly;
    // This needs the open of t.db above, since a read-only connection cannot create its file. No
    // table t is created in this test, so the CREATE TABLE below can fail only for want of write
    // access.
    ASSERT_TRUE(readOnly.open(dataPath("t.db"), platform::Database::OpenMode::ReadOnly));
    struct Case {
        const char* name;
        std::function<void()> fail;
        // The connection that is asked for its text after the failure; it is held by reference, so
        // it has to be declared before the cases.
        platform::Database& on;
        QString said;
    };
    const Case cases[] = {
        {"a table that is not there", [&] { db.select("SELECT nope FROM fehlt"); }, db,
         "Die Datei \"t.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder "
         "ist anders angelegt.\nTechnische Angabe: no such table: fehlt"},
        {"no database", [&] { corrupt.select("SELECT * FROM Kunden"); }, corrupt,
         "Die Datei \"kaputt.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere "
         "Datei ersetzt.\nTechnische Angabe: file is not a database"},
        {"a file that is not there", [&] { missing.open(dataPath("nicht.db"), platform::Database::OpenMode::Existing); },
         missing,
         "Die Datei \"nicht.db\" lässt sich nicht öffnen. Vielleicht fehlt sie, ist ein Ordner, oder ihr Ordner darf "
         "nicht gelesen oder beschrieben werden.\nTechnische Angabe: unable to open database file"},
        {"a backup into a folder that is not there", [&] { db.backupTo(tempDir.path() + "/kein/ordner/x.db"); }, db,
         "Die Datei \"x.db\" lässt sich nicht öffnen. Vielleicht fehlt sie, ist ein Ordner, oder ihr Ordner darf nicht "
         "gelesen oder beschrieben werden.\nTechnische Angabe: unable to open database file"},
        {"a write through a read-only connection", [&] { readOnly.exec("CREATE TABLE t (a int64)"); }, readOnly,
         "Die Datei \"t.db\" ist schreibgeschützt: Zelv Morvik! kann nichts in ihr ändern.\nTechnische Angabe: attempt "
         "to write a readonly database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The return value is dropped and only the text kept by the connection counts. db serves
        // two cases: its select names t.db, its later backup names the target x.db, so a new
        // failure has to replace the file name of the one before.
        c.fail();
        EXPECT_EQ(c.on.failureText().toStdString(), c.said.toStdString());
    }

    // Every code the engine gives for a file has a sentence of its own that names the file.
    const QString fallback = platform::failureReason(QStringLiteral("kd.db"), SQLITE_INTERNAL);
    // The last entry is an extended code: SQLITE_IOERR_SHORT_READ is 522, and its low byte, 10, is
    // SQLITE_IOERR. It must not end in the general sentence either.
    for (const int code : {SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_CANTOPEN, SQLITE_IOERR, SQLITE_FULL, SQLITE_READONLY,
                           SQLITE_PERM, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_NOMEM, SQLITE_CONSTRAINT, SQLITE_ERROR,
                           SQLITE_IOERR_SHORT_READ}) {
        const QString reason = platform::failureReason(QStringLiteral("kd.db"), code);
        EXPECT_NE(reason, fallback) << code;
        EXPECT_TRUE(reason.contains(QStringLiteral("Datei \"kd.db\""))) << reason.toStdString();
        EXPECT_EQ(platform::failureText(QStringLiteral("kd.db"), code, QStringLiteral("engine words")),
                  reason + QStringLiteral("\nTechnische Angabe: engine words"));
    }
}

TEST_F(Platform, TransactionRollsBackUnlessCommitted)
{
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("t.db")));
    // The table is created before the first transaction; inside it, the rollback would remove the
    // table as well and the count would fail.
    ASSERT_TRUE(db.exec("CREATE TABLE t (a int64)"));
    {
        // No commit follows, so leaving the block undoes the insert. The insert itself is
        // asserted, so a count of 0 can only mean the rollback.
        platform::Transaction tx(db);
        ASSERT_TRUE(tx.active());
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (1)"));
    }
    EXPECT_EQ(db.select("SELECT count(*) FROM t")->value(0, 0).toInt(), 0);
    {
        platform::Transaction tx(db);
        ASSERT_TRUE(db.exec("INSERT INTO t VALUES (2)"));
        ASSERT_TRUE(tx.commit());
    }
    // One row shows two things: the committed insert outlives the end of its block, and the row
    // rolled back earlier has not returned.
    EXPECT_EQ(db.select("SELECT count(*) FROM t")->value(0, 0).toInt(), 1);
}

TEST_F(Platform, BackupCopiesTheWholeDatabase)
{
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("kd.db")));
    // Without parameters, exec() runs several statements from one string.
    ASSERT_TRUE(db.exec("CREATE TABLE t (a int64); INSERT INTO t VALUES (7);"));
    ASSERT_TRUE(db.backupTo(dataPath("kd_save.db")));
    platform::Database copy;
    // Existing makes a missing copy fail here, instead of an empty database being created and the
    // select failing later.
    ASSERT_TRUE(copy.open(dataPath("kd_save.db"), platform::Database::OpenMode::Existing));
    EXPECT_EQ(copy.select("SELECT a FROM t")->value(0, 0).toInt(), 7);
    // Missing folders are not created for the target; the call returns false and the source
    // connection holds the message.
    EXPECT_FALSE(db.backupTo(tempDir.path() + "/kein/ordner/x.db"));
    EXPECT_FALSE(db.errorMessage().isEmpty());
}

TEST_F(Platform, StatementReuseWithReset)
{
    platform::Database db;
    ASSERT_TRUE(db.open(dataPath("t.db")));
    ASSERT_TRUE(db.exec("CREATE TABLE t (a int64)"));
    // SQLite compiles the statement against the schema, so the table has to exist before this
    // call.
    auto st = db.prepare("INSERT INTO t VALUES (?)");
    for (int i = 0; i < 5; ++i) {
        // SQLite refuses to bind to a statement that has run and was not reset, so the reset comes
        // first; on the first pass it changes nothing. Parameters count from 1, unlike the columns
        // of a result, which count from 0.
        st.reset();
        ASSERT_TRUE(st.bind(1, i));
        ASSERT_TRUE(st.run());
    }
    // 0 + 1 + 2 + 3 + 4 = 10: each round stored its own value.
    EXPECT_EQ(db.select("SELECT sum(a) FROM t")->value(0, 0).toInt(), 10);
}

}  // namespace
