// The change check against the last load or save and the question on quit, driven through
// the real windows: shown and activated as the window manager does, typed into key by key
// and closed as a user closes them (close box, Escape, the close command, buttons).
#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <functional>
#include <map>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Druckeinstellungen.h"
#include "input/Einzahlungen.h"
#include "input/KV_Ermittlung.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "plan/PlanResults.h"
#include "platform/Database.h"
#include "results/Steuerergebnis1.h"
#include "results/Window1.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/MessageBoxWatcher.h"
#include "support/OfferFiles.h"
#include "support/Typing.h"
#include "support/UserActions.h"

namespace {
const QString question = QStringLiteral("Sie verlassen die Anwendung!\nSoll das Angebot gespeichert werden?");
const QString leaveUnsaved = QStringLiteral("Das Angebot wurde nicht gespeichert.\nSoll die Anwendung trotzdem verlassen werden?");
}  // namespace

class MainWindowQuit : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        platform::StartEnvironment env = startEnvironment();
        env.productProvider = edition();
        ASSERT_TRUE(window()->Oeffnen(env));
        if (loadsSecondStandardRow()) {
            ASSERT_TRUE(window()->KundeLaden(2));
        }
        ASSERT_TRUE(showActive(window()));
        messages->entries.clear();
    }

    // The edition's product provider; none of its own by default.
    virtual QString edition() const { return {}; }
    // Most cases start from the second standard row, loaded over what the start-up left.
    virtual bool loadsSecondStandardRow() const { return true; }

    // The program ended (without a question) and started again on the same data folder.
    void restart() { MainWindowTest::restart(edition()); }

    TabSteuer* steuer() { return Details_Gehalt()->tSteuer; }

    bool questionAsked() const { return messages->texts().contains(question); }
    std::string shown() const { return messages->texts().join(u'|').toStdString(); }

    // The close box of the main window with the answer to the question, if one comes; true
    // when the window closed.
    bool quit(const char* answer = "Nein")
    {
        messages->scriptAnswer(QString::fromUtf8(answer));
        closeWithCloseBox(window());
        const bool closed = !window()->isVisible();
        messages->answers.clear();
        return closed;
    }

    // "Individuelle Vorgabe der Einzahlungen" on the models tab; `inside` acts in the plan.
    void paymentPlan(const std::function<void(class Einzahlungen*)>& inside)
    {
        showTab(2);
        inModal(models()->Comm_IndEinz_01,
                [&](QDialog* d) { inside(static_cast<class Einzahlungen*>(d)); });
    }

    // The Individuell model with a monthly contribution, as the adviser sets it.
    void individuell()
    {
        showTab(2);
        if (!models()->Chec_BasisR_01->Value)
            QTest::mouseClick(models()->Chec_BasisR_01, Qt::LeftButton);
        ASSERT_TRUE(models()->Chec_BasisR_01->Value);
        typeInto(models()->boxe_IndBtr_01, QStringLiteral("200"));
    }


    // Every tab, the tax details (left by "Zurück" and by the close box), the print settings
    // and, where the models offer it, the payment plan, each only looked at.
    void lookAtEveryWindow()
    {
        for (int tab : {0, 1, 2, 1, 0, 2})
            showTab(tab);
        details([](TabSteuer*) {});
        showTab(1);
        inModal(income()->Comm_GHDet_01, [](QDialog* d) { closeWithCloseBox(d); });
        showTab(2);
        inModal(models()->Comm_DruEin_01, [](QDialog* d) { closeWithCloseBox(d); });
        if (models()->Comm_IndEinz_01->isVisibleTo(window())) {
            paymentPlan([](class Einzahlungen* w) { QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton); });
            paymentPlan([](class Einzahlungen* w) { closeWithCloseBox(w); });
        }
        showTab(0);
    }

    std::string changed() const { return Aenderung::changedInputs().join(u", ").toStdString(); }

    QVariant stored(const char* column)
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath(QStringLiteral("kd.db")), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT \"%1\" FROM Kunden ORDER BY ROWID DESC LIMIT 1").arg(QString::fromUtf8(column)))
            ->value(0, 0);
    }
    // Every offer in kd.db by its row: its memo, gross income and then every column.
    std::map<qint64, std::vector<QVariant>> allOffers()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath(QStringLiteral("kd.db")), platform::Database::OpenMode::Existing));
        std::map<qint64, std::vector<QVariant>> offers;
        const auto rs = db.select(QStringLiteral("SELECT ROWID, intern1, JahresBrutto, * FROM Kunden"));
        EXPECT_TRUE(rs);
        if (rs)
            for (const auto& row : rs->rows)
                offers[row.front().toLongLong()] = row;
        return offers;
    }
    // "Ja" on quitting, with the memo prompt answered by `button` ("Angebot hinzufügen" by
    // default) under `memo`, should it come; true when the window closed.
    bool quitSavingAsNew(const char* memo, bool* prompted = nullptr,
                         QPushButton* Merkerabfrage::*button = &Merkerabfrage::PushButton1)
    {
        bool asked = false;
        modalAnswer = [&](QDialog* d) {
            if (auto* prompt = qobject_cast<class Merkerabfrage*>(d); prompt && showActive(d)) {
                asked = true;
                clickAndType(prompt->Merkereingabe, QString::fromUtf8(memo));
                QTest::mouseClick(prompt->*button, Qt::LeftButton);
            }
            return 0;
        };
        const bool closed = quit("Ja");
        modalAnswer = nullptr;
        if (prompted)
            *prompted = asked;
        return closed;
    }
    int storedOffers()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath(QStringLiteral("kd.db")), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT count(*) FROM Kunden"))->value(0, 0).toInt();
    }
};

TEST_F(MainWindowQuit, NothingChangedClosesWithoutQuestion)
{
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked());
    EXPECT_EQ(Variablen.Baend, 0);
}

// ---------------------------------------------------------------- nothing typed is lost

// The gross income typed but not left, then the main window closed: the entry is finished
// first, so the question comes, and "Ja" stores it.
TEST_F(MainWindowQuit, AnAmountTypedButNotLeftIsSavedOnQuit)
{
    showTab(1);
    clickAndType(income()->boxe_JBrutto_01, QStringLiteral("75000"));
    ASSERT_TRUE(income()->boxe_JBrutto_01->hasFocus());
    const int offers = storedOffers();
    EXPECT_TRUE(quit("Ja"));
    EXPECT_TRUE(questionAsked());
    EXPECT_EQ(storedOffers(), offers + 1);
    EXPECT_EQ(stored("JahresBrutto").toLongLong(), 75000000);
}

