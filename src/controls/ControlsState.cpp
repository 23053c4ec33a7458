/*
 * Defines the shared entry-field state and registers its reset to defaults.
 */
#include "controls/ControlsState.h"

#include "platform/ModuleState.h"

ControlsState Controls;

namespace {
const platform::StateResetRegistrar resetControls([] { Controls = ControlsState{}; });
}
