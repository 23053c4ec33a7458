/*
 * Builds a covering letter whose wording is fixed apart from the salutation and the address block.
 * The constructor passes the body text to the base class, then lays a coloured frame over the gap
 * in that text and adds the remaining controls, and the stacking depends on this order. On each
 * UpdateNow the person tab's widgets are read directly, turned into five texts and written to the
 * controls by name.
 */
#include "results/SchnellErgBrief.h"

#include <QComboBox>

#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "controls/Shapes.h"

namespace {
using Form::Kind;

// The body before the framed call to action, which the page lays over its blank lines.
const Form::Row bodyRow{.name = "Laba_AnschrText_01", .kind = Kind::StaticText, .left = 41, .top = 328, .width = 477,
                        .height = 414};

// clang-format off
const Form::Row afterFrame[] = {
    {.name = "STFoerderung", .kind = Kind::StaticText, .left = 20, .top = 573, .width = 284, .height = 26, .text = "Sichern Sie sich die Förderung der Basisrente!", .parent = "RoundRectangle1", .bold = true, .align = 1},
    {.name = "Labt_ErsparRe_01", .kind = Kind::StaticText, .left = 20, .top = 201, .width = 519, .height = 54, .text = "Ein geniales Steuergeschenk - Lassen Sie den Staat für Ihre Vorsorge arbeiten\n", .fontSize = 13, .bold = true, .align = 1},
    {.name = "Laba_Anrede_01", .kind = Kind::StaticText, .left = 41, .top = 294, .width = 477, .height = 22, .text = "Sehr geehrte...,"},
    {.name = "StaticText71", .kind = Kind::StaticText, .left = 505, .top = 560, .width = 34, .height = 16, .text = " "},
    {.name = "Laba_NameB_01", .kind = Kind::StaticText, .left = 20, .top = 75, .width = 252, .height = 22},
    {.name = "Laba_StrasseB_01", .kind = Kind::StaticText, .left = 20, .top = 97, .width = 252, .height = 22, .text = " "},
    {.name = "Laba_PLZOrtB_01", .kind = Kind::StaticText, .left = 20, .top = 119, .width = 252, .height = 22, .text = " "},
    {.name = "Laba_AnredeB_01", .kind = Kind::StaticText, .left = 20, .top = 57, .width = 252, .height = 22, .text = " "},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 35, .top = 223, .width = 493, .height = 1},
};
// clang-format on

bool isMann(const QString& sex) { return sex.compare(u"Mann", Qt::CaseInsensitive) == 0; }
}  // namespace

// The four empty entries before the closing greeting leave the gap that the frame at top 573
// covers. Adding or removing a line above them moves the gap but not the frame. The extern
// declaration in the header is what gives this const list external linkage.
const QStringList letterBody{
    QStringLiteral("es gibt nur noch wenige Möglichkeiten, aktiv Steuer zu sparen."),
    QString(),
    QStringLiteral("Auf Grund der großen Versorgungslücken, welche durch die 2005 eingeführte Besteuerung der "
                   "gesetzlichen Renten entstehen, fördert der Staat verstärkt die private Vorsorge."),
    QString(),
    QStringLiteral("Der Gesetzgeber hat dafür eine äußerst attraktive Lösung geschaffen, mit der Sie bereits in 2018 "
                   "von jedem Euro 86 Cent steuerlich absetzen können: Die Basisvorsorge, auch als "
                   "\u201EMorvikrente\u201C bekannt."),
    QString(),
    QStringLiteral("\"Handeln Sie deshalb am besten direkt und sichern sich folgende Vorteile:"),
    QString(),
    QStringLiteral("- hohe Steuerersparnis"),
    QStringLiteral("- sichere Geldanlage"),
    QStringLiteral("- hohe Renditechancen"),
    QStringLiteral("- Insolvenzschutz der Anlage\""),
    QString(),
    QString(),
    QString(),
    QString(),
    QStringLiteral("Mit freundlichen Grüßen"),
};

