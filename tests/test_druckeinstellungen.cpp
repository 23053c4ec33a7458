// The print settings: popups and the leave-out flags of the result pages.
#include <QComboBox>
#include <QPushButton>

#include "controls/TextControl.h"
#include "input/Druckeinstellungen.h"
#include "support/MainWindowTest.h"

namespace {

// Each call asks for the window again, which creates it if none exists. A tab pointer kept from
// before the window's deletion must not be used afterwards.
class DruckeinstellungenTest : public MainWindowTest {
protected:
    TabDruckeinstellung* tab() { return Druckeinstellungen()->tDruein; }
};

// The flags say what to leave out: "Ja" stores 0 and "Nein" stores 1. The Vore_ twin keeps the row
// last accepted.
TEST_F(DruckeinstellungenTest, ChoiceIsStoredAtOnce)
{
    QComboBox* anschreiben = tab()->Comb_Anschrei_01;
    EXPECT_EQ(anschreiben->currentText(), u"Ja");

    anschreiben->setCurrentText(QStringLiteral("Nein"));
    EXPECT_EQ(Variablen.Rewe_Anschrei_01, 1);
    EXPECT_EQ(Variablen.Vore_Anschrei_01, 1);
    anschreiben->setCurrentText(QStringLiteral("Ja"));
    EXPECT_EQ(Variablen.Rewe_Anschrei_01, 0);

    // The row already accepted changes nothing.
    Variablen.Rewe_Anschrei_01 = 7;
    // The row equals the remembered one, so the call returns without storing. 7 matches neither
    // row, so a write would show.
    tab()->Comb_Change(anschreiben);
    EXPECT_EQ(Variablen.Rewe_Anschrei_01, 7);
    Variablen.Rewe_Anschrei_01 = 0;

    // While code fills the form nothing is stored.
    Variablen.Start = 1;
    tab()->Comb_Modell_01->setCurrentText(QStringLiteral("Nein"));
    EXPECT_EQ(Variablen.Rewe_Modell_01, 0);
    Variablen.Start = 0;

    // Every popup has its own flag.
    struct Case {
        QComboBox* popup;
        qint32* flag;
    };
    const Case cases[] = {
        {tab()->Comb_AktJahr_01, &Variablen.Rewe_Aktjahr_01},   {tab()->Comb_DAltEink_01, &Variablen.Rewe_DAltEink_01},
        {tab()->Comb_IhreEinz_01, &Variablen.Rewe_IhreEinz_01}, {tab()->Comb_ErgUeber_01, &Variablen.Rewe_ErgUeber_01},
        {tab()->Comb_ErgGrafik_01, &Variablen.Rewe_ErgGrafik_01},
    };
    for (const Case& c : cases) {
        // Switching to the other row makes a real change whatever the popup showed before;
        // QComboBox signals no change when the same row is set again.
        c.popup->setCurrentText(c.popup->currentText() == u"Ja" ? QStringLiteral("Nein") : QStringLiteral("Ja"));
        EXPECT_EQ(*c.flag, c.popup->currentText() == u"Ja" ? 0 : 1) << c.popup->objectName().toStdString();
    }
}

// Building the window chooses the tariff rows by provider and stores them as flags. All four flags
// start at 0, so a 1 afterwards comes from the build.
TEST_F(DruckeinstellungenTest, TariffPagesOnlyForProvidersWithATariff)
{
    struct Case {
        const char* provider;
        const char* shown;
        qint32 flag;
    };
    const Case cases[] = {{"Makler", "Nein", 1}, {"Brenhall", "Ja", 0}, {"Korbelia", "Ja", 0}, {"Tolvane", "Nein", 1}};
    for (const Case& c : cases) {
        // Each provider needs a newly built window. On a pass where none exists yet, the call
        // creates one just to delete it.
        delete Druckeinstellungen();
        Variablen.Produktgeber = QString::fromUtf8(c.provider);
        Variablen.Rewe_ErgUeber_01 = Variablen.Rewe_ErgGrafik_01 = 0;
        Variablen.Vore_ErgUeber_01 = Variablen.vore_ErgGrafik_01 = 0;
        // This call builds the window, so the checks of the flags have to come after it.
        EXPECT_EQ(tab()->Comb_ErgUeber_01->currentText(), QString::fromUtf8(c.shown)) << c.provider;
        EXPECT_EQ(tab()->Comb_ErgGrafik_01->currentText(), QString::fromUtf8(c.shown)) << c.provider;
        EXPECT_EQ(Variablen.Rewe_ErgUeber_01, c.flag) << c.provider;
        EXPECT_EQ(Variablen.Rewe_ErgGrafik_01, c.flag) << c.provider;
    }
}

// A window kept hidden after "Zurück" shows the flags of the client loaded since, and
// "Zurück" then writes those, not the earlier client's choices.
TEST_F(DruckeinstellungenTest, ShownWindowFollowsTheFlagsOfANewClient)
{
    // A provider with tariff pages, so that the chart popup starts on "Ja" and can be switched to
    // "Nein".
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    auto* w = Druckeinstellungen();
    w->show();
    tab()->Comb_Anschrei_01->setCurrentText(QStringLiteral("Nein"));
    tab()->Comb_ErgGrafik_01->setCurrentText(QStringLiteral("Nein"));
    tab()->PushButton1->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Variablen.Rewe_Anschrei_01, 1);
    EXPECT_EQ(Variablen.Rewe_ErgGrafik_01, 1);

