/*
 * Builds the page for further tax details and turns each entry on it into shared state and a
 * recalculation. A table of rows creates the controls, and member pointers and lookups by name
 * then reach them. An amount entered goes to one common handler, which finds the field's table row
 * and runs the steps of its shape; the pull-downs that client and spouse both have share handlers
 * too. Values, remembered entries and the computed flags live in Variablen. Handlers for amounts
 * and rows do nothing while Variablen.Start is 1, and record an entry as remembered after acting
 * on it.
 */
#include "input/TabSteuer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/NumberEntry.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/KV_Ermittlung.h"
#include "input/TabEinkommen.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "results/Steuerergebnis.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

namespace {
using Form::Kind;

using namespace Form::Colour;

// Shared by the client's and the spouse's list. Two of the texts are also looked up in code:
// socialInsuranceChanged searches for "Keine" and pensionKindChanged compares with "individuell",
// so rewording them here means rewording them there.
const char* const grvRows = "Normalbeitrag|Regelbeitrag|1/2 Regelbeitrag|Mindestbeitrag|Höchstbeitrag|individuell|Keine";
// The row number carries the value: Comb_Kindfrei_01_Change takes half of it, so row 3 ("1,5")
// gives 1.5. The list has to start at zero and go up in halves without a gap.
const char* const kindfreiRows = "0,0|0,5|1,0|1,5|2,0|2,5|3,0|3,5|4,0|4,5|5,0|5,5|6,0|6,5|7,0";

// Tab positions: the container's index × 1000; a frame's controls follow the frame.
// Labels and frames take no focus and carry none.
constexpr int tab(int i) { return i * 1000; }
// spouseTab(1) is 5121, so the spouse's controls come after tab(4), the client's social insurance
// list, and before tab(6), the client's pension list. The offset has to stay below 880 or the
// numbers run into tab(6).
constexpr int spouseTab(int i) { return tab(5) + 120 + i; }
// detailTab(1) is 9111 and detailTab(16) is 9126, which places the detail fields between tab(8)
// and tab(10).
constexpr int detailTab(int i) { return tab(9) + 110 + i; }

// The name is the key by which the binds, the lookups and amountFields reach a control, so
// renaming a row means renaming it there too. Rows inside a frame name it as parent, stand after
// it and still give their position on the page: the spouse's captions start at 524, just inside
// the group that starts at 517.
const Form::Row formRows[] = {
    {.name = "Labt_Steuer_01", .kind = Kind::StaticText, .left = 20, .top = 6, .width = 480, .height = 53, .text = "Weitere Angaben - \nErweiterte Einkommenserfassung", .fontSize = 18, .bold = true, .textColor = Black},
    {.name = "Labv_KiStpfl_01", .kind = Kind::TextLabel, .left = 20, .top = 71, .width = 291, .height = 20, .text = "Kirchensteuerpflichtig", .fontSize = 11, .textColor = Black, .background = White, .disabled = true},
    {.name = "Comb_KiStpfl_01", .kind = Kind::Popup, .left = 435, .top = 71, .width = 66, .height = 20, .text = "Ja|Nein", .fontSize = 11, .tabOrder = tab(2)},
    {.name = "Labv_SozPfl_01", .kind = Kind::TextLabel, .left = 20, .top = 96, .width = 291, .height = 20, .text = "Sozialversicherungspflichtig", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Comb_Sozpfl_01", .kind = Kind::Popup, .left = 435, .top = 96, .width = 66, .height = 20, .text = "Ja|Nein", .fontSize = 11, .tabOrder = tab(4)},
    {.name = "Labv_ArtGRV_01", .kind = Kind::TextLabel, .left = 20, .top = 121, .width = 291, .height = 20, .text = "Art der Gesetzlichen Rentenversicherung", .fontSize = 11, .textColor = Black, .background = White, .disabled = true},
    {.name = "Comb_ArtGRV_01", .kind = Kind::Popup, .left = 317, .top = 121, .width = 184, .height = 20, .text = grvRows, .fontSize = 11, .tabOrder = tab(6)},
    {.name = "Labv_ArtKV_01", .kind = Kind::TextLabel, .left = 20, .top = 146, .width = 291, .height = 20, .text = "Art der Krankenversicherung", .fontSize = 11, .textColor = Black, .background = White, .disabled = true},
    {.name = "boxe_KVSatz_01", .kind = Kind::NumberField, .left = 317, .top = 146, .width = 44, .height = 20, .text = "14,6", .fontSize = 11, .textColor = Black, .disabled = true, .tabOrder = tab(8), .decimals = 1},
    {.name = "Labn_KVSatz_01", .kind = Kind::TextLabel, .left = 365, .top = 146, .width = 18, .height = 20, .text = "%", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Comb_ArtKV_01", .kind = Kind::Popup, .left = 395, .top = 146, .width = 106, .height = 20, .text = "gesetzlich|privat", .fontSize = 11, .tabOrder = tab(10)},
    {.name = "Labv_KVZPro_01", .kind = Kind::TextLabel, .left = 20, .top = 172, .width = 291, .height = 20, .text = "Zuschlag der Krankenkasse", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_KVZPro_01", .kind = Kind::NumberField, .left = 435, .top = 172, .width = 36, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(59)},
    {.name = "Labn_KVZPro_01", .kind = Kind::TextLabel, .left = 483, .top = 172, .width = 18, .height = 20, .text = "%", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_KVPVBtrG_01", .kind = Kind::TextLabel, .left = 20, .top = 197, .width = 291, .height = 20, .text = "Jährlicher Gesamtbeitrag priv. KV/PV", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_KVPVBtrG_01", .kind = Kind::NumberField, .left = 395, .top = 197, .width = 76, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(12)},
    {.name = "Labn_KVPVBtrG_01", .kind = Kind::TextLabel, .left = 483, .top = 197, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_AGZUKVPV_01", .kind = Kind::TextLabel, .left = 20, .top = 222, .width = 291, .height = 20, .text = "Jährlicher steuerfreier AG-Zuschuss", .fontSize = 11, .textColor = Black, .background = White, .disabled = true},
    {.name = "boxe_AGZUKVPV_01", .kind = Kind::NumberField, .left = 395, .top = 222, .width = 76, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(15)},
    {.name = "Labn_AGZUKVPV_01", .kind = Kind::TextLabel, .left = 483, .top = 222, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Comm_KVPVBtrE_01", .kind = Kind::Button, .left = 365, .top = 240, .width = 26, .height = 35, .hidden = true},
    {.name = "Labv_KVPVBasis_01", .kind = Kind::TextLabel, .left = 20, .top = 247, .width = 291, .height = 20, .text = "Jährlicher Basisaufwand private KV/PV", .fontSize = 11, .textColor = Black, .background = White, .disabled = true},
    {.name = "Comm_KindEZ_0111", .kind = Kind::Button, .left = 316, .top = 245, .width = 40, .height = 25, .text = "?", .textColor = Black, .tabOrder = tab(19)},
    {.name = "boxe_KVPVBasis_01", .kind = Kind::NumberField, .left = 395, .top = 247, .width = 76, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(20)},
    {.name = "Labn_KVPVBasis_01", .kind = Kind::TextLabel, .left = 483, .top = 247, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Laba_Basis_01", .kind = Kind::TextLabel, .left = 513, .top = 247, .width = 490, .height = 21, .text = "Der für die EKSt 2016 zu berücksichtigende Eigenaufwand beträgt", .fontSize = 11, .textColor = White, .background = Green},
    {.name = "Comm_KindEZ_011", .kind = Kind::Button, .left = 461, .top = 278, .width = 40, .height = 25, .text = "?", .textColor = Black, .tabOrder = tab(24)},
    {.name = "Labv_Kindfrei_01", .kind = Kind::TextLabel, .left = 20, .top = 281, .width = 291, .height = 20, .text = "Kinderfreibeträge", .fontSize = 11, .textColor = Black, .background = White, .disabled = true},
    {.name = "Comb_Kindfrei_01", .kind = Kind::Popup, .left = 395, .top = 281, .width = 58, .height = 20, .text = kindfreiRows, .fontSize = 11, .tabOrder = tab(23)},
    {.name = "Chec_PVKinder_01", .kind = Kind::CheckBox, .left = 20, .top = 311, .width = 481, .height = 22, .text = "Kinder erzogen (eigene/adoptierte Kinder oder Stiefkinder)", .fontSize = 11, .textColor = White, .background = Black, .tabOrder = tab(25)},
    {.name = "Labv_StbAV_01", .kind = Kind::TextLabel, .left = 20, .top = 346, .width = 291, .height = 20, .text = "Steuerrechtlicher Abzug durch bAV", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_StbAV_01", .kind = Kind::NumberField, .left = 395, .top = 346, .width = 76, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(27)},
    {.name = "Labn_StbAV_01", .kind = Kind::TextLabel, .left = 483, .top = 346, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_SVbAV_01", .kind = Kind::TextLabel, .left = 20, .top = 371, .width = 291, .height = 20, .text = "Sozialvers.-rechtlicher Abzug bAV", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_SVbAV_01", .kind = Kind::NumberField, .left = 395, .top = 371, .width = 76, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(30)},
    {.name = "Labn_SVbAV_01", .kind = Kind::TextLabel, .left = 483, .top = 371, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Comm_KindEZ_01111", .kind = Kind::Button, .left = 317, .top = 462, .width = 40, .height = 25, .text = "?", .textColor = Black, .tabOrder = tab(33)},
    {.name = "Comb_ArtVorsA_01", .kind = Kind::Popup, .left = 20, .top = 464, .width = 291, .height = 20, .text = "Summe sonstiger ansetzbarer Vorsorgeaufwendungen|Sonstige Vorsorgeaufwendungen detailliert", .fontSize = 11, .tabOrder = tab(32)},
    {.name = "boxe_SonsVors_01", .kind = Kind::NumberField, .left = 395, .top = 464, .width = 75, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(34)},
    {.name = "Labn_SonsVors_01", .kind = Kind::TextLabel, .left = 482, .top = 464, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_Werbkost_01", .kind = Kind::TextLabel, .left = 20, .top = 565, .width = 291, .height = 20, .text = "Ansetzbare Werbungskosten", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_Werbkost_01", .kind = Kind::NumberField, .left = 317, .top = 565, .width = 154, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(37)},
    {.name = "Labn_Werbkost_01", .kind = Kind::TextLabel, .left = 483, .top = 565, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_SonstEK_01", .kind = Kind::TextLabel, .left = 20, .top = 590, .width = 291, .height = 20, .text = "Sonstige Einkünfte", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_SonstEK_01", .kind = Kind::NumberField, .left = 317, .top = 590, .width = 154, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(40)},
    {.name = "Labn_SonstEK_01", .kind = Kind::TextLabel, .left = 483, .top = 590, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "boxa_SpSt_01", .kind = Kind::TextLabel, .left = 770, .top = 597, .width = 45, .height = 28, .fontSize = 18, .bold = true, .textColor = Green, .background = Mint, .align = 1, .disabled = true},
    {.name = "Labn_SpSt_01", .kind = Kind::TextLabel, .left = 827, .top = 597, .width = 27, .height = 28, .text = "%", .fontSize = 18, .bold = true, .textColor = Black, .background = White, .align = 1},
    {.name = "Comm_KindEZ_01", .kind = Kind::Button, .left = 869, .top = 597, .width = 40, .height = 25, .text = "?", .textColor = Black, .tabOrder = tab(44)},
    {.name = "Labv_SpSt_01", .kind = Kind::StaticText, .left = 536, .top = 602, .width = 208, .height = 21, .text = "Spitzensteuersatz", .fontSize = 14, .bold = true, .textColor = Black, .align = 2},
    {.name = "Labv_Hinzu_01", .kind = Kind::TextLabel, .left = 20, .top = 615, .width = 291, .height = 20, .text = "Hinzurechnungsbetrag / Geldwerter Vorteil", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_Hinzu_01", .kind = Kind::NumberField, .left = 317, .top = 615, .width = 154, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(47)},
    {.name = "Labn_Hinzu_01", .kind = Kind::TextLabel, .left = 483, .top = 615, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_Freib_01", .kind = Kind::TextLabel, .left = 20, .top = 640, .width = 291, .height = 20, .text = "Abzugs- / Freibetrag", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_Freib_01", .kind = Kind::NumberField, .left = 317, .top = 640, .width = 154, .height = 20, .fontSize = 11, .textColor = Black, .tabOrder = tab(50)},
    {.name = "Labn_Freib_01", .kind = Kind::TextLabel, .left = 483, .top = 640, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_ZvE_01", .kind = Kind::TextLabel, .left = 20, .top = 665, .width = 291, .height = 20, .text = "Zu versteuerndes Einkommen", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_ZVE_01", .kind = Kind::NumberField, .left = 317, .top = 665, .width = 154, .height = 20, .fontSize = 11, .textColor = Black, .disabled = true, .tabOrder = tab(53)},
    {.name = "Labn_zvE_01", .kind = Kind::TextLabel, .left = 483, .top = 665, .width = 18, .height = 20, .text = "€", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Comm_Details_01", .kind = Kind::Button, .left = 671, .top = 676, .width = 110, .height = 32, .text = "Details", .textColor = Black, .background = Mint, .tabOrder = tab(62)},
    {.name = "Comm_Zurück_03", .kind = Kind::Button, .left = 893, .top = 676, .width = 110, .height = 32, .text = "Zurück", .textColor = Black, .background = Mint, .tabOrder = tab(61)},

    // The spouse's group, shown and hidden as a whole by the spouse switch.
    {.name = "Rect_Gatte_01", .kind = Kind::Rect, .left = 513, .top = 71, .width = 511, .height = 132, .background = White},
    // Inset from the frame, so the frame's line runs clear of the caption.
    {.name = "AngGatte3", .kind = Kind::Group, .left = 517, .top = 74, .width = 495, .height = 127, .text = "Angaben zum Ehegatten", .parent = "Rect_Gatte_01"},
    {.name = "Labv_SozPflG_01", .kind = Kind::TextLabel, .left = 524, .top = 99, .width = 291, .height = 20, .text = "Sozialversicherungspflichtig", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Comb_SozpflG_01", .kind = Kind::Popup, .left = 939, .top = 99, .width = 66, .height = 20, .text = "Ja|Nein", .parent = "AngGatte3", .fontSize = 11, .tabOrder = spouseTab(1)},
    {.name = "Labv_ArtGRVG_01", .kind = Kind::TextLabel, .left = 524, .top = 124, .width = 291, .height = 20, .text = "Art der Gesetzlichen Rentenversicherung", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Comb_ArtGRVG_01", .kind = Kind::Popup, .left = 821, .top = 124, .width = 184, .height = 20, .text = grvRows, .parent = "AngGatte3", .fontSize = 11, .tabOrder = spouseTab(3)},
    {.name = "Labv_ArtKVG_01", .kind = Kind::TextLabel, .left = 524, .top = 149, .width = 291, .height = 20, .text = "Art der Krankenversicherung", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_KVSatzG_01", .kind = Kind::NumberField, .left = 821, .top = 149, .width = 44, .height = 20, .text = "14,6", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .disabled = true, .tabOrder = spouseTab(5), .decimals = 1},
    {.name = "Labn_KVSatzG_01", .kind = Kind::TextLabel, .left = 869, .top = 149, .width = 18, .height = 20, .text = "%", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Comb_ArtKVG_01", .kind = Kind::Popup, .left = 899, .top = 149, .width = 106, .height = 20, .text = "gesetzlich|privat", .parent = "AngGatte3", .fontSize = 11, .tabOrder = spouseTab(7)},
    {.name = "Labv_KVZProG_01", .kind = Kind::TextLabel, .left = 524, .top = 174, .width = 291, .height = 20, .text = "Zuschlag der Krankenkasse", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_KVZProG_01", .kind = Kind::NumberField, .left = 939, .top = 174, .width = 36, .height = 20, .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .tabOrder = spouseTab(9)},
    {.name = "Labn_KVZProG_01", .kind = Kind::TextLabel, .left = 987, .top = 174, .width = 18, .height = 20, .text = "%", .parent = "AngGatte3", .fontSize = 11, .textColor = Black, .background = White, .align = 1},

    // The six other provision expenses in detail; shown for the detailed entry.
    {.name = "RectVADEt", .kind = Kind::Rect, .left = 513, .top = 393, .width = 503, .height = 162, .background = White, .hidden = true},
    {.name = "Labv_RVLVKap_01", .kind = Kind::TextLabel, .left = 524, .top = 401, .width = 291, .height = 20, .text = "Beiträge für RV/KV vor 2005 mit Kap.-wahlrecht", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_RVLVKap_01", .kind = Kind::NumberField, .left = 821, .top = 401, .width = 152, .height = 20, .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .tabOrder = detailTab(1)},
    {.name = "Labn_RVLVKap_01", .kind = Kind::TextLabel, .left = 985, .top = 401, .width = 18, .height = 20, .text = "€", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_RVOKap_01", .kind = Kind::TextLabel, .left = 524, .top = 426, .width = 291, .height = 20, .text = "Beiträge Rentenvers. ohne Kapitalwahlrecht", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_RVOKap_01", .kind = Kind::NumberField, .left = 821, .top = 426, .width = 152, .height = 20, .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .tabOrder = detailTab(4)},
    {.name = "Labn_RVOKap_01", .kind = Kind::TextLabel, .left = 985, .top = 426, .width = 18, .height = 20, .text = "€", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_Riester_01", .kind = Kind::TextLabel, .left = 524, .top = 451, .width = 291, .height = 20, .text = "Zusätzliche Altersvorsorge (z. B. Riester)", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_Riester_01", .kind = Kind::NumberField, .left = 821, .top = 451, .width = 152, .height = 20, .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .tabOrder = detailTab(7)},
    {.name = "Labn_Riester_01", .kind = Kind::TextLabel, .left = 985, .top = 451, .width = 18, .height = 20, .text = "€", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_HUR_01", .kind = Kind::TextLabel, .left = 524, .top = 476, .width = 291, .height = 20, .text = "Beiträge für Haftpflicht-, Unfall-, Risikovers.", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_HUR_01", .kind = Kind::NumberField, .left = 821, .top = 476, .width = 152, .height = 20, .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .tabOrder = detailTab(10)},
    {.name = "Labn_HUR_01", .kind = Kind::TextLabel, .left = 985, .top = 476, .width = 18, .height = 20, .text = "€", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_BtgAV_01", .kind = Kind::TextLabel, .left = 524, .top = 501, .width = 291, .height = 20, .text = "Beiträge für freiwillige Arbeitslosenvers.", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_BtgAV_01", .kind = Kind::NumberField, .left = 821, .top = 501, .width = 152, .height = 20, .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .tabOrder = detailTab(13)},
    {.name = "Labn_BtgAV_01", .kind = Kind::TextLabel, .left = 985, .top = 501, .width = 18, .height = 20, .text = "€", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_BtgBU_01", .kind = Kind::TextLabel, .left = 524, .top = 526, .width = 291, .height = 20, .text = "Beiträge für selbständige EU/BU-Vers.", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "boxe_BtgBU_01", .kind = Kind::NumberField, .left = 821, .top = 526, .width = 152, .height = 20, .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .tabOrder = detailTab(16)},
    {.name = "Labn_BtgBU_01", .kind = Kind::TextLabel, .left = 985, .top = 526, .width = 18, .height = 20, .text = "€", .parent = "RectVADEt", .fontSize = 11, .textColor = Black, .background = White, .align = 1},
};

// How an amount field takes over a new value.
enum class Shape {
    // Each shape has its own case in the switch of amountChanged, which has no default: a shape
    // added here without a case would store nothing.
    Store,          // text-gated: store, recalculate, remember
    Premium,        // text-gated total private premium: the estimator button and a hint
    Detail,         // start-gated detail of the other provision expenses: sum first
    Deduction,      // start-gated: taxable income derived afresh, store, recalculate
    Basis,          // text-gated basic share of the private premium, net of the employer's
    TakeOver,       // text-gated: store, take the shown taxable income over
    WorkExpenses,   // text-gated: at least the lump sum counts
    Allowance,      // text-gated: store, taxable income afresh
    TaxableIncome,  // text-gated: the taxable income itself and its top rate
};

// Ties a field's object name to the two members of the shared state that belong to it. The member
// pointers let a single handler read and write the right ones without a branch for each field.
struct AmountField {
    const char* name;
    double VariablenState::*value;
    QString VariablenState::*remembered;  // null: gated on Start alone
    Shape shape;
};

// Holds one row for each number field of formRows, and connectHandlers connects exactly the fields
// listed here. A number field added to the form needs a row in this table as well, or what is
// typed into it reaches no handler.
const AmountField amountFields[] = {
    {"boxe_KVZPro_01", &VariablenState::Rewe_KVZPro_01, &VariablenState::vore_KVZPro_01, Shape::Store},
    {"boxe_KVZProG_01", &VariablenState::Rewe_KVZProG_01, &VariablenState::vore_KVZProG_01, Shape::Store},
    {"boxe_KVSatzG_01", &VariablenState::Rewe_KVSatzG_01, &VariablenState::Vore_KVSatzG_01, Shape::Store},
    {"boxe_KVPVBtrG_01", &VariablenState::Rewe_KVPVBtrG_01, &VariablenState::Vore_KVPVBtrG_01, Shape::Premium},
    {"boxe_RVLVKap_01", &VariablenState::Rewe_RVLVKap_01, nullptr, Shape::Detail},
    {"boxe_RVOKap_01", &VariablenState::Rewe_RVOKap_01, nullptr, Shape::Detail},
    {"boxe_Riester_01", &VariablenState::Rewe_Riester_01, nullptr, Shape::Detail},
    {"boxe_HUR_01", &VariablenState::Rewe_HUR_01, nullptr, Shape::Detail},
    {"boxe_BtgAV_01", &VariablenState::Rewe_BtgAV_01, nullptr, Shape::Detail},
    {"boxe_BtgBU_01", &VariablenState::Rewe_BtgBU_01, nullptr, Shape::Detail},
    {"boxe_AGZUKVPV_01", &VariablenState::Rewe_AGZUKVPV_01, nullptr, Shape::Deduction},
    {"boxe_StbAV_01", &VariablenState::Rewe_StbAV_01, nullptr, Shape::Deduction},
    {"boxe_SVbAV_01", &VariablenState::Rewe_SVbAV_01, nullptr, Shape::Deduction},
    {"boxe_Werbkost_01", &VariablenState::Rewe_Werbkost_01, &VariablenState::vore_werbkost_01, Shape::WorkExpenses},
    {"boxe_KVPVBasis_01", &VariablenState::Rewe_KVPVBasis_01, &VariablenState::vore_KVPVBasis_01, Shape::Basis},
    {"boxe_SonsVors_01", &VariablenState::Rewe_SonsVors_01, &VariablenState::vore_SonsVors_01, Shape::TakeOver},
    {"boxe_SonstEK_01", &VariablenState::Rewe_SonstEK_01, &VariablenState::vore_SonstEK_01, Shape::TakeOver},
    {"boxe_Hinzu_01", &VariablenState::Rewe_Hinzu_01, &VariablenState::Vore_Hinzu_01, Shape::TakeOver},
    {"boxe_KVSatz_01", &VariablenState::Rewe_KVSatz_01, &VariablenState::Vore_KVSatz_01, Shape::Store},
    {"boxe_ZVE_01", &VariablenState::Rewe_ZVE_01, &VariablenState::vore_ZVE_01, Shape::TaxableIncome},
    {"boxe_Freib_01", &VariablenState::Rewe_Freib_01, &VariablenState::vore_Freib_01, Shape::Allowance},
};

// Finds a field's table row by its object name, ignoring case; null means the name is not an
// amount field, and amountChanged then leaves the change alone.
const AmountField* amountField(QStringView name)
{
    // The names are read as Latin-1 here and as UTF-8 when connectHandlers looks them up. The two
    // readings agree for ASCII alone, so the names in the table must have no umlauts.
    for (const AmountField& f : amountFields)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Marks the three stages of results as not computed. Nothing is calculated here and the taxable
// income is left as it is; a handler that wants fresh figures starts the recalculation itself
// afterwards.
void clearComputedFlags()
{
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
}

// The taxable income is derived afresh and every result is stale.
void invalidate()
{
    // Zero discards the stored figure, so that an amount taken over earlier does not outlive a
    // change of its inputs. Handlers that want to keep the shown figure call clearComputedFlags
    // alone.
    Variablen.Rewe_ZVE_01 = 0;
    clearComputedFlags();
}

// A small pocket calculator for the estimator button.
QIcon calculatorIcon()
{
    // Drawn in the size that the constructor sets as the button's icon size, so the two have to
    // change together for the icon to stay unscaled. The half-pixel offsets put the one-pixel
    // outlines on whole pixels.
    QPixmap pm(18, 26);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x33, 0x33, 0x33));
    p.setBrush(QColor(0xE8, 0xE8, 0xE8));
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 25), 2, 2);
    p.setBrush(QColor(0xC8, 0xF0, 0xD0));
    p.drawRect(QRectF(3.5, 3.5, 11, 5));
    p.setBrush(QColor(0x55, 0x55, 0x55));
    // Twelve keys, four rows of three. The lowest row starts at 11.5 + 3 * 3.5 = 22 and ends at
    // 24, still inside the body, which ends at 25.5.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(3.5 + col * 4, 11.5 + row * 3.5, 2, 2));
    return QIcon(pm);
}

// Goes by the wording shown and not by the row number, so rows may change places as far as these
// checks go, but a reworded row no longer matches.
bool isText(const QComboBox* box, QStringView text) { return Util::GleicherText(box->currentText(), text); }
}  // namespace

// The order matters: the form is built first, then the members are bound, then the controls get
// their presets, and the handlers are connected last. Presets therefore do not count as entries
// and start no recalculation.
TabSteuer::TabSteuer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSteuer"));
    resize(1024, 720);
    // Fills the registry that the binds and lookups below draw on, so no bound member may be used
    // before this call and its own bind.
    Form::build(this, formRows, controls);
    ZELV_BIND(Comb_Sozpfl_01);
    ZELV_BIND(Comb_SozpflG_01);
    ZELV_BIND(Comb_ArtGRV_01);
    ZELV_BIND(Comb_ArtGRVG_01);
    ZELV_BIND(Comb_ArtKV_01);
    ZELV_BIND(Comb_ArtKVG_01);
    ZELV_BIND(Comb_KiStpfl_01);
    ZELV_BIND(Comb_Kindfrei_01);
    ZELV_BIND(Comb_ArtVorsA_01);
    ZELV_BIND(Chec_PVKinder_01);
    ZELV_BIND(Rect_Gatte_01);
    ZELV_BIND(RectVADEt);
    ZELV_BIND(AngGatte3);
    ZELV_BIND(boxe_KVPVBasis_01);
    ZELV_BIND(boxe_KVPVBtrG_01);
    ZELV_BIND(boxe_ZVE_01);
    ZELV_BIND(boxe_Werbkost_01);
    ZELV_BIND(boxe_KVSatz_01);
    ZELV_BIND(boxe_KVSatzG_01);
    ZELV_BIND(boxe_KVZPro_01);
    ZELV_BIND(boxe_KVZProG_01);
    ZELV_BIND(boxe_AGZUKVPV_01);
    ZELV_BIND(boxe_StbAV_01);
    ZELV_BIND(boxe_SVbAV_01);
    ZELV_BIND(boxe_SonsVors_01);
    ZELV_BIND(boxe_SonstEK_01);
    ZELV_BIND(boxe_Hinzu_01);
    ZELV_BIND(boxe_Freib_01);
    ZELV_BIND(boxe_RVLVKap_01);
    ZELV_BIND(boxe_RVOKap_01);
    ZELV_BIND(boxe_Riester_01);
    ZELV_BIND(boxe_HUR_01);
    ZELV_BIND(boxe_BtgAV_01);
    ZELV_BIND(boxe_BtgBU_01);
    ZELV_BIND(boxa_SpSt_01);
    ZELV_BIND(Laba_Basis_01);
    ZELV_BIND(Labt_Steuer_01);
    ZELV_BIND(Labv_SpSt_01);
    ZELV_BIND(Comm_KindEZ_01);
    ZELV_BIND(Comm_KindEZ_011);
    ZELV_BIND(Comm_KindEZ_0111);
    ZELV_BIND(Comm_KindEZ_01111);
    ZELV_BIND(Comm_KVPVBtrE_01);
    ZELV_BIND(Comm_Details_01);
    ZELV_BIND(Comm_Zurück_03);

    for (QWidget* w : controls.inOrder())
        if (auto* field = qobject_cast<NumberEditField*>(w))
            field->setMaxLength(200);
    for (NumberEditField* rate : {boxe_KVSatz_01, boxe_KVSatzG_01})
        rate->setToolTip(QStringLiteral("Prozentsatz inkl."));
    for (NumberEditField* rate : {boxe_KVSatz_01, boxe_KVSatzG_01, boxe_KVZPro_01, boxe_KVZProG_01})
        rate->Limit = NumberEntry::RateLimit;
    // Other income and the addition amount may be negative (a loss, a deduction).
    for (NumberEditField* signedAmount : {boxe_SonstEK_01, boxe_Hinzu_01})
        signedAmount->MinusErlaubt = true;
    for (const char* name : {"Labv_ArtGRV_01", "Labv_ArtGRVG_01"})
        controls.find<TextControl>(QString::fromUtf8(name))->MultiLine = true;
    Comm_KVPVBtrE_01->setIcon(calculatorIcon());
    Comm_KVPVBtrE_01->setIconSize(QSize(18, 26));
    // The button takes no focus by click or by tab, so clicking it leaves the focus in the field
    // where the adviser was typing.
    Comm_KVPVBtrE_01->setFocusPolicy(Qt::NoFocus);
    // Replaces the green that the form row gives this label. SetColors passes the label over, so
    // the transparent background lasts through a change of colours.
    Laba_Basis_01->BackgroundColor = Qt::transparent;
    // Done before connectHandlers, so that choosing the first row does not run the change handlers
    // while the page is still being set up.
    for (QComboBox* box : {Comb_KiStpfl_01, Comb_Sozpfl_01, Comb_ArtGRV_01, Comb_ArtKV_01, Comb_Kindfrei_01,
                           Comb_ArtVorsA_01, Comb_SozpflG_01, Comb_ArtGRVG_01, Comb_ArtKVG_01})
        box->setCurrentIndex(0);

    auto find = [this](const char* name) { return controls.find(QString::fromUtf8(name)); };
    // The number, 1 for the client and 2 for the spouse, is also what the main window's pension
    // methods are given. The last list holds what is shown for statutory insurance and hidden for
    // private. Its widgets are used without a null check, so each name looked up has to exist in
    // formRows.
    sides[0] = {1, Comb_Sozpfl_01, Comb_ArtGRV_01, Comb_ArtKV_01,
                {boxe_KVSatz_01, find("Labn_KVSatz_01"), find("Labv_KVZPro_01"), boxe_KVZPro_01, find("Labn_KVZPro_01")}};
    sides[1] = {2, Comb_SozpflG_01, Comb_ArtGRVG_01, Comb_ArtKVG_01,
                {boxe_KVSatzG_01, find("Labn_KVSatzG_01"), find("Labv_KVZProG_01"), boxe_KVZProG_01,
                 find("Labn_KVZProG_01")}};
    // Needs both sides filled in, since it connects the pull-downs through them.
    connectHandlers();
    Event_Open();
}

// Meant to run once, from the constructor; a second run would connect everything twice and handle
// each entry twice. The handlers shared by several controls learn from sender() which one changed,
// so they have to be reached by a signal and not by a plain call.
void TabSteuer::connectHandlers()
{
    for (const AmountField& f : amountFields)
        connect(controls.find<NumberEditField>(QString::fromUtf8(f.name)), &NumberEditField::ValueChanged, this,
                &TabSteuer::amountChanged);
    // The two general rates are connected twice: ValueChanged stores the rate as with other
    // amounts, while Validate checks its range.
    for (NumberEditField* rate : {boxe_KVSatz_01, boxe_KVSatzG_01})
        connect(rate, &NumberEditField::Validate, this, &TabSteuer::rateValidate);
    // One set of handlers serves both persons; sideOf works out from the sending control whose
    // entry it was.
    for (const Side& side : sides) {
        connect(side.sozpfl, &QComboBox::currentIndexChanged, this, &TabSteuer::socialInsuranceChanged);
        connect(side.artGrv, &QComboBox::currentIndexChanged, this, &TabSteuer::pensionKindChanged);
        connect(side.artKv, &QComboBox::currentIndexChanged, this, &TabSteuer::healthInsuranceChanged);
    }
    // The lambdas drop the row number the signal carries. The handlers read the row from the
    // control, so they can also be called directly.
    connect(Comb_KiStpfl_01, &QComboBox::currentIndexChanged, this, [this] { Comb_KiStpfl_01_Change(); });
    connect(Comb_Kindfrei_01, &QComboBox::currentIndexChanged, this, [this] { Comb_Kindfrei_01_Change(); });
    connect(Comb_ArtVorsA_01, &QComboBox::currentIndexChanged, this, [this] { applyOtherProvisionEntry(); });
    connect(Chec_PVKinder_01, &CheckboxControl::Action, this, [this] { Chec_PVKinder_01_Action(); });

    connect(Comm_KindEZ_01111, &QPushButton::clicked, this, [] { MainWindow()->Hilfe_SonstigeVorsAuf(); });
    connect(Comm_KindEZ_0111, &QPushButton::clicked, this, [] { MainWindow()->Hilfe_Buerger(); });
    connect(Comm_KindEZ_011, &QPushButton::clicked, this, [] { MainWindow()->Hilfe_Kinderlos(); });
    connect(Comm_KindEZ_01, &QPushButton::clicked, this, [] { MainWindow()->Hilfe_SpitzSteuerSatz(); });
    connect(Comm_KVPVBtrE_01, &QPushButton::clicked, this, [this] { Comm_KVPVBtrE_01_Action(); });
    connect(Comm_Zurück_03, &QPushButton::clicked, this, [this] { Comm_Zurück_03_Action(); });
    connect(Comm_Details_01, &QPushButton::clicked, this, [] { Steuerergebnis()->showModally(); });
}

// Finds the sending field's row in amountFields, passes two gates, runs the steps of its shape and
// finally remembers the text. A call without a sending number field, such as a plain function
// call, ends at once.
void TabSteuer::amountChanged(double value)
{
    auto* field = qobject_cast<NumberEditField*>(sender());
    const AmountField* f = field ? amountField(field->objectName()) : nullptr;
    // While Start is 1 the change is dropped entirely: the text is not remembered either, so the
    // same text can still count as new later.
    if (!f || Variablen.Start == 1)
        return;
    // Compares the text as shown, not the number. If a recalculation writes the same text back
    // into the field, it ends here instead of starting another round.
    if (f->remembered && field->text() == Variablen.*(f->remembered))
        return;
    // The word "class" is needed because the function MainWindow() has the same name and hides the
    // type.
    class MainWindow* mw = MainWindow();
    switch (f->shape) {
    case Shape::Store:
        // The stored taxable income stays; just the results are marked as stale. They have to be
        // marked before the recalculation is started.
        clearComputedFlags();
        Variablen.*(f->value) = value;
        mw->RecalcWork();
        update();
        break;
    case Shape::Premium:
        // The estimator is offered only while there is a premium to estimate from; setting the
        // amount back to zero hides the button again.
        Comm_KVPVBtrE_01->setVisible(value > 0);
        // Shown at the first premium above zero. The flag is part of the shared state, so the hint
        // stays away until something clears the flag there.
        if (value > 0 && !Variablen.KVMeldung1) {
            platform::Messages::show(
                QStringLiteral("Bitte beachten Sie, dass nur der unter 'J. Eigenaufwand Grundversorgung private KV' "
                               "erfasste Betrag für die Steuerberechnung Relevanz hat. \n"
                               "Liegt Ihnen der Basis-Betrag der Krankenversicherung nicht vor, können Sie den "
                               "wahrscheinlichen Betrag durch Klick auf das Taschenrechnersymbol ermitteln lassen."));
            Variablen.KVMeldung1 = true;
        }
        Variablen.*(f->value) = value;
        clearComputedFlags();
        mw->Aktualisieren();
        break;
    case Shape::Detail:
        // Reads the six fields themselves and not the stored values, so the sum already contains
        // the new amount although it is stored a few lines below.
        SonstVABer();
        invalidate();
        Variablen.*(f->value) = value;
        mw->RecalcWork();
        break;
    case Shape::Deduction:
        // Clears the taxable income and the flags before the new amount is stored, so the
        // recalculation at the end starts from the inputs and not from an earlier result.
        invalidate();
        Variablen.*(f->value) = value;
        // The stored gross income leaves out the tax-free occupational pension contribution,
        // whichever of the two was entered first.
        if (field == boxe_StbAV_01)
            Variablen.Rewe_JBrutto_01 = mw->tEinkommen->boxe_JBrutto_01->value() - Variablen.Rewe_StbAV_01;
        // Comes after both the deduction and the reduced gross income are stored. With 50000 shown
        // as gross income and 2400 entered as tax deduction, 47600 is stored by this point.
        mw->applyPensionContributions();  // the client's income leaves out what is exempt
        mw->RecalcWork();
        break;
    case Shape::Basis:
        invalidate();
        // The field keeps the full amount while the state holds what is left after the employer's
        // share: 4800 entered with a stored share of 2000 gives 2800. The text remembered below is
        // that of the full amount.
        Variablen.Rewe_KVPVBasis_01 = value - Variablen.Rewe_AGZUKVPV_01;
        mw->RecalcWork();
        break;
    case Shape::TakeOver:
        Variablen.*(f->value) = value;
        // The addition has to be stored before this call and the call made before the
        // recalculation, or the contribution would be worked out from the previous addition.
        if (field == boxe_Hinzu_01)
            mw->applyPensionContributions();  // the addition counts in the contribution's income
        // Unlike the deductions, these entries do not reset the taxable income to zero: the amount
        // standing in its field is stored as the current one.
        takeOverTaxableIncome();
        mw->RecalcWork();
        break;
    case Shape::WorkExpenses:
        Variablen.Rewe_ZVE_01 = 0;
        // With a lump sum of 1000, an entry of 400 counts as 1000 and one of 1500 as 1500. An
        // empty or zero entry therefore counts as the lump sum too, while the field goes on
        // showing what was typed.
        Variablen.Rewe_Werbkost_01 = std::max(value, ZelvBASIS::D_PauschWerb);
        // The tax calculation has its own variable for the work expenses; it has to be set before
        // ZelvEK runs, or the two would differ.
        ZelvBASIS::D_Werbkost = Variablen.Rewe_Werbkost_01;
        clearComputedFlags();
        ZelvBASIS::ZelvEK();
        refreshTaxableIncome();
        mw->RecalcWork();
        break;
    case Shape::Allowance:
        Variablen.Rewe_ZVE_01 = 0;
        Variablen.*(f->value) = value;
        // Derives the taxable income through AktZVE, which resets the income flags but not the
        // tariff's. This case does not touch the tariff's flag either, so it stays as it was.
        refreshTaxableIncome();
        mw->RecalcWork();
        break;
    case Shape::TaxableIncome:
        taxableIncomeChanged(value);
        break;
    }
    // Read from the field again at the end, because the steps above may have rewritten it; what is
    // remembered is the text that now stands there. Fields without a remembered text skip this.
    if (f->remembered)
        Variablen.*(f->remembered) = field->text();
}

// Takes an entered taxable income as it is and works out the top tax rate for it. An entry of zero
// or less is no income of its own: the calculated D_ZVE is used in its place.
void TabSteuer::taxableIncomeChanged(double value)
{
    clearComputedFlags();
    if (value > 0) {
        Variablen.Rewe_ZVE_01 = value;
    } else {
        Variablen.Rewe_ZVE_01 = ZelvBASIS::D_ZVE;
        Variablen.vore_ZVE_01 = boxe_ZVE_01->text();
    }
    const TabPerson* person = MainWindow()->tPerson;
    // The tax function returns a fraction, hence the factor 100: 0.42 becomes 42. The year comes
    // from the contract start, the assessment and the federal state from what the person page
    // shows at this moment. Both stores above have to be done first, since the stored income is
    // what is taxed.
    const double rate = 100 * ZelvBASIS::Einkommensteuer(Variablen.Rewe_VersBeg_01.year(), Variablen.Rewe_ZVE_01,
                                                         isText(Comb_KiStpfl_01, u"Ja"), Variablen.Rewe_Kindfrei_01,
                                                         person->Comb_Veranl_01->currentText(),
                                                         person->Comb_BLand_01->currentText());
    boxa_SpSt_01->Text = Util::FormWaehrC(rate);
    MainWindow()->RecalcWork();
}

// Accepts 10 to 20 with both ends included; 9.9 or 20.1 is replaced by 14.6. The focus then goes
// back to the field so that the adviser can enter another rate.
void TabSteuer::rateValidate(double value)
{
    auto* field = qobject_cast<NumberEditField*>(sender());
    if (!field || (value >= 10 && value <= 20))
        return;
    field->SetValue(14.6);
    field->SetFocusLater();
    platform::Messages::show(
        QStringLiteral("Bitte geben Sie den Krankenversicherungssatz (keine Zuschläge) zwischen 10% und 20% vor!"));
}

// Copies the field into the state, text and number together. With the text remembered as well,
// amountChanged treats this same amount as already handled and does not take it for a new entry.
void TabSteuer::takeOverTaxableIncome()
{
    Variablen.vore_ZVE_01 = boxe_ZVE_01->text();
    Variablen.Rewe_ZVE_01 = boxe_ZVE_01->value();
}

// Goes the other way round: the income is derived first, written into the field and then read back
// from it, so field, number and remembered text agree afterwards.
void TabSteuer::refreshTaxableIncome()
{
    boxe_ZVE_01->SetValue(AktZVE());
    takeOverTaxableIncome();
}

// Falls back to the client for a control that belongs to neither side. That includes a null
// sender, so a handler called directly acts on the client.
const TabSteuer::Side& TabSteuer::sideOf(QObject* control) const
{
    for (const Side& side : sides)
        if (control == side.sozpfl || control == side.artGrv || control == side.artKv)
            return side;
    return sides[0];
}

// Does nothing when the row is the one already handled. The row is read again at the end, so what
// is remembered is the row the list shows after the recalculation.
void TabSteuer::Comb_KiStpfl_01_Change()
{
    const int row = Comb_KiStpfl_01->currentIndex();
    if (row == Variablen.Vore_KiStpfl_01 || Variablen.Start == 1)
        return;
    invalidate();
    MainWindow()->RecalcWork();
    Variablen.Vore_KiStpfl_01 = qint8(Comb_KiStpfl_01->currentIndex());
}

void TabSteuer::Comb_Kindfrei_01_Change()
{
    const int row = Comb_Kindfrei_01->currentIndex();
    if (row == Variablen.Vore_Kindfrei_01 || Variablen.Start == 1)
        return;
    // Child allowances mean children were raised; going back to none leaves the box.
    if (row > 0 && !Chec_PVKinder_01->Value) {
        // Set before the box itself: if ticking it raises Action, Chec_PVKinder_01_Action finds
        // the value already remembered and returns without clearing the flags.
        Variablen.Vore_PVKinder_01 = true;
        Chec_PVKinder_01->setvalue(true);
        update();
    }
    // Row 3 gives 1.5. The divisor has to stay 2.0, since a whole-number division would lose the
    // half. The value is stored before ZelvEK runs so that the calculation can use it.
    Variablen.Rewe_Kindfrei_01 = row / 2.0;
    ZelvBASIS::ZelvEK();
    // The income has just been calculated, so its flag is set, while the results that build on it
    // are marked as stale.
    Variablen.EinkommenBerechnet = true;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    takeOverTaxableIncome();
    Variablen.Vore_Kindfrei_01 = qint8(Comb_Kindfrei_01->currentIndex());
}

// Marks the results as stale but keeps the taxable income shown on the page, which is why it does
// not use invalidate. The comparison with the remembered value also absorbs a tick set by
// Comb_Kindfrei_01_Change.
void TabSteuer::Chec_PVKinder_01_Action()
{
    if (Chec_PVKinder_01->Value == Variablen.Vore_PVKinder_01 || Variablen.Start == 1)
        return;
    clearComputedFlags();
    takeOverTaxableIncome();
    Variablen.Vore_PVKinder_01 = Chec_PVKinder_01->Value;
}

// A change here also resets the same person's pension kind and health insurance. Each of those
// rows raises its own handler, which runs to its end before this one continues, so further
// recalculations may already have happened by the last call.
void TabSteuer::socialInsuranceChanged()
{
    const Side& side = sideOf(sender());
    // A reference to the person's own member, so the comparison here and the assignment at the end
    // work on the same one without asking again which person it is.
    qint32& remembered = side.person == 1 ? Variablen.Vore_SozPfl_01 : Variablen.Vore_SozPflG_01;
    const int row = side.sozpfl->currentIndex();
    if (row == remembered || Variablen.Start == 1)
        return;
    invalidate();
    // Searched by its text because the position in the list may change. If there is no such row,
    // findText gives -1 and the pension kind stays as it is.
    const int keine = side.artGrv->findText(QStringLiteral("Keine"));
    if (keine >= 0)
        side.artGrv->setCurrentIndex(keine);
    (side.person == 1 ? Variablen.Vore_ArtGRV_01 : Variablen.Vore_ArtGRVG_01) = side.artGrv->currentText();
    // Row 1 is "privat", taken by number here while healthInsuranceChanged asks for the text; the
    // order of the two rows has to stay.
    side.artKv->setCurrentIndex(1);
    MainWindow()->RecalcWork();
    // The spouse switch inside the recalculation may have set the row again.
    remembered = side.sozpfl->currentIndex();
}

// Remembers the text of the row and not its number, unlike the other lists. socialInsuranceChanged
// writes the same member, so both have to keep to the text.
void TabSteuer::pensionKindChanged()
{
    const Side& side = sideOf(sender());
    QString& remembered = side.person == 1 ? Variablen.Vore_ArtGRV_01 : Variablen.Vore_ArtGRVG_01;
    if (side.artGrv->currentText() == remembered || Variablen.Start == 1)
        return;
    invalidate();
    class MainWindow* mw = MainWindow();
    // Only an "individuell" contribution is typed by the adviser.
    NumberEditField* contribution = side.person == 1 ? mw->tEinkommen->boxe_GRV_01 : mw->tEinkommen->boxe_GRVG_01;
    contribution->setEnabled(isText(side.artGrv, u"individuell"));
    // The order counts: the contribution is dealt with for the new kind, then applied to the
    // person's income, and the refresh comes last so that it works with both.
    mw->GRVBer(side.person);
    mw->applyPensionContribution(side.person);  // the spouse's amount counts as shown, too
    mw->Aktualisieren();
    remembered = side.artGrv->currentText();
}

// Switches between a percentage rate and private insurance. Rates are shown or hidden twice, once
// for the row just chosen and once for the row that stands after the recalculation.
void TabSteuer::healthInsuranceChanged()
{
    const Side& side = sideOf(sender());
    qint32& remembered = side.person == 1 ? Variablen.Vore_ArtKV_01 : Variablen.Vore_ArtKVG_01;
    const int row = side.artKv->currentIndex();
    if (row == remembered || Variablen.Start == 1)
        return;
    Variablen.Rewe_ZVE_01 = 0;
    const bool privat = isText(side.artKv, u"privat");
    for (QWidget* w : side.rateGroup)
        w->setVisible(!privat);
    // For private insurance the client's stored rate becomes 0 while the hidden field keeps its
    // own. Going back to statutory insurance therefore brings the former rate back from the field.
    // The spouse's stored rate is not touched here.
    if (side.person == 1) {
        Variablen.Vore_KVSatz_01 = privat ? QStringLiteral("0,0 %") : boxe_KVSatz_01->text();
        Variablen.Rewe_KVSatz_01 = privat ? 0 : boxe_KVSatz_01->value();
    }
    clearComputedFlags();
    // A change for the client refreshes the whole main window and the tax result as well; one for
    // the spouse runs the recalculation alone.
    if (side.person == 1) {
        MainWindow()->Aktualisieren();
        Steuerergebnis()->Update();
    } else
        MainWindow()->RecalcWork();
    // The spouse switch inside the recalculation may have put the client's row back: the
    // rates and the remembered row follow the row the list ends on.
    const bool privatAtEnd = isText(side.artKv, u"privat");
    for (QWidget* w : side.rateGroup)
        w->setVisible(!privatAtEnd);
    remembered = side.artKv->currentIndex();
}

// Row 1 is the detailed entry. The sum is then locked, because SonstVABer fills it from the six
// detail fields; in row 0 it is typed directly. Switching back and forth hides or shows the
// details but clears no amount.
void TabSteuer::applyOtherProvisionEntry()
{
    const bool detailed = Comb_ArtVorsA_01->currentIndex() == 1;
    boxe_SonsVors_01->setEnabled(!detailed);
    RectVADEt->setVisible(detailed);
}

// Called at the end of the constructor, because the first row was chosen there before the handler
// was connected and so did not set the fields by itself.
void TabSteuer::Event_Open() { applyOtherProvisionEntry(); }

// Brings the page in line with what the other pages may have changed in the meantime: the taxable
// income is taken from its field, the top rate from the income page, and the rate groups follow
// the chosen insurance.
void TabSteuer::Event_Activate()
{
    takeOverTaxableIncome();
    boxa_SpSt_01->Text = MainWindow()->tEinkommen->boxe_SpSteuer_01->text();
    for (QWidget* w : sides[0].rateGroup)
        w->setVisible(!isText(Comb_ArtKV_01, u"privat"));
    // The spouse's row alone does not decide: with any value of Rewe_Veranl_01 other than 2 the
    // rates are set visible. They still lie within the spouse's frame, so they stay unseen while
    // that is hidden.
    const bool spousePrivate = isText(Comb_ArtKVG_01, u"privat") && Variablen.Rewe_Veranl_01 == 2;
    for (QWidget* w : sides[1].rateGroup)
        w->setVisible(!spousePrivate);
    // The same 14.6 stands as text in formRows and as the fallback in rateValidate; a new general
    // rate has to be entered in all of these places.
    boxe_KVSatz_01->SetValue(14.6);
    boxe_KVSatzG_01->SetValue(14.6);
    update();
}

// The estimator gets its remembered entries first and is updated from them before it opens, so it
// does not start out with old figures. The call returns when the window is closed.
void TabSteuer::Comm_KVPVBtrE_01_Action()
{
    class KV_Ermittlung* estimator = KV_Ermittlung();
    estimator->loadRemembered();
    estimator->UpdateNow();
    platform::Modal::run(estimator);
    // Closing ends the estimator; the next opening builds a fresh one.
    delete estimator;
}

void TabSteuer::Comm_Zurück_03_Action()
{
    Steuerergebnis()->Update();
    // Moving the focus hands a half-typed amount to its field's handler first.
    Comb_KiStpfl_01->setFocus(Qt::OtherFocusReason);
    // window() gives the page itself when it stands in no other window; in that case nothing is
    // closed.
    if (QWidget* w = window(); w != this)
        w->close();
}

// Adds up the detail fields as they stand on the page and writes the sum into the locked field.
void TabSteuer::SonstVABer()
{
    // The first amount counts at 88 percent, the others in full: 1000 there and 500 in one of the
    // others make 880 + 500 = 1380.
    const double sum = 0.88 * boxe_RVLVKap_01->value() + boxe_RVOKap_01->value() + boxe_BtgAV_01->value() +
                       boxe_BtgBU_01->value() + boxe_Riester_01->value() + boxe_HUR_01->value();
    boxe_SonsVors_01->setText(Util::FormWaehrC(sum));
    // Read back from the field and not taken from the sum, so the stored amount is the one shown
    // after formatting.
    Variablen.Rewe_SonsVors_01 = boxe_SonsVors_01->value();
}

// Returns the taxable income calculated from the inputs and, on the way, brings the top rate up to
// date here and on the income page. It replaces the stored income, so an amount typed by hand is
// lost when this runs.
double TabSteuer::AktZVE()
{
    // Computed afresh from the inputs as they stand, which leaves a tariff result theirs;
    // the entries that change them say so themselves.
    Variablen.Rewe_ZVE_01 = 0;
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    const bool churchTax = isText(Comb_KiStpfl_01, u"Ja");
    ZelvBASIS::ZelvEK();
    // Set after ZelvEK has run, because the income is current from here on. The flag is cleared
    // above so that the calculation does not start with an old result marked as valid.
    Variablen.EinkommenBerechnet = true;
    class MainWindow* mw = MainWindow();
    // Has to follow ZelvEK, since it taxes the income stored by then; before that the stored
    // income is the zero set above.
    const double rate = ZelvBASIS::Einkommensteuer(Variablen.Rewe_VersBeg_01.year(), Variablen.Rewe_ZVE_01, churchTax,
                                                   Variablen.Rewe_Kindfrei_01,
                                                   mw->tPerson->Comb_Veranl_01->currentText(),
                                                   mw->tPerson->Comb_BLand_01->currentText());
    // The income page's field gets the formatted rate and the label here copies its text, so both
    // pages show the same figure. Event_Activate copies from the same field.
    TextEditField* topRate = mw->tEinkommen->boxe_SpSteuer_01;
    topRate->setText(Util::FormWaehrC(rate * 100));
    boxa_SpSt_01->Text = topRate->text();
    update();
    return Variablen.Rewe_ZVE_01;
}

// Captions get c1 as background and c2 as text, while titles and frames use them the other way
// round. The third colour is not used.
void TabSteuer::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    for (QWidget* w : controls.inOrder()) {
        if (auto* label = qobject_cast<TextControl*>(w)) {
            // These two keep colours of their own: the top rate those of its form row, the basic
            // share's label the transparent background set in the constructor.
            if (label == boxa_SpSt_01 || label == Laba_Basis_01)
                continue;
            label->BackgroundColor = c1;
            label->TextColor = c2;
            label->update();
        }
    }
    Chec_PVKinder_01->BackgroundColor = c1;
    Chec_PVKinder_01->TextColor = c2;
    Chec_PVKinder_01->update();
    // Titles stand on the dark colour: the spouse's caption on its frame's fill.
    for (QWidget* title : {static_cast<QWidget*>(Labt_Steuer_01), static_cast<QWidget*>(Labv_SpSt_01),
                           static_cast<QWidget*>(AngGatte3)}) {
        // Works on a copy of the palette in which one colour is replaced, so the title's other
        // colours stay as they are.
        QPalette p = title->palette();
        p.setColor(QPalette::WindowText, c1);
        title->setPalette(p);
    }
    // The frames are filled with the colour that the captions use for their text, which is why the
    // titles above take c1: in c2 the spouse's caption would vanish against its frame.
    for (RectControl* frame : {RectVADEt, Rect_Gatte_01}) {
        frame->FillColor = c2;
        frame->update();
    }
}
