#pragma once
#include "controls/Accessor.h"
// Result page "06": the model Individuell.
#include "results/ResultPage.h"

class SchnellErgIndividuell : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgIndividuell(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgIndividuell)
