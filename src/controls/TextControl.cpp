/*
 * Composes the label in buf, background first and then text, and copies the finished picture to
 * the given painter. Setting an equal text returns early without drawing.
 */
#include "controls/TextControl.h"

#include <QPainter>

#include "controls/SelfDrawn.h"

TextControl::TextControl(QWidget* parent) : SelfDrawnControl(parent) {}

void TextControl::settext(const QString& t)
{
    if (t == Text)
        return;
    Text = t;
    redraw();
}

void TextControl::draw(QPainter& g)
{
    const int W = width();
    const int H = height();
    prepareBuffer(BackgroundColor);

    QPainter b(&buf);
    const QFont font = SelfDrawn::ControlFont(TextFont, TextSize, bold);
    b.setFont(font);
    b.setPen(TextColor);
    const auto m = SelfDrawn::Measure(font, Text, W - 5);
    int x = 0;
    int y = 0;
    switch (TextAlign) {
    case 0:
        x = 3;
        // The baseline is the block's top plus the text size: H 20, h 14 and s 12 give 3 + 12 =
        // 15.
        y = MultiLine ? m.t : (H - m.h) / 2 + m.s;
        break;
    case 1:
        x = (W - m.w) / 2;
        y = (H - m.h) / 2 + m.s;
        break;
    case 2:
        x = W - m.w - 3;
        y = H - m.h + m.s;
        break;
    default:
        break;
    }
    if (TextAlign >= 0 && TextAlign <= 2)
        SelfDrawn::DrawText(b, Text, x, y, W - 5);
    b.end();
    g.drawImage(0, 0, buf);
}
