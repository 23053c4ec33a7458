// The windows' titles as the desktop shows them: each as the window gives it, the main
// window's with the program's version, and none with the program's name appended.
#include <QApplication>
#include <QMessageBox>
#include <dlfcn.h>

#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/Einzahlungen.h"
#include "input/KV_Ermittlung.h"
#include "platform/Program.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/Steuerergebnis.h"
#include "results/Steuerergebnis1.h"
#include "results/Window1.h"
#include "support/MainWindowTest.h"
#include "support/MessageBoxWatcher.h"

namespace {

// The title a desktop window shows for a window's title: the X11 platform window (xcb) gives
// its title through QPlatformWindow::formatWindowTitle, which appends the application's
// display name after an em dash when one is set. That function is Qt's private API, so it is
// looked up by its symbol.
QString desktopTitle(const QString& title)
{
    using Format = QString (*)(const QString&, const QString&);
    static const auto format =
        reinterpret_cast<Format>(dlsym(RTLD_DEFAULT, "_ZN15QPlatformWindow17formatWindowTitleERK7QStringS2_"));
    if (!format) {
        ADD_FAILURE() << "Qt's title formatting is not found";
        return {};
    }
    return format(title, QString::fromUtf8(" \u2014 "));
}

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

TEST_F(WindowTitles, TheDesktopShowsEachTitleAsTheWindowGivesIt)
{
    ASSERT_TRUE(startUp());
    EXPECT_EQ(platform::mainWindowTitle(), QStringLiteral("Lintava - Zelv Morvik! - Version 1.0"));
    window()->setWindowTitle(platform::mainWindowTitle());
    // The program names itself, and its name follows that: no display name of its own is set.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Zelv Morvik!"));
    QCoreApplication::setApplicationName(QStringLiteral("Zelv Morvik! (Probe)"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Zelv Morvik! (Probe)"));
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
        EXPECT_EQ(desktopTitle(w->windowTitle()).toStdString(), w->windowTitle().toStdString())
            << w->objectName().toStdString();
    }
    EXPECT_GE(titled, 11);
    EXPECT_EQ(desktopTitle(window()->windowTitle()), QStringLiteral("Lintava - Zelv Morvik! - Version 1.0"));

    // The message boxes keep the program's name as their title.
    MessageBoxWatcher watcher;
    platform::Messages::show(QStringLiteral("Das Angebot wurde gespeichert."));
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].title, QStringLiteral("Zelv Morvik!"));
    EXPECT_EQ(desktopTitle(watcher.seen[0].title), QStringLiteral("Zelv Morvik!"));
}

}  // namespace
