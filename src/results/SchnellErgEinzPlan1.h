#pragma once
#include "controls/Accessor.h"
// Result page "09": the payment plan, years 26 to 50.
#include "results/PlanPages.h"

class SchnellErgEinzPlan1 : public PlanPage {
    Q_OBJECT
public:
    explicit SchnellErgEinzPlan1(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgEinzPlan1)
