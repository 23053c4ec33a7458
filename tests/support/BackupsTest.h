#pragma once
// Starts on a data folder with 50 saved offers and both backups, whose file operations fail
// or change files at chosen steps, and the words the rotation's messages are checked against.
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include "support/StartFiles.h"

inline QString ioError() { return QString::fromLocal8Bit(std::strerror(EIO)); }

// A recorder that lets a test act while the first message of a start is open, as another
// program or a failing disk may act while the adviser reads it.
class WhileAMessageIsOpen : public platform::RecordingMessageSink {
public:
    std::function<void()> meanwhile;
    void show(const QString& text) override
    {
        RecordingMessageSink::show(text);
        if (auto act = std::exchange(meanwhile, nullptr))
            act();
    }
};

class Backups : public UntrustedClientDatabase {
protected:
    // A start on which every file operation `fails` answers true for fails as a failing disk
    // would; it may also act as another program would just before the operation.
    Run startFailing(std::function<bool(const QString& kind, const QString& from, const QString& to)> fails)
    {
        delete window();
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        auto ops = std::make_shared<platform::FailingFileOps>();
        ops->failWhen = std::move(fails);
        platform::setFileOps(ops);
        const bool started = startUp();
        platform::setFileOps(nullptr);
        return {started, Variablen.AnwendungsStartFehler, messages->texts()};
    }

    // A start during whose first message `meanwhile` is done.
    Run startAndMeanwhile(std::function<void()> meanwhile)
    {
        delete window();
        platform::resetAllModuleState();
        auto sink = std::make_shared<WhileAMessageIsOpen>();
        sink->meanwhile = std::move(meanwhile);
        platform::Messages::install(sink);
        messages = sink;
        const bool started = startUp();
        return {started, Variablen.AnwendungsStartFehler, messages->texts()};
    }

    static auto renameOf(const char* from, const char* to)
    {
        return [from, to](const QString& kind, const QString& a, const QString& b) {
            return kind == QLatin1String("rename") && QFileInfo(a).fileName() == QLatin1String(from)
                   && QFileInfo(b).fileName() == QLatin1String(to);
        };
    }
    static auto keepingAside(const char* file)
    {
        return [file](const QString& kind, const QString& a, const QString& b) {
            return kind == QLatin1String("rename") && QFileInfo(a).fileName() == QLatin1String(file)
                   && QFileInfo(b).fileName().contains(QLatin1String("_defekt"));
        };
    }

    // One more offer that only kd.db holds: saved after the start that took the backups.
    void saveAnOfferOnlyKdDbHolds(const QString& name)
    {
        ASSERT_TRUE(restart());
        type(window()->tPerson->boxe_Name_01, name);
        Variablen.Merker = name;
        Variablen.Merker2 = 1;
        ASSERT_TRUE(window()->KundenDatenSichern()) << messages->texts().join(" | ").toStdString();
        delete window();
    }

    // Two starts, each ending with one message, the same, without making, writing or moving
    // a file; that message.
    QString refusedTwiceAlike()
    {
        const auto files = everyFile();
        QStringList texts;
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const Run refused = start();
            EXPECT_FALSE(refused.started);
            EXPECT_EQ(refused.texts.size(), 1) << shown(refused.texts);
            texts << refused.texts.value(0);
            EXPECT_EQ(everyFile(), files) << "no file made, written or moved";
        }
        EXPECT_EQ(texts[0], texts[1]);
        return texts[1];
    }

    // What is at each name of the data folder but kd.db, which every start reads.
    std::map<QString, QByteArray> backupFiles()
    {
        auto now = everyFile();
        now.erase(QStringLiteral("kd.db"));
        return now;
    }

    // No damaged backup's bytes are lost: each stands at some name of the data folder.
    void expectKeptSomewhere(const QByteArray& bytes)
    {
        const auto now = everyFile();
        EXPECT_TRUE(std::any_of(now.cbegin(), now.cend(), [&](const auto& file) { return file.second == bytes; }))
            << "a damaged backup is in no file";
    }

    QString failedRotation(const QString& why, const QString& latest, const QString& previous,
                           const QString& words = ioError()) const
    {
        return "Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. " + why
               + " \"kd.db\" selbst ist unbeschädigt.\n\nOrdner:\n" + folder() + "\n\nSicherungen jetzt:\n" + latest + "\n"
               + previous + "\n\nTechnische Angabe: " + words;
    }

    // What the start says of the complete left-over copy of 17.12.2026, 07:45 Uhr it kept.
    QString leftOverKeptText() const
    {
        return "\"kd_save.db.neu\" vom 17.12.2026, 07:45 Uhr, eine Sicherung, die ein abgebrochener Start hinterlassen "
               "hat, enthält Angebote, die in \"kd.db\" fehlen oder anders gespeichert sind. Zelv Morvik! hat sie nicht "
               "gelöscht; sie ist aufbewahrt als:\n"
               + data("kd_save_abgebrochen.db");
    }

    static inline const QString newerIntact =
        QStringLiteral("\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, unverändert");
    static inline const QString olderIntact =
        QStringLiteral("\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, unverändert");
    static inline const QString newerDamaged = QStringLiteral("\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: beschädigt, unverändert");
    static inline const QString olderDamaged = QStringLiteral("\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: beschädigt, unverändert");
};