TEST_F(MainWindowQuit, EveryWayOfClosingTheMainWindowFinishesTheEntry)
{
    const struct {
        const char* way;
        std::function<void(class MainWindow*)> close;
    } ways[] = {
        {"close box", [](class MainWindow* w) { closeWithCloseBox(w); }},
        {"close command", [](class MainWindow* w) { w->findChild<QAction*>(QStringLiteral("FileCLose"))->trigger(); }},
        {"quitting", [](class MainWindow*) { QApplication::closeAllWindows(); }},
    };
    for (const auto& c : ways) {
        ASSERT_TRUE(window()->KundeLaden(2));
        ASSERT_TRUE(showActive(window()));
        messages->entries.clear();
        showTab(1);
        clickAndType(income()->boxe_JBrutto_01, QStringLiteral("75000"));
        messages->scriptAnswer(QStringLiteral("Abbrechen"));
        c.close(window());
        EXPECT_TRUE(questionAsked()) << c.way;
        EXPECT_TRUE(window()->isVisible()) << c.way;
        EXPECT_EQ(income()->boxe_JBrutto_01->text(), QStringLiteral("75.000,00")) << c.way;
        EXPECT_DOUBLE_EQ(Variablen.Rewe_JBrutto_01 + Variablen.Rewe_StbAV_01, 75000) << c.way;
        messages->answers.clear();
    }
}

// Year 9 of the payment plan typed and the plan closed with its close box, year 10 typed
// and Escape pressed: both amounts stay, and quitting asks.
TEST_F(MainWindowQuit, ThePaymentPlanKeepsWhatWasTypedWhenItCloses)
{
    individuell();
    saveOffer();
    ASSERT_GE(ZelvBASIS::BetrachtungsLZ(), 10);
    paymentPlan([](class Einzahlungen* w) {
        clickAndType(w->tEinzahlungen->Rectangle1->rows[9].boxa_EBtg, QStringLiteral("9000"));
        closeWithCloseBox(w);
    });
    EXPECT_EQ(Variablen.vore_Ebtg[9], 9000);
    paymentPlan([](class Einzahlungen* w) {
        NumberEditField* year10 = w->tEinzahlungen->Rectangle1->rows[10].boxa_EBtg;
        clickAndType(year10, QStringLiteral("6000"));
        QTest::keyClick(year10, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_EQ(Variablen.vore_Ebtg[10], 6000);
    paymentPlan([&](class Einzahlungen* w) {
        EXPECT_EQ(w->tEinzahlungen->Rectangle1->rows[9].boxa_EBtg->text(), QStringLiteral("9.000,00"));
        EXPECT_EQ(w->tEinzahlungen->Rectangle1->rows[10].boxa_EBtg->text(), QStringLiteral("6.000,00"));
        QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
    });
    EXPECT_TRUE(quit("Ja"));
    EXPECT_TRUE(questionAsked());
    EXPECT_EQ(stored("MorvikEB9").toLongLong(),
              qint64(1000 * ZelvBASIS::MorvikVerlauf(8, ZelvBASIS::Col::IndExtraPayment)));
    EXPECT_EQ(1000 * (ZelvBASIS::MorvikVerlauf(8, ZelvBASIS::Col::IndExtraPayment)
                      + ZelvBASIS::MorvikVerlauf(8, ZelvBASIS::Col::IndReinvestedSaving)),
              9000000);
}

// An offer with a typed extra payment and reinvest choices comes back as it was saved: the
// plan shows the same amounts, opening it changes nothing, and saving it again stores the
// same payment plan. A typed year keeps its own part through the reinvest choices made after.
TEST_F(MainWindowQuit, AnOfferWithTypedPaymentsAndTicksComesBackExactly)
{
    individuell();
    ASSERT_GE(ZelvBASIS::BetrachtungsLZ(), 10);
    const auto planTexts = [](class Einzahlungen* w) {
        QStringList texts;
        for (int n = 1; n <= 10; ++n) {
            const auto& row = w->tEinzahlungen->Rectangle1->rows[n];
            texts << row.boxa_EBtg->text() + u' ' + row.boxa_GesInv->text() + (row.Chec_Vorteil->Value ? u'x' : u'-');
        }
        return texts.join(u", ").toStdString();
    };
    std::string typed;
    paymentPlan([&](class Einzahlungen* w) {
        QTest::mouseClick(w->tEinzahlungen->Comm_VortNutz_01, Qt::LeftButton);
        typeInto(w->tEinzahlungen->Rectangle1->rows[5].boxa_EBtg, QStringLiteral("5000"));
        QTest::mouseClick(w->tEinzahlungen->Rectangle1->rows[7].Chec_Vorteil, Qt::LeftButton);
        QTest::mouseClick(w->tEinzahlungen->Rectangle1->rows[4].Chec_Vorteil, Qt::LeftButton);
        QTest::mouseClick(w->tEinzahlungen->Rectangle1->rows[4].Chec_Vorteil, Qt::LeftButton);
        EXPECT_EQ(w->tEinzahlungen->Rectangle1->rows[5].boxa_EBtg->text(), QStringLiteral("5.000,00"));
        typed = planTexts(w);
        QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
    });
    ASSERT_NE(typed.find("5.000,00"), std::string::npos) << typed;
    saveOffer();
    const auto storedPlan = [&] {
        QStringList values;
        for (const char* column : {"MorvikEB", "MorvikVorteil", "MorvikVorNutz"})
            for (int n = 1; n <= 50; ++n)
                values << stored(QStringLiteral("%1%2").arg(QString::fromLatin1(column)).arg(n).toUtf8().constData()).toString();
        return values.join(u' ').toStdString();
    };
    const std::string saved = storedPlan();

    loadLastOffer();
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    paymentPlan([&](class Einzahlungen* w) {
        EXPECT_EQ(planTexts(w), typed);
        QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
    });
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    saveOffer();
    EXPECT_EQ(storedPlan(), saved);
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked());
}

// Every window with entry fields finishes a typed entry when it closes by its close box or
// by Escape, as leaving the field would: the field reports the amount. (The first tax result
// window shows its amounts read-only; the print settings have no entry fields.)
TEST_F(MainWindowQuit, EveryWindowFinishesTheTypedEntryWhenItCloses)
{
    individuell();
    const struct {
        const char* window;
        std::function<QDialog*()> open;
        const char* field;
    } windows[] = {
        {"Details_Gehalt", [] { return static_cast<QDialog*>(Details_Gehalt()); }, "boxe_SonstEK_01"},
        {"KV_Ermittlung", [] { return static_cast<QDialog*>(KV_Ermittlung()); }, "boxe_PVPBtr_01"},
        {"Einzahlungen", [] { return static_cast<QDialog*>(Einzahlungen()); }, "boxa_EBtg_03"},
        {"Steuerergebnis1", [] { return static_cast<QDialog*>(Steuerergebnis1()); }, "boxe_BtgVW_01"},
        {"Window1", [] { return static_cast<QDialog*>(Window1()); }, "Jahr"},
    };
    for (const auto& win : windows) {
        for (const ClosingWay& way : closingWays) {
            const std::string where = std::string(win.window) + ", " + way.way;
            QDialog* w = win.open();
            ASSERT_TRUE(showActive(w)) << where;
            auto* field = w->findChild<NumberEditField*>(QString::fromUtf8(win.field));
            ASSERT_NE(field, nullptr) << where;
            ASSERT_TRUE(field->isVisibleTo(w)) << where;
            QSignalSpy reported(field, &NumberEditField::ValueChanged);
            clickAndType(field, QStringLiteral("2024"));
            ASSERT_TRUE(field->hasFocus()) << where;
            way.close(w, field);
            EXPECT_FALSE(w->isVisible()) << where;
            ASSERT_FALSE(reported.isEmpty()) << where;
            EXPECT_EQ(reported.last().at(0).toDouble(), 2024) << where;
            EXPECT_FALSE(field->isModified()) << where;
            ASSERT_TRUE(showActive(window()));
        }
    }
}

// ---------------------------------------------------------------- what the question compares

// Every value the save writes counts, compared as stored: an amount, a list's row, a rate,
// and a name's letter case.
TEST_F(MainWindowQuit, EveryInputTheSaveWritesAsks)
{
    // The detailed provision amounts and the health-insurance extra rate in view.
    details([](TabSteuer* s) {
        s->Comb_ArtKV_01->setCurrentIndex(s->Comb_ArtKV_01->findText(QStringLiteral("gesetzlich")));
        s->Comb_ArtVorsA_01->setCurrentIndex(1);
    });
    showTab(0);
    clickAndType(person()->boxe_Name_01, QStringLiteral("Thomas"));
    saveOffer();
    ASSERT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();

    const auto typed = [this](const char* field, const char* text) {
        return [this, field, text] {
            details([&](TabSteuer* s) {
                auto* f = s->controls.find<NumberEditField>(QString::fromUtf8(field));
                ASSERT_NE(f, nullptr) << field;
                ASSERT_TRUE(f->isVisibleTo(Details_Gehalt()) && f->isEnabled()) << field;
                clickAndType(f, QString::fromUtf8(text));
            });
        };
    };
    const struct {
        const char* column;
        std::function<void()> change;
    } cases[] = {
        {"KVZPro", typed("boxe_KVZPro_01", "1,3")},
        {"Riester", typed("boxe_Riester_01", "1200")},
        {"RVLVKap", typed("boxe_RVLVKap_01", "800")},
        {"HURis", typed("boxe_HUR_01", "300")},
        {"BtgBU", typed("boxe_BtgBU_01", "600")},
        {"StbAV", typed("boxe_StbAV_01", "2400")},
        {"SVbAV", typed("boxe_SVbAV_01", "1800")},
        {"AGZuschuss_KV_PV", typed("boxe_AGZUKVPV_01", "1500")},
        {"ArtVorsAufw", [this] { details([](TabSteuer* s) { s->Comb_ArtVorsA_01->setCurrentIndex(0); }); }},
        {"bestRRVers",
         [this] {
             showTab(1);
             QComboBox* list = income()->Comb_bestMBVers_01;
             list->setCurrentIndex((list->currentIndex() + 1) % list->count());
         }},
        {"Nachname",
         [this] {
             showTab(0);
             clickAndType(person()->boxe_Name_01, QStringLiteral("THOMAS"));
         }},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_TRUE(Aenderung::changedInputs().contains(QString::fromUtf8(c.column)))
            << c.column << ": " << Aenderung::changedInputs().join(", ").toStdString();
        EXPECT_FALSE(quit("Abbrechen")) << c.column;
        EXPECT_TRUE(questionAsked()) << c.column;
        ASSERT_TRUE(showActive(window()));
        saveOffer();  // the state compared with from here on
        EXPECT_FALSE(Aenderung::differsFromLoad()) << c.column << ": " << Aenderung::changedInputs().join(", ").toStdString();
    }
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked());
}

TEST_F(MainWindowQuit, AnInputSetBackDoesNotAsk)
{
    showTab(1);
    const QString loaded = income()->boxe_JBrutto_01->text();
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("12345"));
    EXPECT_TRUE(Aenderung::differsFromLoad());
    typeInto(income()->boxe_JBrutto_01, loaded);
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked());
}

