#include "output/PdfRender.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include "controls/CheckboxControl.h"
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
#include "controls/Shapes.h"
#include "results/SchnellErgAltEink.h"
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

QRectF box(const QRect& r, QPoint offset, int shiftX = 0, int shiftY = 0)
{
    return QRectF(r.left() + offset.x() + shiftX, r.top() + offset.y() + shiftY, r.width(), r.height());
}

QImage backdrop(const QWidget* w) { return w->property("Backdrop").value<QImage>(); }

void renderLine(PdfSink& sink, const PageElement& e, QPoint offset)
{
    // From the top left to the bottom right corner of the line's rectangle.
    const QRect& r = e.rect;
    sink.line(at(r.left(), r.top(), offset),
              at(r.left() + std::max(r.width(), 1) - 1, r.top() + std::max(r.height(), 1) - 1, offset));
}

void renderCanvas(PdfSink& sink, const PageElement& e, QPoint offset)
{
    if (e.name == u"Logo") {
        sink.picture(ResourcenModule::Hemro_Originaljpg(), QRectF(425, 5, 133, 74));
        return;
    }
    const QImage picture = backdrop(e.widget);
    if (picture.isNull())
        return;
    static const QStringList diagrams{"GrafikGross", "GrafikKlein", "GrafikMittel"};
    if (diagrams.contains(e.name))
        sink.picture(picture, QRectF(e.rect.left(), e.rect.top() + 20, e.rect.width(), e.rect.height()));
    else  // product pictures: at their place on the page, at their own size
        sink.picture(picture, QRectF(at(e.rect.left(), e.rect.top(), offset), QSizeF(picture.size())));
}

void renderRectangle(PdfSink& sink, const PageElement& e, QPoint offset)
{
    // The saving blocks of the model pages are grouped by borderless rectangles.
    static const QStringList skipped{"RectAbsetzB1", "RectAbsetzR1", "RectAbsetzB2", "RectAbsetzR2"};
    if (skipped.contains(e.name.left(12)))
        return;
    sink.rectangle(box(e.rect, offset, e.name.left(9) == u"RectFoerd" ? -5 : 0));
}

// Vertical corrections of single labels, and the corrections of the graphic page's labels
// (each name with the prefixes GR1_, GR2_ and GR3_).
struct Shift {
    const char* name;
    int x, y;
};
constexpr Shift namedShifts[] = {
    {"Version", 0, 20}, {"StaticText88", 0, 20}, {"STFoerderung", 0, -35}, {"Labv_GewMod_01", 0, 3},
    {"Laba_Modell_01", 0, -1},
};
constexpr Shift graphicShifts[] = {
    {"Kap3Art", 0, -3},     {"Kap6Art", 0, -3},     {"Kap9Art", 0, -3},     {"Kap3Perf", 0, -3},
    {"Kap6Perf", 0, -3},    {"Kap9Perf", 0, -3},    {"Kap3EUR", 0, -3},     {"Kap6EUR", 0, -3},
    {"Kap9EUR", 0, -3},     {"VerrentKap3", 0, -3}, {"VerrentKap6", 0, -3}, {"VerrentKap9", 0, -3},
    {"KapEinsatz", 0, -8},  {"FoerdPro", -8, -3},
};

Shift shiftOf(const QString& name)
{
    for (const Shift& s : namedShifts)
        if (name == QLatin1String(s.name))
            return s;
    static const QStringList prefixes{"GR1_", "GR2_", "GR3_"};
    if (prefixes.contains(name.left(4)))
        for (const Shift& s : graphicShifts)
            if (QStringView(name).mid(4) == QLatin1String(s.name))
                return s;
    return {"", 0, 0};
}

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
    const int delta = x ? x->delta : 0;
    const QFont font = label->font();
    const int size = font.pixelSize() > 0 ? font.pixelSize() : int(font.pointSizeF());
    // The capital invested prints white on its dark bar.
    static const QStringList white{"GR1_KapEinsatz", "GR2_KapEinsatz", "GR3_KapEinsatz"};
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
    // Drawn smaller where the text would leave its box, as on screen.
    QFont printed = platform::Fonts::formFont(family, size, font.bold());
    printed.setItalic(font.italic());
    const TextFit::Fit fit =
        TextFit::fit(printed, label->text(), e.rect.size(), justify ? TextFit::Spacing::Size : TextFit::Spacing::Font);
    sink.setFont(family, size > 0 ? fit.pixelSize : size, font.bold(), font.italic());
    const Shift s = shiftOf(e.name);
    sink.setTextRect(box(e.rect, offset, s.x, delta + s.y));
    if (justify) {
        sink.writeText(TextAlign::Justify, label->text());
        return;
    }
    sink.setColor(label->palette().color(QPalette::WindowText));
    sink.writeText(alignOf(label), label->text());
}

void renderCheckBox(PdfSink& sink, const PageElement& e, QPoint offset)
{
    const auto* box = qobject_cast<const QCheckBox*>(e.widget);
    sink.checkBox(e.name, box && box->isChecked(), PdfRender::box(e.rect, offset));
}

}  // namespace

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
    case ElementKind::RoundRectangle: sink.roundRect(box(e.rect, offset, 0, -43), 4.0); break;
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

QByteArray factsheet()
{
    QFile f(Util::factsheetPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

namespace {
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

using Accessor = ResultPage* (*)();
struct Step {
    qint32 VariablenState::*flag;
    Accessor page;  // null: the model step
};
const Step steps[] = {
    {&VariablenState::SeiteIhreDaten, []() -> ResultPage* { return SchnellErgIhreDaten(); }},
    {&VariablenState::SeiteJahrAktuell, []() -> ResultPage* { return SchnellErgSteuErg(); }},
    {&VariablenState::SeiteDAltEink, []() -> ResultPage* { return SchnellErgAltEink(); }},
    {&VariablenState::SeiteModell, nullptr},
    {&VariablenState::SeiteIhreEinz1, []() -> ResultPage* { return SchnellErgEinzPlan(); }},
    {&VariablenState::SeiteIhreEinz2, []() -> ResultPage* { return SchnellErgEinzPlan1(); }},
    {&VariablenState::SeiteErgUeber, []() -> ResultPage* { return SchnellErgebnisTarif(); }},
    {&VariablenState::SeiteErgGrafik, []() -> ResultPage* { return SchnellErgGrafik(); }},
};
}  // namespace

void renderRun(PdfSink& sink, ResultPage& first)
{
    const QPoint offset = pageOffset(sink.pageSize(), first.size());
    renderPage(sink, first, offset);
    // Without the letter the first window is the summary: its step counts as done.
    const size_t begin = Variablen.SeiteAnschreib == 1 ? 0 : 1;
    for (size_t i = begin; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        if (Variablen.*step.flag != 1)
            continue;
        ResultPage* page = nullptr;
        const char* key = "";
        if (step.page) {
            page = step.page();
        } else {
            page = chosenModelPage();
            key = chartKey(chosenModel());
            if (!page)  // nothing ticked: no model page at all
                continue;
        }
        page->UpdateNow();
        sink.endPage();
        sink.appendPage();
        if (!step.page)
            placeChart(sink, page, key);
        renderPage(sink, *page, offset);
    }
    sink.endPage();
    if (Variablen.SeiteHighlightbl == 1) {
        SchnellErgebnisFS()->UpdateNow();
        sink.importPages(factsheet(), pageFooter(Variablen.SeiteHighlightblNr, Variablen.Seiten));
    }
}

}  // namespace PdfRender
