// Dynamik: an amount per payment rising 3 % every contract year; the search looks for the
// first-year amount whose tax savings over the period pay for its contributions.
#include <algorithm>

#include "plan/PlanModelle.h"
#include "plan/PlanResults.h"
#include "state/Util.h"

namespace ZelvBASIS {

namespace {

constexpr int VorsucheVersuche = 20;
constexpr int Versuche = 60;

// One year course starting with instalment p (carrying s); fills columns 18-24 and
// returns the instalment of the last row.
double dynamikLauf(const PlanLauf& l, double p, const Abzugsvergleich& vergleich, YearTable& t)
{
    const double s = l.s();
    const int n = l.n;
    for (int r = 0; r < n; ++r) {
        Zahlungen z;
        z.Jahr = l.Y0 + r;
        const PlanLauf::Zeile zeile = l.zeile(r);
        // The last row as a full contract year is computed as a middle row.
        const bool wieMitte = zeile == PlanLauf::Mitte || zeile == PlanLauf::LetzteVoll;
        double beitrag;
        const double vorher = r > 0 ? t(r - 1, Col::DynInstalment) : 0;
        if (zeile == PlanLauf::Erste) {
            z.Anz1 = l.A;
            z.Betrag1 = p;
        } else if (wieMitte) {
            p = AufZehntel((p - s) * (1 + DynSatz)) + s;
            z.Anz1 = l.A;
            z.Anz2 = l.T;
            z.Betrag1 = p;
            z.Betrag2 = vorher;
        } else if (zeile == PlanLauf::LetzteUnbezahlt) {
            p = AufZehntel(p);
            z.Anz1 = l.A;
            z.Betrag1 = p;
        } else {
            z.Anz2 = l.T;
            z.Betrag2 = p;
        }
        const Abzug a = vergleich(z);
        const double rate = p - s;
        if (zeile == PlanLauf::Erste) {
            Dyn_BeitragErst = rate;
            beitrag = l.A * rate + l.B;
        } else if (wieMitte) {
            beitrag = l.A * rate + l.T * vorher + l.B;
        } else if (zeile == PlanLauf::LetzteUnbezahlt) {
            beitrag = l.A * vorher + l.B;
        } else {
            beitrag = l.T * vorher + l.T * s;
        }
        const double ersparnis = Util::Runden(a.vorteil * l.R, 2);
        t(r, Col::DynInstalment) = rate;
        t(r, Col::DynYearContribution) = beitrag;
        t(r, Col::DynBestDeduction) = a.vorteil + a.alt;
        t(r, Col::DynDeductionGain) = a.vorteil;
        t(r, Col::DynTaxSaving) = ersparnis;
        t(r, Col::DynCumContribution) = r == 0 ? beitrag : t(r - 1, Col::DynCumContribution) + beitrag;
        t(r, Col::DynCumTaxSaving) = r == 0 ? ersparnis : t(r - 1, Col::DynCumTaxSaving) + ersparnis;
    }
    return p;
}

}  // namespace

void ModellDynamik(const PlanLauf& l, const Abzugsvergleich& vergleich, YearTable& t)
{
    const double Z = l.Z;
    const double s = l.s();
    const int n = l.n;
    const double boden = l.m + s;  // the new contract itself never below the tariff minimum

    // Pre-search: an instalment equal to the start year's tax saving per payment.
    double p = 1200 / Z + s;
    double q = 0;
    bool angenommen = false;
    for (int versuch = 0; versuch < VorsucheVersuche; ++versuch) {
        p = std::max(AufZehntel(p), boden);
        Zahlungen z;
        z.Jahr = l.Y0;
        z.Anz1 = l.A;
        z.Betrag1 = p;
        const double g = vergleich(z).vorteil;
        const double e = p - Util::Runden(g * l.R, 2) / Z;
        if (e >= -0.1 && e <= 0.1) {
            q = p - s;
            angenommen = true;
            break;
        }
        p = AufZehntel(std::max(boden, g * l.R / Z));
    }
    if (!angenommen)
        q = std::max(p, boden);

    DynSatz = 0.03;

    bool gesenkt = false;
    bool gerechnet = false;
    double pStart = 0, pEnde = 0;
    for (int versuch = 1;; ++versuch) {
        // An attempt with the start instalment of the attempt before gives the same rows.
        if (!gerechnet || p != pStart) {
            pStart = p;
            pEnde = dynamikLauf(l, p, vergleich, t);
            gerechnet = true;
        }
        Dyn_BeitragLetzt = pEnde - s;
        const double S = BeitragsSumDyn = t(n - 1, Col::DynCumContribution);
        const double F = FoerderungDyn = t(n - 1, Col::DynCumTaxSaving);
        if (versuch == Versuche)
            break;
        if (F < S - 10) {
            p = std::max(q - 1, boden);
            q = p;
            gesenkt = true;
        } else if (S + 10 < F) {
            if (gesenkt)
                break;
            const double schritt = S + 10000 < F ? 100 : S + 1000 < F ? 10 : S + 500 < F ? 5 : 1;
            p = q + schritt;
            q = p;
        } else {
            break;
        }
    }
}

}  // namespace ZelvBASIS
