#include <QApplication>

#include "mainwindow/MainWindow.h"
#include "platform/Messages_gui.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelv Morvik!"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelv Morvik!"));
    platform::Messages::install(std::make_shared<platform::DialogMessageSink>());
    MainWindow()->show();
    return app.exec();
}
