// The tariff pages of the run: the tariff overview ("10"), the graphic page ("11"), its
// stand-alone twin and the factsheet ("12"); their fills, what they print, their pictures.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/XStaticText.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "output/PdfDruck.h"
#include "output/PdfRender.h"
#include "output/PdfSink.h"
#include "output/QtPdfSink.h"
#include "plan/PlanResults.h"
#include "results/GraphicFill.h"
#include "results/PageNumbering.h"
#include "results/PageRun.h"
#include "results/SchnellErgGrafAkt.h"
#include "results/SchnellErgGrafik.h"
#include "results/SchnellErgebnisFS.h"
#include "results/SchnellErgebnisTarif.h"
#include "support/ChooseTariff.h"
#include "support/MainWindowTest.h"
#include "support/ObservationPeriod.h"
#include "support/GraphicInk.h"
#include "support/PagePdf.h"
#include "support/PdfWords.h"
#include "state/Util.h"

namespace {
namespace C = ZelvBASIS::Col;
using std::string;

// gtest prints a std::string as readable text when a check fails, and toStdString() gives UTF-8,
// so literals with umlauts compare byte for byte.
string s(const QString& t) { return t.toStdString(); }

// ---- tariff overview: the fill ----------------------------------------------------------

TarifInputs tarif(const char* provider)
{
    // Baseline for the tariff fill; each test changes its own copy. The amounts differ from one
    // another, so a value that lands in the wrong box or comes from the wrong model shows up as a
    // wrong number.
    TarifInputs in;
    in.provider = QString::fromLatin1(provider);
    in.growthText = QStringLiteral("6,0%");
    in.growthRow = 2;
    in.growth = 6;
    in.paymentMode = QStringLiteral("monatlich");
    in.paymentsPerYear = 12;
    in.model = ChosenModel::Potential;
    // One amount per model: 200,00 in the contribution box means Potential was read, 150,00
    // Dynamik and 120,00 Individuell. The single premium below is shown whatever the model, as
    // long as the payment mode is the single one.
    in.potBeitrag = 200;
    in.dynBeitragErst = 150;
    in.indBtr = 120;
    in.indEB = 10000;
    in.term = 25;
    in.reachablePension = QStringLiteral("345,67");
    in.garantiekapital = 50000;
    in.kapWe3 = 80000;
    in.errKap = 70000;
    in.rentenfaktor = 28.5;
    // The hundreds give the pension box and the units the growth column, both counted from one: k
    // = 1, n = 2 holds 203. The Brenhall test rebuilds the expected value from exactly this
    // pattern.
    for (int k = 0; k < 3; ++k)
        for (int n = 0; n < 4; ++n)
            in.pensions[size_t(k)][size_t(n)] = 100 * (k + 1) + n + 1;  // 101 .. 304
    in.annuityRates = {1.7, 3.2, 4.7};
    return in;
}

// In the Korbelia layout the first capital row repeats the chosen growth text with errKap, while
// the second shows the opposite scenario: the guaranteed capital at 0% for rows 1 to 3, and kapWe3
// at 6% when row 0 or no row is chosen. The numeric growth stays 6 in all five cases, so it is the
// row that decides.
TEST(TarifFill, KorbeliaCapitalRowsFollowTheGrowthRow)
{
    struct Case {
        const char* text;
        int row;
        const char* second;
        const char* amount;
    };
    // Row -1 is what a combo box reports with nothing selected; it has to behave like row 0.
    const Case cases[] = {
        {"0,0%", 0, "Verrentungskapital bei 6% Wertentwicklung *", "80.000,00"},
        {"0,0%", -1, "Verrentungskapital bei 6% Wertentwicklung *", "80.000,00"},
        {"3,0%", 1, "Verrentungskapital bei 0% Wertentwicklung *", "50.000,00"},
        {"6,0%", 2, "Verrentungskapital bei 0% Wertentwicklung *", "50.000,00"},
        {"9,0%", 3, "Verrentungskapital bei 0% Wertentwicklung *", "50.000,00"},
    };
    for (const Case& c : cases) {
        TarifInputs in = tarif("Korbelia");
        in.growthText = QString::fromLatin1(c.text);
        in.growthRow = c.row;
        const PageFill f = fillSchnellErgebnisTarif(in);
        EXPECT_EQ(s(f.text("Labv_KapWE_01")), string("Verrentungskapital bei ") + c.text
                                                   + " Wertentwicklung im Portfolio Top Vermögensverwalter*");
        EXPECT_EQ(s(f.text("boxa_KapWE_01")), "70.000,00") << "ErrKap";
        EXPECT_EQ(s(f.text("Labv_KapGa_01")), c.second) << c.row;
        EXPECT_EQ(s(f.text("boxa_KapGa_01")), c.amount) << c.row;
    }
}

TEST(TarifFill, KorbeliaLayout)
{
    const PageFill f = fillSchnellErgebnisTarif(tarif("Korbelia"));
    // The caption and the two boxes beside it form one row, so they have to move to the same top.
    // Brenhall puts its caption at 113 instead.
    for (const char* name : {"Labv_MGesbtg_01", "boxa_GesRatGesbtg_01", "boxa_KapGa_0111"})
        EXPECT_EQ(f.top(name), 153) << name;
    EXPECT_EQ(s(f.text("Labt_ErgebWe_01")), "Beispielhafte Ergebniswerte im Korbelia flex plan basic:");
    EXPECT_EQ(s(f.text("Labt_MRbZWE_01")), "Beispielhafte Monatsrente auf Basis des aktuellen Rentenfaktors**");
    EXPECT_EQ(s(f.text("boxa_MRbZWE1_01")), "345,67") << "the reachable pension as the models tab shows it";
    // visible() yields an optional: no value means the fill leaves the control's visibility alone.
    // Comparing against false accepts both "shown" and "left alone", and only an explicit hide
    // fails.
    EXPECT_NE(f.visible("boxa_MRbZWE1_01"), false);
    EXPECT_NE(f.visible("Labn_MRbZWE1_01"), false);
    // Korbelia has a single pension, so the rows for the second and third annuity rate go,
    // together with the caption of the first.
    for (const char* hidden : {"Labv_MRbZWE1_01", "Labv_MRbZWE2_01", "Labv_MRbZWE3_01", "boxa_MRbZWE2_01",
                               "boxa_MRbZWE3_01", "Labn_MRbZWE2_01", "Labn_MRbZWE3_01"})
        EXPECT_EQ(f.visible(hidden), false) << hidden;
    // The disclaimers with their joins as given.
    const QString growth = f.text("Laba_Vorbeh_04");
    // Each fragment spans a place where two pieces of the text meet, so a lost or doubled space or
    // line break fails here. The blank before the first line break belongs to the expected text.
    EXPECT_TRUE(growth.startsWith("Die potentielle Wertentwicklung eines Fonds"));
    EXPECT_TRUE(growth.contains("vorgeben. \nDiese verstehen sich"));
    EXPECT_TRUE(growth.contains("geprüft. In der Praxis"));
    EXPECT_TRUE(growth.contains("unterliegen.\nBei den hier"));
    EXPECT_TRUE(growth.endsWith("basic entnehmen. Stand: 01.07.2014"));
    EXPECT_EQ(s(f.text("Laba_Vorbeh_05")), s(korbeliaPensionFactorText));
    EXPECT_TRUE(f.text("Laba_Vorbeh_05").contains("ergibt. Diese Rente ändert sich"));
}

// Brenhall picks the pension column from the numeric growth, not from growthRow, which stays 2
// here. The steps lie at 2.5 and just above 6: 2.4 gives column 1, 2.5 and 3 column 2, 6 column 3,
// and 6.5 column 4.
TEST(TarifFill, BrenhallPensionRowsByGrowthRow)
{
    struct Case {
        double growth;
        int row;
    };
    for (const Case c : {Case{0, 1}, Case{2.4, 1}, Case{2.5, 2}, Case{3, 2}, Case{6, 3}, Case{6.5, 4}, Case{9, 4}}) {
        TarifInputs in = tarif("Brenhall");
        in.growth = c.growth;
        const PageFill f = fillSchnellErgebnisTarif(in);
        for (int k = 1; k <= 3; ++k) {
            const QString name = QStringLiteral("boxa_MRbZWE%1_01").arg(k);
            // With growth 3 the column is 2, so the second box (k = 2) has to show 202, the entry
            // that tarif() stored at pensions[1][1].
            EXPECT_EQ(s(f.text(name)), s(Util::FormWaehrC(100 * k + c.row))) << c.growth << " row " << k;
            EXPECT_EQ(f.visible(name), true);
        }
    }
    const PageFill f = fillSchnellErgebnisTarif(tarif("Brenhall"));
    EXPECT_EQ(s(f.text("Labv_KapWE_01")), "Verrentungskapital bei 6,0% Wertentwicklung *");
    EXPECT_EQ(s(f.text("boxa_KapGa_01")), "50.000,00");
    // QString() compares equal to an empty string as well as to a null one.
    EXPECT_EQ(f.text("Labv_KapGa_01"), QString()) << "keeps the form text";
    EXPECT_EQ(f.top("Labv_MGesbtg_01"), 113);
    const QString growth = f.text("Laba_Vorbeh_04");
    EXPECT_TRUE(growth.contains("entwickeln. Diese unterliegt"));
    EXPECT_TRUE(growth.contains("Anlagestrategie. Die höheren"));
    const QString pension = f.text("Laba_Vorbeh_05");
    // The 28,50 is the rentenfaktor of 28.5 from the inputs, written with two decimals and a
    // German comma.
    EXPECT_TRUE(pension.contains("Rente in Höhe von 28,50 Euro je 10.000 Euro Ablaufleistung zahlen werden. Für "
                                 "spätere Zuzahlungen oder Beitragserhöhungen"));
    EXPECT_TRUE(pension.contains("angenommen, bei sonst unveränderten"));
}

TEST(TarifFill, ContributionRow)
{
    struct Case {
        const char* what;
        const char* mode;
        double perYear;
        ChosenModel model;
        int existingRow;
        double existing;
        const char* caption;
        const char* amount;
    };
    // The pairs around 0.005 and the different rows each change one condition at a time. The
    // mixed-case entry proves that the payment mode is compared without regard to case.
    const Case cases[] = {
        {"Potential, existing 0.005", "monatlich", 12, ChosenModel::Potential, 0, 0.005,
         "Tarifbeitrag, monatlich (25 Jahre Beitragszahlung)", "200,00"},
        {"existing above 0.005 on row 0", "monatlich", 12, ChosenModel::Potential, 0, 0.0051,
         "Neuer monatlicher Tarifbeitrag (25 Jahre Beitragszahlung)", "200,00"},
        {"existing on row 1", "monatlich", 12, ChosenModel::Potential, 1, 1000,
         "Tarifbeitrag, monatlich (25 Jahre Beitragszahlung)", "200,00"},
        {"Dynamik, yearly", "jährlich", 1, ChosenModel::Dynamik, 0, 1000,
         "Neuer jährlicher Tarifbeitrag (25 Jahre Beitragszahlung)", "150,00"},
        {"Individuell", "vierteljährlich", 4, ChosenModel::Individuell, -1, 0,
         "Tarifbeitrag, vierteljährlich (25 Jahre Beitragszahlung)", "120,00"},
        {"no model: no amount", "monatlich", 12, ChosenModel::None, 0, 0,
         "Tarifbeitrag, monatlich (25 Jahre Beitragszahlung)", ""},
        {"single premium, Potential", "Einmalbeitrag", 0, ChosenModel::Potential, 0, 1000, "Einmalbeitrag", "10.000,00"},
        {"single premium, no model", "Einmalbeitrag", 0, ChosenModel::None, 0, 0, "Einmalbeitrag", "10.000,00"},
        {"single premium, any letter case", "einmalbeitrag", 0, ChosenModel::Individuell, 0, 0, "Einmalbeitrag",
         "10.000,00"},
    };
    for (const Case& c : cases) {
        TarifInputs in = tarif("Korbelia");
        // The modes contain umlauts, so they are decoded as UTF-8; fromLatin1 would turn each
        // umlaut into two characters and the captions would no longer match.
        in.paymentMode = QString::fromUtf8(c.mode);
        in.paymentsPerYear = c.perYear;
        in.model = c.model;
        in.existingRow = c.existingRow;
        in.existingContributions = c.existing;
        const PageFill f = fillSchnellErgebnisTarif(in);
        EXPECT_EQ(s(f.text("Labv_MGesbtg_01")), c.caption) << c.what;
        EXPECT_EQ(s(f.text("boxa_GesRatGesbtg_01")), c.amount) << c.what;
    }
}

// A provider without a layout of its own gets neutral headings, the three annuity rates as
// captions and no disclaimers. The contribution does not depend on the provider and is filled all
// the same.
TEST(TarifFill, OtherProviderFillsNoValueButTheContribution)
{
    const PageFill f = fillSchnellErgebnisTarif(tarif("Makler"));
    EXPECT_EQ(s(f.text("Labt_ErgebWe_01")), "Beispielhafte Ergebniswerte:");
    EXPECT_EQ(s(f.text("Labt_MRbZWE_01")), "Beispielhafte Monatsrente**");
    EXPECT_EQ(s(f.text("Labv_KapWE_01")), "Verrentungskapital bei 6,0% Wertentwicklung *");
    EXPECT_EQ(f.text("Laba_Vorbeh_04"), QString());
    EXPECT_EQ(f.text("Laba_Vorbeh_05"), QString());
    EXPECT_EQ(s(f.text("Labv_MRbZWE1_01")), "In Höhe von 1,70%");
    EXPECT_EQ(s(f.text("Labv_MRbZWE2_01")), "In Höhe von 3,20%");
    EXPECT_EQ(s(f.text("Labv_MRbZWE3_01")), "In Höhe von 4,70%");
    EXPECT_EQ(s(f.text("boxa_GesRatGesbtg_01")), "200,00");
    // These boxes need an entry in the fill even though there is nothing to show, because an
    // untouched label would keep its placeholder on the printed page.
    for (const char* value : {"boxa_KapWE_01", "boxa_MRbZWE1_01", "boxa_MRbZWE2_01", "boxa_MRbZWE3_01", "boxa_KapGa_01"})
        EXPECT_EQ(f.text(value), QString()) << value << ": emptied, never the form's $";
}

// ---- the graphic figures --------------------------------------------------------------------

GraphicInputs graphic()
{
    // Baseline for the graphic: 36000 paid in against 12000 saved is a ratio of 3, which selects
    // the large layout. Tests that read "GR3_" names rely on that.
    GraphicInputs in;
    in.model = ChosenModel::Potential;
    // The payment is rounded to cents before it is multiplied: 100,00 * 12 * 30 = 36.000,00,
    // whereas the unrounded 100.004 would give 36.001,44.
    in.potBeitrag = 100.004;
    in.payments = 12;
    in.term = 30;
    in.last[C::PotCumContribution] = 36000;
    in.last[C::PotCumTaxSaving] = 12000;
    in.garantiekapital = 30000;
    in.kapWe2 = 40000;
    in.kapWe3 = 55000;
    in.kapWe4 = 75000;
    in.growth = 6;
    // While this is set, the rate comes from growth; once cleared, weAktuell is used instead.
    in.growthShown = true;
    in.tariff = QStringLiteral("Brenhall Plan Basic");
    in.provider = QStringLiteral("Brenhall");
    in.standBer = QStringLiteral("Stand 01.01.2018");
    return in;
}

// Builds the name of a figure in one layout, for example gr(3, "Regelbtrg") gives "GR3_Regelbtrg".
// The digits 1, 2 and 3 stand for the small, medium and large layout and match the integer values
// of GraphicLayout.
QString gr(int layout, const char* role) { return QStringLiteral("GR%1_%2").arg(layout).arg(QLatin1String(role)); }

// For rules that the numbered page and the stand-alone window share; where the two differ, a test
// names the variant itself.
constexpr GraphicVariant bothVariants[] = {GraphicVariant::Page, GraphicVariant::StandAlone};

TEST(GraphicFill, InvestmentFromTheRoundedPayment)
{
    for (GraphicVariant v : bothVariants) {
        const GraphicResult r = fillGraphic(graphic(), v);
        // The names below carry the digit of the large layout, so the test stops here if another
        // one was chosen.
        ASSERT_EQ(r.layout, GraphicLayout::Large) << "paid in three times the saving";
        EXPECT_EQ(s(r.fill.text(gr(3, "Regelbtrg"))), "36.000,00");
        EXPECT_EQ(s(r.fill.text(gr(3, "KapEinsatz"))), "36.000,00");
        EXPECT_EQ(s(r.fill.text(gr(3, "GarKap"))), "30.000,00");
        EXPECT_EQ(s(r.fill.text(gr(3, "VerrentKap3"))), "40.000,00");
        EXPECT_EQ(s(r.fill.text(gr(3, "VerrentKap6"))), "55.000,00");
        EXPECT_EQ(s(r.fill.text(gr(3, "VerrentKap9"))), "75.000,00");
        EXPECT_EQ(s(r.fill.text(gr(3, "Zuzahlung"))), "0,00");
        // Only the chosen layout's figures.
        for (int other : {1, 2})
            EXPECT_EQ(r.fill.visible(gr(other, "Regelbtrg")), std::nullopt);
        EXPECT_EQ(r.fill.text(gr(1, "Regelbtrg")), QString());
        // The canvases lie in one window, so the fill has to state the visibility of all three:
        // one shown and two hidden.
        EXPECT_EQ(r.fill.visible("GrafikGross"), true);
        EXPECT_EQ(r.fill.visible("GrafikMittel"), false);
        EXPECT_EQ(r.fill.visible("GrafikKlein"), false);
    }
    // The same calculation from the Dynamik fields: 100 * 12 * 25 = 30.000,00. The Dynamik columns
    // again have a ratio of 3, which keeps the "GR3_" name valid.
    GraphicInputs dyn = graphic();
    dyn.model = ChosenModel::Dynamik;
    dyn.dynBeitragErst = 100;
    dyn.term = 25;
    dyn.last[C::DynCumContribution] = 30000;
    dyn.last[C::DynCumTaxSaving] = 10000;
    EXPECT_EQ(s(fillGraphic(dyn, GraphicVariant::StandAlone).fill.text(gr(3, "Regelbtrg"))), "30.000,00");
}

// The ratio is contributions divided by tax saving, and each band includes its lower bound: below
// 0.15 small, from 0.15 medium, from 0.4 large. Infinity comes from a division by a zero saving
// and NaN from zero by zero; both have to end up in the large layout.
TEST(GraphicFill, LayoutByRatio)
{
    EXPECT_EQ(graphicLayout(0.1499), GraphicLayout::Small);
    EXPECT_EQ(graphicLayout(0.15), GraphicLayout::Medium);
    EXPECT_EQ(graphicLayout(0.3999), GraphicLayout::Medium);
    EXPECT_EQ(graphicLayout(0.4), GraphicLayout::Large);
    EXPECT_EQ(graphicLayout(std::numeric_limits<double>::infinity()), GraphicLayout::Large);
    EXPECT_EQ(graphicLayout(std::nan("")), GraphicLayout::Large);
    struct Case {
        double contributions;
        GraphicLayout layout;
    };
    // With a saving of 1000 the contributions are the ratio in thousandths, so 149.9 lies just
    // under the bound that 150 reaches.
    for (const Case c : {Case{149.9, GraphicLayout::Small}, Case{150, GraphicLayout::Medium},
                         Case{400, GraphicLayout::Large}}) {
        GraphicInputs in = graphic();
        in.last[C::PotCumContribution] = c.contributions;
        in.last[C::PotCumTaxSaving] = 1000;
        EXPECT_EQ(fillGraphic(in, GraphicVariant::Page).layout, c.layout) << c.contributions;
    }
    // 36000 / 0 is infinite in floating point and does not trap, so the upper band takes it.
    GraphicInputs none = graphic();
    none.last[C::PotCumTaxSaving] = 0;
    EXPECT_EQ(fillGraphic(none, GraphicVariant::Page).layout, GraphicLayout::Large) << "no cumulative saving";
}

// The text names three rates in rising order. For 0, 3, 6 and 9 these are the standard 3, 6, 9;
// any other tested rate is sorted in between 3 and 6 or after them, and 9 drops out: 2 gives 2, 3,
// 6 and 12 gives 3, 6, 12.
TEST(GraphicFill, DisclaimerRates)
{
    struct Case {
        double w;
        std::array<double, 3> rates;
    };
    const Case cases[] = {{0, {3, 6, 9}}, {3, {3, 6, 9}}, {6, {3, 6, 9}}, {9, {3, 6, 9}}, {2, {2, 3, 6}},
                          {4, {3, 4, 6}}, {5, {3, 5, 6}}, {7, {3, 6, 7}}, {12, {3, 6, 12}}};
    for (const Case& c : cases)
        EXPECT_EQ(disclaimerRates(c.w), c.rates) << c.w;
    // plainGerman writes no trailing decimals, so whole rates read "6%" in the running text and
    // 2.5 reads "2,5%".
    EXPECT_EQ(s(plainGerman(6)), "6");
    EXPECT_EQ(s(plainGerman(2.5)), "2,5");
    EXPECT_EQ(s(plainGerman(12)), "12");

    for (GraphicVariant v : bothVariants) {
        GraphicInputs in = graphic();
        in.growth = 2;
        const GraphicResult r = fillGraphic(in, v);
        EXPECT_TRUE(r.fill.text("Laba_Vorbeh_05").contains("in Höhe von 2%, 3% und 6% zu Grunde gelegt. Das tatsächliche"));
        EXPECT_TRUE(r.fill.text("Laba_Vorbeh_05").endsWith("Brenhall International, Stand 01.01.2018."));
        // The result hands back the rate it used; the inputs take such a rate as weAktuell when
        // the popup is hidden.
        EXPECT_EQ(r.weAktuell, 2);
        // Popup hidden: the window keeps its rate, 0 in a new window.
        in.growthShown = false;
        // A hidden popup's rate must not get through: with 7 the text would name 3%, 6% and 7%.
        // The default weAktuell of 0 yields the standard three, and 2.5 set below yields 2,5%, 3%
        // and 6%.
        in.growth = 7;
        EXPECT_TRUE(fillGraphic(in, v).fill.text("Laba_Vorbeh_05").contains("in Höhe von 3%, 6% und 9% zu Grunde"));
        in.weAktuell = 2.5;
        EXPECT_TRUE(fillGraphic(in, v).fill.text("Laba_Vorbeh_05").contains("in Höhe von 2,5%, 3% und 6% zu Grunde"));
    }
}

// The page captions have three fixed slots, and an unusual rate overwrites one of them: 2.5 and 4
// the first, 5 the second, 7 the third. This differs from disclaimerRates: for 5 the captions read
// 3, 5, 9 while the disclaimer names 3, 5, 6.
TEST(GraphicFill, PerformanceCaptionsOfThePage)
{
    struct Case {
        double rate;
        const char *three, *six, *nine;
    };
    const Case cases[] = {{0, "3", "6", "9"}, {6, "3", "6", "9"}, {5, "3", "5", "9"},
                          {2.5, "2,5", "6", "9"}, {4, "4", "6", "9"}, {7, "3", "6", "7"}};
    for (const Case& c : cases) {
        GraphicInputs in = graphic();
        in.growth = c.rate;
        const PageFill f = fillGraphic(in, GraphicVariant::Page).fill;
        // The captions are written for all three layouts, not just the chosen one, unlike the
        // amounts.
        for (int l = 1; l <= 3; ++l) {
            EXPECT_EQ(s(f.text(gr(l, "Kap3Perf"))), string("(") + c.three + "% Performance )") << c.rate;
            EXPECT_EQ(s(f.text(gr(l, "Kap6Perf"))), string("(") + c.six + "% Performance )") << c.rate;
            EXPECT_EQ(s(f.text(gr(l, "Kap9Perf"))), string("(") + c.nine + "% Performance )") << c.rate;
        }
        // No entry in the fill means the label keeps the text it was designed with.
        EXPECT_EQ(fillGraphic(in, GraphicVariant::StandAlone).fill.text(gr(2, "Kap3Perf")), QString())
            << "fixed captions in the stand-alone window";
    }
}

// The rate is the saving as a share of what was paid in: 5333 / 10000 = 53,33%. It goes into the
// subsidy label of every layout, whichever canvas is shown.
TEST(GraphicFill, SubsidyRate)
{
    GraphicInputs in = graphic();
    in.last[C::PotCumContribution] = 10000;
    in.last[C::PotCumTaxSaving] = 5333;
    for (GraphicVariant v : bothVariants) {
        const GraphicResult r = fillGraphic(in, v);
        EXPECT_EQ(s(r.foerdertext), "53,33%");
        for (int l = 1; l <= 3; ++l)
            EXPECT_EQ(s(r.fill.text(gr(l, "FoerdPro"))), "Förderung 53,33% !");
    }
    // Above 1000 % the page writes the rate as FormProC does, the window as an amount.
    in.last[C::PotCumTaxSaving] = 123456;
    EXPECT_EQ(s(fillGraphic(in, GraphicVariant::Page).foerdertext), "1.234,56%");
}

// The regular payments are 100 * 12 * 10 = 12000. The saving is scaled to them by q = 3000 /
// 18000, which gives 2000, and leaves 12000 - 2000 = 10000 net. The subsidy rate is 2000 / 12000 =
// 16,67%.
TEST(GraphicFill, IndividuellSinglePremium)
{
    GraphicInputs in = graphic();
    in.model = ChosenModel::Individuell;
    in.indBtr = 100;
    in.term = 10;
    in.indEB = 5000;
    in.last[C::IndCumContribution] = 10000;
    in.last[C::IndCumTaxSaving] = 3000;
    in.last[C::IndCumExtraPayment] = 7000;
    in.last[C::IndCumReinvestedSaving] = 1000;
    const GraphicResult r = fillGraphic(in, GraphicVariant::Page);
    ASSERT_EQ(r.layout, GraphicLayout::Large);
    EXPECT_EQ(s(r.fill.text("GR3_Regelbtrg")), "12.000,00");
    EXPECT_EQ(s(r.fill.text("GR3_StErsparnis")), "2.000,00")
        << "q = 3000 / (10000 + 7000 + 1000): everything paid in, the single premium among the extra payments";
    EXPECT_EQ(s(r.fill.text("GR3_NettoAufw")), "10.000,00");
    // 7000 extra payments plus 1000 reinvested saving, less the single premium of 5000, leaves
    // 3.000,00.
    EXPECT_EQ(s(r.fill.text("GR3_Zuzahlung")), "3.000,00") << "extra payments without the single premium";
    EXPECT_EQ(s(r.foerdertext), "16,67%");
    // Potential: no extra payments whatever the Individuell columns hold.
    in.model = ChosenModel::Potential;
    // The baseline's Potential columns now count, so the layout is still the large one and the
    // "GR3_" name still holds.
    EXPECT_EQ(s(fillGraphic(in, GraphicVariant::Page).fill.text("GR3_Zuzahlung")), "0,00");
}

// A saving above the contributions is neither capped nor clipped at zero: q = 12000 / 10000 = 1.2,
// so 36000 * 1.2 = 43.200,00 and the net expense becomes 36000 - 43200 = -7.200,00. The ratio of
// 0.83 still selects the large layout.
TEST(GraphicFill, NegativeNetExpense)
{
    GraphicInputs in = graphic();
    in.last[C::PotCumContribution] = 10000;
    in.last[C::PotCumTaxSaving] = 12000;
    const GraphicResult r = fillGraphic(in, GraphicVariant::Page);
    ASSERT_EQ(r.layout, GraphicLayout::Large);
    EXPECT_EQ(s(r.fill.text("GR3_StErsparnis")), "43.200,00");
    EXPECT_EQ(s(r.fill.text("GR3_NettoAufw")), "-7.200,00");
}

TEST(GraphicFill, GuardedDivisions)
{
    // A single premium: no regular payment, so R = 0 and F has no denominator.
    GraphicInputs single = graphic();
    single.model = ChosenModel::Individuell;
    single.payments = 0;
    single.indEB = 10000;
    // Clears the Potential columns of the baseline, so that only the two Individuell values set
    // next remain.
    single.last = {};
    single.last[C::IndCumContribution] = 10000;
    single.last[C::IndCumTaxSaving] = 4000;
    // Nothing paid in at all: q has no denominator either.
    GraphicInputs nothing = graphic();
    nothing.model = ChosenModel::Individuell;
    nothing.payments = 0;
    nothing.last = {};
    for (const GraphicInputs& in : {single, nothing}) {
        for (GraphicVariant v : bothVariants) {
            const GraphicResult r = fillGraphic(in, v);
            // The layout's integer value is the digit in the control names, so the check follows
            // whichever layout the fill chose.
            const int l = int(r.layout);
            // Without guards, zero divided by zero would put "nan" into these labels. Each figure
            // has to be a plain 0,00, and the rate 0,00%.
            for (const char* role : {"Regelbtrg", "KapEinsatz", "StErsparnis", "NettoAufw"})
                EXPECT_EQ(s(r.fill.text(gr(l, role))), "0,00") << role;
            EXPECT_EQ(s(r.foerdertext), "0,00%");
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(s(r.fill.text(gr(k, "FoerdPro"))), "Förderung 0,00% !");
        }
    }
    // Zero contributions over zero saving is the NaN case of the ratio, seen here through the
    // complete fill.
    EXPECT_EQ(fillGraphic(nothing, GraphicVariant::Page).layout, GraphicLayout::Large);
}

// On the page the tariff name selects the logo, and an unknown tariff shows none. The provider
// alone decides about the extra payments: it stays Brenhall throughout the loop, so even the
// Korbelia tariff leaves those labels untouched.
TEST(GraphicFill, LogosAndExtraPaymentsOfThePage)
{
    struct Case {
        const char* tariff;
        bool basic, invest, korbelia;
    };
    const Case cases[] = {{"Brenhall Plan Basic", true, false, false},
                          {"Brenhall Plan invest", false, true, false},
                          {"Korbelia flex plan basic", false, false, true},
                          {"Anderer Tarif", false, false, false}};
    for (const Case& c : cases) {
        GraphicInputs in = graphic();
        in.tariff = QString::fromLatin1(c.tariff);
        const PageFill f = fillGraphic(in, GraphicVariant::Page).fill;
        EXPECT_EQ(f.visible("Logo_Prodbasic_01"), c.basic) << c.tariff;
        EXPECT_EQ(f.visible("Logo_Prodinvest_01"), c.invest) << c.tariff;
        EXPECT_EQ(f.visible("Logo_ProdKorbelia_01"), c.korbelia) << c.tariff;
        EXPECT_EQ(f.visible("GR1_Zuzahlung"), std::nullopt) << "the provider decides on the page";
    }
    // Now the other way round: the provider is Korbelia while the tariff is still the Brenhall
    // one. The amount, its unit and its caption have to go in all three layouts.
    GraphicInputs korbelia = graphic();
    korbelia.provider = QStringLiteral("Korbelia");
    const PageFill f = fillGraphic(korbelia, GraphicVariant::Page).fill;
    for (int l = 1; l <= 3; ++l)
        for (const char* pattern : {"GR%1_Zuzahlung", "Labn_GR%1_Zuzahlung", "Laba_GR%1_Zuzahlung"})
            EXPECT_EQ(f.visible(QString::fromLatin1(pattern).arg(l)), false) << pattern << l;
    EXPECT_TRUE(f.text("Laba_Vorbeh_05").contains("vorgeben. \nDiese verstehen sich nach Abzug"));
    EXPECT_TRUE(f.text("Laba_Vorbeh_05").contains("geprüft. In der Praxis"));
    // The date at the end belongs to the fixed text: it differs from the one in standBer, which
    // only the Brenhall text quotes here.
    EXPECT_TRUE(f.text("Laba_Vorbeh_05").endsWith("entnehmen. Stand: 01.01.2016."));
    EXPECT_EQ(s(f.text("Laba_VorbehR_05")), s(korbeliaPensionFactorText));

    GraphicInputs other = graphic();
    other.provider = QStringLiteral("Makler");
    const PageFill o = fillGraphic(other, GraphicVariant::Page).fill;
    // An unknown provider gets both disclaimers empty, so no other provider's wording stays on the
    // page.
    EXPECT_EQ(o.text("Laba_Vorbeh_05"), QString());
    EXPECT_EQ(o.text("Laba_VorbehR_05"), QString());
    EXPECT_EQ(o.visible("GR2_Zuzahlung"), std::nullopt);
}

TEST(GraphicFill, StandAloneDifferences)
{
    // Medium layout: the saving to the cent, the net expense from it.
    GraphicInputs in = graphic();
    // The payments come to 1000 * 1 * 10 = 10000, and 300 / 1234.567 is about 0.24, which is the
    // medium band. The net expense is 10000 - 1234.57 = 8765.43.
    in.model = ChosenModel::Potential;
    in.potBeitrag = 1000;
    in.payments = 1;
    in.term = 10;
    in.indEB = 9700;
    in.last = {};
    in.last[C::PotCumContribution] = 300;
    in.last[C::PotCumTaxSaving] = 1234.567;
    const GraphicResult alone = fillGraphic(in, GraphicVariant::StandAlone);
    ASSERT_EQ(alone.layout, GraphicLayout::Medium);
    EXPECT_EQ(s(alone.fill.text("GR2_KapEinsatz")), "10.000,00");
    EXPECT_EQ(s(alone.fill.text("GR2_StErsparnis")), "1.234,57");
    EXPECT_EQ(s(alone.fill.text("GR2_NettoAufw")), "8.765,43");

    struct Case {
        const char* tariff;
        const char* provider;
        bool basic, korbelia, extraHidden;
        const char* first;
    };
    // Here the roles are split differently from the page: the tariff decides the logo and whether
    // the extra payments are hidden, the provider only the disclaimer. The third case hides them
    // under an unknown provider, and the last one keeps them although the provider is Korbelia.
    const Case cases[] = {
        {"Brenhall Plan basic", "Brenhall", true, false, false, "Bei Ermittlung des Ablaufkapitals"},
        {"Brenhall Plan invest", "Brenhall", false, false, false, "Bei Ermittlung des Ablaufkapitals"},
        {"Korbelia flex plan basic", "Makler", false, true, true, ""},
        {"Korbelia flex plan basic", "Brenhall", false, true, true, "Bei Ermittlung des Ablaufkapitals"},
        {"Anderer Tarif", "Korbelia", false, false, false, "Die potentielle Wertentwicklung"},
    };
    for (const Case& c : cases) {
        GraphicInputs t = graphic();
        t.tariff = QString::fromLatin1(c.tariff);
        t.provider = QString::fromLatin1(c.provider);
        const PageFill f = fillGraphic(t, GraphicVariant::StandAlone).fill;
        EXPECT_EQ(f.visible("Logo_Prodbasic_01"), c.basic) << c.tariff;
        EXPECT_EQ(f.visible("Logo_ProdKorbelia_01"), c.korbelia) << c.tariff;
        EXPECT_EQ(f.visible("Logo_Prodinvest_01"), std::nullopt) << "this window has no invest logo";
        for (int l = 1; l <= 3; ++l)
            EXPECT_EQ(f.visible(QStringLiteral("Laba_GR%1_Zuzahlung").arg(l)),
                      c.extraHidden ? std::optional(false) : std::nullopt)
                << c.tariff << " " << c.provider;
        const QString first = f.text("Laba_Vorbeh_05");
        // An empty expectation means that no text may be there; startsWith("") would be true for
        // any text and prove nothing.
        EXPECT_TRUE(*c.first ? first.startsWith(QString::fromUtf8(c.first)) : first.isEmpty()) << c.tariff << c.provider;
        if (QString::fromLatin1(c.provider) == u"Korbelia") {
            EXPECT_TRUE(f.text("Laba_Vorbeh_05").endsWith("entnehmen. Stand: 01.01.2018."));
        }
    }
}

// ---- factsheet: the fill ----------------------------------------------------------------------

TEST(FactsheetFill, SheetByTariff)
{
    // The tariff name is matched without regard to case, as the lower-case spelling below shows.
    // For a tariff without a sheet the fill has no entries, so the window stays as it was.
    const PageFill basic = fillSchnellErgebnisFS(QStringLiteral("Brenhall Plan Basic"));
    EXPECT_EQ(basic.visible("CanFSBasic"), true);
    EXPECT_EQ(basic.visible("CanFSInvest"), false);
    const PageFill invest = fillSchnellErgebnisFS(QStringLiteral("brenhall plan invest"));
    EXPECT_EQ(invest.visible("CanFSBasic"), false);
    EXPECT_EQ(invest.visible("CanFSInvest"), true);
    EXPECT_TRUE(fillSchnellErgebnisFS(QStringLiteral("Korbelia flex plan basic")).controls.empty());
    EXPECT_TRUE(fillSchnellErgebnisFS(QString()).controls.empty());
    // The second and third version numbers are padded to two digits, so {3, 5, 2} reads 3.05.02.
    EXPECT_EQ(s(pageFooter(12, 12, {3, 5, 2})), "Seite 12 von 12; Zelv Morvik! - Version 3.05.02 - Hemro Lintava - www.hemro-lintava.de");
}

// ---- the windows ------------------------------------------------------------------------------

class TariffPagesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // Everything after this writes the global state that the pages read when they are filled,
        // so a test has to change values before it calls the update.
        MainWindowTest::SetUp();
        Variablen.VSchriftart = QStringLiteral("Arial");
        Variablen.Rewe_ZW_01 = 12;
        setObservationPeriod(30);
        Variablen.Garantiekapital = 36000;
        Variablen.KapWe2 = 52000;
        Variablen.KapWe3 = 71000;
        Variablen.KapWe4 = 98000;
        Variablen.ErrKap = 64000;
        Variablen.Rewe_WEAusw_01 = 6;
        // 100 a month over 30 years is 36000, the same as the contributions in setLast below, so
        // the calculated and the accumulated figures agree.
        ZelvBASIS::Pot_Beitrag = 100;
        Variablen.VURVSatz1 = 1.7;
        Variablen.VURVSatz2 = 3.2;
        Variablen.VURVSatz3 = 4.7;
        models()->Chec_BasPot_01->setvalue(true);
        setLast(36000, 12000);
    }
    // The Potential columns of the last row of a 30-year period.
    static void setLast(double contributions, double saving)
    {
        // Row 29 is the thirtieth row counted from zero. It has to match the observation period
        // from SetUp: with another period the pages would read a different last row.
        ZelvBASIS::MorvikVerlauf(29, C::PotCumContribution) = contributions;
        ZelvBASIS::MorvikVerlauf(29, C::PotCumTaxSaving) = saving;
    }
    static QString text(ResultPage* page, const char* name)
    {
        auto* label = page->controls.find<QLabel>(QString::fromLatin1(name));
        // A misspelt or missing label gives a marker text, so the comparison fails with a readable
        // message instead of crashing. shown() has no such check and needs a name that exists.
        return label ? label->text() : QStringLiteral("<none>");
    }
    static bool shown(ResultPage* page, const char* name)
    {
        // isVisibleTo tells whether the control would appear once the page is shown, so the page
        // itself need not be on screen. A control on a hidden canvas counts as not shown.
        return page->controls.find(QString::fromLatin1(name))->isVisibleTo(page);
    }
    // The page texts that still show a form placeholder.
    static QStringList placeholders(const ResultPage* page)
    {
        // The forms mark unfilled figures with a $. Labels that are hidden may keep it, since
        // nobody sees them.
        QStringList found;
        for (QWidget* w : page->controls.inOrder())
            if (auto* l = qobject_cast<QLabel*>(w); l && l->isVisibleTo(page) && l->text().contains(u'$'))
                found << w->objectName();
        return found;
    }
};

