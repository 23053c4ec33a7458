// A tariff result belongs to the plan it was computed for. Every entry that changes the plan
// or its contribution takes it off the models tab, the payment plan, the page numbering and
// the PDF until "Tarifergebnis" runs again, while moving between tabs and windows keeps it.
// An offer loaded with a plan that does not fit its years is refused by every command that
// computes from it, with the reason the page run gives.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "output/PdfDruck.h"
#include "state/PlanBasis.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"
#include "support/PdfWords.h"
#include "support/Typing.h"
#include "support/UserActions.h"

namespace {

// What the tariff pages print for the client below at one gross income.
struct TariffFigures {
    const char* gross;
    const char* contribution;  // the Potential contribution, monthly
    const char* capital;       // at 6 % growth
    const char* pension;       // its monthly pension
    const char* guaranteed;    // the capital at 0 %
};
const TariffFigures at70000{"70000", "425,00", "248.586,83", "934,55", "117.073,88"};
const TariffFigures at95000{"95000", "474,30", "277.630,95", "1.043,73", "130.736,14"};

const char* const overviewTitle = "Individuelle Ergebnisübersicht";
const char* const graphicTitle = "Grafische Darstellung der Ergebnisse";

class TariffResultCurrent : public MainWindowTest {
public:
    // The table of entries below acts through these.
    using MainWindowTest::details;
    using MainWindowTest::showTab;
    using MainWindowTest::person;
    using MainWindowTest::models;

    void SetUp() override
    {
        MainWindowTest::SetUp();
        startEdition(QStringLiteral("Korbelia"));
    }

    TabEinVerlauf* plan() { return Einzahlungen()->tEinzahlungen; }

    // Frau, born 21.09.1983, Hessen, Arbeitnehmer, end age 67, no church tax; from
    // 01.01.2027 Potential, monthly, 6 % growth. Individuell instead pays Potential's 425,00,
    // and so has the same tariff result, and a payment plan to open.
    enum class Model { Potential, Individuell };
    void enterClient(const char* gross, Model model = Model::Potential)
    {
        showTab(0);
        choose(person()->Comb_Sex_01, "Frau");
        type(person()->boxe_Gebdat_01, QStringLiteral("21.09.1983"));
        choose(person()->Comb_BLand_01, "Hessen");
        choose(person()->Comb_BerufsGr_01, "Arbeitnehmer");
        type(person()->boxe_Endalter_01, QStringLiteral("67"));
        showTab(1);
        type(income()->boxe_JBrutto_01, QString::fromLatin1(gross));
        details([](TabSteuer* s) { choose(s->Comb_KiStpfl_01, "Nein"); });
        showTab(2);
        type(models()->boxe_VersBeg_01, QStringLiteral("01.01.2027"));
        choose(models()->Comb_ZW_01, "monatlich");
        CheckboxControl* box = model == Model::Potential ? models()->Chec_BasPot_01 : models()->Chec_BasisR_01;
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->Value);
        if (model == Model::Individuell)
            type(models()->boxe_IndBtr_01, QStringLiteral("425"));
        choose(models()->Comb_WEAusw_01, "6,0%");
        ASSERT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    }

    // "Individuelle Vorgabe der Einzahlungen" on the models tab, `entries` in the plan, then
    // "Zurück". The Korbelia edition hides the button; the plan is the same in every edition.
    // The plan opened from the models tab, `entries` made in it, then left by "Zurück" or
    // as `leave` closes it.
    void paymentPlan(const std::function<void(TabEinVerlauf*)>& entries,
                     const std::function<void(QDialog*)>& leave = nullptr)
    {
        showTab(2);
        inModal(models()->Comm_IndEinz_01, [&](QDialog* w) {
            TabEinVerlauf* p = plan();
            entries(p);
            if (leave)
                leave(w);
            else
                p->Comm_Zurück_06->click();
        });
    }

    void tariffResult()
    {
        showTab(2);
        models()->Comm_TrfErg_01->click();
    }

    // "PDF-Druck"; the document's text page by page.
    QStringList printed()
    {
        const QString plain = tempDir.filePath(QStringLiteral("plain.pdf"));
        QFile::remove(plain);
        Util::setPlainCopy(plain);
        models()->Comm_DruPDF_01->click();
        Util::setPlainCopy({});
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
        const QStringList pages = pdfwords::layoutPages(plain);
        EXPECT_EQ(pages.size(), Variablen.SeiteAnschreib + Variablen.Seiten) << "every page counted is printed";
        return pages;
    }

    static bool anyShows(const QStringList& pages, const char* text)
    {
        return std::any_of(pages.begin(), pages.end(), [&](const QString& p) { return p.contains(QString::fromUtf8(text)); });
    }

