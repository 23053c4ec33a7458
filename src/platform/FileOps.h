#pragma once
// File operations of the start-up and the output (copy, rename, remove), behind one
// interface so a test can make any chosen step fail: tests run as root, where file modes
// make nothing fail.
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace platform {

// What a file operation did: done, or why not in the system's own words.
struct FileResult {
    bool done = false;
    QString error;  // the system's words for the failure
    QString path;   // where the file is now, for an operation that chose the name
    bool taken = false;       // something stood at the target, which stays as it was
    bool noFreeName = false;  // every name the operation could choose was taken
    explicit operator bool() const { return done; }
};

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual bool exists(const QString& path);
    virtual FileResult copy(const QString& from, const QString& to);
    // Replaces `to` when it exists.
    virtual FileResult rename(const QString& from, const QString& to);
    // Never replaces `to`: fails as taken when anything stands there, also when it appeared
    // a moment ago. A file system that offers neither renameat2's RENAME_NOREPLACE nor hard
    // links gets a plain rename once the name is seen free, as QFile::rename does there.
    virtual FileResult renameNoReplace(const QString& from, const QString& to);
    virtual FileResult remove(const QString& path);
};

// Counts the operations that change files and fails the one whose number (1-based), kind
// or paths a test chose, as a failing disk would ("Input/output error").
class FailingFileOps : public FileOps {
public:
    int failAt = 0;    // the n-th changing operation fails; 0 = none
    QString failKind;  // "copy", "rename" or "remove": every such operation fails
    // Fails every operation it answers true for: its kind ("copy", "rename", "remove") and
    // paths. Both renames are of kind "rename".
    std::function<bool(const QString& kind, const QString& from, const QString& to)> failWhen;
    int count = 0;
    FileResult copy(const QString& from, const QString& to) override;
    FileResult rename(const QString& from, const QString& to) override;
    FileResult renameNoReplace(const QString& from, const QString& to) override;
    FileResult remove(const QString& path) override;

private:
    bool fails(const char* kind, const QString& from, const QString& to = {});
};

// Whether anything is at the path, a link to nothing included.
bool present(const QString& path);

// What identifies the entry at a path, without following a link: when any part of it
// changed, it is no longer the file that was looked at.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 mode = 0;
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds
    qint64 changed = 0;   // nanoseconds, also moved by a change of the time or the rights
    bool operator==(const FileStamp&) const = default;
};
// None when nothing is at the path.
std::optional<FileStamp> stampOf(const QString& path);
// Whether both are the same file, renamed or not, with its content as it was (its size and
// time): a number the file system gives a new file after an old one went never passes.
bool sameFile(const std::optional<FileStamp>& a, const std::optional<FileStamp>& b);

// The names a file kept aside may take: "<stem>.<suffix>", "<stem>2.<suffix>", ...
// "<stem>999.<suffix>".
constexpr int keptNames = 999;
QString keptName(const QString& stem, const QString& suffix, int n);
// The first of them in `folder` at which nothing stands, nor at its journal's name (nor, when
// given, at the name with `companion` appended); empty when every one is taken.
QString freeName(const QString& folder, const QString& stem, const QString& suffix, const QString& companion = {});
// Renames a file, byte for byte, to the first free name of "<stem>.<suffix>",
// "<stem>2.<suffix>", ... beside it (by default "<name>_defekt.<suffix>"; with a stem, the
// suffix is "db" unless given), so a file kept earlier stays: a name taken meanwhile is never
// replaced, the next one is tried. With `companion` ("-journal"), the file of that name beside
// it follows under the new name. The result's path is the new one.
FileResult keepAside(const QString& path, const QString& stem = {}, const QString& companion = {},
                     const QString& suffix = {});

FileOps& fileOps();
void setFileOps(std::shared_ptr<FileOps> ops);  // null restores the real one

}  // namespace platform
