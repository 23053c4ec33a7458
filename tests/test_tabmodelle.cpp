// The models tab driven through its handlers on the real main window.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinkommen.h"
#include "input/TabPerson.h"
#include "input/TabModelle.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "social/Tarife.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "tax/ZelvEK.h"

namespace {

// Rows count from 0 here, so row 0 is the first contract year. Variablen.vore_Ebtg holds that same
// year at index 1, which is why the premium tests write index 1 and then read row 0.
double cell(int row, int column) { return ZelvBASIS::MorvikVerlauf(row, column); }

// Fixture for handlers that work mostly on globals: Variablen, Tarife and ZelvBASIS. A test puts
// its starting values there, works a control and reads back both the globals and the form. The
// recorders used below (messages, modalWindows, opened) and the modalAnswer hook come with the
// support header.
class TabModelleTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the tab is fetched from window() right after
        // it. A test that reads tm before this point would find a null pointer.
        MainWindowTest::SetUp();
        tm = window()->tModelle;
    }

    // A couple with a 30-year plan, computed as the main window's recalculation would.
    void computedClient()
    {
        // The plan length comes first, then the income, then the models. The tests read the sums,
        // contributions and table rows that these calls leave behind, so they call this helper
        // before touching a model box or a premium.
        planfall::ImFenster(30);
        ZelvBASIS::ZelvEK();
        ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
        // Raised explicitly so that a test which checks the flag afterwards starts from true,
        // whatever the calculation left in it.
        Variablen.MorvikBerechnet = true;
    }

    // What the field does when the adviser commits a typed amount.
    static void type(NumberEditField* field, const QString& text)
    {
        // Two steps on purpose: setText only puts the characters in, and CheckNumber then does the
        // commit. The payment mode test uses setText alone where an amount should stand in the
        // field without having been committed.
        field->setText(text);
        field->CheckNumber();
    }

    static void click(CheckboxControl* box)
    {
        // The value is turned before the signal goes out, so a slot connected directly to Action
        // already finds the new state. Tests that only need a box ticked as a starting point call
        // setvalue instead.
        box->Value = !box->Value;
        emit box->Action();
    }

    // A young Korbelia client whose tariff can be computed.
    static void korbeliaClient()
    {
        // Fills only the globals, not the form. Born on 10 March 1998 and starting on 1 June 2016,
        // the client is 18 at the start and has 44 years to the end age of 62.
        Variablen.Produktgeber = QStringLiteral("Korbelia");
        Variablen.Rewe_Gebdat_01 = QDate(1998, 3, 10);
        Variablen.Rewe_VersBeg_01 = QDate(2016, 6, 1);
        Variablen.Rewe_Endalter_01 = 62;
    }

    // Matches whole message texts, not parts of them: a message with one differing character
    // counts as 0.
    int count(const QString& text) const { return int(messages->texts().count(text)); }

    TabModelle* tm = nullptr;
};

// Pins the built form down: number and order of controls, geometry, first rows, visibility and tab
// chain. Adding, removing or moving a control means changing the numbers here as well.
TEST_F(TabModelleTest, FormHasEveryControlInCreationOrder)
{
    const auto& order = tm->controls.inOrder();
    // An assertion that ends the test, because the fixed indexes 49 and 50 below would read
    // outside a shorter list.
    ASSERT_EQ(order.size(), 73u);
    EXPECT_EQ(order.front()->objectName(), u"Tarifanzeige");
    EXPECT_EQ(order[49]->objectName(), u"boxe_VersBeg_01");  // end of the first batch
    EXPECT_EQ(order[50]->objectName(), u"Labv_VersBeg_01");
    EXPECT_EQ(order.back()->objectName(), u"Laba_StandHin_01111");
    EXPECT_EQ(tm->size(), QSize(1024, 536));

    // Positions are the container's, also inside the groups.
    struct Place {
        QWidget* w;
        QRect r;
    };
    const Place places[] = {
        {tm->boxe_VersBeg_01, {475, 18, 74, 22}},  {tm->Comb_CoMod_01, {430, 303, 118, 20}},
        {tm->boxa_errbMR_01, {813, 363, 155, 22}}, {tm->Chec_BasDyn_01, {15, 175, 535, 20}},
        {tm->Comm_Beenden_011, {756, 492, 130, 32}},
    };
    // A control inside a group has a pos() relative to that group. mapTo turns the control's own
    // origin into tab coordinates, so grouped and ungrouped controls can be compared with the same
    // kind of rectangle.
    for (const Place& p : places)
        EXPECT_EQ(QRect(p.w->mapTo(tm, QPoint(0, 0)), p.w->size()), p.r) << p.w->objectName().toStdString();

    // Initial rows and states.
    EXPECT_EQ(tm->boxe_VersBeg_01->text(), u"01.03.2016");
    EXPECT_EQ(tm->Comb_WEAusw_01->currentText(), u"6,0%");
    EXPECT_EQ(tm->Comb_erbrMRmZ_01->currentText(), u"3,20%");
    EXPECT_EQ(tm->Comb_ZW_01->currentText(), u"monatlich");
    // isVisibleTo asks whether the control would show if the tab were shown. Plain isVisible would
    // be false for every control as long as the window itself is not on screen, and would tell
    // nothing about the control.
    EXPECT_FALSE(tm->Tarifanzeige->isVisibleTo(tm));
    EXPECT_FALSE(tm->Comb_Tarif_01->isEnabled());
    EXPECT_FALSE(tm->Comm_TrfErg_01->isVisibleTo(tm));

    // The tab chain: a group's members at the group's place, number fields left out.
    const std::pair<QWidget*, QWidget*> chain[] = {
        {tm->Comb_erbrMRmZ_01, tm->boxe_VersBeg_01}, {tm->boxe_VersBeg_01, tm->Comb_CoMod_01},
        {tm->Comb_CoMod_01, tm->Comb_BtrDyn_01},     {tm->Comb_BtrDyn_01, tm->Comb_AltEink_01},
        {tm->Comb_AltEink_01, tm->Comb_ZW_01},       {tm->Comb_ZW_01, tm->Comm_IndEinz_01},
        {tm->Comm_DruPDF_01, tm->Comm_Beenden_011},  {tm->Comm_Beenden_011, tm->Comm_Beenden_03},
    };
    // Compares direct neighbours in Qt's focus chain and skips nothing in between, so a widget
    // that slips in between two listed controls breaks the pair.
    for (const auto& [from, to] : chain)
        EXPECT_EQ(from->nextInFocusChain(), to) << from->objectName().toStdString();
    // With ClickFocus the mouse still reaches the field but Tab passes over it.
    EXPECT_EQ(tm->boxe_IndBtr_01->focusPolicy(), Qt::ClickFocus);
}

