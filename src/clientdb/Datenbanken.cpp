#include "clientdb/Datenbanken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

#include "clientdb/Angebotsliste.h"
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

// A commit that fails is reported and rolled back (it may leave the transaction open).
bool commitOrReport(platform::Transaction& tx, Database& db)
{
    if (tx.commit())
        return true;
    showDatabaseError(db.errorMessage());
    db.rollback();
    return false;
}

}  // namespace

namespace clientdb {

bool hasCurrentLayout(const QStringList& tableColumns)
{
    return std::all_of(KundenColumns().cbegin(), KundenColumns().cend(), [&](const KundenColumn& c) {
        return tableColumns.contains(c.name, Qt::CaseInsensitive);
    });
}

std::optional<int> versionToMigrate(const std::optional<platform::RecordSet>& rs, const QString& engineError,
                                    const QStringList& tableColumns)
{
    if (!rs) {
        if (engineError.startsWith(QLatin1String("no such column"), Qt::CaseInsensitive))
            return 0;
        return std::nullopt;
    }
    // Without row 1 the columns tell: every current one present is the current layout (the
    // standard rows were deleted, the offers are intact); else the oldest.
    if (rs->rowCount() == 0)
        return hasCurrentLayout(tableColumns) ? std::nullopt : std::optional<int>(0);
    // An empty text or one without a leading number counts as version 0.
    const QString text = textFromDb(rs->value(0, 0));
    const double number = Util::LeadingNumber(text);
    if (number >= currentSchemaVersion)
        return std::nullopt;
    const double low = std::numeric_limits<int>::min();
    return number <= low ? std::numeric_limits<int>::min() : int(number);
}

std::vector<BackupFile> checkBackups(const QString& folder)
{
    std::vector<BackupFile> backups;
    for (const char* name : {"kd_save.db", "kd_save2.db"}) {
        BackupFile backup{QString::fromLatin1(name), std::nullopt, {}};
        const QFileInfo file(folder + u'/' + backup.name);
        if (file.exists()) {
            backup.check = Database::checkFile(file.filePath());
            backup.taken = file.lastModified();
        }
        backups.push_back(std::move(backup));
    }
    return backups;
}

namespace {
QString quoted(const QString& name) { return u'"' + name + u'"'; }

QString whenTaken(const QDateTime& taken)
{
    return taken.toString(QStringLiteral("dd.MM.yyyy, HH:mm")) + QStringLiteral(" Uhr");
}

QString backupLine(const BackupFile& backup)
{
    QString line = quoted(backup.name);
    if (!backup.check)
        return line + QStringLiteral(": nicht vorhanden");
    if (backup.taken.isValid())
        line += QStringLiteral(" vom ") + whenTaken(backup.taken);
    switch (backup.check->health) {
    case platform::FileHealth::Intact:
        return line + QStringLiteral(": unbeschädigt");
    case platform::FileHealth::Damaged:
        return line + QStringLiteral(": beschädigt");
    case platform::FileHealth::NotADatabase:
        return line + QStringLiteral(": keine Datenbank");
    case platform::FileHealth::Unreadable:
        break;
    }
    return line + QStringLiteral(": nicht lesbar");
}
}  // namespace

QString untrustedDatabaseText(const QString& folder, const platform::HealthCheck& kd,
                              const std::vector<BackupFile>& backups)
{
    const bool unreadable = kd.health == platform::FileHealth::Unreadable;
    QString text;
    switch (kd.health) {
    case platform::FileHealth::NotADatabase:
        text = QStringLiteral("Die Datei \"kd.db\" ist keine Datenbank: Ihr Anfang ist beschädigt, oder sie wurde "
                              "durch eine andere Datei ersetzt.");
        break;
    case platform::FileHealth::Unreadable:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden.");
        break;
    default:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt.");
        break;
    }
    text += u'\n' + kd.finding;
    text += QStringLiteral("\n\nZelv Morvik! hat die Datei nicht verändert, keine Sicherung überschrieben und wird "
                           "jetzt beendet.\n\nOrdner: ")
            + folder + QStringLiteral("\nSicherungen:");
    for (const BackupFile& backup : backups)
        text += u'\n' + backupLine(backup);
    text += QStringLiteral("\n\n");
    if (unreadable)
        text += QStringLiteral("Prüfen Sie zuerst, ob Sie die Datei lesen dürfen und ob ein anderes Programm sie gerade "
                               "benutzt; starten Sie Zelv Morvik! dann neu.\n\nIst die Datei verloren: ");

    // The newest intact backup is the way back; the damaged file is kept for a rescue.
    const auto good = std::find_if(backups.cbegin(), backups.cend(), [](const BackupFile& b) {
        return b.check && b.check->health == platform::FileHealth::Intact;
    });
    const QString keep = QStringLiteral("Benennen Sie \"kd.db\" in \"kd_defekt.db\" um");
    if (good == backups.cend())
        return text + QStringLiteral("Es gibt keine unbeschädigte Sicherung. ") + keep
               + QStringLiteral(" und bewahren Sie sie für eine Rettung auf; beim nächsten Start legt Zelv Morvik! "
                                "eine neue \"kd.db\" ohne gespeicherte Angebote an.");
    const QString state = good->taken.isValid() ? QStringLiteral("den Stand vom ") + whenTaken(good->taken)
                                                : QStringLiteral("den Stand der Sicherung");
    return text + QStringLiteral("So holen Sie ") + state + QStringLiteral(" zurück:\n1. ") + keep
           + QStringLiteral(" (für eine spätere Rettung).\n2. Kopieren Sie ") + quoted(good->name)
           + QStringLiteral(" nach \"kd.db\".\n3. Starten Sie Zelv Morvik! neu.\nWas danach gespeichert wurde, fehlt "
                            "in der Sicherung.");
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

bool Datenbanken::CreateTableKunde()
{
    QString error;
    if (createTable(error))
        return true;
    showDatabaseError(error);
    return false;
}

void Datenbanken::reconnectKundenDB()
{
    KundenDB.reset();
    KundenDB = std::make_unique<Database>();
    KundenDB->open(kundenDateiPfad(), Database::OpenMode::Existing);
}

bool Datenbanken::addStandardRows(const std::vector<qint64>& rowIds)
{
    // Row 1 and row 2 are alike but for their Schlüssel, which is their row id.
    clientdb::KundenRow row = clientdb::standardRow(platform::Clock::now(), 1);
    row.prepend(QVariant());
    const QString insert = clientdb::insertKundenSql(true);
    const int key = clientdb::KundenColumnIndex(QStringLiteral("Schlüssel")) + 1;
    platform::Transaction tx(*KundenDB);
    if (!tx.active()) {
        showDatabaseError(KundenDB->errorMessage());
        return false;
    }
    for (const qint64 rowId : rowIds) {
        row[0] = rowId;
        row[key] = rowId;
        if (!KundenDB->exec(insert, row)) {
            showDatabaseError(KundenDB->errorMessage());
            return false;
        }
    }
    return commitOrReport(tx, *KundenDB);
}

bool Datenbanken::AddDefaultKunde()
{
    const bool written = addStandardRows({1, 2});
    reconnectKundenDB();
    recalc();
    return written;
}

bool Datenbanken::restoreStandardRows()
{
    const auto rs = KundenDB->select(QStringLiteral("SELECT ROWID FROM Kunden WHERE ROWID IN (1, 2) ORDER BY ROWID"));
    if (!rs) {
        showDatabaseError(KundenDB->errorMessage());
        return false;
    }
    std::vector<qint64> missing{1, 2};
    for (int r = 0; r < rs->rowCount(); ++r)
        std::erase(missing, clientdb::intFromDb(rs->value(r, 0)));
    return missing.empty() || addStandardRows(missing);
}

bool Datenbanken::OpenKundenDB()
{
    // The inputs are live again on every way out, also when nothing could be loaded.
    const StartGuard start(0);
    const QString path = kundenDateiPfad();
    const QString fileName = QFileInfo(path).fileName();
    KundenDB = std::make_unique<Database>();

    // Each step needs the one before: the first failure is the one message, and nothing is loaded.
    const auto fillNewFile = [this] {
        if (CreateTableKunde() && AddDefaultKunde()) {
            addOfferListIndex();
            StandardWerteLaden();
        }
    };

    if (!QFileInfo::exists(path)) {
        if (!KundenDB->open(path, Database::OpenMode::CreateIfMissing)) {
            showFileFailure(fileName, "erzeugt", KundenDB->errorMessage());
            return true;
        }
        fillNewFile();
        return true;
    }

    // Checked before anything writes to it or copies it: a damaged file would otherwise be
    // finished, migrated and then taken as the newest backup over a good one.
    const platform::HealthCheck health = KundenDB->open(path, Database::OpenMode::Existing)
                                             ? KundenDB->quickCheck()
                                             : platform::HealthCheck{platform::FileHealth::Unreadable,
                                                                     KundenDB->errorMessage()};
    if (health.health != platform::FileHealth::Intact) {
        KundenDB->close();
        platform::Messages::show(clientdb::untrustedDatabaseText(
            QDir::toNativeSeparators(Variablen.ZelvMorvData), health, clientdb::checkBackups(Variablen.ZelvMorvData)));
        return false;
    }
    // A first start that ended before the standard rows were written leaves a file
    // without them; nothing is saved in it yet, so it is finished like a new one.
    const TableState kunden = tableState(*KundenDB, QStringLiteral("Kunden"));
    if (kunden == TableState::Missing || kunden == TableState::Empty) {
        if (kunden == TableState::Empty && !KundenDB->exec(QStringLiteral("DROP TABLE Kunden"))) {
            showDatabaseError(KundenDB->errorMessage());
            return true;
        }
        fillNewFile();
        return true;
    }

    const auto version = Globale_Funktionen::RecordSetErmitteln(QStringLiteral("SELECT DBVersion from Kunden where ROWID=1"));
    const QString versionError = Globale_Funktionen::KundenDB ? Globale_Funktionen::KundenDB->errorMessage() : QString();
    const auto layout = KundenDB->select(QStringLiteral("SELECT * FROM Kunden LIMIT 0"));
    bool current = true;
    if (const auto from = clientdb::versionToMigrate(version, versionError, layout ? layout->columns : QStringList()))
        current = backupBeforeMigration() && RestrukturKundenDB(*from);
    // Standard rows that went missing come back under their ids; the offers stay as they are.
    if (current && !restoreStandardRows())
        return true;
    // Files of earlier releases have no list index yet.
    if (current)
        addOfferListIndex();
    KundenDatenLaden();
    return true;
}

void Datenbanken::addOfferListIndex()
{
    // Without it (a file that cannot be written) the offer search reads the whole rows, no
    // more: nothing to report.
    KundenDB->exec(clientdb::offerListIndexSql());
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
    // The old table took its indexes along under their names: the new one gets them now.
    if (!db.exec(QStringLiteral("DROP TABLE KundenAlt")) || !db.exec(clientdb::offerListIndexSql()))
        return failed();
    if (!tx.commit()) {
        failed();
        db.rollback();  // a commit that failed may leave the transaction open
        return false;
    }
    return true;
}

bool Datenbanken::RestrukturKundenDB(int /*version: every old layout is rebuilt column by column alike*/)
{
    QString error;
    if (!migrate(error)) {
        showDatabaseError(error);
        return false;
    }
    reconnectKundenDB();
    return true;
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
    // The table and its records are written together or not at all; the first failure is the
    // one message, and the built-in records serve the run.
    platform::Transaction tx(*SVDB);
    if (!tx.active())
        showDatabaseError(SVDB->errorMessage());
    else if (SozVers::CreateTableSV() && SozVers::AddDefaultSV() && commitOrReport(tx, *SVDB))
        return;
    SozVers::UseBuiltInRecords();
}
