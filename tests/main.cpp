#include <gtest/gtest.h>

#include <QApplication>

#include "platform/Fonts_gui.h"
#include "platform/Program.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's fonts, as main() sets them.
    platform::Fonts::installApplicationFont();
    // German as the program speaks it: its numbers and dates, and Qt's own dialogs and menus.
    platform::speakGerman();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
