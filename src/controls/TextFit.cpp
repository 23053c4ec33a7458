#include "controls/TextFit.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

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

// A figure: an amount, a quota, a year.
bool holdsDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// The widest word that holds a digit: an amount or a quota is never broken over two lines
// ("1." above "100,81%"), so such a word must fit the width on its own.
double widestNumber(const QFont& font, const QString& lines)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& word : lines.split(blanks, Qt::SkipEmptyParts))
        if (holdsDigit(word))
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

// One line of a text as it is set: its width and what it holds.
struct SetLine {
    double width;
    QString text;
};

// Every line the text is set in, wrapped at `width` (at blanks and after hyphens) or only at
// its own line breaks; an empty line still takes its place.
std::vector<SetLine> setLines(const QFont& font, const QString& lines, double width, bool oneLine)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(oneLine ? QTextOption::NoWrap : QTextOption::WordWrap);
    std::vector<SetLine> set;
    for (const QString& paragraph : lines.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool made = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(oneLine ? Unbounded : width);
            set.push_back({line.naturalTextWidth(), paragraph.mid(line.textStart(), line.textLength())});
            made = true;
        }
        layout.endLayout();
        if (!made)
            set.push_back({0, QString()});
    }
    return set;
}

// The rows a text set in the font's own spacing inks, counted from its first baseline: `above`
// it, and `below` it down to the end of the last line's ink. The painter sets every baseline on
// a whole pixel and the lines a whole number of pixels apart, and a glyph reaches as far as it
// is drawn: the accents over capitals (Å, Ê, Ü) may reach above the font's ascent.
struct InkRows {
    bool any = false;
    double above = 0, below = 0;
};

InkRows inkRows(const QFont& font, const QString& lines, double width, bool oneLine)
{
    const QFontMetricsF metrics(font);
    const double step = std::ceil(metrics.lineSpacing());
    InkRows ink;
    if (oneLine && !lines.contains(u'\n')) {  // the common case: one line, as it stands
        if (lines.trimmed().isEmpty())
            return ink;
        const QRectF glyphs = metrics.tightBoundingRect(lines);
        return {true, -glyphs.top(), glyphs.bottom()};
    }
    double y = 0;  // the line's baseline below the first one
    for (const SetLine& line : setLines(font, lines, width, oneLine)) {
        if (!line.text.trimmed().isEmpty()) {
            const QRectF glyphs = metrics.tightBoundingRect(line.text);
            ink.above = ink.any ? std::max(ink.above, -glyphs.top() - y) : -glyphs.top() - y;
            ink.below = ink.any ? std::max(ink.below, y + glyphs.bottom()) : y + glyphs.bottom();
            ink.any = true;
        }
        y += step;
    }
    return ink;
}

double alignedTop(const QRectF& box, double height, Qt::Alignment align)
{
    if (align & Qt::AlignTop)
        return box.top();
    if (align & Qt::AlignBottom)
        return box.bottom() - height;
    return box.top() + (box.height() - height) / 2;
}

double alignedLeft(const QRectF& box, double width, Qt::Alignment align)
{
    if (align & Qt::AlignRight)
        return box.right() - width;
    if (align & Qt::AlignHCenter)
        return box.center().x() - width / 2;
    return box.left();
}

