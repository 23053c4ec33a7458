/*
 * Builds and drives the shared frame around a result page. A static table holds one row per page
 * class, and the constructor turns that row and the page's own form rows into controls in one
 * registry. A fill writes date and footer from Variablen and then shares out the text room, so a
 * subclass must put its contents in before it calls the base UpdateNow. The navigation handlers
 * keep the way back as page codes in Variablen.HShilf, note how the page was left and end the
 * dialog. Pages also register in a common list, which the state reset empties by deleting them.
 */
#include "results/ResultPage.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cstring>

#include "controls/RectControl.h"
#include "controls/SelfDrawn.h"
#include "controls/XStaticText.h"
#include "output/PdfDruck.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/ModuleState.h"
#include "controls/Shapes.h"
#include "social/ResourcenModule.h"
#include "controls/Util_gui.h"

namespace {
using Form::Kind;
using V = VariablenState;

// Label names to which the constructor gives the row's delta. Slots without a name stay null and
// are skipped there.
constexpr std::array<const char*, 3> none{};
constexpr std::array<const char*, 3> vorbeh04{"Laba_Vorbeh_04"};
constexpr std::array<const char*, 3> vorbehPlan{"Laba_Vorbeh_04", "Laba_VorbehVhB_01"};
constexpr std::array<const char*, 3> vorbehGrafik{"Laba_VorbehR_05", "Laba_Vorbeh_05"};

// Frame positions: "Zurück", "Schließen", "Weiter", "Drucken", "PDF", footer, date, logo.
constexpr FramePlace no{};
// clang-format off
const PageInfo pages[] = {
    {"SchnellErgBrief", "00", "Schnellergebnis - Anschreiben", "Comm_Nseite_01",
     {no, {131, 14}, {239, 14}, {122, 43}, {239, 43}, {20, 750}, {439, 750}, no},
     true, FooterKind::Opening, nullptr, true, true, false, 450, none, 0},
    {"SchnellErgIhreDaten", "01", "Schnellergebnis - Zelv Morvik - Steuerliche Darstellung aktuelles Jahr", "Comm_Nseite_01",
     {{20, 14}, {134, 14}, {249, 14}, {89, 36}, {178, 36}, {20, 750}, {433, 750}, {349, 4}},
     true, FooterKind::FirstPage, nullptr, true, true, false, 400, {"Laba_Endalter_01", "Laba_Steuervorteil_01"}, 20},
    {"SchnellErgSteuErg", "02", "Schnellergebnis - Zelv Morvik - Vergleichen Sie", "Comm_Nseite_01",
     {{20, 14}, {139, 14}, {256, 14}, {98, 35}, {190, 35}, {20, 750}, {433, 750}, {349, 5}},
     true, FooterKind::Numbered, &V::SeiteJahrAktuellNr, true, true, false, 400,
     {"Laba_Vorbeh_04", "Laba_HinwMaxBtg_01", "Laba_Vorbeh_BEG"}, 20},
    {"SchnellErgAltEink", "03", "Schnellergebnis - Vorteil Alterseinkünftegesetz", "Comm_Nseite_01",
     {{20, 14}, {134, 14}, {249, 14}, {122, 43}, {239, 43}, {20, 750}, {439, 750}, {346, 14}},
     true, FooterKind::Opening, nullptr, true, true, false, 450, none, 0},
    {"SchnellErgPotential", "04", "Schnellergebnis - Zelv Morvik - Ihr Modell Potential", "Comm_Nseite_01",
     {{50, 14}, {152, 14}, {253, 14}, {166, 38}, {86, 38}, {20, 750}, {433, 750}, {347, 7}},
     true, FooterKind::Numbered, &V::SeiteModellNr, false, false, false, 400, vorbeh04, 20},
    {"SchnellErgDynamik", "05", "Schnellergebnis - Zelv Morvik - Ihr Modell Dynamik", "Comm_Nseite_01",
     {{44, 14}, {148, 14}, {253, 14}, {91, 40}, {183, 40}, {20, 750}, {433, 750}, {345, 7}},
     true, FooterKind::Numbered, &V::SeiteModellNr, true, true, false, 400, vorbeh04, 20},
    {"SchnellErgIndividuell", "06", "Schnellergebnis - Zelv Morvik - Ihr Modell Individuell", "Comm_Nseite_01",
     {{50, 14}, {154, 14}, {253, 14}, {111, 46}, {203, 46}, {20, 750}, {433, 750}, {347, 6}},
     true, FooterKind::Numbered, &V::SeiteModellNr, true, true, false, 400, vorbeh04, 20},
    {"SchnellErgIndEB", "07", "Schnellergebnis - Zelv Morvik - Ihr Modell Individuell", "Comm_Nseite_01",
     {{49, 14}, {152, 14}, {253, 14}, {111, 46}, {203, 46}, {20, 750}, {433, 750}, {350, 6}},
     true, FooterKind::Numbered, &V::SeiteModellNr, true, true, false, 400, vorbeh04, 20},
    {"SchnellErgEinzPlan", "08", "Schnellergebnis - Zelv Morvik - Ihr Einzahlungsplan", "Comm_Nseite_01",
     {{38, 14}, {146, 14}, {256, 14}, {91, 40}, {185, 40}, {20, 750}, {433, 750}, {348, 8}},
     true, FooterKind::Numbered, &V::SeiteIhreEinz1Nr, true, true, false, 400, vorbehPlan, 20},
    {"SchnellErgEinzPlan1", "09", "Schnellergebnis - Zelv Morvik - Ihr Einzahlungsplan (2)", "Comm_Nseite_01",
     {{38, 14}, {145, 14}, {253, 14}, {91, 40}, {185, 40}, {20, 750}, {433, 750}, {347, 6}},
     true, FooterKind::Numbered, &V::SeiteIhreEinz2Nr, true, true, false, 400, vorbehPlan, 20, 10, "System", true},
    {"SchnellErgebnisTarif", "10", "Schnellergebnis - Zelv Morvik! Tarifergebnis", "Comm_Nseite_03",
     {{43, 14}, {146, 14}, {251, 14}, {88, 35}, {180, 35}, {20, 749}, {439, 749}, no},
     false, FooterKind::Numbered, &V::SeiteErgUeberNr, true, true, false, 400, {"Laba_Vorbeh_04", "Laba_Vorbeh_05"}, 0,
     9, "Arial"},
    {"SchnellErgGrafik", "11", "Schnellergebnis - Zelv Morvik! - Grafik Tarifergebnis", "Comm_Nseite_03",
     {{26, 13}, {136, 13}, {256, 13}, {471, 13}, {379, 13}, {20, 750}, {439, 750}, no},
     true, FooterKind::Numbered, &V::SeiteErgGrafikNr, false, true, true, 400, vorbehGrafik, 20},
    {"SchnellErgebnisFS", "12", "Schnellergebnis - Factsheet Brenhall", "Comm_Nseite_03",
     {{44, 19}, {142, 19}, {239, 19}, {468, 11}, {392, 11}, {20, 749}, {439, 749}, no},
     false, FooterKind::Numbered, &V::SeiteHighlightblNr, true, true, false, 400, none, 0, 9},
    {"SchnellErgGrafAkt", "", "Schnellergebnis - Zelv Morvik! - Grafik Tarifergebnis", nullptr,
     {no, {190, 14}, no, {14, 14}, {98, 14}, {20, 750}, {439, 750}, no},
     true, FooterKind::Alone, nullptr, false, false, true, 400, vorbehGrafik, 20},
};
// clang-format on

// Every page alive, so a fresh program starts without any.
std::vector<ResultPage*>& livePages()
{
    // Local to the function, so the list is built on first use and doesn't depend on the order in
    // which static objects are initialised.
    static std::vector<ResultPage*> list;
    return list;
}
const platform::StateResetRegistrar resetPages([] {
    // Works on a copy because each page's destructor erases it from the live list, which would
    // invalidate a loop over the list itself.
    const std::vector<ResultPage*> copy = livePages();
    for (ResultPage* p : copy)
        delete p;
});


ElementKind kindOf(QWidget* w)
{
    if (qobject_cast<XStaticText*>(w))
        return ElementKind::Label;
    if (qobject_cast<RectControl*>(w))
        return ElementKind::Rectangle;
    if (qobject_cast<RoundRectControl*>(w))
        return ElementKind::RoundRectangle;
    if (qobject_cast<LineControl*>(w))
        return ElementKind::Line;
    if (qobject_cast<QCheckBox*>(w))
        return ElementKind::CheckBox;
    // The program's self-drawn controls are canvases too.
    if (qobject_cast<LogoCanvas*>(w) || qobject_cast<SelfDrawnControl*>(w)
        || qstrcmp(w->metaObject()->className(), "QWidget") == 0)
        return ElementKind::Canvas;
    // Push buttons end here. The plain QWidget test above compares the exact class name, because a
    // cast to QWidget would succeed for every control.
    return ElementKind::Other;
}
}  // namespace

