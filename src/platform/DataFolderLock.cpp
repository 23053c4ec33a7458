#include "platform/DataFolderLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <chrono>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

namespace platform {
namespace {

using namespace std::chrono_literals;

// A lock's owner writes its line at once after making the file, and holds the file locked
// meanwhile; a lock file this old without that line was cut off (a power cut in between).
constexpr auto unwrittenLockAge = 10s;
// How long a start waits for the owner of a lock file just made to write its line: two
// starts at the same instant find each other's file before it is written.
constexpr auto writingTime = 500ms;

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

const QString why = QStringLiteral(
    "Ein Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme zugleich seine "
    "Angebote und Sicherungen schreiben.");
const QString ending = QStringLiteral("Dieser Start hat keine Datei verändert und wird jetzt beendet.");
// What the lock file is, after an article.
const QString theLockFile = QStringLiteral("Datei \"") + QString::fromLatin1(dataFolderLockName)
                            + QStringLiteral("\", mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält");

QString openHereText(const QString& folder)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon geöffnet:\n") + nativePath(folder)
           + QStringLiteral("\n\n") + why
           + QStringLiteral(" Arbeiten Sie in dem Zelv Morvik! weiter, das schon geöffnet ist. ") + ending;
}

QString openElsewhereText(const QString& folder, const QString& lockPath, const QString& host)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon auf dem Computer \"") + host
           + QStringLiteral("\" geöffnet:\n") + nativePath(folder) + QStringLiteral("\n\n") + why
           + QStringLiteral(" Beenden Sie Zelv Morvik! dort. Läuft es dort nicht mehr (nach einem Absturz oder "
                            "Stromausfall), löschen Sie diese Datei und starten Sie Zelv Morvik! neu:\n")
           + nativePath(lockPath) + QStringLiteral("\n\n") + ending;
}

// The opening of the messages for a lock file whose owner the start cannot name or see.
QString maybeOpenHead(const QString& lockPath, const QString& doch)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die ") + theLockFile
           + doch + QStringLiteral(":\n") + nativePath(lockPath) + QStringLiteral("\n\n");
}

QString unnamedOwnerText(const QString& lockPath)
{
    return maybeOpenHead(lockPath, QStringLiteral(", doch sie nennt kein Zelv Morvik!, das ihn hält")) + why
           + QStringLiteral(" Ist Zelv Morvik! mit diesem Datenordner nicht geöffnet, auch auf keinem anderen Computer, "
                            "entfernen Sie diese Datei und starten Sie Zelv Morvik! neu. ")
           + ending;
}

// A lock under this computer's name with another machine id: a restored or cloned computer
// may have left it, or its twin may hold the folder now.
QString unknownOwnerText(const QString& lockPath, const QString& host)
{
    return maybeOpenHead(lockPath, {})
           + (host.isEmpty() ? QStringLiteral("Sie stammt von einem Computer mit einer anderen Kennung als dieser")
                             : QStringLiteral("Sie stammt von einem Computer, der wie dieser \"") + host
                                   + QStringLiteral("\" heißt, aber eine andere Kennung hat"))
           + QStringLiteral(", etwa von dem, aus dem dieser wiederhergestellt oder kopiert wurde, oder von einer Kopie "
                            "dieses Computers. Ob das Zelv Morvik!, das sie angelegt hat, noch läuft, kann dieser Start "
                            "nicht sehen; die Datei kann auch nach einem Absturz oder Stromausfall übrig geblieben sein."
                            "\n\n")
           + why
           + QStringLiteral(" Stellen Sie sicher, dass Zelv Morvik! mit diesem Datenordner nicht geöffnet ist, weder auf "
                            "diesem noch auf einem anderen Computer. Löschen Sie dann diese Datei und starten Sie Zelv "
                            "Morvik! neu. ")
           + ending;
}

// A folder or a link where the lock file belongs, which no program ever made as its lock;
// empty for anything else.
QString notALockText(const QString& lockPath)
{
    const QFileInfo at(lockPath);
    QString what, advice;
    if (at.isSymLink()) {
        what = (at.exists() ? QStringLiteral("eine Verknüpfung") : QStringLiteral("eine Verknüpfung auf eine Datei, die es nicht gibt"))
               + QStringLiteral(":\n") + nativePath(lockPath) + QStringLiteral("\nSie verweist auf:\n")
               + nativePath(at.symLinkTarget());
        advice = QStringLiteral("Löschen Sie die Verknüpfung")
                 + (at.exists() ? QStringLiteral(" (nur sie, nicht worauf sie verweist)") : QString());
    } else if (at.isDir()) {
        what = QStringLiteral("ein Ordner:\n") + nativePath(lockPath);
        advice = QStringLiteral("Verschieben Sie den Ordner mit seinem Inhalt aus dem Datenordner hinaus");
    } else {
        return {};
    }
    return QStringLiteral("Zelv Morvik! kann mit diesem Datenordner nicht starten: an der Stelle der ") + theLockFile
           + QStringLiteral(", steht ") + what
           + QStringLiteral("\n\n") + why + u' ' + advice + QStringLiteral(" und starten Sie Zelv Morvik! neu. ") + ending;
}

bool olderThan(const QString& path, std::chrono::milliseconds age)
{
    const qint64 since = QFileInfo(path).lastModified().msecsTo(QDateTime::currentDateTime());
    return std::chrono::milliseconds(qAbs(since)) > age;
}

