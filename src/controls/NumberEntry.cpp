#include "controls/NumberEntry.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <cmath>

#include "state/Util.h"

namespace NumberEntry {

KeyEffect KeyFilter(char16_t code)
{
    if (code == 3 || code == 13)
        return KeyEffect::Finish;
    if (code < 32)
        return KeyEffect::PassOn;
    if ((code >= u'0' && code <= u'9') || code == u',' || code == u'-' || code == 127)
        return KeyEffect::Type;
    return KeyEffect::Swallow;
}

bool MinusOnlyAtStart(const QString& text) { return text.lastIndexOf(u'-') <= 0; }

namespace {
bool isSeparator(QChar c) { return c == u',' || c == u'.'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

Entry Check(const QString& text, bool minusAllowed, double limit)
{
    const QString t = text.trimmed();
    if (minusAllowed ? !MinusOnlyAtStart(t) : t.contains(u'-'))
        return Entry::Refused;
    if (!std::all_of(t.begin(), t.end(), [](QChar c) { return isDigit(c) || isSeparator(c) || c == u'-'; }))
        return Entry::NotANumber;
    // Too many digits read as infinity: too large as well.
    const double x = Util::AusleseC(t);
    return std::isfinite(x) && std::fabs(x) < limit ? Entry::Acceptable : Entry::TooLarge;
}

std::optional<double> Read(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    QStringView body(t);
    if (body.startsWith(u'-'))
        body = body.mid(1);
    // The runs of digits between the separators; two separators in a row leave an empty run.
    QList<QStringView> runs;
    QString separators;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        if (i < body.size() && isDigit(body[i]))
            continue;
        if (i < body.size() && !isSeparator(body[i]))
            return std::nullopt;
        runs.append(body.sliced(from, i - from));
        if (i < body.size())
            separators.append(body[i]);
        from = i + 1;
    }
    const bool anyDigit = std::any_of(runs.begin(), runs.end(), [](QStringView r) { return !r.isEmpty(); });
    if (!anyDigit)
        return std::nullopt;
    // A last run of at most two digits after a separator is the decimals; every other
    // separator stands before a group of three, after a first group of one to three digits,
    // and all of them are the same character, the other one than the decimal separator.
    if (runs.size() > 1 && runs.last().size() <= 2) {
        const QChar decimal = separators.back();
        separators.chop(1);
        runs.removeLast();
        if (separators.contains(decimal))
            return std::nullopt;
    }
    if (!separators.isEmpty()) {
        if (separators.count(separators.front()) != separators.size())
            return std::nullopt;
        if (runs.first().isEmpty() || runs.first().size() > 3)
            return std::nullopt;
        if (std::any_of(runs.begin() + 1, runs.end(), [](QStringView r) { return r.size() != 3; }))
            return std::nullopt;
    }
    return Util::AusleseC(t);
}

QString TooLargeMessage(double limit)
{
    return QStringLiteral("Die Zahl ist zu groß. Bitte geben Sie einen Wert unter ") + Util::FormWaehrC(limit)
           + QStringLiteral(" ein!");
}

QString NotANumberMessage()
{
    return QStringLiteral("Die Eingabe ist keine Zahl. Bitte geben Sie nur Ziffern ein, mit Komma vor den "
                          "Nachkommastellen (z. B. 1.234,56), ohne Leerzeichen und ohne Einheit!");
}

QString DisplayText(double value, int stellen)
{
    const QString amount = Util::FormWaehrC(value);
    switch (stellen) {
    case 2: return amount;
    case 1: return amount.chopped(1);
    case 0: return amount.chopped(3);
    default: return {};
    }
}

}  // namespace NumberEntry
