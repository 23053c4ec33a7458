// The person tab: form, person-data handlers, occupational groups and the offer list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <span>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "social/Tarife.h"
#include "state/StartGuard.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"
#include "support/UserActions.h"

namespace {
// The client's rows as loading a client supplies them. The spouse list uses the same six with
// "nicht berufstätig" in front, which makes seven. The tests look rows up by text, so a spelling
// here has to match the one the handlers compare with.
const QStringList clientGroupRows = {"Arbeitnehmer", "GGF/Vorstand nicht beherrschend",
                                     "SV-befr. GGF/Vorstand mit Zusage", "SV-befr. GGF/Vorstand ohne Zusage",
                                     "Selbständiger", "Beamter"};

// The control Tab moves to from w.
QWidget* nextByTab(QWidget* w)
{
    // Steps at least once, then skips widgets without the TabFocus bit, such as labels or fields
    // with ClickFocus. The chain is a ring, so from a starting widget that itself takes Tab the
    // loop ends there at the latest.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

// Returns a copy, so the rows taken before an action can be compared with those after it, even
// when the handler has rebuilt the list in between.
QStringList rows(const QComboBox* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}
}  // namespace

// Fixture for a tab whose handlers reach into others: choosing an occupational group refills lists
// on the tax tab, changes fields on the income tab and can untick models on the models tab. The
// four pointers give access to all sides of such a change.
class PersonTab : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        p = window()->tPerson;
        // The tax tab hangs on the salary details window, not on the main window like the other
        // three. All of them are fetched after the base set-up and are only borrowed.
        st = Details_Gehalt()->tSteuer;
        ek = window()->tEinkommen;
        mo = window()->tModelle;
    }

    // What client loading does: the run-time group rows, chosen while Start is held.
    void loadGroups(const QString& client, const QString& spouse = QStringLiteral("nicht berufstätig"))
    {
        // Held until the function returns, so the list handlers take nothing from the rows set
        // here. That is why the remembered group texts are assigned by hand further down.
        const StartGuard hold;
        p->Comb_BerufsGr_01->clear();
        p->Comb_BerufsGr_01->addItems(clientGroupRows);
        p->Comb_BerufsGr_01->setCurrentIndex(p->Comb_BerufsGr_01->findText(client));
        p->Comb_BerufsGG_01->clear();
        p->Comb_BerufsGG_01->addItems(QStringList{"nicht berufstätig"} + clientGroupRows);
        p->Comb_BerufsGG_01->setCurrentIndex(p->Comb_BerufsGG_01->findText(spouse));
        Variablen.Vore_BerufsGr_01 = client;
        Variablen.Vore_BerufsGG_01 = spouse;
        p->Comb_BLand_01->setCurrentIndex(p->Comb_BLand_01->findText(QStringLiteral("Bayern")));
        // The liability and health lists of both persons go back to their first row, so what a
        // test finds there later comes from the group it chose and not from a previous choice.
        st->Comb_Sozpfl_01->setCurrentIndex(0);
        st->Comb_ArtKV_01->setCurrentIndex(0);
        st->Comb_SozpflG_01->setCurrentIndex(0);
        st->Comb_ArtKVG_01->setCurrentIndex(0);
        Variablen.Rewe_VersBeg_01 = QDate(2018, 1, 1);
    }

    // A text that is not in the list gives -1 from findText and so clears the selection, whereas
    // setCurrentText would leave the old row standing.
    void choose(QComboBox* list, const QString& text) { list->setCurrentIndex(list->findText(text)); }

    // Does by hand what leaving the field does: puts the text in, parses it strictly as dd.MM.yyyy
    // and passes both to the handler. A text such as 31.02.1970 gives an invalid QDate, and the
    // handler gets that together with the raw text. Any field other than the client's is treated
    // as the spouse's.
    void enterBirthDate(DateEditfield* field, const QString& text)
    {
        field->setText(text);
        const QDate d = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
        if (field == p->boxe_Gebdat_01)
            p->boxe_Gebdat_01_Validate(d, text);
        else
            p->boxe_GebdatG_01_Validate(d, text);
    }

    TabPerson* p = nullptr;
    TabSteuer* st = nullptr;
    TabEinkommen* ek = nullptr;
    TabModelle* mo = nullptr;
};

TEST_F(PersonTab, FormHoldsTheDesignedControls)
{
    EXPECT_EQ(p->controls.inOrder().size(), 41u);
    EXPECT_EQ(p->size(), QSize(1024, 536));
    // These are the rows the form is built with, before any client is loaded. Their last entry
    // joins two groups with a vertical tab, which is why loadGroups replaces the rows instead of
    // adding to them.
    EXPECT_EQ(rows(p->Comb_BerufsGG_01).size(), 5);
    EXPECT_EQ(rows(p->Comb_BerufsGG_01).last(), QStringLiteral("Selbständiger\vnicht berufstätig"));
    EXPECT_EQ(p->Comb_BLand_01->count(), 16);
    // Each list starts without a selection, so even choosing the first row later counts as a
    // change.
    for (QComboBox* list : {p->Comb_Sex_01, p->Comb_FamStand_01, p->Comb_BLand_01, p->Comb_Veranl_01,
                            p->Comb_BerufsGr_01, p->Comb_BerufsGG_01})
        EXPECT_EQ(list->currentIndex(), -1) << list->objectName().toStdString();
    EXPECT_FALSE(p->AngGatte1->isVisibleTo(p));
    EXPECT_FALSE(p->Comm_Test_01->isVisibleTo(p));
    // Spouse controls sit in the group box, converted to its coordinates.
    EXPECT_EQ(p->boxe_VornamG_01->parentWidget(), p->AngGatte1);
    // The group box starts at 587, 260 on the tab and the field at 795, 295, which leaves 208, 35
    // inside the box.
    EXPECT_EQ(p->boxe_VornamG_01->geometry().topLeft(), QPoint(795 - 587, 295 - 260));
    EXPECT_EQ(p->boxe_Endalter_01->Stellen, 0);
    EXPECT_EQ(p->boxe_PLZ_01->maxLength(), 5);
    // Tab order: the client's column, then the spouse's.
    EXPECT_EQ(nextByTab(p->boxe_Vorname_01), p->boxe_Name_01);
    EXPECT_EQ(nextByTab(p->boxe_Endalter_01), p->Comm_StandDat_01);
    // The last stop of the client's column leads straight to the spouse's first name, so the
    // spouse's fields come after the button and not beside the client's.
    EXPECT_EQ(nextByTab(p->Comm_Weiter_01), p->boxe_VornamG_01);
}

