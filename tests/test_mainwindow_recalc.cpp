// The recalculation by tab, the last-year flag, the KV/PV note, the help texts, the
// statutory pension contributions and the spouse switch, on the real main window.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Rules.h"
#include "plan/PlanResults.h"
#include "social/Tarife.h"
#include "state/PlanBasis.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

namespace {
// The page is looked up anew on each call, so the helper keeps no pointer of its own from one test
// to the next.
TabSteuer* steuer() { return Details_Gehalt()->tSteuer; }

// Picks an entry by its exact text, case included, so tests don't depend on the order of the list.
// The ASSERT leaves only this helper: with an unknown text the failure is reported, the list stays
// as it was and the calling test goes on. Choosing the entry that is already current emits no
// change signal.
void select(QComboBox* list, const char* text)
{
    const int row = list->findText(QString::fromUtf8(text));
    ASSERT_GE(row, 0) << text;
    list->setCurrentIndex(row);
}
}  // namespace

using MainWindowRecalc = MainWindowTest;

// The two flags serve as probes: they are cleared by hand, and a flag that is true again shows
// that its calculation ran. From the income page on, the tab change alone starts the
// recalculation, without a call of Aktualisieren.
TEST_F(MainWindowRecalc, EachTabComputesOnlyWhatItShows)
{
    ASSERT_TRUE(startUp());
    auto* w = window();

    // Person page: nothing is computed.
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    w->Aktualisieren();
    EXPECT_FALSE(Variablen.EinkommenBerechnet);
    EXPECT_FALSE(Variablen.MorvikBerechnet);

    // Income page: the current year, twice, never the models.
    w->TabPanel1->setCurrentIndex(1);
    EXPECT_TRUE(Variablen.EinkommenBerechnet);
    EXPECT_FALSE(Variablen.MorvikBerechnet);
    EXPECT_EQ(w->tEinkommen->boxa_zvstEK_01->value(), double(ZelvBASIS::D_ZVE));
    // Without this check the comparison above would also pass with both sides at 0.
    EXPECT_GT(w->tEinkommen->boxa_zvstEK_01->value(), 0);
    // The second column shows the household's gross income: client, spouse and the additional
    // amount together.
    EXPECT_EQ(w->tEinkommen->boxa_JBrutto_02->value(),
              Variablen.Rewe_JBrutto_01 + Variablen.Rewe_JBruttoG_01 + Variablen.Rewe_Hinzu_01);
    EXPECT_EQ(steuer()->boxe_ZVE_01->value(), Variablen.Rewe_ZVE_01);

    // Models page: the models once; a second visit without a change computes nothing.
    w->TabPanel1->setCurrentIndex(2);
    EXPECT_TRUE(Variablen.MorvikBerechnet);
    // isVisibleTo asks whether the control would be visible if the window were shown, so the check
    // works although this test never calls show().
    EXPECT_FALSE(w->tModelle->Tarifanzeige->isVisibleTo(w));
    ZelvBASIS::Pot_Beitrag = 4321.5;  // a new calculation would overwrite it
    // The tab bar reports only real changes, so the page has to be left before it can be visited
    // again.
    w->TabPanel1->setCurrentIndex(0);
    w->TabPanel1->setCurrentIndex(2);
    // The planted 4321.5 reaches the field in German format, which proves two things at once: the
    // page was filled again, and the models were not recalculated.
    EXPECT_EQ(w->tModelle->boxa_PotBtr_01->text(), QStringLiteral("4.321,50"));
    // Start is the lock that NothingHappensWhileControlsAreFilled sets by hand; after all the tab
    // changes it has to be open again.
    EXPECT_EQ(Variablen.Start, 0);
}

// A nonzero Start makes Aktualisieren return without computing, even on the income page, where it
// otherwise would. The lock belongs to whoever set it, so the call must leave it at 1.
TEST_F(MainWindowRecalc, NothingHappensWhileControlsAreFilled)
{
    ASSERT_TRUE(startUp());
    window()->TabPanel1->setCurrentIndex(1);
    Variablen.EinkommenBerechnet = false;
    Variablen.Start = 1;
    window()->Aktualisieren();
    EXPECT_FALSE(Variablen.EinkommenBerechnet);
    EXPECT_EQ(Variablen.Start, 1);
}