TEST_F(MainWindowQuit, ChangedLegalStatusAsks)
{
    showTab(1);
    QComboBox* status = income()->Comb_StandBer_01;
    status->setCurrentIndex(status->currentIndex() == 0 ? 1 : 0);
    EXPECT_FALSE(quit("Abbrechen"));
    EXPECT_TRUE(questionAsked());
    ASSERT_FALSE(messages->entries.empty());
    EXPECT_EQ(messages->entries.back().buttons,
              QStringList({QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}));
}

// The page choices of the print settings are stored with the offer: a changed one asks.
TEST_F(MainWindowQuit, AChangedPrintChoiceAsks)
{
    showTab(2);
    inModal(models()->Comm_DruEin_01, [](QDialog* d) {
        auto* pages = d->findChild<TabDruckeinstellung*>();
        pages->Comb_Anschrei_01->setCurrentIndex(1 - pages->Comb_Anschrei_01->currentIndex());
        QTest::mouseClick(pages->PushButton1, Qt::LeftButton);
    });
    EXPECT_EQ(Aenderung::changedInputs().join(u','), QStringLiteral("CH_Anschreiben"));
    EXPECT_FALSE(quit("Abbrechen"));
    EXPECT_TRUE(questionAsked());
}

// Opening the windows and leaving them without a change changes nothing: the tabs, the
// details, the print settings, the payment plan (whose own value-development list writes
// "6%" where the models tab shows "6,0%"), each shown and activated by the window manager,
// in an edition without tariff pages and in two with them.
class MainWindowQuitEdition : public MainWindowQuit, public ::testing::WithParamInterface<const char*> {
protected:
    QString edition() const override { return QString::fromUtf8(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Editions, MainWindowQuitEdition, ::testing::Values("", "Korbelia", "Brenhall"));

TEST_P(MainWindowQuitEdition, LookingAtEveryWindowDoesNotAsk)
{
    individuell();
    saveOffer();
    loadLastOffer();
    ASSERT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    lookAtEveryWindow();
    paymentPlan([](class Einzahlungen* w) {
        EXPECT_EQ(w->tEinzahlungen->Comb_WEAusw_01->currentText(), QStringLiteral("6%"));
        QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
    });
    paymentPlan([](class Einzahlungen* w) { closeWithCloseBox(w); });
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    const int offers = storedOffers();
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked()) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(storedOffers(), offers);
}

// ---------------------------------------------------------------- answers and failed saves

TEST_F(MainWindowQuit, CancelKeepsTheWindowOpen)
{
    clickAndType(person()->boxe_Vorname_01, QStringLiteral("Jemand anders"));
    EXPECT_FALSE(quit("Abbrechen"));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(person()->boxe_Vorname_01->text(), QStringLiteral("Jemand anders"));
}

TEST_F(MainWindowQuit, SuiteModeClosesWithoutQuestion)
{
    clickAndType(person()->boxe_Vorname_01, QStringLiteral("Jemand anders"));
    Variablen.LintavaKennzeichen = 1;
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked());
}

