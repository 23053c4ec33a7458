#include "tax/ZelvEK.h"

#include "state/PlanBasis.h"
#include "platform/ModuleState.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/LawTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ZelvBASIS {

ZelvEKState ZelvEKVars;

namespace {
const platform::StateResetRegistrar resetZelvEK([] { ZelvEKVars = ZelvEKState{}; });


// The fraction dropped; 64 bits hold any amount the fields accept.
qint64 ganzeEuro(double x)
{
    if (std::isnan(x))
        return 0;
    const double t = std::trunc(x);
    // 2^63 itself is not a qint64: the bounds are the largest doubles inside the range.
    constexpr double lo = -9223372036854774784.0, hi = 9223372036854774784.0;
    return qint64(std::clamp(t, lo, hi));
}

// Existing basic-pension contributions: counted as existing provision, or as part of the
// solution model (not with a single premium), or not at all.
void bestehendeBasisrente(const FormChoices& fc)
{
    const double summe = Variablen.Rewe_BasisBtg_01 + Variablen.Rewe_BasisBtgG_01;
    switch (Variablen.Rewe_bestRRVers_01) {
    case TeilDesLoesungsmodells:
        Variablen.tempBasis = 0;
        Variablen.tempBL = Util::GleicherText(fc.Comb_ZW_01, u"Einmalbeitrag") ? 0 : summe;
        break;
    case TeilBestehenderAltersvorsorge:
        Variablen.tempBasis = summe;
        Variablen.tempBL = 0;
        break;
    default:
        Variablen.tempBasis = 0;
        Variablen.tempBL = 0;
        break;
    }
}

// Civil servants and directors with a pension promise carry a fictitious pension contribution.
bool fiktiveRente(const QString& berufsgruppe)
{
    return Util::GleicherText(berufsgruppe, u"Beamter") ||
           Util::GleicherText(berufsgruppe, u"SV-befr. GGF/Vorstand mit Zusage");
}

double steuerersparnis(double abzug) { return Util::Runden(abzug * SpitzSteuerSatz, 2); }
}  // namespace

VorsorgeEingaben VorsorgeEingabenOhneVertrag(const FormChoices& fc, double jahr)
{
    VorsorgeEingaben e;
    e.MitBEG = true;
    e.Altein = true;
    e.beamtet_1 = ZelvEKVars.beamtet_1;
    e.beamtet_2 = ZelvEKVars.beamtet_2;
    e.Jahr = jahr;
    e.SozEK = Variablen.Rewe_JBrutto_01;
    e.SozEKG = Variablen.Rewe_JBruttoG_01;
    e.SVPflicht = Variablen.Vore_SozPfl_01 == 0;
    e.KVTyp = fc.Comb_ArtKV_01;
    e.KVTypG = fc.Comb_ArtKVG_01;
    e.KVPVBasis_01 = Variablen.Rewe_KVPVBasis_01;
    e.KVPVBtr_02 = Variablen.Rewe_KVPVBtrG_01;
    e.JBasisBtg = Variablen.tempBasis;
    e.VWBtg = Variablen.Rewe_VWerk_01;
    e.VWBtgG = Variablen.Rewe_VWerkG_01;
    e.Hinzu = Variablen.Rewe_Hinzu_01;
    e.SonsVors = Variablen.Rewe_SonsVors_01;
    e.Veranlagung = fc.Comb_Veranl_01;
    e.ArtGrv = fc.Comb_ArtGRV_01;
    e.ArtGRVG = fc.Comb_ArtGRVG_01;
    e.FiktSV_1 = fiktiveRente(fc.Comb_BerufsGr_01);
    e.FiktSV_2 = fiktiveRente(fc.Comb_BerufsGG_01);
    e.SVPflichtG = Variablen.Vore_SozPflG_01 == 0;
    e.BLand = fc.Comb_BLand_01;
    e.PVKinder = fc.Chec_PVKinder_01;
    e.GRVIndividuell = Variablen.Rewe_GRV_01;
    e.GRVIndividuellG = Variablen.Rewe_GRVG_01;
    return e;
}

double ZuVersteuerndesEinkommen(const FormChoices& fc, int jahr, double vorsorgeAbzug)
{
    ZelvEKState& z = ZelvEKVars;
    const int personen = Veranlagungsfaktor();
    const double pauschWerb = ArbeitnehmerPauschbetrag(jahr);
    z.D_SozEKGes = GR_GesJahresEK();
    z.D_SonstEK = Variablen.Rewe_SonstEK_01;
    z.D_PauschWerb = Variablen.Rewe_JBruttoG_01 > 0 ? pauschWerb * personen : pauschWerb;
    z.D_Werbkost = std::max(z.D_PauschWerb, Util::AusleseC(fc.boxe_Werbkost_01));
    z.D_SondPausch = SonderausgabenPauschbetrag(jahr) * personen;
    z.D_Freibetrag = Variablen.Rewe_Freib_01;
    return z.D_SozEKGes + z.D_SonstEK - z.D_Werbkost - vorsorgeAbzug - z.D_SondPausch - z.D_Freibetrag;
}

