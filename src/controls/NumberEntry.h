#pragma once
// What a number field does with keys and values, without the widget.
#include <QString>
#include <optional>

#include "state/Util.h"

namespace NumberEntry {

enum class KeyEffect {
    Finish,   // Enter (3) or Return (13): finish the entry; the key goes no further
    PassOn,   // other control codes (Backspace, Tab, arrows): the field handles them
    Type,     // digits, ",", "-", Delete (127): typed as usual
    Swallow,  // everything else ("." "+" space, letters, "€", codes above 127)
};
KeyEffect KeyFilter(char16_t code);

// A "-" is accepted only as the first character: "1000-" would read as 10.
bool MinusOnlyAtStart(const QString& text);

// The largest magnitudes a field takes, by what its value is held as.
inline constexpr double AmountLimit = Util::AmountLimit;
inline constexpr double RateLimit = Util::RateLimit;

enum class Entry {
    Acceptable,
    MinusNotAllowed,  // a "-" in a field that takes no negative numbers
    TooLarge,         // a number at or above the field's limit, or too long to read
    NotANumber,       // a letter, a unit, a blank between the digits, a "-" after the start
};
// Whether a text may stand in the field while the adviser is at it: blanks, tabs and line
// breaks around it aside (a copied spreadsheet cell ends in one), only digits, "," and "."
// and the "-" rules above (no "-" at all unless the field takes negative numbers), a value
// the field can show, and below the limit. How the separators stand is judged by Read once
// the entry is finished, since a half-typed number may have them anywhere.
Entry Check(const QString& text, bool minusAllowed, double limit);
// The message for a number at or above limit.
QString TooLargeMessage(double limit);
// The message for a text that is no number in a field showing `stellen` decimals; a field
// without decimals says that it takes whole numbers only.
QString NotANumberMessage(int stellen);
// The message for a "-" in a field that takes no negative numbers.
QString MinusNotAllowedMessage();

// The value of a finished entry in a field showing `stellen` decimals (0, 1 or 2), or none
// when the text is no such number. Blanks, tabs and line breaks around it are dropped; what
// is left is a German number: an optional "-", digits with a point before each group of
// three (the digits before the first point not beginning with 0), and a decimal comma with
// at most two decimals, of which those beyond the field's own may only be zeros, so the
// value is the one the field shows. 1.234,56, 1234,5, 1.500, ,5 and 5, are numbers; 1,500,
// 1,234.5, 1.5, 0.900, 1,,5, 1.2.3, 1234,567 and 12 € are none, and in a field of whole
// numbers 67,5 is none while 67, and 80.000,00 are. The empty text is 0. A number too long
// to hold reads as infinity.
std::optional<double> Read(const QString& text, int stellen);

// The display text of a value: Util::FormWaehrC's amount text in mode 2, without its last
// character in mode 1, without its last three in mode 0 (cut, not rounded again).
// Other modes show nothing.
QString DisplayText(double value, int stellen);

}  // namespace NumberEntry
