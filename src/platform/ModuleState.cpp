/*
 * Collects reset functions and runs them in the order in which they were registered.
 */
#include "platform/ModuleState.h"

#include <vector>

namespace platform {
namespace {
// A function-local static, because registrars in other files call in during static initialisation,
// whose order between files is not fixed.
std::vector<std::function<void()>>& resets()
{
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void registerStateReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetAllModuleState()
{
    for (auto& r : resets())
        r();
}
}  // namespace platform
