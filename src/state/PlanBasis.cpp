/*
 * Derives the plan's period from birth date, contract start and end age and judges whether a plan
 * can have it. planPeriod does the arithmetic on plain values; currentPlanPeriod feeds it from
 * Variablen, and currentPlanFits and BetrachtungsLZ build on that. The year table is defined here
 * too, but no function here fills it.
 */
#include "state/PlanBasis.h"

#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "state/Globale_Funktionen.h"
#include "state/Variablen.h"

namespace ZelvBASIS {
YearTable MorvikVerlauf;

namespace {
const platform::StateResetRegistrar resetYearTable([] { MorvikVerlauf = YearTable{}; });
}  // namespace

// Born 15.6.1970, start 1.4.2020, end age 67: age 49, 18 contract years, 19 calendar years; a
// start on 1.1.2020 gives 18 of both. With a date unset only endAge is filled and the period stays
// unknown.
PlanPeriod planPeriod(const QDate& birth, const QDate& start, int endAge)
{
    PlanPeriod p;
    p.endAge = endAge;
    if (!birth.isValid() || !start.isValid())
        return p;
    // Without an end age the counts below are still computed, but fits() ignores them.
    p.known = endAge > 0;
    p.ageAtStart = Globale_Funktionen::AgeAtStart(birth, start);
    p.contractYears = endAge - p.ageAtStart;
    // A contract that does not start in January reaches into one more calendar year.
    p.years = start.month() != 1 ? p.contractYears + 1 : p.contractYears;
    return p;
}

bool existingContractsCounted(int bestMBVersRow, double contributions, double paymentsPerYear)
{
    return bestMBVersRow == TeilDesLoesungsmodells && contributions > 0.005 && paymentsPerYear != 0;
}

PlanPeriod currentPlanPeriod()
{
    return planPeriod(Variablen.Rewe_Gebdat_01, Variablen.Rewe_VersBeg_01, Variablen.Rewe_Endalter_01);
}

// An unknown period passes without a message.
bool currentPlanFits()
{
    const PlanPeriod plan = currentPlanPeriod();
    if (!plan.fits())
        platform::Messages::show(plan.problemToMend());
    return plan.fits();
}

QString PlanPeriod::problem() const
{
    if (fits())
        return {};
    // Past this test only a plan longer than MaxPlanYears is left.
    if (contractYears < 1)
        return QStringLiteral("Bis zum Rentenalter von %1 Jahren bleibt kein Beitragsjahr: die Person ist bei "
                              "Versicherungsbeginn %2 Jahre alt!")
            .arg(endAge)
            .arg(ageAtStart);
    return QStringLiteral("Bis zum Rentenalter von %1 Jahren umfasst der Plan %2 Jahre, höchstens %3 sind möglich!")
        .arg(endAge)
        .arg(years)
        .arg(MaxPlanYears);
}

QString PlanPeriod::problemToMend() const
{
    if (fits())
        return {};
    return problem() + QStringLiteral("\nBitte passen Sie Geburtsdatum, Rentenalter oder Versicherungsbeginn an.");
}

int BetrachtungsLZ()
{
    const int n = currentPlanPeriod().years;
    Variablen.TestBetrachtLZ = n;
    return n;
}

// Needs no end age, unlike currentPlanPeriod. A result of 0 can also be a real age.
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
    // With no start set, 17 December still gives the running year and 18 December the next, as 14
    // days later is 1 January.
    return start.isValid() ? start.year() : platform::Clock::today().addDays(14).year();
}

double GR_GesJahresEK() { return (Variablen.Rewe_JBrutto_01 + Variablen.Rewe_JBruttoG_01) + Variablen.Rewe_Hinzu_01; }
}  // namespace ZelvBASIS
