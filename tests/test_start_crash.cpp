// A start ended abruptly, as SQLite tests itself: the real start runs as a process of its own
// and ends with _exit just before one file step after the other (each rename and removal of
// the rotation and of the copy before a migration, and writes, syncs and deletions inside
// each copy and inside the migration); then the program starts normally. After each: every
// offer is in some file, that start takes its backup (and migrates), and says nothing untrue.
#include <QProcess>
#include <QTemporaryFile>

#include <set>

#include "probe/CrashPoint.h"
#include "support/BackupsTest.h"

namespace {

class StartCrash : public Backups {
protected:
    // The memos of the saved offers in a file; none when it cannot be read as a database.
    std::optional<std::set<QString>> offersOf(const QString& file)
    {
        platform::Database db;
        if (!db.open(data(file), platform::Database::OpenMode::ReadOnly))
            return std::nullopt;
        const auto rs = db.select(QStringLiteral("SELECT intern1 FROM Kunden WHERE ROWID NOT IN (1, 2)"));
        if (!rs)
            return std::nullopt;
        std::set<QString> memos;
        for (int r = 0; r < rs->rowCount(); ++r)
            memos.insert(rs->value(r, 0).toString());
        return memos;
    }

    // Every offer that some file of the data folder holds as a readable database.
    std::set<QString> offersAnywhere()
    {
        std::set<QString> all;
        for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files))
            if (!f.fileName().endsWith(QLatin1String("-journal")) && f.fileName() != QLatin1String("sv.db"))
                if (const auto memos = offersOf(f.fileName()))
                    all.insert(memos->begin(), memos->end());
        return all;
    }

    // One start as a process of its own with the crash point's variables.
    struct Ended {
        int exitCode = -1;
        QString output;
    };
    Ended probe(const QProcessEnvironment& env)
    {
        const QString report = tempDir.path() + QStringLiteral("/crash.report");
        const QStringList command = startProbeCommand(tempDir.path(), report);
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(command.first(), command.mid(1));
        EXPECT_TRUE(process.waitForFinished(180000));
        QFile::remove(report);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAll())};
    }

    // The file events of a whole start on the data folder as it is; the start takes place.
    QStringList eventsOfAStart()
    {
        delete window();
        const QString log = tempDir.path() + QStringLiteral("/events.log");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELV_PROBE_EVENTS"), log);
        const Ended ended = probe(env);
        EXPECT_EQ(ended.exitCode, 0) << ended.output.toStdString();
        QFile in(log);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        const QStringList events = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
        in.close();
        QFile::remove(log);
        return events;
    }

    // A start ended just before its n-th file event, which is `event`.
    void crashBefore(int n, const QString& event)
    {
        delete window();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZELV_PROBE_CRASH_AT"), QString::number(n));
        const Ended ended = probe(env);
        ASSERT_EQ(ended.exitCode, crashpoint::exitCode) << ended.output.toStdString();
        ASSERT_TRUE(ended.output.contains(QStringLiteral("crash at %1: %2\n").arg(n).arg(event))) << ended.output.toStdString();
    }

    // The steps to end a start at, one after the other: each rename and removal, and the
    // first, a middle and the last write, and the first and last sync and deletion, of each file.
    static std::vector<int> stepsOf(const QStringList& events)
    {
        std::map<QString, std::vector<int>> byKindAndFile;
        std::set<int> steps;
        for (int i = 0; i < events.size(); ++i) {
            const QStringList words = events[i].split(u' ');
            if (words[0] == QLatin1String("rename") || words[0] == QLatin1String("remove"))
                steps.insert(i);
            else
                byKindAndFile[words[0] + u' ' + words.value(1)].push_back(i);
        }
        for (const auto& [kind, at] : byKindAndFile) {
            steps.insert(at.front());
            steps.insert(at.back());
            if (kind.startsWith(QLatin1String("write")))
                steps.insert(at[at.size() / 2]);
        }
        return {steps.begin(), steps.end()};
    }

    // kd.db of a layout before this release, and the copy before the previous migration with
    // an offer deleted since, which only it holds.
    void oldLayoutWithACopyOfItsOwn()
    {
        runSql("kd.db", QStringLiteral("UPDATE Kunden SET DBVersion = '9'"));
        copyKdDbTo("kd_save_Rerorg.db");
        runSql("kd_save_Rerorg.db", QStringLiteral("UPDATE Kunden SET intern1 = 'Nur in der Kopie' WHERE ROWID = 3"));
        platform::Database oldest;
        ASSERT_TRUE(oldest.open(data("kd_save_Rerorg2.db")));
        ASSERT_TRUE(oldest.exec(QStringLiteral("CREATE TABLE Kunden(DBVersion varchar)")));
    }

    // The start after a crash: it takes its backup (and migrates), says nothing but what
    // `said` allows, and no offer of `offers` is lost.
    void expectTheNextStartTakesItsBackup(const std::set<QString>& offers, bool migrating, const QByteArray& copyBefore,
                                          const std::function<bool(const QString&)>& said)
    {
        const auto latestBefore = platform::stampOf(data("kd_save.db"));
        const Run next = start();
        ASSERT_TRUE(next.started);
        EXPECT_TRUE(next.texts.isEmpty() || (next.texts.size() == 1 && said && said(next.texts[0]))) << shown(next.texts);
        delete window();
        const auto kd = offersOf("kd.db");
        ASSERT_TRUE(kd);
        EXPECT_EQ(offersOf("kd_save.db"), kd) << "the backup holds kd.db as it is";
        EXPECT_NE(platform::stampOf(data("kd_save.db")), latestBefore) << "a new backup";
        const std::set<QString> all = offersAnywhere();
        for (const QString& offer : offers) {
            EXPECT_TRUE(all.count(offer)) << offer.toStdString() << " is in no file";
        }
        if (migrating) {
            EXPECT_EQ(query("kd.db", "SELECT DISTINCT DBVersion FROM Kunden"), QStringList{"10"}) << "migrated";
            EXPECT_EQ(query("kd_save_Rerorg.db", "SELECT DISTINCT DBVersion FROM Kunden"), QStringList{"9"});
            EXPECT_EQ(offersOf("kd_save_Rerorg.db"), kd) << "the copy before the migration holds every offer";
            EXPECT_EQ(fileBytes(data("kd_save_Rerorg2.db")), copyBefore) << "the copy before the previous migration stays";
        }
        for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files)) {
            EXPECT_FALSE(f.fileName().endsWith(QLatin1String("-journal"))) << f.fileName().toStdString();
            EXPECT_FALSE(f.fileName().contains(QLatin1String(".neu"))) << f.fileName().toStdString();
        }
    }

    QStringList query(const char* file, const char* sql)
    {
        platform::Database db;
        if (!db.open(data(file), platform::Database::OpenMode::ReadOnly))
            return {};
        const auto rs = db.select(QString::fromLatin1(sql));
        QStringList values;
        for (int r = 0; rs && r < rs->rowCount(); ++r)
            values << rs->value(r, 0).toString();
        return values;
    }

    // The files of everyFile() back as they were, and no other but sv.db.
    void putBack(const std::map<QString, QByteArray>& files)
    {
        for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files | QDir::Hidden))
            if (f.fileName() != QLatin1String("sv.db"))
                QFile::remove(f.filePath());
        for (const auto& [name, bytes] : files)
            writeFile(data(name), bytes);
    }

    // kd.db damaged after the crash: the refusal names every file that holds `offer`.
    void expectTheRefusalNamesEveryFileWith(const QString& offer)
    {
        const auto files = everyFile();
        zero("kd.db", (pages / 2) * pageSize + 500, 3000);
        const Run refused = start();
        ASSERT_FALSE(refused.started);
        ASSERT_EQ(refused.texts.size(), 1) << shown(refused.texts);
        delete window();
        int holding = 0;
        for (const QFileInfo& f : QDir(folder()).entryInfoList(QDir::Files))
            if (f.fileName() != QLatin1String("kd.db") && offersOf(f.fileName()).value_or(std::set<QString>{}).count(offer)) {
                ++holding;
                EXPECT_TRUE(refused.texts[0].contains("\n\"" + f.fileName() + "\" vom "))
                    << f.fileName().toStdString() << " holds " << offer.toStdString() << " and is not listed:\n"
                    << refused.texts[0].toStdString();
            }
        EXPECT_GT(holding, 0) << offer.toStdString() << " is in no file";
        putBack(files);
    }

    // Every step of a start on the data folder `prepare` leaves, ended in turn. When `onlyIn`
    // is given, the offer of that name is in one file beside kd.db: after each crash a
    // refusal with kd.db damaged lists every file that holds it. `said` allows the next
    // start's message.
    void endEachStepInTurn(const std::function<void()>& prepare, bool migrating, const QString& onlyIn = {},
                           const std::function<bool(const QString&)>& said = {})
    {
        restoreFiles();
        prepare();
        const QStringList events = eventsOfAStart();
        ASSERT_FALSE(events.isEmpty());
        for (const int step : stepsOf(events)) {
            SCOPED_TRACE(QStringLiteral("ended before %1: %2").arg(step + 1).arg(events[step]).toStdString());
            restoreFiles();
            prepare();
            std::set<QString> offers = offersAnywhere();
            const QByteArray copyBefore = fileBytes(data("kd_save_Rerorg.db"));
            crashBefore(step + 1, events[step]);
            const std::set<QString> afterCrash = offersAnywhere();
            for (const QString& offer : offers) {
                EXPECT_TRUE(afterCrash.count(offer)) << offer.toStdString() << " is in no file after the crash";
            }
            if (!onlyIn.isEmpty())
                expectTheRefusalNamesEveryFileWith(onlyIn);
            expectTheNextStartTakesItsBackup(offers, migrating, copyBefore, said);
        }
    }
};

