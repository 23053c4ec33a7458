#include "clientdb/Datenbanken.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <limits>

#include "clientdb/KundenSchema.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "social/SozVers.h"
#include "state/Globale_Funktionen.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"

using platform::Database;

namespace {

// Files older than this layout are migrated.
constexpr int currentSchemaVersion = 10;

void showDatabaseError(const QString& engineMessage)
{
    platform::Messages::show(QStringLiteral("Datenbankfehler: ") + engineMessage);
}

void showFileFailure(const QString& fileName, const char* what, const QString& engineMessage)
{
    platform::Messages::show(QStringLiteral("Die Datenbankdatei \"") + fileName + QStringLiteral("\" konnte nicht ")
                             + QString::fromUtf8(what) + QStringLiteral(" werden.\n") + engineMessage);
}

// Opens an existing file and reads its schema once, so that a file which is no database
// fails here, like a connection that does not open, and not half-way through the start.
bool connectExisting(Database& db, const QString& path)
{
    if (!db.open(path, Database::OpenMode::Existing))
        return false;
    if (db.select(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return true;
    db.close();  // keeps the engine's message
    return false;
}

enum class TableState { Missing, Empty, HasRows, Unknown };

TableState tableState(Database& db, const QString& table)
{
    const auto found = db.select(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    if (!found || found->rowCount() != 1)
        return TableState::Unknown;
    if (found->value(0, 0).toLongLong() == 0)
        return TableState::Missing;
    const auto rows = db.select(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
    if (!rows || rows->rowCount() != 1)
        return TableState::Unknown;
    return rows->value(0, 0).toLongLong() == 0 ? TableState::Empty : TableState::HasRows;
}

bool isStandardRowId(qint64 rowId) { return rowId == 1 || rowId == 2; }

}  // namespace

namespace clientdb {

std::optional<int> versionToMigrate(const std::optional<platform::RecordSet>& rs, const QString& engineError)
{
    if (!rs) {
        if (engineError.startsWith(QLatin1String("no such column"), Qt::CaseInsensitive))
            return 0;
        return std::nullopt;
    }
    // No row 1 counts as version 0, like an empty text or one without a leading number.
    const QString text = rs->rowCount() > 0 ? textFromDb(rs->value(0, 0)) : QString();
    const double number = Util::LeadingNumber(text);
    if (number >= currentSchemaVersion)
        return std::nullopt;
    const double low = std::numeric_limits<int>::min();
    return number <= low ? std::numeric_limits<int>::min() : int(number);
}

}  // namespace clientdb

Datenbanken::Datenbanken() : KundenDB(std::make_unique<Database>()), SVDB(std::make_unique<Database>()) {}

Datenbanken::~Datenbanken()
{
    if (SozVers::SVDB == SVDB.get()) {
        SozVers::SVDB = nullptr;
        SozVers::ForgetLookups();
    }
}

QString Datenbanken::kundenDateiPfad() { return Variablen.ZelvMorvData + QStringLiteral("/kd.db"); }

void Datenbanken::load(int rowId)
{
    if (KundeLaden)
        KundeLaden(rowId);
}

void Datenbanken::recalc()
{
    if (RecalcWork)
        RecalcWork();
}

bool Datenbanken::createTable(QString& error)
{
    if (KundenDB->exec(clientdb::createTableKundenSql()))
        return true;
    error = KundenDB->errorMessage();
    return false;
}

void Datenbanken::CreateTableKunde()
{
    QString error;
    if (!createTable(error))
        showDatabaseError(error);
}

void Datenbanken::reconnectKundenDB()
{
    KundenDB.reset();
    KundenDB = std::make_unique<Database>();
    KundenDB->open(kundenDateiPfad(), Database::OpenMode::Existing);
}

void Datenbanken::AddDefaultKunde()
{
    clientdb::KundenRow row = clientdb::standardRow(platform::Clock::now(), 1);
    const QString insert = clientdb::insertKundenSql();
    const int key = clientdb::KundenColumnIndex(QStringLiteral("Schlüssel"));
    for (const qint64 schluessel : {1, 2}) {
        row[key] = schluessel;
        if (!KundenDB->exec(insert, row))
            showDatabaseError(KundenDB->errorMessage());
    }
    reconnectKundenDB();
    recalc();
}

void Datenbanken::OpenKundenDB()
{
    // The inputs are live again on every way out, also when nothing could be loaded.
    const StartGuard start(0);
    const QString path = kundenDateiPfad();
    const QString fileName = QFileInfo(path).fileName();
    KundenDB = std::make_unique<Database>();

    const auto fillNewFile = [this] {
        CreateTableKunde();
        AddDefaultKunde();
        StandardWerteLaden();
    };

    if (!QFileInfo::exists(path)) {
        if (!KundenDB->open(path, Database::OpenMode::CreateIfMissing)) {
            showFileFailure(fileName, "erzeugt", KundenDB->errorMessage());
            return;
        }
        fillNewFile();
        return;
    }

    if (!connectExisting(*KundenDB, path)) {
        showFileFailure(fileName, "geöffnet", KundenDB->errorMessage());
        return;
    }
    // A first start that ended before the standard rows were written leaves a file
    // without them; nothing is saved in it yet, so it is finished like a new one.
    const TableState kunden = tableState(*KundenDB, QStringLiteral("Kunden"));
    if (kunden == TableState::Missing || kunden == TableState::Empty) {
        if (kunden == TableState::Empty)
            KundenDB->exec(QStringLiteral("DROP TABLE Kunden"));
        fillNewFile();
        return;
    }

    const auto version = Globale_Funktionen::RecordSetErmitteln(QStringLiteral("SELECT DBVersion from Kunden where ROWID=1"));
    const QString versionError = Globale_Funktionen::KundenDB ? Globale_Funktionen::KundenDB->errorMessage() : QString();
    if (const auto from = clientdb::versionToMigrate(version, versionError)) {
        if (backupBeforeMigration())
            RestrukturKundenDB(*from);
    }
    KundenDatenLaden();
}

bool Datenbanken::backupBeforeMigration()
{
    const QString folder = Variablen.ZelvMorvData + u'/';
    const QString latest = folder + QStringLiteral("kd_save_Rerorg.db");
    const QString previous = folder + QStringLiteral("kd_save_Rerorg2.db");
    const QString fresh = latest + QStringLiteral(".neu");

    // The new copy is taken first: when it fails, both earlier generations stay as they are.
    QString reason;
    QFile::remove(fresh);
    if (!KundenDB->backupTo(fresh)) {
        reason = KundenDB->errorMessage();
    } else if (QFileInfo::exists(latest)) {
        QFile older(previous);
        QFile current(latest);
        if (older.exists() && !older.remove())
            reason = older.errorString();
        else if (!current.rename(previous))
            reason = current.errorString();
    }
    if (reason.isEmpty()) {
        QFile taken(fresh);
        if (taken.rename(latest))
            return true;
        reason = taken.errorString();
    }
    QFile::remove(fresh);
    platform::Messages::show(QStringLiteral("Die Sicherungskopie \"kd_save_Rerorg.db\" konnte nicht angelegt werden. "
                                            "Die Datenbank wird nicht umgestellt.\n")
                             + reason);
    return false;
}

bool Datenbanken::migrate(QString& error)
{
    Database& db = *KundenDB;
    const QDateTime now = platform::Clock::now();
    const auto failed = [&] {
        error = db.errorMessage();
        return false;
    };

    // One transaction: any failure rolls back to the old table exactly as it was.
    platform::Transaction tx(db);
    if (!tx.active())
        return failed();
    const auto old = db.select(QStringLiteral("SELECT *, _ROWID_ FROM Kunden ORDER BY _ROWID_"));
    if (!old)
        return failed();
    if (!db.exec(QStringLiteral("ALTER TABLE Kunden RENAME TO KundenAlt")))
        return failed();
    if (!createTable(error))
        return false;

    // Where each carried column stands in the old table (-1: absent, the default holds).
    const auto& columns = clientdb::KundenColumns();
    std::vector<int> source(columns.size(), -1);
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].carry != clientdb::CarryKind::NotCarried && columns[i].rule != clientdb::DefaultRule::SchemaVersion)
            source[i] = old->columnIndex(columns[i].name);
    const int rowIdColumn = old->columnCount() - 1;
    // The standard rows keep the standard additional contribution rates.
    const int kvzPro = clientdb::KundenColumnIndex(QStringLiteral("KVZPro"));
    const int kvzProG = clientdb::KundenColumnIndex(QStringLiteral("KVZProG"));

    const clientdb::KundenRow defaults = clientdb::migrationDefaults(now);
    platform::Statement insert = db.prepare(clientdb::insertKundenSql());
    if (!insert.isValid())
        return failed();
    for (int r = 0; r < old->rowCount(); ++r) {
        clientdb::KundenRow row = defaults;
        const bool standardRow = isStandardRowId(clientdb::intFromDb(old->value(r, rowIdColumn)));
        for (size_t i = 0; i < columns.size(); ++i) {
            if (source[i] < 0 || (standardRow && (int(i) == kvzPro || int(i) == kvzProG)))
                continue;
            row[qsizetype(i)] = clientdb::convertForCarry(old->value(r, source[i]), columns[i].carry);
        }
        insert.reset();
        if (!insert.bindAll(row) || !insert.run()) {
            error = insert.errorMessage();
            return false;
        }
    }
    if (!db.exec(QStringLiteral("DROP TABLE KundenAlt")))
        return failed();
    if (!tx.commit()) {
        failed();
        db.rollback();  // a commit that failed may leave the transaction open
        return false;
    }
    return true;
}

void Datenbanken::RestrukturKundenDB(int /*version: every old layout is rebuilt column by column alike*/)
{
    QString error;
    if (!migrate(error)) {
        showDatabaseError(error);
        return;
    }
    reconnectKundenDB();
}

void Datenbanken::KundenDatenLaden()
{
    // These editions start with the second copy of the standard values.
    for (const char* provider : {"Brenhall", "QUENDRA", "Korbelia", "Makler"}) {
        if (Variablen.Produktgeber.compare(QLatin1String(provider), Qt::CaseInsensitive) == 0) {
            load(2);
            return;
        }
    }
    const auto rs = KundenDB->select(QStringLiteral("SELECT ROWID from Kunden ORDER BY ROWID"));
    if (!rs) {
        showDatabaseError(KundenDB->errorMessage());
        return;
    }
    if (rs->rowCount() < 1) {
        platform::Messages::show(QStringLiteral("No data in database?"));
        return;
    }
    load(int(clientdb::intFromDb(rs->value(rs->rowCount() - 1, 0))));
}

void Datenbanken::StandardWerteLaden() { load(1); }

void Datenbanken::FrageStandardWerte()
{
    const QStringList buttons{QStringLiteral("Laden"), QStringLiteral("Abbrechen")};
    const int answer =
        platform::Messages::ask(QStringLiteral("Wollen Sie die bestehenden Eingaben mit den Standardwerten überschreiben?"
                                               "\n\nDie alten Werte gehen verloren."),
                                buttons, 0, 1);
    if (answer != 0)
        return;
    Variablen.AngID = QStringLiteral("0");
    {
        const StartGuard start;
        StandardWerteLaden();
    }
    // The results must belong to the values just loaded.
    recalc();
}

void Datenbanken::OpenSVDB()
{
    const QString path = Variablen.ZelvMorvData + QStringLiteral("/sv.db");
    const QString fileName = QFileInfo(path).fileName();
    SVDB = std::make_unique<Database>();
    SozVers::SVDB = SVDB.get();
    SozVers::ForgetLookups();

    if (QFileInfo::exists(path)) {
        if (!connectExisting(*SVDB, path)) {
            showFileFailure(fileName, "geöffnet", SVDB->errorMessage());
            return;
        }
        // An existing table is used as it is; only a file left without one is finished.
        if (tableState(*SVDB, QStringLiteral("SV")) != TableState::Missing)
            return;
    } else if (!SVDB->open(path, Database::OpenMode::CreateIfMissing)) {
        showFileFailure(fileName, "erzeugt", SVDB->errorMessage());
        return;
    }
    // One transaction: the table and its records land together, with one write to disk.
    platform::Transaction tx(*SVDB);
    SozVers::CreateTableSV();
    SozVers::AddDefaultSV();
    tx.commit();
}
