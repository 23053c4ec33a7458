// Saving an offer through the real buttons: the memo prompt, the row in kd.db, and the
// confirmation only after a stored row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "controls/TextEditField.h"
#include "input/Merkerabfrage.h"
#include "controls/DateEditfield.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "platform/Database.h"
#include "platform/Messages_gui.h"
#include "support/MainWindowTest.h"
#include "support/MessageBoxWatcher.h"
#include "support/OfferFiles.h"
#include "support/StartProbe.h"

namespace {

class SaveOffer : public MainWindowTest {
protected:
    // The adviser types a memo and presses the named button of the prompt.
    void answerPrompt(const char* button, const QString& memo)
    {
        modalAnswer = [button, memo](QDialog* w) {
            if (w->objectName() == u"Merkerabfrage") {
                w->findChild<TextEditField*>(QStringLiteral("Merkereingabe"))->setText(memo);
                w->findChild<QPushButton*>(QString::fromUtf8(button))->click();
            }
            return 0;
        };
    }

    // The keys one by one as the keyboard sends them, to the focus widget of the active window;
    // when a window closes under the typing, the window manager makes the main window active.
    void typeAtTheKeyboard(const QString& keys)
    {
        QWidget* const keyboard = nullptr;  // QTest sends to the focus widget
        for (const QChar key : keys) {
            if (!QApplication::focusWidget() && !showActive(window())) {
                ADD_FAILURE() << "no window takes the keys";
                return;
            }
            QTest::keyClicks(keyboard, QString(key));
        }
    }

    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    platform::RecordSet rows()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath("kd.db"), platform::Database::OpenMode::Existing));
        return *db.select(QStringLiteral("SELECT ROWID, Vorname, intern1 FROM Kunden WHERE ROWID > 2 ORDER BY ROWID"));
    }
};

TEST_F(SaveOffer, AddThenReplaceThroughTheMemoPrompt)
{
    ASSERT_TRUE(startUp());
    window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Anna"));

    answerPrompt("PushButton1", QStringLiteral("erstes Angebot"));  // "Angebot hinzufügen"
    window()->tEinkommen->Comm_Beenden_011->click();
    auto rs = rows();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, 1).toString(), u"Anna");
    EXPECT_EQ(rs.value(0, 2).toString(), u"erstes Angebot");
    EXPECT_EQ(messages->texts().count(QStringLiteral("Das Angebot wurde gespeichert.")), 1);

    // "Angebot ersetzen" overwrites the offer named by AngID, here the one just loaded.
    Variablen.AngID = rs.value(0, 0).toString();
    window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Berta"));
    answerPrompt("PushButton3", QStringLiteral("ersetzt"));
    window()->tEinkommen->Comm_Beenden_011->click();
    rs = rows();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, 1).toString(), u"Berta");
    EXPECT_EQ(messages->texts().count(QStringLiteral("Das Angebot wurde gespeichert.")), 2);
}

TEST_F(SaveOffer, CancelAndAReplaceOfAnOfferThatIsGoneStoreNothing)
{
    ASSERT_TRUE(startUp());
    answerPrompt("PushButton2", QString());  // "Abbruch"
    window()->tEinkommen->Comm_Beenden_011->click();
    EXPECT_EQ(rows().rowCount(), 0);

    // The offer loaded was deleted meanwhile (another program, another user of the file).
    ASSERT_TRUE(showActive(window()));
    saveOffer(QStringLiteral("geladen"));
    loadLastOffer();
    const QString loaded = Variablen.AngID;
    ASSERT_GT(loaded.toLongLong(), 2);
    runSql(QStringLiteral("DELETE FROM Kunden WHERE ROWID = ") + loaded);
    answerPrompt("PushButton3", QStringLiteral("ersetzt"));
    window()->tEinkommen->Comm_Beenden_011->click();
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_EQ(messages->texts().join(u'|').toStdString(),
              QStringLiteral("Datenbankfehler: Das Angebot mit der Nummer %1 ist nicht mehr gespeichert.").arg(loaded).toStdString());
}

