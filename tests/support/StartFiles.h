#pragma once
// The data folder of a started program, and what the start-up tests do to its files: a
// client database with 50 saved offers and both backups, damaged in chosen ways, and the
// starts on it (in this process, or as a process of its own as another user).
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#include "clientdb/Datenbanken.h"
#include "controls/TextEditField.h"
#include "input/TabPerson.h"
#include "platform/DataFolderLock.h"
#include "platform/Database.h"
#include "platform/FileOps.h"
#include "support/MainWindowTest.h"
#include "support/CutOffCopy.h"
#include "support/StartProbe.h"
#include "support/Typing.h"


inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Messages as readable text, to compare.
inline std::string shown(const QStringList& texts) { return texts.join(QStringLiteral("\n----\n")).toStdString(); }

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}


class MainWindowStart : public MainWindowTest {
protected:
    QString data(const char* file) const { return tempDir.path() + "/Hemro/Lintava/Zelv MorvSys!/data/" + file; }

    // The offers "Kundin 1" ... "Kundin <count>", memos "Angebot 1" ..., saved one after another.
    void saveOffers(int count)
    {
        for (int i = 1; i <= count; ++i) {
            type(window()->tPerson->boxe_Name_01, QStringLiteral("Kundin %1").arg(i));
            Variablen.Merker = QStringLiteral("Angebot %1").arg(i);
            Variablen.Merker2 = 1;
            ASSERT_TRUE(window()->KundenDatenSichern()) << messages->texts().join(" | ").toStdString();
        }
    }

    // A second program run in the same data folder.
    bool restart()
    {
        delete window();
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        return startUp();
    }
};

class UntrustedClientDatabase : public MainWindowStart {
protected:
    void SetUp() override
    {
        MainWindowStart::SetUp();
        ASSERT_TRUE(startUp());
        ASSERT_NO_FATAL_FAILURE(saveOffers(50));
        ASSERT_TRUE(restart());
        ASSERT_TRUE(restart());
        ASSERT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
        delete window();
        stampBackups();
        for (const char* file : {"kd.db", "kd_save.db", "kd_save2.db"})
            kept[file] = fileBytes(data(file));
        const QByteArray& kd = kept["kd.db"];
        const int storedSize = uchar(kd[16]) << 8 | uchar(kd[17]);  // the header's page size; 1 stands for 65536
        pageSize = storedSize == 1 ? 65536 : storedSize;
        pages = kd.size() / pageSize;
    }

    QString data(const QString& file) const { return MainWindowStart::data(file.toUtf8().constData()); }

