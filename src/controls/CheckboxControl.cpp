/*
 * Draws a tick box with its caption into a buffer and turns clicks and the space bar into changes
 * of the value. Mouse and keyboard both end in toggle, the one place that emits Action, while
 * setvalue changes the tick silently. The pressed state affects only the fill behind the box
 * picture.
 */
#include "controls/CheckboxControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "controls/SelfDrawn.h"

QImage CheckboxControl::ImageOn;
QImage CheckboxControl::ImageOff;

namespace {
constexpr int PictureSize = 20;
const QRect InnerSquare(6, 6, 10, 10);

// A square frame around the inner square: darker top and left edges, lighter bottom and
// right, like a sunken box; outside and inside transparent.
QImage boxPicture(bool ticked)
{
    QImage img(PictureSize, PictureSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QRect frame = InnerSquare.adjusted(-1, -1, 1, 1);  // lines at 5 and 16
    p.setPen(QColor(0x55, 0x55, 0x55));
    p.drawLine(frame.topLeft(), frame.topRight());
    p.drawLine(frame.topLeft(), frame.bottomLeft());
    // Drawn after the dark lines, so the two corners they share, top right and bottom left, end up
    // light.
    p.setPen(QColor(0x99, 0x99, 0x99));
    p.drawLine(frame.bottomLeft(), frame.bottomRight());
    p.drawLine(frame.topRight(), frame.bottomRight());
    if (ticked) {
        // Switched on only now, so the frame lines above stay sharp and just the slanted tick is
        // smoothed.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(8.0, 11.0);
        tick.lineTo(10.5, 13.5);
        tick.lineTo(14.5, 7.5);
        p.drawPath(tick);
    }
    return img;
}

const QColor BoxWhite(0xFF, 0xFF, 0xFF);
const QColor BoxPressed(0x77, 0x77, 0x77);
}  // namespace

CheckboxControl::CheckboxControl(QWidget* parent) : SelfDrawnControl(parent) {}

void CheckboxControl::Init()
{
    ImageOn = boxPicture(true);
    ImageOff = boxPicture(false);
}

void CheckboxControl::setvalue(bool b)
{
    if (Value == b)
        return;
    Value = b;
    redraw();
}

void CheckboxControl::mousePressEvent(QMouseEvent* event)
{
    if (!isEnabled()) {
        event->ignore();
        return;
    }
    clicked = true;
    redraw();
    event->accept();
}

void CheckboxControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the enabled check, so a box disabled between press and release does not stay
    // grey at its next drawing.
    clicked = false;
    if (!isEnabled())
        return;
    event->accept();
    toggle();
}

void CheckboxControl::toggle()
{
    // Changed before Action goes out, so a handler reads the new state.
    Value = !Value;
    redraw();
    emit Action();
}

void CheckboxControl::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is left out, so holding the space bar down toggles once instead of flickering.
    if (event->key() == Qt::Key_Space && isEnabled() && !event->isAutoRepeat()) {
        event->accept();
        toggle();
        return;
    }
    SelfDrawnControl::keyPressEvent(event);
}

void CheckboxControl::focusInEvent(QFocusEvent* event)
{
    SelfDrawnControl::focusInEvent(event);
    redraw();
}

void CheckboxControl::focusOutEvent(QFocusEvent* event)
{
    SelfDrawnControl::focusOutEvent(event);
    redraw();
}

void CheckboxControl::draw(QPainter& g)
{
    if (ImageOn.isNull())
        Init();
    const int W = width();
    const int H = height();
    prepareBuffer(BackgroundColor);

    QPainter b(&buf);
    const int d = (H - ImageOn.height()) / 2;
    // The picture goes to x = 3, so its inner square at (6, 6) lands at (9, d + 6), just where
    // this fill lies. The fill has to come first to show through the transparent middle; moving
    // the picture or InnerSquare means moving this too.
    b.fillRect(QRect(9, d + 6, 10, 10), clicked ? BoxPressed : BoxWhite);
    b.drawImage(3, d, Value ? ImageOn : ImageOff);
    if (hasFocus()) {  // only boxes that take the focus ever have it
        b.setPen(QPen(QColor(0x094D2B), 1, Qt::DotLine));
        // With a one-pixel pen the outline runs from 7 to 20 across, one pixel outside the box
        // frame at 8 to 19.
        b.drawRect(QRect(7, d + 4, 13, 13));
    }

    const QFont font = SelfDrawn::ControlFont(TextFont, TextSize, bold);
    b.setFont(font);
    b.setPen(TextColor);
    const auto m = SelfDrawn::Measure(font, Text, W - 5);
    SelfDrawn::DrawText(b, Text, ImageOn.width() + 6, (H - m.h) / 2 + m.s, W - 5);
    // Painting on the buffer has to end before it is copied to the control.
    b.end();
    g.drawImage(0, 0, buf);
}
