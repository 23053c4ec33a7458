#pragma once
// Switches the per-run cache check of the deduction comparisons on for a scope.
#include "tax/VorsorgeLauf.h"

class VorsorgeLaufPruefen {
public:
    VorsorgeLaufPruefen() : vorher(ZelvBASIS::VorsorgeLaufPruefung()) { ZelvBASIS::setVorsorgeLaufPruefung(true); }
    ~VorsorgeLaufPruefen() { ZelvBASIS::setVorsorgeLaufPruefung(vorher); }
    VorsorgeLaufPruefen(const VorsorgeLaufPruefen&) = delete;
    VorsorgeLaufPruefen& operator=(const VorsorgeLaufPruefen&) = delete;

private:
    bool vorher;
};
