// The payment-plan pages: the rows and totals worked out from the year table, the two
// forms built from one cell table, the fill on the widgets and the printed page.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cmath>

#include "controls/CheckboxControl.h"
#include "controls/RectControl.h"
#include "controls/XStaticText.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "output/PdfRender.h"
#include "output/QtPdfSink.h"
#include "plan/PlanResults.h"
#include "results/PlanPages.h"
#include "results/SchnellErgEinzPlan.h"
#include "results/SchnellErgEinzPlan1.h"
#include "social/Tarife.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/LabelInk.h"
#include "support/PagePdf.h"
#include "support/PdfWords.h"
#include "support/ObservationPeriod.h"

namespace {
using PlanPages::Model;
namespace Col = ZelvBASIS::Col;

// A plan of the given model over T years: calendar years from 2027, nothing paid yet.
PlanPages::Inputs inputs(Model model, int years, double paymentsPerYear = 12)
{
    // Table row r stands for year r + 1 of the plan, so row 4 is printed row 5 and carries 2027 +
    // 4 = 2031. The columns not set here keep the defaults of Inputs, and the tests count on those
    // amounts being zero.
    PlanPages::Inputs in;
    in.model = model;
    in.years = years;
    in.paymentsPerYear = paymentsPerYear;
    in.legalState = QStringLiteral("Stand 01.01.2018");
    // All 50 rows get a calendar year, whatever the period is. Whether a row shows is therefore
    // decided by years alone and not by a missing year in the table.
    for (int r = 0; r < 50; ++r)
        in.table(r, Col::Year) = 2027 + r;
    return in;
}

// Every Individuell year: contribution 1 200, saving 300.
void level(PlanPages::Inputs& in)
{
    // The rows past the period are filled too, so a total that ran on beyond the last year would
    // come out too high. The three models get different amounts (1 200, 2 400 and 1 800 a year),
    // so a figure read from the wrong model's column shows up at once.
    for (int r = 0; r < 50; ++r) {
        in.table(r, Col::IndYearContribution) = 1200;
        in.table(r, Col::IndTaxSaving) = 300;
        in.table(r, Col::PotYearContribution) = 2400;
        in.table(r, Col::PotTaxSaving) = 800;
        in.table(r, Col::DynYearContribution) = 1800;
        in.table(r, Col::DynTaxSaving) = 600;
    }
}

PageFill fill(const PlanPages::Inputs& in, int first)
{
    // The totals are worked out from the whole table by plan() before the page is filled, so both
    // pages draw on the same Plan. The tests pass 1 or 26 as first, the number of the page's first
    // row.
    return PlanPages::fillPage(in, PlanPages::plan(in), first);
}

// Cell names carry a row number of at least two digits, so 5 becomes "05" and the cell is
// "boxa_Jahr_05". The row rectangles are numbered without padding, as in "Rectjahr5", which is why
// rect() does not go through nn().
QString nn(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString cell(const char* name, int n) { return QString::fromUtf8(name) + nn(n); }
QString rect(int n) { return QStringLiteral("Rectjahr%1").arg(n); }

// ---- rows and totals ----------------------------------------------------------------------

TEST(PlanPagesFill, IndividuellRowWithItsCells)
{
    // One filled row checks all the derived cells together: the saving 300.004 shows as 300,00,
    // the net investment is 1 200 - 300 = 900, and the quota is 300 / 1 200 = 25 %.
    PlanPages::Inputs in = inputs(Model::Individuell, 30);
    in.table(4, Col::IndYearContribution) = 1200;
    in.table(4, Col::IndTaxSaving) = 300.004;
    const PageFill f = fill(in, 1);
    EXPECT_EQ(f.text(cell("boxa_Jahr_", 5)), "2031");
    EXPECT_EQ(f.text(cell("boxa_LfdBtg_", 5)), "1.200,00");
    EXPECT_EQ(f.text(cell("boxa_EBtg_", 5)), "0,00");
    EXPECT_EQ(f.text(cell("boxa_StVor_", 5)), "300,00");
    EXPECT_EQ(f.text(cell("boxa_GesInv_", 5)), "1.200,00");
    EXPECT_EQ(f.text(cell("boxa_NettoInv_", 5)), "900,00");
    EXPECT_EQ(f.text(cell("boxa_FoerderQ_", 5)), "25,00%");
    EXPECT_EQ(f.text(cell("boxa_VorNutz_", 5)), "Ja") << "column 34 is 0: the saving goes in next year";
    EXPECT_EQ(f.visible(cell("boxa_EBtg_", 5)), true);
    EXPECT_EQ(f.visible(cell("labn_EBtg_", 5)), true);
    EXPECT_EQ(f.visible(rect(5)), true);

    // Choosing not to reinvest empties the text of the cell but leaves the cell visible. Hiding is
    // kept for the plan's last year and for models or editions without the column.
    in.table(4, Col::IndNoReinvest) = 1;
    EXPECT_EQ(fill(in, 1).text(cell("boxa_VorNutz_", 5)), "");
    EXPECT_EQ(fill(in, 1).visible(cell("boxa_VorNutz_", 5)), true);
}

// Below the tariff's minimum extra payment too: the row shows what the plan pays in.
TEST(PlanPagesFill, ExtraPaymentShowsTheAmountPaid)
{
    // The extra payment cell adds the year's own extra payment and the saving reinvested from the
    // year before: 200 + 100 = 300. With the contribution of 1 000 the year's total investment is
    // 1 300.
    PlanPages::Inputs in = inputs(Model::Individuell, 30);
    in.table(2, Col::IndYearContribution) = 1000;
    in.table(2, Col::IndExtraPayment) = 200;
    in.table(2, Col::IndReinvestedSaving) = 100;
    const PlanPages::Plan p = PlanPages::plan(in);
    const PageFill f = PlanPages::fillPage(in, p, 1);
    EXPECT_EQ(f.text(cell("boxa_EBtg_", 3)), "300,00");
    EXPECT_EQ(f.text(cell("boxa_GesInv_", 3)), "1.300,00");
    // No other row holds an amount, so the first page's sums equal this single row.
    EXPECT_EQ(p.firstPage.SumEB, 300);
    EXPECT_EQ(p.firstPage.SumGesInv, 1300);
    EXPECT_EQ(f.text("boxa_Sum_EBtg"), "300,00");
    EXPECT_EQ(f.text("boxa_Sum_GesInv"), "1.300,00");
}

struct PeriodCase {
    int years;
    int lastShown;        // rows 1..lastShown of page 1 shown
    bool row25Reinvest;   // Individuell: reinvest cell of row 25
    int lastReinvest;     // last row whose reinvest cell is shown
    // First-page total of contributions at 1 200 a year: 10 years give 12.000,00, and from 25
    // years on it stays at 25 * 1 200 = 30.000,00, because later years belong to the second page.
    const char* sumLfd;
};
// The cases sit around the edge of the first page. A saving can only be reinvested if another plan
// year follows, so with 25 years row 25 has no reinvest cell, while with 26 years it has one. A
// negative period behaves like an empty one.
const PeriodCase periodCases[] = {
    {30, 25, true, 25, "30.000,00"},
    {26, 25, true, 25, "30.000,00"},
    {25, 25, false, 24, "30.000,00"},
    {10, 10, false, 9, "12.000,00"},
    {0, 0, false, 0, "0,00"},
    {-3, 0, false, 0, "0,00"},
};

TEST(PlanPagesFill, RowsFollowTheObservationPeriod)
{
    for (const PeriodCase& c : periodCases) {
        PlanPages::Inputs in = inputs(Model::Individuell, c.years);
        level(in);
        const PageFill f = fill(in, 1);
        for (int n = 1; n <= 25; ++n) {
            const bool inPeriod = n <= c.lastShown;
            EXPECT_EQ(f.visible(rect(n)), inPeriod) << c.years << " years, row " << n;
            EXPECT_EQ(f.visible(cell("boxa_VorNutz_", n)), n <= c.lastReinvest) << c.years << " years, row " << n;
            EXPECT_EQ(f.visible(cell("boxa_EBtg_", n)), inPeriod);
            // Rows outside the period are hidden and have their texts emptied as well, so no
            // figure from the table remains in a hidden cell.
            if (!inPeriod) {
                for (const char* name : {"boxa_Jahr_", "boxa_LfdBtg_", "boxa_StVor_", "boxa_GesInv_", "boxa_NettoInv_",
                                         "boxa_FoerderQ_"})
                    EXPECT_EQ(f.text(cell(name, n)), "") << c.years << " years, " << name << n;
            }
        }
        EXPECT_EQ(f.visible(cell("boxa_VorNutz_", 25)), c.row25Reinvest) << c.years;
        EXPECT_EQ(f.text("boxa_Sum_LfdBtg"), c.sumLfd) << c.years;
    }
}

TEST(PlanPagesFill, NoRowInThePeriodLeavesTheTotalsEmpty)
{
    // The total of the contributions is the one that still reads "0,00" when no year is in the
    // period; the other totals are empty texts. TotalRowHoldsFiguresOrNothing builds on this
    // difference.
    PlanPages::Inputs in = inputs(Model::Individuell, 0);
    level(in);
    const PageFill f = fill(in, 1);
    EXPECT_EQ(f.text("boxa_Sum_LfdBtg"), "0,00");
    for (const char* name : {"boxa_Sum_EBtg", "boxa_Sum_StVor", "boxa_Sum_GesInv", "boxa_Sum_NettoInv", "boxa_Sum_FoerderQ"})
        EXPECT_EQ(f.text(name), "") << name;
    EXPECT_EQ(PlanPages::plan(in).wholePlan.rows, 0);
}

TEST(PlanPagesFill, PeriodBeyondTheTableReadsNoRowOutsideIt)
{
    // The table has 50 rows, so longer periods are cut to 50 and negative ones to 0. The large
    // values would reach far outside the table if the period were used as a row index unchecked.
    for (int years : {51, 60, 1000, -1000}) {
        PlanPages::Inputs in = inputs(Model::Individuell, years);
        level(in);
        // The plan is declared outside the assertion so that the result assigned inside the macro
        // can still be used afterwards.
        PlanPages::Plan p;
        ASSERT_NO_THROW(p = PlanPages::plan(in)) << years;
        EXPECT_EQ(p.wholePlan.rows, years > 0 ? 50 : 0);
        if (years > 0) {
            const PageFill f = PlanPages::fillPage(in, p, 26);
            // The row count is cut to 50, but whether a year follows is judged by the period
            // itself. With 51 years row 50 therefore keeps its reinvest cell, whereas with exactly
            // 50 years SecondPageRows expects it hidden.
            EXPECT_EQ(f.visible(cell("boxa_VorNutz_", 50)), true) << "year 51 follows the last row";
            EXPECT_EQ(f.text("boxa_Sum_LfdBtg"), "60.000,00");
        }
    }
}

TEST(PlanPagesFill, SinglePremiumHidesYearsWithoutPaymentButCountsThem)
{
    // Zero payments a year means a single premium. Row 1 shows for its payment of 10 000 and row 2
    // for the reinvested 100, while row 3 has only a saving and is hidden although it lies within
    // the ten years.
    PlanPages::Inputs in = inputs(Model::Individuell, 10, 0);
    for (int r = 0; r < 10; ++r)
        in.table(r, Col::IndTaxSaving) = 100;
    in.table(0, Col::IndExtraPayment) = 10000;
    in.table(1, Col::IndReinvestedSaving) = 100;
    const PageFill f = fill(in, 1);
    EXPECT_EQ(f.visible(rect(1)), true);
    EXPECT_EQ(f.visible(rect(2)), true);
    EXPECT_EQ(f.visible(rect(3)), false);
    // All ten years enter the totals: savings 10 * 100 = 1 000, investment 10 000 + 100 = 10 100,
    // and net 10 100 - 1 000 = 9 100.
    EXPECT_EQ(f.text("boxa_Sum_StVor"), "1.000,00") << "the hidden years' savings count";
    EXPECT_EQ(f.text("boxa_Sum_GesInv"), "10.100,00");
    EXPECT_EQ(f.text("boxa_Sum_NettoInv"), "9.100,00");
}

TEST(PlanPagesFill, PotentialAndDynamikShowNoExtraPayments)
{
    for (Model model : {Model::Potential, Model::Dynamik}) {
        PlanPages::Inputs in = inputs(model, 30);
        level(in);
        in.table(3, Col::IndExtraPayment) = 5000;  // the Individuell column is not counted
        const PageFill f = fill(in, 1);
        for (int n = 1; n <= 25; ++n) {
            EXPECT_EQ(f.visible(cell("boxa_EBtg_", n)), false);
            EXPECT_EQ(f.visible(cell("labn_EBtg_", n)), false);
            EXPECT_EQ(f.visible(cell("boxa_VorNutz_", n)), false);
        }
        // An empty optional means that the fill says nothing about the visibility, so the form's
        // own setting stands. That is different from true, which would show the widget explicitly.
        EXPECT_EQ(f.visible("Labv_EB_01"), std::nullopt) << "the headings stay";
        EXPECT_EQ(f.visible("Labv_Vorteil_01"), std::nullopt);
        EXPECT_EQ(f.text("boxa_Sum_EBtg"), "");
        const char* lfd = model == Model::Potential ? "2.400,00" : "1.800,00";
        // The year's total investment equals the contribution alone, so the 5 000 placed in the
        // Individuell column of this same row has not leaked into the other models.
        EXPECT_EQ(f.text(cell("boxa_LfdBtg_", 4)), lfd);
        EXPECT_EQ(f.text(cell("boxa_GesInv_", 4)), lfd);
    }
}

TEST(PlanPagesFill, QuotaOfSmallAndZeroInvestments)
{
    // Row 2 shows the lower limit of the divisor: 0.2 / 0.5 would be 40 %, but an investment
    // between 0 and 1 is divided by 1 and gives 20 %. Row 1 has no investment, so its quota is
    // empty though the cell stays visible.
    PlanPages::Inputs in = inputs(Model::Potential, 5);
    in.table(0, Col::PotYearContribution) = 0;
    in.table(0, Col::PotTaxSaving) = 10;
    in.table(1, Col::PotYearContribution) = 0.5;
    in.table(1, Col::PotTaxSaving) = 0.2;
    in.table(2, Col::PotYearContribution) = 100;
    in.table(2, Col::PotTaxSaving) = 150;
    const PageFill f = fill(in, 1);
    EXPECT_EQ(f.text(cell("boxa_FoerderQ_", 1)), "") << "G = 0";
    EXPECT_EQ(f.visible(cell("boxa_FoerderQ_", 1)), true);
    EXPECT_EQ(f.text(cell("boxa_FoerderQ_", 2)), "20,00%") << "0 < G < 1 is divided by 1";
    EXPECT_EQ(f.text(cell("boxa_NettoInv_", 1)), "-10,00");
    EXPECT_EQ(f.text(cell("boxa_NettoInv_", 3)), "-50,00") << "a saving above the investment";
}

TEST(PlanPagesFill, TotalQuotaEmptyWhenNothingIsInvested)
{
    // Savings without any investment: the quota of the totals would divide by zero.
    PlanPages::Inputs in = inputs(Model::Potential, 5);
    in.table(0, Col::PotTaxSaving) = 10;
    const PageFill f = fill(in, 1);
    EXPECT_EQ(f.text("boxa_Sum_GesInv"), "0,00");
    EXPECT_EQ(f.text("boxa_Sum_NettoInv"), "-10,00");
    EXPECT_EQ(f.text("boxa_Sum_FoerderQ"), "");

    // With 40 invested in the second year the quota of the totals exists again: 10 / 40 = 25 %. It
    // is taken from the sums, as neither row has both a saving and an investment.
    in.table(1, Col::PotYearContribution) = 40;
    EXPECT_EQ(fill(in, 1).text("boxa_Sum_FoerderQ"), "25,00%");
}

// The Korbelia edition takes no extra payments and no reinvest choice: its plans print
// neither column, headings, cells and total alike, unless the plan holds some (an offer made
// in another edition), which then read under their headings.
TEST(PlanPagesFill, KorbeliaPrintsExtraAndReinvestColumnsOnlyWhereThePlanHasThem)
{
    // The plan starts without extra payments and with reinvesting declined in every row, so
    // neither column has anything to show. The cases below then change single cells to bring a
    // column back.
    const auto korbeliaPlan = [](const char* provider) {
        PlanPages::Inputs in = inputs(Model::Individuell, 30);
        level(in);
        in.provider = QString::fromUtf8(provider);
        for (int r = 0; r < 50; ++r)
            in.table(r, Col::IndNoReinvest) = 1;
        return in;
    };
    const auto columns = [](const PageFill& f, int first, bool extra, bool reinvest, const char* what) {
        // The unit label beside the total of the extra payments has a different name on each page,
        // so the check has to choose it by the page's first row.
        const char* unit = first == 1 ? "labn_Sum_EBtg" : "labn_Sum_EBtg_01";
        for (const char* name : {"Labv_EB_01", "boxa_Sum_EBtg", unit})
            EXPECT_EQ(f.visible(name), extra) << what << " " << name;
        EXPECT_EQ(f.visible("Labv_Vorteil_01"), reinvest) << what;
        // The loop stops at year 30, because rows after the period are hidden anyway and would
        // prove nothing about the columns.
        for (int n = first; n < first + 25 && n <= 30; ++n) {  // the plan's years on this page
            for (const char* name : {"boxa_EBtg_", "labn_EBtg_"})
                EXPECT_EQ(f.visible(cell(name, n)), extra) << what << " " << name << n;
            // Year 30 is the last of the plan and has no reinvest cell even where the column is
            // printed.
            EXPECT_EQ(f.visible(cell("boxa_VorNutz_", n)), reinvest && n < 30) << what << " " << n;
        }
        EXPECT_EQ(f.visible(rect(first)), true);
    };
    // Both spellings must give the same result, so the provider's name is compared without regard
    // to letter case.
    for (const char* provider : {"Korbelia", "KORBELIA"}) {
        PlanPages::Inputs in = korbeliaPlan(provider);
        for (int first : {1, 26}) {
            columns(fill(in, first), first, false, false, provider);
            EXPECT_EQ(fill(in, first).text(cell("boxa_GesInv_", first)), "1.200,00");
        }
    }
    PlanPages::Inputs extra = korbeliaPlan("Korbelia");
    // Table row 27 is year 28, which stands on the second page. The first page must show the
    // column too, so the decision is made for the plan as a whole and not page by page.
    extra.table(27, Col::IndExtraPayment) = 2000;
    for (int first : {1, 26})
        columns(fill(extra, first), first, true, false, "an extra payment in year 28");
    EXPECT_EQ(fill(extra, 26).text(cell("boxa_EBtg_", 28)), "2.000,00");
    EXPECT_EQ(fill(extra, 26).text("boxa_Sum_EBtg"), "2.000,00");

    PlanPages::Inputs reinvest = korbeliaPlan("Korbelia");
    // Reinvesting is allowed in year 2 and its saving of 300 is paid in during year 3. The
    // reinvested amount counts as an extra payment, so this plan brings back both columns.
    reinvest.table(1, Col::IndNoReinvest) = 0;
    reinvest.table(2, Col::IndReinvestedSaving) = 300;
    for (int first : {1, 26})
        columns(fill(reinvest, first), first, true, true, "year 2's saving paid in");
    EXPECT_EQ(fill(reinvest, 1).text(cell("boxa_VorNutz_", 2)), "Ja");

    // The same choices under another provider: the cells stay visible even though every row
    // declines to reinvest and nothing extra is paid. The hiding thus depends on the provider as
    // well as on the plan's contents.
    PlanPages::Inputs in = inputs(Model::Individuell, 30);
    in.provider = QStringLiteral("Brenhall");
    for (int r = 0; r < 50; ++r)
        in.table(r, Col::IndNoReinvest) = 1;
    EXPECT_EQ(fill(in, 1).visible("Labv_EB_01"), std::nullopt) << "other editions leave the headings as designed";
    EXPECT_EQ(fill(in, 1).visible(cell("boxa_EBtg_", 1)), true);
    EXPECT_EQ(fill(in, 1).visible(cell("boxa_VorNutz_", 1)), true);
}

// Every "€" of the total row stands beside its total: where a total is empty or hidden (no
// extra payments outside Individuell, no year in the period), so is its "€".
TEST(PlanPagesFill, TotalRowHoldsFiguresOrNothing)
{
    // The cases cover each way a total can drop out: a model without extra payments, the Korbelia
    // edition without any, and an empty period. The ten-year plan also fills a second page on
    // which no row is shown but the plan's totals still stand.
    const struct {
        Model model;
        const char* provider;
        int years;
    } cases[] = {
        {Model::Potential, "", 30},   {Model::Dynamik, "", 30},         {Model::Individuell, "", 30},
        {Model::Individuell, "Korbelia", 30}, {Model::Potential, "Korbelia", 30}, {Model::Individuell, "", 0},
        {Model::Potential, "", 10},
    };
    for (const auto& c : cases) {
        PlanPages::Inputs in = inputs(c.model, c.years);
        level(in);
        in.provider = QString::fromUtf8(c.provider);
        for (int first : {1, 26}) {
            const PageFill f = fill(in, first);
            const bool two = first == 26;
            // The unit labels are not named alike on the two pages: three of those on the second
            // page are called boxa_SpaRatFL_99xx. The pairs tie each total to the label that must
            // appear and vanish with it.
            const std::pair<const char*, const char*> units[] = {
                {"boxa_Sum_LfdBtg", two ? "boxa_SpaRatFL_9901" : "labn_Sum_LfdBtg"},
                {"boxa_Sum_EBtg", two ? "labn_Sum_EBtg_01" : "labn_Sum_EBtg"},
                {"boxa_Sum_StVor", two ? "boxa_SpaRatFL_9902" : "labn_Sum_StVor"},
                {"boxa_Sum_GesInv", two ? "boxa_SpaRatFL_9903" : "labn_Sum_GesInv"},
                {"boxa_Sum_NettoInv", "labn_Sum_NettoInv"},
            };
            for (const auto& [total, unit] : units) {
                // A total counts as a figure when it has text and is not explicitly hidden. Where
                // the fill leaves the visibility open, the label is taken as shown.
                const bool figure = !f.text(total).isEmpty() && f.visible(total).value_or(true);
                EXPECT_EQ(f.visible(unit), figure) << int(c.model) << " " << c.provider << " " << c.years << " years, "
                                                   << total << " \"" << f.text(total).toStdString() << "\"";
            }
            // level() adds no extra payments, so the Korbelia plan hides the column, while the
            // plan with an empty provider still prints the total as a figure of zero.
            const bool extra = c.model == Model::Individuell && std::string_view(c.provider).empty() && c.years > 0;
            EXPECT_EQ(f.visible(two ? "labn_Sum_EBtg_01" : "labn_Sum_EBtg"), extra);
        }
    }
}

// With a second plan page the first page's total row covers its own 25 years only: it is a
// subtotal, on two lines within the row, while the second page's total is the whole plan's.
TEST(PlanPagesFill, FirstPageTotalIsASubtotalWhenTheSecondPageFollows)
{
    // At 2 400 a year the first page adds up to 25 * 2 400 = 60 000 and the whole plan to 30 * 2
    // 400 = 72 000, so the two kinds of total cannot be mistaken for each other.
    PlanPages::Inputs in = inputs(Model::Potential, 30);
    level(in);
    for (bool follows : {true, false}) {
        in.secondPageFollows = follows;
        const PageFill one = fill(in, 1);
        // The first page's label ends in a small "jahr" and the second page's in "Jahr"; each has
        // to be asked for in the spelling of its page.
        EXPECT_EQ(one.text("boxa_Sum_jahr"), follows ? "Zwischen-\nsumme" : "Gesamt");
        EXPECT_EQ(one.top("boxa_Sum_jahr"), follows ? 684 : 690);
        EXPECT_EQ(one.height("boxa_Sum_jahr"), follows ? 24 : 12);
        // The two-line heading moves 3 to the right and loses 3 in width, so its right edge stays
        // where it was: 42 + 50 = 39 + 53 = 92. The columns beside it need not move.
        EXPECT_EQ(one.left("boxa_Sum_jahr"), follows ? 42 : 39) << "clear of the row's frame";
        EXPECT_EQ(one.width("boxa_Sum_jahr"), follows ? 50 : 53);
        EXPECT_EQ(one.text("boxa_Sum_LfdBtg"), "60.000,00") << "years 1 to 25";
        const PageFill two = fill(in, 26);
        EXPECT_EQ(two.text("boxa_Sum_Jahr"), "Gesamt");
        EXPECT_EQ(two.top("boxa_Sum_Jahr"), 689);
        EXPECT_EQ(two.height("boxa_Sum_Jahr"), 12);
        EXPECT_EQ(two.left("boxa_Sum_Jahr"), 39);
        EXPECT_EQ(two.width("boxa_Sum_Jahr"), 53);
        EXPECT_EQ(two.text("boxa_Sum_LfdBtg"), "72.000,00") << "the whole plan";
    }
}

TEST(PlanPagesFill, ExistingContractsMarkTheTotalInvestmentWhenTheModelCountsThem)
{
    // The mark needs three things together: an amount of existing contracts that counts, row 0
    // chosen for how they are treated, and regular payments. Each unmarked case breaks just one of
    // them.
    const struct {
        double existing;
        int row;  // of "Berücksichtigung vorhandener Basisrentenbeiträge"
        double paymentsPerYear;
        bool marked;
    } cases[] = {
        {0, 0, 12, false},      {1200, 0, 12, true},    {1200, 0, 1, true},
        {1200, 1, 12, false},   // part of the existing provision
        {1200, 2, 12, false},   // not counted at all
        {1200, 0, 0, false},    // a single premium carries none of them
        {0.005, 0, 12, false},  // as the tariff overview rounds
    };
    for (const auto& c : cases) {
        PlanPages::Inputs in = inputs(Model::Potential, 30, c.paymentsPerYear);
        in.existingContracts = c.existing;
        in.existingRow = c.row;
        for (int first : {1, 26}) {
            const PageFill f = fill(in, first);
            // The asterisk in the heading and the footnote it points to must come and go together
            // on both pages, or the reader would find one without the other.
            EXPECT_EQ(f.text("Labv_GesInvest_01"), c.marked ? "Gesamt-\ninvestition *" : "Gesamt-\ninvestition")
                << c.existing << " row " << c.row << " mode " << c.paymentsPerYear;
            EXPECT_EQ(f.visible("Laba_VorbehVhB_01"), c.marked) << c.existing << " row " << c.row;
        }
    }
    PlanPages::Inputs in = inputs(Model::Potential, 30);
    // The note takes its legal state from the inputs, here the text set in inputs().
    EXPECT_EQ(fill(in, 1).text("Laba_Vorbeh_04"),
              "Steuerliche Betrachtung nach Stand 01.01.2018 unter Grundlage Ihrer Angaben (s. Blatt 'Ihre Daten')");
    EXPECT_EQ(fill(in, 1).text("boxa_Sum_jahr"), "Gesamt");
    EXPECT_EQ(fill(in, 26).text("boxa_Sum_Jahr"), "Gesamt");
}

TEST(PlanPagesFill, SecondPageRows)
{
    // With 26 years the second page holds a single row, the smallest plan that needs this page.
    // Its year is 2027 + 25 = 2052.
    PlanPages::Inputs in = inputs(Model::Individuell, 26);
    level(in);
    PageFill f = fill(in, 26);
    EXPECT_EQ(f.visible(rect(26)), true);
    EXPECT_EQ(f.text(cell("boxa_Jahr_", 26)), "2052");
    EXPECT_EQ(f.visible(cell("boxa_VorNutz_", 26)), false) << "the last year";
    for (int n = 27; n <= 50; ++n)
        EXPECT_EQ(f.visible(rect(n)), false) << n;

    // A plan of 50 years fills the page to its last row, and only row 50 lacks the reinvest cell
    // because no year follows it.
    in.years = 50;
    f = fill(in, 26);
    for (int n = 26; n <= 50; ++n) {
        EXPECT_EQ(f.visible(rect(n)), true) << n;
        EXPECT_EQ(f.visible(cell("boxa_VorNutz_", n)), n < 50) << n;
    }
}

TEST(PlanPagesFill, TotalsOfEachPageComeFromTheWholeTable)
{
    // The amounts change from row to row, so a row left out, counted twice or taken from the wrong
    // place alters the sums. The extra payments fall on rows 0, 7, 14, 21, 28 and 35, which puts
    // some of them on each page.
    PlanPages::Inputs in = inputs(Model::Individuell, 40);
    for (int r = 0; r < 50; ++r) {
        in.table(r, Col::IndYearContribution) = 1000 + r;
        in.table(r, Col::IndTaxSaving) = 250.125 + r;
        in.table(r, Col::IndExtraPayment) = r % 7 == 0 ? 500 : 0;
    }
    const PlanPages::Plan p = PlanPages::plan(in);
    // Years 1 to 25, and 1 to 40, summed as the running totals of the two pages.
    double lfd25 = 0, lfd40 = 0, save40 = 0, total40 = 0;
    for (int r = 0; r < 40; ++r) {
        const double g = 1000 + r + (r % 7 == 0 ? 500 : 0);
        (r < 25 ? lfd25 : lfd40) += 1000 + r;
        // Each year's saving is rounded to two decimals before it is added, since rounding only
        // the finished sum could give another result. The years are added in row order, which lets
        // the doubles be compared exactly.
        save40 += Util::Runden(250.125 + r, 2);
        total40 += g;
    }
    // Until here lfd40 holds only years 26 to 40; adding the first page's part turns it into the
    // sum of the whole plan.
    lfd40 += lfd25;
    EXPECT_EQ(p.firstPage.SumLfdB, lfd25);
    EXPECT_EQ(p.firstPage.rows, 25);
    EXPECT_EQ(p.wholePlan.SumLfdB, lfd40);
    EXPECT_EQ(p.wholePlan.SumStVort, save40);
    EXPECT_EQ(p.wholePlan.SumGesInv, total40);
    EXPECT_EQ(p.wholePlan.rows, 40);
    const PageFill two = PlanPages::fillPage(in, p, 26);
    EXPECT_EQ(two.text("boxa_Sum_LfdBtg"), Util::FormWaehrC(lfd40));
    // Investment less net investment is the saving, so the quota is the saving as a share of the
    // investment, taken from the whole plan's sums and not averaged over the rows.
    EXPECT_EQ(two.text("boxa_Sum_FoerderQ"),
              Util::FormWaehrC((p.wholePlan.SumGesInv - p.wholePlan.SumNett) / p.wholePlan.SumGesInv * 100) + "%");
    EXPECT_EQ(PlanPages::fillPage(in, p, 1).text("boxa_Sum_LfdBtg"), Util::FormWaehrC(lfd25));
}

// ---- the forms ----------------------------------------------------------------------------

class PlanPageTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // PrintedPage looks for this wording in the note at the foot of the page.
        Variablen.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2018");
        Variablen.VSchriftart = QStringLiteral("Arial");
    }