// The three model boxes exclude each other like radio buttons, except that the ticked one can be
// unticked again, leaving none. Each click also has to carry the choice into the Vore_ flags and
// refill the three sum fields from the model now ticked.
TEST_F(TabModelleTest, TickingAModelUnticksTheOthersAndShowsItsSums)
{
    computedClient();
    tm->Chec_BasDyn_01->setvalue(true);
    click(tm->Chec_BasPot_01);

    EXPECT_TRUE(tm->Chec_BasPot_01->Value);
    EXPECT_FALSE(tm->Chec_BasDyn_01->Value);
    EXPECT_FALSE(tm->Chec_BasisR_01->Value);
    EXPECT_TRUE(Variablen.Vore_BasPot_01);
    EXPECT_FALSE(Variablen.Vore_BasDyn_01);
    // Makes sure there is a real sum to show. With a sum of 0 the comparisons below could not tell
    // a filled field from an untouched one.
    ASSERT_GT(ZelvBASIS::BeitragsSumPot, 0);
    EXPECT_EQ(tm->boxa_GBtrAufw_01->value(), Util::Runden(ZelvBASIS::BeitragsSumPot, 2));
    EXPECT_EQ(tm->boxa_StFoerd_01->value(), Util::Runden(ZelvBASIS::FoerderungPot, 2));
    // The net amount is rounded after the subtraction, not built from the two rounded fields. With
    // 100.004 and 50.006 the difference 49.998 gives 50.00, whereas 100.00 less 50.01 would give
    // 49.99.
    EXPECT_EQ(tm->boxa_Nettaufw_01->value(),
              Util::Runden(ZelvBASIS::BeitragsSumPot - ZelvBASIS::FoerderungPot, 2));
    // Handlers return early while Start is not 0, so a handler that raises it while it fills the
    // form has to bring it back, or the next click would be ignored.
    EXPECT_EQ(Variablen.Start, 0);

    click(tm->Chec_BasisR_01);
    EXPECT_FALSE(tm->Chec_BasPot_01->Value);
    EXPECT_TRUE(tm->ModInd->isVisibleTo(tm));
    EXPECT_EQ(tm->boxa_GBtrAufw_01->value(), Util::Runden(ZelvBASIS::BeitragsSumInd, 2));

    click(tm->Chec_BasDyn_01);
    EXPECT_FALSE(tm->ModInd->isVisibleTo(tm));
    EXPECT_TRUE(Variablen.Vore_BasDyn_01 && !Variablen.Vore_BasisR_01);

    click(tm->Chec_BasDyn_01);  // unticking the only model empties the sums
    // The text is checked rather than the value, since an emptied field must not be mistaken for
    // one that shows 0,00.
    EXPECT_TRUE(tm->boxa_GBtrAufw_01->text().isEmpty());
    EXPECT_TRUE(tm->boxa_StFoerd_01->text().isEmpty());
    EXPECT_TRUE(tm->boxa_Nettaufw_01->text().isEmpty());
}

