#include "clientdb/Datenbanken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

#include "clientdb/Angebotsliste.h"
#include "clientdb/KundenSchema.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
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

void showDatabaseError(const Database& db) { clientdb::showDatabaseError(db.failureText()); }

// "Die Datenbankdatei ... konnte nicht geöffnet werden." and, on the lines below, why.
void showFileFailure(const QString& fileName, const char* what, const QString& failure)
{
    platform::Messages::show(QStringLiteral("Die Datenbankdatei \"") + fileName + QStringLiteral("\" konnte nicht ")
                             + QString::fromUtf8(what) + QStringLiteral(" werden.\n") + failure);
}

using platform::withTechnicalLine;

// A long message keeps the engine's words apart, after a blank line.
QString withTechnicalParagraph(const QString& text, const QString& engineMessage)
{
    return withTechnicalLine(text, engineMessage, QStringLiteral("\n\n"));
}

QString emptyKundenTable() { return QStringLiteral("Die Tabelle \"Kunden\" in der Datenbankdatei \"kd.db\" ist leer."); }

using platform::present;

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
    showDatabaseError(db);
    db.rollback();
    return false;
}

// The saved offers (every row but the standard rows) of a file no one writes to.
qint64 savedOffers(const QString& path)
{
    Database file;
    if (!file.open(path, Database::OpenMode::ReadOnly) || tableState(file, QStringLiteral("Kunden")) != TableState::HasRows)
        return 0;
    const auto rs = file.select(QStringLiteral("SELECT count(*) FROM Kunden WHERE ROWID NOT IN (1, 2)"));
    return rs && rs->rowCount() == 1 ? rs->value(0, 0).toLongLong() : 0;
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

BackupFile checkBackup(const QString& path, bool countOffers)
{
    const QFileInfo file(path);
    BackupFile backup{file.fileName(), std::nullopt, {}, 0};
    if (!present(path))
        return backup;
    backup.taken = file.lastModified();
    // A plain file of 0 bytes holds nothing, whoever may read it.
    backup.empty = file.isFile() && file.size() == 0;
    backup.check = backup.empty ? platform::HealthCheck{} : Database::checkFile(path);
    if (countOffers && backup.intact())
        backup.offers = savedOffers(path);
    return backup;
}

std::vector<BackupFile> checkBackups(const QString& folder, bool countOffers)
{
    std::vector<BackupFile> backups;
    for (const char* name : {"kd_save.db", "kd_save2.db"})
        backups.push_back(checkBackup(folder + u'/' + QString::fromLatin1(name), countOffers));
    return backups;
}

bool mayHoldOffers(const std::vector<BackupFile>& backups)
{
    return std::any_of(backups.cbegin(), backups.cend(),
                       [](const BackupFile& b) { return b.offers > 0 || b.untouchable(); });
}

namespace {
QString quoted(const QString& name) { return u'"' + name + u'"'; }

QString offerCount(qint64 offers)
{
    if (offers == 0)
        return QStringLiteral("keine Angebote");
    return QLocale(QLocale::German, QLocale::Germany).toString(offers)
           + (offers == 1 ? QStringLiteral(" Angebot") : QStringLiteral(" Angebote"));
}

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
    if (backup.empty)
        return line + QStringLiteral(": leer (0 Byte)");
    switch (backup.check->health) {
    case platform::FileHealth::Intact:
        return line + QStringLiteral(": unbeschädigt, ") + offerCount(backup.offers);
    case platform::FileHealth::Damaged:
        return line + QStringLiteral(": beschädigt");
    case platform::FileHealth::NotADatabase:
        return line + QStringLiteral(": keine Datenbank");
    case platform::FileHealth::Unreadable:
        break;
    }
    return line + QStringLiteral(": nicht lesbar");
}

using Backups = std::vector<const BackupFile*>;

Backups backupsWhere(const std::vector<BackupFile>& backups, bool (BackupFile::*test)() const)
{
    Backups found;
    for (const BackupFile& b : backups)
        if ((b.*test)())
            found.push_back(&b);
    return found;
}

// "a" or "a" und "b".
QString names(const Backups& files)
{
    QStringList quotedNames;
    for (const BackupFile* b : files)
        quotedNames << quoted(b->name);
    return quotedNames.join(QStringLiteral(" und "));
}

// What to do first about backups the start never touches; empty when there are none.
QString untouchableBackupsText(const std::vector<BackupFile>& backups)
{
    const Backups unreadable = backupsWhere(backups, &BackupFile::unreadable);
    const Backups damaged = backupsWhere(backups, &BackupFile::damaged);
    QStringList text;
    if (!unreadable.empty())
        text << QStringLiteral("Prüfen Sie zuerst, ob Sie ") + names(unreadable)
                    + QStringLiteral(" lesen dürfen; starten Sie Zelv Morvik! dann neu.");
    if (!damaged.empty())
        text << names(damaged)
                    + (damaged.size() == 1 ? QStringLiteral(" ist beschädigt, kann aber noch Angebote enthalten")
                                           : QStringLiteral(" sind beschädigt, können aber noch Angebote enthalten"))
                    + QStringLiteral(": Zelv Morvik! ersetzt keine beschädigte Sicherung. Lassen Sie sie retten.");
    return text.join(u'\n');
}

// The newest intact backup with offers, else the newest intact one, is the way back; a
// file still in kd.db's place is kept for a rescue.
QString wayBack(bool kdMissing, const std::vector<BackupFile>& backups)
{
    auto good = std::find_if(backups.cbegin(), backups.cend(), [](const BackupFile& b) { return b.intact() && b.offers > 0; });
    if (good == backups.cend())
        good = std::find_if(backups.cbegin(), backups.cend(), [](const BackupFile& b) { return b.intact(); });
    const QString keep = QStringLiteral("Benennen Sie \"kd.db\" in \"kd_defekt.db\" um");
    const Backups untouchable = backupsWhere(backups, &BackupFile::untouchable);
    if (good == backups.cend() && untouchable.empty())
        return QStringLiteral("Es gibt keine unbeschädigte Sicherung. ") + keep
               + QStringLiteral(" und bewahren Sie sie für eine Rettung auf; beim nächsten Start legt Zelv Morvik! "
                                "eine neue \"kd.db\" ohne gespeicherte Angebote an.");
    // A new kd.db is made only once no backup may hold offers: the damaged and unreadable
    // ones leave the folder first.
    if (good == backups.cend())
        return QStringLiteral("Es gibt keine unbeschädigte Sicherung, die Zelv Morvik! lesen kann. ")
               + (kdMissing ? QString() : keep + QStringLiteral(" und bewahren Sie sie für eine Rettung auf. "))
               + QStringLiteral("Um ohne gespeicherte Angebote neu zu beginnen, verschieben Sie ") + names(untouchable)
               + QStringLiteral(" in einen anderen Ordner und bewahren Sie ")
               + (untouchable.size() == 1 ? QStringLiteral("sie") : QStringLiteral("beide"))
               + QStringLiteral(" für eine Rettung auf; erst dann legt Zelv Morvik! beim nächsten Start eine neue "
                                "\"kd.db\" an.");
    QStringList steps;
    if (!kdMissing)
        steps << keep + QStringLiteral(" (für eine spätere Rettung).");
    steps << QStringLiteral("Kopieren Sie ") + quoted(good->name) + QStringLiteral(" nach \"kd.db\".")
          << QStringLiteral("Starten Sie Zelv Morvik! neu.");
    const QString state = good->taken.isValid() ? QStringLiteral("den Stand vom ") + whenTaken(good->taken)
                                                : QStringLiteral("den Stand der Sicherung");
    QString text = QStringLiteral("So holen Sie ") + state + QStringLiteral(" zurück:");
    for (int i = 0; i < steps.size(); ++i)
        text += QStringLiteral("\n%1. ").arg(i + 1) + steps[i];
    return text + QStringLiteral("\nWas danach gespeichert wurde, fehlt in der Sicherung.");
}
}  // namespace

