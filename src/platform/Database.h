#pragma once
// A small RAII layer over the SQLite C API: bound parameters only, record sets read
// fully into memory (no statement stays open), error text straight from the engine, and
// the one German wording of what a failure means for the file.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/Messages.h"  // the engine's words close a failure text as they close every message

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class RecordSet {
public:
    QStringList columns;
    std::vector<std::vector<QVariant>> rows;

    int rowCount() const { return int(rows.size()); }
    int columnCount() const { return int(columns.size()); }
    int columnIndex(const QString& name) const;  // case-insensitive, -1 when absent
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;

    // Cursor in the manner of a database record set: field() reads the current row.
    bool eof() const { return cursor_ >= rowCount(); }
    void moveNext() { ++cursor_; }
    void moveFirst() { cursor_ = 0; }
    QVariant field(const QString& name) const { return value(cursor_, name); }
    QVariant idxField(int column) const { return value(cursor_, column); }

private:
    int cursor_ = 0;
};

// What SQLite's integrity_check finds in a database file.
enum class FileHealth { Intact, Damaged, NotADatabase, Unreadable };
struct HealthCheck {
    FileHealth health = FileHealth::Intact;
    QString reason;   // in German, naming the file: what is wrong with it; empty when intact
    QString finding;  // the engine's own words (its first finding, or why it could not read); may be empty
    int code = 0;     // the engine's extended result code the reason is made of; 0 when intact or no file
};

// Whether the check found a journal beside the file holding a change that never ended,
// which a read-only connection may not take back (a copy cut off, as a rule).
bool holdsUnfinishedChange(const HealthCheck& check);
// What the adviser can mend about a file the engine could not use.
enum class FailureCause { Rights, OtherProgram, Other };
FailureCause causeOf(int resultCode);
// In German, naming the file: what an engine result code says is wrong with it.
QString failureReason(const QString& fileName, int resultCode);
// The reason, then the engine's own words as the last line.
QString failureText(const QString& fileName, int resultCode, const QString& engineMessage);
// What is wrong with the disk a file is on, after a failure of the engine's `resultCode`
// with the system's error number.
enum class DiskTrouble { None, QuotaUsed, ReadOnly, NoFreeEntry, Full };
DiskTrouble diskTrouble(const QString& path, int resultCode, int systemError);
// In German, naming the file at `path`: what is wrong with the disk it is on after a failure
// of the engine's `resultCode` with the system's error number (full, no entry free for one
// more file, read-only, over the user's quota); empty when the disk is not the cause.
QString diskReason(const QString& path, int resultCode, int systemError);
// In German, naming the file that stands there: what is wrong with its disk, and what the
// adviser can do about it; empty for DiskTrouble::None.
QString diskTroubleText(DiskTrouble trouble, const QString& fileName);
// A path SQLite must not be given: a link to nothing, a loop of links, a folder, a device.
// None for a plain file (and for a path that does not exist at all).
std::optional<HealthCheck> notAPlainFile(const QString& path);
// Whether two database files hold the same pages byte for byte, but for the header's change
// counters and its schema cookie, which a copy through the backup API renews: then they hold
// the same state.
bool samePages(const QString& a, const QString& b);
// Whether the path is a link that leads back to itself through links, so it points nowhere.
bool isLinkLoop(const QString& path);

