/*
 * Draws a label's text itself, at a size fitted to the room it has. room() gives the rectangle,
 * drawnFit() works out size and wrapping in it, and drawnBlock() and drawText() both take their
 * place from the same TextFit::placement, so the reported and the painted position agree.
 */
#include "controls/XStaticText.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "controls/RectControl.h"

QRectF XStaticText::room() const { return narrowed.isNull() ? ownRoom() : narrowed; }

QRectF XStaticText::ownRoom() const
{
    QRect own = contentsRect();
    // The shift turns frame coordinates into the label's own: for a label at y 5, an inside
    // starting at y 8 starts at 3 here.
    if (const auto* frame = qobject_cast<const RectControl*>(parentWidget()))
        own &= frame->inside().translated(-pos());
    return own;
}

void XStaticText::setRoom(const QRectF& r)
{
    if (r == narrowed)
        return;
    narrowed = r;
    update();
}

TextFit::Fit XStaticText::drawnFit() const
{
    return TextFit::fit(font(), text(), room().size(), TextFit::Spacing::Font, TextFit::Lines::AsTheBoxHolds);
}

QRectF XStaticText::drawnBlock() const { return TextFit::placement(font(), text(), room(), alignment(), drawnFit()); }

void XStaticText::drawText(QPainter& painter) const
{
    const TextFit::Fit fit = drawnFit();
    QFont drawn = font();
    // QFont refuses a pixel size of zero or less.
    drawn.setPixelSize(std::max(fit.pixelSize, 1));
    painter.setFont(drawn);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(option.palette.color(foregroundRole()));
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                | Qt::TextDontClip;
    if (!fit.oneLine)
        flags |= Qt::TextWordWrap;
    painter.drawText(TextFit::placement(font(), text(), room(), alignment(), fit), flags, text());
}

void XStaticText::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawText(painter);
}
