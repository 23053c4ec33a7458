#include "platform/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "platform/ModuleState.h"

namespace platform {
namespace {
std::shared_ptr<FileOps> current;
const StateResetRegistrar reset([] { current.reset(); });
}  // namespace

bool FileOps::exists(const QString& path) { return QFileInfo::exists(path); }

bool FileOps::copy(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) && !QFile::remove(to))
        return false;
    return QFile::copy(from, to);
}

bool FileOps::rename(const QString& from, const QString& to)
{
    // rename(2) replaces the target in one step, so `to` is never missing in between.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool FileOps::remove(const QString& path) { return QFile::remove(path); }

bool FailingFileOps::fails(const char* kind)
{
    ++count;
    return count == failAt || failKind == QLatin1String(kind);
}

bool FailingFileOps::copy(const QString& from, const QString& to)
{
    return !fails("copy") && FileOps::copy(from, to);
}

bool FailingFileOps::rename(const QString& from, const QString& to)
{
    return !fails("rename") && FileOps::rename(from, to);
}

bool FailingFileOps::remove(const QString& path) { return !fails("remove") && FileOps::remove(path); }

bool present(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

QString keepAside(const QString& path)
{
    const QFileInfo file(path);
    for (int n = 1; n < 1000; ++n) {
        const QString kept = file.dir().filePath(file.completeBaseName() + QStringLiteral("_defekt")
                                                 + (n > 1 ? QString::number(n) : QString()) + u'.' + file.suffix());
        if (!present(kept))
            return fileOps().rename(path, kept) ? kept : QString();
    }
    return {};
}

FileOps& fileOps()
{
    static FileOps real;
    return current ? *current : real;
}

void setFileOps(std::shared_ptr<FileOps> ops) { current = std::move(ops); }

}  // namespace platform
