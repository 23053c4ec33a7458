// Clients typed into the real main window and payment plan: the model and payment-plan
// pages that the run shows and the PDF prints say what the plan computed, their totals are
// the sums of their rows, and the run and the PDF hold the same pages.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "output/PdfDruck.h"
#include "output/PdfRender.h"
#include "output/PdfSink.h"
#include "plan/PlanResults.h"
#include "results/PageNumbering.h"
#include "results/ResultPage.h"
#include "social/Tarife.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/OfferFiles.h"
#include "support/PagePdf.h"
#include "support/PdfWords.h"
#include "support/Typing.h"

namespace {
namespace Col = ZelvBASIS::Col;

double amount(const QString& text) { return Util::AusleseC(text); }

// What one page showed: the text of every label visible within the page.
struct ShownPage {
    QString name;
    std::map<QString, QString> labels;
    bool shows(const QString& label) const { return labels.count(label) != 0; }
    QString operator[](const QString& label) const
    {
        const auto it = labels.find(label);
        return it == labels.end() ? QStringLiteral("<hidden>") : it->second;
    }
    QString operator[](const char* label) const { return (*this)[QString::fromUtf8(label)]; }
};

QString cell(const char* prefix, int n) { return QString::fromUtf8(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

class PlanFigures : public MainWindowTest {
protected:
    void start(const char* provider = "")
    {
        platform::StartEnvironment env = startEnvironment();
        env.productProvider = QString::fromUtf8(provider);
        ASSERT_TRUE(window()->Oeffnen(env));
        Variablen.VSchriftart = QStringLiteral("Arial");
    }

    TabEinVerlauf* plan() { return Einzahlungen()->tEinzahlungen; }
    CC_Verlauf::YearRow& row(int n) { return plan()->Rectangle1->rows[n]; }
    void tab(int index) { window()->TabPanel1->setCurrentIndex(index); }

    // The person and income tabs as the adviser fills them.
    void client(const char* birth, const char* endAge, const char* gross)
    {
        tab(0);
        choose(person()->Comb_Sex_01, "Mann");
        type(person()->boxe_Name_01, "Berg");
        type(person()->boxe_Gebdat_01, birth);
        type(person()->boxe_Endalter_01, endAge);
        tab(1);
        type(income()->boxe_JBrutto_01, gross);
    }
    // The person tab: sex, birth date, marital status, federal state, occupational group.
    void personData(const char* sex, const char* birth, const char* status, const char* state, const char* occupation)
    {
        tab(0);
        choose(person()->Comb_Sex_01, sex);
        type(person()->boxe_Gebdat_01, birth);
        choose(person()->Comb_FamStand_01, status);
        choose(person()->Comb_BLand_01, state);
        choose(person()->Comb_BerufsGr_01, occupation);
    }
    // Existing basic-pension contributions and how they are taken into account.
    void existing(const char* contributions, const char* how)
    {
        tab(1);
        type(income()->boxe_BasisBtg_01, contributions);
        choose(income()->Comb_bestMBVers_01, how);
    }
    // "Weitere Angaben" on the income tab, `entries` in the tax details, then "Zurück".
    void details(const std::function<void(TabSteuer*)>& entries)
    {
        TabSteuer* steuer = Details_Gehalt()->tSteuer;
        modalAnswer = [&](QDialog* d) {
            if (d == Details_Gehalt()) {
                entries(steuer);
                steuer->Comm_Zurück_03->click();
            }
            return 0;
        };
        tab(1);
        income()->Comm_GHDet_01->click();
        modalAnswer = nullptr;
    }
    void individuell(const char* mode, const char* contribution)
    {
        tab(2);
        choose(models()->Comb_ZW_01, mode);
        if (!models()->Chec_BasisR_01->Value)
            QTest::mouseClick(models()->Chec_BasisR_01, Qt::LeftButton);
        ASSERT_TRUE(models()->Chec_BasisR_01->Value);
        type(models()->Comb_ZW_01->currentText() == u"Einmalbeitrag" ? models()->boxe_IndEB_01
                                                                      : models()->boxe_IndBtr_01,
             contribution);
    }

    // The payment plan's window, with what the adviser does in it.
    void paymentPlan(const std::function<void()>& entries)
    {
        // Shown and activated as the window manager does, which refreshes the plan.
        modalAnswer = [&](QDialog* d) {
            if (d == Einzahlungen() && showActive(d))
                entries();
            return 0;
        };
        tab(2);
        models()->Comm_IndEinz_01->click();
        modalAnswer = nullptr;
    }

    // The payment-plan window as the adviser opens it: the text of every label and cell
    // visible within it. `name` also writes its picture.
    ShownPage shownPlan(const QString& name = {})
    {
        ShownPage p{QStringLiteral("Einzahlungen"), {}};
        paymentPlan([&] {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(Einzahlungen(), &activate);
            for (QWidget* w : plan()->findChildren<QWidget*>()) {
                if (w->objectName().isEmpty() || !w->isVisibleTo(Einzahlungen()))
                    continue;
                if (auto* label = qobject_cast<QLabel*>(w))
                    p.labels[w->objectName()] = label->text();
                else if (auto* field = qobject_cast<QLineEdit*>(w))
                    p.labels[w->objectName()] = field->text();
            }
            if (!name.isEmpty())
                saveScreenshot(Einzahlungen(), name);
        });
        return p;
    }

    // The run of "Schnellergebnis", each page left by "Weiter" (by Escape on the last).
    QList<ShownPage> run()
    {
        QList<ShownPage> shown;
        modalAnswer = [&](QDialog* d) {
            auto* page = qobject_cast<ResultPage*>(d);
            ShownPage p{page->objectName(), {}};
            for (QLabel* label : page->findChildren<QLabel*>())
                if (label->isVisibleTo(page) && !label->objectName().isEmpty())
                    p.labels[label->objectName()] = label->text();
            shown << p;
            // A look at the model and payment-plan pages, on screen and printed.
            if (!shots.isEmpty() && QStringList{"SchnellErgPotential", "SchnellErgIndividuell", "SchnellErgIndEB",
                                                "SchnellErgEinzPlan", "SchnellErgEinzPlan1"}
                                        .contains(p.name)) {
                saveScreenshot(page, shots + u'_' + p.name);
                EXPECT_TRUE(rasterisePdfPage(*page, shots + u'_' + p.name));
            }
            if (page->weiterButton && page->weiterButton->isVisibleTo(page))
                page->weiterButton->click();
            else
                QTest::keyClick(page, Qt::Key_Escape);
            return 0;
        };
        tab(2);
        models()->Comm_SchnellE_01->click();
        modalAnswer = nullptr;
        return shown;
    }
    static ShownPage page(const QList<ShownPage>& pages, const char* name)
    {
        for (const ShownPage& p : pages)
            if (p.name == QString::fromUtf8(name))
                return p;
        ADD_FAILURE() << "the run showed no " << name;
        return {};
    }

    // When set, the run writes the pictures of these pages under this name.
    QString shots;

    // The document of "PDF-Druck" as text, one entry per page.
    QStringList pdf()
    {
        const QString plain = tempDir.filePath(QStringLiteral("plain.pdf"));
        QFile::remove(plain);
        Util::setPlainCopy(plain);
        opened.clear();
        tab(2);
        models()->Comm_DruPDF_01->click();
        Util::setPlainCopy({});
        if (opened.size() != 1)
            return {};
        return pdfwords::layoutPages(plain);
    }
};

// ---- the payment-plan pages add up -------------------------------------------------------

// Rows first..last of a payment plan, a page or the grid: regular contribution and single
// and extra payments make each row's total investment, less the tax saving its net
// investment; every total is the sum of what its rows show, counted on from `sums`.
void expectRowsAddUp(const ShownPage& p, int first, int last, bool individuell, std::map<std::string, double>& sums)
{
    struct Column {
        const char* cell;
        const char* total;
    };
    const Column columns[] = {{"boxa_LfdBtg_", "boxa_Sum_LfdBtg"}, {"boxa_EBtg_", "boxa_Sum_EBtg"},
                              {"boxa_StVor_", "boxa_Sum_StVor"},   {"boxa_GesInv_", "boxa_Sum_GesInv"},
                              {"boxa_NettoInv_", "boxa_Sum_NettoInv"}};
    for (int n = first; n <= last; ++n) {
        if (!p.shows(cell("boxa_Jahr_", n)))
            continue;
        const double lfd = amount(p[cell("boxa_LfdBtg_", n)]);
        const double extra = individuell ? amount(p[cell("boxa_EBtg_", n)]) : 0;
        const double total = amount(p[cell("boxa_GesInv_", n)]);
        EXPECT_NEAR(lfd + extra, total, 0.001) << p.name.toStdString() << " row " << n;
        EXPECT_NEAR(total - amount(p[cell("boxa_StVor_", n)]), amount(p[cell("boxa_NettoInv_", n)]), 0.001)
            << p.name.toStdString() << " row " << n;
        for (const Column& c : columns)
            if (individuell || std::string_view(c.cell) != "boxa_EBtg_")
                sums[c.cell] += amount(p[cell(c.cell, n)]);
    }
    for (const Column& c : columns) {
        if (individuell || std::string_view(c.cell) != "boxa_EBtg_") {
            EXPECT_NEAR(sums[c.cell], amount(p[c.total]), 0.001) << p.name.toStdString() << " " << c.total;
        }
    }
}

// Both plan pages of the run (page 2 goes on from page 1).
void expectPlanPagesAddUp(const QList<ShownPage>& pages, bool individuell)
{
    std::map<std::string, double> sums;
    for (const ShownPage& p : pages) {
        const int first = p.name == u"SchnellErgEinzPlan" ? 1 : p.name == u"SchnellErgEinzPlan1" ? 26 : 0;
        if (first != 0)
            expectRowsAddUp(p, first, first + 24, individuell, sums);
    }
}

// The last plan page of the run, whose total row holds the totals of the whole plan; empty
// when the run has none.
ShownPage lastPlanPage(const QList<ShownPage>& pages)
{
    ShownPage last;
    for (const ShownPage& p : pages)
        if (p.name == u"SchnellErgEinzPlan" || p.name == u"SchnellErgEinzPlan1")
            last = p;
    return last;
}

// The payment-plan window adds up as its pages do, and says what they say: each year's total
// investment, tax saving, net investment and quota, and the totals of the whole plan.
void expectGridAgreesWithPages(const ShownPage& grid, const QList<ShownPage>& pages, bool individuell)
{
    std::map<std::string, double> sums;
    expectRowsAddUp(grid, 1, 50, individuell, sums);
    for (const ShownPage& p : pages) {
        const int first = p.name == u"SchnellErgEinzPlan" ? 1 : p.name == u"SchnellErgEinzPlan1" ? 26 : 0;
        for (int n = first; first != 0 && n < first + 25; ++n) {
            if (!p.shows(cell("boxa_Jahr_", n)))
                continue;
            for (const char* column : {"boxa_GesInv_", "boxa_StVor_", "boxa_NettoInv_", "boxa_FoerderQ_"}) {
                EXPECT_EQ(grid[cell(column, n)], p[cell(column, n)]) << column << n;
            }
        }
    }
    const ShownPage last = lastPlanPage(pages);
    ASSERT_FALSE(last.name.isEmpty()) << "the run showed no plan page";
    for (const char* total : {"boxa_Sum_GesInv", "boxa_Sum_StVor", "boxa_Sum_NettoInv", "boxa_Sum_FoerderQ"})
        EXPECT_EQ(grid[total], last[total]) << total;
}

// The model page of the run adds up: the total investment it names is the payment plan's;
// its contribution per payment less the two average savings is the net burden shown; with a
// single premium, the total investment less the two savings is the outlay of the term.
void expectModelPageAddsUp(const QList<ShownPage>& pages)
{
    for (const ShownPage& p : pages) {
        const auto shown = [&](const char* name) { return p.shows(QString::fromUtf8(name)) ? amount(p[name]) : 0.0; };
        const char* total = p.name == u"SchnellErgPotential" ? "boxa_BSumPot"
                            : p.name == u"SchnellErgDynamik" ? "boxa_BSumDyn"
                                                             : "boxa_BSumInd";
        if (const ShownPage plan = lastPlanPage(pages); p.shows(QString::fromUtf8(total)) && !plan.name.isEmpty()) {
            EXPECT_EQ(p[total], plan["boxa_Sum_GesInv"]) << p.name.toStdString() << " " << total;
        }
        const double a = shown("boxa_VorteilRV");
        if (p.name == u"SchnellErgIndEB") {
            const auto m = QRegularExpression("(Aufwand|Ertrag) in Höhe von ([-.,\\d]+) EUR").match(p["Labv_AufwInd"]);
            ASSERT_TRUE(m.hasMatch()) << p["Labv_AufwInd"].toStdString();
            const double outlay = (m.captured(1) == u"Ertrag" ? -1 : 1) * amount(m.captured(2));
            EXPECT_NEAR(amount(p["boxa_BSumInd"]) - a - shown("boxa_VorteilInd"), outlay, 0.001);
            continue;
        }
        const char* contribution = p.name == u"SchnellErgPotential" ? "boxa_PotBtrg" : "boxa_DynBtrgSchnitt";
        const double b = shown("boxa_VorteilBasis") + shown("boxa_VorteilDyn") + shown("boxa_VorteilInd");
        if (p.shows(QStringLiteral("boxa_Nettobelast"))) {
            EXPECT_NEAR(amount(p[contribution]) - a - b, amount(p["boxa_Nettobelast"]), 0.001) << p.name.toStdString();
        }
    }
}

// ---- page 04 ------------------------------------------------------------------------------

// The yearly payer's amount is yearly, and said so.
TEST_F(PlanFigures, PotentialPageNamesThePaymentMode)
{
    start();
    client("01.01.1979", "67", "88000");
    tab(0);
    choose(person()->Comb_BLand_01, "Mecklenburg-Vorpommern");
    existing("1800", "Teil des Lösungsmodells");
    tab(2);
    type(models()->boxe_VersBeg_01, "01.01.2027");
    choose(models()->Comb_ZW_01, "jährlich");
    QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
    ASSERT_TRUE(models()->Chec_BasPot_01->Value);

    shots = QStringLiteral("figures_yearly");
    const QList<ShownPage> yearly = run();
    shots.clear();
    expectModelPageAddsUp(yearly);
    const ShownPage potential = page(yearly, "SchnellErgPotential");
    EXPECT_EQ(potential["Labv_PotBtrg0"], "Der jährliche Beitrag beträgt");
    EXPECT_TRUE(potential["Labv_PotBtrg"].contains("ein gleichmäßig hoher jährlicher Beitragsaufwand"));
    // Its net burden is the outlay per payment less the two savings, as shown.
    EXPECT_NEAR(amount(potential["boxa_PotBtrg"]) - amount(potential["boxa_VorteilRV"])
                    - amount(potential["boxa_VorteilBasis"]),
                amount(potential["boxa_Nettobelast"]), 0.001);
    EXPECT_TRUE(pdfwords::pageShowing(pdf(), "Basisrente Potential - Ihre Anlage").contains(QRegularExpression("Der jährliche Beitrag beträgt +"
                                                                                   + QRegularExpression::escape(potential["boxa_PotBtrg0"]))));

    choose(models()->Comb_ZW_01, "monatlich");
    EXPECT_EQ(page(run(), "SchnellErgPotential")["Labv_PotBtrg0"], "Der monatliche Beitrag beträgt");
}

// The clients of the tax pages' examples: their model and payment-plan pages add up too.
TEST_F(PlanFigures, TaxExamplesAddUp)
{
    const struct {
        const char *sex, *birth, *state, *occupation, *gross, *pension, *existing, *how, *start, *privateTotal, *basic;
        const char* monthly;
    } clients[] = {
        {"Frau", "30.06.1970", "Sachsen", "Selbständiger", "250000", "12000", "6000", "Teil bestehender Altersvers.", "",
         "9000", "7200", "500"},
        {"Mann", "03.03.1980", "Hessen", "Beamter", "52000", "", "", "", "01.02.2027", "6000", "1500", "100"},
    };
    start();
    for (const auto& c : clients) {
        SCOPED_TRACE(c.birth);
        tab(0);
        choose(person()->Comb_Sex_01, c.sex);
        type(person()->boxe_Gebdat_01, c.birth);
        choose(person()->Comb_BLand_01, c.state);
        choose(person()->Comb_BerufsGr_01, c.occupation);
        type(person()->boxe_Endalter_01, "67");
        tab(1);
        type(income()->boxe_JBrutto_01, c.gross);
        if (*c.pension)
            type(income()->boxe_VWerk_01, c.pension);
        if (*c.existing)
            existing(c.existing, c.how);
        details([&](TabSteuer* steuer) {
            choose(steuer->Comb_KiStpfl_01, "Nein");
            choose(steuer->Comb_ArtKV_01, "privat");
            type(steuer->boxe_KVPVBtrG_01, c.privateTotal);
            type(steuer->boxe_KVPVBasis_01, c.basic);
        });
        tab(2);
        if (*c.start)
            type(models()->boxe_VersBeg_01, c.start);
        individuell("monatlich", c.monthly);
        const QList<ShownPage> pages = run();
        ASSERT_FALSE(page(pages, "SchnellErgIndividuell").name.isEmpty());
        expectModelPageAddsUp(pages);
        expectPlanPagesAddUp(pages, true);
    }
}

// ---- pages 08 and 09 ----------------------------------------------------------------------

// A typed amount is the year's payment at that moment: its own part is what the saving the
// year then reinvests leaves of it. The own part stays, so a reinvest choice made later adds
// or takes away that saving, and a year never pays less than nothing.
class TypedPayment : public PlanFigures {
protected:
    void typeYear(int n, const char* text) { typeInto(row(n).boxa_EBtg, QString::fromUtf8(text)); }
    void clickBox(int n) { QTest::mouseClick(row(n).Chec_Vorteil, Qt::LeftButton); }
    // Year n of the open payment plan and the plan's totals.
    struct Year {
        std::string extra, total, sumTotal, sumSaving;
        bool operator==(const Year&) const = default;
        friend void PrintTo(const Year& y, std::ostream* out)
        {
            *out << y.extra << " / " << y.total << ", sums " << y.sumTotal << " / " << y.sumSaving;
        }
    };
    Year year(int n)
    {
        return {row(n).boxa_EBtg->text().toStdString(), row(n).boxa_GesInv->text().toStdString(),
                plan()->boxa_Sum_GesInv->text().toStdString(), plan()->boxa_Sum_StVor->text().toStdString()};
    }
    double saving(int n) { return amount(row(n).boxa_StVor->text()); }
    // The run's first plan page shows year n as the plan does, and every row adds up.
    void expectPagesShow(int n, const Year& y)
    {
        const QList<ShownPage> pages = run();
        expectPlanPagesAddUp(pages, true);
        expectModelPageAddsUp(pages);
        const ShownPage p = page(pages, "SchnellErgEinzPlan");
        EXPECT_EQ(p[cell("boxa_EBtg_", n)].toStdString(), y.extra) << "year " << n;
        EXPECT_EQ(p[cell("boxa_GesInv_", n)].toStdString(), y.total) << "year " << n;
        EXPECT_EQ(lastPlanPage(pages)["boxa_Sum_GesInv"].toStdString(), y.sumTotal);
        EXPECT_EQ(lastPlanPage(pages)["boxa_Sum_StVor"].toStdString(), y.sumSaving);
    }
};

// A married employee in North Rhine-Westphalia, 6 000 a year, her husband 95 000, church tax,
// one child allowance; 4 000 a year from 2028 over 25 years (the edition without a provider).
class TypedPaymentCouple : public TypedPayment {
protected:
    void SetUp() override
    {
        TypedPayment::SetUp();
        start();
        personData("Frau", "12.05.1985", "verheiratet", "Nordrhein-Westfalen", "Arbeitnehmer");
        choose(person()->Comb_BerufsGG_01, "Arbeitnehmer");
        tab(1);
        type(income()->boxe_JBrutto_01, "6000");
        type(income()->boxe_JBruttoG_01, "95000");
        details([](TabSteuer* s) {
            choose(s->Comb_KiStpfl_01, "Ja");
            choose(s->Comb_Kindfrei_01, "1,0");
        });
        tab(2);
        type(models()->boxe_VersBeg_01, "01.01.2028");
        individuell("jährlich", "4000");
        ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 25);
    }
};

// 2 500 typed into year 2, then year 1's saving ticked: year 2 pays both. Ticked first and
// typed then, the 2 500 is year 2's payment, and unticking takes the saving away again.
TEST_F(TypedPaymentCouple, ReinvestTickAddsToATypedPaymentInEitherOrder)
{
    Year typed, ticked;
    double saving1 = 0;
    paymentPlan([&] {
        typeYear(2, "2500");
        typed = year(2);
        clickBox(1);
        ticked = year(2);
        saving1 = saving(1);
        saveScreenshot(Einzahlungen(), QStringLiteral("figures_typed_then_ticked_Einzahlungen"));
    });
    EXPECT_EQ(typed, (Year{"2.500,00", "6.500,00", "102.500,00", "136.596,75"}));
    EXPECT_EQ(Util::FormWaehrC(saving1).toStdString(), "5.420,65");
    EXPECT_EQ(ticked, (Year{"7.920,65", "11.920,65", "107.920,65", "138.939,28"}));
    EXPECT_EQ(amount(QString::fromStdString(ticked.extra)), 2500 + saving1);
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(1, Col::IndExtraPayment), 2500) << "the own part as typed";
    expectPagesShow(2, ticked);

    Year tickedFirst, unticked, tickedAgain;
    paymentPlan([&] {
        plan()->Comm_EinZWeg_01->click();
        EXPECT_EQ(row(2).boxa_EBtg->text().toStdString(), Util::FormWaehrC(saving1).toStdString())
            << "what year 2 reinvests";
        typeYear(2, "2500");
        tickedFirst = year(2);
        clickBox(1);
        unticked = year(2);
        clickBox(1);
        tickedAgain = year(2);
    });
    EXPECT_EQ(tickedFirst, (Year{"2.500,00", "6.500,00", "102.500,00", tickedFirst.sumSaving}));
    EXPECT_EQ(unticked, (Year{"0,00", "4.000,00", "100.000,00", unticked.sumSaving}))
        << "the own part is below 0 without the saving: year 2 pays nothing";
    EXPECT_EQ(tickedAgain, tickedFirst);
    expectPagesShow(2, tickedAgain);
}

// A typed and reinvested year, then the husband's or her own income changed afterwards: the own part stays as typed, and the year pays it with the saving the changed
// plan reinvests, in the plan and on the pages alike.
TEST_F(TypedPaymentCouple, ALaterIncomeOrStartChangeKeepsTheOwnPartAndPaysTheNewSaving)
{
    paymentPlan([&] {
        typeYear(2, "2500");
        clickBox(1);
    });
    const double savingBefore = ZelvBASIS::MorvikVerlauf(1, Col::IndReinvestedSaving);
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"his income", [&] {
             tab(1);
             type(income()->boxe_JBruttoG_01, "60000");
         }},
        {"her income", [&] {
             tab(1);
             type(income()->boxe_JBrutto_01, "30000");
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const double reinvestedBefore = ZelvBASIS::MorvikVerlauf(1, Col::IndReinvestedSaving);
        c.make();
        Year after;
        double saving1 = 0;
        paymentPlan([&] {
            after = year(2);
            saving1 = saving(1);
            EXPECT_TRUE(row(1).Chec_Vorteil->Value) << "the tick stays";
        });
        EXPECT_EQ(ZelvBASIS::MorvikVerlauf(1, Col::IndExtraPayment), 2500) << "the own part as typed";
        EXPECT_NE(ZelvBASIS::MorvikVerlauf(1, Col::IndReinvestedSaving), reinvestedBefore) << "the saving follows";
        EXPECT_EQ(amount(QString::fromStdString(after.extra)), Util::Runden(2500 + saving1, 2));
        expectPagesShow(2, after);
    }
    EXPECT_NE(ZelvBASIS::MorvikVerlauf(1, Col::IndReinvestedSaving), savingBefore);
}

// "Alle Vorteile nutzen" after typed payments: each of these years pays its own part and the
// saving it now reinvests; "Keinen Vorteile nutzen" leaves the own parts. In the other order
// the typed amounts are the years' payments.
TEST_F(TypedPaymentCouple, AllSavingsAddToTypedPaymentsInEitherOrder)
{
    paymentPlan([&] {
        typeYear(2, "2500");
        typeYear(10, "1000");
        plan()->Comm_VortNutz_01->click();
        EXPECT_EQ(amount(row(2).boxa_EBtg->text()), 2500 + saving(1));
        EXPECT_NEAR(amount(row(10).boxa_EBtg->text()), 1000 + saving(9), 0.001);
        EXPECT_EQ(row(3).boxa_EBtg->text(), row(2).boxa_StVor->text()) << "a year without own part";
        plan()->Comm_VortKein_01->click();
        EXPECT_EQ(row(2).boxa_EBtg->text(), "2.500,00");
        EXPECT_EQ(row(10).boxa_EBtg->text(), "1.000,00");
        EXPECT_EQ(row(3).boxa_EBtg->text(), "0,00");
    });

    Year allFirst;
    paymentPlan([&] {
        plan()->Comm_EinZWeg_01->click();
        plan()->Comm_VortNutz_01->click();
        typeYear(2, "2500");
        typeYear(10, "1000");
        EXPECT_EQ(row(10).boxa_EBtg->text(), "1.000,00");
        allFirst = year(2);
    });
    EXPECT_EQ(allFirst.extra, "2.500,00");
    EXPECT_EQ(allFirst.total, "6.500,00");
    expectPagesShow(2, allFirst);
}

// Monthly 200 in the Brenhall edition, 5 000 typed into year 5 (2031) and the saving of
// year 4 paid in or not.
class TypedPaymentBrenhall : public TypedPayment {
protected:
    void SetUp() override
    {
        TypedPayment::SetUp();
        start("Brenhall");
        client("10.05.1980", "67", "80000");
        individuell("monatlich", "200");
    }
};

// Unticked first and then typed, the 5 000 is the year's payment. Typed while year 4's saving
// goes in, the own part is what that saving leaves of the 5 000: here less than nothing, so
// year 5 pays nothing once the saving stays out, and the 5 000 again once it goes in.
TEST_F(TypedPaymentBrenhall, YearPaysItsOwnPartAndTheSavingItReinvestsNow)
{
    Year untickedFirst;
    paymentPlan([&] {
        plan()->Comm_VortNutz_01->click();
        clickBox(4);
        typeYear(5, "5000");
        untickedFirst = year(5);
    });
    EXPECT_EQ(untickedFirst.extra, "5.000,00");
    EXPECT_EQ(untickedFirst.total, "7.400,00") << "12 x 200 and the 5 000";
    expectPagesShow(5, untickedFirst);
    EXPECT_TRUE(pdfwords::pageShowing(pdf(), "Ihr gewählter Einzahlungsplan").contains(QRegularExpression("2031 +2.400,00 € +5.000,00 €")));

    double saving4 = 0;
    Year typed, unticked, tickedAgain;
    paymentPlan([&] {
        plan()->Comm_EinZWeg_01->click();
        plan()->Comm_VortNutz_01->click();
        typeYear(5, "5000");
        typed = year(5);
        saving4 = saving(4);
        clickBox(4);
        unticked = year(5);
        saveScreenshot(Einzahlungen(), QStringLiteral("figures_entered_Einzahlungen"));
    });
    ASSERT_GT(saving4, 5000);
    EXPECT_EQ(typed.extra, "5.000,00");
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(4, Col::IndExtraPayment), 5000 - saving4) << "the own part of that moment";
    EXPECT_EQ(unticked.extra, "0,00");
    EXPECT_EQ(unticked.total, "2.400,00");
    shots = QStringLiteral("figures_entered");
    expectPagesShow(5, unticked);
    shots.clear();
    EXPECT_TRUE(pdfwords::pageShowing(pdf(), "Ihr gewählter Einzahlungsplan").contains(QRegularExpression("2031 +2.400,00 € +0,00 €")));

