// The saved-offer browser and the memo prompt, against a real kd.db in the data folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>
#include <QTableView>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "clientdb/Angebotsliste.h"
#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "input/Angebote.h"
#include "input/Merkerabfrage.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"

namespace {
// Sets offers up in a kd.db, then works the browser and the memo prompt the way their users would,
// through button actions, clicks, focus events and typed keys. A browser test writes its offers,
// has DatensatzSuchen fill the list, acts, and compares the rows, the selection, the collected
// messages and the table itself. Table counts run two above the number of offers, because two rows
// of Kunden are no offers. Answers to questions have to be scripted before the action that asks.
// The browser is one shared instance, so a test that starts over with new offers discards it
// first. The prompt tests check what is left in Variablen.
std::vector<TestOffer> numberedOffers(int n)
{
    std::vector<TestOffer> out;
    // Every fifth offer, starting with 0, gets the rare surname, so ten offers hold just
    // Sonderling0 and Sonderling5. The digits are built so that each date exists: offer 0 is born
    // on 1960-01-10, offer 9 on 1969-01-19.
    for (int i = 0; i < n; ++i)
        out.push_back({QStringLiteral("Merker %1").arg(i), QStringLiteral("Vorname%1").arg(i),
                       i % 5 == 0 ? QStringLiteral("Sonderling%1").arg(i) : QStringLiteral("Name%1").arg(i),
                       QStringLiteral("19%1-0%2-1%3").arg(60 + i % 30).arg(1 + i % 9).arg(i % 10),
                       QStringLiteral("2026-12-%1").arg(10 + i % 7)});
    return out;
}
}  // namespace

// Fixture for the browser tests; it ties the offers written to the file to the rows the list
// shows.
class OfferBrowser : public MainWindowTest {
protected:
    // The browser as the person tab opens it, without the modal run.
    class Angebote* open(int offers)
    {
        // The offers must be in the file before the search runs. Writing replaces the offers of an
        // earlier call, which is why a second open() in one test starts from a clean count.
        ids = writeOffers(numberedOffers(offers));
        class Angebote* b = Angebote();
        b->DatensatzSuchen();
        return b;
    }

    // Reads one column from top to bottom as the list currently shows it, so sorting counts.
    // Column 0 is the row id, 1 the memo, 2 the first name, 3 the surname, 4 the birth date and 5
    // the creation date.
    QStringList column(class Angebote* b, int col)
    {
        QStringList out;
        for (int i = 0; i < b->rowCount(); ++i)
            out << b->cellText(i, col);
        return out;
    }

    // Turns positions in writing order into the id texts column 0 shows, so a test can name offers
    // without knowing their row ids.
    QStringList idsText(std::initializer_list<int> positions)
    {
        QStringList out;
        for (int i : positions)
            out << QString::number(ids[size_t(i)]);
        return out;
    }

    // Row ids in the order the offers were written: ids[0] belongs to the first one, whatever the
    // list's sort order.
    std::vector<qint64> ids;
};

