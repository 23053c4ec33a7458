#pragma once
// Income input container, placed on the main window as tEinkommen on the tab
// "Einkommensangaben".
#include <QWidget>

#include "controls/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class NumberEditField;
class TextEditField;
class TextControl;

class TabEinkommen : public QWidget {
    Q_OBJECT
public:
    explicit TabEinkommen(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    Form::Registry controls;

    NumberEditField *boxe_JBrutto_01, *boxe_JBruttoG_01, *boxe_GRV_01, *boxe_GRVG_01;
    NumberEditField *boxe_VWerk_01, *boxe_VWerkG_01, *boxe_BasisBtg_01, *boxe_BasisBtgG_01;
    NumberEditField *boxa_JBrutto_02, *boxa_vhBtrg_01, *boxa_zvstEK_01, *boxa_StBelast_01;
    NumberEditField *boxa_AktJahr_01, *boxa_Potential_01;
    TextEditField* boxe_SpSteuer_01;
    QComboBox *Comb_bestMBVers_01, *Comb_StandBer_01;
    QGroupBox* AngGatte2;
    TextControl *Laba_InvestBt_01, *Labv_AktJahr_01, *Labv_Potential_01, *Labn_Aktjahr_01, *Labn_Potential_01;
    QPushButton *Comm_Beenden_011, *Comm_KindEZ_01;
};