    paymentPlan([&] {
        clickBox(4);
        tickedAgain = year(5);
    });
    EXPECT_EQ(tickedAgain, typed);

    // An extra payment two years before changes the saving year 5 reinvests, and with it the
    // year's payment.
    double later4 = 0;
    Year later;
    paymentPlan([&] {
        typeYear(3, "3000");
        later4 = saving(4);
        later = year(5);
    });
    ASSERT_NE(later4, saving4);
    EXPECT_EQ(later.extra, Util::FormWaehrC(5000 - saving4 + later4).toStdString());
    expectPagesShow(5, later);
}

// A saved offer keeps the own part and the saving paid in, as the save has always written
// them; loaded, the year pays the own part and the saving computed anew.
TEST_F(TypedPaymentBrenhall, OwnPartComesBackWithTheOffer)
{
    paymentPlan([&] {
        plan()->Comm_VortNutz_01->click();
        typeYear(5, "5000");
        plan()->Comm_AngSave_01->click();
    });
    const double saving4 = ZelvBASIS::MorvikVerlauf(4, Col::IndReinvestedSaving);
    ASSERT_GT(saving4, 0);
    EXPECT_EQ(ZelvBASIS::MorvikVerlauf(4, Col::IndExtraPayment), 5000 - saving4) << "stored as before";

    ZelvBASIS::MorvikVerlauf = ZelvBASIS::YearTable{};
    modalAnswer = [](QDialog* d) {
        if (auto* browser = qobject_cast<class Angebote*>(d))
            browser->PushButton1_Action();
        return 0;
    };
    tab(0);
    person()->Comm_Angebote_01->click();
    modalAnswer = nullptr;
    Year loaded, unticked;
    paymentPlan([&] {
        loaded = year(5);
        clickBox(4);
        unticked = year(5);
    });
    EXPECT_EQ(loaded.extra, "5.000,00");
    EXPECT_EQ(unticked.extra, "0,00");
    EXPECT_EQ(unticked.total, "2.400,00");
    expectPagesShow(5, unticked);
}

