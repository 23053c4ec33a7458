// The income tab, the tax details and the health-insurance estimator, driven through
// their handlers on the real windows.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "controls/CheckboxControl.h"
#include "controls/ControlsState.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/KV_Ermittlung.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

namespace {

// Works on the real forms with validation switched on. The tests drive a field through enter()
// when the handlers and rules should run and through fill() or a quiet select() when they should
// not, then compare the field's text with the values in Variablen and the recorded messages.
class IncomeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base goes first: it provides the window used below, and the values set afterwards
        // are the ones the tests start from.
        MainWindowTest::SetUp();
        Controls.DoValidate = true;
        // With 1 the income threshold is 8.006,00; the tests that need the joint threshold of
        // 16.011,00 set 2.
        Variablen.Rewe_Veranl_01 = 1;
        // A start in 2027 puts the client's minimum of 5.400,12 in force. Tests that want the
        // threshold alone move the start to 2012.
        Variablen.Rewe_VersBeg_01 = QDate(2027, 1, 1);
        // Both pointers are borrowed from windows that live elsewhere; the fixture does not delete
        // them.
        tab = window()->tEinkommen;
        steuer = Details_Gehalt()->tSteuer;
    }

    // What the user does: type into the field and leave it.
    static void enter(NumberEditField* field, const QString& text)
    {
        // The text alone is a half-typed entry. CheckNumber() stands for leaving the field: it
        // formats the text, so "1200" becomes "1.200,00", and applies the field's rules, which may
        // replace the amount and record a message.
        field->setText(text);
        field->CheckNumber();
    }

    // Sets a field as code that fills the form does: no handler runs.
    static void fill(NumberEditField* field, double value)
    {
        // The guard lasts until the function returns, so it covers SetValue(); handlers that run
        // while it is held take nothing over.
        const StartGuard filling;
        field->SetValue(value);
    }

    // Quiet selection stands for a form being filled, the other for the user's choice. Qt reports
    // an index change only if the index differs, so choosing the row that is already current runs
    // no change handler in either case.
    static void select(QComboBox* box, int row, bool quietly)
    {
        if (quietly) {
            // The guard has to be alive during setCurrentIndex(), because the change signal is
            // delivered within that call.
            const StartGuard filling;
            box->setCurrentIndex(row);
        } else {
            box->setCurrentIndex(row);
        }
    }

    // Returns what has been recorded since the entries were last cleared, in order. Tests that run
    // a table clear the entries before each row, or the messages of earlier rows would be counted
    // too.
    QStringList messageTexts() const { return messages->texts(); }

    TabEinkommen* tab = nullptr;
    TabSteuer* steuer = nullptr;
};

// Compared as whole texts, so the wording and the amounts in German number format are both part of
// the expectation.
const QString thresholdSingle =
    QStringLiteral("Bei einem Einkommen unter 8.006,00 EUR können keine Steuervorteile über die Basisrente erzielt werden!");
const QString minimumClient = QStringLiteral("Einkommen unter 5.400,12 EUR können nicht vorgegeben werden.");

// --- Gross income -------------------------------------------------------------------

TEST_F(IncomeTest, SingleIncomeBelowThresholdIsRaisedWithOneMessage)
{
    // StbAV comes off the stored income but not off the shown one: the field is raised to 8.006,00
    // while 8006 - 500 = 7506 is stored.
    Variablen.Rewe_StbAV_01 = 500;
    Variablen.Rewe_VersBeg_01 = QDate(2012, 1, 1);  // no minimum
    enter(tab->boxe_JBrutto_01, QStringLiteral("5000"));
    EXPECT_EQ(messageTexts(), QStringList{thresholdSingle});
    EXPECT_EQ(tab->boxe_JBrutto_01->text(), QStringLiteral("8.006,00"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01, 8006 - 500);
    // The remembered text is the amount after raising, not the "5000" that was typed.
    EXPECT_EQ(Variablen.Vore_JBrutto_01, QStringLiteral("8.006,00"));
}

TEST_F(IncomeTest, GrossIncomeTable)
{
    // One entry into a gross income field and its outcome. `texts` is compared as a list, so the
    // order of the messages counts as well as their number.
    struct Case {
        bool spouse;      // the spouse's field, else the client's
        qint32 veranl;
        double other;     // the other person's stored income
        int contractYear;
        QString typed;
        QString shown;
        QStringList texts;
    };
    const QString splitting = QStringLiteral(
        "Bei einem Einkommen unter 16.011,00 EUR können keine Steuervorteile über die Basisrente erzielt werden!");
    const QString minimumSpouse = QStringLiteral("Einkommen unter 400,01 EUR können nicht vorgegeben werden.");
    // The threshold applies to the sum of both incomes, the minimum to the one typed. 10000 + 6011
    // = 16011 passes without a message; 1000 + 20000 passes the threshold too, yet 1000 is below
    // the minimum and becomes 5.400,12. A single client's 300 fails both, and the larger amount,
    // 8.006,00, stays in the field.
    const Case cases[] = {
        {false, 2, 0, 2012, "10000", "16.011,00", {splitting}},
        {false, 1, 0, 2027, "8006", "8.006,00", {}},           // exactly the threshold
        {false, 2, 6011, 2027, "10000", "10.000,00", {}},      // the sum reaches it
        {false, 2, 20000, 2027, "1000", "5.400,12", {minimumClient}},
        {false, 2, 20000, 2012, "1000", "1.000,00", {}},       // no minimum before 2013
        {false, 1, 0, 2027, "300", "8.006,00", {thresholdSingle, minimumClient}},
        {true, 2, 50000, 2010, "100", "400,01", {minimumSpouse}},  // every contract year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.typed + QStringLiteral(" ") + QString::number(c.contractYear)).toStdString());
        messages->entries.clear();
        NumberEditField* field = c.spouse ? tab->boxe_JBruttoG_01 : tab->boxe_JBrutto_01;
        // The other person's income goes straight into its variable, so that no handler of that
        // field runs and adds messages.
        Variablen.Rewe_Veranl_01 = c.veranl;
        (c.spouse ? Variablen.Rewe_JBrutto_01 : Variablen.Rewe_JBruttoG_01) = c.other;
        Variablen.Rewe_VersBeg_01 = QDate(c.contractYear, 1, 1);
        // Cleared so that no row depends on the text remembered from the row before.
        Variablen.Vore_JBrutto_01.clear();
        Variablen.Vore_JBruttoG_01.clear();
        enter(field, c.typed);
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(messageTexts(), c.texts);
        // StbAV is not set in this test, so the stored income equals the shown amount.
        EXPECT_DOUBLE_EQ(c.spouse ? Variablen.Rewe_JBruttoG_01 : Variablen.Rewe_JBrutto_01, Util::AusleseC(c.shown));
    }
}

TEST_F(IncomeTest, NothingHappensWhileStartIsHeld)
{
    // Held to the end of the test, so leaving the field with 5000, far below the threshold, raises
    // nothing, stores nothing and remembers nothing.
    const StartGuard filling;
    enter(tab->boxe_JBrutto_01, QStringLiteral("5000"));
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01, 0);
    EXPECT_TRUE(Variablen.Vore_JBrutto_01.isEmpty());
}

