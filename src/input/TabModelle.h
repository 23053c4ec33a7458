#pragma once
// Models container: model choice, contract start, payment mode, provider, tariff and the
// tariff result; placed on the main window as tModelle on the tab "Modelle".
#include <QDate>
#include <QString>
#include <QWidget>

#include "controls/Form.h"

class QComboBox;
class QPushButton;
class CheckboxControl;
class DateEditfield;
class NumberEditField;
class RectControl;
class TextControl;
class XStaticText;
namespace MainRules {
enum class ModelState;
}

class TabModelle : public QWidget {
    Q_OBJECT
public:
    explicit TabModelle(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    // The address of the insurer's web tariff calculator (a setting; "" restores the default).
    static void setTarifrechnerAdresse(const QString& url);
    static QString tarifrechnerAdresse();

    // The substitute for a contract start that is not a date: the 30th (28th in February)
    // of this month up to the 16th, else the 14th of the next month.
    static QDate ersatzBeginn(const QDate& today);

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

    TextControl *Labv_VersBeg_01, *Labv_AltEink_01, *Labv_ZW_01, *Labv_BRueck_01;
    TextControl *Labv_GBtrAufw_01, *labv_StFoerd_01, *labv_Nettaufw_01, *labv_ErrbKap_01, *Labv_errbMR_01;
    TextControl *Labn_GBtrAufw_01, *labn_StFoerd_01, *labn_Nettaufw_01, *labn_ErrbKap_01, *Labn_errbMR_01;
    XStaticText *Labt_NeuVers_01, *Labv_TarifLZ_01, *Labv_BetrachtLZ_01, *Laba_StandHin_01111;
    NumberEditField *TarifLZ, *BetrachtLZ, *BtrgSum;
    QPushButton *Comm_Zurück_04, *Comm_Beenden_03, *Comm_DruEin_01, *Comm_SchnellE_01, *Comm_DruPDF_01;

    // Handlers (public so the other windows and the tests can drive them as the framework would).
    void Chec_Modell_Action(CheckboxControl* box);
    void boxe_IndBtr_01_ValueChanged(double value);
    void boxe_IndEB_01_ValueChanged(double value);
    void Comb_ZW_01_Change();
    void Comb_BtrDyn_01_Change();
    void Comb_CoMod_01_Change();
    void boxe_VersBeg_01_Validate(const QDate& date, const QString& text);
    void Comb_erbrMRmZ_01_Change();
    void Comb_WEAusw_01_Change();
    void Comb_TarifProdG_Change(QComboBox* list);
    void Comb_AltEink_01_Change();
    void Comb_BRueck_01_Change();
    void boxa_StFoerd_01_ValueChanged(double value);
    void Comm_TrfRech_01_Action();
    void Comm_TrfErg_01_Action();
    void Comm_IndEinz_01_Action();
    // The result pages from start code a (0 = the letter).
    void Seitenansicht(int a);
    void Comm_Zurück_04_Action();
    void Comm_Beenden_03_Action();
    void Comm_Beenden_011_Action();
    void Event_Activate();
    // The tariff's limits anew for the inputs as they stand (the edition's provider, whatever
    // the provider list names, the chosen tariff, the payment mode and the entry age), then
    // the contribution held to the minimum they give. Every entry that changes what the
    // limits depend on runs it before it recalculates.
    void readTariffLimits();
    // An Individuell amount of the adviser's own above 0 and below the tariff's minimum is
    // raised to it, with the message a typed one gets: the regular contribution to the minimum
    // per payment, the single premium (paid "Einmalbeitrag") to the minimum single premium.
    // Runs no handler: the caller recalculates.
    void holdToTariffMinimum();
    // While one is held, an amount is raised to the minimum without that message: a load
    // names the raised contribution in its own message.
    class QuietRaise {
    public:
        QuietRaise();
        ~QuietRaise();
        QuietRaise(const QuietRaise&) = delete;
        QuietRaise& operator=(const QuietRaise&) = delete;

    private:
        bool before_;
    };
    // Which models the tab's ticks and lists choose.
    MainRules::ModelState modelState() const;
    // Whether the Individuell model is built on Potential or Dynamik: Individuell ticked,
    // "Basisrentenmodell einbeziehen" naming one of them, the retirement-income advantages
    // counted in.
    bool includesModel() const;
    // The Individuell contribution, its yearly increase and its caption from the model
    // "Basisrentenmodell einbeziehen" names, as last computed. True when the contribution or
    // the increase changed: the Individuell model is then to be computed anew. Runs no handler.
    bool takeIncludedModel();
    // The three result boxes from a model's sums (contributions, subsidy, their difference);
    // empty for a plan outside its years.
    void showSums(double contributions, double subsidy);
    void clearSums();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setInitialRows();
    void connectHandlers();
    // The computed flags off, then the Individuell model alone when the amount is positive.
    void recomputeIndividuell(double amount);
    // The tariff calculation of the edition's provider (Brenhall has none).
    void runTariffCalculation();
    // The single premium held to the tariff's minimum single premium, with its message.
    void holdSinglePremium();
};
