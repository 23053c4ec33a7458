// The change check against the last load and the question on quit.
#include <QComboBox>
#include <QTabBar>

#include "clientdb/Datenbanken.h"
#include "input/TabEinkommen.h"
#include "mainwindow/Aenderung.h"
#include "plan/PlanResults.h"
#include "support/MainWindowTest.h"

namespace {
const QString question = QStringLiteral("Sie verlassen die Anwendung!\nSoll das Angebot gespeichert werden?");
}

class MainWindowQuit : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        // Loaded afresh: the start-up's own pension contribution differs from the stored one.
        ASSERT_TRUE(window()->KundeLaden(2));
        window()->show();
        messages->entries.clear();
    }
    bool questionAsked() const { return messages->texts().contains(question); }
};

TEST_F(MainWindowQuit, NothingChangedClosesWithoutQuestion)
{
    EXPECT_TRUE(Aenderung::changedInputs().isEmpty()) << Aenderung::changedInputs().join(", ").toStdString();
    EXPECT_TRUE(window()->close());
    EXPECT_FALSE(questionAsked());
    EXPECT_EQ(Variablen.Baend, 0);
}

TEST_F(MainWindowQuit, StartUpContributionOtherThanTheStoredOneAsks)
{
    Variablen.Vore_GRV_01 = QStringLiteral("7.480,80");
    messages->scriptAnswer(QStringLiteral("Nein"));
    EXPECT_TRUE(window()->close());
    EXPECT_TRUE(questionAsked());
}

TEST_F(MainWindowQuit, ChangedLegalStatusAsks)
{
    Variablen.Vore_StandBer_01 = 0;
    messages->scriptAnswer(QStringLiteral("Nein"));
    EXPECT_TRUE(window()->close());
    EXPECT_TRUE(questionAsked());
    ASSERT_FALSE(messages->entries.empty());
    EXPECT_EQ(messages->entries.back().buttons,
              QStringList({QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}));
}

TEST_F(MainWindowQuit, PrintChoiceAloneDoesNotAsk)
{
    Variablen.Vore_Deckblat_01 = 1 - Variablen.Vore_Deckblat_01;
    Variablen.Vore_ErgUeber_01 = 1 - Variablen.Vore_ErgUeber_01;
    EXPECT_TRUE(window()->close());
    EXPECT_FALSE(questionAsked());
}

TEST_F(MainWindowQuit, CancelKeepsTheWindowOpen)
{
    Variablen.Vore_Vorname_01 = QStringLiteral("Jemand anders");
    messages->scriptAnswer(QStringLiteral("Abbrechen"));
    EXPECT_FALSE(window()->close());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(Variablen.Vore_Vorname_01, QStringLiteral("Jemand anders"));
}

TEST_F(MainWindowQuit, FailedSaveKeepsTheWindowOpen)
{
    Variablen.Vore_Vorname_01 = QStringLiteral("Jemand anders");
    Variablen.Merker2 = 2;  // replace an offer that is not stored: nothing can be written
    Variablen.AngID = QStringLiteral("999");
    messages->scriptAnswer(QStringLiteral("Ja"));
    EXPECT_FALSE(window()->close());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")));
}

TEST_F(MainWindowQuit, SuiteModeClosesWithoutQuestion)
{
    Variablen.Vore_Vorname_01 = QStringLiteral("Jemand anders");
    Variablen.LintavaKennzeichen = 1;
    EXPECT_TRUE(window()->close());
    EXPECT_FALSE(questionAsked());
}

TEST_F(MainWindowQuit, ComparisonRules)
{
    const auto changed = [] {
        return Aenderung::differsFromLoad();
    };
    EXPECT_FALSE(changed()) << Aenderung::changedInputs().join(", ").toStdString();

    // Letter case alone is no change; a value set back is none either.
    const QString name = Variablen.Vore_Name_01;
    Variablen.Vore_Name_01 = name.toUpper() + QStringLiteral("x");
    EXPECT_TRUE(changed());
    Variablen.Vore_Name_01 = name.toUpper();
    EXPECT_EQ(changed(), name.toUpper().compare(name, Qt::CaseInsensitive) != 0);
    Variablen.Vore_Name_01 = name;

    // No row chosen against an 8-bit snapshot always counts as changed.
    Variablen.Star_Sex_01 = quint8(-1);
    Variablen.Vore_Sex_01 = -1;
    EXPECT_TRUE(changed());
    Aenderung::takeLoadSnapshot();
    EXPECT_EQ(Variablen.Star_Sex_01, 255);
    EXPECT_TRUE(changed());
    Variablen.Vore_Sex_01 = 0;
    Aenderung::takeLoadSnapshot();
    EXPECT_FALSE(changed());

    // A reinvest box unticked counts; ticked again, it does not.
    const double loaded = ZelvBASIS::MorvikVerlauf(4, ZelvBASIS::Col::IndNoReinvest);
    ZelvBASIS::MorvikVerlauf(4, ZelvBASIS::Col::IndNoReinvest) = 1 - loaded;
    EXPECT_EQ(Aenderung::changedInputs(), QStringList({QStringLiteral("Chec_Vorteil_05")}));
    ZelvBASIS::MorvikVerlauf(4, ZelvBASIS::Col::IndNoReinvest) = loaded;
    EXPECT_FALSE(changed());

    // An extra payment against its load-time copy.
    Variablen.vore_Ebtg[27] += 500;
    EXPECT_EQ(Aenderung::changedInputs(), QStringList({QStringLiteral("boxa_EBtg_27")}));
    Variablen.vore_Ebtg[27] -= 500;
    EXPECT_FALSE(changed());
}
