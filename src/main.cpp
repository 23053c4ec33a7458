#include <QApplication>

#include "mainwindow/App.h"
#include "mainwindow/MainWindow.h"
#include "platform/Fonts_gui.h"
#include "platform/Messages_gui.h"
#include "platform/Program.h"
#include "platform/StartEnvironment.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::Fonts::installApplicationFont();
    // Without Qt's catalogue its own dialogs stay English; the program works all the same.
    platform::speakGerman();
    platform::nameApplication();
    platform::Messages::install(std::make_shared<platform::DialogMessageSink>());

    if (!App::openMainWindow(platform::currentStartEnvironment()))
        return 1;
    MainWindow()->showMaximized();
    return app.exec();
}
