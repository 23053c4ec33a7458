// The start-up: its rules for any machine, the data folder and databases of a first and
// a second start, the backup rotation and the start that cannot load a client.
#include <QComboBox>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>

#include "controls/ControlsState.h"
#include "controls/NumberEditField.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "mainwindow/StartUp.h"
#include "support/MessageBoxWatcher.h"
#include "support/StartFiles.h"
#include "support/Typing.h"

TEST(StartUpRules, PlacementOnTheMainScreen)
{
    const struct {
        QRect screen;
        QPoint expected;
    } cases[] = {
        {QRect(0, 0, 1039, 800), QPoint(0, 33)},     // narrow: left 0, the top stays
        {QRect(0, 0, 1040, 800), QPoint(-42, 40)},   // centred, 50 pixels left of centre
        {QRect(0, 0, 1280, 1024), QPoint(78, 152)},
        {QRect(100, 20, 1280, 1024), QPoint(178, 172)},  // a screen that does not start at 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartUp::placement(c.screen, QSize(1024, 720), QPoint(5, 33)), c.expected) << c.screen.width();
}

TEST(StartUpRules, SuiteFolderFromTheCommandLine)
{
    EXPECT_EQ(StartUp::suiteFolder({}), QString());
    EXPECT_EQ(StartUp::suiteFolder({QStringLiteral("C:\\Lintava\\")}), QStringLiteral("C:\\Lintava"));
    EXPECT_EQ(StartUp::suiteFolder({QStringLiteral("/opt/lintava/")}), QStringLiteral("/opt/lintava"));
    EXPECT_EQ(StartUp::suiteFolder({QStringLiteral("/opt/lintava")}), QStringLiteral("/opt/lintava"));
}

TEST(StartUpRules, SuiteModeByNetworkPathOrMarker)
{
    EXPECT_FALSE(StartUp::suiteMode(QString(), QStringLiteral("/usr/bin"), false));
    EXPECT_TRUE(StartUp::suiteMode(QString(), QStringLiteral("/usr/bin"), true));
    EXPECT_TRUE(StartUp::suiteMode(QStringLiteral("\\\\server\\lintava"), QStringLiteral("/usr/bin"), false));
    EXPECT_FALSE(StartUp::suiteMode(QStringLiteral("/opt/lintava"), QStringLiteral("\\\\server"), false));
    EXPECT_EQ(StartUp::markerPath(QString(), QStringLiteral("/usr/bin")), QStringLiteral("/usr/bin/Lintava.ini"));
    EXPECT_EQ(StartUp::markerPath(QStringLiteral("/opt/lintava"), QStringLiteral("/usr/bin")),
              QStringLiteral("/opt/lintava/Lintava.ini"));
}

TEST(StartUpRules, DataPathText)
{
    EXPECT_EQ(StartUp::dataPathText(QStringLiteral("/home/b"), false, {}), QStringLiteral("/home/b/"));
    EXPECT_EQ(StartUp::dataPathText(QStringLiteral("/home/b/"), false, {}), QStringLiteral("/home/b/"));
    EXPECT_EQ(StartUp::dataPathText(QStringLiteral("\\\\srv\\%username%\\daten"), true, QStringLiteral("mia")),
              QStringLiteral("\\\\srv\\mia\\daten\\"));
    EXPECT_EQ(StartUp::dataPathText(QStringLiteral("\\\\srv\\%USERNAME%\\"), true, QStringLiteral("mia")),
              QStringLiteral("\\\\srv\\mia\\"));
}

TEST(StartUpRules, ProviderView)
{
    EXPECT_TRUE(StartUp::providerView(QStringLiteral("Brenhall")).tariffControlsVisible);
    EXPECT_EQ(StartUp::providerView(QStringLiteral("Brenhall")).onlyProductRow, QStringLiteral("Brenhall"));
    EXPECT_EQ(StartUp::providerView(QStringLiteral("Korbelia")).onlyProductRow, QStringLiteral("Korbelia.life"));
    EXPECT_EQ(StartUp::providerView(QStringLiteral("Sarvanta")).pdfFont, QStringLiteral("Arial"));
    for (const char* other : {"Sarvanta", "Tolvane", "Merudan", "Makler", ""}) {
        EXPECT_FALSE(StartUp::providerView(QString::fromUtf8(other)).tariffControlsVisible) << other;
        EXPECT_TRUE(StartUp::providerView(QString::fromUtf8(other)).onlyProductRow.isEmpty()) << other;
    }
    EXPECT_EQ(StartUp::providerView(QStringLiteral("Makler")).pdfFont, QStringLiteral("Helvetica"));
}

TEST_F(MainWindowStart, FirstStartMakesTheFoldersDatabasesAndFirstBackup)
{
    QDir(tempDir.path() + "/Hemro").removeRecursively();
    ASSERT_TRUE(startUp());
    for (const char* folder : {"data", "tarif", "print"})
        EXPECT_TRUE(QDir(tempDir.path() + "/Hemro/Lintava/Zelv MorvSys!/" + folder).exists()) << folder;
    for (const char* file : {"kd.db", "sv.db", "kd_save.db"})
        EXPECT_TRUE(QFile::exists(data(file))) << file;
    EXPECT_FALSE(QFile::exists(data("kd_save2.db")));
    EXPECT_FALSE(QFile::exists(data("kd_save.db.neu")));
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();

    EXPECT_EQ(Variablen.AngID, QStringLiteral("0"));
    EXPECT_EQ(Variablen.path, tempDir.path() + u'/');
    EXPECT_EQ(window()->TabPanel1->tabText(0), QStringLiteral("Daten zur Person"));
    EXPECT_EQ(window()->pos(), QPoint(78, 152));
    EXPECT_EQ(Variablen.LintavaKennzeichen, 0);
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_TRUE(Controls.DoValidate);
    EXPECT_DOUBLE_EQ(Variablen.VURVSatz2, 3.2);
    EXPECT_EQ(Variablen.VSchriftart, QStringLiteral("Helvetica"));
    EXPECT_EQ(window()->tEinkommen->Comb_StandBer_01->currentText(), QStringLiteral("Stand 01.01.2018"));
    EXPECT_TRUE(Variablen.Rewe_VersBeg_01.isValid());
    // The first pension contribution: its field, value and remembered text agree.
    EXPECT_EQ(Variablen.Vore_GRV_01, window()->tEinkommen->boxe_GRV_01->text());
    EXPECT_GT(Variablen.Rewe_GRV_01, 0);
}

TEST_F(MainWindowStart, SecondStartKeepsTheBackupBeforeAsSecondGeneration)
{
    ASSERT_TRUE(startUp());
    const QByteArray firstBackup = fileBytes(data("kd_save.db"));
    ASSERT_TRUE(restart());
    EXPECT_TRUE(QFile::exists(data("kd_save2.db")));
    EXPECT_EQ(fileBytes(data("kd_save2.db")), firstBackup);
    EXPECT_TRUE(QFile::exists(data("kd_save.db")));
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
}

TEST_F(MainWindowStart, SuiteMarkerInTheProgramFolderSwitchesSuiteModeOn)
{
    QDir().mkpath(startEnvironment().programFolder);
    writeFile(startEnvironment().programFolder + "/Lintava.ini", "");
    ASSERT_TRUE(startUp());
    EXPECT_EQ(Variablen.LintavaKennzeichen, 1);
}

TEST_F(MainWindowStart, ProviderSettingShapesTheModelsTab)
{
    platform::StartEnvironment env = startEnvironment();
    env.productProvider = QStringLiteral("Brenhall");
    ASSERT_TRUE(window()->Oeffnen(env));
    EXPECT_EQ(window()->tModelle->Comb_ProdG_01->count(), 1);
    EXPECT_EQ(window()->tModelle->Comb_ProdG_01->itemText(0), QStringLiteral("Brenhall"));
    EXPECT_TRUE(window()->tModelle->Comb_Tarif_01->isVisibleTo(window()->tModelle));
}

TEST_F(MainWindowStart, GarbageClientDatabaseEndsTheStartAndTouchesNoFile)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(restart());  // both backups exist now
    delete window();
    writeFile(data("kd.db"), QByteArray("this is no database, only text of an unlucky disk\n").repeated(40));
    const QByteArray kd = fileBytes(data("kd.db"));
    const QByteArray save = fileBytes(data("kd_save.db"));
    const QByteArray save2 = fileBytes(data("kd_save2.db"));

    EXPECT_FALSE(restart());
    EXPECT_TRUE(Variablen.AnwendungsStartFehler);
    // One message that says what the file is, not the one about network problems.
    const QStringList texts = messages->texts();
    ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral(
        "Die Datei \"kd.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere Datei "
        "ersetzt.\n\n")))
        << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("\"kd_save2.db\" vom "))) << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("2. Kopieren Sie \"kd_save.db\" nach \"kd.db\".")));
    EXPECT_TRUE(texts.first().endsWith(QStringLiteral("\n\nTechnische Angabe: file is not a database")));
    EXPECT_EQ(fileBytes(data("kd.db")), kd);
    EXPECT_EQ(fileBytes(data("kd_save.db")), save);
    EXPECT_EQ(fileBytes(data("kd_save2.db")), save2);
    EXPECT_FALSE(window()->isVisible());
}

