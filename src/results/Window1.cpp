/*
 * Builds the test form from one table of rows and feeds its fields to the best-of comparison. The
 * constructor turns each row into a control, derives the tab chain and binds the controls to the
 * members that the handlers use. A click on the button passes the field values to Guenstiger, then
 * shows the returned advantage and the amounts per law version, which are read from ZelvBASIS
 * variables. One instance at most is kept here: it is created on the first request and lives until
 * it is discarded or the program state is reset.
 */
#include "results/Window1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "platform/Fonts.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "state/Util.h"
#include "tax/Guenstiger.h"
#include "tax/LawTables.h"
#include "tax/ZelvEK.h"

namespace {
// QPointer turns null by itself when the dialog is deleted, so the accessor below can tell that a
// new one is needed. The type is written "class Window1" because a function of the same name hides
// the class.
QPointer<class Window1> instance;
// Ties the form to the state reset, so entries from before it do not survive. Deleting is harmless
// when no form was opened, since the pointer is then null.
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

using Form::Kind;
using Form::Row;

// Members not named here keep the defaults of Row. This includes tabOrder, which the constructor
// checks to decide whether a control joins the tab chain.
constexpr Row text(const char* name, int left, int top, int width, int height, const char* caption, int align = 0)
{
    return {.name = name, .kind = Kind::Label, .left = left, .top = top, .width = width, .height = height,
            .text = caption, .align = align};
}
constexpr Row number(const char* name, int left, int top, int width, const char* start, int decimals)
{
    return {.name = name, .kind = Kind::NumberField, .left = left, .top = top, .width = width, .height = 20,
            .text = start, .align = 2, .maxLength = 200, .decimals = decimals};
}
// The entries come as one string, separated by "|", so no entry may contain that character itself.
constexpr Row list(const char* name, int left, int top, int width, const char* rows, int tab)
{
    return {.name = name, .kind = Kind::Popup, .left = left, .top = top, .width = width, .height = 21, .text = rows,
            .tabOrder = tab};
}
// A check box of the framework (not the program's self-drawn one).
constexpr Row box(const char* name, int left, int top, int width, const char* caption, int tab)
{
    return {.name = name, .kind = Kind::CheckBox, .left = left, .top = top, .width = width, .height = 21,
            .text = caption, .tabOrder = tab};
}
// All results share one line and size; just the name, the left edge and the place in the tab chain
// differ.
constexpr Row result(const char* name, int left, int tab)
{
    return {.name = name, .kind = Kind::TextField, .left = left, .top = 578, .width = 64, .height = 25, .align = 2,
            .tabOrder = tab};
}

// The chosen wording itself is passed to Guenstiger as text, so rewording an entry changes the
// input of the calculation and not merely the display.
constexpr const char* kinds = "Normalbeitrag|Regelbeitrag|1/2 Regelbeitrag|Mindestbeitrag|Höchstbeitrag|individuell|Keine";
constexpr const char* states =
    "Baden-Württemberg|Bayern|Berlin|Brandenburg|Bremen|Hamburg|Hessen|Mecklenburg-Vorpommern|Niedersachsen|"
    "Nordrhein-Westfalen|Rheinland-Pfalz|Saarland|Sachsen|Sachsen-Anhalt|Schleswig-Holstein|Thüringen";

// In creation order; the tab chain runs row by row, left pair first, then the button and
// the results (the number fields are no tab stops).
// clang-format off
const Row rows[] = {
    text("StaticText1", 20, 17, 157, 20, "Jahr"),
    text("StaticText2", 20, 49, 157, 20, "Anzahl Monate Basis"),
    text("StaticText3", 20, 82, 157, 20, "Sozpfl. EK zu Versorgender"),
    text("StaticText4", 330, 79, 136, 20, "Sozpfl. EK Partner"),
    text("StaticText5", 20, 117, 157, 20, "Aufwand Private KV/PV"),
    text("StaticText6", 20, 149, 157, 20, "Beitrag Morvik"),
    text("StaticText7", 330, 147, 136, 20, "Beitrag Morvik Partner"),
    text("StaticText8", 20, 183, 157, 20, "Neuer Beitrag Morvik"),
    text("StaticText9", 20, 252, 157, 20, "Beitrag Versorgungswerk"),
    text("StaticText10", 330, 250, 136, 20, "Beitrag VersWerk Partner"),
    text("StaticText11", 20, 287, 157, 20, "Hinzurechnungsbetrag"),
    text("StaticText12", 330, 287, 157, 20, "Sonstige Vorsorgeaufw."),
    text("StaticText13", 330, 48, 136, 20, "Veranlagung"),
    list("Veranlagung", 469, 47, 128, "Grundtarif|Splitting", 2),
    text("StaticText14", 20, 320, 136, 20, "Art Rentenversicherung"),
    list("ArtGrv", 189, 319, 113, kinds, 3),
    text("StaticText15", 330, 320, 136, 20, "Art Rentenvers. Partner"),
    list("ArtGRVG", 484, 319, 111, kinds, 4),
    text("StaticText16", 20, 353, 136, 20, "Fiktive GRV"),
    {.name = "BevelButton1", .kind = Kind::Button, .left = 20, .top = 490, .width = 97, .height = 22, .text = "Berechnen", .tabOrder = 14},
    result("VA2004alt", 122, 15),
    box("SVPflicht", 189, 424, 113, "SVPflicht", 11),
    result("VA2004Neu", 242, 16),
    result("VA2005", 318, 17),
    result("VA2010", 402, 18),
    text("StaticText18", 122, 556, 64, 20, "2004 (alt)", 1),
    text("StaticText19", 242, 524, 220, 20, "Günstigerrechnung", 1),
    text("StaticText21", 242, 556, 64, 20, "2004", 1),
    text("StaticText22", 318, 556, 64, 20, "2005", 1),
    text("StraticText23", 402, 556, 64, 20, "2015", 1),
    text("StaticText20", 11, 556, 106, 20, "Regelung", 1),
    text("Vorteil", 508, 556, 64, 20, "Vorteil", 1),
    result("VAGuenstiger", 508, 19),
    box("SVPflichtG", 484, 424, 111, "SVPflicht Partner", 12),
    box("PVKinder", 189, 449, 113, "PV Kinder", 13),
    list("KVTyp", 189, 391, 113, "gesetzlich|privat", 9),
    text("StaticText23", 20, 391, 136, 20, "Art Krankenversicherung"),
    list("KVTypG", 484, 391, 113, "gesetzlich|privat", 10),
    text("StaticText24", 330, 392, 136, 20, "Art Krankenversicherung"),
    // Wide enough for the longest state; its caption gives way on the left.
    text("StaticText25", 330, 16, 90, 20, "Bundesland"),
    list("BLand", 427, 15, 170, states, 1),
    number("Jahr", 251, 17, 51, "2015", 0),
    number("AnzMonBasisNeu", 278, 48, 24, "12", 0),
    number("SozEK", 222, 78, 80, "80.000,00", 0),
    number("KVPVBasis_01", 222, 117, 80, "3.600", 2),
    number("SozEKG", 508, 82, 89, "0,00", 0),
    number("JBasisBtg", 222, 149, 80, "20.000,00", 2),
    number("JBasisBtgG", 508, 149, 89, "0,00", 2),
    number("MBasisBtgNeu", 222, 181, 80, "0,00", 2),
    number("Zuzahlung", 508, 179, 89, "0,00", 2),
    text("StaticText26", 330, 181, 127, 20, "Zuzahlung"),
    number("VWBtgG", 508, 251, 89, "0,00", 2),
    number("VWBtg", 222, 252, 80, "0,00", 2),
    number("Hinzu", 222, 287, 80, "0,00", 2),
    number("SonsVors", 508, 287, 87, "0,00", 2),
    number("KVPVBtr_02", 508, 117, 89, "0,00", 2),
    box("FiktSV_1", 189, 353, 113, "Ja", 7),
    box("FiktSV_2", 484, 353, 111, "Ja", 8),
    text("StaticText27", 330, 117, 127, 20, "Aufw. priv. KV/PV Gatte"),
    number("MBasisBtgNeu2", 222, 213, 80, "0,00", 2),
    text("StaticText28", 20, 215, 157, 20, "Neuer Beitrag Morvik2"),
    number("AnzMonBasisNeu2", 571, 213, 24, "0", 0),
    text("StaticText29", 330, 213, 157, 20, "Anzahl Monate Basis2"),
};
// clang-format on
static_assert(std::size(rows) == 63);

// Both social-insurance boxes start ticked.
bool tickedAtStart(const char* name) { return qstrcmp(name, "SVPflicht") == 0 || qstrcmp(name, "SVPflichtG") == 0; }

// Sets by hand what the table row prescribes: name, font, place and caption. The parent owns the
// box. The start state depends on the name, so renaming one of the two ticked boxes in the table
// would leave it unticked.
QCheckBox* frameworkCheckBox(const Row& row, QWidget* parent)
{
    auto* c = new QCheckBox(QString::fromUtf8(row.text), parent);
    c->setObjectName(QString::fromUtf8(row.name));
    c->setFont(platform::Fonts::formFont(QStringLiteral("System"), row.fontSize, false));
    c->setGeometry(row.left, row.top, row.width, row.height);
    c->setChecked(tickedAtStart(row.name));
    return c;
}
}  // namespace

