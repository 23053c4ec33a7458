/*
 * Tests the program's form controls one at a time: edit fields, check box, label and rectangle,
 * then the helpers for fonts and control sizes. ControlWidgets gives a test a fresh window; tests
 * that depend on focus or on real paint events make their controls first and then call
 * showWindow(), which Checkbox and Label already do in SetUp() with one control ready. Results are
 * read from the controls' public fields, from counted signals and paint events, and from the
 * pixels of a grabbed image, which needs no visible window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "controls/CheckboxControl.h"
#include "controls/ControlsState.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "platform/Fonts.h"
#include "controls/Util_gui.h"
#include "support/ZelvTest.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counting starts here, so a counter made after showWindow() leaves out the paints of the
    // first showing. Qt drops the filter by itself when the counter is destroyed.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        // False passes the event on; with true the widget would no longer paint while it is being
        // counted.
        return false;
    }
};

// First and last column (or row) of an image with a dark pixel: where the black text is.
std::pair<int, int> inkExtent(const QImage& img, bool horizontal)
{
    // An image without a dark pixel gives {-1, -1}, which callers read as "no text". The threshold
    // of 128 skips the light grey of smoothed letter edges.
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).lightness() < 128) {
                const int at = horizontal ? x : y;
                // For columns the scan jumps back to the left on each row, so the first hit need
                // not be the leftmost: hits at x = 6, 4 and 9 give {4, 9}.
                first = first < 0 ? at : std::min(first, at);
                last = std::max(last, at);
            }
    return {first, last};
}

class ControlWidgets : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        window.resize(400, 300);
    }
    // Shows the window with the controls made so far and lets it take the focus.
    void showWindow()
    {
        window.show();
        // Focus belongs to the active window; without this QApplication::focusWidget() could stay
        // null and the focus tests would have nothing to compare.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // Owns the controls made with new. Controls on a test's stack are gone before this member is
    // destroyed and take themselves out of its children, so nothing is deleted twice.
    QWidget window;
};

TEST_F(ControlWidgets, EditFieldCursorFollowsTheMouse)
{
    XEditField editable(&window), readOnly(&window), disabled(&window);
    readOnly.setReadOnly(true);
    // An explicit arrow as the starting point, so the check below shows that entering a read-only
    // field does not turn it into an I-beam.
    readOnly.setCursor(Qt::ArrowCursor);
    disabled.setEnabled(false);
    const QPointF at(1, 1);
    for (XEditField* f : {&editable, &readOnly, &disabled}) {
        QEnterEvent enter(at, at, at);
        // sendEvent() delivers before it returns, so the window need not be shown and no real
        // mouse is involved.
        QApplication::sendEvent(f, &enter);
    }
    EXPECT_EQ(editable.cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(readOnly.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(disabled.cursor().shape(), Qt::ArrowCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&editable, &leave);
    EXPECT_EQ(editable.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ControlWidgets, FocusColourReplacesTheFormColour)
{
    auto* layout = new QVBoxLayout(&window);
    auto* a = new TextEditField(&window);
    auto* b = new TextEditField(&window);
    layout->addWidget(a);
    layout->addWidget(b);
    a->setBackgroundColor(QColor(0xFF, 0xFF, 0xCC));
    // b takes the focus before the window shows, so the later a->setFocus() is a real change and
    // brings a focus-in event.
    b->setFocus();
    showWindow();
    a->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a->backgroundColor(), XEditField::FocusColor);
    QTest::keyClick(a, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b);
    // The colour after leaving is NormalColor, not the FFFFCC set above: one visit of the focus
    // replaces a colour the form had given.
    EXPECT_EQ(a->backgroundColor(), XEditField::NormalColor);
    EXPECT_EQ(b->backgroundColor(), XEditField::FocusColor);
}

TEST_F(ControlWidgets, SetFocusLaterMovesTheFocusOnceAfterTheHandler)
{
    auto* layout = new QVBoxLayout(&window);
    auto* a = new NumberEditField(&window);
    auto* b = new NumberEditField(&window);
    layout->addWidget(a);
    layout->addWidget(b);
    a->Stellen = 1;
    showWindow();
    // The focus starts elsewhere, so a can get it through SetFocusLater() alone.
    b->setFocus(Qt::TabFocusReason);

    int focusMoves = 0;
    QObject::connect(a, &NumberEditField::Validate, [&](double v) {
        // The typed 25 fails this test; the replacement 14.6 passes it, so a Validate raised for
        // the new value would not run the branch a second time.
        if (v < 10 || v > 20) {
            a->SetValue(14.6);
            a->SetFocusLater();
            // Asked twice on purpose: the two requests must end in one focus move, counted below.
            a->SetFocusLater();
            EXPECT_NE(QApplication::focusWidget(), a) << "the focus moves after the handler";
            platform::Messages::show(QStringLiteral("Bitte geben Sie den Krankenversicherungssatz (keine Zuschläge) zwischen 10% und 20% vor!"));
        }
    });
    struct FocusIns : QObject {
        int* n;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::FocusIn)
                ++*n;
            return false;
        }
    } counter;
    counter.n = &focusMoves;
    // Installed after b got the focus, so the count covers just the moves that follow. The filter
    // passes the event on, so the field still reacts to it.
    a->installEventFilter(&counter);

    // A global switch shared by the fields, not a member of this one; set here so the test does
    // not rest on its earlier state.
    Controls.DoValidate = true;
    a->setText(QStringLiteral("25"));
    a->CheckNumber();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == a; }, 1000));
    // Leaves time for a second queued move to arrive; without the wait it would come after the
    // count and go unnoticed.
    QTest::qWait(20);
    EXPECT_EQ(focusMoves, 1);
    EXPECT_EQ(a->text(), QStringLiteral("14,6"));
    // The corrected value is fully selected, so the next key typed replaces it.
    EXPECT_EQ(a->selectedText(), QStringLiteral("14,6"));
    EXPECT_EQ(messages->entries.size(), 1u);
}

TEST_F(ControlWidgets, RecalcHookStaysInert)
{
    TextEditField field(&window);
    EXPECT_EQ(field.TimerDelay, 500);
    QTest::keyClicks(&field, QStringLiteral("abc"));
    // The timer object does not exist until StartTimer() makes it, so the null check has to come
    // before that call.
    EXPECT_TRUE(field.timer.isNull()) << "typing starts no timer";
    field.StartTimer();
    ASSERT_FALSE(field.timer.isNull());
    // StartTimer() prepares the timer with its interval and target but does not set it running.
    EXPECT_FALSE(field.timer->isActive());
    EXPECT_EQ(field.timer->interval(), 500);
    EXPECT_EQ(field.timer->target, &field);
}

TEST_F(ControlWidgets, TextFieldTakesEverythingUpToItsLimit)
{
    TextEditField plz(&window);
    plz.setMaxLength(5);
    QTest::keyClicks(&plz, QStringLiteral("1a.-,9xyz"));
    // Nine keys are typed and the first five stay: letters and punctuation are accepted too, and
    // "9xyz" falls to the length limit, not to a check of the characters.
    EXPECT_EQ(plz.text(), QStringLiteral("1a.-,"));
    XStaticText note(QStringLiteral("Hinweis"), &window);
    EXPECT_EQ(note.delta, 0);
}

class Checkbox : public ControlWidgets {
protected:
    void SetUp() override
    {
        ControlWidgets::SetUp();
        box = new CheckboxControl(&window);
        box->setGeometry(10, 10, 200, 20);
        box->Text = QStringLiteral("Basisrente POTENTIAL");
        box->TextColor = Qt::white;
        // Shown after text and colour are set, so the first paint already has them.
        showWindow();
    }
    // The colour inside the box.
    QColor fill() const { return box->grab().toImage().pixelColor(12, 9); }

    CheckboxControl* box = nullptr;
};

TEST_F(Checkbox, PressGreysReleaseTogglesAndRaisesActionOnce)
{
    QSignalSpy action(box, &CheckboxControl::Action);
    EXPECT_EQ(fill(), QColor(0xFF, 0xFF, 0xFF));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(12, 10));
    EXPECT_EQ(fill(), QColor(0x77, 0x77, 0x77));
    // The press changes the look alone; Value flips at the release.
    EXPECT_FALSE(box->Value);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(12, 10));
    // White again although the box is now ticked: this pixel tells pressed from released, not
    // ticked from empty.
    EXPECT_EQ(fill(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_TRUE(box->Value);
    EXPECT_EQ(action.size(), 1);
}

TEST_F(Checkbox, ReleasingOutsideStillToggles)
{
    QSignalSpy action(box, &CheckboxControl::Action);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(12, 10));
    // The point lies far outside the 200 x 20 control. Unlike on an ordinary push button, dragging
    // away does not cancel the click.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(500, 300));
    EXPECT_TRUE(box->Value);
    EXPECT_EQ(action.size(), 1);
}

TEST_F(Checkbox, DisabledChangesNothing)
{
    box->setEnabled(false);
    QSignalSpy action(box, &CheckboxControl::Action);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(12, 10));
    EXPECT_FALSE(box->Value);
    EXPECT_EQ(action.size(), 0);
}

TEST_F(Checkbox, SetvalueDrawsOnlyAChangeAndRaisesNothing)
{
    QSignalSpy action(box, &CheckboxControl::Action);
    PaintCounter paints(box);
    box->setvalue(false);
    // Value is already false, so nothing is drawn.
    EXPECT_EQ(paints.count, 0);
    box->setvalue(true);
    // No event loop runs between the call and this check, so setvalue() has to paint before it
    // returns; a merely scheduled update would still count 0.
    EXPECT_EQ(paints.count, 1) << "drawn at once";
    EXPECT_TRUE(box->Value);
    EXPECT_EQ(action.size(), 0);
    const QImage ticked = box->grab().toImage();
    box->setvalue(false);
    EXPECT_NE(box->grab().toImage(), ticked);
}

class Label : public ControlWidgets {
protected:
    void SetUp() override
    {
        ControlWidgets::SetUp();
        label = new TextControl(&window);
        label->setGeometry(0, 0, 200, 60);
        label->BackgroundColor = Qt::white;
        label->TextColor = Qt::black;
        label->TextSize = 12;
        label->Text = QStringLiteral("Vorname");
        showWindow();
    }
    // Grabs anew on each call, so a test can change a field of the label and measure at once,
    // without settext() or a repaint.
    std::pair<int, int> columns() const { return inkExtent(label->grab().toImage(), true); }
    std::pair<int, int> rows() const { return inkExtent(label->grab().toImage(), false); }

    TextControl* label = nullptr;
};

TEST_F(Label, LeftCentredAndRight)
{
    const auto left = columns();
    EXPECT_GE(left.first, 3);
    EXPECT_LE(left.first, 5);
    const int width = left.second - left.first;

    label->TextAlign = 1;
    const auto centred = columns();
    // With text 50 pixels wide the ink should start near (200 - 50) / 2 = 75, give or take 3.
    EXPECT_NEAR(centred.first, (200 - width) / 2, 3);

    label->TextAlign = 2;
    const auto right = columns();
    EXPECT_NEAR(right.second, 200 - 3, 3);

    // A value that stands for no alignment draws no text at all; it does not fall back to left.
    label->TextAlign = 7;
    EXPECT_EQ(columns().first, -1) << "no text";
}

TEST_F(Label, VerticallyCentredUnlessMultiLine)
{
    const auto centred = rows();
    // The label is 60 high, so its middle is row 30; the tolerance allows for letters whose ink is
    // not centred in the line.
    EXPECT_NEAR((centred.first + centred.second) / 2.0, 30, 4);
    label->MultiLine = true;
    const auto top = rows();
    EXPECT_LT(top.first, 8);
    label->Text = QStringLiteral("Jahres-\rbeitrag");
    const auto twoLines = rows();
    // The gap between the lines makes the span more than double: if one line spans 9 rows, two
    // must span over 18.
    EXPECT_GT(twoLines.second - twoLines.first, 2 * (top.second - top.first)) << "the carriage return starts a line";
}

TEST_F(Label, SettextDrawsAChangeAtOnceWhileVisible)
{
    PaintCounter paints(label);
    label->settext(QStringLiteral("Vorname"));
    EXPECT_EQ(paints.count, 0);
    label->settext(QStringLiteral("Nachname"));
    EXPECT_EQ(paints.count, 1);

    label->hide();
    label->settext(QStringLiteral("Wohnort"));
    // A hidden label takes the new text without painting; the grab after show() then draws it and
    // serves as the picture to compare with.
    EXPECT_EQ(paints.count, 1);
    label->show();
    const QImage shown = label->grab().toImage();
    label->Text = QStringLiteral("Nachname");
    EXPECT_NE(label->grab().toImage(), shown) << "a text set directly shows at the next paint";
}

TEST_F(Label, ResizedLabelDrawsAtItsNewSize)
{
    label->BackgroundColor = QColor(0x09, 0x4D, 0x2B);
    // Draws once at 200 x 60 first, so anything kept from that size would show up after the
    // resize.
    label->grab();
    label->resize(300, 80);
    const QImage img = label->grab().toImage();
    EXPECT_EQ(img.size(), QSize(300, 80));
    // This corner lies outside the old 200 x 60 area, so it is green only if the background fills
    // the new size.
    EXPECT_EQ(img.pixelColor(299, 79), QColor(0x09, 0x4D, 0x2B));
}

TEST_F(ControlWidgets, SetColorPaintsTheRectangleFlat)
{
    RectControl rect(&window);
    rect.setGeometry(0, 0, 40, 20);
    rect.show();
    const QColor green(0x09, 0x4D, 0x2B);
    Util::SetColor(&rect, green);
    EXPECT_EQ(rect.FillColor, green);
    EXPECT_EQ(rect.TopLeftColor, green);
    EXPECT_EQ(rect.BottomRightColor, green);
    const QImage img = rect.grab().toImage();
    // Two opposite corners and the middle, so an edge drawn in another colour than the fill would
    // be noticed.
    for (const QPoint p : {QPoint(0, 0), QPoint(39, 19), QPoint(20, 10)})
        EXPECT_EQ(img.pixelColor(p), green);
}

TEST_F(ControlWidgets, ReferenceLabelOfThePersonContainer)
{
    // The word class is needed because the function MainWindow() hides the type of the same name.
    class MainWindow* main = MainWindow();
    EXPECT_EQ(MainWindow(), main) << "one instance";
    QLabel* ref = main->tPerson->findChild<QLabel*>(QStringLiteral("TestGröße12"));
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref, main->tPerson->TestGröße12);
    EXPECT_EQ(ref->font().pixelSize(), 12);
    // isVisibleTo() ignores that the main window itself may not be shown: false means the label is
    // hidden in its own right.
    EXPECT_FALSE(ref->isVisibleTo(main->tPerson));
    EXPECT_EQ(main->tPerson->objectName(), QStringLiteral("tPerson"));
}

TEST_F(ControlWidgets, FixControlsGivesTheProgramsControlsTheReferenceSize)
{
    auto* label = new TextControl(&window);
    label->TextSize = 11;
    auto* box = new CheckboxControl(&window);
    box->TextSize = 11;
    auto* popup = new QComboBox(&window);
    auto* text = new TextEditField(&window);
    auto* date = new DateEditfield(&window);
    auto* number = new NumberEditField(&window);
    auto* inner = new QWidget(&window);
    // One level deeper than the others, so FixControls() must search below the direct children.
    auto* nested = new NumberEditField(inner);
    auto* plain = new QLabel(&window);
    auto* page = new XStaticText(&window);
    auto* button = new QPushButton(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{popup, text, date, number, nested, plain, page, button}) {
        QFont f = w->font();
        f.setPixelSize(20);
        w->setFont(f);
    }

    // The second pass shows that a repeated call changes nothing more.
    for (int pass = 0; pass < 2; ++pass) {
        Util::FixControls(&window);
        EXPECT_EQ(label->TextSize, 12);
        EXPECT_EQ(box->TextSize, 12);
        for (QWidget* w : std::initializer_list<QWidget*>{popup, text, date, number, nested})
            EXPECT_EQ(w->font().pixelSize(), 12) << w->metaObject()->className();
        for (QWidget* w : std::initializer_list<QWidget*>{plain, page, button})
            EXPECT_EQ(w->font().pixelSize(), 20) << w->metaObject()->className();
    }

    QWidget empty;
    Util::FixControls(&empty);
    EXPECT_TRUE(empty.findChildren<QWidget*>().isEmpty());
}

TEST(Fonts, FormFontsAreLiberationSansInPixels)
{
    for (const char* name : {"System", "Arial", "Helvetica", ""})
        EXPECT_EQ(platform::Fonts::familyFor(QString::fromUtf8(name)), QStringLiteral("Liberation Sans")) << name;
    const QFont f = platform::Fonts::formFont(QStringLiteral("System"), 11, true);
    EXPECT_EQ(f.pixelSize(), 11);
    EXPECT_TRUE(f.bold());
    // QFont returns the family that was asked for; QFontInfo returns the one really used, so this
    // fails where the font is not installed.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans")) << "installed with the set-up";
    // Size 0 stands for "not given" and yields the default, since Qt accepts no pixel size of 0.
    EXPECT_EQ(platform::Fonts::formFont(QStringLiteral("System"), 0).pixelSize(), platform::Fonts::DefaultPixelSize);
}

}  // namespace
