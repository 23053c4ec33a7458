#include "controls/TextFit.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>

namespace TextFit {

namespace {
constexpr double Unbounded = 1e6;
// Rounding in the text layout must not make a text that fits look too wide.
constexpr double WidthSlack = 0.01;
// The layout sets lines on whole pixels, which the boxes, designed for so many lines of
// their font, do not allow for: the last line may reach one pixel below its box.
constexpr double HeightSlack = 1.0;

// The forms break lines with a carriage return or a line feed; breaks at the end draw
// nothing.
QString drawnLines(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(u'\r', u'\n');
    while (lines.endsWith(u'\n'))
        lines.chop(1);
    return lines;
}

// The widest word that holds a digit: an amount or a quota is never broken over two lines
// ("1." above "100,81%"), so such a word must fit the width on its own.
double widestNumber(const QFont& font, const QString& lines)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& word : lines.split(blanks, Qt::SkipEmptyParts))
        if (std::any_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); }))
            widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

int designSize(const QFont& font) { return font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF()); }

// Lines set one font size apart, each paragraph wrapped as the PDF's justified text is.
QSizeF extentBySize(const QFont& font, const QString& lines, double width, bool oneLine)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(oneLine ? QTextOption::NoWrap : QTextOption::WordWrap);
    double widest = 0;
    int count = 0;
    for (const QString& paragraph : lines.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        int made = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(oneLine ? Unbounded : width);
            widest = std::max(widest, line.naturalTextWidth());
            ++made;
        }
        layout.endLayout();
        count += std::max(made, 1);  // an empty line still takes its step
    }
    return {widest, double(count * designSize(font))};
}
}  // namespace

bool isOneLineBox(const QFont& font, double boxHeight, Spacing spacing)
{
    return boxHeight + HeightSlack < extent(font, QStringLiteral("X\nX"), Unbounded, true, spacing).height();
}

QSizeF extent(const QFont& font, const QString& text, double width, bool oneLine, Spacing spacing)
{
    const QString lines = drawnLines(text);
    QSizeF e;
    if (spacing == Spacing::Size) {
        e = extentBySize(font, lines, width, oneLine);
    } else {
        const int flags = Qt::AlignLeft | Qt::AlignTop | (oneLine ? 0 : Qt::TextWordWrap);
        e = QFontMetricsF(font).boundingRect(QRectF(0, 0, oneLine ? Unbounded : width, Unbounded), flags, lines).size();
    }
    if (!oneLine)
        e.setWidth(std::max(e.width(), widestNumber(font, lines)));
    return e;
}

Fit fit(const QFont& font, const QString& text, QSizeF box, Spacing spacing)
{
    const int design = designSize(font);
    const bool oneLine = isOneLineBox(font, box.height(), spacing);
    const double room = std::max(box.height(), extent(font, QStringLiteral("X"), Unbounded, true, spacing).height());
    QFont f = font;
    for (int size = design; size > 1; --size) {
        f.setPixelSize(size);
        const QSizeF e = extent(f, text, box.width(), oneLine, spacing);
        if (e.width() <= box.width() + WidthSlack && e.height() <= room + HeightSlack)
            return {size, oneLine};
    }
    return {std::min(design, 1), oneLine};
}

}  // namespace TextFit
