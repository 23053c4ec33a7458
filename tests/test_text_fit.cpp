// The rule that fits a label's text into its box (on screen and in the PDF), and the
// single-line text fields that hold no line break.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMimeData>
#include <vector>

#include "controls/TextEditField.h"
#include "controls/TextFit.h"
#include "controls/XStaticText.h"
#include "platform/Fonts.h"
#include "support/GraphicInk.h"
#include "support/LabelInk.h"

namespace {

using TextFit::Fit;
using TextFit::Lines;
using TextFit::Spacing;

struct FitCase {
    const char* what;
    const char* text;
    int size;
    bool bold;
    QSizeF box;
    Spacing spacing;
    Fit expected;
    Lines lines = Lines::AsTheBoxHolds;  // a label's; a list's chosen row keeps its line
};

// Sizes in pixels of Liberation Sans, the one family of the forms.
const FitCase fitCases[] = {
    {"a unit that fits stays as designed", "EUR", 12, true, {34, 16}, Spacing::Font, {12, true}},
    {"a box lower than a line still takes one line", "EUR", 12, true, {34, 10}, Spacing::Font, {12, true}},
    {"nothing to draw", "", 12, false, {10, 10}, Spacing::Font, {12, true}},
    {"a quota of over 1 000 % in its cell stays on its line, smaller", "1.100,81%", 10, false, {47, 12}, Spacing::Font, {9, true}},
    {"a name that fits the letter's address line", "Thomas Müller-Lüdenscheidt-Großkopf ", 12, false, {252, 22},
     Spacing::Font, {12, true}},
    {"a name that fits the address line in a smaller size stays on it", "Thomas Hohenzollern-Schmidt-Lüdenscheidt-Brauer ",
     12, false, {252, 22}, Spacing::Font, {10, true}},
    {"a longer name breaks at a hyphen where the line holds two of a smaller size",
     "Thomas Hohenzollern-Sigmaringen-Lüdenscheidt-Großkopf-Wittgenstein ", 12, false, {252, 22}, Spacing::Font, {10, false}},
    {"the same box holds the accent over a capital in the first line only a size smaller",
     "Thomas Hohenzollern-Sigmaringen-Überlingen-Großkopf-Wittgenstein ", 12, false, {252, 22}, Spacing::Font, {9, false}},
    {"a list's chosen row stays on its line, smaller", "Thomas Hohenzollern-Sigmaringen-Lüdenscheidt-Großkopf-Wittgenstein ",
     12, false, {252, 22}, Spacing::Font, {7, true}, Lines::AsDesigned},
    {"an occupation breaks at a blank in its box of two lines", "GGF/Vorstand nicht beherrschend", 10, false, {111, 22},
     Spacing::Font, {10, false}},
    {"a longer one shrinks only as far as two lines need", "SV-befr. GGF/Vorstand ohne Zusage", 10, false, {90, 22},
     Spacing::Font, {8, false}},
    {"a trailing line break takes no room", "Grafische Darstellung der Ergebnisse\n", 20, true, {413, 34}, Spacing::Font,
     {20, true}},
    {"line breaks of the text in a one-line box", "Förderung\n53,33%", 12, false, {100, 16}, Spacing::Font, {8, true}},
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
        const Fit fit = TextFit::fit(font, QString::fromUtf8(c.text), c.box, c.spacing, c.lines);
        EXPECT_EQ(fit.pixelSize, c.expected.pixelSize) << c.what;
        EXPECT_EQ(fit.oneLine, c.expected.oneLine) << c.what;
        // Whatever it decides, the text then lies in its box.
        QFont drawn = font;
        drawn.setPixelSize(fit.pixelSize);
        const QSizeF e = TextFit::extent(drawn, QString::fromUtf8(c.text), c.box.width(), fit.oneLine, c.spacing);
        EXPECT_LE(e.width(), c.box.width() + 0.01) << c.what;
    }
}

