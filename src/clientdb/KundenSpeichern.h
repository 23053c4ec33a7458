#pragma once
// Writes one client record into table Kunden: a new row, or in place of an existing
// offer. All columns go in one statement inside one transaction, so a failed save
// leaves the table as it was.
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

namespace clientdb {

struct ColumnValue {
    QString column;
    QVariant value;
};
// In the order of writing; a later value for a column replaces an earlier one.
using ColumnValues = std::vector<ColumnValue>;

struct SaveOutcome {
    bool ok = false;
    QString error;     // the message why nothing was written, in German
    qint64 rowId = 0;  // the row written
};

// Adds a row, or with replaceRowId overwrites that row's columns named in `values` (every
// other column keeps its value). A replace that finds no such row writes nothing.
SaveOutcome writeKunde(platform::Database& db, const ColumnValues& values, std::optional<qint64> replaceRowId);

}  // namespace clientdb
