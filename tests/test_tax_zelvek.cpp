#include "plan/PlanResults.h"
#include "state/FormChoices.h"
#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace ZelvBASIS;

namespace {

// A married couple of employees in Hessen, both insured by law, with one child allowance:
// client 60000 a year (5000 a month), spouse 30000 (2500 a month), extra health rate 1.1 %.
class ZelvEKTest : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        Variablen.Rewe_Gebdat_01 = QDate(1970, 5, 10);
        Variablen.Rewe_VersBeg_01 = QDate(2017, 1, 1);
        Variablen.Rewe_Endalter_01 = 48;  // age 46 at the start: two years, 2017 and 2018
        Variablen.Rewe_Veranl_01 = 2;
        Variablen.Rewe_JBrutto_01 = 60000;
        Variablen.Rewe_JBruttoG_01 = 30000;
        Variablen.Rewe_KVZPro_01 = 1.1;
        Variablen.Rewe_KVZProG_01 = 1.1;
        Variablen.Rewe_Kindfrei_01 = 1;
        Variablen.Rewe_bestRRVers_01 = 2;
        Variablen.Vore_SozPfl_01 = 0;
        Variablen.Vore_SozPflG_01 = 0;
        fc.Comb_Veranl_01 = "Splitting";
        fc.Comb_BLand_01 = "Hessen";
        fc.Comb_KiStpfl_01 = "Ja";
        fc.Chec_PVKinder_01 = true;
        setFormChoices(fc);
    }
    FormChoices fc;
};