// CustomizeWindowHint switches off the default title bar set, so the window has just the title,
// close and minimize hints listed here and no maximize button.
Window1::Window1(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Ohne Titel"));
    resize(617, 623);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setSizeGripEnabled(true);

    // One table; the framework check boxes are made here, every other row by the builder.
    std::vector<std::pair<int, QWidget*>> tabChain;
    // Rows are handled one at a time, so that after each step the last control in the registry is
    // the one just made. The tab chain relies on this when it takes inOrder().back().
    for (const Row& row : rows) {
        if (row.kind == Kind::CheckBox)
            controls.add(frameworkCheckBox(row, this));
        else
            Form::build(this, std::span(&row, 1), controls);
        if (row.tabOrder >= 0)
            tabChain.emplace_back(row.tabOrder, controls.inOrder().back());
    }
    // The table is in creation order, not tab order: BLand has number 1 but stands far down. Only
    // the order of the numbers matters, so gaps such as the missing 5 and 6 do no harm.
    std::ranges::stable_sort(tabChain, {}, &std::pair<int, QWidget*>::first);
    // Each call links two neighbours, so the pairs must be joined from front to back. Starting at
    // 1 also covers a chain with fewer than two controls.
    for (size_t i = 1; i < tabChain.size(); ++i)
        QWidget::setTabOrder(tabChain[i - 1].second, tabChain[i].second);

    // The members have no initial value, so binding must follow the loop that creates the controls
    // and precede the code below that uses them. A new control needs a table row, a member and a
    // line here.
    ZELV_BIND(Jahr);
    ZELV_BIND(AnzMonBasisNeu);
    ZELV_BIND(AnzMonBasisNeu2);
    ZELV_BIND(SozEK);
    ZELV_BIND(SozEKG);
    ZELV_BIND(KVPVBasis_01);
    ZELV_BIND(KVPVBtr_02);
    ZELV_BIND(JBasisBtg);
    ZELV_BIND(JBasisBtgG);
    ZELV_BIND(MBasisBtgNeu);
    ZELV_BIND(MBasisBtgNeu2);
    ZELV_BIND(Zuzahlung);
    ZELV_BIND(VWBtg);
    ZELV_BIND(VWBtgG);
    ZELV_BIND(Hinzu);
    ZELV_BIND(SonsVors);
    ZELV_BIND(BLand);
    ZELV_BIND(Veranlagung);
    ZELV_BIND(ArtGrv);
    ZELV_BIND(ArtGRVG);
    ZELV_BIND(KVTyp);
    ZELV_BIND(KVTypG);
    ZELV_BIND(FiktSV_1);
    ZELV_BIND(FiktSV_2);
    ZELV_BIND(SVPflicht);
    ZELV_BIND(SVPflichtG);
    ZELV_BIND(PVKinder);
    ZELV_BIND(BevelButton1);
    ZELV_BIND(VA2004alt);
    ZELV_BIND(VA2004Neu);
    ZELV_BIND(VA2005);
    ZELV_BIND(VA2010);
    ZELV_BIND(VAGuenstiger);

    // Editable lists on their first row, showing the start of their text as the entry
    // fields do; number fields are reached by the mouse only.
    for (QComboBox* c : {BLand, Veranlagung, ArtGrv, ArtGRVG, KVTyp, KVTypG}) {
        // Must come first: a combo box has no line edit until it is editable, and lineEdit() would
        // return null in the next line.
        c->setEditable(true);
        keepStartInView(c->lineEdit());
        c->setCurrentIndex(0);
    }
    // The cast gives null for every other kind of control, so the registry can be walked whole
    // without a separate list of number fields.
    for (QWidget* w : controls.inOrder())
        if (auto* field = qobject_cast<NumberEditField*>(w)) {
            field->setFocusPolicy(Qt::ClickFocus);
            field->setMaxLength(200);
        }

    // Connected at the very end, so nothing done while building the form can start a calculation
    // or a year check.
    connect(BevelButton1, &QPushButton::clicked, this, &Window1::BevelButton1_Action);
    connect(Jahr, &NumberEditField::ValueChanged, this, &Window1::Jahr_ValueChanged);
}

