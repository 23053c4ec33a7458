// Loading a client record into the real windows, and saving then loading as each
// other's inverse over varied clients.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <functional>
#include <map>

#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "mainwindow/KundeLadenRegeln.h"
#include "plan/PlanResults.h"
#include "platform/Database.h"
#include "platform/ModuleState.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"
#include "support/UserActions.h"

namespace {

using Changes = std::vector<std::pair<QString, QVariant>>;
namespace Col = ZelvBASIS::Col;

// Fixture for tests that load rows of the Kunden table into the started main window. A test writes
// its client as a copy of the standard row with some columns changed, calls KundeLaden on it, and
// then compares the widgets with the values in Variablen. The window and Variablen live on between
// two loads in one test, so state left by the first load can show up in the second; several tests
// here depend on that.
class KundeLadenTest : public MainWindowTest {
protected:
    // Runs the program's start-up and then drops whatever it reported, so that a test comparing
    // messages->texts() sees just the messages of its own load or save. If the start-up fails, the
    // assertion leaves SetUp before the list is cleared.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        messages->entries.clear();
    }

    platform::Database& kd() { return *window()->db->KundenDB; }

    // A copy of the standard row with some columns changed; returns its ROWID.
    qint32 addRow(const Changes& changes)
    {
        // The copy takes its values from row 1, not from the client loaded last. A column that a
        // test doesn't name therefore has its standard value again in each new row.
        EXPECT_TRUE(kd().exec(QStringLiteral("INSERT INTO Kunden SELECT * FROM Kunden WHERE ROWID=1")));
        const auto id = qint32(kd().lastInsertRowId());
        // SQL can't bind a column name as a parameter, so it is put into the text, in quotes
        // because of names such as "Kinderfreibeträge". The value and the ROWID are bound, which
        // lets a test pass a number, a text or a null QVariant.
        for (const auto& [column, value] : changes)
            EXPECT_TRUE(kd().exec(QStringLiteral("UPDATE Kunden SET \"%1\"=? WHERE ROWID=?").arg(column), {value, id}))
                << column.toStdString() << ": " << kd().errorMessage().toStdString();
        return id;
    }

    // Adds the row and loads it at once. A failed load marks the test as failed but doesn't stop
    // it, and the ROWID comes back either way.
    qint32 loadRow(const Changes& changes)
    {
        const qint32 id = addRow(changes);
        EXPECT_TRUE(window()->KundeLaden(id));
        return id;
    }

    TabPerson* p() { return window()->tPerson; }
    TabEinkommen* e() { return window()->tEinkommen; }
    TabSteuer* s() { return Details_Gehalt()->tSteuer; }
    TabModelle* m() { return window()->tModelle; }
};

// Loads row 1 unchanged, which is the base of the rows made by addRow(). If the standard row gets
// other values, tests that don't name those columns shift as well.
TEST_F(KundeLadenTest, TheStandardRow)
{
    ASSERT_TRUE(window()->KundeLaden(1));
    EXPECT_EQ(p()->Comb_Sex_01->currentText(), "Mann");
    EXPECT_EQ(Variablen.Vore_Sex_01, 0);
    EXPECT_EQ(p()->boxe_Gebdat_01->text(), "01.01.1975");
    EXPECT_EQ(Variablen.Rewe_Gebdat_01, QDate(1975, 1, 1));
    EXPECT_EQ(p()->Comb_FamStand_01->currentText(), "ledig");
    // For a client who is "ledig" the assessment choice is locked;
    // SplittingShowsTheSpouseAndBasicTableClearsTheSpouseAmounts covers the married case, where it
    // is enabled.
    EXPECT_FALSE(p()->Comb_Veranl_01->isEnabled());
    EXPECT_EQ(p()->Comb_BLand_01->currentText(), "Baden-Württemberg");
    EXPECT_EQ(Variablen.Rewe_Veranl_01, 1);
    EXPECT_EQ(p()->boxe_Endalter_01->text(), "67");
    EXPECT_EQ(Variablen.Rewe_Endalter_01, 67);
    EXPECT_EQ(p()->boxe_GebdatG_01->text(), "01.01.1978");
    EXPECT_EQ(p()->Comb_BerufsGr_01->currentText(), "Arbeitnehmer");
    EXPECT_EQ(p()->Comb_BerufsGG_01->currentText(), "nicht berufstätig");
    // The stored "0" is the first row of the current kinds.
    EXPECT_EQ(s()->Comb_ArtGRV_01->currentText(), "Normalbeitrag");
    EXPECT_EQ(Variablen.Vore_KVSatz_01, "14,6");
    EXPECT_EQ(Reg.co1, QColor(240, 255, 252));
    EXPECT_EQ(Reg.co2, QColor(9, 77, 43));
    EXPECT_EQ(Reg.co3, QColor(255, 0, 0));
    EXPECT_TRUE(Variablen.Merker.isEmpty());
    // Start is back at 0 once a load has ended, whether it worked or not; the tests for a missing
    // row and for a database error expect the same.
    EXPECT_EQ(Variablen.Start, 0);
    // Filling the fields must not count as an entry by the adviser, so no input may be listed as
    // changed after a load. The names of those that are listed go into the failure text.
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
}

// Amounts are stored as whole thousandths: 50000000 is 50.000,00. The field and Vore_JBrutto_01
// keep the gross income as entered, while Rewe_JBrutto_01 has the StbAV amount taken off: 50000 -
// 2400 = 47600.
TEST_F(KundeLadenTest, GrossIncomeAndOccupationalPensionDeduction)
{
    loadRow({{"JahresBrutto", qint64(50000000)}, {"StbAV", qint64(2400000)}});
    EXPECT_EQ(e()->boxe_JBrutto_01->text(), "50.000,00");
    EXPECT_EQ(s()->boxe_StbAV_01->text(), "2.400,00");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_StbAV_01, 2400);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01, 47600);
    EXPECT_EQ(Variablen.Vore_JBrutto_01, "50.000,00");
    EXPECT_EQ(Variablen.Start, 0);
}

