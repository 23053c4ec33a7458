// The backups of kd.db through real starts: the way back names only free names, the
// rotation looks at each file again when it moves it, never moves what is no plain file,
// treats a complete left-over copy as the newest backup, and says what every file is
// after a step that failed.
#include <QFileInfo>
#include <QProcess>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "support/BackupsTest.h"
#include "support/DiskWithoutLinks.h"

namespace {

// kd.db damaged three times, each time with an offer only it held: each time the message
// names the next free name for it, and following the words never renames onto a kept file.
TEST_F(Backups, TheWayBackNamesOnlyFreeNames)
{
    std::vector<QByteArray> damaged;
    for (const char* keptAs : {"kd_defekt.db", "kd_defekt2.db", "kd_defekt3.db"}) {
        SCOPED_TRACE(keptAs);
        saveAnOfferOnlyKdDbHolds(QStringLiteral("Nur in %1").arg(QLatin1String(keptAs)));
        zero("kd.db", (pages / 2) * pageSize + 500, 3000);
        damaged.push_back(fileBytes(data("kd.db")));
        const Run refused = start();
        ASSERT_FALSE(refused.started);
        ASSERT_EQ(refused.texts.size(), 1);
        EXPECT_TRUE(refused.texts[0].contains(QStringLiteral("1. Benennen Sie \"kd.db\" in \"%1\" um (für eine spätere "
                                                             "Rettung).")
                                                  .arg(QLatin1String(keptAs))))
            << refused.texts[0].toStdString();
        delete window();
        followTheWayBack(refused.texts[0]);
        const Run back = start();
        ASSERT_TRUE(back.started) << back.texts.join(" | ").toStdString();
    }
    const char* names[] = {"kd_defekt.db", "kd_defekt2.db", "kd_defekt3.db"};
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(fileBytes(data(names[i])), damaged[i]) << names[i] << " holds its offer for a rescue";
}

// While a start-up message is open, a backup changes: the rotation looks at it again and acts
// on what it is then. The older generation is never lost to a file that was damaged after
// its check, and a link that took a backup's place is never moved.
TEST_F(Backups, TheRotationActsOnWhatTheFilesAreWhenItMovesThem)
{
    const QByteArray garbage = QByteArray("kein sv\n").repeated(500);
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        std::function<void(const QStringList&)> check;
        bool copyTaken = true;  // false: something in the way is seen before any copy is taken
    };
    QByteArray damagedNewer;
    const Case cases[] = {
        {"kd_save.db damaged",
         [&] {
             zero("kd_save.db", 2 * pageSize, 3000);
             damagedNewer = fileBytes(data("kd_save.db"));
         },
         [&](const QStringList& texts) {
             ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
             EXPECT_TRUE(texts[1].startsWith("Die Datei \"kd_save.db\" ist beschädigt.\nZelv Morvik! hat die neue Sicherung "
                                             "von \"kd.db\" als \"kd_save.db\" abgelegt; die ältere Sicherung "
                                             "\"kd_save2.db\" bleibt, wie sie war."))
                 << texts[1].toStdString();
             EXPECT_EQ(fileBytes(data("kd_save_defekt.db")), damagedNewer);
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]) << "the older backup stays";
             EXPECT_EQ(offersIn("kd_save.db"), 50);
         }},
        {"kd_save.db replaced by a link to kd_save2.db",
         [&] {
             QFile::remove(data("kd_save.db"));
             ASSERT_TRUE(QFile::link(data("kd_save2.db"), data("kd_save.db")));
         },
         [&](const QStringList& texts) {
             ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
             EXPECT_TRUE(texts[1].contains("\"kd_save.db\" ist keine Sicherung, sondern eine Verknüpfung auf:\n"
                                           + data("kd_save2.db") + "\n"))
                 << texts[1].toStdString();
             EXPECT_EQ(stateOf("kd_save.db"), "-> " + data("kd_save2.db").toUtf8());
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);
         },
         false},
        {"kd_save2.db damaged",
         [&] { zero("kd_save2.db", 2 * pageSize, 3000); },
         [&](const QStringList& texts) {
             ASSERT_EQ(texts.size(), 2) << texts.join(" | ").toStdString();
             EXPECT_TRUE(texts[1].startsWith("Die Datei \"kd_save2.db\" ist beschädigt.")) << texts[1].toStdString();
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save.db"]);
             EXPECT_EQ(platform::Database::checkFile(data("kd_save2_defekt.db")).health, platform::FileHealth::Damaged);
         }},
        {"kd_save.db removed",
         [&] { QFile::remove(data("kd_save.db")); },
         [&](const QStringList& texts) {
             EXPECT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);
             EXPECT_EQ(offersIn("kd_save.db"), 50);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        writeFile(data("sv.db"), garbage);  // its message stays open during the start
        bool copied = false;
        Run run;
        {
            const sqlitefiles::Listening listening([&](sqlitefiles::Event e, const char* path) {
                copied = copied || (e == sqlitefiles::Event::Write && QString::fromLocal8Bit(path) == data("kd_save.db.neu"));
            });
            run = startAndMeanwhile(c.meanwhile);
        }
        EXPECT_EQ(copied, c.copyTaken);
        ASSERT_TRUE(run.started);
        ASSERT_FALSE(run.texts.isEmpty());
        EXPECT_TRUE(run.texts[0].startsWith("Die Datei \"sv.db\" ist keine Datenbank")) << run.texts[0].toStdString();
        c.check(run.texts);
        EXPECT_FALSE(platform::present(data("kd_save.db.neu")));
        QFile::remove(data("sv.db"));
        QFile::remove(data("sv_defekt.db"));
    }
}