// A save that fails says why; the adviser then decides whether to leave without it.
TEST_F(MainWindowQuit, AFailedSaveOnQuitAsksWhetherToLeaveWithoutIt)
{
    clickAndType(person()->boxe_Vorname_01, QStringLiteral("Jemand anders"));
    Variablen.Merker2 = 2;  // replace an offer that is not stored: nothing can be written
    Variablen.AngID = QStringLiteral("999");
    const int offers = storedOffers();

    messages->scriptAnswer(QStringLiteral("Ja"));
    messages->scriptAnswer(QStringLiteral("Nein"));
    closeWithCloseBox(window());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(messages->texts().contains(leaveUnsaved));
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")));

    messages->entries.clear();
    messages->scriptAnswer(QStringLiteral("Ja"));
    messages->scriptAnswer(QStringLiteral("Ja"));
    closeWithCloseBox(window());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_TRUE(messages->texts().contains(leaveUnsaved));
    EXPECT_EQ(storedOffers(), offers);
}

// The quit question and the question before the standard data are shown with Qt's question
// symbol; every other box keeps none: the plain messages, the offer browser's questions and
// the question after a failed save. The real boxes, each answered as it opens.
TEST_F(MainWindowQuit, TheQuestionsShowTheQuestionSymbol)
{
    const QString standardQuestion =
        QStringLiteral("Wollen Sie die bestehenden Eingaben mit den Standardwerten überschreiben?\n\nDie alten Werte gehen verloren.");
    const QString loadQuestion = QStringLiteral(
        "Wollen Sie die bestehenden, nicht gespeicherten Eingaben mit dem gewählten Angebot überschreiben?\n\n"
        "Die alten Werte gehen verloren.");
    const QString saved = QStringLiteral("Das Angebot wurde gespeichert.");
    MessageBoxWatcher watcher;
    const auto inBrowser = [this](QPushButton* Angebote::*button) {
        showTab(0);
        inModal(person()->Comm_Angebote_01, [&](QDialog* d) {
            auto* browser = static_cast<class Angebote*>(d);
            ASSERT_TRUE(clickOffer(browser, QStringLiteral("Geplant")));
            QTest::mouseClick(browser->*button, Qt::LeftButton);
            if (browser->isVisible())
                QTest::mouseClick(browser->PushButton2, Qt::LeftButton);
        });
    };
    const struct {
        const char* shot;
        std::function<void()> bringUp;
        QStringList answers;
        QStringList texts;
        QMessageBox::Icon icon;
    } boxes[] = {
        {"Frage_Beenden",
         [this] {
             clickAndType(person()->boxe_Vorname_01, QStringLiteral("Jemand anders"));
             QTest::mouseClick(person()->Comm_Beenden_01, Qt::LeftButton);
         },
         {"Abbrechen"}, {question}, QMessageBox::Question},
        {"Frage_Standarddaten", [this] { QTest::mouseClick(person()->Comm_StandDat_01, Qt::LeftButton); },
         {"Abbrechen"}, {standardQuestion}, QMessageBox::Question},
        {"Meldung_Gespeichert", [this] { memoPrompt(QStringLiteral("Geplant"), &Merkerabfrage::PushButton1); },
         {"OK"}, {saved}, QMessageBox::NoIcon},
        {"Frage_AngebotLaden",
         [&] {
             clickAndType(person()->boxe_Vorname_01, QStringLiteral("Noch jemand"));
             inBrowser(&Angebote::PushButton1);
         },
         {"Abbrechen"}, {loadQuestion}, QMessageBox::NoIcon},
        {"Frage_AngebotLoeschen", [&] { inBrowser(&Angebote::PushButton3); }, {"Abbrechen"},
         {QStringLiteral("Sind Sie sicher, dass Sie das markierte Angebot unwiederbringlich löschen möchten?\n\n"
                         "Diese Aktion ist verbindlich.")},
         QMessageBox::NoIcon},
        {"Frage_TrotzdemVerlassen",
         [this] {
             Variablen.Merker2 = 2;  // replace an offer that is not stored: nothing can be written
             Variablen.AngID = QStringLiteral("999");
             QTest::mouseClick(person()->Comm_Beenden_01, Qt::LeftButton);
         },
         {"Ja", "OK", "Nein"}, {question, QString(), leaveUnsaved}, QMessageBox::NoIcon},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.shot);
        watcher.seen.clear();
        watcher.answers.assign(b.answers.begin(), b.answers.end());
        b.bringUp();
        ASSERT_EQ(watcher.seen.size(), size_t(b.texts.size()));
        const MessageBoxWatcher::Seen& box = watcher.seen.back();
        for (size_t i = 0; i < watcher.seen.size(); ++i) {
            if (!b.texts[qsizetype(i)].isEmpty()) {
                EXPECT_EQ(watcher.seen[i].text.toStdString(), b.texts[qsizetype(i)].toStdString());
            }
        }
        EXPECT_EQ(box.icon, b.icon);
        EXPECT_EQ(box.iconShown, b.icon != QMessageBox::NoIcon);
        saveScreenshot(box.look, QString::fromLatin1(b.shot));
        EXPECT_TRUE(window()->isVisible()) << "every box was answered so that the program stays";
    }
    EXPECT_EQ(storedOffers(), 3) << "the two standard rows and the offer saved";
}

// Amounts every field accepts can add up to one no column holds: the taxable income from the
// incomes, the other provision expenses from their detailed amounts. The save names that
// value and where it comes from, and quitting can still leave without saving.
TEST_F(MainWindowQuit, AComputedAmountBeyondWhatIsStoredIsNamedAndQuitCanLeave)
{
    const QString largest = QStringLiteral("90071992547409,91");
    const QString limit = QStringLiteral(" Gespeichert werden können Beträge unter 90.071.992.547.409,92 €. ");
    const struct {
        const char* what;
        std::function<void()> enter;
        std::function<QString()> named;
    } cases[] = {
        {"taxable income",
         [&] {
             showTab(1);
             typeInto(income()->boxe_JBrutto_01, largest);
             details([&](TabSteuer* s) { typeInto(s->boxe_SonstEK_01, largest); });
             EXPECT_GT(income()->boxa_zvstEK_01->value(), Util::AmountLimit);
         },
         [&] {
             return QStringLiteral("Das Angebot kann nicht gespeichert werden. Das zu versteuernde Einkommen von ")
                    + Util::FormWaehrC(Variablen.Rewe_ZVE_01)
                    + QStringLiteral(" €, das sich aus den eingegebenen Einkünften ergibt, ist zu groß.") + limit
                    + QStringLiteral("Bitte geben Sie kleinere Einkünfte ein!");
         }},
        {"provision sum",
         [&] {
             details([&](TabSteuer* s) {
                 s->Comb_ArtVorsA_01->setCurrentIndex(1);
                 for (NumberEditField* f : {s->boxe_RVLVKap_01, s->boxe_RVOKap_01, s->boxe_Riester_01, s->boxe_HUR_01,
                                            s->boxe_BtgAV_01, s->boxe_BtgBU_01})
                     typeInto(f, largest);
             });
             EXPECT_GT(steuer()->boxe_SonsVors_01->value(), Util::AmountLimit);
         },
         [&] {
             return QStringLiteral("Das Angebot kann nicht gespeichert werden. Die sonstigen Vorsorgeaufwendungen von ")
                    + steuer()->boxe_SonsVors_01->text()
                    + QStringLiteral(" €, die sich aus den eingegebenen Vorsorgebeiträgen ergeben, sind zu groß.")
                    + limit + QStringLiteral("Bitte geben Sie kleinere Beiträge ein!");
         }},
    };
    const int offers = storedOffers();
    for (const auto& c : cases) {
        ASSERT_TRUE(window()->KundeLaden(2));
        ASSERT_TRUE(showActive(window()));
        c.enter();
        const QString named = c.named();
        messages->entries.clear();
        showTab(1);
        inModal(income()->Comm_Beenden_011, [](QDialog* d) {
            if (auto* prompt = qobject_cast<class Merkerabfrage*>(d))
                QTest::mouseClick(prompt->PushButton1, Qt::LeftButton);
        });
        EXPECT_EQ(shown(), named.toStdString()) << c.what;

        // "Ja" to saving, then "Nein" to leaving without it: the inputs stay.
        messages->entries.clear();
        messages->scriptAnswer(QStringLiteral("Ja"));
        messages->scriptAnswer(QStringLiteral("Nein"));
        closeWithCloseBox(window());
        EXPECT_EQ(shown(), QStringList({question, named, leaveUnsaved}).join(u'|').toStdString()) << c.what;
        EXPECT_TRUE(window()->isVisible()) << c.what;
    }
    EXPECT_EQ(storedOffers(), offers);

    messages->entries.clear();
    messages->scriptAnswer(QStringLiteral("Ja"));
    messages->scriptAnswer(QStringLiteral("Ja"));
    closeWithCloseBox(window());
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(storedOffers(), offers);
}