// Compares the text of the names, not the pointers. The result refers to a row of the static
// table, so a page can hold it as a reference for its whole life.
const PageInfo& pageInfo(const char* className)
{
    for (const PageInfo& p : pages)
        if (std::strcmp(p.className, className) == 0)
            return p;
    // qFatal ends the program, so no return value is needed after it.
    qFatal("no result page class %s", className);
}

// The major number is not padded, and numbers from 10 up are written whole: {1, 12, 3} gives
// "1.12.03".
QString versionPart(const ProgramVersion& v)
{
    const auto two = [](int n) { return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n); };
    return QString::number(v.major) + u'.' + two(v.minor) + u'.' + two(v.patch);
}

const QString makerLine = QStringLiteral("Hemro Lintava - www.hemro-lintava.de");
const QString partnerLine = QStringLiteral("in Zusammenarbeit mit der Olbrek GmbH - www.olbrek.de");

QString versionLine(const ProgramVersion& v) { return versionLine(v, makerLine); }

QString versionLine(const ProgramVersion& v, const QString& notice)
{
    return QStringLiteral("Zelv Morvik! - Version ") + versionPart(v) + QStringLiteral(" - ") + notice;
}

QString pageDate() { return platform::Clock::today().toString(QStringLiteral("dd.MM.yyyy")); }

