// The plan calculation's frame: payment split, auxiliary taxable income, and which models
// a run computes.
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "support/PlanFall.h"
#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

#include <cmath>
#include <functional>
#include <vector>

using namespace ZelvBASIS;

namespace {

TEST(PlanFrame, PaymentSplitByModeAndStartMonth)
{
    // In each row A + T equals Z. A falls by one for each full payment interval that lies before
    // month M: with Z = 4 an interval is three months, so M = 9 has two behind it (8 / 3 = 2) and
    // leaves 2 and 2. With Z = 12, A is 13 - M.
    struct Case { double Z; int M; double A, T; };
    const Case cases[] = {
        {12, 1, 12, 0}, {12, 7, 6, 6}, {12, 12, 1, 11},
        {4, 1, 4, 0},   {4, 3, 4, 0},  {4, 4, 3, 1},   {4, 6, 3, 1}, {4, 7, 2, 2}, {4, 9, 2, 2},
        {4, 10, 1, 3},  {4, 12, 1, 3},
        {2, 1, 2, 0},   {2, 6, 2, 0},  {2, 7, 1, 1},   {2, 12, 1, 1},
        {1, 1, 1, 0},   {1, 8, 1, 0},
        {0, 1, 0, 0},   {0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        const Zahlungsaufteilung at = ZahlungenAufteilen(c.Z, c.M);
        EXPECT_EQ(at.A, c.A) << c.Z << " / " << c.M;
        EXPECT_EQ(at.T, c.T) << c.Z << " / " << c.M;
    }
}

TEST(PlanFrame, AuxiliaryTaxableIncomeRounding)
{
    // The exact half goes down to 30000 here, where std::round would give 30001; one cent more
    // goes up. 30000.50 has an exact double representation, so this is a real tie.
    EXPECT_EQ(HilfsZVERunden(30000.50), 30000);
    EXPECT_EQ(HilfsZVERunden(30000.51), 30001);
    EXPECT_EQ(HilfsZVERunden(30000.00), 30000);
}

class PlanFrameTest : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        // Only the inputs are filled here, for 21 years; a test has to calculate before it reads
        // results.
        planfall::EhepaarBeideAngestellt(21);
    }
    // ZelvEK comes first because ZelvMorvik works with values already in the globals,
    // AktSteuerVorteil among them, and takes that one as it finds it.
    void rechnen(const char* auswahl = "Alle")
    {
        ZelvEK();
        ZelvMorvik(QString::fromLatin1(auswahl));
    }
    // Adds absolute values so that positive and negative cells cannot cancel: a result of 0 means
    // that all cells in columns von to bis, both included, are 0. Rows 0 to 49 count; row 50 stays
    // out, which lets a test plant a marker there.
    double block(int von, int bis) const
    {
        double summe = 0;
        for (int r = 0; r < 50; ++r)
            for (int c = von; c <= bis; ++c)
                summe += std::abs(MorvikVerlauf(r, c));
        return summe;
    }
};

TEST_F(PlanFrameTest, FullRunFillsAllThreeModels)
{
    rechnen();
    EXPECT_GT(Pot_Beitrag, 0);
    EXPECT_GT(Dyn_BeitragErst, 0);
    EXPECT_GT(BeitragsSumInd, 0);
    // 21 years fill rows 0 to 20, so the running totals in row 20 must equal the overall sums, and
    // row 21 must still be empty.
    EXPECT_EQ(MorvikVerlauf(20, Col::PotCumContribution), BeitragsSumPot);
    EXPECT_EQ(MorvikVerlauf(20, Col::DynCumTaxSaving), FoerderungDyn);
    EXPECT_EQ(MorvikVerlauf(21, Col::PotCumContribution), 0);
    EXPECT_EQ(Variablen.Rewe_SpSteuer_01, SpitzSteuerSatz);
    EXPECT_EQ(AnzMonateBasisNeu, 12);
}

