#pragma once
// Result page "02": the current-year tax.
#include "results/ResultPage.h"

class SchnellErgSteuErg : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgSteuErg(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
class SchnellErgSteuErg* SchnellErgSteuErg();