// ---- years that join the plan -------------------------------------------------------------

// The reinvest choices the payment-plan pages print: the years whose saving goes in the year
// after ("Ja").
std::string reinvestingYears(const QList<ShownPage>& pages)
{
    QStringList years;
    for (const ShownPage& p : pages) {
        const int first = p.name == u"SchnellErgEinzPlan" ? 1 : p.name == u"SchnellErgEinzPlan1" ? 26 : 0;
        for (int n = first; first != 0 && n < first + 25; ++n)
            if (p[cell("boxa_VorNutz_", n)] == u"Ja")
                years << p[cell("boxa_Jahr_", n)];
    }
    return years.join(u' ').toStdString();
}

// What the adviser sees of a plan: the model page and the payment-plan pages of the run.
QList<ShownPage> planPagesOf(const QList<ShownPage>& pages)
{
    QList<ShownPage> shown;
    for (const ShownPage& p : pages)
        if (QStringList{"SchnellErgIndividuell", "SchnellErgEinzPlan", "SchnellErgEinzPlan1"}.contains(p.name))
            shown << p;
    return shown;
}

// A civil servant born 1975 with 1 500 a year from 2022 to 67 (21 years), in the edition
// without a provider, whose payment plan is never opened: no year reinvests its saving, in
// whatever order the plan's years came about.
TEST_F(PlanFigures, YearsJoiningThePlanReinvestNothingUnticked)
{
    start();
    tab(0);
    choose(person()->Comb_BerufsGr_01, "Beamter");
    type(person()->boxe_Gebdat_01, "02.02.1975");
    type(person()->boxe_Endalter_01, "67");
    tab(1);
    type(income()->boxe_JBrutto_01, "38000");
    tab(2);
    type(models()->boxe_VersBeg_01, "01.01.2022");
    individuell("jährlich", "1500");
    ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 21);

    shots = QStringLiteral("figures_joining");
    const QList<ShownPage> atOnce = run();
    shots.clear();
    const ShownPage individuell = page(atOnce, "SchnellErgIndividuell");
    EXPECT_EQ(individuell["boxa_BSumInd"].toStdString(), "31.500,00") << "21 x 1 500";
    EXPECT_FALSE(individuell["Labv_Indbtg"].contains("Zuzahlungen")) << individuell["Labv_Indbtg"].toStdString();
    EXPECT_EQ(reinvestingYears(atOnce), "");
    expectPlanPagesAddUp(atOnce, true);
    const QStringList document = pdf();
    EXPECT_FALSE(pdfwords::pageShowing(document, "Ihr gewählter Einzahlungsplan").contains(QRegularExpression("\\bJa\\b")));
    EXPECT_TRUE(pdfwords::pageShowing(document, "ergibt eine Gesamtanlage in Höhe von").contains(QRegularExpression("Gesamtanlage in Höhe von +31.500,00")));

    // The same plan reached through a shorter one: a lower end age, a later contract start.
    const struct {
        const char* name;
        std::function<void()> shorter, back;
    } detours[] = {
        {"end age 62, then 67", [&] { tab(0); type(person()->boxe_Endalter_01, "62"); },
         [&] { tab(0); type(person()->boxe_Endalter_01, "67"); }},
        {"contract start 2030, then 2022", [&] { tab(2); type(models()->boxe_VersBeg_01, "01.01.2030"); },
         [&] { tab(2); type(models()->boxe_VersBeg_01, "01.01.2022"); }},
    };
    for (const auto& d : detours) {
        SCOPED_TRACE(d.name);
        d.shorter();
        ASSERT_LT(ZelvBASIS::BetrachtungsLZ(), 21);
        d.back();
        ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 21);
        const QList<ShownPage> pages = run();
        EXPECT_EQ(reinvestingYears(pages), "");
        const QList<ShownPage> shown = planPagesOf(pages), expected = planPagesOf(atOnce);
        ASSERT_EQ(shown.size(), expected.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].labels == expected[i].labels) << shown[i].name.toStdString();
    }

    // A ticked year stays ticked through the detour; the years that join come unticked.
    paymentPlan([&] { QTest::mouseClick(row(3).Chec_Vorteil, Qt::LeftButton); });
    tab(0);
    type(person()->boxe_Endalter_01, "62");
    type(person()->boxe_Endalter_01, "67");
    EXPECT_EQ(reinvestingYears(run()), "2024");
}