void BestehendeBasisrente(const FormChoices& fc) { bestehendeBasisrente(fc); }

void ZelvEK()
{
    ZelvEKState& z = ZelvEKVars;
    YearTable& t = MorvikVerlauf;
    HMind = 0;
    HMind2 = 0;
    // The minimum rule belongs to the run, like the display values its first comparison fixes.
    Mindestregelung = false;

    const int n = BetrachtungsLZ();
    t.clearBeyondPeriod(n);
    if (!Variablen.Rewe_VersBeg_01.isValid() || !Variablen.Rewe_Gebdat_01.isValid())
        return;
    const int zeilen = RowsInUse(n);

    const FormChoicesFesthalten festhalten;
    const FormChoices fc = formChoices();
    bestehendeBasisrente(fc);
    const double Y = Variablen.Rewe_VersBeg_01.year();
    z.beamtet_1 = Util::GleicherText(fc.Comb_BerufsGr_01, u"Beamter");
    z.beamtet_2 = Util::GleicherText(fc.Comb_BerufsGG_01, u"Beamter");

    // Current year, with the 2010 health/care rule: the run's first comparison fixes the
    // display members of every law version.
    VorsorgeEingaben e = VorsorgeEingabenOhneVertrag(fc, Y);
    const VorsorgeLauf lauf(e);
    z.GuenstVorteil = Guenstiger(e, lauf);
    z.VAAkt = z.GuenstVorteil;
    Variablen.Rewe_VAAktuell_01 = z.GuenstVorteil + Erg2004Alt;

    z.D_VAA = Variablen.Rewe_VAAktuell_01;
    const double zvE = ZuVersteuerndesEinkommen(fc, int(Y), z.D_VAA);
    if (Variablen.Rewe_ZVE_01 == 0)
        Variablen.Rewe_ZVE_01 = zvE;
    z.D_ZVE = ganzeEuro(Variablen.Rewe_ZVE_01);

    // The run's first income-tax computation fixes the top rate.
    Einkommensteuer(int(Y), double(z.D_ZVE), Util::GleicherText(fc.Comb_KiStpfl_01, u"Ja"), Variablen.Rewe_Kindfrei_01,
                    fc.Comb_Veranl_01, fc.Comb_BLand_01);
    Variablen.Rewe_SpSteuer_01 = SpitzSteuerSatz;
    z.D_ZVERed = ganzeEuro(z.D_ZVE - AnsetzProzent * Offen2010);

    z.VAAkt = z.GuenstVorteil;
    if (zeilen > 0) {
        t(0, Col::Year) = Y;
        t(0, Col::CurOldLawDeduction) = Erg2004Alt;
        t(0, Col::CurBestDeduction) = z.VAAkt + Erg2004Alt;
        t(0, Col::CurDeductionGain) = z.VAAkt;
        t(0, Col::CurTaxSaving) = steuerersparnis(z.VAAkt);
    }

    // Every year of the period without the 2010 rule; the law versions are compared
    // whatever the retirement-income-law choice says.
    z.Altein = !Util::GleicherText(fc.Comb_AltEink_01, u"Nein");
    e.MitBEG = false;
    z.GuenstVorteil = Guenstiger(e, lauf);
    z.LetztVAA = z.GuenstVorteil;
    z.VAA = z.GuenstVorteil + Erg2004Alt;
    if (zeilen > 0) {
        t(0, Col::BaseYear) = Y;
        t(0, Col::BaseOldLawDeduction) = Erg2004Alt;
        t(0, Col::BaseBestDeduction) = z.GuenstVorteil + Erg2004Alt;
        t(0, Col::BaseDeductionGain) = z.GuenstVorteil;
        t(0, Col::BaseTaxSaving) = steuerersparnis(z.GuenstVorteil);
        t(0, Col::BaseCumTaxSaving) = t(0, Col::BaseTaxSaving);
    }
    z.AktSteuerVorteil = z.Altein ? steuerersparnis(z.VAA) : 0;
    // The other provision expenses the tax result windows show: the current year's, before
    // the later years overwrite what the law versions leave.
    z.SonstVA2004 = Verbleib2004;
    z.SonstVa2006 = Verbleib2006;

    for (int r = 1; r < zeilen; ++r) {
        e.Jahr = Y + r;
        const double a = Guenstiger(e, lauf);
        z.LetztVAA = z.LetztVAA + a;
        z.VAAkt = a;
        z.AktSteuerVorteil = z.AktSteuerVorteil + a * SpitzSteuerSatz;
        t(r, Col::Year) = Y + r;
        t(r, Col::BaseYear) = Y + r;
        t(r, Col::BaseOldLawDeduction) = Erg2004Alt;
        t(r, Col::BaseBestDeduction) = a + Erg2004Alt;
        t(r, Col::BaseDeductionGain) = z.VAAkt;
        t(r, Col::BaseTaxSaving) = steuerersparnis(z.VAAkt);
        t(r, Col::BaseCumTaxSaving) = t(r - 1, Col::BaseCumTaxSaving) + steuerersparnis(z.VAAkt);
    }
}

}  // namespace ZelvBASIS