    // Individuell, monthly, over T years: contributions, savings, a few extra payments and
    // reinvest choices.
    void individuell(int years)
    {
        window()->tModelle->Chec_BasisR_01->setvalue(true);
        Variablen.Rewe_ZW_01 = 12;
        setObservationPeriod(years);
        Tarife::MindestZuzahlung = 750;
        // This is a reference to the shared table, so what is written here is what
        // PlanPage::readInputs() and the pages see. It stays in place until the next call
        // overwrites it.
        auto& t = ZelvBASIS::MorvikVerlauf;
        // All 50 rows are written, with the amounts after the period set to zero. A second call
        // with a shorter period therefore leaves no amounts of the longer plan behind.
        for (int r = 0; r < 50; ++r) {
            const bool in = r < years;
            t(r, Col::Year) = in ? 2027 + r : 0;
            t(r, Col::IndYearContribution) = in ? 2400 + 24 * r : 0;
            t(r, Col::IndTaxSaving) = in ? 910.456 - 3.2 * r : 0;
            // Rows 2, 8, 14 and so on get an extra payment; row 2, printed as year 3, gets 1 500 +
            // 200 = 1 700.
            t(r, Col::IndExtraPayment) = in && r % 6 == 2 ? 1500 + 100 * r : 0;
            t(r, Col::IndNoReinvest) = r % 5 == 3 ? 1 : 0;
            // The reinvested saving comes from the row above, so the rows must be written in
            // ascending order. Row 3 declines, so row 4 gets 0, while row 2 gets row 1's saving of
            // 910.456 - 3.2 = 907.256.
            t(r, Col::IndReinvestedSaving) = in && r > 0 && t(r - 1, Col::IndNoReinvest) == 0 ? t(r - 1, Col::IndTaxSaving) : 0;
        }
    }

