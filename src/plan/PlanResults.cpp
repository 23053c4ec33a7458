#include "plan/PlanResults.h"

#include "platform/ModuleState.h"

namespace ZelvBASIS {
double Pot_Beitrag = 0;
double Dyn_BeitragErst = 0;

namespace {
const platform::StateResetRegistrar resetPlanResults([] {
    Pot_Beitrag = 0;
    Dyn_BeitragErst = 0;
});
}
}  // namespace ZelvBASIS
