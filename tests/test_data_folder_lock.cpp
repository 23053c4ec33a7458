// One program per data folder, through real starts as processes of their own: a start beside
// a program that is open says so and changes no file, however long the open one has held the
// folder; the lock of a run that was killed is taken over wherever its file can be deleted,
// and nothing is lost; of two starts at once exactly one goes on; the program's end closes
// its databases before it lets the folder go.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>
#include <QScopeGuard>
#include <QSysInfo>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/DataFolderLock.h"
#include "support/MessageBoxWatcher.h"
#include "support/StartFiles.h"

namespace {

class OneProgramPerFolder : public MainWindowStart {
protected:
    void SetUp() override
    {
        MainWindowStart::SetUp();
        // Three offers saved, and the program ended.
        ASSERT_TRUE(startUp());
        ASSERT_NO_FATAL_FAILURE(saveOffers(3));
        delete window();
        ASSERT_FALSE(QFile::exists(lockFile())) << "the program's end leaves no lock";
        ASSERT_TRUE(QDir().mkpath(reports()));
    }

    QString folder() const { return tempDir.path() + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data"); }
    QString lockFile() const { return folder() + QStringLiteral("/zelvmorvik.lock"); }
    QString reports() const { return tempDir.path() + QStringLiteral("/berichte"); }
    QString report(const char* name) const { return reports() + u'/' + QString::fromLatin1(name); }

    QStringList offers(const char* file = "kd.db")
    {
        platform::Database db;
        if (!db.open(data(file), platform::Database::OpenMode::ReadOnly))
            return {QStringLiteral("cannot be opened")};
        const auto rs = db.select(QStringLiteral("SELECT Nachname FROM Kunden WHERE ROWID > 2 ORDER BY ROWID"));
        QStringList names;
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            names << rs->value(r, 0).toString();
        return names;
    }
    static QStringList threeOffers() { return {"Kundin 1", "Kundin 2", "Kundin 3"}; }

    // Every folder and file of the program's, the top folder included: what it is, its bytes
    // (as SHA-256), its rights and its time of change. A file made and removed again changes
    // the time of its folder.
    std::string everything() const
    {
        const QString root = tempDir.path() + QStringLiteral("/Hemro");
        std::map<QString, QString> seen;
        const auto note = [&](const QFileInfo& at) {
            QString state = at.isSymLink() ? QStringLiteral("-> ") + at.symLinkTarget()
                            : at.isDir()   ? QStringLiteral("folder")
                            : !at.isFile() ? QStringLiteral("no plain file")
                                           : QString::fromLatin1(QCryptographicHash::hash(fileBytes(at.filePath()),
                                                                                           QCryptographicHash::Sha256)
                                                                     .toHex());
            state += QStringLiteral(" %1 ").arg(int(at.permissions()), 0, 16) + at.lastModified().toString(Qt::ISODateWithMs);
            seen[QDir(root).relativeFilePath(at.filePath())] = state;
        };
        note(QFileInfo(root));
        QDirIterator all(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
        while (all.hasNext()) {
            all.next();
            note(all.fileInfo());
        }
        QString lines;
        for (const auto& [path, state] : seen)
            lines += path + QStringLiteral(": ") + state + u'\n';
        return lines.toStdString();
    }

    // A start whose messages show in the program's real boxes, each written to
    // build/screenshots/<shot>.png and closed with its button; their texts.
    QStringList startShowing(const QString& shot)
    {
        delete window();
        platform::resetAllModuleState();
        MessageBoxWatcher watcher([&](QMessageBox* box) { saveScreenshot(box, shot); });
        startUp();
        QStringList texts;
        for (const MessageBoxWatcher::Seen& box : watcher.seen)
            texts << box.text;
        return texts;
    }

    // `together` starts released at the same instant (as `user` when given), each refused with
    // `refusal` alone.
    void expectStartsAtOnceAllRefuse(int together, const QString& refusal, std::optional<uint> user = {})
    {
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < together; ++i) {
            const QStringList command = startProbeCommand(tempDir.path(), report("start") + QString::number(i), user);
            starts.push_back(std::make_unique<QProcess>());
            starts.back()->setProcessChannelMode(QProcess::MergedChannels);
            starts.back()->start(command.first(), command.mid(1));
        }
        for (int i = 0; i < together; ++i) {
            const ProbeRun run = probeReport(*starts[i], report("start") + QString::number(i));
            ASSERT_TRUE(run.reported) << run.output.toStdString();
            EXPECT_FALSE(run.started);
            EXPECT_EQ(shown(run.texts), shown({refusal}));
        }
    }

    // `text` in the program's real box, as the adviser reads it, written to
    // build/screenshots/<shot>.png.
    static void showAsTheAdviserReadsIt(const QString& text, const QString& shot)
    {
        MessageBoxWatcher watcher([&](QMessageBox* box) { saveScreenshot(box, shot); });
        platform::Messages::show(text);
        ASSERT_EQ(watcher.seen.size(), 1u);
        EXPECT_EQ(watcher.seen[0].text, text);
    }

    void setChanged(const QString& path, const QDateTime& when)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // The program ended by kill -9 while it held its data folder: its lock stays.
    void killHeldStart()
    {
        HeldStart killed(tempDir.path(), report("abgebrochen"));
        ASSERT_TRUE(killed.waitUntilStarted());
        killed.kill();
        ASSERT_TRUE(QFile::exists(lockFile()));
    }

    // Every file that holds offers, sv.db and the lock, with their bytes.
    std::map<QString, QByteArray> filesIn(const QString& at) const
    {
        std::map<QString, QByteArray> bytes;
        for (const char* file : {"kd.db", "kd_save.db", "kd_save2.db", "sv.db", "zelvmorvik.lock"})
            bytes[QString::fromLatin1(file)] = QFile::exists(at + u'/' + QLatin1String(file))
                                                   ? fileBytes(at + u'/' + QLatin1String(file))
                                                   : QByteArray("missing");
        return bytes;
    }

    QString alreadyOpen() const
    {
        return QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon geöffnet:\n") + folder()
               + QStringLiteral("\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei "
                                "Programme zugleich seine Angebote und Sicherungen schreiben. Arbeiten Sie in dem Zelv "
                                "Morvik! weiter, das schon geöffnet ist. Dieser Start hat keine Datei verändert und wird "
                                "jetzt beendet.");
    }
};

// The adviser leaves the program open all day and starts it once more: the second start
// says so and ends, writes no file and makes no folder (the tariff and print folders the
// first one no longer needs stay gone); once the first one is ended, the next start opens.
TEST_F(OneProgramPerFolder, AStartBesideAnOpenProgramSaysSoAndChangesNothing)
{
    HeldStart open(tempDir.path(), report("offen"));
    ASSERT_TRUE(open.waitUntilStarted());
    ASSERT_TRUE(QFile::exists(lockFile()));
    // Held for an hour: no age hands a live program's lock on.
    setChanged(lockFile(), QDateTime::currentDateTime().addSecs(-3600));
    for (const char* unused : {"tarif", "print"})
        ASSERT_TRUE(QDir(tempDir.path() + "/Hemro/Lintava/Zelv MorvSys!/" + unused).removeRecursively());
    const auto before = everything();

    for (int again = 0; again < 2; ++again) {
        const ProbeRun second = runStartProbe(tempDir.path(), report("zweiter"));
        ASSERT_TRUE(second.reported) << second.output.toStdString();
        EXPECT_FALSE(second.started);
        EXPECT_TRUE(second.startFailed);
        EXPECT_EQ(shown(second.texts), shown({alreadyOpen()}));
        EXPECT_EQ(everything(), before) << "the second start changed a file or folder";
    }

    const ProbeRun first = open.end();
    EXPECT_TRUE(first.started) << first.output.toStdString();
    EXPECT_EQ(shown(first.texts), "");
    EXPECT_FALSE(QFile::exists(lockFile()));
    const ProbeRun next = runStartProbe(tempDir.path(), report("danach"));
    EXPECT_TRUE(next.started) << next.output.toStdString();
    EXPECT_EQ(shown(next.texts), "");
    EXPECT_EQ(offers(), threeOffers());
}

// The program was ended from the task list (kill -9) while it held its data folder: the
// next start takes over its lock, takes its backup and has every offer.
TEST_F(OneProgramPerFolder, TheLockOfAKilledRunIsTakenOverAndNothingIsLost)
{
    HeldStart killed(tempDir.path(), report("abgebrochen"));
    ASSERT_TRUE(killed.waitUntilStarted());
    const qint64 pid = killed.pid();
    killed.kill();
    qint64 owner = 0;
    ASSERT_TRUE(QLockFile(lockFile()).getLockInfo(&owner, nullptr, nullptr)) << "the killed run leaves its lock";
    EXPECT_EQ(owner, pid);

    HeldStart next(tempDir.path(), report("danach"));
    ASSERT_TRUE(next.waitUntilStarted());
    ASSERT_TRUE(QLockFile(lockFile()).getLockInfo(&owner, nullptr, nullptr));
    EXPECT_EQ(owner, next.pid()) << "the lock is the new start's";
    const ProbeRun run = next.end();
    EXPECT_TRUE(run.started) << run.output.toStdString();
    EXPECT_EQ(shown(run.texts), "");
    EXPECT_EQ(offers(), threeOffers());
    for (const char* backup : {"kd_save.db", "kd_save2.db"})
        EXPECT_EQ(offers(backup), threeOffers()) << backup;
    EXPECT_FALSE(QFile::exists(lockFile()));
}

// A double click that starts the program twice: of two starts at once exactly one goes on,
// the other says so; the files are those of one start.
TEST_F(OneProgramPerFolder, OfTwoStartsAtOnceExactlyOneGoesOn)
{
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        HeldStart one(tempDir.path(), report("eins")), two(tempDir.path(), report("zwei"));
        const bool oneOn = one.waitUntilStarted();
        const bool twoOn = two.waitUntilStarted();
        ASSERT_NE(oneOn, twoOn) << "exactly one goes on";
        HeldStart& on = oneOn ? one : two;
        HeldStart& off = oneOn ? two : one;
        const ProbeRun refused = off.end();
        EXPECT_FALSE(refused.started) << refused.output.toStdString();
        EXPECT_EQ(shown(refused.texts), shown({alreadyOpen()}));
        const ProbeRun run = on.end();
        EXPECT_TRUE(run.started) << run.output.toStdString();
        EXPECT_EQ(shown(run.texts), "");
        QStringList files = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        EXPECT_EQ(files.join(u' ').toStdString(), "kd.db kd_save.db kd_save2.db sv.db");
        EXPECT_EQ(offers(), threeOffers());
    }
}

// What a lock file left in the data folder says decides: Qt takes over the lock of a program
// that no longer runs (its process is gone or is another program now, or the computer was
// started anew since); one that names no program (a power cut between its making and its
// writing) is taken over once it is old and nobody holds it; a program on another computer
// keeps the folder, and so does one under this computer's name with another machine id
// (a restored or cloned computer), whose message names the file and what to do. A program of
// this computer that runs but holds no lock on this file (it holds another data folder) left
// it in a crash. A folder, a link, a pipe or a socket at the lock's name is called what it is.
TEST_F(OneProgramPerFolder, ALeftLockIsTakenOverOnlyWhenItsProgramNoLongerRuns)
{
    const QString here = QSysInfo::machineHostName();
    const QString us = QString::number(QCoreApplication::applicationPid());
    const QString machine = QString::fromLatin1(QSysInfo::machineUniqueId());
    const QString boot = QString::fromLatin1(QSysInfo::bootUniqueId());
    const QString gone = [] {
        QProcess ended;
        ended.start(QStringLiteral("sleep"), {QStringLiteral("0.1")});
        ended.waitForStarted();
        const qint64 pid = ended.processId();
        ended.waitForFinished();
        return QString::number(pid);
    }();
    const QString unnamed = QStringLiteral(
        "Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die Datei \"zelvmorvik.lock\", "
        "mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, doch sie nennt kein Zelv Morvik!, das ihn hält:\n")
        + lockFile()
        + QStringLiteral("\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme "
                         "zugleich seine Angebote und Sicherungen schreiben. Ist Zelv Morvik! mit diesem Datenordner "
                         "nicht geöffnet, auch auf keinem anderen Computer, entfernen Sie diese Datei und starten Sie "
                         "Zelv Morvik! neu. Dieser Start hat keine Datei verändert und wird jetzt beendet.");
    const QString elsewhere =
        QStringLiteral("Zelv Morvik! ist mit diesem Datenordner schon auf dem Computer \"buero-pc\" geöffnet:\n") + folder()
        + QStringLiteral("\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme "
                         "zugleich seine Angebote und Sicherungen schreiben. Beenden Sie Zelv Morvik! dort. Läuft es dort "
                         "nicht mehr (nach einem Absturz oder Stromausfall), löschen Sie diese Datei und starten Sie Zelv "
                         "Morvik! neu:\n")
        + lockFile() + QStringLiteral("\n\nDieser Start hat keine Datei verändert und wird jetzt beendet.");
    const QString twin = QStringLiteral(
        "Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die Datei \"zelvmorvik.lock\", "
        "mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält:\n")
        + lockFile() + QStringLiteral("\n\nSie stammt von einem Computer, der wie dieser \"") + here
        + QStringLiteral("\" heißt, aber eine andere Kennung hat, etwa von dem, aus dem dieser wiederhergestellt oder "
                         "kopiert wurde, oder von einer Kopie dieses Computers. Ob das Zelv Morvik!, das sie angelegt "
                         "hat, noch läuft, kann dieser Start nicht sehen; die Datei kann auch nach einem Absturz oder "
                         "Stromausfall übrig geblieben sein.\n\nEin Datenordner ist immer nur in einem Zelv Morvik! "
                         "geöffnet, damit nie zwei Programme zugleich seine Angebote und Sicherungen schreiben. Stellen "
                         "Sie sicher, dass Zelv Morvik! mit diesem Datenordner nicht geöffnet ist, weder auf diesem noch "
                         "auf einem anderen Computer. Löschen Sie dann diese Datei und starten Sie Zelv Morvik! neu. "
                         "Dieser Start hat keine Datei verändert und wird jetzt beendet.");
    const QString standsThere = QStringLiteral(
        "Zelv Morvik! kann mit diesem Datenordner nicht starten: an der Stelle der Datei \"zelvmorvik.lock\", mit der "
        "ein geöffnetes Zelv Morvik! den Ordner für sich hält, steht ");
    const QString thenWhy = QStringLiteral(
        "\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme zugleich seine "
        "Angebote und Sicherungen schreiben. ");
    const QString startAgain =
        QStringLiteral(" und starten Sie Zelv Morvik! neu. Dieser Start hat keine Datei verändert und wird jetzt beendet.");
    const QString oldPlace = QStringLiteral("/media/usb-stick/Zelv MorvSys!/data/zelvmorvik.lock");
    HeldStart otherFolder(tempDir.path() + QStringLiteral("/anderer"), report("anderer"));
    ASSERT_TRUE(otherFolder.waitUntilStarted());
    const QString otherFolders = QString::number(otherFolder.pid()) + "\nzelv_start_probe\n" + here + "\n" + machine
                                 + "\n" + boot + "\n";
    enum class Shape { File, Folder, LinkToNothing, Pipe, Socket };
    const struct {
        const char* what;
        QString content;
        int age;          // seconds since the lock file was written
        bool heldLocked;  // a live program holds the file locked (Qt's owner does so for its run)
        QString refusal;  // none: the start takes the lock over
        Shape shape = Shape::File;
    } cases[] = {
        {"a program that is open here", {}, 0, false, alreadyOpen()},
        {"a program that no longer runs", gone + "\nzelvmorvik\n" + here + "\n", 5, false, {}},
        {"a process that is another program now", us + "\nzelvmorvik\n" + here + "\n", 5, false, {}},
        {"a program of another data folder that is open", otherFolders, 5, false, {}},
        {"a program before the computer was started anew", us + "\nzelv_tests\n" + here + "\n" + machine + "\nalter-start\n",
         5, false, {}},
        {"no program named, long ago", "", 60, false, {}},
        {"no program named, held by a live one", "", 60, true, unnamed},
        {"no program named yet, its writer at work", "", 0, false, unnamed},
        {"a program on another computer", "4242\nzelvmorvik\nbuero-pc\n", 7200, false, elsewhere},
        {"this computer's name with another machine id",
         gone + "\nzelvmorvik\n" + here + "\n0123456789abcdef0123456789abcdef\n" + boot + "\n", 7200, false, twin},
        {"a folder at the lock's name", "", 60, false,
         standsThere + "ein Ordner:\n" + lockFile() + thenWhy
             + "Verschieben Sie den Ordner mit seinem Inhalt aus dem Datenordner hinaus" + startAgain,
         Shape::Folder},
        {"a link to nothing at the lock's name", "", 60, false,
         standsThere + "eine Verknüpfung auf eine Datei, die es nicht gibt:\n" + lockFile() + "\nSie verweist auf:\n"
             + oldPlace + thenWhy + "Löschen Sie die Verknüpfung" + startAgain,
         Shape::LinkToNothing},
        {"a pipe at the lock's name", "", 60, false,
         standsThere + "eine benannte Pipe (FIFO), keine gewöhnliche Datei:\n" + lockFile() + thenWhy + "Löschen Sie die Pipe"
             + startAgain,
         Shape::Pipe},
        {"a socket at the lock's name", "", 60, false,
         standsThere + "ein Socket, keine gewöhnliche Datei:\n" + lockFile() + thenWhy + "Löschen Sie den Socket" + startAgain,
         Shape::Socket},
    };
    QStringList looked;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete window();
        platform::DataFolderLock open;
        if (c.shape != Shape::File)
            QFile::remove(lockFile());
        if (c.shape == Shape::Folder) {
            ASSERT_TRUE(QDir().mkdir(lockFile()));
        } else if (c.shape == Shape::LinkToNothing) {
            ASSERT_TRUE(QFile::link(oldPlace, lockFile()));
        } else if (c.shape == Shape::Pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(lockFile()).constData(), 0644), 0);
        } else if (c.shape == Shape::Socket) {
            sockaddr_un at{};
            at.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(lockFile());
            ASSERT_LT(size_t(name.size()), sizeof at.sun_path);
            std::memcpy(at.sun_path, name.constData(), size_t(name.size()));
            const int bound = ::socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_EQ(::bind(bound, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
            ::close(bound);
        } else if (c.content.isNull()) {
            open = platform::lockDataFolder(folder());
            ASSERT_TRUE(open.lock);
        } else {
            writeFile(lockFile(), c.content.toUtf8());
        }
        if (c.shape == Shape::File)
            setChanged(lockFile(), QDateTime::currentDateTime().addSecs(-c.age));
        const int held = c.heldLocked ? ::open(QFile::encodeName(lockFile()).constData(), O_RDWR) : -1;
        if (c.heldLocked) {
            ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
        }
        const auto before = everything();
        const bool started = restart();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(started);
            EXPECT_EQ(shown(messages->texts()), "");
            qint64 owner = 0;
            EXPECT_TRUE(QLockFile(lockFile()).getLockInfo(&owner, nullptr, nullptr));
            EXPECT_EQ(owner, QCoreApplication::applicationPid());
        } else {
            EXPECT_FALSE(started);
            EXPECT_TRUE(Variablen.AnwendungsStartFehler);
            EXPECT_EQ(shown(messages->texts()), shown({c.refusal}));
            EXPECT_EQ(everything(), before);
            // Each message once as the adviser reads it.
            if (!looked.contains(c.refusal)) {
                looked << c.refusal;
                const QStringList boxes = startShowing(QStringLiteral("Meldung_Datenordner_%1").arg(looked.size()));
                EXPECT_EQ(shown(boxes), shown({c.refusal}));
            }
        }
        if (held >= 0)
            ::close(held);
        EXPECT_EQ(offers(), threeOffers());
        if (c.shape == Shape::Folder) {
            ASSERT_TRUE(QDir().rmdir(lockFile()));
        } else if (c.shape != Shape::File) {
            ASSERT_EQ(::unlink(QFile::encodeName(lockFile()).constData()), 0);
        }
    }
    otherFolder.end();
}

