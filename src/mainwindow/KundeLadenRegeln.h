#pragma once
// The rules a client load applies to what it reads: old texts onto today's rows, the
// contract start from today, and stored row numbers that are never trusted blindly.
#include <QDate>
#include <QString>

class QComboBox;

namespace KundeLadenRegeln {

// How an occupational group configures the pension, insurance and income inputs.
enum class GroupKind { Employee, SelfPaying, CivilServant, NotWorking };
GroupKind groupKind(const QString& group);

// A stored group text of an earlier version as today's row text; the spouse keeps a
// trainee unmapped (no such spouse row, so it falls to the first row).
QString mappedGroup(const QString& stored, bool spouse);

// The contract start a load sets: the 30th (28th in February) of this month up to the
// 16th, else the 14th of the next month; a start in 2016 becomes 1 January 2018.
QDate contractStart(const QDate& today);

// Payments per year of a payment-mode text; 0 for a single premium or no selection.
double paymentsPerYear(const QString& mode);

// Selects the first row whose text equals `text` (letter case aside); false and the
// selection unchanged when there is none.
bool matchText(QComboBox* list, const QString& text);

// A stored row number: -1 clears the selection, a row of the list selects it, anything
// else keeps the row chosen before. Returns the selection afterwards.
qint32 selectStoredRow(QComboBox* list, qint64 stored);

// A pension-kind column: a number is a row of the current list, any other text is
// matched against the rows.
void selectPensionKind(QComboBox* list, const QString& stored);

}  // namespace KundeLadenRegeln
