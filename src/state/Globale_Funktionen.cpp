/*
 * Computes the age at contract start and runs selects on kd.db, each over a connection opened for
 * that one query. The age rule sits in one pure function, which Alter_Vbeg applies to the dates in
 * Variablen. A constant table of file types stands at the end.
 */
#include "state/Globale_Funktionen.h"

#include <QFile>

#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "state/Variablen.h"

namespace Globale_Funktionen {

std::unique_ptr<platform::Database> KundenDB;

namespace {
const platform::StateResetRegistrar resetConnection([] { KundenDB.reset(); });
}

// Does not test the dates; callers check isValid() first.
int AgeAtStart(const QDate& birth, const QDate& start)
{
    int age = start.year() - birth.year();
    // The >= leaves the birthday itself in the old year: born 15.3.1970, a start on 15.3.2020
    // gives 49, one on 16.3.2020 gives 50.
    if (birth.month() > start.month() || (birth.month() == start.month() && birth.day() >= start.day()))
        --age;
    return age;
}

bool Alter_Vbeg()
{
    if (!Variablen.Rewe_Gebdat_01.isValid() || !Variablen.Rewe_VersBeg_01.isValid())
        return false;
    Variablen.Alter = AgeAtStart(Variablen.Rewe_Gebdat_01, Variablen.Rewe_VersBeg_01);
    return true;
}

std::optional<platform::RecordSet> RecordSetErmitteln(const QString& sql)
{
    const QString file = Variablen.ZelvMorvData + QStringLiteral("/kd.db");
    // Destroys the connection of the former call. If opening fails, the new object stays in
    // KundenDB unopened.
    KundenDB = std::make_unique<platform::Database>();
    if (!KundenDB->open(file, platform::Database::OpenMode::Existing)) {
        platform::Messages::show(QStringLiteral("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.\n")
                                 + KundenDB->failureText());
        return std::nullopt;
    }
    auto rs = KundenDB->select(sql);
    // The rows are in memory: close at once so this connection never holds a lock.
    KundenDB->close();
    return rs;
}

}  // namespace Globale_Funktionen

namespace FileTypes {
// Mac type and creator codes have four characters, hence the trailing blank in "PDF " and "XLS ".
const FileType pText{"text", "", "TEXT", "R*ch"};
const FileType pIcc{"icc", "", "????", "????"};
const FileType pPdf{"application/pdf", ".pdf", "PDF ", "prvw"};
const FileType pApplicationVndMsExcel{"application/vnd.ms-excel", ".xl", "XLS ", "XCEL"};
const FileType pBin{"bin", "", "TEXT", "R*ch"};
}  // namespace FileTypes
