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
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <functional>

#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/Merkerabfrage.h"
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
    platform::StartEnvironment startEnvironment() const { return testmachine::environment(tempDir.path()); }

    // The program's open sequence on that machine: databases, the last client, backups.
    bool startUp() { return window()->Oeffnen(startEnvironment()); }

    // Started as the edition `provider` on that machine, its main window shown and active,
    // and nothing yet said.
    void startEdition(const QString& provider)
    {
        platform::StartEnvironment env = startEnvironment();
        env.productProvider = provider;
        ASSERT_TRUE(window()->Oeffnen(env));
        ASSERT_TRUE(showActive(window()));
        messages->entries.clear();
    }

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

    // The program ended (without a question) and started again on the same data folder,
    // later that day, as the edition `provider`; its main window shown and active.
    void restart(const QString& provider = {})
    {
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        platform::Clock::setOverride(QDateTime(QDate(2026, 12, 17), QTime(16, 45)));
        scriptWindowsAndViewer();
        platform::StartEnvironment env = startEnvironment();
        env.productProvider = provider;
        ASSERT_TRUE(window()->Oeffnen(env));
        ASSERT_TRUE(showActive(window()));
        messages->entries.clear();
    }

    // "Angebot speichern" on the income tab, with the memo typed over the proposal, then a
    // button of the memo prompt: PushButton1 adds a new offer, PushButton3 replaces the one
    // loaded, PushButton2 cancels.
    void memoPrompt(const QString& memo, QPushButton* Merkerabfrage::*button)
    {
        showTab(1);
        inModal(income()->Comm_Beenden_011, [&](QDialog* d) {
            if (auto* prompt = qobject_cast<class Merkerabfrage*>(d)) {
                clickAndType(prompt->Merkereingabe, memo);
                QTest::mouseClick(prompt->*button, Qt::LeftButton);
            }
        });
    }

    // "Angebot speichern" on the income tab, added as a new offer.
    void saveOffer(const QString& memo = QStringLiteral("Test"), QPushButton* Merkerabfrage::*button = &Merkerabfrage::PushButton1)
    {
        memoPrompt(memo, button);
        ASSERT_TRUE(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")))
            << messages->texts().join(" | ").toStdString();
        messages->entries.clear();
    }

    // "Angebote" on the person tab, then "Angebot laden" on the offer saved last.
    void loadLastOffer()
    {
        showTab(0);
        inModal(person()->Comm_Angebote_01, [](QDialog* d) {
            if (auto* browser = qobject_cast<class Angebote*>(d))
                QTest::mouseClick(browser->PushButton1, Qt::LeftButton);
        });
        messages->entries.clear();
    }

    // "Angebote" on the person tab, a click on the offer saved with `memo`, "Angebot laden";
    // `answer` answers a question the load asks. The browser is closed if it stays open.
    // True when the browser showed the offer.
    bool loadOffer(const QString& memo, const char* answer = "Laden")
    {
        bool listed = false;
        showTab(0);
        messages->scriptAnswer(QString::fromUtf8(answer));
        inModal(person()->Comm_Angebote_01, [&](QDialog* d) {
            auto* browser = qobject_cast<class Angebote*>(d);
            listed = browser && clickOffer(browser, memo);
            if (!listed)
                return;
            QTest::mouseClick(browser->PushButton1, Qt::LeftButton);
            browserStayedOpen = browser->isVisible();
            if (browserStayedOpen)
                QTest::mouseClick(browser->PushButton2, Qt::LeftButton);
        });
        messages->answers.clear();
        return listed;
    }
    bool browserStayedOpen = false;  // after "Angebot laden" in the last loadOffer

    // A click on the offer saved with `memo` in the offer browser; true when it is selected.
    static bool clickOffer(class Angebote* browser, const QString& memo)
    {
        for (int row = 0; row < browser->rowCount(); ++row)
            if (browser->cellText(row, 1) == memo) {
                const QModelIndex cell = browser->Listbox1->model()->index(row, 1);
                QTest::mouseClick(browser->Listbox1->viewport(), Qt::LeftButton, {},
                                  browser->Listbox1->visualRect(cell).center());
                return browser->selectedRow() == row;
            }
        return false;
    }

    // The client saved as a new offer, `meanwhile` done to the saved data, then "Angebot
    // laden" of the newest offer.
    void saveNewOfferAndLoad(const std::function<void()>& meanwhile = {})
    {
        saveOffer();
        if (meanwhile)
            meanwhile();
        loadLastOffer();
    }

    // Writes build/screenshots/<name>.png.
    static void saveScreenshot(QWidget* w, const QString& name) { saveScreenshot(w->grab(), name); }
    static void saveScreenshot(const QPixmap& look, const QString& name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        look.save(folder + u'/' + name + QStringLiteral(".png"));
    }

    QStringList modalWindows;                      // object names of the modal windows shown
    std::function<int(QDialog*)> modalAnswer;      // what the user does in a modal window
    QStringList opened;                            // files and pages handed to the viewer
};
