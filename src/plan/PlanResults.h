#pragma once
// Results of the plan calculation that other modules read (module globals of ZelvBASIS).

namespace ZelvBASIS {
// Potential model: contribution per payment in euros, as last computed (0 after a reset).
extern double Pot_Beitrag;
// Dynamik model: contribution per payment in the first year, as last computed.
extern double Dyn_BeitragErst;
}  // namespace ZelvBASIS