// The expected values follow the calendar. With a start after January the last calendar year holds
// only the months before the start month, and the flag is true where an instalment still falls
// into them. Half-yearly from July means July and January, so January of the last year counts;
// from June it means June and December, and the last year stays empty.
TEST(LetztJahrBtg, ByPaymentModeAndStartMonth)
{
    // Observation period one year longer than the tariff term for a start after January.
    const auto flag = [](const char* mode, int month) {
        const int term = 30;
        // A January start fills whole calendar years, so 30 years touch 30 of them. A start in any
        // later month touches 31.
        const int period = month == 1 ? term : term + 1;
        return MainRules::letztJahrBeitrag(QString::fromUtf8(mode), month, term, period);
    };
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(flag("jährlich", month), month == 1) << month;
        EXPECT_EQ(flag("halbjährlich", month), month == 1 || month >= 7) << month;
        // Quarterly from April gives April, July, October and January, so the last year has a
        // payment. From March the last instalment is in December, one year earlier.
        EXPECT_EQ(flag("vierteljährlich", month), month == 1 || month >= 4) << month;
        EXPECT_TRUE(flag("monatlich", month)) << month;
        // A single payment counts as true for every start month, although it has no later
        // instalments.
        EXPECT_TRUE(flag("Einmalbeitrag", month)) << month;
    }
}

// Checks the same rule through the window, with the months on both sides of each limit: 6 and 7
// for half-yearly, 3 and 4 for quarterly payment.
TEST_F(MainWindowRecalc, LetztJahrBtgFollowsTheContractStart)
{
    ASSERT_TRUE(startUp());
    auto* w = window();
    const struct {
        const char* mode;
        int month;
        bool expected;
    } cases[] = {{"jährlich", 1, true},        {"jährlich", 2, false},         {"halbjährlich", 6, false},
                 {"halbjährlich", 7, true},     {"vierteljährlich", 3, false},  {"vierteljährlich", 4, true},
                 {"monatlich", 5, true}};
    for (const auto& c : cases) {
        select(w->tModelle->Comb_ZW_01, c.mode);
        // The start date goes straight into the shared state, after the payment mode is chosen, so
        // the explicit recalculation below works with both values.
        Variablen.Rewe_VersBeg_01 = QDate(2027, c.month, 1);
        w->Aktualisieren();
        EXPECT_EQ(Variablen.LetztJahrBtg, c.expected) << c.mode << " " << c.month;
    }
}

// The note depends on the employer's allowance: with 300 it appears and names the own expense,
// with 0.1 it disappears although the expense of 1234.56 is unchanged.
TEST_F(MainWindowRecalc, KvPvNoteNamesTheYearAndTheOwnExpense)
{
    ASSERT_TRUE(startUp());
    Variablen.Rewe_KVPVBasis_01 = 1234.56;
    Variablen.Rewe_AGZUKVPV_01 = 300;
    window()->Aktualisieren();
    TextControl* note = steuer()->Laba_Basis_01;
    EXPECT_TRUE(note->isVisibleTo(steuer()));
    EXPECT_EQ(note->Text, QStringLiteral("Der für die EKSt 2018 zu berücksichtigende Eigenaufwand beträgt 1.234,56 EUR."));

    Variablen.Rewe_AGZUKVPV_01 = 0.1;
    window()->Aktualisieren();
    EXPECT_FALSE(note->isVisibleTo(steuer()));
}

TEST_F(MainWindowRecalc, HelpTexts)
{
    // The rate is stored as a fraction, and the text shows it as a percentage with two decimals:
    // 0.2345 becomes 23,45%.
    ZelvBASIS::DurchschnittsStSatz = 0.2345;
    window()->Hilfe_SpitzSteuerSatz();
    window()->Hilfe_Kinderlos();
    window()->Hilfe_Buerger();
    window()->Hilfe_SonstigeVorsAuf();
    const QStringList texts = messages->texts();
    // Each help call has to produce exactly one message. The ASSERT also protects the indexing
    // below from a shorter list.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts[0].endsWith(QStringLiteral("(Progression!).\n\nDer Durchschnittsteuersatz beträgt 23,45%.")));
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Der angegebene Spitzensteuersatz entspricht dem Steueranteil, der\n")));
    EXPECT_FALSE(texts[1].contains(u'\n'));
    EXPECT_EQ(texts[2].count(u'\n'), 1);
    EXPECT_TRUE(texts[2].contains(QStringLiteral("(Beitragsbescheinigung des Versicherungsunternehmens). \n")));
    // Ten parts after the split mean nine line breaks in the text.
    EXPECT_EQ(texts[3].split(u'\n').size(), 10);
}