TEST_F(OfferBrowser, FormAndColumns)
{
    class Angebote* b = Angebote();
    EXPECT_EQ(b->size(), QSize(1024, 512));
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Lintava - Zelv Morvik! - Angebotsauswahl"));
    EXPECT_EQ(b->Listbox1->model()->columnCount(), 6);
    // The row id stays in the model though the user does not see it; the tests read it from there
    // to tell offers apart.
    EXPECT_TRUE(b->Listbox1->isColumnHidden(0));
    EXPECT_EQ(b->Listbox1->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Erstelldatum"));
    EXPECT_FALSE(b->SuchAbschluss->isVisibleTo(b));
    // A button that takes no focus leaves it in the search field when clicked, so the click sets
    // off no focus-out search before its own action.
    EXPECT_EQ(b->PushButton1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(Angebote(), b) << "one instance";
    // The colour follows the row's position, not the offer: even positions are green, odd ones
    // white.
    EXPECT_EQ(Angebote::rowColour(0), QColor(193, 255, 193));
    EXPECT_EQ(Angebote::rowColour(1), QColor(Qt::white));
    EXPECT_EQ(Angebote::rowColour(2), QColor(193, 255, 193));
}

TEST_F(OfferBrowser, SearchNarrowsAndANoMatchKeepsTheRows)
{
    class Angebote* b = open(10);
    EXPECT_EQ(b->rowCount(), 10);
    // Lower case on purpose: the search ignores case and finds the text inside the surname, here
    // offers 0 and 5.
    b->SuchName->setText(QStringLiteral("sonderling"));
    b->DatensatzSuchen();
    EXPECT_EQ(column(b, 3), (QStringList{"Sonderling0", "Sonderling5"}));
    // Filled fields are joined by "and". The surname text still stands, so only offer 5 meets both
    // conditions.
    b->SuchVorname->setText(QStringLiteral("Vorname5"));
    b->DatensatzSuchen();
    EXPECT_EQ(column(b, 3), QStringList{"Sonderling5"});
    // The quote would end a string literal if the text were pasted into the statement. Bound as a
    // value it simply matches no first name, and the table keeps its 10 offers plus 2 other rows.
    b->SuchVorname->setText(QStringLiteral("'; DROP TABLE Kunden; --"));
    b->DatensatzSuchen();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral(
                                     "Es wurden keine passenden Angebote gefunden! Bitte ändern Sie die Suchkriterien.")});
    EXPECT_EQ(column(b, 3), QStringList{"Sonderling5"}) << "old rows stay";
    EXPECT_EQ(countKunden(), 12);
    // The reset empties the search fields and lists all offers again in one step.
    b->PushButton6_Action();
    EXPECT_EQ(b->rowCount(), 10);
    EXPECT_TRUE(b->SuchName->text().isEmpty());
}

// "%", "_" and "\\" typed into a search field are characters of the name, not wildcards.
TEST_F(OfferBrowser, WildcardCharactersMatchThemselves)
{
    // The four rows differ just where a wildcard would blur them: "_" against "-" and "X", "100%"
    // against "1000", and "a\b" against "ab".
    ids = writeOffers({{"Merker 100%", "Anna", "Meier_Schulz", "1970-01-01", "2026-12-01"},
                       {"Merker 1000", "Bernd", "Meier-Schulz", "1971-02-02", "2026-12-02"},
                       {"Merker a\\b", "Carla", "MeierXSchulz", "1972-03-03", "2026-12-03"},
                       {"Merker ab", "Dora", "Meier", "1973-04-04", "2026-12-04"}});
    class Angebote* b = Angebote();
    struct Case {
        QLineEdit* field;
        QString text;
        QStringList surnames;  // empty: no offer matches
    };
    // Read as a wildcard, "_" would find all four surnames and "100%" would also find "Merker
    // 1000". A backslash taken as an escape sign would make the search for "a\b" find "ab".
    const Case cases[] = {
        {b->SuchName, "_", {"Meier_Schulz"}},
        {b->SuchName, "Meier_Schulz", {"Meier_Schulz"}},
        {b->SuchName, "%", {}},
        {b->SuchMerker, "100%", {"Meier_Schulz"}},
        {b->SuchMerker, "\\", {"MeierXSchulz"}},
        {b->SuchMerker, "a\\b", {"MeierXSchulz"}},
        {b->SuchName, "meier", {"Meier_Schulz", "Meier-Schulz", "MeierXSchulz", "Meier"}},
    };
    for (const Case& c : cases) {
        // The reset clears the field of the case before, so a single condition applies, and brings
        // back the four rows the no-match branch counts.
        b->PushButton6->click();
        messages->entries.clear();
        c.field->setText(c.text);
        b->PushButton5->click();
        if (c.surnames.isEmpty()) {
            EXPECT_EQ(messages->texts().size(), 1) << c.text.toStdString();
            EXPECT_EQ(b->rowCount(), 4) << "the list stays";
        } else {
            EXPECT_TRUE(messages->entries.empty()) << c.text.toStdString();
            EXPECT_EQ(column(b, 3), c.surnames) << c.text.toStdString();
        }
    }
}

