#include "mainwindow/App.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTimer>

#include "mainwindow/MainWindow.h"
#include "platform/Fonts_gui.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "platform/Program.h"
#include "state/Variablen.h"

namespace App {

QPrinter& pagesetup()
{
    // Kept past the application object's end, as the page setup lives for the whole run.
    static QPrinter* const printer = new QPrinter;
    return *printer;
}

bool FilePapierformat()
{
    const platform::Fonts::ApplicationFontInPoints preview;
    QPageSetupDialog dialog(&pagesetup(), nullptr);
    dialog.setObjectName(QStringLiteral("Papierformat"));
    platform::Modal::run(&dialog);
    return true;
}

bool openMainWindow(const platform::StartEnvironment& env)
{
    class MainWindow* window = MainWindow();
    window->setWindowTitle(platform::mainWindowTitle());
    return window->Oeffnen(env) && !Variablen.AnwendungsStartFehler;
}

bool start(const platform::StartEnvironment& env, std::shared_ptr<platform::MessageSink> messages)
{
    platform::Fonts::installApplicationFont();
    // Without Qt's catalogue its own dialogs stay English; the program works all the same.
    platform::speakGerman();
    platform::nameApplication();
    platform::Messages::install(std::move(messages));
    if (!openMainWindow(env))
        return false;
    MainWindow()->showMaximized();
    return true;
}

int run(const platform::StartEnvironment& env, std::shared_ptr<platform::MessageSink> messages,
        const std::function<void()>& whileOpen)
{
    int code = 1;
    if (start(env, std::move(messages))) {
        if (whileOpen)
            QTimer::singleShot(0, qApp, whileOpen);
        code = QApplication::exec();
    }
    // The main window holds the data folder for the run: its end lets the next start in.
    delete MainWindow();
    return code;
}

}  // namespace App