    // The result is on the models tab, and the PDF's tariff pages print it beside the
    // contribution it was computed for.
    void expectTariffPages(const TariffFigures& f)
    {
        showTab(2);
        EXPECT_TRUE(models()->Tarifanzeige->isVisibleTo(models()));
        EXPECT_EQ(models()->boxa_ErrbKap_01->text(), QString::fromLatin1(f.capital));
        EXPECT_EQ(models()->boxa_errbMR_01->text(), QString::fromLatin1(f.pension));
        EXPECT_TRUE(models()->Comm_ErgGraf_01->isVisibleTo(models()));
        const QStringList pages = printed();
        ASSERT_TRUE(anyShows(pages, overviewTitle));
        const QString overview = pdfwords::pageShowing(pages, overviewTitle);
        for (const char* figure : {f.contribution, f.capital, f.pension, f.guaranteed})
            EXPECT_TRUE(overview.contains(QString::fromUtf8(figure))) << figure << "\n" << overview.toStdString();
        const QString graphic = pdfwords::pageShowing(pages, graphicTitle);
        for (const char* figure : {f.capital, f.guaranteed})
            EXPECT_TRUE(graphic.contains(QString::fromUtf8(figure))) << figure << "\n" << graphic.toStdString();
    }

    // No tariff result anywhere: not on the models tab, not in the payment plan, not
    // counted, not printed.
    void expectNoTariffResult()
    {
        showTab(2);
        EXPECT_FALSE(models()->Tarifanzeige->isVisibleTo(models()));
        EXPECT_FALSE(models()->Comm_ErgGraf_01->isVisibleTo(models()));
        EXPECT_FALSE(plan()->TarifAnzeige2->isVisibleTo(plan()));
        const QStringList pages = printed();
        EXPECT_EQ(Variablen.SeiteErgUeber + Variablen.SeiteErgGrafik + Variablen.SeiteHighlightbl, 0);
        EXPECT_FALSE(anyShows(pages, overviewTitle));
        EXPECT_FALSE(anyShows(pages, graphicTitle));
    }
};

// ---- the gross income changed after or before "Tarifergebnis" ------------------------------

struct IncomeChange {
    const char* name;
    TariffFigures from, to;
};
void PrintTo(const IncomeChange& c, std::ostream* os) { *os << c.name; }

class IncomeChangedAfterTheTariffResult : public TariffResultCurrent,
                                          public ::testing::WithParamInterface<IncomeChange> {};

TEST_P(IncomeChangedAfterTheTariffResult, LeavesNoTariffPageUntilComputedAgain)
{
    const IncomeChange& c = GetParam();
    enterClient(c.from.gross);
    tariffResult();
    expectTariffPages(c.from);

    showTab(1);
    type(income()->boxe_JBrutto_01, QString::fromLatin1(c.to.gross));
    expectNoTariffResult();

    tariffResult();
    expectTariffPages(c.to);
}

INSTANTIATE_TEST_SUITE_P(RaisedAndLowered, IncomeChangedAfterTheTariffResult,
                         ::testing::Values(IncomeChange{"raised", at70000, at95000},
                                           IncomeChange{"lowered", at95000, at70000}),
                         [](const auto& run) { return std::string(run.param.name); });

TEST_F(TariffResultCurrent, IncomeChangedBeforeTheTariffResultPrintsItsOwnFigures)
{
    enterClient(at70000.gross);
    showTab(1);
    type(income()->boxe_JBrutto_01, QString::fromLatin1(at95000.gross));
    tariffResult();
    expectTariffPages(at95000);
}

// ---- every kind of entry, in every place the adviser enters something ----------------------

