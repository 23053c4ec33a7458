// The payment plan's refresh, which runs on every edit of a year cell: the Individuell
// model and all 50 rows, sums and headings of the grid.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "../tests/support/PlanFall.h"
#include "controls/CheckboxControl.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "platform/ModuleState.h"
#include "social/Tarife.h"
#include "tax/ZelvEK.h"

static void BM_TabEinVerlaufAktualisieren(benchmark::State& state)
{
    QTemporaryDir dataHome;
    // Set before the reset and the first MainWindow(), so the variable already names the temporary
    // folder when the windows are built.
    qputenv("ZELV_DATA_HOME", dataHome.path().toLocal8Bit());
    platform::resetAllModuleState();
    MainWindow()->tModelle->Chec_BasisR_01->setvalue(true);
    planfall::EhepaarBeideAngestellt(50);
    Variablen.Rewe_IndBtr_01 = 500;
    Tarife::MindestZuzahlung = 750;
    ZelvBASIS::ZelvEK();
    ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
    // Extra payments rise from 1000 in row 0 to 1490 in row 49; they are entered after the models
    // are calculated.
    for (int r = 0; r < 50; ++r)
        ZelvBASIS::MorvikVerlauf(r, ZelvBASIS::Col::IndExtraPayment) = 1000 + 10 * r;
    TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
    // One refresh ahead of the loop keeps the first fill of the grid out of the measured time.
    plan->Aktualisieren();
    for (auto _ : state) {
        plan->Aktualisieren();
        benchmark::DoNotOptimize(Variablen.Foerdertext);
    }
    // The reset comes while the variable and the folder still exist; dataHome deletes the folder
    // on return.
    platform::resetAllModuleState();
    qunsetenv("ZELV_DATA_HOME");
}
BENCHMARK(BM_TabEinVerlaufAktualisieren)->Unit(benchmark::kMicrosecond);