// ---------------------------------------------------------------- what each way in leaves

// A suite's parameters: every edition with each of its cases, named by the edition ("NoProvider"
// for none) and the case.
using EditionAndCase = std::tuple<const char*, int>;
template <class Case>
auto everyEditionWith(const std::vector<Case>& cases)
{
    return ::testing::Combine(::testing::Values("", "Korbelia", "Brenhall"), ::testing::Range(0, int(cases.size())));
}
template <class Case>
auto editionAndCaseName(const std::vector<Case>& cases)
{
    return [&cases](const ::testing::TestParamInfo<EditionAndCase>& param) {
        const std::string edition = std::get<0>(param.param);
        return (edition.empty() ? std::string("NoProvider") : edition) + "_"
               + cases[size_t(std::get<1>(param.param))].name;
    };
}

// Each way the program comes to hold a client: the start in an empty folder, a later start,
// a start that restores the offer saved last, a cancelled memo prompt, a save, an offer
// loaded and the standard values.
struct WayIn {
    const char* name;
    std::function<void(class MainWindowQuitPaths&)> go;
};

class MainWindowQuitPaths : public MainWindowQuit, public ::testing::WithParamInterface<EditionAndCase> {
public:
    QString edition() const override { return QString::fromUtf8(std::get<0>(GetParam())); }
    bool loadsSecondStandardRow() const override { return false; }

    // Individuell from a contract start of 01.07.2027 with every tax advantage reinvested
    // and 5 000 paid in year 3, where the edition offers the payment plan; then saved.
    void saveAPlannedOffer()
    {
        showTab(2);
        type(models()->boxe_VersBeg_01, QStringLiteral("01.07.2027"));
        individuell();
        if (models()->Comm_IndEinz_01->isVisibleTo(window()))
            paymentPlan([](class Einzahlungen* w) {
                QTest::mouseClick(w->tEinzahlungen->Comm_VortNutz_01, Qt::LeftButton);
                clickAndType(w->tEinzahlungen->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("5000"));
                QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
            });
        saveOffer(QStringLiteral("Geplant"));
    }

    static const std::vector<WayIn>& waysIn()
    {
        static const std::vector<WayIn> ways = {
            {"FirstStart", [](MainWindowQuitPaths&) {}},
            {"SecondStart", [](MainWindowQuitPaths& t) { t.restart(); }},
            {"RestoredOffer",
             [](MainWindowQuitPaths& t) {
                 t.saveAPlannedOffer();
                 t.restart();
             }},
            {"MemoCancelled",
             [](MainWindowQuitPaths& t) { t.memoPrompt(QStringLiteral("Entwurf"), &Merkerabfrage::PushButton2); }},
            {"Saved",
             [](MainWindowQuitPaths& t) {
                 t.showTab(1);
                 typeInto(t.income()->boxe_JBrutto_01, QStringLiteral("64000"));
                 t.saveOffer();
             }},
            {"OfferLoaded",
             [](MainWindowQuitPaths& t) {
                 t.saveAPlannedOffer();
                 t.showTab(1);
                 typeInto(t.income()->boxe_JBrutto_01, QStringLiteral("64000"));
                 EXPECT_TRUE(t.loadOffer(QStringLiteral("Geplant")));
             }},
            {"StandardValues",
             [](MainWindowQuitPaths& t) {
                 t.showTab(1);
                 typeInto(t.income()->boxe_JBrutto_01, QStringLiteral("64000"));
                 t.showTab(0);
                 t.messages->scriptAnswer(QStringLiteral("Laden"));
                 QTest::mouseClick(t.person()->Comm_StandDat_01, Qt::LeftButton);
             }},
        };
        return ways;
    }
    const WayIn& wayIn() const { return waysIn()[size_t(std::get<1>(GetParam()))]; }

    void goIn()
    {
        wayIn().go(*this);
        ASSERT_TRUE(showActive(window()));
        messages->entries.clear();
        messages->answers.clear();
    }
};

INSTANTIATE_TEST_SUITE_P(EditionsAndWaysIn, MainWindowQuitPaths, everyEditionWith(MainWindowQuitPaths::waysIn()),
                         editionAndCaseName(MainWindowQuitPaths::waysIn()));

// Looking at every window after the way in changes nothing the save would write.
TEST_P(MainWindowQuitPaths, LookingAfterwardsDoesNotAsk)
{
    goIn();
    EXPECT_EQ(changed(), "") << "right after the way in";
    lookAtEveryWindow();
    EXPECT_EQ(changed(), "");
    const int offers = storedOffers();
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked()) << shown();
    EXPECT_EQ(storedOffers(), offers);
}

// A change the adviser makes after the way in, in the first tab looked at or after all of
// them, still asks.
TEST_P(MainWindowQuitPaths, ARealChangeAfterwardsAsks)
{
    goIn();
    showTab(1);
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("70000"));
    EXPECT_THAT(changed(), ::testing::HasSubstr("JahresBrutto"));
    lookAtEveryWindow();
    EXPECT_FALSE(quit("Abbrechen"));
    EXPECT_TRUE(questionAsked());
    messages->entries.clear();
    showTab(0);
    clickAndType(person()->boxe_Name_01, QStringLiteral("Zweitname"));
    EXPECT_FALSE(quit("Abbrechen"));
    EXPECT_TRUE(questionAsked());
}

// ---------------------------------------------------------------- the start-up record

class MainWindowQuitStart : public MainWindowQuit, public ::testing::WithParamInterface<const char*> {
protected:
    QString edition() const override { return QString::fromUtf8(GetParam()); }
    bool loadsSecondStandardRow() const override { return false; }

