#pragma once
// The current-year income and tax situation without a new contract; opens every
// calculation run.
#include <QtGlobal>

#include "tax/Vorsorge.h"

struct FormChoices;

namespace ZelvBASIS {

struct ZelvEKState {
    // Income build-up of the base year.
    double D_SozEKGes = 0;    // household gross income
    double D_SonstEK = 0;     // other income
    double D_PauschWerb = 0;  // lump sum for income-related expenses
    double D_Werbkost = 0;    // the larger of the lump sum and the entered expenses
    double D_VAA = 0;         // deductible provision expenses of the base year
    double D_SondPausch = 0;  // lump sum for special expenses
    double D_Freibetrag = 0;
    qint64 D_ZVE = 0;         // taxable income, whole euros
    qint64 D_ZVERed = 0;      // taxable income less the deductible share of the room still open
    // Advantages of the existing provision.
    bool beamtet_1 = false, beamtet_2 = false;
    bool Altein = false;          // the retirement-income law's advantages are counted
    double GuenstVorteil = 0;     // base year, without the 2010 health/care rule
    double VAAkt = 0;             // last year compared
    double VAA = 0;               // GuenstVorteil + the old-law deduction of that comparison
    double LetztVAA = 0;          // sum of the advantages over the observation period
    double AktSteuerVorteil = 0;  // tax-advantage indicator; the plan tests it for 0
    // Other provision expenses of the 2004 and 2006 versions in the current year, as the
    // result windows show them.
    double SonstVA2004 = 0;
    double SonstVa2006 = 0;
};
extern ZelvEKState ZelvEKVars;

inline double& D_SozEKGes = ZelvEKVars.D_SozEKGes;
inline double& D_SonstEK = ZelvEKVars.D_SonstEK;
inline double& D_PauschWerb = ZelvEKVars.D_PauschWerb;
inline double& D_Werbkost = ZelvEKVars.D_Werbkost;
inline double& D_VAA = ZelvEKVars.D_VAA;
inline double& D_SondPausch = ZelvEKVars.D_SondPausch;
inline double& D_Freibetrag = ZelvEKVars.D_Freibetrag;
inline qint64& D_ZVE = ZelvEKVars.D_ZVE;
inline qint64& D_ZVERed = ZelvEKVars.D_ZVERed;
inline bool& beamtet_1 = ZelvEKVars.beamtet_1;
inline bool& beamtet_2 = ZelvEKVars.beamtet_2;
inline bool& Altein = ZelvEKVars.Altein;
inline double& GuenstVorteil = ZelvEKVars.GuenstVorteil;
inline double& VAAkt = ZelvEKVars.VAAkt;
inline double& VAA = ZelvEKVars.VAA;
inline double& LetztVAA = ZelvEKVars.LetztVAA;
inline double& AktSteuerVorteil = ZelvEKVars.AktSteuerVorteil;
inline double& SonstVA2004 = ZelvEKVars.SonstVA2004;
inline double& SonstVa2006 = ZelvEKVars.SonstVa2006;

// The inputs of a deduction comparison for the year without a new contract, from Variablen,
// the form and the civil-servant flags of the last run: the 2010 health/care rule on and
// the law versions compared (callers change what differs for them).
VorsorgeEingaben VorsorgeEingabenOhneVertrag(const FormChoices& fc, double Jahr);

// The taxable-income build-up of the start year, shared by the current-year evaluation
// and the plan's preamble, with the lump sums of the year: sets D_SozEKGes, D_SonstEK, D_PauschWerb, D_Werbkost,
// D_SondPausch and D_Freibetrag and returns the household income less the deductions and
// the given deductible provision expenses, unrounded. The lump sums count the assessed
// persons by the assessment factor (an unset assessment counts as single). The tax-free
// occupational pension contribution is not deducted here: the gross income it reads
// already excludes it.
double ZuVersteuerndesEinkommen(const FormChoices& fc, int jahr, double vorsorgeAbzug);

// Variablen.tempBasis and Variablen.tempBL by the choice how existing basic-pension
// contributions count (the plan calculation's preamble applies the same rule).
void BestehendeBasisrente(const FormChoices& fc);

// One run: resets the run flags (HMind, HMind2) and the minimum rule, clears the year
// table beyond the period, computes the base year's taxable income and tax (fixing the
// run's top rate and minimum rule) and writes columns 0-10 for every year of the period.
// A period outside 1..51 writes no rows; unset birth date or contract start end the run
// after the clearing.
void ZelvEK();

}  // namespace ZelvBASIS
