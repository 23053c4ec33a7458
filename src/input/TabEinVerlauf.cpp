/*
 * Shows the payment plan year by year: a fixed head and button strip with a scrolled pane of year
 * rows between them. The constructor builds the controls from the row tables, binds them to
 * members and connects the handlers. The state is shared through Variablen and the table
 * ZelvBASIS::MorvikVerlauf: an action here writes its change there and calls Aktualisieren, which
 * drops the tariff result and lets refresh recalculate and rewrite rows and sums. Event_Activate
 * goes straight to refresh, so a tariff result survives. While Variablen.Start is 1, refreshing
 * and the popup handlers return without doing anything.
 */
#include "input/TabEinVerlauf.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <exception>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/CC_Verlauf.h"
#include "input/Einzahlungen.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "platform/Messages.h"
#include "social/Tarife.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {
using Form::Kind;
namespace Col = ZelvBASIS::Col;

using namespace Form::Colour;
constexpr QRgb Pale = Mint;

// Where the pane stands in the viewport with the scroll bar at 0.
constexpr int PaneLeft = 50 - 41;

const Form::Row viewportRows[] = {
    {.name = "Canvas1", .kind = Kind::Canvas, .left = 41, .top = 260, .width = 941, .height = 390},
};

// Everything above and below the viewport; later rows lie above earlier ones.
const Form::Row formRows[] = {
    {.name = "Rectangle13", .kind = Kind::Rect, .left = 0, .top = 650, .width = 1024, .height = 70, .background = Green},
    {.name = "Comm_Zurück_06", .kind = Kind::Button, .left = 895, .top = 675, .width = 110, .height = 32, .text = "Zurück", .parent = "Rectangle13", .textColor = Black, .background = Pale},
    {.name = "Comm_AngSave_01", .kind = Kind::Button, .left = 744, .top = 675, .width = 140, .height = 32, .text = "Angebot speichern", .parent = "Rectangle13", .textColor = Black, .background = Pale},
    {.name = "Comm_VortNutz_01", .kind = Kind::Button, .left = 592, .top = 675, .width = 140, .height = 32, .text = "Alle Vorteile nutzen", .parent = "Rectangle13", .textColor = Black, .background = Pale},
    {.name = "Comm_VortKein_01", .kind = Kind::Button, .left = 435, .top = 675, .width = 150, .height = 32, .text = "Keine Vorteile nutzen", .parent = "Rectangle13", .textColor = Black, .background = Pale},
    {.name = "Comm_EinZWeg_01", .kind = Kind::Button, .left = 274, .top = 675, .width = 150, .height = 32, .text = "Einzahlungen löschen", .parent = "Rectangle13", .textColor = Black, .background = Pale},
    {.name = "Comm_TarifErg_01", .kind = Kind::Button, .left = 153, .top = 675, .width = 110, .height = 32, .text = "Tarifergebnis", .parent = "Rectangle13", .textColor = Black, .background = Pale, .hidden = true},
    {.name = "Comm_TrfRech_01", .kind = Kind::Button, .left = 31, .top = 675, .width = 110, .height = 32, .text = "Tarifrechner", .parent = "Rectangle13", .textColor = Black, .background = Pale, .hidden = true},
    {.name = "Rectangle14", .kind = Kind::Rect, .left = 0, .top = 1, .width = 1024, .height = 258, .background = Green},
    {.name = "Rect_EinzPlan_02", .kind = Kind::Rect, .left = 50, .top = 228, .width = 908, .height = 28, .parent = "Rectangle14", .background = White},
    {.name = "labn_Sum_NettoInv", .kind = Kind::Label, .left = 845, .top = 234, .width = 11, .height = 12, .text = "€", .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_Sum_NettoInv", .kind = Kind::Label, .left = 740, .top = 228, .width = 102, .height = 26, .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_SpaRatFL_021112325142111111", .kind = Kind::Label, .left = 230, .top = 236, .width = 11, .height = 12, .text = "€", .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_Sum_LfdBtg", .kind = Kind::Label, .left = 130, .top = 230, .width = 97, .height = 26, .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_SpaRatFL_0211123251112111111", .kind = Kind::Label, .left = 407, .top = 236, .width = 11, .height = 12, .text = "€", .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_Sum_StVor", .kind = Kind::Label, .left = 648, .top = 230, .width = 74, .height = 26, .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_SpaRatFL_0211123251232111111", .kind = Kind::Label, .left = 556, .top = 236, .width = 11, .height = 12, .text = "€", .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_SpaRatFL_02111232512112111111", .kind = Kind::Label, .left = 726, .top = 234, .width = 11, .height = 12, .text = "€", .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_Sum_GesInv", .kind = Kind::Label, .left = 463, .top = 230, .width = 90, .height = 26, .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_Sum_EBtg", .kind = Kind::Label, .left = 295, .top = 228, .width = 102, .height = 26, .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "boxa_Sum_Jahr", .kind = Kind::Label, .left = 54, .top = 228, .width = 75, .height = 28, .text = "  Gesamt", .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black},
    {.name = "boxa_Sum_FoerderQ", .kind = Kind::Label, .left = 868, .top = 228, .width = 69, .height = 26, .parent = "Rect_EinzPlan_02", .bold = true, .textColor = Black, .align = 2},
    {.name = "Labt_FoerdQ_01", .kind = Kind::TextLabel, .left = 876, .top = 183, .width = 75, .height = 35, .text = "Förder-\rquote", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Labt_NetAuf_01", .kind = Kind::TextLabel, .left = 759, .top = 183, .width = 100, .height = 35, .text = "Nettoaufwand", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Labt_STVort_01", .kind = Kind::TextLabel, .left = 659, .top = 183, .width = 85, .height = 35, .text = "Steuer-\rvorteil", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Labt_ChGesAnl_01", .kind = Kind::TextLabel, .left = 573, .top = 183, .width = 80, .height = 35, .text = "Vorteil\rinvestieren", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Laba_VorbehVhB_01", .kind = Kind::StaticText, .left = 438, .top = 216, .width = 209, .height = 18, .text = "*) Inklusive bereits bestehender Basisrentenverträge", .parent = "Rectangle14", .fontSize = 10, .textColor = Pale},
    {.name = "Labt_GesAnl_01", .kind = Kind::TextLabel, .left = 461, .top = 183, .width = 110, .height = 35, .text = "Gesamtanlage", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Labt_SonEin_01", .kind = Kind::TextLabel, .left = 281, .top = 183, .width = 143, .height = 35, .text = "Sondereinzahlung", .parent = "Rectangle14", .fontSize = 12, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Labt_ModBtg_01", .kind = Kind::TextLabel, .left = 145, .top = 189, .width = 114, .height = 29, .text = "Modellbeitrag", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "Labt_Jahr_01", .kind = Kind::TextLabel, .left = 73, .top = 189, .width = 57, .height = 29, .text = "Jahr", .parent = "Rectangle14", .fontSize = 14, .bold = true, .textColor = Pale, .background = Green, .disabled = true},
    {.name = "TarifAnzeige2", .kind = Kind::Rect, .left = 27, .top = 83, .width = 970, .height = 78, .parent = "Rectangle14", .background = Pale, .hidden = true},
    {.name = "Labn_errbMR_01", .kind = Kind::TextLabel, .left = 918, .top = 94, .width = 18, .height = 22, .text = "€", .parent = "TarifAnzeige2", .fontSize = 14, .textColor = Black, .background = White, .align = 1},
    {.name = "boxa_errbMR_01", .kind = Kind::NumberField, .left = 759, .top = 94, .width = 155, .height = 22, .parent = "TarifAnzeige2", .bold = true, .textColor = Black, .align = 2},
    {.name = "Comb_erbrMRmZ_01", .kind = Kind::Popup, .left = 861, .top = 126, .width = 75, .height = 20, .text = "1,70%|3,20%|4,70%", .parent = "TarifAnzeige2"},
    {.name = "Comb_WEAusw_01", .kind = Kind::Popup, .left = 387, .top = 125, .width = 62, .height = 20, .text = "0%|3%|6%|9%", .parent = "TarifAnzeige2"},
    {.name = "labn_ErrbKap_01", .kind = Kind::TextLabel, .left = 431, .top = 94, .width = 18, .height = 22, .text = "€", .parent = "TarifAnzeige2", .fontSize = 12, .textColor = Black, .background = White, .align = 1},
    {.name = "boxa_ErrbKap_01", .kind = Kind::NumberField, .left = 271, .top = 94, .width = 155, .height = 22, .parent = "TarifAnzeige2", .bold = true, .textColor = Black, .align = 2},
    {.name = "LabT_Ein_011", .kind = Kind::Label, .left = 41, .top = 91, .width = 217, .height = 28, .text = "Erreichbares Kapital", .parent = "TarifAnzeige2", .textColor = Black},
    {.name = "LabT_Ein_0111", .kind = Kind::Label, .left = 529, .top = 88, .width = 217, .height = 28, .text = "Erreichbare Monatsrente", .parent = "TarifAnzeige2", .textColor = Black},
    {.name = "LabT_Ein_01112", .kind = Kind::Label, .left = 41, .top = 121, .width = 217, .height = 28, .text = "Wertentwicklung in Prozent", .parent = "TarifAnzeige2", .textColor = Black},
    {.name = "LabT_Ein_01111", .kind = Kind::Label, .left = 529, .top = 120, .width = 217, .height = 28, .text = "mit Zinssatz", .parent = "TarifAnzeige2", .textColor = Black},
    {.name = "LabT_Ein_01", .kind = Kind::Label, .left = 30, .top = 30, .width = 385, .height = 28, .text = "Einzahlungen", .parent = "Rectangle14", .fontSize = 20, .bold = true, .textColor = Pale},
    {.name = "ScrollBar1", .kind = Kind::ScrollBar, .left = 962, .top = 260, .width = 20, .height = 388},
};

// Cents of an amount as shown (rounded half away from zero). Summed in a long double,
// whose 64-bit mantissa holds every sum of whole cents a plan of accepted amounts reaches
// exactly, and which cannot wrap whatever it is given.
using Cents = long double;
// The outer round removes the binary remainder of the multiplication: 0.29 is stored slightly
// below its value, so times 100 it gives 28.99..., which becomes exactly 29. Without it the sums
// would not consist of whole cents.
Cents cents(double x) { return std::round(static_cast<Cents>(Util::Runden(x, 2)) * 100); }
QString amountText(Cents c) { return Util::FormWaehrC(double(c / 100)); }

// QLabel draws its text in the WindowText role. The palette is changed as a copy and set back on
// this one label, so the other labels keep their colour.
void setColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Columns of the model the plan shows: the first ticked box on the models tab, Potential
// when none is; only Individuell counts the extra payments.
struct ModelColumns {
    // Column indexes into ZelvBASIS::MorvikVerlauf, not amounts; refresh reads both for each year
    // of the period.
    int contribution, saving;
    bool individuell;
};
// The order of the tests decides when several boxes are ticked: with Potential and Individuell
// both on, Potential is shown and the extra payments stay out of the totals.
ModelColumns shownModel()
{
    const TabModelle* m = MainWindow()->tModelle;
    if (m->Chec_BasPot_01->Value)
        return {Col::PotYearContribution, Col::PotTaxSaving, false};
    if (m->Chec_BasDyn_01->Value)
        return {Col::DynYearContribution, Col::DynTaxSaving, false};
    if (m->Chec_BasisR_01->Value)
        return {Col::IndYearContribution, Col::IndTaxSaving, true};
    return {Col::PotYearContribution, Col::PotTaxSaving, false};
}
}  // namespace

