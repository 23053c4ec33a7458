#include "input/TabModelle.h"

#include <QComboBox>
#include <QPushButton>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"

namespace {
using Form::Kind;

const Form::Row formRows[] = {
    {.name = "boxe_VersBeg_01", .kind = Kind::DateField, .left = 290, .top = 18, .width = 90, .height = 22, .tabOrder = 0},
    {.name = "Comb_AltEink_01", .kind = Kind::Popup, .left = 290, .top = 56, .width = 90, .height = 22, .text = "Ja|Nein", .tabOrder = 1},
    {.name = "Comb_ZW_01", .kind = Kind::Popup, .left = 290, .top = 94, .width = 150, .height = 22,
     .text = "monatlich|vierteljährlich|halbjährlich|jährlich|Einmalbeitrag", .tabOrder = 2},
    {.name = "Labv_BtrDyn_01", .kind = Kind::TextLabel, .left = 20, .top = 132, .width = 262, .height = 22, .text = "Beitragsdynamik"},
    {.name = "Comb_BtrDyn_01", .kind = Kind::Popup, .left = 290, .top = 132, .width = 90, .height = 22,
     .text = "0%|3%|4%|5%|6%|7%|8%|9%|10%", .tabOrder = 3},
    {.name = "ModPotDyn", .kind = Kind::Rect, .left = 20, .top = 170, .width = 480, .height = 150},
    {.name = "Chec_BasPot_01", .kind = Kind::CheckBox, .left = 30, .top = 178, .width = 250, .height = 22, .text = "Basisrente POTENTIAL", .parent = "ModPotDyn", .tabOrder = 4},
    {.name = "Labv_PotBtr_01", .kind = Kind::TextLabel, .left = 30, .top = 204, .width = 250, .height = 22, .text = "konstanter Beitrag", .parent = "ModPotDyn"},
    {.name = "boxa_PotBtr_01", .kind = Kind::NumberField, .left = 290, .top = 204, .width = 120, .height = 22, .parent = "ModPotDyn", .disabled = true},
    {.name = "Labn_PotBtr_01", .kind = Kind::TextLabel, .left = 415, .top = 204, .width = 20, .height = 22, .text = "€", .parent = "ModPotDyn"},
    {.name = "Chec_BasDyn_01", .kind = Kind::CheckBox, .left = 30, .top = 232, .width = 250, .height = 22, .text = "Basisrente DYNAMIK", .parent = "ModPotDyn", .tabOrder = 5},
    {.name = "Labv_ErstBtr_01", .kind = Kind::TextLabel, .left = 30, .top = 258, .width = 250, .height = 22, .text = "Beitrag zu Beginn", .parent = "ModPotDyn"},
    {.name = "boxa_ErstBtr_01", .kind = Kind::NumberField, .left = 290, .top = 258, .width = 120, .height = 22, .parent = "ModPotDyn", .disabled = true},
    {.name = "Labn_ErstBtr_01", .kind = Kind::TextLabel, .left = 415, .top = 258, .width = 20, .height = 22, .text = "€", .parent = "ModPotDyn"},
    {.name = "Labv_LetzBtr_01", .kind = Kind::TextLabel, .left = 30, .top = 284, .width = 250, .height = 22, .text = "Beitrag im letzten Jahr vor Renteneintritt", .parent = "ModPotDyn"},
    {.name = "boxa_LetzBtr_01", .kind = Kind::NumberField, .left = 290, .top = 284, .width = 120, .height = 22, .parent = "ModPotDyn", .disabled = true},
    {.name = "Labn_LetzBtr_01", .kind = Kind::TextLabel, .left = 415, .top = 284, .width = 20, .height = 22, .text = "€", .parent = "ModPotDyn"},
    {.name = "ModInd", .kind = Kind::Rect, .left = 20, .top = 330, .width = 480, .height = 60},
    {.name = "Chec_BasisR_01", .kind = Kind::CheckBox, .left = 30, .top = 336, .width = 250, .height = 22, .text = "Basisrente INDIVIDUELL", .tabOrder = 6},
    {.name = "Labv_IndBtr_01", .kind = Kind::TextLabel, .left = 30, .top = 362, .width = 250, .height = 22, .text = "Beitrag", .parent = "ModInd"},
    {.name = "boxe_IndBtr_01", .kind = Kind::NumberField, .left = 290, .top = 362, .width = 120, .height = 22, .parent = "ModInd", .tabOrder = 7},
    {.name = "boxe_IndEB_01", .kind = Kind::NumberField, .left = 290, .top = 362, .width = 120, .height = 22, .parent = "ModInd", .hidden = true, .tabOrder = 8},
    {.name = "Labn_IndBtr_01", .kind = Kind::TextLabel, .left = 415, .top = 362, .width = 20, .height = 22, .text = "€", .parent = "ModInd"},
    {.name = "Labv_CoMod_01", .kind = Kind::TextLabel, .left = 20, .top = 400, .width = 262, .height = 22, .text = "Basisrentenmodell einbeziehen"},
    {.name = "Comb_CoMod_01", .kind = Kind::Popup, .left = 290, .top = 400, .width = 120, .height = 22, .text = "Nein|Potential|Dynamik", .tabOrder = 9},
    {.name = "Comm_IndEinz_01", .kind = Kind::Button, .left = 20, .top = 436, .width = 300, .height = 26, .text = "Individuelle Vorgabe der Einzahlungen"},
    {.name = "Labv_ProdG_01", .kind = Kind::TextLabel, .left = 540, .top = 18, .width = 200, .height = 22, .text = "Produktpartner"},
    {.name = "Comb_ProdG_01", .kind = Kind::Popup, .left = 750, .top = 18, .width = 250, .height = 22, .text = "Korbelia.life", .disabled = true, .tabOrder = 10},
    {.name = "Labv_Tarif_01", .kind = Kind::TextLabel, .left = 540, .top = 56, .width = 200, .height = 22, .text = "Tarif"},
    {.name = "Comb_Tarif_01", .kind = Kind::Popup, .left = 750, .top = 56, .width = 250, .height = 22, .text = "Korbelia flex plan basic", .disabled = true, .tabOrder = 11},
    {.name = "Laba_StandHin_01", .kind = Kind::TextLabel, .left = 750, .top = 80, .width = 250, .height = 18, .text = "+ Stand 01.01.2016"},
    {.name = "Labv_WE_01", .kind = Kind::TextLabel, .left = 540, .top = 104, .width = 200, .height = 22, .text = "Wertentwicklung"},
    {.name = "Comb_WEAusw_01", .kind = Kind::Popup, .left = 750, .top = 104, .width = 90, .height = 22, .text = "0,0%|3,0%|6,0%|9,0%", .tabOrder = 12},
    {.name = "Comb_BRueck_01", .kind = Kind::Popup, .left = 750, .top = 142, .width = 90, .height = 22, .text = "Nein|Ja", .tabOrder = 13},
    {.name = "Comm_TrfRech_01", .kind = Kind::Button, .left = 540, .top = 180, .width = 140, .height = 26, .text = "Tarifrechner"},
    {.name = "Comm_TrfErg_01", .kind = Kind::Button, .left = 690, .top = 180, .width = 140, .height = 26, .text = "Tarifergebnis"},
    {.name = "Comm_ErgGraf_01", .kind = Kind::Button, .left = 840, .top = 180, .width = 140, .height = 26, .text = "Ergebnisgrafik", .hidden = true},
    {.name = "Tarifanzeige", .kind = Kind::Rect, .left = 540, .top = 216, .width = 460, .height = 100, .hidden = true},
    {.name = "Labv_erbrMRmZ_01", .kind = Kind::TextLabel, .left = 550, .top = 224, .width = 200, .height = 22, .text = "Erreichbares Kapital", .parent = "Tarifanzeige"},
    {.name = "boxa_ErrbKap_01", .kind = Kind::NumberField, .left = 760, .top = 224, .width = 120, .height = 22, .parent = "Tarifanzeige", .readOnly = true},
    {.name = "Labv_erbrMRmZ_02", .kind = Kind::TextLabel, .left = 550, .top = 254, .width = 200, .height = 22, .text = "Erreichbare Monatsrente", .parent = "Tarifanzeige"},
    {.name = "boxa_errbMR_01", .kind = Kind::NumberField, .left = 760, .top = 254, .width = 120, .height = 22, .parent = "Tarifanzeige", .readOnly = true},
    {.name = "Comb_erbrMRmZ_01", .kind = Kind::Popup, .left = 760, .top = 284, .width = 90, .height = 22, .text = "1,70%|3,20%|4,70%", .parent = "Tarifanzeige"},
    {.name = "boxa_GBtrAufw_01", .kind = Kind::NumberField, .left = 760, .top = 340, .width = 120, .height = 22, .readOnly = true},
    {.name = "boxa_StFoerd_01", .kind = Kind::NumberField, .left = 760, .top = 370, .width = 120, .height = 22, .readOnly = true},
    {.name = "boxa_Nettaufw_01", .kind = Kind::NumberField, .left = 760, .top = 400, .width = 120, .height = 22, .readOnly = true},
    {.name = "Comm_Beenden_011", .kind = Kind::Button, .left = 650, .top = 492, .width = 110, .height = 32, .text = "Angebot speichern"},
};
}  // namespace

TabModelle::TabModelle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabModelle"));
    resize(1024, 536);
    Form::build(this, formRows, controls);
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
}

void TabModelle::SetColors(const QColor& c1, const QColor&, const QColor&) { Form::setCaptionColour(controls, c1); }