// The same stored 1234567 ends up as two different numbers. RVOKap shows 1.234,57 but goes on with
// 1234.567, whereas BasisBtg goes on with the rounded 1234.57.
TEST_F(KundeLadenTest, AmountsShowCentsWhileTaxDetailsKeepTheStoredValue)
{
    loadRow({{"RVOKap", qint64(1234567)}, {"BasisBtg", qint64(1234567)}, {"Werbkost", qint64(-12500)},
             {"KVZPro", qint64(120000)}, {"KVZProG", qint64(90000)}, {"Beitrag_KVPV", qint64(4000000)},
             {"AGZuschuss_KV_PV", qint64(1000000)}, {"Kinderfreibeträge", qint64(3)}});
    EXPECT_EQ(s()->boxe_RVOKap_01->text(), "1.234,57");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_RVOKap_01, 1234.567);
    EXPECT_EQ(e()->boxe_BasisBtg_01->text(), "1.234,57");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BasisBtg_01, 1234.57);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_Werbkost_01, -12.5);
    // The two KVZPro columns have a finer scale than the amounts: 120000 / 100000 = 1.2, where an
    // amount would be divided by 1000.
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVZPro_01, 1.2);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVZProG_01, 0.9);
    // The field shows the sum of two columns, 4000 from Beitrag_KVPV and 1000 from
    // AGZuschuss_KV_PV. Variablen keeps the two parts separate, so Rewe_KVPVBasis_01 is 4000 and
    // not the 5000 shown.
    EXPECT_EQ(s()->boxe_KVPVBasis_01->text(), "5.000,00");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_AGZUKVPV_01, 1000);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVPVBasis_01, 4000);
    // The allowance is stored in halves: 3 stands for 1,5. The round trip checks the other
    // direction, where a chosen "2,5" is stored as 5.
    EXPECT_EQ(s()->Comb_Kindfrei_01->currentText(), "1,5");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_Kindfrei_01, 1.5);
    EXPECT_EQ(s()->boxe_KVSatz_01->text(), "14,6");
}

TEST_F(KundeLadenTest, ContractStartFromToday)
{
    using KundeLadenRegeln::contractStart;
    // Up to the 16th the start is the 30th of the same month, or the 28th in February, even in the
    // leap year 2024. From the 17th on it is the 14th of the next month. Where that would give a
    // date before 2017, the result is 01.01.2018: 16.12.2016 would give 30.12.2016 and is moved,
    // while 17.12.2016 gives 14.01.2017 and stays.
    const std::pair<QDate, QDate> cases[] = {
        {{2025, 4, 16}, {2025, 4, 30}},  {{2025, 4, 17}, {2025, 5, 14}}, {{2024, 2, 5}, {2024, 2, 28}},
        {{2025, 3, 10}, {2025, 3, 30}},  {{2025, 12, 20}, {2026, 1, 14}}, {{2016, 1, 1}, {2018, 1, 1}},
        {{2016, 12, 16}, {2018, 1, 1}},  {{2015, 12, 17}, {2018, 1, 1}}, {{2016, 12, 17}, {2017, 1, 14}},
        {{2026, 12, 31}, {2027, 1, 14}},
    };
    for (const auto& [today, start] : cases)
        EXPECT_EQ(contractStart(today), start) << today.toString(Qt::ISODate).toStdString();

    // Today is 17.12.2026 in every test; the stored start is not read.
    loadRow({{"Versicherungsbeginn", QStringLiteral("2019-05-30")}});
    // The 17th is already past the limit, so the start is the 14th of the following month, here in
    // the next year. A test clock one day earlier would give 30.12.2026 instead.
    EXPECT_EQ(m()->boxe_VersBeg_01->text(), "14.01.2027");
    EXPECT_EQ(Variablen.Rewe_VersBeg_01, QDate(2027, 1, 14));
    EXPECT_EQ(e()->Comb_StandBer_01->currentIndex(), 1);
    EXPECT_EQ(Variablen.Rewe_StandBer_01, e()->Comb_StandBer_01->itemText(1));
}

// Loads the same stored columns under two values of Produktgeber. The value has to be set before
// loadRow(), because it decides during the load whether the stored payment mode is kept.
TEST_F(KundeLadenTest, KorbeliaEditionLoadsMonthlyPayment)
{
    const Changes yearly = {{"Zahlungsweise", QStringLiteral("jährlich")}, {"CH_HighlBl", qint64(0)}};
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    loadRow(yearly);
    EXPECT_EQ(m()->Comb_ZW_01->currentText(), "monatlich");
    // Rewe_ZW_01 is the number of payments a year: 12 for "monatlich", 1 for "jährlich" further
    // down.
    EXPECT_DOUBLE_EQ(Variablen.Rewe_ZW_01, 12);
    // The stored 0 is overruled in Rewe_HighlBl_01, while vore_HighlBl_01 still has the value from
    // the row. With "Makler" the stored 0 reaches Rewe_HighlBl_01 too.
    EXPECT_EQ(Variablen.Rewe_HighlBl_01, 1);
    EXPECT_EQ(Variablen.vore_HighlBl_01, 0);

    Variablen.Produktgeber = QStringLiteral("Makler");
    loadRow(yearly);
    EXPECT_EQ(m()->Comb_ZW_01->currentText(), "jährlich");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_ZW_01, 1);
    EXPECT_EQ(Variablen.Rewe_HighlBl_01, 0);
}

// Rows can hold texts that the combo boxes no longer offer. The load has to map them to an entry
// of today, and Variablen must get the new text as well, as Vore_BLand_01 shows.
TEST_F(KundeLadenTest, OldTextsOnTodaysRows)
{
    loadRow({{"Bundesland", QStringLiteral("Berlin (West)")},
             {"Berufsgruppe", QStringLiteral("GGF/Vorstand beherrschend")},
             {"BerufsgruppeG", QStringLiteral("Azubi oder Praktikant")},
             {"Produktgeber", QStringLiteral("Brenhall")},
             {"Tarif", QStringLiteral("Brenhall Rente classic")}});
    EXPECT_EQ(p()->Comb_BLand_01->currentText(), "Berlin");
    EXPECT_EQ(Variablen.Vore_BLand_01, "Berlin");
    EXPECT_EQ(p()->Comb_BerufsGr_01->currentText(), "SV-befr. GGF/Vorstand ohne Zusage");
    // The same old text leads to different entries for the two persons: here the spouse's "Azubi
    // oder Praktikant" becomes "nicht berufstätig", while the client's becomes "Arbeitnehmer" in
    // the second load.
    EXPECT_EQ(p()->Comb_BerufsGG_01->currentText(), "nicht berufstätig");
    // The occupational group decides which contribution kinds are offered: four for this group,
    // starting with "Keine", and six for the employee loaded below. A stored row number is
    // therefore meaningful only together with the group.
    EXPECT_EQ(s()->Comb_ArtGRV_01->itemText(0), "Keine");
    EXPECT_EQ(s()->Comb_ArtGRV_01->count(), 4);
    EXPECT_TRUE(s()->Comb_Sozpfl_01->isEnabled());
    EXPECT_EQ(m()->Comb_ProdG_01->currentText(), "Korbelia.life");
    EXPECT_EQ(m()->Comb_Tarif_01->currentText(), "Korbelia flex plan basic");

    loadRow({{"Bundesland", QStringLiteral("Berlin (Ost)")}, {"Berufsgruppe", QStringLiteral("Azubi oder Praktikant")}});
    EXPECT_EQ(Variablen.Vore_BLand_01, "Berlin");
    EXPECT_EQ(p()->Comb_BerufsGr_01->currentText(), "Arbeitnehmer");
    EXPECT_FALSE(s()->Comb_Sozpfl_01->isEnabled());
    EXPECT_EQ(s()->Comb_ArtGRV_01->count(), 6);
}

