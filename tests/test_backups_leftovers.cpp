// What starts that ended early left at the places of their new copies: beside a kd.db the
// start does not trust, a copy cut off is kept aside with its journal and a damaged complete
// copy is named; beside an intact kd.db, a damaged one is kept aside, and what is no plain
// file is described as at a backup's name while the backup is still taken.
#include <sys/stat.h>

#include "support/BackupsTest.h"

namespace {

class LeftOverCopies : public Backups {
protected:
    // A kd.db whose newest offer only it holds, and the copy a start cut off at `file`.
    void cutOffCopyBesideAnOfferOnlyKdDbHolds(const char* file)
    {
        saveAnOfferOnlyKdDbHolds(QStringLiteral("Kundin 51"));
        stampBackups();
        leaveUnfinishedCopy(QString::fromLatin1(file));
        setTaken(file, QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    }

    static inline const QString bothListed = QStringLiteral(
        "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote\n"
        "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote");
};

// A start ended inside its copy, and kd.db is damaged since: the copy may hold an offer no
// other file holds. The refusal keeps it aside with its journal under a name of its own,
// byte for byte, and lists it; no later start deletes it, also once the way back gave an
// intact kd.db again. The same for the copy before a migration.
TEST_F(LeftOverCopies, ACopyCutOffBesideAnUntrustedKdDbIsKeptAsideWithItsJournal)
{
    struct Case {
        const char* left;
        const char* kept;
    };
    for (const Case& c : {Case{"kd_save.db.neu", "kd_save_unfertig.db"},
                          Case{"kd_save_Rerorg.db.neu", "kd_save_Rerorg_unfertig.db"}}) {
        SCOPED_TRACE(c.left);
        restoreFiles();
        cutOffCopyBesideAnOfferOnlyKdDbHolds(c.left);
        const QString left = QString::fromLatin1(c.left);
        const QString keptAs = QString::fromLatin1(c.kept);
        const QByteArray copy = fileBytes(data(left));
        const QByteArray journal = fileBytes(data(left + "-journal"));
        zero("kd.db", (pages / 2) * pageSize + 500, 3000);
        QString text;
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const Run refused = start();
            ASSERT_FALSE(refused.started);
            ASSERT_EQ(refused.texts.size(), 1);
            text = refused.texts[0];
            EXPECT_TRUE(text.startsWith("Die Datenbankdatei \"kd.db\" ist beschädigt.\n\nZelv Morvik! hat die Datei nicht "
                                        "verändert, keine Sicherung überschrieben und wird jetzt beendet.\n\nOrdner:\n"
                                        + folder() + "\n\nSicherungen:\n\"" + keptAs
                                        + "\" vom 17.12.2026, 07:45 Uhr: unfertig, mit ihrem Protokoll \"" + keptAs
                                        + "-journal\"\n" + bothListed + "\n\n\"" + keptAs + "\" mit \"" + keptAs
                                        + "-journal\" ist eine Sicherung, die ein abgebrochener Start nicht zu Ende "
                                          "kopiert hat: sie enthält Seiten von \"kd.db\" und damit vielleicht noch "
                                          "Angebote. Zusammen mit ihrem Protokoll geöffnet, ist sie leer; öffnen Sie sie "
                                          "deshalb nie, solange ihr Protokoll neben ihr liegt. Zelv Morvik! hat beide "
                                          "Dateien für eine Rettung unter diesen Namen aufbewahrt und löscht sie nicht. "
                                          "Geben Sie sie zusammen zur Rettung.\n\n"
                                        + keepingAndCopyingBack))
                << text.toStdString();
            EXPECT_FALSE(text.contains("schreibgeschützt")) << text.toStdString();
            EXPECT_FALSE(text.contains("lesen dürfen")) << text.toStdString();
            EXPECT_EQ(fileBytes(data(keptAs)), copy);
            EXPECT_EQ(fileBytes(data(keptAs + "-journal")), journal) << "the pair stays as it was";
            EXPECT_FALSE(platform::present(data(left)));
            EXPECT_FALSE(platform::present(data(left + "-journal")));
        }
        // What the advice says of the pair: a program that opens the copy with its journal
        // beside it rolls the journal back into it, and it reads as empty.
        {
            const QString trial = tempDir.path() + QStringLiteral("/versuch.db");
            writeFile(trial, copy);
            writeFile(trial + "-journal", journal);
            platform::Database trialDb;
            ASSERT_TRUE(trialDb.open(trial, platform::Database::OpenMode::Existing));
            EXPECT_EQ(platform::tableState(trialDb, QStringLiteral("Kunden")), platform::TableState::Missing);
            trialDb.close();
            EXPECT_FALSE(platform::present(trial + "-journal")) << "rolled back";
            QFile::remove(trial);
        }
        delete window();
        followTheWayBack(text);
        const Run back = start();
        ASSERT_TRUE(back.started);
        EXPECT_TRUE(back.texts.isEmpty()) << back.texts.join(" | ").toStdString();
        EXPECT_EQ(fileBytes(data(keptAs)), copy) << "never deleted";
        EXPECT_EQ(fileBytes(data(keptAs + "-journal")), journal);
    }
}

// kd.db lost, kd_save.db gone (a start ended between its two renames), a complete left-over
// copy with the newest offer damaged since, kd_save2.db with one offer fewer: the refusal
// lists the damaged copy and leads back to kd_save2.db; the next start keeps the damaged copy
// aside, byte for byte, and says where. The same for the copy before a migration, which no
// start after the way back deletes.
TEST_F(LeftOverCopies, ADamagedLeftOverCopyIsListedAndKeptAside)
{
    saveAnOfferOnlyKdDbHolds(QStringLiteral("Kundin 51"));
    copyKdDbTo("kd_save.db.neu");
    copyKdDbTo("kd_save_Rerorg.db.neu");
    ASSERT_TRUE(QFile::remove(data("kd_save2.db")));
    ASSERT_EQ(std::rename(QFile::encodeName(data("kd_save.db")).constData(),
                          QFile::encodeName(data("kd_save2.db")).constData()),
              0);
    setTaken("kd_save2.db", QDateTime(QDate(2026, 12, 16), QTime(9, 12)));
    for (const char* left : {"kd_save.db.neu", "kd_save_Rerorg.db.neu"}) {
        zero(left, 2 * pageSize, 3000);
        setTaken(left, QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
    }
    const QByteArray damaged = fileBytes(data("kd_save.db.neu"));
    const QByteArray damagedCopy = fileBytes(data("kd_save_Rerorg.db.neu"));
    QFile::remove(data("kd.db"));
    const QString message = refusedTwiceAlike();
    EXPECT_EQ(message.toStdString(),
              ("Die Datenbankdatei \"kd.db\" fehlt.\nEine Sicherung enthält aber gespeicherte Angebote.\n\nZelv "
               "Morvik! hat keine neue \"kd.db\" angelegt, keine Sicherung überschrieben und wird jetzt beendet."
               "\n\nOrdner:\n"
               + folder()
               + "\n\nSicherungen:\n\"kd_save.db.neu\" vom 17.12.2026, 07:45 Uhr: beschädigt\n\"kd_save_Rerorg.db.neu\" "
                 "vom 17.12.2026, 07:45 Uhr: beschädigt\n\"kd_save.db\": nicht vorhanden\n\"kd_save2.db\" vom "
                 "16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote\n\n"
               + damagedBackups("\"kd_save.db.neu\" und \"kd_save_Rerorg.db.neu\"", true)
               + "\n\nSo holen Sie den Stand vom 16.12.2026, 09:12 Uhr zurück:\n1. Kopieren Sie \"kd_save2.db\" nach "
                 "\"kd.db\".\n2. Starten Sie Zelv Morvik! neu.\nWas danach gespeichert wurde, fehlt in der Sicherung.")
                  .toStdString());
    delete window();
    followTheWayBack(message);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Run back = start();
        ASSERT_TRUE(back.started);
        if (run == 1) {
            EXPECT_EQ(shown(back.texts),
                      shown({"Die Datei \"kd_save.db.neu\" ist beschädigt.\nSie ist eine Sicherung vom 17.12.2026, 07:45 "
                             "Uhr, die ein abgebrochener Start hinterlassen hat, und kann noch Angebote enthalten. Zelv "
                             "Morvik! hat sie nicht gelöscht; sie ist für eine Rettung aufbewahrt als:\n"
                             + data("kd_save_abgebrochen_defekt.db") + "\n\nTechnische Angabe: "
                             + back.texts.value(0).section("Technische Angabe: ", 1)}));
        } else {
            EXPECT_TRUE(back.texts.isEmpty()) << back.texts.join(" | ").toStdString();
        }
        EXPECT_EQ(fileBytes(data("kd_save_abgebrochen_defekt.db")), damaged);
        EXPECT_EQ(fileBytes(data("kd_save_Rerorg.db.neu")), damagedCopy) << "no start without a migration touches it";
        EXPECT_EQ(offersIn("kd.db"), 50);
    }
}

// A complete left-over copy beside an intact kd.db whose offers are all in kd.db, as they
// are there, holds nothing of its own even where a standard row differs from kd.db's (its
// values of another day): it goes without a word. One offer that differs keeps it.
TEST_F(LeftOverCopies, ALeftOverCopyIsComparedByItsOffersNotByTheStandardRows)
{
    const auto change = [this](const char* file, int row) {
        runSql(file, QStringLiteral("UPDATE Kunden SET intern1 = 'anders' WHERE ROWID = %1").arg(row));
    };
    const struct {
        const char* name;
        std::function<void()> change;
        bool kept;
    } cases[] = {
        {"the copy's first standard row differs", [&] { change("kd_save.db.neu", 1); }, false},
        {"the copy's second standard row differs", [&] { change("kd_save.db.neu", 2); }, false},
        {"the copy's first offer differs", [&] { change("kd_save.db.neu", 3); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        copyKdDbTo("kd_save.db.neu");
        c.change();
        setTaken("kd_save.db.neu", QDateTime(QDate(2026, 12, 17), QTime(7, 45)));
        const QByteArray leftOver = fileBytes(data("kd_save.db.neu"));
        const Run run = start();
        ASSERT_TRUE(run.started);
        if (c.kept) {
            EXPECT_EQ(shown(run.texts), shown({leftOverKeptText()}));
            EXPECT_EQ(fileBytes(data("kd_save_abgebrochen.db")), leftOver);
        } else {
            EXPECT_TRUE(run.texts.isEmpty()) << shown(run.texts);
            EXPECT_FALSE(platform::present(data("kd_save_abgebrochen.db")));
        }
        EXPECT_FALSE(platform::present(data("kd_save.db.neu")));
        EXPECT_EQ(offersIn("kd_save.db"), 50) << "the backup is taken";
    }
}

// A folder, a link or a device where a start takes its new copy: never moved, described as
// at a backup's name with where it is and what to do, at every start; the start takes its
// backup under another name all the same, and nothing is left over from it.
TEST_F(LeftOverCopies, WhatIsNoPlainFileAtALeftOverCopysPlaceIsDescribedAndTheBackupStillTaken)
{
    const QString link = QStringLiteral("Verschieben Sie die Verknüpfung in einen anderen Ordner (die Datei, auf die sie "
                                        "verweist, bleibt dabei, wie sie ist):\n");
    const QString nowhere = tempDir.path() + QStringLiteral("/nirgends/kd_save.db");
    struct Case {
        const char* name;
        std::function<void()> put;
        QString what;
        QString advice;
    };
    const Case cases[] = {
        {"a folder with a file",
         [&] {
             ASSERT_TRUE(QDir().mkpath(data("kd_save.db.neu")));
             writeFile(data("kd_save.db.neu") + "/notiz.txt", "privat");
         },
         "ein Ordner. ", "Verschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner:\n"},
        {"an empty folder", [&] { ASSERT_TRUE(QDir().mkpath(data("kd_save.db.neu"))); }, "ein Ordner. ",
         "Verschieben Sie den Ordner mit seinem Inhalt in einen anderen Ordner:\n"},
        {"a link to kd_save2.db", [&] { ASSERT_TRUE(QFile::link(data("kd_save2.db"), data("kd_save.db.neu"))); },
         "eine Verknüpfung auf:\n" + data("kd_save2.db") + "\n", link},
        {"a link to nothing", [&] { ASSERT_TRUE(QFile::link(nowhere, data("kd_save.db.neu"))); },
         "eine Verknüpfung auf eine Datei, die es nicht gibt:\n" + nowhere + "\n", link},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(data("kd_save.db.neu")).constData(), 0600), 0); },
         "ein Gerät oder eine Sonderdatei. ", "Verschieben Sie sie in einen anderen Ordner:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        c.put();
        const QByteArray odd = stateOf("kd_save.db.neu");
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const QByteArray latest = fileBytes(data("kd_save.db"));
            const Run started = start();
            ASSERT_TRUE(started.started);
            EXPECT_EQ(shown(started.texts),
                      shown({"\"kd_save.db.neu\" ist keine Sicherung, sondern " + c.what
                             + "An dieser Stelle legt Zelv Morvik! jede neue Sicherung an, bevor sie \"kd_save.db\" wird. "
                               "Es verschiebt und ersetzt nichts, was keine gewöhnliche Datei ist, und nimmt dafür einen "
                               "anderen Namen. "
                             + c.advice + data("kd_save.db.neu")}));
            EXPECT_EQ(stateOf("kd_save.db.neu"), odd) << "never moved, never replaced";
            EXPECT_EQ(fileBytes(data("kd_save2.db")), latest) << "the backup is taken";
            EXPECT_EQ(offersIn("kd_save.db"), 50);
            EXPECT_EQ(everyFile().size(), 4u) << "kd.db, the two backups and what stands there: nothing left over";
        }
        delete window();
        removePath(data("kd_save.db.neu"));
        const Run after = start();
        EXPECT_TRUE(after.texts.isEmpty()) << after.texts.join(" | ").toStdString();
    }
}

}  // namespace