TEST_F(TabModelleTest, ContributionBelowTheTariffMinimumIsRaised)
{
    computedClient();
    // Reads the limits of the tariff for 12 payments a year, so the expected minimum comes from
    // the tariff data instead of a number written here. The copy in minimum stays put even if a
    // handler reads other limits later.
    Tarife::Tarifwerte(QStringLiteral("Brenhall"), QStringLiteral("Brenhall Plan Basic"), 12, ZelvBASIS::GR_VBegAlter());
    const double minimum = Tarife::Mindestbeitrag;
    // The typed 0,01 only counts as too low if the minimum lies above it.
    ASSERT_GT(minimum, 0.01);
    // A leftover single premium, there to be cleared: a regular contribution and a single premium
    // exclude each other, so committing the one sets the other to 0, in the number and in the
    // remembered text.
    Variablen.Rewe_IndEB_01 = 500;

    type(tm->boxe_IndBtr_01, QStringLiteral("0,01"));
    EXPECT_EQ(tm->boxe_IndBtr_01->text(), Util::FormWaehrC(minimum));
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, minimum);
    EXPECT_EQ(Variablen.Vore_IndBtr_01, Util::FormWaehrC(minimum));
    EXPECT_EQ(Variablen.Rewe_IndEB_01, 0);
    EXPECT_EQ(Variablen.Vore_IndEB_01, u"0");
    EXPECT_EQ(count(QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!")), 1);
    // Committing a contribution leaves the computed models valid, in contrast to a change of the
    // dynamics row, which drops this flag.
    EXPECT_TRUE(Variablen.MorvikBerechnet);

    type(tm->boxe_IndBtr_01, QStringLiteral("0"));  // 0 is accepted as it is
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, 0);
    // Still the single message from the first entry, so accepting 0 raised no second one.
    EXPECT_EQ(messages->entries.size(), 1u);
}

// Follows one amount through the first plan year. The year has its own 1000; the single premium of
// 12000 makes it 13000. Changing to yearly payment takes the 12000 out again and leaves 1000, and
// going back to the single premium restores 13000 without losing or doubling the year's own
// payment.
TEST_F(TabModelleTest, SinglePremiumMovesInAndOutOfTheFirstYear)
{
    computedClient();
    showTab(2);  // the payment mode is chosen on the models tab, which computes the models
    tm->Comb_ZW_01->setCurrentText(QStringLiteral("Einmalbeitrag"));
    // Rewe_ZW_01 holds the payments per year: 12, 2 or 1 for the regular modes and 0 for the
    // single premium.
    EXPECT_EQ(Variablen.Rewe_ZW_01, 0);
    Variablen.vore_Ebtg[1] = 1000;  // the first year's extra payment of the payment plan

    type(tm->boxe_IndEB_01, QStringLiteral("12000"));  // above the tariff's minimum single premium
    EXPECT_EQ(Variablen.Rewe_IndEB_01, 12000);
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, 0);
    EXPECT_EQ(Variablen.Vore_IndBtr_01, u"0");
    EXPECT_EQ(Variablen.Vore_IndEB_01, u"12.000,00");
    EXPECT_EQ(cell(0, ZelvBASIS::Col::IndExtraPayment), 13000);

    // Typed but not committed. The mode change that follows has to read the amount from the field
    // itself, which is how Rewe_IndBtr_01 gets from 0 to 1200.
    tm->boxe_IndBtr_01->setText(QStringLiteral("1.200,00"));  // above the yearly minimum
    tm->Comb_ZW_01->setCurrentText(QStringLiteral("jährlich"));
    EXPECT_EQ(cell(0, ZelvBASIS::Col::IndExtraPayment), 1000);
    EXPECT_EQ(Variablen.Rewe_IndEB_01, 0);
    EXPECT_EQ(Variablen.Rewe_ZW_01, 1);
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, 1200);
    EXPECT_EQ(Variablen.Vore_ZW_01, u"jährlich");

    // Back to the single premium: the field's amount returns to the first year, beside the
    // year's own extra payment.
    tm->Comb_ZW_01->setCurrentText(QStringLiteral("Einmalbeitrag"));
    // Rewe_IndEB_01 was 0 just before, so the 12000 can only come back from the text still
    // standing in the single premium field.
    EXPECT_EQ(Variablen.Rewe_IndEB_01, 12000);
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, 0);
    EXPECT_EQ(cell(0, ZelvBASIS::Col::IndExtraPayment), 13000);

    // The main window offers the rows of the provider; "vierteljährlich" is not among them here.
    const std::pair<const char*, double> modes[] = {{"monatlich", 12}, {"halbjährlich", 2}, {"jährlich", 1}};
    for (const auto& [text, perYear] : modes) {
        // setCurrentText leaves a fixed list on its row when the text is missing, and choosing the
        // current row signals no change. Starting from the single premium, each entry here moves
        // to another row.
        tm->Comb_ZW_01->setCurrentText(QString::fromUtf8(text));
        EXPECT_EQ(Variablen.Rewe_ZW_01, perYear) << text;
    }
}

TEST_F(TabModelleTest, SinglePremiumBelowTheTariffsMinimumIsRaised)
{
    computedClient();
    tm->Comb_ZW_01->setCurrentText(QStringLiteral("Einmalbeitrag"));  // reads the tariff's limits
    // The literals below depend on exactly this minimum: 10 is raised to 10000, and with the
    // year's own 1000 the first row becomes 11000.
    ASSERT_EQ(Variablen.MinEB, 10000);                                 // Brenhall Plan Basic
    Variablen.vore_Ebtg[1] = 1000;

    type(tm->boxe_IndEB_01, QStringLiteral("10"));
    EXPECT_EQ(tm->boxe_IndEB_01->text(), u"10.000,00");
    EXPECT_EQ(Variablen.Rewe_IndEB_01, 10000);
    EXPECT_EQ(Variablen.Vore_IndEB_01, u"10.000,00");
    EXPECT_EQ(cell(0, ZelvBASIS::Col::IndExtraPayment), 11000);
    EXPECT_EQ(count(QStringLiteral("Der Einmalbeitrag wurde auf den tariflichen Mindestbeitrag angehoben!")), 1);

    // 0 and the minimum itself are taken as they stand.
    for (const char* amount : {"0", "10000"}) {
        // Cleared before each amount so that an empty list afterwards means this very entry was
        // accepted silently. 10000 equals the minimum, so only amounts strictly below it are
        // raised.
        messages->entries.clear();
        type(tm->boxe_IndEB_01, QString::fromUtf8(amount));
        EXPECT_EQ(Variablen.Rewe_IndEB_01, QString::fromUtf8(amount).toDouble()) << amount;
        EXPECT_TRUE(messages->entries.empty()) << amount;
    }
}