// The order matters: controls must exist before ZELV_BIND, the members must be bound before they
// are styled and connected, and Event_Open comes last because SetColors works on the bound labels
// and headings.
TabEinVerlauf::TabEinVerlauf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabEinVerlauf"));
    resize(1024, 720);
    Form::build(this, viewportRows, controls);
    ZELV_BIND(Canvas1);
    // The pane is a child of Canvas1, so Qt clips it to the canvas's 941 x 390 pixels. Scrolling
    // is nothing more than moving the pane inside the canvas.
    Rectangle1 = new CC_Verlauf(Canvas1);
    Rectangle1->move(PaneLeft, 0);
    controls.add(Rectangle1);
    // Built after the canvas because later siblings lie on top in Qt: the canvas reaches from x =
    // 41 to 982, and ScrollBar1 covers its last 20 pixels from x = 962. Built the other way round,
    // the canvas would cover the bar.
    Form::build(this, formRows, controls);

    ZELV_BIND(ScrollBar1);
    ZELV_BIND(Rectangle13);
    ZELV_BIND(Rectangle14);
    ZELV_BIND(Rect_EinzPlan_02);
    ZELV_BIND(Comm_Zurück_06);
    ZELV_BIND(Comm_AngSave_01);
    ZELV_BIND(Comm_VortNutz_01);
    ZELV_BIND(Comm_VortKein_01);
    ZELV_BIND(Comm_EinZWeg_01);
    ZELV_BIND(Comm_TarifErg_01);
    ZELV_BIND(Comm_TrfRech_01);
    ZELV_BIND(boxa_Sum_Jahr);
    ZELV_BIND(boxa_Sum_LfdBtg);
    ZELV_BIND(boxa_Sum_EBtg);
    ZELV_BIND(boxa_Sum_GesInv);
    ZELV_BIND(boxa_Sum_StVor);
    ZELV_BIND(boxa_Sum_NettoInv);
    ZELV_BIND(boxa_Sum_FoerderQ);
    ZELV_BIND(Labt_Jahr_01);
    ZELV_BIND(Labt_ModBtg_01);
    ZELV_BIND(Labt_SonEin_01);
    ZELV_BIND(Labt_GesAnl_01);
    ZELV_BIND(Labt_ChGesAnl_01);
    ZELV_BIND(Labt_STVort_01);
    ZELV_BIND(Labt_NetAuf_01);
    ZELV_BIND(Labt_FoerdQ_01);
    ZELV_BIND(Laba_VorbehVhB_01);
    ZELV_BIND(LabT_Ein_01);
    ZELV_BIND(TarifAnzeige2);
    ZELV_BIND(boxa_ErrbKap_01);
    ZELV_BIND(boxa_errbMR_01);
    ZELV_BIND(labn_ErrbKap_01);
    ZELV_BIND(Labn_errbMR_01);
    ZELV_BIND(Comb_erbrMRmZ_01);
    ZELV_BIND(Comb_WEAusw_01);
    // The two arrays are shortcuts to the pane's own controls, counted from 1 like the years, and
    // this loop does not fill index 0. A change made through either path reaches the same control.
    for (int n = 1; n <= CC_Verlauf::RowCount; ++n) {
        boxa_EBtg[n] = Rectangle1->rows[n].boxa_EBtg;
        Chec_Vorteil[n] = Rectangle1->rows[n].Chec_Vorteil;
    }

    TarifAnzeige2->TopLeftColor = TarifAnzeige2->BottomRightColor = TarifAnzeige2->FillColor;  // no border
    for (TextControl* heading : {Labt_FoerdQ_01, Labt_NetAuf_01, Labt_STVort_01, Labt_GesAnl_01, Labt_SonEin_01})
        heading->MultiLine = true;
    for (QPushButton* b : {Comm_Zurück_06, Comm_AngSave_01, Comm_VortNutz_01, Comm_VortKein_01, Comm_EinZWeg_01,
                           Comm_TarifErg_01, Comm_TrfRech_01}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, QColor(Pale));
        b->setPalette(p);
        // A click on one of these buttons leaves the keyboard focus where it was, and Tab passes
        // them over.
        b->setFocusPolicy(Qt::NoFocus);
    }
    for (NumberEditField* f : {boxa_ErrbKap_01, boxa_errbMR_01})
        f->setFocusPolicy(Qt::ClickFocus);  // no tab stop
    // Both popups get their first choice, "3,20%" and "0%", before the change handlers are
    // connected. Set after that, the choice could run the handlers, which write to Variablen and
    // reach for the models tab of the main window.
    Comb_erbrMRmZ_01->setCurrentIndex(1);
    Comb_WEAusw_01->setCurrentIndex(0);

    // Bar values are pixels of pane movement, so one step moves the pane by 5 and a page by 40.
    // The maximum of 1000 only holds until setPaneHeight puts the pane's height in its place.
    ScrollBar1->setRange(0, 1000);
    ScrollBar1->setSingleStep(5);
    ScrollBar1->setPageStep(40);
    ScrollBar1->setTracking(false);  // a dragged thumb moves the pane once, on release
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);

    connect(Comm_Zurück_06, &QPushButton::clicked, this, &TabEinVerlauf::Comm_Zurück_06_Action);
    connect(Comm_AngSave_01, &QPushButton::clicked, this, &TabEinVerlauf::Comm_AngSave_01_Action);
    connect(Comm_VortNutz_01, &QPushButton::clicked, this, &TabEinVerlauf::Comm_VortNutz_01_Action);
    connect(Comm_VortKein_01, &QPushButton::clicked, this, &TabEinVerlauf::Comm_VortKein_01_Action);
    connect(Comm_EinZWeg_01, &QPushButton::clicked, this, &TabEinVerlauf::Comm_EinZWeg_01_Action);
    connect(Comm_TarifErg_01, &QPushButton::clicked, this, [] { Tarife::TarifberechnungBrenhall(QStringLiteral("intern")); });
    connect(Comm_TrfRech_01, &QPushButton::clicked, this, [] { Tarife::TarifberechnungBrenhall(QStringLiteral("extern")); });
    connect(Comb_erbrMRmZ_01, &QComboBox::currentIndexChanged, this, &TabEinVerlauf::Comb_erbrMRmZ_01_Change);
    connect(Comb_WEAusw_01, &QComboBox::currentIndexChanged, this, &TabEinVerlauf::Comb_WEAusw_01_Change);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TabEinVerlauf::ScrollBar1_ValueChanged);

    // Open handlers of the controls.
    Laba_VorbehVhB_01->delta = 20;
    boxa_errbMR_01->Stellen = 2;
    boxa_ErrbKap_01->Stellen = 2;
    Event_Open();
}

