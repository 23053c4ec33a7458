/*
 * Checks the age at contract start, the length of the plan's period, the yearly income sum, and
 * the bounds and clearing rules of the year table. The functions under test take their inputs from
 * the global Variablen, so a test assigns those fields before it calls them. The clearing tests
 * first fill a whole YearTable with a non-zero value, so that a cleared cell can be told from a
 * kept one.
 */
#include <stdexcept>

#include "plan/PlanResults.h"
#include "support/ZelvTest.h"

using namespace ZelvBASIS;

namespace {

class YearTableTest : public ZelvTest {};

TEST_F(YearTableTest, ObservationPeriodAndAge)
{
    struct Case { QDate geb; QDate beginn; int endalter; int alter; int n; };
    // The expected period is end age minus age at the start, plus one for the starts in March: 67
    // - 50 = 17 from 1 January, 67 - 50 + 1 = 18 from 1 March. On 16 March the age has become 51,
    // which gives 67 - 51 + 1 = 17.
    const Case cases[] = {
        {{1970, 3, 15}, {2021, 1, 1}, 67, 50, 17},
        {{1970, 3, 15}, {2021, 3, 1}, 67, 50, 18},
        {{1970, 3, 15}, {2021, 3, 15}, 67, 50, 18},  // birthday on the start day: not reached
        {{1970, 3, 15}, {2021, 3, 16}, 67, 51, 17},
        {{1980, 1, 1}, {2020, 1, 1}, 67, 39, 28},
        {{1972, 2, 29}, {2021, 3, 1}, 67, 49, 19},
    };
    for (const Case& c : cases) {
        Variablen.Rewe_Gebdat_01 = c.geb;
        Variablen.Rewe_VersBeg_01 = c.beginn;
        Variablen.Rewe_Endalter_01 = c.endalter;
        EXPECT_EQ(GR_VBegAlter(), c.alter) << c.beginn.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(BetrachtungsLZ(), c.n) << c.beginn.toString(Qt::ISODate).toStdString();
        // The loop never assigns this field; the calls above leave the period in it, so this check
        // has to come after them.
        EXPECT_EQ(Variablen.TestBetrachtLZ, c.n);
    }
}

TEST_F(YearTableTest, UnsetDatesGiveNoPeriod)
{
    Variablen.Rewe_Endalter_01 = 67;
    // Only the birth date stays unset, so the zeros below come from it alone.
    Variablen.Rewe_VersBeg_01 = QDate(2021, 1, 1);
    EXPECT_EQ(BetrachtungsLZ(), 0);
    EXPECT_EQ(GR_VBegAlter(), 0);
}

TEST_F(YearTableTest, IncomeAndCeiling)
{
    Variablen.Rewe_JBrutto_01 = 52000.50;
    Variablen.Rewe_JBruttoG_01 = 18000;
    Variablen.Rewe_Hinzu_01 = 1200;
    EXPECT_EQ(GR_GesJahresEK(), 71200.50);
    EXPECT_EQ(Maxsumme, 23712);
    // Spoil the value first, otherwise the reset would have nothing to restore.
    Maxsumme = 1;
    platform::resetAllModuleState();
    EXPECT_EQ(Maxsumme, 23712);
}

TEST_F(YearTableTest, AccessIsBoundsChecked)
{
    // Row 50 and column 36 are the last valid indexes; one step further, or -1, throws.
    MorvikVerlauf(50, 36) = 7;
    EXPECT_EQ(MorvikVerlauf(50, 36), 7);
    EXPECT_EQ(MorvikVerlauf(0, 0), 0);
    EXPECT_THROW(MorvikVerlauf(51, 0), std::out_of_range);
    EXPECT_THROW(MorvikVerlauf(-1, 0), std::out_of_range);
    EXPECT_THROW(MorvikVerlauf(0, 37), std::out_of_range);
    EXPECT_THROW(MorvikVerlauf(0, -1), std::out_of_range);
}

void fill(YearTable& t, double v)
{
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c)
            t(r, c) = v;
}

// A year beyond the period comes back, when the period grows, as a year of the standard
// record: nothing paid, its saving not reinvested.
TEST_F(YearTableTest, ClearingBeyondThePeriodKeepsRow50AndColumn36)
{
    YearTable t;
    fill(t, 7);
    t.clearBeyondPeriod(20);
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c) {
            // With a period of 20, rows 0 to 19 are in use: (20, 0) drops from 7 to 0, while (19,
            // 0), (50, 0) and (20, 36) keep their 7.
            const bool cleared = r >= 20 && r <= 49 && c <= 35;
            EXPECT_EQ(t(r, c), !cleared ? 7 : c == Col::IndNoReinvest ? 1 : 0) << r << "," << c;
        }
}

TEST_F(YearTableTest, PeriodOutsideTheTableRunsNoRows)
{
    // A period too long for the table is not cut down to 51 rows: 52 gives 0, just as -3 does.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 1}, {50, 50}, {51, 51}, {52, 0}, {200, 0}};
    for (const auto& [n, rows] : cases)
        EXPECT_EQ(RowsInUse(n), rows) << n;

    YearTable t;
    fill(t, 1);
    t.clearBeyondPeriod(-3);  // nothing is in use: every row up to 49 is cleared
    EXPECT_EQ(t(0, 0), 0);
    EXPECT_EQ(t(49, 35), 0);
    EXPECT_EQ(t(50, 0), 1);
    EXPECT_EQ(t(0, 36), 1);
}

TEST_F(YearTableTest, ModelClearingKeepsThePaymentPlanInputs)
{
    YearTable t;
    fill(t, 1);
    t.clearPotentialDynamik();
    t.clearIndividuell();
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c) {
            // Columns before, between and after these two ranges must survive both calls, as must
            // the whole of row 50.
            const bool modelColumn = (c >= Col::PotInstalment && c <= Col::IndCumContribution) ||
                                     (c >= Col::IndCumExtraPayment && c <= Col::IndCumTaxSaving);
            EXPECT_EQ(t(r, c), (modelColumn && r <= 49) ? 0 : 1) << r << "," << c;
        }
}

}  // namespace