// Uses the versionLine overload that ends with the maker line, so a partner notice written at
// opening is replaced as soon as a numbered footer is filled in.
QString pageFooter(int number, int of, const ProgramVersion& v)
{
    return QStringLiteral("Seite %1 von %2; ").arg(number).arg(of) + versionLine(v);
}

LogoCanvas::LogoCanvas(QWidget* parent) : QWidget(parent), picture(ResourcenModule::Hemro_Originaljpg()) {}

// The smaller of the two ratios wins, so the picture fits both ways. For a 240 x 120 picture on
// the 205 x 60 canvas the ratios are 0.5 and about 0.85; 0.5 gives 120 x 60, placed at left 205 -
// 120 = 85.
QRect LogoCanvas::placement(QSize canvas, QSize picture)
{
    // Also keeps the divisions below from dividing by zero.
    if (picture.isEmpty())
        return {};
    const double s = std::min(double(canvas.height()) / picture.height(), double(canvas.width()) / picture.width());
    const int w = int(picture.width() * s);
    const int h = int(picture.height() * s);
    return {canvas.width() - w, 0, w, h};
}

void LogoCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // The scaled picture can leave part of the canvas uncovered, so the whole area is painted
    // white first; without a picture it simply stays white.
    g.fillRect(rect(), Qt::white);
    if (!picture.isNull())
        g.drawImage(placement(size(), picture.size()), picture);
}

