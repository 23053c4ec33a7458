// The result-page run: which pages it shows in which order, with "Weiter", "Zurück",
// "Schließen" and Escape scripted page by page.
#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <deque>

#include "controls/CheckboxControl.h"
#include "controls/RectControl.h"
#include "input/TabModelle.h"
#include "plan/PlanResults.h"
#include "results/PageRun.h"
#include "results/ResultPage.h"
#include "results/SchnellErgBrief.h"
#include "support/ChooseTariff.h"
#include "support/MainWindowTest.h"
#include "support/ObservationPeriod.h"

namespace {

// The run opens one modal page after another, and modalAnswer stands in for the user: it gets the
// page shown, notes the state, then presses one button or key. A test sets the state, queues its
// answers, starts PageRun at a page code and compares modalWindows, the stack HShilf and the end
// mark KeZSchliessen1.
class PageRunTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Stack and button are noted before anything is pressed, so stacks[i] is what page i
        // found, not what its own button made of it.
        modalAnswer = [this](QDialog* w) {
            auto* page = qobject_cast<ResultPage*>(w);
            stacks.append(Variablen.HShilf);
            // isVisibleTo works without the page being on screen. The null check is for the
            // stand-alone graphic window, which has no Weiter.
            weiterShown.append(page->weiterButton && page->weiterButton->isVisibleTo(page));
            const QString answer = answers.empty() ? QString() : answers.front();
            if (!answers.empty())
                answers.pop_front();
            // "Weiter" has no branch of its own: it falls through to the last one, or becomes
            // Escape where the button is hidden. "Zurück" must not be scripted for the letter,
            // whose pointer to that button is null.
            if (answer == u"Zurück")
                page->Comm_Nseite_011->click();
            else if (answer == u"Schließen")
                page->PushButton3->click();
            else if (answer == u"Esc" || !weiterShown.back())
                QTest::keyClick(page, Qt::Key_Escape);
            else
                page->weiterButton->click();
            return 0;
        };
        Variablen.Rewe_ZW_01 = 12;
        Variablen.Produktgeber = QStringLiteral("Brenhall");
        chooseTariff(window()->tModelle, QStringLiteral("Brenhall Plan Basic"));  // a tariff with a factsheet
    }

    static void setPeriod(int years)
    {
        setObservationPeriod(years);
        // A failed ASSERT leaves this helper but not the calling test.
        ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), years);
    }
    void tickPotential() { window()->tModelle->Chec_BasPot_01->setvalue(true); }
    void showTariff() { window()->tModelle->Tarifanzeige->show(); }

    std::deque<QString> answers;  // one per page shown; none left: "Weiter" where shown, else Escape
    QStringList stacks;           // HShilf as each page was shown
    QList<bool> weiterShown;
};

// Positions here are not page codes: mid(0, 6) ends with the first plan page, mid(0, 7) with the
// second, mid(0, 8) with the tariff overview.
const QStringList fullRun{"SchnellErgBrief",     "SchnellErgIhreDaten", "SchnellErgSteuErg",   "SchnellErgAltEink",
                          "SchnellErgPotential", "SchnellErgEinzPlan",  "SchnellErgEinzPlan1", "SchnellErgebnisTarif",
                          "SchnellErgGrafik",    "SchnellErgebnisFS"};

TEST_F(PageRunTest, FullRunShowsAllTenPagesInOrder)
{
    tickPotential();
    setPeriod(30);
    showTariff();
    PageRun::Seitenansicht(0);
    EXPECT_EQ(modalWindows, fullRun);
    EXPECT_EQ(Variablen.Seiten, 9) << "the letter carries no number";
    // Every page but the last offers "Weiter".
    EXPECT_EQ(weiterShown, (QList<bool>{true, true, true, true, true, true, true, true, true, false}));
    // Two digits for each page left by Weiter: 00 letter, 01 summary, 02 tax, 03 retirement
    // income, 04 model, 08 and 09 plan, 10 tariff overview, 11 graphic. The factsheet was left by
    // Escape and adds nothing.
    EXPECT_EQ(Variablen.HShilf.toStdString(), "000102030408091011");
}

TEST_F(PageRunTest, ZurueckOnTariffOverviewNestsARunAndResumesAfterIt)
{
    tickPotential();
    setPeriod(30);
    showTariff();
    // The thirteen answers end with the nested run's factsheet, so the last two pages of the first
    // run take the default: Weiter on the graphic, Escape on the factsheet.
    answers = {"Weiter", "Weiter", "Weiter", "Weiter", "Weiter", "Weiter", "Weiter", "Zurück",
               // the nested run from code 9: both plan pages, tariff, graphic, factsheet by Escape
               "Weiter", "Weiter", "Weiter", "Weiter", "Esc"};
    PageRun::Seitenansicht(0);
    QStringList expected = fullRun.mid(0, 8);
    expected << "SchnellErgEinzPlan" << "SchnellErgEinzPlan1" << "SchnellErgebnisTarif" << "SchnellErgGrafik"
             << "SchnellErgebnisFS"
             // the first run goes on after the tariff overview
             << "SchnellErgGrafik" << "SchnellErgebnisFS";
    EXPECT_EQ(modalWindows, expected);
    // stacks[8] belongs to the first nested page. On the tariff overview the stack was
    // 00010203040809, and Zurück took the 09 off.
    EXPECT_EQ(stacks[8].toStdString(), "000102030408");
}