// What the engine said of a failure, and of which file, to be put in words later.
struct DatabaseFailure {
    int code = 0;         // the engine's result code
    QString file;         // the file it concerns
    int systemError = 0;  // the system's error number behind it, when the engine kept one
    QString words;        // the engine's own words
};
// What is wrong with the disk of the failure's file; None when the failure is not one of the file.
DiskTrouble diskTrouble(const DatabaseFailure& failure);
// In German, naming its file: what the failure means for it (the disk's state first; a file
// that may be written in a folder that takes no new file names the folder).
QString failureReason(const DatabaseFailure& failure);

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(Statement&& o) noexcept;
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return stmt_ != nullptr; }
    bool bind(int index, const QVariant& v);  // 1-based
    bool bindAll(const QVariantList& params);
    // Steps once: true while a row is available. Check ok() after the loop.
    bool next();
    bool ok() const { return ok_; }
    QVariant column(int i) const;
    // Whether the current row holds text in column i, and that text as the engine keeps it
    // (UTF-8, valid until the next step): read without a QVariant or a QString.
    bool isText(int i) const;
    QByteArrayView utf8(int i) const;
    int columnCount() const;
    QString columnName(int i) const;
    // Runs to completion (for statements without rows); true on success.
    bool run();
    // The engine's text for the last failure on the statement's connection.
    QString errorMessage() const;
    // The same in German, naming the file, with the engine's text last.
    QString failureText() const;
    void reset();
    // Reads every remaining row.
    RecordSet readAll();

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = true;
};

class Database {
public:
    // ReadOnly: an existing file, never written through this connection.
    enum class OpenMode { Existing, CreateIfMissing, ReadOnly };

    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool open(const QString& path, OpenMode mode = OpenMode::CreateIfMissing);
    // Test seam: every later open is read-only, as for a file the user may not write
    // (tests run as root, where file modes change nothing). Reset with the module state.
    static void setReadOnlyForTests(bool readOnly);
    void close();
    bool isOpen() const { return db_ != nullptr; }
    QString path() const { return path_; }

    // Runs one statement with bound parameters (or, without parameters, a script of several).
    bool exec(const QString& sql, const QVariantList& params = {});
    // Runs a select; no record set when the engine cannot carry it out.
    std::optional<RecordSet> select(const QString& sql, const QVariantList& params = {});
    Statement prepare(const QString& sql);

    bool begin();
    bool commit();
    bool rollback();
    // Copies the whole database into targetPath with the SQLite backup API; a failure
    // names the file it concerns (this one or the target).
    bool backupTo(const QString& targetPath);
    // SQLite's integrity_check of the open database: every page and record read once, and
    // every index entry compared with its row; nothing written.
    HealthCheck checkIntegrity();
    // Opens an existing file in `mode` and checks it so; a path that is no plain file is
    // never given to the engine, and it and a file that cannot be opened are Unreadable.
    HealthCheck openChecked(const QString& path, OpenMode mode);
    // The same for a file of its own, opened read-only.
    static HealthCheck checkFile(const QString& path);

    qint64 lastInsertRowId() const;
    int changes() const;
    bool hasError() const { return !error_.isEmpty(); }
    QString errorMessage() const { return error_; }
    // The engine's result code of the last failure.
    int errorCode() const { return errorCode_; }
    DatabaseFailure lastFailure() const;
    // The last failure in German, naming its file, with the engine's text last.
    QString failureText() const;
    // The same without the engine's text.
    QString failureReason() const;
    // Whether the last failure was the disk's, and how.
    DiskTrouble diskTrouble() const;
    // Takes the connection's last failure, of a statement prepared from it, as its own.
    void takeStatementFailure() { takeError(); }

private:
    friend class Statement;
    void takeError();
    void noDatabase();
    HealthCheck failedCheck();

    sqlite3* db_ = nullptr;
    QString path_;
    QString error_;
    int errorCode_ = 0;
    QString errorPath_;    // the file the last failure concerns, when not this one
    int systemError_ = 0;  // the system's error number behind the last failure, when the engine kept one
};

// Whether a table (its name in any letter case) is there and holds rows; Unknown when the
// engine cannot tell.
enum class TableState { Missing, Empty, HasRows, Unknown };
TableState tableState(Database& db, const QString& table);

// Rolls back unless committed; one multi-statement write is all or nothing.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db), active_(db.begin()) {}
    ~Transaction()
    {
        if (active_)
            db_.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    bool active() const { return active_; }
    bool commit()
    {
        if (!active_)
            return false;
        active_ = false;
        return db_.commit();
    }

private:
    Database& db_;
    bool active_;
};

}  // namespace platform
