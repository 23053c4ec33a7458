#pragma once
#include "controls/Accessor.h"
// Result page "00": the covering letter.
#include "results/ResultPage.h"

class SchnellErgBrief : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgBrief(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgBrief)
