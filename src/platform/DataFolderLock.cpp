#include "platform/DataFolderLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <chrono>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <thread>

#include "platform/Messages.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A lock's owner writes its line at once after making the file, and holds the file locked
// meanwhile; a lock file this old without that line was cut off (a power cut in between).
constexpr auto unwrittenLockAge = 10s;
// How long a start waits for the owner of a lock file just made to write its line, and for
// another start to end its look at a left lock: two starts at the same instant find each
// other's file before it is written, or judge the same left file.
constexpr auto writingTime = 500ms;

QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

const QString why = QStringLiteral(
    "Ein Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme zugleich seine "
    "Angebote und Sicherungen schreiben.");
const QString ending = QStringLiteral("Dieser Start hat keine Datei verändert und wird jetzt beendet.");
// What the lock file is, after an article.
const QString theLockFile = QStringLiteral("Datei \"") + QString::fromLatin1(dataFolderLockName)
                            + QStringLiteral("\", mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält");
// Qt's guard for the removal of a left lock, beside it.
const QString guardSuffix = QStringLiteral(".rmlock");
const QString theGuardFile = QStringLiteral("Datei \"") + QString::fromLatin1(dataFolderLockName) + guardSuffix
                             + QStringLiteral("\", mit der ein Start das Löschen einer übrig gebliebenen \"")
                             + QString::fromLatin1(dataFolderLockName) + QStringLiteral("\" vor anderen Starts schützt");

QString openHereText(const QString& folder)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon geöffnet:\n") + nativePath(folder)
           + QStringLiteral("\n\n") + why
           + QStringLiteral(" Arbeiten Sie in dem Zelv Morvik! weiter, das schon geöffnet ist. ") + ending;
}

QString systemWords(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString userName(uid_t user)
{
    const passwd* entry = ::getpwuid(user);
    return entry ? QString::fromLocal8Bit(entry->pw_name) : QString::number(user);
}

// Who may delete a thing of `owner`'s in a folder of `folderOwner`'s: "von ihrem Besitzer "x",
// vom Besitzer des Datenordners "y" oder von einem Administrator", `its` the possessive for the
// thing's gender.
QString deleters(uid_t owner, uid_t folderOwner, const char* its)
{
    return QStringLiteral("von ") + QString::fromUtf8(its) + QStringLiteral(" Besitzer \"") + userName(owner)
           + QStringLiteral("\", vom Besitzer des Datenordners \"") + userName(folderOwner)
           + QStringLiteral("\" oder von einem Administrator");
}

// Where the folder lets this start not delete what stands at `path` (with the sticky bit each
// may delete only his own files), who may; empty where it may.
QString whoMayDelete(const QString& path, const QString& folder, const char* its)
{
    struct stat at {}, entry {};
    if (::stat(QFile::encodeName(folder).constData(), &at) != 0
        || ::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return {};
    const uid_t me = ::geteuid();
    if (!(at.st_mode & S_ISVTX) || me == 0 || me == entry.st_uid || me == at.st_uid)
        return {};
    return deleters(entry.st_uid, at.st_uid, its);
}

// The way out that takes away what stands at `path`, with "und starten Sie Zelv Morvik! neu":
// `yourself` ("Löschen Sie die Pipe") where this start may do it, else "Lassen Sie" `thing`, who
// may and `verb` ("löschen"). Mid-sentence where `lower`.
QString removeAndStartAgain(const QString& path, const QString& folder, const QString& yourself, const QString& thing,
                            const char* its, const QString& verb = QStringLiteral("löschen"), bool lower = false)
{
    const QString who = whoMayDelete(path, folder, its);
    QString text = who.isEmpty() ? yourself + QStringLiteral(" und starten Sie Zelv Morvik! neu")
                                 : QStringLiteral("Lassen Sie ") + thing + u' ' + who + u' ' + verb
                                       + QStringLiteral(" und starten Sie Zelv Morvik! dann neu");
    if (lower)
        text[0] = text[0].toLower();
    return text;
}

// "löschen Sie diese Datei und starten Sie Zelv Morvik! neu", or who may delete it.
QString deleteThisFile(const QString& path, const QString& folder, const QString& yourself)
{
    return removeAndStartAgain(path, folder, yourself, QStringLiteral("diese Datei"), "ihrem", QStringLiteral("löschen"), true);
}

QString openElsewhereText(const QString& folder, const QString& lockPath, const QString& host)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon auf dem Computer \"") + host
           + QStringLiteral("\" geöffnet:\n") + nativePath(folder) + QStringLiteral("\n\n") + why
           + QStringLiteral(" Beenden Sie Zelv Morvik! dort. Läuft es dort nicht mehr (nach einem Absturz oder "
                            "Stromausfall), ")
           + deleteThisFile(lockPath, folder, QStringLiteral("Löschen Sie diese Datei")) + QStringLiteral(":\n")
           + nativePath(lockPath) + QStringLiteral("\n\n") + ending;
}

