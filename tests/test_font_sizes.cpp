// Every font the program sets has a size Qt takes: a session of the Korbelia edition through
// its windows, its result pages and Qt's own page setup, whose preview writes at a quarter of
// its font's point size, leaves no font warning in Qt's log.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>

#include "controls/CheckboxControl.h"
#include "platform/Fonts.h"
#include "results/ResultPage.h"
#include "support/MainWindowTest.h"
#include "support/QtLog.h"

namespace {

class FontSizes : public MainWindowTest {
protected:
    // "Papierformat …" from the menu, its dialog shown and activated as the window manager does;
    // true when it was.
    bool pageSetup()
    {
        bool shown = false;
        modalAnswer = [&](QDialog* d) {
            shown = showActive(d);
            saveScreenshot(d, QStringLiteral("Papierformat_Korbelia"));
            return 0;
        };
        window()->menuBar->findChild<QAction*>(QStringLiteral("FilePapierformat"))->trigger();
        modalAnswer = nullptr;
        return shown;
    }

    // "Schnellergebnis": every page of the run shown, then left by "Weiter" (by Escape on the
    // last); the names of the pages shown.
    QStringList screenRun()
    {
        QStringList pages;
        modalAnswer = [&](QDialog* d) {
            auto* page = qobject_cast<ResultPage*>(d);
            if (!page || !showActive(page))
                return 0;
            pages << page->objectName();
            if (page->weiterButton && page->weiterButton->isVisibleTo(page))
                QTest::mouseClick(page->weiterButton, Qt::LeftButton);
            else
                QTest::keyClick(page, Qt::Key_Escape);
            return 0;
        };
        QTest::mouseClick(models()->Comm_SchnellE_01, Qt::LeftButton);
        modalAnswer = nullptr;
        return pages;
    }
};

TEST_F(FontSizes, AKorbeliaSessionSetsNoFontQtRefuses)
{
    const QtLog log;
    startEdition(QStringLiteral("Korbelia"));
    for (int tab : {1, 2, 0})
        showTab(tab);
    details([](TabSteuer*) {});
    showTab(2);
    if (!models()->Chec_BasPot_01->Value)
        QTest::mouseClick(models()->Chec_BasPot_01, Qt::LeftButton);
    ASSERT_TRUE(models()->Chec_BasPot_01->Value);
    inModal(models()->Comm_DruEin_01, [](QDialog* d) { closeWithCloseBox(d); });
    const QFont font = QApplication::font();
    EXPECT_TRUE(pageSetup());
    EXPECT_EQ(QApplication::font(), font) << "the program's own font is back after the page setup";
    EXPECT_EQ(QApplication::font().pixelSize(), platform::Fonts::DefaultPixelSize);
    EXPECT_GE(screenRun().size(), 5);
    QTest::mouseClick(models()->Comm_DruPDF_01, Qt::LeftButton);
    EXPECT_EQ(opened.size(), 1) << "the document was made and handed to the viewer";
    EXPECT_EQ(log.linesWith(QStringLiteral("QFont")), "");
}

}  // namespace
