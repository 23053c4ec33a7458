#pragma once
#include "controls/Accessor.h"
// Result window of the stand-alone graphic tariff result, outside the run.
#include "results/ResultPage.h"

class SchnellErgGrafAkt : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgGrafAkt(QWidget* parent = nullptr);
    // This page's fill operation goes by this spelling.
    void updateNow() { UpdateNow(); }
    void UpdateNow() override;

    // The growth rate of the disclaimer; 0 in every new window while the growth popup is hidden.
    double Rewe_WE_Aktuell = 0;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgGrafAkt)