TEST_F(TabModelleTest, DynamicsRowGivesAFraction)
{
    computedClient();
    const std::pair<const char*, double> rows[] = {{"5%", 0.05}, {"10%", 0.1}, {"0%", 0}, {"3%", 0.03}};
    for (const auto& [text, fraction] : rows) {
        // The handler drops the flag in each round, so it is raised again; otherwise the later
        // rounds would find it false without the handler having done anything.
        Variablen.MorvikBerechnet = true;
        tm->Comb_BtrDyn_01->setCurrentText(QString::fromUtf8(text));
        // Stored as a fraction, so the row 5% becomes 0.05. EXPECT_DOUBLE_EQ allows for the last
        // bits that converting a percentage can change.
        EXPECT_DOUBLE_EQ(Variablen.Rewe_BtrDyn_01, fraction) << text;
        EXPECT_EQ(Variablen.Vore_BtrDyn_01, QString::fromUtf8(text));
        EXPECT_FALSE(Variablen.MorvikBerechnet);
    }
}

TEST_F(TabModelleTest, CombinationTakesTheComputedModelsContribution)
{
    computedClient();
    // Field and ZelvBASIS::Pot_Beitrag are brought to the same amount before the model is chosen.
    // The 5% on the next line is there to be replaced: Potential has a constant contribution, so
    // the row must fall back to 0%.
    tm->boxa_PotBtr_01->SetValue(ZelvBASIS::Pot_Beitrag);
    tm->Comb_BtrDyn_01->setCurrentText(QStringLiteral("5%"));

    tm->Comb_CoMod_01->setCurrentText(QStringLiteral("Potential"));
    // With a combination chosen the contribution is dictated by the model, so the field is locked
    // and shows the model's amount. The stored number is rounded to two decimals, like the text.
    EXPECT_FALSE(tm->boxe_IndBtr_01->isEnabled());
    EXPECT_EQ(tm->boxe_IndBtr_01->text(), Util::FormWaehrC(ZelvBASIS::Pot_Beitrag));
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, Util::Runden(ZelvBASIS::Pot_Beitrag, 2));
    EXPECT_EQ(tm->Comb_BtrDyn_01->currentText(), u"0%");
    EXPECT_EQ(Variablen.Rewe_BtrDyn_01, 0);
    EXPECT_EQ(tm->Labv_IndBtr_01->Text, u"Konstanter monatlicher Beitrag");
    EXPECT_EQ(Variablen.Vore_CoMod_01, u"Potential");
    EXPECT_EQ(tm->boxa_GBtrAufw_01->value(), Util::Runden(ZelvBASIS::BeitragsSumInd, 2));
    EXPECT_EQ(Variablen.Start, 0);

    tm->boxa_ErstBtr_01->SetValue(ZelvBASIS::Dyn_BeitragErst);
    // Has to be set before the row is chosen, because the choice turns it into a list row: 0.04
    // becomes 4%.
    ZelvBASIS::DynSatz = 0.04;
    tm->Comb_CoMod_01->setCurrentText(QStringLiteral("Dynamik"));
    EXPECT_EQ(tm->Comb_BtrDyn_01->currentText(), u"4%");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_BtrDyn_01, 0.04);
    EXPECT_EQ(tm->boxe_IndBtr_01->text(), Util::FormWaehrC(ZelvBASIS::Dyn_BeitragErst));
    EXPECT_EQ(tm->Labv_IndBtr_01->Text, u"Dynamischer monatlicher Beitrag");

    // A Dynamik increase the list lacks takes the nearest row.
    tm->Comb_CoMod_01->setCurrentText(QStringLiteral("Nein"));
    ZelvBASIS::DynSatz = 0.02;
    tm->Comb_CoMod_01->setCurrentText(QStringLiteral("Dynamik"));
    // For 0.02 the row 3% is one point away and 0% is two, so 3% wins.
    EXPECT_EQ(tm->Comb_BtrDyn_01->currentText(), u"3%");
}

