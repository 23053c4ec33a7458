// Where the rest of the program reaches the taxable-income window: the tax-details buttons
// and health-insurance choice, the occupational groups of the person tab and the client load.
#include <QComboBox>
#include <QPushButton>

#include "clientdb/Datenbanken.h"
#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "platform/Database.h"
#include "results/Steuerergebnis.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "tax/Vorsorge.h"
#include "tax/ZelvEK.h"

namespace {

// The caption a new window starts with. Finding it unchanged is how the tests see that a choice
// wrote nothing.
const QString designCaption = QStringLiteral("Gesamtes Bruttoeinkommen inkl. Hinzurechnungsbetrag");
const QString taxableGross = QStringLiteral("Steuerpflichtiges Jahresbrutto inkl. Hinzurechnungsbetrag");

class SteuerergebnisWiring : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure here keeps the test body from running on a program that did not start.
        ASSERT_TRUE(startUp());
        // Drops whatever was recorded during start-up, so a test begins with an empty list.
        messages->entries.clear();
    }

    TabSteuer* steuer() { return Details_Gehalt()->tSteuer; }
    static QString cell(const char* name)
    {
        // The result of the lookup is used unchecked, so the name must belong to a static text of
        // the window.
        return Steuerergebnis()->controls.find<XStaticText>(QString::fromUtf8(name))->text();
    }
    // A fresh window, as a client starts with it.
    static void freshWindow() { delete Steuerergebnis(); }
    static QString caption() { return Steuerergebnis()->Labv_GesSozEK_01->Text; }

    // Returns void because the ASSERT macros need it. A failed assertion leaves only this helper,
    // and the calling test goes on with the old selection.
    static void select(QComboBox* list, const QString& text)
    {
        const int row = list->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        // Qt reports a change of index only when the index differs, so choosing the current entry
        // again would trigger nothing.
        list->setCurrentIndex(row);
    }
};

TEST_F(SteuerergebnisWiring, DetailsShowsTheWindowFilledAndModally)
{
    ZelvBASIS::D_ZVE = 45678;
    QString shownThen;
    bool hiddenBefore = false;
    // Runs while the window is being shown modally and returns the dialog's result. The text is
    // read here, so it proves that the window was filled before it was shown and not afterwards.
    modalAnswer = [&](QDialog* d) {
        // The word class is needed because a function of the same name hides the type.
        shownThen = qobject_cast<class Steuerergebnis*>(d)->boxa_ZVE_01->text();
        return 0;
    };
    // Taken before the click, as the later checks could not tell whether the window was already
    // open.
    hiddenBefore = !Steuerergebnis()->isVisible();
    steuer()->Comm_Details_01->click();
    EXPECT_TRUE(hiddenBefore);
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Steuerergebnis")});
    EXPECT_EQ(shownThen, "45.678,00");
}

TEST_F(SteuerergebnisWiring, ZurueckOfTheTaxDetailsRefillsTheWindowFirst)
{
    // This and the next line bring the two stored texts into line with the calculated figures
    // before the button is pressed.
    Variablen.Vore_PauschWerb_01 = Util::FormWaehrC(ZelvBASIS::D_Werbkost);
    Variablen.vore_ZVE_01 = Util::FormWaehrC(double(ZelvBASIS::D_ZVE));
    // A recognisable amount placed directly in the shared state; it can reach the cell only if the
    // click refills the window.
    ZelvBASIS::AbsetzbareVA2010 = 2345;
    steuer()->Comm_Zurück_03->click();
    EXPECT_EQ(cell("boxa_AbsetzVors2010_01"), "2.345,00");
}

TEST_F(SteuerergebnisWiring, TheClientsHealthInsuranceRefillsTheWindowTheSpousesDoesNot)
{
    ZelvBASIS::AbsetzbareVA2010 = 3456;
    freshWindow();
    QComboBox* spouse = steuer()->Comb_ArtKVG_01;
    // Switches between the first two entries, so the index changes whatever was selected before.
    spouse->setCurrentIndex(spouse->currentIndex() == 0 ? 1 : 0);
    // The fresh window's own text. A refill would have replaced it with the 3 456 set above.
    EXPECT_EQ(cell("boxa_AbsetzVors2010_01"), "80.000,00");

    QComboBox* client = steuer()->Comb_ArtKV_01;
    Variablen.Vore_PauschWerb_01 = Util::FormWaehrC(ZelvBASIS::D_Werbkost);
    Variablen.vore_ZVE_01 = Util::FormWaehrC(double(ZelvBASIS::D_ZVE));
    client->setCurrentIndex(client->currentIndex() == 0 ? 1 : 0);
    // The expected sum is built after the change from the shared figures, so it also holds if the
    // choice recalculates them. It is rounded up to whole euros.
    EXPECT_EQ(cell("boxa_2010Ges_01"),
              Util::FormWaehrC(Util::Aufrunden(ZelvBASIS::AbsetzbareVA2010 + ZelvBASIS::Absetzbar2010, 0)));
    // Guards the check above: if the sum happened to equal the initial text, it would pass without
    // a refill.
    EXPECT_NE(cell("boxa_2010Ges_01"), "80.000,00");
}

