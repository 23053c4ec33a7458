// While Individuell is built on Potential or Dynamik ("Basisrentenmodell einbeziehen"), its
// contribution, yearly increase and caption are that model's for the inputs as they are now:
// after an end age, a birth date, a contract start, a payment mode, an income or a load, the
// models tab, the year table and every page are those of the twin who types the final
// inputs at once and then includes the model.
#include <QComboBox>
#include <algorithm>
#include <string>

#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "input/TabModelle.h"
#include "mainwindow/Aenderung.h"
#include "state/Util.h"
#include "support/OfferActs.h"
#include "support/OfferTwin.h"

namespace {

using enum PlanEntry;
using namespace offeracts;

const QString raised = QStringLiteral("Der Beitrag wurde auf den tariflichen Mindestbeitrag angehoben!");

struct FollowCase {
    const char* name;
    std::vector<Act> way;   // the model included, then the inputs changed
    std::vector<Act> twin;  // the final inputs typed at once, then the model included
    bool byTheLoad;         // the last act of the way is the load
    const char* contribution;
    const char* caption;
    std::vector<const char*> figures;  // some of what both show
};
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class IncludedModel : public BrenhallOfferTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(IncludedModel, FollowsTheInputsAsWhenIncludedAtOnce)
{
    const FollowCase& c = GetParam();
    const Shown twin = twinShowing(c.twin, c.figures);

    standardData();
    act(c.way);
    showTab(2);  // the tab computes what an entry on another left to compute
    TabModelle* m = models();
    EXPECT_EQ(m->boxe_IndBtr_01->text().toStdString(), c.contribution);
    EXPECT_EQ(m->Labv_IndBtr_01->Text.toStdString(), c.caption);
    EXPECT_FALSE(m->boxe_IndBtr_01->isEnabled());
    EXPECT_EQ(Util::FormWaehrC(Variablen.Rewe_IndBtr_01).toStdString(), c.contribution);
    EXPECT_EQ(Variablen.Vore_IndBtr_01.toStdString(), c.contribution);
    EXPECT_EQ(Variablen.Vore_BtrDyn_01, m->Comb_BtrDyn_01->currentText());
    // The load itself is no entry of the adviser's: nothing is left to ask after it.
    if (c.byTheLoad) {
        EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
    }
    saveScreenshot(window(), QStringLiteral("Modelle_Einbezogen_") + QString::fromUtf8(c.name));
    expectSame(shown(), twin);
}

// A man born 15.03.1965 earning 48 000, his contract starting on 01.01.2027.
const std::vector<Act> man = {typed(Birth, "15.03.1965"), gross("48000"), typed(Start, "01.01.2027")};
// The couple: he is born 10.01.1965, so today's start (14.01.2027) finds him a year older
// than 01.01.2027 does and leaves a term one year shorter; she is born 10.01.1967.
const std::vector<Act> couple = {typed(Birth, "10.01.1965"), gross("48000"), spouse("10.01.1967", "30000")};

const FollowCase followCases[] = {
    // 10 000 over the three years to 64, paid yearly.
    {"PotentialEndAgeThenYearly",
     man + std::vector<Act>{typed(EndAge, "70"), individuell("100"), included("Potential"), typed(EndAge, "64"),
                            paymentMode("jährlich")},
     man + std::vector<Act>{typed(EndAge, "64"), paymentMode("jährlich"), individuell("100", {raised}), included("Potential")},
     false, "3.333,40", "Konstanter jährlicher Beitrag",
     {"boxa_GBtrAufw_01=10.000,20", "Comb_BtrDyn_01=0%"}},
    {"PotentialYearlyThenEndAge",
     man + std::vector<Act>{typed(EndAge, "70"), individuell("100"), included("Potential"), paymentMode("jährlich"),
                            typed(EndAge, "64")},
     man + std::vector<Act>{typed(EndAge, "64"), paymentMode("jährlich"), individuell("100", {raised}), included("Potential")},
     false, "3.333,40", "Konstanter jährlicher Beitrag", {"boxa_GBtrAufw_01=10.000,20"}},
    // Potential ticked meanwhile: Individuell ticked again is built on Potential as it stands.
    {"PotentialTickedBackAfterTheEndAge",
     man + std::vector<Act>{typed(EndAge, "70"), individuell("100"), included("Potential"),
                            clicked(&TabModelle::Chec_BasPot_01), typed(EndAge, "64"), clicked(&TabModelle::Chec_BasisR_01)},
     man + std::vector<Act>{typed(EndAge, "64"), individuell("100", {raised}), included("Potential")},
     false, "277,80", "Konstanter monatlicher Beitrag", {}},
    {"PotentialBirthDate",
     man + std::vector<Act>{typed(EndAge, "64"), individuell("300"), included("Potential"), typed(Birth, "15.03.1967")},
     std::vector<Act>{typed(Birth, "15.03.1967"), gross("48000"), typed(Start, "01.01.2027"), typed(EndAge, "64"),
                      individuell("300"), included("Potential")},
     false, "239,70", "Konstanter monatlicher Beitrag", {}},
    {"DynamikContractStart",
     man + std::vector<Act>{typed(EndAge, "67"), individuell("300"), included("Dynamik"), typed(Start, "01.07.2028")},
     std::vector<Act>{typed(Birth, "15.03.1965"), gross("48000"), typed(Start, "01.07.2028"), typed(EndAge, "67"),
                      individuell("300"), included("Dynamik")},
     false, "286,33", "Dynamischer monatlicher Beitrag", {}},
    {"DynamikIncome",
     man + std::vector<Act>{typed(EndAge, "67"), individuell("300"), included("Dynamik"), gross("90000")},
     std::vector<Act>{typed(Birth, "15.03.1965"), gross("90000"), typed(Start, "01.01.2027"), typed(EndAge, "67"),
                      individuell("300"), included("Dynamik")},
     false, "503,90", "Dynamischer monatlicher Beitrag", {}},
    // Three years from 01.01.2027 ask 277,78 a month; the two from today's start 416,67.
    {"DynamikCoupleByTheLoad",
     couple + std::vector<Act>{typed(Start, "01.01.2027"), typed(EndAge, "64"), individuell("300"), included("Dynamik"),
                               saveStandardDataLoad()},
     couple + std::vector<Act>{typed(EndAge, "64"), individuell("500"), included("Dynamik")},
     true, "416,67", "Dynamischer monatlicher Beitrag", {}},
    {"DynamikCoupleLoadThenHalfYearly",
     couple + std::vector<Act>{typed(Start, "01.01.2027"), typed(EndAge, "64"), individuell("300"), included("Dynamik"),
                               saveStandardDataLoad(), paymentMode("halbjährlich")},
     couple + std::vector<Act>{typed(EndAge, "64"), paymentMode("halbjährlich"), individuell("3000"), included("Dynamik")},
     false, "2.500,00", "Dynamischer halbjährlicher Beitrag", {"boxa_ErstBtr_01=2.500,00"}},
};

INSTANTIATE_TEST_SUITE_P(Brenhall, IncludedModel, ::testing::ValuesIn(followCases),
                         [](const auto& run) { return std::string(run.param.name); });

using IncludedModelSaved = BrenhallOfferTest;

// Saved on the income tab after an end age typed on the person tab, before the models tab was
// shown again: the offer holds the contribution the models tab then shows, and nothing is left
// to ask.
TEST_F(IncludedModelSaved, FromAnotherTabWithTheContributionTheModelsTabShows)
{
    act(man + std::vector<Act>{typed(EndAge, "70"), individuell("100"), included("Potential"), typed(EndAge, "64")});
    saveOffer();
    EXPECT_EQ(stored("IndBtrg"), 277800);
    showTab(2);
    EXPECT_EQ(models()->boxe_IndBtr_01->text(), u"277,80");
    EXPECT_FALSE(window()->Aenderung()) << Aenderung::changedInputs().join(u',').toStdString();
}

}  // namespace
