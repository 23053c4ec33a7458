#include "plan/PlanResults.h"

#include "platform/ModuleState.h"
#include "state/Globale_Funktionen.h"
#include "state/Variablen.h"

namespace ZelvBASIS {
double Pot_Beitrag = 0;
double Dyn_BeitragErst = 0;
double AnzMonateBasisNeu = 0;
double HilfsZVE = 0;
double BeitragsSumPot = 0, FoerderungPot = 0;
double Dyn_BeitragLetzt = 0, BeitragsSumDyn = 0, FoerderungDyn = 0, DynSatz = 0, Dyn_DynSatz = 0;
double Ind_Beitrag_Erst = 0, Ind_Beitrag_letzt = 0, BeitragsSumInd = 0, FoerderungInd = 0;
YearTable MorvikVerlauf;

namespace {
constexpr double MaxsummeStart = 23712;
}
double Maxsumme = MaxsummeStart;

namespace {
const platform::StateResetRegistrar resetPlanResults([] {
    Pot_Beitrag = 0;
    Dyn_BeitragErst = 0;
    AnzMonateBasisNeu = 0;
    HilfsZVE = 0;
    BeitragsSumPot = FoerderungPot = 0;
    Dyn_BeitragLetzt = BeitragsSumDyn = FoerderungDyn = DynSatz = Dyn_DynSatz = 0;
    Ind_Beitrag_Erst = Ind_Beitrag_letzt = BeitragsSumInd = FoerderungInd = 0;
    MorvikVerlauf = YearTable{};
    Maxsumme = MaxsummeStart;
});
}  // namespace

int BetrachtungsLZ()
{
    const QDate& birth = Variablen.Rewe_Gebdat_01;
    const QDate& start = Variablen.Rewe_VersBeg_01;
    int n = 0;
    if (birth.isValid() && start.isValid()) {
        n = Variablen.Rewe_Endalter_01 - Globale_Funktionen::AgeAtStart(birth, start);
        if (start.month() != 1)
            ++n;
    }
    Variablen.TestBetrachtLZ = n;
    return n;
}

int GR_VBegAlter()
{
    const QDate& birth = Variablen.Rewe_Gebdat_01;
    const QDate& start = Variablen.Rewe_VersBeg_01;
    if (!birth.isValid() || !start.isValid())
        return 0;
    return Globale_Funktionen::AgeAtStart(birth, start);
}

double GR_GesJahresEK() { return (Variablen.Rewe_JBrutto_01 + Variablen.Rewe_JBruttoG_01) + Variablen.Rewe_Hinzu_01; }
}  // namespace ZelvBASIS
