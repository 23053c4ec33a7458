#include "state/Util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Util {

namespace {
bool isSeparator(QChar c) { return c == u',' || c == u'.'; }

// The character n places from the end (1 = last); a missing one is no separator.
bool separatorAtFromEnd(const QString& t, int n) { return t.size() >= n && isSeparator(t[t.size() - n]); }

void repairExponent(QString& t)
{
    static const std::pair<const char*, const char*> rules[] = {
        {".e+6.00", ",00"}, {".e+7.00", "0,00"}, {".e+8.00", "00,00"},
        {"e+6", ",00"},     {"e+7", "0,00"},     {"e+8", "00,00"},
    };
    for (const auto& [find, repl] : rules) {
        const int at = int(t.indexOf(QLatin1String(find)));
        if (at >= 0)
            t.replace(at, int(qstrlen(find)), QLatin1String(repl));
    }
}

void fillDecimals(QString& t)
{
    if (separatorAtFromEnd(t, 2))
        t += u'0';
    else if (separatorAtFromEnd(t, 1))
        t += QStringLiteral("00");
    else if (!separatorAtFromEnd(t, 3))
        t += QStringLiteral("00");
}

void removeFirst(QString& t, QChar c)
{
    const int at = int(t.indexOf(c));
    if (at >= 0)
        t.remove(at, 1);
}

// The cents of a >= 0 as decimal digits, by the rule of Round: the double product a * 100,
// then half away from zero. From 2^52 on that product is a whole number (no half left to
// round); from 2^53 on it is coarser than a cent, so the exact product's residual (fma)
// settles the cent, half away from zero. From 2^52 euros on a itself is a whole number.
QString centDigits(double a)
{
    constexpr double twoTo52 = 4503599627370496.0;
    constexpr double twoTo53 = 2 * twoTo52;
    if (a >= twoTo52) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", a);
        return QString::fromLatin1(buf) + QStringLiteral("00");
    }
    const double y = a * 100.0;
    if (y < twoTo52)
        return QString::number(static_cast<quint64>(std::floor(y + 0.5)));
    const double rest = y < twoTo53 ? 0.0 : std::fma(a, 100.0, -y);
    return QString::number(static_cast<qint64>(y) + static_cast<qint64>(std::floor(rest + 0.5)));
}

// Cent digits with "." between groups of three euro digits and "," before the cents.
QString groupedCents(const QString& digits)
{
    QString t = digits.rightJustified(3, u'0');
    t.insert(t.size() - 2, u',');
    for (qsizetype i = t.size() - 6; i > 0; i -= 3)
        t.insert(i, u'.');
    return t;
}

bool allZero(const QString& digits)
{
    return std::all_of(digits.cbegin(), digits.cend(), [](QChar c) { return c == u'0'; });
}

// The number text at the start of s: optional blanks, an optional sign, digits, an optional
// "." with digits; empty when s does not begin with a number.
QString leadingNumberText(const QString& s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && s[i] == u' ')
        ++i;
    const qsizetype start = i;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    const qsizetype digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    bool any = i > digitsStart;
    if (i < n && s[i] == u'.') {
        qsizetype j = i + 1;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        if (j > i + 1) {
            any = true;
            i = j;
        }
    }
    return any ? s.mid(start, i - start) : QString();
}
}  // namespace

QString FormWaehrC(double x)
{
    // The cent-rounded value at every magnitude; a negative amount that rounds to zero shows no sign.
    if (!std::isfinite(x))
        return QStringLiteral("0,00");
    const QString digits = centDigits(std::fabs(x));
    const QString t = groupedCents(digits);
    return x < 0 && !allZero(digits) ? QStringLiteral("-") + t : t;
}

QString FormProC(double x)
{
    if (!std::isfinite(x))
        return QStringLiteral("0,00");
    const QString t = groupedCents(centDigits(std::fabs(x)));
    return x < 0 ? QStringLiteral("-") + t : t;
}

QString PercentText(double percent) { return FormWaehrC(percent) + u'%'; }

QString PlainText(double x)
{
    if (x == 0 || std::isnan(x))
        return QStringLiteral("0");
    const double a = std::fabs(x);
    if (a >= 1e6 && a < 1e9)
        return QString::number(x, 'e', 6).replace(QLatin1String("e+0"), QLatin1String("e+"));
    return QString::number(x, 'g', 15);
}

double LeadingNumber(const QString& s)
{
    const QString t = leadingNumberText(s);
    return t.isEmpty() ? 0 : t.toDouble();
}

double AusleseC(const QString& s)
{
    QString t = s;
    repairExponent(t);
    fillDecimals(t);
    t.remove(u',');
    t.remove(u'.');
    // The leading number is a whole number of cents. Its decimal text, read once, is the
    // nearest double at every magnitude (dividing by 100 and rounding again drifts by
    // cents above 10^13); too many digits give infinity.
    QString cents = leadingNumberText(t);
    if (cents.isEmpty())
        return Runden(0.0, 2);
    const qsizetype signs = cents[0].isDigit() ? 0 : 1;
    cents = cents.left(signs) + cents.mid(signs).rightJustified(3, u'0');
    cents.insert(cents.size() - 2, u'.');
    return cents.toDouble();
}

double AusleseW(const QString& s)
{
    double d = 1;
    if (separatorAtFromEnd(s, 2))
        d = 10;
    else if (separatorAtFromEnd(s, 3))
        d = 100;
    else if (separatorAtFromEnd(s, 4))
        d = 1000;
    else if (separatorAtFromEnd(s, 5))
        d = 10000;
    QString t = s;
    removeFirst(t, u',');
    removeFirst(t, u'.');
    removeFirst(t, u'\'');
    return Runden(LeadingNumber(t) / d, 2);
}

}  // namespace Util

namespace ModOlbreksozvGlobaleFunktionen {
qint32 Int(const QVariant& v)
{
    // Clamped: a double outside the range has no int value.
    const double d = Util::LeadingNumber(v.toString());
    return qint32(std::clamp(d, double(std::numeric_limits<qint32>::min()), double(std::numeric_limits<qint32>::max())));
}
}  // namespace ModOlbreksozvGlobaleFunktionen
