/*
 * Lets the user choose which pages a print run contains, through a row of "Ja"/"Nein" popups. One
 * table ties each popup to a page flag in Variablen, and the loops that connect, fill and read the
 * popups run over that table. Opening copies the flags into the popups, a changed popup writes its
 * flag back at once, and "Zurück" writes the flags again, except the cover page's, before hiding
 * the window. The dialog is a single instance handed out by the accessor function at the end; it
 * refills its pane on every show, so flags changed elsewhere in the meantime appear.
 */
#include "input/Druckeinstellungen.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <cmath>

#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "mainwindow/MainWindow.h"
#include "platform/ModuleState.h"
#include "platform/StartEnvironment.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {
using Form::Kind;

using namespace Form::Colour;
// Starting colours of the pane. In SetColors the first colour takes the part of Light and the
// second that of Dark.
constexpr QRgb Dark = Green;
constexpr QRgb Light = Mint;

// The names are a contract: the popups are found again by them through pageChoices. The popup
// texts put "Ja" at index 0 and "Nein" at index 1, which the index arithmetic in Event_Open relies
// on. Two popups are hidden and Comb_IhreDat_01 is disabled, but all of them are still filled and
// read like the rest.
const Form::Row formRows[] = {
    {.name = "Rectangle5", .kind = Kind::Rect, .left = 0, .top = 0, .width = 1024, .height = 555, .background = Dark},
    {.name = "Labt_DruckEin_01", .kind = Kind::TextLabel, .left = 33, .top = 46, .width = 454, .height = 22, .text = "Vorgabe der zu druckenden Seiten", .parent = "Rectangle5", .fontSize = 14, .bold = true, .textColor = Light, .background = Dark},
    {.name = "Labv_Deckblat_01", .kind = Kind::TextLabel, .left = 605, .top = 46, .width = 288, .height = 22, .text = "Deckblatt", .parent = "Rectangle5", .textColor = 0x0038AA, .background = 0xC6DAFF, .hidden = true},
    {.name = "Comb_Deckblat_01", .kind = Kind::Popup, .left = 924, .top = 46, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .hidden = true, .tabOrder = 2},
    {.name = "Labv_Anschrei_01", .kind = Kind::TextLabel, .left = 88, .top = 89, .width = 288, .height = 22, .text = "Anschreiben", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_Anschrei_01", .kind = Kind::Popup, .left = 407, .top = 89, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 4},
    {.name = "Labv_IhreDat_01", .kind = Kind::TextLabel, .left = 88, .top = 125, .width = 288, .height = 22, .text = "Ihre Daten", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_IhreDat_01", .kind = Kind::Popup, .left = 407, .top = 125, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .disabled = true, .tabOrder = 6},
    {.name = "Labv_AktJahr_01", .kind = Kind::TextLabel, .left = 88, .top = 161, .width = 288, .height = 22, .text = "Steuerliche Betrachtung aktuelles Jahr", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_AktJahr_01", .kind = Kind::Popup, .left = 407, .top = 161, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 8},
    {.name = "Labv_DAltEink_01", .kind = Kind::TextLabel, .left = 88, .top = 197, .width = 288, .height = 22, .text = "Erläuterung 'Vorteil Alterseinkünftegesetz' +)", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_DAltEink_01", .kind = Kind::Popup, .left = 407, .top = 197, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 10},
    {.name = "Labv_Modell_01", .kind = Kind::TextLabel, .left = 88, .top = 233, .width = 288, .height = 22, .text = "Modellübersicht", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_Modell_01", .kind = Kind::Popup, .left = 407, .top = 233, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 12},
    {.name = "Labv_IhreEinz_01", .kind = Kind::TextLabel, .left = 88, .top = 269, .width = 288, .height = 22, .text = "Ihre Einzahlungen", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_IhreEinz_01", .kind = Kind::Popup, .left = 407, .top = 269, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 14},
    {.name = "Labv_ErgUeber_01", .kind = Kind::TextLabel, .left = 88, .top = 305, .width = 288, .height = 22, .text = "Ergebnisübersicht ++)", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_ErgUeber_01", .kind = Kind::Popup, .left = 407, .top = 305, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 16},
    {.name = "Labv_ErgGrafik_01", .kind = Kind::TextLabel, .left = 88, .top = 341, .width = 288, .height = 22, .text = "Ergebnisgrafik ++)", .parent = "Rectangle5", .textColor = Dark, .background = Light},
    {.name = "Comb_ErgGrafik_01", .kind = Kind::Popup, .left = 407, .top = 341, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .tabOrder = 18},
    {.name = "Labv_HighlBl_01", .kind = Kind::TextLabel, .left = 88, .top = 377, .width = 288, .height = 22, .text = "Ergebnisgrafik ++)", .parent = "Rectangle5", .textColor = Dark, .background = Light, .hidden = true},
    {.name = "Comb_HighlBl_01", .kind = Kind::Popup, .left = 407, .top = 377, .width = 80, .height = 22, .text = "Ja|Nein", .parent = "Rectangle5", .hidden = true, .tabOrder = 20},
    {.name = "Laba_HinwDru1_01", .kind = Kind::StaticText, .left = 210, .top = 458, .width = 670, .height = 13, .text = "Ausdruck erfolgt bei folgenden Hinweisen nur unter den Bedingungen: \n", .parent = "Rectangle5", .bold = true, .textColor = White},
    {.name = "Laba_HinwDru5_01", .kind = Kind::StaticText, .left = 210, .top = 498, .width = 580, .height = 15, .text = "+)    Es ist eine Ersparnis aus dem Alterseinkünftegesetz vorhanden", .parent = "Rectangle5", .bold = true, .textColor = White},
    {.name = "Laba_HinwDru4_01", .kind = Kind::StaticText, .left = 210, .top = 517, .width = 580, .height = 15, .text = "++)  Die Tarifberechnung ist erfolgt.", .parent = "Rectangle5", .bold = true, .textColor = White},
    {.name = "PushButton1", .kind = Kind::Button, .left = 40, .top = 500, .width = 110, .height = 32, .text = "Zurück", .parent = "Rectangle5", .textColor = 0x000000, .tabOrder = 25},
};

// Each popup, its page's flag and the list index last accepted, in the order the window
// copies the flags into the popups.
struct PageChoice {
    // Must match the name of a popup in formRows, since the result of the lookup by this name is
    // used without a further check.
    const char16_t* popup;
    // A pointer to member, so one loop can read and write a different field of Variablen for each
    // page.
    qint32 VariablenState::*flag;
    // Holds a list index, not a flag; Comb_Change compares with it to tell a real change from a
    // repeat.
    qint32 VariablenState::*accepted;
    // True for pages held at "Nein" unless offersTariffPages() agrees.
    bool tariffPage;
};
constexpr PageChoice pageChoices[] = {
    {u"Comb_Deckblat_01", &VariablenState::Rewe_Deckblat_01, &VariablenState::Vore_Deckblat_01, false},
    {u"Comb_Anschrei_01", &VariablenState::Rewe_Anschrei_01, &VariablenState::Vore_Anschrei_01, false},
    {u"Comb_IhreDat_01", &VariablenState::Rewe_IhreDat_01, &VariablenState::Vore_IhreDat_01, false},
    {u"Comb_AktJahr_01", &VariablenState::Rewe_Aktjahr_01, &VariablenState::vore_AktJahr_01, false},
    {u"Comb_DAltEink_01", &VariablenState::Rewe_DAltEink_01, &VariablenState::vore_DAltEink_01, false},
    {u"Comb_Modell_01", &VariablenState::Rewe_Modell_01, &VariablenState::vore_Modell_01, false},
    {u"Comb_IhreEinz_01", &VariablenState::Rewe_IhreEinz_01, &VariablenState::Vore_IhreEinz_01, false},
    {u"Comb_ErgUeber_01", &VariablenState::Rewe_ErgUeber_01, &VariablenState::Vore_ErgUeber_01, true},
    {u"Comb_ErgGrafik_01", &VariablenState::Rewe_ErgGrafik_01, &VariablenState::vore_ErgGrafik_01, true},
    {u"Comb_HighlBl_01", &VariablenState::Rewe_HighlBl_01, &VariablenState::vore_HighlBl_01, true},
};

// Finds the table entry by object name, ignoring case. The returned pointer refers to the static
// table and stays valid; a popup outside the table yields nullptr.
const PageChoice* choiceOf(const QComboBox* popup)
{
    for (const PageChoice& c : pageChoices)
        if (popup->objectName().compare(QStringView(c.popup), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// "Ja" keeps the page in the run (0); anything else leaves it out (1).
qint32 flagOf(const QComboBox* popup) { return popup->currentText() == u"Ja" ? 0 : 1; }

// Turns null by itself when the dialog is deleted, including by its close box, so the accessor
// knows to build a new one.
QPointer<class Druckeinstellungen> instance;
// Deleting is harmless when no dialog exists, because the pointer is then null.
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });
}  // namespace

// True when the current Produktgeber matches one of the listed names according to
// Util::GleicherText.
bool offersTariffPages()
{
    for (QStringView provider : {u"Brenhall", u"QUENDRA", u"Korbelia"})
        if (Util::GleicherText(Variablen.Produktgeber, provider))
            return true;
    return false;
}

TabDruckeinstellung::TabDruckeinstellung(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabDruckeinstellung"));
    resize(1024, 532);
    Form::build(this, formRows, controls);
    ZELV_BIND(Rectangle5);
    ZELV_BIND(Labt_DruckEin_01);
    ZELV_BIND(Labv_Deckblat_01);
    ZELV_BIND(Labv_Anschrei_01);
    ZELV_BIND(Labv_IhreDat_01);
    ZELV_BIND(Labv_AktJahr_01);
    ZELV_BIND(Labv_DAltEink_01);
    ZELV_BIND(Labv_Modell_01);
    ZELV_BIND(Labv_IhreEinz_01);
    ZELV_BIND(Labv_ErgUeber_01);
    ZELV_BIND(Labv_ErgGrafik_01);
    ZELV_BIND(Labv_HighlBl_01);
    ZELV_BIND(Comb_Deckblat_01);
    ZELV_BIND(Comb_Anschrei_01);
    ZELV_BIND(Comb_IhreDat_01);
    ZELV_BIND(Comb_AktJahr_01);
    ZELV_BIND(Comb_DAltEink_01);
    ZELV_BIND(Comb_Modell_01);
    ZELV_BIND(Comb_IhreEinz_01);
    ZELV_BIND(Comb_ErgUeber_01);
    ZELV_BIND(Comb_ErgGrafik_01);
    ZELV_BIND(Comb_HighlBl_01);
    ZELV_BIND(Laba_HinwDru1_01);
    ZELV_BIND(Laba_HinwDru5_01);
    ZELV_BIND(Laba_HinwDru4_01);
    ZELV_BIND(PushButton1);
    // Both edge colours equal the fill, so the rectangle shows no border.
    Rectangle5->TopLeftColor = QColor(Dark);
    Rectangle5->BottomRightColor = QColor(Dark);
    PushButton1->setAutoFillBackground(false);

    {
        // The rows as designed: the cover page, the retirement-income page and the factsheet
        // start at "Nein".
        const StartGuard filling;
        // These presets come before the signals are connected, so they cannot reach Comb_Change
        // and overwrite stored flags. They remain visible only as long as Event_Open returns
        // early.
        for (QComboBox* popup : {Comb_Deckblat_01, Comb_DAltEink_01, Comb_HighlBl_01})
            popup->setCurrentIndex(1);
        for (QComboBox* popup : {Comb_Anschrei_01, Comb_IhreDat_01, Comb_AktJahr_01, Comb_Modell_01,
                                 Comb_IhreEinz_01, Comb_ErgUeber_01, Comb_ErgGrafik_01})
            popup->setCurrentIndex(0);
    }
    // The lambda captures the popup pointer by value, and using this as context ends the
    // connection together with the pane.
    for (const PageChoice& c : pageChoices) {
        QComboBox* popup = controls.find<QComboBox>(QStringView(c.popup));
        connect(popup, &QComboBox::currentIndexChanged, this, [this, popup] { Comb_Change(popup); });
    }
    connect(PushButton1, &QPushButton::clicked, this, &TabDruckeinstellung::PushButton1_Action);
}

// Runs for a user's choice and equally for an index set by Event_Open, as both raise
// currentIndexChanged.
void TabDruckeinstellung::Comb_Change(QComboBox* popup)
{
    const PageChoice* c = choiceOf(popup);
    // The null test has to come first because the next one reads through c. An index equal to the
    // accepted one leaves the flag untouched, and while Variablen.Start is 1 nothing is stored.
    if (!c || popup->currentIndex() == Variablen.*c->accepted || Variablen.Start == 1)
        return;
    Variablen.*c->flag = flagOf(popup);
    Variablen.*c->accepted = popup->currentIndex();
}

// Fills the popups from the flags; called by the constructor and again on each show. While
// Variablen.Start is 1 the popups keep what they have.
void TabDruckeinstellung::Event_Open()
{
    if (Variablen.Start == 1)
        return;
    const bool tariffPages = offersTariffPages();
    // Setting an index can write back through Comb_Change. Say Rewe_ErgUeber_01 and its accepted
    // index are both 0 and the popup shows "Ja", but the provider offers no tariff pages: row
    // becomes 1, the index changes, and flag and accepted index are both stored as 1. The page
    // therefore stays at "Nein" even if a provider with tariff pages is chosen later, until
    // someone picks "Ja" again.
    for (const PageChoice& c : pageChoices) {
        // A stored flag other than 0 or 1 counts as left out.
        const int row = (c.tariffPage && !tariffPages) || Variablen.*c.flag != 0 ? 1 : 0;
        controls.find<QComboBox>(QStringView(c.popup))->setCurrentIndex(row);
    }
    // The cover-page popup, earlier in the tab order, is hidden, so the focus starts here.
    Comb_Anschrei_01->setFocus();
}

void TabDruckeinstellung::PushButton1_Action()
{
    // Writes each flag from what its popup shows, which also covers a flag that Comb_Change left
    // alone because the index equalled the accepted one. The accepted indexes are not touched
    // here. The cover page is skipped and keeps its stored flag.
    for (const PageChoice& c : pageChoices)
        if (c.flag != &VariablenState::Rewe_Deckblat_01)
            Variablen.*c.flag = flagOf(controls.find<QComboBox>(QStringView(c.popup)));
    // Hiding is not closing, so WA_DeleteOnClose does not apply and the same instance is reused
    // next time.
    window()->hide();
}

// The title gets the two colours the opposite way round from the captions. The cover-page caption
// is left out and keeps the colours of its form row; the third colour is unused.
void TabDruckeinstellung::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    Labt_DruckEin_01->BackgroundColor = c2;
    Labt_DruckEin_01->TextColor = c1;
    for (TextControl* caption : {Labv_Anschrei_01, Labv_IhreDat_01, Labv_AktJahr_01, Labv_DAltEink_01, Labv_Modell_01,
                                 Labv_IhreEinz_01, Labv_ErgUeber_01, Labv_ErgGrafik_01, Labv_HighlBl_01}) {
        caption->BackgroundColor = c1;
        caption->TextColor = c2;
    }
}

Druckeinstellungen::Druckeinstellungen(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Druckeinstellungen"));
    setWindowTitle(QStringLiteral("Lintava - Zelv Morvik! - Druckeinstellungen"));
    setAttribute(Qt::WA_DeleteOnClose);  // the close box ends this instance; "Zurück" only hides it
    setFixedSize(1024, 536);
    tDruein = new TabDruckeinstellung(this);
    tDruein->setObjectName(QStringLiteral("tDruein"));
    tDruein->setGeometry(0, 0, 1024, 536);
    controls.add(tDruein);
    // Fills the popups already at construction, so they agree with the flags before the window is
    // first shown.
    tDruein->Event_Open();

    const QRect screen = platform::currentStartEnvironment().screen;
    if (screen.isValid())
        move(placement(screen, size(), pos()));
}

// Below a width of 1040 the window goes to x = 0 and keeps its y. Otherwise it is centred: on a
// 1280 x 1024 screen starting at 0,0, a 1024 x 536 window lands at (1280 - 1024) / 2 = 128 and
// (1024 - 536) / 2 = 244. Halves are cut off towards zero, so 171.5 becomes 171.
QPoint Druckeinstellungen::placement(const QRect& screen, const QSize& window, const QPoint& current)
{
    if (screen.width() < 1040)
        return {0, current.y()};
    return {screen.left() + int((screen.width() - window.width()) / 2.0),
            screen.top() + int((screen.height() - window.height()) / 2.0)};
}

void Druckeinstellungen::showEvent(QShowEvent* event)
{
    // Refills before the base class handles the event, picking up flags and a provider changed
    // while the window was hidden.
    tDruein->Event_Open();
    QDialog::showEvent(event);
}

void Druckeinstellungen::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event arrives on losing activation as well as gaining it, hence the isActiveWindow()
    // test. The colours are passed on only once Reg.co1 holds a valid one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Reg.co1.isValid())
        MainWindow()->SetColors(Reg.co1, Reg.co2, Reg.co3);
}

// The function shares the class's name and hides it, so the type has to be written with "class"
// here. Callers should fetch the pointer afresh instead of keeping it, since the close box deletes
// the object.
class Druckeinstellungen* Druckeinstellungen()
{
    if (!instance)
        instance = new class Druckeinstellungen;
    return instance;
}
