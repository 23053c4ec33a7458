// The rule that fits a label's text into its box (on screen and in the PDF), and the
// single-line text fields that hold no line break.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMimeData>

#include "controls/TextEditField.h"
#include "controls/TextFit.h"
#include "controls/XStaticText.h"
#include "platform/Fonts.h"

namespace {

using TextFit::Fit;
using TextFit::Spacing;

struct FitCase {
    const char* what;
    const char* text;
    int size;
    bool bold;
    QSizeF box;
    Spacing spacing;
    Fit expected;
};

// Sizes in pixels of Liberation Sans, the one family of the forms.
const FitCase fitCases[] = {
    {"a unit that fits stays as designed", "EUR", 12, true, {34, 16}, Spacing::Font, {12, true}},
    {"a box lower than a line still takes one line", "EUR", 12, true, {34, 10}, Spacing::Font, {12, true}},
    {"nothing to draw", "", 12, false, {10, 10}, Spacing::Font, {12, true}},
    {"a quota of over 1 000 % in its cell stays on its line, smaller", "1.100,81%", 10, false, {47, 12}, Spacing::Font, {9, true}},
    {"a name that fits the letter's address line", "Thomas Müller-Lüdenscheidt-Großkopf ", 12, false, {252, 22},
     Spacing::Font, {12, true}},
    {"a longer name stays on the address line, smaller",
     "Thomas Hohenzollern-Sigmaringen-Lüdenscheidt-Großkopf-Wittgenstein ", 12, false, {252, 22}, Spacing::Font, {7, true}},
    {"a trailing line break takes no room", "Grafische Darstellung der Ergebnisse\n", 20, true, {413, 34}, Spacing::Font,
     {20, true}},
    {"line breaks of the text in a one-line box", "Förderung\n53,33%", 12, false, {100, 16}, Spacing::Font, {7, true}},
    {"a caption wrapped into a box of two lines", "Verrentungskapital bei 6,0% Wertentwicklung  im Portfolio Top Vermögensverwalter*",
     12, false, {302, 39}, Spacing::Font, {12, false}},
    {"a column head of three lines shrinks into its two", " Herr Müller-Lüdenscheidt-Großkopf", 11, true, {114, 26},
     Spacing::Font, {9, false}},
    {"a subsidy that fits its box in two lines", "Förderung 1.184,28% !", 10, false, {61, 28}, Spacing::Font, {10, false}},
    {"a quota is never broken at its thousands point", "1.184,28%", 10, false, {47, 30}, Spacing::Font, {9, false}},
    {"lines one font size apart: two lines of 9 in 18", "Steuerliche Betrachtung nach Stand 01.01.2018 unter Grundlage Ihrer Angaben",
     9, false, {300, 18}, Spacing::Size, {9, false}},
    {"the same box holds one line of the font's own spacing",
     "Steuerliche Betrachtung nach Stand 01.01.2018 unter Grundlage Ihrer Angaben", 9, false, {300, 18}, Spacing::Font,
     {8, true}},
};

TEST(TextFitRule, DrawsATextThatLeavesItsBoxSmaller)
{
    for (const FitCase& c : fitCases) {
        const QFont font = platform::Fonts::formFont(QStringLiteral("Arial"), c.size, c.bold);
        const Fit fit = TextFit::fit(font, QString::fromUtf8(c.text), c.box, c.spacing);
        EXPECT_EQ(fit.pixelSize, c.expected.pixelSize) << c.what;
        EXPECT_EQ(fit.oneLine, c.expected.oneLine) << c.what;
        // Whatever it decides, the text then lies in its box.
        QFont drawn = font;
        drawn.setPixelSize(fit.pixelSize);
        const QSizeF e = TextFit::extent(drawn, QString::fromUtf8(c.text), c.box.width(), fit.oneLine, c.spacing);
        EXPECT_LE(e.width(), c.box.width() + 0.01) << c.what;
    }
}

}  // namespace
