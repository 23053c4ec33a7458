#pragma once
// The values of one client record as a save writes them, in the order of writing. The quit
// check compares the same values, so a column added to the save is compared too.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

#include "clientdb/KundenSpeichern.h"

// The containers a record's controls live on.
enum class Container { tPerson, tEinkommen, tModelle, tSteuer };

struct RecordValue {
    QString column;
    // As stored; a number that no column can hold stays the number itself.
    QVariant value;
    // False where the clock or the calculation fills the column rather than the adviser:
    // the quit check leaves those out.
    bool input = true;
};

struct ClientRecord {
    // In the order of writing; a later value for a column replaces an earlier one.
    std::vector<RecordValue> values;
    // Why the record cannot be stored, as the message says it; empty when it can.
    QString unstorable;

    clientdb::ColumnValues columnValues() const;
};

// Reads the controls and Variablen as they stand; throws std::runtime_error when a control
// the record names is missing.
ClientRecord KundenSpalten(const QDateTime& now);
