#include "input/TabEinkommen.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"

namespace {
using Form::Kind;

const Form::Row formRows[] = {
    {.name = "boxe_JBrutto_01", .kind = Kind::NumberField, .left = 359, .top = 20, .width = 120, .height = 22, .tabOrder = 0},
    {.name = "boxe_GRV_01", .kind = Kind::NumberField, .left = 359, .top = 58, .width = 120, .height = 22, .tabOrder = 1},
    {.name = "boxe_VWerk_01", .kind = Kind::NumberField, .left = 359, .top = 96, .width = 120, .height = 22, .tabOrder = 2},
    {.name = "boxe_BasisBtg_01", .kind = Kind::NumberField, .left = 359, .top = 134, .width = 120, .height = 22, .tabOrder = 3},
    {.name = "boxe_SpSteuer_01", .kind = Kind::TextField, .left = 359, .top = 172, .width = 120, .height = 22, .tabOrder = 4},
    {.name = "Comb_bestMBVers_01", .kind = Kind::Popup, .left = 359, .top = 210, .width = 190, .height = 22,
     .text = "Teil des Lösungsmodells|Teil bestehender Altersvers.|Keine Berücksichtigung", .tabOrder = 5},
    {.name = "Comb_StandBer_01", .kind = Kind::Popup, .left = 359, .top = 248, .width = 190, .height = 22,
     .text = "Stand 01.01.2017|Stand 01.01.2018", .hidden = true},
    {.name = "AngGatte2", .kind = Kind::Group, .left = 20, .top = 290, .width = 480, .height = 180, .text = "Angaben zum Ehegatten", .hidden = true},
    {.name = "boxe_JBruttoG_01", .kind = Kind::NumberField, .left = 359, .top = 310, .width = 120, .height = 22, .parent = "AngGatte2", .tabOrder = 6},
    {.name = "boxe_GRVG_01", .kind = Kind::NumberField, .left = 359, .top = 348, .width = 120, .height = 22, .parent = "AngGatte2", .tabOrder = 7},
    {.name = "boxe_VWerkG_01", .kind = Kind::NumberField, .left = 359, .top = 386, .width = 120, .height = 22, .parent = "AngGatte2", .tabOrder = 8},
    {.name = "boxe_BasisBtgG_01", .kind = Kind::NumberField, .left = 359, .top = 424, .width = 120, .height = 22, .parent = "AngGatte2", .tabOrder = 9},
    {.name = "boxa_JBrutto_02", .kind = Kind::NumberField, .left = 800, .top = 20, .width = 120, .height = 22, .readOnly = true},
    {.name = "boxa_vhBtrg_01", .kind = Kind::NumberField, .left = 800, .top = 58, .width = 120, .height = 22, .readOnly = true},
    {.name = "boxa_zvstEK_01", .kind = Kind::NumberField, .left = 800, .top = 96, .width = 120, .height = 22, .readOnly = true},
    {.name = "boxa_StBelast_01", .kind = Kind::NumberField, .left = 800, .top = 134, .width = 120, .height = 22, .readOnly = true},
    {.name = "Laba_InvestBt_01", .kind = Kind::TextLabel, .left = 560, .top = 172, .width = 440, .height = 22,
     .text = "Investierbarer Steuervorteil aus bereits vorhandenen Beiträgen zur Altersvorsorge"},
    {.name = "Labv_AktJahr_01", .kind = Kind::TextLabel, .left = 560, .top = 210, .width = 230, .height = 22, .text = "aktuelles Jahr"},
    {.name = "boxa_AktJahr_01", .kind = Kind::NumberField, .left = 800, .top = 210, .width = 120, .height = 22, .readOnly = true},
    {.name = "Labn_Aktjahr_01", .kind = Kind::TextLabel, .left = 925, .top = 210, .width = 20, .height = 22, .text = "€"},
    {.name = "Labv_Potential_01", .kind = Kind::TextLabel, .left = 560, .top = 248, .width = 230, .height = 22, .text = "Potential bis zur Rente"},
    {.name = "boxa_Potential_01", .kind = Kind::NumberField, .left = 800, .top = 248, .width = 120, .height = 22, .readOnly = true},
    {.name = "Labn_Potential_01", .kind = Kind::TextLabel, .left = 925, .top = 248, .width = 20, .height = 22, .text = "€"},
    {.name = "Comm_KindEZ_01", .kind = Kind::Button, .left = 490, .top = 172, .width = 22, .height = 22, .text = "?"},
    {.name = "Comm_Beenden_011", .kind = Kind::Button, .left = 650, .top = 492, .width = 110, .height = 32, .text = "Angebot speichern"},
};
}  // namespace

TabEinkommen::TabEinkommen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabEinkommen"));
    resize(1024, 536);
    Form::build(this, formRows, controls);
    ZELV_BIND(boxe_JBrutto_01);
    ZELV_BIND(boxe_JBruttoG_01);
    ZELV_BIND(boxe_GRV_01);
    ZELV_BIND(boxe_GRVG_01);
    ZELV_BIND(boxe_VWerk_01);
    ZELV_BIND(boxe_VWerkG_01);
    ZELV_BIND(boxe_BasisBtg_01);
    ZELV_BIND(boxe_BasisBtgG_01);
    ZELV_BIND(boxa_JBrutto_02);
    ZELV_BIND(boxa_vhBtrg_01);
    ZELV_BIND(boxa_zvstEK_01);
    ZELV_BIND(boxa_StBelast_01);
    ZELV_BIND(boxa_AktJahr_01);
    ZELV_BIND(boxa_Potential_01);
    ZELV_BIND(boxe_SpSteuer_01);
    ZELV_BIND(Comb_bestMBVers_01);
    ZELV_BIND(Comb_StandBer_01);
    ZELV_BIND(AngGatte2);
    ZELV_BIND(Laba_InvestBt_01);
    ZELV_BIND(Labv_AktJahr_01);
    ZELV_BIND(Labv_Potential_01);
    ZELV_BIND(Labn_Aktjahr_01);
    ZELV_BIND(Labn_Potential_01);
    ZELV_BIND(Comm_Beenden_011);
    ZELV_BIND(Comm_KindEZ_01);
}

void TabEinkommen::SetColors(const QColor& c1, const QColor&, const QColor&)
{ Form::setCaptionColour(controls, c1); }
