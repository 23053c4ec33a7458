#pragma once
#include "controls/Accessor.h"
// Print settings: one "Ja"/"Nein" popup per result page, each stored at once in the page's
// leave-out flag (Variablen.Rewe_<page>_01: 0 in the run, 1 left out). The window
// Druckeinstellungen holds the container as tDruein; it is reached through
// Druckeinstellungen(), which creates it hidden on first use.
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "controls/Form.h"

class QComboBox;
class QPushButton;
class RectControl;
class TextControl;
class XStaticText;

class TabDruckeinstellung : public QWidget {
    Q_OBJECT
public:
    explicit TabDruckeinstellung(QWidget* parent = nullptr);

    // Copies the flags into the popups (nothing while Variablen.Start is 1); the tariff
    // pages are offered only by the providers that have a tariff result.
    void Event_Open();
    // Stores a popup's choice in its flag when its row differs from the one last accepted.
    void Comb_Change(QComboBox* popup);
    // "Zurück": every flag but the cover page's once more from its popup, then hide the window.
    void PushButton1_Action();
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    Form::Registry controls;

    RectControl* Rectangle5;
    TextControl *Labt_DruckEin_01, *Labv_Deckblat_01, *Labv_Anschrei_01, *Labv_IhreDat_01, *Labv_AktJahr_01;
    TextControl *Labv_DAltEink_01, *Labv_Modell_01, *Labv_IhreEinz_01, *Labv_ErgUeber_01, *Labv_ErgGrafik_01;
    TextControl* Labv_HighlBl_01;
    QComboBox *Comb_Deckblat_01, *Comb_Anschrei_01, *Comb_IhreDat_01, *Comb_AktJahr_01, *Comb_DAltEink_01;
    QComboBox *Comb_Modell_01, *Comb_IhreEinz_01, *Comb_ErgUeber_01, *Comb_ErgGrafik_01, *Comb_HighlBl_01;
    XStaticText *Laba_HinwDru1_01, *Laba_HinwDru5_01, *Laba_HinwDru4_01;
    QPushButton* PushButton1;
};

class Druckeinstellungen : public QDialog {
    Q_OBJECT
public:
    explicit Druckeinstellungen(QWidget* parent = nullptr);

    // Where the window opens: centred on a screen at least 1040 pixels wide, else at the
    // left edge with its top kept.
    static QPoint placement(const QRect& screen, const QSize& window, const QPoint& current);

    Form::Registry controls;
    TabDruckeinstellung* tDruein;

protected:
    // The popups follow the flags each time the window is shown, so a window kept hidden
    // never writes an earlier client's choices into the client loaded since.
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

ZELV_ACCESSOR(Druckeinstellungen)

// Whether the edition's provider has tariff pages to choose; for any other the window sets
// the pages of the tariff result to "Nein" itself.
bool offersTariffPages();
