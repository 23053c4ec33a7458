#pragma once
// The values of one client record as a save writes them, in the order of writing.
#include <QDateTime>

#include "clientdb/KundenSpeichern.h"

// The containers a record's controls live on.
enum class Container { tPerson, tEinkommen, tModelle, tSteuer };

// Reads the controls and Variablen as they stand; throws std::runtime_error when a control
// the record names is missing.
clientdb::ColumnValues KundenSpalten(const QDateTime& now);