// With Mann, Max and Muster the salutation reads "Sehr geehrter Herr Muster," and the address
// block starts with "Herrn" and "Max Muster". The address uses "Herrn" where the salutation uses
// "Herr", so the two are chosen separately.
PageFill fillSchnellErgBrief(const SchnellErgBriefInputs& in)
{
    PageFill f;
    // Upper and lower case do not matter. Any text other than Mann takes the female form, an empty
    // one included.
    const bool herr = isMann(in.sex);
    QString anrede = QStringLiteral("Sehr") + (herr ? QStringLiteral(" geehrter Herr") : QStringLiteral(" geehrte Frau"));
    // Without a name the comma follows directly, as in "Sehr geehrte Frau,", with no blank before
    // it.
    if (!in.name.isEmpty())
        anrede += u' ' + in.name;
    anrede += u',';
    f.setText(QStringLiteral("Laba_Anrede_01"), anrede);
    f.setText(QStringLiteral("Laba_AnredeB_01"), herr ? QStringLiteral("Herrn") : QStringLiteral("Frau"));
    QString nameLine;
    // The blank belongs to the first name, so a missing one does not indent the surname.
    if (!in.vorname.isEmpty())
        nameLine = in.vorname + u' ';
    nameLine += in.name;
    f.setText(QStringLiteral("Laba_NameB_01"), nameLine + u' ');
    f.setText(QStringLiteral("Laba_StrasseB_01"), in.strasse + u' ');
    f.setText(QStringLiteral("Laba_PLZOrtB_01"), in.plz + u' ' + in.ort);
    return f;
}

SchnellErgBriefInputs readSchnellErgBriefInputs()
{
    // The pointer is used without a check, so the main window and its person tab must exist before
    // the page is updated.
    const TabPerson* p = MainWindow()->tPerson;
    // The braces fill the struct by position and all six fields are QString, so two swapped
    // entries would still compile and land in the wrong line of the address.
    return {p->Comb_Sex_01->currentText(), p->boxe_Vorname_01->text(), p->boxe_Name_01->text(),
            p->boxe_Strasse_01->text(),   p->boxe_PLZ_01->text(),     p->boxe_Ort_01->text()};
}

SchnellErgBrief::SchnellErgBrief(QWidget* parent)
    : ResultPage(pageInfo("SchnellErgBrief"), std::span(&bodyRow, 1), parent)
{
    // The framed call to action lies over the body's blank lines, its text on the frame.
    RoundRectangle1 = new RoundRectControl(this);
    RoundRectangle1->setObjectName(QStringLiteral("RoundRectangle1"));
    // The same rectangle as in the STFoerderung row; the two have to be moved together.
    RoundRectangle1->setGeometry(20, 573, 284, 26);
    RoundRectangle1->FillColor = QColor(Form::Colour::Mint);
    RoundRectangle1->OvalWidth = RoundRectangle1->OvalHeight = 16;
    // Added before Form::build runs, because the STFoerderung row names this frame as its parent.
    controls.add(RoundRectangle1);
    Form::build(this, afterFrame, controls);

    // The pointer members have no initial values, so binding has to follow the making of the
    // controls and precede the calls through the pointers below. RoundRectangle1 is missing here
    // because it was assigned directly.
    ZELV_BIND(Laba_AnschrText_01);
    ZELV_BIND(STFoerderung);
    ZELV_BIND(Labt_ErsparRe_01);
    ZELV_BIND(Laba_Anrede_01);
    ZELV_BIND(StaticText71);
    ZELV_BIND(Laba_NameB_01);
    ZELV_BIND(Laba_StrasseB_01);
    ZELV_BIND(Laba_PLZOrtB_01);
    ZELV_BIND(Laba_AnredeB_01);
    ZELV_BIND(Rectangle1);
    Laba_AnschrText_01->setText(letterBody.join(u'\n'));
    // Multi-line texts start at their label's top.
    Laba_AnschrText_01->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labt_ErsparRe_01->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    STFoerderung->raise();
}

void SchnellErgBrief::UpdateNow()
{
    applyFill(*this, fillSchnellErgBrief(readSchnellErgBriefInputs()));
    ResultPage::UpdateNow();  // the date; the footer stays the one of the opening
}

// The keyword is needed because the function hides the class of the same name.
class SchnellErgBrief* SchnellErgBrief() { return pageInstance<class SchnellErgBrief>(); }
