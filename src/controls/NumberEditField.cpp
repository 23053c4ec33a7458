#include "controls/NumberEditField.h"

#include <QKeyEvent>
#include <QValidator>
#include <cmath>

#include "controls/ControlsState.h"
#include "controls/NumberEntry.h"
#include "platform/Messages.h"
#include "state/Util.h"

// Guards pasted and typed text alike: a "-" where the field takes none, or more digits
// than the field holds, is refused and the text stays as it was.
class NumberValidator : public QValidator {
public:
    explicit NumberValidator(NumberEditField* owner) : QValidator(owner), field(owner) {}
    State validate(QString& input, int&) const override
    {
        switch (NumberEntry::Check(input, field->MinusErlaubt, field->Limit)) {
        case NumberEntry::Entry::Acceptable: return Acceptable;
        case NumberEntry::Entry::TooLarge: field->refusedTooLarge = true; return Invalid;
        case NumberEntry::Entry::Refused: break;
        }
        return Invalid;
    }

private:
    NumberEditField* field;
};

NumberEditField::NumberEditField(QWidget* parent) : XEditField(parent), Limit(NumberEntry::AmountLimit)
{
    setValidator(new NumberValidator(this));
}

// The three ways the adviser changes the text: typing (and Ctrl+V), the context menu's
// paste, and dropping text. The message follows once the field has finished.
void NumberEditField::keyPressEvent(QKeyEvent* event)
{
    refusedTooLarge = false;
    XEditField::keyPressEvent(event);
    reportTooLarge();
}

void NumberEditField::contextMenuEvent(QContextMenuEvent* event)
{
    refusedTooLarge = false;
    XEditField::contextMenuEvent(event);
    reportTooLarge();
}

void NumberEditField::dropEvent(QDropEvent* event)
{
    refusedTooLarge = false;
    XEditField::dropEvent(event);
    reportTooLarge();
}

void NumberEditField::reportTooLarge()
{
    if (!refusedTooLarge)
        return;
    refusedTooLarge = false;
    platform::Messages::show(NumberEntry::TooLargeMessage(Limit));
}

void NumberEditField::Event_LostFocus()
{
    CheckNumber();
    setBackgroundColor(NormalColor);
}

bool NumberEditField::Event_KeyDown(char16_t code)
{
    switch (NumberEntry::KeyFilter(code)) {
    case NumberEntry::KeyEffect::Finish:
        CheckNumber();
        setSelection(0, int(text().size()));
        return true;
    case NumberEntry::KeyEffect::Swallow:
        return true;
    case NumberEntry::KeyEffect::Type:
        return code == u'-' && !MinusErlaubt;
    case NumberEntry::KeyEffect::PassOn:
        break;
    }
    return false;
}

void NumberEditField::CheckNumber()
{
    const double x = showable(value());
    SetValue(x);
    if (Controls.DoValidate)
        emit Validate(x);
}

void NumberEditField::SetValue(double x)
{
    lastShown = showable(x);
    setText(NumberEntry::DisplayText(lastShown, Stellen));
    emit ValueChanged(lastShown);
}

double NumberEditField::showable(double x) const { return std::isfinite(x) ? x : lastShown; }

double NumberEditField::value() const { return Util::AusleseC(text()); }