TEST_F(PageRunTest, SchliessenEndsEveryLevel)
{
    tickPotential();
    setPeriod(30);
    showTariff();
    answers = {"Weiter", "Weiter", "Weiter", "Weiter", "Weiter", "Weiter", "Weiter", "Zurück", "Schließen"};
    PageRun::Seitenansicht(0);
    // Eight pages of the first run and one of the nested run; the first run does not resume with
    // the graphic as it does in the test above.
    EXPECT_EQ(modalWindows.size(), 9);
    EXPECT_EQ(modalWindows.last(), "SchnellErgEinzPlan");
    EXPECT_EQ(Variablen.KeZSchliessen1, 1);
}

TEST_F(PageRunTest, SchliessenOnSummaryShowsNothingMore)
{
    tickPotential();
    setPeriod(30);
    answers = {"Weiter", "Schließen"};
    PageRun::Seitenansicht(0);
    EXPECT_EQ(modalWindows, fullRun.mid(0, 2));
    EXPECT_EQ(Variablen.KeZSchliessen1, 1);
}

TEST_F(PageRunTest, EscapeGoesOnWithTheNextPage)
{
    tickPotential();
    setPeriod(25);
    // After these two the script is empty, so the later pages take Weiter up to the plan page, the
    // last one here.
    answers = {"Esc", "Esc"};
    PageRun::Seitenansicht(0);
    EXPECT_EQ(modalWindows, fullRun.mid(0, 6));
    EXPECT_TRUE(stacks[2].isEmpty()) << "Escape pushes nothing";
}

TEST_F(PageRunTest, PlanPagesFollowThePeriod)
{
    tickPotential();
    // The first plan page holds 25 years, so 26 is the shortest period that needs the second.
    for (const auto& [years, pages] : {std::pair{25, 1}, std::pair{26, 2}}) {
        modalWindows.clear();
        setPeriod(years);
        PageRun::Seitenansicht(8);
        EXPECT_EQ(modalWindows.size(), pages) << years;
    }
}

TEST_F(PageRunTest, NoTariffResultEndsAfterThePlan)
{
    tickPotential();
    setPeriod(30);
    PageRun::Seitenansicht(0);
    // The tariff chosen in SetUp is not enough: while Tarifanzeige is not shown, overview, graphic
    // and factsheet drop out.
    EXPECT_EQ(modalWindows, fullRun.mid(0, 7));
    EXPECT_FALSE(weiterShown.last()) << "the second plan page is the last counted page";
}

TEST_F(PageRunTest, IndividuellShowsTheSinglePremiumPageFromOneCent)
{
    window()->tModelle->Chec_BasisR_01->setvalue(true);
    setPeriod(20);
    // Code 4 is the model page's place, and the premium decides which page fills it. Plan pages
    // follow in the same run, so the check looks at the first window.
    for (const auto& [premium, page] :
         {std::pair{0.0, "SchnellErgIndividuell"}, std::pair{0.01, "SchnellErgIndEB"}}) {
        modalWindows.clear();
        Variablen.Rewe_IndEB_01 = premium;
        PageRun::Seitenansicht(4);
        ASSERT_FALSE(modalWindows.isEmpty());
        EXPECT_EQ(modalWindows.first(), page) << premium;
    }
}

TEST_F(PageRunTest, ZurueckPopsTheStackAndRestartsAtThatCode)
{
    tickPotential();
    setPeriod(20);
    showTariff();
    // Zurück takes the last two digits, 04, as the new start code and leaves 000102.
    Variablen.HShilf = QStringLiteral("00010204");
    answers = {"Zurück", "Schließen"};
    PageRun::Seitenansicht(11);
    EXPECT_EQ(modalWindows, (QStringList{"SchnellErgGrafik", "SchnellErgPotential"}));
    EXPECT_EQ(Variablen.HSH, 4);
    EXPECT_EQ(stacks[1].toStdString(), "000102");
}

TEST_F(PageRunTest, ZurueckWithAnEmptyStackStartsAtTheLetter)
{
    tickPotential();
    setPeriod(20);
    answers = {"Zurück", "Schließen"};
    PageRun::Seitenansicht(1);
    EXPECT_EQ(modalWindows, (QStringList{"SchnellErgIhreDaten", "SchnellErgBrief"}));
    EXPECT_EQ(Variablen.HSH, 0);
    EXPECT_TRUE(Variablen.HShilf.isEmpty());
}

TEST_F(PageRunTest, WeiterOnTheLetterStartsAFreshStack)
{
    Variablen.HShilf = QStringLiteral("00010203");
    // The letter sets the stack to its own code; appending would have given 0001020300.
    SchnellErgBrief()->weiterButton->click();
    EXPECT_EQ(Variablen.HShilf, "00");
}

