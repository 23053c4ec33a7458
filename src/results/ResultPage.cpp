#include "results/ResultPage.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cstring>

#include "controls/RectControl.h"
#include "controls/SelfDrawn.h"
#include "controls/XStaticText.h"
#include "output/PdfDruck.h"
#include "platform/Clock.h"
#include "platform/ModuleState.h"
#include "results/PageShapes.h"
#include "social/ResourcenModule.h"
#include "controls/Util_gui.h"

namespace {
using Form::Kind;
using V = VariablenState;

constexpr std::array<const char*, 3> none{};
constexpr std::array<const char*, 3> vorbeh04{"Laba_Vorbeh_04"};
constexpr std::array<const char*, 3> vorbehPlan{"Laba_Vorbeh_04", "Laba_VorbehVhB_01"};
constexpr std::array<const char*, 3> vorbehGrafik{"Laba_VorbehR_05", "Laba_Vorbeh_05"};

// clang-format off
const PageInfo pages[] = {
    {"SchnellErgBrief", "00", "Schnellergebnis - Anschreiben", "Comm_Nseite_01", false, false, true,
     FooterKind::Opening, nullptr, true, true, false, 450, none, 0},
    {"SchnellErgIhreDaten", "01", "Schnellergebnis - Zelv Morvik - Steuerliche Darstellung aktuelles Jahr",
     "Comm_Nseite_01", true, true, true, FooterKind::FirstPage, nullptr, true, true, false, 400,
     {"Laba_Endalter_01", "Laba_Steuervorteil_01"}, 20},
    {"SchnellErgSteuErg", "02", "Schnellergebnis - Zelv Morvik - Vergleichen Sie", "Comm_Nseite_01", true, true, true,
     FooterKind::Numbered, &V::SeiteJahrAktuellNr, true, true, false, 400,
     {"Laba_Vorbeh_04", "Laba_HinwMaxBtg_01", "Laba_Vorbeh_BEG"}, 20},
    {"SchnellErgAltEink", "03", "Schnellergebnis - Vorteil Alterseinkünftegesetz", "Comm_Nseite_01", true, true, true,
     FooterKind::Opening, nullptr, true, true, false, 450, none, 0},
    {"SchnellErgPotential", "04", "Schnellergebnis - Zelv Morvik - Ihr Modell Potential", "Comm_Nseite_01", true, true,
     true, FooterKind::Numbered, &V::SeiteModellNr, false, false, false, 400, vorbeh04, 20},
    {"SchnellErgDynamik", "05", "Schnellergebnis - Zelv Morvik - Ihr Modell Dynamik", "Comm_Nseite_01", true, true,
     true, FooterKind::Numbered, &V::SeiteModellNr, true, true, false, 400, vorbeh04, 20},
    {"SchnellErgIndividuell", "06", "Schnellergebnis - Zelv Morvik - Ihr Modell Individuell", "Comm_Nseite_01", true,
     true, true, FooterKind::Numbered, &V::SeiteModellNr, true, true, false, 400, vorbeh04, 20},
    {"SchnellErgIndEB", "07", "Schnellergebnis - Zelv Morvik - Ihr Modell Individuell", "Comm_Nseite_01", true, true,
     true, FooterKind::Numbered, &V::SeiteModellNr, true, true, false, 400, vorbeh04, 20},
    {"SchnellErgEinzPlan", "08", "Schnellergebnis - Zelv Morvik - Ihr Einzahlungsplan", "Comm_Nseite_01", true, true,
     true, FooterKind::Numbered, &V::SeiteIhreEinz1Nr, true, true, false, 400, vorbehPlan, 20},
    {"SchnellErgEinzPlan1", "09", "Schnellergebnis - Zelv Morvik - Ihr Einzahlungsplan (2)", "Comm_Nseite_01", true,
     true, true, FooterKind::Numbered, &V::SeiteIhreEinz2Nr, true, true, false, 400, vorbehPlan, 20},
    {"SchnellErgebnisTarif", "10", "Schnellergebnis - Zelv Morvik! Tarifergebnis", "Comm_Nseite_03", true, false,
     false, FooterKind::Numbered, &V::SeiteErgUeberNr, true, true, false, 400, {"Laba_Vorbeh_04", "Laba_Vorbeh_05"}, 0},
    {"SchnellErgGrafik", "11", "Schnellergebnis - Zelv Morvik! - Grafik Tarifergebnis", "Comm_Nseite_03", true, false,
     true, FooterKind::Numbered, &V::SeiteErgGrafikNr, false, true, true, 400, vorbehGrafik, 20},
    {"SchnellErgebnisFS", "12", "Schnellergebnis - Factsheet Brenhall", "Comm_Nseite_03", true, false, false,
     FooterKind::Numbered, &V::SeiteHighlightblNr, true, true, false, 400, none, 0},
    {"SchnellErgGrafAkt", "", "Schnellergebnis - Zelv Morvik! - Grafik Tarifergebnis", nullptr, false, false, true,
     FooterKind::Alone, nullptr, false, false, true, 400, vorbehGrafik, 20},
};
// clang-format on

// Every page alive, so a fresh program starts without any.
std::vector<ResultPage*>& livePages()
{
    static std::vector<ResultPage*> list;
    return list;
}
const platform::StateResetRegistrar resetPages([] {
    const std::vector<ResultPage*> copy = livePages();
    for (ResultPage* p : copy)
        delete p;
});

// The maker line at the end of every footer.
const QString makerLine = QStringLiteral("Hemro Lintava GmbH");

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
    return ElementKind::Other;
}
}  // namespace

