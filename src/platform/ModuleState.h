#pragma once
// Each module with run-wide state registers how to reset it, so a test can start
// from a freshly started program with one call.
#include <functional>

namespace platform {
void registerStateReset(std::function<void()> reset);
void resetAllModuleState();

struct StateResetRegistrar {
    explicit StateResetRegistrar(std::function<void()> reset) { registerStateReset(std::move(reset)); }
};
}  // namespace platform