// The figures follow from the 2016 rate of 18.7 percent: 30,000 gives 5,610.00. Above the ceiling
// only the capped income counts, 74,400 in the west (13,912.80) and 64,800 in the east
// (12,117.60), which is why Sachsen differs from Bayern and Berlin at 90,000.
TEST_F(MainWindowRecalc, GRVBerFor2016)
{
    auto* w = window();
    // The year of the contract start matters here, since the expected amounts are those of 2016.
    Variablen.Rewe_VersBeg_01 = QDate(2016, 3, 1);
    steuer()->Comb_Sozpfl_01->setCurrentIndex(0);
    select(steuer()->Comb_ArtKV_01, "gesetzlich");
    const struct {
        const char* kind;
        double income;
        const char* state;
        const char* expected;
    } cases[] = {
        {"Normalbeitrag", 30000, "Bayern", "5.610,00"},    {"Normalbeitrag", 90000, "Bayern", "13.912,80"},
        {"Normalbeitrag", 90000, "Sachsen", "12.117,60"},  {"Normalbeitrag", 90000, "Berlin", "13.912,80"},
        {"Regelbeitrag", 30000, "Bayern", "6.518,88"},     {"Regelbeitrag", 90000, "Sachsen", "6.518,88"},
        {"individuell", 30000, "Bayern", "0,00"},          {"Keine", 30000, "Bayern", "0,00"},
    };
    for (const auto& c : cases) {
        select(steuer()->Comb_ArtGRV_01, c.kind);
        select(w->tPerson->Comb_BLand_01, c.state);
        Variablen.Rewe_JBrutto_01 = c.income;
        // For the client, GRVBer(1) writes three places that have to agree: the field, its text
        // copy in Vore_GRV_01 and the number in Rewe_GRV_01.
        w->GRVBer(1);
        EXPECT_EQ(w->tEinkommen->boxe_GRV_01->text(), QString::fromUtf8(c.expected)) << c.kind << " " << c.state;
        EXPECT_EQ(Variablen.Vore_GRV_01, w->tEinkommen->boxe_GRV_01->text());
        EXPECT_EQ(Util::FormWaehrC(Variablen.Rewe_GRV_01), QString::fromUtf8(c.expected));
    }

    // The spouse: only the field, with the client's federal state.
    Variablen.Vore_GRVG_01 = QStringLiteral("vorher");
    const QString client = w->tEinkommen->boxe_GRV_01->text();
    select(steuer()->Comb_ArtGRVG_01, "Normalbeitrag");
    select(w->tPerson->Comb_BLand_01, "Sachsen");
    Variablen.Rewe_JBruttoG_01 = 90000;
    w->GRVBer(2);
    // 90,000 is capped at 64,800 because the client's list says Sachsen; 18.7 percent of that is
    // 12,117.60.
    EXPECT_EQ(w->tEinkommen->boxe_GRVG_01->text(), QStringLiteral("12.117,60"));
    EXPECT_EQ(Variablen.Vore_GRVG_01, QStringLiteral("vorher"));
    EXPECT_EQ(w->tEinkommen->boxe_GRV_01->text(), client);
}

