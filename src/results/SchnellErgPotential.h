#pragma once
#include "controls/Accessor.h"
// Result page "04": the model Potential, one level contribution per payment.
#include "results/ModelPage.h"

struct SchnellErgPotentialInputs {
    ModelPageInputs model;
    double Pot_Beitrag = 0;  // level contribution per payment of the new contract
};

// The page's texts, visibilities and tops for the inputs.
PageFill fillSchnellErgPotential(const SchnellErgPotentialInputs& in);
SchnellErgPotentialInputs readSchnellErgPotentialInputs();

class SchnellErgPotential : public ModelPage {
    Q_OBJECT
public:
    explicit SchnellErgPotential(QWidget* parent = nullptr);
    void UpdateNow() override;

    // Written by every fill.
    double MaxFoerd = 0;
    qint32 MaxFoerdJahr = 0;
    double MaxBasFoerd = 0;
    qint32 MaxBasFoerdJahr = 0;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgPotential)
