#pragma once
#include "controls/Accessor.h"
// Window of the payment plan; exists hidden from start-up and is made afresh after every
// close. Reached through Einzahlungen(), which creates it on first use.
#include <QDialog>

#include "controls/Form.h"

class TabEinVerlauf;

class Einzahlungen : public QDialog {
    Q_OBJECT
public:
    explicit Einzahlungen(QWidget* parent = nullptr);

    Form::Registry controls;
    TabEinVerlauf* tEinzahlungen;

    // Closed windows are done with: the accessor makes a new one on its next call.
    bool isDiscarded() const { return discarded; }

    void done(int result) override;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void discard();
    bool discarded = false;
};

ZELV_ACCESSOR(Einzahlungen)

// The models tab's "Individuelle Vorgabe der Einzahlungen": asks for a contribution first,
// sizes the pane to the observation period and shows the plan modally.
void showPaymentPlan();