TEST_F(PlanFrameTest, SelectionIndKeepsPotentialAndDynamik)
{
    rechnen();
    // A copy, because the next run writes into the same global table.
    const YearTable vorher = MorvikVerlauf;
    const double pot = Pot_Beitrag, dyn = Dyn_BeitragErst, sumPot = BeitragsSumPot, sumDyn = BeitragsSumDyn;
    Variablen.Rewe_IndBtr_01 = 250;
    Variablen.Rewe_BasisBtg_01 = 1200;  // B changes: the preamble recomputes it
    // The lower-case spelling has to select the model too: Ind_Beitrag_Erst must take over the 250
    // set above.
    ZelvMorvik(QStringLiteral("ind"));
    for (int r = 0; r < 51; ++r)
        for (int c = 0; c <= Col::DynCumTaxSaving; ++c)
            ASSERT_EQ(MorvikVerlauf(r, c), vorher(r, c)) << r << "/" << c;
    EXPECT_EQ(Pot_Beitrag, pot);
    EXPECT_EQ(Dyn_BeitragErst, dyn);
    EXPECT_EQ(BeitragsSumPot, sumPot);
    EXPECT_EQ(BeitragsSumDyn, sumDyn);
    EXPECT_EQ(Ind_Beitrag_Erst, 250);
    EXPECT_EQ(Variablen.tempBL, 1200);
}

