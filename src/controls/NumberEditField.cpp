#include "controls/NumberEditField.h"

#include <QValidator>
#include <cmath>

#include "controls/ControlsState.h"
#include "controls/NumberEntry.h"
#include "state/Util.h"

namespace {
// Guards pasted and typed text alike: a "-" anywhere but first, or more digits than a
// number holds, is refused and the text stays as it was.
class EntryValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        return NumberEntry::Acceptable(input) ? Acceptable : Invalid;
    }
};
}  // namespace

NumberEditField::NumberEditField(QWidget* parent) : XEditField(parent)
{
    setValidator(new EntryValidator(this));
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
    case NumberEntry::KeyEffect::PassOn:
    case NumberEntry::KeyEffect::Type:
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