// The two entry points treat "individuell" differently. applyPensionContribution takes the amount
// typed into the field and carries it into the number and the text copy, while GRVBer applies the
// formula, which has no amount for this kind and overwrites the field with 0.
TEST_F(MainWindowRecalc, IndividualPensionAmountIsKept)
{
    auto* w = window();
    Variablen.Rewe_VersBeg_01 = QDate(2016, 3, 1);
    select(steuer()->Comb_ArtGRV_01, "individuell");
    w->tEinkommen->boxe_GRV_01->setText(QStringLiteral("4.800,00"));
    w->applyPensionContribution(1);
    EXPECT_EQ(w->tEinkommen->boxe_GRV_01->text(), QStringLiteral("4.800,00"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 4800);
    EXPECT_EQ(Variablen.Vore_GRV_01, QStringLiteral("4.800,00"));
    // The kind list itself changed: the formula's 0.
    w->GRVBer(1);
    EXPECT_EQ(w->tEinkommen->boxe_GRV_01->text(), QStringLiteral("0,00"));
}

TEST_F(MainWindowRecalc, OstDeutschlandByFederalState)
{
    auto* w = window();
    const struct {
        const char* state;
        bool east;
    } cases[] = {{"Sachsen", true},  {"Thüringen", true},     {"Brandenburg", true}, {"Berlin", false},
                 {"Bayern", false},  {"Sachsen-Anhalt", true}, {"Mecklenburg-Vorpommern", true}};
    for (const auto& c : cases) {
        select(w->tPerson->Comb_BLand_01, c.state);
        EXPECT_EQ(w->OstDeutschland(), c.east) << c.state;
    }
    // Row -1 means that nothing is selected; a missing federal state counts as west.
    w->tPerson->Comb_BLand_01->setCurrentIndex(-1);
    EXPECT_FALSE(w->OstDeutschland());
    // The free function takes the name itself and ignores upper and lower case. Plain Berlin is
    // west, but the entry with the addition (Ost) is east.
    EXPECT_TRUE(OstDeutschland(QStringLiteral("Berlin (Ost)")));
    EXPECT_TRUE(OstDeutschland(QStringLiteral("sachsen")));
}

// For a working spouse the switch only opens the groups: the choices made before on social
// insurance and pension have to survive it, and the typed income has to be in the shared state as
// a number.
TEST_F(MainWindowRecalc, SpouseSwitchOnForAWorkingSpouse)
{
    ASSERT_TRUE(startUp());
    auto* w = window();
    select(w->tPerson->Comb_BerufsGG_01, "Arbeitnehmer");
    steuer()->Comb_SozpflG_01->setCurrentIndex(0);
    select(steuer()->Comb_ArtGRVG_01, "Normalbeitrag");
    w->tEinkommen->boxe_JBruttoG_01->setText(QStringLiteral("48.000,00"));
    Variablen.Start = 0;
    w->Ehepartner(true);
    // Start has to come out as it went in: 0 here, 1 in the next test. A switch that always ended
    // at 0 would unlock a load still in progress.
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_TRUE(w->tPerson->AngGatte1->isVisibleTo(w->tPerson));
    EXPECT_TRUE(w->tEinkommen->AngGatte2->isVisibleTo(w->tEinkommen));
    EXPECT_TRUE(steuer()->Rect_Gatte_01->isVisibleTo(steuer()));
    EXPECT_TRUE(w->tPerson->Comb_Veranl_01->isEnabled());
    EXPECT_EQ(steuer()->Comb_SozpflG_01->currentIndex(), 0);
    EXPECT_EQ(steuer()->Comb_ArtGRVG_01->currentText(), QStringLiteral("Normalbeitrag"));
    EXPECT_DOUBLE_EQ(Variablen.Rewe_JBruttoG_01, 48000);
}

// A spouse without work gets only the personal group. The income group and the tax panel stay
// hidden, and the choices that presuppose a job are reset to Nein and Keine.
TEST_F(MainWindowRecalc, SpouseSwitchOnForASpouseWithoutWork)
{
    auto* w = window();
    Variablen.Start = 1;  // set up as a load would, without the group handlers
    w->tPerson->Comb_BerufsGG_01->addItem(QStringLiteral("nicht berufstätig"));
    select(w->tPerson->Comb_BerufsGG_01, "nicht berufstätig");
    steuer()->Comb_SozpflG_01->setCurrentIndex(0);
    select(steuer()->Comb_ArtGRVG_01, "Normalbeitrag");
    select(steuer()->Comb_ArtKV_01, "privat");
    select(steuer()->Comb_ArtKVG_01, "gesetzlich");
    w->Ehepartner(true);
    EXPECT_EQ(Variablen.Start, 1);
    EXPECT_TRUE(w->tPerson->AngGatte1->isVisibleTo(w->tPerson));
    EXPECT_FALSE(w->tEinkommen->AngGatte2->isVisibleTo(w->tEinkommen));
    EXPECT_FALSE(steuer()->Rect_Gatte_01->isVisibleTo(steuer()));
    EXPECT_EQ(steuer()->Comb_SozpflG_01->currentText(), QStringLiteral("Nein"));
    EXPECT_EQ(steuer()->Comb_ArtGRVG_01->currentText(), QStringLiteral("Keine"));
    // The health insurance kind is taken over from the client, replacing the spouse's earlier
    // "gesetzlich".
    EXPECT_EQ(steuer()->Comb_ArtKVG_01->currentText(), QStringLiteral("privat"));
}

// Switching off has to clear every trace of the spouse: the fields, the numbers and the text
// copies. Both marital states run because they differ in one point: only a married client may
// still change the assessment afterwards.
TEST_F(MainWindowRecalc, SpouseSwitchOff)
{
    auto* w = window();
    for (const bool married : {true, false}) {
        SCOPED_TRACE(married);
        select(w->tPerson->Comb_FamStand_01, married ? "verheiratet" : "ledig");
        w->tPerson->Comb_Veranl_01->setEnabled(true);
        // Starts from the other entry, so that the return to Grundtabelle is a real change.
        w->tPerson->Comb_Veranl_01->setCurrentIndex(1);
        w->Ehepartner(true);
        for (NumberEditField* f : {w->tEinkommen->boxe_JBruttoG_01, w->tEinkommen->boxe_GRVG_01,
                                   w->tEinkommen->boxe_BasisBtgG_01, w->tEinkommen->boxe_VWerkG_01})
            f->setText(QStringLiteral("1.000,00"));
        Variablen.Rewe_GRVG_01 = 1000;
        w->Ehepartner(false);
        for (NumberEditField* f : {w->tEinkommen->boxe_JBruttoG_01, w->tEinkommen->boxe_GRVG_01,
                                   w->tEinkommen->boxe_BasisBtgG_01, w->tEinkommen->boxe_VWerkG_01})
            EXPECT_EQ(f->text(), QStringLiteral("0,00")) << f->objectName().toStdString();
        EXPECT_EQ(Variablen.Rewe_JBruttoG_01, 0);
        EXPECT_EQ(Variablen.Rewe_GRVG_01, 0);
        EXPECT_EQ(Variablen.Rewe_VWerkG_01, 0);
        EXPECT_EQ(Variablen.Rewe_BasisBtgG_01, 0);
        // The two text copies spell zero differently, "0" and "0,00", and both are compared as
        // exact text.
        EXPECT_EQ(Variablen.Vore_GRVG_01, QStringLiteral("0"));
        EXPECT_EQ(Variablen.Vore_JBruttoG_01, QStringLiteral("0,00"));
        EXPECT_EQ(w->tPerson->Comb_Veranl_01->currentText(), QStringLiteral("Grundtabelle"));
        EXPECT_EQ(w->tPerson->Comb_Veranl_01->isEnabled(), married);
        EXPECT_FALSE(w->tPerson->AngGatte1->isVisibleTo(w->tPerson));
        EXPECT_FALSE(w->tEinkommen->AngGatte2->isVisibleTo(w->tEinkommen));
        EXPECT_FALSE(steuer()->Rect_Gatte_01->isVisibleTo(steuer()));
    }
}

// A period past the year table's rows has no last year to test: the models count as offered.
TEST_F(MainWindowRecalc, PeriodPastTheYearTableKeepsTheModelsOffered)
{
    ASSERT_TRUE(startUp());
    Variablen.Rewe_Endalter_01 = 200;
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    // Drops messages from the start-up, since the list is compared as a whole below.
    messages->entries.clear();
    window()->TabPanel1->setCurrentIndex(2);
    // No failure of the calculation, only what the adviser has to mend.
    EXPECT_EQ(messages->texts(), QStringList{ZelvBASIS::currentPlanPeriod().problemToMend()});
    EXPECT_TRUE(Variablen.MorvikBerechnet);
    EXPECT_TRUE(window()->tModelle->Comb_AltEink_01->isEnabled());
    EXPECT_EQ(Variablen.Start, 0);
}

TEST_F(MainWindowRecalc, ScreenshotOfEachTab)
{
    ASSERT_TRUE(startUp());
    auto* w = window();
    w->tPerson->boxe_Vorname_01->setText(QStringLiteral("Mia"));
    w->tPerson->boxe_Name_01->setText(QStringLiteral("Berger"));
    w->show();
    const char* names[] = {"MainWindow_Person", "MainWindow_Einkommen", "MainWindow_Modelle"};
    for (int tab = 0; tab < 3; ++tab) {
        w->TabPanel1->setCurrentIndex(tab);
        saveScreenshot(w, QString::fromUtf8(names[tab]));
    }
    EXPECT_TRUE(QFile::exists(QCoreApplication::applicationDirPath() + "/screenshots/MainWindow_Modelle.png"));
}

// On the person page a recalculation must not take the cursor away from the field being edited;
// only the models page moves it to the contract start.
TEST_F(MainWindowRecalc, FocusEndsOnTheContractStartOnlyWhereItIsShown)
{
    ASSERT_TRUE(startUp());
    auto* w = window();
    w->show();
    // focusWidget() answers only for an active window, so the window has to be shown and activated
    // before the focus is set.
    QApplication::setActiveWindow(w);
    w->tPerson->boxe_Name_01->setFocus();
    w->Aktualisieren();
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w->tPerson->boxe_Name_01));
    w->TabPanel1->setCurrentIndex(2);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w->tModelle->boxe_VersBeg_01));
}