// Hand computation, 2017 (both half-years on the 2017 record):
//   client: pension 5000 x 0.187 = 935 a month -> 2805 employee + 2805 employer per half-year;
//     unemployment 5000 x 0.015 = 75 -> 450; health 4350 x (0.073 + 0.011) = 365.40,
//     care 4350 x 0.01275 = 55.4625 -> old law 2525.175, new law 6 x 0.96 x 365.40 + 332.775 = 2437.479
//   spouse: pension 467.50 -> 1402.50 + 1402.50; unemployment 225; health 210, care 31.875
//     -> old law 1451.25, new law 1400.85
//   pension sums 16830, employer part 8415.
//   old law: expenses 8415 + 5050.35 + 900 + 2902.50 + 450 = 17717.85; the advance amount
//     (6136, or 1800 in 2017) is used up by 16 % of 90000; basic 2668 + half 1334 = 4002.
//   2005: 16830 x 0.84 = 14137.20 - 8415 = 5722.20, other provision capped at 3800 -> 9523.
//   2010 with the health/care rule: other provision = 4874.958 + 2801.70 = 7676.658 -> 13399.
//   current year: advantage 13399 - 4002 = 9397; base (rule off): 9523 - 4002 = 5521.
//   zvE = 90000 - 2000 - 13399 - 72 = 74529; tax 2017 splitting, church tax 9 %:
//     17517.72 and 17478.08 for 100 euros less -> top rate 0.3964.
// 2018 (2018 records): pension 930 / 465, health 4425 x 0.084 = 371.70, care 56.41875
//   pension sums 16740, employer part 8370; old law again 4002;
//   new law 16740 x 0.86 = 14396.40 - 8370 + 3800 = 9826.40 -> 9827; advantage 5825.
TEST_F(ZelvEKTest, MarriedEmployeesFillTheYearTable)
{
    ZelvEK();

    const YearTable& t = MorvikVerlauf;
    // Row 0: current-year columns with the 2010 rule, base columns without it.
    EXPECT_EQ(t(0, Col::Year), 2017);
    EXPECT_EQ(t(0, Col::CurOldLawDeduction), 4002);
    EXPECT_EQ(t(0, Col::CurBestDeduction), 13399);
    EXPECT_EQ(t(0, Col::CurDeductionGain), 9397);
    EXPECT_DOUBLE_EQ(t(0, Col::CurTaxSaving), 3724.97);
    EXPECT_EQ(t(0, Col::BaseYear), 2017);
    EXPECT_EQ(t(0, Col::BaseOldLawDeduction), 4002);
    EXPECT_EQ(t(0, Col::BaseBestDeduction), 9523);
    EXPECT_EQ(t(0, Col::BaseDeductionGain), 5521);
    EXPECT_DOUBLE_EQ(t(0, Col::BaseTaxSaving), 2188.52);
    EXPECT_DOUBLE_EQ(t(0, Col::BaseCumTaxSaving), 2188.52);
    // Row 1: base columns only.
    EXPECT_EQ(t(1, Col::Year), 2018);
    for (int c = Col::CurOldLawDeduction; c <= Col::CurTaxSaving; ++c)
        EXPECT_EQ(t(1, c), 0) << c;
    EXPECT_EQ(t(1, Col::BaseYear), 2018);
    EXPECT_EQ(t(1, Col::BaseOldLawDeduction), 4002);
    EXPECT_EQ(t(1, Col::BaseBestDeduction), 9827);
    EXPECT_EQ(t(1, Col::BaseDeductionGain), 5825);
    EXPECT_DOUBLE_EQ(t(1, Col::BaseTaxSaving), 2309.03);
    EXPECT_DOUBLE_EQ(t(1, Col::BaseCumTaxSaving), 2188.52 + 2309.03);
    // The years beyond the period are cleared; their saving is not reinvested.
    for (int r = 2; r < YearTable::PlanRows; ++r)
        for (int c = 0; c <= Col::IndReinvestedSaving; ++c)
            ASSERT_EQ(t(r, c), c == Col::IndNoReinvest ? 1 : 0) << r << "," << c;

    // Income and tax of the base year.
    EXPECT_EQ(D_SozEKGes, 90000);
    EXPECT_EQ(D_PauschWerb, 2000);
    EXPECT_EQ(D_Werbkost, 2000);
    EXPECT_EQ(D_VAA, 13399);
    EXPECT_EQ(Variablen.Rewe_VAAktuell_01, 13399);
    EXPECT_EQ(D_SondPausch, 72);
    EXPECT_EQ(Variablen.Rewe_ZVE_01, 74529);
    EXPECT_EQ(D_ZVE, 74529);
    EXPECT_DOUBLE_EQ(D_Gesamtsteuer, 17517.72);
    EXPECT_NEAR(SpitzSteuerSatz, 0.3964, 1e-9);
    EXPECT_EQ(Variablen.Rewe_SpSteuer_01, SpitzSteuerSatz);
    EXPECT_EQ(D_ZVERed, 48830);  // 74529 - 0.84 x (47424 - 16830)

    // Advantages.
    EXPECT_EQ(GuenstVorteil, 5521);
    EXPECT_EQ(VAA, 9523);
    EXPECT_EQ(VAAkt, 5825);
    EXPECT_EQ(LetztVAA, 5521 + 5825);
    EXPECT_NEAR(AktSteuerVorteil, 3774.92 + 5825 * SpitzSteuerSatz, 1e-9);
    EXPECT_TRUE(Altein);
    EXPECT_FALSE(beamtet_1);
    EXPECT_DOUBLE_EQ(SonstVA2004, 17717.85);

    // Display members come from the current-year comparison.
    EXPECT_EQ(HMind, 1);
    EXPECT_EQ(HMind2, 1);
    EXPECT_FALSE(Mindestregelung);
    EXPECT_NEAR(BEGVorteil, 3876.658, 1e-9);
    EXPECT_NEAR(AbsetzbareVA2010, 7676.658, 1e-9);
    EXPECT_EQ(AbsetzbareVA2005, 3800);
    EXPECT_EQ(Beitragssumme2010, 16830);
    EXPECT_DOUBLE_EQ(Anzusetzen2010, 14137.20);
    EXPECT_EQ(Offen2010, 47424 - 16830);
    EXPECT_EQ(AnsetzProzent, 0.84);
    EXPECT_EQ(GrundHoechst2004O, 2668);
    EXPECT_EQ(Haelftig2004O, 1334);
    EXPECT_EQ(VorwegAbzug2004O, 0);
    EXPECT_EQ(Variablen.H_GRVBTG_AN, 2 * 2805 + 2 * 1402.5);
    EXPECT_EQ(Variablen.H_AVAN, 900 + 450);
}

TEST_F(ZelvEKTest, ClearsRowsBeyondAShorterPeriodAndKeepsRow50)
{
    YearTable& t = MorvikVerlauf;
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c)
            t(r, c) = 9;
    ZelvEK();
    EXPECT_EQ(t(2, Col::Year), 0);
    EXPECT_EQ(t(49, Col::IndReinvestedSaving), 0);
    EXPECT_EQ(t(5, Col::IndCumReinvestedSaving), 9);
    EXPECT_EQ(t(50, Col::Year), 9);
    EXPECT_EQ(t(1, Col::IndExtraPayment), 9);  // the payment plan's input within the period
    EXPECT_EQ(t(1, Col::CurOldLawDeduction), 9);  // rows > 0 of columns 1-4 are never written
}

