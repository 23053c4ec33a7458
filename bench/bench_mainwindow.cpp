// Start-up to the shown main window, and the recalculation on the models tab.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>

#include "clientdb/Angebotsliste.h"
#include "clientdb/KundenSchema.h"
#include "mainwindow/MainWindow.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "platform/StartEnvironment.h"
#include "state/Variablen.h"

namespace {

platform::StartEnvironment machine(const QString& folder)
{
    platform::StartEnvironment env;
    env.appDataFolder = folder;
    env.programFolder = folder + QStringLiteral("/programm");
    env.screen = QRect(0, 0, 1280, 1024);
    return env;
}

QString dataFolder(const QString& base) { return base + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data"); }

// A kd.db with the two standard rows and `offers` saved offers, as the program leaves it (with
// the offer list's index), made once.
QString clientDatabaseWithOffers(const QTemporaryDir& dir, int offers)
{
    const QString path = dir.path() + QStringLiteral("/kd.db");
    platform::Database db;
    db.open(path);
    db.exec(clientdb::createTableKundenSql());
    const QDateTime now(QDate(2026, 12, 17), QTime(10, 0));
    db.begin();
    platform::Statement insert = db.prepare(clientdb::insertKundenSql());
    for (int i = 1; i <= offers + 2; ++i) {
        clientdb::KundenRow row = clientdb::standardRow(now, i);
        row[clientdb::KundenColumnIndex(QStringLiteral("Vorname"))] = QStringLiteral("Kunde %1").arg(i);
        insert.reset();
        insert.bindAll(row);
        insert.run();
    }
    db.commit();
    db.exec(clientdb::offerListIndexSql());
    return path;
}

// With `leftOver`, a start before ended between finishing its copy and placing it: a complete
// kd_save.db.neu of kd.db as it still is, which this start compares with kd.db and removes.
void startUp(benchmark::State& state, int offers, bool leftOver = false)
{
    QTemporaryDir prepared;
    const QString database = offers > 0 ? clientDatabaseWithOffers(prepared, offers) : QString();
    for (auto _ : state) {
        state.PauseTiming();
        platform::resetAllModuleState();
        platform::Messages::installRecorder();
        QTemporaryDir dir;
        if (!database.isEmpty()) {
            // A later start, as on every working day: the starts before left their backups,
            // which this one checks before it moves them on.
            QDir().mkpath(dataFolder(dir.path()));
            for (const char* file : {"/kd.db", "/kd_save.db", "/kd_save2.db"})
                QFile::copy(database, dataFolder(dir.path()) + QLatin1String(file));
            if (leftOver) {
                platform::Database kd;
                kd.open(dataFolder(dir.path()) + QStringLiteral("/kd.db"), platform::Database::OpenMode::ReadOnly);
                kd.backupTo(dataFolder(dir.path()) + QStringLiteral("/kd_save.db.neu"));
            }
        }
        state.ResumeTiming();

        class MainWindow* w = MainWindow();
        w->Oeffnen(machine(dir.path()));
        w->show();

        state.PauseTiming();
        platform::resetAllModuleState();
        state.ResumeTiming();
    }
}

}  // namespace

static void BM_StartUpNewDataFolder(benchmark::State& state) { startUp(state, 0); }
BENCHMARK(BM_StartUpNewDataFolder)->Unit(benchmark::kMillisecond);

static void BM_StartUpWith1000Offers(benchmark::State& state) { startUp(state, 1000); }
BENCHMARK(BM_StartUpWith1000Offers)->Unit(benchmark::kMillisecond);

static void BM_StartUpWith10000Offers(benchmark::State& state) { startUp(state, 10000); }
BENCHMARK(BM_StartUpWith10000Offers)->Unit(benchmark::kMillisecond);

// The same start beside the complete copy a start before left: it should take no more than
// half as long again as the start without one.
static void BM_StartUpWith10000OffersAndALeftOverCopy(benchmark::State& state) { startUp(state, 10000, true); }
BENCHMARK(BM_StartUpWith10000OffersAndALeftOverCopy)->Unit(benchmark::kMillisecond);

// The check of kd.db that every start runs before it writes to the file or backs it up.
static void BM_StartUpCheckOfKundenDatei(benchmark::State& state)
{
    QTemporaryDir prepared;
    const QString database = clientDatabaseWithOffers(prepared, int(state.range(0)));
    for (auto _ : state) {
        platform::Database kd;
        kd.open(database, platform::Database::OpenMode::Existing);
        if (kd.checkIntegrity().health != platform::FileHealth::Intact)
            state.SkipWithError("the file is not intact");
    }
}
BENCHMARK(BM_StartUpCheckOfKundenDatei)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A started program showing the models tab; every run asks for the recalculation,
// with the computed flags cleared first when `afterChange`.
static void aktualisierenOnModelsTab(benchmark::State& state, bool afterChange)
{
    platform::resetAllModuleState();
    platform::Messages::installRecorder();
    QTemporaryDir dir;
    class MainWindow* w = MainWindow();
    w->Oeffnen(machine(dir.path()));
    w->TabPanel1->setCurrentIndex(2);
    for (auto _ : state) {
        if (afterChange) {
            Variablen.EinkommenBerechnet = false;
            Variablen.MorvikBerechnet = false;
        }
        w->Aktualisieren();
        benchmark::DoNotOptimize(Variablen.MorvikBerechnet);
    }
    platform::resetAllModuleState();
}

// The models tab shown again without an input change: the results are redisplayed.
static void BM_AktualisierenModelsTab(benchmark::State& state) { aktualisierenOnModelsTab(state, false); }
BENCHMARK(BM_AktualisierenModelsTab)->Unit(benchmark::kMicrosecond);

// The models tab after an input change: the current year and the three models anew.
static void BM_AktualisierenModelsTabAfterChange(benchmark::State& state) { aktualisierenOnModelsTab(state, true); }
BENCHMARK(BM_AktualisierenModelsTabAfterChange)->Unit(benchmark::kMicrosecond);