// The search reads the list index of the file the program's start leaves, and lists the
// offers as they were saved, not in the index's order of memos.
TEST_F(OfferBrowser, SearchReadsTheListIndexAndKeepsTheSavedOrder)
{
    ASSERT_TRUE(startUp());
    for (const char* memo : {"Zeta", "Alpha", "Mitte"})
        runSql(QStringLiteral("INSERT INTO Kunden(intern1, Vorname, Nachname, Geburtstag) VALUES ('%1', 'V', 'N', "
                              "'1970-01-01')")
                   .arg(QLatin1String(memo)));
    // One search without conditions and one with a surname, since a condition could lead the
    // engine to another plan.
    for (const clientdb::OfferSearch& search : {clientdb::OfferSearch{}, clientdb::OfferSearch{.name = "N"}}) {
        QVariantList params;
        const QString sql = clientdb::offerQuerySql(search, params);
        platform::Database db;
        ASSERT_TRUE(db.open(kdPath(), platform::Database::OpenMode::Existing));
        const auto plan = db.select(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, params);
        ASSERT_TRUE(plan.has_value()) << db.errorMessage().toStdString();
        // The last column of SQLite's plan row is its description in words. "COVERING" means the
        // index alone supplies the columns needed, without a look into the table.
        EXPECT_TRUE(plan->value(0, plan->columnCount() - 1).toString().contains("COVERING INDEX KundenListe"))
            << plan->value(0, plan->columnCount() - 1).toString().toStdString();
    }
    class Angebote* b = Angebote();
    b->PushButton5->click();
    // In the index's order of memos this would be Alpha, Mitte, Zeta; the ids 3, 4, 5 below
    // confirm the order of saving.
    EXPECT_EQ(column(b, 1), (QStringList{"Zeta", "Alpha", "Mitte"}));
    EXPECT_EQ(column(b, 0), (QStringList{"3", "4", "5"}));
}

TEST_F(OfferBrowser, SearchKeepsSortAndPosition)
{
    class Angebote* b = open(6);
    b->sortBy(3, Qt::DescendingOrder);
    b->selectRow(4);
    // A search with empty fields refills all six rows. The sort is applied again, and the
    // selection stays at position 4 rather than following a particular offer.
    b->DatensatzSuchen();
    EXPECT_EQ(column(b, 3).first(), QStringLiteral("Sonderling5"));
    EXPECT_EQ(b->selectedRow(), 4);
    b->SuchVorname->setText(QStringLiteral("Vorname"));
    // Every first name contains "Vorname", but just one of the six memos contains "Merker 1".
    // Position 4 then lies beyond the single row left.
    b->SuchMerker->setText(QStringLiteral("Merker 1"));
    b->DatensatzSuchen();
    EXPECT_EQ(b->rowCount(), 1);
    EXPECT_EQ(b->selectedRow(), 0) << "past the end: the last row";
}

TEST_F(OfferBrowser, ClickOnAColumnTitleSorts)
{
    class Angebote* b = open(3);
    // The header's signal is sent directly, so the test needs neither a visible window nor mouse
    // coordinates. The first click on a column sorts upwards, the second turns the order round.
    emit b->Listbox1->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(b->sortColumn(), 2);
    EXPECT_EQ(b->sortOrder(), Qt::AscendingOrder);
    emit b->Listbox1->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(b->sortOrder(), Qt::DescendingOrder);
    EXPECT_EQ(column(b, 2), (QStringList{"Vorname2", "Vorname1", "Vorname0"}));
}