// A kd.db deleted while the backups hold no offer is a first start again: it is made anew
// without a word.
TEST_F(MainWindowStart, AMissingFileWithBackupsWithoutOffersIsMadeAnew)
{
    ASSERT_TRUE(startUp());
    ASSERT_TRUE(restart());
    delete window();
    ASSERT_TRUE(QFile::remove(data("kd.db")));
    ASSERT_TRUE(restart());
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
    EXPECT_TRUE(QFile::exists(data("kd.db")));
}

// A start that fails on kd.db says why in German and ends: the text about network problems
// is for a data folder that cannot be made, not for a file on this computer.
TEST_F(MainWindowStart, AFailureOnTheClientDatabaseEndsTheStartWithoutNetworkWording)
{
    platform::Database::setReadOnlyForTests(true);  // kd.db cannot be made
    EXPECT_FALSE(startUp());
    platform::Database::setReadOnlyForTests(false);
    EXPECT_TRUE(Variablen.AnwendungsStartFehler);
    EXPECT_EQ(messages->texts(),
              QStringList{"Die Datenbankdatei \"kd.db\" konnte nicht erzeugt werden.\nDie Datei \"kd.db\" lässt sich "
                          "nicht öffnen. Vielleicht fehlt sie, ist ein Ordner, oder ihr Ordner darf nicht gelesen oder "
                          "beschrieben werden.\nTechnische Angabe: unable to open database file"});

    delete window();
    platform::resetAllModuleState();
    messages = platform::Messages::installRecorder();
    window()->db->KundeLaden = [](int) {};  // a load that gives the inputs nothing
    EXPECT_FALSE(startUp());
    EXPECT_TRUE(Variablen.AnwendungsStartFehler);
    EXPECT_EQ(messages->texts(), QStringList{"Zelv Morvik! konnte die Eingaben aus der Datenbankdatei \"kd.db\" nicht "
                                             "laden und wird jetzt beendet.\nTechnische Angabe: Der Versicherungsbeginn "
                                             "fehlt."});
}

// The folder stands whole on its own line: the real message box is wide enough for it, also
// for folder names with blanks.
TEST_F(MainWindowStart, AMessageNeverBreaksTheFolderInsideAFolderName)
{
    platform::StartEnvironment env = startEnvironment();
    env.appDataFolder = tempDir.path() + QStringLiteral("/Unterlagen der Beratung/Zelv Daten für alle");
    const QString folder = env.appDataFolder + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/kd.db"), "keine Datenbank");
    MessageBoxWatcher watcher;
    EXPECT_FALSE(window()->Oeffnen(env));
    ASSERT_EQ(watcher.seen.size(), 1u);
    const MessageBoxWatcher::Seen& box = watcher.seen[0];
    EXPECT_TRUE(box.text.contains(QStringLiteral("\nOrdner:\n") + folder + QStringLiteral("\n"))) << box.text.toStdString();
    EXPECT_GE(box.textRoom, QFontMetrics(box.font).horizontalAdvance(folder));
}

