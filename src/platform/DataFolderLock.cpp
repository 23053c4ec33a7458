#include "platform/DataFolderLock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <chrono>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A lock's owner writes its line at once after making the file, and holds the file locked
// meanwhile; a lock file this old without that line was cut off (a power cut in between).
constexpr auto unwrittenLockAge = 10s;

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

const QString why = QStringLiteral(
    "Ein Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme zugleich seine "
    "Angebote und Sicherungen schreiben.");
const QString ending = QStringLiteral("Dieser Start hat keine Datei verändert und wird jetzt beendet.");

QString alreadyOpenText(const QString& folder, const QString& lockPath, const QString& host)
{
    if (host.isEmpty() || host == QSysInfo::machineHostName())
        return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon geöffnet:\n") + nativePath(folder)
               + QStringLiteral("\n\n") + why
               + QStringLiteral(" Arbeiten Sie in dem Zelv Morvik! weiter, das schon geöffnet ist. ") + ending;
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon auf dem Computer \"") + host
           + QStringLiteral("\" geöffnet:\n") + nativePath(folder) + QStringLiteral("\n\n") + why
           + QStringLiteral(" Beenden Sie Zelv Morvik! dort. Läuft es dort nicht mehr (nach einem Absturz oder "
                            "Stromausfall), löschen Sie diese Datei und starten Sie Zelv Morvik! neu:\n")
           + nativePath(lockPath) + QStringLiteral("\n\n") + ending;
}

QString unnamedOwnerText(const QString& lockPath)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die Datei \"")
           + QString::fromLatin1(dataFolderLockName)
           + QStringLiteral("\", mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, doch sie nennt kein "
                            "Zelv Morvik!, das ihn hält:\n")
           + nativePath(lockPath) + QStringLiteral("\n\n") + why
           + QStringLiteral(" Ist Zelv Morvik! mit diesem Datenordner nicht geöffnet, auch auf keinem anderen Computer, "
                            "entfernen Sie diese Datei und starten Sie Zelv Morvik! neu. ")
           + ending;
}

bool olderThan(const QString& path, std::chrono::milliseconds age)
{
    const qint64 since = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    return std::chrono::milliseconds(qAbs(since)) > age;
}

}  // namespace

DataFolderLock lockDataFolder(const QString& folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(dataFolderLockName));
    auto lock = std::make_unique<QLockFile>(path);
    // Qt takes over a lock whose owner no longer runs: its process is gone, is another
    // program now, or the machine was started anew since. By its age never: the program
    // holds its lock all day, and Qt's default would hand it on after 30 seconds.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return {std::move(lock), {}};
    // A folder that takes no new file (it may not be written, the disk is full) takes no
    // other program's writes either: the start goes on as before.
    if (lock->error() != QLockFile::LockFailedError)
        return {};
    qint64 pid = 0;
    QString host, application;
    if (lock->getLockInfo(&pid, &host, &application))
        return {nullptr, alreadyOpenText(folder, path, host)};
    // Qt removes only a file that no live owner holds locked.
    if (olderThan(path, unwrittenLockAge) && lock->removeStaleLockFile() && lock->tryLock(0))
        return {std::move(lock), {}};
    return {nullptr, unnamedOwnerText(path)};
}

}  // namespace platform
