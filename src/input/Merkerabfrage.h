#pragma once
#include "controls/Accessor.h"
// The memo prompt shown before an offer is saved, and the protocol both save buttons
// (tEinkommen and tModelle) share.
#include <QDialog>

#include "controls/Form.h"

class QPushButton;
class TextEditField;
class XStaticText;

class Merkerabfrage : public QDialog {
    Q_OBJECT
public:
    explicit Merkerabfrage(QWidget* parent = nullptr);

    Form::Registry controls;
    XStaticText* XStaticText2;
    TextEditField* Merkereingabe;
    QPushButton *PushButton1, *PushButton2, *PushButton3;

    // Proposes a memo when none is kept (or only the standard row's "Leer") and shows the
    // kept memo in the field, selected and with the focus; runs whenever the prompt becomes
    // the active window.
    void Event_Activate();
    void PushButton1_Action();  // "Angebot hinzufügen": a new row
    void PushButton2_Action();  // "Abbruch"
    void PushButton3_Action();  // "Angebot ersetzen": over the loaded offer

    // Esc and the window manager's close count as "Abbruch".
    void reject() override;
    // Every way out keeps the field's text as the memo and leaves an answer (Merker2 >= 1).
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
};

ZELV_ACCESSOR(Merkerabfrage)

// Asks for the memo, then saves through MainWindow::KundenDatenSichern; confirms with
// "Das Angebot wurde gespeichert." and returns true only when the offer was stored. A
// cancelled prompt changes nothing: memo and kind of the next save stay as they were.
bool saveOfferAfterMemoPrompt();