const PageInfo& pageInfo(const char* className)
{
    for (const PageInfo& p : pages)
        if (std::strcmp(p.className, className) == 0)
            return p;
    qFatal("no result page class %s", className);
}

QString versionPart(const ProgramVersion& v)
{
    const auto two = [](int n) { return n < 10 ? QStringLiteral("0%1").arg(n) : QString::number(n); };
    return QString::number(v.major) + u'.' + two(v.minor) + u'.' + two(v.patch);
}

QString versionLine(const ProgramVersion& v)
{
    return QStringLiteral("Zelv Morvik! - Version ") + versionPart(v) + QStringLiteral(" - ") + makerLine;
}

QString pageFooter(int number, int of, const ProgramVersion& v)
{
    return QStringLiteral("Seite %1 von %2; ").arg(number).arg(of) + versionLine(v);
}

LogoCanvas::LogoCanvas(QWidget* parent) : QWidget(parent), picture(ResourcenModule::Hemro_Originaljpg()) {}

QRect LogoCanvas::placement(QSize canvas, QSize picture)
{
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
    g.fillRect(rect(), Qt::white);
    if (!picture.isNull())
        g.drawImage(placement(size(), picture.size()), picture);
}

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
    const bool shortCaption = info.graphic || (info.weiter && std::strcmp(info.weiter, "Comm_Nseite_03") == 0);
    std::vector<Form::Row> frame;
    if (info.zurueck)
        frame.push_back({.name = "Comm_Nseite_011", .kind = Kind::Button, .left = 50, .top = 14, .width = 80, .height = 20, .text = "Zurück"});
    frame.push_back({.name = "PushButton3", .kind = Kind::Button, .left = 150, .top = 14, .width = 80, .height = 20, .text = "Schließen"});
    if (info.weiter)
        frame.push_back({.name = info.weiter, .kind = Kind::Button, .left = 253, .top = 14, .width = 80, .height = 20, .text = "Weiter"});
    frame.push_back({.name = "PushButton1", .kind = Kind::Button, .left = 150, .top = 38, .width = 80, .height = 20, .text = "Drucken", .hidden = true, .disabled = !inRun});
    frame.push_back({.name = "PushButton2", .kind = Kind::Button, .left = 253, .top = 38, .width = 80, .height = 20, .text = "PDF", .hidden = true, .disabled = !inRun});
    frame.push_back({.name = "Version", .kind = Kind::StaticText, .left = 20, .top = 750, .width = info.versionWidth, .height = 20, .text = shortCaption ? "Version-Nr." : "Versions-Nr.", .fontSize = 10});
    frame.push_back({.name = dateName, .kind = Kind::StaticText, .left = 433, .top = 750, .width = 100, .height = 20, .text = "xx.xx.xxxx", .fontSize = 10, .align = 2});
    Form::Registry frameControls;
    Form::build(this, frame, frameControls);
    for (QWidget* w : frameControls.inOrder())
        controls.add(w);
    PushButton3 = controls.find<QPushButton>(u"PushButton3");
    Comm_Nseite_011 = info.zurueck ? controls.find<QPushButton>(u"Comm_Nseite_011") : nullptr;
    weiterButton = info.weiter ? controls.find<QPushButton>(QString::fromUtf8(info.weiter)) : nullptr;
    PushButton1 = controls.find<QPushButton>(u"PushButton1");
    PushButton2 = controls.find<QPushButton>(u"PushButton2");
    Version = controls.find<XStaticText>(u"Version");
    dateLabel = controls.find<XStaticText>(QString::fromUtf8(dateName));
    Logo = nullptr;
    if (info.logo) {
        Logo = new LogoCanvas(this);
        Logo->setObjectName(QStringLiteral("Logo"));
        Logo->setGeometry(347, 7, 205, 60);
        controls.add(Logo);
    }

    connect(PushButton3, &QPushButton::clicked, this, &ResultPage::PushButton3_Action);
    if (weiterButton)
        connect(weiterButton, &QPushButton::clicked, this, &ResultPage::Comm_Nseite_01_Action);
    if (Comm_Nseite_011)
        connect(Comm_Nseite_011, &QPushButton::clicked, this, &ResultPage::Comm_Nseite_011_Action);
    connect(PushButton1, &QPushButton::clicked, this, &ResultPage::print);
    connect(PushButton2, &QPushButton::clicked, this, &ResultPage::pdf);
    auto* fileClose = new QAction(this);
    fileClose->setObjectName(QStringLiteral("FileClose"));
    fileClose->setShortcut(QKeySequence::Close);
    connect(fileClose, &QAction::triggered, this, &ResultPage::_FileClose_Action);
    addAction(fileClose);

    // Open events of the labels, then of the window.
    writeDate();
    if (info.openingFooter)
        Version->setText(versionLine());
    for (const char* name : info.deltaLabels)
        if (name)
            if (auto* label = controls.find<XStaticText>(QString::fromUtf8(name)))
                label->delta = info.delta;
    Event_Open();
}