    void setTaken(const char* file, const QDateTime& when)
    {
        QFile f(data(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // Whatever stands at the path: a link, a folder or a file.
    void removePath(const QString& path)
    {
        const QFileInfo at(path);
        if (at.isDir() && !at.isSymLink())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }

    // Every file back as the program left it, backup times included; nothing else in the
    // data folder but sv.db.
    void restoreFiles()
    {
        delete window();
        for (const QFileInfo& entry : QDir(folder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
            if (entry.fileName() != QLatin1String("sv.db"))
                removePath(entry.filePath());
        for (const auto& [file, bytes] : kept)
            writeFile(data(file), bytes);
        stampBackups();
    }

    // The times the message names the backups by, of those there are.
    void stampBackups()
    {
        if (QFile::exists(data("kd_save.db")))
            setTaken("kd_save.db", QDateTime(QDate(2026, 12, 16), QTime(9, 12)));
        if (QFile::exists(data("kd_save2.db")))
            setTaken("kd_save2.db", QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
    }

    void zero(const char* file, qint64 at, int count)
    {
        QFile f(data(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(at));
        ASSERT_EQ(f.write(QByteArray(count, '\0')), count);
    }

    // A complete copy of kd.db as it is, as a start takes it.
    void copyKdDbTo(const char* file)
    {
        platform::Database kd;
        ASSERT_TRUE(kd.open(data("kd.db"), platform::Database::OpenMode::ReadOnly));
        ASSERT_TRUE(kd.backupTo(data(file)));
    }

    // What a start ended inside its copy leaves: kd.db's copy into `file`, cut off at its
    // `atWrite`-th write, with its journal.
    void leaveUnfinishedCopy(const QString& file, int atWrite = 3) { leaveCopyCutOff(data("kd.db"), data(file), atWrite); }

    void runSql(const char* file, const QString& sql)
    {
        platform::Database db;
        ASSERT_TRUE(db.open(data(file), platform::Database::OpenMode::Existing));
        ASSERT_TRUE(db.exec(sql)) << db.errorMessage().toStdString();
    }

    // The offer browser's index entry of "Kundin 10" names "Kundin 99"; her row stays as
    // it is. Only a check that compares the index with the rows sees it.
    void flipIndexEntry(const char* file)
    {
        std::vector<qint64> indexPages;
        {
            platform::Database db;
            ASSERT_TRUE(db.open(data(file), platform::Database::OpenMode::ReadOnly));
            const auto rs = db.select(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'KundenListe'"));
            ASSERT_TRUE(rs) << db.errorMessage().toStdString();
            for (int r = 0; r < rs->rowCount(); ++r)
                indexPages.push_back(rs->value(r, 0).toLongLong());
        }
        QByteArray bytes = fileBytes(data(file));
        int flipped = 0;
        for (const qint64 page : indexPages) {
            const qint64 start = (page - 1) * pageSize;
            const qint64 at = bytes.indexOf("Kundin 10", start);
            if (at >= 0 && at < start + pageSize) {
                bytes.replace(at, 9, "Kundin 99");
                ++flipped;
            }
        }
        ASSERT_EQ(flipped, 1);
        writeFile(data(file), bytes);
    }

    // What stands at the path, to compare: a link's target, else the bytes (a folder has none).
    QByteArray stateOf(const QString& file)
    {
        const QFileInfo at(data(file));
        if (at.isSymLink())
            return "-> " + at.symLinkTarget().toUtf8();
        return at.isFile() ? fileBytes(data(file)) : QByteArray(at.exists() ? "folder" : "missing");
    }

    std::map<QString, QByteArray> states()
    {
        std::map<QString, QByteArray> now;
        for (const char* file : {"kd.db", "kd_save.db", "kd_save2.db"})
            now[file] = stateOf(file);
        return now;
    }

    qint64 offersIn(const QString& file)
    {
        platform::Database db;
        if (!db.open(data(file), platform::Database::OpenMode::ReadOnly))
            return -1;
        const auto rs = db.select(QStringLiteral("SELECT count(*) FROM Kunden WHERE ROWID NOT IN (1, 2)"));
        return rs ? rs->value(0, 0).toLongLong() : -1;
    }

    // The start ended with one message: `german` in full and, when `engineWords` is given,
    // a last line "Technische Angabe: " with the engine's words, which hold `engineWords`;
    // no file of the data folder was written.
    void expectRefusal(const QString& german, const std::optional<QString>& engineWords,
                       const std::map<QString, QByteArray>& files)
    {
        EXPECT_TRUE(Variablen.AnwendungsStartFehler);
        EXPECT_FALSE(window()->isVisible());
        const QStringList texts = messages->texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
        const QString& text = texts[0];
        EXPECT_EQ(text.left(german.size()).toStdString(), german.toStdString());
        const QString technical = text.mid(german.size());
        if (engineWords) {
            EXPECT_TRUE(technical.startsWith(QStringLiteral("\n\nTechnische Angabe: "))) << technical.toStdString();
            EXPECT_TRUE(technical.contains(*engineWords)) << technical.toStdString();
            EXPECT_FALSE(technical.trimmed().contains(u'\n')) << "the engine's words are the last line";
        } else {
            EXPECT_EQ(technical.toStdString(), "");
        }
        EXPECT_EQ(states(), files);
        for (const char* file : {"kd_save.db.neu", "kd_save_Rerorg.db"})
            EXPECT_FALSE(QFile::exists(data(file))) << file;
    }

    QString folder() const { return tempDir.path() + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data"); }

    // What the message says below its headline, with both backups intact; `made` when kd.db
    // was missing.
    QString restWithBothBackups(const QString& backups = bothIntact, bool missing = false) const
    {
        return QStringLiteral("\n\nZelv Morvik! hat ")
               + (missing ? QStringLiteral("keine neue \"kd.db\" angelegt") : QStringLiteral("die Datei nicht verändert"))
               + QStringLiteral(", keine Sicherung überschrieben und wird jetzt beendet.\n\nOrdner:\n") + folder()
               + QStringLiteral("\n\nSicherungen:\n") + backups + QStringLiteral("\n\n")
               + (missing ? copyingBack : keepingAndCopyingBack);
    }

    static inline const QString bothIntact = QStringLiteral(
        "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, 50 Angebote\n"
        "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote");
    static inline const QString keepingAndCopyingBack = QStringLiteral(
        "So holen Sie den Stand vom 16.12.2026, 09:12 Uhr zurück:\n"
        "1. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um (für eine spätere Rettung).\n"
        "2. Kopieren Sie \"kd_save.db\" nach \"kd.db\".\n"
        "3. Starten Sie Zelv Morvik! neu.\n"
        "Was danach gespeichert wurde, fehlt in der Sicherung.");
    static inline const QString copyingBack = QStringLiteral(
        "So holen Sie den Stand vom 16.12.2026, 09:12 Uhr zurück:\n"
        "1. Kopieren Sie \"kd_save.db\" nach \"kd.db\".\n"
        "2. Starten Sie Zelv Morvik! neu.\n"
        "Was danach gespeichert wurde, fehlt in der Sicherung.");

    // What the refusal says of damaged backups it keeps: "names" is one quoted name, or two
    // joined by "und".
    static QString damagedBackups(const QString& names, bool both = false)
    {
        return names
               + (both ? QStringLiteral(" sind beschädigt, können aber noch Angebote enthalten")
                       : QStringLiteral(" ist beschädigt, kann aber noch Angebote enthalten"))
               + QStringLiteral(": Zelv Morvik! löscht und überschreibt keine beschädigte Sicherung; bevor eine neue an "
                                "ihre Stelle tritt, benennt es sie um und sagt, wo sie liegt. Lassen Sie ")
               + (both ? QStringLiteral("beide") : QStringLiteral("sie")) + QStringLiteral(" retten.");
    }

    // Does what the numbered steps of the message say, as the adviser would: renames and
    // copies in the data folder. A step onto a name that is taken would lose that file.
    void followTheWayBack(const QString& message)
    {
        static const QRegularExpression renameStep(QStringLiteral("^\\d\\. Benennen Sie \"([^\"]+)\" in \"([^\"]+)\" um"));
        static const QRegularExpression copyStep(QStringLiteral("^\\d\\. Kopieren Sie \"([^\"]+)\" nach \"([^\"]+)\""));
        int copies = 0;
        for (const QString& line : message.split(u'\n')) {
            if (const auto step = renameStep.match(line); step.hasMatch()) {
                ASSERT_FALSE(platform::present(data(step.captured(2))))
                    << "the message asks for a rename onto a file that exists: " << line.toStdString();
                // A link is renamed as itself, also one to nothing.
                ASSERT_EQ(std::rename(QFile::encodeName(data(step.captured(1))).constData(),
                                      QFile::encodeName(data(step.captured(2))).constData()),
                          0);
            } else if (const auto copy = copyStep.match(line); copy.hasMatch()) {
                ASSERT_FALSE(platform::present(data(copy.captured(2))))
                    << "the message asks for a copy onto a file that exists: " << line.toStdString();
                ASSERT_TRUE(QFile::copy(data(copy.captured(1)), data(copy.captured(2))));
                ++copies;
            }
        }
        EXPECT_EQ(copies, 1) << message.toStdString();
    }

    // The start after the way back: no message, every offer, the last one saved in the inputs.
    void expectEveryOfferBack()
    {
        ASSERT_TRUE(restart());
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
        EXPECT_FALSE(Variablen.AnwendungsStartFehler);
        EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 50")) << "the last offer saved";
        EXPECT_EQ(offersIn("kd.db"), 50);
    }

    // What one program run ended with.
    struct Run {
        bool started = false;
        bool startFailed = false;
        QStringList texts;
    };

    // One program run as an ordinary user, the owner of the data folder. Root reads every
    // file whatever its mode, and the tests run as root: then the run is a process of its
    // own that has become user "nobody".
    Run startAsAdviser()
    {
        if (geteuid() != 0) {
            const bool started = restart();
            return {started, Variablen.AnwendungsStartFehler, messages->texts()};
        }
        delete window();
        handToAdviser(tempDir.path());
        const ProbeRun run = runStartProbe(tempDir.path(), tempDir.path() + QStringLiteral("/start.report"), adviserUser);
        EXPECT_TRUE(run.reported) << run.output.toStdString();
        return {run.started, run.startFailed, run.texts};
    }

    // The same run as the adviser who may read every file.
    Run start()
    {
        const bool started = restart();
        return {started, Variablen.AnwendungsStartFehler, messages->texts()};
    }

    void makeUnreadable(const char* file) { ASSERT_TRUE(QFile::setPermissions(data(file), {})); }

    // Every file that holds offers or was kept aside, with its bytes, and whatever else
    // stands in the data folder (a link, a folder), but the lock of a program that is open.
    std::map<QString, QByteArray> everyFile()
    {
        std::map<QString, QByteArray> now;
        for (const QFileInfo& file :
             QDir(folder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden))
            if (file.fileName() != QLatin1String("sv.db") && file.fileName() != QLatin1String(platform::dataFolderLockName))
                now[file.fileName()] = stateOf(file.fileName());
        return now;
    }

    std::map<QString, QByteArray> kept;
    qint64 pageSize = 0;
    qint64 pages = 0;
};