// Korbelia: a single civil servant in Baden-Württemberg, privately insured, with 150 a month
// from October 2017 to 67, the contract start typed before or after the person. The models
// tab names 31 years of contributions and the savings they bring, none reinvested.
class JoiningYearsKorbelia : public PlanFigures, public testing::WithParamInterface<bool> {};

TEST_P(JoiningYearsKorbelia, EarlierContractStartReinvestsNothingUnticked)
{
    const bool startFirst = GetParam();
    start("Korbelia");
    const auto contractStart = [&] {
        tab(2);
        type(models()->boxe_VersBeg_01, "01.10.2017");
    };
    if (startFirst)
        contractStart();
    personData("Frau", "09.09.1981", "ledig", "Baden-Württemberg", "Beamter");
    tab(1);
    type(income()->boxe_JBrutto_01, "61000");
    details([](TabSteuer* s) {
        choose(s->Comb_KiStpfl_01, "Ja");
        choose(s->Comb_Kindfrei_01, "0,5");
        choose(s->Comb_ArtKV_01, "privat");
        type(s->boxe_KVPVBtrG_01, "2900");
        type(s->boxe_KVPVBasis_01, "2350");
    });
    if (!startFirst)
        contractStart();
    individuell("monatlich", "150");
    ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 32);

    tab(2);
    EXPECT_EQ(models()->boxa_GBtrAufw_01->text().toStdString(), "55.800,00") << "150 x 12 x 31";
    EXPECT_EQ(models()->boxa_StFoerd_01->text().toStdString(), "26.085,03");
    EXPECT_EQ(models()->boxa_Nettaufw_01->text().toStdString(), "29.714,97");
    EXPECT_EQ(reinvestingYears(run()), "");
}