// "Angebot ersetzen" with no offer loaded, after the start or "Standarddaten": the adviser is
// told why and what to do instead, and kd.db stays as it was, byte for byte. (An offer just
// added is the one a replace writes over: the quit tests follow that.)
TEST_F(SaveOffer, AReplaceWithNoOfferLoadedSaysSoAndWritesNothing)
{
    const QString noOffer = QStringLiteral(
        "Es ist kein gespeichertes Angebot geladen, das ersetzt werden könnte.\n\n"
        "Mit \"Angebot hinzufügen\" speichern Sie die Eingaben als neues Angebot. Um ein gespeichertes Angebot zu "
        "ändern, laden Sie es zuerst mit \"Angebot laden\", ändern dann die Eingaben und ersetzen es mit "
        "\"Angebot ersetzen\".");
    const struct {
        const char* way;
        std::function<void()> in;
    } ways[] = {
        {"start", [] {}},
        {"Standarddaten",
         [this] {
             messages->scriptAnswer(QStringLiteral("Laden"));
             QTest::mouseClick(window()->tPerson->Comm_StandDat_01, Qt::LeftButton);
         }},
    };
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        w.in();
        window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Anna"));
        messages->entries.clear();
        const QByteArray before = fileBytes(dataPath(QStringLiteral("kd.db")));
        const int offers = rows().rowCount();
        memoPrompt(QStringLiteral("ersetzt"), &Merkerabfrage::PushButton3);
        EXPECT_EQ(messages->texts().join(u'|').toStdString(), noOffer.toStdString());
        EXPECT_EQ(fileBytes(dataPath(QStringLiteral("kd.db"))), before);
        EXPECT_EQ(rows().rowCount(), offers);
    }

    // The real box, for a look.
    platform::Messages::install(std::make_shared<platform::DialogMessageSink>());
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&look] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            look.stop();
            saveScreenshot(box, QStringLiteral("Meldung_KeinAngebotGeladen"));
            box->buttons().last()->click();
        }
    });
    look.start(5);
    memoPrompt(QStringLiteral("ersetzt"), &Merkerabfrage::PushButton3);
    EXPECT_FALSE(look.isActive()) << "no message box";
}

// The adviser types the memo at once: the prompt opens with the focus in the memo field and the
// proposal selected, so the keys replace it; a blank or Return presses no button, no key reaches
// the main window, and the offer is stored by "Angebot hinzufügen" alone. Tab keeps its order:
// "Angebot ersetzen", "Angebot hinzufügen", "Abbruch", the memo.
TEST_F(SaveOffer, AMemoTypedAtOnceReplacesTheProposal)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Erika"));
    window()->tPerson->boxe_Name_01->setText(QStringLiteral("Muster"));
    window()->TabPanel1->setCurrentIndex(2);
    TabModelle* models = window()->tModelle;
    const QString start = models->boxe_VersBeg_01->text();

    struct Seen {
        bool inTheField = false;
        QString selected, proposal, typed;
        QStringList tabs;
        bool openAfterTyping = false;
        int storedBeforeAButton = -1;
    } seen;
    modalAnswer = [&](QDialog* d) {
        auto* prompt = qobject_cast<class Merkerabfrage*>(d);
        if (!prompt)
            return 0;
        QTimer::singleShot(0, prompt, [&, prompt] {
            if (!showActive(prompt)) {
                prompt->reject();
                return;
            }
            saveScreenshot(prompt, QStringLiteral("Merkerabfrage_Vorschlag"));
            seen.inTheField = QApplication::focusWidget() == prompt->Merkereingabe;
            seen.selected = prompt->Merkereingabe->selectedText();
            seen.proposal = prompt->Merkereingabe->text();
            typeAtTheKeyboard(QStringLiteral("Ehepaar Muster"));
            QTest::keyClick(prompt->Merkereingabe, Qt::Key_Return);
            seen.openAfterTyping = prompt->isVisible();
            seen.typed = prompt->Merkereingabe->text();
            seen.storedBeforeAButton = rows().rowCount();
            for (int i = 0; i < 4 && prompt->isVisible(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                seen.tabs << QApplication::focusWidget()->objectName();
            }
            if (prompt->isVisible())
                QTest::mouseClick(prompt->PushButton1, Qt::LeftButton);
        });
        return prompt->exec();
    };
    QTest::mouseClick(models->Comm_Beenden_011, Qt::LeftButton);
    modalAnswer = nullptr;

    EXPECT_TRUE(seen.inTheField);
    EXPECT_FALSE(seen.proposal.isEmpty());
    EXPECT_EQ(seen.selected.toStdString(), seen.proposal.toStdString());
    EXPECT_TRUE(seen.openAfterTyping);
    EXPECT_EQ(seen.typed.toStdString(), "Ehepaar Muster");
    EXPECT_EQ(seen.storedBeforeAButton, 0);
    EXPECT_EQ(seen.tabs.join(u',').toStdString(), "PushButton3,PushButton1,PushButton2,Merkereingabe");
    const platform::RecordSet stored = rows();
    ASSERT_EQ(stored.rowCount(), 1);
    EXPECT_EQ(stored.value(0, 2).toString().toStdString(), "Ehepaar Muster");
    EXPECT_EQ(messages->texts().join(u'|').toStdString(), "Das Angebot wurde gespeichert.");
    EXPECT_EQ(models->boxe_VersBeg_01->text().toStdString(), start.toStdString());
    EXPECT_EQ(Variablen.Vore_VersBeg_01.toStdString(), start.toStdString());
}