TEST_F(TabModelleTest, SubstituteContractStartFollowsToday)
{
    struct Case {
        QDate today, expected;
    };
    // Up to the 16th the start goes to the 30th of the same month, or to the 28th in February,
    // leap year or not. From the 17th it goes to the 14th of the next month. 16 April 2027 gives
    // 30 April, 17 April gives 14 May, and 20 December runs over into January.
    const Case cases[] = {
        {{2027, 3, 10}, {2027, 3, 30}},  {{2027, 2, 5}, {2027, 2, 28}},  {{2028, 2, 16}, {2028, 2, 28}},
        {{2026, 12, 20}, {2027, 1, 14}}, {{2027, 4, 16}, {2027, 4, 30}}, {{2027, 4, 17}, {2027, 5, 14}},
        {{2027, 1, 31}, {2027, 2, 14}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabModelle::ersatzBeginn(c.today), c.expected) << c.today.toString().toStdString();

    // Through the field: no date typed.
    for (const Case& c : {cases[0], cases[1], cases[3]}) {
        // The substitute date depends on today, so the clock is fixed before the handler runs. The
        // null QDate passed below stands for a text that could not be read as a date.
        platform::Clock::setOverride(QDateTime(c.today, QTime(9, 0)));
        messages->entries.clear();
        tm->boxe_VersBeg_01->setText(QStringLiteral("99.99.x"));
        tm->boxe_VersBeg_01_Validate(QDate(), tm->boxe_VersBeg_01->text());
        EXPECT_EQ(tm->boxe_VersBeg_01->text(), c.expected.toString(QStringLiteral("dd.MM.yyyy")));
        EXPECT_EQ(Variablen.Rewe_VersBeg_01, c.expected);
        EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Bitte geben Sie ein gültiges Datum ein!")});
    }
}

TEST_F(TabModelleTest, ContractStartBefore2016IsRaised)
{
    // Born on 1 March 1970, the client is still 45 on 1 January 2016. The flags, the income of
    // 40000 and the end age limit of 50 are set only so that the handler has something to clear or
    // raise.
    Variablen.Rewe_Gebdat_01 = QDate(1970, 3, 1);
    Variablen.Produktgeber = QStringLiteral("Makler");
    Tarife::MindestEndalter = 50;
    Variablen.TarifBerechnet = Variablen.MorvikBerechnet = Variablen.EinkommenBerechnet = true;
    Variablen.Rewe_ZVE_01 = 40000;

    tm->boxe_VersBeg_01->setText(QStringLiteral("15.06.2015"));
    tm->boxe_VersBeg_01_Validate(QDate(2015, 6, 15), tm->boxe_VersBeg_01->text());
    EXPECT_EQ(tm->boxe_VersBeg_01->text(), u"01.01.2016");
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Eine Rückdatierung vor das Jahr 2016 ist nicht zulässig!")});
    // Everything derived from the start uses the raised date rather than the typed 15.06.2015. The
    // income tab's row is one year ahead of the start: 2016 selects the row of 2017, and 2017
    // below selects that of 2018.
    EXPECT_EQ(Variablen.Rewe_VersBeg_01, QDate(2016, 1, 1));
    EXPECT_EQ(window()->tEinkommen->Comb_StandBer_01->currentText(), u"Stand 01.01.2017");
    EXPECT_EQ(Variablen.Vore_VersBeg_01, u"01.01.2016");
    EXPECT_EQ(Variablen.Alter, 45);
    EXPECT_EQ(Tarife::MindestEndalter, 62);
    EXPECT_EQ(Variablen.Rewe_ZVE_01, 0);
    EXPECT_FALSE(Variablen.TarifBerechnet || Variablen.MorvikBerechnet || Variablen.EinkommenBerechnet);
    EXPECT_EQ(Variablen.Rewe_KVSatz_01, 14.6);

    // The same text once more does nothing.
    tm->boxe_VersBeg_01_Validate(QDate(2016, 1, 1), tm->boxe_VersBeg_01->text());
    // The handler compares the text with the one last accepted and stops when they are equal, so
    // the message count stays at 1.
    EXPECT_EQ(messages->entries.size(), 1u);

    tm->boxe_VersBeg_01->setText(QStringLiteral("01.03.2017"));
    tm->boxe_VersBeg_01_Validate(QDate(2017, 3, 1), tm->boxe_VersBeg_01->text());
    EXPECT_EQ(window()->tEinkommen->Comb_StandBer_01->currentText(), u"Stand 01.01.2018");
    EXPECT_EQ(Variablen.Alter, 46);  // the birthday on the start day does not count yet
    EXPECT_EQ(messages->entries.size(), 1u);

    Variablen.Start = 1;  // while code fills the form nothing is taken
    tm->boxe_VersBeg_01->setText(QStringLiteral("01.03.2019"));
    tm->boxe_VersBeg_01_Validate(QDate(2019, 3, 1), tm->boxe_VersBeg_01->text());
    EXPECT_EQ(Variablen.Rewe_VersBeg_01, QDate(2017, 3, 1));
}

TEST_F(TabModelleTest, RateChoiceStoresTheRateAndItsRow)
{
    tm->Comb_erbrMRmZ_01->setCurrentText(QStringLiteral("4,70%"));
    // Kept in percent, 4.7 and not 0.047, unlike the dynamics rate, which is stored as a fraction.
    // RZ holds a number for the chosen row.
    EXPECT_EQ(Variablen.Rewe_erbrMRmZ_01, 4.7);
    EXPECT_EQ(Variablen.RZ, 3);
    EXPECT_EQ(Variablen.Vore_erbrMRmZ_01, u"4,70%");

    // The row already accepted does nothing.
    Variablen.RZ = 0;
    // The remembered text is set to the row about to be chosen. The list really changes its row,
    // but the handler finds the text already accepted and leaves RZ alone.
    Variablen.Vore_erbrMRmZ_01 = QStringLiteral("1,70%");
    tm->Comb_erbrMRmZ_01->setCurrentText(QStringLiteral("1,70%"));
    EXPECT_EQ(Variablen.RZ, 0);

    const std::pair<const char*, double> growth[] = {{"9,0%", 9}, {"0,0%", 0}, {"3,0%", 3}};
    for (const auto& [text, percent] : growth) {
        tm->Comb_WEAusw_01->setCurrentText(QString::fromUtf8(text));
        EXPECT_EQ(Variablen.Rewe_WEAusw_01, percent) << text;
        EXPECT_EQ(Variablen.Vore_WEAusw_01, QString::fromUtf8(text));
    }
}

// A rate or growth change shows a result only while the tariff calculation's result is valid.
TEST_F(TabModelleTest, TariffResultIsShownOnlyWhileValid)
{
    std::vector<std::pair<qint32, qint32>> shown;
    // The callback takes the place of the result display and records each call. It holds a
    // reference to the local vector, so it must not be called once the test body has ended.
    Tarife::setTarifergebnisseZeigen([&](qint32 row, qint32 rate) { shown.push_back({row, rate}); });
    korbeliaClient();
    Variablen.Rewe_WEAusw_01 = 6;
    ZelvBASIS::Pot_Beitrag = 146;
    // Nothing computed yet: choosing a rate shows nothing.
    tm->Comb_erbrMRmZ_01->setCurrentText(QStringLiteral("4,70%"));
    EXPECT_TRUE(shown.empty());

    // "Tarifergebnis" without a model, then with Potential ticked.
    tm->Comm_TrfErg_01->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Bitte wählen Sie ein Modell aus!")});
    EXPECT_FALSE(Variablen.TarifBerechnet);
    tm->Chec_BasPot_01->setvalue(true);
    tm->Comm_TrfErg_01->click();
    EXPECT_TRUE(Variablen.TarifBerechnet);
    // The calculation fills the result table at the same pair of indexes that the display is then
    // called with. The row follows the growth rate: 6 percent gives row 3 here, and 3 percent
    // gives row 2 in the next test.
    EXPECT_FALSE(Variablen.Wert[3][1].isEmpty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), (std::pair<qint32, qint32>{3, 1}));

    // Shown by the models tab and again by the plan's popup, which follows its row.
    tm->Comb_erbrMRmZ_01->setCurrentText(QStringLiteral("1,70%"));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1], (std::pair<qint32, qint32>{3, 1}));
    EXPECT_EQ(shown[2], (std::pair<qint32, qint32>{3, 1}));

    // Any input change makes the result stale: the next rate change shows nothing.
    tm->Comb_BtrDyn_01->setCurrentText(QStringLiteral("5%"));
    EXPECT_FALSE(Variablen.TarifBerechnet);
    tm->Comb_erbrMRmZ_01->setCurrentText(QStringLiteral("3,20%"));
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(TabModelleTest, GrowthRecomputesAShownKorbeliaResult)
{
    std::vector<std::pair<qint32, qint32>> shown;
    Tarife::setTarifergebnisseZeigen([&](qint32 row, qint32 rate) { shown.push_back({row, rate}); });
    korbeliaClient();
    ZelvBASIS::Pot_Beitrag = 146;
    tm->Chec_BasPot_01->setvalue(true);

    tm->Comb_WEAusw_01->setCurrentText(QStringLiteral("9,0%"));  // no result on screen: stored only
    EXPECT_EQ(Variablen.Rewe_WEAusw_01, 9);
    EXPECT_TRUE(shown.empty());

    // A growth change is only stored as long as no result is showing. Making the display visible
    // switches the handler to computing again, so TarifBerechnet becomes true without a click on
    // the result button.
    tm->Tarifanzeige->show();
    tm->Comb_WEAusw_01->setCurrentText(QStringLiteral("3,0%"));
    EXPECT_TRUE(Variablen.TarifBerechnet);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.back(), (std::pair<qint32, qint32>{2, 1}));
}

