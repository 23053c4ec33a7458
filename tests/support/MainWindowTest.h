#pragma once
// Builds the real main window offscreen in a fresh program (temporary data folder,
// recorded messages, fixed today) and lets a test script modal windows and the viewer.
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <functional>

#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "platform/Launcher.h"
#include "platform/ModalRunner_gui.h"
#include "platform/StartEnvironment.h"
#include "support/PlanFallFenster.h"
#include "support/UserActions.h"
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

    void showTab(int index) { window()->TabPanel1->setCurrentIndex(index); }

    TabPerson* person() { return window()->tPerson; }
    TabEinkommen* income() { return window()->tEinkommen; }
    TabModelle* models() { return window()->tModelle; }

    // A modal window the user brings up with `button`; `inside` is what the user does in it,
    // after the window manager has shown and activated it. The main window is active again
    // afterwards.
    void inModal(QPushButton* button, const std::function<void(QDialog*)>& inside)
    {
        bool shown = false;
        modalAnswer = [&](QDialog* d) {
            shown = showActive(d);
            if (shown)
                inside(d);
            return 0;
        };
        QTest::mouseClick(button, Qt::LeftButton);
        modalAnswer = nullptr;
        EXPECT_TRUE(shown) << button->objectName().toStdString();
        EXPECT_TRUE(showActive(window()));
    }

    // "Weitere Angaben" on the income tab, `entries` in the details, then "Zurück".
    void details(const std::function<void(TabSteuer*)>& entries)
    {
        showTab(1);
        inModal(window()->tEinkommen->Comm_GHDet_01, [&](QDialog*) {
            TabSteuer* s = Details_Gehalt()->tSteuer;
            entries(s);
            QTest::mouseClick(s->Comm_Zurück_03, Qt::LeftButton);
        });
    }

    // The client saved as a new offer ("Beenden" on the models tab, "Angebot hinzufügen" in the
    // memo prompt), `meanwhile` done to the saved data, then "Angebot laden" of the newest
    // offer.
    void saveNewOfferAndLoad(const std::function<void()>& meanwhile = {})
    {
        modalAnswer = [](QDialog* d) {
            if (d->objectName() == u"Merkerabfrage")
                d->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
            return 0;
        };
        models()->Comm_Beenden_011->click();
        if (meanwhile)
            meanwhile();
        modalAnswer = [](QDialog* d) {
            if (auto* browser = qobject_cast<class Angebote*>(d))
                browser->PushButton1->click();
            return 0;
        };
        person()->Comm_Angebote_01->click();
        modalAnswer = nullptr;
    }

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
