#include "tax/Einkommensteuer.h"

#include "platform/ModuleState.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/LawTables.h"

#include <algorithm>
#include <cmath>

namespace ZelvBASIS {

EinkommensteuerState EinkommensteuerVars;

namespace {
const platform::StateResetRegistrar resetEinkommensteuer([] { EinkommensteuerVars = EinkommensteuerState{}; });

constexpr double SpitzenBasis = 100;   // the top rate is the tax on the last 100 euros

// Tariff of one block; y and z of zones 2 and 3 go to the given working values.
double tarif(const TarifBlock& t, double x, double& y, double& z)
{
    if (x <= t.G)
        return 0;
    if (x <= t.B2) {
        y = (x - t.G) / 10000;
        return std::round((y * t.a + t.eingang2) * y);
    }
    if (x <= t.B3) {
        z = (x - t.B2) / 10000;
        return (z * t.b + t.eingang3) * z + t.c;
    }
    if (x <= t.B4)
        return t.satz4 * x - t.d;
    return t.satz5 * x - t.e;
}

// One evaluation: the per-person base p cut to whole euros, taxed, times the factor and
// cut to whole euros again.
void bewerte(const TarifBlock& t, double p, double V, double& hilf, double& steuer, double& y, double& z)
{
    hilf = std::round(p - 0.5);
    steuer = std::round(tarif(t, hilf, y, z) * V - 0.4999);
}

double soli(const SoliParameter& p, double S, double grenze)
{
    if (!(grenze < S))
        return 0;
    return Util::Abrunden(std::max(0.0, std::min(p.uebergang * (S - grenze), p.satz * S)), 2);
}
}  // namespace

double EK_Tarif(int Jahr, double x)
{
    EinkommensteuerState& s = EinkommensteuerVars;
    return tarif(TarifBlockFuer(Jahr), x, s.EK_Y, s.EK_Z);
}

double KirchStSatz(const QString& BLand, bool pflichtig)
{
    if (!pflichtig)
        return 0;
    if (BLand == QLatin1String("Bayern") || BLand == QStringLiteral("Baden-Württemberg"))
        return 0.08;
    return 0.09;
}

double Einkommensteuer(int Jahr, double zvE, bool KiStPflichtig, double Kinderfreibetraege,
                       const QString& /*Veranlagung*/, const QString& BLand)
{
    EinkommensteuerState& s = EinkommensteuerVars;
    const TarifBlock& t = TarifBlockFuer(Jahr);
    const SoliParameter& sp = SoliFuer(Jahr);
    const int personen = Veranlagungsfaktor();
    const double V = personen;
    const double P = zvE / V;
    const double kirchensatz = KirchStSatz(BLand, KiStPflichtig);

    bewerte(t, P, V, s.EK_Hilf, s.EK_Steuer, s.EK_Y, s.EK_Z);
    // The child allowance belongs to the assessment like the income: under splitting each
    // person's share is half of it.
    s.Kinderfreibetrag = Kinderfreibetraege * t.KFB;
    bewerte(t, P - s.Kinderfreibetrag / V, V, s.EK_Hilf2, s.EK_Steuer2, s.EK_Y, s.EK_Z);

    s.SoliMin = sp.freigrenzeProPerson * personen;
    s.Soli = soli(sp, s.EK_Steuer2, s.SoliMin);
    s.KiSt = Util::Abrunden(kirchensatz * s.EK_Steuer2, 2);
    s.Gesamtsteuer = s.EK_Steuer + s.Soli + s.KiSt;
    s.DurchschnittsStSatz = zvE != 0 ? s.Gesamtsteuer / zvE : 0;

    bewerte(t, P - SpitzenBasis / V, V, s.EK_Hilf3, s.EK_Steuer3, s.EK_Y2, s.EK_Z2);
    bewerte(t, P - SpitzenBasis / V - s.Kinderfreibetrag / V, V, s.EK_Hilf4, s.EK_Steuer4, s.EK_Y2, s.EK_Z2);

    s.Soli2 = soli(sp, s.EK_Steuer4, s.SoliMin);
    s.KiSt2 = Util::Abrunden(kirchensatz * s.EK_Steuer4, 2);
    s.Gesamtsteuer2 = s.EK_Steuer3 + s.Soli2 + s.KiSt2;

    if (s.HMind2 == 0) {
        s.D_Gesamtsteuer = s.Gesamtsteuer;
        s.D_Gesamtsteuer2 = s.Gesamtsteuer2;
        s.SpitzSteuerSatz = (s.Gesamtsteuer - s.Gesamtsteuer2) / SpitzenBasis;
        Variablen.Rewe_SpSteuer_01 = s.SpitzSteuerSatz;
        s.HMind2 = 1;
    }
    return s.SpitzSteuerSatz;
}

}  // namespace ZelvBASIS
