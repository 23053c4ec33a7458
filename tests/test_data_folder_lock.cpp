// One program per data folder, through real starts as processes of their own: a start beside
// a program that is open says so and changes no file, however long the open one has held the
// folder; the lock of a run that was killed is taken over and nothing is lost; of two starts
// at once exactly one goes on.
#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>
#include <QSysInfo>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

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

    void setChanged(const QString& path, const QDateTime& when)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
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
// keeps the folder.
TEST_F(OneProgramPerFolder, ALeftLockIsTakenOverOnlyWhenItsProgramNoLongerRuns)
{
    const QString here = QSysInfo::machineHostName();
    const QString us = QString::number(QCoreApplication::applicationPid());
    const QString machine = QString::fromLatin1(QSysInfo::machineUniqueId());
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
    const struct {
        const char* what;
        QString content;
        int age;          // seconds since the lock file was written
        bool heldLocked;  // a live program holds the file locked (Qt's owner does so for its run)
        QString refusal;  // none: the start takes the lock over
    } cases[] = {
        {"a program that is open here", {}, 0, false, alreadyOpen()},
        {"a program that no longer runs", gone + "\nzelvmorvik\n" + here + "\n", 5, false, {}},
        {"a process that is another program now", us + "\nzelvmorvik\n" + here + "\n", 5, false, {}},
        {"a program before the computer was started anew", us + "\nzelv_tests\n" + here + "\n" + machine + "\nalter-start\n",
         5, false, {}},
        {"no program named, long ago", "", 60, false, {}},
        {"no program named, held by a live one", "", 60, true, unnamed},
        {"no program named yet, its writer at work", "", 0, false, unnamed},
        {"a program on another computer", "4242\nzelvmorvik\nbuero-pc\n", 7200, false, elsewhere},
    };
    QStringList looked;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete window();
        platform::DataFolderLock open;
        if (c.content.isNull()) {
            open = platform::lockDataFolder(folder());
            ASSERT_TRUE(open.lock);
        } else {
            writeFile(lockFile(), c.content.toUtf8());
        }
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
    }
}

}  // namespace
