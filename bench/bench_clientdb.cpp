/*
 * Times RestrukturKundenDB on a Kunden table of seven columns. The old file is built once,
 * untimed, as original.db; each run then copies it to kd.db, opens it through a fresh Datenbanken
 * and migrates it, so every run starts from the same unmigrated rows.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "clientdb/Datenbanken.h"
#include "state/Variablen.h"

// Migration of an old kd.db with many saved offers, as at the first start of a new release.
static void BM_RestrukturKundenDB(benchmark::State& state)
{
    QTemporaryDir dir;
    Variablen.ZelvMorvData = dir.path();
    const QString path = dir.path() + QStringLiteral("/kd.db");
    const QString original = dir.path() + QStringLiteral("/original.db");
    {
        platform::Database db;
        db.open(original);
        db.exec(QStringLiteral("CREATE TABLE Kunden(DBVersion varchar, Vorname varchar, JahresBrutto int64, "
                               "KVZPro int64, Geburtstag date, MorvikEB1 int64, MorvikVorNutz1 int64)"));
        platform::Transaction tx(db);
        // Row 7, for example, is "Kunde 7" with a JahresBrutto of 7000.
        for (int i = 0; i < state.range(0); ++i)
            db.exec(QStringLiteral("INSERT INTO Kunden VALUES ('9', ?, ?, 110000, '1970-01-01', 0, 1)"),
                    {QStringLiteral("Kunde %1").arg(i), qint64(i) * 1000});
        tx.commit();
    }
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy refuses to overwrite, so the file the last run migrated has to go first.
        QFile::remove(path);
        QFile::copy(original, path);
        Datenbanken owner;
        owner.KundenDB->open(path);
        state.ResumeTiming();
        owner.RestrukturKundenDB(9);
    }
    // Iterations times rows, so the report gives migrated rows per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RestrukturKundenDB)->Arg(1000)->Unit(benchmark::kMillisecond);