TEST_F(TariffPagesTest, TariffOverviewKorbelia)
{
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    models()->Comb_WEAusw_01->setCurrentIndex(-1);
    {
        // Blocks the combo box's signals while its list is rebuilt, so that no handler reacts to
        // the intermediate states. The block ends with the braces.
        const QSignalBlocker block(models()->Comb_WEAusw_01);
        models()->Comb_WEAusw_01->clear();
        models()->Comb_WEAusw_01->addItems({"0,0%", "3,0%", "6,0%", "9,0%"});
        // Entry 2 is "6,0%" and agrees with the rate of 6 set in SetUp.
        models()->Comb_WEAusw_01->setCurrentIndex(2);
    }
    models()->boxa_errbMR_01->setText(QStringLiteral("312,40"));
    models()->Chec_BasDyn_01->setvalue(true);  // Potential wins over Dynamik
    ZelvBASIS::Dyn_BeitragErst = 150;
    auto* page = SchnellErgebnisTarif();
    // Creating the page does not fill it: the label still has its design text until UpdateNow
    // runs.
    EXPECT_EQ(s(text(page, "Version")), "Version-Nr.") << "until the first fill";
    page->UpdateNow();
    EXPECT_EQ(s(text(page, "Labv_MGesbtg_01")), "Tarifbeitrag, monatlich (30 Jahre Beitragszahlung)");
    EXPECT_EQ(s(text(page, "boxa_GesRatGesbtg_01")), "100,00");
    // The move to 153 is applied to the real widget here; the fill test only saw it requested.
    EXPECT_EQ(page->controls.find(u"Labv_MGesbtg_01")->y(), 153);
    EXPECT_EQ(s(text(page, "boxa_KapWE_01")), "64.000,00");
    EXPECT_EQ(s(text(page, "boxa_KapGa_01")), "36.000,00");
    EXPECT_EQ(s(text(page, "boxa_MRbZWE1_01")), "312,40");
    EXPECT_FALSE(shown(page, "Labv_MRbZWE1_01"));
    EXPECT_FALSE(shown(page, "boxa_MRbZWE2_01"));
    EXPECT_TRUE(placeholders(page).isEmpty()) << s(placeholders(page).join(' '));
    EXPECT_EQ(page->controls.inOrder().front()->objectName(), "Laba_Vorbeh_04") << "the first control";
    EXPECT_EQ(page->controls.find<XStaticText>(u"Laba_Vorbeh_04")->delta, 0);
    saveScreenshot(page, "SchnellErgebnisTarif_Korbelia");
    EXPECT_TRUE(rasterisePdfPage(*page, "SchnellErgebnisTarif_Korbelia"));

    // Printed: the disclaimer justified in the sink's first colour, black.
    const QStringList log = drawnPage(*page);
    // The height is left open, as it is not what this check is about. The position is fixed, and
    // the text has to be the next entry in the log.
    const qsizetype growth = log.indexOf(QRegularExpression("textRect 61,514,496,[\\d.]+"));  // from the top of its box
    // indexOf gives -1 when nothing matches, and the lines below use the result as an index.
    ASSERT_GE(growth, 0) << s(log.join('\n'));
    EXPECT_TRUE(log[growth + 1].startsWith("text 3 Die potentielle Wertentwicklung"));
    EXPECT_TRUE(log.mid(0, growth).filter("color").isEmpty()) << "nothing set a colour before it";
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"Labv_MGesbtg_01")))) << "the Korbelia contribution caption";
    // Printing must not shift the window's own controls, so the caption is still where the fill
    // put it.
    EXPECT_EQ(page->controls.find(u"Labv_MGesbtg_01")->y(), 153);
    const qsizetype footer = log.indexOf(textRectLine(printedBlock(*page, u"Version", {18, 29}, 20)));
    // At least 1, because the entry before the footer is read to check its font.
    ASSERT_GE(footer, 1) << s(log.join('\n'));
    EXPECT_EQ(log[footer - 1], "font Arial 9") << "the footer in size 9";
}