// Another start, or the disk, acts at each step of a start's takeover of a left lock that
// nobody holds: the start deletes only the file it judged, never a lock another start made
// meanwhile, and never goes on beside another start; it waits for the writer of a lock file
// just made and judges what was written, and for another start's look at the same left file;
// a disk that lets it not lock the file is named with the file.
TEST_F(OneProgramPerFolder, AStartTakingOverALeftLockNeverGoesOnBesideAnotherStart)
{
    const auto clearSteps = qScopeGuard([] { platform::setLeftLockTestSteps({}); });
    const auto inode = [&] {
        struct stat at {};
        return ::lstat(QFile::encodeName(lockFile()).constData(), &at) == 0 ? at.st_ino : ino_t(0);
    };
    QLockFile other(lockFile());  // another start's
    ino_t othersLock = 0;
    const auto otherTakesTheFolder = [&] {
        EXPECT_TRUE(other.tryLock(0));
        othersLock = inode();
    };
    int writer = -1;
    std::thread looker;
    const QString unlockable = QStringLiteral(
        "Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die Datei \"zelvmorvik.lock\", "
        "mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, doch dieser Start kann sie nicht sperren:\n")
        + lockFile()
        + QStringLiteral("\n\nDer Datenträger des Datenordners lässt die Sperre nicht zu, die ein geöffnetes Zelv Morvik! für "
                         "seinen ganzen Lauf auf sie setzt. So sieht dieser Start nicht, ob das Zelv Morvik!, das sie angelegt "
                         "hat, noch läuft.\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei "
                         "Programme zugleich seine Angebote und Sicherungen schreiben. Ist Zelv Morvik! mit diesem "
                         "Datenordner nicht geöffnet, auch auf keinem anderen Computer, entfernen Sie diese Datei und starten "
                         "Sie Zelv Morvik! neu. Dieser Start hat keine Datei verändert und wird jetzt beendet.\n\n"
                         "Technische Angabe: Bad file descriptor");
    const struct {
        const char* what;
        const char* step;          // where the other start or the disk acts
        int age;                   // seconds since the left lock, without lines, was made
        std::function<int()> act;  // an errno: the step fails with it
        QString refusal;           // none: the start goes on
    } cases[] = {
        {"another start removed the judged lock and took the folder", "judged", 60,
         [&] {
             EXPECT_TRUE(QFile::remove(lockFile()));
             otherTakesTheFolder();
             return 0;
         },
         alreadyOpen()},
        {"another start took the folder once the left lock was removed", "removed", 60,
         [&] {
             otherTakesTheFolder();
             return 0;
         },
         alreadyOpen()},
        {"Qt's removal in another start, which judged the left lock, tries its guard", "removed", 60,
         [&] {
             QLockFile guard(lockFile() + QStringLiteral(".rmlock"));
             EXPECT_FALSE(guard.tryLock(0)) << "Qt's removal could delete the lock this start takes next";
             return 0;
         },
         {}},
        {"the writer of a lock file just made writes its line meanwhile", "unwritten", 0,
         [&] {
             writer = ::open(QFile::encodeName(lockFile()).constData(), O_RDWR);
             EXPECT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
             const QByteArray line = QByteArray::number(QCoreApplication::applicationPid()) + "\nzelv_tests\n"
                                     + QSysInfo::machineHostName().toUtf8() + '\n';
             EXPECT_EQ(::write(writer, line.constData(), size_t(line.size())), line.size());
             return 0;
         },
         alreadyOpen()},
        {"the making of a lock file just made failed and took it away", "unwritten", 0,
         [&] {
             EXPECT_TRUE(QFile::remove(lockFile()));
             return 0;
         },
         {}},
        {"a network disk that locks no file opened for reading", "flock", 60, [] { return EBADF; }, unlockable},
        {"another start judges the same left lock a moment", "flock", 60,
         [&] {
             const int judging = ::open(QFile::encodeName(lockFile()).constData(), O_RDONLY);
             EXPECT_EQ(::flock(judging, LOCK_EX | LOCK_NB), 0);
             looker = std::thread([judging] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                 ::close(judging);
             });
             return 0;
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete window();
        writeFile(lockFile(), {});
        setChanged(lockFile(), QDateTime::currentDateTime().addSecs(-c.age));
        const ino_t left = inode();
        othersLock = 0;
        platform::setLeftLockTestSteps([&](const char* step) { return step == std::string_view(c.step) ? c.act() : 0; });
        const bool started = restart();
        platform::setLeftLockTestSteps({});
        if (looker.joinable())
            looker.join();
        EXPECT_EQ(started, c.refusal.isEmpty());
        EXPECT_EQ(shown(messages->texts()), c.refusal.isEmpty() ? "" : shown({c.refusal}));
        if (othersLock != 0) {
            EXPECT_TRUE(other.isLocked());
            EXPECT_EQ(inode(), othersLock) << "the other start's lock was deleted";
            other.unlock();
        } else if (!c.refusal.isEmpty()) {
            EXPECT_EQ(inode(), left) << "a lock that was not judged left was deleted";
        }
        if (writer >= 0)
            ::close(writer);
        writer = -1;
        EXPECT_EQ(offers(), threeOffers());
    }
}

// The program was ended by a crash or kill -9, or an earlier run as root ended so: the next
// start as the adviser takes its lock over, though the file is root's and Qt cannot open it
// for writing; also one that names a process the adviser may not look at, which is no
// reason to wait since a live owner holds its file locked. A program of root's that is open
// keeps the folder, and so does a lock the adviser may not read, whose message names it. No
// file with offers is lost, and a refused start changes none.
TEST_F(OneProgramPerFolder, ALockLeftByAKilledRunIsTakenOverWhereverItsFileCanBeDeleted)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a lock of root's needs the tests to run as root";
    const QString here = QSysInfo::machineHostName();
    const QByteArray ids = QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
    const QString unreadable = QStringLiteral(
        "Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die Datei \"zelvmorvik.lock\", "
        "mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, doch dieser Start kann sie nicht lesen:\n")
        + lockFile()
        + QStringLiteral("\n\nIhre Rechte lassen den Benutzer \"nobody\", als der dieser Start läuft, sie nicht lesen; sie "
                         "gehört dem Benutzer \"root\". So sieht dieser Start nicht, ob das Zelv Morvik!, das sie angelegt "
                         "hat, noch läuft.\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei "
                         "Programme zugleich seine Angebote und Sicherungen schreiben. Ist Zelv Morvik! mit diesem "
                         "Datenordner nicht geöffnet, auch auf keinem anderen Computer, entfernen Sie diese Datei und starten "
                         "Sie Zelv Morvik! neu. Dieser Start hat keine Datei verändert und wird jetzt beendet.\n\n"
                         "Technische Angabe: Permission denied");
    std::unique_ptr<HeldStart> open;
    const struct {
        const char* what;
        std::function<void()> leave;  // as root
        QString refusal;              // none: the start takes the lock over
    } cases[] = {
        {"the lock of a run as root, killed", [&] { killHeldStart(); }, {}},
        {"a lock of root's naming a process the adviser may not look at",
         [&] { writeFile(lockFile(), "1\nzelvmorvik\n" + here.toUtf8() + '\n' + ids); }, {}},
        {"the lock of a program of root's that is open",
         [&] {
             open = std::make_unique<HeldStart>(tempDir.path(), report("offen"));
             ASSERT_TRUE(open->waitUntilStarted());
         },
         alreadyOpen()},
        {"the lock of a run as root under umask 077, killed",
         [&] {
             killHeldStart();
             ASSERT_EQ(::chmod(QFile::encodeName(lockFile()).constData(), 0600), 0);
         },
         unreadable},
        {"a lock nobody may read",
         [&] {
             killHeldStart();
             ASSERT_EQ(::chmod(QFile::encodeName(lockFile()).constData(), 0), 0);
         },
         unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        struct stat lock {};
        ASSERT_EQ(::stat(QFile::encodeName(lockFile()).constData(), &lock), 0);
        ASSERT_EQ(lock.st_uid, 0u);
        handToAdviser(tempDir.path(), lockFile());
        const auto before = filesIn(folder());
        const ProbeRun run = runStartProbe(tempDir.path(), report("berater"), adviserUser);
        ASSERT_TRUE(run.reported) << run.output.toStdString();
        EXPECT_EQ(shown(run.texts), c.refusal.isEmpty() ? "" : shown({c.refusal}));
        EXPECT_EQ(run.started, c.refusal.isEmpty());
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(QFile::exists(lockFile())) << "the adviser's run took the lock over and let it go";
        } else {
            EXPECT_EQ(filesIn(folder()), before);
            if (open)
                open->end();
            open.reset();
            QFile::remove(lockFile());
        }
        for (const char* file : {"kd.db", "kd_save.db"})
            EXPECT_EQ(offers(file), threeOffers()) << file;
    }
}

