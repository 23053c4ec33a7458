#pragma once
// Rounding and German number text ("1.234,56").
#include <QString>
#include <QVariant>
#include <cmath>
#include <iterator>

namespace Util {

// The largest magnitudes held exactly: an amount below 2^53 cents, a rate below 2^53
// hundred-thousandths of a per cent (the database's scale). Fields refuse larger
// numbers and the save refuses to store them, so no sum or column can overflow.
inline constexpr double AmountLimit = 9007199254740992.0 / 100;
inline constexpr double RateLimit = 9007199254740992.0 / 100000;
namespace detail {
// 10^n; the common small exponents from a table (the same exact values pow gives).
inline double zehnHoch(int n)
{
    static constexpr double tabelle[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    if (n >= 0 && n < int(std::size(tabelle)))
        return tabelle[n];
    return std::pow(10.0, n);
}

inline double toleranz(int n)
{
    switch (n) {
    case 2: return 0.0049;
    case 1: return 0.049;
    case 0: return 0.49;
    case -1: return 4.99;
    default: return 0;
    }
}
}  // namespace detail

// Half away from zero to n decimals (n may be negative: -1 rounds to tens).
inline double Round(double x, int n)
{
    const double p = detail::zehnHoch(n);
    if (x > 0)
        return std::floor(x * p + 0.5) / p;
    return -std::floor((-x) * p + 0.5) / p;
}
inline double Runden(double x, int n) { return Round(x, n); }
// Round up / down to n decimals with a small tolerance (10.009 up to 0 decimals stays 10).
inline double Aufrunden(double x, int n) { return Round(x + detail::toleranz(n), n); }
inline double Abrunden(double x, int n) { return Round(x - detail::toleranz(n), n); }
// A choice text in any letter case, as QString::compare(..., Qt::CaseInsensitive) == 0 says,
// with the usual exact match and the different lengths answered without folding.
inline bool GleicherText(const QString& text, QStringView wert)
{
    return text.size() == wert.size() && (text == wert || text.compare(wert, Qt::CaseInsensitive) == 0);
}

// Amount as German text with two decimals, exact to the cent: 1234567.89 -> "1.234.567,89".
QString FormWaehrC(double x);
// Percentage as German text with two decimals; a negative value keeps its sign ("-0,00").
QString FormProC(double x);
// A quota as the payment plan and its pages write it: the amount text of the percentage
// followed by "%" ("2.914,66%").
QString PercentText(double percent);
// German number text (or the plain text form of a number) back to a double, rounded to cents:
// the nearest double to the cents read, so every amount FormWaehrC wrote below 9 * 10^13
// comes back exactly; infinity when the digits exceed the double range.
double AusleseC(const QString& s);
// Plain text form with up to four decimals back to a double, rounded to cents.
double AusleseW(const QString& s);

// The program's plain text form of a double: no grouping, "." as decimal point, no
// trailing zeros; from 1,000,000 to below 1,000,000,000 the exponent form "1.234568e+6".
QString PlainText(double x);
// The number at the start of a text: optional blanks, optional "-", digits, an optional
// "." with digits; 0 when the text does not begin with a number.
double LeadingNumber(const QString& s);
}  // namespace Util

namespace ModOlbreksozvGlobaleFunktionen {
// Whole number at the start of the value's text ("27" -> 27), clamped to the int range.
qint32 Int(const QVariant& v);
}
