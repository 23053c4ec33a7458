// What the adviser sees agrees with what is computed: clients typed in through the real
// main window (fields left after typing, list picks, the tax-details window, save and
// load), their shown figures held against the calculation.
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "platform/Database.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

namespace {

class Agreement : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(startUp());
        w = window();
        person = w->tPerson;
        income = w->tEinkommen;
        models = w->tModelle;
        steuer = Details_Gehalt()->tSteuer;
    }

    // What the adviser does: type into the field and leave it.
    static void type(NumberEditField* field, const char* text)
    {
        field->setText(QString::fromUtf8(text));
        field->CheckNumber();
    }
    static void type(DateEditfield* field, const char* text)
    {
        field->setText(QString::fromUtf8(text));
        field->CheckDate();
    }
    static void pick(QComboBox* list, const char* text)
    {
        const int row = list->findText(QString::fromUtf8(text), Qt::MatchFixedString);
        ASSERT_GE(row, 0) << text;
        list->setCurrentIndex(row);
    }
    void showTab(int index) { w->TabPanel1->setCurrentIndex(index); }

    // The person tab's birth date, federal state and end age, then the gross income.
    void enterClient(const char* birthDate, const char* state, const char* endAge, const char* gross)
    {
        showTab(0);
        type(person->boxe_Gebdat_01, birthDate);
        pick(person->Comb_BLand_01, state);
        type(person->boxe_Endalter_01, endAge);
        showTab(1);
        type(income->boxe_JBrutto_01, gross);
    }

    // The tax-details window as "Weitere Angaben" opens it; `entries` is what the adviser
    // does in it before "Zurück".
    void details(const std::function<void()>& entries)
    {
        modalAnswer = [&](QDialog* d) {
            if (d == Details_Gehalt()) {
                entries();
                steuer->Comm_Zurück_03->click();
            }
            return 0;
        };
        income->Comm_GHDet_01->click();
        modalAnswer = nullptr;
    }

    static std::string shown(const QLineEdit* f) { return f->text().toStdString(); }

    qint64 storedAmount(const char* column)
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath(QStringLiteral("kd.db")), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT \"%1\" FROM Kunden ORDER BY ROWID DESC LIMIT 1").arg(QString::fromUtf8(column)))
            ->value(0, 0)
            .toLongLong();
    }
    int storedOffers()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath(QStringLiteral("kd.db")), platform::Database::OpenMode::Existing));
        return db.select(QStringLiteral("SELECT count(*) FROM Kunden"))->value(0, 0).toInt();
    }

    // The columns the quit question would count as changed.
    std::string changedInputs()
    {
        w->Aenderung();
        EXPECT_EQ(Variablen.Baend == 1, Aenderung::differsFromLoad());
        return Aenderung::changedInputs().join(u',').toStdString();
    }

    class MainWindow* w = nullptr;
    TabPerson* person = nullptr;
    TabEinkommen* income = nullptr;
    TabModelle* models = nullptr;
    TabSteuer* steuer = nullptr;
};

// 1. A single employee insured privately types a contract start in June: the models stay
// offered, computed for the new period.
TEST_F(Agreement, ContractStartKeepsTheModelsOfferedForAPrivateClient)
{
    enterClient("18.09.1977", "Bremen", "66", "80000");
    details([&] {
        pick(steuer->Comb_KiStpfl_01, "Ja");
        pick(steuer->Comb_ArtKV_01, "privat");
        type(steuer->boxe_KVPVBtrG_01, "7800");
        type(steuer->boxe_KVPVBasis_01, "3000");
    });
    showTab(2);
    type(models->boxe_VersBeg_01, "01.06.2027");

    EXPECT_EQ(models->Comb_AltEink_01->currentText().toStdString(), "Ja");
    EXPECT_TRUE(models->ModPotDyn->isEnabled());
    EXPECT_TRUE(models->Comb_AltEink_01->isEnabled());
    EXPECT_EQ(shown(models->boxa_PotBtr_01), "584,70");
    EXPECT_EQ(shown(models->boxa_ErstBtr_01), "456,40");
    EXPECT_EQ(shown(models->boxa_LetzBtr_01), "732,40");
}


