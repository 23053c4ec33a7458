#include "controls/NumberEditField.h"

#include <QKeyEvent>
#include <QValidator>
#include <cmath>
#include <utility>

#include "controls/ControlsState.h"
#include "controls/NumberEntry.h"
#include "platform/Messages.h"
#include "state/Util.h"

// Guards pasted, dropped and typed text alike: a "-" where the field takes none, a
// character no number has, or more digits than the field holds, is refused with its message
// and the text stays as it was.
class NumberValidator : public QValidator {
public:
    explicit NumberValidator(NumberEditField* owner) : QValidator(owner), field(owner) {}
    State validate(QString& input, int&) const override
    {
        // The program's own text (a negative result, say) is no entry and stands as written;
        // judged as one, it would leave the field taking any change of the adviser's unchecked.
        if (!field->isModified())
            return Acceptable;
        switch (NumberEntry::Check(input, field->MinusErlaubt, field->Limit)) {
        case NumberEntry::Entry::Acceptable: return Acceptable;
        case NumberEntry::Entry::TooLarge: field->refusal = NumberEntry::TooLargeMessage(field->Limit); break;
        case NumberEntry::Entry::NotANumber: field->refusal = NumberEntry::NotANumberMessage(field->Stellen); break;
        case NumberEntry::Entry::MinusNotAllowed: field->refusal = NumberEntry::MinusNotAllowedMessage(); break;
        }
        return Invalid;
    }

private:
    NumberEditField* field;
};

NumberEditField::NumberEditField(QWidget* parent) : XEditField(parent), Limit(NumberEntry::AmountLimit)
{
    setValidator(new NumberValidator(this));
    // What the program wrote last: the text an entry of the adviser starts from.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!isModified())
            writtenText = t;
    });
}

// The three ways the adviser changes the text: typing (and Ctrl+V), the context menu's
// paste, and dropping text. The message follows once the field has finished.
void NumberEditField::keyPressEvent(QKeyEvent* event)
{
    refusal.clear();
    XEditField::keyPressEvent(event);
    reportRefusal();
}

void NumberEditField::contextMenuEvent(QContextMenuEvent* event)
{
    refusal.clear();
    XEditField::contextMenuEvent(event);
    reportRefusal();
}

void NumberEditField::dropEvent(QDropEvent* event)
{
    refusal.clear();
    XEditField::dropEvent(event);
    reportRefusal();
}

void NumberEditField::reportRefusal()
{
    if (refusal.isEmpty())
        return;
    const QString message = std::exchange(refusal, QString());
    platform::Messages::show(message);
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
    const std::optional<double> read = NumberEntry::Read(text(), Stellen);
    if (!read) {
        refuseEntry();
        return;
    }
    const double x = showable(*read);
    SetValue(x);
    if (Controls.DoValidate)
        emit Validate(x);
}

void NumberEditField::refuseEntry()
{
    const bool typed = isModified();
    const QString before =
        NumberEntry::Read(writtenText, Stellen) ? writtenText : NumberEntry::DisplayText(lastShown, Stellen);
    setText(before);
    // Whoever follows the adviser's typing sees the entry taken back.
    if (typed)
        emit textEdited(before);
    selectAllFromStart();
    SetFocusLater();
    platform::Messages::show(NumberEntry::NotANumberMessage(Stellen));
}

void NumberEditField::SetValue(double x)
{
    lastShown = showable(x);
    setText(NumberEntry::DisplayText(lastShown, Stellen));
    // Also when the text typed was the one shown now, which changes no text.
    writtenText = text();
    emit ValueChanged(lastShown);
}

double NumberEditField::showable(double x) const { return std::isfinite(x) ? x : lastShown; }

double NumberEditField::value() const { return Util::AusleseC(text().trimmed()); }
