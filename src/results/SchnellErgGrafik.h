#pragma once
#include "controls/Accessor.h"
// Result page "11": the graphic tariff result.
#include "results/ResultPage.h"

class SchnellErgGrafik : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgGrafik(QWidget* parent = nullptr);
    // This page's fill operation goes by this spelling.
    void updateNow() { UpdateNow(); }
    void UpdateNow() override;

    // The growth rate of the disclaimer; kept while the growth popup is hidden.
    double Rewe_WE_Aktuell = 0;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgGrafik)