// The adviser types a memo and leaves the prompt by Escape or by the window's close button:
// nothing is stored, no key reached the main window, and the next "Angebot speichern" opens
// the prompt again with the focus in the memo field and its text selected.
TEST_F(SaveOffer, APromptLeftByEscapeOrItsCloseButtonStoresNothing)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    window()->TabPanel1->setCurrentIndex(2);
    TabModelle* models = window()->tModelle;
    const QString start = models->boxe_VersBeg_01->text();
    const struct {
        const char* way;
        std::function<void(class Merkerabfrage*)> leave;
    } ways[] = {
        {"Escape", [](class Merkerabfrage* p) { QTest::keyClick(p->Merkereingabe, Qt::Key_Escape); }},
        {"the close button", [](class Merkerabfrage* p) { p->close(); }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        bool focused = false, selected = false;
        modalAnswer = [&](QDialog* d) {
            auto* prompt = qobject_cast<class Merkerabfrage*>(d);
            if (!prompt)
                return 0;
            QTimer::singleShot(0, prompt, [&, prompt] {
                if (!showActive(prompt)) {
                    prompt->reject();
                    return;
                }
                focused = QApplication::focusWidget() == prompt->Merkereingabe;
                selected = !prompt->Merkereingabe->text().isEmpty()
                           && prompt->Merkereingabe->selectedText() == prompt->Merkereingabe->text();
                typeAtTheKeyboard(QStringLiteral("Ehepaar Muster"));
                w.leave(prompt);
            });
            return prompt->exec();
        };
        QTest::mouseClick(models->Comm_Beenden_011, Qt::LeftButton);
        modalAnswer = nullptr;
        EXPECT_TRUE(focused);
        EXPECT_TRUE(selected);
        EXPECT_FALSE(Merkerabfrage()->isVisible());
        EXPECT_EQ(rows().rowCount(), 0);
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
        EXPECT_EQ(models->boxe_VersBeg_01->text().toStdString(), start.toStdString());
        ASSERT_TRUE(showActive(window()));
    }
}

