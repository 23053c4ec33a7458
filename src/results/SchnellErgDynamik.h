#pragma once
#include "controls/Accessor.h"
// Result page "05": the model Dynamik, a contribution rising every contract year.
#include "results/ModelPage.h"

struct SchnellErgDynamikInputs {
    ModelPageInputs model;
    double Dyn_BeitragErst = 0, Dyn_BeitragLetzt = 0;  // first and last amount per payment
    double DynSatz = 0;                                // yearly increase, a fraction
    double BeitragsSumDyn = 0;                         // all contributions of the model
};

PageFill fillSchnellErgDynamik(const SchnellErgDynamikInputs& in);
SchnellErgDynamikInputs readSchnellErgDynamikInputs();

class SchnellErgDynamik : public ModelPage {
    Q_OBJECT
public:
    explicit SchnellErgDynamik(QWidget* parent = nullptr);
    void UpdateNow() override;

    // Written by every fill.
    qint32 MaxDynFoerdJahr = 0;
    double MaxDynFoerd = 0;
    double MaxFoerd = 0;
    qint32 MaxFoerdJahr = 0;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgDynamik)
