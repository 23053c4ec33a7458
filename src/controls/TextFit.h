#pragma once
// How a label's text is fitted into its box, on screen and in the PDF alike: a text that
// fits is drawn as given; one that is too wide or too tall is drawn in the largest smaller
// pixel size that fits. A box lower than two lines of its font is a one-line box: its text
// never wraps (line breaks only where the text has them), so a long name or a wide amount
// stays on its line instead of running into the next row.
#include <QFont>
#include <QSizeF>
#include <QString>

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

// How `text` is drawn in a box of `box` with `font`, whose pixel size is the designed one.
// A text is never made taller than the box allows, but a box lower than one line of its
// designed font still takes one line of it.
Fit fit(const QFont& font, const QString& text, QSizeF box, Spacing spacing = Spacing::Font);

}  // namespace TextFit