TEST_F(PlanFrameTest, SkipConditions)
{
    struct Case {
        const char* name;
        std::function<void()> setzen;
    };
    const Case cases[] = {
        {"single premium", [] {
             Variablen.Rewe_ZW_01 = 0;
             FormChoices fc = formChoices();
             fc.Comb_ZW_01 = QStringLiteral("Einmalbeitrag");
             setFormChoices(fc);
         }},
        {"law comparison off", [] {
             FormChoices fc = formChoices();
             fc.Comb_AltEink_01 = QStringLiteral("nein");
             setFormChoices(fc);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The full run first leaves non-zero results, so the zeros expected below prove that a
        // skipped model is cleared and not merely left unwritten.
        rechnen();
        ASSERT_GT(Pot_Beitrag, 0);
        // A marker value: skipping resets the results but must leave this rate alone.
        DynSatz = 0.07;
        c.setzen();
        rechnen();
        EXPECT_EQ(Pot_Beitrag, 0);
        EXPECT_EQ(BeitragsSumPot, 0);
        EXPECT_EQ(FoerderungPot, 0);
        EXPECT_EQ(Dyn_BeitragErst, 0);
        EXPECT_EQ(Dyn_BeitragLetzt, 0);
        EXPECT_EQ(BeitragsSumDyn, 0);
        EXPECT_EQ(FoerderungDyn, 0);
        EXPECT_EQ(DynSatz, 0.07);
        EXPECT_EQ(block(Col::PotInstalment, Col::DynCumTaxSaving), 0);
        EXPECT_NE(MorvikVerlauf(0, Col::IndCumTaxSaving), 0);  // Individuell still runs
        // Puts the inputs and form choices back. Otherwise the next pass would start with the skip
        // condition still set, and its ASSERT_GT would end the test.
        planfall::EhepaarBeideAngestellt(21);
    }

    // No current-year advantage: skipped as well.
    rechnen();
    ZelvMorvik(QStringLiteral("Alle"));
    ASSERT_GT(Pot_Beitrag, 0);
    // Only ZelvMorvik runs after this, so that the zero set by hand reaches the skip check without
    // a new ZelvEK run in between.
    AktSteuerVorteil = 0;
    ZelvMorvik(QStringLiteral("Alle"));
    EXPECT_EQ(Pot_Beitrag, 0);
    EXPECT_EQ(block(Col::PotInstalment, Col::DynCumTaxSaving), 0);
}

TEST_F(PlanFrameTest, KorbeliaComputesNoDynamik)
{
    Variablen.Produktgeber = QStringLiteral("korbelia");
    // Markers again: for this provider the Dynamik results keep their old values, 77 and 88,
    // unlike the skip conditions above, which set them to 0.
    Dyn_BeitragErst = 77;
    BeitragsSumDyn = 88;
    rechnen();
    EXPECT_GT(Pot_Beitrag, 0);
    EXPECT_EQ(Dyn_BeitragErst, 77);
    EXPECT_EQ(BeitragsSumDyn, 88);
    EXPECT_EQ(block(Col::DynInstalment, Col::DynCumTaxSaving), 0);
}

TEST_F(PlanFrameTest, PeriodOutsideTheTableRunsNoModel)
{
    rechnen();
    ASSERT_GT(Pot_Beitrag, 0);
    // Planted after a full run: the next run must clear rows 0 to 49 but not reach this row.
    MorvikVerlauf(50, Col::PotInstalment) = 5;
    Variablen.Rewe_Endalter_01 = Variablen.Rewe_Endalter_01 + 40;  // 61 years
    rechnen();
    EXPECT_EQ(Pot_Beitrag, 0);
    EXPECT_EQ(Dyn_BeitragErst, 0);
    EXPECT_EQ(BeitragsSumInd, 0);
    EXPECT_EQ(FoerderungInd, 0);
    EXPECT_EQ(block(Col::PotInstalment, Col::IndCumTaxSaving), 0);
    EXPECT_EQ(MorvikVerlauf(50, Col::PotInstalment), 5);  // row 50 untouched
}

TEST_F(PlanFrameTest, NoContractStartComputesNothing)
{
    rechnen();
    ASSERT_GT(Pot_Beitrag, 0);
    // A default-constructed QDate is null and so not a valid date. The run before it makes sure
    // there are old results to clear.
    Variablen.Rewe_VersBeg_01 = QDate();
    rechnen();
    EXPECT_EQ(Pot_Beitrag, 0);
    EXPECT_EQ(BeitragsSumInd, 0);
    EXPECT_EQ(block(Col::PotInstalment, Col::IndCumTaxSaving), 0);
}

TEST_F(PlanFrameTest, PreambleValues)
{
    Variablen.Rewe_ZVE_01 = 0;
    rechnen();
    // Built from the globals the run has just left, so this checks how the parts are combined and
    // rounded, not the parts themselves.
    const double summe = D_SozEKGes + D_SonstEK - D_Werbkost - VAA - D_SondPausch - D_Freibetrag;
    EXPECT_EQ(HilfsZVE, HilfsZVERunden(summe));
    EXPECT_EQ(D_PauschWerb, 2000);  // spouse earns, joint assessment
    // Both lump sums are twice the single person's amounts: 2 x 1000 and 2 x 36.
    EXPECT_EQ(D_SondPausch, 72);
    EXPECT_EQ(VAA, GuenstVorteil + Erg2004Alt);

    // A taxable income other than 0 stays as it is.
    Variablen.Rewe_ZVE_01 = 12345;
    ZelvMorvik(QStringLiteral("Ind"));
    EXPECT_EQ(Variablen.Rewe_ZVE_01, 12345);
}

TEST_F(PlanFrameTest, ExistingContributionsByChoice)
{
    Variablen.Rewe_BasisBtg_01 = 1000;
    Variablen.Rewe_BasisBtgG_01 = 200;
    struct Case { qint32 wahl; double basis, bl; };
    // The two existing contributions are added, 1000 + 200 = 1200. Choice 0 puts the sum in
    // tempBL, 1 puts it in tempBasis, and 2 counts it in neither.
    const Case cases[] = {{0, 0, 1200}, {1, 1200, 0}, {2, 0, 0}};
    for (const Case& c : cases) {
        Variablen.Rewe_bestRRVers_01 = c.wahl;
        ZelvMorvik(QStringLiteral("Ind"));
        EXPECT_EQ(Variablen.tempBasis, c.basis) << c.wahl;
        EXPECT_EQ(Variablen.tempBL, c.bl) << c.wahl;
    }
}

TEST_F(PlanFrameTest, ARunReadsTheFormOnce)
{
    rechnen();
    // Taken before the counting provider is installed, so this read is not counted and the run
    // gets the same choices as before.
    const FormChoices fc = formChoices();
    int gefragt = 0;
    setFormChoicesProvider([&] {
        ++gefragt;
        return fc;
    });
    ZelvMorvik(QStringLiteral("Alle"));
    EXPECT_EQ(gefragt, 1);
    EXPECT_GT(Pot_Beitrag, 0);
    // Outside a run the live form answers again.
    formChoices();
    EXPECT_EQ(gefragt, 2);
}

// Everything a full recalculation leaves that the tax and plan windows read.
struct Ergebnis {
    double zvE, hilfsZVE, steuer, spitz, potBeitrag, foerderungPot, foerderungInd;
    std::vector<double> tabelle;
    // Compares member by member and the table cell by cell, without tolerance; a single differing
    // bit of rounding makes two results unequal.
    bool operator==(const Ergebnis&) const = default;
};

Ergebnis ergebnis()
{
    // The values are assigned by position, so their order must follow the declaration in Ergebnis.
    // Call this right after a run, since the next run or reset overwrites the globals.
    Ergebnis e{double(D_ZVE), HilfsZVE, D_Gesamtsteuer, SpitzSteuerSatz, Pot_Beitrag, FoerderungPot, FoerderungInd, {}};
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c)
            e.tabelle.push_back(MorvikVerlauf(r, c));
    return e;
}

// The gross income already excludes the tax-free occupational pension contribution, so
// the contribution itself changes neither the taxable income nor the tax nor the plan.
TEST_F(PlanFrameTest, TaxFreeOccupationalContributionIsDeductedOnlyThroughTheGrossIncome)
{
    Variablen.Rewe_JBrutto_01 = 58000;
    Ergebnis mit, ohne;
    for (const double stbav : {2000.0, 0.0}) {
        // Wipes what the previous pass left, so the two passes differ in Rewe_StbAV_01 alone. The
        // reset also makes it necessary to fill in the couple and the gross income again.
        platform::resetAllModuleState();
        planfall::EhepaarBeideAngestellt(21);
        Variablen.Rewe_JBrutto_01 = 58000;
        Variablen.Rewe_StbAV_01 = stbav;
        rechnen();
        (stbav > 0 ? mit : ohne) = ergebnis();
    }
    EXPECT_GT(mit.zvE, 0);
    EXPECT_EQ(mit.zvE, ohne.zvE);
    EXPECT_EQ(mit.hilfsZVE, ohne.hilfsZVE);
    EXPECT_EQ(mit.steuer, ohne.steuer);
    EXPECT_EQ(mit.spitz, ohne.spitz);
    // The single checks above name the value that differs; this one adds the remaining sums and
    // the whole year table.
    EXPECT_TRUE(mit == ohne);
    // 58000 + 48000 less the lump sums (2000, 72) and the provision expenses.
    EXPECT_EQ(mit.zvE, std::trunc(106000 - 2000 - D_VAA - 72));
}

// The current-year evaluation and the plan's preamble share one build-up: an unset
// assessment counts as single in both.
TEST_F(PlanFrameTest, UnsetAssessmentCountsAsSingleInBothBuildUps)
{
    Variablen.Rewe_Veranl_01 = 0;
    ZelvEK();
    // Saved now because ZelvMorvik writes the same two globals; read later, they would show only
    // the plan's values.
    const double pauschZelvEK = D_PauschWerb, sondZelvEK = D_SondPausch;
    ZelvMorvik(QStringLiteral("Alle"));
    EXPECT_EQ(pauschZelvEK, 1000);
    EXPECT_EQ(sondZelvEK, 36);
    EXPECT_EQ(D_PauschWerb, 1000);
    EXPECT_EQ(D_SondPausch, 36);
    EXPECT_EQ(HilfsZVE, HilfsZVERunden(D_SozEKGes + D_SonstEK - D_Werbkost - VAA - 36 - D_Freibetrag));
}

}  // namespace
