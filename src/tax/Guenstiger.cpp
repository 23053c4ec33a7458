/*
 * Works out by how much a newer deduction result exceeds the one from the original 2004
 * calculation. The overloads funnel into the one taking a VorsorgeLauf, which builds a single
 * VorsorgeFall and hands it to each evaluation in turn. Results stay in GuenstigerVars, where
 * HMind carries over from call to call.
 */
#include "tax/Guenstiger.h"

#include "platform/ModuleState.h"
#include "state/PlanBasis.h"
#include "state/Variablen.h"
#include "tax/LawTables.h"

#include <algorithm>

namespace ZelvBASIS {

GuenstigerState GuenstigerVars;

namespace {
const platform::StateResetRegistrar resetGuenstiger([] { GuenstigerVars = GuenstigerState{}; });
}  // namespace

double Guenstiger(const VorsorgeEingaben& e)
{
    const VorsorgeLauf lauf(e);
    return Guenstiger(e, lauf);
}

double Guenstiger(const VorsorgeEingaben& e, const VorsorgeLauf& lauf)
{
    GuenstigerState& g = GuenstigerVars;
    VorsorgeFall f(e, lauf);
    f.imVergleich = true;
    // Cleared before the first evaluation because all of them receive this same f.
    if (Variablen.Rewe_bestRRVers_01 != TeilBestehenderAltersvorsorge) {
        f.J = 0;
        f.JG = 0;
    }

    g.Erg2004Alt = GuenstigerVorsorge2004Original(f);
    // Here Ergallg is returned as it stands, without subtracting Erg2004Alt, and the HMind step is
    // not reached.
    if (!e.Altein) {
        g.Ergallg = GuenstigerVorsorgeallg(f);
        VergleichAbschliessen(f);
        return g.Ergallg;
    }

    const double e2004 = GuenstigerVorsorge2004(f);
    const double e2006 = GuenstigerVorsorge2006(f);
    g.Erg2005 = GuenstigerVorsorge2005(f);
    g.Erg2010 = GuenstigerVorsorge2010(f);
    VergleichAbschliessen(f);
    const bool mindest = e2004 < e2006;
    g.Erg2004Neu = mindest ? e2006 : e2004;
    g.Absetzbar2004 = g.Erg2004Neu;
    // The first call to get here with HMind at 0 records Mindestregelung; later calls keep it
    // while HMind is 1.
    if (g.HMind == 0) {
        g.Mindestregelung = mindest;
        g.HMind = 1;
    }
    // With 3200, 3500 and 3400 against an old 3000 the gain is 500, otherwise 3400 - 3000 = 400; a
    // negative result is not cut to 0.
    if (AltesRechtImVergleich(f.jahr))
        return std::max({g.Erg2004Neu, g.Erg2005, g.Erg2010}) - g.Erg2004Alt;
    return g.Erg2010 - g.Erg2004Alt;
}

double Guenstiger(bool MitBEG, bool Altein, bool beamtet_1, bool beamtet_2, double Jahr, double AnzMonBasisNeu,
                  double AnzMonBasisNeu2, double SozEK, double SozEKG, bool SVPflicht, const QString& KVTyp,
                  const QString& KVTypG, double KVPVBasis_01, double KVPVBtr_02, double JBasisBtg, double JBasisBtgG,
                  double Zuzahlung, double MBasisBtgNeu, double MBasisBtgNeu2, double VWBtg, double VWBtgG,
                  double Hinzu, double SonsVors, const QString& Veranlagung, const QString& ArtGrv,
                  const QString& ArtGRVG, bool FiktSV_1, bool FiktSV_2, bool SVPflichtG, const QString& BLand,
                  bool PVKinder)
{
    // Values bind by position, so their order must match VorsorgeEingaben; the last two come from
    // Variablen, not from the caller.
    return Guenstiger(VorsorgeEingaben{MitBEG, Altein, beamtet_1, beamtet_2, Jahr, AnzMonBasisNeu, AnzMonBasisNeu2,
                                       SozEK, SozEKG, SVPflicht, KVTyp, KVTypG, KVPVBasis_01, KVPVBtr_02, JBasisBtg,
                                       JBasisBtgG, Zuzahlung, MBasisBtgNeu, MBasisBtgNeu2, VWBtg, VWBtgG, Hinzu,
                                       SonsVors, Veranlagung, ArtGrv, ArtGRVG, FiktSV_1, FiktSV_2, SVPflichtG, BLand,
                                       PVKinder, Variablen.Rewe_GRV_01, Variablen.Rewe_GRVG_01});
}

}  // namespace ZelvBASIS
