#pragma once
#include "controls/Accessor.h"
// Result page "06": the model Individuell with a regular contribution.
#include "results/ModelPage.h"

struct SchnellErgIndividuellInputs {
    ModelPageInputs model;
    double Ind_Beitrag_Erst = 0, Ind_Beitrag_letzt = 0;  // first and last amount per payment
    double BeitragsSumInd = 0;  // contributions, own payments and reinvested savings
    double Rewe_BtrDyn_01 = 0;  // yearly increase of the contribution, a fraction
    double Rewe_IndEB_01 = 0;   // single premium
};

PageFill fillSchnellErgIndividuell(const SchnellErgIndividuellInputs& in);

// What both Individuell pages share: their columns, tops and wording (the single-premium
// page differs where it says so), the client's own single and extra payments with the
// reinvested savings up to the last year, and the clause naming the extra payments.
extern const ModelPageShape individuellShape;
double ownPayments(const ModelPageInputs& in);
// Whether the plan has a last contribution of its own: a rising contribution with regular
// payments (a rate chosen before switching to a single premium raises nothing).
bool risingContribution(const SchnellErgIndividuellInputs& in);
QString extraPaymentsClause(double amount);
// Also the inputs of the single-premium page.
SchnellErgIndividuellInputs readSchnellErgIndividuellInputs();

class SchnellErgIndividuell : public ModelPage {
    Q_OBJECT
public:
    explicit SchnellErgIndividuell(QWidget* parent = nullptr);
    void UpdateNow() override;

    // Written by every fill.
    double MaxFoerd = 0;
    qint32 MaxFoerdJahr = 0;
    double MaxIndFoerd = 0;
    qint32 MaxIndFoerdjahr = 0;
};

// The single instance, made hidden when none exists.
ZELV_ACCESSOR(SchnellErgIndividuell)
