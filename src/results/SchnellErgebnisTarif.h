#pragma once
#include "controls/Accessor.h"
// Result page "10": the tariff result overview.
#include <array>

#include "results/GraphicFill.h"
#include "results/PageFill.h"
#include "results/ResultPage.h"

// Everything the tariff overview shows, read once per fill.
struct TarifInputs {
    QString provider;
    QString growthText;   // Comb_WEAusw_01's text
    int growthRow = -1;   // its row, -1 for none
    double growth = 0;    // Rewe_WEAusw_01
    QString paymentMode;  // Comb_ZW_01's text
    ChosenModel model = ChosenModel::None;
    double potBeitrag = 0, dynBeitragErst = 0, indBtr = 0, indEB = 0;
    double paymentsPerYear = 0;  // Rewe_ZW_01
    int existingRow = -1;        // Rewe_bestRRVers_01: the row of Comb_bestMBVers_01
    double existingContributions = 0;  // Rewe_BasisBtg_01 + Rewe_BasisBtgG_01
    int term = 0;                // Tariflaufzeit
    QString reachablePension;    // boxa_errbMR_01's text
    double garantiekapital = 0, kapWe3 = 0, errKap = 0, rentenfaktor = 0;
    std::array<std::array<double, 4>, 3> pensions{};  // [annuity rate 1-3][growth row 1-4]
    std::array<double, 3> annuityRates{};              // VURVSatz1-3
};

PageFill fillSchnellErgebnisTarif(const TarifInputs& in);

class SchnellErgebnisTarif : public ResultPage {
    Q_OBJECT
public:
    explicit SchnellErgebnisTarif(QWidget* parent = nullptr);
    void UpdateNow() override;
};

TarifInputs readTarifInputs();

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgebnisTarif)
