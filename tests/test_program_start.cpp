// The program's start as main() makes it, on a bare application: the form font, German for
// dates, numbers and Qt's own dialogs, the program's name, the messages it is given, and the
// main window opened and shown.
#include <QApplication>
#include <QFontInfo>
#include <QLocale>
#include <QTranslator>

#include "mainwindow/App.h"
#include "platform/Program.h"
#include "support/MainWindowTest.h"
#include "support/StartFiles.h"

namespace {

class ProgramStart : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        name = QCoreApplication::applicationName();
        version = QCoreApplication::applicationVersion();
        font = QApplication::font();
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(version);
        QApplication::setFont(font);
        EXPECT_TRUE(platform::speakGerman()) << "Qt's catalogue back for the other tests";
        MainWindowTest::TearDown();
    }

    // The application as main() has it before the start: no catalogue, Qt's font, no name,
    // the machine's locale.
    static void bareApplication()
    {
        for (QTranslator* t : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly))
            delete t;
        QCoreApplication::setApplicationName(QStringLiteral("zelv_tests"));
        QCoreApplication::setApplicationVersion(QString());
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 13));
        QLocale::setDefault(QLocale::c());
    }

    QString name, version;
    QFont font;
};

TEST_F(ProgramStart, SpeaksGermanNamesItselfAndOpensTheMainWindow)
{
    bareApplication();
    ASSERT_EQ(QCoreApplication::translate("QLineEdit", "&Undo").toStdString(), "&Undo");
    // A damaged sv.db is said at the start: the message goes where the start was told.
    writeFile(dataPath(QStringLiteral("sv.db")), QByteArray("kein sv", 7).repeated(600));
    const auto said = std::make_shared<platform::RecordingMessageSink>();

    ASSERT_TRUE(App::start(startEnvironment(), said));
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo").toStdString(), "&Undo") << "Qt's own texts stay English";
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2).toStdString(), "1.234,50");
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), QLocale::ShortFormat).toStdString(), "17.12.26");
    EXPECT_EQ(QCoreApplication::applicationName().toStdString(), "Zelv Morvik!");
    EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), "1.0");
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(&platform::Messages::sink(), said.get());
    ASSERT_EQ(said->texts().size(), 1) << said->texts().join(u'|').toStdString();
    EXPECT_TRUE(said->texts()[0].contains(QStringLiteral("sv_defekt.db"))) << said->texts()[0].toStdString();
    EXPECT_TRUE(messages->entries.empty());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(window()->isMaximized());
    EXPECT_EQ(window()->windowTitle().toStdString(), "Lintava - Zelv Morvik! - Version 1.0");
    EXPECT_TRUE(QFile::exists(dataPath(QStringLiteral("kd.db"))));
    saveScreenshot(window(), QStringLiteral("Programmstart"));
}

}  // namespace
