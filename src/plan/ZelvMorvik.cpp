#include "plan/ZelvMorvik.h"

#include <algorithm>
#include <cmath>

#include "plan/PlanResults.h"
#include "social/Tarife.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

namespace ZelvBASIS {

namespace {


// One deduction comparison of the run: the fixed arguments, and the row's own.
Abzug vergleichen(VorsorgeEingaben& e, const VorsorgeLauf& lauf, const Zahlungen& z)
{
    e.Jahr = z.Jahr;
    e.AnzMonBasisNeu = z.Anz1;
    e.AnzMonBasisNeu2 = z.Anz2;
    e.Zuzahlung = z.Zuzahlung;
    e.MBasisBtgNeu = z.Betrag1;
    e.MBasisBtgNeu2 = z.Betrag2;
    Abzug a;
    a.vorteil = Guenstiger(e, lauf);
    a.alt = Erg2004Alt;
    VAAkt = a.vorteil;
    return a;
}

void potentialDynamikNull()
{
    Pot_Beitrag = BeitragsSumPot = FoerderungPot = 0;
    Dyn_BeitragErst = Dyn_BeitragLetzt = Dyn_DynSatz = BeitragsSumDyn = FoerderungDyn = 0;
}

}  // namespace

Zahlungsaufteilung ZahlungenAufteilen(double Z, int M)
{
    if (Z == 0)
        return {0, 0};
    if (Z == 12)
        return {13.0 - M, 12 - (13.0 - M)};
    if (Z == 1)
        return {1, 0};
    if (Z == 2)
        return M > 6 ? Zahlungsaufteilung{1, 1} : Zahlungsaufteilung{2, 0};
    if (Z == 4) {
        if (M > 9)
            return {1, 3};
        if (M > 6)
            return {2, 2};
        if (M > 3)
            return {3, 1};
        return {4, 0};
    }
    return {0, 0};
}

double HilfsZVERunden(double summe) { return std::round(summe - 0.004992); }

void ZelvMorvik(const QString& Auswahl)
{
    const bool alle = !Util::GleicherText(Auswahl, u"Ind");
    if (!Variablen.Rewe_VersBeg_01.isValid() || !Variablen.Rewe_Gebdat_01.isValid()) {
        // Without the contract start or the birth date there is no year to compute.
        if (alle) {
            MorvikVerlauf.clearPotentialDynamik();
            potentialDynamikNull();
        }
        IndividuellZuruecksetzen(MorvikVerlauf);
        return;
    }

    const FormChoicesFesthalten festhalten;
    const FormChoices fc = formChoices();
    const double Z = Variablen.Rewe_ZW_01;

    // Preamble.
    Altein = !Util::GleicherText(fc.Comb_AltEink_01, u"Nein");
    // The edition's provider, as every caller passes it: the provider list only names it, and
    // its name would leave the minimum contribution as an earlier term had it.
    Tarife::Tarifwerte(Variablen.Produktgeber, fc.Comb_Tarif_01, Z, GR_VBegAlter());
    const QDate& beginn = Variablen.Rewe_VersBeg_01;
    const double Y0 = beginn.year();
    const Zahlungsaufteilung at = ZahlungenAufteilen(Z, beginn.month());
    AnzMonateBasisNeu = at.A;

    // The comparisons of the run: those of the year without a contract, without the 2010
    // health/care rule and with the law comparison as chosen. The current year's compares
    // with tempBasis as it stands before this run recomputes it. The rows set the year and
    // the new payments.
    VorsorgeEingaben e = VorsorgeEingabenOhneVertrag(fc, Y0);
    e.MitBEG = false;
    e.Altein = Altein;
    const VorsorgeLauf vorsorge(e);

    Zahlungen aktuell;
    aktuell.Jahr = Y0;
    aktuell.Anz1 = at.A;
    vergleichen(e, vorsorge, aktuell);
    GuenstVorteil = VAAkt;

    VAA = GuenstVorteil + Erg2004Alt;
    HilfsZVE = HilfsZVERunden(ZuVersteuerndesEinkommen(fc, int(Y0), VAA));
    if (Variablen.Rewe_ZVE_01 == 0)
        Variablen.Rewe_ZVE_01 = HilfsZVE;

    Einkommensteuer(static_cast<int>(Y0), static_cast<double>(D_ZVE), Util::GleicherText(fc.Comb_KiStpfl_01, u"Ja"),
                    Variablen.Rewe_Kindfrei_01, fc.Comb_Veranl_01, fc.Comb_BLand_01);
    Variablen.Rewe_SpSteuer_01 = SpitzSteuerSatz;
    BestehendeBasisrente(fc);
    e.JBasisBtg = Variablen.tempBasis;  // the model rows count it as recomputed

    PlanLauf lauf;
    lauf.Z = Z;
    lauf.A = at.A;
    lauf.T = at.T;
    lauf.Y0 = Y0;
    lauf.B = Variablen.tempBL;
    lauf.m = Tarife::Mindestbeitrag;
    lauf.R = SpitzSteuerSatz;
    lauf.n = BetrachtungsLZ();
    lauf.L = Tarife::Tariflaufzeit();
    lauf.LetztJahrBtg = Variablen.LetztJahrBtg;
    lauf.IndBtr = Variablen.Rewe_IndBtr_01;
    lauf.BtrDyn = Variablen.Rewe_BtrDyn_01;
    lauf.IndEB = Variablen.Rewe_IndEB_01;
    lauf.Ebtg1 = Variablen.vore_Ebtg[1];
    // A period outside the table runs no model.
    const bool imTabellenbereich = lauf.n >= 1 && lauf.n <= YearTable::Rows;

    const Abzugsvergleich vergleich = [&e, &vorsorge](const Zahlungen& z) { return vergleichen(e, vorsorge, z); };

    YearTable& t = MorvikVerlauf;
    if (alle) {
        t.clearPotentialDynamik();
        const bool auslassen = AktSteuerVorteil == 0 || Z == 0 || Util::GleicherText(fc.Comb_AltEink_01, u"Nein");
        if (auslassen || !imTabellenbereich) {
            potentialDynamikNull();
        } else {
            ModellPotential(lauf, vergleich, t);
            if (!Util::GleicherText(Variablen.Produktgeber, u"Korbelia"))
                ModellDynamik(lauf, vergleich, t);
        }
    }
    if (imTabellenbereich)
        ModellIndividuell(lauf, vergleich, t);
    else
        IndividuellZuruecksetzen(t);
}

}  // namespace ZelvBASIS
