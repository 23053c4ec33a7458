#pragma once
// Entry field for one number (amounts, rates, ages) in German notation.
#include "controls/XEditField.h"

class NumberEditField : public XEditField {
    Q_OBJECT
public:
    explicit NumberEditField(QWidget* parent = nullptr);

    qint32 Stellen = 0;         // display mode: 2, 1 or 0 decimals shown, and taken
    // Whether a "-" may be typed or pasted: only where a negative number means something.
    bool MinusErlaubt = false;
    // Typed or pasted numbers at or above this magnitude are refused with a message.
    double Limit;

    void Event_LostFocus() override;
    // True when the key is consumed and not typed.
    bool Event_KeyDown(char16_t code) override;
    // Finishes an entry: rewrites the text from its value, raises ValueChanged, then
    // Validate while the entry-check gate is open. A text that is no number, or one with more
    // decimals than the field shows (NumberEntry::Read), is refused with a message: the field
    // shows again what it showed before the entry, and raises nothing.
    virtual void CheckNumber();
    void CommitTyped() override { CheckNumber(); }
    // Writes x in the display mode and raises ValueChanged with x, on every call. A value
    // the field cannot show (infinity, not a number) is refused: the last one shown stays.
    virtual void SetValue(double x);
    // The text read as a German number (empty gives 0; blanks around it do not count).
    virtual double value() const;

signals:
    void ValueChanged(double value);
    void Validate(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class NumberValidator;
    double showable(double x) const;
    // Shows once the message of a change the field refused while the adviser was at it.
    void reportRefusal();
    // Puts back what the field showed before the adviser's entry, after a text that is no number.
    void refuseEntry();
    double lastShown = 0;
    QString refusal;      // the message of the change refused last, until it is shown
    QString writtenText;  // the text the program wrote last, before the adviser's changes
};