// kd.db as the program wrote it, with saved offers, and the two backups the starts after it
// took; the files are kept as they were, to compare with and to begin each case from.
// 3000 bytes zeroed at the start or the end of any page: the start says kd.db is damaged
// and names both backups as intact; it writes nothing, and no backup moves.
TEST_F(UntrustedClientDatabase, DamageOnAnyPageEndsTheStartAndKeepsBothBackups)
{
    ASSERT_GE(pages, 12);
    for (qint64 page = 1; page <= pages; ++page) {
        for (const qint64 offset : {qint64(0), pageSize - 3000}) {
            if (page == 1 && offset == 0)
                continue;  // the file's header: no database at all (below)
            SCOPED_TRACE(QStringLiteral("page %1 of %2 at %3").arg(page).arg(pages).arg(offset).toStdString());
            restoreFiles();
            zero("kd.db", (page - 1) * pageSize + offset, 3000);
            const auto files = states();
            EXPECT_FALSE(restart());
            expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt.") + restWithBothBackups(),
                          QString(), files);
        }
    }
}

// The start after the refused one refuses as well: a damaged kd.db never reaches a backup,
// however often the adviser tries.
TEST_F(UntrustedClientDatabase, EveryLaterStartRefusesAgain)
{
    zero("kd.db", (pages / 2) * pageSize + 500, 3000);
    const auto files = states();
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        EXPECT_FALSE(restart());
        expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt.") + restWithBothBackups(), QString(),
                      files);
    }
}

// kd.db lost, emptied, left without its table or rows, damaged where only a comparison of
// index and rows sees it, or no file at all: two starts refuse alike, write nothing and move
// no backup. The message says what is wrong in German, names both backups with their offers
// and the way back, the engine's words last; following it gives every offer back.
TEST_F(UntrustedClientDatabase, ALostOrDamagedFileNeverReachesTheBackups)
{
    const QString lost = QStringLiteral("\nEine Sicherung enthält aber gespeicherte Angebote.");
    const QString unreadable = QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden.\nDie Datei \"kd.db\" ");
    const QString nowhere = tempDir.path() + QStringLiteral("/nirgends/kd.db");
    struct Case {
        const char* name;
        std::function<void()> damage;
        QString headline;
        bool missing;
        std::optional<QString> engineWords;
    };
    const Case cases[] = {
        {"deleted", [&] { QFile::remove(data("kd.db")); }, "Die Datenbankdatei \"kd.db\" fehlt." + lost, true,
         std::nullopt},
        {"emptied to 0 bytes", [&] { writeFile(data("kd.db"), {}); },
         "Die Datenbankdatei \"kd.db\" ist leer (0 Byte)." + lost, false, std::nullopt},
        {"its table dropped", [&] { runSql("kd.db", QStringLiteral("DROP TABLE Kunden")); },
         "Die Datenbankdatei \"kd.db\" enthält keine Tabelle \"Kunden\"." + lost, false, std::nullopt},
        {"every row deleted", [&] { runSql("kd.db", QStringLiteral("DELETE FROM Kunden")); },
         "Die Tabelle \"Kunden\" in der Datenbankdatei \"kd.db\" ist leer." + lost, false, std::nullopt},
        {"an index entry differs from its row", [&] { flipIndexEntry("kd.db"); },
         QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt."), false, QStringLiteral("KundenListe")},
        {"a link to /dev/zero",
         [&] {
             QFile::remove(data("kd.db"));
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), data("kd.db")));
         },
         unreadable + "ist keine gewöhnliche Datei, sie verweist auf ein Gerät oder eine Sonderdatei:\n/dev/zero", false,
         std::nullopt},
        {"a link to nothing",
         [&] {
             QFile::remove(data("kd.db"));
             ASSERT_TRUE(QFile::link(nowhere, data("kd.db")));
         },
         unreadable + "verweist auf eine Datei, die es nicht gibt:\n" + nowhere, false, std::nullopt},
        {"a loop of links",
         [&] {
             QFile::remove(data("kd.db"));
             ASSERT_TRUE(QFile::link(tempDir.path() + "/schleife", data("kd.db")));
             ASSERT_TRUE(QFile::link(data("kd.db"), tempDir.path() + "/schleife"));
         },
         unreadable + "ist eine Verknüpfung im Kreis: über Verknüpfungen führt sie wieder auf sich selbst. Sie verweist "
                      "auf:\n" + tempDir.path() + "/schleife",
         false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        QFile::remove(tempDir.path() + "/schleife");
        c.damage();
        const auto files = states();
        QString message;
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            EXPECT_FALSE(restart());
            expectRefusal(c.headline + restWithBothBackups(bothIntact, c.missing), c.engineWords, files);
            message = messages->texts().value(0);
        }
        delete window();
        followTheWayBack(message);
        expectEveryOfferBack();
    }
}