TEST_F(TariffPagesTest, TariffOverviewLeavesNoPlaceholder)
{
    // Brenhall (its capital at the chosen rate unfilled), the default layout (no value), and
    // no model ticked (no contribution).
    for (const char* provider : {"Brenhall", "Makler"}) {
        Variablen.Produktgeber = QString::fromLatin1(provider);
        auto* page = SchnellErgebnisTarif();
        page->UpdateNow();
        EXPECT_TRUE(placeholders(page).isEmpty()) << provider << ": " << s(placeholders(page).join(' '));
        // Each provider needs a fresh page, as the layout of one fill could otherwise carry over
        // into the next.
        delete page;
    }
    // With no model ticked the amount box has to be emptied, not left with its placeholder.
    models()->Chec_BasPot_01->setvalue(false);
    auto* page = SchnellErgebnisTarif();
    page->UpdateNow();
    EXPECT_EQ(text(page, "boxa_GesRatGesbtg_01"), QString());
    EXPECT_TRUE(placeholders(page).isEmpty()) << s(placeholders(page).join(' '));
}

// The three layouts of both graphic windows, by the saving against the amounts paid in.
struct LayoutCase {
    // Contributions over saving gives 0.1, 0.25 and 3 for the three cases below, one in each band
    // of graphicLayout. canvas is the control that has to be visible, name the ending of the
    // screenshot's file name.
    double contributions, saving;
    const char* canvas;
    const char* name;
};
constexpr LayoutCase layoutCases[] = {{1000, 10000, "GrafikKlein", "Klein"},
                                      {2500, 10000, "GrafikMittel", "Mittel"},
                                      {36000, 12000, "GrafikGross", "Gross"}};

