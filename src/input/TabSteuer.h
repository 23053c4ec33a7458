#pragma once
// Tax and insurance details of client and spouse, shown in the window Details_Gehalt as
// tSteuer.
#include <QWidget>

#include "controls/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class CheckboxControl;
class NumberEditField;
class RectControl;
class TextControl;

class TabSteuer : public QWidget {
    Q_OBJECT
public:
    explicit TabSteuer(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);
    // Taxable income of the contract-start year afresh; shows its top rate.
    double AktZVE();

    Form::Registry controls;

    QComboBox *Comb_Sozpfl_01, *Comb_SozpflG_01, *Comb_ArtGRV_01, *Comb_ArtGRVG_01;
    QComboBox *Comb_ArtKV_01, *Comb_ArtKVG_01, *Comb_KiStpfl_01;
    CheckboxControl* Chec_PVKinder_01;
    RectControl* Rect_Gatte_01;
    QGroupBox* AngGatte3;
    NumberEditField *boxe_KVPVBasis_01, *boxe_KVPVBtrG_01, *boxe_ZVE_01, *boxe_Werbkost_01;
    TextControl *boxa_SpSt_01, *Laba_Basis_01;
    QPushButton *Comm_KindEZ_01, *Comm_KindEZ_011, *Comm_KindEZ_0111, *Comm_KindEZ_01111;
};