TEST_F(OfferBrowser, OnlyARealFocusMoveSearches)
{
    class Angebote* b = open(2);
    // With the offers gone behind the list's back, a search can only end in the no-match message.
    // That message therefore shows whether a focus event started a search.
    runSql(QStringLiteral("DELETE FROM Kunden WHERE ROWID>2"));
    // Switching to another window also takes the focus away, but the user has not left the field,
    // so this must not search.
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(b->SuchName, &deactivated);
    EXPECT_TRUE(messages->entries.empty());
    QFocusEvent tabbed(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(b->SuchName, &tabbed);
    EXPECT_EQ(messages->texts().size(), 1);
    EXPECT_EQ(b->rowCount(), 2);
}

TEST_F(OfferBrowser, AMissingFileIsReportedAndTheListKept)
{
    class Angebote* b = open(3);
    // Deleting and concluding ask for a selected row first; without one they would report that
    // instead of the missing file.
    b->selectRow(1);
    QFile::remove(kdPath());
    const QString failure = QStringLiteral("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.\n");
    b->DatensatzSuchen();
    b->PushButton3_Action();
    b->PushButton4_Action();
    ASSERT_EQ(messages->texts().size(), 3);
    for (const QString& text : messages->texts())
        EXPECT_TRUE(text.startsWith(failure)) << text.toStdString();
    EXPECT_EQ(b->rowCount(), 3);
    EXPECT_EQ(b->selectedRow(), 1);
    // SQLite's usual way of opening creates a missing file, and an empty kd.db would then hide the
    // loss from the next start.
    EXPECT_FALSE(QFile::exists(kdPath())) << "never created";
}

TEST_F(OfferBrowser, EveryActionWantsASelectedOffer)
{
    class Angebote* b = open(3);
    // Position -1 stands for no selection. Loading, deleting and concluding each answer with the
    // same request, and the table is untouched.
    b->selectRow(-1);
    b->PushButton1_Action();
    b->PushButton3_Action();
    b->PushButton4_Action();
    EXPECT_EQ(messages->texts(), QStringList(3, QStringLiteral("Bitte wählen Sie zunächst ein Angebot aus!")));
    EXPECT_EQ(countKunden(), 5);
}

TEST_F(OfferBrowser, SelectionAfterDelete)
{
    struct Case {
        int selected;
        int expected;
    };
    // Of five rows, deleting the last (4) moves the selection up to the new last row, 3. Deleting
    // row 1 keeps position 1, which now holds the next offer.
    for (const Case c : {Case{4, 3}, Case{1, 1}}) {
        class Angebote* b = open(5);
        b->selectRow(c.selected);
        messages->entries.clear();
        messages->scriptAnswer(QStringLiteral("Löschen"));
        b->PushButton3_Action();
        EXPECT_EQ(b->rowCount(), 4);
        EXPECT_EQ(b->selectedRow(), c.expected) << c.selected;
        EXPECT_EQ(messages->texts().last(), QStringLiteral("Das Angebot wurde gelöscht!"));
        EXPECT_EQ(countKunden(), 6);
        // Without this the next round would get the same window back, with the rows and selection
        // of this one.
        Angebote::discard();
    }
}

TEST_F(OfferBrowser, DeletingTheOnlyOfferClosesTheBrowser)
{
    class Angebote* b = open(1);
    b->selectRow(0);
    // The spy has to exist before the action, or the signal would be missed. Exactly one signal
    // means the window is not closed twice.
    QSignalSpy finished(b, &QDialog::finished);
    messages->scriptAnswer(QStringLiteral("Löschen"));
    b->PushButton3_Action();
    EXPECT_EQ(b->rowCount(), 0);
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Das Angebot wurde gelöscht!"));
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(OfferBrowser, DeleteAfterASortedSearchListsEveryOfferInSavedOrder)
{
    class Angebote* b = open(10);
    b->SuchName->setText(QStringLiteral("Sonderling"));
    b->DatensatzSuchen();
    b->sortBy(3, Qt::DescendingOrder);
    b->selectRow(0);  // Sonderling5
    messages->scriptAnswer(QStringLiteral("Löschen"));
    b->PushButton3_Action();
    // The refill after a delete drops both the surname filter and the descending sort: the nine
    // offers left appear in writing order, without offer 5.
    EXPECT_EQ(column(b, 0), idsText({0, 1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(OfferBrowser, DeletingTheLoadedOfferForgetsIt)
{
    class Angebote* b = open(3);
    // AngID names the offer now loaded, as text. It may be reset to "0" only when that very offer
    // is deleted, so the test first deletes its neighbour.
    Variablen.AngID = QString::number(ids[1]);
    b->selectRow(0);
    messages->scriptAnswer(QStringLiteral("Löschen"));
    b->PushButton3_Action();
    EXPECT_EQ(Variablen.AngID, QString::number(ids[1])) << "another offer";
    b->selectRow(0);  // now ids[1]
    messages->scriptAnswer(QStringLiteral("Löschen"));
    b->PushButton3_Action();
    EXPECT_EQ(Variablen.AngID, QStringLiteral("0"));
}

TEST_F(OfferBrowser, CancelledOrVanishedDelete)
{
    class Angebote* b = open(3);
    Variablen.AngID = QString::number(ids[2]);
    b->selectRow(2);
    // Cancelling the question must leave the file, the list and the loaded offer as they were.
    messages->scriptAnswer(QStringLiteral("Abbrechen"));
    b->PushButton3_Action();
    EXPECT_EQ(countKunden(), 5);
    EXPECT_EQ(b->rowCount(), 3);
    EXPECT_NE(Variablen.AngID, QStringLiteral("0"));
    // Gone already (another program deleted it): refilled, forgotten, no success text.
    runSql(QStringLiteral("DELETE FROM Kunden WHERE ROWID=%1").arg(ids[2]));
    // Clears the messages of the cancelled attempt, so the check for the success text looks at the
    // second one alone.
    messages->entries.clear();
    messages->scriptAnswer(QStringLiteral("Löschen"));
    b->PushButton3_Action();
    EXPECT_EQ(b->rowCount(), 2);
    EXPECT_EQ(Variablen.AngID, QStringLiteral("0"));
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Das Angebot wurde gelöscht!")));
}

TEST_F(OfferBrowser, DeleteFaultKeepsListAndLoadedOffer)
{
    class Angebote* b = open(3);
    Variablen.AngID = QString::number(ids[0]);
    b->selectRow(0);
    // The file still opens, so the fault comes up only when the delete itself runs. The user must
    // then keep the list and the loaded offer, since nothing was removed.
    runSql(QStringLiteral("DROP TABLE Kunden"));
    messages->scriptAnswer(QStringLiteral("Löschen"));
    b->PushButton3_Action();
    EXPECT_EQ(messages->texts().last(), QStringLiteral("Datenbankfehler: Die Datei \"kd.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                                       "Technische Angabe: no such table: Kunden"));
    EXPECT_EQ(b->rowCount(), 3);
    EXPECT_EQ(Variablen.AngID, QString::number(ids[0]));
}

TEST_F(OfferBrowser, ConclusionMovesTheSelectionOnly)
{
    class Angebote* b = open(3);
    b->selectRow(2);
    // The selection moves as if the row had been removed: from 2 to 1, then it stays at 1. No
    // offer leaves the table, hence still 3 + 2 rows.
    b->PushButton4_Action();
    EXPECT_EQ(b->selectedRow(), 1);
    b->PushButton4_Action();
    EXPECT_EQ(b->selectedRow(), 1);
    EXPECT_EQ(countKunden(), 5);
    Angebote::discard();
    b = open(1);
    b->selectRow(0);
    b->PushButton4_Action();
    // With a single row there is no neighbour to move to, so the selection is cleared.
    EXPECT_EQ(b->selectedRow(), -1);
}

TEST_F(OfferBrowser, FailedLoadLeavesEverythingAsItWas)
{
    class Angebote* b = open(3);
    Variablen.AngID = QString::number(ids[0]);
    b->selectRow(1);
    // The list still shows the row, so the load starts with a valid selection and fails only on
    // reading the offer.
    runSql(QStringLiteral("DELETE FROM Kunden WHERE ROWID=%1").arg(ids[1]));  // nothing left to load
    QSignalSpy finished(b, &QDialog::finished);
    b->PushButton1_Action();
    EXPECT_EQ(Variablen.Start, 0) << "the inputs stay live";
    EXPECT_EQ(Variablen.AngID, QString::number(ids[0]));
    EXPECT_EQ(finished.count(), 0) << "window stays open";
}

TEST_F(OfferBrowser, LoadBringsBackTheOfferAndClosesTheBrowser)
{
    // A complete offer: the standard values with a client of its own.
    writeOffers({});
    {
        // Own connection in its own block, so it is closed again before the main window opens the
        // file.
        platform::Database db;
        ASSERT_TRUE(db.open(kdPath(), platform::Database::OpenMode::Existing));
        clientdb::KundenRow row = clientdb::standardRow(QDateTime(QDate(2026, 12, 1), QTime(9, 0)), 3);
        // Columns are found by name, so the test does not depend on their order in the table.
        row[clientdb::KundenColumnIndex(QStringLiteral("Vorname"))] = QStringLiteral("Anna");
        row[clientdb::KundenColumnIndex(QStringLiteral("Nachname"))] = QStringLiteral("Mustermann");
        row[clientdb::KundenColumnIndex(QStringLiteral("Geburtstag"))] = QStringLiteral("1965-03-07");
        row[clientdb::KundenColumnIndex(QStringLiteral("intern1"))] = QStringLiteral("A Mustermann");
        ASSERT_TRUE(db.exec(clientdb::insertKundenSql(), row)) << db.errorMessage().toStdString();
        ids = {db.lastInsertRowId()};
    }
    window()->db->KundenDB->open(kdPath(), platform::Database::OpenMode::Existing);
    ASSERT_TRUE(window()->KundeLaden(qint32(ids[0])));
    // The offer is already loaded, so without this change "Anna" would stand in the field even if
    // the browser loaded nothing.
    window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Jemand"));
    class Angebote* b = Angebote();
    b->DatensatzSuchen();
    b->selectRow(0);
    QSignalSpy finished(b, &QDialog::finished);
    b->PushButton1_Action();
    EXPECT_EQ(window()->tPerson->boxe_Vorname_01->text(), QStringLiteral("Anna"));
    // The memo comes from the column intern1; loading takes it over together with the client's
    // data.
    EXPECT_EQ(Variablen.Merker, QStringLiteral("A Mustermann"));
    EXPECT_EQ(Variablen.AngID, QString::number(ids[0]));
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(OfferBrowser, Screenshot)
{
    writeOffers({{"A Mustermann_Pot_1.234,56 EUR_20261201", "Anna", "Mustermann", "1965-03-07", "2026-12-01"},
                 {"B Beispiel_20261205", "Bernd", "Beispiel", "1971-10-12", "2026-12-05"},
                 {"C Lüdenscheid_Dyn_200,00 EUR_20261210", "Carla", "Lüdenscheid", "1980-07-04", "2026-12-10"},
                 {"D Schmidt_20261215", "Dieter", "Schmidt", "1958-01-31", "2026-12-15"}});
    class Angebote* b = Angebote();
    b->DatensatzSuchen();
    b->selectRow(3);
    saveScreenshot(b, QStringLiteral("Angebote"));
}

// Fixture with a client and two model amounts in the window's own fields, from which the prompt
// builds its proposal.
class MemoPrompt : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Anna"));
        window()->tPerson->boxe_Name_01->setText(QStringLiteral("Mustermann-Lüdenscheid"));
        window()->tModelle->boxa_PotBtr_01->setText(QStringLiteral("1.234,56"));
        window()->tModelle->boxa_ErstBtr_01->setText(QStringLiteral("99,00"));
    }
};

TEST_F(MemoPrompt, ProposalFromNameFirstTickedModelAndToday)
{
    struct Case {
        bool pot, dyn, ind;
        QString memo;
    };
    // The surname is cut to 12 characters, "Mustermann-L". The first ticked model wins, Pot before
    // Dyn, and brings its own amount: 1.234,56 or 99,00. Without a tick, model and amount are left
    // out.
    const Case cases[] = {
        {true, false, false, "A Mustermann-L_Pot_1.234,56 EUR_20261217"},
        {false, false, false, "A Mustermann-L_20261217"},
        {true, true, false, "A Mustermann-L_Pot_1.234,56 EUR_20261217"},
        {false, true, true, "A Mustermann-L_Dyn_99,00 EUR_20261217"},
    };
    for (const Case& c : cases) {
        window()->tModelle->Chec_BasPot_01->Value = c.pot;
        window()->tModelle->Chec_BasDyn_01->Value = c.dyn;
        window()->tModelle->Chec_BasisR_01->Value = c.ind;
        // "Leer" asks for a new proposal. Otherwise the memo of the case before would be kept and
        // shown again.
        Variablen.Merker = QStringLiteral("Leer");
        Merkerabfrage()->Event_Activate();
        EXPECT_EQ(Merkerabfrage()->Merkereingabe->text(), c.memo);
        EXPECT_EQ(Variablen.Merker, c.memo);
    }
    Variablen.Merker = QStringLiteral("Mein Merker");
    Merkerabfrage()->Event_Activate();
    EXPECT_EQ(Merkerabfrage()->Merkereingabe->text(), QStringLiteral("Mein Merker")) << "a kept memo is shown";
}

// A proposal longer than 50 characters goes in whole; typing is what the limit holds.
TEST_F(MemoPrompt, ALongProposalIsNotCut)
{
    window()->tModelle->Chec_BasPot_01->Value = true;
    window()->tModelle->boxa_PotBtr_01->setText(QStringLiteral("90.071.992.547.409,91"));
    Variablen.Merker = QStringLiteral("Leer");
    Merkerabfrage()->Event_Activate();
    // 53 characters: 19 up to the model, 21 for the amount and 13 for currency and date. QLineEdit
    // cuts text set on it at its maximum length, so the usual 50 must not apply to the proposal.
    const QString memo = QStringLiteral("A Mustermann-L_Pot_90.071.992.547.409,91 EUR_20261217");
    ASSERT_GT(memo.size(), 50);
    EXPECT_EQ(Merkerabfrage()->Merkereingabe->text(), memo);
    Merkerabfrage()->Merkereingabe->end(false);  // behind the proposal, which typing would replace
    QTest::keyClicks(Merkerabfrage()->Merkereingabe, QStringLiteral("xyz"));
    EXPECT_EQ(Merkerabfrage()->Merkereingabe->text(), memo) << "no typing past the proposal";

    // A short memo brings the usual limit back: after the 4 characters of "kurz", 46 of the 60
    // typed ones fit.
    Variablen.Merker = QStringLiteral("kurz");
    Merkerabfrage()->Event_Activate();
    Merkerabfrage()->Merkereingabe->end(false);
    QTest::keyClicks(Merkerabfrage()->Merkereingabe, QString(60, u'x'));
    EXPECT_EQ(Merkerabfrage()->Merkereingabe->text().size(), 50);
}

TEST_F(MemoPrompt, EveryWayOutLeavesAnAnswer)
{
    using Action = void (*)(class Merkerabfrage*);
    // A cancelling way out (merker2 0) leaves memo and kind of storing as they were before.
    struct Case {
        const char* how;
        Action act;
        int merker2;
        bool stop;
    };
    // The order counts: "ersetzen" must be the last storing way before the three cancelling ones,
    // which are checked for leaving its memo and kind 2 behind.
    const Case cases[] = {
        {"hinzufügen", [](class Merkerabfrage* m) { m->PushButton1->click(); }, 1, false},
        {"ersetzen", [](class Merkerabfrage* m) { m->PushButton3->click(); }, 2, false},
        {"Abbruch", [](class Merkerabfrage* m) { m->PushButton2->click(); }, 0, true},
        {"Esc", [](class Merkerabfrage* m) { m->reject(); }, 0, true},
        {"window manager", [](class Merkerabfrage* m) { m->close(); }, 0, true},
    };
    for (const Case& c : cases) {
        const QString typed = QStringLiteral("Notiz ") + QString::fromUtf8(c.how);
        // Stands in for the modal run inside saveOfferAfterMemoPrompt. It returns 0 for each way
        // out, so the checks go by what the window left in Variablen.
        modalAnswer = [&](QDialog* w) {
            auto* m = qobject_cast<class Merkerabfrage*>(w);
            // QDialog turns a close into a reject only while it is visible, so the window manager
            // case needs the window shown.
            m->show();  // as the modal run shows it
            // The text is typed in the cancelling cases too, to show that it is dropped there.
            m->Merkereingabe->setText(typed);
            c.act(m);
            return 0;
        };
        messages->entries.clear();
        const QString memoBefore = Variablen.Merker;
        const int kindBefore = Variablen.Merker2;
        const bool stored = saveOfferAfterMemoPrompt();
        EXPECT_EQ(Variablen.Merker2, c.stop ? kindBefore : c.merker2) << c.how;
        EXPECT_EQ(Variablen.MStop, c.stop) << c.how;
        EXPECT_EQ(Variablen.Merker, c.stop ? memoBefore : typed) << c.how;
        EXPECT_EQ(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")), stored);
        if (c.stop) {
            EXPECT_FALSE(stored) << "a cancelled prompt stores nothing";
            EXPECT_EQ(Variablen.Merker, QStringLiteral("Notiz ersetzen")) << c.how;
            EXPECT_EQ(Variablen.Merker2, 2) << c.how;
        }
    }
    // One prompt for each of the five cases: no way out asks a second time.
    EXPECT_EQ(modalWindows, QStringList(5, QStringLiteral("Merkerabfrage")));
}

TEST_F(MemoPrompt, FormAndScreenshot)
{
    // An empty memo also calls for a proposal, so the screenshot shows a filled field.
    Variablen.Merker.clear();
    class Merkerabfrage* m = Merkerabfrage();
    EXPECT_EQ(m->size(), QSize(402, 154));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("    Angebotsmerker"));
    EXPECT_EQ(m->Merkereingabe->maxLength(), 50);
    m->Event_Activate();
    saveScreenshot(m, QStringLiteral("Merkerabfrage"));
}