// Gives each year 25 pixels and adds 16 for each full block of five years: 10 years need 25 * 10 +
// 16 * 2 = 282. The spacing of the rows in the pane has to agree with these two numbers.
int TabEinVerlauf::paneHeight(int years)
{
    return 25 * years + 16 * int(Util::Abrunden(years / 5.0, 0));
}

// Only the height changes, and a negative one counts as 0 for the pane. When the new maximum lies
// below the bar's present value, Qt lowers the value and emits valueChanged, so
// ScrollBar1_ValueChanged moves the pane along without a call from here.
void TabEinVerlauf::setPaneHeight(int height)
{
    Rectangle1->resize(Rectangle1->width(), std::max(height, 0));
    ScrollBar1->setMaximum(height);
}

// Runs once from the constructor and only sets the remembered scroll value and the colours. It
// calculates nothing; the plan's figures first appear with refresh.
void TabEinVerlauf::Event_Open()
{
    Variablen.AWert = 0;
    SetColors(Reg.co1, Reg.co2, Reg.co3);
}

void TabEinVerlauf::Event_Activate()
{
    if (Variablen.Start == 1)
        return;
    // Resets only the remembered value. The bar and the pane keep their place, so the user comes
    // back to the years last scrolled to.
    Variablen.AWert = 0;
    SetColors(Reg.co1, Reg.co2, Reg.co3);
    // Takes over the choice made on the models tab; with nothing chosen there (-1) this popup
    // keeps its own. A different index runs Comb_WEAusw_01_Change, which stores the rate and sets
    // the same index on the models tab again. QComboBox does not signal an unchanged index, so the
    // two popups do not call each other endlessly.
    if (const int row = MainWindow()->tModelle->Comb_WEAusw_01->currentIndex(); row >= 0)
        Comb_WEAusw_01->setCurrentIndex(row);
    // Coming to the plan changes nothing in it: a tariff result computed for it stays, also
    // in a window made afresh after the last one was closed.
    refresh();
    Tarife::TarifergebnisseZeigen(VariablenState::ZinsNr(Variablen.Rewe_WEAusw_01), Variablen.RZ);
}