// The opening of the messages for a lock file whose owner the start cannot name or see.
QString maybeOpenHead(const QString& lockPath, const QString& doch)
{
    return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die ") + theLockFile
           + doch + QStringLiteral(":\n") + nativePath(lockPath) + QStringLiteral("\n\n");
}

// The way out where the start cannot tell whether the lock's program still runs.
QString removeIfNotOpen(const QString& lockPath, const QString& folder)
{
    return QStringLiteral(" Ist Zelv Morvik! mit diesem Datenordner nicht geöffnet, auch auf keinem anderen Computer, ")
           + deleteThisFile(lockPath, folder, QStringLiteral("Entfernen Sie diese Datei")) + QStringLiteral(". ");
}

QString unnamedOwnerText(const QString& lockPath, const QString& folder)
{
    return maybeOpenHead(lockPath, QStringLiteral(", doch sie nennt kein Zelv Morvik!, das ihn hält")) + why
           + removeIfNotOpen(lockPath, folder) + ending;
}

// A lock file the start cannot judge: why, and as the last line the system's words.
QString cannotJudgeText(const QString& lockPath, const QString& folder, const QString& doch, const QString& reason,
                        int error)
{
    return withTechnicalLine(maybeOpenHead(lockPath, doch) + reason
                                 + QStringLiteral(" So sieht dieser Start nicht, ob das Zelv Morvik!, das sie angelegt hat, "
                                                  "noch läuft.\n\n")
                                 + why + removeIfNotOpen(lockPath, folder) + ending,
                             systemWords(error), QStringLiteral("\n\n"));
}

QString unreadableText(const QString& lockPath, const QString& folder, int error)
{
    struct stat file {};
    const bool byRights = error == EACCES && ::lstat(QFile::encodeName(lockPath).constData(), &file) == 0;
    return cannotJudgeText(lockPath, folder, QStringLiteral(", doch dieser Start kann sie nicht lesen"),
                           byRights ? QStringLiteral("Ihre Rechte lassen den Benutzer \"") + userName(::geteuid())
                                          + QStringLiteral("\", als der dieser Start läuft, sie nicht lesen; sie gehört dem Benutzer \"")
                                          + userName(file.st_uid) + QStringLiteral("\".")
                                    : QStringLiteral("Das System meldet beim Lesen einen Fehler."),
                           error);
}

QString unlockableText(const QString& lockPath, const QString& folder, int error)
{
    return cannotJudgeText(lockPath, folder, QStringLiteral(", doch dieser Start kann sie nicht sperren"),
                           QStringLiteral("Der Datenträger des Datenordners lässt die Sperre nicht zu, die ein geöffnetes "
                                          "Zelv Morvik! für seinen ganzen Lauf auf sie setzt."),
                           error);
}

