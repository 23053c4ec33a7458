#include <QApplication>

#include "mainwindow/MainWindow.h"
#include "platform/Fonts_gui.h"
#include "platform/Messages_gui.h"
#include "platform/Program.h"
#include "platform/StartEnvironment.h"
#include "state/Variablen.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::Fonts::installApplicationFont();
    // Without Qt's catalogue its own dialogs stay English; the program works all the same.
    platform::speakGerman();
    platform::nameApplication();
    platform::Messages::install(std::make_shared<platform::DialogMessageSink>());

    class MainWindow* window = MainWindow();
    if (!window->Oeffnen(platform::currentStartEnvironment()) || Variablen.AnwendungsStartFehler)
        return 1;
    window->setWindowTitle(platform::mainWindowTitle());
    window->showMaximized();
    return app.exec();
}