// c1 colours the title, the result panel, the heading text and the background of the units; c2
// does the reverse for headings and units. Each colour is tested by itself, so a scheme with only
// one valid colour changes only the parts that use it. The third colour is not used.
void TabEinVerlauf::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    // A client without a scheme keeps the form's colours.
    if (c1.isValid()) {
        setColour(LabT_Ein_01, c1);
        // The two border colours follow the fill, which keeps the panel without a visible border,
        // as the constructor set it up.
        TarifAnzeige2->FillColor = TarifAnzeige2->TopLeftColor = TarifAnzeige2->BottomRightColor = c1;
        TarifAnzeige2->update();
    }
    for (TextControl* heading : {Labt_Jahr_01, Labt_ModBtg_01, Labt_SonEin_01, Labt_GesAnl_01, Labt_ChGesAnl_01,
                                 Labt_STVort_01, Labt_NetAuf_01, Labt_FoerdQ_01}) {
        if (c2.isValid())
            heading->BackgroundColor = c2;
        if (c1.isValid())
            heading->TextColor = c1;
        heading->update();
    }
    for (TextControl* unit : {labn_ErrbKap_01, Labn_errbMR_01}) {
        if (c1.isValid())
            unit->BackgroundColor = c1;
        if (c2.isValid())
            unit->TextColor = c2;
        unit->update();
    }
}

