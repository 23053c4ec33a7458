// The three models against a simple stand-in deduction comparison: the gain of a year is
// a fixed part plus a factor times the new contributions the call counts (optionally
// capped), so every search path can be followed by hand.
#include <algorithm>
#include <functional>
#include <vector>

#include "plan/PlanModelle.h"
#include "plan/PlanResults.h"
#include "state/Util.h"
#include "support/ZelvTest.h"

using namespace ZelvBASIS;

namespace {

struct Ersatz {
    double grund = 0;       // gain without a new contract
    double faktor = 2;      // gain per euro of new contributions
    double faktorFolge = -1;  // the same for the years after the first; -1: as faktor
    double deckel = 1e12;   // contributions counted at most
    double alt = 1000;      // old-law deduction
    std::function<double(double)> zusatz;  // optional extra gain by the year's contributions
    std::vector<Zahlungen> aufrufe;

    Abzugsvergleich fn()
    {
        return [this](const Zahlungen& z) {
            aufrufe.push_back(z);
            const double c = z.Anz1 * z.Betrag1 + z.Anz2 * z.Betrag2 + z.Zuzahlung;
            const double extra = zusatz ? zusatz(c) : 0;
            const double f = faktorFolge >= 0 && z.Jahr > 2027 ? faktorFolge : faktor;
            return Abzug{grund + f * std::min(c, deckel) + extra, alt};
        };
    }
};

// Monthly from January, one year, no minimum, rate 0.5: with factor 2 the saving equals
// the contributions the call counts.
PlanLauf lauf(double Z = 12, double A = 12, double T = 0, int n = 1)
{
    PlanLauf l;
    l.Z = Z;
    l.A = A;
    l.T = T;
    l.Y0 = 2027;
    l.R = 0.5;
    l.n = n;
    l.L = n;
    l.LetztJahrBtg = true;
    return l;
}

class PlanModelsTest : public ZelvTest {};

TEST_F(PlanModelsTest, PotentialSearchPaths)
{
    struct Case {
        const char* name;
        double Z;
        double grund, deckel, m, B;
        double beitrag, summe, foerderung;
        size_t paesse;
    };
    const Case cases[] = {
        {"first pass in the band", 12, 0, 1e12, 0, 0, 10, 120, 120, 1},
        {"saving exactly 10 above ends", 12, 20, 1e12, 0, 0, 10, 120, 130, 1},
        {"saving exactly 10 below ends", 12, -20, 1e12, 0, 0, 10, 120, 110, 1},
        // 10.01 above: climbs by 100 a pass until the counter ends at pass 100.
        {"monthly counter limit", 12, 20.02, 1e12, 0, 0, 9910, 118920, 118930.01, 100},
        // climb 10 -> 110, back to 10 with step 10, up to 90, back to 80 with step 1, 87 fits.
        {"lowering and finer steps", 12, 100, 1000, 0, 0, 87, 1044, 1050, 17},
        // Climbs to 9910 in pass 100, whose saving falls short: the results are those of
        // the pass run, not of the amount lowered after it.
        {"lowering in pass 100", 12, 40, 118800, 0, 0, 9910, 118920, 118820, 100},
        {"tariff minimum is the first amount", 12, 0, 1e12, 50, 0, 50, 600, 600, 1},
        // Yearly: the search runs on after pass 100 (k = 12..1200); the stored results
        // and the year rows are those of k = 100: 120 + 88 x 1200.
        {"yearly results of pass 100", 1, 20.02, 1e12, 0, 0, 105720, 105720, 105730.01, 1189},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::resetAllModuleState();
        Ersatz e;
        e.grund = c.grund;
        e.deckel = c.deckel;
        PlanLauf l = lauf(c.Z, c.Z == 12 ? 12 : 1);
        l.m = c.m;
        l.B = c.B;
        ModellPotential(l, e.fn(), MorvikVerlauf);
        EXPECT_DOUBLE_EQ(Pot_Beitrag, c.beitrag);
        EXPECT_DOUBLE_EQ(BeitragsSumPot, c.summe);
        EXPECT_DOUBLE_EQ(FoerderungPot, c.foerderung);
        EXPECT_EQ(e.aufrufe.size(), c.paesse);
        // The year rows say what the results say.
        EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::PotInstalment), c.beitrag);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::PotCumContribution), c.summe);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::PotCumTaxSaving), c.foerderung);
    }
}

