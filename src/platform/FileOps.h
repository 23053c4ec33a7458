#pragma once
// File operations of the start-up and the output (copy, rename, remove), behind one
// interface so a test can make any chosen step fail: tests run as root, where file modes
// make nothing fail.
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual bool exists(const QString& path);
    virtual bool copy(const QString& from, const QString& to);
    // Replaces `to` when it exists.
    virtual bool rename(const QString& from, const QString& to);
    virtual bool remove(const QString& path);
};

// Counts the operations that change files and fails the one whose number (1-based) or
// kind a test chose.
class FailingFileOps : public FileOps {
public:
    int failAt = 0;            // the n-th changing operation fails; 0 = none
    QString failKind;          // "copy", "rename" or "remove": every such operation fails
    int count = 0;
    bool copy(const QString& from, const QString& to) override;
    bool rename(const QString& from, const QString& to) override;
    bool remove(const QString& path) override;

private:
    bool fails(const char* kind);
};

// Whether anything is at the path, a link to nothing included.
bool present(const QString& path);
// Renames a damaged file, byte for byte, to the first free name of "<name>_defekt.<suffix>",
// "<name>_defekt2.<suffix>", ... beside it, so a file kept earlier stays; the new path, or
// empty when it could not.
QString keepAside(const QString& path);

FileOps& fileOps();
void setFileOps(std::shared_ptr<FileOps> ops);  // null restores the real one

}  // namespace platform