TEST_F(TabModelleTest, TariffAndProviderListsClearTheResults)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    Variablen.Rewe_ZW_01 = 12;
    Variablen.MorvikBerechnet = Variablen.TarifBerechnet = true;
    tm->Comb_Tarif_01->addItem(QStringLiteral("Brenhall Plan Invest"));
    // Index 1 is the row just added, behind the one the form already has. Changing the row runs
    // the handler, which drops both result flags and remembers the text.
    tm->Comb_Tarif_01->setCurrentIndex(1);
    EXPECT_FALSE(Variablen.MorvikBerechnet || Variablen.TarifBerechnet);
    EXPECT_EQ(Variablen.Vore_Tarif_01, u"Brenhall Plan Invest");

    tm->Comb_ProdG_01->addItem(QStringLiteral("Brenhall"));
    tm->Comb_ProdG_01->setCurrentIndex(1);
    EXPECT_EQ(Variablen.Vore_ProdG_01, u"Brenhall");
    EXPECT_EQ(Variablen.Produktgeber, u"Brenhall");
}

TEST_F(TabModelleTest, TariffResultNeedsAContributionForIndividuell)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    tm->Chec_BasisR_01->setvalue(true);
    tm->Comm_TrfErg_01->click();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Bitte geben Sie einen Beitrag vor!")});
    // A single premium alone is enough to pass the contribution check, even with no regular
    // contribution.
    Variablen.Rewe_IndEB_01 = 5000;
    tm->Comm_TrfErg_01->click();  // Brenhall has no calculation: nothing happens
    EXPECT_EQ(messages->entries.size(), 1u);
    EXPECT_FALSE(Variablen.TarifBerechnet);
}

