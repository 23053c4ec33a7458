#pragma once
// Builds the real main window offscreen in a fresh program (temporary data folder,
// recorded messages, fixed today) and lets a test script modal windows and the viewer.
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>

#include "mainwindow/MainWindow.h"
#include "platform/Launcher.h"
#include "platform/ModalRunner_gui.h"
#include "support/ZelvTest.h"

class MainWindowTest : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        platform::Modal::setScript([this](QDialog* w) {
            modalWindows.append(w->objectName());
            return modalAnswer ? modalAnswer(w) : 0;
        });
        platform::Launcher::setOpener([this](const QString& target) {
            opened.append(target);
            return true;
        });
    }

    class MainWindow* window() { return MainWindow(); }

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
