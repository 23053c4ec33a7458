#include "clientdb/Datenbanken.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <vector>

#include "clientdb/Angebotsliste.h"
#include "clientdb/Backups.h"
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

using platform::present;

using platform::TableState;
using platform::tableState;

bool isStandardRowId(qint64 rowId) { return rowId == 1 || rowId == 2; }

// A migration the engine refused: the program goes on with the file as it is; into a table
// without every column of this release no offer can be saved.
QString notMigratedText(const Database& db, bool savesFit)
{
    return clientdb::refusedWriteText(
        db, QStringLiteral("Zelv Morvik! hat die Datei \"kd.db\" nicht auf den Aufbau dieser Version umgestellt."),
        (savesFit ? QStringLiteral("Zelv Morvik! arbeitet mit ihr weiter, wie sie ist.")
                  : QStringLiteral("Zelv Morvik! arbeitet mit ihr weiter, wie sie ist: Sie können die Angebote darin "
                                   "laden, aber erst wieder eines speichern, wenn sie umgestellt ist."))
            + QStringLiteral(" Beim nächsten Start versucht Zelv Morvik! die Umstellung noch einmal."));
}

// A commit that fails is reported and rolled back (it may leave the transaction open).
bool commitOrReport(platform::Transaction& tx, Database& db)
{
    if (tx.commit())
        return true;
    showDatabaseError(db);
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

bool Datenbanken::CreateTableKunde()
{
    if (KundenDB->exec(clientdb::createTableKundenSql()))
        return true;
    showDatabaseError(*KundenDB);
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
    // message says why and how to go back, and the start ends. A copy a start never finished
    // goes where no later start clears it: the way back may lead to an older kd.db.
    const auto refuse = [this](const clientdb::UntrustedFile& kd, std::vector<clientdb::BackupFile> backups) {
        KundenDB->close();
        if (clientdb::keepUnfinishedCopiesAside(Variablen.ZelvMorvData))
            backups = clientdb::backupsForRescue(Variablen.ZelvMorvData);
        platform::Messages::show(clientdb::untrustedDatabaseText(Variablen.ZelvMorvData, kd, backups));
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
    // over them. A kd.db the adviser kept for a rescue as the way back asked, and that is not
    // intact, is no such backup: the way back promised the new file.
    const auto refusedForLostOffers = [&](Reason reason) {
        const std::vector<clientdb::BackupFile> backups = clientdb::backupsForRescue(Variablen.ZelvMorvData);
        if (!clientdb::keepNewKdDbOut(backups))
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
        refuse({Reason::FailedCheck, health}, clientdb::backupsForRescue(Variablen.ZelvMorvData));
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
    const clientdb::Generations copies = clientdb::migrationCopies(Variablen.ZelvMorvData);
    const clientdb::Rotation taken = clientdb::rotate(*KundenDB, copies, clientdb::checkGenerations(copies));
    if (!taken.message.isEmpty())
        platform::Messages::show(taken.message);
    return taken.placed;
}

bool Datenbanken::migrate(QString& error)
{
    Database& db = *KundenDB;
    const QDateTime now = platform::Clock::now();
    const auto layout = db.select(QStringLiteral("SELECT * FROM Kunden LIMIT 0"));
    const bool savesFit = layout && clientdb::hasCurrentLayout(layout->columns);
    const auto failed = [&] {
        error = notMigratedText(db, savesFit);
        return false;
    };

    // One transaction: any failure rolls back to the old table exactly as it was.
    platform::Transaction tx(db);
    if (!tx.active())
        return failed();
    const auto old = db.select(QStringLiteral("SELECT *, _ROWID_ FROM Kunden ORDER BY _ROWID_"));
    if (!old)
        return failed();
    if (!db.exec(QStringLiteral("ALTER TABLE Kunden RENAME TO KundenAlt")) || !db.exec(clientdb::createTableKundenSql()))
        return failed();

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
            db.takeStatementFailure();
            return failed();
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
        platform::Messages::show(error);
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
        platform::Messages::show(clientdb::emptyKundenTableText());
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
                                buttons, 0, 1, platform::MessageIcon::Question);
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
            const platform::FileResult kept = platform::keepAside(path);
            if (!kept)
                return unusable("geöffnet", failure);
            setAsideNotice = withTechnicalParagraph(
                health.reason
                    + QStringLiteral("\nSie enthält nur die eingebauten Werte der Sozialversicherung: Zelv Morvik! legt "
                                     "deshalb eine neue \"sv.db\" mit diesen Werten an. Die beschädigte Datei ist "
                                     "aufbewahrt als:\n")
                    + QDir::toNativeSeparators(kept.path),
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
