#include "platform/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ModuleState.h"

namespace platform {
namespace {
std::shared_ptr<FileOps> current;
const StateResetRegistrar reset([] { current.reset(); });

// What a file system answers for a call it does not offer.
bool unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

FileResult fromErrno(bool done)
{
    if (done)
        return {true, {}, {}};
    FileResult failed{false, QString::fromLocal8Bit(std::strerror(errno)), {}};
    failed.taken = errno == EEXIST;
    return failed;
}
}  // namespace

bool FileOps::exists(const QString& path) { return QFileInfo::exists(path); }

FileResult FileOps::copy(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to)) {
        if (FileResult removed = remove(to); !removed)
            return removed;
    }
    QFile source(from);
    if (!source.copy(to))
        return {false, source.errorString(), {}};
    return {true, {}, {}};
}

FileResult FileOps::rename(const QString& from, const QString& to)
{
    // rename(2) replaces the target in one step, so `to` is never missing in between.
    return fromErrno(std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0);
}

FileResult FileOps::renameNoReplace(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {true, {}, {}};
    if (!unsupported(errno))
        return fromErrno(false);
    // A file system without it: a second name cannot replace anything either; then the old
    // name goes.
    if (::link(source.constData(), target.constData()) != 0) {
        // Nor hard links (a virtual machine's shared folder, some network disks): as Qt's own
        // rename does there, a plain rename once the name is seen free.
        if (!unsupported(errno) && errno != EPERM)
            return fromErrno(false);
        if (present(to)) {
            errno = EEXIST;
            return fromErrno(false);
        }
        return FileOps::rename(from, to);
    }
    if (::unlink(source.constData()) != 0) {
        const FileResult failed = fromErrno(false);
        ::unlink(target.constData());
        return failed;
    }
    return {true, {}, {}};
}

FileResult FileOps::remove(const QString& path) { return fromErrno(std::remove(QFile::encodeName(path).constData()) == 0); }

bool FailingFileOps::fails(const char* kind, const QString& from, const QString& to)
{
    ++count;
    const QString name = QString::fromLatin1(kind);
    return count == failAt || failKind == name || (failWhen && failWhen(name, from, to));
}

namespace {
FileResult failedAsADiskWould() { return {false, QString::fromLocal8Bit(std::strerror(EIO)), {}}; }
}  // namespace

FileResult FailingFileOps::copy(const QString& from, const QString& to)
{
    return fails("copy", from, to) ? failedAsADiskWould() : FileOps::copy(from, to);
}

FileResult FailingFileOps::rename(const QString& from, const QString& to)
{
    return fails("rename", from, to) ? failedAsADiskWould() : FileOps::rename(from, to);
}

FileResult FailingFileOps::renameNoReplace(const QString& from, const QString& to)
{
    return fails("rename", from, to) ? failedAsADiskWould() : FileOps::renameNoReplace(from, to);
}

FileResult FailingFileOps::remove(const QString& path)
{
    return fails("remove", path) ? failedAsADiskWould() : FileOps::remove(path);
}

bool present(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

std::optional<FileStamp> stampOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    constexpr qint64 perSecond = 1000000000;
    return FileStamp{quint64(st.st_dev),
                     quint64(st.st_ino),
                     quint32(st.st_mode),
                     qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * perSecond + st.st_mtim.tv_nsec,
                     qint64(st.st_ctim.tv_sec) * perSecond + st.st_ctim.tv_nsec};
}

bool sameFile(const std::optional<FileStamp>& a, const std::optional<FileStamp>& b)
{
    return a && b && a->device == b->device && a->inode == b->inode && a->size == b->size && a->modified == b->modified;
}

QString keptName(const QString& stem, const QString& suffix, int n)
{
    return stem + (n > 1 ? QString::number(n) : QString()) + u'.' + suffix;
}

namespace {
// A name is free when nothing stands there, nor at its journal's name (a database placed
// beside a journal that is not its own is rolled back into by the next program that opens it),
// nor at the name with `companion` appended.
bool isFree(const QDir& dir, const QString& name, const QString& companion)
{
    for (const QString& at : {name, name + QStringLiteral("-journal"), companion.isEmpty() ? QString() : name + companion})
        if (!at.isEmpty() && present(dir.filePath(at)))
            return false;
    return true;
}
}  // namespace

QString freeName(const QString& folder, const QString& stem, const QString& suffix, const QString& companion)
{
    const QDir dir(folder);
    for (int n = 1; n <= keptNames; ++n)
        if (const QString name = keptName(stem, suffix, n); isFree(dir, name, companion))
            return name;
    return {};
}

FileResult keepAside(const QString& path, const QString& stem, const QString& companion, const QString& keptSuffix)
{
    const QFileInfo file(path);
    const QDir dir = file.dir();
    const QString keptStem = stem.isEmpty() ? file.completeBaseName() + QStringLiteral("_defekt") : stem;
    const QString suffix = !keptSuffix.isEmpty() ? keptSuffix : stem.isEmpty() ? file.suffix() : QStringLiteral("db");
    for (int n = 1; n <= keptNames; ++n) {
        const QString name = keptName(keptStem, suffix, n);
        if (!isFree(dir, name, companion))
            continue;
        const QString kept = dir.filePath(name);
        FileResult renamed = fileOps().renameNoReplace(path, kept);
        // Another program took the name since it was looked at: it keeps its file.
        if (renamed.taken)
            continue;
        if (!renamed)
            return renamed;
        renamed.path = kept;
        // The file is kept whatever becomes of its companion, which stays where it is then.
        if (!companion.isEmpty() && present(path + companion))
            fileOps().renameNoReplace(path + companion, kept + companion);
        return renamed;
    }
    FileResult none;
    none.noFreeName = true;
    return none;
}

FileOps& fileOps()
{
    static FileOps real;
    return current ? *current : real;
}

void setFileOps(std::shared_ptr<FileOps> ops) { current = std::move(ops); }

}  // namespace platform
