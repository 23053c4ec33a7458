#pragma once
#include "controls/Accessor.h"
// Result page "05": the model Dynamik.
#include "results/ResultPage.h"

class SchnellErgDynamik : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgDynamik(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgDynamik)