TEST_F(PlanModelsTest, PotentialLoweringKeepsTheNewContractAtTheMinimum)
{
    // Existing contributions of 120 a year count in the model (10 a payment); the savings
    // always fall short, so every pass lowers: the floor is the minimum plus that share.
    Ersatz e;
    e.faktor = 1;
    PlanLauf l = lauf();
    l.m = 50;
    l.B = 120;
    ModellPotential(l, e.fn(), MorvikVerlauf);
    EXPECT_DOUBLE_EQ(Pot_Beitrag, 50);
    EXPECT_DOUBLE_EQ(BeitragsSumPot, 50 * 12 + 120);
    EXPECT_DOUBLE_EQ(FoerderungPot, 360);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::PotInstalment), 50);
}

TEST_F(PlanModelsTest, DynamikAmountsRiseThreePercentRoundedToTenths)
{
    Ersatz e;
    PlanLauf l = lauf(12, 12, 0, 5);
    ModellDynamik(l, e.fn(), MorvikVerlauf);
    const double erwartet[] = {100.0, 103.0, 106.1, 109.3, 112.6};
    for (int r = 0; r < 5; ++r)
        EXPECT_DOUBLE_EQ(MorvikVerlauf(r, Col::DynInstalment), erwartet[r]) << r;
    EXPECT_DOUBLE_EQ(Dyn_BeitragErst, 100);
    EXPECT_DOUBLE_EQ(Dyn_BeitragLetzt, 112.6);
    EXPECT_DOUBLE_EQ(DynSatz, 0.03);
    // Accepted in the first trial, one attempt of five rows.
    EXPECT_EQ(e.aufrufe.size(), 1u + 5u);
    EXPECT_DOUBLE_EQ(BeitragsSumDyn, FoerderungDyn);

    Ersatz e2;
    l.IndBtr = 99.99;
    l.BtrDyn = 0.03;
    ModellIndividuell(l, e2.fn(), MorvikVerlauf);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::IndInstalment), 99.99);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(1, Col::IndInstalment), 103.0);
}

TEST_F(PlanModelsTest, DynamikSearchSteps)
{
    // Yearly, one year: the stand-in's fixed part keeps the saving grund / 2 above the
    // contributions, so the pre-search never accepts and the second attempt shows the step.
    struct Case {
        double grund;
        double schritt;  // second attempt's amount minus the first's; 0: no second attempt
    };
    const Case cases[] = {
        {20000.02, 100}, {20000, 10}, {2000.02, 10}, {2000, 5}, {1000.02, 5}, {1000, 1},
        {20.02, 1},      {20, 0},     {-20, 0},      {-20.02, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grund);
        platform::resetAllModuleState();
        Ersatz e;
        e.grund = c.grund;
        ModellDynamik(lauf(1, 1), e.fn(), MorvikVerlauf);
        ASSERT_GE(e.aufrufe.size(), 21u);
        if (c.schritt == 0) {
            EXPECT_EQ(e.aufrufe.size(), 21u);
        } else {
            ASSERT_GE(e.aufrufe.size(), 22u);
            EXPECT_DOUBLE_EQ(e.aufrufe[21].Betrag1 - e.aufrufe[20].Betrag1, c.schritt);
        }
    }
}

TEST_F(PlanModelsTest, DynamikPreSearchAndAttemptLimit)
{
    // The saving is always 50 above the contributions: 20 trials raise the amount by
    // 4.2 each (100 -> 184), then 60 attempts climb by 1.
    Ersatz e;
    e.grund = 100;
    ModellDynamik(lauf(), e.fn(), MorvikVerlauf);
    EXPECT_EQ(e.aufrufe.size(), 20u + 60u);
    EXPECT_DOUBLE_EQ(e.aufrufe[19].Betrag1, 179.8);
    EXPECT_DOUBLE_EQ(e.aufrufe[20].Betrag1, 184);
    EXPECT_DOUBLE_EQ(Dyn_BeitragErst, 184 + 59);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::DynInstalment), 243);
}

TEST_F(PlanModelsTest, DynamikOvershootAfterLoweringEnds)
{
    // Yearly, one year: 50 short from 1000.5 on, 50 over below. The pre-search swings
    // around the edge and leaves 1000; then 1000 (over) -> 1001 (short) -> 1000 (over): end.
    Ersatz e;
    e.zusatz = [](double c) { return c >= 1000.5 ? -100.0 : 100.0; };
    ModellDynamik(lauf(1, 1), e.fn(), MorvikVerlauf);
    EXPECT_EQ(e.aufrufe.size(), 20u + 3u);
    EXPECT_DOUBLE_EQ(e.aufrufe[21].Betrag1, 1001);
    EXPECT_DOUBLE_EQ(Dyn_BeitragErst, 1000);
    EXPECT_DOUBLE_EQ(BeitragsSumDyn, 1000);
    EXPECT_DOUBLE_EQ(FoerderungDyn, 1050);
}