TEST_F(SteuerergebnisWiring, OccupationalGroupsWriteTheCaptionOnTheHiddenWindow)
{
    struct Case {
        const char* group;
        bool sets;
    };
    const Case clientCases[] = {{"Arbeitnehmer", false},
                                {"GGF/Vorstand nicht beherrschend", false},
                                {"SV-befr. GGF/Vorstand ohne Zusage", true},
                                {"SV-befr. GGF/Vorstand mit Zusage", true},
                                {"Selbständiger", true},
                                {"Beamter", true}};
    QComboBox* client = window()->tPerson->Comb_BerufsGr_01;
    for (const Case& c : clientCases) {
        // Away first, so that choosing the group is a change.
        select(client, QString::fromUtf8(c.group) == u"Beamter" ? QStringLiteral("Selbständiger") : QStringLiteral("Beamter"));
        // Has to come after the step away, since that step picks Beamter or Selbständiger and both
        // write the caption themselves. On an older window even Arbeitnehmer would appear to set
        // it.
        freshWindow();
        select(client, QString::fromUtf8(c.group));
        EXPECT_EQ(caption(), c.sets ? taxableGross : designCaption) << c.group;
        EXPECT_FALSE(Steuerergebnis()->isVisible());
    }
    // Never set back.
    select(client, QStringLiteral("Arbeitnehmer"));
    // No fresh window this time: the last case, Beamter, wrote the caption, and changing to a
    // group that does not set it must leave it standing.
    EXPECT_EQ(caption(), taxableGross);

    const Case spouseCases[] = {{"nicht berufstätig", false},
                                {"Arbeitnehmer", false},
                                {"SV-befr. GGF/Vorstand mit Zusage", true},
                                {"Selbständiger", true},
                                {"Beamter", true}};
    // The client stays at Arbeitnehmer from the step above, a group that does not write the
    // caption, so only the spouse's choice is tested.
    QComboBox* spouse = window()->tPerson->Comb_BerufsGG_01;
    for (const Case& c : spouseCases) {
        select(spouse, QString::fromUtf8(c.group) == u"Beamter" ? QStringLiteral("Selbständiger") : QStringLiteral("Beamter"));
        freshWindow();
        select(spouse, QString::fromUtf8(c.group));
        EXPECT_EQ(caption(), c.sets ? taxableGross : designCaption) << c.group;
    }
}

TEST_F(SteuerergebnisWiring, TheClientLoadWritesTheCaptionForGroupsWithoutEmployeeContributions)
{
    // Either person's group is enough to set the caption. The group texts are those stored in the
    // database, and the one with (Firmenleistung) is worded differently from the entries in the
    // lists above.
    struct Case {
        const char *client, *spouse;
        bool sets;
    } cases[] = {
        {"Arbeitnehmer", "nicht berufstätig", false},
        {"Selbständiger", "nicht berufstätig", true},
        {"Beamter", "nicht berufstätig", true},
        {"SV-befr. GGF/V. mit Zusage (Firmenleistung)", "nicht berufstätig", true},
        {"Arbeitnehmer", "Beamter", true},
        {"Arbeitnehmer", "Selbständiger", true},
        {"Arbeitnehmer", "Arbeitnehmer", false},
    };
    platform::Database& kd = *window()->db->KundenDB;
    for (const Case& c : cases) {
        // Copies the first client, so that all other columns hold loadable values. The copy gets
        // its own row and row 1 keeps its groups for the next case.
        ASSERT_TRUE(kd.exec(QStringLiteral("INSERT INTO Kunden SELECT * FROM Kunden WHERE ROWID=1")));
        // Must be read before another insert on this connection, because SQLite keeps only the
        // latest row id.
        const auto id = qint32(kd.lastInsertRowId());
        ASSERT_TRUE(kd.exec(QStringLiteral("UPDATE Kunden SET Berufsgruppe=?, BerufsgruppeG=? WHERE ROWID=?"),
                            {QString::fromUtf8(c.client), QString::fromUtf8(c.spouse), id}));
        // The load does not restore the initial caption, so without a new window the last case
        // would still show the text written by the one before it.
        freshWindow();
        ASSERT_TRUE(window()->KundeLaden(id));
        EXPECT_EQ(caption(), c.sets ? taxableGross : designCaption) << c.client << " / " << c.spouse;
        EXPECT_FALSE(Steuerergebnis()->isVisible());
    }
}

}  // namespace
