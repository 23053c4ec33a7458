/*
 * Checks the income tax calculation against worked amounts. The tariff, the church tax rate and
 * the two percentages by year are plain functions tested from tables. The full calculation takes
 * the assessment factor from Variablen.Rewe_Veranl_01, so a test sets it before the call; it
 * returns the top rate and leaves its other results in globals that are read afterwards. HMind2
 * carries over from call to call and decides whether the top rate is worked out again, so the
 * order of calls matters.
 */
#include <cmath>

#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/LawTables.h"

using namespace ZelvBASIS;

namespace {

TEST(EK_Tarif, ZonesAndBlocks)
{
    struct Case { int jahr; double x; double steuer; };
    const Case cases[] = {
        {2017, 40000, 8766.7557},                                   // zone 3
        {2017, 8820, 0}, {2017, 8821, 0},                           // zone 1 ends at G inclusive
        {2009, 7834, 0}, {2009, 7835, 0},
        {2015, 8800, 47},                                           // zone 2 rounded (46.99...)
        {2015, 8600, 18},
        {2018, 54950, 14457.2504543508},                            // shifted bound: still zone 3
        {2018, 54951, 14457.67},                                    // zone 4
        {2018, 260533, 100802.11},                                  // still zone 4
        {2018, 260534, 100802.6},                                   // zone 5
        {2017, 0, 0}, {2017, -5000, 0},
        {2012, 30000, 5625.56756},
    };
    // Zones 3 to 5 keep their decimals here, hence the tolerance; the full calculation cuts to
    // whole euros later, so 8766.7557 becomes 8766.
    for (const Case& c : cases)
        EXPECT_NEAR(EK_Tarif(c.jahr, c.x), c.steuer, 1e-4) << c.jahr << " " << c.x;
}

TEST(EK_Tarif, YearsOutsideTheBlocksUseTheNearestBlock)
{
    for (double x : {8000.0, 12000.0, 30000.0, 60000.0, 300000.0}) {
        EXPECT_EQ(EK_Tarif(1995, x), EK_Tarif(2009, x)) << x;
        EXPECT_EQ(EK_Tarif(2030, x), EK_Tarif(2018, x)) << x;
        // A gap between two blocks is filled from the earlier one: 2011 and 2012 both use the
        // figures of 2010.
        EXPECT_EQ(EK_Tarif(2011, x), EK_Tarif(2010, x)) << x;
        EXPECT_EQ(EK_Tarif(2012, x), EK_Tarif(2010, x)) << x;
    }
    EXPECT_EQ(TarifBlockFuer(2013).G, 8130);
    EXPECT_EQ(TarifBlockFuer(2016).KFB, 7248);
}

TEST(KirchStSatz, ByState)
{
    struct Case { const char* land; bool pflichtig; double satz; };
    // A state that is empty or not listed with 8 % gets 9 %, and a person who is not liable gets 0
    // whatever the state.
    const Case cases[] = {
        {"Bayern", true, 0.08}, {"Baden-Württemberg", true, 0.08}, {"Berlin", true, 0.09},
        {"Hessen", true, 0.09}, {"", true, 0.09}, {"Bayern", false, 0}, {"Hessen", false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KirchStSatz(QString::fromUtf8(c.land), c.pflichtig), c.satz) << c.land;
}

struct SteuerFall {
    const char* name;
    int jahr;
    double zvE;
    int V;
    bool kist;
    const char* land;
    double kinder;
    // steuer is the tax on the income, steuer2 on the income less the child allowance; steuer3 and
    // steuer4 repeat both for an income lower by 100. soli and kiSt are based on steuer2, but
    // gesamt adds them to steuer. spitz is the difference of the totals over those 100: (9248.13 -
    // 9211.20) / 100 = 0.3693.
    double steuer, steuer2, steuer3, steuer4, soli, kiSt, gesamt, gesamt2, spitz, durchschnitt;
};

// The fixture has the same name as the function under test, so the tests must call it as
// ZelvBASIS::Einkommensteuer.
class Einkommensteuer : public ZelvTest {};

// First calls of a run. The splitting rows with a child allowance divide the allowance
// by the factor like the income (evaluation 2 on 40000 - 3678 = 36322).
TEST_F(Einkommensteuer, WorkedExamples)
{
    const SteuerFall faelle[] = {
        {"2017 single", 2017, 40000, 1, false, "Hessen", 0,
         8766, 8766, 8731, 8731, 482.13, 0, 9248.13, 9211.20, 0.3693, 0.231203250},
        {"2017 single Bayern", 2017, 40000, 1, true, "Bayern", 0,
         8766, 8766, 8731, 8731, 482.13, 701.28, 9949.41, 9909.68, 0.3973, 0.248735250},
        {"2017 splitting Bayern child", 2017, 80000, 2, true, "Bayern", 1,
         17533, 14967, 17497, 14933, 823.18, 1197.36, 19553.54, 19512.95, 0.4059, 0.244419250},
        {"2017 splitting child", 2017, 80000, 2, false, "Bayern", 1,
         17533, 14967, 17497, 14933, 823.18, 0, 18356.18, 18318.31, 0.3787, 0.229452250},
        {"2012 single", 2012, 30000, 1, false, "Hessen", 0,
         5625, 5625, 5594, 5594, 309.37, 0, 5934.37, 5901.67, 0.3270, 0.197812333},
        {"zvE 0", 2017, 0, 1, true, "Hessen", 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"cents cut", 2017, 40000.99, 1, false, "Hessen", 0,
         8766, 8766, 8731, 8731, 482.13, 0, 9248.13, 9211.20, 0.3693, 9248.13 / 40000.99},
        {"allowance beyond income", 2017, 12000, 1, true, "Hessen", 3,
         547, 0, 527, 0, 0, 0, 547, 527, 0.20, 547.0 / 12000},
    };
    for (const SteuerFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Makes every row the first call of a run; otherwise HMind2, left at 1 by the row before,
        // would keep that row's top rate.
        platform::resetAllModuleState();
        Variablen.Rewe_Veranl_01 = f.V;
        const double rate = ZelvBASIS::Einkommensteuer(f.jahr, f.zvE, f.kist, f.kinder,
                                                       f.V == 2 ? "Splitting" : "Grundtabelle",
                                                       QString::fromUtf8(f.land));
        EXPECT_EQ(EK_Steuer, f.steuer);
        EXPECT_EQ(EK_Steuer2, f.steuer2);
        EXPECT_EQ(EK_Steuer3, f.steuer3);
        EXPECT_EQ(EK_Steuer4, f.steuer4);
        EXPECT_DOUBLE_EQ(Soli, f.soli);
        EXPECT_DOUBLE_EQ(KiSt, f.kiSt);
        EXPECT_NEAR(Gesamtsteuer, f.gesamt, 1e-9);
        EXPECT_NEAR(Gesamtsteuer2, f.gesamt2, 1e-9);
        EXPECT_NEAR(rate, f.spitz, 1e-9);
        // On a first call the returned rate, the global and the client's own field must agree.
        EXPECT_EQ(rate, SpitzSteuerSatz);
        EXPECT_EQ(Variablen.Rewe_SpSteuer_01, SpitzSteuerSatz);
        EXPECT_NEAR(DurchschnittsStSatz, f.durchschnitt, 1e-9);
        // With a taxable income of 0 the average rate would be 0 / 0; it has to come out as 0.
        EXPECT_FALSE(std::isnan(DurchschnittsStSatz));
        EXPECT_EQ(HMind2, 1);
    }
}

TEST_F(Einkommensteuer, SplittingBaseDividesTheChildAllowance)
{
    Variablen.Rewe_Veranl_01 = 2;
    ZelvBASIS::Einkommensteuer(2017, 80000, false, 1, "Splitting", "Hessen");
    EXPECT_EQ(Kinderfreibetrag, 7356);
    EXPECT_EQ(EK_Hilf, 40000);
    EXPECT_EQ(EK_Hilf2, 36322);
    // The 100 for the top rate come off the joint income before halving, so each half drops by 50:
    // (80000 - 100) / 2 = 39950.
    EXPECT_EQ(EK_Hilf3, 39950);
    EXPECT_EQ(EK_Hilf4, 36272);
    EXPECT_EQ(SoliMin, 1944);
}

TEST_F(Einkommensteuer, SplittingIsTwiceTheSingleTaxAndIgnoresTheAssessmentText)
{
    Variablen.Rewe_Veranl_01 = 2;
    ZelvBASIS::Einkommensteuer(2017, 80000, false, 0, "Grundtabelle", "Hessen");
    // Doubling comes before the cents are cut: twice the already cut 8766 would give 17532.
    EXPECT_EQ(EK_Steuer, 17533);  // 2 x 8766.7557 rounded down
    EXPECT_EQ(EK_Hilf, 40000);
}

TEST_F(Einkommensteuer, SolidaritySurchargeAtTheExemptionLimit)
{
    Variablen.Rewe_Veranl_01 = 1;
    ZelvBASIS::Einkommensteuer(2017, 13905, false, 0, "Grundtabelle", "Hessen");
    ASSERT_EQ(EK_Steuer2, 972);
    EXPECT_EQ(Soli, 0);
    ZelvBASIS::Einkommensteuer(2017, 14021, false, 0, "Grundtabelle", "Hessen");
    ASSERT_EQ(EK_Steuer2, 1000);
    // The full 5.5 % of 1000 would be 55, so the lower amount from the 20 % rule counts.
    EXPECT_DOUBLE_EQ(Soli, 5.60);  // 20 % of the 28 above the limit
    Variablen.Rewe_Veranl_01 = 2;
    ZelvBASIS::Einkommensteuer(2017, 28042, false, 0, "Splitting", "Hessen");
    ASSERT_EQ(EK_Steuer2, 2000);
    EXPECT_DOUBLE_EQ(Soli, 11.20);  // limit 1944 under splitting
}

TEST_F(Einkommensteuer, LaterCallsOfTheRunKeepTheTopRate)
{
    Variablen.Rewe_Veranl_01 = 1;
    ZelvBASIS::Einkommensteuer(2017, 40000, false, 0, "Grundtabelle", "Hessen");
    const double first = SpitzSteuerSatz;
    // Differs from the first call's rate, so the checks below show that a later call neither
    // returns this value nor overwrites it.
    Variablen.Rewe_SpSteuer_01 = 0.5;  // the user's own rate between two calls
    const double rate = ZelvBASIS::Einkommensteuer(2017, 100000, true, 0, "Grundtabelle", "Hessen");
    EXPECT_EQ(rate, first);
    // Still the first call's total, 8766 + 482.13, while Gesamtsteuer and the average rate follow
    // the new income.
    EXPECT_EQ(D_Gesamtsteuer, 9248.13);
    EXPECT_EQ(Variablen.Rewe_SpSteuer_01, 0.5);
    EXPECT_GT(Gesamtsteuer, 30000);
    EXPECT_NEAR(DurchschnittsStSatz, Gesamtsteuer / 100000, 1e-12);

    HMind2 = 0;  // a new run
    ZelvBASIS::Einkommensteuer(2017, 100000, false, 0, "Grundtabelle", "Hessen");
    // 42 % tariff plus 5.5 % surcharge on it: 0.42 x 1.055 = 0.4431. The new run also replaces the
    // 0.5 entered above.
    EXPECT_NEAR(SpitzSteuerSatz, 0.4431, 1e-9);
    EXPECT_EQ(Variablen.Rewe_SpSteuer_01, SpitzSteuerSatz);
}

TEST(Vorwegabzug, ByYear)
{
    // Constant up to 2010, then 2700 in 2011 and 300 less each year until it stays at 0 from 2020.
    const std::pair<int, double> cases[] = {
        {1990, 3068}, {2009, 3068}, {2010, 3068}, {2011, 2700}, {2012, 2400}, {2015, 1500},
        {2018, 600}, {2019, 300}, {2020, 0}, {2050, 0},
    };
    for (const auto& [jahr, betrag] : cases)
        EXPECT_EQ(Vorwegabzug(jahr), betrag) << jahr;
}

TEST(AbzugProVors, ByYear)
{
    // 0.60 in 2005 and 0.02 more per year, capped at 1.00 from 2025. There is no lower bound: 1970
    // gives 0.60 - 35 x 0.02 = -0.10.
    const std::pair<int, double> cases[] = {
        {2005, 0.60}, {2006, 0.62}, {2010, 0.70}, {2015, 0.80}, {2018, 0.86}, {2020, 0.90},
        {2024, 0.98}, {2025, 1.00}, {2040, 1.00}, {2004, 0.58}, {2000, 0.50}, {1990, 0.30}, {1970, -0.10},
    };
    for (const auto& [jahr, anteil] : cases)
        EXPECT_NEAR(AbzugProVors(jahr), anteil, 1e-12) << jahr;
}

TEST_F(Einkommensteuer, UnsetAssessmentCountsAsOnePerson)
{
    // The income is divided by the factor, so an unset 0 has to be read as 1; the tax then equals
    // that of the single rows.
    Variablen.Rewe_Veranl_01 = 0;
    EXPECT_EQ(Veranlagungsfaktor(), 1);
    ZelvBASIS::Einkommensteuer(2017, 40000, false, 0, "", "");
    EXPECT_EQ(EK_Steuer, 8766);
}

}  // namespace