// The labels on the shown layout canvas, each with the rectangle its text takes in the window.
std::vector<std::pair<QString, QRect>> canvasTexts(const ResultPage* page)
{
    // Used to look for overlapping texts. It measures the text itself and not the label's box,
    // because boxes may overlap harmlessly where they are empty.
    std::vector<std::pair<QString, QRect>> texts;
    for (QWidget* w : page->controls.inOrder()) {
        auto* label = qobject_cast<QLabel*>(w);
        // The order matters: the null check comes first, since controls that are not labels give a
        // null pointer from the cast.
        if (!label || !label->isVisibleTo(page) || label->text().isEmpty()
            || !label->parentWidget()->objectName().startsWith(u"Grafik"))
            continue;
        const QRect box(label->mapTo(page, QPoint(0, 0)), label->size());
        // Alignment and word wrap have to go into the measurement; without them the rectangle
        // would sit at the wrong edge or be one long line.
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        texts.emplace_back(label->objectName(), QFontMetrics(label->font()).boundingRect(box, flags, label->text()));
    }
    return texts;
}

TEST_F(TariffPagesTest, GraphicPageInEachLayoutPrintsAsItShows)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    chooseTariff(models(), QStringLiteral("Brenhall Plan Basic"));
    const QPoint offset(18, 29);
    // Where a control should land on paper: its box in page coordinates, moved by the margin of 18
    // and 29.
    const auto printedAt = [&](const QWidget* w, const ResultPage* page) {
        return boxText(QRectF(QRect(w->mapTo(page, QPoint(0, 0)), w->size()).translated(offset)));
    };
    for (const LayoutCase& c : layoutCases) {
        setLast(c.contributions, c.saving);
        auto* page = SchnellErgGrafik();
        page->updateNow();
        // Exactly the expected canvas is visible; the other two have to be hidden again for every
        // case.
        for (const char* canvas : {"GrafikKlein", "GrafikMittel", "GrafikGross"})
            EXPECT_EQ(shown(page, canvas), qstrcmp(canvas, c.canvas) == 0) << c.canvas;
        const QWidget* canvas = page->controls.find(QString::fromLatin1(c.canvas));
        EXPECT_EQ(canvas->property("Backdrop").value<QImage>().size(), QSize(559, 325));
        EXPECT_TRUE(shown(page, "Logo_Prodbasic_01"));
        EXPECT_FALSE(shown(page, "Logo_ProdKorbelia_01"));
        // Filling the page also stores the rate in the global state. For the small case it is
        // 10000 / 1000 * 100, a thousand per cent.
        EXPECT_EQ(s(Variablen.Foerdertext), s(Util::FormProC(c.saving / (c.contributions) * 100) + u'%'));

        // On paper the bars, the orange box and every label keep their places to each other.
        const QStringList log = drawnPage(*page);
        EXPECT_TRUE(log.contains(QStringLiteral("picture 559x325 at ") + printedAt(canvas, page))) << c.name;
        int labels = 0;
        // Walks the direct children of the shown canvas, so a control added to the form later is
        // covered without a change here. Anything visible that is not a label is expected to be an
        // orange box.
        for (const QObject* child : canvas->children()) {
            const auto* w = qobject_cast<const QWidget*>(child);
            if (!w || !w->isVisibleTo(page))
                continue;
            if (qobject_cast<const QLabel*>(w)) {
                EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, w->objectName())))) << s(w->objectName());
                ++labels;
            } else {
                EXPECT_TRUE(log.contains("filledRect " + printedAt(w, page) + " #ff8000"))
                    << s(w->objectName());
            }
        }
        // The count keeps the loop honest: with no children found, none of the checks above would
        // run and the test would still pass.
        EXPECT_EQ(labels, 29);
        const QRectF date = printedBlock(*page, u"StaticText89", offset, 20);
        const QRectF footer = printedBlock(*page, u"Version", offset, 20);
        EXPECT_TRUE(log.contains(textRectLine(date)) && log.contains(textRectLine(footer)));
        // Two separate controls that have to print on one line.
        EXPECT_EQ(date.top(), footer.top()) << "the date level with the footer";

        const QString shot = QStringLiteral("SchnellErgGrafik_") + QString::fromLatin1(c.name);
        saveScreenshot(page, shot);
        EXPECT_TRUE(rasterisePdfPage(*page, shot));
        delete page;
    }
}