// A load that finds no row must report it and leave the window as it was. Zero, a negative number
// and one beyond the table are treated alike, each with the number in the message.
TEST_F(KundeLadenTest, AMissingRowChangesNothing)
{
    p()->boxe_Vorname_01->setText(QStringLiteral("Vera"));
    const QString gross = e()->boxe_JBrutto_01->text();
    for (const qint32 rowId : {0, -3, 999}) {
        // The recorder collects messages across loads, and the comparison below expects exactly
        // one, so the list is emptied for each number.
        messages->entries.clear();
        EXPECT_FALSE(window()->KundeLaden(rowId));
        EXPECT_EQ(messages->texts(),
                  QStringList{QStringLiteral("Die Datenbankdatei \"kd.db\" enthält keine Zeile mit der Nummer %1 (mehr).")
                                  .arg(rowId)});
        EXPECT_EQ(p()->boxe_Vorname_01->text(), "Vera");
        EXPECT_EQ(e()->boxe_JBrutto_01->text(), gross);
        EXPECT_EQ(Variablen.Start, 0);
    }
}

// Renaming the table makes the load's query fail in the engine, which is a different path from a
// query that finds no row.
TEST_F(KundeLadenTest, ADatabaseErrorIsShownAndReleasesTheInputs)
{
    ASSERT_TRUE(kd().exec(QStringLiteral("ALTER TABLE Kunden RENAME TO Weg")));
    // Set by hand so that the final check means something: the failed load itself has to put Start
    // back to 0.
    Variablen.Start = 1;
    EXPECT_FALSE(window()->KundeLaden(1));
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Datenbankfehler: Die Datei \"kd.db\" ist nicht so aufgebaut, wie Zelv Morvik! "
                                         "es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                         "Technische Angabe: no such table: Kunden")});
    EXPECT_EQ(Variablen.Start, 0);
}

// A null QVariant is stored as NULL. The load must turn that into an empty field and an invalid
// QDate, and still run to its end.
TEST_F(KundeLadenTest, NoBirthDatesLeaveTheFieldsEmpty)
{
    loadRow({{"Geburtstag", QVariant()}, {"GeburtstagG", QVariant()}});
    EXPECT_TRUE(p()->boxe_GebdatG_01->text().isEmpty());
    EXPECT_TRUE(p()->boxe_Gebdat_01->text().isEmpty());
    EXPECT_FALSE(Variablen.Rewe_GebdatG_01.isValid());
    EXPECT_TRUE(Variablen.Vore_GebdatG_01.isEmpty());
    EXPECT_EQ(Variablen.Start, 0);
}

// ArtGRV may hold a row number, as text, or the entry's own text; both forms must find the entry.
// The loads build on each other, because a number beyond the list leaves the box as the load
// before had set it.
TEST_F(KundeLadenTest, StoredRowNumbersAreNotTrustedBlindly)
{
    // "Mindestbeitrag" of an employee is row 3; the standard row stores the number as text.
    loadRow({{"ArtGRV", QStringLiteral("3")}});
    EXPECT_EQ(s()->Comb_ArtGRV_01->currentText(), "Mindestbeitrag");
    // Kirchensteuerpflichtig 1 selects the row "Nein". The next load stores 7, which is no row,
    // and is expected to still show this "Nein".
    loadRow({{"ArtGRV", QStringLiteral("0")}, {"Kirchensteuerpflichtig", qint64(1)}});
    EXPECT_EQ(s()->Comb_ArtGRV_01->currentText(), "Normalbeitrag");
    EXPECT_EQ(Variablen.Vore_ArtGRV_01, "Normalbeitrag");
    loadRow({{"ArtGRV", QStringLiteral("Höchstbeitrag")}, {"Kirchensteuerpflichtig", qint64(7)}});
    EXPECT_EQ(s()->Comb_ArtGRV_01->currentText(), "Höchstbeitrag");
    EXPECT_EQ(s()->Comb_KiStpfl_01->currentText(), "Nein");  // beyond the rows: the earlier row stays
    loadRow({{"Kirchensteuerpflichtig", qint64(-1)}, {"MorvikVorNutz3", qint64(2)}, {"MorvikVorNutz5", qint64(0)}});
    // Unlike a number that is too large, -1 is taken over and leaves the box without a selection.
    EXPECT_EQ(s()->Comb_KiStpfl_01->currentIndex(), -1);
    // The MorvikVerlauf table counts years from row 0 and the vore_ arrays from index 1, so year 3
    // is row 2 in one and index 3 in the other. The stored 2 arrives as 1: a value other than 0
    // counts as yes.
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(2, Col::IndNoReinvest), 1.0);
    EXPECT_EQ(Variablen.vore_VorNutz[3], 1);
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(4, Col::IndNoReinvest), 0.0);
}

// Long names and an address too wide for their fields show their beginning once loaded.
TEST_F(KundeLadenTest, LongEntriesShowTheirStart)
{
    loadRow({{"Vorname", "Maximiliane-Charlotte Friederike Sophie"},
             {"Nachname", "Hohenzollern-Schmidt-Lüdenscheidt-Brauer"},
             {"AN_Strasse", "Hauptstraße 123, Hinterhaus links, 3. OG"},
             {"AN_Ort", "Villingen-Schwenningen, Ortsteil Obereschach"},
             {"AN_FamStand", "verheiratet"},
             {"VornameG", "Karl-Theodor Maria Nikolaus Johann"},
             {"NachnameG", "Hohenzollern-Schmidt-Lüdenscheidt-Brauer"}});
    // The comparison below needs the real field widths, so the window is shown first.
    window()->show();
    for (TextEditField* field : {p()->boxe_Vorname_01, p()->boxe_Name_01, p()->boxe_Strasse_01, p()->boxe_Ort_01,
                                 p()->boxe_VornamG_01, p()->boxe_NameG_01}) {
        // Guards the test itself: a text that fits its field would show its start whatever the
        // load did.
        EXPECT_GT(field->fontMetrics().horizontalAdvance(field->text()), field->width())
            << field->objectName().toStdString() << " is too wide to show whole";
        EXPECT_TRUE(showsItsStart(field)) << field->objectName().toStdString() << ": " << field->text().toStdString();
    }
    saveScreenshot(window(), QStringLiteral("MainWindow_long_entries"));
}

