/*
 * Times the current-year calculation and the Guenstiger comparison for one couple. Both benchmarks
 * start from paarEinrichten, which clears the module state before it fills Variablen and the form
 * choices, and both reset that state at the end so nothing reaches the next benchmark.
 */
#include <benchmark/benchmark.h>

#include "plan/PlanResults.h"
#include "platform/ModuleState.h"
#include "state/FormChoices.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

namespace {
// A married couple of employees, splitting, 50 years of observation.
void paarEinrichten()
{
    platform::resetAllModuleState();
    Variablen.Rewe_Gebdat_01 = QDate(1990, 5, 10);
    Variablen.Rewe_VersBeg_01 = QDate(2025, 3, 1);
    // Born in May 1990, the person is 34 at the start in March 2025; 84 - 34 gives the 50 years.
    Variablen.Rewe_Endalter_01 = 84;
    Variablen.Rewe_Veranl_01 = 2;
    Variablen.Rewe_JBrutto_01 = 60000;
    Variablen.Rewe_JBruttoG_01 = 30000;
    Variablen.Rewe_KVZPro_01 = 1.1;
    Variablen.Rewe_KVZProG_01 = 1.1;
    Variablen.Rewe_bestRRVers_01 = 1;
    Variablen.Rewe_BasisBtg_01 = 1200;
    FormChoices fc;
    fc.Comb_Veranl_01 = "Splitting";
    fc.Comb_BLand_01 = "Hessen";
    fc.Comb_KiStpfl_01 = "Ja";
    // The form's texts take effect only here; until then they sit in the local fc.
    setFormChoices(fc);
}
}  // namespace

// The current-year run: 2 + 49 comparisons and one income tax.
static void BM_ZelvEK(benchmark::State& state)
{
    paarEinrichten();
    for (auto _ : state) {
        // Put back to 0 so that each run starts from the same value.
        Variablen.Rewe_ZVE_01 = 0;
        ZelvBASIS::ZelvEK();
        benchmark::DoNotOptimize(ZelvBASIS::MorvikVerlauf(49, ZelvBASIS::Col::BaseCumTaxSaving));
    }
    platform::resetAllModuleState();
}
BENCHMARK(BM_ZelvEK)->Unit(benchmark::kMicrosecond);

// What the plan calculation asks per keystroke: 50 years x 3 models.
static void BM_Guenstiger150(benchmark::State& state)
{
    paarEinrichten();
    ZelvBASIS::ZelvEK();
    ZelvBASIS::VorsorgeEingaben e;
    e.Jahr = 2025;
    e.SozEK = 60000;
    e.SozEKG = 30000;
    e.SVPflicht = e.SVPflichtG = true;
    e.KVTyp = e.KVTypG = "gesetzlich";
    e.Veranlagung = "Splitting";
    e.ArtGrv = e.ArtGRVG = "Normalbeitrag";
    e.BLand = "Hessen";
    e.AnzMonBasisNeu = 12;
    e.MBasisBtgNeu = 200;
    for (auto _ : state) {
        double sum = 0;
        // The model number only repeats the work and is not passed on: 3 x 50 makes 150 calls, for
        // 2025 to 2074 each time.
        for (int modell = 0; modell < 3; ++modell)
            for (int r = 0; r < 50; ++r) {
                e.Jahr = 2025 + r;
                sum += ZelvBASIS::Guenstiger(e);
            }
        // Using the sum keeps the compiler from dropping the calls.
        benchmark::DoNotOptimize(sum);
    }
    platform::resetAllModuleState();
}
BENCHMARK(BM_Guenstiger150)->Unit(benchmark::kMicrosecond);