// 2. The statutory contribution follows every input it depends on, in the field, in the
// calculation value and in what the save writes.
TEST_F(Agreement, PensionContributionFollowsTheFederalState)
{
    pick(person->Comb_BLand_01, "Sachsen");
    showTab(1);
    type(income->boxe_JBrutto_01, "90000");
    EXPECT_EQ(shown(income->boxe_GRV_01), "12.945,60");
    showTab(0);
    pick(person->Comb_BLand_01, "Hessen");
    showTab(1);
    EXPECT_EQ(shown(income->boxe_GRV_01), "14.508,00");
    EXPECT_EQ(shown(income->boxa_vhBtrg_01), "14.508,00");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 14508);
    EXPECT_EQ(Variablen.Vore_GRV_01, income->boxe_GRV_01->text());

    // The occupational group decides the kind, and with it the amount.
    showTab(0);
    pick(person->Comb_BerufsGr_01, "Selbständiger");
    EXPECT_EQ(shown(income->boxe_GRV_01), "0,00");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 0);
    pick(person->Comb_BerufsGr_01, "Arbeitnehmer");
    EXPECT_EQ(shown(income->boxe_GRV_01), "14.508,00");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 14508);
}

TEST_F(Agreement, PensionContributionLeavesOutTheExemptOccupationalPension)
{
    showTab(1);
    type(income->boxe_JBrutto_01, "50000");
    EXPECT_EQ(shown(income->boxe_GRV_01), "9.300,00");
    details([&] {
        type(steuer->boxe_StbAV_01, "2400");
        type(steuer->boxe_SVbAV_01, "2400");
    });
    EXPECT_EQ(shown(income->boxe_GRV_01), "8.853,60");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 8853.6);
    EXPECT_EQ(shown(income->boxa_vhBtrg_01), "8.853,60");
}

// The spouse's contribution follows the kind, the state and the contract start, and its
// calculation value is the amount shown.
TEST_F(Agreement, SpouseContributionIsTheOneShown)
{
    pick(person->Comb_FamStand_01, "verheiratet");
    pick(person->Comb_BerufsGG_01, "Arbeitnehmer");
    pick(person->Comb_BLand_01, "Sachsen");
    showTab(1);
    type(income->boxe_JBrutto_01, "60000");
    type(income->boxe_JBruttoG_01, "90000");
    EXPECT_EQ(shown(income->boxe_GRVG_01), "12.945,60");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRVG_01, 12945.6);
    showTab(0);
    pick(person->Comb_BLand_01, "Hessen");
    EXPECT_EQ(shown(income->boxe_GRVG_01), "14.508,00");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRVG_01, 14508);
    details([&] { pick(steuer->Comb_ArtGRVG_01, "Regelbeitrag"); });
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRVG_01, Util::AusleseC(income->boxe_GRVG_01->text()));
    EXPECT_NE(shown(income->boxe_GRVG_01), "14.508,00");
    EXPECT_EQ(Variablen.Vore_GRVG_01, income->boxe_GRVG_01->text());
}

// 3. Closing the tax details shows the income tab as its own tab change would: the
// taxable income there is the one the details window just showed.
TEST_F(Agreement, IncomeTabAgreesWithTheDetailsAfterClosing)
{
    showTab(1);
    type(income->boxe_JBrutto_01, "75000");
    EXPECT_EQ(shown(income->boxa_zvstEK_01), "61.897,00");
    details([&] { pick(steuer->Comb_Kindfrei_01, "2,0"); });
    EXPECT_EQ(shown(income->boxa_zvstEK_01), "62.030,00");  // no childless surcharge any more
    EXPECT_EQ(shown(steuer->boxe_ZVE_01), "62.030,00");
    EXPECT_EQ(ZelvBASIS::D_ZVE, 62030);
    double inDetails = 0;

    // A private basic share typed before the employer's subsidy; the close box this time.
    modalAnswer = [&](QDialog* d) {
        pick(steuer->Comb_ArtKV_01, "privat");
        type(steuer->boxe_KVPVBtrG_01, "7800");
        type(steuer->boxe_KVPVBasis_01, "6000");
        type(steuer->boxe_AGZUKVPV_01, "3000");
        inDetails = steuer->boxe_ZVE_01->value();
        d->close();
        return 0;
    };
    income->Comm_GHDet_01->click();
    modalAnswer = nullptr;
    EXPECT_FALSE(Details_Gehalt()->isVisible());
    EXPECT_DOUBLE_EQ(income->boxa_zvstEK_01->value(), inDetails);
    EXPECT_DOUBLE_EQ(income->boxa_zvstEK_01->value(), double(ZelvBASIS::D_ZVE));
    EXPECT_DOUBLE_EQ(income->boxa_StBelast_01->value(), ZelvBASIS::D_Gesamtsteuer);
}