// A lock file nobody holds any more, which this start may not delete in a folder that takes
// new files: its owner, and who may delete it.
QString undeletableText(const QString& lockPath, const QString& folder, const struct stat& file, int error)
{
    struct stat at {};
    const bool sticky = ::stat(QFile::encodeName(folder).constData(), &at) == 0 && (at.st_mode & S_ISVTX);
    const QString owner = u'"' + userName(file.st_uid) + u'"';
    return withTechnicalLine(
        QStringLiteral("Zelv Morvik! kann mit diesem Datenordner nicht starten: in ihm liegt die ") + theLockFile
            + QStringLiteral(", und dieser Start darf sie nicht löschen:\n") + nativePath(lockPath)
            + QStringLiteral("\n\nKein Zelv Morvik! hält sie mehr; sie ist nach einem Absturz oder Stromausfall übrig "
                             "geblieben. Sie gehört dem Benutzer ")
            + owner
            + (sticky ? QStringLiteral(", und in diesem Ordner darf jeder nur seine eigenen Dateien löschen.")
                      : QStringLiteral("."))
            + QStringLiteral("\n\n") + why + QStringLiteral(" Lassen Sie die Datei ") + deleters(file.st_uid, at.st_uid, "ihrem")
            + QStringLiteral(" löschen und starten Sie Zelv Morvik! dann neu. ") + ending,
        systemWords(error), QStringLiteral("\n\n"));
}

// A lock under this computer's name with another machine id: a restored or cloned computer
// may have left it, or its twin may hold the folder now.
QString unknownOwnerText(const QString& lockPath, const QString& folder, const QString& host)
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
                            "diesem noch auf einem anderen Computer. ")
           + removeAndStartAgain(lockPath, folder, QStringLiteral("Löschen Sie dann diese Datei"),
                                 QStringLiteral("diese Datei"), "ihrem")
           + QStringLiteral(". ") + ending;
}

// A folder, a link, a pipe, a socket or a device at `path`, which no program ever made as the
// `file` it names ("Datei "zelvmorvik.lock", mit der …"); empty for a plain file or none.
QString notAPlainFileText(const QString& path, const QString& folder, const QString& file)
{
    const QFileInfo at(path);
    struct stat entry {};
    const bool special = ::lstat(QFile::encodeName(path).constData(), &entry) == 0 && !S_ISREG(entry.st_mode)
                         && !S_ISDIR(entry.st_mode) && !S_ISLNK(entry.st_mode);
    QString what, advice;
    const auto remove = [&](const QString& thing, const char* its, const QString& detail = {}) {
        advice = removeAndStartAgain(path, folder, QStringLiteral("Löschen Sie ") + thing + detail, thing + detail, its);
    };
    if (at.isSymLink()) {
        what = (at.exists() ? QStringLiteral("eine Verknüpfung") : QStringLiteral("eine Verknüpfung auf eine Datei, die es nicht gibt"))
               + QStringLiteral(":\n") + nativePath(path) + QStringLiteral("\nSie verweist auf:\n")
               + nativePath(at.symLinkTarget());
        remove(QStringLiteral("die Verknüpfung"), "ihrem",
               at.exists() ? QStringLiteral(" (nur sie, nicht worauf sie verweist)") : QString());
    } else if (at.isDir()) {
        what = QStringLiteral("ein Ordner:\n") + nativePath(path);
        advice = removeAndStartAgain(path, folder,
                                     QStringLiteral("Verschieben Sie den Ordner mit seinem Inhalt aus dem Datenordner hinaus"),
                                     QStringLiteral("den Ordner mit seinem Inhalt"), "seinem",
                                     QStringLiteral("aus dem Datenordner hinaus verschieben"));
    } else if (special) {
        const bool pipe = S_ISFIFO(entry.st_mode), socket = S_ISSOCK(entry.st_mode);
        what = (pipe ? QStringLiteral("eine benannte Pipe (FIFO)") : socket ? QStringLiteral("ein Socket") : QStringLiteral("eine Gerätedatei"))
               + QStringLiteral(", keine gewöhnliche Datei:\n") + nativePath(path);
        if (pipe)
            remove(QStringLiteral("die Pipe"), "ihrem");
        else if (socket)
            remove(QStringLiteral("den Socket"), "seinem");
        else
            remove(QStringLiteral("die Gerätedatei"), "ihrem", QStringLiteral(" (nur sie; das Gerät bleibt, wie es ist)"));
    } else {
        return {};
    }
    return QStringLiteral("Zelv Morvik! kann mit diesem Datenordner nicht starten: an der Stelle der ") + file
           + QStringLiteral(", steht ") + what + QStringLiteral("\n\n") + why + u' ' + advice + QStringLiteral(". ") + ending;
}

