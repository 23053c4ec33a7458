// The taxable-income window and the step-by-step window on the real main window: what
// Update shows, when it recalculates, the read-only amounts, the modal step-by-step window
// and its two panels.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <map>

#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/TabModelle.h"
#include "input/TabSteuer.h"
#include "results/Steuerergebnis.h"
#include "results/Steuerergebnis1.h"
#include "social/SozVers.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "tax/Guenstiger.h"
#include "tax/LawTables.h"
#include "tax/ZelvEK.h"

namespace {

// Runs against the started program. Tests put results into the ZelvBASIS and Variablen globals,
// let Update copy them into the window, and read the cells back by object name. A recalculation
// can replace values set this way, which is why update() calls settle() first.
class SteuerergebnisTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base has to be set up before the program can start. Messages from the start are
        // dropped so that a test counts only its own.
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        messages->entries.clear();
    }

    // The keyword class is needed because a function of the same name hides the type.
    class Steuerergebnis* w() { return Steuerergebnis(); }
    QString cell(const char* name) { return w()->controls.find<XStaticText>(QString::fromUtf8(name))->text(); }
    qint64 recalcs() { return window()->recalcWorkRuns; }

    // The two rows that recalculate have already taken what Update is about to write.
    static void settle()
    {
        // Both fields hold formatted text, so the amounts go through the same formatting Update
        // uses. Equal text means no change, hence no recalculation that could replace the figures
        // a test has just set.
        Variablen.Vore_PauschWerb_01 = Util::FormWaehrC(ZelvBASIS::D_Werbkost);
        Variablen.vore_ZVE_01 = Util::FormWaehrC(double(ZelvBASIS::D_ZVE));
    }
    void update()
    {
        // Tests that count recalculations call w()->Update() directly, because this step would
        // hide the change they are after.
        settle();
        w()->Update();
    }

    // A realistic client computed as the income tab computes it.
    void computeIncome() { window()->TabPanel1->setCurrentIndex(1); }
};

TEST_F(SteuerergebnisTest, FormHasItsControlsInCreationOrder)
{
    const auto& all = w()->controls.inOrder();
    ASSERT_EQ(all.size(), 117u);
    EXPECT_EQ(all.front()->objectName(), "Labv_mtlSparR_02131131");
    EXPECT_EQ(all[24]->objectName(), "Rectangle1");
    EXPECT_EQ(all.back()->objectName(), "PushButton1");
    EXPECT_EQ(w()->windowTitle(), "Lintava - Zelv Morvik! - Steuerergebnis ");
    EXPECT_EQ(w()->size(), QSize(1024, 720));
    // Before the first Update the cells show their placeholder.
    EXPECT_EQ(cell("boxa_2004Ges_01"), "80.000,00");
    // A cell sits in its box; hiding the box hides it.
    EXPECT_EQ(w()->controls.find(u"boxa_Abzug2004_01")->parentWidget(), w()->Teil2_2004);
    // Positions are translated into window coordinates, since a cell inside a group box otherwise
    // reports its place relative to that box.
    EXPECT_EQ(w()->controls.find(u"boxa_Abzug2004_01")->mapTo(w(), QPoint(0, 0)), QPoint(447, 639));
    EXPECT_EQ(w()->controls.find(u"Labn_Abzug2004_01")->mapTo(w(), QPoint(0, 0)), QPoint(530, 639));
}

TEST_F(SteuerergebnisTest, FirstRowCaption)
{
    struct Case {
        double hinzu, bav;
        const char* caption;
    } cases[] = {
        {0, 0, "Gesamtes jährl. Bruttoeinkommen"},
        {1000, 500, "Gesamtes jährl. Bruttoeinkommen inkl. Hinzurechnungsbetrag (ohne bAV)"},
        {1000, 0, "Gesamtes jährl. Bruttoeinkommen inkl. Hinzurechnungsbetrag"},
        {-100, 0, "Gesamtes jährl. Bruttoeinkommen"},
        {-100, 500, "Gesamtes jährl. Bruttoeinkommen (ohne bAV)"},
    };
    // The two additions are decided separately: "inkl. Hinzurechnungsbetrag" needs an amount above
    // zero, so -100 leaves it out, and "ohne bAV" appears with 500 but not with 0.
    for (const Case& c : cases) {
        Variablen.Rewe_Hinzu_01 = c.hinzu;
        Variablen.Rewe_StbAV_01 = c.bav;
        update();
        EXPECT_EQ(w()->Labv_GesSozEK_01->Text, QString::fromUtf8(c.caption)) << c.hinzu << " " << c.bav;
    }
}

