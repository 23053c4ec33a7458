/*
 * Judges and formats the texts of a number field in stages, keeping no state. KeyFilter sorts
 * single keys, Check is the loose test while the text is being edited, and Read is the strict one
 * when the entry is finished, so a text such as 1,,5 can pass Check and still be refused by Read.
 * DisplayText leads back from a value to the text shown.
 */
#include "controls/NumberEntry.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <cmath>

#include "state/Util.h"

namespace NumberEntry {

KeyEffect KeyFilter(char16_t code)
{
    // Tested first because both codes lie below 32 and would otherwise be passed on.
    if (code == 3 || code == 13)
        return KeyEffect::Finish;
    if (code < 32)
        return KeyEffect::PassOn;
    // The "-" counts as typed here whatever the field allows; NumberEditField::Event_KeyDown then
    // consults MinusErlaubt.
    if ((code >= u'0' && code <= u'9') || code == u',' || code == u'-' || code == 127)
        return KeyEffect::Type;
    return KeyEffect::Swallow;
}

// lastIndexOf gives -1 without a "-" and 0 for one at the start, so both pass; "--5" gives 1 and
// fails.
bool MinusOnlyAtStart(const QString& text) { return text.lastIndexOf(u'-') <= 0; }

namespace {
bool isSeparator(QChar c) { return c == u',' || c == u'.'; }
// ASCII digits only, whereas QChar::isDigit also accepts those of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
// True for an empty text, which Read needs for ",5" and "5,".
bool allDigits(QStringView s) { return std::all_of(s.begin(), s.end(), isDigit); }

// The digits before the decimal comma: none, plain digits, or one to three digits followed
// by groups of three, each after a point. A grouped number begins with a digit other than 0:
// "0.900" or "00.500" is no thousand, whatever a copied cell meant by it.
bool isWholePart(QStringView s)
{
    const QList<QStringView> groups = s.split(u'.');
    if (groups.size() == 1)
        return allDigits(s);
    const QStringView first = groups.front();
    if (first.isEmpty() || first.size() > 3 || !allDigits(first) || first.front() == u'0')
        return false;
    // "1.234.567" passes with "234" and "567"; "1.2.3" fails at "2".
    return std::all_of(groups.begin() + 1, groups.end(), [](QStringView g) { return g.size() == 3 && allDigits(g); });
}

// The decimals a field shows, as Read and the messages take them.
int shownDecimals(int stellen) { return std::clamp(stellen, 0, 2); }
}  // namespace

Entry Check(const QString& text, bool minusAllowed, double limit)
{
    const QString t = text.trimmed();
    // Comes before the character test, so "-5a" in a field without negatives gets the message
    // about the minus.
    if (t.contains(u'-') && !minusAllowed)
        return Entry::MinusNotAllowed;
    if (!MinusOnlyAtStart(t))
        return Entry::NotANumber;
    if (!std::all_of(t.begin(), t.end(), [](QChar c) { return isDigit(c) || isSeparator(c) || c == u'-'; }))
        return Entry::NotANumber;
    // Too many digits read as infinity: too large as well.
    const double x = Util::AusleseC(t);
    return std::isfinite(x) && std::fabs(x) < limit ? Entry::Acceptable : Entry::TooLarge;
}

std::optional<double> Read(const QString& text, int stellen)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    QStringView body(t);
    if (body.startsWith(u'-'))
        body = body.mid(1);
    // Splits at the first comma; a second one stays in the decimals and fails allDigits there.
    const qsizetype comma = body.indexOf(u',');
    const QStringView whole = comma < 0 ? body : body.first(comma);
    const QStringView decimals = comma < 0 ? QStringView() : body.sliced(comma + 1);
    // Catches a lone "-" or ",", which the digit tests below would let through as empty parts.
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    if (!isWholePart(whole) || !allDigits(decimals) || decimals.size() > 2)
        return std::nullopt;
    // Decimals the field does not show are taken as zeros only: nothing is cut unseen.
    const QStringView unseen = decimals.sliced(std::min<qsizetype>(decimals.size(), shownDecimals(stellen)));
    // With one decimal shown, "67,50" leaves "0" unseen and passes, while "67,55" leaves "5" and
    // is refused.
    if (!std::all_of(unseen.begin(), unseen.end(), [](QChar c) { return c == u'0'; }))
        return std::nullopt;
    // Converts t rather than body, so the sign is kept.
    return Util::AusleseC(t);
}

QString TooLargeMessage(double limit)
{
    return QStringLiteral("Die Zahl ist zu groß. Bitte geben Sie einen Wert unter ") + Util::FormWaehrC(limit)
           + QStringLiteral(" ein!");
}

QString NotANumberMessage(int stellen)
{
    switch (shownDecimals(stellen)) {
    case 0:
        return QStringLiteral("Hier ist nur eine ganze Zahl möglich. Bitte geben Sie Ziffern ohne Nachkommastellen "
                              "ein, Punkte nur zwischen den Tausendern (z.\u00A0B. 1.234), ohne Leerzeichen und ohne "
                              "Einheit!");
    case 1:
        return QStringLiteral("Die Eingabe ist keine gültige Zahl. Bitte geben Sie Ziffern ein, Punkte nur zwischen "
                              "den Tausendern und ein Komma vor höchstens einer Nachkommastelle (z.\u00A0B. 1.234,5), "
                              "ohne Leerzeichen und ohne Einheit!");
    default:
        return QStringLiteral("Die Eingabe ist keine gültige Zahl. Bitte geben Sie Ziffern ein, Punkte nur zwischen "
                              "den Tausendern und ein Komma vor höchstens zwei Nachkommastellen (z.\u00A0B. 1.234,56), "
                              "ohne Leerzeichen und ohne Einheit!");
    }
}

QString MinusNotAllowedMessage()
{
    return QStringLiteral("Hier ist keine negative Zahl möglich. Bitte geben Sie die Zahl ohne Minuszeichen ein!");
}

QString DisplayText(double value, int stellen)
{
    // An amount text of 1.234,56 becomes 1.234,5 in mode 1 and 1.234 in mode 0. The mode is not
    // clamped as it is in Read, so 3 gives an empty text.
    const QString amount = Util::FormWaehrC(value);
    switch (stellen) {
    case 2: return amount;
    case 1: return amount.chopped(1);
    case 0: return amount.chopped(3);
    default: return {};
    }
}

}  // namespace NumberEntry
