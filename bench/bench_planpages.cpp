/*
 * Times the refresh of the two payment-plan pages from a hand-filled result table. The pages and
 * the lambda that fills the table meet only in shared state, MorvikVerlauf and Variablen, so the
 * table must be filled before each pair of UpdateNow calls. That filling is kept out of the
 * measured time.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "controls/CheckboxControl.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "platform/ModuleState.h"
#include "results/SchnellErgEinzPlan.h"
#include "results/SchnellErgEinzPlan1.h"
#include "social/Tarife.h"
#include "state/Variablen.h"

// Both payment-plan pages of a 50-year Individuell plan, filled one after the other as the
// run and the PDF do. Two plans alternate, so every fill changes the texts on the widgets.
static void BM_PlanPagesFill(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("ZELV_DATA_HOME", dir.path().toLocal8Bit());
    platform::resetAllModuleState();
    Variablen.Rewe_ZW_01 = 12;
    Variablen.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2018");
    Variablen.Rewe_Gebdat_01 = QDate(1980, 6, 1);
    Variablen.Rewe_VersBeg_01 = QDate(2027, 1, 1);
    Variablen.Rewe_Endalter_01 = 50 + ZelvBASIS::GR_VBegAlter();
    Tarife::MindestZuzahlung = 750;
    MainWindow()->tModelle->Chec_BasisR_01->setvalue(true);
    namespace Col = ZelvBASIS::Col;
    auto& t = ZelvBASIS::MorvikVerlauf;
    const auto plan = [&](double shift) {
        for (int r = 0; r < 50; ++r) {
            t(r, Col::Year) = 2027 + r;
            t(r, Col::IndYearContribution) = 2400 + 24 * r + shift;
            t(r, Col::IndTaxSaving) = 910.456 - 3.2 * r + shift;
            // Rows 2, 8, 14 and so on carry an extra payment: 1700 in row 2, 2300 in row 8.
            t(r, Col::IndExtraPayment) = r % 6 == 2 ? 1500 + 100 * r : 0;
            t(r, Col::IndNoReinvest) = r % 5 == 3 ? 1 : 0;
            // Takes over the tax saving of the row before, unless that row is marked as not
            // reinvested: row 3 is marked, so row 4 gets 0. Rows must be filled in ascending
            // order, as this reads row r - 1.
            t(r, Col::IndReinvestedSaving) = r > 0 && t(r - 1, Col::IndNoReinvest) == 0 ? t(r - 1, Col::IndTaxSaving) : 0;
        }
    };
    auto* one = SchnellErgEinzPlan();
    auto* two = SchnellErgEinzPlan1();
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The shift goes 1, 0, 1, 0 and moves the contributions and savings by one.
        plan(++i % 2);
        state.ResumeTiming();
        one->UpdateNow();
        two->UpdateNow();
    }
    benchmark::DoNotOptimize(Variablen.SumNett);
    platform::resetAllModuleState();
    qunsetenv("ZELV_DATA_HOME");
}
BENCHMARK(BM_PlanPagesFill)->Unit(benchmark::kMillisecond);