TEST_F(PersonTab, TextFieldsKeepTheirRememberedTextAtEveryKeystroke)
{
    // Each field is paired with a pointer to the state member that must follow it, so one loop
    // covers all seven. A new remembered text field only needs another row.
    const std::pair<TextEditField*, QString VariablenState::*> fields[] = {
        {p->boxe_Vorname_01, &VariablenState::Vore_Vorname_01}, {p->boxe_Name_01, &VariablenState::Vore_Name_01},
        {p->boxe_Strasse_01, &VariablenState::vore_Strasse_01}, {p->boxe_PLZ_01, &VariablenState::vore_PLZ_01},
        {p->boxe_Ort_01, &VariablenState::vore_Ort_01},         {p->boxe_VornamG_01, &VariablenState::Vore_VornamG_01},
        {p->boxe_NameG_01, &VariablenState::Vore_NameG_01},
    };
    for (const auto& [field, remembered] : fields) {
        field->setText(QStringLiteral("Ab"));
        EXPECT_EQ(Variablen.*remembered, QStringLiteral("Ab")) << field->objectName().toStdString();
        field->end(false);  // typing goes on behind the text, where a click behind it puts the cursor
        // An insertion at the cursor, as typing makes it: the remembered text must grow from Ab to
        // Abc at once, without leaving the field.
        field->insert(QStringLiteral("c"));
        EXPECT_EQ(Variablen.*remembered, QStringLiteral("Abc"));
    }
    {
        const StartGuard hold;
        p->boxe_Name_01->setText(QStringLiteral("Geladen"));
    }
    EXPECT_EQ(Variablen.Vore_Name_01, QStringLiteral("Geladen")) << "no gate: filled texts are remembered too";
    EXPECT_TRUE(messages->entries.empty());
}

