#pragma once
#include "controls/Accessor.h"
// Result page "07": the model Individuell with a single premium.
#include "results/ResultPage.h"

class SchnellErgIndEB : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgIndEB(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgIndEB)
