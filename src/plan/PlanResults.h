#pragma once
// Module members of the plan calculation that other modules read (ZelvBASIS), with the
// year table and the observation period they rest on.
#include "state/PlanBasis.h"
#include "tax/LawTables.h"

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
}  // namespace ZelvBASIS
