#pragma once
// Builds the real main window offscreen in a fresh program (temporary data folder,
// recorded messages, fixed today) and lets a test script modal windows and the viewer.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include "mainwindow/MainWindow.h"
#include "platform/Launcher.h"
#include "platform/ModalRunner_gui.h"
#include "platform/StartEnvironment.h"
#include "support/PlanFallFenster.h"
#include "support/ZelvTest.h"

class MainWindowTest : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        scriptWindowsAndViewer();
    }

    // Modal windows run `modalAnswer`, files go to `opened` (a module-state reset forgets both).
    void scriptWindowsAndViewer()
    {
        platform::Modal::setScript([this](QDialog* w) {
            modalWindows.append(w->objectName());
            return modalAnswer ? modalAnswer(w) : 0;
        });
        platform::Launcher::setOpener([this](const QString& target) {
            opened.append(target);
            return true;
        });
    }

    // Main-window tests keep the live form: the calculation reads the controls, never
    // fixed choices (those are for core tests).
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* main = qobject_cast<class MainWindow*>(w)) {
                EXPECT_TRUE(planfall::FormIsLive(main)) << "the test replaced the main window's form provider";
            }
        }
        ZelvTest::TearDown();
    }

    class MainWindow* window() { return MainWindow(); }

    // A machine with the temporary folder as its application-data folder and a screen of
    // 1280 x 1024 pixels.
    platform::StartEnvironment startEnvironment() const
    {
        platform::StartEnvironment env;
        env.appDataFolder = tempDir.path();
        env.programFolder = tempDir.path() + QStringLiteral("/programm");
        env.userName = QStringLiteral("berater");
        env.screen = QRect(0, 0, 1280, 1024);
        return env;
    }

    // The program's open sequence on that machine: databases, the last client, backups.
    bool startUp() { return window()->Oeffnen(startEnvironment()); }

    // Writes build/screenshots/<name>.png.
    static void saveScreenshot(QWidget* w, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        w->grab().save(folder + u'/' + name + QStringLiteral(".png"));
    }

    QStringList modalWindows;                      // object names of the modal windows shown
    std::function<int(QDialog*)> modalAnswer;      // what the user does in a modal window
    QStringList opened;                            // files and pages handed to the viewer
};