// The five lines of Qt's lock file.
struct LockLines {
    qint64 pid = 0;  // 0: the file names no program
    QString application;
    QString host;
    QByteArray machine;
    QByteArray boot;
};

LockLines readLockLines(const QString& path)
{
    LockLines lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    const auto next = [&] {
        QByteArray line = file.readLine();
        line.chop(1);
        return line;
    };
    bool number = false;
    const qint64 pid = next().toLongLong(&number);
    lines.pid = number && pid > 0 ? pid : 0;
    lines.application = QString::fromUtf8(next());
    lines.host = QString::fromUtf8(next());
    lines.machine = next();
    lines.boot = next();
    return lines;
}

// Qt's test whether the program a lock names still runs: its process exists and runs that
// program. A process it may not look at counts as another program, as for Qt; a live owner
// still holds its file locked, and the removal asks that lock first.
bool processRuns(qint64 pid, const QString& application)
{
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return false;
    if (!QFileInfo::exists(QStringLiteral("/proc/version")))
        return true;
    char target[PATH_MAX];
    const QByteArray exe = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t length = ::readlink(exe.constData(), target, sizeof target);
    if (length <= 0)
        return false;
    return QFileInfo(QFile::decodeName(QByteArray(target, int(length)))).fileName() == QFileInfo(application).fileName();
}

enum class Owner { RunsHere, Gone, Elsewhere, Unknown };

// Qt's rules for a lock file that names its program.
Owner ownerOf(const LockLines& lines)
{
    const QString here = QSysInfo::machineHostName();
    const bool ourName = lines.host.isEmpty() || lines.host == here;
    bool sameComputer = ourName;
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!lines.machine.isEmpty() && !machine.isEmpty())
        sameComputer = lines.machine == machine;
    if (!sameComputer)
        return ourName ? Owner::Unknown : Owner::Elsewhere;
    if (!lines.boot.isEmpty() && lines.boot != QSysInfo::bootUniqueId())
        return Owner::Gone;
    return processRuns(lines.pid, lines.application) ? Owner::RunsHere : Owner::Gone;
}

enum class Removal { Gone, Held, FolderUnchangeable };

// Removes the lock file of a program that no longer runs. Qt does so only where it may make
// a second file beside it and open the lock for writing; this needs neither: only that no
// live program holds the file locked, and a folder that lets it go.
Removal removeLeftLock(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    // A network disk gives an exclusive lock only on a file open for writing; another user's
    // file, or one on a read-only disk, opens for reading, which is enough on this computer.
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT ? Removal::Gone : Removal::Held;
    Removal removal = Removal::Held;
    struct stat opened {}, there {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0) {
        // Only that very file goes, never one another start has put at its name meanwhile.
        const bool stillThere =
            ::lstat(name.constData(), &there) == 0 && there.st_dev == opened.st_dev && there.st_ino == opened.st_ino;
        if (!stillThere || ::unlink(name.constData()) == 0 || errno == ENOENT)
            removal = Removal::Gone;
        else if (errno == EROFS || errno == EACCES || errno == EPERM)
            removal = Removal::FolderUnchangeable;
    }
    ::close(fd);
    return removal;
}

// A try of `lock` that decides the start: the lock is taken, or the folder takes no new file
// (it may not be written, the disk is full), which takes no other program's writes either,
// and the start goes on without it. Nothing while another lock file is in the way.
std::optional<DataFolderLock> tryToTake(std::unique_ptr<QLockFile>& lock, std::chrono::milliseconds wait)
{
    if (lock->tryLock(wait))
        return DataFolderLock{std::move(lock), {}};
    if (lock->error() != QLockFile::LockFailedError)
        return DataFolderLock{};
    return std::nullopt;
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
    if (auto decided = tryToTake(lock, 0ms))
        return std::move(*decided);
    if (const QString odd = notALockText(path); !odd.isEmpty())
        return {nullptr, odd};
    LockLines lines = readLockLines(path);
    if (lines.pid == 0 && !olderThan(path, unwrittenLockAge)) {
        if (auto decided = tryToTake(lock, writingTime))
            return std::move(*decided);
        lines = readLockLines(path);
    }
    if (lines.pid != 0) {
        switch (ownerOf(lines)) {
        case Owner::RunsHere:
            return {nullptr, openHereText(folder)};
        case Owner::Elsewhere:
            return {nullptr, openElsewhereText(folder, path, lines.host)};
        case Owner::Unknown:
            return {nullptr, unknownOwnerText(path, lines.host)};
        case Owner::Gone:
            break;
        }
    } else if (!olderThan(path, unwrittenLockAge)) {
        return {nullptr, unnamedOwnerText(path)};
    }
    // Its program no longer runs (or none came to write its line). Where Qt could not take
    // the file over, it goes here; in a folder that lets nothing go the start goes on as in
    // one that takes no new file.
    switch (removeLeftLock(path)) {
    case Removal::Held:
        return {nullptr, lines.pid != 0 ? openHereText(folder) : unnamedOwnerText(path)};
    case Removal::FolderUnchangeable:
        return {};
    case Removal::Gone:
        break;
    }
    if (auto decided = tryToTake(lock, 0ms))
        return std::move(*decided);
    // Another start took the folder meanwhile.
    return {nullptr, openHereText(folder)};
}

}  // namespace platform
