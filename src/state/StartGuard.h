#pragma once
// Holds Variablen.Start at 1 while code fills the inputs (their handlers then do nothing)
// and sets it back on every way out, exceptions included, so a failed fill never leaves
// the inputs dead.
#include "state/Variablen.h"

class StartGuard {
public:
    // Puts back the value found on entry.
    StartGuard() : StartGuard(Variablen.Start) {}
    // Leaves Start at restoreTo on the way out, whatever it was on entry.
    explicit StartGuard(qint32 restoreTo) : restore_(restoreTo) { Variablen.Start = 1; }
    ~StartGuard() { Variablen.Start = restore_; }

    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;

private:
    qint32 restore_;
};