// The adviser types long names and an address and saves them as offers; whichever way an
// offer comes back (the same offer loaded again, another one, the start-up load), every text
// field of the person tab shows the start of its text.
class LongEntriesAfterALoad : public MainWindowTest {
protected:
    using Entries = std::map<QString, QString>;  // field name, text

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        // Typing and the Tab key need a window with the focus, and expectShownFromTheStart() asks
        // the fields for hasFocus().
        ASSERT_TRUE(showActive(window()));
    }

    // Typed into each field, left with Tab, then saved as an offer.
    void typeAndSave(const Entries& entries, const QString& memo)
    {
        showTab(0);
        // Comes before the typing because the entries include the two name fields of the spouse,
        // boxe_VornamG_01 and boxe_NameG_01.
        choose(person()->Comb_FamStand_01, QStringLiteral("verheiratet"));
        // The map is sorted by field name, so the fields are filled in that order and not in their
        // order on the tab; each is therefore clicked before typing.
        for (const auto& [name, text] : entries) {
            auto* field = person()->controls.find<TextEditField>(name);
            clickAndType(field, text);
            QTest::keyClick(field, Qt::Key_Tab);
        }
        saveOffer(memo);
    }

    // Every text field of the person tab shows `entries`, each from its start; a field the
    // focus entered by Tab (the first one, once the window comes up) too, with its whole text
    // selected for an entry that replaces it.
    void expectShownFromTheStart(const Entries& entries, const char* after)
    {
        // Adds the step just done to the failure messages below, since one test calls this check
        // many times.
        SCOPED_TRACE(after);
        showTab(0);
        int fields = 0;
        int selected = 0;
        for (QWidget* w : person()->controls.inOrder()) {
            auto* field = qobject_cast<TextEditField*>(w);
            if (!field)
                continue;
            ++fields;
            const std::string name = field->objectName().toStdString();
            // Each text field found must be among the entries, and the count after the loop must
            // equal their number. Together this catches a new field on the tab as well as an entry
            // whose field has gone. The assertion ends just this helper, not the calling test.
            ASSERT_TRUE(entries.count(field->objectName())) << name << " is not typed into";
            EXPECT_EQ(field->text(), entries.at(field->objectName())) << name;
            EXPECT_TRUE(field->isVisible()) << name;
            if (field->hasFocus() && field->selectedText() == field->text())
                ++selected;
            EXPECT_TRUE(showsItsStart(field)) << name << ": cursor at " << field->cursorPosition();
        }
        EXPECT_EQ(fields, int(entries.size()));
        // One field at most can have the focus, so a second one with its text selected can't
        // occur.
        EXPECT_LE(selected, 1);
    }

    // The two sets give each field a different text, so a field that kept its old content after
    // switching offers is noticed. The postcode is the one short entry and is left out of the
    // width check.
    const Entries first{
        {"boxe_Vorname_01", QStringLiteral("Maximiliane-Charlotte Friederike Sophie")},
        {"boxe_Name_01", QStringLiteral("Hohenzollern-Schmidt-Lüdenscheidt-Brauer")},
        {"boxe_Strasse_01", QStringLiteral("Hauptstraße der Kurfürsten-Residenz 112a")},
        {"boxe_PLZ_01", QStringLiteral("78048")},
        {"boxe_Ort_01", QStringLiteral("Villingen-Schwenningen, Ortsteil Obereschach")},
        {"boxe_VornamG_01", QStringLiteral("Karl-Theodor Maria Nikolaus Johann")},
        {"boxe_NameG_01", QStringLiteral("Hohenzollern-Schmidt-Lüdenscheidt-Brauer")},
    };
    const Entries second{
        {"boxe_Vorname_01", QStringLiteral("Anna-Lena Walburga Theresia Hildegard")},
        {"boxe_Name_01", QStringLiteral("Schäfer-Überlingen-Großkopf-Wöhrmann")},
        {"boxe_Strasse_01", QStringLiteral("Am Ölberg hinter der Stiftskirche 7, Hinterhaus")},
        {"boxe_PLZ_01", QStringLiteral("10115")},
        {"boxe_Ort_01", QStringLiteral("Frankfurt am Main-Sachsenhausen")},
        {"boxe_VornamG_01", QStringLiteral("Ludwig-Ferdinand Maximilian Otto")},
        {"boxe_NameG_01", QStringLiteral("Schäfer-Überlingen-Großkopf-Wöhrmann")},
    };
};

// Goes through the ways an offer can come back: loaded while it is already shown, loaded again,
// loaded after another one, and loaded by the start-up. Setting a field to the text it already has
// may take a different path than a real change, so the repeated loads are cases of their own.
TEST_F(LongEntriesAfterALoad, EveryLoadShowsTheStartOfEveryTextField)
{
    typeAndSave(first, QStringLiteral("erstes"));
    for (const auto& [name, text] : first)
        if (name != u"boxe_PLZ_01") {
            auto* field = person()->controls.find<TextEditField>(name);
            EXPECT_GT(field->fontMetrics().horizontalAdvance(text), field->contentsRect().width())
                << name.toStdString() << " is too narrow for the test";
        }
    expectShownFromTheStart(first, "typing and saving");

    ASSERT_TRUE(loadOffer(QStringLiteral("erstes")));
    expectShownFromTheStart(first, "loading the offer shown");
    ASSERT_TRUE(loadOffer(QStringLiteral("erstes")));
    expectShownFromTheStart(first, "loading it once more");

    // Saving the second offer leaves its texts in the fields, so the next load of "erstes"
    // replaces each of them.
    typeAndSave(second, QStringLiteral("zweites"));
    ASSERT_TRUE(loadOffer(QStringLiteral("erstes")));
    expectShownFromTheStart(first, "loading another offer");
    ASSERT_TRUE(loadOffer(QStringLiteral("zweites")));
    expectShownFromTheStart(second, "loading the other one back");

    restart();  // loads the offer saved last
    expectShownFromTheStart(second, "the start-up load");
    ASSERT_TRUE(loadOffer(QStringLiteral("zweites")));
    expectShownFromTheStart(second, "loading the offer the start loaded");
    saveScreenshot(window(), QStringLiteral("MainWindow_long_entries_loaded_again"));
}

