/*
 * Wraps a SQLite connection and its prepared statements, checks database files for damage, and
 * turns failures into German sentences for the user. A query goes from Database through a
 * Statement, which binds, steps and reads columns, into a RecordSet that no longer depends on the
 * connection. A failing Database call stores the engine's code, its message, the system's error
 * number and, for a backup, the target's path; lastFailure() hands these on as one value. From
 * that value the free functions work out the reason: first the state of the disk, then a
 * write-protected folder, and last the result code alone. SQLite keeps only the latest error of a
 * connection, so it has to be read before the next call on that connection.
 */
#include "platform/Database.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "platform/ModuleState.h"

namespace platform {

// Where a query yields the same column name twice, the first one wins. An unknown name gives -1,
// which value() treats as out of range.
int RecordSet::columnIndex(const QString& name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Out of range gives an invalid QVariant, the same answer as for an SQL NULL, so the two cannot be
// told apart here. The check uses the number of columns, not the length of the row: each row must
// be as long as columns, as readAll() builds them.
QVariant RecordSet::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return rows[size_t(row)][size_t(column)];
}

QVariant RecordSet::value(int row, const QString& column) const { return value(row, columnIndex(column)); }

Statement::Statement(sqlite3* db, const QString& sql) : db_(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // Only the first statement in the text is compiled; as no tail pointer is passed, anything
    // after it goes unnoticed. On failure stmt_ stays null, and the other methods test for that or
    // for ok_.
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        ok_ = false;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

// The source gives up its handle, so that only one of the two destructors finalizes the statement.
Statement::Statement(Statement&& o) noexcept : db_(o.db_), stmt_(o.stmt_), ok_(o.ok_) { o.stmt_ = nullptr; }

Statement& Statement::operator=(Statement&& o) noexcept
{
    // Without this test, assigning an object to itself would finalize the very statement it is
    // meant to keep.
    if (this != &o) {
        sqlite3_finalize(stmt_);
        db_ = o.db_;
        stmt_ = o.stmt_;
        ok_ = o.ok_;
        o.stmt_ = nullptr;
    }
    return *this;
}

// Parameters count from 1, as in SQLite. A failure also clears ok_, so next() refuses to run the
// statement with a value missing until reset() is called.
bool Statement::bind(int index, const QVariant& v)
{
    if (!stmt_)
        return false;
    int rc = SQLITE_OK;
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(stmt_, index);
    } else {
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt_, index, v.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy at once. The byte array ends with
            // this block, long before the statement is stepped; the text cases below need the copy
            // for the same reason.
            rc = sqlite3_bind_blob64(stmt_, index, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Dates are stored as ISO text, year first: 3 February 2024 becomes "2024-02-03".
        // Comparing such texts therefore also compares the dates.
        case QMetaType::QDate: {
            const QByteArray t = v.toDate().toString(Qt::ISODate).toUtf8();
            rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        // Any type not listed above is stored as the text QVariant::toString() makes of it, so a
        // new type that needs another form must get its own case.
        default: {
            const QByteArray t = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt_, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        ok_ = false;
    return rc == SQLITE_OK;
}

// List position 0 goes to parameter 1. bind() stands first in the && so that the remaining values
// are still bound after one has failed.
bool Statement::bindAll(const QVariantList& params)
{
    bool all = true;
    for (int i = 0; i < params.size(); ++i)
        all = bind(i + 1, params[i]) && all;
    return all;
}

// False means either the end of the rows or a failure; only ok() tells which. Callers should stop
// at the first false, since SQLite starts a finished statement over when it is stepped again.
bool Statement::next()
{
    if (!stmt_ || !ok_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        ok_ = false;
    return false;
}

// The type is that of the value in this row, not the declared type of the column, so one column
// may yield different QVariant types from row to row. NULL ends in the default case as an invalid
// QVariant.
QVariant Statement::column(int i) const
{
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(stmt_, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i)),
                                          sqlite3_column_bytes(stmt_, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, i)),
                                   sqlite3_column_bytes(stmt_, i)));
    default:
        return {};
    }
}

// Ask this before utf8() on the same column: fetching a number as text converts it, and after a
// conversion SQLite no longer defines the reported type.
bool Statement::isText(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_TEXT; }

// The view points into SQLite's own memory and holds only until the statement is stepped, reset or
// finalized. The text is fetched before its length, because the fetch may convert the value and
// the length must be that of the converted form.
QByteArrayView Statement::utf8(int i) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return {text, sqlite3_column_bytes(stmt_, i)};
}

