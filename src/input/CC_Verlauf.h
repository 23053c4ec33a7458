#pragma once
// The year grid of the payment plan: 50 year rows on a tall pane that slides behind the
// plan's viewport. It holds no data; the plan's refresh writes its cells and the two
// input controls of every row report to one handler per family.
#include <QWidget>
#include <array>

#include "controls/Form.h"

class QLabel;
class CheckboxControl;
class NumberEditField;
class RectControl;

class CC_Verlauf : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowCount = 50;
    static constexpr int Width = 908;
    static constexpr int Height = 1374;

    explicit CC_Verlauf(QWidget* parent = nullptr);

    // The cells of one year row, as the naming contract finds them in the registry.
    struct YearRow {
        RectControl* Rectjahr = nullptr;
        QLabel *boxa_Jahr = nullptr, *boxa_LfdBtg = nullptr, *labn_EBtg = nullptr, *boxa_GesInv = nullptr;
        QLabel *boxa_StVor = nullptr, *boxa_NettoInv = nullptr, *boxa_FoerderQ = nullptr;
        NumberEditField* boxa_EBtg = nullptr;
        CheckboxControl* Chec_Vorteil = nullptr;
    };

    // The grid's controls in creation order (the background rectangle Rectangle1 first).
    Form::Registry controls;
    RectControl* Rectangle1;  // the background; shares its name with the grid's own instance
    // Indexed by row 1..50 (index 0 unused).
    std::array<YearRow, RowCount + 1> rows{};

    // Writes the extra-payment cell of row n as program text: no change event, and the
    // text that a visit of the cell compares with.
    void writeExtraPayment(int n, const QString& text);

    // The handler families: the row comes from the control's name.
    void boxa_EBtg_ValueChanged(NumberEditField* field, double value);
    void Chec_Vorteil_Action(CheckboxControl* box);

    // The reinvest choice of row n: ticked, this year's tax saving is paid in next year.
    static void applyReinvest(int n, bool on);

private:
    // Text last written into each extra-payment cell by the program, and whether the
    // adviser has typed something else since.
    std::array<QString, RowCount + 1> writtenText{};
    std::array<bool, RowCount + 1> typedOver{};
};