// A data folder that several logins write (mode 1777, root's, where each may delete only his
// own files) holds what a killed run as root left: its lock, that lock unreadable (umask 077),
// its lock with the removal guard of a start killed while it held it, or a link of root's at the
// lock's name. The adviser's start may delete none of them, so two or three starts at once all
// refuse, naming the file and who may delete it; once it is deleted as the message asks, the
// next start opens.
TEST_F(OneProgramPerFolder, StartsBesideAnotherUsersLeftLockTheyMayNotDeleteAllRefuse)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's lock needs the tests to run as root";
    const QString guard = lockFile() + QStringLiteral(".rmlock");
    const QString oldPlace = QStringLiteral("/media/usb-stick/Zelv MorvSys!/data/zelvmorvik.lock");
    const QString why = QStringLiteral(
        "Ein Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme zugleich seine Angebote und "
        "Sicherungen schreiben. ");
    const QString mayDelete = QStringLiteral(
        " von ihrem Besitzer \"root\", vom Besitzer des Datenordners \"root\" oder von einem Administrator löschen und "
        "starten Sie Zelv Morvik! dann neu. Dieser Start hat keine Datei verändert und wird jetzt beendet.");
    const QString undeletable =
        QStringLiteral("Zelv Morvik! kann mit diesem Datenordner nicht starten: in ihm liegt die Datei \"zelvmorvik.lock\", "
                       "mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, und dieser Start darf sie nicht "
                       "löschen:\n")
        + lockFile()
        + QStringLiteral("\n\nKein Zelv Morvik! hält sie mehr; sie ist nach einem Absturz oder Stromausfall übrig geblieben. "
                         "Sie gehört dem Benutzer \"root\", und in diesem Ordner darf jeder nur seine eigenen Dateien "
                         "löschen.\n\n")
        + why + QStringLiteral("Lassen Sie die Datei") + mayDelete
        + QStringLiteral("\n\nTechnische Angabe: Operation not permitted");
    const QString unreadable =
        QStringLiteral("Zelv Morvik! ist mit diesem Datenordner vielleicht schon geöffnet: in ihm liegt die Datei "
                       "\"zelvmorvik.lock\", mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, doch dieser "
                       "Start kann sie nicht lesen:\n")
        + lockFile()
        + QStringLiteral("\n\nIhre Rechte lassen den Benutzer \"nobody\", als der dieser Start läuft, sie nicht lesen; sie "
                         "gehört dem Benutzer \"root\". So sieht dieser Start nicht, ob das Zelv Morvik!, das sie angelegt "
                         "hat, noch läuft.\n\n")
        + why
        + QStringLiteral("Ist Zelv Morvik! mit diesem Datenordner nicht geöffnet, auch auf keinem anderen Computer, lassen "
                         "Sie diese Datei")
        + mayDelete + QStringLiteral("\n\nTechnische Angabe: Permission denied");
    const QString link =
        QStringLiteral("Zelv Morvik! kann mit diesem Datenordner nicht starten: an der Stelle der Datei \"zelvmorvik.lock\", "
                       "mit der ein geöffnetes Zelv Morvik! den Ordner für sich hält, steht eine Verknüpfung auf eine "
                       "Datei, die es nicht gibt:\n")
        + lockFile() + QStringLiteral("\nSie verweist auf:\n") + oldPlace + QStringLiteral("\n\n") + why
        + QStringLiteral("Lassen Sie die Verknüpfung") + mayDelete;
    const struct {
        const char* what;
        std::function<void()> leave;  // as root, in the folder handed to the adviser
        QString refusal;
    } cases[] = {
        {"the lock of a killed run as root", [] {}, undeletable},
        {"that lock, unreadable", [&] { ASSERT_EQ(::chmod(QFile::encodeName(lockFile()).constData(), 0600), 0); },
         unreadable},
        {"that lock and the removal guard of a start killed while it held it",
         [&] { writeFile(guard, fileBytes(lockFile())); }, undeletable},
        {"a link of root's at the lock's name",
         [&] {
             ASSERT_TRUE(QFile::remove(lockFile()));
             ASSERT_TRUE(QFile::link(oldPlace, lockFile()));
         },
         link},
    };
    const QByteArray at = QFile::encodeName(folder());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(killHeldStart());
        handToAdviser(tempDir.path(), lockFile());
        ASSERT_EQ(::chown(at.constData(), 0, 0), 0);
        ASSERT_EQ(::chmod(at.constData(), 01777), 0);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        const auto before = filesIn(folder());
        const QByteArray guardBefore = fileBytes(guard);
        for (const int together : {1, 2, 3}) {
            SCOPED_TRACE(together);
            ASSERT_NO_FATAL_FAILURE(expectStartsAtOnceAllRefuse(together, c.refusal, adviserUser));
            EXPECT_EQ(filesIn(folder()), before);
            EXPECT_EQ(fileBytes(guard), guardBefore);
        }
        showAsTheAdviserReadsIt(c.refusal, QStringLiteral("Meldung_Datenordner_geteilt_%1").arg(&c - cases));
        // Deleted as the message asks, by its owner.
        ASSERT_EQ(::unlink(QFile::encodeName(lockFile()).constData()), 0);
        QFile::remove(guard);
        const ProbeRun next = runStartProbe(tempDir.path(), report("danach"), adviserUser);
        EXPECT_TRUE(next.started) << shown(next.texts);
        EXPECT_EQ(shown(next.texts), "");
        EXPECT_EQ(offers(), threeOffers());
        ASSERT_EQ(::chmod(at.constData(), 0755), 0);
    }
}