    // Two offers: "A" with a gross income of 50 000, then "B" with 60 000.
    void saveOffersAAndB()
    {
        showTab(1);
        typeInto(income()->boxe_JBrutto_01, QStringLiteral("50000"));
        saveOffer(QStringLiteral("A"));
        typeInto(income()->boxe_JBrutto_01, QStringLiteral("60000"));
        saveOffer(QStringLiteral("B"));
    }
};
INSTANTIATE_TEST_SUITE_P(Editions, MainWindowQuitStart, ::testing::Values("", "Korbelia", "Brenhall"));

// The start shows the edition's own tariff list before any tab is looked at, at the first
// start in an empty folder and at every later one, so the models tab has nothing to change.
TEST_P(MainWindowQuitStart, TheStartHoldsTheEditionsOwnTariff)
{
    const QString own = edition() == u"Brenhall" ? QStringLiteral("Brenhall Plan Basic")
                                                 : QStringLiteral("Korbelia flex plan basic");
    for (const char* start : {"first", "second", "third"}) {
        if (std::string(start) != "first")
            restart();
        EXPECT_EQ(models()->Comb_Tarif_01->currentText(), own) << start;
        showTab(2);
        EXPECT_EQ(models()->Comb_Tarif_01->currentText(), own) << start;
        saveScreenshot(window(), QStringLiteral("MainWindow_models_at_%1_start_%2").arg(QString::fromUtf8(start), edition().isEmpty() ? QStringLiteral("NoProvider") : edition()));
        EXPECT_EQ(changed(), "") << start;
        EXPECT_TRUE(quit()) << start;
        EXPECT_FALSE(questionAsked()) << start;
    }
}

// The offer saved last comes back at the next start and is calculated there; the tab
// looked at first, whichever it is, computes nothing new. The typed year keeps its own part
// and pays it with the saving it reinvests at the new start (the contract start is not saved).
TEST_F(MainWindowQuit, AnOfferRestoredAtStartIsComparedAsCalculated)
{
    showTab(2);
    type(models()->boxe_VersBeg_01, QStringLiteral("01.07.2027"));
    individuell();
    paymentPlan([](class Einzahlungen* w) {
        QTest::mouseClick(w->tEinzahlungen->Comm_VortNutz_01, Qt::LeftButton);
        clickAndType(w->tEinzahlungen->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("5000"));
        QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
    });
    saveOffer(QStringLiteral("Geplant"));
    const double ownPart = ZelvBASIS::MorvikVerlauf(2, ZelvBASIS::Col::IndExtraPayment);
    ASSERT_GT(ownPart, 0.0);
    const std::vector<int> orders[] = {{2}, {1, 2}, {0, 1, 2, 0}, {2, 1}};
    for (const auto& tabs : orders) {
        std::string order = "tabs";
        for (int tab : tabs)
            order += ' ' + std::to_string(tab);
        restart();
        ASSERT_EQ(Variablen.Merker, QStringLiteral("Geplant"));
        for (int tab : tabs)
            showTab(tab);
        EXPECT_EQ(ZelvBASIS::MorvikVerlauf(2, ZelvBASIS::Col::IndExtraPayment), ownPart) << order;
        const QString paid = Util::FormWaehrC(ownPart + ZelvBASIS::MorvikVerlauf(2, ZelvBASIS::Col::IndReinvestedSaving));
        paymentPlan([&paid](class Einzahlungen* w) {
            EXPECT_EQ(w->tEinzahlungen->Rectangle1->rows[3].boxa_EBtg->text(), paid);
            QTest::mouseClick(w->tEinzahlungen->Comm_Zurück_06, Qt::LeftButton);
        });
        EXPECT_EQ(changed(), "") << order;
        EXPECT_TRUE(quit()) << order;
        EXPECT_FALSE(questionAsked()) << order;
    }
}

// ---------------------------------------------------------------- the memo prompt

// "Abbruch" in the memo prompt changes nothing: neither the proposal nor a memo typed over
// it becomes the memo a later save writes, and the next prompt proposes what it would have.
TEST_P(MainWindowQuitStart, ACancelledMemoPromptChangesNothing)
{
    const QString before = Variablen.Merker;
    memoPrompt(QStringLiteral("Entwurf"), &Merkerabfrage::PushButton2);
    EXPECT_EQ(Variablen.Merker, before);
    EXPECT_EQ(changed(), "");
    QString proposed;
    showTab(1);
    inModal(income()->Comm_Beenden_011, [&](QDialog* d) {
        auto* prompt = qobject_cast<class Merkerabfrage*>(d);
        ASSERT_NE(prompt, nullptr);
        proposed = prompt->Merkereingabe->text();
        QTest::mouseClick(prompt->PushButton2, Qt::LeftButton);
    });
    EXPECT_EQ(proposed, QStringLiteral(" _20261217"));
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked()) << shown();
}

// After a load the memo is the offer's. A memo typed into the prompt and cancelled, before
// or after a change of the gross income, is not what "Ja" on quitting stores.
TEST_P(MainWindowQuitStart, AMemoCancelledAfterALoadIsNotStored)
{
    const std::function<void()> change = [this] {
        showTab(1);
        typeInto(income()->boxe_JBrutto_01, QStringLiteral("70000"));
    };
    const std::function<void()> cancel = [this] {
        memoPrompt(QStringLiteral("Entwurf"), &Merkerabfrage::PushButton2);
    };
    const std::vector<std::function<void()>> orders[] = {{change, cancel}, {cancel, change}};
    saveOffer(QStringLiteral("Erstes Angebot"));
    for (const auto& steps : orders) {
        ASSERT_TRUE(loadOffer(QStringLiteral("Erstes Angebot")));
        ASSERT_EQ(Variablen.Merker, QStringLiteral("Erstes Angebot"));
        for (const auto& step : steps)
            step();
        EXPECT_THAT(changed(), ::testing::HasSubstr("JahresBrutto"));
        const int offers = storedOffers();
        EXPECT_TRUE(quit("Ja"));
        EXPECT_TRUE(questionAsked());
        EXPECT_EQ(storedOffers(), offers + 1);
        EXPECT_EQ(stored("intern1").toString(), QStringLiteral("Erstes Angebot"));
        EXPECT_EQ(stored("JahresBrutto").toLongLong(), 70000000);
        restart();
    }
}

// An offer stored over the loaded one ("Angebot ersetzen") keeps that choice for quitting
// after a cancelled prompt: "Ja" writes over the same offer again.
TEST_P(MainWindowQuitStart, ACancelledPromptKeepsTheChoiceToReplace)
{
    saveOffer(QStringLiteral("Erstes Angebot"));
    ASSERT_TRUE(loadOffer(QStringLiteral("Erstes Angebot")));
    showTab(1);
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("70000"));
    saveOffer(QStringLiteral("Erstes Angebot"), &Merkerabfrage::PushButton3);
    const int offers = storedOffers();
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("71000"));
    memoPrompt(QStringLiteral("Entwurf"), &Merkerabfrage::PushButton2);
    EXPECT_TRUE(quit("Ja"));
    EXPECT_TRUE(questionAsked());
    EXPECT_EQ(storedOffers(), offers);
    EXPECT_EQ(stored("JahresBrutto").toLongLong(), 71000000);
    EXPECT_EQ(stored("intern1").toString(), QStringLiteral("Erstes Angebot"));
}