TEST_F(MainWindowRecalc, FormPagesMenuAndProgramDescription)
{
    auto* w = window();
    EXPECT_EQ(w->size(), QSize(1024, 720));
    // The pages share one rectangle below the header and reach exactly to the lower edge: 184 +
    // 536 = 720.
    for (QWidget* page : {static_cast<QWidget*>(w->tPerson), static_cast<QWidget*>(w->tEinkommen),
                          static_cast<QWidget*>(w->tModelle)})
        EXPECT_EQ(page->geometry(), QRect(0, 184, 1024, 536)) << page->objectName().toStdString();
    const struct {
        int tab;
        QWidget* shown;
        RectControl* left;
    } pages[] = {{0, w->tPerson, w->Rectangle7}, {1, w->tEinkommen, w->Rectangle2}, {2, w->tModelle, w->Rectangle3}};
    for (const auto& p : pages) {
        w->TabPanel1->setCurrentIndex(p.tab);
        // Every tab is checked against all three pages, so a page or left panel that fails to
        // disappear is noticed as well as one that fails to appear.
        for (const auto& other : pages) {
            EXPECT_EQ(other.shown->isVisibleTo(w), other.tab == p.tab);
            EXPECT_EQ(other.left->isVisibleTo(w), other.tab == p.tab);
        }
    }
    EXPECT_FALSE(w->PushButton1->isVisibleTo(w));

    auto* pageSetup = w->menuBar->findChild<QAction*>(QStringLiteral("FilePapierformat"));
    ASSERT_TRUE(pageSetup);
    pageSetup->trigger();
    EXPECT_EQ(modalWindows, QStringList({QStringLiteral("Papierformat")}));

    Variablen.ZelvMorvPrint = platform::DataFolder::printFolder();
    w->PushButton1_Action();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened.first().endsWith(QStringLiteral("/print/ProgrammbeschreibungZelvMorvik.pdf")));
    QFile pdf(opened.first());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Every PDF begins with these five characters, so the opened file has real content and not
    // just the right name.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// The scheme's first colour goes to Rectangle1 and Rectangle4, the second to the three left panels
