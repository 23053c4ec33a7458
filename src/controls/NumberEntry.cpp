#include "controls/NumberEntry.h"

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

Entry Check(const QString& text, bool minusAllowed, double limit)
{
    if (minusAllowed ? !MinusOnlyAtStart(text) : text.contains(u'-'))
        return Entry::Refused;
    // Too many digits read as infinity: too large as well.
    const double x = Util::AusleseC(text);
    return std::isfinite(x) && std::fabs(x) < limit ? Entry::Acceptable : Entry::TooLarge;
}

QString TooLargeMessage(double limit)
{
    return QStringLiteral("Die Zahl ist zu groß. Bitte geben Sie einen Wert unter ") + Util::FormWaehrC(limit)
           + QStringLiteral(" ein!");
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
