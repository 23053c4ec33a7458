/*
 * Turns the widgets of the result pages into drawing calls on a PdfSink. renderRun draws the first
 * page, walks the later places of PageRun and takes the factsheet in last; renderPage passes the
 * elements of a page to renderElement, which picks a drawing function by kind. Widget coordinates
 * are moved by one offset, worked out from the first page and used for the whole run. A page has
 * to be filled by UpdateNow before it is drawn: the caller does that for the first page, renderRun
 * for the later ones.
 */
#include "output/PdfRender.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include "controls/CheckboxControl.h"
#include "controls/RectControl.h"
#include "controls/TextFit.h"
#include "controls/XStaticText.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "output/NiceChart.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "results/ChosenModel.h"
#include "results/PageNumbering.h"
#include "results/PageRun.h"
#include "controls/Shapes.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgDynamik.h"
#include "results/SchnellErgEinzPlan.h"
#include "results/SchnellErgEinzPlan1.h"
#include "results/SchnellErgGrafik.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgIndEB.h"
#include "results/SchnellErgIndividuell.h"
#include "results/SchnellErgPotential.h"
#include "results/SchnellErgSteuErg.h"
#include "results/SchnellErgebnisFS.h"
#include "results/SchnellErgebnisTarif.h"
#include "social/ResourcenModule.h"
#include "state/Variablen.h"

namespace Util {
// The family of the label drawn last; the failure messages in PdfDruck.cpp append it, so
// renderLabel sets it before it fits and writes the text.
QString LastFont;
}
namespace {
const platform::StateResetRegistrar resetLastFont([] { Util::LastFont.clear(); });
}