TEST_F(TabModelleTest, NoRetirementIncomeAdvantageForcesIndividuell)
{
    computedClient();
    tm->Chec_BasPot_01->setvalue(true);
    // The remembered answer is Ja, so choosing Nein counts as a change. Nein leaves only the
    // individual model: it unticks the other two, ticks Chec_BasisR_01 and disables their group.
    Variablen.vore_AltEink_01 = QStringLiteral("Ja");
    Variablen.TarifBerechnet = Variablen.EinkommenBerechnet = true;

    tm->Comb_AltEink_01->setCurrentText(QStringLiteral("Nein"));
    EXPECT_FALSE(tm->Chec_BasPot_01->Value);
    EXPECT_FALSE(tm->Chec_BasDyn_01->Value);
    EXPECT_TRUE(tm->Chec_BasisR_01->Value);
    EXPECT_FALSE(tm->ModPotDyn->isEnabled());
    EXPECT_FALSE(Variablen.TarifBerechnet || Variablen.EinkommenBerechnet);
    EXPECT_EQ(Variablen.vore_AltEink_01, u"Nein");
    EXPECT_EQ(Variablen.Start, 0);

    tm->Comb_AltEink_01->setCurrentText(QStringLiteral("Ja"));
    // Going back to Ja opens the group again but does not restore Potential, which was ticked
    // before; the individual model stays chosen.
    EXPECT_TRUE(tm->ModPotDyn->isEnabled());
    EXPECT_TRUE(tm->Chec_BasisR_01->Value);
}

TEST_F(TabModelleTest, SmallHandlers)
{
    // The contribution refund only remembers its row, even while code fills the form.
    Variablen.Start = 1;
    tm->Comb_BRueck_01->setCurrentIndex(1);
    EXPECT_EQ(Variablen.Vore_BRueck_01, 1);
    // Released here because the handlers exercised further down would otherwise return early.
    Variablen.Start = 0;

    // A negative support keeps its sign and two decimals.
    tm->boxa_StFoerd_01->SetValue(-1234.5);
    EXPECT_EQ(tm->boxa_StFoerd_01->text(), u"-1.234,50");
    tm->boxa_GBtrAufw_01->SetValue(1234.5);
    EXPECT_EQ(tm->boxa_GBtrAufw_01->text(), u"1.234,50");

    // The web calculator opens the address of the setting.
    tm->Comm_TrfRech_01->click();
    TabModelle::setTarifrechnerAdresse(QStringLiteral("https://example.org/rechner"));
    tm->Comm_TrfRech_01->click();
    // Checked before the two entries are indexed. Only the start of the built-in address is
    // compared, while the address set through the setter must come back unchanged.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].startsWith(u"https://"));
    EXPECT_EQ(opened[1], u"https://example.org/rechner");

    tm->Comm_Zurück_04->click();
    EXPECT_EQ(window()->TabPanel1->currentIndex(), 1);

    // The payment plan asks for a contribution first, then opens.
    Variablen.Rewe_IndBtr_01 = 0;
    Variablen.Rewe_IndEB_01 = 0;
    // Without a combination no model supplies a contribution, so both amounts stay 0 and the
    // request for one must appear instead of the window.
    tm->Comb_CoMod_01->setCurrentText(QStringLiteral("Nein"));
    tm->Comm_IndEinz_01->click();
    EXPECT_TRUE(modalWindows.isEmpty());
    EXPECT_TRUE(messages->texts().contains(QStringLiteral("Bitte geben Sie zunächst einen Beitrag vor!")));
    Variablen.Rewe_IndBtr_01 = 100;
    tm->Comm_IndEinz_01->click();
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Einzahlungen")});
}

// "Abbruch", Esc or closing the memo prompt saves nothing and confirms nothing.
TEST_F(TabModelleTest, CancelledMemoPromptSavesNothing)
{
    const std::function<int(QDialog*)> answers[] = {
        [](QDialog*) {  // "Abbruch"
            Variablen.MStop = true;
            Variablen.Merker2 = 1;
            return 0;
        },
        [](QDialog*) { return 0; },  // Esc: no button pressed
    };
    for (const auto& answer : answers) {
        modalAnswer = answer;
        tm->Comm_Beenden_011->click();
        EXPECT_EQ(count(QStringLiteral("Das Angebot wurde gespeichert.")), 0);
    }
    // Two prompts must have opened, one for each answer. Without this check a button that did
    // nothing would also show no confirmation.
    EXPECT_EQ(modalWindows, (QStringList{QStringLiteral("Merkerabfrage"), QStringLiteral("Merkerabfrage")}));
}