TEST_F(PageRunTest, StartCodeThirteenOnlyRenumbers)
{
    tickPotential();
    setPeriod(25);
    // Set beforehand to show that a start clears the end mark even when no page follows. The five
    // numbers are summary, tax, retirement income, model and one plan page.
    Variablen.KeZSchliessen1 = 1;
    PageRun::Seitenansicht(13);
    EXPECT_TRUE(modalWindows.isEmpty());
    EXPECT_EQ(Variablen.KeZSchliessen1, 0);
    EXPECT_EQ(Variablen.Seiten, 5);
}

TEST_F(PageRunTest, LetterAndSummaryAloneLeaveTheLetterWithoutWeiter)
{
    tickPotential();
    setPeriod(25);
    Variablen.Rewe_Aktjahr_01 = Variablen.Rewe_DAltEink_01 = Variablen.Rewe_Modell_01 = Variablen.Rewe_IhreEinz_01 = 1;
    PageRun::Seitenansicht(0);
    EXPECT_EQ(Variablen.Seiten, 1);
    EXPECT_EQ(modalWindows, fullRun.mid(0, 2));
    // The letter hides Weiter although the summary follows, so the default answer is Escape, and
    // that still leads to the summary.
    EXPECT_EQ(weiterShown, (QList<bool>{false, false}));
}

TEST_F(PageRunTest, SchnellergebnisChecksTheModelAndClearsTheStack)
{
    PageRun::Schnellergebnis();
    EXPECT_EQ(messages->texts(), QStringList{"Bitte wählen Sie ein Modell aus!"});
    EXPECT_TRUE(modalWindows.isEmpty());

    window()->tModelle->Chec_BasisR_01->setvalue(true);
    PageRun::Schnellergebnis();
    EXPECT_EQ(messages->texts().last(), "Bitte geben Sie einen Beitrag vor!");
    EXPECT_TRUE(modalWindows.isEmpty());

    Variablen.Rewe_IndEB_01 = 5000;
    // Schließen on the letter pushes nothing, so an empty stack afterwards shows that the start
    // cleared these old codes.
    Variablen.HShilf = QStringLiteral("0001020304");
    setPeriod(20);
    answers = {"Schließen"};
    PageRun::Schnellergebnis();
    EXPECT_EQ(modalWindows, QStringList{"SchnellErgBrief"});
    EXPECT_TRUE(Variablen.HShilf.isEmpty());
}

TEST_F(PageRunTest, ErgebnisgrafikShowsTheStandAloneWindow)
{
    answers = {"Schließen"};
    PageRun::Ergebnisgrafik();
    EXPECT_EQ(modalWindows, QStringList{"SchnellErgGrafAkt"});
    EXPECT_EQ(Variablen.KeZSchliessen1, 0) << "its Schließen only closes it";
}

}  // namespace

namespace {

TEST_F(PageRunTest, ClosingAPageDestroysItAndTheAccessorMakesAFreshOne)
{
    tickPotential();
    setPeriod(20);
    // QPointer turns null when its object is deleted. Comparing addresses would prove nothing,
    // since a new page may get the old address.
    QPointer<ResultPage> letter = SchnellErgBrief();
    answers = {"Schließen"};
    PageRun::Seitenansicht(0);
    EXPECT_TRUE(letter.isNull());
    EXPECT_NE(SchnellErgBrief(), nullptr);
    EXPECT_FALSE(SchnellErgBrief()->isVisible());
}

TEST_F(PageRunTest, FileCloseGoesOnLikeEscape)
{
    tickPotential();
    setPeriod(20);
    // Replaces the script of SetUp, so answers is not used. A window is already in modalWindows
    // when it is answered, so size 1 means the letter.
    modalAnswer = [this](QDialog* w) {
        stacks.append(Variablen.HShilf);
        auto* page = qobject_cast<ResultPage*>(w);
        if (modalWindows.size() == 1)
            w->findChild<QAction*>("FileClose")->trigger();
        else
            page->PushButton3->click();
        return 0;
    };
    PageRun::Seitenansicht(0);
    EXPECT_EQ(modalWindows, (QStringList{"SchnellErgBrief", "SchnellErgIhreDaten"}));
    EXPECT_TRUE(stacks[1].isEmpty());
}

TEST_F(PageRunTest, PdfDruckChecksTheModelAndResetsTheEndMark)
{
    PageRun::PdfDruck();
    EXPECT_EQ(messages->texts(), QStringList{"Bitte wählen Sie ein Modell aus!"});
    EXPECT_TRUE(opened.isEmpty());

    tickPotential();
    setPeriod(20);
    Variablen.VSchriftart = QStringLiteral("Arial");
    Variablen.KeZSchliessen1 = 1;
    PageRun::PdfDruck();
    EXPECT_EQ(Variablen.KeZSchliessen1, 0);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(modalWindows.isEmpty()) << "no page is shown";
}

}  // namespace
