/*
 * Times the refresh of the letter and the writing of one PDF, over and over on the same input. The
 * input is shared state set up once: Variablen, the first 30 rows of MorvikVerlauf and two
 * controls of the models tab. Each run then calls Util::Seite, the letter's UpdateNow and
 * writeRunPdf, in that order.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "controls/CheckboxControl.h"
#include "controls/RectControl.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "output/PdfDruck.h"
#include "plan/PlanResults.h"
#include "platform/ModuleState.h"
#include "results/PageNumbering.h"
#include "results/SchnellErgBrief.h"
#include "state/Variablen.h"

// The PDF of a full run: letter, summary, current year, retirement, model with chart, two
// plan pages, tariff overview, graphic page and the factsheet, protected.
static void BM_PdfOfFullRun(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("ZELV_DATA_HOME", dir.path().toLocal8Bit());
    platform::resetAllModuleState();
    Variablen.VSchriftart = QStringLiteral("Arial");
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    Variablen.Rewe_ZW_01 = 12;
    Variablen.Rewe_Gebdat_01 = QDate(1980, 6, 1);
    Variablen.Rewe_VersBeg_01 = QDate(2027, 1, 1);
    Variablen.Rewe_Endalter_01 = 30 + ZelvBASIS::GR_VBegAlter();
    // Rows run from 2027 with 2400 to 2056 with 2690, one for each of the 30 years added to the
    // end age above.
    for (int r = 0; r < 30; ++r) {
        ZelvBASIS::MorvikVerlauf(r, ZelvBASIS::Col::BaseYear) = 2027 + r;
        ZelvBASIS::MorvikVerlauf(r, ZelvBASIS::Col::PotYearContribution) = 2400 + 10 * r;
        ZelvBASIS::MorvikVerlauf(r, ZelvBASIS::Col::PotTaxSaving) = 900;
    }
    MainWindow()->tModelle->Chec_BasPot_01->setvalue(true);
    MainWindow()->tModelle->Tarifanzeige->show();
    const QString path = dir.path() + QStringLiteral("/run.pdf");
    qint64 size = 0;
    for (auto _ : state) {
        Util::Seite();
        SchnellErgBrief()->UpdateNow();
        // An empty text means the PDF was written.
        const QString error = Util::writeRunPdf(*SchnellErgBrief(), path);
        if (!error.isEmpty())
            state.SkipWithError(error.toUtf8().constData());
        // Read before the file is removed; the counter reports the size from the last run.
        size = QFileInfo(path).size();
        state.PauseTiming();
        // Removed untimed, so every run writes a new file.
        QFile::remove(path);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(size);
    platform::resetAllModuleState();
    qunsetenv("ZELV_DATA_HOME");
}
BENCHMARK(BM_PdfOfFullRun)->Unit(benchmark::kMillisecond);