// The entry point after a change to the plan, whereas refresh alone is for redrawing an unchanged
// one. Calling refresh after a change would leave a tariff result on display that was computed for
// other payments.
void TabEinVerlauf::Aktualisieren()
{
    if (Variablen.Start == 1)
        return;
    // A shown tariff result belongs to the plan before this change.
    MainWindow()->Tarifergebnisse_löschen();
    // With the panel hidden, Comb_WEAusw_01_Change also stops showing results, since it tests
    // whether a field inside this panel is visible.
    TarifAnzeige2->hide();
    refresh();
}

void TabEinVerlauf::refresh()
{
    if (Variablen.Start == 1)
        return;
    try {
        // Cleared first and set again only after ZelvMorvik has returned. If the calculation
        // throws, the flag stays false and the plan does not pass for calculated.
        Variablen.MorvikBerechnet = false;
        {
            // The guard covers the calculation and the filling of the rows. It ends with this
            // block, so the heading and the main window's update further down run after it is
            // gone.
            const StartGuard guard;
            auto& table = ZelvBASIS::MorvikVerlauf;
            const double single = Variablen.Rewe_IndEB_01;

            // Marked as on the plan's pages: when the model contributions hold the existing
            // contracts.
            const bool existing = ZelvBASIS::existingContractsCounted(
                Variablen.Rewe_bestRRVers_01, Variablen.Rewe_BasisBtg_01 + Variablen.Rewe_BasisBtgG_01,
                Variablen.Rewe_ZW_01);
            Laba_VorbehVhB_01->setVisible(existing);
            // The star in the heading refers to the footnote in Laba_VorbehVhB_01, so both depend
            // on the same flag and appear or vanish together.
            Labt_GesAnl_01->settext(existing ? QStringLiteral("Gesamt\ranlage *") : QStringLiteral("Gesamt\ranlage"));
            const QString zero = QStringLiteral("0,00");
            // These five sums are set to zero before the calculation, so that a calculation that
            // throws does not leave the former plan's amounts standing in them.
            for (QLabel* sum : {boxa_Sum_LfdBtg, boxa_Sum_EBtg, boxa_Sum_GesInv, boxa_Sum_NettoInv, boxa_Sum_StVor})
                sum->setText(zero);

            const int years = ZelvBASIS::BetrachtungsLZ();
            // Runs with "Ind" whichever box is ticked. The ticked model only decides which columns
            // are read from the table afterwards, so this call has to come before the loop.
            ZelvBASIS::ZelvMorvik(QStringLiteral("Ind"));
            Variablen.MorvikBerechnet = true;
            boxa_Sum_Jahr->setText(QStringLiteral("Gesamt"));

            const ModelColumns model = shownModel();
            // Used as a factor: 1 adds the extra payments to a year's total, 0 leaves them out for
            // the other models.
            const double f = model.individuell ? 1 : 0;
            // Sums in cents of the amounts as shown, signed.
            Cents sumContribution = 0, sumExtra = 0, sumTotal = 0, sumSaving = 0;
            // Goes over all rows of the pane, not just the years of the period, so that rows left
            // from a longer period are hidden or emptied. With 12 years the rows 1 to 12 are
            // shown, but checkboxes only on 1 to 11.
            for (int n = 1; n <= CC_Verlauf::RowCount; ++n) {
                const CC_Verlauf::YearRow& row = Rectangle1->rows[n];
                const bool inPeriod = n <= years;
                row.Rectjahr->setVisible(inPeriod);
                row.Chec_Vorteil->setVisible(n < years);
                row.boxa_EBtg->setVisible(inPeriod && model.individuell);
                row.labn_EBtg->setVisible(inPeriod && model.individuell);
                if (!inPeriod) {
                    for (QLabel* cell : {row.boxa_Jahr, row.boxa_LfdBtg, row.boxa_GesInv, row.boxa_StVor,
                                         row.boxa_NettoInv, row.boxa_FoerderQ})
                        cell->clear();
                    continue;
                }
                // Pane rows count from 1, table rows from 0: year 1 is row 0.
                const int r = n - 1;
                if (n < years)
                    row.Chec_Vorteil->setvalue(table(r, Col::IndNoReinvest) == 0);

                const double contribution = table(r, model.contribution);
                const double saving = table(r, model.saving);
                const double paid = table.paidExtra(r);
                // Year 1: column 28 holds the single premium too, which counts as contribution.
                const double ownFirst = table(0, Col::IndExtraPayment);
                // Example for year 1 under Individuell: contribution 1200, single premium 5000,
                // and 6000 in the extra payment column. The row shows 1200 + 5000 = 6200 as
                // contribution and 6000 - 5000 = 1000 as extra payment. The total is 1200 + 6000 =
                // 7200, the same as 6200 + 1000, so the premium is moved between two cells but
                // counted once.
                const double shownContribution = n == 1 ? contribution + single : contribution;
                const double extra = n == 1 ? ownFirst - single : paid;
                const double counted = n == 1 ? ownFirst : paid;
                // The model contribution already holds the existing contracts the plan counts.
                const double total = contribution + f * counted;
                const double net = total - saving;
                // Basis of the year's subsidy rate. From year 2 on it equals total; in year 1 it
                // takes paidExtra instead of the raw column, so the two can differ there.
                const double base = contribution + f * paid;

                row.boxa_Jahr->setText(QString::number(qint64(table(r, Col::Year))));
                row.boxa_LfdBtg->setText(Util::FormWaehrC(shownContribution));
                row.boxa_GesInv->setText(Util::FormWaehrC(total));
                row.boxa_StVor->setText(Util::FormWaehrC(saving));
                row.boxa_NettoInv->setText(Util::FormWaehrC(net));
                // A year without any payment gets an empty cell instead of a division by zero.
                // Otherwise a saving of 300 on a basis of 1200 gives 300 / 1200 * 100 = 25
                // percent.
                row.boxa_FoerderQ->setText(base == 0 ? QString() : Util::PercentText(saving / base * 100));
                for (QLabel* cell : {row.boxa_GesInv, row.boxa_StVor, row.boxa_NettoInv, row.boxa_FoerderQ})
                    cell->setVisible(true);
                // The rounded amounts are added, so the bottom line matches what a reader gets by
                // adding up the column: three years of 10.004 show 10.00 each and sum to 30.00,
                // where the unrounded values would give 30.01.
                sumContribution += cents(shownContribution);
                sumTotal += cents(total);
                sumSaving += cents(saving);
                // For the other models the payment fields are hidden, so their text is left alone
                // and the sum of extra payments stays 0.
                if (model.individuell) {
                    // The amount the plan pays in, as the total investment counts it.
                    Rectangle1->writeExtraPayment(n, Util::FormWaehrC(extra));
                    sumExtra += cents(extra);
                }
            }
            boxa_Sum_LfdBtg->setText(amountText(sumContribution));
            boxa_Sum_EBtg->setText(amountText(sumExtra));
            boxa_Sum_GesInv->setText(amountText(sumTotal));
            boxa_Sum_StVor->setText(amountText(sumSaving));
            // Taken from the two sums, not added up from the yearly net amounts, whose separate
            // rounding could differ by some cents. The bottom line therefore balances: total less
            // saving is net.
            boxa_Sum_NettoInv->setText(amountText(sumTotal - sumSaving));
            // Both sums are in cents, so the unit cancels out: 600000 of 2400000 cents is 25
            // percent. With nothing paid in, the text is empty, and so is Foerdertext, which
            // copies it.
            boxa_Sum_FoerderQ->setText(sumTotal == 0 ? QString() : Util::PercentText(double(sumSaving) / double(sumTotal) * 100));
            Variablen.Foerdertext = boxa_Sum_FoerderQ->text();
        }
        QString heading = QStringLiteral("Sondereinzahlung");
        // The minimum is added as a second line, and only when one above zero is set. The heading
        // is built anew on each refresh, so an earlier minimum does not stay behind.
        if (Tarife::MindestZuzahlung > 0)
            heading += QStringLiteral("\r(mind. ") + Util::FormWaehrC(Tarife::MindestZuzahlung) + QStringLiteral("€)");
        Labt_SonEin_01->settext(heading);
        // This is the main window's method. The one of the same name in this class calls refresh
        // and would lead back here without end.
        MainWindow()->Aktualisieren();
        update();
    } catch (const std::exception& e) {
        platform::Messages::show(QString::fromUtf8(e.what()));
    }
}