// 4. The quit question only after an input the adviser changed.
TEST_F(Agreement, FreshStartClosesWithoutQuestion)
{
    w->show();
    messages->entries.clear();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
}

TEST_F(Agreement, LoadThenTaxDetailsOpenedAndClosedClosesWithoutQuestion)
{
    showTab(1);
    type(income->boxe_JBrutto_01, "64000");
    saveOffer(QStringLiteral("ohne Änderung"));
    type(income->boxe_JBrutto_01, "30000");
    showTab(0);
    loadLastOffer();
    EXPECT_EQ(shown(income->boxe_JBrutto_01), "64.000,00");
    EXPECT_EQ(changedInputs(), "");
    showTab(1);
    details([] {});
    EXPECT_EQ(changedInputs(), "");
    // Again, with the activation the window manager gives the details window (offscreen has none).
    details([this] { steuer->Event_Activate(); });
    EXPECT_EQ(changedInputs(), "");
    w->show();
    messages->entries.clear();
    const int offers = storedOffers();
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(" | ").toStdString();
    EXPECT_EQ(storedOffers(), offers);
}

// 7. A handler whose recalculation moves its own list remembers where the list ended.
TEST_F(Agreement, SpouseHealthInsuranceRemembersTheRowItEndsOn)
{
    pick(person->Comb_FamStand_01, "verheiratet");
    pick(person->Comb_BerufsGG_01, "nicht berufstätig");
    showTab(1);
    type(income->boxe_JBrutto_01, "60000");
    details([&] {
        pick(steuer->Comb_ArtKV_01, "gesetzlich");
        pick(steuer->Comb_ArtKVG_01, "privat");  // a spouse without work is insured like the client
    });
    EXPECT_EQ(steuer->Comb_ArtKVG_01->currentText().toStdString(), "gesetzlich");
    EXPECT_EQ(Variablen.Vore_ArtKVG_01, steuer->Comb_ArtKVG_01->currentIndex());
    EXPECT_FALSE(steuer->boxe_KVSatzG_01->isHidden());

    saveOffer(QStringLiteral("Ehepaar"));
    showTab(0);
    loadLastOffer();
    EXPECT_EQ(changedInputs(), "");
}

