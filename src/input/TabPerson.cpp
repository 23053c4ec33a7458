#include "input/TabPerson.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"

namespace {
using Form::Kind;

// In tab order; the spouse's controls inside AngGatte1 come last.
const Form::Row formRows[] = {
    {.name = "Labv_Vorname_01", .kind = Kind::TextLabel, .left = 20, .top = 20, .width = 327, .height = 22, .text = "Vorname", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Vorname_01", .kind = Kind::TextField, .left = 359, .top = 20, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 0},
    {.name = "Labv_Name_01", .kind = Kind::TextLabel, .left = 20, .top = 58, .width = 327, .height = 22, .text = "Nachname", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Name_01", .kind = Kind::TextField, .left = 359, .top = 58, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 1},
    {.name = "Labv_Sex_01", .kind = Kind::TextLabel, .left = 20, .top = 96, .width = 327, .height = 22, .text = "Geschlecht", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_Sex_01", .kind = Kind::Popup, .left = 359, .top = 96, .width = 190, .height = 22, .text = "Mann|Frau", .tabOrder = 2},
    {.name = "Labv_Gebdat_01", .kind = Kind::TextLabel, .left = 20, .top = 134, .width = 327, .height = 22, .text = "Geburtsdatum", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Gebdat_01", .kind = Kind::DateField, .left = 475, .top = 134, .width = 74, .height = 22, .maxLength = 200, .tabOrder = 3},
    {.name = "Labv_FamStand_01", .kind = Kind::TextLabel, .left = 20, .top = 172, .width = 327, .height = 22, .text = "Familienstand", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_FamStand_01", .kind = Kind::Popup, .left = 359, .top = 172, .width = 190, .height = 22, .text = "ledig|verheiratet|geschieden|getrennt|verwitwet", .tabOrder = 4},
    {.name = "Labv_Strasse_01", .kind = Kind::TextLabel, .left = 20, .top = 210, .width = 327, .height = 22, .text = "Straße, Haus-Nr. / Postfach", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Strasse_01", .kind = Kind::TextField, .left = 359, .top = 210, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 5},
    {.name = "Labv_PLZ_01", .kind = Kind::TextLabel, .left = 20, .top = 248, .width = 327, .height = 22, .text = "Postleitzahl", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_PLZ_01", .kind = Kind::TextField, .left = 475, .top = 248, .width = 74, .height = 22, .maxLength = 5, .tabOrder = 6},
    {.name = "AngGatte1", .kind = Kind::Group, .left = 587, .top = 260, .width = 417, .height = 178, .text = "Angaben zum Ehegatten", .hidden = true},
    {.name = "Labv_Ort_01", .kind = Kind::TextLabel, .left = 20, .top = 286, .width = 327, .height = 22, .text = "Wohnort", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Ort_01", .kind = Kind::TextField, .left = 359, .top = 286, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 7},
    {.name = "Labv_Bland_01", .kind = Kind::TextLabel, .left = 20, .top = 324, .width = 327, .height = 22, .text = "Bundesland", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_BLand_01", .kind = Kind::Popup, .left = 359, .top = 324, .width = 190, .height = 22, .text = "Baden-Württemberg|Bayern|Berlin|Brandenburg|Bremen|Hamburg|Hessen|Mecklenburg-Vorpommern|Niedersachsen|Nordrhein-Westfalen|Rheinland-Pfalz|Saarland|Sachsen|Sachsen-Anhalt|Schleswig-Holstein|Thüringen", .tabOrder = 8},
    {.name = "Labv_Veranl_01", .kind = Kind::TextLabel, .left = 20, .top = 362, .width = 327, .height = 22, .text = "steuerliche Veranlagung", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_Veranl_01", .kind = Kind::Popup, .left = 359, .top = 362, .width = 190, .height = 22, .text = "Grundtabelle|Splitting", .tabOrder = 9},
    {.name = "Labv_BerufsGr_01", .kind = Kind::TextLabel, .left = 20, .top = 400, .width = 327, .height = 22, .text = "Berufsgruppe", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_BerufsGr_01", .kind = Kind::Popup, .left = 359, .top = 400, .width = 190, .height = 22, .text = "Arbeitnehmer|Beamter|SV-befr. GGF/Vorstand|SV-befr. GGF/Vorstand mit Zusage|Selbständiger", .tabOrder = 10},
    {.name = "Labv_Endalter_01", .kind = Kind::TextLabel, .left = 20, .top = 438, .width = 327, .height = 22, .text = "Rentenalter in Jahren", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Endalter_01", .kind = Kind::NumberField, .left = 518, .top = 438, .width = 31, .height = 22, .align = 1, .tabOrder = 11},
    {.name = "TestGröße12", .kind = Kind::Label, .left = 167, .top = 486, .width = 79, .height = 20, .text = "TestTextSize12", .fontSize = 12, .textColor = 0xD4D0C8, .hidden = true},
    {.name = "TestGröße14", .kind = Kind::Label, .left = 258, .top = 486, .width = 79, .height = 20, .text = "TestTextSize14", .fontSize = 14, .textColor = 0xD4D0C8, .hidden = true},
    {.name = "Comm_StandDat_01", .kind = Kind::Button, .left = 20, .top = 492, .width = 110, .height = 32, .text = "Standarddaten"},
    {.name = "Comm_Angebote_01", .kind = Kind::Button, .left = 142, .top = 492, .width = 110, .height = 32, .text = "Angebot laden"},
    {.name = "Comm_Test_01", .kind = Kind::Button, .left = 359, .top = 492, .width = 190, .height = 32, .text = "Testebene Günstigerregelung", .hidden = true},
    {.name = "Comm_Beenden_01", .kind = Kind::Button, .left = 772, .top = 492, .width = 110, .height = 32, .text = "Beenden"},
    {.name = "Comm_Weiter_01", .kind = Kind::Button, .left = 894, .top = 492, .width = 110, .height = 32, .text = "Weiter"},
    {.name = "TestGröße11", .kind = Kind::Label, .left = 187, .top = 506, .width = 79, .height = 20, .text = "TestTextSize11", .textColor = 0xD4D0C8, .hidden = true},
    {.name = "Labv_VornamG_01", .kind = Kind::TextLabel, .left = 606, .top = 295, .width = 168, .height = 22, .text = "Vorname", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_VornamG_01", .kind = Kind::TextField, .left = 795, .top = 295, .width = 190, .height = 22, .parent = "AngGatte1", .maxLength = 200, .tabOrder = 12},
    {.name = "Labv_NameG_01", .kind = Kind::TextLabel, .left = 606, .top = 330, .width = 168, .height = 22, .text = "Nachname", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_NameG_01", .kind = Kind::TextField, .left = 795, .top = 330, .width = 190, .height = 22, .parent = "AngGatte1", .maxLength = 200, .tabOrder = 13},
    {.name = "Labv_GebdatG_01", .kind = Kind::TextLabel, .left = 606, .top = 365, .width = 168, .height = 22, .text = "Geburtsdatum", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_GebdatG_01", .kind = Kind::DateField, .left = 895, .top = 365, .width = 90, .height = 22, .parent = "AngGatte1", .maxLength = 200, .tabOrder = 14},
    {.name = "Labv_BerufsGG_01", .kind = Kind::TextLabel, .left = 606, .top = 401, .width = 168, .height = 22, .text = "Berufsgruppe", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_BerufsGG_01", .kind = Kind::Popup, .left = 795, .top = 401, .width = 190, .height = 22, .parent = "AngGatte1", .tabOrder = 15},
};
}  // namespace

TabPerson::TabPerson(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabPerson"));
    resize(1024, 536);
    Form::build(this, formRows, controls);
    ZELV_BIND(boxe_Vorname_01);
    ZELV_BIND(boxe_Name_01);
    ZELV_BIND(boxe_Strasse_01);
    ZELV_BIND(boxe_PLZ_01);
    ZELV_BIND(boxe_Ort_01);
    ZELV_BIND(boxe_VornamG_01);
    ZELV_BIND(boxe_NameG_01);
    ZELV_BIND(boxe_Gebdat_01);
    ZELV_BIND(boxe_GebdatG_01);
    ZELV_BIND(boxe_Endalter_01);
    ZELV_BIND(Comb_Sex_01);
    ZELV_BIND(Comb_FamStand_01);
    ZELV_BIND(Comb_BLand_01);
    ZELV_BIND(Comb_Veranl_01);
    ZELV_BIND(Comb_BerufsGr_01);
    ZELV_BIND(Comb_BerufsGG_01);
    ZELV_BIND(AngGatte1);
    ZELV_BIND(Comm_StandDat_01);
    ZELV_BIND(Comm_Angebote_01);
    ZELV_BIND(Comm_Test_01);
    ZELV_BIND(Comm_Beenden_01);
    ZELV_BIND(Comm_Weiter_01);
    ZELV_BIND(TestGröße11);
    ZELV_BIND(TestGröße12);
    ZELV_BIND(TestGröße14);
}

void TabPerson::SetColors(const QColor& c1, const QColor&, const QColor&)
{ Form::setCaptionColour(controls, c1); }
