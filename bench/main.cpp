#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>

#include "platform/Fonts_gui.h"

int main(int argc, char** argv)
{
    // Windows are measured too (payment plan, result pages, PDF), drawn offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::Fonts::installApplicationFont();
    // A German program: dates and numbers in the German form whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