// "Angebot ersetzen" writes over the offer the window holds: the one loaded or saved last,
// whichever came later. An offer kept aside with "Angebot hinzufügen" is what the next
// replace changes, and the one it was loaded from stays byte for byte; in either order.
TEST_P(MainWindowQuitStart, AReplaceWritesOverTheOfferLoadedOrSavedLast)
{
    // The gross income typed, then saved over the window's offer under `memo`.
    const auto replace = [this](const QString& memo, const char* gross) {
        showTab(1);
        typeInto(income()->boxe_JBrutto_01, QString::fromUtf8(gross));
        saveOffer(memo, &Merkerabfrage::PushButton3);
    };
    struct Order {
        const char* name;
        std::function<void(const QString& a, const QString& copy)> before;  // what comes before the replace
        bool replacesCopy;  // else the offer loaded
    };
    const Order orders[] = {
        {"load, add",
         [&](const QString& a, const QString& copy) {
             ASSERT_TRUE(loadOffer(a));
             saveOffer(copy);
         },
         true},
        {"load, replace, add",
         [&](const QString& a, const QString& copy) {
             ASSERT_TRUE(loadOffer(a));
             replace(a, "65000");
             saveOffer(copy);
         },
         true},
        {"add, load",
         [&](const QString& a, const QString& copy) {
             saveOffer(copy);
             ASSERT_TRUE(loadOffer(a));
         },
         false},
    };
    for (const Order& order : orders) {
        SCOPED_TRACE(order.name);
        const QString a = QStringLiteral("A ") + QString::fromUtf8(order.name);
        const QString copy = QStringLiteral("Kopie ") + QString::fromUtf8(order.name);
        showTab(1);
        typeInto(income()->boxe_JBrutto_01, QStringLiteral("50000"));
        saveOffer(a);
        order.before(a, copy);
        const auto before = allOffers();
        const QString target = order.replacesCopy ? copy : a;
        replace(target, "70000");
        const auto after = allOffers();
        ASSERT_EQ(after.size(), before.size()) << "a replace adds no offer";
        for (const auto& [row, columns] : before) {
            ASSERT_TRUE(after.count(row));
            const bool isTarget = columns.at(1).toString() == target;
            EXPECT_EQ(after.at(row) != columns, isTarget) << "row " << row;
            if (isTarget) {
                EXPECT_EQ(after.at(row).at(2).toLongLong(), 70000000);
            }
        }
        EXPECT_TRUE(quit());
        EXPECT_FALSE(questionAsked()) << shown();
    }
}

// Once the offer the window holds is deleted in the offer list, "Angebot ersetzen" says that no
// saved offer is loaded and writes nothing; "Angebot hinzufügen" keeps the inputs.
TEST_P(MainWindowQuitStart, AReplaceAfterTheHeldOfferWasDeletedWritesNothing)
{
    saveOffersAAndB();
    ASSERT_TRUE(loadOffer(QStringLiteral("A")));
    saveOffer(QStringLiteral("Kopie"));
    messages->scriptAnswer(QStringLiteral("Löschen"));
    showTab(0);
    inModal(person()->Comm_Angebote_01, [](QDialog* d) {
        auto* browser = static_cast<class Angebote*>(d);
        ASSERT_TRUE(clickOffer(browser, QStringLiteral("Kopie")));
        QTest::mouseClick(browser->PushButton3, Qt::LeftButton);
        if (browser->isVisible())
            QTest::mouseClick(browser->PushButton2, Qt::LeftButton);
    });
    messages->answers.clear();
    messages->entries.clear();
    const auto before = allOffers();
    showTab(1);
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("70000"));
    memoPrompt(QStringLiteral("Kopie"), &Merkerabfrage::PushButton3);
    EXPECT_THAT(shown(), ::testing::StartsWith("Es ist kein gespeichertes Angebot geladen, das ersetzt werden könnte."));
    EXPECT_EQ(allOffers(), before);
    saveOffer(QStringLiteral("Kopie"));
    EXPECT_EQ(allOffers().size(), before.size() + 1);
}

// ---------------------------------------------------------------- loading over changes

namespace {
const QString loadQuestion = QStringLiteral(
    "Wollen Sie die bestehenden, nicht gespeicherten Eingaben mit dem gewählten Angebot überschreiben?\n\n"
    "Die alten Werte gehen verloren.");
}

// Load A, change the gross income, load B: the question comes first. "Abbrechen" leaves
// the inputs and the browser as they were; "Laden" loads B, and nothing is left to ask.
TEST_P(MainWindowQuitStart, LoadingOverUnsavedChangesAsksFirst)
{
    saveOffersAAndB();
    ASSERT_TRUE(loadOffer(QStringLiteral("A")));
    EXPECT_FALSE(messages->texts().contains(loadQuestion)) << "nothing changed since B was saved";
    ASSERT_EQ(income()->boxe_JBrutto_01->text(), QStringLiteral("50.000,00"));

    showTab(1);
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("70000"));
    messages->entries.clear();
    ASSERT_TRUE(loadOffer(QStringLiteral("B"), "Abbrechen"));
    ASSERT_EQ(messages->entries.size(), 1u) << shown();
    EXPECT_EQ(messages->entries.front().text, loadQuestion);
    EXPECT_EQ(messages->entries.front().buttons, QStringList({QStringLiteral("Laden"), QStringLiteral("Abbrechen")}));
    EXPECT_TRUE(browserStayedOpen);
    EXPECT_EQ(income()->boxe_JBrutto_01->text(), QStringLiteral("70.000,00"));
    EXPECT_THAT(changed(), ::testing::HasSubstr("JahresBrutto"));

    messages->entries.clear();
    ASSERT_TRUE(loadOffer(QStringLiteral("B"), "Laden"));
    EXPECT_EQ(messages->texts(), QStringList({loadQuestion}));
    EXPECT_EQ(income()->boxe_JBrutto_01->text(), QStringLiteral("60.000,00"));
    EXPECT_EQ(Variablen.Merker, QStringLiteral("B"));
    EXPECT_EQ(changed(), "");
    EXPECT_TRUE(quit());
    EXPECT_FALSE(questionAsked()) << shown();
}

// Without unsaved changes the load asks nothing: after a load, after a save, and after a
// change set back to what was loaded.
TEST_P(MainWindowQuitStart, LoadingWithoutUnsavedChangesDoesNotAsk)
{
    saveOffersAAndB();
    ASSERT_TRUE(loadOffer(QStringLiteral("A")));
    showTab(1);
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("70000"));
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("50000"));
    ASSERT_TRUE(loadOffer(QStringLiteral("B")));
    ASSERT_TRUE(loadOffer(QStringLiteral("A")));
    showTab(1);
    typeInto(income()->boxe_JBrutto_01, QStringLiteral("55000"));
    saveOffer(QStringLiteral("A2"));
    ASSERT_TRUE(loadOffer(QStringLiteral("B")));
    EXPECT_FALSE(messages->texts().contains(loadQuestion)) << shown();
    EXPECT_EQ(income()->boxe_JBrutto_01->text(), QStringLiteral("60.000,00"));
}