bool olderThan(const struct stat& file, std::chrono::milliseconds age)
{
    const auto changed = std::chrono::seconds(file.st_mtim.tv_sec) + std::chrono::nanoseconds(file.st_mtim.tv_nsec);
    return std::chrono::abs(std::chrono::system_clock::now().time_since_epoch() - changed) > age;
}

// What of Qt's five lock lines the start judges by.
struct LockLines {
    qint64 pid = 0;  // 0: the file names no program
    QString host;
    QByteArray machine;
};

// The file standing at the lock's name, opened: what the start judges and deletes is this
// very file, never one another start has put at the name meanwhile.
struct OpenedLock {
    explicit OpenedLock(const QByteArray& name)
    {
        // A network disk gives an exclusive lock only on a file open for writing; another user's
        // file, or one on a read-only disk, opens for reading, which is enough on this computer.
        // A pipe put there meanwhile does not hold the open.
        constexpr int how = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
        fd = ::open(name.constData(), O_RDWR | how);
        if (fd < 0)
            fd = ::open(name.constData(), O_RDONLY | how);
        if (fd < 0 || ::fstat(fd, &file) != 0) {
            error = errno;
            return;
        }
        if (!S_ISREG(file.st_mode))
            return;
        char bytes[4096];
        const ssize_t length = ::read(fd, bytes, sizeof bytes);
        if (length < 0) {
            error = errno;
            return;
        }
        const QList<QByteArray> line = QByteArray(bytes, int(length)).split('\n');
        const auto at = [&](int i) { return i < line.size() ? line[i] : QByteArray(); };
        bool number = false;
        const qint64 pid = at(0).toLongLong(&number);
        lines = {number && pid > 0 ? pid : 0, QString::fromUtf8(at(2)), at(3)};
    }
    ~OpenedLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenedLock(const OpenedLock&) = delete;
    OpenedLock& operator=(const OpenedLock&) = delete;

    bool plain() const { return error == 0 && S_ISREG(file.st_mode); }
    // Made a moment ago and its line not yet written.
    bool unwritten() const { return plain() && lines.pid == 0 && !olderThan(file, unwrittenLockAge); }

    int fd = -1;
    int error = 0;  // of the open or the read
    struct stat file {};
    LockLines lines;
};

enum class Owner { ThisComputer, Elsewhere, Unknown };

// Where the program a lock file names ran, by Qt's rules. Whether it still runs on this
// computer its lock on the file tells: a live owner holds the file locked for its whole run,
// whatever program the process number belongs to now, whichever folder that program holds.
Owner ownerOf(const LockLines& lines)
{
    const QString here = QSysInfo::machineHostName();
    const bool ourName = lines.host.isEmpty() || lines.host == here;
    bool sameComputer = ourName;
    const QByteArray machine = QSysInfo::machineUniqueId();
    if (!lines.machine.isEmpty() && !machine.isEmpty())
        sameComputer = lines.machine == machine;
    if (sameComputer)
        return Owner::ThisComputer;
    return ourName ? Owner::Unknown : Owner::Elsewhere;
}

std::function<int(const char*)>& testSteps()
{
    static std::function<int(const char*)> steps;
    return steps;
}

int testStep(const char* step) { return testSteps() ? testSteps()(step) : 0; }

// 0 when the file is locked now; else why not (EWOULDBLOCK: a live program holds it). Another
// start that judges the same file holds it only a moment.
int lockError(int fd)
{
    if (const int faked = testStep("flock"))
        return faked;
    for (auto waited = 0ms;; waited += 10ms) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno != EWOULDBLOCK || waited >= writingTime)
            return errno;
        std::this_thread::sleep_for(10ms);
    }
}