TEST_F(TariffPagesTest, GraphicLayoutsShowEveryTextClearOfTheOthers)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    chooseTariff(models(), QStringLiteral("Brenhall Plan Basic"));
    for (const bool alone : {false, true})
        for (const LayoutCase& c : layoutCases) {
            setLast(c.contributions, c.saving);
            // The two functions return different page types; the cast gives the conditional a
            // common type for both branches.
            ResultPage* page = alone ? static_cast<ResultPage*>(SchnellErgGrafAkt()) : SchnellErgGrafik();
            page->UpdateNow();
            ASSERT_TRUE(shown(page, c.canvas));
            const auto texts = canvasTexts(page);
            // Guards the pair comparison below, which would pass without a single check if the
            // list came back empty.
            EXPECT_GT(texts.size(), 20u);
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                        << (alone ? "stand-alone " : "page ") << c.name << ": " << s(texts[i].first) << " over "
                        << s(texts[j].first);
            if (alone)
                saveScreenshot(page, QStringLiteral("SchnellErgGrafAkt_") + QString::fromLatin1(c.name));
            delete page;
        }
}

// A quota above 1 000 % and the other layouts: on both graphic windows every text of the bars
// stands above the axis, and the subsidy rate in the middle of its orange box; the page prints
// them so.
TEST_F(TariffPagesTest, GraphicTextsStandClearOfTheAxisAndInTheSubsidyBox)
{
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    chooseTariff(models(), QStringLiteral("Korbelia flex plan basic"));
    // 12801.8 / 1000 is 1280.18%, a long rate that needs the most room in its box. The ratio of
    // about 0.08 still selects the small layout; the other two cases are reused.
    constexpr LayoutCase cases[] = {{1000, 12801.8, "GrafikKlein", "Klein"}, layoutCases[1], layoutCases[2]};
    for (const bool alone : {false, true})
        for (const LayoutCase& c : cases) {
            setLast(c.contributions, c.saving);
            ResultPage* page = alone ? static_cast<ResultPage*>(SchnellErgGrafAkt()) : SchnellErgGrafik();
            page->UpdateNow();
            const std::string where = std::string(alone ? "stand-alone " : "page ") + c.name;
            ASSERT_TRUE(shown(page, c.canvas)) << where;
            const QStringList misplaced = graphicink::misplacedTexts(page);
            EXPECT_TRUE(misplaced.isEmpty()) << where << ": " << s(misplaced.join(", "));
            const auto* subsidy =
                page->controls.find<XStaticText>(QStringLiteral("GR%1_FoerdPro").arg(graphicink::shownLayout(page).digit));
            // Character 6 is the first one after "Grafik", so 'K' picks the small layout, the one
            // with the rate above 1000%. The stand-alone window is left out, as it formats such
            // rates differently.
            EXPECT_TRUE(alone || c.canvas[6] != 'K' || subsidy->text() == u"Förderung 1.280,18% !") << s(subsidy->text());
            if (!alone) {
                // On paper: the caption under the net expense above the axis, the subsidy rate
                // in the middle of its box.
                const graphicink::Layout layout = graphicink::shownLayout(page);
                const int axis = graphicink::axisTop(layout.canvas);
                const QRect rect = graphicink::subsidyBox(page, layout);
                const QString pdf = tempDir.filePath(QStringLiteral("grafik.pdf"));
                {
                    // The braces close the sink before the file is read: the document has to be
                    // finished and released by then.
                    QtPdfSink file(pdf);
                    PdfRender::renderPage(file, *page, PdfRender::pageOffset(file.pageSize(), page->size()));
                    ASSERT_TRUE(file.finish());
                }
                const QList<pdfwords::Page> paper = pdfwords::wordsOf(pdf);
                ASSERT_EQ(paper.size(), 1);
                // The starting values lie far outside the page, so the first word found replaces
                // both. If no word lies in the box, they remain and the check of the middle fails.
                double subsidyTop = 1e9, subsidyBottom = -1;
                bool net = false;
                for (const pdfwords::Word& w : paper[0].words) {
                    // The axis is measured in the window and the word on paper, so the top margin
                    // of 29 is added to the axis.
                    if (w.text == u"Nettoaufwand") {
                        EXPECT_LT(w.box.bottom(), axis + 29) << where << ": on paper";
                        net = true;
                    }
                    // A word belongs to the box if its centre lies inside, so a word that slightly
                    // sticks out is still counted.
                    if (QRectF(rect.translated(18, 29)).contains(w.box.center())) {
                        subsidyTop = std::min(subsidyTop, w.box.top());
                        subsidyBottom = std::max(subsidyBottom, w.box.bottom());
                    }
                }
                EXPECT_TRUE(net) << where;
                EXPECT_NEAR((subsidyTop + subsidyBottom) / 2, rect.center().y() + 29, 2) << where << ": on paper";
            }
            saveScreenshot(page, (alone ? QStringLiteral("SchnellErgGrafAkt_axis_") : QStringLiteral("SchnellErgGrafik_axis_"))
                                     + QString::fromLatin1(c.name));
            delete page;
        }
}

