// Brenhall Plan Invest takes a single premium only. The tariff the list shows is the one the
// contributions are held to and the models computed with: after a payment mode that leaves
// Plan Basic alone in the list, the models tab, the year table and every page are Plan
// Basic's at once, as for the twin who chooses that payment mode under Plan Basic. A saved
// offer comes back with the payment mode, tariff and single premium it was saved with,
// whatever the window showed before the load, as its twin who types it shows it.
#include <QComboBox>
#include <string>

#include "controls/NumberEditField.h"
#include "input/TabModelle.h"
#include "mainwindow/Aenderung.h"
#include "support/OfferActs.h"
#include "support/OfferTwin.h"

namespace {

using enum PlanEntry;
using namespace offeracts;

const QString raised = QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const QString raisedSingle = QStringLiteral("Der Einmalbeitrag wurde auf den tariflichen Mindestbeitrag angehoben!");
const char* const invest = "Brenhall Plan Invest";
const char* const basic = "Brenhall Plan Basic";

// The Brenhall client of the minimum tests: 46 at today's start, end age 67.
const std::vector<Act> brenhallClient = {typed(Birth, "10.05.1980"), gross("80000")};
// A single premium under Plan Invest, then the tariff left to the payment mode or changed
// first: the adviser's two orders.
const std::vector<Act> underInvest = {paymentMode("Einmalbeitrag"), tariff(invest)};
const std::vector<Act> backToBasic = underInvest + std::vector<Act>{tariff(basic)};

struct TariffCase {
    const char* name;
    std::vector<Act> way;   // ends on the payment mode or after it
    std::vector<Act> twin;  // the payment mode chosen under Plan Basic
    std::vector<const char*> figures;  // some of what both show
};
void PrintTo(const TariffCase& c, std::ostream* os) { *os << c.name; }

class TariffAfterPaymentMode : public BrenhallOfferTest, public ::testing::WithParamInterface<TariffCase> {};

TEST_P(TariffAfterPaymentMode, IsThatOfTheTariffListed)
{
    const TariffCase& c = GetParam();
    const Shown twin = twinShowing(c.twin, c.figures);

    standardData();
    act(c.way);
    EXPECT_EQ(models()->Comb_Tarif_01->currentText().toStdString(), basic);
    saveScreenshot(window(), QStringLiteral("Modelle_TarifNachZahlungsweise_") + QString::fromUtf8(c.name));
    expectSame(shown(), twin);
}

const TariffCase tariffCases[] = {
    // No model yet: Potential's and Dynamik's monthly contributions are Plan Basic's.
    {"NoModel", brenhallClient + underInvest + std::vector<Act>{paymentMode("monatlich")}, brenhallClient,
     {"boxa_PotBtr_01=543,00", "boxa_ErstBtr_01=483,90"}},
    {"NoModelBasicFirst", brenhallClient + backToBasic + std::vector<Act>{paymentMode("monatlich")}, brenhallClient, {}},
    // Potential ticked next: its plan and pages.
    {"PotentialNext",
     brenhallClient + underInvest + std::vector<Act>{paymentMode("monatlich"), clicked(&TabModelle::Chec_BasPot_01)},
     brenhallClient + std::vector<Act>{clicked(&TabModelle::Chec_BasPot_01)},
     {"boxa_GBtrAufw_01=136.836,00"}},
    // Individuell's 600 a month is above Plan Basic's 40 and stays, on the pages at once.
    {"Individuell",
     brenhallClient + std::vector<Act>{individuell("600")} + underInvest + std::vector<Act>{paymentMode("monatlich")},
     brenhallClient + std::vector<Act>{individuell("600")}, {"boxa_GBtrAufw_01=151.200,00"}},
    {"IndividuellBasicFirst",
     brenhallClient + std::vector<Act>{individuell("600")} + backToBasic + std::vector<Act>{paymentMode("monatlich")},
     brenhallClient + std::vector<Act>{individuell("600")}, {}},
    {"IndividuellHalfYearly",
     brenhallClient + std::vector<Act>{individuell("600")} + underInvest + std::vector<Act>{paymentMode("halbjährlich")},
     brenhallClient + std::vector<Act>{paymentMode("halbjährlich"), individuell("600")}, {}},
};

INSTANTIATE_TEST_SUITE_P(Brenhall, TariffAfterPaymentMode, ::testing::ValuesIn(tariffCases),
                         [](const auto& run) { return std::string(run.param.name); });

struct LoadCase {
    const char* name;
    std::vector<Act> offer;    // typed, then saved
    std::vector<Act> between;  // what the window shows before "Angebot laden"
    const char* mode;
    const char* tariff;
    const char* singlePremium;
};
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SavedOffer : public BrenhallOfferTest, public ::testing::WithParamInterface<LoadCase> {};

// The offer as typed is its twin; loaded, it shows the same, and nothing is raised.
TEST_P(SavedOffer, ComesBackAsSavedWhateverTheWindowShowed)
{
    const LoadCase& c = GetParam();
    act(c.offer);
    const Shown typed = shown();
    saveOffer();
    act(c.between);

    const QStringList said = load();
    EXPECT_FALSE(said.contains(raised) || said.contains(raisedSingle)) << said.join(u'|').toStdString();
    showTab(2);
    TabModelle* m = models();
    EXPECT_EQ(m->Comb_ZW_01->currentText().toStdString(), c.mode);
    EXPECT_EQ(m->Comb_Tarif_01->currentText().toStdString(), c.tariff);
    EXPECT_EQ(m->boxe_IndEB_01->text().toStdString(), c.singlePremium);
    EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
    saveScreenshot(window(), QStringLiteral("Modelle_Geladen_") + QString::fromUtf8(c.name));
    expectSame(shown(), typed);
}

// Act of the program ended and started again on its data folder.
Act restarted()
{
    return {"restart", [](OfferTwinTest& t) { t.restartEdition(); }, {}};
}

const std::vector<Act> investOffer = brenhallClient + underInvest + std::vector<Act>{singlePremium("6000")};
const std::vector<Act> basicSingleOffer =
    brenhallClient + std::vector<Act>{paymentMode("Einmalbeitrag"), singlePremium("12000")};
const std::vector<Act> potentialTicked = {paymentMode("monatlich"), clicked(&TabModelle::Chec_BasPot_01)};

const LoadCase loadCases[] = {
    {"InvestAsItStands", investOffer, {}, "Einmalbeitrag", invest, "6.000,00"},
    {"InvestAfterStandardData", investOffer,
     {{"Standarddaten, models tab", [](OfferTwinTest& t) { t.standardData(); t.showTab(2); }, {}}},
     "Einmalbeitrag", invest, "6.000,00"},
    {"InvestAfterARestart", investOffer, {restarted()}, "Einmalbeitrag", invest, "6.000,00"},
    // Potential offers no single premium and no Plan Invest.
    {"InvestIntoPotential", investOffer, potentialTicked, "Einmalbeitrag", invest, "6.000,00"},
    {"BasicSingleIntoInvest", basicSingleOffer, {tariff(invest)}, "Einmalbeitrag", basic, "12.000,00"},
    // Monthly under Plan Basic, loaded while the window shows Plan Invest.
    {"BasicMonthlyIntoInvest", brenhallClient + std::vector<Act>{individuell("100")}, underInvest, "monatlich", basic,
     "0,00"},
};

INSTANTIATE_TEST_SUITE_P(Brenhall, SavedOffer, ::testing::ValuesIn(loadCases),
                         [](const auto& run) { return std::string(run.param.name); });

}  // namespace
