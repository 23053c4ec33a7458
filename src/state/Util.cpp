#include "state/Util.h"

#include <cmath>
#include <cstdlib>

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

// Whole cents with "." between groups of three and "," before the cents.
QString groupedCents(long long cents)
{
    const bool negative = cents < 0;
    const unsigned long long a = negative ? 0ULL - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
    QString whole = QString::number(a / 100);
    for (int i = int(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(i, u'.');
    const QString frac = QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + whole + u',' + frac;
}
}  // namespace

QString FormWaehrC(double x)
{
    // Exact to the cent at every magnitude; a negative amount that rounds to zero shows no sign.
    const double r = Runden(x, 2);
    if (!std::isfinite(r))
        return QStringLiteral("0,00");
    return groupedCents(std::llround(r * 100.0));
}

QString FormProC(double x)
{
    const bool negative = x < 0;
    const double r = Runden(negative ? -x : x, 2);
    if (!std::isfinite(r))
        return QStringLiteral("0,00");
    const QString t = groupedCents(std::llround(r * 100.0));
    return negative ? QStringLiteral("-") + t : t;
}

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
    int i = 0;
    const int n = int(s.size());
    while (i < n && s[i] == u' ')
        ++i;
    const int start = i;
    if (i < n && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    const int digitsStart = i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128)
        ++i;
    bool any = i > digitsStart;
    if (i < n && s[i] == u'.') {
        int j = i + 1;
        while (j < n && s[j].isDigit() && s[j].unicode() < 128)
            ++j;
        if (j > i + 1) {
            any = true;
            i = j;
        }
    }
    if (!any)
        return 0;
    return s.mid(start, i - start).toDouble();
}

double AusleseC(const QString& s)
{
    QString t = s;
    repairExponent(t);
    fillDecimals(t);
    t.remove(u',');
    t.remove(u'.');
    return Runden(LeadingNumber(t) / 100.0, 2);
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
qint32 Int(const QVariant& v) { return qint32(Util::LeadingNumber(v.toString())); }
}  // namespace ModOlbreksozvGlobaleFunktionen
