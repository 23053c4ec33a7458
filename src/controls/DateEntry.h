#pragma once
// How the date field reads what the adviser typed: day, month and year separated by
// points (a first comma counts as a point) or a run of digits, with a two- or
// four-digit year. Pure functions; "today" is passed in.
#include <QDate>
#include <QString>
#include <optional>

namespace DateEntry {

// A built date. Day and month are always real; the year may lie outside what the
// normal form can show (below 1000 from the compact shapes, or above 9999).
struct CalendarDate {
    int year = 0;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

// v below 30 is 2000 + v, otherwise 1900 + v.
int TwoDigitYear(int v);
// A year written after a point: below 1000 by the two-digit rule, otherwise as written.
int YearPart(int v);

// The date as year, month and day with a month beyond 12 carried into the following
// year and a day beyond its month into the following month (32.13.2005 is 1 Feb 2006).
CalendarDate Build(qint64 year, qint64 month, qint64 day);

// One reading of a text. None when the shape is rejected: empty, one or two digits,
// nine or more without a point, nothing or five or more characters before a single
// point, an empty part, three points, or a part that is not plain digits.
std::optional<CalendarDate> ParseShortDate(const QString& text, const QDate& today);

// "DD.MM.YYYY".
QString NormalText(const CalendarDate& date);
QString NormalText(const QDate& date);
// The calendar date, or an invalid QDate for year 0 and earlier.
QDate ToQDate(const CalendarDate& date);
// The platform's reading of a shown date: only the normal form DD.MM.YYYY.
QDate ReadBack(const QString& text);

// The text the field ends with after a check of the typed text: the reading repeated
// on its own normal form until nothing changes. None when a reading is rejected.
std::optional<QString> NormalizeDateText(const QString& text, const QDate& today);

}  // namespace DateEntry
