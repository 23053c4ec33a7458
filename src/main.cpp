#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/Messages_gui.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zelv Morvik!"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelv Morvik!"));
    platform::Messages::install(std::make_shared<platform::DialogMessageSink>());

    // Until the main window exists, a plain window shows that the program starts.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Zelv Morvik!"));
    auto* label = new QLabel(QStringLiteral("Zelv Morvik!"), &window);
    label->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(label);
    window.resize(800, 600);
    window.show();
    return app.exec();
}
