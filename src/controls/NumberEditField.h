#pragma once
// Entry field for one number (amounts, rates, ages) in German notation.
#include "controls/XEditField.h"

class NumberEditField : public XEditField {
    Q_OBJECT
public:
    explicit NumberEditField(QWidget* parent = nullptr);

    qint32 Stellen = 0;         // display mode: 2, 1 or 0 decimals shown
    bool MinusErlaubt = false;  // carried by the form data; the key filter lets "-" through regardless

    void Event_LostFocus() override;
    // True when the key is consumed and not typed.
    bool Event_KeyDown(char16_t code) override;
    // Finishes an entry: rewrites the text from its value, raises ValueChanged, then
    // Validate while the entry-check gate is open.
    virtual void CheckNumber();
    void CommitTyped() override { CheckNumber(); }
    // Writes x in the display mode and raises ValueChanged with x, on every call. A value
    // the field cannot show (infinity, not a number) is refused: the last one shown stays.
    virtual void SetValue(double x);
    // The text read as a German number (empty gives 0).
    virtual double value() const;

signals:
    void ValueChanged(double value);
    void Validate(double value);

private:
    double showable(double x) const;
    double lastShown = 0;
};
