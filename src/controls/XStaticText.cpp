#include "controls/XStaticText.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

TextFit::Fit XStaticText::drawnFit() const { return TextFit::fit(font(), text(), contentsRect().size()); }

void XStaticText::paintEvent(QPaintEvent*)
{
    const TextFit::Fit fit = drawnFit();
    QFont drawn = font();
    drawn.setPixelSize(std::max(fit.pixelSize, 1));
    QPainter painter(this);
    painter.setFont(drawn);
    QStyleOption option;
    option.initFrom(this);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) & ~Qt::TextWordWrap;
    if (!fit.oneLine)
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(), foregroundRole());
}