// ---------------------------------------------------------------- the saved offer deleted

// The quit check holds the inputs as saved in the offer loaded or saved last. When that offer
// is deleted in the offer list, or is no longer in kd.db at all, the inputs are in no saved
// offer and quit asks; deleting any other offer, or saving again, changes nothing of that.
struct DeletedCase {
    const char* name;
    std::function<void(class MainWindowQuitDeleted&)> go;
    bool asks;  // in the edition without a product provider, whose start loads the offer saved last
    bool asksInTheBrandedEditions;
};

class MainWindowQuitDeleted : public MainWindowQuit, public ::testing::WithParamInterface<EditionAndCase> {
public:
    QString edition() const override { return QString::fromUtf8(std::get<0>(GetParam())); }
    bool loadsSecondStandardRow() const override { return false; }

    // "Angebote", a click on the offer saved with `memo`, "Angebot löschen" confirmed, the list
    // closed if it stays open.
    void deleteOffer(const char* memo)
    {
        showTab(0);
        messages->scriptAnswer(QStringLiteral("Löschen"));
        inModal(person()->Comm_Angebote_01, [memo](QDialog* d) {
            auto* browser = static_cast<class Angebote*>(d);
            ASSERT_TRUE(clickOffer(browser, QString::fromUtf8(memo)));
            QTest::mouseClick(browser->PushButton3, Qt::LeftButton);
            if (browser->isVisible())
                QTest::mouseClick(browser->PushButton2, Qt::LeftButton);
        });
        messages->answers.clear();
        EXPECT_TRUE(messages->texts().contains(QStringLiteral("Das Angebot wurde gelöscht!"))) << shown();
    }

    // A new offer with its own gross income.
    void save(const char* memo, const char* gross)
    {
        showTab(1);
        typeInto(income()->boxe_JBrutto_01, QString::fromUtf8(gross));
        saveOffer(QString::fromUtf8(memo));
    }
    void load(const char* memo) { EXPECT_TRUE(loadOffer(QString::fromUtf8(memo))); }

    static const std::vector<DeletedCase>& cases()
    {
        using T = MainWindowQuitDeleted;
        static const std::vector<DeletedCase> all = {
            {"SavedThenDeleted", [](T& t) { t.save("A", "50000"); t.deleteOffer("A"); }, true, true},
            {"SavedThenAnotherDeleted",
             [](T& t) { t.save("A", "50000"); t.save("B", "60000"); t.deleteOffer("A"); }, false, false},
            {"LoadedThenDeleted",
             [](T& t) { t.save("A", "50000"); t.save("B", "60000"); t.load("A"); t.deleteOffer("A"); }, true, true},
            {"LoadedThenAnotherDeleted",
             [](T& t) { t.save("A", "50000"); t.save("B", "60000"); t.load("A"); t.deleteOffer("B"); }, false, false},
            {"DeletedThenSavedAgain",
             [](T& t) { t.save("A", "50000"); t.deleteOffer("A"); t.saveOffer(QStringLiteral("A2")); }, false, false},
            {"DeletedThenLoaded",
             [](T& t) { t.save("A", "50000"); t.save("B", "60000"); t.deleteOffer("B"); t.load("A"); }, false, false},
            {"GoneFromTheFile",
             [](T& t) {
                 t.save("A", "50000");
                 runSql(QStringLiteral("DELETE FROM Kunden WHERE ROWID = (SELECT max(ROWID) FROM Kunden)"));
             },
             true, true},
            {"ReplacedThenDeleted",
             [](T& t) {
                 t.save("A", "50000");
                 t.load("A");
                 t.showTab(1);
                 typeInto(t.income()->boxe_JBrutto_01, QStringLiteral("70000"));
                 t.saveOffer(QStringLiteral("A"), &Merkerabfrage::PushButton3);
                 t.deleteOffer("A");
             },
             true, true},
            // The start loads the offer saved last only in the edition without a provider.
            {"RestoredAtStartThenDeleted", [](T& t) { t.save("A", "50000"); t.restart(); t.deleteOffer("A"); }, true,
             false},
        };
        return all;
    }
    const DeletedCase& deletedCase() const { return cases()[size_t(std::get<1>(GetParam()))]; }
};

INSTANTIATE_TEST_SUITE_P(EditionsAndOrders, MainWindowQuitDeleted, everyEditionWith(MainWindowQuitDeleted::cases()),
                         editionAndCaseName(MainWindowQuitDeleted::cases()));

TEST_P(MainWindowQuitDeleted, QuitAsksWhileTheInputsAreInNoSavedOffer)
{
    const DeletedCase& c = deletedCase();
    c.go(*this);
    ASSERT_TRUE(showActive(window()));
    messages->entries.clear();
    const bool asks = edition().isEmpty() ? c.asks : c.asksInTheBrandedEditions;
    const int offers = storedOffers();
    EXPECT_EQ(quit("Abbrechen"), !asks);
    EXPECT_EQ(questionAsked(), asks) << shown();
    if (!asks)
        return;
    // "Ja" keeps the inputs as a new offer, under the memo the adviser gives it, and the
    // program then ends.
    messages->entries.clear();
    bool prompted = false;
    // "Abbruch" in the memo prompt goes back to the program, with nothing written.
    EXPECT_FALSE(quitSavingAsNew("Neu", &prompted, &Merkerabfrage::PushButton2)) << shown();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(storedOffers(), offers);
    EXPECT_FALSE(messages->texts().contains(leaveUnsaved)) << shown();
    ASSERT_TRUE(showActive(window()));
    prompted = false;
    EXPECT_TRUE(quitSavingAsNew("Neu", &prompted)) << shown();
    EXPECT_TRUE(prompted);
    EXPECT_EQ(storedOffers(), offers + 1);
    EXPECT_EQ(stored("intern1").toString(), QStringLiteral("Neu"));
    EXPECT_FALSE(messages->texts().contains(leaveUnsaved)) << shown();
}

// A kd.db that can no longer be read cannot tell whether it holds the offer saved last: quit
// asks, and "Abbrechen" keeps the window and its inputs.
TEST_F(MainWindowQuit, QuitAsksWhenKdDbCanNoLongerTellWhetherItHoldsTheOffer)
{
    saveOffer(QStringLiteral("A"));
    {
        // Overwritten in place, as a failing disk leaves it: the open connection reads it so too.
        QFile file(dataPath(QStringLiteral("kd.db")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write(QByteArray(4096, '\xff')), 4096);
    }
    messages->entries.clear();
    EXPECT_FALSE(quit("Abbrechen"));
    EXPECT_TRUE(questionAsked()) << shown();
    EXPECT_EQ(changed(), "") << "no input changed; only the file cannot tell";
}
