#include "input/TabSteuer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/TabEinkommen.h"
#include "mainwindow/MainWindow.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

namespace {
using Form::Kind;

const char* const grvRows = "Normalbeitrag|Regelbeitrag|1/2 Regelbeitrag|Mindestbeitrag|Höchstbeitrag|individuell|Keine";

const Form::Row formRows[] = {
    {.name = "Comb_KiStpfl_01", .kind = Kind::Popup, .left = 330, .top = 71, .width = 170, .height = 22, .text = "Nein|Ja", .tabOrder = 0},
    {.name = "Comm_KindEZ_01", .kind = Kind::Button, .left = 505, .top = 71, .width = 22, .height = 22, .text = "?"},
    {.name = "Comb_Sozpfl_01", .kind = Kind::Popup, .left = 330, .top = 109, .width = 170, .height = 22, .text = "Ja|Nein", .tabOrder = 1},
    {.name = "Comb_ArtGRV_01", .kind = Kind::Popup, .left = 330, .top = 147, .width = 170, .height = 22, .text = grvRows, .tabOrder = 2},
    {.name = "Comb_ArtKV_01", .kind = Kind::Popup, .left = 330, .top = 185, .width = 170, .height = 22, .text = "gesetzlich|privat", .tabOrder = 3},
    {.name = "boxe_KVPVBasis_01", .kind = Kind::NumberField, .left = 330, .top = 223, .width = 120, .height = 22, .tabOrder = 4},
    {.name = "Laba_Basis_01", .kind = Kind::TextLabel, .left = 455, .top = 223, .width = 60, .height = 22},
    {.name = "Chec_PVKinder_01", .kind = Kind::CheckBox, .left = 20, .top = 261, .width = 480, .height = 22,
     .text = "Kinder erzogen (eigene/adoptierte Kinder oder Stiefkinder)", .tabOrder = 5},
    {.name = "boxe_Werbkost_01", .kind = Kind::NumberField, .left = 330, .top = 299, .width = 120, .height = 22, .tabOrder = 6},
    {.name = "Comm_KindEZ_011", .kind = Kind::Button, .left = 455, .top = 299, .width = 22, .height = 22, .text = "?"},
    {.name = "boxe_ZVE_01", .kind = Kind::NumberField, .left = 330, .top = 337, .width = 120, .height = 22, .disabled = true},
    {.name = "Comm_KindEZ_0111", .kind = Kind::Button, .left = 455, .top = 337, .width = 22, .height = 22, .text = "?"},
    {.name = "boxa_SpSt_01", .kind = Kind::TextLabel, .left = 330, .top = 375, .width = 120, .height = 22, .disabled = true},
    {.name = "Comm_KindEZ_01111", .kind = Kind::Button, .left = 455, .top = 375, .width = 22, .height = 22, .text = "?"},
    {.name = "Rect_Gatte_01", .kind = Kind::Rect, .left = 540, .top = 100, .width = 460, .height = 200, .hidden = true},
    {.name = "AngGatte3", .kind = Kind::Group, .left = 550, .top = 105, .width = 440, .height = 190, .text = "Angaben zum Ehegatten", .parent = "Rect_Gatte_01"},
    {.name = "Comb_SozpflG_01", .kind = Kind::Popup, .left = 800, .top = 130, .width = 170, .height = 22, .text = "Ja|Nein", .parent = "AngGatte3", .tabOrder = 7},
    {.name = "Comb_ArtGRVG_01", .kind = Kind::Popup, .left = 800, .top = 168, .width = 170, .height = 22, .text = grvRows, .parent = "AngGatte3", .tabOrder = 8},
    {.name = "Comb_ArtKVG_01", .kind = Kind::Popup, .left = 800, .top = 206, .width = 170, .height = 22, .text = "gesetzlich|privat", .parent = "AngGatte3", .tabOrder = 9},
    {.name = "boxe_KVPVBtrG_01", .kind = Kind::NumberField, .left = 800, .top = 244, .width = 120, .height = 22, .parent = "AngGatte3", .tabOrder = 10},
};
}  // namespace

TabSteuer::TabSteuer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSteuer"));
    resize(1024, 720);
    Form::build(this, formRows, controls);
    ZELV_BIND(Comb_Sozpfl_01);
    ZELV_BIND(Comb_SozpflG_01);
    ZELV_BIND(Comb_ArtGRV_01);
    ZELV_BIND(Comb_ArtGRVG_01);
    ZELV_BIND(Comb_ArtKV_01);
    ZELV_BIND(Comb_ArtKVG_01);
    ZELV_BIND(Comb_KiStpfl_01);
    ZELV_BIND(Chec_PVKinder_01);
    ZELV_BIND(Rect_Gatte_01);
    ZELV_BIND(AngGatte3);
    ZELV_BIND(boxe_KVPVBasis_01);
    ZELV_BIND(boxe_KVPVBtrG_01);
    ZELV_BIND(boxe_ZVE_01);
    ZELV_BIND(boxe_Werbkost_01);
    ZELV_BIND(boxa_SpSt_01);
    ZELV_BIND(Laba_Basis_01);
    ZELV_BIND(Comm_KindEZ_01);
    ZELV_BIND(Comm_KindEZ_011);
    ZELV_BIND(Comm_KindEZ_0111);
    ZELV_BIND(Comm_KindEZ_01111);
}

void TabSteuer::SetColors(const QColor& c1, const QColor&, const QColor&)
{ Form::setCaptionColour(controls, c1); }

double TabSteuer::AktZVE()
{
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    Variablen.Rewe_ZVE_01 = 0;
    ZelvBASIS::ZelvEK();
    Variablen.EinkommenBerechnet = true;
    const FormChoices fc = formChoices();
    const double topRate = ZelvBASIS::Einkommensteuer(
        Variablen.Rewe_VersBeg_01.year(), Variablen.Rewe_ZVE_01,
        fc.Comb_KiStpfl_01.compare(u"Ja", Qt::CaseInsensitive) == 0, Variablen.Rewe_Kindfrei_01,
        fc.Comb_Veranl_01, fc.Comb_BLand_01);
    const QString text = Util::FormWaehrC(topRate * 100);
    MainWindow()->tEinkommen->boxe_SpSteuer_01->setText(text);
    boxa_SpSt_01->settext(text);
    update();
    return Variablen.Rewe_ZVE_01;
}