namespace PdfRender {
namespace {

// Visible within its page: a hidden canvas hides the labels and frames on it.
bool visible(const PageElement& e, const ResultPage& page) { return e.widget->isVisibleTo(&page); }

QPointF at(int x, int y, QPoint offset) { return QPointF(x + offset.x(), y + offset.y()); }

// Built from width and height, because right() and bottom() of a QRect lie one pixel short of its
// edge.
QRectF box(const QRect& r, QPoint offset, int shiftY = 0)
{
    return QRectF(r.left() + offset.x(), r.top() + offset.y() + shiftY, r.width(), r.height());
}

// Without the property the image is null, and renderCanvas then draws nothing.
QImage backdrop(const QWidget* w) { return w->property("Backdrop").value<QImage>(); }

void renderLine(PdfSink& sink, const PageElement& e, QPoint offset)
{
    // From the top left to the bottom right corner of the line's rectangle.
    const QRect& r = e.rect;
    // The end point is the last pixel inside: left 10 and width 100 end at 109. A width or height
    // of 0 counts as 1, so a vertical line keeps its x.
    sink.line(at(r.left(), r.top(), offset),
              at(r.left() + std::max(r.width(), 1) - 1, r.top() + std::max(r.height(), 1) - 1, offset));
}

void renderCanvas(PdfSink& sink, const PageElement& e, QPoint offset)
{
    // The logo has a fixed place on the paper; neither its rectangle nor the offset counts.
    if (e.name == u"Logo") {
        sink.picture(ResourcenModule::Hemro_Originaljpg(), QRectF(425, 5, 133, 74));
        return;
    }
    const QImage picture = backdrop(e.widget);
    if (picture.isNull())
        return;
    // The bar graphics fill their canvas, under the labels as on the screen; the product
    // pictures keep their own size.
    static const QStringList diagrams{"GrafikGross", "GrafikKlein", "GrafikMittel"};
    if (diagrams.contains(e.name))
        sink.picture(picture, box(e.rect, offset));
    else
        sink.picture(picture, QRectF(at(e.rect.left(), e.rect.top(), offset), QSizeF(picture.size())));
}

void renderRectangle(PdfSink& sink, const PageElement& e, QPoint offset)
{
    // The saving blocks of the model pages are grouped by borderless rectangles.
    static const QStringList skipped{"RectAbsetzB1", "RectAbsetzR1", "RectAbsetzB2", "RectAbsetzR2"};
    // Only the first 12 characters are compared, so names with a further suffix are skipped too.
    if (skipped.contains(e.name.left(12)))
        return;
    // The orange box behind the graphic's subsidy rate prints as it shows.
    if (e.name.left(9) == u"RectFoerd")
        if (const auto* r = qobject_cast<const RectControl*>(e.widget)) {
            sink.filledRectangle(box(e.rect, offset), r->FillColor);
            return;
        }
    sink.rectangle(box(e.rect, offset));
}

// Vertical corrections of single labels: the footer and the dates sit lower on paper, and
// the letter's framed call to action moves with its frame over the body's blank lines.
struct Shift {
    const char* name;
    int y;
};
constexpr Shift namedShifts[] = {
    {"Version", 20}, {"StaticText88", 20}, {"StaticText89", 20}, {"STFoerderung", -43},
};

int shiftOf(const QString& name)
{
    for (const Shift& s : namedShifts)
        if (name == QLatin1String(s.name))
            return s.y;
    return 0;
}

// Horizontal alignment only; the vertical part goes into the text rectangle through
// TextFit::placement.
TextAlign alignOf(const QLabel* label)
{
    const Qt::Alignment a = label->alignment();
    if (a & Qt::AlignHCenter)
        return TextAlign::Center;
    if (a & Qt::AlignRight)
        return TextAlign::Right;
    return TextAlign::Left;
}

void renderLabel(PdfSink& sink, const PageElement& e, QPoint offset)
{
    auto* label = qobject_cast<QLabel*>(e.widget);
    const auto* x = qobject_cast<const XStaticText*>(e.widget);
    const QFont font = label->font();
    // pixelSize() is -1 for a font set in points; its point size is then taken, cut to a whole
    // number.
    const int size = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF());
    // The capital invested prints white on its dark bar.
    static const QStringList white{"GR1_KapEinsatz", "GR2_KapEinsatz", "GR3_KapEinsatz"};
    // This changes the palette of the label itself, and has to come before the colour is read from
    // it for setColor below.
    if (white.contains(e.name)) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(p);
    }
    const QString& family = Variablen.VSchriftart;
    if (family.isEmpty())
        platform::Messages::show(QStringLiteral("missing TextFont in: ") + e.name);
    if (size == 0)
        platform::Messages::show(QStringLiteral("missing TextSize in: ") + e.name);
    Util::LastFont = family;
    // Long paragraphs are justified in the colour the page holds at that moment.
    static const QStringList justified{"Laba_Vorbeh_03", "Laba_Vorbeh_04", "Laba_AnschrText_01"};
    const bool justify = justified.contains(e.name);
    // Fitted into its room and placed in it as on screen; the justified paragraphs set their
    // lines one size apart.
    QFont printed = platform::Fonts::formFont(family, size, font.bold());
    printed.setItalic(font.italic());
    const TextFit::Spacing spacing = justify ? TextFit::Spacing::Size : TextFit::Spacing::Font;
    // room() is relative to the label, so it is moved to the label's shifted place on the paper.
    const QRectF shifted = box(e.rect, offset, paperDrop(*label));
    const QRectF room = x ? x->room().translated(shifted.topLeft()) : shifted;
    // fit and placement need the same font, text and spacing, or the rectangle would not match the
    // lines that were measured.
    const TextFit::Fit fit = TextFit::fit(printed, label->text(), room.size(), spacing, TextFit::Lines::AsTheBoxHolds);
    sink.setFont(family, size > 0 ? fit.pixelSize : size,
                 {.bold = font.bold(), .italic = font.italic(), .underline = font.underline(), .strikeOut = font.strikeOut()});
    sink.setTextRect(TextFit::placement(printed, label->text(), room, label->alignment(), fit, spacing));
    if (justify) {
        sink.writeText(TextAlign::Justify, label->text());
        return;
    }
    sink.setColor(label->palette().color(QPalette::WindowText));
    sink.writeText(alignOf(label), label->text());
}

void renderCheckBox(PdfSink& sink, const PageElement& e, QPoint offset)
{
    // The local name hides the function box, hence the qualified call. A widget that is no
    // QCheckBox is passed on as unchecked.
    const auto* box = qobject_cast<const QCheckBox*>(e.widget);
    sink.checkBox(e.name, box && box->isChecked(), PdfRender::box(e.rect, offset));
}

}  // namespace

// Positive values move down: a label named "Version" with a delta of 3 drops by 23, a plain QLabel
// without an entry in namedShifts by 0.
int paperDrop(const QLabel& label)
{
    const auto* x = qobject_cast<const XStaticText*>(&label);
    return (x ? x->delta : 0) + shiftOf(label.objectName());
}

// Centres the window on the page, cut towards zero: 595 against 560 gives 17, and a window of 620
// gives -12.
QPoint pageOffset(QSizeF page, QSize window)
{
    return QPoint(int((page.width() - window.width()) / 2), int((page.height() - window.height()) / 2));
}