// Each backup is checked too: the message names the state of each and leads back to the
// newest intact one with offers, or says that there is none.
TEST_F(UntrustedClientDatabase, TheBackupsStatesAreNamedAndTheNewestIntactOneLeadsBack)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        QString backups;
        QString wayBack;
    };
    const Case cases[] = {
        {"the newer backup damaged as well",
         [&] {
             zero("kd_save.db", 3 * pageSize, 3000);
             setTaken("kd_save.db", QDateTime(QDate(2026, 12, 16), QTime(9, 12)));
         },
         "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: beschädigt\n"
         "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote",
         damagedBackups("\"kd_save.db\"") + "\n\n"
         "So holen Sie den Stand vom 15.12.2026, 08:30 Uhr zurück:\n"
         "1. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um (für eine spätere Rettung).\n"
         "2. Kopieren Sie \"kd_save2.db\" nach \"kd.db\".\n"
         "3. Starten Sie Zelv Morvik! neu.\n"
         "Was danach gespeichert wurde, fehlt in der Sicherung."},
        {"the newer backup without offers",
         [&] {
             runSql("kd_save.db", QStringLiteral("DELETE FROM Kunden WHERE ROWID > 2"));
             setTaken("kd_save.db", QDateTime(QDate(2026, 12, 16), QTime(9, 12)));
         },
         "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt, keine Angebote\n"
         "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote",
         "So holen Sie den Stand vom 15.12.2026, 08:30 Uhr zurück:\n"
         "1. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um (für eine spätere Rettung).\n"
         "2. Kopieren Sie \"kd_save2.db\" nach \"kd.db\".\n"
         "3. Starten Sie Zelv Morvik! neu.\n"
         "Was danach gespeichert wurde, fehlt in der Sicherung."},
        {"no intact backup",
         [&] {
             QFile::remove(data("kd_save.db"));
             writeFile(data("kd_save2.db"), "keine Datenbank");
             setTaken("kd_save2.db", QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
         },
         "\"kd_save.db\": nicht vorhanden\n"
         "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: beschädigt",
         damagedBackups("\"kd_save2.db\"") + "\n\n"
         "Es gibt keine unbeschädigte Sicherung, die Zelv Morvik! lesen kann. Benennen Sie \"kd.db\" in "
         "\"kd_defekt.db\" um und bewahren Sie sie für eine Rettung auf. Um ohne gespeicherte Angebote neu zu beginnen, "
         "verschieben Sie \"kd_save2.db\" in einen anderen Ordner und bewahren Sie sie für eine Rettung auf; erst dann "
         "legt Zelv Morvik! beim nächsten Start eine neue \"kd.db\" an."},
        {"no backup at all",
         [&] {
             QFile::remove(data("kd_save.db"));
             QFile::remove(data("kd_save2.db"));
         },
         "\"kd_save.db\": nicht vorhanden\n"
         "\"kd_save2.db\": nicht vorhanden",
         "Es gibt keine unbeschädigte Sicherung. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um und bewahren Sie sie "
         "für eine Rettung auf; beim nächsten Start legt Zelv Morvik! eine neue \"kd.db\" ohne gespeicherte Angebote "
         "an."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        zero("kd.db", 3 * pageSize, 3000);
        c.prepare();
        const auto files = states();
        EXPECT_FALSE(restart());
        QString rest = restWithBothBackups(c.backups);
        rest.replace(keepingAndCopyingBack, c.wayBack);
        expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt.") + rest, QString(), files);
        if (c.backups.contains(QStringLiteral("nicht vorhanden"))) {
            EXPECT_FALSE(QFile::exists(data("kd_save.db"))) << "a missing backup stays missing";
        }
    }
}

// A kd.db whose header is gone is no database; a folder in its place is no file, and a file
// another program holds locked cannot be read: each message says so in German, instead of the
// one about network problems, and quotes the engine only on its last line.
TEST_F(UntrustedClientDatabase, NoDatabaseOrAnUnreadableFileIsNamedAsSuch)
{
    zero("kd.db", 0, 100);
    auto files = states();
    EXPECT_FALSE(restart());
    expectRefusal(QStringLiteral("Die Datei \"kd.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde "
                                 "durch eine andere Datei ersetzt.")
                      + restWithBothBackups(),
                  QStringLiteral("file is not a database"), files);

    restoreFiles();
    QFile::remove(data("kd.db"));
    ASSERT_TRUE(QDir().mkpath(data("kd.db")));  // in its place a folder, which no one can read as a file
    files = states();
    EXPECT_FALSE(restart());
    expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden.\nDie Datei \"kd.db\" ist "
                                 "keine gewöhnliche Datei, sondern ein Ordner.")
                      + restWithBothBackups(),
                  std::nullopt, files);
    EXPECT_TRUE(QFileInfo(data("kd.db")).isDir());

    restoreFiles();
    platform::Database other;
    ASSERT_TRUE(other.open(data("kd.db"), platform::Database::OpenMode::Existing));
    ASSERT_TRUE(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    files = states();
    EXPECT_FALSE(restart());
    const QString rest = restWithBothBackups();
    const qsizetype wayBack = rest.indexOf(QStringLiteral("So holen Sie"));
    expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden.\nDie Datei \"kd.db\" ist "
                                 "gesperrt: ein anderes Programm benutzt sie gerade.")
                      + rest.left(wayBack)
                      + QStringLiteral("Prüfen Sie zuerst, ob Sie die Datei lesen dürfen und ob ein anderes Programm sie "
                                       "gerade benutzt; starten Sie Zelv Morvik! dann neu.\n\nIst die Datei verloren: ")
                      + rest.mid(wayBack),
                  QStringLiteral("database is locked"), files);
    other.rollback();
}

// The way back the message gives brings the offers of the backup back.
TEST_F(UntrustedClientDatabase, TheWayBackTheMessageGivesWorks)
{
    zero("kd.db", 5 * pageSize, 3000);
    EXPECT_FALSE(restart());
    ASSERT_EQ(messages->entries.size(), 1u);
    delete window();
    const QByteArray damaged = fileBytes(data("kd.db"));
    followTheWayBack(messages->texts().value(0));
    expectEveryOfferBack();
    EXPECT_EQ(fileBytes(data("kd_defekt.db")), damaged) << "kept for a rescue";
}