// 8. A typed "individuell" contribution is an input: the load brings it back, ready to be
// changed, and a replace stores it again.
TEST_F(Agreement, IndividualContributionComesBackWithTheOffer)
{
    pick(person->Comb_BerufsGr_01, "Selbständiger");
    pick(person->Comb_FamStand_01, "verheiratet");
    pick(person->Comb_BerufsGG_01, "Selbständiger");
    showTab(1);
    type(income->boxe_JBrutto_01, "48000");
    type(income->boxe_JBruttoG_01, "20000");
    details([&] {
        pick(steuer->Comb_ArtGRV_01, "individuell");
        pick(steuer->Comb_ArtGRVG_01, "individuell");
    });
    ASSERT_TRUE(income->boxe_GRV_01->isEnabled());
    type(income->boxe_GRV_01, "9999,99");
    type(income->boxe_GRVG_01, "8888,88");
    saveOffer(QStringLiteral("andere Kundin"));
    type(income->boxe_GRV_01, "1111,11");
    type(income->boxe_GRVG_01, "2222,22");
    saveOffer(QStringLiteral("diese Kundin"));
    type(income->boxe_GRV_01, "9999,99");  // what the previous client left in the fields
    type(income->boxe_GRVG_01, "8888,88");
    details([&] { pick(steuer->Comb_ArtGRV_01, "Mindestbeitrag"); });
    EXPECT_FALSE(income->boxe_GRV_01->isEnabled());

    showTab(0);
    loadLastOffer();
    EXPECT_EQ(shown(income->boxe_GRV_01), "1.111,11");
    EXPECT_EQ(shown(income->boxe_GRVG_01), "2.222,22");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 1111.11);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRVG_01, 2222.22);
    EXPECT_EQ(Variablen.Vore_GRV_01, QStringLiteral("1.111,11"));
    EXPECT_TRUE(income->boxe_GRV_01->isEnabled());
    EXPECT_TRUE(income->boxe_GRVG_01->isEnabled());
    EXPECT_EQ(changedInputs(), "");

    saveOffer(QStringLiteral("diese Kundin"), &Merkerabfrage::PushButton3);
    EXPECT_EQ(storedAmount("GRVBtg"), 1111110);
    EXPECT_EQ(storedAmount("GRVBtgG"), 2222220);

    // Another kind and back: the field is free for a new amount, which then counts.
    showTab(1);
    type(income->boxe_GRV_01, "6000");
    EXPECT_DOUBLE_EQ(Variablen.Rewe_GRV_01, 6000);
    EXPECT_EQ(changedInputs(), "GRVBtg");
}

// 5. A typed "individuell" contribution reduces the tax like any other contribution.
TEST_F(Agreement, IndividualContributionReducesTheTax)
{
    pick(person->Comb_BerufsGr_01, "Selbständiger");
    enterClient("28.02.1966", "Brandenburg", "65", "48000");
    details([&] {
        pick(steuer->Comb_KiStpfl_01, "Nein");
        pick(steuer->Comb_ArtKV_01, "gesetzlich");
        type(steuer->boxe_KVZPro_01, "1,3");
        type(steuer->boxe_SonsVors_01, "1500");
        type(steuer->boxe_Freib_01, "1000");
        pick(steuer->Comb_ArtGRV_01, "individuell");
    });
    type(income->boxe_GRV_01, "6000");
    showTab(2);
    type(models->boxe_VersBeg_01, "01.11.2027");
    showTab(1);
    EXPECT_EQ(shown(income->boxe_GRV_01), "6.000,00");
    EXPECT_EQ(shown(income->boxa_vhBtrg_01), "6.000,00");
    EXPECT_EQ(shown(income->boxa_zvstEK_01), "38.269,00");
    EXPECT_EQ(shown(income->boxa_StBelast_01), "8.506,46");
    EXPECT_EQ(shown(income->boxe_SpSteuer_01), "35,87");

    // The minimum contribution (1.009,80 in 2027) leaves more to tax, no contribution
    // more still (what the typed amount gave while it counted nowhere).
    details([&] { pick(steuer->Comb_ArtGRV_01, "Mindestbeitrag"); });
    EXPECT_EQ(shown(income->boxe_GRV_01), "1.009,80");
    EXPECT_EQ(shown(income->boxa_zvstEK_01), "40.764,00");
    details([&] { pick(steuer->Comb_ArtGRV_01, "Keine"); });
    EXPECT_EQ(shown(income->boxe_GRV_01), "0,00");
    EXPECT_EQ(shown(income->boxa_zvstEK_01), "41.269,00");
}

// 6. Taxable income beyond 32 bits: each income keeps its own figures.
TEST_F(Agreement, TaxableIncomeAboveTwoToTheThirtyFirstOnTheIncomeTab)
{
    showTab(1);
    type(income->boxe_JBrutto_01, "5000000000");
    const double zve = income->boxa_zvstEK_01->value();
    const double tax = income->boxa_StBelast_01->value();
    EXPECT_GT(zve, 2147483647.0);
    EXPECT_DOUBLE_EQ(zve, double(ZelvBASIS::D_ZVE));
    type(income->boxe_JBrutto_01, "50000000000000");
    EXPECT_GT(income->boxa_zvstEK_01->value(), 1000 * zve);
    EXPECT_GT(income->boxa_StBelast_01->value(), 1000 * tax);
}

}  // namespace
