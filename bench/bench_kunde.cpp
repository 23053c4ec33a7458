// Saving and loading one offer with the windows built.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "mainwindow/MainWindow.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "platform/StartEnvironment.h"
#include "clientdb/Datenbanken.h"
#include "state/Variablen.h"

namespace {

// A started program in a fresh data folder with one saved offer; returns its row.
qint32 startedWithOneOffer(const QTemporaryDir& dir)
{
    platform::resetAllModuleState();
    platform::Messages::installRecorder();
    platform::StartEnvironment env;
    env.appDataFolder = dir.path();
    env.programFolder = dir.path() + QStringLiteral("/programm");
    env.screen = QRect(0, 0, 1280, 1024);
    MainWindow()->Oeffnen(env);
    Variablen.Merker2 = 1;
    MainWindow()->KundenDatenSichern();
    const auto rs = MainWindow()->db->KundenDB->select(QStringLiteral("SELECT max(ROWID) FROM Kunden"));
    return rs ? rs->value(0, 0).toInt() : 2;
}

}  // namespace

// A replace of the offer in place: one UPDATE in one transaction on a connection of its own.
static void BM_SaveOffer(benchmark::State& state)
{
    QTemporaryDir dir;
    const qint32 row = startedWithOneOffer(dir);
    Variablen.Merker2 = 2;
    Variablen.AngID = QString::number(row);
    for (auto _ : state)
        benchmark::DoNotOptimize(MainWindow()->KundenDatenSichern());
    platform::resetAllModuleState();
}
BENCHMARK(BM_SaveOffer)->Unit(benchmark::kMillisecond);

static void BM_LoadOffer(benchmark::State& state)
{
    QTemporaryDir dir;
    const qint32 row = startedWithOneOffer(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(MainWindow()->KundeLaden(row));
    platform::resetAllModuleState();
}
BENCHMARK(BM_LoadOffer)->Unit(benchmark::kMillisecond);
