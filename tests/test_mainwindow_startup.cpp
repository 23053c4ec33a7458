// The start-up: its rules for any machine, the data folder and databases of a first and
// a second start, the backup rotation and the start that cannot load a client.
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>
#include <functional>
#include <map>

#include "clientdb/Datenbanken.h"
#include "controls/ControlsState.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "mainwindow/StartUp.h"
#include "platform/FileOps.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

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

class MainWindowStart : public MainWindowTest {
protected:
    QString data(const char* file) const { return tempDir.path() + "/Hemro/Lintava/Zelv MorvSys!/data/" + file; }

    // A second program run in the same data folder.
    bool restart()
    {
        delete window();
        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        return startUp();
    }
};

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
        "Die Datei \"kd.db\" ist keine Datenbank: Ihr Anfang ist beschädigt, oder sie wurde durch eine andere Datei "
        "ersetzt.\nfile is not a database\n\n")))
        << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("\"kd_save2.db\" vom "))) << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("2. Kopieren Sie \"kd_save.db\" nach \"kd.db\".")));
    EXPECT_EQ(fileBytes(data("kd.db")), kd);
    EXPECT_EQ(fileBytes(data("kd_save.db")), save);
    EXPECT_EQ(fileBytes(data("kd_save2.db")), save2);
    EXPECT_FALSE(window()->isVisible());
}

// kd.db as the program wrote it, with saved offers, and the two backups the starts after it
// took; the files are kept as they were, to compare with and to begin each case from.
class UntrustedClientDatabase : public MainWindowStart {
protected:
    void SetUp() override
    {
        MainWindowStart::SetUp();
        ASSERT_TRUE(startUp());
        for (int i = 1; i <= 50; ++i) {
            type(window()->tPerson->boxe_Name_01, QStringLiteral("Kundin %1").arg(i));
            Variablen.Merker = QStringLiteral("Angebot %1").arg(i);
            Variablen.Merker2 = 1;
            ASSERT_TRUE(window()->KundenDatenSichern()) << messages->texts().join(" | ").toStdString();
        }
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

    void setTaken(const char* file, const QDateTime& when)
    {
        QFile f(data(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }

    // Every file back as the program left it, backup times included.
    void restoreFiles()
    {
        delete window();
        for (const char* file : {"kd.db", "kd_save.db", "kd_save2.db"}) {
            QDir(data(file)).removeRecursively();
            writeFile(data(file), kept[file]);
        }
        stampBackups();
    }

    // The times the message names the backups by.
    void stampBackups()
    {
        setTaken("kd_save.db", QDateTime(QDate(2026, 12, 16), QTime(9, 12)));
        setTaken("kd_save2.db", QDateTime(QDate(2026, 12, 15), QTime(8, 30)));
    }

    void zero(const char* file, qint64 at, int count)
    {
        QFile f(data(file));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(at));
        ASSERT_EQ(f.write(QByteArray(count, '\0')), count);
    }

    // The start ended with one message: its headline, the engine's finding on the second
    // line, then `rest`; no file of the data folder was written.
    void expectRefusal(const QString& headline, const QString& rest, const std::map<QString, QByteArray>& files)
    {
        EXPECT_TRUE(Variablen.AnwendungsStartFehler);
        EXPECT_FALSE(window()->isVisible());
        const QStringList texts = messages->texts();
        ASSERT_EQ(texts.size(), 1) << texts.join(" | ").toStdString();
        const QStringList lines = texts[0].split(u'\n');
        ASSERT_GE(lines.size(), 3);
        EXPECT_EQ(lines[0].toStdString(), headline.toStdString());
        EXPECT_FALSE(lines[1].isEmpty()) << "the engine's finding";
        EXPECT_EQ(texts[0].mid(lines[0].size() + 1 + lines[1].size()).toStdString(), rest.toStdString());
        for (const auto& [file, bytes] : files)
            EXPECT_EQ(fileBytes(data(file.toUtf8().constData())), bytes) << file.toStdString();
        for (const char* file : {"kd_save.db.neu", "kd_save_Rerorg.db"})
            EXPECT_FALSE(QFile::exists(data(file))) << file;
    }

    QString folder() const { return tempDir.path() + QStringLiteral("/Hemro/Lintava/Zelv MorvSys!/data"); }

    QString restWithBothBackups() const
    {
        return QStringLiteral("\n\nZelv Morvik! hat die Datei nicht verändert, keine Sicherung überschrieben und wird "
                              "jetzt beendet.\n\nOrdner: ")
               + folder()
               + QStringLiteral("\nSicherungen:\n"
                                "\"kd_save.db\" vom 16.12.2026, 09:12 Uhr: unbeschädigt\n"
                                "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt\n\n"
                                "So holen Sie den Stand vom 16.12.2026, 09:12 Uhr zurück:\n"
                                "1. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um (für eine spätere Rettung).\n"
                                "2. Kopieren Sie \"kd_save.db\" nach \"kd.db\".\n"
                                "3. Starten Sie Zelv Morvik! neu.\n"
                                "Was danach gespeichert wurde, fehlt in der Sicherung.");
    }

    std::map<QString, QByteArray> kept;
    qint64 pageSize = 0;
    qint64 pages = 0;
};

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
            std::map<QString, QByteArray> files = kept;
            files["kd.db"] = fileBytes(data("kd.db"));
            EXPECT_FALSE(restart());
            expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt."), restWithBothBackups(),
                          files);
        }
    }
}