    static QString text(ResultPage* page, const QString& name)
    {
        auto* label = page->controls.find<XStaticText>(name);
        EXPECT_TRUE(label) << name.toStdString();
        // A missing label is reported as a failure and read as empty text, so the test carries on
        // to its other checks.
        return label ? label->text() : QString();
    }
    // Asks whether the widget would be visible if the page were, which also takes a hidden parent
    // row into account. The page itself need not be on screen. The name must exist on the page,
    // because the result of find() is used directly.
    static bool shown(ResultPage* page, const QString& name) { return page->controls.find(name)->isVisibleTo(page); }
};

TEST_F(PlanPageTest, EveryFamilyMemberIsARowCellOfItsPage)
{
    for (ResultPage* page : {static_cast<ResultPage*>(SchnellErgEinzPlan()), static_cast<ResultPage*>(SchnellErgEinzPlan1())}) {
        // The comparison relies on SchnellErgEinzPlan() handing out the same page at each call.
        const int first = page == SchnellErgEinzPlan() ? 1 : 26;
        EXPECT_EQ(page->controls.inOrder().size(), 382u);
        std::map<int, int> perRow;
        for (QWidget* w : page->controls.inOrder()) {
            const QString name = w->objectName();
            const bool isRect = qobject_cast<RectControl*>(w) != nullptr;
            const bool isLabel = qobject_cast<QLabel*>(w) != nullptr;
            // A family describes one kind of row cell, and its numberAt is the position in the
            // name where the row number begins. The name alone is not enough: whether the widget
            // is a rectangle is passed as well.
            const PlanPages::Family* family = PlanPages::familyOf(name, isRect);
            if (!family || (!isRect && !isLabel))
                continue;
            const int n = name.mid(family->numberAt).toInt();
            EXPECT_GE(n, first) << name.toStdString();
            EXPECT_LT(n, first + 25) << name.toStdString();
            // A rectangle stands for its own row, while a label must be a direct child of the row
            // rectangle with the same number. Hiding the rectangle then hides the cells in it.
            const QString parent = isRect ? name : w->parentWidget()->objectName();
            EXPECT_EQ(parent, QStringLiteral("Rectjahr%1").arg(n)) << name.toStdString() << " lies in its row";
            ++perRow[n];
        }
        EXPECT_EQ(perRow.size(), 25u);
        for (const auto& [n, count] : perRow)
            EXPECT_EQ(count, 10) << "row " << n << ": the rectangle and its nine cells";
        // Every row rectangle holds thirteen labels: the four further units belong to no family.
        for (int n = first; n < first + 25; ++n)
            EXPECT_EQ(page->controls.find(QStringLiteral("Rectjahr%1").arg(n))->findChildren<QLabel*>().size(), 13);
    }
    // These names look much like those of row cells, but belong to further units, the total row or
    // its frame. If one were taken for a row cell, it could be emptied or hidden along with a row.
    for (const char* name : {"boxa_SpaRatFL_2601", "boxa_SpaRatFL_9901", "boxa_Sum_jahr", "labn_Sum_EBtg", "Rect_EinzPlan_01"})
        EXPECT_EQ(PlanPages::familyOf(QString::fromUtf8(name), false), nullptr) << name;
    EXPECT_NE(PlanPages::familyOf("RECTJAHR7", true), nullptr) << "letter case is ignored";
    EXPECT_EQ(PlanPages::familyOf("RECTJAHR7", false), nullptr) << "a label of that name is no row";
}