// A link, a folder or a device in a backup's place is no backup: no start moves it or
// anything over it, each says what it is and what to do, and once it is moved away the next
// start takes its backup again; the backup the link pointed to keeps its offers.
TEST_F(Backups, ALinkOrAFolderInABackupsPlaceIsNeverMoved)
{
    const QString link = QStringLiteral("Verschieben Sie die Verknüpfung in einen anderen Ordner (die Datei, auf die sie "
                                        "verweist, bleibt dabei, wie sie ist):\n");
    struct Case {
        const char* name;
        const char* file;
        std::function<void()> put;
        QString what;
        QString advice;
    };
    const QString nowhere = tempDir.path() + QStringLiteral("/nirgends/kd_save.db");
    const QString loop = tempDir.path() + QStringLiteral("/schleife");
    const Case cases[] = {
        {"a link to kd_save2.db", "kd_save.db",
         [&] { ASSERT_TRUE(QFile::link(data("kd_save2.db"), data("kd_save.db"))); },
         "eine Verknüpfung auf:\n" + data("kd_save2.db") + "\n", link},
        {"a link to nothing", "kd_save.db", [&] { ASSERT_TRUE(QFile::link(nowhere, data("kd_save.db"))); },
         "eine Verknüpfung auf eine Datei, die es nicht gibt:\n" + nowhere + "\n", link},
        {"a loop of links", "kd_save.db",
         [&] {
             ASSERT_TRUE(QFile::link(loop, data("kd_save.db")));
             ASSERT_TRUE(QFile::link(data("kd_save.db"), loop));
         },
         "eine Verknüpfung im Kreis (sie führt über Verknüpfungen wieder auf sich selbst) auf:\n" + loop + "\n",
         "Verschieben Sie die Verknüpfung in einen anderen Ordner:\n"},
        {"a folder", "kd_save.db",
         [&] {
             ASSERT_TRUE(QDir().mkpath(data("kd_save.db")));
             writeFile(data("kd_save.db") + "/notiz.txt", "privat");
         },
         "ein Ordner. ", "Verschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner:\n"},
        {"a pipe", "kd_save.db", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(data("kd_save.db")).constData(), 0600), 0); },
         "ein Gerät oder eine Sonderdatei. ", "Verschieben Sie sie in einen anderen Ordner:\n"},
        {"a link to kd_save.db as the older one", "kd_save2.db",
         [&] { ASSERT_TRUE(QFile::link(data("kd_save.db"), data("kd_save2.db"))); },
         "eine Verknüpfung auf:\n" + data("kd_save.db") + "\n", link},
        {"a folder as the older one", "kd_save2.db", [&] { ASSERT_TRUE(QDir().mkpath(data("kd_save2.db"))); },
         "ein Ordner. ", "Verschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        removePath(data(c.file));
        c.put();
        const auto files = backupFiles();
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const Run started = start();
            ASSERT_TRUE(started.started);
            EXPECT_EQ(shown(started.texts),
                      shown({"Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. \""
                             + QString::fromLatin1(c.file) + "\" ist keine Sicherung, sondern " + c.what
                             + "Zelv Morvik! verschiebt und ersetzt nichts, was keine gewöhnliche Datei ist. Die bisherigen "
                               "Sicherungen bleiben, wie sie waren. \"kd.db\" selbst ist unbeschädigt.\n"
                             + c.advice + data(c.file)}));
            EXPECT_FALSE(started.texts.value(0).contains(QStringLiteral("lesen dürfen")));
            EXPECT_EQ(backupFiles(), files) << "nothing moved, nothing replaced";
            EXPECT_EQ(offersIn("kd.db"), 50);
        }
        // Done as the message says: the next start is silent and takes its backup.
        delete window();
        const QString elsewhere = tempDir.path() + QStringLiteral("/woanders");
        QDir().mkpath(elsewhere);
        ASSERT_EQ(std::rename(QFile::encodeName(data(c.file)).constData(),
                              QFile::encodeName(elsewhere + "/" + c.file).constData()),
                  0);
        const Run after = start();
        ASSERT_TRUE(after.started);
        EXPECT_TRUE(after.texts.isEmpty()) << after.texts.join(" | ").toStdString();
        EXPECT_EQ(offersIn("kd_save.db"), 50);
        if (QLatin1String(c.file) == QLatin1String("kd_save.db")) {
            EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]) << "the backup the link pointed to stays";
        }
        delete window();
        QDir(elsewhere).removeRecursively();
    }
}

// kd.db lost beside a link in kd_save.db's place: the refusal says what the link is and leads
// back to kd_save2.db; after that the start says where the link is until it is moved away.
TEST_F(Backups, ALostKdDbBesideALinkLeadsBackToTheIntactBackup)
{
    QFile::remove(data("kd.db"));
    QFile::remove(data("kd_save.db"));
    ASSERT_TRUE(QFile::link(data("kd_save2.db"), data("kd_save.db")));
    const auto files = everyFile();
    const Run refused = start();
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(shown(refused.texts),
              shown({"Die Datenbankdatei \"kd.db\" fehlt.\nEine Sicherung enthält aber gespeicherte Angebote.\n\nZelv "
                     "Morvik! hat keine neue \"kd.db\" angelegt, keine Sicherung überschrieben und wird jetzt "
                     "beendet.\n\nOrdner:\n"
                     + folder() + "\n\nSicherungen:\n\"kd_save.db\": keine Sicherung, sondern eine Verknüpfung auf:\n"
                     + data("kd_save2.db")
                     + "\n\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote\n\n\"kd_save.db\" ist keine "
                       "Sicherung, sondern eine Verknüpfung: Zelv Morvik! verschiebt und ersetzt sie nicht. Verschieben Sie "
                       "die Verknüpfung in einen anderen Ordner (die Datei, auf die sie verweist, bleibt dabei, wie sie "
                       "ist).\n\nSo holen Sie den Stand vom 15.12.2026, 08:30 Uhr zurück:\n1. Kopieren Sie \"kd_save2.db\" "
                       "nach \"kd.db\".\n2. Starten Sie Zelv Morvik! neu.\nWas danach gespeichert wurde, fehlt in der "
                       "Sicherung."}));
    EXPECT_EQ(everyFile(), files);
    delete window();
    followTheWayBack(refused.texts.value(0));
    const Run back = start();
    ASSERT_TRUE(back.started);
    ASSERT_EQ(back.texts.size(), 1);
    EXPECT_TRUE(back.texts[0].contains("Verknüpfung")) << back.texts[0].toStdString();
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 50"));
    EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);
}