TEST_F(TariffPagesTest, SmallGraphicLayoutLinesUpWithTheMediumOne)
{
    // The capital column and the subsidy box stand over the same bars of the picture in the
    // small layout as in the medium one.
    auto* page = SchnellErgGrafik();
    // Positions are taken relative to the page, since the two canvases are different parents. The
    // pointer from find is used unchecked, so every control compared needs its twin in the medium
    // layout.
    const auto left = [&](const QString& name) { return page->controls.find(name)->mapTo(page, QPoint(0, 0)).x(); };
    int compared = 0;
    for (QWidget* w : page->controls.inOrder()) {
        const QString name = w->objectName();
        // "KapEinsatz" also contains "Kap" but belongs to the investment, not to the capital
        // column, and is therefore left out.
        if (w->parentWidget()->objectName() != u"GrafikKlein" || name.contains(u"KapEinsatz")
            || !(name.contains(u"Kap") || name.contains(u"Foerd")))
            continue;
        // Derives the medium name from the small one: "GR1_" becomes "GR2_", "RectFoerd1" becomes
        // "RectFoerd2", and a leading "Kl" becomes "Mi".
        QString twin = name;
        twin.replace(QStringLiteral("GR1_"), QStringLiteral("GR2_"))
            .replace(QStringLiteral("RectFoerd1"), QStringLiteral("RectFoerd2"));
        if (twin.startsWith(u"Kl"))
            twin.replace(0, 2, QStringLiteral("Mi"));
        EXPECT_NEAR(left(name), left(twin), 2) << s(name);
        ++compared;
    }
    // If a renamed control dropped out of the filter, the loop would silently compare less; the
    // count shows it.
    EXPECT_EQ(compared, 17) << "the capital column, the subsidy rate and its box";
}

