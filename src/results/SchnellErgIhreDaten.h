#pragma once
#include "controls/Accessor.h"
// Result page "01": the summary of the inputs.
#include "results/ResultPage.h"

class SchnellErgIhreDaten : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgIhreDaten(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgIhreDaten)