TEST_F(ZelvEKTest, LongPeriodSumsTheSavings)
{
    Variablen.Rewe_Endalter_01 = 76;  // 30 years
    ZelvEK();
    const YearTable& t = MorvikVerlauf;
    double sum = 0;
    for (int r = 0; r < 30; ++r) {
        EXPECT_EQ(t(r, Col::Year), 2017 + r);
        sum += t(r, Col::BaseTaxSaving);
    }
    EXPECT_NEAR(t(29, Col::BaseCumTaxSaving), sum, 1e-6);
    EXPECT_EQ(t(30, Col::Year), 0);
    EXPECT_EQ(VAAkt, t(29, Col::BaseDeductionGain));
}

// The client's typed "individuell" contribution counts in every year of the period, the
// typed amount itself and nothing from the field when the kind is another.
TEST_F(ZelvEKTest, IndividualContributionCountsInEveryPlanYear)
{
    Variablen.Rewe_Endalter_01 = 76;  // 30 years
    const auto deductions = [&](const char* kind, double typed) {
        fc.Comb_ArtGRV_01 = QString::fromUtf8(kind);
        setFormChoices(fc);
        Variablen.Rewe_GRV_01 = typed;
        Variablen.Rewe_ZVE_01 = 0;
        ZelvEK();
        std::vector<double> out;
        for (int r = 0; r < 30; ++r)
            out.push_back(MorvikVerlauf(r, Col::BaseBestDeduction));
        out.push_back(double(D_ZVE));
        return out;
    };
    const std::vector<double> none = deductions("Keine", 0);
    EXPECT_EQ(deductions("individuell", 0), none);
    EXPECT_EQ(deductions("Keine", 6000), none);
    const std::vector<double> typed = deductions("individuell", 6000);
    for (int r = 0; r < 30; ++r)
        EXPECT_GT(typed[size_t(r)], none[size_t(r)]) << "year " << 2017 + r;
    EXPECT_LT(typed.back(), none.back());  // the taxable income of the base year
}

TEST_F(ZelvEKTest, PeriodOutsideTheTableWritesNoRows)
{
    Variablen.Rewe_Endalter_01 = 100;  // 54 years
    MorvikVerlauf(10, Col::Year) = 9;
    ZelvEK();
    EXPECT_EQ(BetrachtungsLZ(), 54);
    for (int r = 0; r < YearTable::PlanRows; ++r)
        EXPECT_EQ(MorvikVerlauf(r, Col::Year), 0) << r;
    EXPECT_EQ(D_ZVE, 74529);  // the base year is still computed
    EXPECT_EQ(GuenstVorteil, 5521);
}

TEST_F(ZelvEKTest, OneYearPeriodKeepsTheCurrentYearAdvantage)
{
    Variablen.Rewe_Endalter_01 = 47;
    ZelvEK();
    EXPECT_EQ(MorvikVerlauf(0, Col::BaseDeductionGain), 5521);
    EXPECT_EQ(MorvikVerlauf(1, Col::Year), 0);
    EXPECT_EQ(VAAkt, 9397);
    EXPECT_EQ(LetztVAA, GuenstVorteil);
}

TEST_F(ZelvEKTest, UnsetContractStartEndsTheRunAfterClearing)
{
    Variablen.Rewe_VersBeg_01 = QDate();
    MorvikVerlauf(3, Col::Year) = 9;
    HMind = 1;
    ZelvEK();
    EXPECT_EQ(MorvikVerlauf(3, Col::Year), 0);
    EXPECT_EQ(HMind, 0);
    EXPECT_EQ(D_ZVE, 0);
}