TEST_F(TariffPagesTest, GraphicPagePrintsTheMediumLayout)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    // 2500 / 10000 = 0.25 lies between 0.15 and 0.4.
    setLast(2500, 10000);
    auto* page = SchnellErgGrafik();
    page->updateNow();
    ASSERT_TRUE(shown(page, "GrafikMittel"));
    const QStringList log = drawnPage(*page);
    EXPECT_TRUE(log.contains("picture 559x325 at 18,218,559,325")) << "the medium bar graphic";
    // The other two layouts have pictures of the same size, so a second entry would mean that a
    // hidden canvas was printed too.
    EXPECT_EQ(log.filter(QRegularExpression("^picture 559x325")).size(), 1);
    const qsizetype capital = log.indexOf(textRectLine(printedBlock(*page, u"GR2_KapEinsatz")));
    ASSERT_GE(capital, 0) << s(log.join('\n'));
    // The log holds the drawing steps in order: the font comes before the text's rectangle, the
    // colour and the text after it. A colour set too late would apply to the next text instead.
    EXPECT_EQ(log[capital - 1].left(11), "font Arial ");
    EXPECT_EQ(log[capital + 1], "color #ffffff") << "the investment prints white";
    EXPECT_EQ(log[capital + 2], "text 2 36.000,00");
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"Laba_Vorbeh_05", {18, 29}, 20)))) << "with its delta";
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"StaticText89", {18, 29}, 20)))) << "the date";
    // Only the medium layout's labels: each caption once, no design figure left.
    EXPECT_EQ(log.filter("text 2 Regelbeiträge").size(), 1);
    EXPECT_EQ(log.filter("text 2 Steuerersparnis").size(), 1);
    EXPECT_TRUE(log.filter("60.000").isEmpty());
}

TEST_F(TariffPagesTest, GraphicPageWithoutLastRowOrPayments)
{
    // A period beyond the table and a single premium: nothing read outside rows 0..50, every
    // figure 0,00.
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    Variablen.Rewe_Endalter_01 = 120;
    // Makes sure the setup really reaches beyond the table; otherwise the test would pass without
    // touching the case it is for.
    ASSERT_GT(ZelvBASIS::BetrachtungsLZ(), 51);
    // No payments per year, so the regular payments are zero as well and every division has a zero
    // denominator.
    Variablen.Rewe_ZW_01 = 0;
    auto* page = SchnellErgGrafik();
    page->updateNow();
    EXPECT_TRUE(shown(page, "GrafikGross"));
    for (const char* name : {"GR3_Regelbtrg", "GR3_KapEinsatz", "GR3_StErsparnis", "GR3_NettoAufw", "GR3_Zuzahlung"})
        EXPECT_EQ(s(text(page, name)), "0,00") << name;
    for (const char* name : {"GR1_FoerdPro", "GR2_FoerdPro", "GR3_FoerdPro"})
        EXPECT_EQ(s(text(page, name)), "Förderung 0,00% !");
    EXPECT_EQ(s(Variablen.Foerdertext), "0,00%");
}

TEST_F(TariffPagesTest, GraphicPageKorbelia)
{
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    chooseTariff(models(), QStringLiteral("Korbelia flex plan basic"));
    auto* page = SchnellErgGrafik();
    page->updateNow();
    EXPECT_TRUE(shown(page, "Logo_ProdKorbelia_01"));
    EXPECT_FALSE(shown(page, "Logo_Prodbasic_01"));
    EXPECT_FALSE(shown(page, "Logo_Prodinvest_01"));
    for (QWidget* w : page->controls.inOrder())
        if (w->objectName().contains(u"Zuzahlung")) {
            // isHidden looks at the label's own state. With isVisibleTo the labels on the two
            // hidden canvases would pass even if the fill had forgotten them.
            EXPECT_TRUE(w->isHidden()) << s(w->objectName());
        }
    // Hidden for good: another provider's fill does not bring them back.
    Variablen.Produktgeber = QStringLiteral("Makler");
    // Other providers' fills have no entry for these labels, so the earlier hide stays in force on
    // this page.
    page->updateNow();
    EXPECT_TRUE(page->controls.find(u"GR3_Zuzahlung")->isHidden());
}

TEST_F(TariffPagesTest, StandAloneWindowFromTheModelsTab)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    chooseTariff(models(), QStringLiteral("Brenhall Plan Basic"));
    // With the rate popup hidden, the 7 set below must not be used; it would change the text to
    // 3%, 6% and 7%.
    models()->Comb_WEAusw_01->hide();
    Variablen.Rewe_WEAusw_01 = 7;
    QString disclaimer, footer;
    bool medium = false;
    // Runs in place of the user while the modal window is open. The texts are copied out here,
    // because the window need not exist any more once the click returns.
    modalAnswer = [&](QDialog* w) {
        auto* page = qobject_cast<ResultPage*>(w);
        disclaimer = text(page, "Laba_Vorbeh_05");
        footer = text(page, "Version");
        medium = shown(page, "GrafikMittel");
        saveScreenshot(page, QStringLiteral("SchnellErgGrafAkt"));
        return 0;
    };
    models()->Comm_ErgGraf_01->click();
    EXPECT_EQ(modalWindows, QStringList{"SchnellErgGrafAkt"});
    EXPECT_TRUE(disclaimer.contains("in Höhe von 3%, 6% und 9% zu Grunde")) << "popup hidden: a new window's 0";
    // The stand-alone window counts as a document of its own, so its footer ignores the page
    // numbers of the run.
    EXPECT_TRUE(footer.startsWith("Seite 1 von 1; Zelv Morvik! - Version ")) << s(footer);
    EXPECT_FALSE(medium) << "three times the saving paid in: the large layout";
}