TEST_F(PlanPageTest, FormsOfTheTwoPages)
{
    auto* one = SchnellErgEinzPlan();
    auto* two = SchnellErgEinzPlan1();
    const auto geometry = [](ResultPage* page, const char* name) {
        QWidget* w = page->controls.find(QString::fromUtf8(name));
        EXPECT_TRUE(w) << name;
        // Cells are children of their row rectangle, so their own position is relative to it.
        // Mapping to the page makes all the positions below comparable.
        return w ? QRect(w->mapTo(page, QPoint(0, 0)), w->size()) : QRect();
    };
    // Five blocks of five rows, rows 20 apart.
    const int tops[] = {147, 167, 187, 207, 227, 254, 274, 294, 314, 334, 360};
    // Rows are 21 high but only 20 apart, so neighbouring frames overlap by one pixel. The step
    // between blocks is larger: 27 from row 5 to row 6, and 26 from row 10 to row 11.
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(geometry(one, qPrintable(rect(i + 1))), QRect(38, tops[i], 495, 21)) << i + 1;
        EXPECT_EQ(geometry(two, qPrintable(rect(i + 26))), QRect(38, tops[i], 495, 21)) << i + 26;
    }
    EXPECT_EQ(geometry(one, "Rectjahr25").top(), 654);
    // The colours alternate within a block and start again with white in the next. Rows 5 and 6
    // are thus both white, and row 29, the fourth of its block, is tinted.
    EXPECT_EQ(one->controls.find<RectControl>(u"Rectjahr1")->FillColor, QColor(Qt::white));
    EXPECT_EQ(one->controls.find<RectControl>(u"Rectjahr2")->FillColor, QColor(0xF0, 0xFF, 0xFC));
    EXPECT_EQ(one->controls.find<RectControl>(u"Rectjahr6")->FillColor, QColor(Qt::white));
    EXPECT_EQ(two->controls.find<RectControl>(u"Rectjahr29")->FillColor, QColor(0xF0, 0xFF, 0xFC));

    EXPECT_EQ(geometry(one, "boxa_LfdBtg_01"), QRect(81, 152, 53, 12));
    EXPECT_EQ(geometry(two, "boxa_LfdBtg_26"), QRect(80, 152, 53, 12));
    // Row 6 begins at 254, so this cell lies 4 below the top of its row, while in row 7 it lies
    // 279 - 274 = 5 below.
    EXPECT_EQ(geometry(one, "boxa_VorNutz_06"), QRect(285, 258, 23, 12)) << "one pixel higher";
    EXPECT_EQ(geometry(one, "boxa_VorNutz_07"), QRect(285, 279, 23, 12));
    EXPECT_EQ(geometry(two, "boxa_VorNutz_31"), QRect(281, 259, 25, 12));
    // Before any fill the labels hold the years of the design, from 2010 in row 1 to 2010 + 49 =
    // 2059 in row 50.
    EXPECT_EQ(text(one, "boxa_Jahr_01"), "2010");
    EXPECT_EQ(text(two, "boxa_Jahr_50"), "2059");
    // Row 38 stands at 400; its labels 5 to 8 below.
    EXPECT_EQ(geometry(two, "boxa_VorNutz_38").top(), 405);
    EXPECT_EQ(geometry(two, "boxa_GesInv_38").top(), 406);
    EXPECT_EQ(geometry(two, "boxa_Jahr_38").top(), 407);
    EXPECT_EQ(geometry(two, "labn_EBtg_38").top(), 408);
    const QList<QLabel*> units38 = two->controls.find(u"Rectjahr38")->findChildren<QLabel*>(QRegularExpression("^boxa_SpaRatFL_"));
    ASSERT_EQ(units38.size(), 4);
    std::vector<int> unitTops;
    for (QLabel* l : units38)
        unitTops.push_back(l->mapTo(two, QPoint(0, 0)).y());
    // Sorting makes the comparison independent of the order in which findChildren() returns the
    // labels.
    std::sort(unitTops.begin(), unitTops.end());
    EXPECT_EQ(unitTops, (std::vector<int>{406, 406, 407, 408}));

    // Row 1 was built with its reinvest cell before the extra payment.
    const auto index = [](ResultPage* page, const char* name) {
        const auto& list = page->controls.inOrder();
        return std::find(list.begin(), list.end(), page->controls.find(QString::fromUtf8(name))) - list.begin();
    };
    EXPECT_LT(index(one, "boxa_VorNutz_01"), index(one, "boxa_EBtg_01"));
    EXPECT_GT(index(one, "boxa_VorNutz_02"), index(one, "boxa_EBtg_02"));

    EXPECT_EQ(geometry(one, "Rect_EinzPlan_01"), QRect(38, 682, 495, 28));
    EXPECT_EQ(geometry(two, "Rect_EinzPlan_02"), QRect(38, 681, 495, 28));
    EXPECT_EQ(geometry(one, "boxa_Sum_GesInv"), QRect(301, 690, 73, 12));
    EXPECT_EQ(geometry(two, "boxa_Sum_GesInv"), QRect(299, 689, 70, 12));
    EXPECT_EQ(geometry(two, "labn_Sum_EBtg_01"), QRect(200, 689, 11, 12));
    EXPECT_EQ(text(one, "boxa_Sum_jahr"), "   Gesamt");
    EXPECT_EQ(geometry(one, "Labv_mtlSparR_0213113").top(), 87);
    EXPECT_EQ(geometry(two, "Labv_mtlSparR_0213113").top(), 88);
    EXPECT_EQ(text(two, "Labv_mtlSparR_0213113"), "Basisrente - Ihr gewählter Einzahlungsplan (2)");
    EXPECT_EQ(geometry(one, "Laba_Vorbeh_04"), QRect(38, 734, 495, 18));
    EXPECT_EQ(geometry(two, "Laba_Vorbeh_04"), QRect(38, 730, 495, 18));
    EXPECT_EQ(geometry(two, "Laba_VorbehVhB_01").top(), 713);
    // PrintedPage uses the same 20 as the distance by which this label moves down on paper.
    EXPECT_EQ(one->controls.find<XStaticText>(u"Laba_VorbehVhB_01")->delta, 20);
}

