/*
 * Checks the shared helpers of Globale_Funktionen and one table of file types against fixed
 * results. The age and database helpers work through globals: a test sets fields of Variablen,
 * calls the helper, then reads Variablen.Alter, KundenDB or the recorded messages. The database
 * helper opens kd.db itself, so its test first builds that file and lets go of it. The focus
 * helpers act on whatever has the focus, so their test needs a shown, active window first.
 */
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Globale_Funktionen_gui.h"
#include "support/ZelvTest.h"

namespace {

using GlobaleFunktionen = ZelvTest;

TEST(GlobaleFunktionenIIF, PadsVersionParts)
{
    EXPECT_EQ(Globale_Funktionen::IIF(3 < 10, "0", ""), "0");
    EXPECT_EQ(Globale_Funktionen::IIF(12 < 10, "0", ""), "");
    EXPECT_EQ(Globale_Funktionen::IIF(true, 1.5, 2.5), 1.5);
}

TEST_F(GlobaleFunktionen, AlterVbegCountsTheBirthdayAsNotYetReached)
{
    // With this birth date a start on 15.03.2020 gives 49 and one on 16.03.2020 gives 50: the new
    // age counts from the day after the birthday.
    const QDate birth(1970, 3, 15);
    const std::pair<QDate, int> cases[] = {
        {QDate(2020, 3, 15), 49}, {QDate(2020, 3, 16), 50}, {QDate(2020, 3, 1), 49}, {QDate(2020, 4, 1), 50},
    };
    for (const auto& [start, age] : cases) {
        Variablen.Rewe_Gebdat_01 = birth;
        Variablen.Rewe_VersBeg_01 = start;
        ASSERT_TRUE(Globale_Funktionen::Alter_Vbeg());
        EXPECT_EQ(Variablen.Alter, age) << start.toString().toStdString();
    }
    // A null date makes the function return false and leave Alter alone, so the 50 of the last
    // table row (start 01.04.2020) is still there.
    Variablen.Rewe_VersBeg_01 = QDate();
    EXPECT_FALSE(Globale_Funktionen::Alter_Vbeg());
    EXPECT_EQ(Variablen.Alter, 50) << "a missing date keeps the previous value";
}

TEST_F(GlobaleFunktionen, RecordSetErmittelnReadsAndReleasesTheFile)
{
    {
        // The inner block ends this connection's lifetime before the function under test opens the
        // same file.
        platform::Database db;
        ASSERT_TRUE(db.open(dataPath("kd.db")));
        ASSERT_TRUE(db.exec("CREATE TABLE Kunden (DBVersion varchar, Name varchar)"));
        ASSERT_TRUE(db.exec("INSERT INTO Kunden VALUES (?, ?)", {"10", "Muster"}));
    }
    auto rs = Globale_Funktionen::RecordSetErmitteln("SELECT DBVersion from Kunden where ROWID=1");
    ASSERT_TRUE(rs.has_value());
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field("DBVersion").toString(), "10");
    // Kept for the address comparison below; it is not dereferenced once the next call has
    // replaced KundenDB.
    platform::Database* first = Globale_Funktionen::KundenDB.get();

    // A column the table lacks gives no record set and no message.
    EXPECT_FALSE(Globale_Funktionen::RecordSetErmitteln("SELECT UnVersion from Kunden where ROWID=1").has_value());
    EXPECT_TRUE(messages->entries.empty());
    EXPECT_NE(Globale_Funktionen::KundenDB.get(), first) << "each call replaces the connection";

    // No lock is left behind: another connection can write at once.
    platform::Database writer;
    ASSERT_TRUE(writer.open(dataPath("kd.db")));
    EXPECT_TRUE(writer.exec("UPDATE Kunden SET Name = ?", {"Neu"})) << writer.errorMessage().toStdString();
}

TEST_F(GlobaleFunktionen, RecordSetErmittelnReportsAFileItCannotOpen)
{
    // The test creates no directory of this name, so opening kd.db in it fails and one message is
    // expected.
    Variablen.ZelvMorvData = tempDir.path() + "/fehlt";
    EXPECT_FALSE(Globale_Funktionen::RecordSetErmitteln("SELECT DBVersion from Kunden where ROWID=1").has_value());
    ASSERT_EQ(messages->entries.size(), 1u);
    const QString text = messages->entries[0].text;
    EXPECT_TRUE(text.startsWith("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.\n")) << text.toStdString();
    EXPECT_GT(text.section('\n', 1).size(), 0) << "the engine's message on its own line";
}

TEST_F(GlobaleFunktionen, ListboxZeileSelected)
{
    QListWidget list;
    // A list without rows counts as not selected, just as a filled one without a selection does
    // below.
    EXPECT_FALSE(Globale_Funktionen::ListboxZeileSelected(&list));
    list.setSelectionMode(QAbstractItemView::MultiSelection);
    list.addItems({"a", "b", "c"});
    EXPECT_FALSE(Globale_Funktionen::ListboxZeileSelected(&list));
    list.item(2)->setSelected(true);
    EXPECT_TRUE(Globale_Funktionen::ListboxZeileSelected(&list));
}

TEST_F(GlobaleFunktionen, PressTabMovesTheFocusInTabOrder)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* a = new QLineEdit(&window);
    auto* b = new QLineEdit(&window);
    auto* c = new QLineEdit(&window);
    layout->addWidget(a);
    layout->addWidget(b);
    layout->addWidget(c);
    window.show();
    // The application's focus widget belongs to the active window; without this step the check on
    // a below could fail before any Tab is sent.
    QApplication::setActiveWindow(&window);
    a->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), a);
    Globale_Funktionen::PressTab();
    EXPECT_EQ(QApplication::focusWidget(), b);
    Globale_Funktionen::PressTab();
    EXPECT_EQ(QApplication::focusWidget(), c);
    Globale_Funktionen::PressShiftTab();
    EXPECT_EQ(QApplication::focusWidget(), b);
}

TEST(FileTypes, DeclaredTable)
{
    EXPECT_STREQ(FileTypes::pPdf.macType, "PDF ");
    EXPECT_STREQ(FileTypes::pApplicationVndMsExcel.extensions, ".xl");
    EXPECT_STREQ(FileTypes::pText.macCreator, "R*ch");
}

}  // namespace