// kd.db damaged and no intact backup (none at all, both empty, both damaged): the refusal's way
// back, done word for word (the damaged backups moved out of the folder, kd.db renamed for a
// rescue), leads to the start it promises, a new kd.db without offers, and the file kept for a
// rescue stays as it was. Damaged once more, the refusal lists that file once, as kept for a
// rescue, and its way back leads to a new kd.db again.
TEST_F(UntrustedClientDatabase, TheWayBackWithoutAnIntactBackupLeadsToTheNewKdDbItPromises)
{
    const QString aside = tempDir.path() + QStringLiteral("/beiseite");
    const struct {
        const char* name;
        std::function<void()> backups;
    } cases[] = {
        {"no backup at all",
         [&] {
             QFile::remove(data("kd_save.db"));
             QFile::remove(data("kd_save2.db"));
         }},
        {"both backups empty",
         [&] {
             writeFile(data("kd_save.db"), {});
             writeFile(data("kd_save2.db"), {});
         }},
        {"both backups damaged",
         [&] {
             writeFile(data("kd_save.db"), QByteArray("keine Datenbank\n").repeated(300));
             writeFile(data("kd_save2.db"), QByteArray("keine Datenbank\n").repeated(300));
         }},
    };
    static const QRegularExpression keep(
        QStringLiteral("Benennen Sie \"kd\\.db\" in \"([^\"]+)\" um und bewahren Sie sie für eine Rettung auf"));
    static const QRegularExpression moveOut(QStringLiteral("verschieben Sie ((?:\"[^\"]+\"(?:, | und )?)+) in einen anderen Ordner"));
    static const QRegularExpression quotedName(QStringLiteral("\"([^\"]+)\""));
    static const QRegularExpression promise(QStringLiteral("beim nächsten Start eine neue \"kd.db\"|beim nächsten Start legt Zelv "
                                                           "Morvik! eine neue \"kd.db\""));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        for (const char* keptAs : {"kd_defekt.db", "kd_defekt2.db"}) {
            SCOPED_TRACE(keptAs);
            QDir(aside).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(aside));
            c.backups();
            zero("kd.db", 0, 100);  // no database any more, whatever its size
            const QByteArray damaged = fileBytes(data("kd.db"));
            EXPECT_FALSE(restart());
            ASSERT_EQ(messages->entries.size(), 1u);
            const QString message = messages->texts().value(0);
            EXPECT_TRUE(message.contains(promise)) << message.toStdString();
            if (QByteArray(keptAs) == "kd_defekt2.db") {
                EXPECT_EQ(message.count(QStringLiteral("\"kd_defekt.db\"")), 1) << message.toStdString();
                EXPECT_TRUE(message.contains(QStringLiteral(": beschädigt, für eine Rettung aufbewahrt\n")))
                    << message.toStdString();
            }
            delete window();
            // The words, in their order.
            if (const auto moved = moveOut.match(message); moved.hasMatch())
                for (auto name = quotedName.globalMatch(moved.captured(1)); name.hasNext();) {
                    const QString file = name.next().captured(1);
                    ASSERT_TRUE(QFile::rename(data(file), aside + u'/' + file)) << file.toStdString();
                }
            const auto renamed = keep.match(message);
            ASSERT_TRUE(renamed.hasMatch()) << message.toStdString();
            EXPECT_EQ(renamed.captured(1), QString::fromLatin1(keptAs));
            ASSERT_TRUE(QFile::rename(data("kd.db"), data(renamed.captured(1))));

            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE(start);
                EXPECT_TRUE(restart()) << shown(messages->texts());
                EXPECT_EQ(shown(messages->texts()), "");
                EXPECT_EQ(offersIn("kd.db"), 0) << "a new kd.db without offers, as promised";
            }
            delete window();
            EXPECT_EQ(fileBytes(data(keptAs)), damaged) << "kept for a rescue as it was";
        }
    }
}

// A damaged backup that the new copy or the move would replace is renamed aside, byte for
// byte, under a name of its own; one message names that file with the engine's words last.
// The next start rotates as always, and a backup damaged again is kept under the next name.
TEST_F(UntrustedClientDatabase, ADamagedBackupIsKeptAsideNeverReplaced)
{
    const QString newer = QStringLiteral("\nZelv Morvik! hat die neue Sicherung von \"kd.db\" als \"kd_save.db\" "
                                         "abgelegt; die ältere Sicherung \"kd_save2.db\" bleibt, wie sie war.");
    const QString older = QStringLiteral("\nZelv Morvik! hat die Sicherung des vorigen Starts als \"kd_save2.db\" und die "
                                         "neue Sicherung von \"kd.db\" als \"kd_save.db\" abgelegt.");
    const QString keptAs = QStringLiteral(" Die beschädigte Datei ist für eine Rettung aufbewahrt als:\n");
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const char*)> damage;
        QString reason;
        QString engineWords;
    };
    const Case cases[] = {
        {"an index entry differs from its row", "kd_save.db", [&](const char* f) { flipIndexEntry(f); },
         "Die Datei \"kd_save.db\" ist beschädigt.", "KundenListe"},
        {"its header gone", "kd_save.db", [&](const char* f) { zero(f, 0, 100); },
         "Die Datei \"kd_save.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere "
         "Datei ersetzt.",
         "file is not a database"},
        {"3000 zero bytes at page 3", "kd_save.db", [&](const char* f) { zero(f, 2 * pageSize, 3000); },
         "Die Datei \"kd_save.db\" ist beschädigt.", "malformed database schema (Kunden)"},
        {"the older backup with 3000 zero bytes at page 3", "kd_save2.db",
         [&](const char* f) { zero(f, 2 * pageSize, 3000); }, "Die Datei \"kd_save2.db\" ist beschädigt.", "malformed database schema (Kunden)"},
        {"the older backup's header gone", "kd_save2.db", [&](const char* f) { zero(f, 0, 100); },
         "Die Datei \"kd_save2.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch eine andere "
         "Datei ersetzt.",
         "file is not a database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        const bool latest = QLatin1String(c.file) == QLatin1String("kd_save.db");
        const QString base = QString::fromLatin1(c.file).chopped(3);
        for (const QString& keptName : {base + "_defekt.db", base + "_defekt2.db"}) {
            SCOPED_TRACE(keptName.toStdString());
            c.damage(c.file);
            const QByteArray damaged = fileBytes(data(c.file));
            auto before = everyFile();
            const Run first = start();
            ASSERT_TRUE(first.started);
            ASSERT_EQ(first.texts.size(), 1) << first.texts.join(" | ").toStdString();
            const QString german = c.reason + (latest ? newer : older) + keptAs + folder() + u'/' + keptName;
            const QString& text = first.texts[0];
            EXPECT_EQ(text.left(german.size()).toStdString(), german.toStdString());
            EXPECT_TRUE(text.mid(german.size()).startsWith("\n\nTechnische Angabe: ")) << text.toStdString();
            EXPECT_TRUE(text.contains(c.engineWords)) << text.toStdString();
            EXPECT_FALSE(text.mid(german.size()).trimmed().contains(u'\n')) << "the engine's words are the last line";
            EXPECT_EQ(fileBytes(data(keptName)), damaged) << "kept byte for byte";
            // Every other file is where it was, or moved on by one generation.
            const auto after = everyFile();
            for (const auto& [name, bytes] : before) {
                if (name != QLatin1String(c.file) && name != QLatin1String("kd_save.db") && name != QLatin1String("kd.db")) {
                    EXPECT_EQ(after.at(name), bytes) << name.toStdString();
                }
            }
            EXPECT_EQ(after.count("kd_save.db.neu"), 0u);
            EXPECT_EQ(after.at("kd_save2.db"), before.at(latest ? "kd_save2.db" : "kd_save.db"));
            EXPECT_EQ(platform::Database::checkFile(data("kd_save.db")).health, platform::FileHealth::Intact);
            EXPECT_EQ(offersIn("kd_save.db"), 50);

            const QByteArray fresh = fileBytes(data("kd_save.db"));
            const Run second = start();
            ASSERT_TRUE(second.started);
            EXPECT_TRUE(second.texts.empty()) << second.texts.join(" | ").toStdString();
            EXPECT_EQ(fileBytes(data("kd_save2.db")), fresh) << "an intact backup moves on";
            EXPECT_EQ(fileBytes(data(keptName)), damaged);
            delete window();
        }
    }
}