// If the stored kind matches no entry, the row selected before the load is kept, limited to the
// last row of the new group's list. The cases cover both directions between the list of six and
// the list of four.
TEST_F(KundeLadenTest, TheContributionKindCarriesOverByRowWhenTheStoredOneIsNoRow)
{
    const QString noRow = QStringLiteral("Sonderbeitrag");
    struct Case {
        const char* firstGroup;  // the client loaded first, with this kind
        const char* before;
        const char* group;  // group of the client loaded next
        const char* after;
    } cases[] = {
        {"Arbeitnehmer", "individuell", "Selbständiger", "individuell"},        // row 5 of six: row 3 of four
        {"Arbeitnehmer", "1/2 Regelbeitrag", "Selbständiger", "Höchstbeitrag"},  // row 2 stays row 2
        {"Selbständiger", "Mindestbeitrag", "Arbeitnehmer", "Regelbeitrag"},
    };
    for (const Case& c : cases) {
        // Sets the row that is to be carried over. The assertion after it makes sure the starting
        // point is right, as the second load's result depends on it.
        loadRow({{"ArtGRV", QString::fromUtf8(c.before)}, {"Berufsgruppe", QString::fromUtf8(c.firstGroup)}});
        ASSERT_EQ(s()->Comb_ArtGRV_01->currentText(), QString::fromUtf8(c.before));
        loadRow({{"ArtGRV", noRow}, {"Berufsgruppe", QString::fromUtf8(c.group)}});
        EXPECT_EQ(s()->Comb_ArtGRV_01->currentText(), QString::fromUtf8(c.after)) << c.before << " -> " << c.group;
        EXPECT_EQ(Variablen.Vore_ArtGRV_01, QString::fromUtf8(c.after));
    }
    // An employee loaded after a self-employed client: the group's inputs are locked again.
    EXPECT_FALSE(s()->Comb_ArtGRV_01->isEnabled());
    EXPECT_FALSE(s()->Comb_Sozpfl_01->isEnabled());
    EXPECT_FALSE(e()->boxe_VWerk_01->isEnabled());
    EXPECT_TRUE(s()->Comb_ArtKV_01->isEnabled());
}

// Covers the models tab and the values per year. The two rates have different scales: "5%" becomes
// the fraction 0.05, but "9,0%" becomes 9.0.
TEST_F(KundeLadenTest, ModelsChoiceAndRatesComeBack)
{
    loadRow({{"AltEink", QStringLiteral("Nein")}, {"DynamikSatz", QStringLiteral("5%")},
             {"WESatz", QStringLiteral("9,0%")}, {"RentenZins", QStringLiteral("nichts")},
             {"MorvikEB1", qint64(1500000)}, {"MorvikVorteil7", qint64(1234567)}, {"intern1", QStringLiteral("Leer")}});
    EXPECT_EQ(m()->Comb_AltEink_01->currentText(), "Nein");  // an employee's saved choice survives
    EXPECT_EQ(Variablen.vore_AltEink_01, "Nein");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BtrDyn_01, 0.05);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_WEAusw_01, 9.0);
    EXPECT_EQ(Variablen.WE, 4);
    EXPECT_EQ(Variablen.RZ, 2);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_erbrMRmZ_01, 3.2);
    // The extra payment of year 1 is held twice, in row 0 of the table and at index 1 of
    // vore_Ebtg, and the load must fill both: 1500000 / 1000 = 1500.
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(0, Col::IndExtraPayment), 1500.0);
    EXPECT_EQ(Variablen.vore_Ebtg[1], 1500.0);
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(6, Col::IndReinvestedSaving), 1234.567);
    // The text "Leer" in intern1 stands for no memo and must not show up as one.
    EXPECT_TRUE(Variablen.Merker.isEmpty());
    EXPECT_EQ(Variablen.Rewe_Deckblat_01, 1);
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
}

// Stored Veranlagung 1 gives Rewe_Veranl_01 = 2, and stored 0 gives 1. With 2 the spouse's part is
// visible and the spouse's income counts.
TEST_F(KundeLadenTest, SplittingShowsTheSpouseAndBasicTableClearsTheSpouseAmounts)
{
    loadRow({{"AN_FamStand", QStringLiteral("verheiratet")}, {"Veranlagung", qint64(1)},
             {"BerufsgruppeG", QStringLiteral("Selbständiger")}, {"JahresBruttoG", qint64(30000000)}});
    EXPECT_TRUE(p()->AngGatte1->isVisibleTo(p()));
    EXPECT_TRUE(p()->Comb_Veranl_01->isEnabled());
    EXPECT_EQ(Variablen.Rewe_Veranl_01, 2);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBruttoG_01, 30000);

    // The new row is again "ledig", as it is copied from the standard row. The 30000 stored for
    // the spouse must come out as 0, or a hidden amount would go into the calculation.
    loadRow({{"Veranlagung", qint64(0)}, {"JahresBruttoG", qint64(30000000)}});
    EXPECT_FALSE(p()->AngGatte1->isVisibleTo(p()));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBruttoG_01, 0);
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
}

// ---------------------------------------------------------------- round trip

// Entering through the windows: the handlers run as on the adviser's entry.
void type(NumberEditField* field, double value)
{
    // Formats the number the way the field shows it. CheckNumber() must follow, so that the entry
    // is processed and not just displayed.
    field->setText(Util::FormWaehrC(value));
    field->CheckNumber();
}

void tick(CheckboxControl* box, bool on)
{
    // A box that already has the wanted state is left alone, so Action is emitted for a real
    // change only, as with a click.
    if (box->Value != on) {
        box->setvalue(on);
        emit box->Action();
    }
}

// One case of the round trip. The base columns are loaded from the database first, then enter()
// works on the windows, and stored lists what the first save must contain; columns not listed are
// compared just between the two saves.
struct Client {
    const char* name;
    Changes base;  // what the person tab would have set up: groups, marital status
    std::function<void(class MainWindow*, TabSteuer*)> enter;
    Changes stored;  // what the first save must hold of the entries
};

