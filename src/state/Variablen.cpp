#include "state/Variablen.h"

#include "platform/ModuleState.h"

VariablenState Variablen;
RegState Reg;

namespace {
const platform::StateResetRegistrar resetVariablen([] {
    Variablen = VariablenState{};
    Reg = RegState{};
});
}

qint32 VariablenState::ZinsNr(double x)
{
    if (x < 2.5)
        return 1;
    if (x < 4.5)
        return 2;
    if (x < 6.5)
        return 3;
    return 4;  // also for NaN: every comparison above is false
}