TEST_F(SteuerergebnisTest, The2004ColumnWithoutTheMinimumRule)
{
    struct Case {
        double haelftig;
        const char *upper, *total;
    } cases[] = {{34.01, "1.234,01", "1.235,00"}, {34.009, "1.234,01", "1.234,00"}};
    // The total behaves as if fractions of a cent were dropped before rounding up to the full
    // euro: 1000 + 200 + 34.01 = 1234.01 becomes 1.235,00, while 1234.009 counts as 1234.00 and
    // stays 1.234,00. The upper sum is rounded normally and reads 1.234,01 both times.
    for (const Case& c : cases) {
        ZelvBASIS::Mindestregelung = false;
        ZelvBASIS::VorwegAbzug2004 = 1000;
        ZelvBASIS::GrundHoechst2004 = 200;
        ZelvBASIS::Haelftig2004 = c.haelftig;
        // Values of the 2006 computation that must not show up anywhere while the minimum rule is
        // off.
        ZelvBASIS::GrundHoechst2006 = 9999;
        ZelvBASIS::Abzug2006 = 5555;
        ZelvBASIS::SonstVA2004 = 1500;
        ZelvBASIS::BSummeMin2004 = 321;
        update();
        EXPECT_EQ(cell("boxa_AbsetzVors2004_01"), c.upper);
        EXPECT_EQ(cell("boxa_2004Ges_01"), c.total);
        EXPECT_EQ(cell("boxa_SonstVA2004_01"), "1.500,00");
        EXPECT_EQ(cell("boxa_GrundHoechst_01"), "200,00");
        EXPECT_EQ(cell("boxa_BSummeMin2004_01"), "321,00");
        // isVisibleTo asks whether the box would show if the window did, so the window itself need
        // not be on screen.
        EXPECT_FALSE(w()->Teil2_2004->isVisibleTo(w()));
        EXPECT_EQ(cell("boxa_Abzug2004_01"), "80.000,00");  // not written
    }
}

TEST_F(SteuerergebnisTest, The2004ColumnWithTheMinimumRule)
{
    using namespace ZelvBASIS;
    Mindestregelung = true;
    VorwegAbzug2004 = 1000;
    // The small 2004 values are there to be ignored: with the minimum rule the column takes its
    // figures from the 2006 variables, except for the advance deduction.
    GrundHoechst2004 = 1;
    Haelftig2004 = 2;
    GrundHoechst2006 = 2000;
    Haelftig2006 = 300;
    Abzug2006 = 400.01;
    SonstVA2004 = 1;
    SonstVa2006 = 1600;
    VorhBtrg2006 = 11;
    Beitragssumme2006 = 12;
    BSummeMin2006 = 13;
    Anzusetzen2006 = 14;
    update();
    EXPECT_EQ(cell("boxa_SonstVA2004_01"), "1.600,00");
    EXPECT_EQ(cell("boxa_VorwegAbzug_01"), "1.000,00");  // still the 2004 law's
    EXPECT_EQ(cell("boxa_GrundHoechst_01"), "2.000,00");
    EXPECT_EQ(cell("boxa_Haelftig_01"), "300,00");
    // 1000 + 2000 + 300, the advance deduction of 2004 together with the two 2006 amounts.
    EXPECT_EQ(cell("boxa_AbsetzVors2004_01"), "3.300,00");
    EXPECT_EQ(cell("boxa_VorhBtg2004_01"), "11,00");
    EXPECT_EQ(cell("boxa_BtgSumme2004_01"), "12,00");
    EXPECT_EQ(cell("boxa_BSummeMin2004_01"), "13,00");
    EXPECT_EQ(cell("boxa_Ansetzbar2004_01"), "14,00");
    EXPECT_EQ(cell("boxa_Abzug2004_01"), "400,01");
    EXPECT_TRUE(w()->Teil2_2004->isVisibleTo(w()));
    // 3300 + 400.01 = 3700.01, rounded up to the next full euro.
    EXPECT_EQ(cell("boxa_2004Ges_01"), "3.701,00");
}