// that change with the tab. Rectangle8 keeps its fixed colour whatever scheme is set.
TEST_F(MainWindowRecalc, ColourSchemeLeavesThePersonPagesRightPanel)
{
    auto* w = window();
    const QColor c1(10, 20, 30), c2(40, 50, 60), c3(70, 80, 90);
    w->SetColors(c1, c2, c3);
    EXPECT_EQ(w->Rectangle8->FillColor, QColor(240, 255, 252));
    EXPECT_EQ(w->Rectangle1->FillColor, c1);
    EXPECT_EQ(w->Rectangle4->FillColor, c1);
    for (RectControl* r : {w->Rectangle2, w->Rectangle3, w->Rectangle7}) {
        EXPECT_EQ(r->FillColor, c2);
        EXPECT_EQ(r->TopLeftColor, c2);
    }
}

// With joint assessment each recalculation runs the spouse rules again, so a "Ja" set by hand for
// a spouse without work falls back to "Nein".
TEST_F(MainWindowRecalc, JointAssessmentReappliesTheSpouseChoicesAtEveryRecalculation)
{
    ASSERT_TRUE(startUp());
    auto* w = window();
    select(w->tPerson->Comb_FamStand_01, "verheiratet");
    w->tPerson->Comb_Veranl_01->setEnabled(true);
    w->tPerson->Comb_Veranl_01->setCurrentIndex(1);
    if (w->tPerson->Comb_BerufsGG_01->findText(QStringLiteral("nicht berufstätig")) < 0)
        w->tPerson->Comb_BerufsGG_01->addItem(QStringLiteral("nicht berufstätig"));
    select(w->tPerson->Comb_BerufsGG_01, "nicht berufstätig");
    steuer()->Comb_SozpflG_01->setCurrentIndex(0);
    w->Aktualisieren();
    EXPECT_EQ(steuer()->Comb_SozpflG_01->currentText(), QStringLiteral("Nein"));
    EXPECT_TRUE(w->tPerson->AngGatte1->isVisibleTo(w->tPerson));

    // Separate assessment: the spouse's choices stay as the adviser set them.
    w->tPerson->Comb_Veranl_01->setCurrentIndex(0);
    steuer()->Comb_SozpflG_01->setCurrentIndex(0);
    w->Aktualisieren();
    EXPECT_EQ(steuer()->Comb_SozpflG_01->currentText(), QStringLiteral("Ja"));
}