INSTANTIATE_TEST_SUITE_P(PlanFigures, JoiningYearsKorbelia, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                             return param.param ? std::string("ContractStartFirst") : std::string("PersonFirst");
                         });

// ---- the contract start bounds the end age -------------------------------------------------

// What a client comes to: the end age, the year table, the models tab's figures, the pages
// of the run and the printed document.
struct Outcome {
    std::string endAge;
    std::vector<double> table;
    std::vector<std::string> figures;
    QList<ShownPage> pages;
    QStringList document;
};

void expectSameOutcome(const Outcome& a, const Outcome& b)
{
    EXPECT_EQ(a.endAge, b.endAge);
    EXPECT_EQ(a.table, b.table) << "the year table";
    EXPECT_EQ(a.figures, b.figures) << "the models tab";
    ASSERT_EQ(a.pages.size(), b.pages.size());
    for (qsizetype i = 0; i < a.pages.size(); ++i) {
        EXPECT_EQ(a.pages[i].name, b.pages[i].name);
        for (const auto& [label, text] : a.pages[i].labels)
            EXPECT_EQ(text.toStdString(), b.pages[i][label].toStdString()) << a.pages[i].name.toStdString() << " " << label.toStdString();
        EXPECT_EQ(a.pages[i].labels.size(), b.pages[i].labels.size()) << a.pages[i].name.toStdString();
    }
    EXPECT_FALSE(a.document.isEmpty());
    EXPECT_EQ(a.document, b.document) << "the PDF";
}

// Korbelia: a single employee in Hesse with 20 000 a year, born 15.06.1970, who types the
// end age 64, and the Potential model beside 100 a month. From a contract start in 2032 she
// enters at 61, so her end age is at least 73: typed first or changed afterwards, the start
// gives that end age with its message, and the same plan and pages.
class ContractStartKorbelia : public PlanFigures {
protected:
    void herEntries()
    {
        personData("Frau", "15.06.1970", "ledig", "Hessen", "Arbeitnehmer");
        type(person()->boxe_Endalter_01, "64");
        tab(1);
        type(income()->boxe_JBrutto_01, "20000");
        tab(2);
        if (!models()->Chec_BasPot_01->Value)
            QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
        individuell("monatlich", "100");
    }
    void contractStart(const char* date)
    {
        tab(2);
        type(models()->boxe_VersBeg_01, date);
    }
    // The program ended and started afresh, in the Korbelia edition.
    void restart()
    {
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        scriptWindowsAndViewer();
        start("Korbelia");
    }
    Outcome outcome()
    {
        Outcome o;
        o.endAge = person()->boxe_Endalter_01->text().toStdString();
        tab(2);  // which computes the plan
        for (int r = 0; r < ZelvBASIS::YearTable::Rows; ++r)
            for (int c = 0; c < ZelvBASIS::YearTable::Columns; ++c)
                o.table.push_back(ZelvBASIS::MorvikVerlauf(r, c));
        for (NumberEditField* f : {models()->boxa_PotBtr_01, models()->boxa_GBtrAufw_01, models()->boxa_StFoerd_01,
                                   models()->boxa_Nettaufw_01, models()->TarifLZ, models()->BetrachtLZ})
            o.figures.push_back(f->text().toStdString());
        o.pages = run();
        o.document = pdf();
        return o;
    }
    static QString lowest(int age)
    {
        return QStringLiteral("Das Endalter muss bei der Basisrente mindestens %1 Jahre betragen!").arg(age);
    }
};

TEST_F(ContractStartKorbelia, StartTypedFirstOrChangedAfterwardsGivesTheSamePlan)
{
    start("Korbelia");
    herEntries();
    ASSERT_EQ(person()->boxe_Endalter_01->text(), "68") << "entry age 56 from 14.01.2027";
    messages->entries.clear();
    contractStart("01.01.2032");
    EXPECT_EQ(messages->texts(), QStringList{lowest(73)});
    const Outcome afterwards = outcome();
    EXPECT_EQ(afterwards.endAge, "73");
    EXPECT_EQ(ZelvBASIS::BetrachtungsLZ(), 12);

    restart();
    contractStart("01.01.2032");
    herEntries();
    const Outcome first = outcome();
    expectSameOutcome(afterwards, first);

    // Later entries still take effect: the end age typed again is held against the same
    // bound; a later birth date lowers the bound and keeps the end age, and a lower end age
    // is then taken.
    tab(0);
    messages->entries.clear();
    type(person()->boxe_Endalter_01, "70");
    EXPECT_EQ(messages->texts(), QStringList{lowest(73)});
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "73");
    type(person()->boxe_Gebdat_01, "15.06.1975");
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "73");
    type(person()->boxe_Endalter_01, "70");
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "70");
    EXPECT_EQ(ZelvBASIS::BetrachtungsLZ(), 14);
    const Outcome changed = outcome();
    EXPECT_NE(changed.figures, first.figures);

    // Saved and loaded, the offer starts at today's standard start; typed again, the start
    // gives the plan as it was saved.
    saveNewOfferAndLoad();
    EXPECT_EQ(person()->boxe_Endalter_01->text(), "70");
    EXPECT_EQ(models()->boxe_VersBeg_01->text(), "14.01.2027");
    messages->entries.clear();
    contractStart("01.01.2032");
    EXPECT_EQ(messages->texts(), QStringList());
    expectSameOutcome(changed, outcome());
}