TEST_F(PersonTab, ClientBirthDateAgainstToday)
{
    struct Case {
        QString text;
        QString shown;
        QString message;
    };
    // The limits match 2026 less the year of birth: 2012 gives 14 and 1962 gives 64, both
    // accepted, while 2013 gives 13 and 1961 gives 65, both refused.
    const QString range = QStringLiteral("Das Alter der Person muss zwischen 14 und 64 liegen!");
    // A refused date changes nothing: the date accepted before stays, with one message.
    const Case cases[] = {
        {"31.12.2012", "31.12.2012", ""},          {"01.01.1962", "01.01.1962", ""},
        {"01.01.2013", "01.01.1962", range},        {"31.12.1961", "01.01.1962", range},
        {"31.02.1970", "01.01.1962", "Bitte geben Sie ein gültiges Datum ein!"},
    };
    for (const Case& c : cases) {
        messages->entries.clear();
        // Set again for each case, because a date that is taken clears it. For a refused date it
        // must still be true afterwards, which shows that nothing was recalculated.
        Variablen.MorvikBerechnet = true;
        enterBirthDate(p->boxe_Gebdat_01, c.text);
        EXPECT_EQ(p->boxe_Gebdat_01->text(), c.shown) << c.text.toStdString();
        EXPECT_EQ(Variablen.Rewe_Gebdat_01, QDate::fromString(c.shown, QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(Variablen.Vore_Gebdat_01, c.shown);
        EXPECT_EQ(Variablen.MorvikBerechnet, !c.message.isEmpty()) << "only a date taken recalculates";
        EXPECT_EQ(messages->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
    // The text last accepted changes nothing.
    Variablen.MorvikBerechnet = true;
    p->boxe_Gebdat_01->setText(Variablen.Vore_Gebdat_01);
    // The date passed is deliberately a different one, 1999, while the text is the remembered one.
    // The handler decides by the text and stops, so 1999 never reaches Rewe_Gebdat_01.
    p->boxe_Gebdat_01_Validate(QDate(1999, 1, 1), Variablen.Vore_Gebdat_01);
    EXPECT_TRUE(Variablen.MorvikBerechnet);
    EXPECT_EQ(Variablen.Rewe_Gebdat_01, QDate(1962, 1, 1));
}

TEST_F(PersonTab, SpouseBirthDateAgainstTheContractYear)
{
    const int c = 2027;
    // The spouse's age is measured in the year the contract starts, not today. With 2027 the years
    // 2011 (16) and 1937 (90) are accepted, and 2012 (15) and 1936 (91) are refused.
    Variablen.Rewe_VersBeg_01 = QDate(c, 3, 1);
    const QString range = QStringLiteral("Das Alter der Person muss zwischen 16 und 90 liegen!");
    struct Case {
        int year;
        QString shown, message;
    };
    const QString last = QStringLiteral("15.06.%1").arg(c - 90);
    // The order matters: the 90-year case is the last one accepted, so both refused cases have to
    // fall back to its date.
    const Case cases[] = {{c - 16, QStringLiteral("15.06.%1").arg(c - 16), ""},
                          {c - 90, last, ""},
                          {c - 15, last, range},
                          {c - 91, last, range}};
    for (const Case& k : cases) {
        messages->entries.clear();
        enterBirthDate(p->boxe_GebdatG_01, QStringLiteral("15.06.%1").arg(k.year));
        EXPECT_EQ(p->boxe_GebdatG_01->text(), k.shown) << k.year;
        EXPECT_EQ(Variablen.Vore_GebdatG_01, k.shown);
        EXPECT_EQ(Variablen.Rewe_GebdatG_01, QDate::fromString(k.shown, QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(messages->texts(), k.message.isEmpty() ? QStringList() : QStringList{k.message});
    }
    messages->entries.clear();
    enterBirthDate(p->boxe_GebdatG_01, QStringLiteral("kein Datum"));
    // An unreadable text is handled like a refused one, with another message: the field, the
    // remembered text and the stored date keep the last accepted value.
    EXPECT_EQ(p->boxe_GebdatG_01->text(), last);
    EXPECT_EQ(Variablen.Rewe_GebdatG_01, QDate(c - 90, 6, 15));
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Bitte geben Sie ein gültiges Datum ein!")});
}

TEST_F(PersonTab, EndAgeWithinTheTariffLimits)
{
    // The limits live in globals that the handler itself can change, so the cases share them and
    // must run in this order. A contract year of 2012 raises the minimum from 50 to 62, and the
    // last case finds 62 still in force although its year is 2011 again.
    Tarife::MindestEndalter = 50;
    Tarife::HöchstEndalter = 85;
    struct Case {
        int contractYear;
        double entered;
        int kept;
        QString message;
    };
    const Case cases[] = {
        {2011, 50, 50, ""},
        {2011, 85, 85, ""},
        {2011, 49, 50, "Das Endalter muss bei der Basisrente mindestens 50 Jahre betragen!"},
        {2011, 86, 85, "Das Höchstendalter beträgt 85 Jahre!"},
        {2012, 61, 62, "Das Endalter muss bei der Basisrente mindestens 62 Jahre betragen!"},
        {2011, 61, 62, "Das Endalter muss bei der Basisrente mindestens 62 Jahre betragen!"},  // raised minimum stays
    };
    for (const Case& c : cases) {
        messages->entries.clear();
        // Emptied so that no case is skipped for having the same text as the one accepted before.
        Variablen.Vore_Endalter_01.clear();
        Variablen.Rewe_VersBeg_01 = QDate(c.contractYear, 1, 1);
        // SetValue alone is enough here; the handler runs from it, so no explicit validate call
        // follows. An age out of range is replaced by the nearer limit: 49 becomes 50 and 86
        // becomes 85.
        p->boxe_Endalter_01->SetValue(c.entered);
        EXPECT_EQ(Variablen.Rewe_Endalter_01, c.kept) << c.entered;
        EXPECT_EQ(p->boxe_Endalter_01->text(), QString::number(c.kept));
        EXPECT_EQ(Variablen.Vore_Endalter_01, QString::number(c.kept));
        // The handler writes the corrected age back into the field it is handling. Start has to be
        // 0 again afterwards, or later entries would be ignored.
        EXPECT_EQ(Variablen.Start, 0);
        EXPECT_EQ(messages->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }
}

TEST_F(PersonTab, MaritalStatusDecidesTheAssessment)
{
    const QString statuses[] = {"verheiratet", "ledig", "geschieden", "verheiratet", "getrennt", "verwitwet"};
    for (const QString& status : statuses) {
        // Restored in each round, since every change of status must throw the taxable income away
        // and set it to 0.
        Variablen.Rewe_ZVE_01 = 12345;
        choose(p->Comb_FamStand_01, status);
        const bool married = status == QStringLiteral("verheiratet");
        // Only "verheiratet" gives 2 and the splitting table; each other status gives 1 and the
        // basic table. The married row appears twice in the list so that both directions of the
        // change are covered.
        EXPECT_EQ(Variablen.Rewe_Veranl_01, married ? 2 : 1) << status.toStdString();
        EXPECT_EQ(p->Comb_Veranl_01->currentText(), married ? "Splitting" : "Grundtabelle");
        EXPECT_EQ(Variablen.Vore_Veranl_01, p->Comb_Veranl_01->currentText());
        EXPECT_EQ(Variablen.Rewe_ZVE_01, 0);
        EXPECT_EQ(Variablen.Vore_Famstand_01, status);
    }
}

TEST_F(PersonTab, LeavingMarriageTaxesByTheBasicTableEvenWhenTheRowWasSetWhileHeld)
{
    choose(p->Comb_FamStand_01, QStringLiteral("verheiratet"));
    ASSERT_EQ(Variablen.Rewe_Veranl_01, 2);
    {
        // What the spouse switch does: it selects "Grundtabelle" while holding Start.
        const StartGuard hold;
        // The list now shows the basic table while Rewe_Veranl_01 is still 2. The later change to
        // "ledig" finds the list row already right and gets no change signal from it, so the
        // status handler has to store the 1 and the text itself.
        p->Comb_Veranl_01->setCurrentIndex(0);
    }
    choose(p->Comb_FamStand_01, QStringLiteral("ledig"));
    EXPECT_EQ(Variablen.Rewe_Veranl_01, 1);
    EXPECT_EQ(Variablen.Vore_Veranl_01, QStringLiteral("Grundtabelle"));
}

// A married client may choose either table. The choice changes the assessment and drops the tariff
// result, but leaves the marital status as it was.
TEST_F(PersonTab, AssessmentOfAMarriedClient)
{
    choose(p->Comb_FamStand_01, QStringLiteral("verheiratet"));
    Variablen.TarifBerechnet = true;
    choose(p->Comb_Veranl_01, QStringLiteral("Grundtabelle"));
    EXPECT_EQ(Variablen.Rewe_Veranl_01, 1);
    EXPECT_EQ(Variablen.Vore_Veranl_01, QStringLiteral("Grundtabelle"));
    EXPECT_FALSE(Variablen.TarifBerechnet);
    choose(p->Comb_Veranl_01, QStringLiteral("Splitting"));
    EXPECT_EQ(Variablen.Rewe_Veranl_01, 2);
    EXPECT_EQ(Variablen.Vore_Famstand_01, QStringLiteral("verheiratet"));
}

TEST_F(PersonTab, StandardDataAsksBeforeOverwriting)
{
    // The answer has to be scripted before the action, because the question is asked inside it.
    // The offer number 7 serves as a witness: it survives only if nothing was overwritten after
    // the refusal.
    messages->scriptAnswer(QStringLiteral("Abbrechen"));
    Variablen.AngID = QStringLiteral("7");
    p->Comm_StandDat_01_Action();
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_TRUE(messages->entries[0].text.startsWith(
        QStringLiteral("Wollen Sie die bestehenden Eingaben mit den Standardwerten überschreiben?")));
    EXPECT_EQ(Variablen.AngID, QStringLiteral("7"));
}

TEST_F(PersonTab, ListHandlersGateOnStart)
{
    Variablen.EinkommenBerechnet = Variablen.MorvikBerechnet = Variablen.TarifBerechnet = true;
    choose(p->Comb_Sex_01, QStringLiteral("Frau"));
    // The sex is remembered as a row index, with Frau as 1, while the federal state is remembered
    // as its text.
    EXPECT_EQ(Variablen.Vore_Sex_01, 1);
    EXPECT_FALSE(Variablen.TarifBerechnet);
    EXPECT_TRUE(Variablen.EinkommenBerechnet) << "the sex clears only the tariff results";
    choose(p->Comb_BLand_01, QStringLiteral("Sachsen"));
    EXPECT_EQ(Variablen.Vore_BLand_01, QStringLiteral("Sachsen"));
    EXPECT_FALSE(Variablen.EinkommenBerechnet);
    {
        // With Start held the lists do change on screen, but none of the three handlers takes the
        // new row: the state stays Sachsen, the sex stays 1, and the marital status, never chosen
        // before, stays empty. The name and address fields differ here, as they remember their
        // text even then.
        const StartGuard hold;
        choose(p->Comb_BLand_01, QStringLiteral("Hessen"));
        choose(p->Comb_Sex_01, QStringLiteral("Mann"));
        choose(p->Comb_FamStand_01, QStringLiteral("verheiratet"));
    }
    EXPECT_EQ(Variablen.Vore_BLand_01, QStringLiteral("Sachsen"));
    EXPECT_EQ(Variablen.Vore_Sex_01, 1);
    EXPECT_EQ(Variablen.Vore_Famstand_01, QString());
}

TEST_F(PersonTab, SetColorsPaintsTheSixteenCaptions)
{
    // Three different colours, so that swapped text and background would be noticed.
    p->SetColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9));
    int captions = 0;
    for (QWidget* w : p->controls.inOrder())
        if (auto* label = qobject_cast<TextControl*>(w)) {
            ++captions;
            EXPECT_EQ(label->BackgroundColor, QColor(1, 2, 3));
            EXPECT_EQ(label->TextColor, QColor(4, 5, 6));
        }
    // Without the count the loop would also pass if it met no caption at all.
    EXPECT_EQ(captions, 16);
}

// One table of cases for the client's groups: configuration → rows, selection, enabled.
TEST_F(PersonTab, ClientGroupConfigurations)
{
    // The contribution kinds for insured employees. The four exempt kinds below start with Keine
    // instead, and since every group selects row 0, the chosen list also decides the starting
    // contribution.
    const QStringList employee = {"Normalbeitrag", "Regelbeitrag", "1/2 Regelbeitrag",
                                  "Mindestbeitrag", "Höchstbeitrag", "individuell"};
    const QStringList exempt = {"Keine", "Mindestbeitrag", "Höchstbeitrag", "individuell"};
    struct Case {
        QString group;
        QStringList kinds;
        bool kindsEnabled;
        QString liability;
        bool liabilityEnabled;
        QString health;
        bool healthEnabled;
        bool fundEnabled;
        bool fundZero;
        bool modelsUnticked;
    };
    const Case cases[] = {
        {"Arbeitnehmer", employee, false, "Ja", false, "gesetzlich", true, false, true, false},
        {"GGF/Vorstand nicht beherrschend", employee, false, "Ja", false, "gesetzlich", true, false, true, false},
        {"SV-befr. GGF/Vorstand ohne Zusage", exempt, true, "Nein", true, "privat", true, true, false, true},
        {"SV-befr. GGF/Vorstand mit Zusage", exempt, true, "Nein", true, "privat", true, true, false, true},
        {"Selbständiger", exempt, true, "Nein", true, "privat", true, true, false, true},
        {"Beamter", exempt, false, "Nein", false, "privat", false, false, true, true},
    };
    for (const Case& c : cases) {
        // Another group is loaded first, so that the choice further down really changes the row
        // and runs the handler. Beamter starts from Selbständiger, all others start from Beamter.
        loadGroups(c.group == "Beamter" ? "Selbständiger" : "Beamter");
        {
            const StartGuard hold;
            // While Start is held the field takes 500 without its handler storing it, so the
            // number and the remembered text are set separately after this block.
            ek->boxe_VWerk_01->SetValue(500);
            mo->Chec_BasPot_01->setvalue(true);
            mo->Comb_AltEink_01->setCurrentIndex(1);
        }
        Variablen.Rewe_VWerk_01 = 500;
        Variablen.Vore_VWerk_01 = QStringLiteral("500,00");
        Variablen.Rewe_ZVE_01 = 999;
        choose(p->Comb_BerufsGr_01, c.group);
        SCOPED_TRACE(c.group.toStdString());
        EXPECT_EQ(rows(st->Comb_ArtGRV_01), c.kinds);
        EXPECT_EQ(st->Comb_ArtGRV_01->currentIndex(), 0);
        EXPECT_EQ(st->Comb_ArtGRV_01->isEnabled(), c.kindsEnabled);
        EXPECT_EQ(st->Comb_Sozpfl_01->currentText(), c.liability);
        EXPECT_EQ(st->Comb_Sozpfl_01->isEnabled(), c.liabilityEnabled);
        // Remembered as a row index. It is compared with the list itself rather than a fixed
        // number, so the two cannot drift apart unnoticed.
        EXPECT_EQ(Variablen.Vore_SozPfl_01, st->Comb_Sozpfl_01->currentIndex());
        EXPECT_EQ(st->Comb_ArtKV_01->currentText(), c.health);
        EXPECT_EQ(st->Comb_ArtKV_01->isEnabled(), c.healthEnabled);
        EXPECT_EQ(Variablen.Vore_ArtKV_01, st->Comb_ArtKV_01->currentIndex()) << "remembered with the new kind";
        EXPECT_EQ(ek->boxe_VWerk_01->isEnabled(), c.fundEnabled);
        // Groups without access to this fund lose the amount: the number becomes 0 and the field
        // is locked. The three groups that keep the field open also keep their 500.
        EXPECT_EQ(Variablen.Rewe_VWerk_01, c.fundZero ? 0 : 500);
        EXPECT_EQ(Variablen.Vore_VWerk_01, QStringLiteral("500,00")) << "the remembered text stays";
        // For the exempt groups the answer on retirement income turns to Nein, and the Potential
        // model is unticked with it. For the two insured groups both stay as they were set.
        EXPECT_EQ(mo->Chec_BasPot_01->Value, !c.modelsUnticked);
        EXPECT_EQ(mo->Comb_AltEink_01->currentText(), c.modelsUnticked ? "Nein" : "Ja");
        EXPECT_EQ(Variablen.Rewe_ZVE_01, 0);
        EXPECT_EQ(Variablen.Vore_BerufsGr_01, c.group);
        EXPECT_EQ(Variablen.Start, 0);
        if (c.kinds == exempt) {
            // Row 0 of the exempt kinds is Keine, so the pension contribution starts at zero.
            EXPECT_EQ(ek->boxe_GRV_01->text(), QStringLiteral("0,00"));
        }
    }
}

TEST_F(PersonTab, EmployeeAfterMinimumContributionPaysTheNormalOne)
{
    loadGroups(QStringLiteral("Selbständiger"));
    choose(p->Comb_BerufsGr_01, QStringLiteral("Selbständiger"));  // same text still runs in full
    {
        const StartGuard hold;
        // Leaves a kind selected that exists in both lists, at different places. When the group
        // changes, the list must be rebuilt with six rows and start at Normalbeitrag instead of
        // keeping the old choice.
        choose(st->Comb_ArtGRV_01, QStringLiteral("Mindestbeitrag"));
    }
    Variablen.Rewe_JBrutto_01 = 60000;
    choose(p->Comb_BerufsGr_01, QStringLiteral("Arbeitnehmer"));
    EXPECT_EQ(st->Comb_ArtGRV_01->count(), 6);
    EXPECT_EQ(st->Comb_ArtGRV_01->currentText(), QStringLiteral("Normalbeitrag"));
    EXPECT_FALSE(st->Comb_ArtGRV_01->isEnabled());
    EXPECT_EQ(Variablen.Vore_ArtGRV_01, QStringLiteral("Normalbeitrag"));
    // 18.6 percent of the gross income: 60000 times 0.186 is 11160.
    EXPECT_EQ(ek->boxe_GRV_01->text(), QStringLiteral("11.160,00"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 11160);
    EXPECT_TRUE(mo->Comb_AltEink_01->isEnabled());
    EXPECT_EQ(Variablen.vore_AltEink_01, QStringLiteral("Ja"));
}

TEST_F(PersonTab, EmployeeContributionFollowsTheStateCeiling)
{
    struct Case {
        QString state, amount;
    };
    // 84000 lies above both ceilings, so the contribution stops growing: 14508 is 18.6 percent of
    // 78000 and 12945.60 is 18.6 percent of 69600. Without a ceiling the amount would be 15624 in
    // both states.
    for (const Case& c : {Case{"Bayern", "14.508,00"}, Case{"Sachsen", "12.945,60"}}) {
        loadGroups(QStringLiteral("Beamter"));
        {
            const StartGuard hold;
            // Comes after loadGroups, which always selects Bayern. It is set while Start is held,
            // so the group handler is the one that has to read the state from the list.
            choose(p->Comb_BLand_01, c.state);
        }
        Variablen.Rewe_JBrutto_01 = 84000;
        choose(p->Comb_BerufsGr_01, QStringLiteral("Arbeitnehmer"));
        EXPECT_EQ(ek->boxe_GRV_01->text(), c.amount) << c.state.toStdString();
        EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, ek->boxe_GRV_01->value());
    }
}

TEST_F(PersonTab, ClientGroupHandlerDoesNothingWhileHeldOrForUnknownRows)
{
    loadGroups(QStringLiteral("Beamter"));
    const QStringList before = rows(st->Comb_ArtGRV_01);
    {
        const StartGuard hold;
        choose(p->Comb_BerufsGr_01, QStringLiteral("Arbeitnehmer"));
    }
    EXPECT_EQ(Variablen.Vore_BerufsGr_01, QStringLiteral("Beamter"));
    EXPECT_EQ(rows(st->Comb_ArtGRV_01), before);
    // A form row before the first load selects no configuration.
    Variablen.Rewe_ZVE_01 = 777;
    // A row without "mit Zusage" or "ohne Zusage" matches none of the configurations. Its text is
    // remembered, but the kinds stay as they are and the taxable income of 777 is not cleared.
    p->Comb_BerufsGr_01->addItem(QStringLiteral("SV-befr. GGF/Vorstand"));
    choose(p->Comb_BerufsGr_01, QStringLiteral("SV-befr. GGF/Vorstand"));
    EXPECT_EQ(rows(st->Comb_ArtGRV_01), before);
    EXPECT_EQ(Variablen.Rewe_ZVE_01, 777);
    EXPECT_EQ(Variablen.Vore_BerufsGr_01, QStringLiteral("SV-befr. GGF/Vorstand"));
}

TEST_F(PersonTab, SpouseGroupConfigurations)
{
    const QStringList exempt = {"Keine", "Mindestbeitrag", "Höchstbeitrag", "individuell"};
    struct Case {
        QString group;
        int kindRows;
        bool kindsEnabled;
        QString liability;
        QString health;
        bool healthEnabled;
        bool pensionEnabled;
        bool fundEnabled;
        bool boxVisible;
    };
    // The rows run one after another on the same loaded form, so each starts from what the one
    // before left behind. Reordering them changes the expected values, above all in the column for
    // the pension field.
    const Case cases[] = {
        {"SV-befr. GGF/Vorstand mit Zusage", 4, true, "Nein", "privat", true, true, true, true},
        {"SV-befr. GGF/Vorstand ohne Zusage", 4, true, "Nein", "privat", true, true, true, true},
        {"Selbständiger", 4, true, "Nein", "privat", true, true, true, true},
        {"Beamter", 4, false, "Nein", "privat", false, false, false, true},
        {"Arbeitnehmer", 6, false, "Ja", "gesetzlich", true, false, false, true},  // stays disabled after Beamter
        {"nicht berufstätig", 6, false, "Nein", "privat", true, false, false, false},
    };
    loadGroups(QStringLiteral("Arbeitnehmer"), QStringLiteral("Arbeitnehmer"));
    {
        const StartGuard hold;
        choose(st->Comb_ArtKV_01, QStringLiteral("privat"));
        // Amounts that the later cases have to clear or use: the gross income gives the employee's
        // contribution and must be gone for a spouse without occupation, and so must the 1200 of
        // basic pension.
        ek->boxe_JBruttoG_01->SetValue(60000);
        ek->boxe_GRVG_01->setEnabled(true);  // the exempt groups leave it as it is
        ek->boxe_BasisBtgG_01->SetValue(1200);
    }
    Variablen.Rewe_JBruttoG_01 = 60000;
    for (const Case& c : cases) {
        choose(p->Comb_BerufsGG_01, c.group);
        SCOPED_TRACE(c.group.toStdString());
        EXPECT_EQ(st->Comb_ArtGRVG_01->count(), c.kindRows);
        EXPECT_EQ(st->Comb_ArtGRVG_01->isEnabled(), c.kindsEnabled);
        EXPECT_EQ(st->Comb_SozpflG_01->currentText(), c.liability);
        // Remembered as the row index, and it has to follow the row that the handler itself
        // selects, not only one the adviser picks.
        EXPECT_EQ(Variablen.Vore_SozPflG_01, st->Comb_SozpflG_01->currentIndex());
        EXPECT_EQ(st->Comb_ArtKVG_01->currentText(), c.health);
        EXPECT_EQ(st->Comb_ArtKVG_01->isEnabled(), c.healthEnabled);
        EXPECT_EQ(Variablen.Vore_ArtKVG_01, st->Comb_ArtKVG_01->currentIndex());
        EXPECT_EQ(ek->boxe_GRVG_01->isEnabled(), c.pensionEnabled);
        EXPECT_EQ(ek->boxe_VWerkG_01->isEnabled(), c.fundEnabled);
        EXPECT_EQ(ek->AngGatte2->isVisibleTo(ek), c.boxVisible);
        EXPECT_EQ(Variablen.Vore_BerufsGG_01, c.group);
        EXPECT_EQ(Variablen.Start, 0);
        if (c.group == "Arbeitnehmer") {
            // The same 18.6 percent as for the client: 60000 gives 11160. In every other group the
            // contribution is 0, in the field and in the stored number.
            EXPECT_EQ(ek->boxe_GRVG_01->text(), QStringLiteral("11.160,00"));
            EXPECT_DOUBLE_EQ(Variablen.Rewe_GRVG_01, 11160);
            EXPECT_EQ(Variablen.Vore_ArtGRVG_01, QStringLiteral("Normalbeitrag"));
        } else {
            EXPECT_EQ(ek->boxe_GRVG_01->text(), QStringLiteral("0,00"));
            EXPECT_EQ(Variablen.Rewe_GRVG_01, 0);
        }
        if (c.kindRows == 4 && c.group != "nicht berufstätig") {
            EXPECT_EQ(rows(st->Comb_ArtGRVG_01), exempt);
        }
    }
    // Without occupation: no income, no basic pension, the basic-pension field open.
    EXPECT_EQ(ek->boxe_JBruttoG_01->text(), QStringLiteral("0,00"));
    EXPECT_EQ(ek->boxe_BasisBtgG_01->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(ek->boxe_BasisBtgG_01->isEnabled());
    EXPECT_EQ(Variablen.Rewe_BasisBtgG_01, 0);
    EXPECT_EQ(Variablen.Vore_BasisBtgG_01, QStringLiteral("0,00"));
    EXPECT_EQ(Variablen.Rewe_VWerkG_01, 0);
    EXPECT_EQ(Variablen.Vore_VWerkG_01, QStringLiteral("0,00"));
}

TEST_F(PersonTab, SpouseGroupGatesOnItsRememberedText)
{
    loadGroups(QStringLiteral("Arbeitnehmer"), QStringLiteral("Beamter"));
    const QStringList before = rows(st->Comb_ArtGRVG_01);
    // The list still stands on Beamter, so the choice below does change its row. Only the
    // comparison with this remembered text, written in lower case on purpose, can stop the
    // handler.
    Variablen.Vore_BerufsGG_01 = QStringLiteral("selbständiger");
    choose(p->Comb_BerufsGG_01, QStringLiteral("Selbständiger"));
    EXPECT_EQ(rows(st->Comb_ArtGRVG_01), before) << "the remembered group, in any letter case";
    {
        const StartGuard hold;
        choose(p->Comb_BerufsGG_01, QStringLiteral("Arbeitnehmer"));
    }
    EXPECT_EQ(rows(st->Comb_ArtGRVG_01), before);
    EXPECT_EQ(Variablen.Vore_BerufsGG_01, QStringLiteral("selbständiger"));
}

TEST_F(PersonTab, OfferListWithOnlyTheReservedRowsOpensNoWindow)
{
    // Writes no offers, so the table holds just its reserved rows. They must not count as offers:
    // the notice appears and the browser stays closed.
    writeOffers({});
    p->Comm_Angebote_01_Action();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Zur Zeit sind keine gespeicherten Angebote vorhanden!")});
    EXPECT_TRUE(modalWindows.isEmpty());
}

TEST_F(PersonTab, OfferListFillsTheBrowserAndSelectsTheLastOffer)
{
    // Three offers, the second without a birth date. The last one has no contract start, which is
    // no reason to leave it out; it only gives an empty cell.
    writeOffers({{"Merker 1", "Anna", "Mustermann", "1965-03-07", "2026-12-01"},
                 {"ohne", "Otto", "Ohne", QVariant(), "2026-12-02"},
                 {"Merker 3", "Berta", "Beispiel", "1971-10-12", QVariant()}});
    QList<QStringList> listed;
    // Neither a row nor Qt's usual -1 for no selection, so the value shows whether the callback
    // below has run at all.
    int selected = -2;
    modalAnswer = [&](QDialog* w) {
        // The keyword "class" makes the name refer to the type even where something else with the
        // same name would hide it.
        auto* browser = qobject_cast<class Angebote*>(w);
        for (int i = 0; i < browser->rowCount(); ++i) {
            QStringList cells;
            for (int col = 0; col < 6; ++col)
                cells << browser->cellText(i, col);
            listed << cells;
        }
        selected = browser->selectedRow();
        return 0;
    };
    p->Comm_Angebote_01_Action();
    ASSERT_EQ(modalWindows, QStringList{QStringLiteral("Angebote")});
    ASSERT_EQ(listed.size(), 2) << "the offer without a birth date is left out";
    // Numbering starts at 3 because the reserved rows come first, and the second entry is 5 since
    // the skipped offer keeps its 4. Dates are stored with hyphens and shown with slashes.
    EXPECT_EQ(listed[0], (QStringList{"3", "Merker 1", "Anna", "Mustermann", "1965/03/07", "2026/12/01"}));
    EXPECT_EQ(listed[1], (QStringList{"5", "Merker 3", "Berta", "Beispiel", "1971/10/12", ""}));
    // Rows count from 0, so 1 is the last of the two listed offers.
    EXPECT_EQ(selected, 1);
    // Again: the list is rebuilt, not appended to.
    listed.clear();
    p->Comm_Angebote_01_Action();
    EXPECT_EQ(listed.size(), 2);
}

TEST_F(PersonTab, OfferListReportsDatabaseFaults)
{
    // No offers have been written yet, so the database cannot be opened at this point. Only the
    // start of the message is compared, because the technical text after the line break comes from
    // the database layer.
    p->Comm_Angebote_01_Action();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts()[0].startsWith(
        QStringLiteral("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.\n")));
    messages->entries.clear();
    writeOffers({{"m", "A", "B", "1965-03-07", QVariant()}});
    // Now the file opens but the query fails, which is a different fault with its own message. In
    // both cases no browser window may appear.
    runSql(QStringLiteral("DROP TABLE Kunden"));
    p->Comm_Angebote_01_Action();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Datenbankfehler: Die Datei \"kd.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                                            "Technische Angabe: no such table: Kunden")});
    EXPECT_TRUE(modalWindows.isEmpty());
}

TEST_F(PersonTab, WeiterShowsTheIncomeTab)
{
    p->Comm_Weiter_01_Action();
    EXPECT_EQ(window()->TabPanel1->currentIndex(), 1);
}

// While an entry is typed the field shows where the typing goes; once the adviser moves on,
// a name or address wider than its field shows its beginning, whichever way the focus leaves.
TEST_F(PersonTab, ALongEntryShowsItsStartOnceTheEntryEnds)
{
    ASSERT_TRUE(startUp());
    // Focus and key events need a shown and active window; without one the checks on hasFocus
    // would say nothing, so the test ends here if that fails.
    ASSERT_TRUE(showActive(window()));
    const struct {
        TextEditField* field;
        QString typed;
    } entries[] = {
        // Typed key by key, so spelt without umlauts.
        {p->boxe_Vorname_01, QStringLiteral("Maximiliane-Charlotte Friederike Sophie")},
        {p->boxe_Name_01, QStringLiteral("Hohenzollern-Schmidt-Luedenscheidt-Brauer")},
        {p->boxe_Strasse_01, QStringLiteral("Hauptstrasse 123, Hinterhaus links, 3. OG")},
        {p->boxe_Ort_01, QStringLiteral("Frankfurt am Main-Sachsenhausen")},
    };
    for (bool backwards : {false, true}) {
        // Shift-Tab from the first field keeps it, the tab chain's start.
        for (const auto& e : std::span(entries).subspan(backwards ? 1 : 0)) {
            const std::string name = e.field->objectName().toStdString();
            clickAndType(e.field, e.typed);
            EXPECT_EQ(e.field->text(), e.typed) << name;
            // While the entry lasts the cursor stands behind the last character, so a text wider
            // than the field shows its end. Only leaving the field may bring the beginning back
            // into view.
            EXPECT_EQ(e.field->cursorPosition(), e.typed.size()) << name << ": typing goes on at the end";
            // Shift-Tab arrives in Qt as its own key, Backtab, with the shift modifier, so both
            // are sent together. The second round types into fields filled in the first and still
            // expects just the typed text.
            QTest::keyClick(e.field, backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_FALSE(e.field->hasFocus()) << name;
            EXPECT_TRUE(showsItsStart(e.field)) << name << (backwards ? " after Shift-Tab" : " after Tab");
        }
    }
    // A click elsewhere ends the entry as well.
    clickAndType(p->boxe_Name_01, entries[1].typed);
    // Here the focus leaves by mouse, with no Tab involved. The remembered name must still be the
    // whole text and not the part that fits the field.
    QTest::mouseClick(p->boxe_Vorname_01, Qt::LeftButton);
    EXPECT_TRUE(showsItsStart(p->boxe_Name_01));
    EXPECT_EQ(Variablen.Vore_Name_01, entries[1].typed);
}

// Code that writes a field's text (a load, the calculation, a field rewriting its value): a
// field the adviser is not in shows the start of it, also when the text stays the same; in
// the field being edited the cursor and the selection stay while the text stays, and the
// cursor goes behind a new text.
TEST_F(PersonTab, ATextSetByCodeShowsItsStartUnlessTheFieldIsBeingEdited)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    const QString name = QStringLiteral("Hohenzollern-Schmidt-Lüdenscheidt-Brauer");
    const QString street = QStringLiteral("Hauptstraße der Kurfürsten-Residenz 112a");
    clickAndType(p->boxe_Strasse_01, street);
    // Clicking into the name field also ends the entry in the street field, so from here on only
    // the name is being edited.
    clickAndType(p->boxe_Name_01, name);
    // The adviser selects "zoll" from its end to its start.
    QTest::keyClick(p->boxe_Name_01, Qt::Key_Home);
    // Nine steps from the start put the cursor behind "Hohenzoll". Four steps back with Shift
    // select "zoll" and leave the cursor at its start, position 5, which is the position checked
    // later.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(p->boxe_Name_01, Qt::Key_Right);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(p->boxe_Name_01, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(p->boxe_Name_01->selectedText(), QStringLiteral("zoll"));

    // The three fields have different types and different setters, so each row brings its own way
    // to set the same content again, and the common base class is enough for the checks.
    const struct {
        XEditField* field;
        std::function<void()> setAgain;
    } notEdited[] = {
        {p->boxe_Strasse_01, [&] { p->boxe_Strasse_01->setText(street); }},
        {p->boxe_Endalter_01, [&] { p->boxe_Endalter_01->SetValue(p->boxe_Endalter_01->value()); }},
        {p->boxe_Gebdat_01, [&] { p->boxe_Gebdat_01->SetValue(Variablen.Rewe_Gebdat_01); }},
    };
    for (const auto& f : notEdited) {
        const QString before = f.field->text();
        // Moves the cursor away from the start first; otherwise a setter that does nothing for an
        // unchanged text would pass as well.
        f.field->setCursorPosition(2);  // where a click left it
        f.setAgain();
        EXPECT_EQ(f.field->text(), before) << f.field->objectName().toStdString();
        EXPECT_TRUE(showsItsStart(f.field)) << f.field->objectName().toStdString() << ": cursor at " << f.field->cursorPosition();
    }

    ASSERT_TRUE(p->boxe_Name_01->hasFocus());
    p->boxe_Name_01->setText(name);
    EXPECT_EQ(p->boxe_Name_01->selectedText(), QStringLiteral("zoll"));
    // Still 5, the start of the selection: writing the same text again must not disturb someone
    // who is editing. The new text below has six letters, so the cursor goes to 6 and the
    // selection is dropped.
    EXPECT_EQ(p->boxe_Name_01->cursorPosition(), 5);
    p->boxe_Name_01->setText(QStringLiteral("Müller"));
    EXPECT_FALSE(p->boxe_Name_01->hasSelectedText());
    EXPECT_EQ(p->boxe_Name_01->cursorPosition(), 6);
}

// Entering a field by Tab selects its whole text for an entry that replaces it; a long
// text still reads from its first letter, and the entry replaces all of it.
TEST_F(PersonTab, AFieldEnteredByTabShowsTheStartOfItsSelectedText)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    const QString street = QStringLiteral("Hauptstraße der Kurfürsten-Residenz 112a");
    clickAndType(p->boxe_Strasse_01, street);
    QTest::keyClick(p->boxe_Strasse_01, Qt::Key_Tab);
    ASSERT_FALSE(p->boxe_Strasse_01->hasFocus());
    // Sent to whichever widget received the focus from Tab, so the test does not depend on which
    // control follows the street field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(p->boxe_Strasse_01->hasFocus());
    EXPECT_EQ(p->boxe_Strasse_01->selectedText(), street);
    // Selecting everything would normally leave the cursor at the end and scroll a long text to
    // its last letters. The selection therefore has to run towards the start, with the cursor in
    // front.
    EXPECT_TRUE(showsItsStart(p->boxe_Strasse_01)) << "cursor at " << p->boxe_Strasse_01->cursorPosition();
    // Typed without a click, because a click would remove the selection and the new text would
    // land inside the old one.
    typeKeys(p->boxe_Strasse_01, QStringLiteral("Am Markt 1"));
    EXPECT_EQ(p->boxe_Strasse_01->text(), QStringLiteral("Am Markt 1"));
}

TEST_F(PersonTab, Screenshot)
{
    {
        // Start is held so that choosing groups and marital status does not set off the handlers
        // that rebuild lists and change other tabs. The guard ends with the inner block, before
        // the picture is saved.
        const StartGuard hold;
        p->boxe_Vorname_01->setText(QStringLiteral("Anna"));
        p->boxe_Name_01->setText(QStringLiteral("Mustermann"));
        choose(p->Comb_Sex_01, QStringLiteral("Frau"));
        p->boxe_Gebdat_01->setText(QStringLiteral("07.03.1965"));
        choose(p->Comb_FamStand_01, QStringLiteral("verheiratet"));
        p->boxe_Strasse_01->setText(QStringLiteral("Lindenstraße 12"));
        p->boxe_PLZ_01->setText(QStringLiteral("80331"));
        p->boxe_Ort_01->setText(QStringLiteral("München"));
        choose(p->Comb_BLand_01, QStringLiteral("Bayern"));
        choose(p->Comb_Veranl_01, QStringLiteral("Splitting"));
        p->Comb_BerufsGr_01->clear();
        p->Comb_BerufsGr_01->addItems(clientGroupRows);
        choose(p->Comb_BerufsGr_01, QStringLiteral("Arbeitnehmer"));
        p->boxe_Endalter_01->SetValue(67);
        p->boxe_VornamG_01->setText(QStringLiteral("Bernd"));
        p->boxe_NameG_01->setText(QStringLiteral("Mustermann"));
        p->boxe_GebdatG_01->setText(QStringLiteral("20.11.1963"));
        p->Comb_BerufsGG_01->clear();
        p->Comb_BerufsGG_01->addItems(QStringList{"nicht berufstätig"} + clientGroupRows);
        choose(p->Comb_BerufsGG_01, QStringLiteral("Selbständiger"));
        p->AngGatte1->show();  // as the spouse switch shows it for a married couple
    }
    saveScreenshot(p, QStringLiteral("TabPerson"));
}
