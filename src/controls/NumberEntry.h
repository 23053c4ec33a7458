#pragma once
// What a number field does with keys and values, without the widget.
#include <QString>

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
// Whether a text may stand in the field: the "-" rule above, and a value the field can
// show (too many digits read as infinity).
bool Acceptable(const QString& text);

// The display text of a value: Util::FormWaehrC's amount text in mode 2, without its last
// character in mode 1, without its last three in mode 0 (cut, not rounded again).
// Other modes show nothing.
QString DisplayText(double value, int stellen);

}  // namespace NumberEntry
