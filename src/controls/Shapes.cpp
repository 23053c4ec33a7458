/*
 * Paints a straight line and an outlined rounded rectangle, each straight from its public fields.
 */
#include "controls/Shapes.h"

#include <QPainter>

LineControl::LineControl(QWidget* parent) : QWidget(parent) {}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setPen(QPen(BorderColor, BorderWidth));
    if (height() <= 1)
        g.drawLine(0, 0, width() - 1, 0);
    else if (width() <= 1)
        g.drawLine(0, 0, 0, height() - 1);
    else
        g.drawLine(0, 0, width() - 1, height() - 1);
}

RoundRectControl::RoundRectControl(QWidget* parent) : QWidget(parent) {}

void RoundRectControl::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(BorderColor);
    g.setBrush(FillColor);
    // The half-pixel inset centres the one-pixel outline on whole pixels. Radii are half the
    // oval's size: 8 gives 4.
    g.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), OvalWidth / 2.0, OvalHeight / 2.0);
}
