/*
 * Gives bounds-checked access to single cells of the year table and zeroes blocks of it by row and
 * column range.
 */
#include "plan/YearTable.h"

#include <stdexcept>
#include <string>

namespace ZelvBASIS {

namespace {
void check(int row, int column)
{
    if (row < 0 || row >= YearTable::Rows || column < 0 || column >= YearTable::Columns)
        throw std::out_of_range("year table cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
}
}  // namespace

double& YearTable::operator()(int row, int column)
{
    check(row, column);
    return cells[row][column];
}

double YearTable::operator()(int row, int column) const
{
    check(row, column);
    return cells[row][column];
}

void YearTable::clear(int rowFrom, int rowTo, int colFrom, int colTo)
{
    // Both ends are inclusive and, unlike in operator(), unchecked; a start beyond its end clears
    // nothing.
    for (int r = rowFrom; r <= rowTo; ++r)
        for (int c = colFrom; c <= colTo; ++c)
            cells[r][c] = 0;
}

// Rows count from 0: n = 5 keeps rows 0 to 4 and clears from row 5. An n outside the table counts
// as 0, so clearing starts at row 0.
void YearTable::clearBeyondPeriod(int n) { clear(RowsInUse(n), PlanRows - 1, Col::Year, Col::IndReinvestedSaving); }

void YearTable::clearPotentialDynamik() { clear(0, PlanRows - 1, Col::PotInstalment, Col::DynCumTaxSaving); }

void YearTable::clearIndividuell()
{
    clear(0, PlanRows - 1, Col::IndInstalment, Col::IndCumContribution);
    clear(0, PlanRows - 1, Col::IndCumExtraPayment, Col::IndCumTaxSaving);
}

int RowsInUse(int n) { return (n >= 1 && n <= YearTable::Rows) ? n : 0; }

}  // namespace ZelvBASIS
