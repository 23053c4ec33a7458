#pragma once
// Module members of the plan calculation that other modules read (ZelvBASIS), the year
// table and the observation period.
#include "plan/YearTable.h"

namespace ZelvBASIS {
// Potential model: contribution per payment in euros, as last computed (0 after a reset).
extern double Pot_Beitrag;
// Dynamik model: contribution per payment in the first year, as last computed.
extern double Dyn_BeitragErst;

// Payments of a contract year that fall into the calendar year in which it begins.
extern double AnzMonateBasisNeu;
// Taxable income of the start year as the plan's preamble works it out, whole euros.
extern double HilfsZVE;

// Potential: contributions and tax savings over the observation period.
extern double BeitragsSumPot, FoerderungPot;
// Dynamik: amount per payment of the last row, the sums, the yearly increase (a fraction)
// and the skip path's copy of it.
extern double Dyn_BeitragLetzt, BeitragsSumDyn, FoerderungDyn, DynSatz, Dyn_DynSatz;
// Individuell: first and last amount per payment, everything paid, the tax savings.
extern double Ind_Beitrag_Erst, Ind_Beitrag_letzt, BeitragsSumInd, FoerderungInd;

// The one year table of the program, every cell 0 at start.
extern YearTable MorvikVerlauf;

// Yearly maximum of basic-provision contributions for one person, in euros.
extern double Maxsumme;

// Observation period in years: end age minus the age at contract start, plus 1 when the
// contract does not start in January. Also kept in Variablen.TestBetrachtLZ. 0 while the
// birth date or the contract start is unset. Not bounded: see RowsInUse.
int BetrachtungsLZ();
// The client's age in whole years at contract start (a birthday on the start day is not
// yet reached); 0 while a date is unset.
int GR_VBegAlter();
// Household gross yearly income: client + spouse + the addition amount.
double GR_GesJahresEK();
}  // namespace ZelvBASIS
