#pragma once
#include "controls/Accessor.h"
// Result page "03": what the retirement-income law changed, and with the client's figures
// of the current year the deductible pension contributions and the saving they give at
// the top tax rate, in the simplified form the page's footnote announces.
#include "results/PageFill.h"
#include "results/ResultPage.h"

// What the page shows, read once per fill.
struct SchnellErgAltEinkInputs {
    double Rewe_GRV_01 = 0, Rewe_GRVG_01 = 0;    // statutory pension contributions, client / spouse
    double tempBasis = 0;                         // existing basic-pension contributions counted
    double Rewe_VWerk_01 = 0, Rewe_VWerkG_01 = 0; // professional pension scheme, client / spouse
    double AnsetzProzent = 0;                     // deductible share of the current year
    double AGAnteil2010 = 0;                      // employer's pension share of the current year
    double Rewe_SpSteuer_01 = 0;                  // top tax rate as a fraction
    int year = 0;                                 // the current year (contract start, else today + 14 days)
};

SchnellErgAltEinkInputs readSchnellErgAltEinkInputs();
PageFill fillSchnellErgAltEink(const SchnellErgAltEinkInputs& in);

class SchnellErgAltEink : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgAltEink(QWidget* parent = nullptr);
    void UpdateNow() override;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgAltEink)