TEST_F(PlanPageTest, FillShowsTheRowsAndKeepsTheTotals)
{
    individuell(30);
    auto* one = SchnellErgEinzPlan();
    Variablen.SeiteIhreEinz1Nr = 5;
    Variablen.Seiten = 9;
    // An unusual value, so that a fill which simply reset Start to a fixed number would be
    // noticed.
    Variablen.Start = 7;
    one->UpdateNow();
    EXPECT_EQ(Variablen.Start, 7) << "given back after the fill";
    EXPECT_EQ(text(one, "boxa_Jahr_01"), "2027");
    EXPECT_EQ(text(one, "boxa_LfdBtg_01"), "2.400,00");
    EXPECT_EQ(text(one, "boxa_EBtg_03"), "2.607,26") << "1 700 paid and 907,256 saved the year before";
    EXPECT_TRUE(shown(one, "boxa_VorNutz_25"));
    EXPECT_EQ(text(one, "boxa_VorNutz_04"), "") << "row 4 keeps its saving";
    EXPECT_EQ(text(one, "boxa_VorNutz_05"), "Ja");
    EXPECT_EQ(one->Version->text(), pageFooter(5, 9));
    // The expected sums are worked out afresh from the same shared inputs the page reads, and
    // compared with the totals the page left in Variablen.
    const PlanPages::Plan p = PlanPages::plan(PlanPage::readInputs());
    EXPECT_EQ(Variablen.SumLfdB, p.firstPage.SumLfdB);
    EXPECT_EQ(Variablen.SumNett, p.firstPage.SumNett);
    EXPECT_EQ(text(one, "boxa_Sum_LfdBtg"), Util::FormWaehrC(Variablen.SumLfdB));
    EXPECT_EQ(text(one, "boxa_Sum_EBtg"), Util::FormWaehrC(Variablen.SumEB));
    const QString firstTotal = text(one, "boxa_Sum_LfdBtg");

    // Page 2 goes on from page 1 and shows the whole plan, however often it is filled.
    auto* two = SchnellErgEinzPlan1();
    Variablen.SeiteIhreEinz2Nr = 6;
    two->UpdateNow();
    double later = 0;
    // Years 26 to 30 add 5 * 2 400 + 24 * (25 + 26 + 27 + 28 + 29) = 15 240 to the first page's
    // total.
    for (int r = 25; r < 30; ++r)
        later += 2400 + 24 * r;
    EXPECT_EQ(text(two, "boxa_Sum_LfdBtg"), Util::FormWaehrC(Util::AusleseC(firstTotal) + later));
    const QString quota = text(two, "boxa_Sum_FoerderQ");
    EXPECT_EQ(quota, Util::FormWaehrC((p.wholePlan.SumGesInv - p.wholePlan.SumNett) / p.wholePlan.SumGesInv * 100) + "%");
    // Taken after the first fill of page 2. Filling it again must leave these values as they are,
    // which would fail if the page added its years to the running totals each time.
    const double sumLfd = Variablen.SumLfdB, sumEB = Variablen.SumEB, sumNett = Variablen.SumNett;
    two->UpdateNow();
    EXPECT_EQ(text(two, "boxa_Sum_LfdBtg"), Util::FormWaehrC(Util::AusleseC(firstTotal) + later)) << "filled twice";
    EXPECT_EQ(text(two, "boxa_Sum_FoerderQ"), quota);
    EXPECT_EQ(Variablen.SumLfdB, sumLfd);
    EXPECT_EQ(Variablen.SumEB, sumEB);
    EXPECT_EQ(Variablen.SumNett, sumNett);
    // Once page 2 has been filled, the shared totals are those of the whole plan and no longer
    // those of the first page.
    EXPECT_EQ(Variablen.SumGesInv, p.wholePlan.SumGesInv);
    EXPECT_EQ(Variablen.SumStVort, p.wholePlan.SumStVort);
    EXPECT_TRUE(shown(two, "Rectjahr30"));
    EXPECT_FALSE(shown(two, "Rectjahr31"));
    EXPECT_FALSE(shown(two, "boxa_VorNutz_30"));
    EXPECT_EQ(two->Version->text(), pageFooter(6, 9));

    // Filled again for a shorter plan, nothing of the longer one stays.
    individuell(10);
    one->UpdateNow();
    EXPECT_FALSE(shown(one, "Rectjahr11"));
    EXPECT_FALSE(shown(one, "boxa_VorNutz_10"));
    EXPECT_EQ(text(one, "boxa_LfdBtg_11"), "");
    // Filling page 1 again puts its own totals back into Variablen in place of those left by page
    // 2.
    EXPECT_EQ(Variablen.SumLfdB, PlanPages::plan(PlanPage::readInputs()).firstPage.SumLfdB);
}