// A start that ended between finishing its copy and placing it left a complete
// kd_save.db.neu, newer than both backups. While kd.db is lost it is the newest backup: the
// message names it with its offers and leads back to it, and no start deletes it before
// kd.db holds what it holds.
TEST_F(Backups, ACompleteLeftOverCopyIsTheNewestBackup)
{
    saveAnOfferOnlyKdDbHolds(QStringLiteral("Kundin 51"));
    stampBackups();
    copyKdDbTo("kd_save.db.neu");
    setTaken("kd_save.db.neu", QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    const QByteArray leftOver = fileBytes(data("kd_save.db.neu"));
    QFile::remove(data("kd.db"));
    const QString message = refusedTwiceAlike();
    EXPECT_TRUE(message.contains("\n\nSicherungen:\n\"kd_save.db.neu\" vom 17.12.2026, 07:45 Uhr: unbeschädigt, 51 "
                                 "Angebote\n\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote\n"))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("So holen Sie den Stand vom 17.12.2026, 07:45 Uhr zurück:\n1. Kopieren Sie "
                                 "\"kd_save.db.neu\" nach \"kd.db\".\n2. Starten Sie Zelv Morvik! neu.\nWas danach "
                                 "gespeichert wurde, fehlt in der Sicherung."))
        << message.toStdString();
    delete window();
    followTheWayBack(message);
    const Run back = start();
    ASSERT_TRUE(back.started);
    EXPECT_TRUE(back.texts.isEmpty()) << back.texts.join(" | ").toStdString();
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 51"));
    EXPECT_EQ(offersIn("kd.db"), 51);
    EXPECT_EQ(offersIn("kd_save.db"), 51);
    EXPECT_FALSE(platform::present(data("kd_save.db.neu"))) << "kd.db holds what it held";

    // An older state copied to kd.db instead: the left-over copy is kept under a name of its own.
    restoreFiles();
    writeFile(data("kd_save.db.neu"), leftOver);
    setTaken("kd_save.db.neu", QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    const Run older = start();
    ASSERT_TRUE(older.started);
    EXPECT_EQ(shown(older.texts), shown({leftOverKeptText()}));
    EXPECT_EQ(fileBytes(data("kd_save_abgebrochen.db")), leftOver);
    EXPECT_EQ(offersIn("kd_save.db"), 50);
    const Run next = start();
    EXPECT_TRUE(next.texts.isEmpty()) << next.texts.join(" | ").toStdString();
    EXPECT_EQ(fileBytes(data("kd_save_abgebrochen.db")), leftOver);

    // The copy of an unchanged kd.db, or one the start never finished (cut off at its first
    // write, half way, or with every page written but its journal not yet gone), holds nothing
    // of its own: it goes with its journal, and the start takes its backup without a word.
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"complete", [&] { copyKdDbTo("kd_save.db.neu"); }},
        {"cut off at its first write", [&] { leaveUnfinishedCopy("kd_save.db.neu", 1); }},
        {"cut off half way", [&] { leaveUnfinishedCopy("kd_save.db.neu", int(pages / 2)); }},
        {"cut off at its last write", [&] { leaveUnfinishedCopy("kd_save.db.neu", int(pages)); }},
        {"a journal without its copy", [&] { writeFile(data("kd_save.db.neu-journal"), QByteArray(512, '\x01')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        c.leave();
        const Run plain = start();
        ASSERT_TRUE(plain.started);
        EXPECT_TRUE(plain.texts.isEmpty()) << plain.texts.join(" | ").toStdString();
        for (const char* gone : {"kd_save.db.neu", "kd_save.db.neu-journal", "kd_save_abgebrochen.db"}) {
            EXPECT_FALSE(platform::present(data(gone))) << gone;
        }
        EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save.db"]);
        EXPECT_EQ(offersIn("kd_save.db"), 50) << "the backup is taken";
        EXPECT_EQ(platform::Database::checkFile(data("kd_save.db")).health, platform::FileHealth::Intact);
    }
}

// A complete left-over copy whose table has another layout than kd.db's (a newer release
// left it, or an older one) cannot be compared with kd.db row by row: it may hold what kd.db
// lacks, so it is kept under a name of its own, byte for byte, never removed.
TEST_F(Backups, ALeftOverCopyThatCannotBeComparedIsKept)
{
    for (const char* layout : {"ALTER TABLE Kunden ADD COLUMN NeueSpalte varchar", "ALTER TABLE Kunden DROP COLUMN JahresBrutto"}) {
        SCOPED_TRACE(layout);
        restoreFiles();
        copyKdDbTo("kd_save.db.neu");
        runSql("kd_save.db.neu", QString::fromLatin1(layout));
        const QByteArray leftOver = fileBytes(data("kd_save.db.neu"));
        const Run run = start();
        ASSERT_TRUE(run.started);
        ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
        EXPECT_TRUE(run.texts[0].endsWith("Zelv Morvik! hat sie nicht gelöscht; sie ist aufbewahrt als:\n"
                                          + data("kd_save_abgebrochen.db")))
            << run.texts[0].toStdString();
        EXPECT_EQ(fileBytes(data("kd_save_abgebrochen.db")), leftOver);
        EXPECT_EQ(offersIn("kd_save.db"), 50) << "the backup is taken";
    }
}

// A backup whose offers cannot be counted may hold offers: beside a lost kd.db it is no
// first start, and no start replaces it.
TEST_F(Backups, ABackupWhoseOffersCannotBeCountedMayHoldOffers)
{
    QFile::remove(data("kd.db"));
    QFile::remove(data("kd_save2.db"));
    QFile::remove(data("kd_save.db"));
    {
        // A table Kunden whose rows the count by row id cannot reach.
        platform::Database odd;
        ASSERT_TRUE(odd.open(data("kd_save.db")));
        ASSERT_TRUE(odd.exec(QStringLiteral("CREATE TABLE Kunden(Name varchar PRIMARY KEY) WITHOUT ROWID; "
                                            "INSERT INTO Kunden VALUES ('Kundin 1'), ('Kundin 2'), ('Kundin 3')")));
    }
    stampBackups();
    const auto files = everyFile();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Run refused = start();
        EXPECT_FALSE(refused.started);
        ASSERT_EQ(refused.texts.size(), 1);
        EXPECT_TRUE(refused.texts[0].startsWith("Die Datenbankdatei \"kd.db\" fehlt.\nEine Sicherung kann aber noch "
                                                "gespeicherte Angebote enthalten."))
            << refused.texts[0].toStdString();
        EXPECT_TRUE(refused.texts[0].contains(
            "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, die Angebote ließen sich nicht zählen\n"))
            << refused.texts[0].toStdString();
        EXPECT_EQ(everyFile(), files) << "no kd.db made, no backup moved";
    }
}

// Each step of the rotation that fails, in turn: the message names the step and says, file
// by file, what the backups are now, with the system's words last; the files are what it
// says, and the next start loses none of them.
TEST_F(Backups, EachFailedStepOfTheRotationSaysWhatTheFilesAreNow)
{
    const QString keeping = QStringLiteral(" Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren und "
                                           "ersetzt sie deshalb nicht.");
    const QString moving = QStringLiteral("\"kd_save.db\" konnte nicht in \"kd_save2.db\" umbenannt werden.");
    const QString placing = QStringLiteral("Die neue Sicherung konnte nicht als \"kd_save.db\" abgelegt werden.");
    const QString movedOn = QStringLiteral("\"kd_save.db\": nicht mehr vorhanden; die Sicherung vom 16.12.2026, 09:12 Uhr "
                                           "ist jetzt \"kd_save2.db\"");
    const QString movedIn = QStringLiteral("\"kd_save2.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, bisher \"kd_save.db\"");
    const QString keptNewer = QStringLiteral("\"kd_save.db\": nicht mehr vorhanden; die beschädigte Datei ist für eine "
                                             "Rettung aufbewahrt als \"kd_save_defekt.db\"");
    const QString keptOlder = QStringLiteral("\"kd_save2.db\": nicht mehr vorhanden; die beschädigte Datei ist für eine "
                                             "Rettung aufbewahrt als \"kd_save2_defekt.db\"");
    enum Damaged { None, Newer, Older };
    struct Case {
        const char* name;
        Damaged damaged;
        std::function<bool(const QString&, const QString&, const QString&)> fails;
        QString message;
        std::map<QString, QString> now;  // name -> the file it held before ("" for a damaged one)
    };
    const auto place = renameOf("kd_save.db.neu", "kd_save.db");
    const auto move = renameOf("kd_save.db", "kd_save2.db");
    const Case cases[] = {
        {"the move", None, move, failedRotation(moving, newerIntact, olderIntact),
         {{"kd_save.db", "kd_save.db"}, {"kd_save2.db", "kd_save2.db"}}},
        {"placing the new copy", None, place, failedRotation(placing, movedOn, movedIn), {{"kd_save2.db", "kd_save.db"}}},
        {"keeping the damaged older one aside", Older, keepingAside("kd_save2.db"),
         failedRotation("Die Datei \"kd_save2.db\" ist beschädigt." + keeping, newerIntact, olderDamaged),
         {{"kd_save.db", "kd_save.db"}, {"kd_save2.db", ""}}},
        {"the move after the older one was kept aside", Older, move, failedRotation(moving, newerIntact, keptOlder),
         {{"kd_save.db", "kd_save.db"}, {"kd_save2_defekt.db", ""}}},
        {"placing the new copy after the older one was kept aside", Older, place,
         failedRotation(placing, movedOn,
                        movedIn + "; die beschädigte Datei, die hier lag, ist für eine Rettung aufbewahrt als "
                                  "\"kd_save2_defekt.db\""),
         {{"kd_save2.db", "kd_save.db"}, {"kd_save2_defekt.db", ""}}},
        {"keeping the damaged newer one aside", Newer, keepingAside("kd_save.db"),
         failedRotation("Die Datei \"kd_save.db\" ist beschädigt." + keeping, newerDamaged, olderIntact),
         {{"kd_save.db", ""}, {"kd_save2.db", "kd_save2.db"}}},
        {"placing the new copy after the newer one was kept aside", Newer, place,
         failedRotation(placing, keptNewer, olderIntact), {{"kd_save_defekt.db", ""}, {"kd_save2.db", "kd_save2.db"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        const char* damagedFile = c.damaged == Newer ? "kd_save.db" : "kd_save2.db";
        if (c.damaged != None) {
            zero(damagedFile, 2 * pageSize, 3000);
            stampBackups();
        }
        const QByteArray damaged = fileBytes(data(damagedFile));
        const Run failed = startFailing(c.fails);
        ASSERT_TRUE(failed.started);
        EXPECT_EQ(shown(failed.texts), shown({c.message}));
        auto expected = c.now;
        auto now = backupFiles();
        for (const auto& [name, was] : expected) {
            ASSERT_TRUE(now.count(name)) << name.toStdString() << " is missing";
            EXPECT_EQ(now[name], was.isEmpty() ? damaged : kept[was]) << name.toStdString();
            now.erase(name);
        }
        EXPECT_TRUE(now.empty()) << "no other file: " << now.begin()->first.toStdString();

        const Run next = start();
        ASSERT_TRUE(next.started);
        for (const QString& text : next.texts) {
            EXPECT_FALSE(text.startsWith("Datenbankfehler")) << text.toStdString();
        }
        EXPECT_EQ(offersIn("kd_save.db"), 50);
        if (c.damaged != None)
            expectKeptSomewhere(damaged);
        delete window();
    }
}

// A copy a killed start left that cannot be removed, or that the adviser cannot read (it may
// be complete): the start still takes its backup. The one that cannot be removed stays as it
// is until a later start can, the unreadable one is kept aside under a name of its own; the
// message says which and where, and asks about read rights only where they are the cause.
TEST_F(Backups, ALeftOverCopyThatCannotBeRemovedOrReadNeverStopsTheBackup)
{
    leaveUnfinishedCopy("kd_save.db.neu");
    const QByteArray copy = fileBytes(data("kd_save.db.neu"));
    const QByteArray journal = fileBytes(data("kd_save.db.neu-journal"));
    const Run run = startFailing([](const QString& kind, const QString& from, const QString&) {
        return kind == QLatin1String("remove") && from.endsWith(QLatin1String("kd_save.db.neu"));
    });
    ASSERT_TRUE(run.started);
    EXPECT_EQ(shown(run.texts),
              shown({"Die unfertige Sicherung \"kd_save.db.neu\" eines abgebrochenen Starts lässt sich nicht entfernen. "
                     "Sie enthält nichts, was nicht auch in \"kd.db\" steht. Zelv Morvik! versucht es beim nächsten "
                     "Start wieder.\n\nTechnische Angabe: "
                     + ioError()}));
    EXPECT_EQ(fileBytes(data("kd_save.db.neu")), copy);
    EXPECT_EQ(fileBytes(data("kd_save.db.neu-journal")), journal);
    EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save.db"]);
    EXPECT_EQ(offersIn("kd_save.db"), 50) << "the backup is taken under another name, then placed";
    EXPECT_FALSE(platform::present(data("kd_save.db.neu2")));
    const Run next = start();
    EXPECT_TRUE(next.texts.isEmpty()) << next.texts.join(" | ").toStdString();
    EXPECT_FALSE(platform::present(data("kd_save.db.neu")));
    EXPECT_FALSE(platform::present(data("kd_save.db.neu-journal")));

    restoreFiles();
    writeFile(data("kd_save.db.neu"), kept["kd.db"]);
    setTaken("kd_save.db.neu", QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    makeUnreadable("kd_save.db.neu");
    const Run adviser = startAsAdviser();
    ASSERT_TRUE(adviser.started);
    EXPECT_EQ(shown(adviser.texts),
              shown({"Zelv Morvik! hat keine Berechtigung, die Datei \"kd_save.db.neu\" zu lesen oder zu ändern.\nSie "
                     "ist eine Sicherung vom 17.12.2026, 07:45 Uhr, die ein abgebrochener Start hinterlassen hat, und "
                     "kann noch Angebote enthalten. Zelv Morvik! hat sie nicht gelöscht; sie ist aufbewahrt als:\n"
                     + data("kd_save_abgebrochen.db") + "\n\nTechnische Angabe: unable to open database file"}));
    EXPECT_EQ(fileBytes(data("kd_save_abgebrochen.db")), kept["kd.db"]);
    EXPECT_FALSE(platform::present(data("kd_save.db.neu")));
    EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save.db"]);
    EXPECT_EQ(offersIn("kd_save.db"), 50);
}

// The copy itself cannot be made: a data folder the adviser may not write to, a full disk, a
// disk without a free entry for one more file. The folder holds the lock a crash or a power
// cut left, which keeps no start from going on. The message names the damaged kd_save.db and
// where it is, and calls the disk what it is; no file changes.
TEST_F(Backups, ACopyThatCannotBeMadeNamesTheDamagedBackupAndTheDisk)
{
    zero("kd_save.db", 2 * pageSize, 3000);
    stampBackups();
    delete window();
    writeFile(data("zelvmorvik.lock"), lockLeftByAKilledRun(tempDir.path() + QStringLiteral("/abgebrochen")));
    const auto files = backupFiles();
    const QString report = tempDir.path() + QStringLiteral("/start.report");
    const QString lines = newerDamaged + "\n" + olderIntact;

    // As the adviser, with the data folder read-only.
    if (geteuid() == 0) {
        ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0555), 0);
        const Run run = startAsAdviser();
        ::chmod(QFile::encodeName(folder()).constData(), 0755);
        EXPECT_TRUE(run.started);
        EXPECT_EQ(shown(run.texts),
                  shown({failedRotation("Die Datei \"kd_save.db.neu\" lässt sich nicht öffnen. Vielleicht fehlt sie, ist "
                                        "ein Ordner, oder ihr Ordner darf nicht gelesen oder beschrieben werden.",
                                        newerDamaged, olderIntact, QStringLiteral("unable to open database file"))}));
        EXPECT_EQ(backupFiles(), files);
    }

    // On a disk of its own, full or without free entries, in a mount namespace of the probe's.
    const QString copyOut = tempDir.path() + QStringLiteral("/danach");
    const QString source = tempDir.path() + QStringLiteral("/vorher");
    copyFilesKeepingTimes(folder(), source);
    const int entries = int(QDir(source).entryList(QDir::Files).size());
    struct Disk {
        const char* name;
        DiskOfItsOwn disk;
        QString why;
        QString words;
    };
    const Disk disks[] = {
        {"full", {QStringLiteral("size=%1").arg(bytesOfFiles(source) + 512 * 1024), true},
         "Der Datenträger ist voll: die Datei \"kd_save.db.neu\" kann nicht angelegt werden oder nicht weiter wachsen.",
         "database or disk is full"},
        {"without free entries", {QStringLiteral("nr_inodes=%1").arg(entries + 1), false},
         "Auf dem Datenträger ist kein Eintrag für eine weitere Datei mehr frei (keine freien Inodes), auch wenn noch "
         "Speicherplatz frei sein mag: die Datei \"kd_save.db.neu\" kann nicht angelegt werden.",
         "unable to open database file"},
    };
    for (const Disk& d : disks) {
        SCOPED_TRACE(d.name);
        // A machine that gives no mount namespace or tmpfs says so, and this part is left out.
        const auto run = runStartProbeOnDisk(d.disk, tempDir.path(), folder(), source, copyOut, report);
        if (!run)
            GTEST_SKIP() << "no tmpfs in a mount namespace here";
        ASSERT_TRUE(run->reported) << run->output.toStdString();
        EXPECT_TRUE(run->started);
        EXPECT_EQ(shown(run->texts), shown({failedRotation(d.why, newerDamaged, olderIntact, d.words)}));
        for (const auto& [name, bytes] : files) {
            EXPECT_EQ(fileBytes(copyOut + "/" + name), bytes) << name.toStdString();
        }
        EXPECT_FALSE(QFile::exists(copyOut + "/kd_save.db.neu"));
    }
}

// Another program puts a file at the name a damaged file is about to be kept under, just
// before the rename: that file stays as it is, the damaged one takes the next free name, and
// the message gives that name.
TEST_F(Backups, ANameTakenMeanwhileIsNeverReplaced)
{
    const QByteArray garbage = QByteArray("kein sv\n").repeated(500);
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* file;
        const char* taken;
        const char* next;
    };
    const Case cases[] = {
        {"a damaged kd_save.db", [&] { zero("kd_save.db", 2 * pageSize, 3000); }, "kd_save.db", "kd_save_defekt.db",
         "kd_save_defekt2.db"},
        {"a damaged kd_save2.db", [&] { zero("kd_save2.db", 2 * pageSize, 3000); }, "kd_save2.db", "kd_save2_defekt.db",
         "kd_save2_defekt2.db"},
        {"a damaged left-over copy",
         [&] {
             writeFile(data("kd_save.db.neu"), kept["kd.db"]);
             zero("kd_save.db.neu", 2 * pageSize, 3000);
         },
         "kd_save.db.neu", "kd_save_abgebrochen_defekt.db", "kd_save_abgebrochen_defekt2.db"},
        {"a left-over copy with an offer of its own",
         [&] {
             saveAnOfferOnlyKdDbHolds(QStringLiteral("Kundin 51"));
             copyKdDbTo("kd_save.db.neu");
             writeFile(data("kd.db"), kept["kd.db"]);
         },
         "kd_save.db.neu", "kd_save_abgebrochen.db", "kd_save_abgebrochen2.db"},
        {"a damaged sv.db", [&] { writeFile(data("sv.db"), garbage); }, "sv.db", "sv_defekt.db", "sv_defekt2.db"},
    };
    const QByteArray theirs = QByteArrayLiteral("eine Datei eines anderen Programms");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        c.damage();
        stampBackups();
        const QByteArray damaged = fileBytes(data(c.file));
        bool planted = false;
        const Run run = startFailing([&](const QString& kind, const QString&, const QString& to) {
            if (!planted && kind == QLatin1String("rename") && QFileInfo(to).fileName() == QLatin1String(c.taken)) {
                writeFile(to, theirs);
                planted = true;
            }
            return false;
        });
        ASSERT_TRUE(run.started);
        ASSERT_TRUE(planted);
        EXPECT_EQ(fileBytes(data(c.taken)), theirs) << "the other program's file stays";
        EXPECT_EQ(fileBytes(data(c.next)), damaged) << "kept under the next free name";
        EXPECT_TRUE(run.texts.join(u'\n').contains(data(c.next))) << shown(run.texts);
        EXPECT_FALSE(run.texts.join(u'\n').contains(data(c.taken))) << shown(run.texts);
        QFile::remove(data("sv_defekt.db"));
        QFile::remove(data("sv_defekt2.db"));
    }
}

// Every name a damaged kd_save.db could be kept under is taken: the message says so in German,
// with no words of the program's own as a technical line, and nothing is replaced.
TEST_F(Backups, WithoutAFreeNameTheMessageSaysSoInGerman)
{
    zero("kd_save.db", 2 * pageSize, 3000);
    stampBackups();
    for (int n = 1; n <= 999; ++n)
        writeFile(data(n == 1 ? QStringLiteral("kd_save_defekt.db") : QStringLiteral("kd_save_defekt%1.db").arg(n)), "belegt");
    const auto files = backupFiles();
    const Run run = start();
    ASSERT_TRUE(run.started);
    EXPECT_EQ(shown(run.texts),
              shown({"Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. Die Datei \"kd_save.db\" "
                     "ist beschädigt. Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren, weil jeder "
                     "Name von \"kd_save_defekt.db\" bis \"kd_save_defekt999.db\" schon vergeben ist, und ersetzt sie "
                     "deshalb nicht. \"kd.db\" selbst ist unbeschädigt.\n\nOrdner:\n"
                     + folder() + "\n\nSicherungen jetzt:\n" + newerDamaged + "\n" + olderIntact}));
    EXPECT_EQ(backupFiles(), files);
}

// A step goes otherwise than the rotation planned (another program removes or replaces a file
// while it runs): the message says what each file is afterwards, never what the plan said.
TEST_F(Backups, TheMessageSaysWhatTheFilesAreAfterTheSteps)
{
    struct Case {
        const char* name;
        bool damagedNewer;
        std::function<bool(const QString&, const QString&, const QString&)> meanwhile;
        std::function<void(const QString&)> check;
    };
    const auto before = [](const char* from, const char* to, std::function<void()> act, bool fail) {
        return [=](const QString& kind, const QString& a, const QString& b) {
            if (kind != QLatin1String("rename") || QFileInfo(a).fileName() != QLatin1String(from)
                || QFileInfo(b).fileName() != QLatin1String(to))
                return false;
            act();
            return fail;
        };
    };
    const Case cases[] = {
        {"kd_save2.db removed while the new copy is placed beside the kept kd_save.db", true,
         before("kd_save.db.neu", "kd_save.db", [&] { QFile::remove(data("kd_save2.db")); }, false),
         [&](const QString& text) {
             EXPECT_FALSE(text.contains("bleibt, wie sie war")) << text.toStdString();
             EXPECT_TRUE(text.contains("\n\nSicherungen jetzt:\n\"kd_save.db\" vom ")) << text.toStdString();
             EXPECT_TRUE(text.contains(": unbeschädigt, die neue Sicherung; die beschädigte")) << text.toStdString();
             EXPECT_TRUE(text.contains("; die beschädigte Datei, die hier lag, ist für eine Rettung aufbewahrt als "
                                       "\"kd_save_defekt.db\"\n\"kd_save2.db\": nicht mehr vorhanden"))
                 << text.toStdString();
         }},
        {"kd_save.db removed while the move fails", false,
         before("kd_save.db", "kd_save2.db", [&] { QFile::remove(data("kd_save.db")); }, true),
         [&](const QString& text) {
             EXPECT_TRUE(text.contains("Sicherungen jetzt:\n\"kd_save.db\": nicht mehr vorhanden\n" + olderIntact))
                 << text.toStdString();
         }},
        {"kd_save2.db replaced while the new copy cannot be placed", false,
         before("kd_save.db.neu", "kd_save.db",
                [&] {
                    QFile::remove(data("kd_save2.db"));
                    writeFile(data("kd_save2.db"), {});
                },
                true),
         [&](const QString& text) {
             EXPECT_TRUE(text.contains("Sicherungen jetzt:\n\"kd_save.db\": nicht mehr vorhanden\n\"kd_save2.db\" vom "))
                 << text.toStdString();
             EXPECT_TRUE(text.contains(": leer (0 Byte)\n\nTechnische Angabe: ")) << text.toStdString();
             EXPECT_FALSE(text.contains("bisher")) << text.toStdString();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        if (c.damagedNewer) {
            zero("kd_save.db", 2 * pageSize, 3000);
            stampBackups();
        }
        const Run run = startFailing(c.meanwhile);
        ASSERT_TRUE(run.started);
        ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
        c.check(run.texts[0]);
    }
}

// While the new copy is being taken, a backup changes: each is looked at again just before it
// moves, so a damaged one is kept aside and never moved over the other, and one that became
// a link or a folder is never moved.
TEST_F(Backups, EachBackupIsLookedAtAgainWhenTheCopyIsTaken)
{
    struct Case {
        const char* name;
        std::function<void()> meanwhile;
        std::function<void(const Run&)> check;
    };
    QByteArray damaged;
    const auto damage = [&](const char* file) {
        zero(file, 2 * pageSize, 3000);
        damaged = fileBytes(data(file));
    };
    const Case cases[] = {
        {"kd_save.db damaged",
         [&] { damage("kd_save.db"); },
         [&](const Run& run) {
             ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
             EXPECT_TRUE(run.texts[0].startsWith("Die Datei \"kd_save.db\" ist beschädigt.\nZelv Morvik! hat die neue "
                                                 "Sicherung von \"kd.db\" als \"kd_save.db\" abgelegt; die ältere "
                                                 "Sicherung \"kd_save2.db\" bleibt, wie sie war."))
                 << run.texts[0].toStdString();
             EXPECT_EQ(fileBytes(data("kd_save_defekt.db")), damaged);
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]) << "the older backup stays";
         }},
        {"kd_save2.db damaged",
         [&] { damage("kd_save2.db"); },
         [&](const Run& run) {
             ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
             EXPECT_TRUE(run.texts[0].startsWith("Die Datei \"kd_save2.db\" ist beschädigt.")) << run.texts[0].toStdString();
             EXPECT_EQ(fileBytes(data("kd_save2_defekt.db")), damaged);
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save.db"]);
         }},
        {"kd_save.db replaced by a link",
         [&] {
             QFile::remove(data("kd_save.db"));
             ASSERT_TRUE(QFile::link(data("kd_save2.db"), data("kd_save.db")));
         },
         [&](const Run& run) {
             ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
             EXPECT_TRUE(run.texts[0].contains("\"kd_save.db\" ist keine Sicherung, sondern eine Verknüpfung auf:\n"))
                 << run.texts[0].toStdString();
             EXPECT_EQ(stateOf("kd_save.db"), "-> " + data("kd_save2.db").toUtf8());
             EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);
         }},
        {"kd_save2.db replaced by a folder",
         [&] {
             QFile::remove(data("kd_save2.db"));
             ASSERT_TRUE(QDir().mkpath(data("kd_save2.db")));
         },
         [&](const Run& run) {
             ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
             EXPECT_TRUE(run.texts[0].contains("\"kd_save2.db\" ist keine Sicherung, sondern ein Ordner."))
                 << run.texts[0].toStdString();
             EXPECT_EQ(fileBytes(data("kd_save.db")), kept["kd_save.db"]);
             EXPECT_TRUE(QFileInfo(data("kd_save2.db")).isDir());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        const QString copy = data("kd_save.db.neu");
        bool changed = false;
        Run run;
        {
            const sqlitefiles::Listening listening([&](sqlitefiles::Event e, const char* path) {
                if (!changed && e == sqlitefiles::Event::Write && QString::fromLocal8Bit(path) == copy) {
                    changed = true;
                    c.meanwhile();
                }
            });
            run = start();
        }
        ASSERT_TRUE(changed);
        ASSERT_TRUE(run.started);
        c.check(run);
        EXPECT_FALSE(platform::present(copy));
        EXPECT_FALSE(platform::present(copy + "-journal"));
    }
}

// Files earlier starts kept aside under names of their own (a damaged backup, a left-over
// copy with offers of its own, one cut off, with their numbers), and kd.db damaged since: the
// refusal lists each with its state and offers among the backups by their times, and leads
// back to the newest intact one, which holds an offer no backup holds; following it brings
// every offer back, and each kept file stays as it was.
TEST_F(Backups, TheRefusalListsEveryFileAStartKeptAside)
{
    saveAnOfferOnlyKdDbHolds(QStringLiteral("Kundin 51"));
    copyKdDbTo("kd_save_abgebrochen.db");
    const QByteArray withTheNewest = fileBytes(data("kd_save_abgebrochen.db"));
    restoreFiles();
    writeFile(data("kd_save_abgebrochen.db"), withTheNewest);
    setTaken("kd_save_abgebrochen.db", QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    leaveUnfinishedCopy(QStringLiteral("kd_save_unfertig.db"));
    setTaken("kd_save_unfertig.db", QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    const struct {
        const char* name;
        int day;
    } damagedKept[] = {{"kd_save_defekt.db", 14}, {"kd_save_Rerorg_abgebrochen_defekt.db", 13}, {"kd_save2_defekt2.db", 10}};
    for (const auto& d : damagedKept) {
        writeFile(data(d.name), kept["kd_save.db"]);
        zero(d.name, 2 * pageSize, 3000);
        setTaken(d.name, QDateTime(QDate(2026, 12, d.day), QTime(8, 0)));
    }
    const auto keptFiles = backupFiles();
    zero("kd.db", (pages / 2) * pageSize + 500, 3000);

    const QString message = refusedTwiceAlike();
    EXPECT_TRUE(message.contains(
        "\n\nSicherungen:\n"
        "\"kd_save_abgebrochen.db\" vom 17.12.2026, 07:45 Uhr: unbeschädigt, 51 Angebote\n"
        "\"kd_save_unfertig.db\" vom 16.12.2026, 10:00 Uhr: unfertig, mit ihrem Protokoll \"kd_save_unfertig.db-journal\"\n"
        "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote\n"
        "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote\n"
        "\"kd_save_defekt.db\" vom 14.12.2026, 08:00 Uhr: beschädigt\n"
        "\"kd_save_Rerorg_abgebrochen_defekt.db\" vom 13.12.2026, 08:00 Uhr: beschädigt\n"
        "\"kd_save2_defekt2.db\" vom 10.12.2026, 08:00 Uhr: beschädigt\n\n"
        "\"kd_save_defekt.db\", \"kd_save_Rerorg_abgebrochen_defekt.db\" und \"kd_save2_defekt2.db\" sind beschädigt, "
        "können aber noch Angebote enthalten: Zelv Morvik! hat alle für eine Rettung unter diesen Namen aufbewahrt und "
        "löscht sie nicht. Lassen Sie alle retten.\n"))
        << message.toStdString();
    EXPECT_TRUE(message.contains("So holen Sie den Stand vom 17.12.2026, 07:45 Uhr zurück:\n"
                                 "1. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um (für eine spätere Rettung).\n"
                                 "2. Kopieren Sie \"kd_save_abgebrochen.db\" nach \"kd.db\".\n"))
        << message.toStdString();

    delete window();
    followTheWayBack(message);
    const Run back = start();
    ASSERT_TRUE(back.started);
    EXPECT_TRUE(back.texts.isEmpty()) << shown(back.texts);
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 51"));
    EXPECT_EQ(offersIn("kd.db"), 51);
    delete window();
    for (const auto& [name, bytes] : keptFiles)
        if (name != QLatin1String("kd_save.db") && name != QLatin1String("kd_save2.db")) {
            EXPECT_EQ(fileBytes(data(name)), bytes) << name.toStdString() << " stays as it was";
        }
}

// kd.db lost (missing, emptied, without its rows) while no backup of a start is left, beside
// a copy before a migration (in the layout before it) or a kd.db an earlier way back renamed
// for a rescue, holding every offer: the start makes no new kd.db but lists that file with
// its offers and leads back to it; following the words brings every offer back, and the
// file stays as it was. A damaged kd.db kept for a rescue is no reason to refuse: the way back
// that had it renamed promised a new kd.db. Beside a backup with offers it is listed once, as
// kept for a rescue, and asks nothing of the adviser.
TEST_F(Backups, ALostKdDbBesideACopyBeforeAMigrationOrAKdDbKeptForARescueIsRefused)
{
    const struct {
        const char* name;
        std::function<void()> lose;
    } losses[] = {
        {"missing", [&] { QFile::remove(data("kd.db")); }},
        {"emptied", [&] { writeFile(data("kd.db"), {}); }},
        {"without its rows", [&] { runSql("kd.db", QStringLiteral("DELETE FROM Kunden")); }},
    };
    for (const char* file : {"kd_save_Rerorg.db", "kd_save_Rerorg2.db", "kd_defekt.db", "kd_defekt2.db"})
        for (const auto& loss : losses) {
            SCOPED_TRACE(std::string(file) + ", kd.db " + loss.name);
            restoreFiles();
            copyKdDbTo(file);
            if (QByteArray(file).startsWith("kd_save_Rerorg")) {
                runSql(file, QStringLiteral("UPDATE Kunden SET DBVersion = '9'"));
                runSql(file, QStringLiteral("ALTER TABLE Kunden DROP COLUMN KVZProG"));
            }
            setTaken(file, QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
            const QByteArray bytes = fileBytes(data(file));
            QFile::remove(data("kd_save.db"));
            QFile::remove(data("kd_save2.db"));
            loss.lose();
            const QString message = refusedTwiceAlike();
            const QString name = QString::fromLatin1(file);
            EXPECT_TRUE(message.contains("\n\nSicherungen:\n\"kd_save.db\": nicht vorhanden\n\"kd_save2.db\": nicht "
                                         "vorhanden\n\""
                                         + name + "\" vom 14.12.2026, 08:00 Uhr: unbeschädigt, 50 Angebote\n\n"))
                << message.toStdString();
            EXPECT_TRUE(message.contains("So holen Sie den Stand vom 14.12.2026, 08:00 Uhr zurück:\n"))
                << message.toStdString();
            EXPECT_TRUE(message.contains(". Kopieren Sie \"" + name + "\" nach \"kd.db\".\n")) << message.toStdString();
            delete window();
            followTheWayBack(message);
            expectEveryOfferBack();
            delete window();
            EXPECT_EQ(fileBytes(data(file)), bytes) << "it stays as it was";
        }

    for (const bool besideABackup : {false, true}) {
        SCOPED_TRACE(besideABackup ? "beside kd_save.db with offers" : "alone");
        restoreFiles();
        writeFile(data("kd_defekt.db"), kept["kd.db"]);
        zero("kd_defekt.db", 2 * pageSize, 3000);
        setTaken("kd_defekt.db", QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        const QByteArray damaged = fileBytes(data("kd_defekt.db"));
        for (const char* file : {"kd.db", "kd_save.db", "kd_save2.db"})
            if (!besideABackup || QByteArray(file) != "kd_save.db")
                QFile::remove(data(file));
        if (besideABackup) {
            const QString message = refusedTwiceAlike();
            EXPECT_TRUE(message.contains("\n\nSicherungen:\n\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote\n"
                                         "\"kd_save2.db\": nicht vorhanden\n"
                                         "\"kd_defekt.db\" vom 14.12.2026, 08:00 Uhr: beschädigt, für eine Rettung aufbewahrt\n\n"
                                         "So holen Sie den Stand vom 16.12.2026, 09:12 Uhr zurück:\n"
                                         "1. Kopieren Sie \"kd_save.db\" nach \"kd.db\".\n"))
                << message.toStdString();
            EXPECT_EQ(message.count(QStringLiteral("\"kd_defekt.db\"")), 1) << message.toStdString();
            delete window();
            followTheWayBack(message);
            expectEveryOfferBack();
        } else {
            const Run first = start();
            EXPECT_TRUE(first.started);
            EXPECT_EQ(shown(first.texts), "");
            EXPECT_EQ(offersIn("kd.db"), 0) << "a new kd.db, as the way back promised";
        }
        delete window();
        EXPECT_EQ(fileBytes(data("kd_defekt.db")), damaged) << "kept for a rescue as it was";
    }
}

// On a disk that offers neither a rename that never replaces nor hard links, what a start
// keeps aside is kept all the same (a damaged backup, a left-over copy with offers of its own,
// a copy cut off beside an untrusted kd.db with its journal), under the first free name: a
// name taken stays as it is.
TEST_F(Backups, OnADiskWithoutLinksWhatIsDamagedIsStillKeptAside)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        const char* from;
        const char* keptAs;
        const char* said;  // how the message begins
    };
    const QByteArray earlier = "eine früher aufbewahrte Sicherung";
    const Case cases[] = {
        {"a damaged backup", [&] { zero("kd_save.db", 2 * pageSize, 3000); }, "kd_save.db", "kd_save_defekt.db",
         "Die Datei \"kd_save.db\" ist beschädigt.\nZelv Morvik! hat die neue Sicherung von \"kd.db\" als "
         "\"kd_save.db\" abgelegt; die ältere Sicherung \"kd_save2.db\" bleibt, wie sie war. Die beschädigte Datei ist "
         "für eine Rettung aufbewahrt als:\n"},
        {"a damaged backup beside one kept before",
         [&] {
             zero("kd_save.db", 2 * pageSize, 3000);
             writeFile(data("kd_save_defekt.db"), earlier);
         },
         "kd_save.db", "kd_save_defekt2.db", "Die Datei \"kd_save.db\" ist beschädigt."},
        {"a left-over copy with an offer of its own",
         [&] {
             copyKdDbTo("kd_save.db.neu");
             runSql("kd_save.db.neu", QStringLiteral("UPDATE Kunden SET intern1 = 'Nur in der Kopie' WHERE ROWID = 3"));
         },
         "kd_save.db.neu", "kd_save_abgebrochen.db", "\"kd_save.db.neu\" vom "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        c.prepare();
        const QByteArray before = fileBytes(data(c.from));
        const disk::WithoutLinks disk;
        const Run run = start();
        ASSERT_TRUE(run.started);
        EXPECT_GT(disk.refused(), 0);
        ASSERT_EQ(run.texts.size(), 1) << shown(run.texts);
        EXPECT_TRUE(run.texts[0].startsWith(QString::fromUtf8(c.said))) << run.texts[0].toStdString();
        EXPECT_TRUE(run.texts[0].contains("aufbewahrt als:\n" + data(c.keptAs))) << run.texts[0].toStdString();
        EXPECT_EQ(fileBytes(data(c.keptAs)), before) << "kept byte for byte";
        if (platform::present(data("kd_save_defekt2.db"))) {
            EXPECT_EQ(fileBytes(data("kd_save_defekt.db")), earlier) << "a name taken is never replaced";
        }
        EXPECT_EQ(offersIn("kd_save.db"), 50) << "the backup is taken";
    }

    // Beside an untrusted kd.db, a copy cut off goes aside with its journal.
    restoreFiles();
    leaveUnfinishedCopy(QStringLiteral("kd_save.db.neu"));
    const QByteArray copy = fileBytes(data("kd_save.db.neu"));
    const QByteArray journal = fileBytes(data("kd_save.db.neu-journal"));
    zero("kd.db", (pages / 2) * pageSize + 500, 3000);
    {
        const disk::WithoutLinks disk;
        const Run refused = start();
        ASSERT_FALSE(refused.started);
        EXPECT_GT(disk.refused(), 0);
    }
    EXPECT_EQ(fileBytes(data("kd_save_unfertig.db")), copy);
    EXPECT_EQ(fileBytes(data("kd_save_unfertig.db-journal")), journal);

    // The call itself: onto a name that is taken it fails as taken and changes neither file.
    const disk::WithoutLinks disk;
    writeFile(data("eins"), "eins");
    writeFile(data("zwei"), "zwei");
    const platform::FileResult renamed = platform::fileOps().renameNoReplace(data("eins"), data("zwei"));
    EXPECT_FALSE(renamed);
    EXPECT_TRUE(renamed.taken);
    EXPECT_EQ(fileBytes(data("eins")), "eins");
    EXPECT_EQ(fileBytes(data("zwei")), "zwei");
    EXPECT_TRUE(platform::fileOps().renameNoReplace(data("eins"), data("drei")));
    EXPECT_EQ(fileBytes(data("drei")), "eins");
    EXPECT_FALSE(platform::present(data("eins")));
}

// A journal at a backup's name without its database (another program had the backup open
// and ended abruptly, and the backup went since): before a copy takes that name the journal is
// kept aside under a free name, byte for byte, and named; the backup is taken as usual, and a
// program that opens it afterwards finds every offer. When the journal cannot be kept aside,
// no copy is placed beside it.
TEST_F(Backups, AJournalAtABackupsNameIsKeptAsideBeforeACopyTakesIt)
{
    const auto strayKept = [&](const char* backup, const char* keptAs) {
        const QString name = QString::fromLatin1(backup);
        return "Neben \"" + name + "\" lag das Protokoll \"" + name
               + "-journal\", das zu keiner Sicherung dort gehört; vielleicht hatte ein anderes Programm eine Sicherung "
                 "geöffnet und wurde abgebrochen. Mit einer Sicherung unter diesem Namen hätte das nächste Programm, das "
                 "sie öffnet, dieses Protokoll in sie zurückgeschrieben und sie damit unbrauchbar gemacht. Zelv Morvik! "
                 "hat es deshalb umbenannt und nicht gelöscht; es ist aufbewahrt als:\n"
               + data(keptAs);
    };
    // Offers as a program reads them that opens the file for writing, as a rescue tool does:
    // a journal beside it would be rolled back into it first.
    const auto offersOpenedForWriting = [&](const char* file) -> qint64 {
        platform::Database db;
        if (!db.open(data(file), platform::Database::OpenMode::Existing))
            return -1;
        const auto rs = db.select(QStringLiteral("SELECT count(*) FROM Kunden WHERE ROWID NOT IN (1, 2)"));
        return rs ? rs->value(0, 0).toLongLong() : -1;
    };
    struct Case {
        const char* name;
        const char* backup;  // whose journal stays without it
        const char* keptAs;
        bool nameTaken;      // a journal kept by a start before holds the first name
    };
    const Case cases[] = {
        {"kd_save.db gone, its journal left", "kd_save.db", "kd_save_protokoll.db-journal", false},
        {"kd_save2.db gone, its journal left", "kd_save2.db", "kd_save2_protokoll.db-journal", false},
        {"the first free name taken", "kd_save.db", "kd_save_protokoll2.db-journal", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        leaveUnfinishedCopy(QString::fromLatin1(c.backup));
        QFile::remove(data(c.backup));
        const QString strayPath = data(c.backup) + "-journal";
        const QByteArray stray = fileBytes(strayPath);
        if (c.nameTaken)
            writeFile(data("kd_save_protokoll.db-journal"), "ein früher aufbewahrtes Protokoll");
        const Run run = start();
        ASSERT_TRUE(run.started);
        EXPECT_EQ(shown(run.texts), shown({strayKept(c.backup, c.keptAs)}));
        EXPECT_EQ(fileBytes(data(c.keptAs)), stray) << "kept byte for byte";
        EXPECT_FALSE(platform::present(strayPath));
        if (c.nameTaken) {
            EXPECT_EQ(fileBytes(data("kd_save_protokoll.db-journal")), "ein früher aufbewahrtes Protokoll");
        }
        delete window();
        EXPECT_EQ(offersOpenedForWriting("kd_save.db"), 50);
        EXPECT_EQ(offersOpenedForWriting("kd_save2.db"), 50);
        const Run next = start();
        EXPECT_TRUE(next.texts.isEmpty()) << shown(next.texts);
        EXPECT_EQ(fileBytes(data(c.keptAs)), stray) << "never deleted";
    }

    // A damaged backup is never kept aside beside a journal either: it takes the next name.
    restoreFiles();
    zero("kd_save.db", 2 * pageSize, 3000);
    const QByteArray damaged = fileBytes(data("kd_save.db"));
    writeFile(data("kd_save_defekt.db-journal"), QByteArray(512, '\x01'));
    const Run aside = start();
    ASSERT_TRUE(aside.started);
    ASSERT_EQ(aside.texts.size(), 1) << shown(aside.texts);
    EXPECT_TRUE(aside.texts[0].contains("aufbewahrt als:\n" + data("kd_save_defekt2.db"))) << aside.texts[0].toStdString();
    EXPECT_EQ(fileBytes(data("kd_save_defekt2.db")), damaged);
    EXPECT_FALSE(platform::present(data("kd_save_defekt.db")));
    EXPECT_EQ(fileBytes(data("kd_save_defekt.db-journal")), QByteArray(512, '\x01'));

    // The journal cannot be renamed: the new copy is not placed beside it.
    restoreFiles();
    leaveUnfinishedCopy(QStringLiteral("kd_save.db"));
    QFile::remove(data("kd_save.db"));
    const QByteArray stray = fileBytes(data("kd_save.db-journal"));
    const Run refused = startFailing([](const QString& kind, const QString& from, const QString&) {
        return kind == QLatin1String("rename") && from.endsWith(QLatin1String("kd_save.db-journal"));
    });
    ASSERT_TRUE(refused.started);
    EXPECT_EQ(shown(refused.texts),
              shown({failedRotation("Neben \"kd_save.db\" lag das Protokoll \"kd_save.db-journal\", das zu keiner "
                                    "Sicherung dort gehört; vielleicht hatte ein anderes Programm eine Sicherung geöffnet "
                                    "und wurde abgebrochen. Zelv Morvik! konnte es nicht unter einem eigenen Namen "
                                    "aufbewahren und legt deshalb keine Sicherung daneben ab.",
                                    "\"kd_save.db\": nicht vorhanden", olderIntact)}));
    EXPECT_FALSE(platform::present(data("kd_save.db")));
    EXPECT_EQ(fileBytes(data("kd_save.db-journal")), stray);
    EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);
    EXPECT_FALSE(platform::present(data("kd_save.db.neu")));
}

// A backup with a journal beside it of a change that never ended (another program wrote to
// it): a read-only look cannot take the change back, and no start changes it. The start says
// what it is, without calling it write-protected or asking about rights, and moves nothing.
TEST_F(Backups, ABackupWithAnUnfinishedChangeIsNeverTouched)
{
    for (const char* file : {"kd_save.db", "kd_save2.db"}) {
        SCOPED_TRACE(file);
        restoreFiles();
        QFile::remove(data(file));
        leaveUnfinishedCopy(QString::fromLatin1(file));
        const auto files = backupFiles();
        const Run run = start();
        ASSERT_TRUE(run.started);
        EXPECT_EQ(shown(run.texts),
                  shown({"Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. Neben \""
                         + QString::fromLatin1(file) + "\" liegt ihr Protokoll \"" + QString::fromLatin1(file)
                         + "-journal\" einer Änderung, die nicht zu Ende kam. Zelv Morvik! nimmt sie nicht zurück und "
                           "verändert diese Sicherung nicht. Die bisherigen Sicherungen bleiben, wie sie waren. \"kd.db\" "
                           "selbst ist unbeschädigt.\nLassen Sie beide Dateien zusammen retten, oder verschieben Sie sie "
                           "zusammen in einen anderen Ordner:\n"
                         + data(file) + "\n\nTechnische Angabe: attempt to write a readonly database"}));
        EXPECT_EQ(backupFiles(), files) << "nothing moved, nothing replaced";
    }
}

}  // namespace
