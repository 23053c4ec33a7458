#pragma once
// Table SV of "sv.db": the half-yearly social-insurance parameters, with the
// built-in records as fallback.
#include <optional>

#include "platform/Database.h"
#include "social/SV.h"

namespace SozVers {

// The handle of "sv.db"; set by the start-up (not owned here). Unset: built-in records only.
extern platform::Database* SVDB;

// "CREATE TABLE SV(Jahr int64, Monat int64, ... Höchstbeitrag int64)"; false (and a
// "Datenbankfehler: " message) when the engine refuses.
bool CreateTableSV();
// Inserts one record as a new row (amounts x 1000, rates x 100000, rounded).
bool AddSVtoDatabase(const SV& sv);
// The eight built-in records, newest first; stops at the first that fails (false).
bool AddDefaultSV();
// The stored record of exactly that half-year (the first row of several), or none; a row
// that cannot be read completely counts as none, with one "Datenbankfehler: " message a run.
std::optional<SV> GetSVfromDatabase(int Jahr, int Monat);
// The stored record, else a built-in one; never fails.
SV GetSV(int Jahr, int Monat);
// The same without a copy: valid until the handle changes or a record is added.
const SV& GetSVRef(int Jahr, int Monat);
// The built-in record GetSV falls back on.
SV BuiltInSV(int Jahr, int Monat);

// The file does not change while the program runs, so lookups are remembered;
// a new handle or an insertion forgets them.
void ForgetLookups();
// The file cannot serve (its table could not be made): the built-in records, silently,
// until the handle changes.
void UseBuiltInRecords();

}  // namespace SozVers
