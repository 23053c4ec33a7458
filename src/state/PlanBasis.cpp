#include "state/PlanBasis.h"

#include "platform/Clock.h"
#include "platform/ModuleState.h"
#include "state/Globale_Funktionen.h"
#include "state/Variablen.h"

namespace ZelvBASIS {
YearTable MorvikVerlauf;

namespace {
const platform::StateResetRegistrar resetYearTable([] { MorvikVerlauf = YearTable{}; });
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

int AktuellesJahr()
{
    const QDate& start = Variablen.Rewe_VersBeg_01;
    return start.isValid() ? start.year() : platform::Clock::today().addDays(14).year();
}

double GR_GesJahresEK() { return (Variablen.Rewe_JBrutto_01 + Variablen.Rewe_JBruttoG_01) + Variablen.Rewe_Hinzu_01; }
}  // namespace ZelvBASIS
