#include "platform/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "platform/ModuleState.h"

namespace platform {
namespace {
std::shared_ptr<FileOps> current;
const StateResetRegistrar reset([] { current.reset(); });

FileResult fromErrno(bool done)
{
    return done ? FileResult{true, {}, {}} : FileResult{false, QString::fromLocal8Bit(std::strerror(errno)), {}};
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

QString freeName(const QString& folder, const QString& stem, const QString& suffix)
{
    const QDir dir(folder);
    for (int n = 1; n < 1000; ++n) {
        const QString name = stem + (n > 1 ? QString::number(n) : QString()) + u'.' + suffix;
        if (!present(dir.filePath(name)))
            return name;
    }
    return {};
}

FileResult keepAside(const QString& path, const QString& stem)
{
    const QFileInfo file(path);
    const QString name = stem.isEmpty() ? freeName(file.path(), file.completeBaseName() + QStringLiteral("_defekt"), file.suffix())
                                        : freeName(file.path(), stem, QStringLiteral("db"));
    if (name.isEmpty())
        return {false, QStringLiteral("no free name"), {}};
    const QString kept = file.dir().filePath(name);
    FileResult renamed = fileOps().rename(path, kept);
    if (renamed)
        renamed.path = kept;
    return renamed;
}

FileOps& fileOps()
{
    static FileOps real;
    return current ? *current : real;
}

void setFileOps(std::shared_ptr<FileOps> ops) { current = std::move(ops); }

}  // namespace platform