TEST_F(PlanModelsTest, DynamikLoweringKeepsTheNewContractAtTheMinimum)
{
    Ersatz e;
    e.faktor = 1;  // the saving is half the contributions: always short
    PlanLauf l = lauf(1, 1);
    l.m = 50;
    l.B = 120;
    ModellDynamik(l, e.fn(), MorvikVerlauf);
    EXPECT_DOUBLE_EQ(Dyn_BeitragErst, 50);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::DynYearContribution), 170);
}

TEST_F(PlanModelsTest, LastRowCases)
{
    // Two years; the stand-in makes every search fit at once. Potential tries 10 a month,
    // Dynamik 100, Individuell 100 rising 3 % with the first year's saving reinvested.
    enum Modell { Pot, Dyn, Ind };
    struct Case {
        const char* name;
        Modell modell;
        double A, T;
        int L;
        bool flag;
        Zahlungen letzter;  // the last row's comparison
        double rate, beitrag;  // the last row's amount per payment and year's contribution
    };
    const Case cases[] = {
        {"Potential full year", Pot, 12, 0, 2, true, {2028, 0, 12, 0, 0, 10}, 10, 120},
        {"Potential unpaid year", Pot, 12, 0, 2, false, {2028, 0, 12, 0, 0, 0}, 0, 0},
        {"Potential carry-over", Pot, 6, 6, 1, true, {2028, 0, 6, 0, 0, 10}, 10, 60},
        {"Dynamik full year", Dyn, 12, 0, 2, true, {2028, 12, 0, 0, 103, 100}, 103, 1236},
        {"Dynamik unpaid year", Dyn, 12, 0, 2, false, {2028, 12, 0, 0, 100, 0}, 100, 1200},
        {"Dynamik carry-over", Dyn, 6, 6, 1, true, {2028, 0, 6, 0, 0, 100}, 100, 600},
        {"Individuell full year", Ind, 12, 0, 2, true, {2028, 12, 0, 1200, 103, 100}, 103, 1236},
        // The reinvested saving counts in the comparison of these rows too.
        {"Individuell unpaid year", Ind, 12, 0, 2, false, {2028, 12, 0, 1200, 100, 0}, 0, 1200},
        {"Individuell carry-over", Ind, 6, 6, 1, true, {2028, 0, 6, 600, 0, 100}, 100, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::resetAllModuleState();
        Ersatz e;
        if (c.modell == Dyn && c.T > 0) {
            // The pre-search fits the start year's saving to its full-year rate.
            e.faktor = 4;
            e.faktorFolge = 0;
        }
        PlanLauf l = lauf(12, c.A, c.T, 2);
        l.L = c.L;
        l.LetztJahrBtg = c.flag;
        l.IndBtr = 100;
        l.BtrDyn = 0.03;
        int block = Col::PotInstalment;
        if (c.modell == Pot) {
            ModellPotential(l, e.fn(), MorvikVerlauf);
        } else if (c.modell == Dyn) {
            ModellDynamik(l, e.fn(), MorvikVerlauf);
            block = Col::DynInstalment;
        } else {
            ModellIndividuell(l, e.fn(), MorvikVerlauf);
            block = Col::IndInstalment;
        }
        ASSERT_FALSE(e.aufrufe.empty());
        EXPECT_EQ(e.aufrufe.back(), c.letzter);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(1, block), c.rate);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(1, block + 1), c.beitrag);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(1, block + 2), MorvikVerlauf(0, block + 1) + c.beitrag);
    }
}

TEST_F(PlanModelsTest, IndividuellReinvestsTheSavingOfTheYearBefore)
{
    Ersatz e;
    PlanLauf l = lauf(12, 12, 0, 3);
    l.IndBtr = 100;
    MorvikVerlauf(1, Col::IndNoReinvest) = 1;  // the second year's saving stays out
    MorvikVerlauf(2, Col::IndReinvestedSaving) = 999;  // replaced by the run
    ModellIndividuell(l, e.fn(), MorvikVerlauf);
    const double ersparnis[] = {1200, 2400, 1200};
    const double wieder[] = {0, 1200, 0};
    for (int r = 0; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(MorvikVerlauf(r, Col::IndInstalment), 100) << r;
        EXPECT_DOUBLE_EQ(MorvikVerlauf(r, Col::IndTaxSaving), ersparnis[r]) << r;
        EXPECT_DOUBLE_EQ(MorvikVerlauf(r, Col::IndReinvestedSaving), wieder[r]) << r;
    }
    EXPECT_DOUBLE_EQ(MorvikVerlauf(2, Col::IndCumReinvestedSaving), 1200);
    EXPECT_DOUBLE_EQ(BeitragsSumInd, 3600 + 1200);
    EXPECT_DOUBLE_EQ(FoerderungInd, 4800);
    EXPECT_DOUBLE_EQ(Ind_Beitrag_Erst, 100);
    EXPECT_DOUBLE_EQ(Ind_Beitrag_letzt, 100);
}

