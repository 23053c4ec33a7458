#pragma once
// The year table the current-year evaluation and the plan calculation fill, and the
// period and income they rest on (module ZelvBASIS). Below the tax rules and the plan, so
// both read them without either depending on the other.
#include "state/YearTable.h"

namespace ZelvBASIS {
// The one year table of the program, every cell 0 at start.
extern YearTable MorvikVerlauf;

// Observation period in years: end age minus the age at contract start, plus 1 when the
// contract does not start in January. Also kept in Variablen.TestBetrachtLZ. 0 while the
// birth date or the contract start is unset. Not bounded: see RowsInUse.
int BetrachtungsLZ();
// The client's age in whole years at contract start (a birthday on the start day is not
// yet reached); 0 while a date is unset.
int GR_VBegAlter();
// Household gross yearly income: client + spouse + the addition amount.
double GR_GesJahresEK();
// The current year, the first plan year: the year of the contract start, or, while none is
// set, the year of the date 14 days after today. The one rule every window and page uses.
int AktuellesJahr();
}  // namespace ZelvBASIS
