#pragma once
// Tax and insurance details of client and spouse, shown in the window Details_Gehalt as
// tSteuer.
#include <QWidget>
#include <array>

#include "controls/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class XStaticText;
class CheckboxControl;
class NumberEditField;
class RectControl;
class TextControl;

class TabSteuer : public QWidget {
    Q_OBJECT
public:
    explicit TabSteuer(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);
    // Taxable income of the contract-start year afresh; shows its top rate on the income
    // tab and here, and returns it.
    double AktZVE();
    // The six detailed other provision expenses into the sum field and Rewe_SonsVors_01.
    void SonstVABer();
    // Sum field or detail frame, as the entry choice says: enable and show only. Runs on
    // creation, on every change of the choice (also while code fills the form) and after
    // a load.
    void applyOtherProvisionEntry();

    // Once at creation, and whenever the window becomes active.
    void Event_Open();
    void Event_Activate();

    // Buttons.
    void Comm_KVPVBtrE_01_Action();  // the estimator, modally
    void Comm_Zurück_03_Action();

    Form::Registry controls;

    QComboBox *Comb_Sozpfl_01, *Comb_SozpflG_01, *Comb_ArtGRV_01, *Comb_ArtGRVG_01;
    QComboBox *Comb_ArtKV_01, *Comb_ArtKVG_01, *Comb_KiStpfl_01, *Comb_Kindfrei_01, *Comb_ArtVorsA_01;
    CheckboxControl* Chec_PVKinder_01;
    RectControl *Rect_Gatte_01, *RectVADEt;
    QGroupBox* AngGatte3;
    NumberEditField *boxe_KVPVBasis_01, *boxe_KVPVBtrG_01, *boxe_ZVE_01, *boxe_Werbkost_01;
    NumberEditField *boxe_KVSatz_01, *boxe_KVSatzG_01, *boxe_KVZPro_01, *boxe_KVZProG_01, *boxe_AGZUKVPV_01;
    NumberEditField *boxe_StbAV_01, *boxe_SVbAV_01, *boxe_SonsVors_01, *boxe_SonstEK_01, *boxe_Hinzu_01;
    NumberEditField *boxe_Freib_01, *boxe_RVLVKap_01, *boxe_RVOKap_01, *boxe_Riester_01, *boxe_HUR_01;
    NumberEditField *boxe_BtgAV_01, *boxe_BtgBU_01;
    TextControl *boxa_SpSt_01, *Laba_Basis_01;
    XStaticText *Labt_Steuer_01, *Labv_SpSt_01;
    QPushButton *Comm_KindEZ_01, *Comm_KindEZ_011, *Comm_KindEZ_0111, *Comm_KindEZ_01111;
    QPushButton *Comm_KVPVBtrE_01, *Comm_Details_01, *Comm_Zurück_03;

private slots:
    // Every amount field's change, by the field's family (row read from the sender).
    void amountChanged(double value);
    // The two health-insurance rates: 10 … 20, else 14,6.
    void rateValidate(double value);
    // Twins of client and spouse, side read from the sender.
    void socialInsuranceChanged();
    void pensionKindChanged();
    void healthInsuranceChanged();

private:
    // What differs between the client's and the spouse's choices.
    struct Side {
        int person;  // 1 client, 2 spouse
        QComboBox *sozpfl, *artGrv, *artKv;
        std::array<QWidget*, 5> rateGroup;
    };
    const Side& sideOf(QObject* control) const;

    void connectHandlers();
    void Comb_KiStpfl_01_Change();
    void Comb_Kindfrei_01_Change();
    void Chec_PVKinder_01_Action();
    // The taxable income as boxe_ZVE_01 shows it becomes the one the calculation uses.
    void takeOverTaxableIncome();
    // boxe_ZVE_01 afresh from the inputs, then taken over.
    void refreshTaxableIncome();
    void taxableIncomeChanged(double value);

    std::array<Side, 2> sides{};
};