ResultPage::~ResultPage() { std::erase(livePages(), this); }

void ResultPage::Event_Open()
{
    if (info.centre)
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            move(int(s.left() + (s.width() - width()) / 2.0), int(s.top() + (s.height() - height()) / 2.0));
        }
    if (info.fixControls)
        Util::FixControls(this);
}

void ResultPage::UpdateNow()
{
    writeDate();
    writeFooter();
}

void ResultPage::writeDate() { dateLabel->setText(QLocale().toString(platform::Clock::today(), QLocale::ShortFormat)); }

void ResultPage::writeFooter()
{
    switch (info.footer) {
    case FooterKind::Opening: break;
    case FooterKind::Numbered: Version->setText(pageFooter(Variablen.*info.number, Variablen.Seiten)); break;
    case FooterKind::FirstPage: Version->setText(pageFooter(1, Variablen.Seiten)); break;
    case FooterKind::Alone: Version->setText(pageFooter(1, 1)); break;
    }
}

std::vector<PageElement> ResultPage::elements() const
{
    std::vector<PageElement> list;
    list.reserve(controls.inOrder().size());
    for (QWidget* w : controls.inOrder())
        list.push_back({w, kindOf(w), w->objectName(), QRect(w->mapTo(this, QPoint(0, 0)), w->size())});
    return list;
}

void ResultPage::finish(PageExit e)
{
    how = e;
    done(int(e));
}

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
    QString& stack = Variablen.HShilf;
    if (stack.size() < 2) {
        Variablen.HSH = 0;
        stack.clear();
    } else {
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
    Variablen.KeZSchliessen1 = 1;
    finish(PageExit::Schliessen);
}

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
    QDialog::keyPressEvent(event);
}

void ResultPage::reject() { finish(PageExit::Closed); }

void ResultPage::print() { Util::Drucken(); }

void ResultPage::pdf() { Util::PDFDruck(); }
