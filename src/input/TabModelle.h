#pragma once
// Models container: model choice, contract start, payment mode, provider, tariff and the
// tariff result; placed on the main window as tModelle on the tab "Modelle".
#include <QWidget>

#include "controls/Form.h"

class QComboBox;
class QPushButton;
class CheckboxControl;
class DateEditfield;
class NumberEditField;
class RectControl;
class TextControl;

class TabModelle : public QWidget {
    Q_OBJECT
public:
    explicit TabModelle(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    Form::Registry controls;

    CheckboxControl *Chec_BasPot_01, *Chec_BasDyn_01, *Chec_BasisR_01;
    RectControl *ModPotDyn, *ModInd, *Tarifanzeige;
    QComboBox *Comb_ZW_01, *Comb_AltEink_01, *Comb_CoMod_01, *Comb_BtrDyn_01, *Comb_Tarif_01;
    QComboBox *Comb_ProdG_01, *Comb_WEAusw_01, *Comb_erbrMRmZ_01, *Comb_BRueck_01;
    DateEditfield* boxe_VersBeg_01;
    NumberEditField *boxe_IndBtr_01, *boxe_IndEB_01;
    NumberEditField *boxa_PotBtr_01, *boxa_ErstBtr_01, *boxa_LetzBtr_01;
    NumberEditField *boxa_GBtrAufw_01, *boxa_StFoerd_01, *boxa_Nettaufw_01;
    NumberEditField *boxa_ErrbKap_01, *boxa_errbMR_01;
    TextControl *Labv_CoMod_01, *Labv_BtrDyn_01, *Labv_IndBtr_01, *Labv_PotBtr_01, *Labv_ErstBtr_01;
    TextControl *Labv_LetzBtr_01, *Labv_ProdG_01, *Labv_Tarif_01, *Labv_WE_01;
    TextControl *Labv_erbrMRmZ_01, *Labv_erbrMRmZ_02;
    TextControl *Labn_IndBtr_01, *Labn_PotBtr_01, *Labn_ErstBtr_01, *Labn_LetzBtr_01;
    TextControl* Laba_StandHin_01;
    QPushButton *Comm_IndEinz_01, *Comm_TrfRech_01, *Comm_TrfErg_01, *Comm_ErgGraf_01;
    QPushButton* Comm_Beenden_011;
};
