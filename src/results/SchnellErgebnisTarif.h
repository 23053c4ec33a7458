#pragma once
#include "controls/Accessor.h"
// Result page "10": the tariff result overview.
#include "results/ResultPage.h"

class SchnellErgebnisTarif : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgebnisTarif(QWidget* parent = nullptr);
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgebnisTarif)