TEST_F(PlanPageTest, ModelOfTheFirstTickedBox)
{
    individuell(10);
    auto* m = window()->tModelle;
    auto& t = ZelvBASIS::MorvikVerlauf;
    // Each model gets its own amount in year 1 (111, 222 and, from individuell(), 2 400), so the
    // figure shown tells which column was read.
    t(0, Col::PotYearContribution) = 111;
    t(0, Col::DynYearContribution) = 222;
    auto* one = SchnellErgEinzPlan();
    // The Individuell box stays ticked from individuell(), so two boxes are set here and three
    // further down. The result shows the order of precedence.
    m->Chec_BasDyn_01->setvalue(true);
    one->UpdateNow();
    EXPECT_EQ(text(one, "boxa_LfdBtg_01"), "222,00") << "Dynamik before Individuell";
    EXPECT_FALSE(shown(one, "boxa_EBtg_01"));
    m->Chec_BasPot_01->setvalue(true);
    one->UpdateNow();
    EXPECT_EQ(text(one, "boxa_LfdBtg_01"), "111,00") << "Potential before both";
    for (CheckboxControl* box : {m->Chec_BasPot_01, m->Chec_BasDyn_01, m->Chec_BasisR_01})
        box->setvalue(false);
    one->UpdateNow();
    EXPECT_EQ(text(one, "boxa_LfdBtg_01"), "111,00") << "none ticked: the Potential columns";
    EXPECT_FALSE(shown(one, "boxa_EBtg_01"));
}

