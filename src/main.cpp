#include <QApplication>

#include "mainwindow/App.h"
#include "mainwindow/MainWindow.h"
#include "platform/Messages_gui.h"
#include "platform/StartEnvironment.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool started =
        App::start(platform::currentStartEnvironment(), std::make_shared<platform::DialogMessageSink>());
    const int code = started ? app.exec() : 1;
    // The main window holds the data folder for the run: its end lets the next start in.
    delete MainWindow();
    return code;
}