// The start-up client with 20 000 a year, born 15.06.1970 and retiring at 68: her Potential
// contribution, 65 a month, is above the tariff's minimum of 50 for her term of 12 years; a
// shorter term's minimum is higher (7 200 over 8 years is 75 a month).
// Whatever term the entries passed through, the plan floors at the minimum of the term as it
// stands, and so do the later recalculations: her end age typed before or after her birth
// date, or an offer saved with an end age below the minimum, which the load raises.
TEST_F(ContractStartKorbelia, PotentialFloorsAtTheMinimumOfTheTermAsItStands)
{
    const struct {
        const char* order;
        std::function<void()> entries;
    } orders[] = {
        {"birth date, then end age", [&] {
             tab(0);
             type(person()->boxe_Gebdat_01, "15.06.1970");
             type(person()->boxe_Endalter_01, "68");
         }},
        {"end age, then birth date", [&] {
             tab(0);
             type(person()->boxe_Endalter_01, "64");
             type(person()->boxe_Gebdat_01, "15.06.1970");
         }},
        {"an offer saved with the end age 64, raised by the load", [&] {
             tab(0);
             type(person()->boxe_Gebdat_01, "15.06.1970");
             saveOffer();
             runSql(QStringLiteral("UPDATE Kunden SET Endalter = '64' WHERE ROWID = (SELECT max(ROWID) FROM Kunden)"));
             ASSERT_TRUE(loadOffer(QStringLiteral("Test")));
             EXPECT_EQ(messages->texts(), QStringList{lowest(68)});
             type(person()->boxe_Endalter_01, "68");
         }},
    };
    for (const auto& o : orders) {
        SCOPED_TRACE(o.order);
        restart();
        tab(1);
        type(income()->boxe_JBrutto_01, "20000");
        tab(2);
        if (!models()->Chec_BasPot_01->Value)
            QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
        o.entries();
        tab(2);
        EXPECT_EQ(person()->boxe_Endalter_01->text(), "68");
        EXPECT_EQ(Tarife::Tariflaufzeit(), 12);
        EXPECT_EQ(Tarife::Mindestbeitrag, 50);
        EXPECT_EQ(models()->boxa_PotBtr_01->text().toStdString(), "65,00");
    }
}

// A saving paid in that is below the tariff's minimum extra payment shows as what it is, so
// the rows and the totals of the payment plan and of its pages add up.
TEST_F(PlanFigures, ExtraPaymentColumnShowsWhatThePlanPays)
{
    start("Brenhall");
    client("10.05.1980", "67", "80000");
    tab(0);
    choose(person()->Comb_BerufsGr_01, "Selbständiger");
    individuell("jährlich", "500");
    paymentPlan([&] {
        plan()->Comm_VortNutz_01->click();
        saveScreenshot(Einzahlungen(), QStringLiteral("figures_small_saving_Einzahlungen"));
    });
    const double saving = ZelvBASIS::MorvikVerlauf(1, Col::IndReinvestedSaving);
    ASSERT_GT(saving, 0);
    ASSERT_LT(saving, 750) << "a saving below the minimum extra payment";
    EXPECT_EQ(row(2).boxa_EBtg->text(), Util::FormWaehrC(saving));
    EXPECT_EQ(amount(row(2).boxa_LfdBtg->text()) + saving, amount(row(2).boxa_GesInv->text()));

    const QList<ShownPage> pages = run();
    const ShownPage first = page(pages, "SchnellErgEinzPlan");
    EXPECT_EQ(first["boxa_EBtg_02"], Util::FormWaehrC(saving));
    expectPlanPagesAddUp(pages, true);
    expectModelPageAddsUp(pages);
    const QString printed = pdfwords::pageShowing(pdf(), "Ihr gewählter Einzahlungsplan");
    EXPECT_TRUE(printed.contains(QRegularExpression(first["boxa_Jahr_02"] + " +500,00 € +"
                                                    + QRegularExpression::escape(Util::FormWaehrC(saving)) + " €")));
}

// The existing contracts count once, in the plan's regular contributions, and only when they
// are part of the model: then the payment plan's "Gesamtanlage *", the pages' "Gesamt-
// investition *" and their footnotes say so. The payment plan, its pages and the model page
// name the same totals.
TEST_F(PlanFigures, ExistingContractsCountOnceAndAreMarkedOnlyWhenCounted)
{
    start("Brenhall");
    client("10.05.1980", "67", "80000");
    const struct {
        const char* how;
        bool individuell;  // else Potential
        const char* mode;
        const char* contribution;
        bool marked;
    } cases[] = {
        {"Teil des Lösungsmodells", true, "monatlich", "200", true},
        {"Teil bestehender Altersvers.", true, "monatlich", "200", false},
        {"Keine Berücksichtigung", true, "monatlich", "200", false},
        {"Teil des Lösungsmodells", true, "Einmalbeitrag", "20000", false},
        {"Teil des Lösungsmodells", false, "monatlich", "", true},
        {"Teil bestehender Altersvers.", false, "monatlich", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + ", " + (c.individuell ? "Individuell " : "Potential ") + c.mode);
        existing("1800", c.how);
        if (c.individuell) {
            individuell(c.mode, c.contribution);
        } else {
            tab(2);
            choose(models()->Comb_ZW_01, c.mode);
            if (!models()->Chec_BasPot_01->Value)
                QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
            ASSERT_TRUE(models()->Chec_BasPot_01->Value);
        }
        const QString pictures =
            c.marked ? QStringLiteral("figures_existing") + (c.individuell ? QString() : QStringLiteral("_potential")) : QString();
        const ShownPage grid = shownPlan(pictures.isEmpty() ? pictures : pictures + QStringLiteral("_Einzahlungen"));
        EXPECT_EQ(plan()->Labt_GesAnl_01->Text, c.marked ? "Gesamt\ranlage *" : "Gesamt\ranlage");
        EXPECT_EQ(grid.shows(QStringLiteral("Laba_VorbehVhB_01")), c.marked);

        shots = pictures;
        const QList<ShownPage> pages = run();
        shots.clear();
        expectPlanPagesAddUp(pages, c.individuell);
        expectModelPageAddsUp(pages);
        expectGridAgreesWithPages(grid, pages, c.individuell);
        const ShownPage planPage = page(pages, "SchnellErgEinzPlan");
        EXPECT_EQ(planPage["Labv_GesInvest_01"], c.marked ? "Gesamt-\ninvestition *" : "Gesamt-\ninvestition");
        EXPECT_EQ(planPage.shows(QStringLiteral("Laba_VorbehVhB_01")), c.marked);
        const QStringList document = pdf();
        const QString printed = pdfwords::pageShowing(document, "Ihr gewählter Einzahlungsplan");
        EXPECT_EQ(printed.contains("*) Inklusive bereits bestehender Basisrentenverträge"), c.marked);
        EXPECT_EQ(printed.contains("investition *"), c.marked);
        EXPECT_TRUE(pdfwords::pageShowing(document, "ergibt eine Gesamtanlage in Höhe von")
                        .contains(QRegularExpression("Gesamtanlage in Höhe von +"
                                                     + QRegularExpression::escape(lastPlanPage(pages)["boxa_Sum_GesInv"]))));
    }
}