// This is the latest message of the connection, not of this statement: another call on the same
// connection may already have replaced it.
QString Statement::errorMessage() const
{
    return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("no database");
}

QString Statement::failureText() const
{
    if (!db_)
        return platform::failureText(QString(), SQLITE_MISUSE, errorMessage());
    // A database in memory has no file name. The empty name then leads to a sentence that just
    // says "die Datei".
    const char* file = sqlite3_db_filename(db_, "main");
    return platform::failureText(QFileInfo(QString::fromUtf8(file ? file : "")).fileName(), sqlite3_errcode(db_),
                                 errorMessage());
}

int Statement::columnCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QString Statement::columnName(int i) const { return QString::fromUtf8(sqlite3_column_name(stmt_, i)); }

// Steps to the end and drops the rows, so a statement that returns some can still be run for its
// effect.
bool Statement::run()
{
    while (next()) {
    }
    return ok_;
}

// Makes the statement ready for another round: the earlier failure is forgotten and the parameters
// are NULL again, so they must be bound anew. A statement that never compiled stays unusable.
void Statement::reset()
{
    if (stmt_) {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    ok_ = stmt_ != nullptr;
}

// Starts at the current position, so rows already taken with next() are missing. When a step fails
// midway, the rows read so far are returned; check ok() before trusting the set to be complete, as
// Database::select() does.
RecordSet Statement::readAll()
{
    RecordSet rs;
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        rs.columns << columnName(i);
    while (next()) {
        std::vector<QVariant> row;
        row.reserve(size_t(n));
        for (int i = 0; i < n; ++i)
            row.push_back(column(i));
        rs.rows.push_back(std::move(row));
    }
    return rs;
}

namespace {
// While set, open() ignores the mode it is given and opens read-only. A connection that is already
// open is not changed, and backupTo() opens its target without looking at this flag.
bool openReadOnly = false;
const StateResetRegistrar resetOpenMode([] { openReadOnly = false; });
}  // namespace

void Database::setReadOnlyForTests(bool readOnly) { openReadOnly = readOnly; }

Database::~Database() { close(); }

bool Database::open(const QString& path, OpenMode mode)
{
    close();
    error_.clear();
    errorCode_ = SQLITE_OK;
    errorPath_.clear();
    systemError_ = 0;
    // Set before the attempt, so that a failed open can still name its file through lastFailure().
    path_ = path;
    int flags = SQLITE_OPEN_READWRITE;
    if (openReadOnly || mode == OpenMode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    else if (mode == OpenMode::CreateIfMissing)
        flags |= SQLITE_OPEN_CREATE;
    // A connection is used by the one thread that opened it: no lock around every call.
    flags |= SQLITE_OPEN_NOMUTEX;
    const QByteArray p = path.toUtf8();
    // SQLite opens lazily: a file that is no database may still succeed here and fail only at the
    // first statement that reads it. openChecked() therefore follows up with an integrity check.
    const int rc = sqlite3_open_v2(p.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails. It carries the message
        // and the system's number, so both are read before it is closed; it is null only when
        // memory ran out.
        error_ = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        errorCode_ = rc;
        systemError_ = db_ ? sqlite3_system_errno(db_) : 0;
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    // A statement that meets another connection's lock is retried for up to 2000 ms before it
    // fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // With extended codes off, sqlite3_errcode() gives the basic code, which the plain ==
    // comparisons in failedCheck() and openChecked() rely on. The detailed code stays available
    // through sqlite3_extended_errcode().
    sqlite3_extended_result_codes(db_, 0);
    return true;
}

void Database::close()
{
    if (db_) {
        // Unlike sqlite3_close(), this accepts statements that are still alive: the connection
        // lingers until the last of them is finalized, so a Statement may outlive its Database.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Call this right after the failure: a further call on the connection would replace the code and
// the message.
void Database::takeError()
{
    if (!db_)
        return noDatabase();
    error_ = QString::fromUtf8(sqlite3_errmsg(db_));
    errorCode_ = sqlite3_errcode(db_);
    errorPath_.clear();
    systemError_ = sqlite3_system_errno(db_);
}

void Database::noDatabase()
{
    error_ = QStringLiteral("no database");
    errorCode_ = SQLITE_MISUSE;
    errorPath_.clear();
    systemError_ = 0;
}

namespace {
QString diskReason(const QString& path, DiskTrouble trouble);
QString readOnlyFolderReason(const DatabaseFailure& failure);
}  // namespace

// Meaningful only after a call that reported failure: exec() and select() clear just the message
// at their start, so an older code may still be stored. The error path is set when backupTo()
// blames its target; otherwise the failure belongs to the opened file.
DatabaseFailure Database::lastFailure() const
{
    return {errorCode_, errorPath_.isEmpty() ? path_ : errorPath_, systemError_, error_};
}

DiskTrouble diskTrouble(const DatabaseFailure& failure)
{
    // The system's number is the one of the last failing call: it speaks only for a failure of the file itself.
    const int code = failure.code & 0xff;
    // The mask above reduces an extended code to its basic one: a failed write, 778, becomes 10,
    // which is SQLITE_IOERR. For other codes, such as a constraint, the stored system number may
    // be left from something unrelated.
    const bool ofTheFile = code == SQLITE_FULL || code == SQLITE_CANTOPEN || code == SQLITE_IOERR || code == SQLITE_READONLY;
    return ofTheFile ? diskTrouble(failure.file, failure.code, failure.systemError) : DiskTrouble::None;
}

DiskTrouble Database::diskTrouble() const { return platform::diskTrouble(lastFailure()); }

// Goes from the most specific cause to the most general. A read-only disk, for instance, also
// yields SQLITE_READONLY, and the sentence for that code alone would blame the file.
QString failureReason(const DatabaseFailure& failure)
{
    const DiskTrouble disk = diskTrouble(failure);
    if (disk != DiskTrouble::None)
        return diskReason(failure.file, disk);
    const QString folder = readOnlyFolderReason(failure);
    return folder.isEmpty() ? failureReason(QFileInfo(failure.file).fileName(), failure.code) : folder;
}

QString Database::failureReason() const { return platform::failureReason(lastFailure()); }

QString Database::failureText() const { return withTechnicalLine(failureReason(), error_); }

bool Database::exec(const QString& sql, const QVariantList& params)
{
    error_.clear();
    if (!db_) {
        noDatabase();
        return false;
    }
    // sqlite3_exec() runs several statements separated by semicolons, which suits scripts. With
    // parameters the prepared path below is taken, and that runs only the first statement.
    if (params.isEmpty()) {
        char* msg = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &msg);
        if (rc != SQLITE_OK) {
            error_ = msg ? QString::fromUtf8(msg) : QString::fromUtf8(sqlite3_errstr(rc));
            errorCode_ = rc;
            errorPath_.clear();
            systemError_ = sqlite3_system_errno(db_);
            // The message was allocated by SQLite and must be released with its own function,
            // after the text has been copied.
            sqlite3_free(msg);
            return false;
        }
        return true;
    }
    Statement st(db_, sql);
    if (!st.isValid() || !st.bindAll(params) || !st.run()) {
        takeError();
        return false;
    }
    return true;
}

std::optional<RecordSet> Database::select(const QString& sql, const QVariantList& params)
{
    error_.clear();
    if (!db_) {
        noDatabase();
        return std::nullopt;
    }
    Statement st(db_, sql);
    if (!st.isValid() || !st.bindAll(params)) {
        takeError();
        return std::nullopt;
    }
    RecordSet rs = st.readAll();
    // readAll() returns a set even when it broke off, so a partial result is turned into a failure
    // here.
    if (!st.ok()) {
        takeError();
        return std::nullopt;
    }
    return rs;
}

Statement Database::prepare(const QString& sql)
{
    error_.clear();
    Statement st(db_, sql);
    if (!st.isValid())
        takeError();
    return st;
}

// IMMEDIATE takes the write lock at once. A competing writer thus shows up as a failed begin()
// instead of stopping a transaction that has already read and is about to write.
bool Database::begin() { return exec(QStringLiteral("BEGIN IMMEDIATE")); }
bool Database::commit() { return exec(QStringLiteral("COMMIT")); }
bool Database::rollback() { return exec(QStringLiteral("ROLLBACK")); }

// Replaces whatever database stands at the target. Success is SQLITE_DONE, not SQLITE_OK, since rc
// ends as the result of the copying step.
bool Database::backupTo(const QString& targetPath)
{
    error_.clear();
    if (!db_) {
        noDatabase();
        return false;
    }
    sqlite3* target = nullptr;
    const QByteArray p = targetPath.toUtf8();
    int rc = sqlite3_open_v2(p.constData(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        if (sqlite3_backup* b = sqlite3_backup_init(target, "main", db_, "main")) {
            // -1 copies all remaining pages in a single step, so no loop is needed.
            rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
        } else {
            rc = sqlite3_errcode(target);
        }
    }
    if (rc != SQLITE_DONE) {
        // The step's own code tells a source that could not be read; the target's connection
        // tells why it could not be made or written.
        const bool targetFailed = target && sqlite3_errcode(target) != SQLITE_OK;
        errorCode_ = targetFailed ? sqlite3_errcode(target) : rc;
        error_ = targetFailed ? QString::fromUtf8(sqlite3_errmsg(target)) : QString::fromUtf8(sqlite3_errstr(errorCode_));
        errorPath_ = targetFailed ? targetPath : QString();
        systemError_ = targetFailed ? sqlite3_system_errno(target) : sqlite3_system_errno(db_);
    }
    // Closed only now because the error details above are read from this connection. It also has
    // to be closed after a failed open; a null pointer does no harm.
    sqlite3_close(target);
    return rc == SQLITE_DONE;
}

// Must directly follow the failing call. The sentence is built from the basic code, while the
// result carries the extended one, which holdsUnfinishedChange() needs.
HealthCheck Database::failedCheck()
{
    takeError();
    const FileHealth health = errorCode_ == SQLITE_CORRUPT  ? FileHealth::Damaged
                              : errorCode_ == SQLITE_NOTADB ? FileHealth::NotADatabase
                                                            : FileHealth::Unreadable;
    return {health, platform::failureReason(QFileInfo(path_).fileName(), errorCode_), error_,
            db_ ? sqlite3_extended_errcode(db_) : errorCode_};
}

namespace {
// integrity_check reports "*** in database main ***" before its findings: the first finding
// itself is what names the damage.
QString firstFinding(const QString& report)
{
    // For "*** in database main ***" followed by "Page 5: never used", the second line is
    // returned. If only starred lines exist, the whole report is.
    const QStringList lines = report.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines)
        if (!line.startsWith(QLatin1String("***")))
            return line.trimmed();
    return report.trimmed();
}

QString quoted(const QString& name) { return u'"' + name + u'"'; }
}  // namespace

HealthCheck Database::checkIntegrity()
{
    error_.clear();
    if (!db_) {
        noDatabase();
        return {FileHealth::Unreadable, platform::failureReason(QFileInfo(path_).fileName(), errorCode_), error_};
    }
    // The first finding is enough to distrust the file; a damaged one is not read to its end.
    Statement st(db_, QStringLiteral("PRAGMA integrity_check(1)"));
    if (!st.isValid())
        return failedCheck();
    QString report;
    // Keeps only the first row but steps on to the end, so that a read failure after that row
    // still shows in ok().
    while (st.next())
        if (report.isEmpty())
            report = st.column(0).toString();
    if (!st.ok())
        return failedCheck();
    if (report == QLatin1String("ok"))
        return {};
    return {FileHealth::Damaged, platform::failureReason(QFileInfo(path_).fileName(), SQLITE_CORRUPT), firstFinding(report),
            SQLITE_CORRUPT};
}

// The connection stays open when the check finds damage; the caller decides what becomes of it.
// Only a file refused by notAPlainFile() or by open() leaves no new connection, and in the first
// case a connection from before is left as it was.
HealthCheck Database::openChecked(const QString& path, OpenMode mode)
{
    if (auto problem = notAPlainFile(path))
        return *problem;
    if (!open(path, mode)) {
        // A file that is there but may not be read is a matter of rights, not of a missing file.
        const QFileInfo file(path);
        const bool denied = errorCode_ == SQLITE_CANTOPEN && file.exists() && !file.isReadable();
        // The code is swapped so that the sentence speaks of missing permission rather than of a
        // file that may be absent; the engine's own message is passed on unchanged.
        const int code = denied ? SQLITE_PERM : errorCode_;
        return {FileHealth::Unreadable, platform::failureReason(file.fileName(), code), error_, code};
    }
    return checkIntegrity();
}

// Uses a connection of its own that closes on return. Read-only mode means that a missing file is
// reported and not created.
HealthCheck Database::checkFile(const QString& path)
{
    Database file;
    return file.openChecked(path, OpenMode::ReadOnly);
}

// SQLite gives this code when a journal left by an interrupted change has to be rolled back and a
// read-only connection cannot do it. The comparison needs the full extended code: 776 masked to
// its low byte is 8, plain SQLITE_READONLY.
bool holdsUnfinishedChange(const HealthCheck& check) { return check.code == SQLITE_READONLY_ROLLBACK; }

FailureCause causeOf(int resultCode)
{
    // Extended codes count like their basic one: SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY,
    // and so OtherProgram.
    switch (resultCode & 0xff) {
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return FailureCause::Rights;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return FailureCause::OtherProgram;
    default:
        return FailureCause::Other;
    }
}

qint64 Database::lastInsertRowId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }
int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

QString failureReason(const QString& fileName, int resultCode)
{
    // Each sentence declines "Datei" as it needs; a file without a name is just "die Datei".
    const QString name = fileName.isEmpty() ? QString() : u' ' + quoted(fileName);
    const QString file = QStringLiteral("Die Datei") + name;
    switch (resultCode & 0xff) {
    case SQLITE_CORRUPT:
        return file + QStringLiteral(" ist beschädigt.");
    case SQLITE_NOTADB:
        return file + QStringLiteral(" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine "
                                     "andere Datei ersetzt.");
    case SQLITE_CANTOPEN:
        return file + QStringLiteral(" lässt sich nicht öffnen. Vielleicht fehlt sie, ist ein Ordner, oder ihr Ordner "
                                     "darf nicht gelesen oder beschrieben werden.");
    case SQLITE_IOERR:
        return QStringLiteral("Beim Lesen oder Schreiben der Datei") + name
               + QStringLiteral(" hat der Datenträger einen Fehler gemeldet.");
    case SQLITE_FULL:
        return QStringLiteral("Der Datenträger ist voll: die Datei") + name + QStringLiteral(" kann nicht weiter wachsen.");
    case SQLITE_READONLY:
        return file + QStringLiteral(" ist schreibgeschützt: Zelv Morvik! kann nichts in ihr ändern.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Zelv Morvik! hat keine Berechtigung, die Datei") + name
               + QStringLiteral(" zu lesen oder zu ändern.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
        return file + QStringLiteral(" ist gesperrt: ein anderes Programm benutzt sie gerade.");
    case SQLITE_NOMEM:
        return QStringLiteral("Der Arbeitsspeicher reicht nicht, um mit der Datei") + name + QStringLiteral(" zu arbeiten.");
    case SQLITE_TOOBIG:
    case SQLITE_NOLFS:
        return file + QStringLiteral(" oder ein Wert in ihr ist zu groß.");
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return QStringLiteral("Ein Wert passt nicht zu den Regeln der Tabelle in der Datei") + name + u'.';
    case SQLITE_ERROR:
    case SQLITE_SCHEMA:
        return file + QStringLiteral(" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder "
                                     "Spalte fehlt oder ist anders angelegt.");
    // noDatabase() records this code, so a call made without an open connection ends up with this
    // sentence.
    case SQLITE_MISUSE:
        return file + QStringLiteral(" ist nicht geöffnet.");
    default:
        return file + QStringLiteral(" konnte nicht gelesen oder geschrieben werden.");
    }
}

// A failed query gives Unknown and never Missing, so a locked or damaged file is not mistaken for
// one without the table. The name is matched without regard to case, and a view of that name does
// not count.
TableState tableState(Database& db, const QString& table)
{
    const auto found = db.select(
        QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table});
    if (!found || found->rowCount() != 1)
        return TableState::Unknown;
    if (found->value(0, 0).toLongLong() == 0)
        return TableState::Missing;
    // A table name cannot be a bound parameter, so it goes into the text; the double quotes allow
    // names with spaces or SQL keywords.
    const auto rows = db.select(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
    if (!rows || rows->rowCount() != 1)
        return TableState::Unknown;
    return rows->value(0, 0).toLongLong() == 0 ? TableState::Empty : TableState::HasRows;
}

DiskTrouble diskTrouble(const QString& path, int resultCode, int systemError)
{
    // These two numbers are clear by themselves. "No space left" is not among them, because the
    // system reports it for missing space and for missing file entries alike.
    switch (systemError) {
    case EDQUOT:
        return DiskTrouble::QuotaUsed;
    case EROFS:
        return DiskTrouble::ReadOnly;
    default:
        break;
    }
    // A disk without free space and one without a free entry for one more file fail alike
    // (the engine may even retry and keep the number of its retry): the folder's file system
    // tells which.
    const int code = resultCode & 0xff;
    if (code != SQLITE_CANTOPEN && code != SQLITE_FULL && code != SQLITE_IOERR)
        return DiskTrouble::None;
    struct statvfs disk {};
    // The folder is asked, not the file, which may not exist yet. If the folder cannot be asked
    // either, no disk trouble is claimed.
    if (::statvfs(QFile::encodeName(QFileInfo(path).path()).constData(), &disk) != 0)
        return DiskTrouble::None;
    // Some file systems create entries on demand and report a total of 0, so f_files must be
    // positive before 0 free ones mean anything. With 1000 entries, 0 free and 500 free blocks the
    // answer is NoFreeEntry; with 0 entries and 0 free blocks it is Full.
    if (disk.f_files > 0 && disk.f_favail == 0)
        return DiskTrouble::NoFreeEntry;
    return disk.f_bavail == 0 ? DiskTrouble::Full : DiskTrouble::None;
}

namespace {
// What is wrong with a disk, the start of a sentence.
QString diskState(DiskTrouble trouble)
{
    switch (trouble) {
    case DiskTrouble::QuotaUsed:
        return QStringLiteral("Der Speicherplatz, der Ihnen auf dem Datenträger zusteht, ist aufgebraucht");
    case DiskTrouble::ReadOnly:
        return QStringLiteral("Der Datenträger ist schreibgeschützt");
    case DiskTrouble::NoFreeEntry:
        return QStringLiteral("Auf dem Datenträger ist kein Eintrag für eine weitere Datei mehr frei (keine freien "
                              "Inodes), auch wenn noch Speicherplatz frei sein mag");
    case DiskTrouble::Full:
        return QStringLiteral("Der Datenträger ist voll");
    case DiskTrouble::None:
        break;
    }
    return {};
}

// What is wrong with the disk, naming the file at `path` that cannot be made or grow.
QString diskReason(const QString& path, DiskTrouble trouble)
{
    const QString file = QStringLiteral(": die Datei ") + quoted(QFileInfo(path).fileName());
    switch (trouble) {
    case DiskTrouble::QuotaUsed:
    case DiskTrouble::Full:
        return diskState(trouble) + file + QStringLiteral(" kann nicht angelegt werden oder nicht weiter wachsen.");
    case DiskTrouble::ReadOnly:
        return diskState(trouble) + file + QStringLiteral(" kann dort nicht angelegt oder geändert werden.");
    case DiskTrouble::NoFreeEntry:
        return diskState(trouble) + file + QStringLiteral(" kann nicht angelegt werden.");
    case DiskTrouble::None:
        break;
    }
    return {};
}

// A file that may be written in a folder that takes no new file: the engine cannot make the
// journal it writes every change through, and calls the file read-only. Empty otherwise.
QString readOnlyFolderReason(const DatabaseFailure& failure)
{
    const QFileInfo file(failure.file);
    const QString folder = file.absolutePath();
    // All four conditions must hold: SQLite said read-only, the file exists, this user may write
    // it, and may not write its folder. If the file itself is protected, the ordinary sentence for
    // the code is right.
    if ((failure.code & 0xff) != SQLITE_READONLY || !file.exists()
        || ::access(QFile::encodeName(failure.file).constData(), W_OK) != 0
        || ::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return {};
    return QStringLiteral("Der Ordner der Datei ") + quoted(file.fileName())
           + QStringLiteral(" ist schreibgeschützt: Zelv Morvik! kann dort keine neue Datei anlegen, auch nicht das "
                            "Protokoll ")
           + quoted(file.fileName() + QStringLiteral("-journal")) + QStringLiteral(", ohne das es nichts in ")
           + quoted(file.fileName()) + QStringLiteral(" ändert. Prüfen Sie, ob Sie in diesem Ordner schreiben dürfen:\n")
           + QDir::toNativeSeparators(folder);
}
}  // namespace

// Empty when the disk explains nothing, so a caller can fall back on the sentence for the result
// code.
QString diskReason(const QString& path, int resultCode, int systemError)
{
    return diskReason(path, diskTrouble(path, resultCode, systemError));
}

QString diskTroubleText(DiskTrouble trouble, const QString& fileName)
{
    if (trouble == DiskTrouble::None)
        return {};
    const QString state = diskState(trouble) + QStringLiteral(": Zelv Morvik! kann nichts mehr in die Datei ")
                          + quoted(fileName) + QStringLiteral(" schreiben.");
    // Deleting files is no way out on a write-protected disk, so the advice is left out there.
    return trouble == DiskTrouble::ReadOnly
               ? state
               : state + QStringLiteral(" Schaffen Sie Platz auf dem Datenträger, indem Sie Dateien löschen oder "
                                        "verschieben, die Sie nicht mehr brauchen.");
}

QString failureText(const QString& fileName, int resultCode, const QString& engineMessage)
{
    return withTechnicalLine(failureReason(fileName, resultCode), engineMessage);
}

// False also means that a file could not be read or is shorter than the 100 bytes of a SQLite
// header. Only the two files themselves are compared; a journal beside them is not looked at.
bool samePages(const QString& a, const QString& b)
{
    QFile first(a), second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size()
        || first.size() < 100)
        return false;
    // The header's change counter (bytes 24 to 27), its schema cookie (40 to 43, which a copy
    // through the backup API counts on from its own) and the counter and engine version it was
    // last written with (92 to 99) tell when, not what.
    QByteArray x = first.read(100), y = second.read(100);
    // The upper bounds are exclusive: 24 to 28 clears the bytes 24 to 27. Both headers get zeros
    // in the same places, so these fields cannot make them differ.
    for (const auto& [from, to] : {std::pair{24, 28}, std::pair{40, 44}, std::pair{92, 100}})
        for (int i = from; i < to; ++i)
            x[i] = y[i] = 0;
    if (x != y)
        return false;
    constexpr qint64 block = 1 << 16;
    while (!first.atEnd())
        if (first.read(block) != second.read(block))
            return false;
    // Two reads that fail alike return equal, empty blocks, so equality counts only if neither
    // file reported an error.
    return first.error() == QFileDevice::NoError && second.error() == QFileDevice::NoError;
}

bool isLinkLoop(const QString& path)
{
    struct stat st {};
    // stat() follows links, and errno is looked at only after it has failed; otherwise it could
    // hold the number of an earlier call.
    return ::stat(QFile::encodeName(path).constData(), &st) != 0 && errno == ELOOP;
}

// Returns nothing for an ordinary file and also for a path where nothing exists, so that
// openChecked() can still create a missing database.
std::optional<HealthCheck> notAPlainFile(const QString& path)
{
    const QFileInfo file(path);
    const QString name = QStringLiteral("Die Datei ") + quoted(file.fileName());
    // A path in a message stands on a line of its own, so the box never breaks it.
    const QString target = u'\n' + QDir::toNativeSeparators(file.symLinkTarget());
    // exists() follows the link, so a link that does not "exist" either points to nothing or runs
    // in a circle.
    if (file.isSymLink() && !file.exists())
        return HealthCheck{FileHealth::Unreadable,
                           name
                               + (isLinkLoop(path) ? QStringLiteral(" ist eine Verknüpfung im Kreis: über Verknüpfungen "
                                                                    "führt sie wieder auf sich selbst. Sie verweist auf:")
                                                   : QStringLiteral(" verweist auf eine Datei, die es nicht gibt:"))
                               + target,
                           {}};
    if (!file.exists() || file.isFile())
        return std::nullopt;
    const bool folder = file.isDir();
    QString reason = name + QStringLiteral(" ist keine gewöhnliche Datei");
    if (file.isSymLink())
        reason += (folder ? QStringLiteral(", sie verweist auf einen Ordner:")
                          : QStringLiteral(", sie verweist auf ein Gerät oder eine Sonderdatei:"))
                  + target;
    else
        reason += folder ? QStringLiteral(", sondern ein Ordner.") : QStringLiteral(", sondern ein Gerät oder eine Sonderdatei.");
    // SQLite was never asked about this path, so the result carries no engine code.
    return HealthCheck{FileHealth::Unreadable, reason, {}};
}

}  // namespace platform
