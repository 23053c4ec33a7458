#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

#include "platform/Fonts_gui.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's fonts, as main() sets them.
    platform::Fonts::installApplicationFont();
    // A German program: dates and numbers in the German form whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