// A small contribution beside large existing contracts saves far more tax than it costs:
// the payment plan writes its quotas above 1 000 % as its pages do, with a thousands point.
TEST_F(PlanFigures, QuotasAboveAThousandPercentReadAsOnThePages)
{
    start("Brenhall");
    client("10.05.1980", "67", "80000");
    existing("20000", "Teil bestehender Altersvers.");
    individuell("monatlich", "25");
    const ShownPage grid = shownPlan(QStringLiteral("figures_quota_Einzahlungen"));
    const QList<ShownPage> pages = run();
    expectGridAgreesWithPages(grid, pages, true);
    const QRegularExpression thousands(QStringLiteral("^\\d{1,3}(\\.\\d{3})+,\\d\\d%$"));
    EXPECT_TRUE(thousands.match(grid[cell("boxa_FoerderQ_", 1)]).hasMatch()) << grid[cell("boxa_FoerderQ_", 1)].toStdString();
    EXPECT_TRUE(thousands.match(grid["boxa_Sum_FoerderQ"]).hasMatch()) << grid["boxa_Sum_FoerderQ"].toStdString();
}

// A monthly contribution raised to the tariff minimum (10 000 over a term of 16 years,
// 52,0833... a month) is paid the same in every year.
TEST_F(PlanFigures, RaisedContributionIsTheSameEveryYear)
{
    start("Brenhall");
    client("01.07.1975", "67", "60000");
    tab(2);
    type(models()->boxe_VersBeg_01, "01.01.2027");
    individuell("monatlich", "30");
    EXPECT_EQ(messages->texts(), QStringList{"Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!"});
    EXPECT_EQ(models()->boxe_IndBtr_01->text(), "52,10");
    EXPECT_EQ(Variablen.Rewe_IndBtr_01, 52.1);

    const QList<ShownPage> pages = run();
    EXPECT_EQ(page(pages, "SchnellErgIndividuell")["boxa_IndBtrgErst"], "52,10");
    const ShownPage plan = page(pages, "SchnellErgEinzPlan");
    ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 16);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(plan[cell("boxa_LfdBtg_", n)], "625,20") << n;
    expectPlanPagesAddUp(pages, true);
    expectModelPageAddsUp(pages);
}

// ---- the plan pages' total rows -----------------------------------------------------------

// The words "€" of a printed page that stand beside no amount.
int loneEuros(const QString& page)
{
    // The word before each "€": an amount, or something else.
    static const QRegularExpression euro(QStringLiteral("(\\S*) +€(?!\\S)"));
    static const QRegularExpression amount(QStringLiteral("^-?[\\d.]+,\\d\\d$"));
    int lone = 0;
    for (auto m = euro.globalMatch(page); m.hasNext();)
        lone += !amount.match(m.next().captured(1)).hasMatch();
    return lone;
}

// With a plan of more than 25 years the first page totals its own years, as a subtotal, and
// the second page the whole plan, as the model page does; a shorter plan's only page says
// "Gesamt". On screen and on paper alike.
TEST_F(PlanFigures, AFirstPlanPageWithASecondAfterItTotalsASubtotal)
{
    start("Brenhall");
    for (const char* birth : {"10.05.1990", "10.05.1980"}) {
        SCOPED_TRACE(birth);
        client(birth, "67", "80000");
        individuell("monatlich", "200");
        const bool long_ = ZelvBASIS::BetrachtungsLZ() > 25;
        ASSERT_EQ(long_, birth == std::string_view("10.05.1990")) << ZelvBASIS::BetrachtungsLZ() << " years";
        shots = long_ ? QStringLiteral("figures_subtotal") : QString();
        const QList<ShownPage> pages = run();
        shots.clear();
        expectPlanPagesAddUp(pages, true);
        expectModelPageAddsUp(pages);
        const ShownPage one = page(pages, "SchnellErgEinzPlan");
        EXPECT_EQ(one["boxa_Sum_jahr"], long_ ? "Zwischen-\nsumme" : "Gesamt");
        const QStringList document = pdf();
        const QString printed = pdfwords::pageShowing(document, "Basisrente - Ihr gewählter Einzahlungsplan\n");
        // The heading's two lines stand above and below the row's figures, centred as on screen.
        EXPECT_EQ(printed.contains(QRegularExpression("Zwischen-[^\n]*\n(?:[^\n]*\n){0,2} *summe")), long_) << printed.toStdString();
        EXPECT_EQ(printed.contains(QRegularExpression("\n *Gesamt +[\\d.]+,\\d\\d €")), !long_);
        if (long_) {
            const ShownPage two = page(pages, "SchnellErgEinzPlan1");
            EXPECT_EQ(two["boxa_Sum_Jahr"], "Gesamt");
            EXPECT_GT(amount(two["boxa_Sum_GesInv"]), amount(one["boxa_Sum_GesInv"]));
            EXPECT_TRUE(pdfwords::pageShowing(document, "Einzahlungsplan (2)")
                            .contains(QRegularExpression("\n *Gesamt +" + QRegularExpression::escape(two["boxa_Sum_LfdBtg"]))));
        }
    }
}

// A total row holds figures or nothing, and a column that means nothing is not printed: the
// Potential and Dynamik plans have no "€" without an amount in their total row; the Korbelia
// edition, which takes no extra payments, prints neither their column nor the reinvest one.
TEST_F(PlanFigures, PlanPagesPrintNoEuroWithoutAnAmount)
{
    start("Brenhall");
    client("10.05.1980", "67", "80000");
    tab(2);
    for (CheckboxControl* model : {models()->Chec_BasPot_01, models()->Chec_BasDyn_01}) {
        for (CheckboxControl* box : {models()->Chec_BasPot_01, models()->Chec_BasDyn_01, models()->Chec_BasisR_01})
            if (box->Value != (box == model))
                QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(model->Value);
        const QString printed = pdfwords::pageShowing(pdf(), "Ihr gewählter Einzahlungsplan");
        EXPECT_EQ(loneEuros(printed), 0) << printed.toStdString();
    }
}

TEST_F(PlanFigures, KorbeliaPlanPagePrintsNoExtraPaymentColumn)
{
    start("Korbelia");
    client("01.01.1970", "67", "70000");
    individuell("monatlich", "150");
    shots = QStringLiteral("figures_korbelia");
    const QList<ShownPage> pages = run();
    shots.clear();
    expectPlanPagesAddUp(pages, false);
    const ShownPage one = page(pages, "SchnellErgEinzPlan");
    for (const char* hidden : {"boxa_EBtg_01", "labn_EBtg_01", "boxa_VorNutz_01", "Labv_EB_01", "Labv_Vorteil_01",
                               "boxa_Sum_EBtg", "labn_Sum_EBtg"})
        EXPECT_FALSE(one.shows(QString::fromUtf8(hidden))) << hidden;
    const QString printed = pdfwords::pageShowing(pdf(), "Ihr gewählter Einzahlungsplan");
    EXPECT_EQ(loneEuros(printed), 0) << printed.toStdString();
    // Each year prints its regular contribution, saving, total and net investment, and so
    // four amounts in euros.
    const QRegularExpression yearRow(QStringLiteral("^ *(20\\d\\d) +(.*)$"), QRegularExpression::MultilineOption);
    int rows = 0;
    for (auto m = yearRow.globalMatch(printed); m.hasNext(); ++rows)
        EXPECT_EQ(m.next().captured(2).count(u'€'), 4) << printed.toStdString();
    EXPECT_GT(rows, 0);
}

// ---- page 07 ------------------------------------------------------------------------------

// A rate of increase chosen for a regular contribution means nothing for a single premium.
TEST_F(PlanFigures, SinglePremiumShowsNoLastContribution)
{
    start("Brenhall");
    client("10.05.1980", "67", "80000");
    individuell("monatlich", "200");
    choose(models()->Comb_BtrDyn_01, "3%");
    const ShownPage rising = page(run(), "SchnellErgIndividuell");
    EXPECT_TRUE(rising.shows(QStringLiteral("boxa_IndBtrgLetzt")));
    EXPECT_NE(rising["boxa_IndBtrgLetzt"], "0,00");

    individuell("Einmalbeitrag", "20000");
    shots = QStringLiteral("figures_single");
    const QList<ShownPage> singlePages = run();
    shots.clear();
    expectModelPageAddsUp(singlePages);
    const ShownPage single = page(singlePages, "SchnellErgIndEB");
    EXPECT_FALSE(single.shows(QStringLiteral("boxa_IndBtrgLetzt")));
    EXPECT_FALSE(single.shows(QStringLiteral("labn_IndBtrgLetzt")));
    EXPECT_FALSE(pdfwords::pageShowing(pdf(), "Mit einem Einmalbeitrag").contains(QRegularExpression("(?<![\\d.])0,00 €")));
}

// ---- the page sequence --------------------------------------------------------------------

