// Writing one client record: add, replace in place, and nothing written on failure.
#include <gtest/gtest.h>

#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSpeichern.h"
#include "support/ClientDbTest.h"

namespace {

// Runs clientdb::writeKunde against a real kd.db through a connection of its own and reads the
// stored rows back to judge the outcome. SetUp lets db.OpenKundenDB() run first and only then
// opens conn on the same file in Existing mode. Passing std::nullopt adds a row, while passing a
// row id replaces columns in that row. Each test starts from the values in anna and checks both
// the returned outcome and what the table holds afterwards.
class KundenSpeichernTest : public ClientDbTest {
protected:
    void SetUp() override
    {
        ClientDbTest::SetUp();
        db.OpenKundenDB();
        ASSERT_TRUE(conn.open(dataPath("kd.db"), platform::Database::OpenMode::Existing));
    }
    platform::Database conn;
};

const clientdb::ColumnValues anna = {
    {"Vorname", QStringLiteral("Anna")},
    {"Nachname", QStringLiteral("Berg")},
    {"JahresBrutto", qint64(48000000)},
    {"RVLVKap", qint64(1000)},
    {"RVLVKAP", qint64(2000)},  // a later write to the same column wins, names without case
};

TEST_F(KundenSpeichernTest, AddsARowAndReplacesOnlyTheNamedColumnsInPlace)
{
    const auto added = clientdb::writeKunde(conn, anna, std::nullopt);
    ASSERT_TRUE(added.ok) << added.error.toStdString();
    EXPECT_GT(added.rowId, 2);
    // Fills a column that anna does not name, so the replace below has something it could wrongly
    // clear.
    conn.exec(QStringLiteral("UPDATE Kunden SET AN_Ort='Kiel' WHERE ROWID=?"), {added.rowId});

    const auto replaced = clientdb::writeKunde(conn, {{"Vorname", QStringLiteral("Berta")}}, added.rowId);
    ASSERT_TRUE(replaced.ok);
    const auto rs = query("kd.db", QStringLiteral("SELECT Vorname, Nachname, AN_Ort, RVLVKap, ROWID FROM Kunden WHERE ROWID=%1").arg(added.rowId));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, 0).toString(), "Berta");
    EXPECT_EQ(rs.value(0, 1).toString(), "Berg");
    EXPECT_EQ(rs.value(0, 2).toString(), "Kiel");  // never written by a save: kept
    EXPECT_EQ(rs.value(0, 3).toLongLong(), 2000);

    const auto second = clientdb::writeKunde(conn, anna, std::nullopt);
    // The replace in between must not have used up a row: had it inserted one, this id would be
    // two higher instead of one.
    EXPECT_EQ(second.rowId, added.rowId + 1);
}

TEST_F(KundenSpeichernTest, ReplacingAnOfferThatIsGoneWritesNothing)
{
    const int before = query("kd.db", "SELECT ROWID FROM Kunden").rowCount();
    // Id 99 stands for a row that does not exist. The call must report an error and must not fall
    // back to adding a row, hence the count taken before.
    const auto outcome = clientdb::writeKunde(conn, anna, 99);
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(query("kd.db", "SELECT ROWID FROM Kunden").rowCount(), before);
}

TEST_F(KundenSpeichernTest, AFullDiskLeavesTheStoredRowIntact)
{
    const auto added = clientdb::writeKunde(conn, anna, std::nullopt);
    ASSERT_TRUE(added.ok);
    const qint64 pages = conn.select("PRAGMA page_count")->value(0, 0).toLongLong();
    // Capping the database at its present page count makes SQLite refuse to grow it, as on a full
    // disk. The limit belongs to the connection, so it has to be set on conn, which writeKunde
    // also uses.
    ASSERT_TRUE(conn.exec(QStringLiteral("PRAGMA max_page_count=%1").arg(pages)));
    clientdb::ColumnValues big = anna;
    big.push_back({"intern1", QString(200000, u'x')});
    const auto failed = clientdb::writeKunde(conn, big, added.rowId);
    EXPECT_FALSE(failed.ok);
    const auto rs = query("kd.db", QStringLiteral("SELECT Vorname, intern1 FROM Kunden WHERE ROWID=%1").arg(added.rowId));
    EXPECT_EQ(rs.value(0, 0).toString(), "Anna");
    EXPECT_NE(rs.value(0, 1).toString().size(), 200000);
}

}  // namespace