TEST_F(ZelvEKTest, IncomeBuildUp)
{
    struct Case { double spouseIncome; const char* werbkost; double zve; double pausch; double werb; double zveOut; };
    const Case cases[] = {
        {0, "", 0, 1000, 1000, -1},
        {30000, "1.500,00", 0, 2000, 2000, -1},
        {30000, "2.500,00", 0, 2000, 2500, -1},
        {30000, "", 48000, 2000, 2000, 48000},
    };
    for (const Case& c : cases) {
        Variablen.Rewe_JBruttoG_01 = c.spouseIncome;
        Variablen.Rewe_ZVE_01 = c.zve;
        fc.boxe_Werbkost_01 = QString::fromUtf8(c.werbkost);
        setFormChoices(fc);
        ZelvEK();
        EXPECT_EQ(D_PauschWerb, c.pausch);
        EXPECT_EQ(D_Werbkost, c.werb);
        EXPECT_EQ(D_SondPausch, 72);
        if (c.zveOut >= 0) {
            EXPECT_EQ(Variablen.Rewe_ZVE_01, c.zveOut);
            EXPECT_EQ(D_ZVE, c.zveOut);
        } else {
            EXPECT_EQ(Variablen.Rewe_ZVE_01, D_SozEKGes - D_Werbkost - D_VAA - D_SondPausch);
        }
    }
}

TEST_F(ZelvEKTest, TaxableIncomeDropsTheCents)
{
    Variablen.Rewe_ZVE_01 = 35999.99;
    ZelvEK();
    EXPECT_EQ(D_ZVE, 35999);
}

// Whole euros beyond the 32-bit range: each income keeps its own taxable income and tax.
TEST_F(ZelvEKTest, TaxableIncomeAboveTwoToTheThirtyFirst)
{
    double lastTax = 0;
    qint64 lastZve = 0;
    for (const double gross : {5e9, 1e14}) {
        SCOPED_TRACE(gross);
        Variablen.Rewe_JBrutto_01 = gross;
        Variablen.Rewe_JBruttoG_01 = 0;
        Variablen.Rewe_ZVE_01 = 0;
        ZelvEK();
        EXPECT_GT(D_ZVE, qint64(std::numeric_limits<qint32>::max()));
        EXPECT_EQ(D_ZVE, qint64(std::trunc(Variablen.Rewe_ZVE_01)));
        EXPECT_GT(D_ZVE, lastZve);
        EXPECT_GT(D_Gesamtsteuer, lastTax);
        lastZve = D_ZVE;
        lastTax = D_Gesamtsteuer;
    }
    // Typed directly, too.
    Variablen.Rewe_ZVE_01 = 3000000000.75;
    ZelvEK();
    EXPECT_EQ(D_ZVE, qint64(3000000000));
}

TEST_F(ZelvEKTest, ExistingBasicPension)
{
    Variablen.Rewe_BasisBtg_01 = 1000;
    Variablen.Rewe_BasisBtgG_01 = 500;
    struct Case { int choice; const char* zw; double tempBL; double tempBasis; };
    const Case cases[] = {
        {0, "Einmalbeitrag", 0, 0}, {0, "monatlich", 1500, 0}, {1, "monatlich", 0, 1500}, {2, "monatlich", 0, 0},
    };
    for (const Case& c : cases) {
        Variablen.Rewe_bestRRVers_01 = c.choice;
        fc.Comb_ZW_01 = c.zw;
        setFormChoices(fc);
        ZelvEK();
        EXPECT_EQ(Variablen.tempBL, c.tempBL) << c.choice << c.zw;
        EXPECT_EQ(Variablen.tempBasis, c.tempBasis) << c.choice << c.zw;
    }
}

TEST_F(ZelvEKTest, WithoutTheRetirementIncomeLawTheIndicatorStartsAtZero)
{
    fc.Comb_AltEink_01 = "Nein";
    setFormChoices(fc);
    ZelvEK();
    EXPECT_FALSE(Altein);
    EXPECT_NEAR(AktSteuerVorteil, 5825 * SpitzSteuerSatz, 1e-9);
    EXPECT_EQ(MorvikVerlauf(0, Col::BaseDeductionGain), 5521);  // still compared
}

TEST_F(ZelvEKTest, CivilServantFlags)
{
    fc.Comb_BerufsGr_01 = "Beamter";
    fc.Comb_BerufsGG_01 = "SV-befr. GGF/Vorstand mit Zusage";
    setFormChoices(fc);
    ZelvEK();
    EXPECT_TRUE(beamtet_1);
    EXPECT_FALSE(beamtet_2);
    // Both carry a fictitious pension contribution at the full rate; the last year compared
    // is 2018 (rate 0.186, incomes below the eastern ceiling of 5800).
    EXPECT_DOUBLE_EQ(FiktSVGes, 12 * 5000 * 0.186 + 12 * 2500 * 0.186);
}

}  // namespace