struct Entry {
    const char* name;
    std::function<void(TariffResultCurrent&)> make;
    TariffResultCurrent::Model model = TariffResultCurrent::Model::Potential;
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

class EntryAfterTheTariffResult : public TariffResultCurrent, public ::testing::WithParamInterface<Entry> {};

TEST_P(EntryAfterTheTariffResult, DiscardsItEverywhere)
{
    enterClient(at70000.gross, GetParam().model);
    tariffResult();
    ASSERT_TRUE(models()->Tarifanzeige->isVisibleTo(models()));
    ASSERT_TRUE(plan()->TarifAnzeige2->isVisibleTo(plan()));
    GetParam().make(*this);
    expectNoTariffResult();
}

const Entry entries[] = {
    {"EndAge", [](TariffResultCurrent& t) {
         t.showTab(0);
         type(t.person()->boxe_Endalter_01, QStringLiteral("66"));
     }},
    {"FederalState", [](TariffResultCurrent& t) {
         t.showTab(0);
         choose(t.person()->Comb_BLand_01, "Bayern");
     }},
    {"ChurchTax", [](TariffResultCurrent& t) { t.details([](TabSteuer* s) { choose(s->Comb_KiStpfl_01, "Ja"); }); }},
    {"ChildAllowance", [](TariffResultCurrent& t) { t.details([](TabSteuer* s) { s->Comb_Kindfrei_01->setCurrentIndex(2); }); }},
    {"ContractStart", [](TariffResultCurrent& t) {
         t.showTab(2);
         type(t.models()->boxe_VersBeg_01, QStringLiteral("01.01.2028"));
     }},
    {"IndividuellContribution", [](TariffResultCurrent& t) {
         t.showTab(2);
         QTest::mouseClick(t.models()->Chec_BasisR_01, Qt::LeftButton);
         type(t.models()->boxe_IndBtr_01, QStringLiteral("300"));
     }},
    {"PaymentPlanReinvest", [](TariffResultCurrent& t) {
         t.paymentPlan([](TabEinVerlauf* p) { QTest::mouseClick(p->Rectangle1->rows[1].Chec_Vorteil, Qt::LeftButton); });
     }, TariffResultCurrent::Model::Individuell},
    {"PaymentPlanExtraPayment", [](TariffResultCurrent& t) {
         t.paymentPlan([](TabEinVerlauf* p) { typeInto(p->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("2000")); });
     }, TariffResultCurrent::Model::Individuell},
    // Typed without Return, the window closed by its close box: closing ends the entry.
    {"PaymentPlanExtraPaymentClosed", [](TariffResultCurrent& t) {
         t.paymentPlan([](TabEinVerlauf* p) { clickAndType(p->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("2000")); },
                       [](QDialog* w) { closeWithCloseBox(w); });
     }, TariffResultCurrent::Model::Individuell},
};

INSTANTIATE_TEST_SUITE_P(PersonIncomeDetailsModelsPlan, EntryAfterTheTariffResult, ::testing::ValuesIn(entries),
                         [](const auto& run) { return std::string(run.param.name); });

// Looking around changes nothing: the tabs, the details and the payment plan opened and closed
// again, and the focus moved through the income fields.
TEST_F(TariffResultCurrent, MovingBetweenTabsAndWindowsKeepsIt)
{
    enterClient(at70000.gross, Model::Individuell);
    tariffResult();
    for (int tab : {0, 1, 2, 1, 0, 2})
        showTab(tab);
    details([](TabSteuer*) {});
    showTab(1);
    for (QWidget* field : {static_cast<QWidget*>(income()->boxe_JBrutto_01), static_cast<QWidget*>(income()->boxe_SpSteuer_01),
                           static_cast<QWidget*>(income()->boxe_BasisBtg_01)})
        QTest::mouseClick(field, Qt::LeftButton);
    // Opened again and again, left by "Zurück", the close box and Escape: each window, also
    // one made afresh, shows the result as well.
    const std::function<void(QDialog*)> leaves[] = {
        nullptr,
        [](QDialog* w) { closeWithCloseBox(w); },
        [](QDialog* w) { QTest::keyClick(w, Qt::Key_Escape); },
        nullptr,
    };
    for (int opening = 1; opening <= int(std::size(leaves)); ++opening)
        paymentPlan([&](TabEinVerlauf* p) {
            SCOPED_TRACE(opening);
            EXPECT_TRUE(p->TarifAnzeige2->isVisibleTo(p)) << "the plan shows the result it opens with";
            EXPECT_EQ(p->boxa_ErrbKap_01->text(), QString::fromLatin1(at70000.capital));
            EXPECT_EQ(p->boxa_errbMR_01->text(), QString::fromLatin1(at70000.pension));
            if (opening == 2)
                saveScreenshot(Einzahlungen(), QStringLiteral("Einzahlungen_Tarifergebnis"));
        }, leaves[opening - 1]);
    EXPECT_TRUE(models()->Tarifanzeige->isVisibleTo(models()));
    expectTariffPages(at70000);
    saveScreenshot(window(), QStringLiteral("MainWindow_Modelle_Tarifergebnis"));
}

// ---- an offer whose plan does not fit its years ---------------------------------------------

const QString fiftySevenYears =
    QStringLiteral("Bis zum Rentenalter von 75 Jahren umfasst der Plan 57 Jahre, höchstens 50 sind möglich!\n"
                   "Bitte passen Sie Geburtsdatum, Rentenalter oder Versicherungsbeginn an.");

class OfferOutsideThePlanYears : public TariffResultCurrent {
public:
    // The client above saved as an offer and stored since with birth 15.06.2008 and end age
    // 75, then loaded: from the contract start of today, 14.01.2027, the plan spans 57 years.
    void loadFiftySevenYearOffer()
    {
        enterClient(at70000.gross, Model::Individuell);
        type(person()->boxe_Name_01, QStringLiteral("Jung"));
        modalAnswer = [](QDialog* w) {
            if (w->objectName() == u"Merkerabfrage")
                w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();  // "Angebot hinzufügen"
            return 0;
        };
        ASSERT_TRUE(window()->KundenDatenSichern());
        runSql(QStringLiteral("UPDATE Kunden SET Geburtstag = '2008-06-15', Endalter = '75' "
                              "WHERE ROWID = (SELECT max(ROWID) FROM Kunden)"));
        showTab(0);
        messages->entries.clear();
        modalAnswer = [](QDialog* w) {
            if (auto* browser = qobject_cast<class Angebote*>(w))
                browser->PushButton1->click();  // "Angebot laden"
            return 0;
        };
        person()->Comm_Angebote_01->click();
        modalAnswer = nullptr;
        ASSERT_EQ(messages->texts(), QStringList{fiftySevenYears});
        ASSERT_EQ(person()->boxe_Gebdat_01->text(), QStringLiteral("15.06.2008"));
        ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 57);
        messages->entries.clear();
        modalWindows.clear();
    }

