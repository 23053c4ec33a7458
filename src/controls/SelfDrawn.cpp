/*
 * Gives self-drawn controls their paint path and shared text steps. A paint event hands its
 * painter to the subclass's draw, which can call prepareBuffer to get a cleared buf. Measure and
 * DrawText convert line breaks alike, so measured and drawn lines agree.
 */
#include "controls/SelfDrawn.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/Fonts.h"

void SelfDrawnControl::redraw()
{
    if (isVisible())
        repaint();
}

void SelfDrawnControl::prepareBuffer(const QColor& background)
{
    // An empty control still gets a 1 by 1 picture, since QPainter cannot paint on a null image.
    if (buf.isNull() || buf.size() != size())
        buf = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    buf.fill(background);
}

void SelfDrawnControl::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    draw(g);
}

namespace SelfDrawn {

namespace {
// The forms break lines with a carriage return.
QString withLineBreaks(QString text)
{
    // Pairs go first, or each CR LF would become two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

constexpr int Unbounded = 1 << 20;
}  // namespace

QFont ControlFont(const QString& textFont, int textSize, bool bold)
{
    return platform::Fonts::formFont(textFont, textSize, bold);
}

Measures Measure(const QFont& font, const QString& text, int wrapWidth)
{
    const QFontMetrics fm(font);
    const QString lines = withLineBreaks(text);
    Measures m;
    m.h = fm.boundingRect(QRect(0, 0, qMax(1, wrapWidth), Unbounded), Qt::TextWordWrap, lines).height();
    m.s = font.pixelSize();
    for (const QString& line : lines.split(u'\n'))
        m.w = qMax(m.w, fm.horizontalAdvance(line));
    m.t = fm.height();
    return m;
}

void DrawText(QPainter& p, const QString& text, int x, int y, int wrapWidth)
{
    // The rectangle starts at the line's top, not its baseline: y 20 with ascent 12 gives 8.
    const int top = y - p.fontMetrics().ascent();
    p.drawText(QRect(x, top, qMax(1, wrapWidth), Unbounded), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               withLineBreaks(text));
}

}  // namespace SelfDrawn
