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
// Lines set one size apart (the PDF's paragraphs) may reach one pixel below their box.
constexpr double SizeSlack = 1.0;

// The forms break lines with a carriage return or a line feed; breaks at the end draw
// nothing.
QString normalised(const QString& text)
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

QFont sized(const QFont& font, int pixelSize)
{
    QFont f = font;
    f.setPixelSize(std::max(pixelSize, 1));
    return f;
}

// The width of every line the text is set in, wrapped at `width` (at blanks and after
// hyphens) or only at its own line breaks; an empty line still takes its place.
std::vector<double> lineWidths(const QFont& font, const QString& lines, double width, bool oneLine)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(oneLine ? QTextOption::NoWrap : QTextOption::WordWrap);
    std::vector<double> widths;
    for (const QString& paragraph : lines.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool made = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(oneLine ? Unbounded : width);
            widths.push_back(line.naturalTextWidth());
            made = true;
        }
        layout.endLayout();
        if (!made)
            widths.push_back(0);
    }
    return widths;
}

// How much of a text's height may lie outside its box: with the font's own spacing the
// space above the first line's capitals, which holds no ink, so every line still shows whole.
double allowance(const QFont& font, Spacing spacing)
{
    if (spacing == Spacing::Size)
        return SizeSlack;
    const QFontMetricsF metrics(font);
    return std::max(0.0, metrics.ascent() - metrics.capHeight());
}

bool fitsHeight(const QFont& font, double height, double room, Spacing spacing)
{
    return height - allowance(font, spacing) <= room;
}

double alignedTop(const QRectF& box, double height, Qt::Alignment align)
{
    if (align & Qt::AlignTop)
        return box.top();
    if (align & Qt::AlignBottom)
        return box.bottom() - height;
    return box.top() + (box.height() - height) / 2;
}

// Where each drawn line of a placed text lies; empty lines are left out.
std::vector<QRectF> drawnLines(const PlacedText& t)
{
    const QString lines = normalised(t.text);
    if (lines.trimmed().isEmpty())
        return {};
    const Fit f = fit(t.font, t.text, t.box.size());
    const QRectF block = placement(t.font, t.text, t.box, t.align, f);
    const QFont drawn = sized(t.font, f.pixelSize);
    const QFontMetricsF metrics(drawn);
    std::vector<QRectF> found;
    double y = block.top();
    for (const double w : lineWidths(drawn, lines, t.box.width(), f.oneLine)) {
        if (w > 0.5) {
            const double x = t.align & Qt::AlignRight     ? t.box.right() - w
                             : t.align & Qt::AlignHCenter ? t.box.center().x() - w / 2
                                                          : t.box.left();
            found.emplace_back(x, y, w, metrics.height());
        }
        y += metrics.lineSpacing();
    }
    return found;
}

// Whether two lines stand on one line of the page: they share a good part of their height.
bool sameLine(const QRectF& a, const QRectF& b)
{
    const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return shared > 0.25 * std::min(a.height(), b.height());
}
}  // namespace

bool isOneLineBox(const QFont& font, double boxHeight, Spacing spacing)
{
    const double twoLines = extent(font, QStringLiteral("X\nX"), Unbounded, true, spacing).height();
    return !fitsHeight(font, twoLines, boxHeight, spacing);
}

QSizeF extent(const QFont& font, const QString& text, double width, bool oneLine, Spacing spacing)
{
    const QString lines = normalised(text);
    QSizeF e;
    if (spacing == Spacing::Size) {
        const std::vector<double> widths = lineWidths(font, lines, width, oneLine);
        e = {*std::max_element(widths.begin(), widths.end()), double(qsizetype(widths.size()) * designSize(font))};
    } else {
        // As the painter lays the text out, on whole pixels.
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
    // A box designed for several lines wraps its text at every size; a one-line box wraps
    // only at a size small enough for two lines to stand in it.
    const bool designedToWrap = !isOneLineBox(font, box.height(), spacing);
    const double room = std::max(box.height(), extent(font, QStringLiteral("X"), Unbounded, true, spacing).height());
    for (int size = design; size > 1; --size) {
        const QFont f = sized(font, size);
        const auto fits = [&](bool oneLine) {
            const QSizeF e = extent(f, text, box.width(), oneLine, spacing);
            return e.width() <= box.width() + WidthSlack && fitsHeight(f, e.height(), room, spacing);
        };
        if (!designedToWrap && fits(true))
            return {size, true};
        if (!isOneLineBox(f, box.height(), spacing) && fits(false))
            return {size, false};
    }
    return {std::min(design, 1), !designedToWrap};
}

QRectF placement(const QFont& font, const QString& text, const QRectF& box, Qt::Alignment align, const Fit& fit,
                 Spacing spacing)
{
    const QFont drawn = sized(font, fit.pixelSize);
    const double height = extent(drawn, text, box.width(), fit.oneLine, spacing).height();
    if (spacing == Spacing::Size) {
        // Lines one size apart begin on the baseline where the font's own spacing sets the
        // first line, as far as the box lets them.
        const Fit shown = TextFit::fit(font, text, box.size());
        const double baseline =
            placement(font, text, box, align, shown).top() + QFontMetricsF(sized(font, shown.pixelSize)).ascent();
        const double top =
            std::max(box.top(), std::min(baseline - QFontMetricsF(drawn).ascent(), box.bottom() - height));
        return {box.left(), top, box.width(), height};
    }
    double top = alignedTop(box, height, align);
    if (fit.oneLine && fit.pixelSize < designSize(font)) {
        // Where the designed size would set its first baseline.
        const double designed = extent(font, text, Unbounded, true, spacing).height();
        top = alignedTop(box, designed, align) + QFontMetricsF(font).ascent() - QFontMetricsF(drawn).ascent();
    } else if (!fit.oneLine && height > box.height()) {
        // Lines a little taller than their box keep the last one whole: what reaches past the
        // top is the space above the capitals.
        top = box.bottom() - height;
    }
    return {box.left(), top, box.width(), height};
}

std::vector<QRectF> rooms(std::span<const PlacedText> texts)
{
    std::vector<std::vector<QRectF>> lines;
    lines.reserve(texts.size());
    for (const PlacedText& t : texts)
        lines.push_back(drawnLines(t));
    std::vector<QRectF> found;
    found.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& t = texts[i];
        const bool growsRight = !(t.align & Qt::AlignRight);
        const bool growsLeft = (t.align & (Qt::AlignRight | Qt::AlignHCenter)) != 0;
        const double blank = QFontMetricsF(t.font).horizontalAdvance(u' ');
        double left = t.box.left(), right = t.box.right();
        for (size_t j = 0; j < texts.size(); ++j) {
            if (j == i || texts[j].box.right() <= t.box.left() || texts[j].box.left() >= t.box.right())
                continue;
            for (const QRectF& other : lines[j]) {
                const auto onOwnLine = [&](const QRectF& own) { return sameLine(own, other); };
                if (std::none_of(lines[i].begin(), lines[i].end(), onOwnLine))
                    continue;
                if (growsRight && other.left() > t.box.left() && other.left() - blank < right)
                    right = other.left() - blank;
                if (growsLeft && other.right() < t.box.right() && other.right() + blank > left)
                    left = other.right() + blank;
            }
        }
        if (growsRight && growsLeft) {  // centred: as much room on either side
            const double half = std::max(0.0, std::min(t.box.center().x() - left, right - t.box.center().x()));
            left = t.box.center().x() - half;
            right = t.box.center().x() + half;
        }
        found.emplace_back(left, t.box.top(), std::max(0.0, right - left), t.box.height());
    }
    return found;
}

}  // namespace TextFit
