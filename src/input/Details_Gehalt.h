#pragma once
#include "controls/Accessor.h"
// Window of the tax and insurance details; exists hidden from start-up, and closing it
// only hides it. Reached through Details_Gehalt(), which creates it on first use.
#include <QWidget>

#include "controls/Form.h"

class TabSteuer;

class Details_Gehalt : public QWidget {
    Q_OBJECT
public:
    explicit Details_Gehalt(QWidget* parent = nullptr);

    Form::Registry controls;
    TabSteuer* tSteuer;

protected:
    void closeEvent(QCloseEvent* event) override;
};

ZELV_ACCESSOR(Details_Gehalt)