// Anything but a plain file at the name of Qt's removal guard beside a left lock (a pipe, a link
// to a pipe or to a device) is called what it is before any lock is tried: two starts at once
// both refuse at once, and neither ever waits on it. Once it is gone, the next start opens.
TEST_F(OneProgramPerFolder, NothingButAPlainFileAtTheRemovalGuardsNameIsEverWaitedOn)
{
    const QString guard = lockFile() + QStringLiteral(".rmlock");
    const QString pipe = tempDir.path() + QStringLiteral("/pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString standsThere = QStringLiteral(
        "Zelv Morvik! kann mit diesem Datenordner nicht starten: an der Stelle der Datei \"zelvmorvik.lock.rmlock\", mit "
        "der ein Start das Löschen einer übrig gebliebenen \"zelvmorvik.lock\" vor anderen Starts schützt, steht ");
    const QString thenWhy = QStringLiteral(
        "\n\nEin Datenordner ist immer nur in einem Zelv Morvik! geöffnet, damit nie zwei Programme zugleich seine "
        "Angebote und Sicherungen schreiben. ");
    const QString startAgain =
        QStringLiteral(" und starten Sie Zelv Morvik! neu. Dieser Start hat keine Datei verändert und wird jetzt beendet.");
    const auto linkTo = [&](const QString& target) {
        return standsThere + "eine Verknüpfung:\n" + guard + "\nSie verweist auf:\n" + target + thenWhy
               + "Löschen Sie die Verknüpfung (nur sie, nicht worauf sie verweist)" + startAgain;
    };
    const struct {
        const char* what;
        std::function<void()> make;
        QString refusal;
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(guard).constData(), 0644), 0); },
         standsThere + "eine benannte Pipe (FIFO), keine gewöhnliche Datei:\n" + guard + thenWhy + "Löschen Sie die Pipe"
             + startAgain},
        {"a link to a pipe", [&] { ASSERT_TRUE(QFile::link(pipe, guard)); }, linkTo(pipe)},
        {"a link to /dev/zero", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), guard)); },
         linkTo(QStringLiteral("/dev/zero"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(killHeldStart());
        ASSERT_NO_FATAL_FAILURE(c.make());
        const auto before = everything();
        ASSERT_NO_FATAL_FAILURE(expectStartsAtOnceAllRefuse(2, c.refusal));
        EXPECT_EQ(everything(), before);
        showAsTheAdviserReadsIt(c.refusal, QStringLiteral("Meldung_Datenordner_Schutzdatei_%1").arg(&c - cases));
        ASSERT_EQ(::unlink(QFile::encodeName(guard).constData()), 0);
        const ProbeRun next = runStartProbe(tempDir.path(), report("danach"));
        EXPECT_TRUE(next.started) << shown(next.texts);
        EXPECT_EQ(shown(next.texts), "");
        EXPECT_EQ(offers(), threeOffers());
    }
}