void renderElement(PdfSink& sink, const ResultPage& page, const PageElement& e, QPoint offset)
{
    // Check boxes become fields whether shown or not; everything else only when visible.
    if (e.kind == ElementKind::CheckBox) {
        renderCheckBox(sink, e, offset);
        return;
    }
    if (!visible(e, page))
        return;
    switch (e.kind) {
    case ElementKind::Line: renderLine(sink, e, offset); break;
    case ElementKind::Canvas: renderCanvas(sink, e, offset); break;
    case ElementKind::Rectangle: renderRectangle(sink, e, offset); break;
    // The same 43 pixels up as STFoerderung in namedShifts; change both together, or the text
    // leaves its frame.
    case ElementKind::RoundRectangle: sink.roundRect(box(e.rect, offset, -43), 4.0); break;
    case ElementKind::Label: renderLabel(sink, e, offset); break;
    case ElementKind::CheckBox:
    case ElementKind::Other: break;
    }
}

void renderPage(PdfSink& sink, const ResultPage& page, QPoint offset)
{
    for (const PageElement& e : page.elements())
        renderElement(sink, page, e, offset);
}

// A file that cannot be opened gives an empty array, not an error; protect in PdfDruck.cpp appends
// no pages when its factsheet bytes are empty.
QByteArray factsheet()
{
    QFile f(Util::factsheetPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
// Scales the 800 x 800 chart to the page less 50, then stretches it. On a page of 595 x 842 the
// scale is 545 / 800, which makes the picture about 773 wide and 763 high. That is wider than the
// page, but the plot area ends at 520 of 800, so at about 552 on the paper.
void placeChart(PdfSink& sink, ResultPage* model, const char* key)
{
    const QImage chart = Util::MakeNiceChart1(QString::fromLatin1(key));
    model->setProperty("Backdrop", chart);
    const QSizeF page = sink.pageSize();
    const int aw = int(page.width() - 50), ah = int(page.height() - 50);
    const double s = std::min(double(aw) / chart.width(), double(ah) / chart.height());
    const int w = int((chart.width() * s + 50) * 1.3);
    const int h = int(chart.height() * s * 1.4);
    sink.picture(chart, QRectF(50, 54, w, h));
}

// A code that is not a number becomes 0.
int codeOf(const ResultPage& page) { return QString::fromLatin1(page.info.code).toInt(); }
bool isFactsheet(const ResultPage& page) { return codeOf(page) == 12; }

void importFactsheet(PdfSink& sink)
{
    SchnellErgebnisFS()->UpdateNow();
    sink.importPages(factsheet(), pageFooter(Variablen.SeiteHighlightblNr, Variablen.Seiten));
}
}  // namespace

// Relies on current page flags, which is why firstPage in PdfDruck.cpp calls Seite() before it.
// Null means that no place has a counted page.
ResultPage* firstRunPage()
{
    for (const PageRun::Place& place : PageRun::places())
        if (ResultPage* page = PageRun::countedPage(place))
            return page;
    return nullptr;
}

// protect gets the same answer, to drop the empty page that the draft begins with.
bool drawsPages(const ResultPage& first) { return !isFactsheet(first); }

void renderRun(PdfSink& sink, ResultPage& first)
{
    // A run of the factsheet alone takes it in and draws nothing.
    if (!drawsPages(first)) {
        sink.endPage();
        importFactsheet(sink);
        return;
    }
    const QPoint offset = pageOffset(sink.pageSize(), first.size());
    renderPage(sink, first, offset);
    const int firstCode = codeOf(first);
    for (const PageRun::Place& place : PageRun::places()) {
        // Skips the first page, drawn above, and whatever has a lower code: after a first page
        // with code 3 the run goes on with codes from 4.
        if (place.code <= firstCode)
            continue;
        // The factsheet is taken in after the drawn pages.
        ResultPage* page = PageRun::countedPage(place);
        if (!page || isFactsheet(*page))
            continue;
        page->UpdateNow();
        // Reached only for a page that is really drawn, so a place left out adds no blank page.
        sink.endPage();
        sink.appendPage();
        // Placed before renderPage, so that the page's elements are drawn after the chart and not
        // covered by it.
        if (!place.page)
            placeChart(sink, page, chartKey(chosenModel()));
        renderPage(sink, *page, offset);
    }
    sink.endPage();
    if (Variablen.SeiteHighlightbl == 1)
        importFactsheet(sink);
}

}  // namespace PdfRender