// Ticks or clears the reinvestment for all years at once, then has the plan recalculated. With a
// period of 12 years it sets the boxes 1 to 11 and hides the rest, the same limit that refresh
// uses.
void TabEinVerlauf::CBPruefung(bool on)
{
    const int years = ZelvBASIS::BetrachtungsLZ();
    Variablen.HStart = Variablen.Start;
    {
        const StartGuard guard(Variablen.HStart);
        for (int n = 1; n <= CC_Verlauf::RowCount; ++n) {
            CheckboxControl* box = Rectangle1->rows[n].Chec_Vorteil;
            // The last year of the period has no following year to pay its saving into.
            if (n > years - 1) {
                box->hide();
                continue;
            }
            box->show();
            box->setvalue(on);
            // Refresh sets the boxes again from the plan's table, so a tick that was not passed on
            // to the plan would be lost at the next refresh.
            CC_Verlauf::applyReinvest(n, on);
        }
    }
    // Cleared here as well because Aktualisieren returns at once while Start is 1; the plan is
    // then still marked as not calculated.
    Variablen.MorvikBerechnet = false;
    Aktualisieren();
    update();
}

// Removes the user's own extra payments but not the single premium in Rewe_IndEB_01, which year 1
// goes on holding.
void TabEinVerlauf::Comm_EinZWeg_01_Action()
{
    {
        const StartGuard guard(0);
        auto& table = ZelvBASIS::MorvikVerlauf;
        // Clears all rows of the plan, also those after the present period. Otherwise old payments
        // would come back when the period is made longer. The running total is cleared with them
        // so that the two columns agree.
        for (int r = 0; r < ZelvBASIS::YearTable::PlanRows; ++r)
            table(r, Col::IndExtraPayment) = table(r, Col::IndCumExtraPayment) = 0;
        // The calculation rebuilds year 1 from this and the single premium.
        Variablen.vore_Ebtg[1] = 0;
        const int years = ZelvBASIS::BetrachtungsLZ();
        for (int n = 1; n <= CC_Verlauf::RowCount; ++n) {
            NumberEditField* field = Rectangle1->rows[n].boxa_EBtg;
            if (n > years) {
                field->hide();
                continue;
            }
            // Shows the field for each year of the period whichever model is ticked; the refresh
            // that follows hides it again unless Individuell is shown.
            field->show();
            // What is left of a year's payment is the saving it reinvests.
            Rectangle1->writeExtraPayment(n, Util::FormWaehrC(table(n - 1, Col::IndReinvestedSaving)));
        }
    }
    Variablen.MorvikBerechnet = false;
    Aktualisieren();
}