// The page keeps a reference to the table row, so the row must outlive it. The window hints ask
// for a title bar without a close button.
ResultPage::ResultPage(const PageInfo& pageInfo, std::span<const Form::Row> content, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), info(pageInfo)
{
    livePages().push_back(this);
    setObjectName(QString::fromUtf8(info.className));
    setWindowTitle(QString::fromUtf8(info.title));
    setFixedSize(559, 783);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    Form::build(this, content, controls);
    const char* dateName = info.graphic ? "StaticText89" : "StaticText88";
    const bool inRun = info.code[0] != 0;
    // This caption is seen only on pages without an opening footer, and there only until the first
    // fill; the others overwrite it further down.
    const bool shortCaption = info.graphic || (info.weiter && std::strcmp(info.weiter, "Comm_Nseite_03") == 0);
    const FrameLayout& at = info.at;
    std::vector<Form::Row> frame;
    // A place without coordinates adds no row, so a button that may be absent must be checked for
    // before its pointer is used.
    const auto button = [&frame](const char* name, FramePlace place, const char* text, bool hidden, bool disabled) {
        if (place.present())
            frame.push_back({.name = name, .kind = Kind::Button, .left = place.left, .top = place.top, .width = 80,
                             .height = 20, .text = text, .hidden = hidden, .disabled = disabled});
    };
    button("Comm_Nseite_011", at.zurueck, "Zurück", false, false);
    button("PushButton3", at.schliessen, "Schließen", false, false);
    if (info.weiter)
        button(info.weiter, at.weiter, "Weiter", false, false);
    // Both are built hidden on every page; in the window without a page code they are disabled as
    // well.
    button("PushButton1", at.drucken, "Drucken", true, !inRun);
    button("PushButton2", at.pdf, "PDF", true, !inRun);
    frame.push_back({.name = "Version", .kind = Kind::StaticText, .left = at.version.left, .top = at.version.top,
                     .width = info.versionWidth, .height = 20, .text = shortCaption ? "Version-Nr." : "Versions-Nr.",
                     .fontSize = info.footerSize});
    frame.push_back({.name = dateName, .kind = Kind::StaticText, .left = at.date.left, .top = at.date.top,
                     .width = 100, .height = 20, .text = "xx.xx.xxxx", .fontSize = info.footerSize, .align = 2});
    Form::Registry frameControls;
    Form::build(this, frame, frameControls);
    // Appended after the page's own controls, so the frame comes later in the order that
    // elements() reports, with the logo last.
    for (QWidget* w : frameControls.inOrder())
        controls.add(w);
    // Every table row places the close, print and PDF buttons, and the connections below use them
    // unchecked. A new row must do the same, and one that names a "Weiter" button must also place
    // it.
    PushButton3 = controls.find<QPushButton>(u"PushButton3");
    Comm_Nseite_011 = at.zurueck.present() ? controls.find<QPushButton>(u"Comm_Nseite_011") : nullptr;
    weiterButton = info.weiter ? controls.find<QPushButton>(QString::fromUtf8(info.weiter)) : nullptr;
    PushButton1 = controls.find<QPushButton>(u"PushButton1");
    PushButton2 = controls.find<QPushButton>(u"PushButton2");
    Version = controls.find<XStaticText>(u"Version");
    dateLabel = controls.find<XStaticText>(QString::fromUtf8(dateName));
    const QFont footerFont = platform::Fonts::formFont(QString::fromUtf8(info.footerFont), info.footerSize);
    Version->setFont(footerFont);
    dateLabel->setFont(footerFont);
    Logo = nullptr;
    if (at.logo.present()) {
        Logo = new LogoCanvas(this);
        Logo->setObjectName(QStringLiteral("Logo"));
        Logo->setGeometry(at.logo.left, at.logo.top, 205, 60);
        controls.add(Logo);
    }

    connect(PushButton3, &QPushButton::clicked, this, &ResultPage::PushButton3_Action);
    if (weiterButton)
        connect(weiterButton, &QPushButton::clicked, this, &ResultPage::Comm_Nseite_01_Action);
    if (Comm_Nseite_011)
        connect(Comm_Nseite_011, &QPushButton::clicked, this, &ResultPage::Comm_Nseite_011_Action);
    connect(PushButton1, &QPushButton::clicked, this, &ResultPage::print);
    connect(PushButton2, &QPushButton::clicked, this, &ResultPage::pdf);
    // The action sits in no menu; adding it to the page is what makes the close shortcut work
    // there.
    auto* fileClose = new QAction(this);
    fileClose->setObjectName(QStringLiteral("FileClose"));
    fileClose->setShortcut(QKeySequence::Close);
    connect(fileClose, &QAction::triggered, this, &ResultPage::_FileClose_Action);
    addAction(fileClose);

    // Open events of the labels, then of the window.
    writeDate();
    if (info.openingFooter)
        Version->setText(versionLine(programVersion, info.partnerLine ? partnerLine : makerLine));
    // A null slot or a name that no label of this page carries is passed over.
    for (const char* name : info.deltaLabels)
        if (name)
            if (auto* label = controls.find<XStaticText>(QString::fromUtf8(name)))
                label->delta = info.delta;
    // Comes last because centring needs the fixed size and the size adjustment needs the finished
    // controls.
    Event_Open();
}

// Takes the page off the list however it was deleted, so a later state reset doesn't delete it a
// second time.
ResultPage::~ResultPage() { std::erase(livePages(), this); }

void ResultPage::Event_Open()
{
    if (info.centre)
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // Uses the full screen area and adds its origin, so a primary screen that doesn't
            // start at 0, 0 works too. On 1920 x 1080 the page lands at 680, 148, the halves being
            // cut off.
            const QRect s = screen->geometry();
            move(int(s.left() + (s.width() - width()) / 2.0), int(s.top() + (s.height() - height()) / 2.0));
        }
    if (info.fixControls)
        Util::FixControls(this);
}

// The rooms are settled last because they depend on the final texts, and date and footer are among
// them.
void ResultPage::UpdateNow()
{
    writeDate();
    writeFooter();
    settleTextRooms();
}