// The confirmation follows the save's own report.
TEST_F(TabModelleTest, ConfirmationOnlyWhenTheSaveSucceeds)
{
    modalAnswer = [](QDialog*) {  // "Angebot hinzufügen"
        Variablen.Merker2 = 1;
        Variablen.MStop = false;
        return 1;
    };
    tm->Comm_Beenden_011->click();
    // The outcome of the save is not fixed here. The test notes whether the confirmation appeared
    // and then saves again with the same choice: message and return value must agree, whether both
    // say success or both say failure.
    const bool confirmed = count(QStringLiteral("Das Angebot wurde gespeichert.")) == 1;
    // The same save once more, in the same state, reports the same result.
    Variablen.Merker2 = 1;
    EXPECT_EQ(confirmed, window()->KundenDatenSichern());
}

TEST_F(TabModelleTest, ColourSchemeRecoloursCaptionsAndModelBars)
{
    const QColor c1(240, 255, 252), c2(9, 77, 43);
    tm->SetColors(c1, c2, QColor(255, 0, 0));
    auto* caption = tm->controls.find<TextControl>(u"Labv_VersBeg_01");
    EXPECT_EQ(caption->TextColor, c2);
    EXPECT_EQ(caption->BackgroundColor, c1);
    // The model bars use the scheme the other way round from the captions: c1 for the text on a c2
    // background.
    EXPECT_EQ(tm->Chec_BasisR_01->TextColor, c1);
    EXPECT_EQ(tm->Chec_BasisR_01->BackgroundColor, c2);
    EXPECT_EQ(tm->ModInd->FillColor, c2);
    EXPECT_EQ(tm->Tarifanzeige->FillColor, QColor(0xF0, 0xFF, 0xFC));

    tm->SetColors(c1, c2, QColor(0, 0, 255));  // the third colour is not used
    EXPECT_EQ(caption->TextColor, c2);
}

TEST_F(TabModelleTest, ActivationPutsTheFocusOnTheContractStart)
{
    window()->show();
    tm->show();
    // Qt reports a focus widget only for an active window, so showing and activating come before
    // Event_Activate. Without them focusWidget() could be null although the tab had set the focus
    // correctly.
    QApplication::setActiveWindow(window());
    tm->Event_Activate();
    EXPECT_EQ(QApplication::focusWidget(), tm->boxe_VersBeg_01);
}

TEST_F(TabModelleTest, Screenshot)
{
    computedClient();
    window()->resize(1024, 720);
    window()->TabPanel1->setCurrentIndex(2);
    window()->tPerson->hide();
    tm->show();
    tm->SetColors(QColor(240, 255, 252), QColor(9, 77, 43), QColor(255, 0, 0));
    tm->Chec_BasDyn_01->setvalue(true);
    {
        // Start is held while the example values go in, so the gated handlers do not take them as
        // entries or recompute over them. The inner braces release it before the picture is made.
        const StartGuard filling;
        tm->boxa_PotBtr_01->SetValue(ZelvBASIS::Pot_Beitrag);
        tm->boxa_ErstBtr_01->SetValue(ZelvBASIS::Dyn_BeitragErst);
        tm->boxa_LetzBtr_01->SetValue(ZelvBASIS::Dyn_BeitragLetzt);
        tm->boxe_IndBtr_01->SetValue(150);
        tm->boxa_GBtrAufw_01->SetValue(ZelvBASIS::BeitragsSumDyn);
        tm->boxa_StFoerd_01->SetValue(ZelvBASIS::FoerderungDyn);
        tm->boxa_Nettaufw_01->SetValue(ZelvBASIS::BeitragsSumDyn - ZelvBASIS::FoerderungDyn);
        tm->boxa_ErrbKap_01->SetValue(81571.5);
        tm->boxa_errbMR_01->SetValue(260.11);
        tm->boxe_VersBeg_01->setText(QStringLiteral("01.01.2027"));
        tm->Comb_BtrDyn_01->setCurrentText(QStringLiteral("3%"));
    }
    tm->Tarifanzeige->show();
    tm->Comm_TrfRech_01->show();
    tm->Comm_TrfErg_01->show();
    tm->Comm_ErgGraf_01->show();
    saveScreenshot(tm, QStringLiteral("TabModelle"));
    // No pixels are compared; the check only asks that the tab can be rendered at all.
    EXPECT_FALSE(tm->grab().isNull());
}

}  // namespace

namespace {
TEST_F(TabModelleTest, ResultCommandsLeadIntoThePageRunAndThePdf)
{
    computedClient();
    tm->Chec_BasPot_01->setvalue(true);
    modalAnswer = [](QDialog*) { return 0; };  // each page closed: the run goes on
    tm->Comm_SchnellE_01->click();
    // Ends the test before front() is called on an empty list.
    ASSERT_FALSE(modalWindows.isEmpty());
    EXPECT_EQ(modalWindows.front(), u"SchnellErgBrief");

    tm->Comm_DruPDF_01->click();
    ASSERT_EQ(opened.size(), 1);
    // The opened path must lie under the configured print path and end in .pdf; the part in
    // between is left free.
    EXPECT_TRUE(opened.front().startsWith(Variablen.ZelvMorvPrint)) << opened.front().toStdString();
    EXPECT_TRUE(opened.front().endsWith(u".pdf"));

    // Cleared so that the next comparison sees only the print settings window and not the pages
    // opened before.
    modalWindows.clear();
    tm->Comm_DruEin_01->click();
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Druckeinstellungen")});
}
}  // namespace
