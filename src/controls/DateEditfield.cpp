/*
 * Turns typed short dates into normal form when the field loses focus or Enter is pressed. The
 * check rewrites the text and calls itself on the result until the text is stable, then reads the
 * date back from what is shown. A text that cannot be parsed is replaced by the last accepted one.
 */
#include "controls/DateEditfield.h"


#include "controls/ControlsState.h"
#include "controls/DateEntry.h"
#include "platform/Clock.h"
#include "platform/Messages.h"

namespace {
// A check rewrites at most twice (a year below 1000 is lifted once more); deeper
// nesting would be a mistake, so it stops rewriting there.
constexpr int MaxNestedChecks = 3;
}  // namespace

DateEditfield::DateEditfield(QWidget* parent) : XEditField(parent) {}

void DateEditfield::Event_LostFocus()
{
    CheckDate();
    setBackgroundColor(NormalColor);
}

bool DateEditfield::Event_KeyDown(char16_t code)
{
    if (code != 3 && code != 13)
        return false;
    CheckDate();
    setSelection(0, int(text().size()));
    return true;
}

void DateEditfield::CheckDate() { check(0); }

bool DateEditfield::check(int depth)
{
    const QDate today = platform::Clock::today();
    // Changes only the first comma; ParseShortDate turns one more on its own copy, so "15,6,70"
    // still reads as 15.06.1970.
    if (const auto comma = text().indexOf(u','); comma >= 0) {
        QString t = text();
        t[comma] = u'.';
        writeText(t);
    }

    const auto built = DateEntry::ParseShortDate(text(), today);
    if (!built) {
        // Value stays untouched here, and the false result keeps the outer call from raising
        // ValueChanged.
        platform::Messages::show(FehlerText);
        writeText(lastAcceptedText);
        return false;
    }
    const QDate date = DateEntry::ToQDate(*built);
    const QString normal = DateEntry::NormalText(*built);
    if (normal != text() && depth < MaxNestedChecks) {
        writeText(normal);
        // The inner call completes first: with the gate open, "15.6.70" raises Validate for
        // 15.06.1970, then ValueChanged, then Validate again from this level.
        if (!check(depth + 1))
            return false;
        emit ValueChanged(date);
    }
    Value = date;

    // A text can parse and still not read back: "1.1.12345" becomes "01.01.12345", which does not
    // fit the four-digit year, so it is coloured and not remembered as accepted.
    const QDate readBack = DateEntry::ReadBack(text());
    if (readBack.isValid()) {
        const QString shown = DateEntry::NormalText(readBack);
        if (shown != text())
            writeTextKeepingSelection(shown);
        setBackgroundColor(NormalColor);
        lastAcceptedText = text();
    } else {
        setBackgroundColor(ErrorColor);
    }
    if (Controls.DoValidate)
        emit Validate(readBack, text());
    return true;
}

void DateEditfield::SetValue(const QDate& date)
{
    if (!date.isValid())
        return;
    writeText(DateEntry::NormalText(date));
    lastAcceptedText = text();
}

void DateEditfield::ShowAccepted(const QDate& date, const QString& text)
{
    // The text goes in first because SetValue replaces it only for a valid date and otherwise
    // returns at once.
    writeText(text);
    lastAcceptedText = text;
    SetValue(date);
}

void DateEditfield::writeText(const QString& t)
{
    disableTimedTextChange = true;
    setText(t);
    disableTimedTextChange = false;
}

void DateEditfield::writeTextKeepingSelection(const QString& t)
{
    // Read before writing, since setText drops the selection; a start of -1 means none, and then
    // only the cursor is put back.
    const int start = selectionStart();
    const int length = int(selectedText().size());
    const int cursor = cursorPosition();
    writeText(t);
    if (start >= 0)
        setSelection(start, length);
    else
        setCursorPosition(cursor);
}
