/*
 * Holds the plan calculation's results as namespace-wide variables that start at 0, and registers
 * a callback that sets each of them back to 0.
 */
#include "plan/PlanResults.h"

#include "platform/ModuleState.h"

namespace ZelvBASIS {
double Pot_Beitrag = 0;
double Dyn_BeitragErst = 0;
double AnzMonateBasisNeu = 0;
double HilfsZVE = 0;
double BeitragsSumPot = 0, FoerderungPot = 0;
double Dyn_BeitragLetzt = 0, BeitragsSumDyn = 0, FoerderungDyn = 0, DynSatz = 0, Dyn_DynSatz = 0;
double Ind_Beitrag_Erst = 0, Ind_Beitrag_letzt = 0, BeitragsSumInd = 0, FoerderungInd = 0;

namespace {
// A variable added above needs its own assignment here, or its old value outlives a reset.
const platform::StateResetRegistrar resetPlanResults([] {
    Pot_Beitrag = 0;
    Dyn_BeitragErst = 0;
    AnzMonateBasisNeu = 0;
    HilfsZVE = 0;
    BeitragsSumPot = FoerderungPot = 0;
    Dyn_BeitragLetzt = BeitragsSumDyn = FoerderungDyn = DynSatz = Dyn_DynSatz = 0;
    Ind_Beitrag_Erst = Ind_Beitrag_letzt = BeitragsSumInd = FoerderungInd = 0;
});
}  // namespace
}  // namespace ZelvBASIS