const std::vector<Client>& clients()
{
    // Built once, on the first call. The tests address the clients by index: the range at
    // INSTANTIATE_TEST_SUITE_P must match their number, and EnteredValuesAreWhatIsStored relies on
    // the employee being the first.
    static const std::vector<Client> all = {
        {"employee",
         {{"Berufsgruppe", QStringLiteral("Arbeitnehmer")}},
         [](class MainWindow* w, TabSteuer* s) {
             w->tPerson->boxe_Vorname_01->setText(QStringLiteral("Jörg"));
             w->tPerson->boxe_Name_01->setText(QStringLiteral("Müller-Lüdenscheidt"));
             type(w->tEinkommen->boxe_JBrutto_01, 48000);
             type(s->boxe_StbAV_01, 2000);
             choose(s->Comb_Kindfrei_01, QStringLiteral("2,5"));
             choose(w->tModelle->Comb_AltEink_01, QStringLiteral("Nein"));
             tick(w->tModelle->Chec_BasPot_01, true);
         },
         {{"JahresBrutto", qint64(48000000)}, {"StbAV", qint64(2000000)}, {"Kinderfreibeträge", qint64(5)}, {"AltEink", QStringLiteral("Nein")}, {"Nachname", QStringLiteral("Müller-Lüdenscheidt")}, {"Potential", qint64(1)}}},
        {"self-employed",
         {{"Berufsgruppe", QStringLiteral("Selbständiger")}},
         [](class MainWindow* w, TabSteuer* s) {
             type(w->tEinkommen->boxe_JBrutto_01, 85000.5);
             // Chosen before the amount is typed, because with "individuell" the amount counts as
             // an entry and isn't worked out by the program. In this group's list of four the kind
             // is row 3, which is stored as the text "3".
             choose(s->Comb_ArtGRV_01, QStringLiteral("individuell"));
             type(w->tEinkommen->boxe_GRV_01, 3000);
             type(w->tEinkommen->boxe_VWerk_01, 1200);
             choose(s->Comb_KiStpfl_01, QStringLiteral("Nein"));
             tick(w->tModelle->Chec_BasDyn_01, true);
             choose(w->tModelle->Comb_ZW_01, QStringLiteral("vierteljährlich"));
         },
         {{"JahresBrutto", qint64(85000500)}, {"ArtGRV", QStringLiteral("3")}, {"GRVBtg", qint64(3000000)}, {"VersWerkBtg", qint64(1200000)}, {"Kirchensteuerpflichtig", qint64(1)}, {"Dynamik", qint64(1)}, {"Zahlungsweise", QStringLiteral("vierteljährlich")}}},
        {"spouse not employed",
         {{"AN_FamStand", QStringLiteral("verheiratet")}, {"Veranlagung", qint64(1)},
          {"BerufsgruppeG", QStringLiteral("nicht berufstätig")}},
         [](class MainWindow* w, TabSteuer*) {
             w->tPerson->boxe_VornamG_01->setText(QStringLiteral("Eva"));
             type(w->tEinkommen->boxe_JBrutto_01, 62000);
             type(w->tEinkommen->boxe_BasisBtgG_01, 500);
         },
         {{"VornameG", QStringLiteral("Eva")}, {"BasisBtgG", qint64(500000)}, {"Veranlagung", qint64(1)}, {"BerufsgruppeG", QStringLiteral("nicht berufstätig")}}},
        {"private health insurance with the estimator",
         {{"Berufsgruppe", QStringLiteral("Selbständiger")}, {"Art_Krankenversicherung", qint64(1)}},
         [](class MainWindow* w, TabSteuer* s) {
             type(w->tEinkommen->boxe_JBrutto_01, 70000);
             type(s->boxe_KVPVBtrG_01, 6000);
             // The field of the next basis amount shows the sum of both parts, so with 0 here the
             // 4800 typed at the end is stored in full, as 4800000.
             type(s->boxe_AGZUKVPV_01, 0);
             // The estimator's results are written straight into Variablen without opening a
             // window for them. Odd amounts such as 321.123 show that thousandths survive the
             // save: 321123.
             Variablen.KVPVArt = 1;
             Variablen.Beitrag_PVPfl = 420.5;
             Variablen.vore_CChefarzt_01 = 0;
             Variablen.vore_BChefarzt_01 = 321.123;
             Variablen.vore_CKiefer_01 = 0;
             Variablen.vore_BKiefer_01 = 12.5;
             type(s->boxe_KVPVBasis_01, 4800);
         },
         {{"Beitrag_KVPVG", qint64(6000000)}, {"Beitrag_KVPV", qint64(4800000)}, {"ArtKVBtg", qint64(1)}, {"Beitrag_PVPfl", qint64(420500)}, {"BAntChefArzt", qint64(321123)}, {"CAntKiefer", qint64(0)}, {"Art_Krankenversicherung", qint64(1)}}},
        {"Korbelia edition",
         {},
         [](class MainWindow* w, TabSteuer*) {
             // Set after the base row was loaded. KundeRoundTrip::restart() carries the value
             // over, so the load back runs in the same edition.
             Variablen.Produktgeber = QStringLiteral("Korbelia");
             type(w->tEinkommen->boxe_JBrutto_01, 55000);
             choose(w->tModelle->Comb_WEAusw_01, QStringLiteral("3,0%"));
         },
         {{"WESatz", QStringLiteral("3,0%")}, {"Zahlungsweise", QStringLiteral("monatlich")}}},
        {"single premium with extra payments and reinvest choices",
         {},
         [](class MainWindow* w, TabSteuer*) {
             tick(w->tModelle->Chec_BasisR_01, true);
             choose(w->tModelle->Comb_ZW_01, QStringLiteral("Einmalbeitrag"));
             type(w->tModelle->boxe_IndEB_01, 5000);
             // The extra payment of year 1 is 1000, but the table's first row holds 6000, the
             // single premium of 5000 included. MorvikEB1 must be stored as 1000000, that is,
             // without the premium.
             Variablen.vore_Ebtg[1] = 1000;
             ZelvBASIS::MorvikVerlauf(0, Col::IndExtraPayment) = 6000;
             // Years from the start, the middle and further on, each with its own amount so that a
             // shift by one year is noticed. Year 7 gives 250.25 * 7 = 1751.75, stored as 1751750.
             for (const int year : {3, 7, 20}) {
                 Variablen.vore_Ebtg[size_t(year)] = 250.25 * year;
                 ZelvBASIS::MorvikVerlauf(year - 1, Col::IndExtraPayment) = 250.25 * year;
                 ZelvBASIS::MorvikVerlauf(year - 1, Col::IndNoReinvest) = 1;
             }
         },
         {{"IndEB", qint64(5000000)}, {"MorvikEB1", qint64(1000000)}, {"MorvikEB7", qint64(1751750)}, {"MorvikVorNutz20", qint64(1)}, {"Zahlungsweise", QStringLiteral("Einmalbeitrag")}}},
        // The contribution and its increase are the Dynamik model's, on the models tab that
        // computes it.
        {"individual contribution following a model",
         {},
         [](class MainWindow* w, TabSteuer*) {
             // The tab is opened before the model is chosen, since its calculation supplies the
             // contribution expected below: 137900 is 137,90.
             w->TabPanel1->setCurrentIndex(2);
             tick(w->tModelle->Chec_BasisR_01, true);
             choose(w->tModelle->Comb_CoMod_01, QStringLiteral("Dynamik"));
         },
         {{"CoModell", QStringLiteral("Dynamik")}, {"DynamikSatz", QStringLiteral("3%")}, {"IndBtrg", qint64(137900)}, {"Individuell", qint64(1)}}},
        {"civil servant in Berlin",
         {{"Berufsgruppe", QStringLiteral("Beamter")}, {"Bundesland", QStringLiteral("Berlin (Ost)")}},
         [](class MainWindow* w, TabSteuer* s) {
             // The base row has the old text "Berlin (Ost)", and the save is expected to write
             // "Berlin", so the mapping done by the load also reaches the database.
             w->tPerson->boxe_Strasse_01->setText(QStringLiteral("Unter den Linden 1"));
             w->tPerson->boxe_PLZ_01->setText(QStringLiteral("10117"));
             w->tPerson->boxe_Ort_01->setText(QStringLiteral("Berlin"));
             choose(w->tPerson->Comb_Sex_01, QStringLiteral("Frau"));
             type(w->tEinkommen->boxe_JBrutto_01, 52000);
             type(s->boxe_Werbkost_01, 1234.56);
             type(s->boxe_SonstEK_01, 800);
         },
         {{"AN_Strasse", QStringLiteral("Unter den Linden 1")}, {"Bundesland", QStringLiteral("Berlin")}, {"Geschlecht", qint64(1)}, {"Werbkost", qint64(1234560)}, {"SonstEink", qint64(800000)}}},
        {"married employees with detailed provision",
         {{"AN_FamStand", QStringLiteral("verheiratet")}, {"Veranlagung", qint64(1)},
          {"BerufsgruppeG", QStringLiteral("Arbeitnehmer")}},
         [](class MainWindow* w, TabSteuer* s) {
             type(w->tEinkommen->boxe_JBrutto_01, 45000);
             type(w->tEinkommen->boxe_JBruttoG_01, 31000);
             // The detailed kind is chosen before its amounts are typed, and is stored as row 1 in
             // ArtVorsAufw.
             choose(s->Comb_ArtVorsA_01, QStringLiteral("Sonstige Vorsorgeaufwendungen detailliert"));
             type(s->boxe_RVLVKap_01, 600);
             type(s->boxe_HUR_01, 240.4);
             type(s->boxe_Riester_01, 2100);
             type(s->boxe_Hinzu_01, 1500);
             type(s->boxe_Freib_01, 300);
             tick(s->Chec_PVKinder_01, true);
         },
         {{"JahresBruttoG", qint64(31000000)}, {"ArtVorsAufw", qint64(1)}, {"RVLVKap", qint64(600000)}, {"HURis", qint64(240400)}, {"Riester", qint64(2100000)}, {"Hinzubet", qint64(1500000)}, {"Freibet", qint64(300000)}, {"PVKinder", qint64(1)}}},
        {"managing director with a commitment, top tax rate",
         {{"Berufsgruppe", QStringLiteral("SV-befr. GGF/Vorstand mit Zusage")}},
         [](class MainWindow* w, TabSteuer* s) {
             type(w->tEinkommen->boxe_JBrutto_01, 150000);
             // "Keine" is row 0 of this group's list and is stored as "0". For an employee the
             // same "0" means "Normalbeitrag", so the saved group has to be read along with it.
             choose(s->Comb_ArtGRV_01, QStringLiteral("Keine"));
             choose(w->tModelle->Comb_AltEink_01, QStringLiteral("Ja"));
             choose(w->tEinkommen->Comb_bestMBVers_01, QStringLiteral("Teil bestehender Altersvers."));
             choose(w->tModelle->Comb_WEAusw_01, QStringLiteral("9,0%"));
         },
         {{"JahresBrutto", qint64(150000000)}, {"ArtGRV", QStringLiteral("0")}, {"AltEink", QStringLiteral("Ja")}, {"bestRRVers", qint64(1)}, {"WESatz", QStringLiteral("9,0%")}}},
    };
    return all;
}