TEST_F(TariffPagesTest, FactsheetShowsTheTariffsSheet)
{
    auto* page = SchnellErgebnisFS();
    EXPECT_EQ(s(text(page, "Version")), "Version-Nr.");
    EXPECT_TRUE(shown(page, "CanFSBasic"));
    EXPECT_FALSE(shown(page, "CanFSInvest"));
    // The footer takes its page number and the total from the global state, so both are set before
    // the update.
    Variablen.SeiteHighlightblNr = 9;
    Variablen.Seiten = 9;
    chooseTariff(models(), QStringLiteral("Brenhall Plan Invest"));
    page->UpdateNow();
    EXPECT_FALSE(shown(page, "CanFSBasic"));
    EXPECT_TRUE(shown(page, "CanFSInvest"));
    EXPECT_EQ(s(text(page, "Version")), s(pageFooter(9, 9)));
    saveScreenshot(page, QStringLiteral("SchnellErgebnisFS_Invest"));
    // Switches back on the same page: the fill has to hide the Invest sheet again as well as show
    // the other one.
    chooseTariff(models(), QStringLiteral("Brenhall Plan Basic"));
    page->UpdateNow();
    EXPECT_TRUE(shown(page, "CanFSBasic")) << "also after the Invest sheet";
    EXPECT_FALSE(shown(page, "CanFSInvest"));
    saveScreenshot(page, QStringLiteral("SchnellErgebnisFS_Basic"));
    // The sheet lies centred on white in its canvas.
    const QImage basic = page->controls.find(u"CanFSBasic")->property("Backdrop").value<QImage>();
    // Stops on a missing or wrong picture before a pixel is read from it. The point checked next
    // lies near the left edge, in the margin beside the sheet.
    ASSERT_EQ(basic.size(), QSize(503, 672));
    EXPECT_EQ(basic.pixelColor(5, 300), QColor(Qt::white));
    EXPECT_EQ(page->controls.find(u"CanFSInvest")->property("Backdrop").value<QImage>().size(), QSize(506, 672));
}

TEST_F(TariffPagesTest, KorbeliaRunEndsWithTheGraphicPage)
{
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    chooseTariff(models(), QStringLiteral("Korbelia flex plan basic"));
    models()->Tarifanzeige->show();
    QStringList shownPages;
    bool lastWeiter = true;
    // Walks through the run like a user: "Weiter" as long as the page offers it, then Escape (27)
    // on the last page. The final value of lastWeiter therefore tells whether the last page still
    // offered the button.
    modalAnswer = [&](QDialog* w) {
        auto* page = qobject_cast<ResultPage*>(w);
        shownPages << w->objectName();
        lastWeiter = page->weiterButton && page->weiterButton->isVisibleTo(page);
        if (lastWeiter)
            page->weiterButton->click();
        else
            page->Event_KeyDown(QChar(27));
        return 0;
    };
    PageRun::Seitenansicht(0);
    EXPECT_EQ(shownPages.last(), "SchnellErgGrafik");
    EXPECT_FALSE(shownPages.contains("SchnellErgebnisFS"));
    EXPECT_FALSE(lastWeiter) << "the graphic page is the last page";
    // The run resets its current page when it ends, and the total equals the number of the graphic
    // page, so no page was counted after it.
    EXPECT_EQ(Variablen.SeiteHighlightbl, 0);
    EXPECT_EQ(Variablen.Seiten, Variablen.SeiteErgGrafikNr);
}

// ---- the whole document ----------------------------------------------------------------------

QString runTool(const QString& program, const QStringList& args)
{
    // Waits at most 30 seconds. A tool that cannot be started gives an empty string and no error
    // here; the caller notices because too few pages come back.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(TariffPagesTest, DocumentEndsWithTheFactsheetOfItsTariffOrTheGraphicPage)
{
    struct Case {
        const char *provider, *tariff;
        const char* lastPage;  // a text of the last page
        // Only pages with a number in the footer count here; the cover letter comes on top of
        // them.
        int pages;             // numbered pages
        const char* shot;
    };
    const Case cases[] = {
        {"Brenhall", "Brenhall Plan Basic", "Factsheet Brenhall Plan Basic", 9, "SchnellErgebnisFS_Basic_pdf"},
        {"Brenhall", "Brenhall Plan Invest", "Factsheet Brenhall Plan Invest", 9, "SchnellErgebnisFS_Invest_pdf"},
        {"Korbelia", "Korbelia flex plan basic", "Grafische Darstellung der Ergebnisse", 8, nullptr},
    };
    models()->Tarifanzeige->show();
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    for (const Case& c : cases) {
        Variablen.Produktgeber = QString::fromLatin1(c.provider);
        chooseTariff(models(), QString::fromLatin1(c.tariff));
        const QString plain = tempDir.filePath(QStringLiteral("plain.pdf"));
        // Removes the previous case's file, so that a failed print cannot pass with old content.
        QFile::remove(plain);
        // Asks for a readable copy of the printed document, which the text tool needs. It is
        // switched off right after printing so that later prints do not write one.
        Util::setPlainCopy(plain);
        PageRun::PdfDruck();
        Util::setPlainCopy({});
        ASSERT_TRUE(messages->texts().isEmpty()) << s(messages->texts().join('\n'));
        EXPECT_EQ(Variablen.Seiten, c.pages) << c.tariff;
        // The position of the last page in the file: the cover letter's pages come before the
        // numbered ones.
        const int count = Variablen.SeiteAnschreib + Variablen.Seiten;
        // pdftotext ends every page with a form feed, so the split leaves an empty piece after the
        // last page. That is why the list may be longer than count, and why the rest is checked
        // for being blank.
        const QStringList pages = runTool("pdftotext", {"-layout", plain, "-"}).split(u'\f');
        ASSERT_GE(pages.size(), count) << c.tariff;
        const QString last = pages[count - 1];
        EXPECT_TRUE(last.contains(QString::fromLatin1(c.lastPage))) << c.tariff << "\n" << s(last);
        EXPECT_TRUE(last.contains(QStringLiteral("Seite %1 von %1; Zelv Morvik! - Version").arg(c.pages)))
            << c.tariff << ": the last page carries its footer";
        EXPECT_TRUE(pages.mid(count).join(QString()).trimmed().isEmpty()) << c.tariff << ": nothing after it";
        // Saves just the last page as a picture for viewing. The Korbelia case has no file name,
        // as it ends with the graphic page, and is skipped.
        if (c.shot)
            QProcess::execute("pdftoppm", {"-f", QString::number(count), "-l", QString::number(count), "-r", "60", "-png",
                                           "-singlefile", plain, folder + u'/' + QString::fromLatin1(c.shot)});
    }
}

// ---- the factsheet pictures -------------------------------------------------------------------

TEST(FactsheetPictures, MatchTheirDocuments)
{
    QTemporaryDir dir;
    for (const char* tariff : {"Brenhall Plan Basic", "Brenhall Plan Invest"}) {
        QFile pdf(Util::factsheetResource(QString::fromLatin1(tariff), ".pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << tariff;
        // The external renderer needs an ordinary file on disk, so the document is copied out of
        // the application first. Closing it below writes out what is still buffered before the
        // other process reads it.
        const QString copy = dir.filePath("sheet.pdf");
        QFile out(copy);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(pdf.readAll());
        out.close();
        // With Liberation Sans alone, as the pictures were made: which font stands in for
        // Helvetica otherwise depends on the fonts the machine happens to have.
        QProcess render;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("FONTCONFIG_FILE"), QStringLiteral(ZELV_TEST_DATA_DIR "/liberation-fonts.conf"));
        render.setProcessEnvironment(env);
        // The height is fixed at 672 and the width left to the renderer, which keeps the
        // proportions of the sheet.
        render.start(QStringLiteral("pdftoppm"), {"-png", "-singlefile", "-scale-to-x", "-1", "-scale-to-y", "672", copy,
                                                   dir.filePath("sheet")});
        ASSERT_TRUE(render.waitForFinished(30000));
        ASSERT_EQ(render.exitCode(), 0);
        // Both pictures are brought to the same pixel format without transparency, so only their
        // colours are compared.
        const QImage rendered = QImage(dir.filePath("sheet.png")).convertToFormat(QImage::Format_RGB32);
        const QImage committed =
            QImage(Util::factsheetResource(QString::fromLatin1(tariff), ".png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(committed.height(), 672) << tariff;
        // The loop reads both pictures at the same coordinates and would run outside the smaller
        // one if the sizes differed.
        ASSERT_EQ(rendered.size(), committed.size()) << tariff;
        // Renderer versions may shade an edge differently; a changed text line moves many pixels.
        int differing = 0;
        for (int y = 0; y < rendered.height(); ++y)
            for (int x = 0; x < rendered.width(); ++x) {
                const QColor a = rendered.pixelColor(x, y), b = committed.pixelColor(x, y);
                // A pixel counts as different when its strongest channel differs by more than 48,
                // which lets slight shading at the edges of letters pass.
                if (std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())}) > 48)
                    ++differing;
            }
        // At most one pixel in 2000 may differ. For a sheet of 503 x 672 that is 338016 / 2000 =
        // 169, so 168 pass and 169 fail.
        EXPECT_LT(differing, rendered.width() * rendered.height() / 2000) << tariff;
    }
    // A tariff without a factsheet gives an empty name, in line with the fill that has no entries
    // for it.
    EXPECT_EQ(Util::factsheetResource(QStringLiteral("Korbelia flex plan basic"), ".pdf"), QString());
}

}  // namespace