// The year of the comparison, from the first year the rules compare to the last four-digit
// one: a year outside is set to the nearer bound, as the contract start is, and the adviser
// told why.
double Window1::boundedYear()
{
    const int first = ZelvBASIS::ErstesVergleichsjahr(), last = 9999;
    const double entered = Jahr->value();
    // 99999 becomes 9999, and a year below the first one becomes the first. A year within the
    // bounds comes back unchanged from clamp, so the exact comparison below is true only when a
    // bound was applied.
    const double year = std::clamp(entered, double(first), double(last));
    if (year != entered) {
        // The field is corrected before the message appears, so the adviser already sees the year
        // that will be used. Rounding serves the text alone; both bounds are whole numbers.
        Jahr->setText(QString::number(std::llround(year)));
        platform::Messages::show(QStringLiteral("Das Jahr muss zwischen %1 und %2 liegen!").arg(first).arg(last));
    }
    return year;
}

void Window1::BevelButton1_Action()
{
    // The arguments are matched by position, and many neighbours share the type double or bool, so
    // a swapped pair would still compile. The two beamtet flags come from the program's state
    // because the form has no field for them. boundedYear() may correct the year field and show
    // its message before the comparison starts; no other argument reads that field, so the order
    // in which the arguments are evaluated does not matter.
    const double advantage = ZelvBASIS::Guenstiger(
        true, true, ZelvBASIS::beamtet_1, ZelvBASIS::beamtet_2, boundedYear(), AnzMonBasisNeu->value(),
        AnzMonBasisNeu2->value(), SozEK->value(), SozEKG->value(), SVPflicht->isChecked(), KVTyp->currentText(),
        KVTypG->currentText(), KVPVBasis_01->value(), KVPVBtr_02->value(), JBasisBtg->value(), JBasisBtgG->value(),
        Zuzahlung->value(), MBasisBtgNeu->value(), MBasisBtgNeu2->value(), VWBtg->value(), VWBtgG->value(),
        Hinzu->value(), SonsVors->value(), Veranlagung->currentText(), ArtGrv->currentText(), ArtGRVG->currentText(),
        FiktSV_1->isChecked(), FiktSV_2->isChecked(), SVPflichtG->isChecked(), BLand->currentText(),
        PVKinder->isChecked());
    // The call returns the advantage alone; the amounts per law version are taken from the
    // ZelvBASIS variables, so these lines have to follow it. Results stay on show until the next
    // click, even if an input changes in between.
    VAGuenstiger->setText(Util::FormWaehrC(advantage));
    VA2004alt->setText(Util::FormWaehrC(ZelvBASIS::Erg2004Alt));
    VA2004Neu->setText(Util::FormWaehrC(ZelvBASIS::Erg2004Neu));
    VA2005->setText(Util::FormWaehrC(ZelvBASIS::Erg2005));
    // "#,##0.00" in the German number form.
    VA2010->setText(QLocale(QLocale::German, QLocale::Germany).toString(ZelvBASIS::Erg2010, 'f', 2));
}

void Window1::Jahr_ValueChanged(double value)
{
    // Writes the year without a thousands separator, "2015" and not "2.015". The parameter serves
    // this text only: boundedYear() reads the field again, so the text has to be set first. Its
    // return value is not needed here, as it corrects the field itself.
    Jahr->setText(QString::number(std::llround(value)));
    boundedYear();
}

// Deletes at once, not through the event loop, so it must not be called from one of the dialog's
// own handlers. Pointers obtained earlier from Window1() are invalid afterwards.
void Window1::discard() { delete instance.data(); }

class Window1* Window1()
{
    // The dialog is created without a parent, so no other widget owns or deletes it. Callers
    // should fetch it through this function each time and not keep the pointer, since a reset may
    // have replaced the instance.
    if (!instance)
        instance = new class Window1;
    return instance;
}
