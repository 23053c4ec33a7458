#pragma once
#include "controls/Accessor.h"
// Result page "08": the payment plan, years 1 to 25.
#include "results/PlanPages.h"

class SchnellErgEinzPlan : public PlanPage {
    Q_OBJECT
public:
    explicit SchnellErgEinzPlan(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgEinzPlan)