// Where each drawn line of a placed text lies; empty lines are left out.
std::vector<QRectF> drawnLines(const PlacedText& t)
{
    const QString lines = normalised(t.text);
    if (lines.trimmed().isEmpty())
        return {};
    const QFontMetricsF designed(t.font);
    if (!lines.contains(u'\n')) {
        // The common case: one line that fits as designed.
        const double w = designed.horizontalAdvance(lines.trimmed());
        if (w <= t.box.width() + WidthSlack) {
            const double top = alignedTop(t.box, designed.height(), t.align);
            return {QRectF(alignedLeft(t.box, w, t.align), top, w, designed.height())};
        }
    }
    const Fit f = fit(t.font, t.text, t.box.size(), Spacing::Font, Lines::AsTheBoxHolds);
    const QRectF block = placement(t.font, t.text, t.box, t.align, f);
    const QFont drawn = sized(t.font, f.pixelSize);
    const QFontMetricsF metrics(drawn);
    std::vector<QRectF> found;
    double y = block.top();
    for (const SetLine& line : setLines(drawn, lines, t.box.width(), f.oneLine)) {
        if (line.width > 0.5)
            found.emplace_back(alignedLeft(t.box, line.width, t.align), y, line.width, metrics.height());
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
    // Two lines of the font counted from the top of its capitals.
    const double twoLines = extent(font, QStringLiteral("X\nX"), Unbounded, true, spacing).height();
    const QFontMetricsF metrics(font);
    const double above = spacing == Spacing::Size ? SizeSlack : std::max(0.0, metrics.ascent() - metrics.capHeight());
    return twoLines - above > boxHeight;
}

QSizeF extent(const QFont& font, const QString& text, double width, bool oneLine, Spacing spacing)
{
    const QString lines = normalised(text);
    QSizeF e;
    if (spacing == Spacing::Size) {
        const std::vector<SetLine> set = setLines(font, lines, width, oneLine);
        const auto widest = std::max_element(set.begin(), set.end(),
                                              [](const SetLine& a, const SetLine& b) { return a.width < b.width; });
        e = {widest->width, double(qsizetype(set.size()) * designSize(font))};
    } else {
        // As the painter lays the text out, on whole pixels.
        const int flags = Qt::AlignLeft | Qt::AlignTop | (oneLine ? 0 : Qt::TextWordWrap);
        e = QFontMetricsF(font).boundingRect(QRectF(0, 0, oneLine ? Unbounded : width, Unbounded), flags, lines).size();
    }
    if (!oneLine)
        e.setWidth(std::max(e.width(), widestNumber(font, lines)));
    return e;
}

Fit fit(const QFont& font, const QString& text, QSizeF box, Spacing spacing, Lines lines)
{
    const int design = designSize(font);
    // A box designed for several lines wraps its text at every size; a one-line box wraps
    // only as far as asked, at a size small enough for two lines to stand in it.
    const bool designedToWrap = !isOneLineBox(font, box.height(), spacing);
    // A box lower than one line of the designed font still takes one such line.
    const double designedLine = extent(font, QStringLiteral("X"), Unbounded, true, spacing).height();
    const bool lowerThanALine = box.height() < designedLine;
    const QString shown = normalised(text);
    for (int size = design; size > 1; --size) {
        const QFont f = sized(font, size);
        const auto fitsHeight = [&](bool oneLine, double height) {
            if (spacing == Spacing::Size)
                return height - SizeSlack <= std::max(box.height(), designedLine);
            if (oneLine && lowerThanALine)
                return height <= designedLine;
            // Every row of ink stands in the box, the accents over capitals included.
            const InkRows ink = inkRows(f, shown, box.width(), oneLine);
            return ink.above + ink.below <= box.height();
        };
        const auto fits = [&](bool oneLine) {
            const QSizeF e = extent(f, text, box.width(), oneLine, spacing);
            return e.width() <= box.width() + WidthSlack && fitsHeight(oneLine, e.height());
        };
        if (!designedToWrap && fits(true))
            return {size, true};
        if ((designedToWrap || lines == Lines::AsTheBoxHolds) && !isOneLineBox(f, box.height(), spacing) && fits(false))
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
        const Fit shown = TextFit::fit(font, text, box.size(), Spacing::Font, Lines::AsTheBoxHolds);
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
        // top is the space above the first line's ink.
        top = box.bottom() - height;
    }
    // The ink of a text its box holds stays inside it, set a pixel lower or higher than the
    // alignment or the baseline would set it where that is needed: the label cuts whatever
    // reaches past its edges.
    const InkRows ink = inkRows(drawn, normalised(text), box.width(), fit.oneLine);
    const double ascent = QFontMetricsF(drawn).ascent();
    const double baseline = std::round(top + ascent);  // where the painter sets it
    const double highest = std::ceil(box.top()) + ink.above, lowest = std::floor(box.bottom()) - ink.below;
    if (ink.any && highest <= lowest && (baseline < highest || baseline > lowest))
        top = std::clamp(baseline, highest, lowest) - ascent;
    return {box.left(), top, box.width(), height};
}

std::vector<QRectF> rooms(std::span<const PlacedText> texts)
{
    // Only texts whose boxes share more than a pixel of width and come within a line of each
    // other can meet (boxes that merely touch keep their texts apart); the lines of the others
    // are never laid out.
    std::vector<QRectF> reach;  // the box and what a text lower than its box shows past it
    reach.reserve(texts.size());
    for (const PlacedText& t : texts) {
        const double over = std::max(0.0, QFontMetricsF(t.font).height() - t.box.height()) + 1;
        reach.push_back(t.box.adjusted(0, -over, 0, over));
    }
    const auto mayMeet = [&reach](size_t a, size_t b) {
        return reach[a].left() + 1 < reach[b].right() && reach[b].left() + 1 < reach[a].right()
               && reach[a].top() < reach[b].bottom() && reach[b].top() < reach[a].bottom();
    };
    // Swept from left to right: a text meets only those that begin before it ends.
    std::vector<size_t> byLeft(texts.size());
    std::iota(byLeft.begin(), byLeft.end(), size_t(0));
    std::sort(byLeft.begin(), byLeft.end(),
              [&reach](size_t a, size_t b) { return reach[a].left() < reach[b].left(); });
    std::vector<std::vector<size_t>> near(texts.size());
    for (size_t k = 0; k < byLeft.size(); ++k)
        for (size_t m = k + 1; m < byLeft.size() && reach[byLeft[m]].left() + 1 < reach[byLeft[k]].right(); ++m)
            if (mayMeet(byLeft[k], byLeft[m])) {
                near[byLeft[k]].push_back(byLeft[m]);
                near[byLeft[m]].push_back(byLeft[k]);
            }
    std::vector<std::optional<std::vector<QRectF>>> lines(texts.size());
    const auto linesOf = [&](size_t n) -> const std::vector<QRectF>& {
        if (!lines[n])
            lines[n] = drawnLines(texts[n]);
        return *lines[n];
    };
    std::vector<QRectF> found;
    found.reserve(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const PlacedText& t = texts[i];
        double left = t.box.left(), right = t.box.right();
        if (!near[i].empty()) {
            const bool growsRight = !(t.align & Qt::AlignRight);
            const bool growsLeft = (t.align & (Qt::AlignRight | Qt::AlignHCenter)) != 0;
            const double blank = QFontMetricsF(t.font).horizontalAdvance(u' ');
            const std::vector<QRectF>& own = linesOf(i);
            const bool figure = holdsDigit(t.text);
            for (const size_t j : near[i]) {
                // A figure is never drawn smaller for words beside it: they end before it.
                if (figure && !holdsDigit(texts[j].text))
                    continue;
                for (const QRectF& other : linesOf(j)) {
                    const auto onOwnLine = [&](const QRectF& line) { return sameLine(line, other); };
                    if (std::none_of(own.begin(), own.end(), onOwnLine))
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
        }
        found.emplace_back(left, t.box.top(), std::max(0.0, right - left), t.box.height());
    }
    return found;
}

}  // namespace TextFit
