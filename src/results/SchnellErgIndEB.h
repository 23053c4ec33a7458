#pragma once
#include "controls/Accessor.h"
// Result page "07": the model Individuell with a single premium at the start.
#include "results/SchnellErgIndividuell.h"

using SchnellErgIndEBInputs = SchnellErgIndividuellInputs;

PageFill fillSchnellErgIndEB(const SchnellErgIndEBInputs& in);

class SchnellErgIndEB : public ModelPage {
    Q_OBJECT
public:
    explicit SchnellErgIndEB(QWidget* parent = nullptr);
    void UpdateNow() override;

    // Written by every fill.
    double MaxFoerd = 0;
    qint32 MaxFoerdJahr = 0;
    double MaxIndFoerd = 0;
    qint32 MaxIndFoerdjahr = 0;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgIndEB)