// A lock left by a killed run in a data folder that takes no change, as the adviser's folder
// made read-only, a disk remounted read-only after an error, or a full disk: no reason to
// refuse, since no program can write there. The start goes on and says what it says without
// that lock; no file changes.
TEST_F(OneProgramPerFolder, ALockLeftByAKilledRunIsNoReasonToRefuseWhereTheFolderTakesNoChange)
{
    ASSERT_NO_FATAL_FAILURE(killHeldStart());
    const QString source = tempDir.path() + QStringLiteral("/vorher");
    const QString copyOut = tempDir.path() + QStringLiteral("/danach");
    const auto onDisk = [&](DiskOfItsOwn disk) {
        QDir(source).removeRecursively();
        copyFilesKeepingTimes(folder(), source);
        disk.options = QStringLiteral("size=%1").arg(bytesOfFiles(source) + 512 * 1024);
        return runStartProbeOnDisk(disk, tempDir.path(), folder(), source, copyOut, report("platte"));
    };
    const auto readOnlyFolder = [&]() -> std::optional<ProbeRun> {
        if (geteuid() != 0)
            return std::nullopt;
        handToAdviser(tempDir.path());
        EXPECT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
        const ProbeRun run = runStartProbe(tempDir.path(), report("berater"), adviserUser);
        ::chmod(QFile::encodeName(folder()).constData(), 0755);
        return run;
    };
    const auto readOnlyDisk = [&] { return onDisk({{}, false, true}); };
    const struct {
        const char* what;
        std::function<std::optional<ProbeRun>()> start;
        QString files;   // where the files are after the start
        bool lockGoes;   // the left lock is deleted, and no new one can be written
        bool guardLeft;  // beside it the removal guard of a start killed while it held it
    } cases[] = {
        {"the adviser's data folder made read-only", readOnlyFolder, folder(), false, false},
        {"a disk remounted read-only", readOnlyDisk, copyOut, false, false},
        {"a full disk", [&] { return onDisk({{}, true, false}); }, copyOut, true, false},
        {"the adviser's data folder made read-only, a removal guard left beside the lock", readOnlyFolder, folder(), false,
         true},
        {"a disk remounted read-only, a removal guard left beside the lock", readOnlyDisk, copyOut, false, true},
    };
    const QByteArray left = fileBytes(lockFile());
    const QString guard = lockFile() + QStringLiteral(".rmlock");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(lockFile(), left);
        QFile::remove(guard);
        if (c.guardLeft)
            writeFile(guard, left);
        const auto before = filesIn(folder());
        const auto run = c.start();
        if (!run)
            GTEST_SKIP() << "neither root to start as an adviser nor a tmpfs in a mount namespace here";
        ASSERT_TRUE(run->reported) << run->output.toStdString();
        EXPECT_TRUE(run->started) << shown(run->texts);
        auto expected = before;
        if (c.lockGoes)
            expected[QStringLiteral("zelvmorvik.lock")] = "missing";
        EXPECT_EQ(filesIn(c.files), expected);

        ASSERT_TRUE(QFile::remove(lockFile()));
        const auto without = c.start();
        ASSERT_TRUE(without && without->reported);
        EXPECT_TRUE(without->started);
        EXPECT_EQ(shown(run->texts), shown(without->texts)) << "the left lock changes what the start says";
    }
    QFile::remove(guard);
}

