#pragma once
#include "controls/Accessor.h"
// Result page "12": the insurer factsheet.
#include "results/PageFill.h"
#include "results/ResultPage.h"

// Which sheet shows: the Basic one for "Brenhall Plan Basic", the Invest one for "Brenhall
// Plan Invest"; any other tariff changes nothing (the run does not show the page then).
PageFill fillSchnellErgebnisFS(const QString& tariff);

class SchnellErgebnisFS : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgebnisFS(QWidget* parent = nullptr);
    void UpdateNow() override;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgebnisFS)
