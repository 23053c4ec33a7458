// The recalculation that runs on every keystroke: the current year and the three models
// over 50 years for an employed couple under joint assessment.
#include <benchmark/benchmark.h>

#include "../tests/support/PlanFall.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "platform/ModuleState.h"
#include "tax/ZelvEK.h"

static void BM_Neuberechnung(benchmark::State& state)
{
    platform::resetAllModuleState();
    planfall::EhepaarBeideAngestellt(50);
    for (auto _ : state) {
        // The main window holds one reading of the form for the whole recalculation.
        const FormChoicesFesthalten festhalten;
        ZelvBASIS::ZelvEK();
        ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
        benchmark::DoNotOptimize(ZelvBASIS::Pot_Beitrag);
    }
}
BENCHMARK(BM_Neuberechnung)->Unit(benchmark::kMicrosecond);

static void BM_ZelvMorvikInd(benchmark::State& state)
{
    platform::resetAllModuleState();
    planfall::EhepaarBeideAngestellt(50);
    ZelvBASIS::ZelvEK();
    ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
    for (auto _ : state) {
        ZelvBASIS::ZelvMorvik(QStringLiteral("Ind"));
        benchmark::DoNotOptimize(ZelvBASIS::FoerderungInd);
    }
}
BENCHMARK(BM_ZelvMorvikInd)->Unit(benchmark::kMicrosecond);
