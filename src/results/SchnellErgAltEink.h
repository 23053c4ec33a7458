#pragma once
#include "controls/Accessor.h"
// Result page "03": the retirement-income law.
#include "results/ResultPage.h"

class SchnellErgAltEink : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgAltEink(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgAltEink)
