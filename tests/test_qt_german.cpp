// Qt's own dialogs and menus speak German as the rest of the program does: the page setup
// of "Papierformat …" and an entry field's context menu. Without Qt's catalogue they stay
// English, silently, and the program works as before. German is checked against Qt's own
// English, as Qt gives it without a catalogue, never against a catalogue's wording, which a
// Qt update may change.
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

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

// The application holds one catalogue, Qt's German one: a known entry of it is not Qt's
// English. A second load replaces the first; a load that fails leaves none.
TEST_F(QtGerman, TheApplicationHoldsQtsGermanCatalogue)
{
    const auto catalogues = [] { return qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly); };
    ASSERT_EQ(catalogues().size(), 1);
    const QPointer<QTranslator> first = catalogues().first();
    EXPECT_TRUE(first->language().startsWith(QLatin1String("de"))) << first->language().toStdString();
    EXPECT_FALSE(first->isEmpty());
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo").toStdString(), "&Undo");

    EXPECT_TRUE(platform::speakGerman());
    EXPECT_TRUE(first.isNull()) << "the catalogue before is gone";
    EXPECT_EQ(catalogues().size(), 1);
    EXPECT_NE(QCoreApplication::translate("QLineEdit", "&Undo").toStdString(), "&Undo");

    EXPECT_FALSE(platform::speakGerman(tempDir.path() + QStringLiteral("/fehlt")));
    EXPECT_TRUE(catalogues().isEmpty());
    EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo").toStdString(), "&Undo");
}

TEST_F(QtGerman, EntryFieldsContextMenuIsNotEnglish)
{
    const struct {
        const char* shot;
        XEditField* field;
        int tab;
    } fields[] = {
        {"Kontextmenue_Name", person()->boxe_Name_01, 0},
        {"Kontextmenue_Jahresbrutto", income()->boxe_JBrutto_01, 1},
    };
    for (const auto& f : fields) {
        showTab(f.tab);
        ASSERT_FALSE(platform::speakGerman(tempDir.path() + QStringLiteral("/fehlt")));
        const QStringList english = contextMenuOf(f.field, QStringLiteral("Kontextmenue_englisch")).split(QStringLiteral(" | "));
        ASSERT_TRUE(platform::speakGerman());
        const QStringList german = contextMenuOf(f.field, QString::fromLatin1(f.shot)).split(QStringLiteral(" | "));
        ASSERT_EQ(german.size(), english.size()) << german.join(u'|').toStdString();
        ASSERT_GE(german.size(), 7) << german.join(u'|').toStdString();
        for (int i = 0; i < german.size(); ++i)
            EXPECT_NE(german[i].toStdString(), english[i].toStdString()) << f.shot;
    }
    EXPECT_TRUE(messages->entries.empty());
}

TEST_F(QtGerman, PageSetupOfTheMenuIsNotEnglish)
{
    ASSERT_FALSE(platform::speakGerman(tempDir.path() + QStringLiteral("/fehlt")));
    const QStringList english = pageSetupTexts(QStringLiteral("Papierformat_englisch"));
    ASSERT_TRUE(platform::speakGerman());
    const QStringList german = pageSetupTexts(QStringLiteral("Papierformat"));
    EXPECT_EQ(modalWindows, (QStringList{QStringLiteral("Papierformat"), QStringLiteral("Papierformat")}));
    ASSERT_FALSE(german.isEmpty());
    ASSERT_EQ(german.size(), english.size());
    EXPECT_NE(german.first().toStdString(), english.first().toStdString()) << "the dialog's title";
    // Words that German writes as English does ("OK"), and texts that are no words (a number,
    // a blank), may stand in both; every other text is German.
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    int translated = 0;
    for (int i = 0; i < german.size(); ++i) {
        if (german[i] != english[i])
            ++translated;
        else
            EXPECT_FALSE(english[i].contains(word)) << english[i].toStdString() << " stays English";
    }
    EXPECT_GE(translated, 10) << german.join(u'|').toStdString();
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
    EXPECT_FALSE(contextMenuOf(person()->boxe_Name_01, QStringLiteral("Kontextmenue_Name")).startsWith(QLatin1String("&Undo")));
}

}  // namespace