// Columns a load does not give back as they were saved, and why.
const std::map<QString, const char*> byDesign = {
    {"GRVBtg", "a calculation result: worked out again after every load (a typed \"individuell\" amount comes back)"},
    {"ZVE", "a calculation result, not loaded"},
    {"CH_Deckblatt", "the cover sheet is always left out after a load"},
    {"CH_HighlBl", "left out for the Korbelia edition whatever was stored"},
    {"ErstellZeit", "the time of each save"},
};

// Adds a client index as parameter to the fixture above. The base is WithParamInterface because
// KundeLadenTest is already a test class. The plain TEST_F tests use the same helpers but have no
// parameter, so they must not call GetParam().
class KundeRoundTrip : public KundeLadenTest, public ::testing::WithParamInterface<size_t> {
protected:
    // Returns a whole row in the order of KundenColumns(). The values are read by position from
    // SELECT *, so the table's columns must have that same order, and KundenColumnIndex() then
    // fits the list. If the query fails the list is empty, and a caller must not index into it.
    QVariantList row(qint64 rowId)
    {
        const auto rs = kd().select(QStringLiteral("SELECT * FROM Kunden WHERE ROWID=?"), {rowId});
        EXPECT_TRUE(rs && rs->rowCount() == 1);
        QVariantList out;
        for (int c = 0; rs && c < int(clientdb::KundenColumns().size()); ++c)
            out << rs->value(0, c);
        return out;
    }

    // Saves the current inputs as a new offer, which is what Merker2 = 1 asks for; with 2 the row
    // named by AngID is replaced. The new row is found as the highest ROWID, so after a failed
    // save the number returned belongs to an older row.
    qint64 save()
    {
        Variablen.Merker = QStringLiteral("Rundreise");
        Variablen.Merker2 = 1;
        EXPECT_TRUE(window()->KundenDatenSichern()) << messages->texts().join(" | ").toStdString();
        return kd().select(QStringLiteral("SELECT max(ROWID) FROM Kunden"))->value(0, 0).toLongLong();
    }

    // A program started afresh on the same data folder, later that day.
    void restart()
    {
        // Remembered because the module state is reset next, and set again after the start-up.
        // Otherwise a client saved in the Korbelia edition would be loaded back in a different
        // one.
        const QString provider = Variablen.Produktgeber;
        platform::resetAllModuleState();
        // Installed anew after the reset, so that messages points to the recorder now in use.
        messages = platform::Messages::installRecorder();
        // Only the time may differ from the first save. The load works out the contract start from
        // today's date, so another day could change a column that the comparison expects to be
        // equal.
        platform::Clock::setOverride(QDateTime(QDate(2026, 12, 17), QTime(16, 45, 30)));
        ASSERT_TRUE(startUp());
        Variablen.Produktgeber = provider;
    }
};