void TabEinVerlauf::Comm_Zurück_06_Action()
{
    // This runs as a Qt slot, and an exception must not pass from a slot into the event loop, so
    // it ends here as a message.
    try {
        Einzahlungen()->close();
    } catch (const std::exception& e) {
        platform::Messages::show(QString::fromUtf8(e.what()));
    }
}

// Calls KundenDatenSichern directly, not through saveOfferAfterMemoPrompt.
void TabEinVerlauf::Comm_AngSave_01_Action()
{
    // A failed save has reported itself; only a stored offer is confirmed.
    if (MainWindow()->KundenDatenSichern())
        platform::Messages::show(QStringLiteral("Das Angebot wurde gespeichert."));
}

void TabEinVerlauf::Comb_erbrMRmZ_01_Change()
{
    if (Variablen.Start == 1)
        return;
    const int row = Comb_erbrMRmZ_01->currentIndex();
    // An index of -1 means no entry is selected; going on would store 0 as the number of the rate.
    if (row < 0)
        return;
    const QString text = Comb_erbrMRmZ_01->currentText();
    Variablen.Rewe_erbrMRmZ_01 = Util::AusleseC(text);
    // Rates are numbered from 1, popup rows from 0: "3,20%" is row 1 and gives 2. It is set before
    // the call below, which passes it on.
    Variablen.RZ = row + 1;
    // Only a computed tariff result is shown, as on the models tab.
    Tarife::TarifergebnisseZeigen(VariablenState::ZinsNr(Variablen.Rewe_WEAusw_01), Variablen.RZ);
    MainWindow()->tModelle->Comb_erbrMRmZ_01->setCurrentIndex(row);
    Variablen.Vore_erbrMRmZ_01 = Comb_erbrMRmZ_01->currentText();
}

