#pragma once
// Income input container, placed on the main window as tEinkommen on the tab
// "Einkommensangaben": gross incomes, existing contributions, top tax rate, the
// legal-status year and how existing basic-pension contributions count.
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

    // Labels get background c1 and text c2, the two section titles the inverse.
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    // Handlers that other code and tests reach directly.
    void Comb_StandBer_01_Change();
    void Comb_bestMBVers_01_Change();
    void boxe_SpSteuer_01_SelChange();
    void Comm_Beenden_011_Action();
    // "Weitere Angaben": the tax details window, modally.
    void Comm_GHDet_01_Action();

    Form::Registry controls;

    NumberEditField *boxe_JBrutto_01, *boxe_JBruttoG_01, *boxe_GRV_01, *boxe_GRVG_01;
    NumberEditField *boxe_VWerk_01, *boxe_VWerkG_01, *boxe_BasisBtg_01, *boxe_BasisBtgG_01;
    NumberEditField *boxa_JBrutto_02, *boxa_vhBtrg_01, *boxa_zvstEK_01, *boxa_StBelast_01;
    NumberEditField *boxa_AktJahr_01, *boxa_Potential_01;
    TextEditField* boxe_SpSteuer_01;
    QComboBox *Comb_bestMBVers_01, *Comb_StandBer_01;
    QGroupBox* AngGatte2;
    TextControl *Laba_InvestBt_01, *Labv_AktJahr_01, *Labv_Potential_01, *Labn_Aktjahr_01, *Labn_Potential_01;
    TextControl *Labt_BeitragL_01, *Labt_BeitragLG_01, *Labv_bestRRVers_01;
    QPushButton *Comm_Beenden_011, *Comm_KindEZ_01;
    QPushButton *Comm_Zurück_02, *Comm_Weiter_02, *Comm_Beenden_02, *Comm_GHDet_01;

private slots:
    // The six existing-contribution fields: one pattern, row read from the sender.
    void contributionChanged(double amount);
    // Gross income of client or spouse: threshold, store, contribution, recalculation.
    void grossIncomeChanged(double amount);
    // Minimum income on leaving the field.
    void grossIncomeValidate(double amount);

private:
    void connectHandlers();
};