// A single premium with nothing paid in the years 26 to 50: no second plan page, on screen as
// in the numbering and the PDF.
TEST_F(PlanFigures, RunShowsTheCountedPagesOnly)
{
    start("Brenhall");
    client("10.05.1990", "67", "80000");
    individuell("Einmalbeitrag", "20000");
    paymentPlan([&] { plan()->Comm_VortKein_01->click(); });
    ASSERT_GE(ZelvBASIS::BetrachtungsLZ(), 26);

    const QList<ShownPage> pages = run();
    QStringList names, numbers;
    for (const ShownPage& p : pages) {
        names << p.name;
        if (p["Version"].startsWith(u"Seite"))
            numbers << p["Version"].section(u';', 0, 0);
    }
    EXPECT_EQ(names.join(u' ').toStdString(),
              "SchnellErgBrief SchnellErgIhreDaten SchnellErgSteuErg SchnellErgAltEink SchnellErgIndEB SchnellErgEinzPlan");
    EXPECT_EQ(numbers.join(u", ").toStdString(), "Seite 1 von 5, Seite 2 von 5, Seite 4 von 5, Seite 5 von 5")
        << "the retirement-income page keeps its plain footer";
    EXPECT_EQ(pdf().size(), 6);
}

// ---- every print setting ------------------------------------------------------------------

class PrintSettings : public PlanFigures {
protected:
    // Both plan pages, the tariff result shown and a tariff with a factsheet, so that every
    // page of the run can take part.
    void SetUp() override
    {
        PlanFigures::SetUp();
        start("Brenhall");
        client("10.05.1990", "67", "80000");
        individuell("monatlich", "200");
        choose(models()->Comb_Tarif_01, "Brenhall Plan Basic");
        // The Brenhall edition computes no tariff: its result stays on display as an offer
        // with a result leaves it.
        models()->Tarifanzeige->show();
        ASSERT_GE(ZelvBASIS::BetrachtungsLZ(), 26);
    }

    // Each setting "Ja" (its bit 0) or "Nein" (bit 1), made in the print settings window;
    // the summary and the factsheet are not offered there and come from a stored offer.
    void settings(int leftOut)
    {
        modalAnswer = [&](QDialog* d) {
            auto* t = qobject_cast<class Druckeinstellungen*>(d)->tDruein;
            for (size_t i = 0; i < std::size(popups); ++i)
                t->controls.find<QComboBox>(QString::fromLatin1(popups[i]))->setCurrentIndex(leftOut >> i & 1);
            t->PushButton1->click();
            return 0;
        };
        models()->Comm_DruEin_01->click();
        modalAnswer = nullptr;
    }

    // What the PDF command draws, recorded page by page: the texts of each page, and the
    // factsheet's footer as the text of its pages.
    static QList<QStringList> recordedDocument()
    {
        Util::Seite();
        QList<QStringList> pages;
        ResultPage* first = PdfRender::firstRunPage();
        if (!first)
            return pages;
        first->UpdateNow();
        RecordingPdfSink sink;
        PdfRender::renderRun(sink, *first);
        pages << QStringList{};
        for (const QString& line : sink.log) {
            if (line == u"appendPage")
                pages << QStringList{};
            else if (line.startsWith(u"text "))
                pages.last() << line.section(u' ', 2);
            else if (line.startsWith(u"import "))
                pages << QStringList{line.section(QStringLiteral("footer "), 1)};
        }
        if (!PdfRender::drawsPages(*first))
            pages.removeFirst();
        return pages;
    }

    static constexpr const char* popups[] = {"Comb_Anschrei_01", "Comb_IhreDat_01",   "Comb_AktJahr_01",
                                             "Comb_DAltEink_01", "Comb_Modell_01",    "Comb_IhreEinz_01",
                                             "Comb_ErgUeber_01", "Comb_ErgGrafik_01", "Comb_HighlBl_01"};
    // The pages of each setting, in the run's order.
    static constexpr const char* pagesOf[][2] = {
        {"SchnellErgBrief", nullptr},      {"SchnellErgIhreDaten", nullptr}, {"SchnellErgSteuErg", nullptr},
        {"SchnellErgAltEink", nullptr},    {"SchnellErgIndividuell", nullptr},
        {"SchnellErgEinzPlan", "SchnellErgEinzPlan1"}, {"SchnellErgebnisTarif", nullptr},
        {"SchnellErgGrafik", nullptr},     {"SchnellErgebnisFS", nullptr}};
};

TEST_F(PrintSettings, RunAndDocumentHoldTheChosenPagesNumberedAlike)
{
    for (int leftOut = 0; leftOut < 1 << std::size(popups); ++leftOut) {
        SCOPED_TRACE(leftOut);
        settings(leftOut);
        QStringList expected;
        for (size_t i = 0; i < std::size(popups); ++i)
            if (!(leftOut >> i & 1))
                for (const char* name : pagesOf[i])
                    if (name)
                        expected << QString::fromLatin1(name);

        const QList<ShownPage> shown = run();
        QStringList names;
        for (const ShownPage& p : shown)
            names << p.name;
        ASSERT_EQ(names.join(u' ').toStdString(), expected.join(u' ').toStdString());

        // Every page after the letter counts on from 1, or from 2 when the letter stands
        // in for the summary as page 1 (the retirement-income page does not print its number).
        const bool letter = !shown.isEmpty() && shown[0].name == u"SchnellErgBrief";
        int number = letter && (shown.size() == 1 || shown[1].name != u"SchnellErgIhreDaten");
        for (const ShownPage& p : shown) {
            if (p.name == u"SchnellErgBrief")
                continue;
            ++number;
            if (p.name != u"SchnellErgAltEink") {
                EXPECT_EQ(p["Version"].section(u';', 0, 0), QStringLiteral("Seite %1 von %2").arg(number).arg(Variablen.Seiten))
                    << p.name.toStdString();
            }
        }
        EXPECT_EQ(number, Variablen.Seiten);

        // The document: the same pages in the same order, each printing what it showed.
        const QList<QStringList> printed = recordedDocument();
        ASSERT_EQ(printed.size(), shown.size());
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown[i].name == u"SchnellErgebnisFS") {
                EXPECT_EQ(printed[i], QStringList{shown[i]["Version"]});
                continue;
            }
            for (const auto& [label, text] : shown[i].labels) {
                EXPECT_TRUE(text.isEmpty() || printed[i].contains(text))
                    << shown[i].name.toStdString() << " " << label.toStdString() << " " << text.toStdString();
            }
        }
    }
}

// The case through the PDF command itself: no letter, no summary, no model page.
TEST_F(PrintSettings, DocumentWithoutLetterSummaryAndModelPage)
{
    settings(1 << 0 | 1 << 1 | 1 << 4);
    const QStringList pages = pdf();
    ASSERT_EQ(pages.size(), Variablen.Seiten);
    EXPECT_TRUE(pages.first().contains("Steuerliche Betrachtung")) << pages.first().toStdString();
    QStringList numbers;
    for (const QString& p : pages) {
        const auto m = QRegularExpression("Seite \\d+ von \\d+").match(p);
        if (m.hasMatch())
            numbers << m.captured();
    }
    QStringList expected;
    for (int n = 1; n <= Variablen.Seiten; ++n)
        if (n != Variablen.SeiteDAltEinkNr)
            expected << QStringLiteral("Seite %1 von %2").arg(n).arg(Variablen.Seiten);
    EXPECT_EQ(numbers.join(u", ").toStdString(), expected.join(u", ").toStdString());

    // The factsheet alone: the document is the factsheet, with no empty page before it.
    settings((1 << (std::size(popups) - 1)) - 1);
    const QStringList factsheet = pdf();
    ASSERT_FALSE(factsheet.isEmpty());
    EXPECT_TRUE(factsheet.first().contains("Factsheet Brenhall")) << factsheet.first().toStdString();
    EXPECT_TRUE(factsheet.first().contains("Seite 1 von 1"));

    // Every page left out: nothing to write, and the adviser is told so.
    settings((1 << std::size(popups)) - 1);
    messages->entries.clear();
    opened.clear();
    models()->Comm_DruPDF_01->click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(messages->texts(), QStringList{"Bitte wählen Sie in den Druckeinstellungen mindestens eine Seite aus!"});
}

}  // namespace
