/*
 * Checks that a container's controls keep their proportions when its size changes. The fixture
 * builds a small 400 x 200 form, and each test then creates a scaler on it, which takes the
 * geometry of that moment as the design. Later sizes arrive through a resize of the container, a
 * hand-sent resize event or a direct scaleTo call, and results are worked out from the design, so
 * errors do not add up over several sizes. The last test repeats the check on the real main window
 * with its nested tabs.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTest>

#include "controls/DateEditfield.h"
#include "controls/TextControl.h"
#include "platform/ElasticScaler_gui.h"
#include "support/MainWindowTest.h"
#include "support/QtLog.h"

namespace {

class Elastic : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The size and every geometry must be set before a test constructs its scaler, because
        // construction records them as the design.
        container.resize(400, 200);
        field = new QLineEdit(&container);
        field->setGeometry(10, 20, 100, 30);
        QFont f = field->font();
        f.setPixelSize(12);
        field->setFont(f);
        group = new QGroupBox(&container);
        group->setGeometry(200, 100, 150, 80);
        inGroup = new QLabel(group);
        inGroup->setGeometry(10, 20, 50, 20);
        label = new TextControl(&container);
        label->setGeometry(0, 0, 40, 20);
        label->TextSize = 11;
    }

    // Owns the controls below as their Qt parent, so the raw pointers are never deleted by the
    // fixture.
    QWidget container;
    QLineEdit* field = nullptr;
    QGroupBox* group = nullptr;
    QLabel* inGroup = nullptr;
    TextControl* label = nullptr;
};

TEST_F(Elastic, ScalesByWidthAndHeightRatios)
{
    platform::ElasticScaler scaler(&container);
    EXPECT_EQ(scaler.designedSize(), QSize(400, 200));
    container.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
    // The ratios are 800/400 = 2 across and 300/200 = 1.5 down, so the field at (10, 20, 100, 30)
    // becomes (20, 30, 200, 45).
    container.resize(800, 300);
    QTest::qWait(1);
    EXPECT_EQ(field->geometry(), QRect(20, 30, 200, 45));
    EXPECT_EQ(group->geometry(), QRect(400, 150, 300, 120));
    EXPECT_EQ(inGroup->geometry(), QRect(20, 30, 100, 30)) << "controls in a group box scale with it";
    EXPECT_EQ(field->font().pixelSize(), 12) << "fonts stay unless asked";
    EXPECT_EQ(label->TextSize, 11);

    scaler.scaleTo(QSize(400, 200));
    EXPECT_EQ(field->geometry(), QRect(10, 20, 100, 30)) << "back to the design exactly";
    EXPECT_EQ(inGroup->geometry(), QRect(10, 20, 50, 20));
}

TEST_F(Elastic, NeighboursKeepTouching)
{
    auto* right = new QLabel(&container);
    // Starts at 110, exactly where the field ends (10 + 100). At 413/400 that edge falls on
    // 113.575; rounding the field's left (10.325) and width (103.25) separately would end it at
    // 113 and leave a gap before 114.
    right->setGeometry(110, 20, 33, 30);
    platform::ElasticScaler scaler(&container);
    scaler.scaleTo(QSize(413, 217));
    EXPECT_EQ(field->geometry().right() + 1, right->geometry().left());
}

TEST_F(Elastic, OptionalFontScalingBySmallerRatio)
{
    platform::ElasticScaler scaler(&container, true);
    // Fonts follow the smaller ratio, 1.5 rather than 2: 12 becomes 18, and 11 becomes 16.5,
    // rounded to 17.
    scaler.scaleTo(QSize(800, 300));
    EXPECT_EQ(field->font().pixelSize(), 18);
    EXPECT_EQ(label->TextSize, 17) << "a self-drawn control scales its TextSize";
    scaler.scaleTo(QSize(400, 200));
    EXPECT_EQ(field->font().pixelSize(), 12);
    EXPECT_EQ(label->TextSize, 11);
}

// A container squeezed to nothing leaves every font a size Qt takes, a font given in points as
// one given in pixels.
TEST_F(Elastic, AContainerSqueezedToNothingLeavesEveryFontASize)
{
    QFont points = inGroup->font();
    // A font set in points reports a pixel size of -1, so it needs its own path beside the field's
    // pixel font.
    points.setPointSizeF(9);
    inGroup->setFont(points);
    platform::ElasticScaler scaler(&container, true);
    const QtLog log;
    // The first two sizes give a ratio of 0; the last gives 1/400, which would turn 12 pixels into
    // 0.03.
    for (const QSize& size : {QSize(400, 0), QSize(0, 200), QSize(1, 1)}) {
        scaler.scaleTo(size);
        EXPECT_GE(field->font().pixelSize(), 1) << size.width() << " x " << size.height();
        EXPECT_GE(inGroup->font().pointSizeF(), 1.0) << size.width() << " x " << size.height();
    }
    EXPECT_EQ(log.linesWith(QStringLiteral("QFont")), "");
    scaler.scaleTo(QSize(800, 400));
    EXPECT_DOUBLE_EQ(inGroup->font().pointSizeF(), 18) << "scaled from the design, not from the squeeze";
}

// A window manager's two quick geometry changes (the design size, then the maximized one): the
// widget takes the newer size at once and gets the older change's event, with the older size,
// and none for the newer. The layout follows the size the container has.
TEST_F(Elastic, AResizeEventCarryingAnOlderSizeLaysOutForTheContainersOwnSize)
{
    platform::ElasticScaler scaler(&container);
    // The container is never shown, so Qt holds back the resize event and the one sent below is
    // the only one delivered.
    container.resize(800, 300);
    QResizeEvent older(QSize(400, 200), QSize(800, 300));
    QCoreApplication::sendEvent(&container, &older);
    EXPECT_EQ(field->geometry(), QRect(20, 30, 200, 45));
    EXPECT_EQ(inGroup->geometry(), QRect(20, 30, 100, 30));
}

TEST_F(Elastic, RecordTakesANewDesign)
{
    platform::ElasticScaler scaler(&container);
    field->setGeometry(0, 0, 40, 40);
    // Without this call the old design would still apply, and halving would give the field (5, 10,
    // 50, 15).
    scaler.record();
    scaler.scaleTo(QSize(200, 100));
    EXPECT_EQ(field->geometry(), QRect(0, 0, 20, 20));
    delete field;
    scaler.scaleTo(QSize(400, 200));  // a deleted control is skipped
    EXPECT_EQ(group->geometry(), QRect(200, 100, 150, 80));
}

// The real main window, maximized after it was shown at its design size: its tabs and their
// controls fill it, also when the older size's event comes last.
class MaximizedMainWindow : public MainWindowTest {};

TEST_F(MaximizedMainWindow, FillsWithItsContentWhateverSizeTheLastEventCarries)
{
    ASSERT_TRUE(startUp());
    // The class keyword is needed because a function of the same name hides the type.
    class MainWindow* w = window();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QSize design = w->size();
    const QRect tabsAtDesign = w->TabPanel1->geometry();
    const QRect tabAtDesign = w->tPerson->geometry();
    const QRect fieldAtDesign = w->tPerson->boxe_Name_01->geometry();
    // One and a half times the design on both axes; the tolerance of 2 pixels below absorbs
    // integer division and rounding at each nesting level.
    const QSize maximized(design.width() * 3 / 2, design.height() * 3 / 2);
    w->resize(maximized);
    QResizeEvent older(design, maximized);
    QCoreApplication::sendEvent(w, &older);
    QCoreApplication::processEvents();
    ASSERT_EQ(w->size(), maximized);
    EXPECT_NEAR(w->TabPanel1->width(), tabsAtDesign.width() * 3 / 2, 2) << "the tabs keep the design width";
    EXPECT_NEAR(w->TabPanel1->height(), tabsAtDesign.height() * 3 / 2, 2);
    EXPECT_NEAR(w->tPerson->width(), tabAtDesign.width() * 3 / 2, 2);
    // A position relative to the tab, so it moves only if the tab's own contents are scaled as
    // well.
    EXPECT_NEAR(w->tPerson->boxe_Name_01->x(), fieldAtDesign.x() * 3 / 2, 2) << "a tab's controls keep theirs";
    saveScreenshot(w, QStringLiteral("Hauptfenster_maximiert"));
}

}  // namespace
