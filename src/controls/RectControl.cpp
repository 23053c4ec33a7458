/*
 * Paints a filled rectangle with a two-coloured border and works out the area its lines leave
 * free.
 */
#include "controls/RectControl.h"

#include <QPainter>

RectControl::RectControl(QWidget* parent) : QWidget(parent) {}

QRect RectControl::inside() const
{
    const int topLeft = TopLeftColor == FillColor ? 0 : 1;
    const int bottomRight = BottomRightColor == FillColor ? 0 : 1;
    return rect().adjusted(topLeft, topLeft, -bottomRight, -bottomRight);
}

void RectControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    p.fillRect(rect(), FillColor);
    p.setPen(TopLeftColor);
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    // Drawn second, so the top right and bottom left corner pixels end in BottomRightColor.
    p.setPen(BottomRightColor);
    p.drawLine(0, bottom, right, bottom);
    p.drawLine(right, 0, right, bottom);
}
