#include "controls/DateEntry.h"

namespace DateEntry {

namespace {
// Longer parts cannot be dates and would overflow the arithmetic.
constexpr int MaxPartLength = 9;

// The value of a part: plain ASCII digits only, nothing else counts as a number.
std::optional<int> partValue(QStringView part)
{
    if (part.isEmpty() || part.size() > MaxPartLength)
        return std::nullopt;
    for (QChar c : part)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return part.toInt();
}

std::optional<int> apply(std::optional<int> v, int (*rule)(int))
{
    if (!v)
        return std::nullopt;
    return rule(*v);
}

qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct DayMonth {
    std::optional<int> day, month;
};

// Part of a text, characters counted from 1.
std::optional<int> chars(QStringView t, int from, int to) { return partValue(t.mid(from - 1, to - from + 1)); }

// Three characters of day and month: when the last two make a month beyond 12, the day
// has two digits ("156" is 15 June), otherwise one ("112" is 1 December).
DayMonth threeDigits(QStringView t)
{
    const auto last = chars(t, 2, 3);
    if (!last)
        return {};
    if (*last > 12)
        return {chars(t, 1, 2), chars(t, 3, 3)};
    return {chars(t, 1, 1), last};
}

std::optional<CalendarDate> build(const DayMonth& dm, std::optional<int> year)
{
    if (!dm.day || !dm.month || !year)
        return std::nullopt;
    return Build(*year, *dm.month, *dm.day);
}

// Shapes without a point, by length.
std::optional<CalendarDate> compact(QStringView t, const QDate& today)
{
    switch (t.size()) {
    case 3:
        return build({1, chars(t, 1, 1)}, apply(chars(t, 2, 3), TwoDigitYear));
    case 4: {
        const auto first = chars(t, 1, 1);
        if (!first)
            return std::nullopt;
        const DayMonth dm = *first > 0 ? DayMonth{first, chars(t, 2, 2)} : DayMonth{1, chars(t, 1, 2)};
        return build(dm, apply(chars(t, 3, 4), TwoDigitYear));
    }
    case 5:
        return build(threeDigits(t.left(3)), apply(chars(t, 4, 5), TwoDigitYear));
    case 6: {
        const auto tail = chars(t, 3, 6);
        if (!tail)
            return std::nullopt;
        if (*tail > 1900 && *tail < today.year() + 2)
            return build({chars(t, 1, 1), chars(t, 2, 2)}, tail);
        return build({chars(t, 1, 2), chars(t, 3, 4)}, apply(chars(t, 5, 6), TwoDigitYear));
    }
    case 7:
        return build(threeDigits(t.left(3)), chars(t, 4, 7));
    case 8:
        return build({chars(t, 1, 2), chars(t, 3, 4)}, chars(t, 5, 8));
    default:
        return std::nullopt;
    }
}

// One point: the characters before it give day and month, the rest the year.
std::optional<CalendarDate> onePoint(QStringView before, QStringView after)
{
    const auto year = apply(partValue(after), YearPart);
    switch (before.size()) {
    case 1:
        return build({1, chars(before, 1, 1)}, year);
    case 2: {
        const auto both = chars(before, 1, 2);
        if (!both)
            return std::nullopt;
        return build(*both > 12 ? DayMonth{chars(before, 1, 1), chars(before, 2, 2)} : DayMonth{1, both}, year);
    }
    case 3:
        return build(threeDigits(before), year);
    case 4:
        return build({chars(before, 1, 2), chars(before, 3, 4)}, year);
    default:
        return std::nullopt;
    }
}
}  // namespace

int TwoDigitYear(int v) { return v < 30 ? 2000 + v : 1900 + v; }

int YearPart(int v) { return v < 1000 ? TwoDigitYear(v) : v; }

CalendarDate Build(qint64 year, qint64 month, qint64 day)
{
    const qint64 months = year * 12 + (month - 1);
    const qint64 y = floorDiv(months, 12);
    const int m = int(months - y * 12) + 1;
    // The calendar repeats every 400 years; count days in a period QDate can hold (it
    // has no year 0) and move back.
    const qint64 shift = y < 2 ? (floorDiv(2 - y + 399, 400)) * 400 : 0;
    const QDate d = QDate(int(y + shift), m, 1).addDays(day - 1);
    return CalendarDate{int(d.year() - shift), d.month(), d.day()};
}

std::optional<CalendarDate> ParseShortDate(const QString& text, const QDate& today)
{
    QString t = text.trimmed();
    if (const auto comma = t.indexOf(u','); comma >= 0)
        t[comma] = u'.';
    const auto p1 = t.indexOf(u'.');
    if (p1 < 0)
        return compact(t, today);
    const auto p2 = t.indexOf(u'.', p1 + 1);
    if (p2 < 0)
        return onePoint(QStringView(t).left(p1), QStringView(t).mid(p1 + 1));
    if (t.indexOf(u'.', p2 + 1) >= 0)
        return std::nullopt;
    const QStringView v(t);
    return build({partValue(v.left(p1)), partValue(v.mid(p1 + 1, p2 - p1 - 1))},
                 apply(partValue(v.mid(p2 + 1)), YearPart));
}

QString NormalText(const CalendarDate& date)
{
    return QStringLiteral("%1.%2.%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

QString NormalText(const QDate& date) { return NormalText(CalendarDate{date.year(), date.month(), date.day()}); }

QDate ToQDate(const CalendarDate& date) { return date.year >= 1 ? QDate(date.year, date.month, date.day) : QDate(); }

QDate ReadBack(const QString& text) { return QDate::fromString(text, QStringLiteral("dd.MM.yyyy")); }

std::optional<QString> NormalizeDateText(const QString& text, const QDate& today)
{
    QString shown = text;
    // Each pass either keeps the text or lifts a year below 1000 by the year rule, so
    // three passes always settle; the bound only guards against a mistake.
    for (int pass = 0; pass < 4; ++pass) {
        const auto built = ParseShortDate(shown, today);
        if (!built)
            return std::nullopt;
        const QString normal = NormalText(*built);
        if (normal == shown)
            break;
        shown = normal;
    }
    return shown;
}

}  // namespace DateEntry
