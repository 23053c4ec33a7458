// Individuell: the adviser's own course of regular payments (rising by a chosen rate), a
// single premium, extra payments and the reinvested tax savings of the year before.
#include "plan/PlanModelle.h"
#include "plan/PlanResults.h"
#include "state/Util.h"

namespace ZelvBASIS {

void IndividuellZuruecksetzen(YearTable& t)
{
    BeitragsSumInd = FoerderungInd = Ind_Beitrag_Erst = Ind_Beitrag_letzt = 0;
    t.clearIndividuell();
}

void ModellIndividuell(const PlanLauf& l, const Abzugsvergleich& vergleich, YearTable& t)
{
    IndividuellZuruecksetzen(t);
    const double s = l.s();
    const int n = l.n;
    double p = l.IndBtr + s;
    for (int r = 0; r < n; ++r) {
        Zahlungen z;
        z.Jahr = l.Y0 + r;
        if (r == 0) {
            t(0, Col::IndExtraPayment) = l.Ebtg1 + l.IndEB;
            z.Anz1 = l.A;
            z.Zuzahlung = t(0, Col::IndExtraPayment);
            z.Betrag1 = p;
            const Abzug a = vergleich(z);
            Ind_Beitrag_Erst = p - s;
            t(0, Col::IndInstalment) = Ind_Beitrag_Erst;
            t(0, Col::IndYearContribution) = l.A * Ind_Beitrag_Erst + l.B;
            t(0, Col::IndCumContribution) = t(0, Col::IndYearContribution);
            t(0, Col::IndCumExtraPayment) = t(0, Col::IndExtraPayment);
            t(0, Col::IndBestDeduction) = a.vorteil + a.alt;
            t(0, Col::IndDeductionGain) = a.vorteil;
            t(0, Col::IndTaxSaving) = Util::Runden(a.vorteil * l.R, 2);
            t(0, Col::IndCumTaxSaving) = t(0, Col::IndTaxSaving);
            continue;
        }

        const double wieder = t(r - 1, Col::IndNoReinvest) == 0 ? t(r - 1, Col::IndTaxSaving) : 0;
        t(r, Col::IndReinvestedSaving) = wieder;
        // The own part stays as entered; the year pays it with the saving it reinvests now,
        // and nothing when that is below 0. The sum of own parts then takes minus the saving,
        // so together with the reinvested savings it counts what went in.
        const double bezahlt = t.paidExtra(r);
        const double extra = bezahlt > 0 ? t(r, Col::IndExtraPayment) : -wieder;
        // The year's extra payment and reinvested saving count in every row's comparison,
        // the last row's too, as they count in the sums.
        z.Zuzahlung = bezahlt;
        const double vorher = t(r - 1, Col::IndInstalment);
        const PlanLauf::Zeile zeile = l.zeile(r);
        double beitrag;
        Abzug a;
        if (zeile == PlanLauf::Mitte || zeile == PlanLauf::LetzteVoll) {
            p = AufZehntel((p - s) * (1 + l.BtrDyn)) + s;
            z.Anz1 = l.A;
            z.Anz2 = l.T;
            z.Betrag1 = p;
            z.Betrag2 = vorher;
            a = vergleich(z);
            t(r, Col::IndInstalment) = p - s;
            beitrag = l.A * (p - s) + l.T * vorher + l.B;
        } else if (zeile == PlanLauf::LetzteUnbezahlt) {
            z.Anz1 = l.A;
            z.Betrag1 = vorher;
            a = vergleich(z);
            t(r, Col::IndInstalment) = 0;
            beitrag = l.A * vorher + l.B;
        } else {
            z.Anz2 = l.T;
            z.Betrag2 = p;
            a = vergleich(z);
            t(r, Col::IndInstalment) = p - s;
            beitrag = l.T * (p - s + s);
        }
        t(r, Col::IndYearContribution) = beitrag;
        t(r, Col::IndCumContribution) = t(r - 1, Col::IndCumContribution) + beitrag;
        t(r, Col::IndCumExtraPayment) = t(r - 1, Col::IndCumExtraPayment) + extra;
        const bool ohneZahlung = l.Z == 0 && bezahlt == 0;
        t(r, Col::IndBestDeduction) = ohneZahlung ? 0 : a.vorteil + a.alt;
        t(r, Col::IndDeductionGain) = ohneZahlung ? 0 : a.vorteil;
        t(r, Col::IndTaxSaving) = ohneZahlung ? 0 : Util::Runden(a.vorteil * l.R, 2);
        t(r, Col::IndCumTaxSaving) = t(r - 1, Col::IndCumTaxSaving) + t(r, Col::IndTaxSaving);
        t(r, Col::IndCumReinvestedSaving) = t(r - 1, Col::IndCumReinvestedSaving) + wieder;
    }
    Ind_Beitrag_letzt = p - s;
    BeitragsSumInd = t(n - 1, Col::IndCumContribution) + t(n - 1, Col::IndCumExtraPayment) +
                     t(n - 1, Col::IndCumReinvestedSaving);
    FoerderungInd = t(n - 1, Col::IndCumTaxSaving);
}

}  // namespace ZelvBASIS
