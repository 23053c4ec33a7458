// The start-up: its rules for any machine, the data folder and databases of a first and
// a second start, the backup rotation and the start that cannot load a client.
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabBar>

#include "clientdb/Datenbanken.h"
#include "controls/ControlsState.h"
#include "controls/NumberEditField.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "mainwindow/StartUp.h"
#include "platform/FileOps.h"
#include "support/MainWindowTest.h"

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
    const QStringList texts = messages->texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), StartUp::startFailureText(tempDir.path() + u'/'));
    EXPECT_TRUE(texts.last().startsWith(QStringLiteral("Die Anwendung Zelv Morvik! kann wegen Netzwerkproblemen")));
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.")));
    EXPECT_EQ(fileBytes(data("kd.db")), kd);
    EXPECT_EQ(fileBytes(data("kd_save.db")), save);
    EXPECT_EQ(fileBytes(data("kd_save2.db")), save2);
    EXPECT_FALSE(window()->isVisible());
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