// kd.db deleted while both backups (or the one left) are damaged, no database or cannot be
// read: no start takes that for a first start. Two starts refuse alike, make no kd.db and
// touch no file; the message names each backup's state, where they are, and what to do.
TEST_F(UntrustedClientDatabase, AMissingFileBesideDamagedOrUnreadableBackupsIsNoFirstStart)
{
    const QString headline = QStringLiteral("Die Datenbankdatei \"kd.db\" fehlt.\nEine Sicherung ist aber beschädigt oder "
                                            "nicht lesbar und kann noch gespeicherte Angebote enthalten.");
    const QString both = QStringLiteral("\"kd_save.db\" und \"kd_save2.db\"");
    const QString damagedBoth = damagedBackups(both, true);
    const auto beginAnew = [](const QString& names, const char* them) {
        return QStringLiteral("Es gibt keine unbeschädigte Sicherung, die Zelv Morvik! lesen kann. Um ohne gespeicherte "
                              "Angebote neu zu beginnen, verschieben Sie ")
               + names + QStringLiteral(" in einen anderen Ordner und bewahren Sie ") + QString::fromLatin1(them)
               + QStringLiteral(" für eine Rettung auf; erst dann legt Zelv Morvik! beim nächsten Start eine neue "
                                "\"kd.db\" an.");
    };
    const QString newerTaken = QStringLiteral("\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: ");
    const QString olderTaken = QStringLiteral("\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: ");
    struct Case {
        const char* name;
        std::function<void()> damage;
        QString backups;
        QString whatToDo;
        bool asAdviser;  // the start as an ordinary user, who cannot read a file of mode 000
    };
    const Case cases[] = {
        {"both with 3000 zero bytes at page 3",
         [&] {
             zero("kd_save.db", 2 * pageSize, 3000);
             zero("kd_save2.db", 2 * pageSize, 3000);
         },
         newerTaken + "beschädigt\n" + olderTaken + "beschädigt", damagedBoth + "\n\n" + beginAnew(both, "beide"), false},
        {"both headers overwritten",
         [&] {
             zero("kd_save.db", 0, 100);
             zero("kd_save2.db", 0, 100);
         },
         newerTaken + "beschädigt\n" + olderTaken + "beschädigt", damagedBoth + "\n\n" + beginAnew(both, "beide"),
         false},
        {"the newer one deleted, the older one damaged",
         [&] {
             QFile::remove(data("kd_save.db"));
             zero("kd_save2.db", 2 * pageSize, 3000);
         },
         "\"kd_save.db\": nicht vorhanden\n" + olderTaken + "beschädigt",
         damagedBackups("\"kd_save2.db\"") + "\n\n" + beginAnew("\"kd_save2.db\"", "sie"),
         false},
        {"both intact but unreadable to the adviser",
         [&] {
             makeUnreadable("kd_save.db");
             makeUnreadable("kd_save2.db");
         },
         newerTaken + "nicht lesbar\n" + olderTaken + "nicht lesbar",
         "Prüfen Sie zuerst, ob Sie " + both + " lesen dürfen; starten Sie Zelv Morvik! dann neu.\n\n"
             + beginAnew(both, "beide"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        QFile::remove(data("kd.db"));
        c.damage();
        stampBackups();
        const auto files = everyFile();
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const Run refused = c.asAdviser ? startAsAdviser() : start();
            EXPECT_FALSE(refused.started);
            EXPECT_TRUE(refused.startFailed);
            EXPECT_EQ(shown(refused.texts),
                      shown({headline
                                  + "\n\nZelv Morvik! hat keine neue \"kd.db\" angelegt, keine Sicherung überschrieben "
                                    "und wird jetzt beendet.\n\nOrdner:\n"
                                  + folder() + "\n\nSicherungen:\n" + c.backups + "\n\n" + c.whatToDo}));
            EXPECT_EQ(everyFile(), files) << "no file made, written or moved";
        }
    }
}

// The way back beside a damaged newer backup: the start refuses and leads to kd_save2.db;
// after that copy the next start keeps the damaged kd_save.db aside, which may hold every
// offer saved after kd_save2.db, and says where.
TEST_F(UntrustedClientDatabase, TheWayBackKeepsTheDamagedNewerBackup)
{
    QFile::remove(data("kd.db"));
    zero("kd_save.db", 2 * pageSize, 3000);
    stampBackups();
    const QByteArray damaged = fileBytes(data("kd_save.db"));
    const auto files = everyFile();
    const Run refused = start();
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(shown(refused.texts),
              shown({
                  "Die Datenbankdatei \"kd.db\" fehlt.\nEine Sicherung enthält aber gespeicherte Angebote.\n\nZelv Morvik! "
                  "hat keine neue \"kd.db\" angelegt, keine Sicherung überschrieben und wird jetzt beendet.\n\nOrdner:\n"
                  + folder()
                  + "\n\nSicherungen:\n\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: beschädigt\n\"kd_save2.db\" vom "
                    "15.12.2026, 08:30 Uhr: unbeschädigt, 50 Angebote\n\n"
                  + damagedBackups("\"kd_save.db\"")
                  + "\n\nSo holen Sie den Stand vom 15.12.2026, 08:30 Uhr zurück:\n1. Kopieren Sie \"kd_save2.db\" nach "
                    "\"kd.db\".\n2. Starten Sie Zelv Morvik! neu.\nWas danach gespeichert wurde, fehlt in der Sicherung."}));
    EXPECT_EQ(everyFile(), files);
    delete window();
    followTheWayBack(refused.texts.value(0));

    const Run back = start();
    ASSERT_TRUE(back.started);
    ASSERT_EQ(back.texts.size(), 1) << back.texts.join(" | ").toStdString();
    EXPECT_TRUE(back.texts[0].startsWith(
        "Die Datei \"kd_save.db\" ist beschädigt.\nZelv Morvik! hat die neue Sicherung von \"kd.db\" als "
        "\"kd_save.db\" abgelegt; die ältere Sicherung \"kd_save2.db\" bleibt, wie sie war. Die beschädigte Datei ist "
        "für eine Rettung aufbewahrt als:\n"
        + folder() + "/kd_save_defekt.db\n\nTechnische Angabe: "))
        << back.texts[0].toStdString();
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 50"));
    EXPECT_EQ(offersIn("kd.db"), 50);
    EXPECT_EQ(fileBytes(data("kd_save_defekt.db")), damaged);
    EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);

    const Run next = start();
    ASSERT_TRUE(next.started);
    EXPECT_TRUE(next.texts.empty()) << next.texts.join(" | ").toStdString();
    EXPECT_EQ(fileBytes(data("kd_save_defekt.db")), damaged);
    EXPECT_EQ(offersIn("kd_save2.db"), 50);
}

