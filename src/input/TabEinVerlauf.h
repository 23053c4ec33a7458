#pragma once
// Payment-plan container: the year grid of the Individuell model, shown in the window
// Einzahlungen as tEinzahlungen. It keeps no data of its own: everything lives in
// Variablen and the year table, so closing the window loses nothing.
#include <QWidget>
#include <array>

#include "controls/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class CheckboxControl;
class CC_Verlauf;
class NumberEditField;
class RectControl;
class TextControl;
class XStaticText;

class TabEinVerlauf : public QWidget {
    Q_OBJECT
public:
    explicit TabEinVerlauf(QWidget* parent = nullptr);

    // Pixels the pane needs for a period of `years`: 25 per year row and 16 per band
    // below each completed block of five.
    static int paneHeight(int years);
    // Sets the pane's height and the scroll range (the range is the whole pane).
    void setPaneHeight(int height);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);
    // After an entry in the plan: discards a shown tariff result, then refreshes.
    virtual void Aktualisieren();
    // Recomputes the Individuell model and refills rows, sums and headings.
    void refresh();
    // Ticks (on) or clears every reinvest box of the period and writes the choice.
    void CBPruefung(bool on);

    void Event_Open();
    void Event_Activate();

    // Command handlers.
    void Comm_Zurück_06_Action();
    void Comm_AngSave_01_Action();
    void Comm_VortNutz_01_Action() { CBPruefung(true); }
    void Comm_VortKein_01_Action() { CBPruefung(false); }
    void Comm_EinZWeg_01_Action();
    void Comb_erbrMRmZ_01_Change();
    void Comb_WEAusw_01_Change();
    void ScrollBar1_ValueChanged();

    Form::Registry controls;

    QWidget* Canvas1;
    CC_Verlauf* Rectangle1;
    QScrollBar* ScrollBar1;
    RectControl *Rectangle13, *Rectangle14, *Rect_EinzPlan_02;
    QPushButton *Comm_Zurück_06, *Comm_AngSave_01, *Comm_VortNutz_01, *Comm_VortKein_01, *Comm_EinZWeg_01;
    QPushButton *Comm_TarifErg_01, *Comm_TrfRech_01;
    QLabel *boxa_Sum_Jahr, *boxa_Sum_LfdBtg, *boxa_Sum_EBtg, *boxa_Sum_GesInv, *boxa_Sum_StVor;
    QLabel *boxa_Sum_NettoInv, *boxa_Sum_FoerderQ;
    TextControl *Labt_Jahr_01, *Labt_ModBtg_01, *Labt_SonEin_01, *Labt_GesAnl_01, *Labt_ChGesAnl_01;
    TextControl *Labt_STVort_01, *Labt_NetAuf_01, *Labt_FoerdQ_01;
    XStaticText* Laba_VorbehVhB_01;
    QLabel* LabT_Ein_01;

    RectControl* TarifAnzeige2;
    NumberEditField *boxa_ErrbKap_01, *boxa_errbMR_01;
    TextControl *labn_ErrbKap_01, *Labn_errbMR_01;
    QComboBox *Comb_erbrMRmZ_01, *Comb_WEAusw_01;
    // The year grid, indexed by row 1..50 (index 0 unused).
    std::array<NumberEditField*, 51> boxa_EBtg{};
    std::array<CheckboxControl*, 51> Chec_Vorteil{};
};