QString untrustedDatabaseText(const QString& folder, const UntrustedFile& kd, const std::vector<BackupFile>& backups)
{
    using Reason = UntrustedFile::Reason;
    const platform::HealthCheck& check = kd.check;
    QString text;
    switch (kd.reason) {
    case Reason::Missing:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" fehlt.");
        break;
    case Reason::Empty:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" ist leer (0 Byte).");
        break;
    case Reason::WithoutTable:
        text = QStringLiteral("Die Datenbankdatei \"kd.db\" enthält keine Tabelle \"Kunden\".");
        break;
    case Reason::WithoutRows:
        text = emptyKundenTable();
        break;
    case Reason::FailedCheck:
        switch (check.health) {
        case platform::FileHealth::NotADatabase:
            text = check.reason;
            break;
        case platform::FileHealth::Unreadable:
            text = QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden.\n") + check.reason;
            break;
        default:
            text = QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt.");
            break;
        }
        break;
    }
    const bool lost = kd.reason != Reason::FailedCheck;
    const bool offersInIntact =
        std::any_of(backups.cbegin(), backups.cend(), [](const BackupFile& b) { return b.intact() && b.offers > 0; });
    if (lost)
        text += offersInIntact ? QStringLiteral("\nEine Sicherung enthält aber gespeicherte Angebote.")
                               : QStringLiteral("\nEine Sicherung ist aber beschädigt oder nicht lesbar und kann noch "
                                                "gespeicherte Angebote enthalten.");
    text += QStringLiteral("\n\nZelv Morvik! hat ")
            + (kd.reason == Reason::Missing ? QStringLiteral("keine neue \"kd.db\" angelegt")
                                            : QStringLiteral("die Datei nicht verändert"))
            + QStringLiteral(", keine Sicherung überschrieben und wird jetzt beendet.\n\nOrdner:\n") + folder
            + QStringLiteral("\n\nSicherungen:");
    for (const BackupFile& backup : backups)
        text += u'\n' + backupLine(backup);
    text += QStringLiteral("\n\n");
    if (const QString first = untouchableBackupsText(backups); !first.isEmpty())
        text += first + QStringLiteral("\n\n");
    // A file the engine could not read may be readable once its rights or a lock are
    // mended; a path that is no file will not become one.
    if (!lost && check.health == platform::FileHealth::Unreadable && !check.finding.isEmpty())
        text += QStringLiteral("Prüfen Sie zuerst, ob Sie die Datei lesen dürfen und ob ein anderes Programm sie gerade "
                               "benutzt; starten Sie Zelv Morvik! dann neu.\n\nIst die Datei verloren: ");
    return withTechnicalParagraph(text + wayBack(kd.reason == Reason::Missing, backups), check.finding);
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
    error = KundenDB->failureText();
    return false;
}

