#pragma once
#include "controls/Accessor.h"
// Result page "02": the current-year tax.
#include "results/ResultPage.h"

class SchnellErgSteuErg : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgSteuErg(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgSteuErg)