// Collects the shown labels and their texts in two parallel lists, lets TextFit work out the rooms
// together, and hands back only those that differ from the label's own box.
void ResultPage::settleTextRooms()
{
    std::vector<XStaticText*> labels;
    std::vector<TextFit::PlacedText> texts;
    labels.reserve(controls.inOrder().size());
    texts.reserve(controls.inOrder().size());
    for (QWidget* w : controls.inOrder()) {
        auto* label = qobject_cast<XStaticText*>(w);
        if (!label)
            continue;
        // Cleared before the visibility test, so a label that is hidden now doesn't keep the room
        // of an earlier fill.
        label->setRoom({});
        // Asks whether the label would show if the page did; isVisible() would be false for every
        // label while the page itself is still hidden.
        if (!label->isVisibleTo(this))
            continue;
        labels.push_back(label);
        // Boxes are moved to window coordinates, so labels with different parents can be compared.
        texts.push_back({label->ownRoom().translated(label->mapTo(this, QPoint(0, 0))), label->font(), label->text(),
                         label->alignment()});
    }
    const std::vector<QRectF> rooms = TextFit::rooms(texts);
    // Index n means the same label in all three lists. A changed room is shifted back to the
    // label's own coordinates: for a label at x = 100, a room starting at 100 starts at 0 again.
    for (size_t n = 0; n < labels.size(); ++n)
        if (rooms[n] != texts[n].box)
            labels[n]->setRoom(rooms[n].translated(-QPointF(labels[n]->mapTo(this, QPoint(0, 0)))));
}

// Written when the page is built and again at every fill, so a page left open overnight
// never prints the day it was built.
void ResultPage::writeDate() { dateLabel->setText(pageDate()); }

void ResultPage::writeFooter()
{
    switch (info.footer) {
    case FooterKind::Opening: break;
    // The row holds a pointer to a member of Variablen, read anew at each fill, so page number and
    // page count must be set before the fill. A Numbered row must not leave this pointer null.
    case FooterKind::Numbered: Version->setText(pageFooter(Variablen.*info.number, Variablen.Seiten)); break;
    case FooterKind::FirstPage: Version->setText(pageFooter(1, Variablen.Seiten)); break;
    case FooterKind::Alone: Version->setText(pageFooter(1, 1)); break;
    }
}

// Hidden controls are listed too, so a caller that wants only the shown ones must test the widget.
std::vector<PageElement> ResultPage::elements() const
{
    std::vector<PageElement> list;
    list.reserve(controls.inOrder().size());
    for (QWidget* w : controls.inOrder())
        list.push_back({w, kindOf(w), w->objectName(), QRect(w->mapTo(this, QPoint(0, 0)), w->size())});
    return list;
}

// The exit is stored before done(), because done() emits signals whose receivers may already ask
// exit(). The dialog result carries the same number, so Closed equals QDialog::Rejected (0) and
// Weiter equals QDialog::Accepted (1).
void ResultPage::finish(PageExit e)
{
    how = e;
    done(int(e));
}

// Pushes the code of the page being left, two characters each: from the letter "00" and then page
// "01" the stack becomes "0001".
void ResultPage::Comm_Nseite_01_Action()
{
    // The letter starts a fresh stack.
    if (std::strcmp(info.code, "00") == 0)
        Variablen.HShilf = QStringLiteral("00");
    else
        Variablen.HShilf += QString::fromLatin1(info.code);
    finish(PageExit::Weiter);
}

void ResultPage::Comm_Nseite_011_Action()
{
    // The top code is that of the page before this one, since a page pushes its own only on going
    // forward. With "0001" on the stack, HSH becomes 1 and "00" remains; with fewer than two
    // characters, HSH is 0.
    QString& stack = Variablen.HShilf;
    if (stack.size() < 2) {
        Variablen.HSH = 0;
        stack.clear();
    } else {
        // Must be read before the chop below removes it.
        Variablen.HSH = stack.right(2).toInt();
        stack.chop(2);
    }
    finish(PageExit::Zurueck);  // the run starts again at HSH
}

void ResultPage::PushButton3_Action()
{
    if (info.code[0] == 0) {  // the stand-alone graphic window only closes
        finish(PageExit::Closed);
        return;
    }
    // Set only by this button within the run; Escape and the close shortcut end with Closed and
    // leave the flag alone.
    Variablen.KeZSchliessen1 = 1;
    finish(PageExit::Schliessen);
}

// Takes the character code, 27 being Escape, and returns true only if the key closed the page.
bool ResultPage::Event_KeyDown(QChar key)
{
    if (key.unicode() != 27)
        return false;
    finish(PageExit::Closed);
    return true;
}

bool ResultPage::_FileClose_Action()
{
    finish(PageExit::Closed);
    return true;
}

void ResultPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && Event_KeyDown(QChar(27)))
        return;
    // Other keys keep the usual dialog behaviour.
    QDialog::keyPressEvent(event);
}

// Sends QDialog's own ways of closing through finish() too. Otherwise a page that is shown again
// could still report the exit of its previous showing.
void ResultPage::reject() { finish(PageExit::Closed); }

void ResultPage::print() { Util::Drucken(); }

void ResultPage::pdf() { Util::PDFDruck(); }
