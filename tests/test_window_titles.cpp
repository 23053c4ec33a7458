// The windows' titles as the desktop shows them: each as the window gives it, the main
// window's with the program's version, and none with the program's name appended.
#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/Einzahlungen.h"
#include "input/KV_Ermittlung.h"
#include "mainwindow/App.h"
#include "platform/Program.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/Steuerergebnis.h"
#include "results/Steuerergebnis1.h"
#include "results/Window1.h"
#include "support/MainWindowTest.h"
#include "support/MessageBoxWatcher.h"

namespace {

class WindowTitles : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        name = QCoreApplication::applicationName();
        version = QCoreApplication::applicationVersion();
        platform::nameApplication();  // as the program starts
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(version);
        MainWindowTest::TearDown();
    }
    QString name, version;
};

// Qt hands a window's title to the desktop's platform window as the window's handle holds it;
// the X11 one appends the application's display name to it after an em dash whenever one is
// set. The program sets none: the display name is the application's name and follows it.
TEST_F(WindowTitles, TheDesktopShowsEachTitleAsTheWindowGivesIt)
{
    ASSERT_TRUE(App::start(startEnvironment(), messages));  // as main() starts it
    ASSERT_TRUE(showActive(window()));
    EXPECT_EQ(window()->windowTitle().toStdString(), "Lintava - Zelv Morvik! - Version 1.0");
    EXPECT_EQ(window()->windowHandle()->title().toStdString(), "Lintava - Zelv Morvik! - Version 1.0");
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "Zelv Morvik!");
    QCoreApplication::setApplicationName(QStringLiteral("Zelv Morvik! (Probe)"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName().toStdString(), "Zelv Morvik! (Probe)")
        << "a display name of its own is set";
    platform::nameApplication();

    Details_Gehalt();
    KV_Ermittlung();
    Einzahlungen();
    Angebote();
    Druckeinstellungen();
    Steuerergebnis();
    Steuerergebnis1();
    Window1();
    SchnellErgBrief();
    SchnellErgIhreDaten();
    int titled = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->windowTitle().isEmpty())
            continue;
        ++titled;
        w->winId();  // the platform window, which takes its title from the handle
        EXPECT_EQ(w->windowHandle()->title().toStdString(), w->windowTitle().toStdString())
            << w->objectName().toStdString();
    }
    EXPECT_GE(titled, 11);

    // The message boxes keep the program's name as their title.
    MessageBoxWatcher watcher;
    platform::Messages::show(QStringLiteral("Das Angebot wurde gespeichert."));
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].title, QStringLiteral("Zelv Morvik!"));
}

}  // namespace