// The start after the refused one refuses as well: a damaged kd.db never reaches a backup,
// however often the adviser tries.
TEST_F(UntrustedClientDatabase, EveryLaterStartRefusesAgain)
{
    zero("kd.db", (pages / 2) * pageSize + 500, 3000);
    std::map<QString, QByteArray> files = kept;
    files["kd.db"] = fileBytes(data("kd.db"));
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        EXPECT_FALSE(restart());
        expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt."), restWithBothBackups(), files);
    }
}

// Each backup is checked too: the message names the state of each and leads back to the
// newest intact one, or says that there is none.
TEST_F(UntrustedClientDatabase, TheBackupsStatesAreNamedAndTheNewestIntactOneLeadsBack)
{
    const QString common = QStringLiteral("\n\nZelv Morvik! hat die Datei nicht verändert, keine Sicherung "
                                          "überschrieben und wird jetzt beendet.\n\nOrdner: ")
                           + folder() + QStringLiteral("\nSicherungen:\n");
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
         "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: unbeschädigt",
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
         "\"kd_save2.db\" vom 15.12.2026, 08:30 Uhr: keine Datenbank",
         "Es gibt keine unbeschädigte Sicherung. Benennen Sie \"kd.db\" in \"kd_defekt.db\" um und bewahren Sie sie "
         "für eine Rettung auf; beim nächsten Start legt Zelv Morvik! eine neue \"kd.db\" ohne gespeicherte Angebote "
         "an."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restoreFiles();
        zero("kd.db", 3 * pageSize, 3000);
        c.prepare();
        std::map<QString, QByteArray> files;
        for (const char* file : {"kd.db", "kd_save.db", "kd_save2.db"})
            files[file] = fileBytes(data(file));
        EXPECT_FALSE(restart());
        expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" ist beschädigt."),
                      common + c.backups + QStringLiteral("\n\n") + c.wayBack, files);
        if (c.backups.contains(QStringLiteral("nicht vorhanden"))) {
            EXPECT_FALSE(QFile::exists(data("kd_save.db"))) << "a missing backup stays missing";
        }
    }
}

