#pragma once
// Small operations several windows and calculations share.
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/Database.h"

namespace Globale_Funktionen {

// The module's own connection to kd.db, replaced by each RecordSetErmitteln call.
extern std::unique_ptr<platform::Database> KundenDB;

template <typename T>
T IIF(bool condition, const T& ifTrue, const T& ifFalse)
{
    return condition ? ifTrue : ifFalse;
}
inline QString IIF(bool condition, const char* ifTrue, const char* ifFalse)
{
    return QString::fromUtf8(condition ? ifTrue : ifFalse);
}

// Client's age at contract start (Variablen.Rewe_Gebdat_01, Variablen.Rewe_VersBeg_01)
// into Variablen.Alter; a start on the birthday counts the new year as not yet reached.
// Leaves Variablen.Alter unchanged and returns false when either date is unset.
bool Alter_Vbeg();
// The same rule as a pure function.
int AgeAtStart(const QDate& birth, const QDate& start);

// Runs a fixed select on a fresh connection to "kd.db" in the data folder. The rows
// are read completely and the statement closed, so no lock is held afterwards.
// No record set when the select fails; a message when the file cannot be opened.
std::optional<platform::RecordSet> RecordSetErmitteln(const QString& sql);

// The widget helpers of the module are in controls/Globale_Funktionen_gui.h.

}  // namespace Globale_Funktionen

// The file types the program declares at start; a static table, nothing reads it on Linux.
namespace FileTypes {
struct FileType {
    const char* name;
    const char* extensions;
    const char* macType;
    const char* macCreator;
};
extern const FileType pText, pIcc, pPdf, pApplicationVndMsExcel, pBin;
}  // namespace FileTypes
