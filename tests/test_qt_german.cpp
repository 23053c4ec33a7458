// Qt's own dialogs and menus speak German as the rest of the program does: the page setup
// of "Papierformat …" and an entry field's context menu. Without Qt's catalogue they stay
// English, silently, and the program works as before.
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include "controls/NumberEditField.h"
#include "platform/Program.h"
#include "support/MainWindowTest.h"

namespace {

// What Qt writes to its log while `action` runs.
QStringList qtLogOf(const std::function<void()>& action)
{
    static QStringList log;
    log.clear();
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { log << text; });
    action();
    qInstallMessageHandler(before);
    return log;
}

class QtGerman : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        ASSERT_TRUE(showActive(window()));
        messages->entries.clear();
    }
    void TearDown() override
    {
        EXPECT_TRUE(platform::speakGerman()) << "Qt's catalogue back for the other tests";
        MainWindowTest::TearDown();
    }

    // The entries of the context menu the adviser opens on `field` with the right mouse
    // button, as the shown menu lists them; the menu goes to build/screenshots/<shot>.png and
    // is closed again.
    QString contextMenuOf(XEditField* field, const QString& shot)
    {
        const QPoint at = field->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return QStringLiteral("no menu shown");
        QStringList entries;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                entries << a->text();
        saveScreenshot(menu, shot);
        menu->close();
        return entries.join(QStringLiteral(" | "));
    }

    // "Papierformat …" from the menu: the dialog's title and the texts of its groups, labels
    // and buttons, the dialog written to build/screenshots/<shot>.png.
    QStringList pageSetupTexts(const QString& shot)
    {
        QStringList texts;
        modalAnswer = [&](QDialog* d) {
            EXPECT_TRUE(showActive(d));
            texts << d->windowTitle();
            for (const QGroupBox* g : d->findChildren<QGroupBox*>())
                texts << g->title();
            for (const QLabel* l : d->findChildren<QLabel*>())
                texts << l->text();
            for (const QAbstractButton* b : d->findChildren<QAbstractButton*>())
                texts << b->text();
            saveScreenshot(d, shot);
            return 0;
        };
        auto* menuItem = window()->menuBar->findChild<QAction*>(QStringLiteral("FilePapierformat"));
        EXPECT_TRUE(menuItem);
        if (menuItem)
            menuItem->trigger();
        modalAnswer = nullptr;
        return texts;
    }
};

// Qt's German catalogue ("qtbase_de") words them so.
const QString germanContextMenu = QStringLiteral(
    "&Rückgängig\tStrg+Z | Wieder&herstellen\tStrg+Y | &Ausschneiden\tStrg+X | &Kopieren\tStrg+C | "
    "Einf&ügen\tStrg+V | Löschen | Alles auswählen\tStrg+A");

TEST_F(QtGerman, EntryFieldsContextMenuIsGerman)
{
    const struct {
        const char* shot;
        XEditField* field;
    } fields[] = {
        {"Kontextmenue_Name", person()->boxe_Name_01},
        {"Kontextmenue_Jahresbrutto", income()->boxe_JBrutto_01},
    };
    for (const auto& f : fields) {
        showTab(f.field == person()->boxe_Name_01 ? 0 : 1);
        EXPECT_EQ(contextMenuOf(f.field, QString::fromLatin1(f.shot)).toStdString(), germanContextMenu.toStdString())
            << f.shot;
    }
    EXPECT_TRUE(messages->entries.empty());
}

TEST_F(QtGerman, PageSetupOfTheMenuIsGerman)
{
    const QStringList texts = pageSetupTexts(QStringLiteral("Papierformat"));
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Papierformat")});
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("Seite einrichten"));
    for (const char* german : {"Papier", "Seitengröße:", "Ausrichtung", "Hochformat", "Querformat", "Ränder",
                               "Seitenaufbau", "Seiten pro Blatt:", "OK", "Abbrechen"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(german))) << german << " in " << texts.join(" | ").toStdString();
    for (const char* english : {"Page Setup", "Paper", "Page size:", "Orientation", "Portrait", "Margins", "Cancel"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english;
}

// A machine without Qt's catalogue, or with a broken one: Qt's texts stay English, nothing
// is said, and the program goes on as before, German numbers and dates included.
TEST_F(QtGerman, WithoutTheCatalogueQtStaysEnglishAndNothingIsSaid)
{
    const QString empty = tempDir.path() + QStringLiteral("/leer");
    ASSERT_TRUE(QDir().mkpath(empty));
    const QString broken = tempDir.path() + QStringLiteral("/kaputt");
    ASSERT_TRUE(QDir().mkpath(broken));
    QFile damaged(broken + QStringLiteral("/qtbase_de.qm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("kein Katalog");
    damaged.close();
    const struct {
        const char* what;
        QString folder;
    } machines[] = {
        {"no folder", tempDir.path() + QStringLiteral("/fehlt")},
        {"a folder without the catalogue", empty},
        {"a broken catalogue", broken},
    };
    int n = 0;
    for (const auto& m : machines) {
        bool loaded = true;
        EXPECT_EQ(qtLogOf([&] { loaded = platform::speakGerman(m.folder); }), QStringList{}) << m.what;
        EXPECT_FALSE(loaded) << m.what;
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50")) << m.what;

        showTab(0);
        EXPECT_EQ(contextMenuOf(person()->boxe_Name_01, QStringLiteral("Kontextmenue_englisch")).toStdString(),
                  "&Undo\tCtrl+Z | &Redo\tCtrl+Y | Cu&t\tCtrl+X | &Copy\tCtrl+C | &Paste\tCtrl+V | Delete | "
                  "Select All\tCtrl+A")
            << m.what;
        const QString name = QStringLiteral("Müller%1").arg(++n);
        clickAndType(person()->boxe_Name_01, name);
        EXPECT_EQ(person()->boxe_Name_01->text(), name) << m.what;

        modalWindows.clear();
        const QStringList setup = pageSetupTexts(QStringLiteral("Papierformat_englisch"));
        EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Papierformat")}) << m.what;
        EXPECT_EQ(setup.value(0), QStringLiteral("Page Setup")) << m.what;
        EXPECT_TRUE(messages->entries.empty()) << m.what;
    }
    // Back on a machine with the catalogue, the same run speaks German again.
    EXPECT_TRUE(platform::speakGerman());
    EXPECT_EQ(contextMenuOf(person()->boxe_Name_01, QStringLiteral("Kontextmenue_Name")), germanContextMenu);
}

}  // namespace
