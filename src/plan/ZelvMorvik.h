#pragma once
// The plan calculation: from the current inputs the year table of the three solution
// models and their results.
#include <QString>

#include "plan/PlanModelle.h"

namespace ZelvBASIS {

// "Ind" (any letter case) computes the preamble and the Individuell model only; any other
// selection computes all three models. Reads the values ZelvEK left.
void ZelvMorvik(const QString& Auswahl);

// Payments of a contract year starting in month M in its first calendar year (A) and in
// the next (T), for Z payments a year.
struct Zahlungsaufteilung {
    double A = 0;
    double T = 0;
};
Zahlungsaufteilung ZahlungenAufteilen(double Z, int M);

// The auxiliary taxable income from its unrounded sum.
double HilfsZVERunden(double summe);

}  // namespace ZelvBASIS
