#pragma once
// The two database handles of the running program (kd.db and sv.db) and the operations
// that open, create and migrate them. The main window holds one instance; it works
// without a window, the main window plugs in its loader and its recalculation.
#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Database.h"

class Datenbanken {
public:
    Datenbanken();
    ~Datenbanken();
    Datenbanken(const Datenbanken&) = delete;
    Datenbanken& operator=(const Datenbanken&) = delete;

    // The connection to kd.db; always holds an object, connected or not.
    std::unique_ptr<platform::Database> KundenDB;
    // The connection to sv.db; SozVers::SVDB points at it once OpenSVDB has run.
    std::unique_ptr<platform::Database> SVDB;

    // Loads one row of table Kunden into every input (the main window's KundeLaden).
    std::function<void(int rowId)> KundeLaden;
    // The main window's full recalculation and redisplay.
    std::function<void()> RecalcWork;

    // Each reports its own failure and answers whether it succeeded.
    bool CreateTableKunde();
    // Rows 1 and 2 in one transaction, then a fresh connection and a recalculation.
    bool AddDefaultKunde();
    // False when the start must end before the backups move, its message shown: kd.db is
    // damaged, no database, no file or cannot be read; it is missing, empty or without its
    // table while a backup holds offers or is damaged or unreadable (it is then neither made,
    // written nor migrated);
    // or it could not be made or finished, and nothing was loaded.
    bool OpenKundenDB();
    void KundenDatenLaden();
    void StandardWerteLaden();
    void FrageStandardWerte();
    bool RestrukturKundenDB(int version);
    void OpenSVDB();

    // kd.db in the data folder.
    static QString kundenDateiPfad();

private:
    // The old table rebuilt in the current layout, all or nothing; `error` is the message why not.
    bool migrate(QString& error);
    bool backupBeforeMigration();
    void reconnectKundenDB();
    bool addStandardRows(const std::vector<qint64>& rowIds);
    bool restoreStandardRows();
    void addOfferListIndex();
    void load(int rowId);
    void recalc();
};

namespace clientdb {
// The version test of kd.db: the version to migrate from, or none when nothing is to be
// migrated. No record set migrates only when the engine said the column is missing;
// a connection that did not open is no reason to rebuild the table.
// Without row 1 the table's columns decide: the current layout needs nothing, any other
// is migrated from version 0.
std::optional<int> versionToMigrate(const std::optional<platform::RecordSet>& rs, const QString& engineError,
                                    const QStringList& tableColumns);
// Whether a table with these columns has every column of the current layout.
bool hasCurrentLayout(const QStringList& tableColumns);

}  // namespace clientdb