bool Datenbanken::CreateTableKunde()
{
    QString error;
    if (createTable(error))
        return true;
    clientdb::showDatabaseError(error);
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
        showDatabaseError(*KundenDB);
        return false;
    }
    for (const qint64 rowId : rowIds) {
        row[0] = rowId;
        row[key] = rowId;
        if (!KundenDB->exec(insert, row)) {
            showDatabaseError(*KundenDB);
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
        showDatabaseError(*KundenDB);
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
    using Reason = clientdb::UntrustedFile::Reason;

    // Nothing is written to a file the start does not trust, and no backup moves: the
    // message says why and how to go back, and the start ends.
    const auto refuse = [this](const clientdb::UntrustedFile& kd, const std::vector<clientdb::BackupFile>& backups) {
        KundenDB->close();
        platform::Messages::show(
            clientdb::untrustedDatabaseText(QDir::toNativeSeparators(Variablen.ZelvMorvData), kd, backups));
    };
    // Each step needs the one before: the first failure is the one message, and nothing is loaded.
    const auto fillNewFile = [this] {
        if (!CreateTableKunde() || !AddDefaultKunde())
            return false;
        addOfferListIndex();
        StandardWerteLaden();
        return true;
    };
    // A file that lost its offers is made or finished like a new one only when no backup
    // holds or may hold offers either: else the start would take it as the newest backup,
    // over them.
    const auto refusedForLostOffers = [&](Reason reason) {
        const std::vector<clientdb::BackupFile> backups = clientdb::checkBackups(Variablen.ZelvMorvData);
        if (!clientdb::mayHoldOffers(backups))
            return false;
        refuse({reason, {}}, backups);
        return true;
    };

    if (!present(path)) {
        if (refusedForLostOffers(Reason::Missing))
            return false;
        if (!KundenDB->open(path, Database::OpenMode::CreateIfMissing)) {
            showFileFailure(fileName, "erzeugt", KundenDB->failureText());
            return false;
        }
        return fillNewFile();
    }

    // Checked before anything writes to it or copies it: a damaged file would otherwise be
    // finished, migrated and then taken as the newest backup over a good one. A link to
    // nothing, a folder or a device is never given to the engine.
    const platform::HealthCheck health = KundenDB->openChecked(path, Database::OpenMode::Existing);
    if (health.health != platform::FileHealth::Intact) {
        refuse({Reason::FailedCheck, health}, clientdb::checkBackups(Variablen.ZelvMorvData));
        return false;
    }

    // A first start that ended before the standard rows were written leaves a file
    // without them; nothing is saved in it yet, so it is finished like a new one.
    const TableState kunden = tableState(*KundenDB, QStringLiteral("Kunden"));
    if (kunden == TableState::Missing || kunden == TableState::Empty) {
        const Reason reason = QFileInfo(path).size() == 0      ? Reason::Empty
                              : kunden == TableState::Missing ? Reason::WithoutTable
                                                              : Reason::WithoutRows;
        if (refusedForLostOffers(reason))
            return false;
        if (kunden == TableState::Empty && !KundenDB->exec(QStringLiteral("DROP TABLE Kunden"))) {
            showDatabaseError(*KundenDB);
            return false;
        }
        return fillNewFile();
    }

    const auto version = Globale_Funktionen::RecordSetErmitteln(QStringLiteral("SELECT DBVersion from Kunden where ROWID=1"));
    const QString versionError = Globale_Funktionen::KundenDB ? Globale_Funktionen::KundenDB->errorMessage() : QString();
    const auto layout = KundenDB->select(QStringLiteral("SELECT * FROM Kunden LIMIT 0"));
    bool current = true;
    if (const auto from = clientdb::versionToMigrate(version, versionError, layout ? layout->columns : QStringList()))
        current = backupBeforeMigration() && RestrukturKundenDB(*from);
    // Standard rows that went missing come back under their ids; the offers stay as they are.
    if (current && !restoreStandardRows())
        return false;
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
        reason = KundenDB->failureText();
    } else if (QFileInfo::exists(latest)) {
        QFile older(previous);
        QFile current(latest);
        if (older.exists() && !older.remove())
            reason = withTechnicalLine(QStringLiteral("Die ältere Kopie \"kd_save_Rerorg2.db\" konnte nicht gelöscht werden."),
                                       older.errorString());
        else if (!current.rename(previous))
            reason = withTechnicalLine(QStringLiteral("Die Kopie \"kd_save_Rerorg.db\" konnte nicht in "
                                                      "\"kd_save_Rerorg2.db\" umbenannt werden."),
                                       current.errorString());
    }
    if (reason.isEmpty()) {
        QFile taken(fresh);
        if (taken.rename(latest))
            return true;
        reason = withTechnicalLine(
            QStringLiteral("Die neue Kopie konnte nicht als \"kd_save_Rerorg.db\" abgelegt werden."), taken.errorString());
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
        error = db.failureText();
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
            error = insert.failureText();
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
        clientdb::showDatabaseError(error);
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
        showDatabaseError(*KundenDB);
        return;
    }
    if (rs->rowCount() < 1) {
        platform::Messages::show(emptyKundenTable());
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

    // A file that cannot be used leaves the built-in records in charge, without a word at
    // every lookup: its one message says why.
    const auto unusable = [&](const char* what, const QString& failure) {
        SVDB->close();
        showFileFailure(fileName, what, failure);
        SozVers::UseBuiltInRecords();
    };

    QString setAsideNotice;  // said once the new file stands, or could not be made
    if (present(path)) {
        const platform::HealthCheck health = SVDB->openChecked(path, Database::OpenMode::Existing);
        const QString failure = withTechnicalLine(health.reason, health.finding);
        if (health.health == platform::FileHealth::Unreadable)
            return unusable("geöffnet", failure);
        if (health.health != platform::FileHealth::Intact) {
            // It holds nothing but the built-in records: it is kept for a look and made anew.
            SVDB->close();
            const QString kept = platform::keepAside(path);
            if (kept.isEmpty())
                return unusable("geöffnet", failure);
            setAsideNotice = withTechnicalParagraph(
                health.reason
                    + QStringLiteral("\nSie enthält nur die eingebauten Werte der Sozialversicherung: Zelv Morvik! legt "
                                     "deshalb eine neue \"sv.db\" mit diesen Werten an. Die beschädigte Datei ist "
                                     "aufbewahrt als:\n")
                    + QDir::toNativeSeparators(kept),
                health.finding);
            if (!SVDB->open(path, Database::OpenMode::CreateIfMissing)) {
                platform::Messages::show(setAsideNotice);
                return unusable("erzeugt", SVDB->failureText());
            }
        } else if (tableState(*SVDB, QStringLiteral("SV")) != TableState::Missing) {
            // An existing table is used as it is; only a file left without one is finished.
            return;
        }
    } else if (!SVDB->open(path, Database::OpenMode::CreateIfMissing)) {
        return unusable("erzeugt", SVDB->failureText());
    }
    // The table and its records are written together or not at all; the first failure is the
    // one message, and the built-in records serve the run.
    platform::Transaction tx(*SVDB);
    bool filled = false;
    if (!tx.active())
        showDatabaseError(*SVDB);
    else
        filled = SozVers::CreateTableSV() && SozVers::AddDefaultSV() && commitOrReport(tx, *SVDB);
    if (!setAsideNotice.isEmpty())
        platform::Messages::show(setAsideNotice);
    if (!filled)
        SozVers::UseBuiltInRecords();
}
