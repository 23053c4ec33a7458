#pragma once
#include "controls/Accessor.h"
// Result page "02": the current-year tax, from the build-up of the taxable income through
// the comparison of the law versions to the best rule and the room left for the maximum
// basic-pension contribution.
#include "results/PageFill.h"
#include "results/ResultPage.h"
#include "tax/Vorsorge.h"
#include "tax/ZelvEK.h"

// What the page shows, read once per fill.
struct SchnellErgSteuErgInputs {
    ZelvBASIS::ZelvEKState ek;     // the current-year income build-up and advantage
    ZelvBASIS::VorsorgeState law;  // the law versions' display values of the run's first comparison
    bool Mindestregelung = false;  // the 2006 minimum rule beat the plain 2004 computation
    double Rewe_Freib_01 = 0;      // tax allowance
    QString Rewe_StandBer_01;      // "Stand 01.01.2018": the law status
    int year = 0;                  // the current year (contract start, else today + 14 days)
};

SchnellErgSteuErgInputs readSchnellErgSteuErgInputs();
PageFill fillSchnellErgSteuErg(const SchnellErgSteuErgInputs& in);

class SchnellErgSteuErg : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgSteuErg(QWidget* parent = nullptr);
    void UpdateNow() override;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgSteuErg)