TEST_F(SteuerergebnisTest, The2005AndCurrentLawColumns)
{
    using namespace ZelvBASIS;
    // The values differ within each column, so a figure landing in the wrong cell is noticed.
    SonstVA2005 = 1;
    AbsetzbareVA2005 = 1000.5;
    AnteilVersorg2005 = 3;
    VorhBtrg2005 = 4;
    Beitragssumme2005 = 5;
    BSummeMin2005 = 6;
    Anzusetzen2005 = 7;
    AGAnteil2005 = 8;
    Absetzbar2005 = 2000;
    SonstVA2010 = 11;
    AbsetzbareVA2010 = 1900;
    AnteilVersorg2010 = 13;
    VorhBtrg2010 = 14;
    Beitragssumme2010 = 15;
    BSummeMin2010 = 16;
    Anzusetzen2010 = 17;
    AGAnteil2010 = 18;
    // The excess of 0.004 is less than a cent and must not lift the total: 1900 + 5000.004 gives
    // 6.900,00, whereas 1000.5 + 2000 in the 2005 column is rounded up to 3.001,00.
    Absetzbar2010 = 5000.004;
    update();
    const std::pair<const char*, const char*> shown[] = {
        {"boxa_SonstVA2005_01", "1,00"},    {"boxa_AbsetzVors2005_01", "1.000,50"}, {"boxa_AntVers2005_01", "3,00"},
        {"boxa_VorhBtg2005_01", "4,00"},    {"boxa_BtgSumme2005_01", "5,00"},       {"boxa_BSummeMin2005_01", "6,00"},
        {"boxa_Ansetzbar2005_01", "7,00"},  {"boxa_AGAnteil2005_01", "8,00"},       {"boxa_Abzug2005_01", "2.000,00"},
        {"boxa_2005Ges_01", "3.001,00"},    {"boxa_SonstVA2010_01", "11,00"},       {"boxa_AbsetzVors2010_01", "1.900,00"},
        {"boxa_AntVers2010_01", "13,00"},   {"boxa_VorhBtg2010_01", "14,00"},       {"boxa_BtgSumme2010_01", "15,00"},
        {"boxa_BSummeMin2010_01", "16,00"}, {"boxa_Ansetzbar2010_01", "17,00"},     {"boxa_AGAnteil2010_01", "18,00"},
        {"boxa_Abzug2010_01", "5.000,00"},  {"boxa_2010Ges_01", "6.900,00"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(cell(name), text) << name;
}

TEST_F(SteuerergebnisTest, AllowanceLine)
{
    Variablen.Rewe_Freib_01 = 1200;
    update();
    EXPECT_TRUE(w()->Labv_Freibetrag_01->isVisibleTo(w()));
    EXPECT_EQ(w()->Labv_Freibetrag_01->text(),
              "(Es wurde ein steuerlicher Freibetrag in Höhe von 1.200,00 EUR berücksichtigt)");
    // An allowance of zero hides the whole line instead of showing 0,00.
    Variablen.Rewe_Freib_01 = 0;
    update();
    EXPECT_FALSE(w()->Labv_Freibetrag_01->isVisibleTo(w()));
}

TEST_F(SteuerergebnisTest, BuildUpAndTheTaxableIncomeTakenOver)
{
    using namespace ZelvBASIS;
    D_SozEKGes = 80000;
    D_SonstEK = 1000;
    D_Werbkost = 1230;
    D_VAA = 9876.54;
    D_SondPausch = 36;
    D_ZVE = 45000;
    update();
    EXPECT_EQ(w()->boxa_GesSozEK_01->text(), "80.000,00");
    EXPECT_EQ(w()->boxa_SonsEK_01->text(), "1.000,00");
    EXPECT_EQ(w()->boxa_PauschWerb_01->text(), "1.230,00");
    EXPECT_EQ(w()->boxa_Guenstig_01->text(), "9.876,54");
    EXPECT_EQ(w()->boxa_SondPausch_01->text(), "36,00");
    EXPECT_EQ(w()->boxa_ZVE_01->text(), "45.000,00");
    // Update also hands the taxable income on as a number; settle() does not set this field, so
    // the value can only come from Update.
    EXPECT_EQ(Variablen.Rewe_ZVE_01, 45000);
    EXPECT_EQ(Variablen.vore_ZVE_01, "45.000,00");
}

// The heading names the law status; the share beside it is the current year's and names it.
TEST_F(SteuerergebnisTest, LawYearAndTheYearOfTheShare)
{
    // The heading uses the last four characters of the status, the caption the year of the
    // contract start. The second case has 2017 in one and 2018 in the other, so the two cannot be
    // mixed up.
    struct Case {
        const char *status, *heading;
        QDate start;
        const char* caption;
    } cases[] = {
        {"Stand 01.01.2018", "EStG 2018", QDate(2027, 1, 1), "Anzusetzen sind 2027: 86,00%"},
        {"Stand 01.01.2017", "EStG 2017", QDate(2018, 3, 1), "Anzusetzen sind 2018: 86,00%"},
        {"", "EStG ", QDate(2027, 1, 1), "Anzusetzen sind 2027: 86,00%"},
        {"18", "EStG 18", QDate(2027, 1, 1), "Anzusetzen sind 2027: 86,00%"},  // shorter than four: used whole
        {"Stand 01.01.2018", "EStG 2018", QDate(), "Anzusetzen sind 2026: 86,00%"},  // no start: today + 14 days
    };
    // Fixed for all cases: Update only formats this share as a percentage and does not look it up
    // again for the year of the start.
    ZelvBASIS::AnsetzProzent = 0.86;
    for (const Case& c : cases) {
        Variablen.Rewe_StandBer_01 = QString::fromUtf8(c.status);
        Variablen.Rewe_VersBeg_01 = c.start;
        update();
        EXPECT_EQ(w()->laba_EStGneu_01->text(), c.heading);
        EXPECT_EQ(w()->Laba_Anzusetzen_01->Text, c.caption);
    }
}

TEST_F(SteuerergebnisTest, RecalculationsOnlyForAChangedTaxableIncomeOrWorkExpenses)
{
    // The first Update after the start: the work-expenses row has no accepted text yet.
    Variablen.Vore_PauschWerb_01.clear();
    qint64 before = recalcs();
    w()->Update();
    // Only a lower bound, since the taxable-income row may count as changed too in this first run.
    EXPECT_GE(recalcs(), before + 1);

    before = recalcs();
    w()->Update();
    EXPECT_EQ(recalcs(), before) << "unchanged results";

    // The amount is raised without touching the accepted text, so the next Update finds a
    // difference in this one row.
    ZelvBASIS::D_Werbkost += 100;
    before = recalcs();
    w()->Update();
    EXPECT_EQ(recalcs(), before + 1) << "work expenses";

    ZelvBASIS::D_ZVE += 100;
    before = recalcs();
    w()->Update();
    EXPECT_EQ(recalcs(), before + 1) << "taxable income";

    ZelvBASIS::D_Werbkost += 100;
    ZelvBASIS::D_ZVE += 100;
    before = recalcs();
    w()->Update();
    // Each changed row starts its own recalculation; the two are not merged into one.
    EXPECT_EQ(recalcs(), before + 2) << "both";

    ZelvBASIS::D_Werbkost += 100;
    ZelvBASIS::D_ZVE += 100;
    before = recalcs();
    {
        // The guard lives only inside this block. With the same two changes that cost two
        // recalculations above, none may run while it is held.
        const StartGuard hold;
        w()->Update();
    }
    EXPECT_EQ(recalcs(), before) << "while controls are filled";
}

TEST_F(SteuerergebnisTest, TheSixAmountsAreDisplaysInTheirFocusOrder)
{
    update();
    const std::vector<NumberEditField*> fields = {w()->boxa_GesSozEK_01, w()->boxa_SonsEK_01, w()->boxa_PauschWerb_01,
                                                  w()->boxa_Guenstig_01, w()->boxa_SondPausch_01, w()->boxa_ZVE_01};
    for (NumberEditField* f : fields) {
        const QString before = f->text();
        EXPECT_TRUE(f->isReadOnly()) << f->objectName().toStdString();
        // Typing and Return both go to the field, because an editable one would take the digit
        // first and reformat the amount only on Return.
        QTest::keyClicks(f, QStringLiteral("9"));
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_EQ(f->text(), before) << f->objectName().toStdString();
    }
    // Tab runs through the six rows, then to "Details Vorteilsberechnung".
    std::vector<QWidget*> chain;
    // The focus chain is circular, so the count of seven ends the walk. Widgets that Tab does not
    // reach are passed over, which leaves the six fields and their successor.
    for (QWidget* x = fields.front(); chain.size() < 7; x = x->nextInFocusChain())
        if (x->focusPolicy() & Qt::TabFocus)
            chain.push_back(x);
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(chain[i], fields[i]);
    EXPECT_EQ(chain[6], w()->BevelButton1);
}

TEST_F(SteuerergebnisTest, DetailsOpensTheStepWindowAndRefillsOnItsReturn)
{
    update();
    // Runs in place of the user while a modal window is open. It is called for whichever window
    // opens, hence the check of the name.
    modalAnswer = [](QDialog* d) {
        // Meanwhile the results change: the window shows them once the step window closes.
        if (d->objectName() == u"Steuerergebnis1")
            ZelvBASIS::AbsetzbareVA2010 = 4321;
        return 0;
    };
    w()->BevelButton1->click();
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Steuerergebnis1")});
    // The changed figure can only appear if the window was filled again after the step window had
    // returned.
    EXPECT_EQ(cell("boxa_AbsetzVors2010_01"), "4.321,00");
}

TEST_F(SteuerergebnisTest, ZurueckAndANewOpeningShowTheCurrentValuesInAFreshWindow)
{
    // Done once before the amounts change; each opening below brings a new taxable income that has
    // to reach the window.
    settle();
    std::vector<QDialog*> shown;
    QStringList taxableIncome;
    modalAnswer = [&](QDialog* d) {
        auto* s = qobject_cast<class Steuerergebnis*>(d);
        shown.push_back(d);
        // The text is copied while the window is open, as the pointer alone may not be usable once
        // it has closed.
        taxableIncome.append(s->boxa_ZVE_01->text());
        s->PushButton1->click();  // "Zurück"
        return 0;
    };
    ZelvBASIS::D_ZVE = 40000;
    Details_Gehalt()->tSteuer->Comm_Details_01->click();
    ZelvBASIS::D_ZVE = 41000;
    Details_Gehalt()->tSteuer->Comm_Details_01->click();
    ASSERT_EQ(shown.size(), 2u);
    // Two openings must give two window objects, so nothing typed or shown in the first can carry
    // over.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(taxableIncome, (QStringList{QStringLiteral("40.000,00"), QStringLiteral("41.000,00")}));
}

TEST_F(SteuerergebnisTest, ScreenshotFilledWithTheMinimumRule)
{
    computeIncome();
    // Set after the income computation, so that these choices are the last word before the window
    // is filled.
    Variablen.Rewe_Freib_01 = 1200;
    ZelvBASIS::Mindestregelung = true;
    {
        const StartGuard hold;  // the picture shows this run's figures
        w()->Update();
    }
    EXPECT_TRUE(w()->Teil2_2004->isVisibleTo(w()));
    // 80.000,00 is the placeholder from before the first Update; another text shows that the
    // column was filled.
    EXPECT_NE(cell("boxa_2010Ges_01"), "80.000,00");
    saveScreenshot(w(), QStringLiteral("Steuerergebnis"));
}

// The step-by-step window as the taxable-income window opens it.
class Steuerergebnis1Test : public SteuerergebnisTest {
protected:
    // Opens it through "Details Vorteilsberechnung"; `look` sees it while it is shown.
    void open(const std::function<void(class Steuerergebnis1*)>& look)
    {
        modalAnswer = [&](QDialog* d) {
            // `look` is not called if the window never opens, and its checks would then be skipped
            // silently. Callers that rely on them keep a flag and test it afterwards.
            if (auto* s = qobject_cast<class Steuerergebnis1*>(d))
                look(s);
            return 0;
        };
        w()->BevelButton1_Action();
    }
    // Pairs of shown labels whose boxes lie on top of each other.
    static QStringList labelsOverEachOther(QWidget* window)
    {
        std::vector<std::pair<QString, QRect>> shown;
        // Hidden and empty labels may share a place with others, such as those of the panel not in
        // use, and are left out. Window coordinates make labels from different group boxes
        // comparable.
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->isVisibleTo(window) && !l->text().isEmpty())
                shown.emplace_back(l->objectName(), QRect(l->mapTo(window, QPoint(0, 0)), l->size()));
        QStringList pairs;
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                if (shown[i].second.intersects(shown[j].second))
                    pairs << shown[i].first + u'/' + shown[j].first;
        return pairs;
    }
    static QString field(class Steuerergebnis1* s, const QString& name)
    {
        return s->controls.find<NumberEditField>(name)->text();
    }
};

TEST_F(Steuerergebnis1Test, FormAndBothPanelsOnARealClient)
{
    computeIncome();
    w()->Update();
    // The current rule comes first, on the client as computed; the second round changes the
    // contract start and cannot be swapped with it, as nothing sets the date back.
    for (const bool current : {true, false}) {
        if (!current) {  // a year that still compares the old law, its 2005 total one cent below the old one
            XEditField* start = window()->tModelle->boxe_VersBeg_01;
            start->setText(QStringLiteral("01.01.2016"));
            // Setting the text alone does not hand the date on; it has to be committed as if typed
            // before the income is computed again.
            start->CommitTyped();
            computeIncome();
            update();
            // Comes after update(), which writes this cell itself. The shown text is read as a
            // number, lowered by 0.01 and formatted again.
            w()->boxa_2005Ges_01->setText(
                Util::FormWaehrC(Util::AusleseC(w()->boxa_2004Ges_01->text()) - 0.01));
        }
        bool looked = false;
        open([&](class Steuerergebnis1* s) {
            looked = true;
            EXPECT_EQ(s->controls.inOrder().size(), 204u);
            if (current) {  // the kinds of the form
                std::map<QString, int> kinds;
                for (QWidget* c : s->controls.inOrder())
                    ++kinds[QString::fromUtf8(c->metaObject()->className())];
                // The kinds add up to the 204 controls counted above: 1 + 3 + 64 + 59 + 59 + 14 +
                // 4.
                const std::map<QString, int> expected = {
                    {"RectControl", 1},      {"QGroupBox", 3},    {"XStaticText", 64}, {"NumberEditField", 59},
                    {"TextControl", 59},     {"LineControl", 14}, {"QPushButton", 4}};
                EXPECT_EQ(kinds, expected);
            }
            // The panels exclude each other: exactly one of them shows, whichever rule applies.
            EXPECT_EQ(s->Variante2013->isVisibleTo(s), current);
            EXPECT_EQ(s->Variante2006->isVisibleTo(s), !current);
            // One heading over the panel: the current rule's or the 2006 panel's own.
            EXPECT_EQ(s->Labt_EStGneu_01->isVisibleTo(s), current);
            EXPECT_EQ(s->controls.find(u"Labt_Steuer_011222")->isVisibleTo(s), !current);
            EXPECT_EQ(labelsOverEachOther(s), QStringList()) << (current ? "current rule" : "2006 rule");
            // Every field shows what the computation gives; the other panel's stay empty.
            const VorteilsberechnungFill fill = fillVorteilsberechnung(Steuerergebnis1::readInputs());
            EXPECT_EQ(fill.currentRule, current);
            int filled = 0;
            for (QWidget* c : s->controls.inOrder())
                if (auto* f = qobject_cast<NumberEditField*>(c)) {
                    EXPECT_EQ(f->text(), fill.shown(f->objectName())) << f->objectName().toStdString();
                    filled += f->text().isEmpty() ? 0 : 1;
                }
            // Of the 59 fields, 17 + 2 are filled under both rules, 22 only under the current one
            // and 18 only under that of 2006. So 41 or 37 carry text.
            EXPECT_EQ(filled, current ? 17 + 22 + 2 : 17 + 18 + 2);
            // Guards against a client whose figures are all zero, for whom the comparisons above
            // would say little.
            EXPECT_NE(field(s, QStringLiteral("boxe_Abzug2004_01")), "0,00");
            // Group children stand where the window coordinates say.
            EXPECT_EQ(s->controls.find(u"boxe_Abzug2011_01")->mapTo(s, QPoint(0, 0)), QPoint(834, 575));
            EXPECT_EQ(s->controls.find(u"boxe_Abzug2006_01")->mapTo(s, QPoint(0, 0)), QPoint(835, 550));
            EXPECT_EQ(s->controls.find(u"boxe_Abzug2004_01")->mapTo(s, QPoint(0, 0)), QPoint(833, 264));
            saveScreenshot(s, current ? QStringLiteral("Steuerergebnis1_Variante2013")
                                      : QStringLiteral("Steuerergebnis1_Variante2006"));
        });
        // Without this, a window that never opened would let the test pass with none of its checks
        // made.
        EXPECT_TRUE(looked);
    }
}

TEST_F(Steuerergebnis1Test, EachHelpButtonShowsTheOtherProvisionExpensesList)
{
    // The main window's own help gives the reference text. The count of ten lines also rules out
    // that an empty text is compared with empty texts later.
    window()->Hilfe_SonstigeVorsAuf();
    const QString help = messages->texts().value(0);
    EXPECT_EQ(help.split(u'\n').size(), 10);
    // Cleared so that the three messages expected at the end come from the buttons alone.
    messages->entries.clear();
    update();
    open([](class Steuerergebnis1* s) {
        for (QPushButton* b : {s->Comm_SonsVorsAuf_01, s->Comm_SonsVorsAuf_011, s->Comm_SonsVorsAuf_02})
            b->click();
    });
    EXPECT_EQ(messages->texts(), (QStringList{help, help, help}));
}

TEST_F(Steuerergebnis1Test, TypingChangesOnlyTheFieldAndReopeningComputesAfresh)
{
    update();
    QString computed;
    open([&](class Steuerergebnis1* s) {
        auto* f = s->controls.find<NumberEditField>(QStringLiteral("boxe_Guenstiger_01"));
        computed = f->text();
        f->setText(QStringLiteral("12.345,00"));
        // Makes the field accept the typed amount, so the test covers an entry that was completed
        // and not just text left in the box.
        f->CheckNumber();
        s->Comm_Zurück_03->click();
    });
    // The second window must show the computed amount again, so the 12.345,00 was stored nowhere
    // the computation reads from.
    open([&](class Steuerergebnis1* s) { EXPECT_EQ(field(s, QStringLiteral("boxe_Guenstiger_01")), computed); });
}

TEST_F(Steuerergebnis1Test, AnUnsetContractStartTakesTheCurrentYearRule)
{
    // The start is held twice, as a stored date and as the text of the input field. Both are
    // emptied, because the inputs read one share from each.
    Variablen.Rewe_VersBeg_01 = QDate();
    window()->tModelle->boxe_VersBeg_01->setText(QString());
    const int year = ZelvBASIS::AktuellesJahr();  // today + 14 days: 31.12.2026
    EXPECT_EQ(year, 2026);
    const VorteilsberechnungInputs in = Steuerergebnis1::readInputs();
    EXPECT_EQ(in.shareOfCurrentYear, ZelvBASIS::AbzugProVors(year));
    EXPECT_EQ(in.shareOfEnteredYear, ZelvBASIS::AbzugProVors(year));
    // The pension rate comes from the January record of the same year, whatever month the
    // substitute date falls in.
    EXPECT_EQ(in.pensionRate, SozVers::GetSV(year, 1).Rentenversicherung_Beitragsatz);
    update();
    bool looked = false;
    open([&](class Steuerergebnis1*) { looked = true; });
    EXPECT_TRUE(looked);

    // The 2006 rule's basic-pension share reads the year as the field shows it.
    Variablen.Rewe_VersBeg_01 = QDate(2019, 1, 1);
    // Not committed, so the stored date stays in 2019 while the field says 2018. The two years
    // differ on purpose: each share shows which source it was read from.
    window()->tModelle->boxe_VersBeg_01->setText(QStringLiteral("01.03.2018"));
    const VorteilsberechnungInputs entered = Steuerergebnis1::readInputs();
    EXPECT_EQ(entered.shareOfEnteredYear, ZelvBASIS::AbzugProVors(2018));
    EXPECT_EQ(entered.shareOfCurrentYear, ZelvBASIS::AbzugProVors(2019));
}

}  // namespace
