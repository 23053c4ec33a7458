#pragma once
// The common frame of every result page: a fixed 559 x 783 white window with the buttons
// "Zurück", "Schließen" and "Weiter", the footer line, the date and usually the logo.
// A page keeps its controls in design order; the screen shows them and the PDF walks the
// same list (elements()).
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <array>
#include <span>
#include <vector>

#include "controls/Form.h"
#include "state/Variablen.h"

class QPushButton;
class XStaticText;

// How a page was left; the run decides what follows.
enum class PageExit { Closed, Weiter, Zurueck, Schliessen };

// What the PDF knows how to draw; everything else (buttons, fields) is Other.
enum class ElementKind { Label, Rectangle, RoundRectangle, Line, Canvas, CheckBox, Other };

struct PageElement {
    QWidget* widget;
    ElementKind kind;
    QString name;
    QRect rect;  // window-relative
};

// Which footer the fill-page operation writes.
enum class FooterKind {
    Opening,    // keeps the version line written when the page opened
    Numbered,   // "Seite <number> von <Seiten>; " + version line
    FirstPage,  // "Seite 1 von <Seiten>; " + version line
    Alone,      // "Seite 1 von 1; " + version line
};

// Where a frame control stands on one page class (window-relative left and top); a place
// without coordinates means the page has no such control.
struct FramePlace {
    int left = -1, top = -1;
    constexpr bool present() const { return left >= 0; }
};

// The frame controls of one page class.
struct FrameLayout {
    FramePlace zurueck, schliessen, weiter, drucken, pdf, version, date, logo;
};

// One row of the page-class table.
struct PageInfo {
    const char* className;
    const char* code;     // two-digit code "Weiter" pushes; empty outside the run
    const char* title;
    const char* weiter;   // name of the "Weiter" button, or null
    FrameLayout at;       // the frame controls present and where they stand
    bool openingFooter;   // writes the version line when it opens
    FooterKind footer;
    qint32 VariablenState::*number;  // the footer's page number (Numbered only)
    bool centre;          // centred on the screen when it opens
    bool fixControls;     // text sizes adjusted when it opens
    bool graphic;         // the graphic windows: the date label is StaticText89
    int versionWidth;
    std::array<const char*, 3> deltaLabels;
    int delta;
    int footerSize = 10;          // text size of the footer and the date
    const char* footerFont = "System";
    bool partnerLine = false;     // the opening footer credits the partner instead of the maker
};

// The row of a page class; a missing name is a programming error.
const PageInfo& pageInfo(const char* className);

// Program version and the footer texts built from it.
struct ProgramVersion {
    int major, minor, patch;
};
inline constexpr ProgramVersion programVersion{1, 0, 0};
// "2.03.07": the minor and patch numbers get a leading zero below 10.
QString versionPart(const ProgramVersion& v);
// The notice ending every footer, and the one crediting the partner firm that the second
// payment-plan page shows until its first fill.
extern const QString makerLine;
extern const QString partnerLine;
// "Zelv Morvik! - Version 1.00.00 - " + the maker line (or the given closing notice).
QString versionLine(const ProgramVersion& v = programVersion);
QString versionLine(const ProgramVersion& v, const QString& notice);
// Today's date as the pages print it: dd.MM.yyyy.
QString pageDate();
// "Seite n von m; " + the version line.
QString pageFooter(int number, int of, const ProgramVersion& v = programVersion);

// The logo canvas: the logo scaled into the canvas, keeping its proportions, at the top
// right; the rest stays white.
class LogoCanvas : public QWidget {
    Q_OBJECT
public:
    explicit LogoCanvas(QWidget* parent = nullptr);
    // Where a picture of that size is drawn on a canvas of that size.
    static QRect placement(QSize canvas, QSize picture);
    QImage picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class ResultPage : public QDialog {
    Q_OBJECT
public:
    ~ResultPage() override;

    const PageInfo& info;
    Form::Registry controls;

    QPushButton* PushButton3;          // "Schließen"
    QPushButton* weiterButton;         // "Weiter" (Comm_Nseite_01 or _03), or null
    QPushButton* Comm_Nseite_011;      // "Zurück", or null
    QPushButton *PushButton1, *PushButton2;  // "Drucken", "PDF": invisible
    XStaticText* Version;
    XStaticText* dateLabel;            // StaticText88, on the graphic windows StaticText89
    LogoCanvas* Logo;                  // null on pages without the logo

    // Fills the page and writes its date and footer; a page's own UpdateNow applies its
    // contents, then calls this one.
    virtual void UpdateNow();
    // The controls in design order with their kind and window-relative rectangle.
    std::vector<PageElement> elements() const;
    // Gives every shown label the room its text may take: up to where the next text on its
    // line begins. Runs at the end of every fill, which the screen and the PDF run before
    // they show or draw a page.
    void settleTextRooms();
    PageExit exit() const { return how; }

    // Button and key handlers.
    void Comm_Nseite_01_Action();   // "Weiter"
    void Comm_Nseite_011_Action();  // "Zurück"
    void PushButton3_Action();      // "Schließen"
    bool Event_KeyDown(QChar key);
    bool _FileClose_Action();
    void print();
    void pdf();

protected:
    // Builds the page's own rows first, then the common frame over them.
    ResultPage(const PageInfo& info, std::span<const Form::Row> content, QWidget* parent);
    void writeFooter();
    void writeDate();
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void Event_Open();
    void finish(PageExit e);

    PageExit how = PageExit::Closed;
};

// The single instance of a page class, made hidden on first use and again after a close.
template <class Page>
Page* pageInstance()
{
    static QPointer<Page> instance;
    if (!instance)
        instance = new Page;
    return instance;
}
