#pragma once
#include "controls/Accessor.h"
// Result page "04": the model Potential.
#include "results/ResultPage.h"

class SchnellErgPotential : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgPotential(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgPotential)
