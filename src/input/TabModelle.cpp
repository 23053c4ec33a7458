/*
 * Lets the user choose between three contribution models, set contribution, payment mode and
 * contract start, and see the resulting sums and tariff values. Inputs are written to the shared
 * state Variablen, the flags MorvikBerechnet and TarifBerechnet are cleared, old tariff results
 * are removed, and RecalcWork or Aktualisieren of the main window computes anew. Code that fills
 * controls holds a StartGuard, and most handlers return while Variablen.Start is 1, so filling
 * does not set off a chain of calculations. The texts of the last accepted entries are stored
 * towards the end of a handler, because the recalculation may change a control. Entries below the
 * tariff minimum are raised on the way.
 */
#include "input/TabModelle.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <cmath>
#include <exception>

#include "clientdb/KundenSchema.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/Einzahlungen.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Rules.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "results/PageRun.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "social/Tarife.h"
#include "state/Globale_Funktionen.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "controls/Util_gui.h"
#include "state/Variablen.h"

namespace {
using Form::Kind;

using namespace Form::Colour;
constexpr QRgb ResultFill = Mint;

// Tab chain: a container-level control at index i sorts at i * 100, a child of a group at
// the group's index * 100 + its own index + 1. Labels, model boxes and number fields are
// outside the chain.
constexpr int tab(int index) { return index * 100; }
// Children sort directly behind their group's index. tabIn(2, 1) is 202 and tabIn(2, 7) is 208,
// both before tab(3) at 300; tabIn(0, 5) is 6 and so comes before every container-level control.
constexpr int tabIn(int group, int index) { return group * 100 + index + 1; }

// In creation order (it fixes the stacking of overlapping controls).
const Form::Row formRows[] = {
    // The tariff result group.
    {.name = "Tarifanzeige", .kind = Kind::Rect, .left = 583, .top = 274, .width = 414, .height = 132, .background = ResultFill, .hidden = true},
    {.name = "boxa_errbMR_01", .kind = Kind::NumberField, .left = 813, .top = 363, .width = 155, .height = 22, .parent = "Tarifanzeige", .bold = true},
    {.name = "Labv_erbrMRmZ_01", .kind = Kind::TextLabel, .left = 583, .top = 363, .width = 142, .height = 22, .text = "mit Zinssatz", .parent = "Tarifanzeige", .bold = true, .textColor = Black, .background = White},
    {.name = "Labn_errbMR_01", .kind = Kind::TextLabel, .left = 973, .top = 363, .width = 18, .height = 22, .text = "€", .parent = "Tarifanzeige", .textColor = Black, .background = White, .align = 1},
    {.name = "Comb_erbrMRmZ_01", .kind = Kind::Popup, .left = 728, .top = 363, .width = 73, .height = 20, .text = "1,70%|3,20%|4,70%", .parent = "Tarifanzeige", .tabOrder = tabIn(0, 5)},
    {.name = "Labv_errbMR_01", .kind = Kind::TextLabel, .left = 583, .top = 332, .width = 218, .height = 22, .text = "Erreichbare Monatsrente", .parent = "Tarifanzeige", .bold = true, .textColor = Black, .background = White},
    {.name = "labv_ErrbKap_01", .kind = Kind::TextLabel, .left = 583, .top = 275, .width = 218, .height = 22, .text = "Erreichbares Kapital", .parent = "Tarifanzeige", .bold = true, .textColor = Black, .background = White},
    {.name = "boxa_ErrbKap_01", .kind = Kind::NumberField, .left = 813, .top = 275, .width = 155, .height = 22, .parent = "Tarifanzeige", .bold = true},
    {.name = "labn_ErrbKap_01", .kind = Kind::TextLabel, .left = 973, .top = 275, .width = 18, .height = 22, .text = "€", .parent = "Tarifanzeige", .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_erbrMRmZ_02", .kind = Kind::TextLabel, .left = 583, .top = 384, .width = 142, .height = 22, .text = "mit Zinssatz", .parent = "Tarifanzeige", .fontSize = 10, .bold = true, .textColor = Black, .background = White},
    // Individuell.
    {.name = "Chec_BasisR_01", .kind = Kind::CheckBox, .left = 15, .top = 272, .width = 267, .height = 20, .text = "Basisrente INDIVIDUELL", .fontSize = 11, .bold = true, .textColor = White, .background = Black},
    {.name = "ModInd", .kind = Kind::Rect, .left = 39, .top = 303, .width = 510, .height = 80, .background = White},
    {.name = "boxe_IndEB_01", .kind = Kind::NumberField, .left = 429, .top = 333, .width = 89, .height = 20, .parent = "ModInd"},
    {.name = "boxe_IndBtr_01", .kind = Kind::NumberField, .left = 429, .top = 334, .width = 89, .height = 20, .parent = "ModInd"},
    {.name = "Labn_IndBtr_01", .kind = Kind::TextLabel, .left = 530, .top = 334, .width = 18, .height = 20, .text = "€", .parent = "ModInd", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Comb_BtrDyn_01", .kind = Kind::Popup, .left = 496, .top = 363, .width = 53, .height = 20, .text = "0%|3%|4%|5%|6%|7%|8%|9%|10%", .parent = "ModInd", .tabOrder = tabIn(2, 7)},
    {.name = "Labv_BtrDyn_01", .kind = Kind::TextLabel, .left = 40, .top = 363, .width = 242, .height = 20, .text = "Beitragsdynamik", .parent = "ModInd", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Comb_CoMod_01", .kind = Kind::Popup, .left = 430, .top = 303, .width = 118, .height = 20, .text = "Nein|Potential|Dynamik", .parent = "ModInd", .tabOrder = tabIn(2, 1)},
    {.name = "Labv_CoMod_01", .kind = Kind::TextLabel, .left = 40, .top = 303, .width = 242, .height = 20, .text = "Basisrentenmodell einbeziehen", .parent = "ModInd", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Labv_IndBtr_01", .kind = Kind::TextLabel, .left = 40, .top = 333, .width = 242, .height = 20, .text = "Individueller Beitrag", .parent = "ModInd", .fontSize = 11, .textColor = Black, .background = White},
    // Payment mode, tariff, sums, buttons.
    {.name = "Comb_ZW_01", .kind = Kind::Popup, .left = 432, .top = 84, .width = 118, .height = 20, .text = "monatlich|vierteljährlich|halbjährlich|jährlich|Einmalbeitrag", .tabOrder = tab(6)},
    {.name = "Comb_Tarif_01", .kind = Kind::Popup, .left = 297, .top = 425, .width = 253, .height = 20, .text = "Korbelia flex plan basic", .disabled = true, .tabOrder = tab(23)},
    {.name = "boxa_Nettaufw_01", .kind = Kind::NumberField, .left = 813, .top = 205, .width = 155, .height = 22, .bold = true},
    {.name = "boxa_GBtrAufw_01", .kind = Kind::NumberField, .left = 813, .top = 125, .width = 155, .height = 22, .bold = true},
    {.name = "Comm_Zurück_04", .kind = Kind::Button, .left = 20, .top = 492, .width = 110, .height = 32, .text = "Zurück", .tabOrder = tab(28)},
    {.name = "Comm_Beenden_03", .kind = Kind::Button, .left = 894, .top = 492, .width = 110, .height = 32, .text = "Beenden", .tabOrder = tab(35)},
    {.name = "labn_Nettaufw_01", .kind = Kind::TextLabel, .left = 973, .top = 205, .width = 18, .height = 22, .text = "€", .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_GBtrAufw_01", .kind = Kind::TextLabel, .left = 583, .top = 125, .width = 218, .height = 22, .text = "Gesamter Beitragsaufwand", .bold = true, .textColor = Black, .background = White},
    {.name = "labv_Nettaufw_01", .kind = Kind::TextLabel, .left = 583, .top = 205, .width = 218, .height = 22, .text = "Effektiver Aufwand +)", .bold = true, .textColor = Black, .background = White},
    {.name = "Labv_Tarif_01", .kind = Kind::TextLabel, .left = 21, .top = 425, .width = 262, .height = 20, .text = "Tarif", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Labv_WE_01", .kind = Kind::TextLabel, .left = 21, .top = 455, .width = 262, .height = 20, .text = "Wertentwicklung in Prozent", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Labv_ZW_01", .kind = Kind::TextLabel, .left = 20, .top = 84, .width = 262, .height = 20, .text = "Beitragszahlungsweise", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Labt_NeuVers_01", .kind = Kind::StaticText, .left = 583, .top = 80, .width = 415, .height = 27, .text = "Neue Versorgung über Basisrente", .bold = true, .hidden = true},
    {.name = "Comm_IndEinz_01", .kind = Kind::Button, .left = 296, .top = 272, .width = 253, .height = 22, .text = "Individuelle Vorgabe der Einzahlungen", .tabOrder = tab(17)},
    {.name = "Comm_SchnellE_01", .kind = Kind::Button, .left = 518, .top = 492, .width = 110, .height = 32, .text = "Schnellergebnis", .tabOrder = tab(32)},
    {.name = "Comm_DruPDF_01", .kind = Kind::Button, .left = 637, .top = 492, .width = 110, .height = 32, .text = "PDF-Druck", .tabOrder = tab(33)},
    {.name = "Comb_BRueck_01", .kind = Kind::Popup, .left = 938, .top = 409, .width = 60, .height = 20, .text = "Ja|Nein", .hidden = true, .tabOrder = tab(21)},
    {.name = "Labv_BRueck_01", .kind = Kind::TextLabel, .left = 583, .top = 409, .width = 262, .height = 20, .text = "Beitragsrückgewähr", .fontSize = 11, .textColor = Black, .background = White, .hidden = true},
    {.name = "Comb_ProdG_01", .kind = Kind::Popup, .left = 297, .top = 395, .width = 253, .height = 20, .text = "Korbelia.life", .disabled = true, .tabOrder = tab(19)},
    {.name = "Labv_ProdG_01", .kind = Kind::TextLabel, .left = 21, .top = 395, .width = 262, .height = 20, .text = "Produktpartner", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Labn_GBtrAufw_01", .kind = Kind::TextLabel, .left = 973, .top = 125, .width = 18, .height = 22, .text = "€", .textColor = Black, .background = White, .align = 1},
    {.name = "labn_StFoerd_01", .kind = Kind::TextLabel, .left = 973, .top = 165, .width = 18, .height = 22, .text = "€", .textColor = Black, .background = White, .align = 1},
    {.name = "boxa_StFoerd_01", .kind = Kind::NumberField, .left = 813, .top = 165, .width = 155, .height = 22, .bold = true},
    {.name = "labv_StFoerd_01", .kind = Kind::TextLabel, .left = 583, .top = 165, .width = 218, .height = 22, .text = "Steuerliche Förderung +)", .bold = true, .textColor = Black, .background = White},
    {.name = "Laba_StandHin_01", .kind = Kind::TextLabel, .left = 583, .top = 435, .width = 218, .height = 17, .text = "+ Stand 01.01.2016", .textColor = Black, .background = White},
    {.name = "Comm_DruEin_01", .kind = Kind::Button, .left = 375, .top = 492, .width = 134, .height = 32, .text = "Druckeinstellungen", .tabOrder = tab(31)},
    {.name = "Comm_TrfRech_01", .kind = Kind::Button, .left = 139, .top = 492, .width = 110, .height = 32, .text = "Tarifrechner", .hidden = true, .tabOrder = tab(29)},
    {.name = "Comm_TrfErg_01", .kind = Kind::Button, .left = 257, .top = 492, .width = 110, .height = 32, .text = "Tarifergebnis", .hidden = true, .tabOrder = tab(30)},
    {.name = "Comm_ErgGraf_01", .kind = Kind::Button, .left = 583, .top = 455, .width = 110, .height = 32, .text = "Ergebnisgrafik", .hidden = true, .tabOrder = tab(27)},
    {.name = "boxe_VersBeg_01", .kind = Kind::DateField, .left = 475, .top = 18, .width = 74, .height = 22, .text = "01.03.2016", .maxLength = 200, .tabOrder = tab(1)},
    // Second batch: contract start caption, Potential and Dynamik, the rest.
    {.name = "Labv_VersBeg_01", .kind = Kind::TextLabel, .left = 20, .top = 18, .width = 262, .height = 22, .text = "Versicherungsbeginn", .textColor = Black, .background = White, .disabled = true},
    {.name = "ModPotDyn", .kind = Kind::Rect, .left = 14, .top = 115, .width = 541, .height = 148, .background = White},
    {.name = "Chec_BasPot_01", .kind = Kind::CheckBox, .left = 14, .top = 115, .width = 535, .height = 20, .text = "Basisrente POTENTIAL", .parent = "ModPotDyn", .fontSize = 11, .bold = true, .textColor = White, .background = Black},
    {.name = "Labv_PotBtr_01", .kind = Kind::TextLabel, .left = 40, .top = 145, .width = 242, .height = 20, .text = "konstanter Beitrag", .parent = "ModPotDyn", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxa_PotBtr_01", .kind = Kind::NumberField, .left = 430, .top = 145, .width = 89, .height = 20, .parent = "ModPotDyn", .disabled = true},
    {.name = "Labn_PotBtr_01", .kind = Kind::TextLabel, .left = 531, .top = 144, .width = 18, .height = 20, .text = "€", .parent = "ModPotDyn", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labn_LetzBtr_01", .kind = Kind::TextLabel, .left = 531, .top = 236, .width = 18, .height = 20, .text = "€", .parent = "ModPotDyn", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labn_ErstBtr_01", .kind = Kind::TextLabel, .left = 531, .top = 206, .width = 18, .height = 20, .text = "€", .parent = "ModPotDyn", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "boxa_LetzBtr_01", .kind = Kind::NumberField, .left = 430, .top = 237, .width = 89, .height = 20, .parent = "ModPotDyn", .disabled = true},
    {.name = "boxa_ErstBtr_01", .kind = Kind::NumberField, .left = 430, .top = 207, .width = 89, .height = 20, .parent = "ModPotDyn", .disabled = true},
    {.name = "Labv_LetzBtr_01", .kind = Kind::TextLabel, .left = 40, .top = 237, .width = 242, .height = 20, .text = "Beitrag im letzten Jahr vor Renteneintritt", .parent = "ModPotDyn", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Labv_ErstBtr_01", .kind = Kind::TextLabel, .left = 40, .top = 205, .width = 242, .height = 20, .text = "Beitrag zu Beginn", .parent = "ModPotDyn", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Chec_BasDyn_01", .kind = Kind::CheckBox, .left = 15, .top = 175, .width = 535, .height = 20, .text = "Basisrente DYNAMIK", .parent = "ModPotDyn", .fontSize = 11, .bold = true, .textColor = White, .background = Black},
    {.name = "Comb_AltEink_01", .kind = Kind::Popup, .left = 489, .top = 52, .width = 61, .height = 20, .text = "Ja|Nein", .tabOrder = tab(3)},
    {.name = "Labv_AltEink_01", .kind = Kind::TextLabel, .left = 20, .top = 52, .width = 262, .height = 20, .text = "Einrechnen Vorteile Alterseinkünftegesetz", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Comm_Beenden_011", .kind = Kind::Button, .left = 756, .top = 492, .width = 130, .height = 32, .text = "Angebot speichern", .tabOrder = tab(34)},
    {.name = "Comb_WEAusw_01", .kind = Kind::Popup, .left = 455, .top = 454, .width = 94, .height = 20, .text = "0,0%|3,0%|6,0%|9,0%", .tabOrder = tab(26)},
    {.name = "TarifLZ", .kind = Kind::NumberField, .left = 906, .top = 3, .width = 74, .height = 22, .bold = true, .hidden = true},
    {.name = "BetrachtLZ", .kind = Kind::NumberField, .left = 906, .top = 28, .width = 74, .height = 22, .bold = true, .hidden = true},
    {.name = "BtrgSum", .kind = Kind::NumberField, .left = 906, .top = 53, .width = 74, .height = 22, .bold = true, .hidden = true},
    {.name = "Labv_TarifLZ_01", .kind = Kind::StaticText, .left = 655, .top = 8, .width = 218, .height = 17, .text = "Tariflaufzeit", .hidden = true},
    {.name = "Labv_BetrachtLZ_01", .kind = Kind::StaticText, .left = 655, .top = 28, .width = 218, .height = 17, .text = "Betrachtungslaufzeit", .hidden = true},
    {.name = "Laba_StandHin_01111", .kind = Kind::StaticText, .left = 655, .top = 54, .width = 218, .height = 17, .text = "Betrachtungslaufzeit", .hidden = true},
};

// The captions and units the colour scheme recolours, in its order.
const char* const schemeLabels[] = {
    "Labv_AltEink_01", "Labv_BRueck_01", "Labv_BtrDyn_01", "Labv_CoMod_01", "Labv_erbrMRmZ_01",
    "Labv_erbrMRmZ_02", "labv_ErrbKap_01", "Labv_errbMR_01", "Labv_ErstBtr_01", "Labv_GBtrAufw_01",
    "Labv_IndBtr_01", "Labv_LetzBtr_01", "labv_Nettaufw_01", "Labv_PotBtr_01", "Labv_ProdG_01",
    "labv_StFoerd_01", "Labv_Tarif_01", "Labv_VersBeg_01", "Labv_WE_01", "Labv_ZW_01",
    "labn_ErrbKap_01", "Labn_errbMR_01", "Labn_ErstBtr_01", "Labn_GBtrAufw_01", "Labn_IndBtr_01",
    "Labn_LetzBtr_01", "labn_Nettaufw_01", "Labn_PotBtr_01", "labn_StFoerd_01",
};

// Payments per year of each payment-mode row; 0 is the single premium.
struct PaymentMode {
    // Must match the row text of Comb_ZW_01 exactly, because Comb_ZW_01_Change finds the mode by
    // comparing the two. A row without a match leaves the mode and the amounts in Variablen
    // unchanged.
    const char16_t* text;
    // Goes into Variablen.Rewe_ZW_01, where a value of 0 or less sends the minimum check to the
    // single premium instead of the regular contribution.
    double perYear;
};
constexpr PaymentMode paymentModes[] = {
    {u"monatlich", 12}, {u"vierteljährlich", 4}, {u"halbjährlich", 2}, {u"jährlich", 1}, {u"Einmalbeitrag", 0},
};

// Defined before tarifrechner, which is initialised from it; within one source file such objects
// are initialised in the order they are written.
const QString defaultTarifrechner = QStringLiteral(
    "https://www.korbelia.life/?seite=https%3A%2F%2Fwww.korbelia.life%2Ftarifrechner%2Fbasisrente");
QString tarifrechner = defaultTarifrechner;
// Puts a changed address back to the default when the registered resets run, so a setting does not
// carry over from one use of the process to the next.
const platform::StateResetRegistrar resetTarifrechner([] { tarifrechner = defaultTarifrechner; });

// The main window's wait cursor for a handler's duration.
class WaitCursor {
public:
    // The window is looked up once and remembered, so the destructor takes the cursor off the same
    // window even if the widget has been moved to another one meanwhile.
    explicit WaitCursor(QWidget* w) : window_(w->window()) { window_->setCursor(Qt::WaitCursor); }
    ~WaitCursor() { window_->unsetCursor(); }
    // A copy would take the cursor off in its own destructor, while the handler is still working.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget* window_;
};

// The whole percent of a row such as "5%".
double percentOf(const QString& row) { return Util::LeadingNumber(row); }

// The tariff minimum as a contribution: the plan pays every year after the first in whole
// tenths, so the next tenth up keeps the amount the same in every year and not below the
// minimum.
double raisedToMinimum(double minimum) { return std::ceil(minimum * 10 - 1e-7) / 10; }

// Decided by the provider stored in Variablen, not by the row shown in Comb_ProdG_01.
bool isProvider(QStringView name) { return Util::GleicherText(Variablen.Produktgeber, name); }

// A row of "Basisrentenmodell einbeziehen" that builds Individuell on a computed model.
bool namesModel(const QString& row) { return row == u"Potential" || row == u"Dynamik"; }

// Suppresses the message in raiseToMinimum and nothing else: the amount is still raised. It is
// shared by the whole source file, so it also reaches raises that happen deep inside a
// recalculation.
bool raiseQuietly = false;  // while a TabModelle::QuietRaise is held

// An amount of the adviser's own above 0 and below `minimum` becomes `raised` in its field (the
// field's handler stays quiet: the caller recalculates, once), in the calculation and in its
// last accepted text, with `message`. True when it was raised.
bool raiseToMinimum(NumberEditField* field, double& amount, QString& accepted, double minimum, double raised,
                    const QString& message)
{
    // An amount of 0 means that nothing was entered and stays 0. With a minimum of 50, an entry of
    // 30 is raised, while 50 and more are left as typed.
    if (amount <= 0 || amount >= minimum)
        return false;
    {
        // The guard covers the SetValue alone and has ended before the message appears.
        const StartGuard quiet;
        field->SetValue(raised);
    }
    // amount and accepted are references to members of Variablen, so these two assignments change
    // the shared state directly.
    amount = raised;
    // Read back from the field, so that it has the field's own number format and later comparisons
    // with the field's text match.
    accepted = field->text();
    // A raised contribution makes models and tariff results obsolete, but nothing is computed
    // here. The caller has to recalculate afterwards.
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    if (!raiseQuietly)
        platform::Messages::show(message);
    return true;
}

}  // namespace

// Runs in a fixed order: create the controls, bind the members, set limits and looks, choose the
// first rows, connect the handlers. Connecting last keeps the presets from reaching handlers that
// expect a finished main window.
TabModelle::TabModelle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabModelle"));
    resize(1024, 536);
    // The groups Tarifanzeige, ModInd and ModPotDyn stand in the table before the rows that name
    // them as parent. Keep that order when adding rows, along with the stacking order noted there.
    Form::build(this, formRows, controls);
    // Until this list has run, the control pointers hold no usable address. A control that is
    // reached through a member needs its line here; the others stay reachable by name through the
    // registry, as SetColors does with its labels.
    ZELV_BIND(Chec_BasPot_01);
    ZELV_BIND(Chec_BasDyn_01);
    ZELV_BIND(Chec_BasisR_01);
    ZELV_BIND(ModPotDyn);
    ZELV_BIND(ModInd);
    ZELV_BIND(Tarifanzeige);
    ZELV_BIND(Comb_ZW_01);
    ZELV_BIND(Comb_AltEink_01);
    ZELV_BIND(Comb_CoMod_01);
    ZELV_BIND(Comb_BtrDyn_01);
    ZELV_BIND(Comb_Tarif_01);
    ZELV_BIND(Comb_ProdG_01);
    ZELV_BIND(Comb_WEAusw_01);
    ZELV_BIND(Comb_erbrMRmZ_01);
    ZELV_BIND(Comb_BRueck_01);
    ZELV_BIND(boxe_VersBeg_01);
    ZELV_BIND(boxe_IndBtr_01);
    ZELV_BIND(boxe_IndEB_01);
    ZELV_BIND(boxa_PotBtr_01);
    ZELV_BIND(boxa_ErstBtr_01);
    ZELV_BIND(boxa_LetzBtr_01);
    ZELV_BIND(boxa_GBtrAufw_01);
    ZELV_BIND(boxa_StFoerd_01);
    ZELV_BIND(boxa_Nettaufw_01);
    ZELV_BIND(boxa_ErrbKap_01);
    ZELV_BIND(boxa_errbMR_01);
    ZELV_BIND(Labv_CoMod_01);
    ZELV_BIND(Labv_BtrDyn_01);
    ZELV_BIND(Labv_IndBtr_01);
    ZELV_BIND(Labv_PotBtr_01);
    ZELV_BIND(Labv_ErstBtr_01);
    ZELV_BIND(Labv_LetzBtr_01);
    ZELV_BIND(Labv_ProdG_01);
    ZELV_BIND(Labv_Tarif_01);
    ZELV_BIND(Labv_WE_01);
    ZELV_BIND(Labv_erbrMRmZ_01);
    ZELV_BIND(Labv_erbrMRmZ_02);
    ZELV_BIND(Labn_IndBtr_01);
    ZELV_BIND(Labn_PotBtr_01);
    ZELV_BIND(Labn_ErstBtr_01);
    ZELV_BIND(Labn_LetzBtr_01);
    ZELV_BIND(Laba_StandHin_01);
    ZELV_BIND(Comm_IndEinz_01);
    ZELV_BIND(Comm_TrfRech_01);
    ZELV_BIND(Comm_TrfErg_01);
    ZELV_BIND(Comm_ErgGraf_01);
    ZELV_BIND(Comm_Beenden_011);
    ZELV_BIND(Labv_VersBeg_01);
    ZELV_BIND(Labv_AltEink_01);
    ZELV_BIND(Labv_ZW_01);
    ZELV_BIND(Labv_BRueck_01);
    ZELV_BIND(Labv_GBtrAufw_01);
    ZELV_BIND(labv_StFoerd_01);
    ZELV_BIND(labv_Nettaufw_01);
    ZELV_BIND(labv_ErrbKap_01);
    ZELV_BIND(Labv_errbMR_01);
    ZELV_BIND(Labn_GBtrAufw_01);
    ZELV_BIND(labn_StFoerd_01);
    ZELV_BIND(labn_Nettaufw_01);
    ZELV_BIND(labn_ErrbKap_01);
    ZELV_BIND(Labn_errbMR_01);
    ZELV_BIND(Labt_NeuVers_01);
    ZELV_BIND(Labv_TarifLZ_01);
    ZELV_BIND(Labv_BetrachtLZ_01);
    ZELV_BIND(Laba_StandHin_01111);
    ZELV_BIND(TarifLZ);
    ZELV_BIND(BetrachtLZ);
    ZELV_BIND(BtrgSum);
    ZELV_BIND(Comm_Zurück_04);
    ZELV_BIND(Comm_Beenden_03);
    ZELV_BIND(Comm_DruEin_01);
    ZELV_BIND(Comm_SchnellE_01);
    ZELV_BIND(Comm_DruPDF_01);

    // Number fields are reached by mouse only; the entry fields take at most 200 characters.
    for (QWidget* w : controls.inOrder())
        if (auto* field = qobject_cast<NumberEditField*>(w))
            field->setFocusPolicy(Qt::ClickFocus);
    // These five hold a contribution or premium; the sum and result boxes are filled by code and
    // get no limit.
    for (NumberEditField* field : {boxe_IndEB_01, boxe_IndBtr_01, boxa_PotBtr_01, boxa_ErstBtr_01, boxa_LetzBtr_01})
        field->setMaxLength(200);
    boxe_VersBeg_01->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (RectControl* group : {ModPotDyn, ModInd, Tarifanzeige})
        Util::SetColor(group, group->FillColor);  // the groups have no border

    setInitialRows();
    connectHandlers();
}

// Chooses the rows for a new form. Among them are "6,0%" for the performance (row 2) and "3,20%"
// for the interest rate (row 1); the other lists start with their first row. These are row
// numbers, so a change to the list texts in formRows has to be followed here.
void TabModelle::setInitialRows()
{
    // Keeps the lists' handlers quiet even if this runs at a time when they are already connected.
    const StartGuard filling;
    Comb_AltEink_01->setCurrentIndex(0);
    Comb_ZW_01->setCurrentIndex(0);
    Comb_CoMod_01->setCurrentIndex(0);
    Comb_BtrDyn_01->setCurrentIndex(0);
    Comb_ProdG_01->setCurrentIndex(0);
    Comb_Tarif_01->setCurrentIndex(0);
    Comb_WEAusw_01->setCurrentIndex(2);
    Comb_erbrMRmZ_01->setCurrentIndex(1);
    Comb_BRueck_01->setCurrentIndex(0);
}

// Every handler of this tab is attached here. Where several controls share a handler, a lambda
// passes the control along, so the handler need not ask for the sender.
void TabModelle::connectHandlers()
{
    // One handler serves the three model boxes, since ticking one has to clear the other two.
    for (CheckboxControl* box : {Chec_BasPot_01, Chec_BasDyn_01, Chec_BasisR_01})
        connect(box, &CheckboxControl::Action, this, [this, box] { Chec_Modell_Action(box); });
    connect(boxe_IndBtr_01, &NumberEditField::ValueChanged, this, &TabModelle::boxe_IndBtr_01_ValueChanged);
    connect(boxe_IndEB_01, &NumberEditField::ValueChanged, this, &TabModelle::boxe_IndEB_01_ValueChanged);
    connect(boxa_StFoerd_01, &NumberEditField::ValueChanged, this, &TabModelle::boxa_StFoerd_01_ValueChanged);
    connect(boxe_VersBeg_01, &DateEditfield::Validate, this, &TabModelle::boxe_VersBeg_01_Validate);

    // The signal carries the new row index, but the handlers take no argument; Qt drops the
    // surplus value. They read the list's current text or row instead, which also gives them the
    // right state when called directly.
    const auto onChange = [this](QComboBox* list, void (TabModelle::*handler)()) {
        connect(list, &QComboBox::currentIndexChanged, this, handler);
    };
    onChange(Comb_ZW_01, &TabModelle::Comb_ZW_01_Change);
    onChange(Comb_BtrDyn_01, &TabModelle::Comb_BtrDyn_01_Change);
    onChange(Comb_CoMod_01, &TabModelle::Comb_CoMod_01_Change);
    onChange(Comb_erbrMRmZ_01, &TabModelle::Comb_erbrMRmZ_01_Change);
    onChange(Comb_WEAusw_01, &TabModelle::Comb_WEAusw_01_Change);
    onChange(Comb_AltEink_01, &TabModelle::Comb_AltEink_01_Change);
    onChange(Comb_BRueck_01, &TabModelle::Comb_BRueck_01_Change);
    // Tariff and provider lead to the same steps and differ in the remembered text alone, so the
    // list is captured and passed on.
    for (QComboBox* list : {Comb_Tarif_01, Comb_ProdG_01})
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { Comb_TarifProdG_Change(list); });

    const auto onClick = [this](QPushButton* button, void (TabModelle::*handler)()) {
        connect(button, &QPushButton::clicked, this, handler);
    };
    onClick(Comm_TrfRech_01, &TabModelle::Comm_TrfRech_01_Action);
    onClick(Comm_TrfErg_01, &TabModelle::Comm_TrfErg_01_Action);
    onClick(Comm_IndEinz_01, &TabModelle::Comm_IndEinz_01_Action);
    onClick(Comm_Zurück_04, &TabModelle::Comm_Zurück_04_Action);
    onClick(Comm_Beenden_03, &TabModelle::Comm_Beenden_03_Action);
    onClick(Comm_Beenden_011, &TabModelle::Comm_Beenden_011_Action);
    // The result commands lead into the page run and the PDF.
    connect(Comm_SchnellE_01, &QPushButton::clicked, this, [] { PageRun::Schnellergebnis(); });
    connect(Comm_DruPDF_01, &QPushButton::clicked, this, [] { PageRun::PdfDruck(); });
    connect(Comm_ErgGraf_01, &QPushButton::clicked, this, [] { PageRun::Ergebnisgrafik(); });
    connect(Comm_DruEin_01, &QPushButton::clicked, this, [] { platform::Modal::run(Druckeinstellungen()); });
}

void TabModelle::Seitenansicht(int a) { PageRun::Seitenansicht(a); }

// ---- settings ---------------------------------------------------------------------------

void TabModelle::setTarifrechnerAdresse(const QString& url) { tarifrechner = url.isEmpty() ? defaultTarifrechner : url; }

QString TabModelle::tarifrechnerAdresse() { return tarifrechner; }

// ---- model choice ------------------------------------------------------------------------

void TabModelle::showSums(double contributions, double subsidy)
{
    // A plan outside its years has no sums (the tab says why when it is shown), not 0,00.
    if (!ZelvBASIS::currentPlanPeriod().fits()) {
        // Emptied rather than left alone, because the boxes may still show the sums of an earlier
        // plan that did fit.
        clearSums();
        return;
    }
    // The net figure is computed here from the other two: contributions of 50000 with a subsidy of
    // 15000 give 35000. The caller has to pass both values from the same model.
    boxa_GBtrAufw_01->SetValue(contributions);
    boxa_StFoerd_01->SetValue(subsidy);
    boxa_Nettaufw_01->SetValue(contributions - subsidy);
}

// Writes an empty text and not 0, so "no result" can be told from a sum of zero.
void TabModelle::clearSums()
{
    for (NumberEditField* box : {boxa_GBtrAufw_01, boxa_StFoerd_01, boxa_Nettaufw_01})
        box->setText(QString());
}

// Makes the three boxes behave as a choice of at most one, yet lets the user clear the last one
// too. It shows the sums already available for the chosen model first and lets RecalcWork follow.
void TabModelle::Chec_Modell_Action(CheckboxControl* box)
{
    if (Variablen.Start == 1)
        return;
    // Per box: its remembered state, its sums and what ticking it does to the Individuell group.
    enum class IndGroup { Keep, Hide, Show };
    // One row per box, with pointers instead of values: the member pointer lets a single loop
    // clear the other boxes' remembered states, and the sums are read at the moment they are
    // shown.
    struct Model {
        CheckboxControl* box;
        bool VariablenState::*vore;
        const double* sum;
        const double* subsidy;
        IndGroup group;
    };
    // Built on each call because it holds this object's control pointers. A fourth model would
    // need a row here, and the loops below would then cover it.
    const Model models[] = {
        {Chec_BasPot_01, &VariablenState::Vore_BasPot_01, &ZelvBASIS::BeitragsSumPot, &ZelvBASIS::FoerderungPot, IndGroup::Keep},
        {Chec_BasDyn_01, &VariablenState::Vore_BasDyn_01, &ZelvBASIS::BeitragsSumDyn, &ZelvBASIS::FoerderungDyn, IndGroup::Hide},
        {Chec_BasisR_01, &VariablenState::Vore_BasisR_01, &ZelvBASIS::BeitragsSumInd, &ZelvBASIS::FoerderungInd, IndGroup::Show},
    };

    // Tariff results belong to the model chosen before, so they go whether the box was ticked or
    // cleared.
    MainWindow()->Tarifergebnisse_löschen();
    Variablen.TarifBerechnet = false;
    const Model* own = nullptr;
    for (const Model& m : models)
        if (m.box == box)
            own = &m;
    if (!own)
        return;

    if (box->Value) {
        // Without the guard each setvalue below could run this handler for the box being cleared,
        // which would empty the sums and recalculate in between.
        const StartGuard filling;
        for (const Model& m : models)
            if (m.box != box) {
                // Box and remembered state are cleared together, because the handler that would
                // normally keep them in step is muted.
                m.box->setvalue(false);
                Variablen.*m.vore = false;
            }
        // Dynamik hides the Individuell group, Individuell shows it, and Potential leaves it as it
        // was.
        if (own->group != IndGroup::Keep)
            ModInd->setVisible(own->group == IndGroup::Show);
        showSums(*own->sum, *own->subsidy);
    } else {
        clearSums();
    }
    // Stored before the recalculation as well as after it, so that RecalcWork already finds the
    // new choice in Variablen.
    Variablen.*own->vore = box->Value;
    MainWindow()->RecalcWork();
    Variablen.*own->vore = box->Value;  // the offer test inside may have unticked it
}

// Clears both flags in any case, and computes the Individuell model at once if there is an amount.
// With 0 the flags stay false and the work is left to the RecalcWork that the callers run next.
// The tariff flag is not set again here, since only the model has been computed.
void TabModelle::recomputeIndividuell(double amount)
{
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    if (amount > 0) {
        ZelvBASIS::ZelvMorvik(QStringLiteral("Ind"));
        Variablen.MorvikBerechnet = true;
    }
}

// Takes over a regular contribution. The order is: store the amount, hold it to the minimum, drop
// the tariff results, compute the model, recalculate, and show the sums last so that they come
// from the finished run.
void TabModelle::boxe_IndBtr_01_ValueChanged(double value)
{
    if (Variablen.Start == 1)
        return;
    // Regular contribution and single premium exclude each other. An entry in one sets the other
    // to 0 in the calculation and in its remembered text; the handler of the single premium does
    // the reverse.
    Variablen.Rewe_IndEB_01 = 0;
    Variablen.Vore_IndEB_01 = QStringLiteral("0");
    Variablen.Rewe_IndBtr_01 = value;
    // May change Rewe_IndBtr_01, the field and the remembered text. It therefore has to run after
    // the amount is stored and before anything is computed from it.
    holdToTariffMinimum();
    MainWindow()->Tarifergebnisse_löschen();
    Variablen.Vore_IndBtr_01 = boxe_IndBtr_01->text();
    // The typed value is good enough even after a raise: recomputeIndividuell asks whether it is
    // above 0, and a raise starts from such an amount and ends at a higher one.
    recomputeIndividuell(value);
    MainWindow()->RecalcWork();
    showSums(ZelvBASIS::BeitragsSumInd, ZelvBASIS::FoerderungInd);
}

// The limits depend on provider, tariff, payment mode and entry age. Call this after any of them
// has changed; an existing entry may be too low under the new limits and is raised in the same
// step.
void TabModelle::readTariffLimits()
{
    Tarife::Tarifwerte(Variablen.Produktgeber, Comb_Tarif_01->currentText(), Variablen.Rewe_ZW_01,
                       ZelvBASIS::GR_VBegAlter());
    // Has to follow Tarifwerte, or the entry would be compared with the limits of the tariff or
    // payment mode before.
    holdToTariffMinimum();
}

// Picks the entry that the payment mode makes relevant: the single premium for a mode of 0,
// otherwise the regular contribution. Nothing is raised for the regular contribution while a model
// is combined.
void TabModelle::holdToTariffMinimum()
{
    if (Variablen.Rewe_ZW_01 <= 0) {
        holdSinglePremium();
        return;
    }
    // A combined model's contribution is that model's, which keeps to the minimum itself.
    if (Comb_CoMod_01->currentText() != u"Nein")
        return;
    // Compares with the exact minimum but raises to the next tenth. With a minimum of 25.01 an
    // entry of 25.00 becomes 25.10, while an entry of 25.05 stays. A minimum of exactly 25.00
    // stays 25.00: the tiny amount subtracted before rounding up absorbs floating-point noise.
    raiseToMinimum(boxe_IndBtr_01, Variablen.Rewe_IndBtr_01, Variablen.Vore_IndBtr_01, Tarife::Mindestbeitrag,
                   raisedToMinimum(Tarife::Mindestbeitrag),
                   QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!"));
}

// Remembers the state it finds instead of assuming false. With two of them nested, the end of the
// inner one leaves the messages off until the outer one ends as well.
TabModelle::QuietRaise::QuietRaise() : before_(raiseQuietly) { raiseQuietly = true; }
TabModelle::QuietRaise::~QuietRaise() { raiseQuietly = before_; }

// Passes the same figure as limit and as target, without rounding to tenths, since a single
// premium has no later yearly payments that would have to match the first.
void TabModelle::holdSinglePremium()
{
    raiseToMinimum(boxe_IndEB_01, Variablen.Rewe_IndEB_01, Variablen.Vore_IndEB_01, Variablen.MinEB, Variablen.MinEB,
                   QStringLiteral("Der Einmalbeitrag wurde auf den tariflichen Mindestbeitrag angehoben!"));
}

// The counterpart of boxe_IndBtr_01_ValueChanged for the single premium. It also calls
// AnsichtModelle after the recalculation, before the sums are shown.
void TabModelle::boxe_IndEB_01_ValueChanged(double value)
{
    if (Variablen.Start == 1)
        return;
    Variablen.Rewe_IndBtr_01 = 0;
    Variablen.Vore_IndBtr_01 = QStringLiteral("0");
    Variablen.Rewe_IndEB_01 = value;
    // Runs before the model is computed, so that the calculation starts from the raised premium.
    // The remembered text at the end of the handler is then read from the corrected field.
    holdSinglePremium();
    MainWindow()->Tarifergebnisse_löschen();
    recomputeIndividuell(Variablen.Rewe_IndEB_01);
    MainWindow()->RecalcWork();
    MainWindow()->AnsichtModelle();
    showSums(ZelvBASIS::BeitragsSumInd, ZelvBASIS::FoerderungInd);
    Variablen.Vore_IndEB_01 = boxe_IndEB_01->text();
}

// ---- payment mode, dynamics, combination --------------------------------------------------

void TabModelle::Comb_ZW_01_Change()
{
    // Filling the list by code changes its row too; without this test that would overwrite the
    // stored amounts with whatever the fields show at that moment.
    if (Variablen.Start == 1)
        return;
    const WaitCursor wait(this);
    const QString text = Comb_ZW_01->currentText();
    // Finds the mode by its text, not by its row number, so the order of the rows does not matter
    // here.
    for (const PaymentMode& mode : paymentModes) {
        if (text != QStringView(mode.text))
            continue;
        // The first year's payment takes the single premium as the model run computes it.
        if (mode.perYear > 0) {
            // Switching the mode takes the amount from the field that now counts and sets the
            // other one to 0. The fields keep their texts, so switching back finds the earlier
            // entry again.
            Variablen.Rewe_IndEB_01 = 0;
            Variablen.Rewe_IndBtr_01 = boxe_IndBtr_01->value();
        } else {
            Variablen.Rewe_IndEB_01 = boxe_IndEB_01->value();
            Variablen.Rewe_IndBtr_01 = 0;
        }
        Variablen.Rewe_ZW_01 = mode.perYear;
    }
    // The payment mode affects the income calculation as well as model and tariff, so all three
    // flags are cleared.
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    MainWindow()->Tarifergebnisse_löschen();
    // Plan Invest takes a single premium only: the limits are those of the tariff the list
    // offers for the new payment mode.
    MainWindow()->refillTariffList();
    // Uses the tariff now selected in the refilled list together with the new mode in Rewe_ZW_01.
    // Both must be in place, otherwise the entry would be held to the wrong minimum.
    readTariffLimits();
    MainWindow()->RecalcWork();
    MainWindow()->AnsichtModelle();
    Variablen.Vore_ZW_01 = Comb_ZW_01->currentText();  // the view may have rebuilt the list
    update();
}

// Takes over the yearly increase of the contribution. The income results stay valid, so
// EinkommenBerechnet is not touched.
void TabModelle::Comb_BtrDyn_01_Change()
{
    if (Variablen.Start == 1)
        return;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    MainWindow()->Tarifergebnisse_löschen();
    // The list shows whole percent, the calculation wants a fraction: "5%" becomes 0.05.
    Variablen.Rewe_BtrDyn_01 = percentOf(Comb_BtrDyn_01->currentText()) / 100;
    MainWindow()->RecalcWork();
    Variablen.Vore_BtrDyn_01 = Comb_BtrDyn_01->currentText();
}

// Collects the controls' current state and leaves the decision to MainRules, so that the rule
// about which model counts exists in one place.
MainRules::ModelState TabModelle::modelState() const
{
    return MainRules::modelState(Chec_BasPot_01->Value, Chec_BasDyn_01->Value, Chec_BasisR_01->Value,
                                 Comb_CoMod_01->currentText(), Comb_AltEink_01->currentText());
}

bool TabModelle::includesModel() const { return modelState() == MainRules::ModelState::IndividuellCombined; }

// Copies contribution and yearly increase of the included model into the Individuell inputs and
// reports whether either of them changed. It starts no model run, so the caller has to compute the
// Individuell model afterwards. With "Nein" in the list it does nothing and returns false.
bool TabModelle::takeIncludedModel()
{
    if (!namesModel(Comb_CoMod_01->currentText()))
        return false;
    const bool potential = Comb_CoMod_01->currentText() == u"Potential";
    // Field and list are set below; their handlers would set the single premium to 0 and start
    // calculations of their own.
    const StartGuard filling;
    const double before = Variablen.Rewe_IndBtr_01, increaseBefore = Variablen.Rewe_BtrDyn_01;
    // The model's contribution as its own field shows it, to the cent.
    boxe_IndBtr_01->SetValue(potential ? ZelvBASIS::Pot_Beitrag : ZelvBASIS::Dyn_BeitragErst);
    Variablen.Vore_IndBtr_01 = boxe_IndBtr_01->text();
    // Read back from the field, so that calculation and display agree: a model contribution of
    // 123.456 is shown as 123.46 and is used as 123.46.
    Variablen.Rewe_IndBtr_01 = boxe_IndBtr_01->value();
    if (potential) {
        // With a constant contribution the first and the last year are equal, so both figures can
        // be set here without a model run.
        ZelvBASIS::Ind_Beitrag_Erst = Variablen.Rewe_IndBtr_01;
        ZelvBASIS::Ind_Beitrag_letzt = Variablen.Rewe_IndBtr_01;
    }
    // Its yearly increase. A Dynamik rate the list lacks takes the nearest row (the lower on a
    // tie), so the Individuell plan rises as closely as offered.
    int row = 0;
    // Potential keeps row 0, which is "0%", because its contribution is constant.
    if (!potential) {
        // DynSatz is a fraction, the rows are percent. A rate of 0.02 gives 2, which is 2 away
        // from "0%" and 1 away from "3%", so "3%" is taken. A rate of 0.12 gives 12 and ends at
        // the last row, "10%".
        const double wanted = std::round(ZelvBASIS::DynSatz * 100);
        for (int i = 0; i < Comb_BtrDyn_01->count(); ++i)
            if (std::abs(percentOf(Comb_BtrDyn_01->itemText(i)) - wanted)
                < std::abs(percentOf(Comb_BtrDyn_01->itemText(row)) - wanted))
                row = i;
    }
    // Done under the guard, so the stored increase has to be written by hand in the following
    // lines; the list's own handler would normally do that.
    Comb_BtrDyn_01->setCurrentIndex(row);
    Variablen.Vore_BtrDyn_01 = Comb_BtrDyn_01->currentText();
    Variablen.Rewe_BtrDyn_01 = percentOf(Comb_BtrDyn_01->currentText()) / 100;
    // Joins the caption from the payment mode's text, for example "Konstanter " + "monatlich" +
    // "er Beitrag" gives "Konstanter monatlicher Beitrag".
    Labv_IndBtr_01->Text = (potential ? QStringLiteral("Konstanter ") : QStringLiteral("Dynamischer "))
                           + Comb_ZW_01->currentText() + QStringLiteral("er Beitrag");
    Labv_IndBtr_01->update();
    // Compares the values after rounding with those before, so taking over the same model twice
    // reports no change the second time.
    return Variablen.Rewe_IndBtr_01 != before || Variablen.Rewe_BtrDyn_01 != increaseBefore;
}

void TabModelle::Comb_CoMod_01_Change()
{
    if (Variablen.Start == 1)
        return;
    {
        // Held while fields are filled and models are computed. It ends with the block, so
        // RecalcWork below runs with the handlers active again.
        const StartGuard filling;
        if (Comb_CoMod_01->currentText() == u"Nein") {
            // If the models are up to date, computing Individuell is enough. Otherwise all of them
            // are computed, because setting MorvikBerechnet afterwards declares the whole set
            // valid.
            ZelvBASIS::ZelvMorvik(Variablen.MorvikBerechnet ? QStringLiteral("Ind") : QStringLiteral("Alle"));
            Variablen.MorvikBerechnet = true;
        } else {
            boxe_IndBtr_01->setEnabled(false);  // the contribution comes from the model
            if (namesModel(Comb_CoMod_01->currentText())) {
                // Reads the contribution that the included model already has, and therefore comes
                // before the Individuell run that builds on it.
                takeIncludedModel();
                Variablen.MorvikBerechnet = false;
                ZelvBASIS::ZelvMorvik(QStringLiteral("Ind"));
                Variablen.MorvikBerechnet = true;
            }
        }
        Variablen.TarifBerechnet = false;
        MainWindow()->Tarifergebnisse_löschen();
        // Shows the sums of the run just made; RecalcWork follows after the block.
        showSums(ZelvBASIS::BeitragsSumInd, ZelvBASIS::FoerderungInd);
    }
    MainWindow()->RecalcWork();
    Variablen.Vore_CoMod_01 = Comb_CoMod_01->currentText();
    update();
}

// ---- contract start ----------------------------------------------------------------------

// The substitute for a missing contract start is the standard contract start of today.
QDate TabModelle::ersatzBeginn(const QDate& today) { return clientdb::StandardVersBeg(today); }

// Checks a new contract start in three steps: replace an invalid date, move one before 2016 to
// 01.01.2016, refuse one that leaves no workable plan. Only after that is Variablen changed, so a
// refused date leaves the state as it was. Age, end age, health-insurance rates, legal-status year
// and pension contributions then follow the new start.
void TabModelle::boxe_VersBeg_01_Validate(const QDate& date, const QString&)
{
    if (boxe_VersBeg_01->text() == Variablen.Vore_VersBeg_01 || Variablen.Start == 1)
        return;

    // A working copy, kept apart from Variablen until every check has passed.
    QDate start = date;
    if (!start.isValid()) {
        boxe_VersBeg_01->SetValue(ersatzBeginn(platform::Clock::today()));
        boxe_VersBeg_01->SetFocusLater();
        // Read back from the field, so that the date checked next is the one the user now sees.
        start = QDate::fromString(boxe_VersBeg_01->text(), QStringLiteral("dd.MM.yyyy"));
        platform::Messages::show(QStringLiteral("Bitte geben Sie ein gültiges Datum ein!"));
    }
    // Applies to a replaced date as well. A start of 15.06.2015, for example, becomes 01.01.2016,
    // in the field and in the working copy.
    if (start.year() < 2016) {
        boxe_VersBeg_01->setText(QStringLiteral("01.01.2016"));
        platform::Messages::show(QStringLiteral("Eine Rückdatierung vor das Jahr 2016 ist nicht zulässig!"));
        start = QDate(2016, 1, 1);
    }
    // The new entry age bounds the end age as a new birth date does. A start that leaves the
    // plan without a contract year before that end age, or past the plan's years, is
    // refused: the start before stays.
    const TabPerson::EndAgeForDates dates = TabPerson::endAgeForDates(Variablen.Rewe_Gebdat_01, start);
    // The end age is worked out for the new start without storing anything. If the plan does not
    // fit, the field returns to the accepted date, and the message gives the plan's own reason.
    if (!dates.plan.fits()) {
        boxe_VersBeg_01->ShowAccepted(Variablen.Rewe_VersBeg_01, Variablen.Vore_VersBeg_01);
        boxe_VersBeg_01->SetFocusLater();
        platform::Messages::show(dates.plan.problem());
        return;
    }
    Variablen.Rewe_VersBeg_01 = start;
    // Takes no argument and works from the shared state, so the new start has to be stored first.
    Globale_Funktionen::Alter_Vbeg();
    // Before the handlers below recalculate, so they see the start with the end age it
    // bounds and the tariff's limits of both.
    MainWindow()->tPerson->takeEndAge(dates);
    // Every result belongs to the old start from here on: the rate handlers below
    // recalculate, and must not read a year table of the old period.
    Variablen.Rewe_ZVE_01 = 0;
    // Cleared a first time here, because the rate fields set below start recalculations through
    // their handlers.
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;

    // The health-insurance rates start afresh; their own change handling runs.
    TabSteuer* steuer = Details_Gehalt()->tSteuer;
    // Looked up by name in the tax window's registry and possibly null, hence the tests in the
    // loop and in readBack.
    auto* kvSatz = steuer->controls.find<NumberEditField>(u"boxe_KVSatz_01");
    auto* kvSatzG = steuer->controls.find<NumberEditField>(u"boxe_KVSatzG_01");
    for (NumberEditField* rate : {kvSatz, kvSatzG})
        if (rate)
            rate->SetValue(14.6);

    // Row 0 stands for a start in 2016, row 1 for any later year; earlier years cannot occur after
    // the check above. A change of row runs that list's handler, which recalculates.
    MainWindow()->tEinkommen->Comb_StandBer_01->setCurrentIndex(start.year() == 2016 ? 0 : 1);

    // Cleared a second time: the handlers just triggered may have computed results and set the
    // flags again, before the rates and pension contributions below were settled.
    Variablen.Rewe_ZVE_01 = 0;
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;

    // Copies text and number from the field, so that the remembered entry and the calculation hold
    // what is shown. If the field does not exist, both are set from the standard rate of 14.6.
    const auto readBack = [](NumberEditField* rate, QString& vore, double& rewe) {
        vore = rate ? rate->text() : Util::FormWaehrC(14.6);
        rewe = rate ? rate->value() : 14.6;
    };
    readBack(kvSatz, Variablen.Vore_KVSatz_01, Variablen.Rewe_KVSatz_01);
    readBack(kvSatzG, Variablen.Vore_KVSatzG_01, Variablen.Rewe_KVSatzG_01);

    // The statutory contribution of the start year (6 x January + 6 x July); an
    // "individuell" amount stays as the adviser typed it.
    MainWindow()->applyPensionContributions();

    MainWindow()->Tarifergebnisse_löschen();
    // Remembering the text last marks the date as handled; leaving the field again with the same
    // text stops at the first test.
    Variablen.Vore_VersBeg_01 = boxe_VersBeg_01->text();
    MainWindow()->Aktualisieren();
    update();
}

// ---- provider, tariff, rates ---------------------------------------------------------------

void TabModelle::runTariffCalculation()
{
    // Covers the two providers with a calculation of their own. With any other provider in
    // Variablen nothing is computed and the displayed values stay as they are.
    if (isProvider(u"Brenhall"))
        Tarife::TarifberechnungBrenhall(QStringLiteral("intern"));
    else if (isProvider(u"Korbelia"))
        Tarife::TarifberechnungKorbelia(ZelvBASIS::Pot_Beitrag, ZelvBASIS::Dyn_BeitragErst);
}

// Changes which interest rate the displayed pension is based on. No model or tariff run is needed:
// TarifergebnisseZeigen picks the values for the chosen performance and rate.
void TabModelle::Comb_erbrMRmZ_01_Change()
{
    const QString text = Comb_erbrMRmZ_01->currentText();
    if (Variablen.Start == 1 || text == Variablen.Vore_erbrMRmZ_01)
        return;
    const WaitCursor wait(this);
    Variablen.Rewe_erbrMRmZ_01 = Util::AusleseC(text);
    // Counts from 1 while list rows count from 0, so "3,20%" in row 1 gives 2.
    Variablen.RZ = Comb_erbrMRmZ_01->currentIndex() + 1;
    Tarife::TarifergebnisseZeigen(VariablenState::ZinsNr(Variablen.Rewe_WEAusw_01), Variablen.RZ);
    // Keeps the same list in the payment-plan window on the same row. Qt emits no change signal
    // when a list is set to the row it already has, so two lists that agree do not set each other
    // off.
    if (auto* twin = Einzahlungen()->tEinzahlungen->controls.find<QComboBox>(u"Comb_erbrMRmZ_01"))
        twin->setCurrentIndex(Comb_erbrMRmZ_01->currentIndex());
    Variablen.Vore_erbrMRmZ_01 = Comb_erbrMRmZ_01->currentText();
}

void TabModelle::Comb_WEAusw_01_Change()
{
    if (Variablen.Start == 1)
        return;
    const WaitCursor wait(this);
    const QString text = Comb_WEAusw_01->currentText();
    // The last character is the percent sign: "6,0%" is cut to "6,0" and then read as a number.
    Variablen.Rewe_WEAusw_01 = Util::AusleseC(text.chopped(1));
    // Recalculates when a tariff result is on display. isVisibleTo asks whether the box would show
    // inside this tab, so the answer does not depend on whether the tab is in front.
    if (boxa_errbMR_01->isVisibleTo(this))
        runTariffCalculation();
    Variablen.Vore_WEAusw_01 = Comb_WEAusw_01->currentText();
}

// A different tariff or provider brings different limits. They are read before Aktualisieren, so
// that a contribution now too low is raised before the new calculation.
void TabModelle::Comb_TarifProdG_Change(QComboBox* list)
{
    if (Variablen.Start == 1)
        return;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    MainWindow()->Tarifergebnisse_löschen();
    readTariffLimits();
    MainWindow()->Aktualisieren();
    (list == Comb_Tarif_01 ? Variablen.Vore_Tarif_01 : Variablen.Vore_ProdG_01) = list->currentText();
}

// Potential and Dynamik depend on this option. With "Nein" their group is disabled, and a tick on
// either of them moves to Individuell, so the user is not left without a model.
void TabModelle::Comb_AltEink_01_Change()
{
    if (Variablen.Start == 1)
        return;
    const QString text = Comb_AltEink_01->currentText();
    if (text == u"Nein") {
        // If neither box is ticked, Individuell keeps its state: a form without a chosen model
        // stays without one.
        if (Chec_BasPot_01->Value || Chec_BasDyn_01->Value) {
            const StartGuard filling;
            Chec_BasPot_01->Value = false;
            Chec_BasDyn_01->Value = false;
            Chec_BasisR_01->Value = true;
        }
        Chec_BasPot_01->Value = false;
        Chec_BasDyn_01->Value = false;
        // The values were set directly on the boxes, so the repaint has to be asked for here.
        for (CheckboxControl* box : {Chec_BasPot_01, Chec_BasDyn_01, Chec_BasisR_01})
            box->update();
        ModPotDyn->setEnabled(false);
    } else {
        ModPotDyn->setEnabled(true);
    }
    // The results are discarded only if the text really differs from the remembered one; enabling
    // the group and the final refresh happen either way.
    if (text != Variablen.vore_AltEink_01) {
        Variablen.EinkommenBerechnet = false;
        Variablen.MorvikBerechnet = false;
        Variablen.TarifBerechnet = false;
        MainWindow()->Tarifergebnisse_löschen();
    }
    MainWindow()->Aktualisieren();
    Variablen.vore_AltEink_01 = Comb_AltEink_01->currentText();  // the offer test may have set "Nein"
}

void TabModelle::Comb_BRueck_01_Change()
{
    if (Comb_BRueck_01->currentIndex() != Variablen.Vore_BRueck_01)
        Variablen.Vore_BRueck_01 = Comb_BRueck_01->currentIndex();
}

// Runs whenever showSums writes a new subsidy. A negative amount is replaced by the currency text
// of the same value; zero and positive amounts stay as the field formats them.
void TabModelle::boxa_StFoerd_01_ValueChanged(double value)
{
    if (value < 0)
        boxa_StFoerd_01->setText(Util::FormWaehrC(value));
}

void TabModelle::Comm_TrfRech_01_Action()
{
    const WaitCursor wait(this);
    // Opens the page under the address currently set, which is the default unless
    // setTarifrechnerAdresse was given another one.
    platform::Launcher::showPage(tarifrechner);
}

void TabModelle::Comm_TrfErg_01_Action()
{
    // Tests the offer first, so an incomplete one ends here without a wait cursor and without a
    // calculation.
    if (!PageRun::offerReady())
        return;
    const WaitCursor wait(this);
    runTariffCalculation();
}

// ---- navigation and saving ----------------------------------------------------------------

void TabModelle::Comm_IndEinz_01_Action() { showPaymentPlan(); }

// Index 1 is the income tab, whose own forward button leads to index 2.
void TabModelle::Comm_Zurück_04_Action() { MainWindow()->TabPanel1->setCurrentIndex(1); }

void TabModelle::Comm_Beenden_03_Action() { MainWindow()->close(); }

void TabModelle::Comm_Beenden_011_Action()
{
    // repaint draws at once, while update would wait for the event loop, which is not reached
    // until the saving and its prompt are done.
    repaint();
    const WaitCursor wait(this);
    saveOfferAfterMemoPrompt();
}

// The last call decides, so the focus ends on the contract start. An exception thrown on the way
// is shown as a message and does not leave the event handler.
void TabModelle::Event_Activate()
{
    try {
        Comb_Tarif_01->setFocus();
        Comb_ZW_01->setFocus();
        boxe_VersBeg_01->setFocus();
    } catch (const std::exception& e) {
        platform::Messages::show(QString::fromUtf8(e.what()));
    }
}

// Qt sends this event when the window becomes active and also when it stops being active. The test
// for isActiveWindow lets the first case through, and isVisible leaves the focus alone while
// another tab is in front.
void TabModelle::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Event_Activate();
}

// ---- colours ------------------------------------------------------------------------------

void TabModelle::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    // The model boxes are title bars and get the two colours the other way round from the captions
    // below.
    for (CheckboxControl* box : {Chec_BasPot_01, Chec_BasDyn_01, Chec_BasisR_01}) {
        box->BackgroundColor = c2;
        box->TextColor = c1;
    }
    Util::SetColor(ModPotDyn, c2);
    Util::SetColor(ModInd, c2);
    // Labels are found by name, and a name without a text label behind it is skipped. A new
    // caption follows the colour scheme only if it is entered in schemeLabels.
    for (const char* name : schemeLabels)
        if (auto* label = controls.find<TextControl>(QString::fromUtf8(name))) {
            label->BackgroundColor = c1;
            label->TextColor = c2;
        }
    update();
}