TEST_F(PlanPageTest, NothingIsFilledWhileCodeFillsTheInputs)
{
    individuell(30);
    auto* one = SchnellErgEinzPlan();
    auto* two = SchnellErgEinzPlan1();
    // Both pages are filled properly first, so that there are texts to compare with after the
    // blocked fill.
    one->UpdateNow();
    two->UpdateNow();
    const QString rowText = text(one, "boxa_LfdBtg_01");
    const QString footer = one->Version->text();
    Variablen.Start = 1;
    // A changed contribution makes a refill visible: if the rows were filled after all, row 1
    // would read 1,00 in place of its former text.
    ZelvBASIS::MorvikVerlauf(0, Col::IndYearContribution) = 1;
    one->UpdateNow();
    // The blocked fill of page 1 still clears its total and the shared sums, while the rows, the
    // footer and Start keep their values.
    EXPECT_EQ(text(one, "boxa_Sum_LfdBtg"), "0,00");
    EXPECT_EQ(Variablen.SumLfdB, 0);
    EXPECT_EQ(Variablen.SumGesInv, 0);
    EXPECT_EQ(text(one, "boxa_LfdBtg_01"), rowText);
    EXPECT_EQ(one->Version->text(), footer);
    EXPECT_EQ(Variablen.Start, 1);
    // A marker value: page 1 resets the shared sums when it is blocked, but page 2 must not touch
    // them.
    Variablen.SumNett = 5;
    two->UpdateNow();
    EXPECT_EQ(text(two, "boxa_Sum_LfdBtg"), "0,00");
    EXPECT_EQ(Variablen.SumNett, 5) << "page 2 leaves the totals alone";
}

TEST_F(PlanPageTest, PrintedPage)
{
    individuell(10);
    auto* one = SchnellErgEinzPlan();
    one->UpdateNow();
    // The log holds the drawing calls as lines of text. On paper everything lies 18 further right
    // and 29 lower than on screen, so Rectjahr2 at 38,167 becomes 56,196.
    QStringList log = drawnPage(*one);
    EXPECT_TRUE(log.contains("rect 56,196,495,21")) << "Rectjahr2 as an outline";
    EXPECT_TRUE(log.contains("rect 56,711,495,28")) << "Rect_EinzPlan_01";
    // The pattern matches the size of a row rectangle at any height; the frame of the total row is
    // 28 high and is not counted.
    EXPECT_EQ(log.filter(QRegularExpression("^rect 56,\\d+,495,21$")).size(), 10) << "no trace of rows past T";
    EXPECT_FALSE(log.contains(textRectLine(printedBlock(*one, u"boxa_Jahr_11")))) << "nor of their cells";
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*one, u"boxa_Jahr_01"))));
    // One line of 9 on the screen's baseline, 20 lower on paper.
    QRectF shown = printedBlock(*one, u"Laba_Vorbeh_04", {18, 29}, 20);
    shown.setHeight(9);
    // The text is expected in the entry right after the line with its rectangle, so the position
    // found here serves to read both.
    const qsizetype note = log.indexOf(textRectLine(shown));
    ASSERT_GE(note, 0) << log.filter("textRect 56,").join('\n').toStdString();
    EXPECT_TRUE(log[note + 1].startsWith("text 3 Steuerliche Betrachtung nach Stand 01.01.2018")) << "justified";
    EXPECT_FALSE(log.contains(textRectLine(printedBlock(*one, u"Laba_VorbehVhB_01", {18, 29}, 20))));

    Variablen.Rewe_BasisBtg_01 = 1200;
    {
        // The braces end the guard's life before the next fill, which would otherwise run while
        // the inputs still count as being filled.
        const StartGuard filling;  // counted as part of the model
        // Index 0 is the choice under which existing contracts are marked, as
        // ExistingContractsMarkTheTotalInvestmentWhenTheModelCountsThem shows.
        window()->tEinkommen->Comb_bestMBVers_01->setCurrentIndex(0);
    }
    one->UpdateNow();
    log = drawnPage(*one);
    const qsizetype vhb = log.indexOf(textRectLine(printedBlock(*one, u"Laba_VorbehVhB_01", {18, 29}, 20)));
    ASSERT_GE(vhb, 0) << "the footnote of existing contracts";
    EXPECT_EQ(log.indexOf("text 0 *) Inklusive bereits bestehender Basisrentenverträge", vhb), vhb + 2);
}

