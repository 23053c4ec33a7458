#pragma once
#include "controls/Accessor.h"
// Estimator of the deductible basic share of a private health-insurance premium; a modal
// window reached through KV_Ermittlung(), created hidden on first use. Its result goes
// into tSteuer's boxe_KVPVBasis_01 as if typed there.
#include <QDialog>

#include "controls/Form.h"

class QComboBox;
class QPushButton;
class NumberEditField;
class RectControl;
class XStaticText;

class KV_Ermittlung : public QDialog {
    Q_OBJECT
public:
    explicit KV_Ermittlung(QWidget* parent = nullptr);

    // Amount fields or yes/no choices, as the split says; recoloured from the scheme.
    void UpdateNow();
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);
    // The inputs remembered from the last estimate, once per opening before it shows.
    void loadRemembered();
    // Each time the window becomes active.
    void Event_Activate();

    // "Steuerlich anrechenbaren KV-Beitrag ermitteln": estimate, hand over, remember, close.
    void PushButton1_Action();
    // "Ohne Ermittlung abbrechen": close, nothing else.
    void PushButton2_Action();

    Form::Registry controls;

    RectControl* Rectangle1;
    NumberEditField *boxe_PVPBtr_01, *boxe_Chefarzt_01, *boxe_Einbett_01, *boxe_HeilPrak_01, *boxe_Zahnvers_01;
    NumberEditField* boxe_Kiefer_01;
    QComboBox *Comb_ArtKVGBtg_01, *Comb_Chefarzt_01, *Comb_Einbett_01, *Comb_Heilprak_01, *Comb_Zahnvers_01;
    QComboBox* Comb_Kiefer_01;
    XStaticText *Laba_LeistBtg_01, *Laba_SVHinw_01;
    QPushButton *PushButton1, *PushButton2;

protected:
    void changeEvent(QEvent* event) override;
};

ZELV_ACCESSOR(KV_Ermittlung)