QFont liberation(int size, bool bold = false) { return platform::Fonts::formFont(QStringLiteral("Arial"), size, bold); }

// A text stands where its alignment puts it in its box; a line drawn smaller keeps the
// baseline of its designed size.
TEST(TextFitRule, PlacesTheTextAsItsLabelIsAligned)
{
    const QFont font = liberation(11);
    const QFontMetricsF metrics(font);
    const QRectF box(100, 200, 150, 19);
    const QString text = QStringLiteral("Familienstand");
    const Fit fit = TextFit::fit(font, text, box.size(), Spacing::Font, Lines::AsTheBoxHolds);
    const QRectF centred = TextFit::placement(font, text, box, Qt::AlignLeft | Qt::AlignVCenter, fit);
    EXPECT_NEAR(centred.center().y(), box.center().y(), 0.01);
    EXPECT_NEAR(centred.height(), metrics.height(), 0.01);
    EXPECT_EQ(centred.left(), box.left());
    EXPECT_EQ(TextFit::placement(font, text, box, Qt::AlignLeft | Qt::AlignTop, fit).top(), box.top());
    EXPECT_NEAR(TextFit::placement(font, text, box, Qt::AlignRight | Qt::AlignBottom, fit).bottom(), box.bottom(), 0.01);

    const QString wide = QStringLiteral("90.071.992.534.027,00");
    const QRectF narrow(100, 200, 66, 19);
    const Fit smaller = TextFit::fit(font, wide, narrow.size(), Spacing::Font, Lines::AsTheBoxHolds);
    ASSERT_LT(smaller.pixelSize, 11);
    QFont drawn = font;
    drawn.setPixelSize(smaller.pixelSize);
    const QRectF placed = TextFit::placement(font, wide, narrow, Qt::AlignRight | Qt::AlignVCenter, smaller);
    EXPECT_NEAR(placed.top() + QFontMetricsF(drawn).ascent(), centred.top() + metrics.ascent(), 0.01)
        << "level with a text of its designed size";
}

// Labels of two lines whose first line begins or holds a capital with an accent: the label's
// edges never cut the dots or the accent, so the screen shows every row of ink the text has.
TEST(TextFitRule, TheAccentsOfAFittedBlockStayInsideItsLabel)
{
    const struct {
        const char* what;
        const char* text;
        int size;
        bool bold;
        QSize box;
        Qt::Alignment align;
    } cases[] = {
        {"the letter's name", "Marie-Luise Hildegard Schäfer-Überlingen-Hohenzollern-Sigmaringen ", 12, false, {252, 22},
         Qt::AlignLeft | Qt::AlignVCenter},
        {"an occupation at the top of its cell", "Ärztliche Überwachungsstelle Österreich", 10, false, {111, 22},
         Qt::AlignRight | Qt::AlignTop},
        {"a column head", " Frau Öztürk-Ünal-Überlingen-Ådalsvik", 11, true, {114, 26}, Qt::AlignHCenter | Qt::AlignVCenter},
        {"a long note", "Édouard Ângelo Ümit Österreicher-Überlingen, Åsa Éléonore Çelik-Ünver und Ålesund-Ørsted", 10,
         false, {250, 34}, Qt::AlignLeft | Qt::AlignTop},
    };
    QWidget page;
    QPalette white = page.palette();
    white.setColor(QPalette::Window, Qt::white);
    page.setPalette(white);
    page.setAutoFillBackground(true);
    page.resize(400, 100);
    for (const auto& c : cases) {
        XStaticText label(QString::fromUtf8(c.text), &page);
        label.setGeometry(QRect(QPoint(20, 30), c.box));
        label.setFont(liberation(c.size, c.bold));
        label.setAlignment(c.align);
        ASSERT_FALSE(label.drawnFit().oneLine) << c.what << ": fitted into two lines";
        const QRect ink = labelink::inkOf(&label);
        EXPECT_TRUE(label.rect().contains(ink)) << c.what << ": ink " << ink.top() << ".." << ink.bottom() << " in a label of "
                                                << c.box.height();
        // What the screen shows of it: every row of ink, the accents' included.
        const QImage shown = label.grab().toImage();
        const auto [top, bottom] = graphicink::textRows(shown, shown.rect(), [](QColor pixel) { return pixel != Qt::white; });
        EXPECT_EQ(top, ink.top()) << c.what;
        EXPECT_EQ(bottom, ink.bottom()) << c.what;
    }
}