TEST_F(PlanModelsTest, IndividuellSinglePremiumAndYearsWithoutPayment)
{
    Ersatz e;
    e.grund = 10;
    PlanLauf l = lauf(0, 0, 0, 4);
    l.L = 3;  // not a January case: the last row takes the carry-over case
    l.IndBtr = 100;
    l.IndEB = 5000;
    l.Ebtg1 = 300;
    MorvikVerlauf(0, Col::IndExtraPayment) = 77;  // row 0 is always premium plus first extra
    MorvikVerlauf(0, Col::IndNoReinvest) = 1;
    MorvikVerlauf(2, Col::IndExtraPayment) = 400;
    ModellIndividuell(l, e.fn(), MorvikVerlauf);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::IndExtraPayment), 5300);
    EXPECT_EQ(e.aufrufe[0], (Zahlungen{2027, 0, 0, 5300, 100, 0}));
    EXPECT_DOUBLE_EQ(MorvikVerlauf(0, Col::IndTaxSaving), Util::Runden((10 + 10600) * 0.5, 2));
    // Year 2: nothing paid, nothing reinvested: no deduction result.
    EXPECT_DOUBLE_EQ(MorvikVerlauf(1, Col::IndBestDeduction), 0);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(1, Col::IndTaxSaving), 0);
    // Year 3: the extra payment; year 4: its saving reinvested.
    EXPECT_DOUBLE_EQ(MorvikVerlauf(2, Col::IndTaxSaving), 405);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(3, Col::IndReinvestedSaving), 405);
    EXPECT_DOUBLE_EQ(MorvikVerlauf(3, Col::IndTaxSaving), Util::Runden((10 + 810) * 0.5, 2));
    for (int r = 0; r < 4; ++r)
        EXPECT_DOUBLE_EQ(MorvikVerlauf(r, Col::IndCumContribution), 0) << r;
    EXPECT_DOUBLE_EQ(BeitragsSumInd, 5300 + 400 + 405);
}

// A year pays its own part and the saving it reinvests, but never less than nothing: an own
// part below the saving (kept from an entry made while more was reinvested) or a saving below
// 0 leaves the year without extra payment. The sum of everything paid counts what was paid.
TEST_F(PlanModelsTest, IndividuellYearNeverPaysLessThanNothing)
{
    const struct {
        const char* name;
        double grund, own;  // gain without a contract; own part of year 2
        double paid;        // what the second year pays in besides its contributions
        double paidInAll;   // contributions and payments over the two years
    } cases[] = {
        // The first year's saving is its 120 of contributions; -380 with the gain of -1000.
        {"own part above the saving's shortfall", 0, -100, 20, 240 + 20},
        {"own part below the saving", 0, -500, 0, 240},
        {"saving below 0 reinvested", -1000, 0, 0, 240},
        {"saving below 0 and an own part", -1000, 500, 120, 240 + 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MorvikVerlauf = YearTable{};
        Ersatz e;
        e.grund = c.grund;
        PlanLauf l = lauf(12, 12, 0, 2);
        l.IndBtr = 10;
        MorvikVerlauf(1, Col::IndExtraPayment) = c.own;
        ModellIndividuell(l, e.fn(), MorvikVerlauf);
        ASSERT_EQ(e.aufrufe.size(), 2u);
        EXPECT_DOUBLE_EQ(e.aufrufe[1].Zuzahlung, c.paid);
        EXPECT_DOUBLE_EQ(MorvikVerlauf.paidExtra(1), c.paid);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(1, Col::IndExtraPayment), c.own) << "the own part stays";
        EXPECT_DOUBLE_EQ(MorvikVerlauf(1, Col::IndReinvestedSaving), MorvikVerlauf(0, Col::IndTaxSaving));
        EXPECT_DOUBLE_EQ(BeitragsSumInd, c.paidInAll);
        EXPECT_DOUBLE_EQ(MorvikVerlauf(1, Col::IndCumExtraPayment) + MorvikVerlauf(1, Col::IndCumReinvestedSaving), c.paid);
    }
}

}  // namespace