// A kd.db whose header is gone is no database, and a kd.db that cannot be opened cannot be
// read: each message says so, instead of the one about network problems.
TEST_F(UntrustedClientDatabase, NoDatabaseOrAnUnreadableFileIsNamedAsSuch)
{
    zero("kd.db", 0, 100);
    std::map<QString, QByteArray> files = kept;
    files["kd.db"] = fileBytes(data("kd.db"));
    EXPECT_FALSE(restart());
    expectRefusal(QStringLiteral("Die Datei \"kd.db\" ist keine Datenbank: Ihr Anfang ist beschädigt, oder sie wurde "
                                 "durch eine andere Datei ersetzt."),
                  restWithBothBackups(), files);
    EXPECT_EQ(messages->texts().value(0).section(u'\n', 1, 1), QStringLiteral("file is not a database"));

    restoreFiles();
    QFile::remove(data("kd.db"));
    ASSERT_TRUE(QDir().mkpath(data("kd.db")));  // in its place a folder, which no one can read as a file
    files = kept;
    files.erase("kd.db");
    EXPECT_FALSE(restart());
    const QString rest = restWithBothBackups();
    const qsizetype wayBack = rest.indexOf(QStringLiteral("So holen Sie"));
    expectRefusal(QStringLiteral("Die Datenbankdatei \"kd.db\" kann nicht gelesen werden."),
                  rest.left(wayBack)
                      + QStringLiteral("Prüfen Sie zuerst, ob Sie die Datei lesen dürfen und ob ein anderes Programm sie "
                                       "gerade benutzt; starten Sie Zelv Morvik! dann neu.\n\nIst die Datei verloren: ")
                      + rest.mid(wayBack),
                  files);
    EXPECT_EQ(messages->texts().value(0).section(u'\n', 1, 1), QStringLiteral("unable to open database file"));
    EXPECT_TRUE(QFileInfo(data("kd.db")).isDir());
}

// The way back the message gives brings the offers of the backup back.
TEST_F(UntrustedClientDatabase, TheWayBackTheMessageGivesWorks)
{
    zero("kd.db", 5 * pageSize, 3000);
    EXPECT_FALSE(restart());
    ASSERT_EQ(messages->entries.size(), 1u);
    delete window();
    ASSERT_TRUE(QFile::rename(data("kd.db"), data("kd_defekt.db")));
    ASSERT_TRUE(QFile::copy(data("kd_save.db"), data("kd.db")));
    const QByteArray damaged = fileBytes(data("kd_defekt.db"));

    ASSERT_TRUE(restart());
    EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
    EXPECT_FALSE(Variablen.AnwendungsStartFehler);
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), QStringLiteral("Kundin 50")) << "the last offer saved";
    platform::Database kd;
    ASSERT_TRUE(kd.open(data("kd.db"), platform::Database::OpenMode::Existing));
    EXPECT_EQ(kd.select(QStringLiteral("SELECT count(*) FROM Kunden WHERE ROWID > 2"))->value(0, 0).toInt(), 50);
    EXPECT_EQ(fileBytes(data("kd_defekt.db")), damaged) << "kept for a rescue";
}

// From the second start on, a rotation that fails at any step leaves kd.db and at least
// one backup, with one message.
TEST_F(MainWindowStart, FailedRotationKeepsTheDatabaseAndABackup)
{
    enum Step { Backup, MovePrevious, PlaceNew };
    for (const Step step : {Backup, MovePrevious, PlaceNew}) {
        SCOPED_TRACE(int(step));
        QDir(tempDir.path() + "/Hemro").removeRecursively();
        ASSERT_TRUE(restart());
        ASSERT_TRUE(restart());
        delete window();
        const QByteArray kd = fileBytes(data("kd.db"));
        const QByteArray save = fileBytes(data("kd_save.db"));
        const QByteArray save2 = fileBytes(data("kd_save2.db"));

        platform::resetAllModuleState();
        messages = platform::Messages::installRecorder();
        auto ops = std::make_shared<platform::FailingFileOps>();
        if (step == Backup)
            QDir().mkpath(data("kd_save.db.neu"));  // the backup cannot write its file
        else
            ops->failAt = step == MovePrevious ? 1 : 2;
        platform::setFileOps(ops);
        ASSERT_TRUE(startUp());

        ASSERT_EQ(messages->entries.size(), 1u);
        EXPECT_TRUE(messages->texts().first().startsWith(QStringLiteral("Datenbankfehler: ")));
        EXPECT_EQ(fileBytes(data("kd.db")), kd);
        if (step == PlaceNew) {
            // The previous backup moved on; the new one was not placed.
            EXPECT_EQ(fileBytes(data("kd_save2.db")), save);
        } else {
            EXPECT_EQ(fileBytes(data("kd_save.db")), save);
            EXPECT_EQ(fileBytes(data("kd_save2.db")), save2);
        }
        EXPECT_FALSE(QFile::exists(data("kd_save.db.neu")) && QFileInfo(data("kd_save.db.neu")).isFile());
        QDir(data("kd_save.db.neu")).removeRecursively();
    }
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