    void expectSumsEmpty()
    {
        for (NumberEditField* sum : {models()->boxa_GBtrAufw_01, models()->boxa_StFoerd_01, models()->boxa_Nettaufw_01})
            EXPECT_TRUE(sum->text().isEmpty()) << sum->objectName().toStdString() << " " << sum->text().toStdString();
    }
};

// The models tab says why once each time it comes up, and its sums stay empty rather than
// 0,00; what the adviser does on the tab meanwhile is not interrupted again.
TEST_F(OfferOutsideThePlanYears, TheModelsTabSaysWhyOnceAndShowsNoSums)
{
    loadFiftySevenYearOffer();
    showTab(2);
    EXPECT_EQ(messages->texts(), QStringList{fiftySevenYears});
    expectSumsEmpty();
    saveScreenshot(window(), QStringLiteral("MainWindow_Modelle_PlanOutsideItsYears"));

    messages->entries.clear();
    QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
    ASSERT_TRUE(models()->Chec_BasPot_01->Value);
    QTest::mouseClick(models()->Chec_BasisR_01, Qt::LeftButton);
    type(models()->boxe_IndBtr_01, QStringLiteral("300"));
    choose(models()->Comb_WEAusw_01, "3,0%");
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    expectSumsEmpty();

    showTab(1);
    showTab(2);
    EXPECT_EQ(messages->texts(), QStringList{fiftySevenYears});
}

// "Tarifergebnis", "Ergebnisgrafik", the payment plan, "Schnellergebnis" and "PDF-Druck" each
// give the reason and compute nothing; once mended, each works.
TEST_F(OfferOutsideThePlanYears, EveryCommandThatComputesFromItGivesTheReason)
{
    loadFiftySevenYearOffer();
    showTab(2);
    TabModelle* m = models();
    for (QPushButton* command : {m->Comm_TrfErg_01, m->Comm_ErgGraf_01, m->Comm_IndEinz_01, m->Comm_SchnellE_01,
                                 m->Comm_DruPDF_01}) {
        SCOPED_TRACE(command->text().toStdString());
        messages->entries.clear();
        modalWindows.clear();
        command->click();
        EXPECT_EQ(messages->texts(), QStringList{fiftySevenYears});
        EXPECT_TRUE(modalWindows.isEmpty()) << modalWindows.join(' ').toStdString();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(Variablen.KapWe1, 0) << "no tariff computed";
        EXPECT_FALSE(m->Tarifanzeige->isVisibleTo(m));
        EXPECT_FALSE(m->Comm_ErgGraf_01->isVisibleTo(m));
    }

    messages->entries.clear();
    showTab(0);
    type(person()->boxe_Gebdat_01, QStringLiteral("21.09.1983"));
    showTab(2);
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_FALSE(m->boxa_GBtrAufw_01->text().isEmpty());
    EXPECT_NE(m->boxa_GBtrAufw_01->text(), QStringLiteral("0,00"));
    tariffResult();
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
    EXPECT_TRUE(m->Tarifanzeige->isVisibleTo(m));
    m->Comm_ErgGraf_01->click();
    m->Comm_IndEinz_01->click();
    EXPECT_EQ(modalWindows, (QStringList{"SchnellErgGrafAkt", "Einzahlungen"}));
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join('|').toStdString();
}

}  // namespace
