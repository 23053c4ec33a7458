// One full recalculation with the real tax rules: a married couple, both employed, joint
// assessment, 120000 gross, monthly payments from January 2027, 21 years. The first two
// years are checked by hand.
//
// Without a new contract the year's deduction gain is 10958 (column 8) and the top rate
// is 41.14 %. From 2025 on the 2010 law counts basic-pension contributions in full and the
// old law's ceilings are used up by the statutory contributions, so a new contract adds
// its year's contributions, rounded up to whole euros as the law versions round, to the
// gain: gain = 10958 + ceil(contributions), saving = gain x 0.4114 rounded to cents.
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "support/PlanFall.h"
#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

using namespace ZelvBASIS;

namespace {

class PlanGoldenTest : public ZelvTest {};

TEST_F(PlanGoldenTest, CoupleMonthlyFromJanuary2027)
{
    planfall::EhepaarBeideAngestellt(21);
    MorvikVerlauf(0, Col::IndNoReinvest) = 1;  // the first year's saving stays out
    ZelvEK();
    ZelvMorvik(QStringLiteral("Alle"));

    ASSERT_NEAR(SpitzSteuerSatz, 0.4114, 1e-12);
    ASSERT_EQ(MorvikVerlauf(0, Col::BaseDeductionGain), 10958);
    ASSERT_EQ(MorvikVerlauf(1, Col::BaseDeductionGain), 10958);
    const auto& t = MorvikVerlauf;

    // Potential: 638.30 a month, 7659.60 a year; gain 10958 + 7660 = 18618, saving
    // 18618 x 0.4114 = 7659.4452 -> 7659.45. Over 21 years 160851.60 paid against
    // 160848.45 saved: within 10.
    EXPECT_DOUBLE_EQ(Pot_Beitrag, 638.3);
    for (int r = 0; r < 2; ++r) {
        EXPECT_DOUBLE_EQ(t(r, Col::PotYearContribution), 7659.6);
        EXPECT_EQ(t(r, Col::PotDeductionGain), 18618);
        EXPECT_EQ(t(r, Col::PotBestDeduction), 18618 + 4002);  // plus the old-law deduction
        EXPECT_DOUBLE_EQ(t(r, Col::PotTaxSaving), 7659.45);
    }
    EXPECT_DOUBLE_EQ(t(1, Col::PotCumContribution), 15319.2);
    EXPECT_DOUBLE_EQ(t(1, Col::PotCumTaxSaving), 15318.9);
    EXPECT_DOUBLE_EQ(BeitragsSumPot, 160851.6);
    EXPECT_DOUBLE_EQ(FoerderungPot, 160848.45);

    // Dynamik: 579.20, then 579.20 x 1.03 = 596.576 -> 596.60. Years: 6950.40 (gain
    // 10958 + 6951 = 17909, saving 7367.7626 -> 7367.76) and 7159.20 (gain 18118, saving
    // 7453.7452 -> 7453.75).
    EXPECT_DOUBLE_EQ(Dyn_BeitragErst, 579.2);
    EXPECT_DOUBLE_EQ(t(1, Col::DynInstalment), 596.6);
    EXPECT_DOUBLE_EQ(t(0, Col::DynYearContribution), 6950.4);
    EXPECT_DOUBLE_EQ(t(1, Col::DynYearContribution), 7159.2);
    EXPECT_EQ(t(0, Col::DynDeductionGain), 17909);
    EXPECT_EQ(t(1, Col::DynDeductionGain), 18118);
    EXPECT_DOUBLE_EQ(t(0, Col::DynTaxSaving), 7367.76);
    EXPECT_DOUBLE_EQ(t(1, Col::DynCumTaxSaving), 7367.76 + 7453.75);
    EXPECT_DOUBLE_EQ(t(1, Col::DynCumContribution), 6950.4 + 7159.2);

    // Individuell: 150 a month rising 3 % (154.50). Years: 1800 (gain 12758, saving
    // 5248.6412 -> 5248.64) and 1854 (gain 12812, saving 5270.8568 -> 5270.86); the
    // second year's saving is paid in the third.
    EXPECT_DOUBLE_EQ(t(0, Col::IndYearContribution), 1800);
    EXPECT_DOUBLE_EQ(t(1, Col::IndYearContribution), 1854);
    EXPECT_DOUBLE_EQ(t(1, Col::IndCumContribution), 3654);
    EXPECT_EQ(t(0, Col::IndDeductionGain), 12758);
    EXPECT_EQ(t(1, Col::IndDeductionGain), 12812);
    EXPECT_DOUBLE_EQ(t(0, Col::IndTaxSaving), 5248.64);
    EXPECT_DOUBLE_EQ(t(1, Col::IndTaxSaving), 5270.86);
    EXPECT_DOUBLE_EQ(t(1, Col::IndCumTaxSaving), 5248.64 + 5270.86);
    EXPECT_EQ(t(1, Col::IndReinvestedSaving), 0);
    EXPECT_DOUBLE_EQ(t(2, Col::IndReinvestedSaving), 5270.86);
}

}  // namespace
