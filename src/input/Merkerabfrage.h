#pragma once
#include "controls/Accessor.h"
// The memo prompt shown before an offer is saved, and the protocol both save buttons
// (tEinkommen and tModelle) share.
#include <QDialog>

#include "controls/Form.h"

class Merkerabfrage : public QDialog {
    Q_OBJECT
public:
    explicit Merkerabfrage(QWidget* parent = nullptr);

    Form::Registry controls;
};

ZELV_ACCESSOR(Merkerabfrage)

// Asks for the memo, then saves through MainWindow::KundenDatenSichern; confirms with
// "Das Angebot wurde gespeichert." and returns true only when the offer was stored.
bool saveOfferAfterMemoPrompt();