// With a second plan page the first page's total row is a subtotal. Its two-line heading
// takes no room from the figures beside it: every total of the row stands in the size the
// second page's "Gesamt" row shows, and the heading stands clear of the row's frame, on
// screen and on paper.
TEST_F(PlanPageTest, SubtotalHeadingLeavesTheTotalsTheirSize)
{
    // A couple's Potential plan, monthly, over 26 years: totals of six figures.
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    Variablen.Rewe_ZW_01 = 12;
    // 26 years is the shortest plan with a row on the second page, so the first page's total is a
    // subtotal.
    setObservationPeriod(26);
    auto& t = ZelvBASIS::MorvikVerlauf;
    for (int r = 0; r < 50; ++r) {
        t(r, Col::Year) = r < 26 ? 2027 + r : 0;
        // Over the first page's 25 years this gives 25 * 19 476 = 486 900. The savings come to 25
        // * 8 512.37 - 40 * 300 = 200 809.25, which leaves a net investment of 286 090.75 and a
        // quota of 41,24 %.
        t(r, Col::PotYearContribution) = r < 26 ? 19476 : 0;
        t(r, Col::PotTaxSaving) = r < 26 ? 8512.37 - 40 * r : 0;
    }
    // Marks the second page as part of the printout. The first page's heading depends on it, so it
    // must be set before the fill.
    Variablen.SeiteIhreEinz2 = 1;
    auto* one = SchnellErgEinzPlan();
    auto* two = SchnellErgEinzPlan1();
    one->UpdateNow();
    two->UpdateNow();
    ASSERT_EQ(text(one, "boxa_Sum_jahr"), "Zwischen-\nsumme");
    ASSERT_EQ(text(one, "boxa_Sum_LfdBtg"), "486.900,00");
    const QStringList log = drawnPage(*one);
    const QStringList logTwo = drawnPage(*two);
    // The size the screen draws a label in, and the one paper prints it in.
    const auto onPaper = [](const QStringList& drawn, ResultPage* page, const char* name) {
        const qsizetype at = drawn.indexOf(textRectLine(printedBlock(*page, QString::fromUtf8(name))));
        // The size is read from the entry just before the label's rectangle, as its third word.
        // The result is -1 when the rectangle is not in the log, so a missing label fails the
        // comparison with 10.
        return at > 0 ? drawn[at - 1].section(u' ', 2, 2).toInt() : -1;
    };
    for (const char* name : {"boxa_Sum_LfdBtg", "boxa_Sum_StVor", "boxa_Sum_GesInv", "boxa_Sum_NettoInv", "boxa_Sum_FoerderQ"}) {
        const auto* total = one->controls.find<XStaticText>(QString::fromUtf8(name));
        const auto* whole = two->controls.find<XStaticText>(QString::fromUtf8(name));
        EXPECT_EQ(total->room(), QRectF(total->contentsRect())) << name << ": the heading takes nothing of its box";
        EXPECT_EQ(total->drawnFit().pixelSize, 10) << name << " on screen";
        EXPECT_EQ(whole->drawnFit().pixelSize, 10) << name << " on the second page";
        EXPECT_EQ(onPaper(log, one, name), 10) << name << " on paper";
        EXPECT_EQ(onPaper(logTwo, two, name), 10) << name << " on the second page's paper";
    }

    // Clear of the frame: three pixels of white at least between the frame's lines and the
    // heading's ink; on paper the heading's text begins as far inside the frame.
    const auto* heading = one->controls.find<XStaticText>(u"boxa_Sum_jahr");
    const QRect frame(one->controls.find(u"Rect_EinzPlan_01")->mapTo(one, QPoint(0, 0)),
                      one->controls.find(u"Rect_EinzPlan_01")->size());
    // The ink is measured in the heading's own coordinates and has to be moved into those of the
    // page, where the frame was measured.
    const QRect ink = labelink::inkOf(heading).translated(heading->mapTo(one, QPoint(0, 0)));
    ASSERT_FALSE(ink.isNull());
    // A difference of 4 is the frame's own line plus three white pixels. The same number holds at
    // the bottom, because QRect::bottom() is the last row of pixels inside the rectangle.
    EXPECT_GE(ink.left() - frame.left(), 4) << "left of the heading";
    EXPECT_GE(ink.top() - frame.top(), 4) << "above the heading";
    EXPECT_GE(frame.bottom() - ink.bottom(), 4) << "below the heading";
    const QRectF block = printedBlock(*one, u"boxa_Sum_jahr");
    ASSERT_TRUE(log.contains(textRectLine(block)));
    EXPECT_GE(block.left() - (frame.left() + 18), 4) << "on paper";
    EXPECT_TRUE(log.contains(QStringLiteral("rect %1,%2,495,28").arg(frame.left() + 18).arg(frame.top() + 29)));

    saveScreenshot(one, QStringLiteral("SchnellErgEinzPlan_subtotal"));
    // This also writes the PDF file that is read back below, so it has to succeed before the words
    // are looked up.
    ASSERT_TRUE(rasterisePdfPage(*one, QStringLiteral("SchnellErgEinzPlan_subtotal")));

    // The real PDF prints the row so: every total in 10 pt, the heading inside its frame.
    const QList<pdfwords::Page> paper = pdfwords::wordsOf(QCoreApplication::applicationDirPath()
                                                          + QStringLiteral("/screenshots/SchnellErgEinzPlan_subtotal_pdf.pdf"));
    ASSERT_EQ(paper.size(), 1);
    const QRectF row(frame.left() + 18, frame.top() + 29, frame.width(), frame.height());
    QStringList totals;
    for (const pdfwords::Word& w : paper[0].words) {
        // A word belongs to the total row if its centre lies in the frame, so a box that slightly
        // overlaps the border does not matter.
        if (!row.contains(w.box.center()))
            continue;
        // Digits, points and commas with an optional percent sign match the figures, but neither
        // the heading nor the "€" units.
        if (w.text.contains(QRegularExpression("^[\\d.,]+%?$"))) {
            totals << w.text;
            EXPECT_NEAR(pdfwords::sizeOf(w), 10, 0.1) << w.text.toStdString();
        }
        if (w.text == u"Zwischen-") {
            EXPECT_GE(w.box.left() - row.left(), 4) << "the heading on paper";
        }
    }
    // The words are sorted so that their order in the PDF plays no part. 486.900,00 appears twice
    // because a Potential plan has no extra payments, which makes its contributions equal to its
    // total investment.
    totals.sort();
    EXPECT_EQ(totals.join(u' ').toStdString(), "200.809,25 286.090,75 41,24% 486.900,00 486.900,00");
}

TEST_F(PlanPageTest, Screenshots)
{
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    individuell(30);
    Variablen.SeiteIhreEinz1Nr = 5;
    Variablen.SeiteIhreEinz2Nr = 6;
    Variablen.Seiten = 9;
    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    // Creates the folder if needed and does nothing when it is already there.
    QDir().mkpath(shots);
    for (ResultPage* page : {static_cast<ResultPage*>(SchnellErgEinzPlan()), static_cast<ResultPage*>(SchnellErgEinzPlan1())}) {
        page->UpdateNow();
        const QString name = page->objectName();
        saveScreenshot(page, name);
        EXPECT_TRUE(rasterisePdfPage(*page, name));
    }
}

}  // namespace
