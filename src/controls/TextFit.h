#pragma once
// How a label's text is fitted into its box and where it is drawn there, on screen and in
// the PDF alike: a text that fits is drawn as given; one that is too wide or too tall is
// broken at its blanks and hyphens where the box holds more than one line, and drawn in the
// largest smaller pixel size that fits only where breaking is not enough. A box lower than
// two lines of its font is a one-line box at that size: its text does not wrap (line breaks
// only where the text has them), so a long name or a wide amount stays on its line instead
// of running into the next row. A text's room ends where the next text on its line begins,
// but a figure is never drawn smaller for the words beside it.
#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <span>
#include <vector>

namespace TextFit {

// How far apart the lines of a text are set: the font's own line spacing (labels), or one
// font size (the PDF's justified paragraphs).
enum class Spacing { Font, Size };

// What a box asks of its text: one line, or wrapped at its width.
bool isOneLineBox(const QFont& font, double boxHeight, Spacing spacing = Spacing::Font);

// Width and height the text takes in `font`, wrapped at `width` or kept on its own lines.
// Line breaks at the end draw nothing and take no room. A wrapped text is at least as wide
// as its widest word with a digit: amounts are not broken over two lines.
QSizeF extent(const QFont& font, const QString& text, double width, bool oneLine, Spacing spacing = Spacing::Font);

struct Fit {
    int pixelSize;  // the size to draw in: the font's own when the text fits
    bool oneLine;   // whether the text is drawn unwrapped
    bool operator==(const Fit&) const = default;
};

// Whether a box lower than two lines of its designed font keeps its text on one line at
// every size (a list's chosen row), or breaks it over two lines of a smaller size where the
// box holds them (a label).
enum class Lines { AsDesigned, AsTheBoxHolds };

// How `text` is drawn in a box of `box` with `font`, whose pixel size is the designed one:
// the largest size at which it stands on one line, or broken over the lines the box holds
// at that size. Every row of ink a text has stands in the box, the accents over its capitals
// (Å, Ê, Ü) and its descenders included, but a box lower than one line of its designed font
// still takes one line of it.
Fit fit(const QFont& font, const QString& text, QSizeF box, Spacing spacing = Spacing::Font,
        Lines lines = Lines::AsDesigned);

// Where the fitted text lies in `box`: at its top, its middle or its bottom as the label is
// aligned (the width is the box's; the height the text's). A line drawn smaller keeps the
// baseline of its designed size, so it stays level with its row; lines a little taller than
// their box keep the last one inside; and the ink of a text the box holds never leaves it,
// set a pixel lower or higher where that is needed. Lines set one size apart begin on the
// baseline of the first line set in the font's own spacing.
QRectF placement(const QFont& font, const QString& text, const QRectF& box, Qt::Alignment align, const Fit& fit,
                 Spacing spacing = Spacing::Font);

// A text as it stands on its page: its box, designed font, text and alignment.
struct PlacedText {
    QRectF box;
    QFont font;
    QString text;
    Qt::Alignment align;
};

// The part of its box each text may take, in the same order: a text that grows to the right
// (left-aligned or centred) ends a blank before the next text on its line begins, one that
// grows to the left begins a blank after the text before it ends. Words take no room from a
// figure (a text with a digit): it keeps its box and they end before it.
std::vector<QRectF> rooms(std::span<const PlacedText> texts);

}  // namespace TextFit
