#pragma once
// The three solution models of the plan calculation. Each model fills its block of the
// year table and its results; the deduction comparison of a year reaches it through a
// seam, so the searches can run against a simple stand-in.
#include <functional>

#include "state/YearTable.h"

namespace ZelvBASIS {

// What a model row sets itself in one deduction comparison; every other argument is
// fixed for the run.
struct Zahlungen {
    double Jahr = 0;
    double Anz1 = 0;       // payments at Betrag1
    double Anz2 = 0;       // payments at Betrag2
    double Zuzahlung = 0;  // lump sum of the year
    double Betrag1 = 0;
    double Betrag2 = 0;
    bool operator==(const Zahlungen&) const = default;
};

// Result of one comparison: the gain over the old 2004 law (with the law comparison off,
// the general rule's deduction) and the old-law deduction the same call left.
struct Abzug {
    double vorteil = 0;
    double alt = 0;
};

using Abzugsvergleich = std::function<Abzug(const Zahlungen&)>;

// The values of one run that all models share (symbols as in the year table's notes).
struct PlanLauf {
    double Z = 0;   // payments per year (0: single premium)
    double A = 0;   // payments of a contract year in the calendar year it begins
    double T = 0;   // its payments in the following calendar year
    double Y0 = 0;  // start year
    double B = 0;   // existing basic-pension contributions counted in the model, per year
    double m = 0;   // tariff minimum per payment
    double R = 0;   // top marginal tax rate
    int n = 0;      // observation period, rows 0..n-1
    int L = 0;      // tariff term in years
    bool LetztJahrBtg = false;
    // Individuell inputs.
    double IndBtr = 0;  // amount per payment in the first contract year
    double BtrDyn = 0;  // yearly increase, a fraction
    double IndEB = 0;   // single premium
    double Ebtg1 = 0;   // first year's own extra payment

    double s() const { return B / (Z < 1 ? 1 : Z); }
    // What row r of the course holds. The last row (n >= 2) is a full contract year, a
    // year the flag says is unpaid, or the carry-over payments of the final contract year.
    enum Zeile { Erste, Mitte, LetzteVoll, LetzteUnbezahlt, LetzteRest };
    Zeile zeile(int r) const
    {
        if (r == 0)
            return Erste;
        if (r < n - 1)
            return Mitte;
        if (T == 0 && n == L)
            return LetztJahrBtg ? LetzteVoll : LetzteUnbezahlt;
        return LetzteRest;
    }
};

// Amounts per payment: one decimal, and whole cents, halves away from zero.
double AufZehntel(double x);
double AufCent(double x);

// The searches and the Individuell course. Each expects 1 <= n <= 51.
void ModellPotential(const PlanLauf& lauf, const Abzugsvergleich& vergleich, YearTable& t);
void ModellDynamik(const PlanLauf& lauf, const Abzugsvergleich& vergleich, YearTable& t);
// Clears the Individuell results and the columns every run recomputes (rows 0-49).
void IndividuellZuruecksetzen(YearTable& t);
void ModellIndividuell(const PlanLauf& lauf, const Abzugsvergleich& vergleich, YearTable& t);

}  // namespace ZelvBASIS