// Saving an offer on a disk that is full, or has no entry left for one more file (the engine
// needs one beside kd.db to write safely): the message says that the offer was not saved,
// calls the disk what it is, and that kd.db is as it was, which it is, byte for byte.
TEST_F(SaveOffer, OnAFullDiskTheMessageSaysTheOfferWasNotSaved)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    saveOffer(QStringLiteral("erstes"));
    delete window();
    const QString files = tempDir.path() + QStringLiteral("/vorher");
    const QString out = tempDir.path() + QStringLiteral("/danach");
    copyFilesKeepingTimes(Variablen.ZelvMorvData, files);
    const int entries = int(QDir(files).entryList(QDir::Files).size());
    QProcessEnvironment saving = QProcessEnvironment::systemEnvironment();
    saving.insert(QStringLiteral("ZELV_PROBE_THEN"), QStringLiteral("save"));
    const QString unchanged = QStringLiteral(
        ": Zelv Morvik! kann nichts mehr in die Datei \"kd.db\" schreiben. Schaffen Sie Platz auf dem Datenträger, "
        "indem Sie Dateien löschen oder verschieben, die Sie nicht mehr brauchen.\n\"kd.db\" ist unverändert, mit "
        "allen Angeboten darin. Ihre Eingaben bleiben, wie sie sind.\n\nTechnische Angabe: ");
    const struct {
        const char* name;
        DiskOfItsOwn disk;
        QString message;
    } disks[] = {
        {"full", {QStringLiteral("size=%1").arg(bytesOfFiles(files) + 512 * 1024), true},
         QStringLiteral("Das Angebot wurde nicht gespeichert. Der Datenträger ist voll") + unchanged
             + QStringLiteral("database or disk is full")},
        {"without free entries", {QStringLiteral("nr_inodes=%1").arg(entries + 1), false},
         QStringLiteral("Das Angebot wurde nicht gespeichert. Auf dem Datenträger ist kein Eintrag für eine weitere "
                        "Datei mehr frei (keine freien Inodes), auch wenn noch Speicherplatz frei sein mag")
             + unchanged + QStringLiteral("unable to open database file")},
    };
    for (const auto& d : disks) {
        SCOPED_TRACE(d.name);
        const auto run = runStartProbeOnDisk(d.disk, tempDir.path(), Variablen.ZelvMorvData, files, out,
                                             tempDir.path() + QStringLiteral("/start.report"), saving);
        if (!run)
            GTEST_SKIP() << "no tmpfs in a mount namespace here";
        ASSERT_TRUE(run->reported) << run->output.toStdString();
        EXPECT_TRUE(run->started);
        ASSERT_FALSE(run->texts.isEmpty());
        EXPECT_EQ(run->texts.last().toStdString(), d.message.toStdString());
        EXPECT_EQ(fileBytes(out + QStringLiteral("/kd.db")), fileBytes(files + QStringLiteral("/kd.db")));
        // As the adviser reads it.
        MessageBoxWatcher look([&](QMessageBox* box) {
            saveScreenshot(box, QStringLiteral("Meldung_NichtGespeichert_%1").arg(&d - disks));
        });
        platform::Messages::show(run->texts.last());
        EXPECT_EQ(look.seen.size(), 1u);
        platform::Messages::install(messages);
    }
}

// Saving an offer while the data folder takes no new file (its rights, mode 555) and kd.db
// itself may be written: the engine cannot make the journal beside kd.db, and the message
// calls the folder read-only and names it, not kd.db; kd.db stays as it was. As root every
// folder takes files, so as root the program runs as the adviser, the folder's owner.
TEST_F(SaveOffer, InAFolderThatTakesNoNewFileTheMessageNamesTheFolder)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(showActive(window()));
    saveOffer(QStringLiteral("erstes"));
    delete window();
    const QString folder = Variablen.ZelvMorvData;
    const QByteArray before = fileBytes(folder + QStringLiteral("/kd.db"));
    std::optional<uint> user;
    if (::geteuid() == 0) {
        handToAdviser(tempDir.path());
        user = adviserUser;
    }
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                  | QFile::ReadOther | QFile::ExeOther));
    const QString report = tempDir.path() + QStringLiteral("/save.report");
    QProcessEnvironment saving = QProcessEnvironment::systemEnvironment();
    saving.insert(QStringLiteral("ZELV_PROBE_THEN"), QStringLiteral("save"));
    QProcess probe;
    probe.setProcessEnvironment(saving);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = startProbeCommand(tempDir.path(), report, user);
    probe.start(command.first(), command.mid(1));
    const ProbeRun run = probeReport(probe, report);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    ASSERT_TRUE(run.reported) << run.output.toStdString();
    EXPECT_TRUE(run.started);
    ASSERT_FALSE(run.texts.isEmpty());
    EXPECT_EQ(run.texts.last().toStdString(),
              ("Das Angebot wurde nicht gespeichert. Der Ordner der Datei \"kd.db\" ist schreibgeschützt: Zelv Morvik! "
               "kann dort keine neue Datei anlegen, auch nicht das Protokoll \"kd.db-journal\", ohne das es nichts in "
               "\"kd.db\" ändert. Prüfen Sie, ob Sie in diesem Ordner schreiben dürfen:\n"
               + QDir::toNativeSeparators(folder)
               + "\n\"kd.db\" ist unverändert, mit allen Angeboten darin. Ihre Eingaben bleiben, wie sie sind.\n\n"
                 "Technische Angabe: attempt to write a readonly database")
                  .toStdString());
    EXPECT_EQ(fileBytes(folder + QStringLiteral("/kd.db")), before);
}

}  // namespace
