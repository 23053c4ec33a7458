// Potential: the level amount per payment whose tax savings over the observation period
// pay for its contributions (within 10 euros).
#include <algorithm>
#include <array>
#include <cmath>

#include "plan/PlanModelle.h"
#include "plan/PlanResults.h"
#include "state/Util.h"

namespace ZelvBASIS {

double AufZehntel(double x) { return std::round(x * 10) / 10; }
double AufCent(double x) { return std::round(x * 100) / 100; }

namespace {

// One year course at instalment p (which carries s); fills columns 11-17 of rows 0..n-1.
void potentialLauf(const PlanLauf& l, double p, const Abzugsvergleich& vergleich, YearTable& t)
{
    const double s = l.s();
    const int n = l.n;
    for (int r = 0; r < n; ++r) {
        Zahlungen z;
        z.Jahr = l.Y0 + r;
        const PlanLauf::Zeile zeile = l.zeile(r);
        if (zeile == PlanLauf::Erste) {
            z.Anz1 = l.A;
            z.Betrag1 = p;
        } else if (zeile == PlanLauf::Mitte) {
            z.Anz1 = l.A;
            z.Anz2 = l.T;
            z.Betrag1 = p;
            z.Betrag2 = p;
        } else {
            z.Anz2 = zeile == PlanLauf::LetzteRest ? l.T : l.A;
            z.Betrag2 = zeile == PlanLauf::LetzteUnbezahlt ? 0 : p;
        }
        const Abzug a = vergleich(z);
        const double ersparnis = Util::Runden(a.vorteil * l.R, 2);

        double rate = p - s;
        double beitrag;
        if (zeile == PlanLauf::Erste) {
            beitrag = rate * l.A + l.B;
        } else if (zeile == PlanLauf::Mitte) {
            beitrag = rate * l.A + l.T * t(r - 1, Col::PotInstalment) + l.B;
        } else if (zeile == PlanLauf::LetzteVoll) {
            beitrag = t(r - 1, Col::PotInstalment) * l.A + l.B;
        } else if (zeile == PlanLauf::LetzteUnbezahlt) {
            // The flag says no payment falls into this year: neither the comparison nor
            // the contributions count one.
            rate = 0;
            beitrag = 0;
        } else {
            beitrag = (t(r - 1, Col::PotInstalment) + s) * l.T;
        }
        t(r, Col::PotInstalment) = rate;
        t(r, Col::PotYearContribution) = beitrag;
        t(r, Col::PotBestDeduction) = a.vorteil + a.alt;
        t(r, Col::PotTaxSaving) = ersparnis;
        if (r == 0) {
            t(r, Col::PotCumContribution) = beitrag;
            t(r, Col::PotDeductionGain) = a.vorteil;
            t(r, Col::PotCumTaxSaving) = ersparnis;
        } else {
            t(r, Col::PotCumContribution) = t(r - 1, Col::PotCumContribution) + beitrag;
            t(r, Col::PotDeductionGain) = Util::Runden(a.vorteil, 2);
            t(r, Col::PotCumTaxSaving) = t(r - 1, Col::PotCumTaxSaving) + ersparnis;
        }
    }
}

// Columns 11-17 of the rows in use, to put back the pass whose results are stored.
struct PotentialStand {
    double p = 0, C = 0, S = 0;
    std::array<std::array<double, 7>, YearTable::Rows> zeilen{};

    void merken(double pLauf, double cLauf, double sum, const YearTable& t, int n)
    {
        p = pLauf;
        C = cLauf;
        S = sum;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 7; ++c)
                zeilen[r][c] = t(r, Col::PotInstalment + c);
    }
    void zurueck(YearTable& t, int n) const
    {
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < 7; ++c)
                t(r, Col::PotInstalment + c) = zeilen[r][c];
    }
};

}  // namespace

void ModellPotential(const PlanLauf& l, const Abzugsvergleich& vergleich, YearTable& t)
{
    const double Z = l.Z;
    const double s = l.s();
    const int n = l.n;
    const double boden = l.m + s;  // the new contract itself never below the tariff minimum

    double p = -1080 / Z;
    double d = 1200 / Z;
    const int ende = static_cast<int>(1200 / Z);

    auto speichern = [&](double pLauf, double C, double S) {
        Pot_Beitrag = pLauf - s;
        BeitragsSumPot = C;
        FoerderungPot = S;
    };

    PotentialStand bei100;
    bool gespeichert100 = false;
    bool imBand = false;
    bool gerechnet = false;
    double pGerechnet = 0;
    for (int k = static_cast<int>(12 / Z); k <= ende; ++k) {
        p = std::max({0.0, Util::Round(p + d, 1), boden});
        // A pass with the instalment of the pass before gives the same rows again.
        if (!gerechnet || p != pGerechnet) {
            potentialLauf(l, p, vergleich, t);
            gerechnet = true;
            pGerechnet = p;
        }
        const double S = t(n - 1, Col::PotCumTaxSaving);
        const double C = t(n - 1, Col::PotCumContribution);
        if (S < C - 10) {
            p = AufCent(std::max(p - d, boden));
            d = d / 10;
        } else if (!(C + 10 < S)) {
            speichern(pGerechnet, C, S);
            imBand = true;
            break;
        }
        if (k == 100) {
            // The results and the year rows come from this same pass.
            speichern(pGerechnet, C, S);
            bei100.merken(pGerechnet, C, S, t, n);
            gespeichert100 = true;
        }
    }
    if (!imBand && gespeichert100)
        bei100.zurueck(t, n);
}

}  // namespace ZelvBASIS
