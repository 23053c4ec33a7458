#pragma once
// Payment-plan container: the year grid of the Individuell model, shown in the window
// Einzahlungen as tEinzahlungen.
#include <QWidget>
#include <array>

#include "controls/Form.h"

class CheckboxControl;
class NumberEditField;
class RectControl;

class TabEinVerlauf : public QWidget {
    Q_OBJECT
public:
    explicit TabEinVerlauf(QWidget* parent = nullptr);

    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    Form::Registry controls;

    RectControl* TarifAnzeige2;
    NumberEditField *boxa_ErrbKap_01, *boxa_errbMR_01;
    // The year grid, indexed by row 1..50 (index 0 unused).
    std::array<NumberEditField*, 51> boxa_EBtg{};
    std::array<CheckboxControl*, 51> Chec_Vorteil{};
};
