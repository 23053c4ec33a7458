#pragma once
// The year table the current-year evaluation and the plan calculation fill, and the
// period and income they rest on (module ZelvBASIS). Below the tax rules and the plan, so
// both read them without either depending on the other.
#include <QDate>
#include <QString>

#include "state/YearTable.h"

namespace ZelvBASIS {
// The one year table of the program, every cell 0 at start.
extern YearTable MorvikVerlauf;

// Observation period in years: end age minus the age at contract start, plus 1 when the
// contract does not start in January. Also kept in Variablen.TestBetrachtLZ. 0 while the
// birth date or the contract start is unset. Not bounded: see RowsInUse and PlanPeriod.
int BetrachtungsLZ();

// The most years a plan spans: the rows of the payment plan and of its printed pages.
inline constexpr int MaxPlanYears = YearTable::PlanRows;

// The years of a plan with these dates and end age, checked against what a plan can be.
// The input fields refuse an entry that leaves their plan unfit; the pages are not made for it.
struct PlanPeriod {
    bool known = false;   // both dates and an end age set; an unknown period is not checked
    int ageAtStart = 0;
    int endAge = 0;
    int years = 0;        // the observation period
    int contractYears = 0;  // end age minus the age at the start: the years paid into the contract

    // At least one contract year, and no more years than the plan holds.
    bool fits() const { return !known || (contractYears >= 1 && years <= MaxPlanYears); }
    // Why it does not fit, as the adviser reads it; empty when it fits.
    QString problem() const;
    // The same for a plan no entry was refused for (a loaded offer): with what to change.
    QString problemToMend() const;
};
PlanPeriod planPeriod(const QDate& birth, const QDate& start, int endAge);
// The plan of the inputs as they stand.
PlanPeriod currentPlanPeriod();
// The check of every command that computes from the plan: true when the plan of the inputs
// fits; otherwise the adviser is told what to mend (a loaded offer may not fit) and the
// answer is false.
bool currentPlanFits();
// The client's age in whole years at contract start (a birthday on the start day is not
// yet reached); 0 while a date is unset.
int GR_VBegAlter();
// Household gross yearly income: client + spouse + the addition amount.
double GR_GesJahresEK();
// The rows of "Berücksichtigung vorhandener Basisrentenbeiträge" (Comb_bestMBVers_01, kept in
// Variablen.Rewe_bestRRVers_01): how the existing basic-pension contributions count.
enum BestehendeBasisrente { TeilDesLoesungsmodells = 0, TeilBestehenderAltersvorsorge = 1 };
// Whether the plan's regular contributions include the existing basic-pension contracts:
// they are part of the model (`bestMBVersRow`, the row of Comb_bestMBVers_01), above half a
// cent as the tariff overview tests them, and the plan has regular payments to carry them
// (`paymentsPerYear`, Variablen.Rewe_ZW_01; 0 is a single premium). The plan's total
// investment is then marked "*) Inklusive bereits bestehender Basisrentenverträge".
bool existingContractsCounted(int bestMBVersRow, double contributions, double paymentsPerYear);
// The current year, the first plan year: the year of the contract start, or, while none is
// set, the year of the date 14 days after today. The one rule every window and page uses.
int AktuellesJahr();
}  // namespace ZelvBASIS