// Whether a live start holds the removal guard at `name`, as Qt's holder keeps it locked, or
// this start cannot tell. One a killed start left that Qt could not delete stays in the way
// for good: waiting for it would only keep the left lock locked for the other starts judging it.
bool heldByAStart(const QByteArray& name)
{
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return errno != ENOENT;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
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

void setLeftLockTestSteps(std::function<int(const char* step)> steps) { testSteps() = std::move(steps); }

DataFolderLock lockDataFolder(const QString& folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(dataFolderLockName));
    const QString guardPath = path + guardSuffix;
    const QByteArray name = QFile::encodeName(path);
    // Before any lock is tried: Qt reads what stands at the lock's name and at its guard's,
    // and a pipe would hold it for good.
    const auto notAPlainLockOrGuard = [&] {
        const QString odd = notAPlainFileText(path, folder, theLockFile);
        return odd.isEmpty() ? notAPlainFileText(guardPath, folder, theGuardFile) : odd;
    };
    if (const QString odd = notAPlainLockOrGuard(); !odd.isEmpty())
        return {nullptr, odd};
    auto lock = std::make_unique<QLockFile>(path);
    // Qt takes over a lock whose owner no longer runs: its process is gone, is another
    // program now, or the machine was started anew since. By its age never: the program
    // holds its lock all day, and Qt's default would hand it on after 30 seconds.
    lock->setStaleLockTime(0);
    if (auto decided = tryToTake(lock, 0ms))
        return std::move(*decided);
    auto left = std::make_unique<OpenedLock>(name);
    if (left->unwritten()) {
        left.reset();
        testStep("unwritten");
        if (auto decided = tryToTake(lock, writingTime))
            return std::move(*decided);
        left = std::make_unique<OpenedLock>(name);
    }
    // The file went meanwhile: the folder is this start's unless another start took it.
    const auto takeFreed = [&]() -> DataFolderLock {
        left.reset();
        if (auto decided = tryToTake(lock, 0ms))
            return std::move(*decided);
        return {nullptr, openHereText(folder)};
    };
    if (left->error == ENOENT)
        return takeFreed();
    if (!left->plain()) {
        const QString odd = notAPlainFileText(path, folder, theLockFile);
        return {nullptr, odd.isEmpty() ? unreadableText(path, folder, left->error) : odd};
    }
    const LockLines& lines = left->lines;
    if (lines.pid != 0) {
        switch (ownerOf(lines)) {
        case Owner::Elsewhere:
            return {nullptr, openElsewhereText(folder, path, lines.host)};
        case Owner::Unknown:
            return {nullptr, unknownOwnerText(path, folder, lines.host)};
        case Owner::ThisComputer:
            break;
        }
    } else if (left->unwritten()) {
        return {nullptr, unnamedOwnerText(path, folder)};
    }
    if (const int failed = lockError(left->fd))
        return {nullptr, failed != EWOULDBLOCK ? unlockableText(path, folder, failed)
                         : lines.pid != 0      ? openHereText(folder)
                                               : unnamedOwnerText(path, folder)};
    // Nobody holds it: its program ended (or none came to write its line). Qt's own guard for
    // a removal is held until this start holds its new lock, so Qt's removal in another start,
    // which judged the old file, cannot delete the new one. A folder that takes no new file
    // has no room for the guard; one another start holds too long keeps Qt's removal out too.
    // What took the guard's name meanwhile is looked at again: no start waits on a pipe there.
    if (const QString odd = notAPlainFileText(guardPath, folder, theGuardFile); !odd.isEmpty())
        return {nullptr, odd};
    QLockFile guard(guardPath);
    bool guarded = guard.tryLock(0);
    if (!guarded && guard.error() == QLockFile::LockFailedError && heldByAStart(QFile::encodeName(guardPath)))
        guarded = guard.tryLock(writingTime);
    // A guard in the way (another start's, or one a killed start left where it cannot be
    // deleted) says nothing of the folder: whether it takes new files is the folder's own.
    const bool takesNewFiles =
        guarded
        || (guard.error() == QLockFile::LockFailedError
            && ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0);
    testStep("judged");
    struct stat there {};
    const bool stillThere = ::lstat(name.constData(), &there) == 0 && there.st_dev == left->file.st_dev
                            && there.st_ino == left->file.st_ino;
    if (stillThere && ::unlink(name.constData()) != 0 && errno != ENOENT) {
        const int failed = errno;
        // As in a folder that takes no new file: no other program can write there either.
        if (!takesNewFiles && (failed == EROFS || failed == EACCES || failed == EPERM))
            return {};
        return {nullptr, undeletableText(path, folder, left->file, failed)};
    }
    testStep("removed");
    return takeFreed();
}

}  // namespace platform