void TabEinVerlauf::Comb_WEAusw_01_Change()
{
    if (Variablen.Start == 1)
        return;
    const QString text = Comb_WEAusw_01->currentText();
    // Must come before chopped(1), whose behaviour Qt leaves undefined when more characters are
    // cut than the text has.
    if (text.isEmpty())
        return;
    // Cuts off the percent sign before the number is read: "6%" becomes "6".
    Variablen.Rewe_WEAusw_01 = Util::AusleseC(text.chopped(1));
    Variablen.WE = VariablenState::ZinsNr(Variablen.Rewe_WEAusw_01);
    // Tests visibility up to the window, not on the screen: false while the result panel is
    // hidden, but true for a shown panel whose window is not open yet. Changing the rate therefore
    // does not bring up a hidden result.
    if (boxa_ErrbKap_01->isVisibleTo(window()))
        Tarife::TarifergebnisseZeigen(VariablenState::ZinsNr(Variablen.Rewe_WEAusw_01), Variablen.RZ);
    MainWindow()->tModelle->Comb_WEAusw_01->setCurrentIndex(Comb_WEAusw_01->currentIndex());
    Variablen.Vore_WEAusw_01 = Comb_WEAusw_01->currentText();
}

void TabEinVerlauf::ScrollBar1_ValueChanged()
{
    // Placed from the value alone, so nothing that resets the remembered value can make
    // the pane jump.
    const int v = ScrollBar1->value();
    // The bar's value is the distance moved upwards: at 40 the top of the pane stands at y = -40
    // in the canvas. The horizontal place stays the same.
    Rectangle1->move(PaneLeft, -v);
    Variablen.AWert = v;
}
