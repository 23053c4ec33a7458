/*
 * Supplies the year table's range-based clearing and the error for a bad cell; the public clears
 * pass inclusive row and column ranges to one private loop.
 */
#include "state/YearTable.h"

#include <stdexcept>
#include <string>

namespace ZelvBASIS {

void YearTable::outOfRange(int row, int column)
{
    throw std::out_of_range("year table cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
}

void YearTable::clear(int rowFrom, int rowTo, int colFrom, int colTo)
{
    for (int r = rowFrom; r <= rowTo; ++r)
        for (int c = colFrom; c <= colTo; ++c)
            cells[r][c] = 0;
}

void YearTable::clearBeyondPeriod(int n)
{
    // For n = 30 this zeroes rows 30 to 49, for n = 0 all 50; column 34 is included, so its loop
    // must follow.
    clear(RowsInUse(n), PlanRows - 1, Col::Year, Col::IndReinvestedSaving);
    for (int r = RowsInUse(n); r < PlanRows; ++r)
        cells[r][Col::IndNoReinvest] = NotReinvested;
}

void YearTable::clearPotentialDynamik() { clear(0, PlanRows - 1, Col::PotInstalment, Col::DynCumTaxSaving); }

void YearTable::clearIndividuell()
{
    clear(0, PlanRows - 1, Col::IndInstalment, Col::IndCumContribution);
    clear(0, PlanRows - 1, Col::IndCumExtraPayment, Col::IndCumTaxSaving);
}

int RowsInUse(int n) { return (n >= 1 && n <= YearTable::Rows) ? n : 0; }

}  // namespace ZelvBASIS