// A text's room ends where the next text on its line begins: a long town stops a blank
// before the caption beside it, which keeps its own room; texts on other lines, or a blank
// line of a paragraph, take nothing from it. A figure is never drawn smaller for the words
// beside it: the words end a blank before it.
TEST(TextFitRule, ATextsRoomEndsWhereTheNextTextBegins)
{
    using TextFit::PlacedText;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter, right = Qt::AlignRight | Qt::AlignVCenter;
    const std::vector<PlacedText> texts{
        {{105, 139, 179, 16}, liberation(11), QStringLiteral("Frankfurt am Main-Sachsenhausen"), left},
        {{275, 139, 73, 16}, liberation(11), QStringLiteral("Bundesland"), left},
        {{105, 158, 151, 16}, liberation(11), QStringLiteral("verheiratet"), left},
        {{20, 300, 249, 12}, liberation(10), QStringLiteral("Arbeitgeberzuschuss Kranken-/Pflegevers."), left},
        {{200, 300, 90, 12}, liberation(10), QStringLiteral("90.071.992.534.027,00"), right},
        {{20, 400, 300, 60}, liberation(12), QStringLiteral("Erste Zeile\n\n\nLetzte Zeile"), Qt::AlignLeft | Qt::AlignTop},
        {{20, 420, 280, 16}, liberation(12, true), QStringLiteral("Sichern Sie sich die Förderung!"), Qt::AlignHCenter | Qt::AlignVCenter},
    };
    const std::vector<QRectF> rooms = TextFit::rooms(texts);
    ASSERT_EQ(rooms.size(), texts.size());
    const double blank = QFontMetricsF(liberation(11)).horizontalAdvance(u' ');
    EXPECT_NEAR(rooms[0].right(), 275 - blank, 0.01) << "the town ends a blank before the caption";
    EXPECT_EQ(rooms[0].left(), 105);
    EXPECT_EQ(rooms[1], texts[1].box) << "the caption keeps its box";
    EXPECT_EQ(rooms[2], texts[2].box) << "the next line is not the town's";
    EXPECT_EQ(rooms[4], texts[4].box) << "the amount keeps its box";
    const Fit amount = TextFit::fit(texts[4].font, texts[4].text, texts[4].box.size(), Spacing::Font, Lines::AsTheBoxHolds);
    QFont amountFont = texts[4].font;
    amountFont.setPixelSize(amount.pixelSize);
    const double amountLeft = texts[4].box.right() - QFontMetricsF(amountFont).horizontalAdvance(texts[4].text);
    const double blank10 = QFontMetricsF(liberation(10)).horizontalAdvance(u' ');
    EXPECT_LT(rooms[3].right(), amountLeft) << "the caption ends before the amount's text";
    EXPECT_GT(rooms[3].right(), amountLeft - 2 * blank10) << "about a blank before it";
    EXPECT_EQ(rooms[5], texts[5].box);
    EXPECT_EQ(rooms[6], texts[6].box) << "over the paragraph's blank lines";

    // The town fitted into its room ends before the caption.
    const Fit town = TextFit::fit(texts[0].font, texts[0].text, rooms[0].size(), Spacing::Font, Lines::AsTheBoxHolds);
    EXPECT_LT(town.pixelSize, 11);
    QFont drawn = texts[0].font;
    drawn.setPixelSize(town.pixelSize);
    EXPECT_LT(texts[0].box.left() + TextFit::extent(drawn, texts[0].text, rooms[0].width(), town.oneLine).width(), 275);
}

}  // namespace