// Decision: the stored gross income is the entry less StbAV, whichever came first.
TEST_F(IncomeTest, StoredGrossIncomeDoesNotDependOnInputOrder)
{
    // The second StbAV entry shows why the typed amount has to be kept apart from the stored one:
    // 30000 - 2000 = 28000, whereas taking 2000 off the stored 29000 would give 27000. The last
    // entry meets a StbAV already present: 40000 - 2000 = 38000.
    enter(tab->boxe_JBrutto_01, QStringLiteral("30000"));
    enter(steuer->boxe_StbAV_01, QStringLiteral("1000"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01, 29000);

    enter(steuer->boxe_StbAV_01, QStringLiteral("2000"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01, 28000);
    enter(tab->boxe_JBrutto_01, QStringLiteral("40000"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01, 38000);
}

// Decision: a gross-income change leaves an "individuell" contribution as typed.
TEST_F(IncomeTest, IndividualContributionSurvivesGrossIncomeChange)
{
    // Chosen quietly, so the handler for this choice does not run; the field, the stored value and
    // the remembered text are then set by hand to one consistent amount.
    select(steuer->Comb_ArtGRV_01, steuer->Comb_ArtGRV_01->findText(QStringLiteral("individuell")), true);
    {
        const StartGuard filling;
        tab->boxe_GRV_01->setText(QStringLiteral("1.234,00"));
    }
    Variablen.Rewe_GRV_01 = 1234;
    Variablen.Vore_GRV_01 = QStringLiteral("1.234,00");
    enter(tab->boxe_JBrutto_01, QStringLiteral("50000"));
    // The spouse's income is changed as well, since the client's contribution must survive an
    // entry in either field.
    enter(tab->boxe_JBruttoG_01, QStringLiteral("20000"));
    EXPECT_EQ(tab->boxe_GRV_01->text(), QStringLiteral("1.234,00"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 1234);
    EXPECT_EQ(Variablen.Vore_GRV_01, QStringLiteral("1.234,00"));
}

// --- Contribution fields, top rate, legal-status year --------------------------------

TEST_F(IncomeTest, ContributionFieldsStoreOnceAndRememberTheirText)
{
    enter(tab->boxe_BasisBtg_01, QStringLiteral("1200"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BasisBtg_01, 1200);
    EXPECT_EQ(Variablen.Vore_BasisBtg_01, QStringLiteral("1.200,00"));

    // Unchanged text: nothing is taken over again.
    Variablen.Rewe_BasisBtg_01 = 7;
    enter(tab->boxe_BasisBtg_01, QStringLiteral("1.200,00"));
    // 7 is a marker that matches no typed amount: had the entry been taken over again, 1200 would
    // stand here.
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BasisBtg_01, 7);

    // The spouse's basic pension is taken over only when the user leaves the field.
    tab->boxe_BasisBtgG_01->SetValue(500);
    // SetValue() without CheckNumber() changes the field but not the stored value, which is still
    // at its start value of 0.
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BasisBtgG_01, 0);
    enter(tab->boxe_BasisBtgG_01, QStringLiteral("500"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BasisBtgG_01, 500);
}

TEST_F(IncomeTest, ExistingBasicPensionCountsByTheChosenRow)
{
    {
        // The fields are filled without their handlers, so the stored amounts are set separately
        // below to match them.
        const StartGuard filling;
        tab->boxe_BasisBtg_01->SetValue(1000);
        tab->boxe_BasisBtgG_01->SetValue(500);
    }
    Variablen.Rewe_BasisBtg_01 = 1000;
    Variablen.Rewe_BasisBtgG_01 = 500;
    QComboBox* zw = window()->tModelle->Comb_ZW_01;
    struct Case {
        int row;
        const char* paymentMode;
        double basis, bl;
    };
    // The two amounts count together, 1000 + 500 = 1500. Row 1 puts the sum into tempBasis, row 0
    // into tempBL and row 2 into neither; with "Einmalbeitrag" row 0 gives nothing as well.
    const Case cases[] = {{1, "monatlich", 1500, 0}, {0, "monatlich", 0, 1500}, {2, "monatlich", 0, 0},
                          {0, "Einmalbeitrag", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        select(zw, zw->findText(QString::fromUtf8(c.paymentMode)), true);
        // Both choices are made quietly so that the explicit call below is what computes the
        // result, even where the row equals the one before.
        select(tab->Comb_bestMBVers_01, c.row, true);
        tab->Comb_bestMBVers_01_Change();
        EXPECT_EQ(Variablen.Rewe_bestRRVers_01, c.row);
        EXPECT_DOUBLE_EQ(Variablen.tempBasis, c.basis);
        EXPECT_DOUBLE_EQ(Variablen.tempBL, c.bl);
    }
}

TEST_F(IncomeTest, LegalStatusYearTakesOverANewRowOnly)
{
    // The form starts on row 1, so a remembered 1 means nothing has changed yet and choosing row 0
    // is a real change.
    Variablen.Vore_StandBer_01 = 1;
    Variablen.Rewe_ZVE_01 = 12345;
    Variablen.EinkommenBerechnet = true;
    tab->Comb_StandBer_01->setCurrentIndex(0);
    EXPECT_EQ(Variablen.Rewe_StandBer_01, QStringLiteral("Stand 01.01.2017"));
    EXPECT_EQ(Variablen.Vore_StandBer_01, 0);
    // The change marks the income as no longer computed but does not compute it again: the taxable
    // income of 12345 stays until someone asks for it.
    EXPECT_FALSE(Variablen.EinkommenBerechnet);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_ZVE_01, 12345);
}

TEST_F(IncomeTest, EmptiedTopRateIsRefilledWithTheCurrentRate)
{
    Variablen.Vore_SPSteuer_01 = QStringLiteral("35,00");  // as loaded
    Variablen.Rewe_SpSteuer_01 = 0.42;
    tab->boxe_SpSteuer_01->setText(QStringLiteral("30"));
    // Setting the text is enough to store this field's rate, with no CheckNumber(). The field
    // shows per cent and the variable holds a fraction: "30" gives 0.30.
    EXPECT_DOUBLE_EQ(Variablen.Rewe_SpSteuer_01, 0.30);
    Variablen.Rewe_SpSteuer_01 = 0.42;
    // An empty field takes its text back from the stored fraction: 0.42 becomes "42,00", not the
    // loaded "35,00" nor the "30" typed last.
    tab->boxe_SpSteuer_01->clear();
    EXPECT_EQ(tab->boxe_SpSteuer_01->text(), QStringLiteral("42,00"));
}

TEST_F(IncomeTest, ColoursSwapOnTheSectionTitles)
{
    // The three colours differ in every channel, so a mixed-up argument cannot pass. One label
    // takes c1 as ground and c2 as text, the other the reverse.
    const QColor c1(1, 2, 3), c2(4, 5, 6), c3(7, 8, 9);
    tab->SetColors(c1, c2, c3);
    EXPECT_EQ(tab->Labv_AktJahr_01->BackgroundColor, c1);
    EXPECT_EQ(tab->Labv_AktJahr_01->TextColor, c2);
    EXPECT_EQ(tab->Labt_BeitragLG_01->BackgroundColor, c2);
    EXPECT_EQ(tab->Labt_BeitragLG_01->TextColor, c1);
}

TEST_F(IncomeTest, FormHasItsControlsInTwoBatches)
{
    // The count and the position of Comb_StandBer_01 pin the order in which controls are
    // registered: one added before it shifts the index.
    EXPECT_EQ(tab->controls.inOrder().size(), 58u);
    EXPECT_EQ(tab->controls.inOrder()[50]->objectName(), QStringLiteral("Comb_StandBer_01"));
    EXPECT_EQ(tab->Comb_bestMBVers_01->currentIndex(), 2);
    EXPECT_EQ(tab->Comb_StandBer_01->currentIndex(), 1);
    // isVisibleTo(tab) tells whether the control would show if the tab were shown, so the check
    // works on a form that is not on screen.
    EXPECT_FALSE(tab->AngGatte2->isVisibleTo(tab));
    EXPECT_FALSE(tab->boxe_GRV_01->isEnabled());
    EXPECT_EQ(tab->boxe_JBrutto_01->geometry(), QRect(359, 20, 160, 22));
    // geometry() is relative to the direct parent; mapTo() gives the position on the tab wherever
    // the field is nested.
    EXPECT_EQ(tab->boxe_JBruttoG_01->mapTo(tab, QPoint(0, 0)), QPoint(359, 239));
}

// Decision: "Abbruch" in the memo prompt saves nothing and confirms nothing.
TEST_F(IncomeTest, CancelledMemoPromptConfirmsNothing)
{
    // modalAnswer runs in place of the user when a modal window opens. Here it sets what a
    // cancelled prompt leaves behind and returns 0.
    modalAnswer = [](QDialog*) {
        Variablen.MStop = true;
        Variablen.Merker2 = 1;
        return 0;
    };
    tab->Comm_Beenden_011->click();
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Merkerabfrage")});
    EXPECT_FALSE(messageTexts().contains(QStringLiteral("Das Angebot wurde gespeichert.")));
}

// --- Tax details window ---------------------------------------------------------------

TEST_F(IncomeTest, TaxDetailsFormIsComplete)
{
    EXPECT_EQ(steuer->controls.inOrder().size(), 93u);
    EXPECT_FALSE(steuer->RectVADEt->isVisibleTo(steuer));
    EXPECT_TRUE(steuer->boxe_SonsVors_01->isEnabled());
    EXPECT_EQ(steuer->boxe_KVSatz_01->text(), QStringLiteral("14,6"));
    EXPECT_EQ(steuer->boxe_RVLVKap_01->mapTo(steuer, QPoint(0, 0)), QPoint(821, 401));
    EXPECT_EQ(Details_Gehalt()->windowTitle(), QStringLiteral("Lintava - Zelv Morvik! - Erweiterte Einkommenserfassung"));
    // Details_Gehalt() hands out the window without showing it, which lets the tests work on its
    // form unseen.
    EXPECT_FALSE(Details_Gehalt()->isVisible());
}

TEST_F(IncomeTest, RateFieldsAcceptTenToTwenty)
{
    struct Case {
        const char* typed;
        const char* shown;
        double stored;
        int messageCount;
    };
    // Both limits belong to the valid range. Just outside it, at 9,9 and 20,1, the field falls
    // back to 14,6, stores that value and gives one message.
    const Case cases[] = {{"10", "10,0", 10, 0}, {"20", "20,0", 20, 0}, {"9,9", "14,6", 14.6, 1}, {"20,1", "14,6", 14.6, 1}};
    for (NumberEditField* field : {steuer->boxe_KVSatz_01, steuer->boxe_KVSatzG_01}) {
        // A reference, so that one loop can check the variable that belongs to each of the two
        // fields.
        double& stored = field == steuer->boxe_KVSatz_01 ? Variablen.Rewe_KVSatz_01 : Variablen.Rewe_KVSatzG_01;
        for (const Case& c : cases) {
            SCOPED_TRACE(field->objectName().toStdString() + " " + c.typed);
            messages->entries.clear();
            enter(field, QString::fromUtf8(c.typed));
            EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
            EXPECT_DOUBLE_EQ(stored, c.stored);
            // The size is asserted before front() is used, since front() on an empty list is
            // undefined.
            ASSERT_EQ(messageTexts().size(), c.messageCount);
            if (c.messageCount) {
                EXPECT_EQ(messageTexts().front(), QStringLiteral("Bitte geben Sie den Krankenversicherungssatz (keine "
                                                                 "Zuschläge) zwischen 10% und 20% vor!"));
            }
        }
    }
}

TEST_F(IncomeTest, RateSetByCodeIsStoredWithoutTheRule)
{
    // The range is a rule of leaving the field, not of storing: 25 lies above the limit of 20, yet
    // SetValue() stores it without a message.
    steuer->boxe_KVSatz_01->SetValue(25);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVSatz_01, 25);
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(IncomeTest, OtherProvisionExpensesSum)
{
    struct Case {
        double each[6];  // RVLVKap, RVOKap, Riester, HUR, BtgAV, BtgBU; negative: empty
        const char* shown;
        double stored;
    };
    // The first amount counts at 88 per cent, the other five in full: 1234.56 x 0.88 = 1086.4128,
    // rounded to 1086.41, and 880 + 5 x 1000 = 5880. With every field empty the sum is shown as
    // "0,00", not left blank.
    const Case cases[] = {
        {{1234.56, -1, -1, -1, -1, -1}, "1.086,41", 1086.41},
        {{1000, 1000, 1000, 1000, 1000, 1000}, "5.880,00", 5880},
        {{-1, -1, -1, -1, -1, -1}, "0,00", 0},
    };
    NumberEditField* fields[] = {steuer->boxe_RVLVKap_01, steuer->boxe_RVOKap_01, steuer->boxe_Riester_01,
                                 steuer->boxe_HUR_01, steuer->boxe_BtgAV_01, steuer->boxe_BtgBU_01};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        for (int i = 0; i < 6; ++i) {
            // A negative amount in the table stands for an empty field, which is not the same
            // input as a typed 0.
            if (c.each[i] < 0)
                fields[i]->clear();
            else
                fill(fields[i], c.each[i]);
        }
        // fill() runs no handler, so the sum has to be asked for here; the next test covers the
        // way in which an entry updates it.
        steuer->SonstVABer();
        EXPECT_EQ(steuer->boxe_SonsVors_01->text(), QString::fromUtf8(c.shown));
        EXPECT_DOUBLE_EQ(Variablen.Rewe_SonsVors_01, c.stored);
    }
}

TEST_F(IncomeTest, DetailEntryUpdatesTheSumAndStoresItself)
{
    // Leaving one detail field does both things: it stores the full 1000 for that field and 1000 x
    // 0.88 = 880 as the new sum.
    enter(steuer->boxe_RVLVKap_01, QStringLiteral("1000"));
    EXPECT_EQ(steuer->boxe_SonsVors_01->text(), QStringLiteral("880,00"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_RVLVKap_01, 1000);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_SonsVors_01, 880);
}

TEST_F(IncomeTest, DetailedEntryShowsTheFrameAndLocksTheSum)
{
    // Row 1 means the sum is built from the details, so the frame with the detail fields appears
    // and the sum field can no longer be typed into. Row 0 has to undo both.
    steuer->Comb_ArtVorsA_01->setCurrentIndex(1);
    EXPECT_TRUE(steuer->RectVADEt->isVisibleTo(steuer));
    EXPECT_FALSE(steuer->boxe_SonsVors_01->isEnabled());
    steuer->Comb_ArtVorsA_01->setCurrentIndex(0);
    EXPECT_FALSE(steuer->RectVADEt->isVisibleTo(steuer));
    EXPECT_TRUE(steuer->boxe_SonsVors_01->isEnabled());
}

// Decision: the detail frame follows the choice also when a load sets it.
TEST_F(IncomeTest, DetailFrameFollowsTheChoiceSetByALoad)
{
    // Quiet selection holds the same guard as code that fills the form, so the frame must not
    // depend on handlers that stop while it is held.
    select(steuer->Comb_ArtVorsA_01, 1, true);
    EXPECT_TRUE(steuer->RectVADEt->isVisibleTo(steuer));
    EXPECT_FALSE(steuer->boxe_SonsVors_01->isEnabled());
}

TEST_F(IncomeTest, PrivatePremiumShowsTheCalculatorAndHintsOnce)
{
    enter(steuer->boxe_KVPVBtrG_01, QStringLiteral("6000"));
    EXPECT_TRUE(steuer->Comm_KVPVBtrE_01->isVisibleTo(steuer));
    EXPECT_EQ(messageTexts().size(), 1);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVPVBtrG_01, 6000);
    // An amount of 0 hides the calculator button again. The messages are not cleared in between,
    // so the size of 1 at the end covers all three entries: the second positive amount gives no
    // further hint.
    enter(steuer->boxe_KVPVBtrG_01, QStringLiteral("0"));
    EXPECT_FALSE(steuer->Comm_KVPVBtrE_01->isVisibleTo(steuer));
    enter(steuer->boxe_KVPVBtrG_01, QStringLiteral("5000"));
    EXPECT_TRUE(steuer->Comm_KVPVBtrE_01->isVisibleTo(steuer));
    EXPECT_EQ(messageTexts().size(), 1);
}

TEST_F(IncomeTest, BasicShareIsStoredNetOfTheEmployerSubsidy)
{
    // The subsidy is set first because the entry is reduced when it is taken over: 4000 - 1500 =
    // 2500.
    Variablen.Rewe_AGZUKVPV_01 = 1500;
    enter(steuer->boxe_KVPVBasis_01, QStringLiteral("4000"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVPVBasis_01, 2500);
}

TEST_F(IncomeTest, PrivateHealthInsuranceHidesTheRateGroup)
{
    steuer->Comb_ArtKV_01->setCurrentIndex(1);
    EXPECT_FALSE(steuer->boxe_KVSatz_01->isVisibleTo(steuer));
    EXPECT_FALSE(steuer->boxe_KVZPro_01->isVisibleTo(steuer));
    // While the rate group is hidden, the stored rate is 0 and the remembered text is "0,0 %",
    // with a per cent sign that the text "14,6" after switching back does not have.
    EXPECT_EQ(Variablen.Vore_KVSatz_01, QStringLiteral("0,0 %"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVSatz_01, 0);
    steuer->Comb_ArtKV_01->setCurrentIndex(0);
    EXPECT_TRUE(steuer->boxe_KVSatz_01->isVisibleTo(steuer));
    EXPECT_EQ(Variablen.Vore_KVSatz_01, QStringLiteral("14,6"));
}

TEST_F(IncomeTest, SocialInsuranceChangeSetsKeineAndPrivat)
{
    // One choice carries over to two other boxes, and their remembered values must follow, or the
    // boxes and Variablen would disagree. Vore_ArtGRV_01 holds the text of the entry, the other
    // two hold row numbers.
    steuer->Comb_Sozpfl_01->setCurrentIndex(1);
    EXPECT_EQ(steuer->Comb_ArtGRV_01->currentText(), QStringLiteral("Keine"));
    EXPECT_EQ(Variablen.Vore_ArtGRV_01, QStringLiteral("Keine"));
    EXPECT_EQ(steuer->Comb_ArtKV_01->currentText(), QStringLiteral("privat"));
    EXPECT_EQ(Variablen.Vore_SozPfl_01, 1);
    EXPECT_EQ(Variablen.Vore_ArtKV_01, 1);
}

TEST_F(IncomeTest, IndividualPensionKindUnlocksTheContributionField)
{
    // The box is in the tax details and the field it unlocks is on the income tab, so this covers
    // a link between two windows.
    steuer->Comb_ArtGRVG_01->setCurrentIndex(steuer->Comb_ArtGRVG_01->findText(QStringLiteral("individuell")));
    EXPECT_TRUE(tab->boxe_GRVG_01->isEnabled());
    EXPECT_EQ(Variablen.Vore_ArtGRVG_01, QStringLiteral("individuell"));
    steuer->Comb_ArtGRVG_01->setCurrentIndex(0);
    EXPECT_FALSE(tab->boxe_GRVG_01->isEnabled());
}

TEST_F(IncomeTest, ChildAllowancesTickChildrenRaised)
{
    steuer->Comb_Kindfrei_01->setCurrentIndex(1);
    EXPECT_TRUE(steuer->Chec_PVKinder_01->Value);
    EXPECT_TRUE(Variablen.Vore_PVKinder_01);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_Kindfrei_01, 0.5);
    // The link works one way: going back to row 0 leaves the tick that row 1 (0.5 allowances) has
    // set.
    steuer->Comb_Kindfrei_01->setCurrentIndex(0);
    EXPECT_TRUE(steuer->Chec_PVKinder_01->Value);
}

TEST_F(IncomeTest, ActivationResetsTheRatesAndShowsTheTopRate)
{
    {
        // The top rate is put on the income tab without its handler; Event_Activate() then copies
        // that text to the details.
        const StartGuard filling;
        tab->boxe_SpSteuer_01->setText(QStringLiteral("42,00"));
    }
    enter(steuer->boxe_KVSatz_01, QStringLiteral("15,5"));
    // Activation puts the rate back to 14,6 in the field and in the store, even though the 15,5
    // entered before lies within the allowed range.
    steuer->Event_Activate();
    EXPECT_EQ(steuer->boxe_KVSatz_01->text(), QStringLiteral("14,6"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_KVSatz_01, 14.6);
    EXPECT_EQ(steuer->boxa_SpSt_01->Text, QStringLiteral("42,00"));
}

TEST_F(IncomeTest, AktZveWritesTheTopRateToBothTabs)
{
    const double zve = steuer->AktZVE();
    EXPECT_DOUBLE_EQ(zve, Variablen.Rewe_ZVE_01);
    EXPECT_TRUE(Variablen.EinkommenBerechnet);
    EXPECT_FALSE(Variablen.MorvikBerechnet);
    // Read after AktZVE(), so that the comparison uses the rate that holds after that run. The
    // rate is a fraction and both forms show per cent, hence the factor 100.
    const QString rate = Util::FormWaehrC(ZelvBASIS::SpitzSteuerSatz * 100);
    EXPECT_EQ(tab->boxe_SpSteuer_01->text(), rate);
    EXPECT_EQ(steuer->boxa_SpSt_01->Text, rate);
}

TEST_F(IncomeTest, AktZveWithoutContractStartGivesZero)
{
    // A null contract start gives 0 as the result, not a value left from an earlier run.
    Variablen.Rewe_VersBeg_01 = QDate();
    EXPECT_DOUBLE_EQ(steuer->AktZVE(), 0);
}

// The names of `wanted` in the order the focus chain from `first` meets them.
static QStringList focusChain(QWidget* first, const QStringList& wanted)
{
    // `first` must not be null. It is looked at before the first step, so it opens the result if
    // its name is wanted.
    QStringList chain;
    QWidget* w = first;
    do {
        // The chain also passes through widgets nobody asked for, so those are skipped. A name
        // already met is not added twice.
        if (wanted.contains(w->objectName()) && !chain.contains(w->objectName()))
            chain.append(w->objectName());
        // Qt's focus chain is a ring, which is why the walk ends when it is back at `first`.
        w = w->nextInFocusChain();
    } while (w != first);
    return chain;
}

TEST_F(IncomeTest, TabOrderFollowsTheForm)
{
    const QStringList wanted = {
        "boxe_JBrutto_01", "Comb_StandBer_01", "boxe_GRV_01", "boxe_BasisBtg_01", "boxe_VWerk_01",
        "boxe_JBruttoG_01", "boxe_GRVG_01", "boxe_BasisBtgG_01", "boxe_VWerkG_01", "Comb_bestMBVers_01",
        "Comm_KindEZ_01", "boxe_SpSteuer_01", "Comm_Zurück_02", "Comm_Beenden_011", "Comm_Beenden_02",
        "Comm_Weiter_02", "Comm_GHDet_01"};
    // The same list filters the chain and states the expected order, so a missing control fails
    // the test just as a misplaced one does.
    EXPECT_EQ(focusChain(tab->boxe_JBrutto_01, wanted), wanted);
}

TEST_F(IncomeTest, TaxDetailsTabOrder)
{
    const QStringList wanted = {
        "Comb_KiStpfl_01", "Comb_Sozpfl_01", "Comb_SozpflG_01", "Comb_ArtGRVG_01", "boxe_KVSatzG_01",
        "Comb_ArtKVG_01", "boxe_KVZProG_01", "Comb_ArtGRV_01", "boxe_KVSatz_01", "boxe_RVLVKap_01",
        "boxe_BtgBU_01", "Comb_ArtKV_01", "boxe_KVPVBtrG_01", "boxe_AGZUKVPV_01", "Comm_KindEZ_0111",
        "boxe_KVPVBasis_01", "Comb_Kindfrei_01", "Comm_KindEZ_011", "boxe_StbAV_01", "boxe_SVbAV_01",
        "Comb_ArtVorsA_01", "Comm_KindEZ_01111", "boxe_SonsVors_01", "boxe_Werbkost_01", "boxe_SonstEK_01",
        "Comm_KindEZ_01", "boxe_Hinzu_01", "boxe_Freib_01", "boxe_ZVE_01", "boxe_KVZPro_01", "Comm_Zurück_03",
        "Comm_Details_01"};
    // The start widget is also the first name of the list; starting elsewhere in the ring would
    // give the same order rotated, and the comparison would fail.
    EXPECT_EQ(focusChain(steuer->Comb_KiStpfl_01, wanted), wanted);
}

TEST_F(IncomeTest, NavigationButtonsOnlySwitchTheTab)
{
    tab->Comm_Weiter_02->click();
    EXPECT_EQ(window()->TabPanel1->currentIndex(), 2);
    // The panel stands on page 2 at this point, so the step to page 0 shows that the button goes
    // to a fixed page and not one page back.
    tab->Comm_Zurück_02->click();
    EXPECT_EQ(window()->TabPanel1->currentIndex(), 0);
    // Neither click takes an entry over: the remembered income is still empty.
    EXPECT_TRUE(Variablen.Vore_JBrutto_01.isEmpty());
}

TEST_F(IncomeTest, WorkExpensesBelowTheLumpSumCountAsTheLumpSum)
{
    // The lump sum is set here so that the test does not depend on the tax year's tables.
    ZelvBASIS::D_PauschWerb = 1000;
    enter(steuer->boxe_Werbkost_01, QStringLiteral("600"));
    // The field keeps the typed 600,00; the lump sum replaces it in the stored value alone.
    EXPECT_EQ(steuer->boxe_Werbkost_01->text(), QStringLiteral("600,00"));
    EXPECT_GE(Variablen.Rewe_Werbkost_01, 1000);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_Werbkost_01, ZelvBASIS::D_Werbkost);
}

// Decision: "Weitere Angaben" raises the work expenses to the lump sum, never lowers them.
TEST_F(IncomeTest, FurtherDetailsKeepLargerWorkExpenses)
{
    ZelvBASIS::D_PauschWerb = 1000;
    // 2500 lies above the lump sum of 1000 and must survive opening the window, while the 300
    // further down is raised to 1.000,00.
    fill(steuer->boxe_Werbkost_01, 2500);
    tab->Comm_GHDet_01_Action();
    // Checked before the second call, which opens the window again.
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Details_Gehalt")});
    EXPECT_EQ(steuer->boxe_Werbkost_01->text(), QStringLiteral("2.500,00"));

    fill(steuer->boxe_Werbkost_01, 300);
    tab->Comm_GHDet_01_Action();
    EXPECT_EQ(steuer->boxe_Werbkost_01->text(), QStringLiteral("1.000,00"));
}

TEST_F(IncomeTest, ClosingTheDetailsOnlyHidesThem)
{
    // The keyword `class` is needed because a function of the same name hides the type. The same
    // holds for KV_Ermittlung below.
    class Details_Gehalt* w = Details_Gehalt();
    w->show();
    w->close();
    EXPECT_FALSE(w->isVisible());
    // The same object comes back after closing, so the tax form that the tests reach through it
    // stays valid.
    EXPECT_EQ(Details_Gehalt(), w);
    EXPECT_FALSE(w->Event_CancelClose(true));
}

TEST_F(IncomeTest, DetailsWindowPlacement)
{
    EXPECT_EQ(Details_Gehalt::placement(QRect(0, 0, 1039, 768), QPoint(30, 40)), QPoint(0, 40));
    // From a width of 1040 on, the results are those of a 1024 x 720 window centred in the area:
    // (1040 - 1024) / 2 = 8 and (768 - 720) / 2 = 24. In the last case the area's left edge is
    // added: 100 + (1280 - 1024) / 2 = 228. At 1039 the window goes to x = 0 and keeps the y of
    // the given point.
    EXPECT_EQ(Details_Gehalt::placement(QRect(0, 0, 1040, 768), QPoint(30, 40)), QPoint(8, 24));
    EXPECT_EQ(Details_Gehalt::placement(QRect(100, 0, 1280, 1024), QPoint(30, 40)), QPoint(228, 152));
}

// Closing with an amount still being typed takes the amount over before hiding.
TEST_F(IncomeTest, ClosingTakesOverAHalfTypedAmount)
{
    class Details_Gehalt* w = Details_Gehalt();
    w->show();
    // The window has to be active for the field to hold the focus, which the assertion below makes
    // sure of before the amount is typed.
    QApplication::setActiveWindow(w);
    steuer->boxe_SonstEK_01->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(steuer->boxe_SonstEK_01->hasFocus());
    steuer->boxe_SonstEK_01->setText(QStringLiteral("2500"));
    // click() does not move the focus as a real mouse press may, so the field has not been left
    // when closing starts, and taking over 2500 is up to the closing itself.
    steuer->Comm_Zurück_03->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_DOUBLE_EQ(Variablen.Rewe_SonstEK_01, 2500);
    EXPECT_EQ(steuer->boxe_SonstEK_01->text(), QStringLiteral("2.500,00"));
}

// --- Estimator --------------------------------------------------------------------------

class EstimatorTest : public IncomeTest {
protected:
    // Opens the estimator from the calculator button; `act` is what the adviser does in it.
    void openEstimator(const std::function<void(class KV_Ermittlung*)>& act)
    {
        // `act` is captured by value because modalAnswer keeps the function after openEstimator()
        // has returned.
        modalAnswer = [act](QDialog* w) {
            // The cast gives null if the window that opens is not the estimator.
            act(qobject_cast<class KV_Ermittlung*>(w));
            return 0;
        };
        // By the time this returns, the modal window has come and gone, so callers can check the
        // results on the next line.
        steuer->Comm_KVPVBtrE_01_Action();
    }

    static void choose(class KV_Ermittlung* w, bool chef, bool ein, bool heil, bool zahn, bool kiefer)
    {
        // The two arrays run in parallel: the order of the boxes must match the order of the
        // parameters. Row 0 of each box means yes, row 1 no.
        QComboBox* boxes[] = {w->Comb_Chefarzt_01, w->Comb_Einbett_01, w->Comb_Heilprak_01, w->Comb_Zahnvers_01,
                              w->Comb_Kiefer_01};
        const bool yes[] = {chef, ein, heil, zahn, kiefer};
        for (int i = 0; i < 5; ++i)
            boxes[i]->setCurrentIndex(yes[i] ? 0 : 1);
    }
};

TEST_F(EstimatorTest, TotalPremiumSplitByBenefitShares)
{
    struct Case {
        double subsidy;
        bool yes[5];
        const char* result;
    };
    // The 600 is set apart first: 6000 - 600 = 5400. With all five benefits 20.41 per cent of that
    // come off, 1102.14, which leaves 4897.86; with the first and the fourth 14.82 per cent,
    // 800.28, which leaves 5199.72. The subsidy does not change the shown result, only what is
    // stored: 4897.86 - 2000 = 2897.86.
    const Case cases[] = {
        {0, {true, true, true, true, true}, "4.897,86"},
        {2000, {true, true, true, true, true}, "4.897,86"},
        {0, {true, false, false, true, false}, "5.199,72"},
        {0, {false, false, false, false, false}, "6.000,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Variablen.Rewe_KVPVBtrG_01 = 6000;
        Variablen.Rewe_AGZUKVPV_01 = c.subsidy;
        // The first two rows end in the same text. Clearing the remembered one keeps the second
        // row from starting with its own result.
        Variablen.vore_KVPVBasis_01.clear();
        openEstimator([&](class KV_Ermittlung* w) {
            w->boxe_PVPBtr_01->SetValue(600);
            // Row 0 works from the total premium and the yes/no boxes; row 1, used in the next
            // test, takes an amount for each benefit.
            w->Comb_ArtKVGBtg_01->setCurrentIndex(0);
            choose(w, c.yes[0], c.yes[1], c.yes[2], c.yes[3], c.yes[4]);
            w->PushButton1->click();
        });
        EXPECT_EQ(steuer->boxe_KVPVBasis_01->text(), QString::fromUtf8(c.result));
        EXPECT_DOUBLE_EQ(Variablen.Rewe_KVPVBasis_01, Util::AusleseC(QString::fromUtf8(c.result)) - c.subsidy);
    }
}

TEST_F(EstimatorTest, SingleBenefitAmounts)
{
    // Without a subsidy the whole 300 + 200 + 0 + 150 + 50 = 700 comes off: 6000 - 700 = 5300.
    // With the subsidy of 2000 the result is 5650, that is, 350 less than the premium. The
    // subsidies are written as doubles because both pairs must have the same type for the list to
    // compile.
    for (const auto& [subsidy, result] : {std::pair{0.0, "5.300,00"}, std::pair{2000.0, "5.650,00"}}) {
        SCOPED_TRACE(result);
        Variablen.Rewe_KVPVBtrG_01 = 6000;
        Variablen.Rewe_AGZUKVPV_01 = subsidy;
        openEstimator([](class KV_Ermittlung* w) {
            w->boxe_PVPBtr_01->SetValue(600);
            w->Comb_ArtKVGBtg_01->setCurrentIndex(1);
            // Checked inside the open window: row 1 swaps the yes/no boxes for amount fields.
            EXPECT_TRUE(w->boxe_Chefarzt_01->isVisibleTo(w));
            EXPECT_FALSE(w->Comb_Chefarzt_01->isVisibleTo(w));
            w->boxe_Chefarzt_01->SetValue(300);
            w->boxe_Einbett_01->SetValue(200);
            w->boxe_HeilPrak_01->SetValue(0);
            w->boxe_Zahnvers_01->SetValue(150);
            w->boxe_Kiefer_01->SetValue(50);
            w->PushButton1->click();
        });
        EXPECT_EQ(steuer->boxe_KVPVBasis_01->text(), QString::fromUtf8(result));
        // After confirming, the kind of entry and the amounts are remembered for the next opening.
        EXPECT_EQ(Variablen.KVPVArt, 1);
        EXPECT_DOUBLE_EQ(Variablen.vore_BChefarzt_01, 300);
        EXPECT_DOUBLE_EQ(Variablen.Beitrag_PVPfl, 600);
    }
}

TEST_F(EstimatorTest, CancelChangesNothing)
{
    // These three values differ from what is entered in the window below, so a take-over despite
    // cancelling would show in at least one of them.
    fill(steuer->boxe_KVPVBasis_01, 1234);
    Variablen.Beitrag_PVPfl = 100;
    Variablen.vore_CChefarzt_01 = 1;
    openEstimator([](class KV_Ermittlung* w) {
        w->boxe_PVPBtr_01->SetValue(600);
        w->Comb_Chefarzt_01->setCurrentIndex(0);
        w->PushButton2->click();
    });
    EXPECT_EQ(steuer->boxe_KVPVBasis_01->text(), QStringLiteral("1.234,00"));
    EXPECT_DOUBLE_EQ(Variablen.Beitrag_PVPfl, 100);
    EXPECT_EQ(Variablen.vore_CChefarzt_01, 1);
}

// Decision: the remembered inputs are loaded once per opening; activation keeps typed values.
TEST_F(EstimatorTest, ActivationKeepsTypedInputs)
{
    Variablen.Beitrag_PVPfl = 300;
    Variablen.KVPVArt = 1;
    Variablen.Rewe_KVPVBtrG_01 = 6000;
    openEstimator([](class KV_Ermittlung* w) {
        EXPECT_EQ(w->boxe_PVPBtr_01->text(), QStringLiteral("300,00"));
        EXPECT_EQ(w->Comb_ArtKVGBtg_01->currentIndex(), 1);
        // Typed but not yet left, so the text is unformatted. Reloading the remembered 300 on
        // activation would replace it with "300,00".
        w->boxe_PVPBtr_01->setText(QStringLiteral("600"));
        w->Event_Activate();  // back from another program
        EXPECT_EQ(w->boxe_PVPBtr_01->text(), QStringLiteral("600"));
        w->PushButton1->click();
    });
    EXPECT_DOUBLE_EQ(Variablen.Beitrag_PVPfl, 600);
}

// --- The spouse's group captions -----------------------------------------------------------

// Where the style writes a group's caption, in the coordinates of the group's window.
QRect captionRect(const QGroupBox* group)
{
    // The option is put together by hand because QGroupBox keeps its own initStyleOption()
    // protected. The fields set here have to match what the group draws, or the style would return
    // a different place for the caption.
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect r = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // The style answers in the group's own coordinates; mapping to the window makes the box fit an
    // image grabbed from that window.
    return QRect(group->mapTo(group->window(), r.topLeft()), r.size());
}

// WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel is made linear before weighting, since the stored sRGB values do not grow in
    // step with light. The three weights add up to 1, so white has a luminance of 1 and black of
    // 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. The result
    // runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well a drawn caption reads: its ground is the colour most of its box shows, its
// letters the pixel that stands out most from it.
double captionContrast(const QImage& drawn, const QRect& box)
{
    // The box must not be empty and must lie within the image: an empty count would have no
    // largest entry to read.
    std::map<QRgb, int> count;
    // QRect::bottom() and right() are the last row and column inside the box, hence <= in both
    // loops.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++count[drawn.pixel(x, y)];
    const QColor ground(std::ranges::max_element(count, {}, &std::pair<const QRgb, int>::second)->first);
    // Starts at the ratio of a colour with itself, so a box of a single colour, with no letters
    // drawn, gives 1 and fails the caller's limit of 4.5.
    double best = 1;
    for (const auto& [rgb, n] : count)
        best = std::max(best, contrast(QColor(rgb), ground));
    return best;
}

// A married client with a working spouse shows the spouse's groups on the income tab and in
// "Weitere Angaben", both on the scheme's dark colour: their captions read at a contrast of
// at least 4.5:1, and the frame around the spouse's details runs clear of its caption.
TEST_F(IncomeTest, TheSpouseCaptionsReadOnTheirDarkGround)
{
    ASSERT_TRUE(startUp());  // the standard row brings the colour scheme
    TabPerson* person = window()->tPerson;
    // Both choices are made on the person tab and have to reach the income tab and the details,
    // where the assertions below wait for the spouse's groups.
    choose(person->Comb_FamStand_01, QStringLiteral("verheiratet"));
    choose(person->Comb_BerufsGG_01, QStringLiteral("Arbeitnehmer"));
    ASSERT_TRUE(tab->AngGatte2->isVisibleTo(tab));
    ASSERT_TRUE(steuer->Rect_Gatte_01->isVisibleTo(steuer));

    window()->show();
    window()->TabPanel1->setCurrentIndex(1);
    const QRect onTab = captionRect(tab->AngGatte2);
    EXPECT_GE(captionContrast(window()->grab().toImage(), onTab), 4.5) << "income tab";

    const QRect inDetails = captionRect(steuer->AngGatte3);
    EXPECT_GE(captionContrast(Details_Gehalt()->grab().toImage(), inDetails), 4.5) << "Weitere Angaben";
    // The frame is mapped to the same window as the caption, so the two rectangles can be
    // compared.
    const QRect frame(steuer->Rect_Gatte_01->mapTo(Details_Gehalt(), QPoint(0, 0)), steuer->Rect_Gatte_01->size());
    // The frame is shrunk by two pixels on each side: a caption that merely touches its line
    // already fails.
    EXPECT_TRUE(frame.adjusted(2, 2, -2, -2).contains(inDetails))
        << "caption " << inDetails.x() << "," << inDetails.y() << " in the frame from " << frame.x() << "," << frame.y();
    saveScreenshot(window(), QStringLiteral("MainWindow_Einkommen_Ehegatte"));
    saveScreenshot(Details_Gehalt(), QStringLiteral("Details_Gehalt_Ehegatte"));
}

// The ink of a drawn text within a box: the first and last column that stand out from the
// box's ground.
std::pair<int, int> inkColumns(const QImage& drawn, const QRect& box)
{
    std::map<QRgb, int> count;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++count[drawn.pixel(x, y)];
    const QColor ground(std::ranges::max_element(count, {}, &std::pair<const QRgb, int>::second)->first);
    // Both stay -1 when no pixel stands out, which lets the caller tell an empty drawing from text
    // starting at column 0.
    int first = -1, last = -1;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y)
            if (contrast(QColor(drawn.pixel(x, y)), ground) > 2) {
                if (first < 0)
                    first = x;
                last = x;
                // One pixel is enough to count a column as ink, so the rest of it is skipped.
                break;
            }
    return {first, last};
}

// "Summe sonstiger ansetzbarer Vorsorgeaufwendungen" is wider than its list: it is drawn
// whole, a little smaller, not cut off before the arrow; the shorter row keeps its size.
TEST_F(IncomeTest, TheOtherProvisionListShowsEachRowWhole)
{
    QComboBox* list = steuer->Comb_ArtVorsA_01;
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The style is asked for the text area of a list that cannot be typed into; the ink is
    // measured within this area, which leaves out the arrow.
    option.editable = false;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    for (int row = 0; row < list->count(); ++row) {
        // Each row is drawn through the box itself, quietly, so that the handlers behind the
        // choice do not run.
        select(list, row, true);
        const QString text = list->currentText();
        const auto [first, last] = inkColumns(list->grab().toImage(), field);
        // Text that is not drawn at all would pass the check on the right edge, so ink is required
        // first.
        ASSERT_GE(first, 0) << text.toStdString();
        // Cut off, the letters run up to the edge the style clips them at.
        EXPECT_LT(last, field.right() - 2) << text.toStdString() << ": ink " << first << "-" << last << " in "
                                            << field.left() << "-" << field.right();
        const double whole = QFontMetricsF(list->font()).horizontalAdvance(text);
        // A text that fits at the list's own font must be drawn at its full width, give or take 3
        // pixels. This catches a shrinking that is applied to every row; for wider rows the edge
        // check above is the test.
        if (whole <= field.width() - 2) {
            EXPECT_NEAR(last - first, whole, 3) << text.toStdString() << ": drawn as designed";
        }
    }
}

// --- Screenshots --------------------------------------------------------------------------

TEST_F(IncomeTest, Screenshots)
{
    {
        // Handlers are held back so that the pictures show these amounts and not computed ones.
        // They are chosen to agree with each other: 4836 + 1200 = 6036 in boxa_vhBtrg_01.
        const StartGuard filling;
        tab->boxe_JBrutto_01->SetValue(52000);
        tab->boxe_GRV_01->SetValue(4836);
        tab->boxe_BasisBtg_01->SetValue(1200);
        tab->boxe_VWerk_01->SetValue(0);
        tab->boxa_JBrutto_02->SetValue(52000);
        tab->boxa_vhBtrg_01->SetValue(6036);
        tab->boxa_zvstEK_01->SetValue(41234);
        tab->boxa_StBelast_01->SetValue(9123.45);
        tab->boxa_AktJahr_01->SetValue(412.5);
        tab->boxa_Potential_01->SetValue(8765.4);
        tab->boxe_SpSteuer_01->setText(QStringLiteral("34,12"));
        steuer->boxe_KVZPro_01->SetValue(1.1);
        steuer->boxe_Werbkost_01->SetValue(1000);
        steuer->boxe_ZVE_01->SetValue(41234);
        steuer->boxa_SpSt_01->Text = QStringLiteral("34,12");
        steuer->Comb_ArtVorsA_01->setCurrentIndex(1);
        steuer->boxe_RVOKap_01->SetValue(1200);
    }
    steuer->applyOtherProvisionEntry();
    const QColor c1(0xFF, 0xFF, 0xFF), c2(0x09, 0x4D, 0x2B), c3(0xF0, 0xFF, 0xFC);
    tab->SetColors(c1, c2, c3);
    steuer->SetColors(c1, c2, c3);
    saveScreenshot(tab, QStringLiteral("TabEinkommen"));
    saveScreenshot(Details_Gehalt(), QStringLiteral("Details_Gehalt"));
    class KV_Ermittlung* estimator = KV_Ermittlung();
    Variablen.Beitrag_PVPfl = 480;
    // Row 1 means no, as in choose(). The remembered values have to be in place before
    // loadRemembered() reads them into the window.
    Variablen.vore_CEinbett_01 = Variablen.vore_CHeilPrak_01 = Variablen.vore_CKiefer_01 = 1;
    estimator->loadRemembered();
    estimator->UpdateNow();
    estimator->SetColors(c1, c2, c3);
    saveScreenshot(estimator, QStringLiteral("KV_Ermittlung"));
}

}  // namespace

namespace {

// Low gross incomes typed into the real main window and left in each way an adviser leaves
// a field: the threshold's message and the minimum's come once each per entry, the
// threshold's first; the field keeps the larger of the two amounts.
class GrossIncomeEntry : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A failed assertion in SetUp() keeps the test body from running against a window that did
        // not start. The window must also be active, because the entries rely on real focus
        // changes.
        ASSERT_TRUE(startUp());
        ASSERT_TRUE(showActive(window()));
    }

    // Looks the field up at each call, so callers need not keep a pointer of their own while tabs
    // change.
    NumberEditField* gross(bool spouse) { return spouse ? income()->boxe_JBruttoG_01 : income()->boxe_JBrutto_01; }

    // The choice is made on the person tab and the helper ends on the income tab, where the
    // callers type. A married client also gets a working spouse, whose income field would
    // otherwise not be there to type into.
    void familyStatus(const QString& status)
    {
        showTab(0);
        choose(person()->Comb_FamStand_01, status);
        if (status == u"verheiratet")
            choose(person()->Comb_BerufsGG_01, QStringLiteral("Arbeitnehmer"));
        showTab(1);
    }
};

TEST_F(GrossIncomeEntry, EachMessageOncePerEntry)
{
    const QString threshold2 =
        QStringLiteral("Bei einem Einkommen unter 16.011,00 EUR können keine Steuervorteile über die Basisrente erzielt werden!");
    const QString minimumSpouse = QStringLiteral("Einkommen unter 400,01 EUR können nicht vorgegeben werden.");
    struct Income {
        bool spouse;
        const char* typed;
    };
    struct Case {
        const char* status;
        std::vector<Income> before;  // typed first, in this order
        Income entry;
        const char* shown;
        QStringList texts;
    };
    const Income client50000{false, "50000"};
    const std::vector<Income> married{client50000, {true, "10000"}};
    // The spouse's amount has to come first: with it, 10000 + 6011 = 16011 passes untouched, while
    // 6011 typed beside an income of 0 would be raised.
    const std::vector<Income> lowClient{{true, "10000"}, {false, "6011"}};  // together just the threshold
    // A low entry is raised by what the other income leaves open: beside 10000 the client gets
    // 16011 - 10000 = 6011, beside 6011 the spouse gets 16011 - 6011 = 10000. Beside 20000 the
    // threshold is met and just the minimum of 5.400,12 applies. Where both messages come, the
    // threshold's amount is the larger one and stays.
    const Case cases[] = {
        {"ledig", {client50000}, {false, "400"}, "8.006,00", {thresholdSingle, minimumClient}},
        {"ledig", {client50000}, {false, "450"}, "8.006,00", {thresholdSingle, minimumClient}},
        {"ledig", {client50000}, {false, "520"}, "8.006,00", {thresholdSingle, minimumClient}},
        {"ledig", {client50000}, {false, "538"}, "8.006,00", {thresholdSingle, minimumClient}},
        {"ledig", {client50000}, {false, "1000"}, "8.006,00", {thresholdSingle, minimumClient}},
        {"ledig", {client50000}, {false, "2000"}, "8.006,00", {thresholdSingle, minimumClient}},
        {"ledig", {client50000}, {false, "6000"}, "8.006,00", {thresholdSingle}},
        {"ledig", {client50000}, {false, "8006"}, "8.006,00", {}},
        {"verheiratet", {{true, "20000"}, client50000}, {false, "1000"}, "5.400,12", {minimumClient}},
        {"verheiratet", married, {false, "538"}, "6.011,00", {threshold2, minimumClient}},
        {"verheiratet", married, {false, "2000"}, "6.011,00", {threshold2, minimumClient}},
        {"verheiratet", married, {false, "5500"}, "6.011,00", {threshold2}},
        {"verheiratet", married, {true, "400"}, "400,01", {minimumSpouse}},
        {"verheiratet", married, {true, "450"}, "450,00", {}},
        {"verheiratet", lowClient, {true, "400"}, "10.000,00", {threshold2, minimumSpouse}},
        {"verheiratet", lowClient, {true, "520"}, "10.000,00", {threshold2}},
        {"verheiratet", lowClient, {true, "2000"}, "10.000,00", {threshold2}},
    };
    // Each way makes the field lose the focus by another path, and all must give the same text and
    // messages. The last opens the details window and does nothing in it.
    const struct {
        const char* way;
        std::function<void(NumberEditField*)> leave;
    } ways[] = {
        {"Return", [](NumberEditField* f) { QTest::keyClick(f, Qt::Key_Return); }},
        {"Tab", [](NumberEditField* f) { QTest::keyClick(f, Qt::Key_Tab); }},
        {"a click into another field", [this](NumberEditField*) { QTest::mouseClick(income()->boxe_BasisBtg_01, Qt::LeftButton); }},
        {"Weitere Angaben", [this](NumberEditField*) { details([](TabSteuer*) {}); }},
    };
    // Starts empty so that the first row sets its status. Rows of equal status stand together in
    // the table, which saves switching tabs for each of them.
    const char* status = "";
    for (const Case& c : cases) {
        if (qstrcmp(status, c.status) != 0)
            familyStatus(QString::fromUtf8(status = c.status));
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(c.status) + (c.entry.spouse ? ", spouse " : ", client ") + c.entry.typed + " left by " + w.way);
            // Typed again for every way, because the entry of the way before has changed one of
            // the incomes.
            for (const Income& i : c.before)
                typeInto(gross(i.spouse), QString::fromUtf8(i.typed));
            ASSERT_TRUE(gross(c.entry.spouse)->isVisible());
            // Cleared after the preparing entries, so that a message they may cause is not counted
            // as one of the tested entry.
            messages->entries.clear();
            NumberEditField* field = gross(c.entry.spouse);
            clickAndType(field, QString::fromUtf8(c.entry.typed));
            w.leave(field);
            // The focus the minimum asks back comes; then the adviser moves on.
            QTest::qWait(10);
            // Leaves the field a second time if the focus has come back to it. The amount is
            // already raised by then, so no message may be added.
            QTest::mouseClick(income()->boxe_BasisBtg_01, Qt::LeftButton);
            EXPECT_EQ(field->text().toStdString(), c.shown);
            EXPECT_EQ(messages->texts().join(u'|').toStdString(), c.texts.join(u'|').toStdString());
            // The conditional binds more loosely than the plus sign, so StbAV is added back to the
            // client's income alone; the spouse's is compared as stored.
            EXPECT_DOUBLE_EQ(c.entry.spouse ? Variablen.Rewe_JBruttoG_01 : Variablen.Rewe_JBrutto_01 + Variablen.Rewe_StbAV_01,
                             Util::AusleseC(field->text()));
        }
    }
}

}  // namespace
