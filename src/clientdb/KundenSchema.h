#pragma once
// Table Kunden of kd.db: its columns in order, how values are held, and the rows built
// from the column table (standard row, migration defaults, SQL texts).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

namespace clientdb {

// The declared type word of a column.
enum class ColumnType { Varchar, Int64, Boolean, Date };

// How the migration carries an old value over; NotCarried columns stay NULL.
enum class CarryKind { NotCarried, Text, Integer, Boolean, Date };

// Where a column's default comes from.
enum class DefaultRule {
    Plain,          // the kind's plain value: empty text, 0, false
    Value,          // the fixed value of the entry
    CurrentYear,    // the year of the moment the row is built
    SchemaVersion,  // Variablen.DBVersion as decimal text; never taken from an old row
    RentenZins,     // Util::FormProC(Variablen.VURVSatz2) + "%"
    None,           // no default: NULL unless an old row has a value
};

struct KundenColumn {
    QString name;
    ColumnType type;
    CarryKind carry;
    DefaultRule rule;
    QVariant value;  // for DefaultRule::Value
};

// The 307 columns of table Kunden in the order of the table definition.
const std::vector<KundenColumn>& KundenColumns();
// Position of a column (case-insensitive, as the engine matches names); -1 when absent.
int KundenColumnIndex(const QString& name);

QString typeWord(ColumnType type);
// "CREATE TABLE Kunden(...)" built from the column table.
QString createTableKundenSql();
// One insert of all 307 columns with a parameter each; withRowId puts the row id first.
QString insertKundenSql(bool withRowId = false);

// Row values in column order; QVariant() stands for NULL.
using KundenRow = QVariantList;
// Every carried column at its default (the migration's start for each old row).
KundenRow migrationDefaults(const QDateTime& now);
// Rows 1 and 2 of a new file, with the given Schlüssel.
KundenRow standardRow(const QDateTime& now, qint64 schluessel);

// What the adviser is told of a table Kunden without a row.
QString emptyKundenTableText();

// The default contract start for a date: day 30 of the month (28 in February) up to
// the 16th, else the 14th of the next month.
QDate StandardVersBeg(const QDate& today);

// Storage conventions: amounts in euros x 1000 and rates in per cent x 100000 as
// 64-bit integers, dates as ISO text, booleans 0/1. Readers take NULL as 0, the
// empty text, false or no date, and accept what older files may hold ("true"/"false",
// a time part after the date, numbers stored as text).
// amountToDb and rateToDb throw std::range_error for a value that cannot be stored
// exactly (not finite, or at or above Util::AmountLimit / Util::RateLimit).
qint64 amountToDb(double euros);
double amountFromDb(const QVariant& v);
qint64 rateToDb(double percent);
// A whole number (a count, a 0/1 choice) rounded for an integer column; throws as above
// for a value that is not finite or reaches 2^53.
qint64 wholeToDb(double x);
double rateFromDb(const QVariant& v);
qint64 intFromDb(const QVariant& v);
QString textFromDb(const QVariant& v);
bool boolFromDb(const QVariant& v);
QDate dateFromDb(const QVariant& v);
QVariant dateToDb(const QDate& d);  // NULL for an invalid date
// An old value converted to the kind a column is carried as.
QVariant convertForCarry(const QVariant& v, CarryKind kind);

}  // namespace clientdb