    // Loading another client sets the flags and their remembered rows.
    Variablen.Rewe_Anschrei_01 = Variablen.Vore_Anschrei_01 = 0;
    // Flag and remembered row are set together, as a row equal to the remembered one is not stored
    // again.
    Variablen.Rewe_ErgGrafik_01 = Variablen.vore_ErgGrafik_01 = 0;

    // "Zurück" only hid the window, so the same object comes back with its old popups, which must
    // now follow the flags.
    ASSERT_EQ(Druckeinstellungen(), w);
    w->show();
    EXPECT_EQ(tab()->Comb_Anschrei_01->currentText(), u"Ja");
    EXPECT_EQ(tab()->Comb_ErgGrafik_01->currentText(), u"Ja");
    // Popups still on "Nein" would write 1 back into the new client's flags here.
    tab()->PushButton1->click();
    EXPECT_EQ(Variablen.Rewe_Anschrei_01, 0);
    EXPECT_EQ(Variablen.Rewe_ErgGrafik_01, 0);
}

TEST_F(DruckeinstellungenTest, BackSetsTheFlagsButNotTheCoverPage)
{
    // The window is built before the flags are set, so the popups do not take over the values
    // below.
    TabDruckeinstellung* t = tab();
    Variablen.Rewe_Deckblat_01 = 0;  // "Zurück" leaves it alone
    Variablen.Rewe_IhreDat_01 = 1;   // its popup shows "Ja"
    t->PushButton1->click();
    EXPECT_EQ(Variablen.Rewe_Deckblat_01, 0);
    EXPECT_EQ(Variablen.Rewe_IhreDat_01, 0);
}

TEST_F(DruckeinstellungenTest, FormAndPlacement)
{
    auto* w = Druckeinstellungen();
    EXPECT_EQ(w->windowTitle(), u"Lintava - Zelv Morvik! - Druckeinstellungen");
    EXPECT_EQ(w->size(), QSize(1024, 536));
    EXPECT_FALSE(tab()->Comb_IhreDat_01->isEnabled());
    // isVisibleTo tells whether the popup would show once the window does; the window itself is
    // not shown in this test.
    EXPECT_FALSE(tab()->Comb_Deckblat_01->isVisibleTo(w));
    EXPECT_FALSE(tab()->Comb_HighlBl_01->isVisibleTo(w));
    EXPECT_TRUE(tab()->Comb_ErgGrafik_01->isVisibleTo(w));
    EXPECT_EQ(tab()->controls.inOrder().size(), 26u);

    // A screen no wider than the window gives x 0 and keeps the y of the last argument, here 40. A
    // wider one centres the window: (1040 - 1024) / 2 = 8 and (768 - 536) / 2 = 116.
    EXPECT_EQ(Druckeinstellungen::placement({0, 0, 1024, 768}, {1024, 536}, {30, 40}), QPoint(0, 40));
    EXPECT_EQ(Druckeinstellungen::placement({0, 0, 1040, 768}, {1024, 536}, {30, 40}), QPoint(8, 116));
    // The screen's own origin is added: 100 + 128 = 228 and 20 + 244 = 264.
    EXPECT_EQ(Druckeinstellungen::placement({100, 20, 1280, 1024}, {1024, 536}, {0, 0}), QPoint(228, 264));

    // The second colour fills the heading and is the text colour of the row labels, whose
    // background is the first colour.
    tab()->SetColors(QColor(1, 2, 3), QColor(4, 5, 6), QColor());
    EXPECT_EQ(tab()->Labt_DruckEin_01->BackgroundColor, QColor(4, 5, 6));
    EXPECT_EQ(tab()->Labv_Modell_01->TextColor, QColor(4, 5, 6));
    EXPECT_EQ(tab()->Labv_Modell_01->BackgroundColor, QColor(1, 2, 3));
}

TEST_F(DruckeinstellungenTest, ClosingMakesAFreshWindowNextTime)
{
    auto* first = Druckeinstellungen();
    first->show();
    first->close();
    // Closing only schedules the deletion. Without a running event loop it has to be delivered by
    // hand, and first is dangling from here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(Druckeinstellungen(), nullptr);
    EXPECT_EQ(Druckeinstellungen()->tDruein->Comb_Anschrei_01->currentText(), u"Ja");
}

TEST_F(DruckeinstellungenTest, Screenshot)
{
    Variablen.Produktgeber = QStringLiteral("Korbelia");
    // Set before the window is built, so its popups open on "Nein" for these two pages.
    Variablen.Rewe_DAltEink_01 = 1;
    Variablen.Rewe_IhreEinz_01 = 1;
    auto* w = Druckeinstellungen();
    w->show();
    saveScreenshot(w, QStringLiteral("Druckeinstellungen"));
    EXPECT_EQ(tab()->Comb_IhreEinz_01->currentText(), u"Nein");
}

}  // namespace