// The adviser ends the program: it closes kd.db and sv.db, and only then lets the data folder
// go, so a start that finds the folder free never finds a file of the ended run open. The
// next start opens at once.
TEST_F(OneProgramPerFolder, TheProgramsEndClosesItsDatabasesBeforeItLetsTheFolderGo)
{
    // Started and ended, and the same after a look at the offer list.
    for (const char* then : {"", "offers"}) {
        SCOPED_TRACE(then);
        const int events = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(events, 0);
        const QByteArray watched = QFile::encodeName(folder());
        ASSERT_GE(::inotify_add_watch(events, watched.constData(), IN_OPEN | IN_CLOSE | IN_DELETE), 0);
        qputenv("ZELV_PROBE_THEN", then);
        const ProbeRun run = runStartProbe(tempDir.path(), report("ende"));
        qunsetenv("ZELV_PROBE_THEN");
        EXPECT_TRUE(run.started) << run.output.toStdString();
        EXPECT_EQ(shown(run.texts), "");

        // What the run did to the files of the data folder from the lock's removal on: a
        // database still open then is closed afterwards. (The kernel merges repeated events, so
        // the opens and closes of a file cannot be counted, only ordered.)
        bool lockWent = false;
        QStringList afterTheLock;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = ::read(events, buffer, sizeof buffer)) > 0;) {
            for (const char* at = buffer; at < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(at);
                ASSERT_FALSE(e->mask & IN_Q_OVERFLOW);
                const QString name = e->len ? QFile::decodeName(e->name) : QString();
                if (lockWent && (name == QLatin1String("kd.db") || name == QLatin1String("sv.db")))
                    afterTheLock << ((e->mask & IN_OPEN) ? QStringLiteral("open ") : QStringLiteral("close ")) + name;
                if ((e->mask & IN_DELETE) && name == QLatin1String(platform::dataFolderLockName))
                    lockWent = true;
                at += sizeof(inotify_event) + e->len;
            }
        }
        ::close(events);
        ASSERT_TRUE(lockWent) << "the program's end leaves its lock";
        EXPECT_EQ(afterTheLock.join(u' ').toStdString(), "") << "a database is still open when the lock goes";
        EXPECT_FALSE(QFile::exists(lockFile()));

        const ProbeRun next = runStartProbe(tempDir.path(), report("danach"));
        EXPECT_TRUE(next.started) << next.output.toStdString();
        EXPECT_EQ(shown(next.texts), "");
        EXPECT_EQ(offers(), threeOffers());
    }
}

}  // namespace
