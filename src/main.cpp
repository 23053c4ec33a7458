/*
 * Creates the Qt application object and returns App::run's exit code as the process's own.
 */
#include <QApplication>

#include "mainwindow/App.h"
#include "platform/Messages_gui.h"
#include "platform/StartEnvironment.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return App::run(platform::currentStartEnvironment(), std::make_shared<platform::DialogMessageSink>());
}