// Saves a client, loads it in a program started afresh, saves it again and compares the two rows
// column by column. The check against client.stored comes first, because two rows could agree and
// still both lack what was entered.
TEST_P(KundeRoundTrip, SaveLoadSaveGivesTheSameRow)
{
    const Client& client = clients()[GetParam()];
    loadRow(client.base);
    client.enter(window(), Details_Gehalt()->tSteuer);
    // The kind "individuell" makes the amount an entry of the adviser, which the load keeps.
    const bool typedAmount =
        Util::GleicherText(Details_Gehalt()->tSteuer->Comb_ArtGRV_01->currentText(), u"individuell");
    const qint64 first = save();
    const QVariantList saved = row(first);
    for (const auto& [column, value] : client.stored) {
        const QVariant& held = saved[clientdb::KundenColumnIndex(column)];
        // The type of the expected value decides how the column is read: a text through
        // textFromDb(), anything else as a whole number.
        if (value.typeId() == QMetaType::QString)
            EXPECT_EQ(clientdb::textFromDb(held), value.toString()) << client.name << ": " << column.toStdString();
        else
            EXPECT_EQ(clientdb::intFromDb(held), value.toLongLong()) << client.name << ": " << column.toStdString();
    }

    // Without the restart, a value the load forgets could still be in Variablen from the entry and
    // make the rows look equal.
    restart();
    ASSERT_TRUE(window()->KundeLaden(qint32(first)));
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    const QVariantList again = row(save());

    const auto& columns = clientdb::KundenColumns();
    ASSERT_EQ(saved.size(), again.size());
    for (int c = 0; c < saved.size(); ++c) {
        const QString& name = columns[size_t(c)].name;
        // Columns listed in byDesign are skipped, with one exception: GRVBtg is compared when the
        // kind was "individuell", as for the self-employed client with 3000, because the typed
        // amount has to come back.
        if (byDesign.count(name) && !(typedAmount && name == u"GRVBtg"))
            continue;
        EXPECT_EQ(saved[c], again[c]) << client.name << ": column " << name.toStdString();
    }
}

// The end of the range is exclusive, so it covers the indexes 0 to 9 of clients(). A client added
// there is tested only after the 10 is raised, and with a larger number than there are clients the
// index would run past the vector.
INSTANTIATE_TEST_SUITE_P(Clients, KundeRoundTrip, ::testing::Range<size_t>(0, 10));

// Reads the columns directly, without the clientdb conversions the round trip uses, so it checks
// the raw stored form.
TEST_F(KundeRoundTrip, EnteredValuesAreWhatIsStored)
{
    loadRow(clients()[0].base);
    clients()[0].enter(window(), Details_Gehalt()->tSteuer);
    const QVariantList saved = row(save());
    const auto at = [&](const char* column) { return saved[clientdb::KundenColumnIndex(QString::fromUtf8(column))]; };
    EXPECT_EQ(at("JahresBrutto").toLongLong(), 48000000);
    EXPECT_EQ(at("StbAV").toLongLong(), 2000000);
    EXPECT_EQ(at("Kinderfreibeträge").toLongLong(), 5);
    EXPECT_EQ(at("AltEink").toString(), "Nein");
    EXPECT_EQ(at("Vorname").toString(), "Jörg");
    saveScreenshot(window(), QStringLiteral("MainWindow_loaded"));
}

TEST_F(KundeRoundTrip, SavedForms)
{
    // Set before save(), which takes ErstellDatum and ErstellZeit from this clock.
    platform::Clock::setOverride(QDateTime(QDate(2025, 4, 3), QTime(9, 5, 7)));
    // Above the employee's lump sum, which the start-up's calculation makes the least amount.
    type(Details_Gehalt()->tSteuer->boxe_Werbkost_01, 2002.01);
    type(Details_Gehalt()->tSteuer->boxe_KVZPro_01, 1.1);
    const QVariantList saved = row(save());
    const auto at = [&](const char* column) { return saved[clientdb::KundenColumnIndex(QString::fromUtf8(column))]; };
    EXPECT_EQ(at("Werbkost").toLongLong(), 2002010);
    EXPECT_EQ(at("KVZPro").toLongLong(), 110000);
    EXPECT_EQ(at("ErstellZeit").toString(), "09:05:07");
    EXPECT_EQ(clientdb::dateFromDb(at("ErstellDatum")), QDate(2025, 4, 3));
    EXPECT_EQ(at("intern1").toString(), "Rundreise");
}

// A save into a file that may not be written says so in German, the engine's words last.
TEST_F(KundeRoundTrip, ASaveIntoAFileThatCannotBeWrittenSaysWhy)
{
    // Counted before the attempt, so that the last line can show that no row was added.
    const int rows = kd().select(QStringLiteral("SELECT ROWID FROM Kunden"))->rowCount();
    messages->entries.clear();
    // A static switch that isn't tied to this window's database object, so it must be turned off
    // again. The check in between is an EXPECT and not an ASSERT, since an early return would
    // leave it on for the tests that follow.
    platform::Database::setReadOnlyForTests(true);
    Variablen.Merker = QStringLiteral("Schreibschutz");
    Variablen.Merker2 = 1;
    EXPECT_FALSE(window()->KundenDatenSichern());
    platform::Database::setReadOnlyForTests(false);
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral("Das Angebot wurde nicht gespeichert. Die Datei \"kd.db\" ist schreibgeschützt: "
                                         "Zelv Morvik! kann nichts in ihr ändern.\n\"kd.db\" ist unverändert, mit allen "
                                         "Angeboten darin. Ihre Eingaben bleiben, wie sie sind.\n\nTechnische Angabe: "
                                         "attempt to write a readonly database")});
    EXPECT_EQ(kd().select(QStringLiteral("SELECT ROWID FROM Kunden"))->rowCount(), rows);
}

// An UPDATE that matches no row is no error for the SQL engine. The save has to notice by itself
// that the offer has gone, return false and show exactly one message.
TEST_F(KundeRoundTrip, ReplacingAnOfferThatIsGoneIsNotReportedAsSaved)
{
    const qint64 offer = save();
    ASSERT_TRUE(kd().exec(QStringLiteral("DELETE FROM Kunden WHERE ROWID=?"), {offer}));
    const int rows = kd().select(QStringLiteral("SELECT ROWID FROM Kunden"))->rowCount();
    messages->entries.clear();
    // Asks for the row in AngID to be replaced, although it was deleted above.
    Variablen.Merker2 = 2;
    Variablen.AngID = QString::number(offer);
    EXPECT_FALSE(window()->KundenDatenSichern());
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().front().startsWith(QStringLiteral("Datenbankfehler: ")));
    // The lost offer must not be written as a new row instead.
    EXPECT_EQ(kd().select(QStringLiteral("SELECT ROWID FROM Kunden"))->rowCount(), rows);
}

}  // namespace