// The exception must not leave Aktualisieren: its text becomes the message, the lock is opened
// again and the rest of the redisplay is dropped.
TEST_F(MainWindowRecalc, FailureInTheCalculationIsShownAndLeavesTheInputsLive)
{
    ASSERT_TRUE(startUp());
    // The tab is changed while the calculation still works, so the only message comes from the
    // explicit call below.
    window()->TabPanel1->setCurrentIndex(1);
    setFormChoicesProvider([]() -> FormChoices { throw std::runtime_error("Die Berechnung ist gescheitert."); });
    messages->entries.clear();
    // With these values a complete run would show the KV/PV note, as
    // KvPvNoteNamesTheYearAndTheOwnExpense proves. The note is hidden first, so its absence shows
    // where the run stopped.
    Variablen.Rewe_KVPVBasis_01 = 1234.56;
    Variablen.Rewe_AGZUKVPV_01 = 300;
    steuer()->Laba_Basis_01->hide();
    window()->Aktualisieren();
    EXPECT_EQ(messages->texts(), QStringList({QStringLiteral("Die Berechnung ist gescheitert.")}));
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_FALSE(steuer()->Laba_Basis_01->isVisibleTo(steuer()));  // the remaining steps were skipped
    delete window();  // the failing form goes with its window
}

// The hidden term fields of the models tab receive the tariff term and the observation
// period at every redisplay, on whichever page.
TEST_F(MainWindowRecalc, HiddenTermFieldsFollowEveryRedisplay)
{
    ASSERT_TRUE(startUp());
    auto* w = window();
    for (int page : {0, 2, 1}) {
        SCOPED_TRACE(page);
        // The final age grows on each pass, so values left over from the previous page would not
        // match the new period.
        Variablen.Rewe_Endalter_01 += 1;
        w->TabPanel1->setCurrentIndex(page);
        // Called explicitly because selecting the tab that is already current triggers nothing.
        w->Aktualisieren();
        // Rules out that the comparisons below pass merely because everything is 0.
        EXPECT_GT(ZelvBASIS::BetrachtungsLZ(), 0);
        EXPECT_EQ(w->tModelle->TarifLZ->value(), Tarife::Tariflaufzeit());
        EXPECT_EQ(w->tModelle->BetrachtLZ->value(), ZelvBASIS::BetrachtungsLZ());
        EXPECT_EQ(w->tModelle->BetrachtLZ->text(), QString::number(ZelvBASIS::BetrachtungsLZ()) + ",00");
    }
}