// An empty (0-byte) kd_save.db holds nothing: the new copy takes its place and kd_save2.db
// stays; it never moves over kd_save2.db.
TEST_F(UntrustedClientDatabase, AnEmptyNewerBackupIsReplacedAndTheOlderOneKept)
{
    writeFile(data("kd_save.db"), {});
    const Run first = start();
    ASSERT_TRUE(first.started);
    EXPECT_TRUE(first.texts.empty()) << first.texts.join(" | ").toStdString();
    EXPECT_EQ(fileBytes(data("kd_save2.db")), kept["kd_save2.db"]);
    EXPECT_EQ(offersIn("kd_save.db"), 50);

    const QByteArray fresh = fileBytes(data("kd_save.db"));
    const Run second = start();
    ASSERT_TRUE(second.started);
    EXPECT_TRUE(second.texts.empty()) << second.texts.join(" | ").toStdString();
    EXPECT_EQ(fileBytes(data("kd_save2.db")), fresh);
}

// A missing kd.db beside two empty backups is a first start: they hold nothing.
TEST_F(UntrustedClientDatabase, AMissingFileBesideEmptyBackupsIsAFirstStart)
{
    QFile::remove(data("kd.db"));
    writeFile(data("kd_save.db"), {});
    writeFile(data("kd_save2.db"), {});
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const Run first = start();
        ASSERT_TRUE(first.started);
        EXPECT_TRUE(first.texts.empty()) << first.texts.join(" | ").toStdString();
        EXPECT_EQ(platform::Database::checkFile(data("kd.db")).health, platform::FileHealth::Intact);
        EXPECT_EQ(platform::Database::checkFile(data("kd_save.db")).health, platform::FileHealth::Intact);
        EXPECT_GT(QFileInfo(data("kd_save.db")).size(), 0);
    }
}

// With an intact kd.db, a backup the adviser cannot read is never touched: that start takes
// no backup and says so once; the program goes on with kd.db.
TEST_F(UntrustedClientDatabase, ABackupThatCannotBeReadIsNeverTouched)
{
    for (const char* file : {"kd_save.db", "kd_save2.db"}) {
        SCOPED_TRACE(file);
        restoreFiles();
        makeUnreadable(file);
        const auto files = everyFile();
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            const Run run_ = startAsAdviser();
            EXPECT_TRUE(run_.started);
            EXPECT_FALSE(run_.startFailed);
            EXPECT_EQ(shown(run_.texts),
                      shown({"Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. Zelv Morvik! "
                                  "hat keine Berechtigung, die Datei \""
                                  + QString::fromLatin1(file)
                                  + "\" zu lesen oder zu ändern. Zelv Morvik! verändert keine Sicherung, die es nicht "
                                    "lesen kann. Die bisherigen Sicherungen bleiben, wie sie waren. \"kd.db\" selbst ist "
                                    "unbeschädigt.\nPrüfen Sie, ob Sie diese Datei lesen dürfen:\n"
                                  + folder() + u'/' + file + "\n\nTechnische Angabe: unable to open database file"}));
            auto now = everyFile();
            now.erase("kd.db");
            auto was = files;
            was.erase("kd.db");
            EXPECT_EQ(now, was) << "no backup moved";
            EXPECT_EQ(offersIn("kd.db"), 50);
        }
    }
}

