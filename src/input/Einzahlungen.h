#pragma once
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
};

class Einzahlungen* Einzahlungen();
