#pragma once
#include "controls/Accessor.h"
// Result page "12": the insurer factsheet.
#include "results/ResultPage.h"

class SchnellErgebnisFS : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgebnisFS(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgebnisFS)
