#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include "clientdb/Angebotsliste.h"
#include "clientdb/KundenSchema.h"
#include "input/Angebote.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "state/Variablen.h"

namespace {
// kd.db with the two reserved rows and n saved offers, each a full row of every column as
// a save writes it (the standard values), with its own memo, names and dates. The file has
// the list index the program's start makes, unless it is one of an earlier release.
enum class Release { Current, Earlier };
void writeOffers(const QString& folder, int n, Release release = Release::Current)
{
    platform::Database db;
    db.open(folder + QStringLiteral("/kd.db"));
    db.exec(clientdb::createTableKundenSql());
    db.exec(QStringLiteral("INSERT INTO Kunden(intern1) VALUES ('Leer'), ('')"));
    platform::Transaction tx(db);
    auto insert = db.prepare(clientdb::insertKundenSql());
    const clientdb::KundenRow standard = clientdb::standardRow(QDateTime(QDate(2026, 12, 17), QTime(10, 0)), 1);
    const auto at = [](const char* column) { return clientdb::KundenColumnIndex(QString::fromUtf8(column)); };
    const int memo = at("intern1"), first = at("Vorname"), surname = at("Nachname"), born = at("Geburtstag"),
              created = at("ErstellDatum"), key = at("Schlüssel");
    for (int i = 0; i < n; ++i) {
        clientdb::KundenRow row = standard;
        row[key] = i + 3;
        row[memo] = QStringLiteral("K%1 Mustermann_Pot_1.234,56 EUR_20261217").arg(i);
        row[first] = QStringLiteral("Vorname%1").arg(i);
        row[surname] = QStringLiteral("Mustermann%1").arg(i % 97);
        row[born] = QStringLiteral("19%1-%2-%3").arg(50 + i % 50).arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                        .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        row[created] = QStringLiteral("2026-12-17");
        insert.bindAll(row);
        insert.run();
        insert.reset();
    }
    tx.commit();
    if (release == Release::Current)
        db.exec(clientdb::offerListIndexSql());
}
}  // namespace

// The browser's search over every saved offer, from opening kd.db to the filled list; the
// second argument 0 for a file of an earlier release, without the list index.
static void BM_AngeboteSuchen(benchmark::State& state)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        state.SkipWithError("the window needs a QApplication");
        return;
    }
    QTemporaryDir dir;
    Variablen.ZelvMorvData = dir.path();
    platform::Messages::installRecorder();
    writeOffers(dir.path(), int(state.range(0)), state.range(1) ? Release::Current : Release::Earlier);
    class Angebote* browser = Angebote();
    for (auto _ : state)
        browser->DatensatzSuchen();
    state.counters["rows"] = browser->rowCount();
    Angebote::discard();
}
BENCHMARK(BM_AngeboteSuchen)->Args({10000, 1})->Args({10000, 0})->Unit(benchmark::kMillisecond);

// The list alone: the rows of every offer handed to the browser's list.
static void BM_AngeboteListe(benchmark::State& state)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        state.SkipWithError("the window needs a QApplication");
        return;
    }
    QTemporaryDir dir;
    writeOffers(dir.path(), int(state.range(0)));
    platform::Database db;
    db.open(dir.path() + QStringLiteral("/kd.db"), platform::Database::OpenMode::Existing);
    const clientdb::OfferRows rows = clientdb::queryOffers(db).rows;
    class Angebote* browser = Angebote();
    for (auto _ : state) {
        browser->showOffers(rows);
        browser->selectRow(0);
    }
    state.counters["rows"] = browser->rowCount();
    Angebote::discard();
}
BENCHMARK(BM_AngeboteListe)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same search with a condition, without the window.
static void BM_AngeboteAbfrage(benchmark::State& state)
{
    QTemporaryDir dir;
    Variablen.ZelvMorvData = dir.path();
    writeOffers(dir.path(), int(state.range(0)));
    platform::Database db;
    db.open(dir.path() + QStringLiteral("/kd.db"), platform::Database::OpenMode::Existing);
    for (auto _ : state)
        benchmark::DoNotOptimize(clientdb::queryOffers(db, {.name = QStringLiteral("mustermann1")}));
}
BENCHMARK(BM_AngeboteAbfrage)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every offer, without the window: the query and the row format alone.
static void BM_AngeboteAlle(benchmark::State& state)
{
    QTemporaryDir dir;
    writeOffers(dir.path(), int(state.range(0)));
    platform::Database db;
    db.open(dir.path() + QStringLiteral("/kd.db"), platform::Database::OpenMode::Existing);
    for (auto _ : state)
        benchmark::DoNotOptimize(clientdb::queryOffers(db));
}
BENCHMARK(BM_AngeboteAlle)->Arg(10000)->Unit(benchmark::kMillisecond);