// sv.db holds the built-in records only: a damaged one is set aside at the first start after
// the damage, under the name the one message gives, and made anew; the next start is silent.
TEST_F(UntrustedClientDatabase, ADamagedSvDbIsMadeAnewWithOneMessage)
{
    restoreFiles();
    const QByteArray garbage = QByteArray("kein sv\n").repeated(500);
    writeFile(data("sv.db"), garbage);
    ASSERT_TRUE(restart());
    EXPECT_EQ(messages->texts(),
              QStringList{"Die Datei \"sv.db\" ist keine Datenbank: ihr Anfang ist beschädigt, oder sie wurde durch "
                          "eine andere Datei ersetzt.\nSie enthält nur die eingebauten Werte der Sozialversicherung: "
                          "Zelv Morvik! legt deshalb eine neue \"sv.db\" mit diesen Werten an. Die beschädigte Datei ist "
                          "aufbewahrt als:\n"
                          + folder() + "/sv_defekt.db\n\nTechnische Angabe: file is not a database"});
    EXPECT_EQ(fileBytes(data("sv_defekt.db")), garbage);
    EXPECT_EQ(platform::Database::checkFile(data("sv.db")).health, platform::FileHealth::Intact);
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 50"));

    ASSERT_TRUE(restart());
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(fileBytes(data("sv_defekt.db")), garbage);
}

// A missing application-data folder is made with its parents, and the data go there,
// never into the program's folder.
TEST_F(MainWindowStart, AMissingDataHomeIsCreatedWithItsParents)
{
    const QString home = tempDir.path() + "/nicht/da";
    qputenv("ZELV_DATA_HOME", home.toLocal8Bit());
    platform::StartEnvironment env = platform::currentStartEnvironment();
    env.programFolder = startEnvironment().programFolder;
    env.screen = startEnvironment().screen;
    ASSERT_EQ(env.appDataFolder, home);
    ASSERT_TRUE(window()->Oeffnen(env));
    EXPECT_TRUE(QFile::exists(home + "/Hemro/Lintava/Zelv MorvSys!/data/kd.db"));
    EXPECT_EQ(Variablen.ZelvMorvData, home + "/Hemro/Lintava/Zelv MorvSys!/data");
    EXPECT_FALSE(QDir(env.programFolder + "/Hemro").exists());
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
}

// The XDG rules: an XDG_DATA_HOME that is no absolute path is ignored and ~/.local/share
// used; an absolute one is the application-data folder.
TEST_F(MainWindowStart, ARelativeXdgDataHomeIsIgnored)
{
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_DATA_HOME");
    const QString work = QDir::currentPath();
    const QString user = tempDir.path() + "/benutzer";
    ASSERT_TRUE(QDir().mkpath(user + "/arbeit"));
    QDir::setCurrent(user + "/arbeit");
    qunsetenv("ZELV_DATA_HOME");
    qputenv("HOME", user.toLocal8Bit());
    struct Case {
        QString xdg, folder;
    };
    const Case cases[] = {
        {"daten", user + "/.local/share"},
        {"./daten/", user + "/.local/share"},
        {tempDir.path() + "/xdg", tempDir.path() + "/xdg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg.toStdString());
        delete window();
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        qputenv("XDG_DATA_HOME", c.xdg.toLocal8Bit());
        platform::StartEnvironment env = platform::currentStartEnvironment();
        env.programFolder = startEnvironment().programFolder;
        env.screen = startEnvironment().screen;
        EXPECT_EQ(env.appDataFolder, c.folder);
        EXPECT_TRUE(window()->Oeffnen(env));
        EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
        EXPECT_TRUE(QFile::exists(c.folder + "/Hemro/Lintava/Zelv MorvSys!/data/kd.db"));
        EXPECT_FALSE(QDir(user + "/arbeit/daten").exists()) << "nothing beside the working folder";
    }
    QDir::setCurrent(work);
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
}

// Without an application-data folder, or with one that cannot be made, the start ends
// with its message; nothing is written beside the program.
TEST_F(MainWindowStart, NoDataHomeEndsTheStart)
{
    writeFile(tempDir.path() + "/eine Datei", "kein Ordner");
    for (const QString& home : {QString(), tempDir.path() + "/eine Datei/daten"}) {
        SCOPED_TRACE(home.toStdString());
        delete window();
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        platform::StartEnvironment env = startEnvironment();
        env.appDataFolder = home;
        EXPECT_FALSE(window()->Oeffnen(env));
        EXPECT_TRUE(Variablen.AnwendungsStartFehler);
        ASSERT_FALSE(messages->texts().isEmpty());
        EXPECT_TRUE(messages->texts().last().startsWith(QStringLiteral("Die Anwendung Zelv Morvik! kann")));
        EXPECT_FALSE(QDir(env.programFolder + "/Hemro").exists());
    }
}

// One family for every text the program writes: the tab bar, the menu and its items, the
// windows' controls and a message box all resolve to the forms' Liberation Sans, not to a
// fallback of the platform.
TEST_F(MainWindowStart, EveryWidgetWritesInTheFormFont)
{
    ASSERT_TRUE(startUp());
    window()->show();
    const auto family = [](const QWidget* w) { return QFontInfo(w->font()).family().toStdString(); };
    const std::string form = "Liberation Sans";
    EXPECT_EQ(family(window()->TabPanel1), form);
    QMenuBar* menuBar = window()->findChild<QMenuBar*>();
    ASSERT_TRUE(menuBar);
    EXPECT_EQ(family(menuBar), form);
    const QList<QMenu*> menus = window()->findChildren<QMenu*>();
    ASSERT_FALSE(menus.isEmpty());
    for (const QMenu* menu : menus)
        EXPECT_EQ(family(menu), form) << menu->title().toStdString();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Zelv Morvik!"), QStringLiteral("Hinweis"));
    EXPECT_EQ(family(&box), form);
    for (QWidget* top : {static_cast<QWidget*>(window()), static_cast<QWidget*>(Details_Gehalt()),
                         static_cast<QWidget*>(Einzahlungen())})
        for (const QWidget* w : top->findChildren<QWidget*>())
            EXPECT_EQ(family(w), form) << top->objectName().toStdString() << " " << w->objectName().toStdString()
                                       << " " << w->metaObject()->className();
}
