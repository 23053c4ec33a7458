#pragma once
// The year table: one row per calendar year of the observation period (row 0 is the
// year the contract starts), one column per quantity. Fixed 51 x 37, allocated once.
#include <algorithm>
#include <array>

namespace ZelvBASIS {

// Column meanings.
namespace Col {
enum : int {
    // Situation without a new contract (written by ZelvEK). 1-4: current year with the
    // 2010 health/care rule, row 0 only; 5-10: every year without it.
    Year = 0,
    CurOldLawDeduction = 1,
    CurBestDeduction = 2,
    CurDeductionGain = 3,
    CurTaxSaving = 4,
    BaseYear = 5,
    BaseOldLawDeduction = 6,
    BaseBestDeduction = 7,
    BaseDeductionGain = 8,
    BaseTaxSaving = 9,
    BaseCumTaxSaving = 10,
    // Potential model.
    PotInstalment = 11,
    PotYearContribution = 12,
    PotCumContribution = 13,
    PotBestDeduction = 14,
    PotDeductionGain = 15,
    PotTaxSaving = 16,
    PotCumTaxSaving = 17,
    // Dynamik model.
    DynInstalment = 18,
    DynYearContribution = 19,
    DynCumContribution = 20,
    DynBestDeduction = 21,
    DynDeductionGain = 22,
    DynTaxSaving = 23,
    DynCumTaxSaving = 24,
    // Individuell model; 28 and 34 are the payment plan's inputs.
    IndInstalment = 25,
    IndYearContribution = 26,
    IndCumContribution = 27,
    IndExtraPayment = 28,
    IndCumExtraPayment = 29,
    IndBestDeduction = 30,
    IndDeductionGain = 31,
    IndTaxSaving = 32,
    IndCumTaxSaving = 33,
    IndNoReinvest = 34,
    IndReinvestedSaving = 35,
    IndCumReinvestedSaving = 36,
};
// First column of each model block (amount per payment, year's contributions, their sum).
inline constexpr int PotentialBlock = PotInstalment;
inline constexpr int DynamikBlock = DynInstalment;
inline constexpr int IndividuellBlock = IndInstalment;
}  // namespace Col

class YearTable {
public:
    static constexpr int Rows = 51;     // rows 0..50
    static constexpr int Columns = 37;  // columns 0..36
    static constexpr int PlanRows = 50; // the rows the clearing rules and the payment plan cover (0..49)
    static constexpr double NotReinvested = 1;  // column 34: the year's saving stays out

    // One cell; throws std::out_of_range outside rows 0..50 or columns 0..36.
    double& operator()(int row, int column)
    {
        check(row, column);
        return cells[row][column];
    }
    double operator()(int row, int column) const
    {
        check(row, column);
        return cells[row][column];
    }

    // What the year of a row pays in besides its regular contributions: its own extra
    // payment and the saving it reinvests. An own part kept from an entry can be below a
    // saving that the year no longer reinvests; the year then pays nothing, never less.
    double paidExtra(int row) const
    {
        return std::max(0.0, (*this)(row, Col::IndExtraPayment) + (*this)(row, Col::IndReinvestedSaving));
    }

    // Rule 1, at the start of every current-year run: columns 0-35 of the rows beyond the
    // period, up to row 49, become 0, but for the reinvest choice, which becomes "not
    // reinvested" as in the standard record: a year that comes into the period later keeps
    // its saving until the adviser ticks it. Row 50 and column 36 are never cleared.
    void clearBeyondPeriod(int n);
    // Rule 2, full plan run: the Potential and Dynamik blocks of rows 0-49.
    void clearPotentialDynamik();
    // Rule 2, every plan run: the Individuell columns the run recomputes (not 28, 34-36).
    void clearIndividuell();

private:
    static void check(int row, int column)
    {
        if (row < 0 || row >= Rows || column < 0 || column >= Columns) [[unlikely]]
            outOfRange(row, column);
    }
    [[noreturn]] static void outOfRange(int row, int column);
    void clear(int rowFrom, int rowTo, int colFrom, int colTo);
    std::array<std::array<double, Columns>, Rows> cells{};
};

// The rows of a period of n years that the writers fill: n when 1 <= n <= 51, otherwise
// none (0), so no writer ever leaves the table.
int RowsInUse(int n);

}  // namespace ZelvBASIS