TEST_F(StartCrash, EachStepOfTheRotationEndedInTurn)
{
    endEachStepInTurn([] {}, false);
}

TEST_F(StartCrash, EachStepOfAMigratingStartEndedInTurn)
{
    endEachStepInTurn([&] { oldLayoutWithACopyOfItsOwn(); }, true);
}

// A start before left its complete copy, which holds an offer of its own: the start keeps it
// aside, then takes its backup. Ended at each step, no offer is lost, a refusal with kd.db
// damaged since lists every file that holds that offer, and the next start keeps the copy
// aside (saying where) or finds it kept.
TEST_F(StartCrash, EachStepOfAStartBesideALeftOverCopyEndedInTurn)
{
    const QString onlyInTheCopy = QStringLiteral("Nur in der Kopie");
    endEachStepInTurn(
        [&] {
            copyKdDbTo("kd_save.db.neu");
            runSql("kd_save.db.neu", QStringLiteral("UPDATE Kunden SET intern1 = '%1' WHERE ROWID = 3").arg(onlyInTheCopy));
        },
        false, onlyInTheCopy,
        [&](const QString& text) { return text.endsWith("sie ist aufbewahrt als:\n" + data("kd_save_abgebrochen.db")); });
}

// Ended between its two renames, with the newest offer in its complete copy only; that copy
// is damaged since and kd.db lost: the refusal names the copy, and once the adviser went back
// to kd_save2.db, the next start keeps it aside, byte for byte, and says where.
TEST_F(StartCrash, ACompleteCopyDamagedAfterTheCrashIsNamedAndKept)
{
    saveAnOfferOnlyKdDbHolds(QStringLiteral("Kundin 51"));
    const auto files = everyFile();
    const QStringList events = eventsOfAStart();
    for (const auto& [name, bytes] : files)
        writeFile(data(name), bytes);
    const int place = int(events.indexOf(QStringLiteral("rename kd_save.db.neu kd_save.db")));
    ASSERT_GE(place, 0) << events.join(u'\n').toStdString();
    crashBefore(place + 1, events[place]);
    ASSERT_FALSE(platform::present(data("kd_save.db")));
    ASSERT_EQ(offersOf("kd_save.db.neu").value_or(std::set<QString>{}).size(), 51u);
    zero("kd_save.db.neu", 2 * pageSize, 3000);
    setTaken("kd_save.db.neu", QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    const QByteArray damaged = fileBytes(data("kd_save.db.neu"));
    QFile::remove(data("kd.db"));

    const Run refused = start();
    ASSERT_FALSE(refused.started);
    ASSERT_EQ(refused.texts.size(), 1);
    EXPECT_TRUE(refused.texts[0].contains("\n\nSicherungen:\n\"kd_save.db.neu\" vom 17.12.2026, 07:45 Uhr: beschädigt\n"
                                          "\"kd_save.db\": nicht vorhanden\n\"kd_save2.db\" vom "))
        << refused.texts[0].toStdString();
    EXPECT_TRUE(refused.texts[0].contains(damagedBackups("\"kd_save.db.neu\""))) << refused.texts[0].toStdString();
    delete window();
    followTheWayBack(refused.texts[0]);
    const Run back = start();
    ASSERT_TRUE(back.started);
    ASSERT_EQ(back.texts.size(), 1) << shown(back.texts);
    EXPECT_TRUE(back.texts[0].contains("sie ist für eine Rettung aufbewahrt als:\n" + data("kd_save_abgebrochen_defekt.db")))
        << back.texts[0].toStdString();
    EXPECT_EQ(fileBytes(data("kd_save_abgebrochen_defekt.db")), damaged);
    const Run next = start();
    EXPECT_TRUE(next.texts.isEmpty()) << shown(next.texts);
    EXPECT_EQ(fileBytes(data("kd_save_abgebrochen_defekt.db")), damaged);
}

}  // namespace
