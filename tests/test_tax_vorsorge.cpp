/*
 * Checks the German deduction for provident expenses in its successive law versions: the old-law
 * result, the newer versions and the comparison in Guenstiger that sets one against the other.
 * Each test builds a VorsorgeEingaben with the fixture's helpers, changes a few fields, wraps it
 * in a VorsorgeFall or passes it to Guenstiger, and compares the return value. Further results are
 * read from shared variables such as HMind, Erg2004Neu and Variablen, so an expectation on them
 * describes the latest call that wrote them. HMind carries state from one comparison to the next,
 * which makes the order of calls matter in several tests.
 */
#include <type_traits>

#include "plan/PlanResults.h"
#include "social/SozBeitrag.h"
#include "support/ZelvTest.h"
#include "tax/Guenstiger.h"

using namespace ZelvBASIS;

namespace {

class Vorsorge : public ZelvTest {
protected:
    void SetUp() override
    {
        // The base setup goes first, so that the two choices below stand on top of whatever it
        // sets.
        ZelvTest::SetUp();
        // 1 goes with the single assessment; paar() switches it to 2.
        Variablen.Rewe_Veranl_01 = 1;
        // With 1, contributions to an existing contract count as existing provision; with 0 or 2
        // they do not, as a later test shows.
        Variablen.Rewe_bestRRVers_01 = 1;
    }

    // A single employee in Hessen, 2017.
    static VorsorgeEingaben angestellt(double einkommen)
    {
        VorsorgeEingaben e;
        e.Jahr = 2017;
        e.SozEK = einkommen;
        e.SVPflicht = true;
        // Client and spouse get the same kinds of insurance, so paar() only has to switch the
        // assessment to make a couple.
        e.KVTyp = e.KVTypG = "gesetzlich";
        e.Veranlagung = "Grundtabelle";
        e.ArtGrv = e.ArtGRVG = "Normalbeitrag";
        e.BLand = "Hessen";
        e.PVKinder = true;
        return e;
    }

    // Self-employed and privately insured, no statutory pension: only the private premium
    // (and what a test adds) counts.
    static VorsorgeEingaben selbstaendig(double praemie)
    {
        // Zero income also means that no 16 % of wages eats into the old law's advance amount, so
        // the premium meets the full limits.
        VorsorgeEingaben e = angestellt(0);
        e.SVPflicht = false;
        e.KVTyp = e.KVTypG = "privat";
        e.ArtGrv = e.ArtGRVG = "Keine";
        e.KVPVBtr_02 = praemie;
        return e;
    }

    // The inputs are copied, but the assessment number is global: after one call the rest of the
    // test runs with 2 unless it sets 1 again.
    static VorsorgeEingaben paar(VorsorgeEingaben e)
    {
        Variablen.Rewe_Veranl_01 = 2;
        e.Veranlagung = "Splitting";
        return e;
    }
};

TEST_F(Vorsorge, EmployeeLosesTheAdvanceAmount)
{
    // The inputs need a name because VorsorgeFall refers to them and refuses a temporary.
    const VorsorgeEingaben e = angestellt(19175);  // 16 % of it is exactly 3068
    GuenstigerVorsorge2004Original(VorsorgeFall(e));
    EXPECT_EQ(VorwegAbzug2004O, 0);
    EXPECT_EQ(Variablen.H_Vorweg, 3068);
    EXPECT_EQ(Vorweg, 3068);
}

// The advance deduction never exceeds the expenses left: 1200 of premium give 1200, not 3068.
TEST_F(Vorsorge, AdvanceDeductionIsCappedByTheExpenses)
{
    const VorsorgeEingaben e = selbstaendig(1200);
    const VorsorgeFall f(e);
    EXPECT_EQ(GuenstigerVorsorge2004Original(f), 1200);
    EXPECT_EQ(VorwegAbzug2004O, 1200);
    EXPECT_EQ(GrundHoechst2004O, 0);
    EXPECT_EQ(Haelftig2004O, 0);
    EXPECT_EQ(Verbleib2004O, 1200);
    EXPECT_EQ(GuenstigerVorsorge2004(f), 1200);  // 900 advance (2017) + 300 basic
    EXPECT_EQ(VorwegAbzug2004, 900);
    EXPECT_EQ(GrundHoechst2004, 300);
    EXPECT_EQ(GuenstigerVorsorge2006(f), 1200);
}

TEST_F(Vorsorge, SplittingDoublesTheOldLawLimits)
{
    // 20000 is enough to fill every step: 6136 leaves 13864, the basic 2668 leaves 11196, and half
    // of that is cut to 1334, together 10138.
    const VorsorgeEingaben e = paar(selbstaendig(20000));
    EXPECT_EQ(GuenstigerVorsorge2004Original(VorsorgeFall(e)), 6136 + 2668 + 1334);
    EXPECT_EQ(VorwegAbzug2004O, 6136);
    EXPECT_EQ(GrundHoechst2004O, 2668);
    EXPECT_EQ(Haelftig2004O, 1334);
}

TEST_F(Vorsorge, OtherProvisionCap)
{
    // The cap is set per person: 2800 for someone privately insured who is neither liable nor a
    // civil servant, otherwise 1900. A couple adds both, so a private client with a statutory
    // spouse gets 2800 + 1900 = 4700.
    struct Case { const char* name; bool splitting; const char* kv; const char* kvG; bool pflicht; bool beamtet; double cap; };
    const Case cases[] = {
        {"private self-employed", false, "privat", "privat", false, false, 2800},
        {"civil servant", false, "privat", "privat", false, true, 1900},
        {"liable", false, "privat", "privat", true, false, 1900},
        {"statutory", false, "gesetzlich", "privat", false, false, 1900},
        {"couple, both private", true, "privat", "privat", false, false, 5600},
        {"couple, client private", true, "privat", "gesetzlich", false, false, 4700},
        {"couple, statutory", true, "gesetzlich", "gesetzlich", false, false, 3800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what paar() left behind in an earlier round, so the cases can stand in any order.
        Variablen.Rewe_Veranl_01 = 1;
        VorsorgeEingaben e = selbstaendig(0);
        if (c.splitting)
            e = paar(e);
        e.KVTyp = c.kv;
        e.KVTypG = c.kvG;
        e.SVPflicht = c.pflicht;
        e.beamtet_1 = c.beamtet;
        // Far above every cap in the table, so the result is the cap itself, while AndereVA still
        // shows the uncut sum.
        e.SonsVors = 10000;
        const VorsorgeFall f(e);
        EXPECT_EQ(GuenstigerVorsorge2005(f), c.cap);
        EXPECT_EQ(GuenstigerVorsorge2010(f), c.cap);
        EXPECT_EQ(AndereVA, 10000);
    }
}

TEST_F(Vorsorge, From2020OnlyThe2010VersionCounts)
{
    VorsorgeEingaben e = paar(selbstaendig(20000));
    e.Jahr = 2019;
    // 4602 is 600 advance + 2668 basic + 1334 half; the result is the best new version minus the
    // old law, here -5536.
    EXPECT_EQ(Guenstiger(e), 4602 - 10138);  // the old law beats every new version: negative
    EXPECT_EQ(Erg2004Alt, 10138);
    EXPECT_EQ(Erg2004Neu, 4602);  // 600 advance in 2019
    EXPECT_EQ(Erg2010, 0);
    e.Jahr = 2020;
    // The 2004 version would still give 4002, but only Erg2010 is compared now, and that is 0: 0 -
    // 10138.
    EXPECT_EQ(Guenstiger(e), -10138);
    EXPECT_EQ(Erg2004Neu, 4002);
}

TEST_F(Vorsorge, MinimumRuleIsDecidedByTheFirstComparison)
{
    VorsorgeEingaben e = paar(selbstaendig(20000));
    // Twelve months of 100 make the 1200 a year of basic pension that the expectations below refer
    // to.
    e.AnzMonBasisNeu = 12;
    e.MBasisBtgNeu = 100;
    Guenstiger(e);
    // 5802 is 1800 advance for a couple in 2017 + 2668 + 1334.
    EXPECT_EQ(Erg2004Neu, 5802 + 1008);  // 2006 adds 84 % of the 1200 on top
    EXPECT_EQ(Absetzbar2004, Erg2004Neu);
    EXPECT_TRUE(Mindestregelung);
    EXPECT_EQ(HMind, 1);
    EXPECT_EQ(VorhBtrg2004, 1200);
    EXPECT_EQ(BSummeMin2004, 1200);
    EXPECT_DOUBLE_EQ(Anzusetzen2004, 1008);
    EXPECT_DOUBLE_EQ(Anzusetzen2006, 1008);
    EXPECT_DOUBLE_EQ(Abzug2006, 1008);
    EXPECT_EQ(BSummeMin2006, 47424);

    // The amounts are computed afresh, so Erg2004Neu falls back to 5802, but HMind is still 1 and
    // keeps the decision and the display members of the first comparison.
    e.AnzMonBasisNeu = 0;  // a tie now, but the run has decided
    Guenstiger(e);
    EXPECT_EQ(Erg2004Neu, 5802);
    EXPECT_TRUE(Mindestregelung);
    EXPECT_EQ(VorhBtrg2004, 1200);  // display members keep the first comparison

    HMind = 0;  // a new run opening with the tie
    Guenstiger(e);
    EXPECT_FALSE(Mindestregelung);
}

TEST_F(Vorsorge, ExistingContributionsReachTheVersionsOnlyAsExistingProvision)
{
    for (const auto& [wahl, erwartet] : {std::pair{0, 0.0}, {1, 2400.0}, {2, 0.0}}) {
        Variablen.Rewe_bestRRVers_01 = wahl;
        // Each choice needs a run of its own; with HMind left at 1 the display members would keep
        // the values of the round before.
        HMind = 0;
        VorsorgeEingaben e = angestellt(40000);
        e.JBasisBtg = 2400;
        Guenstiger(e);
        EXPECT_EQ(VorhBtrg2005, erwartet) << wahl;
        EXPECT_EQ(VorhBtrg2006, erwartet) << wahl;
    }
}

TEST_F(Vorsorge, GeneralRuleWhenTheComparisonIsOff)
{
    VorsorgeEingaben e = selbstaendig(1200);
    e.Altein = false;
    e.Jahr = 2025;
    e.Zuzahlung = 100.012;
    Variablen.tempBL = 50;
    // A marker no deduction would produce: finding it again afterwards proves that the 2005
    // version was not run.
    Erg2005 = -1;
    // The sum is 100.012 + 50 from tempBL. The old law's 1200 is computed as well, but it is not
    // subtracted here.
    EXPECT_DOUBLE_EQ(Guenstiger(e), 150.02);  // 150.012 rounded up to the next cent
    EXPECT_DOUBLE_EQ(Ergallg, 150.02);
    EXPECT_EQ(Erg2004Alt, 1200);
    EXPECT_EQ(Erg2005, -1);
    EXPECT_EQ(HMind, 0);
    EXPECT_EQ(AnsetzProzent, 1.0);
}

TEST_F(Vorsorge, FictitiousContributionsNarrowTheRoom)
{
    VorsorgeEingaben e = selbstaendig(0);
    e.Jahr = 2018;
    e.SozEK = 72000;  // 6000 a month: the fictitious contribution stops at the eastern ceiling
    e.FiktSV_1 = true;
    e.AnzMonBasisNeu = 12;
    e.MBasisBtgNeu = 1000;
    const VorsorgeFall f(e);
    GuenstigerVorsorge2006(f);
    // 5800 and not 6000 a month enters: 12 x 5800 x 0.186 = 12945.60, which leaves 23712 -
    // 12945.60 = 10766.40 of room.
    EXPECT_DOUBLE_EQ(FiktSVGes, 12 * 5800 * 0.186);
    EXPECT_DOUBLE_EQ(BSummeMin2006, 23712 - 12 * 5800 * 0.186);

    // 10000 - 12945.60 gives -2945.60. The 2006 version then adds nothing to the old-law amount,
    // whereas the general rule lets the negative value through.
    Maxsumme = 10000;  // room below zero
    HMind = 1;
    EXPECT_EQ(GuenstigerVorsorge2006(f), GuenstigerVorsorge2004Original(f));  // no negative share
    EXPECT_LT(GuenstigerVorsorgeallg(f), 0);
}

TEST_F(Vorsorge, AssessmentTextInAnyCaseMeansSplitting)
{
    VorsorgeEingaben e = paar(angestellt(40000));
    e.SozEKG = 24000;
    e.Veranlagung = "SPLITTING";
    GuenstigerVorsorge2004Original(VorsorgeFall(e));
    // The spouse's 24000 a year are 2000 a month; six months at 0.187, half of it the employee's,
    // make 1122.
    EXPECT_DOUBLE_EQ(HJ1Ges_GRVG_AN, 6 * 2000 * 0.187 * 0.5);
    // The assessment number is still 2 from paar(), so the zeros below show that the text decides
    // about the spouse, and that the 1122 of the call before is not left standing.
    e.Veranlagung = "Grundtabelle";
    GuenstigerVorsorge2004Original(VorsorgeFall(e));
    EXPECT_EQ(HJ1Ges_GRVG_AN, 0);
    EXPECT_EQ(HJ2AVG_AN, 0);
}

TEST_F(Vorsorge, The2010RuleRaisesOtherProvisionToTheHealthAndCareAmounts)
{
    // 2017, 60000 a year: health 4350 x 0.073 = 317.55, care 4350 x 0.01275 = 55.4625 a month;
    // counted per half-year 6 x 0.96 x 317.55 + 6 x 55.4625 = 2161.863, 4323.726 a year.
    VorsorgeEingaben e = angestellt(60000);
    e.MitBEG = true;
    GuenstigerVorsorge2010(VorsorgeFall(e));
    EXPECT_NEAR(HJ1KVPV_AN + HJ2KVPV_AN, 4323.726, 1e-9);
    EXPECT_NEAR(AbsetzbareVA2010, 4323.726, 1e-9);
    EXPECT_NEAR(BEGVorteil, 4323.726 - 1900, 1e-9);
    EXPECT_EQ(Variablen.H_AVG1, 1900);

    e.MitBEG = false;
    // Another marker: without the rule the advantage is left untouched rather than set to zero, so
    // a caller may still see an older value.
    BEGVorteil = 7;
    GuenstigerVorsorge2010(VorsorgeFall(e));
    EXPECT_EQ(BEGVorteil, 7);
    EXPECT_EQ(Vorsorge2010 - Verbleib2010, 1900);
}

// The versions share the half-year contributions of one comparison; afterwards the
// contribution results are those of the last half-year asked for, as if each version had
// made its own requests.
TEST_F(Vorsorge, ContributionResultsAreThoseOfTheLastRequest)
{
    VorsorgeEingaben e = paar(angestellt(90000));
    e.SozEKG = 20000;
    e.FiktSV_1 = true;
    e.KVTypG = "privat";
    e.PVKinder = false;
    e.KVPVBasis_01 = 1200;
    e.KVPVBtr_02 = 2400;
    Guenstiger(e);
    const double shared[] = {BBG, BBGKV, FiktSV, B_AVAnteil, B_KVAnteil, B_PVAnteil, PVZusatz};

    // Overwrites what Guenstiger left, so that the direct requests cannot pass by inheriting its
    // values.
    FiktSV = PVZusatz = -1;
    // Client first, then spouse, both for July: the second half-year comes last, and the order
    // decides whose values remain.
    SozBeitrag(2017, 7, "Normalbeitrag", 7500, "gesetzlich", "Hessen", true, false, true, 1200, 0);
    SozBeitrag(2017, 7, "Normalbeitrag", 20000.0 / 12, "privat", "Hessen", false, false, false, 0, 0);
    const double direct[] = {BBG, BBGKV, FiktSV, B_AVAnteil, B_KVAnteil, B_PVAnteil, PVZusatz};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(shared[i], direct[i]) << i;
    EXPECT_EQ(PVZusatz, 0.0025);  // the client's, kept through the privately insured spouse
}

TEST_F(Vorsorge, PositionalFormGivesTheSameResult)
{
    const VorsorgeEingaben e = angestellt(52000);
    const double a = Guenstiger(e);
    const double b = Guenstiger(e.MitBEG, e.Altein, e.beamtet_1, e.beamtet_2, e.Jahr, e.AnzMonBasisNeu,
                                e.AnzMonBasisNeu2, e.SozEK, e.SozEKG, e.SVPflicht, e.KVTyp, e.KVTypG, e.KVPVBasis_01,
                                e.KVPVBtr_02, e.JBasisBtg, e.JBasisBtgG, e.Zuzahlung, e.MBasisBtgNeu, e.MBasisBtgNeu2,
                                e.VWBtg, e.VWBtgG, e.Hinzu, e.SonsVors, e.Veranlagung, e.ArtGrv, e.ArtGRVG, e.FiktSV_1,
                                e.FiktSV_2, e.SVPflichtG, e.BLand, e.PVKinder);
    EXPECT_EQ(a, b);
}

// "individuell" pays the typed yearly amount, a twelfth a month, split half and half like
// the other voluntary kinds: in every law version it counts exactly as a kind whose yearly
// contribution is the same amount. "Keine" and an untyped "individuell" pay nothing.
TEST_F(Vorsorge, IndividualContributionCountsInEveryLawVersion)
{
    using Version = double (*)(const VorsorgeFall&);
    const std::pair<const char*, Version> versions[] = {
        {"2004 original", GuenstigerVorsorge2004Original}, {"2004", GuenstigerVorsorge2004},
        {"2005", GuenstigerVorsorge2005},                   {"2006", GuenstigerVorsorge2006},
        {"2010", GuenstigerVorsorge2010},                   {"general", GuenstigerVorsorgeallg},
    };
    // Single has to come first: paar() sets the global assessment number to 2 and nothing in the
    // loop sets it back.
    for (const bool splitting : {false, true}) {
        for (const double jahr : {2016.0, 2019.0, 2027.0, 2040.0}) {
            SCOPED_TRACE(testing::Message() << jahr << (splitting ? " splitting" : " single"));
            VorsorgeEingaben mindest = selbstaendig(3000);
            if (splitting) {
                mindest = paar(mindest);
                mindest.SozEKG = 30000;
            }
            mindest.Jahr = jahr;
            mindest.ArtGrv = mindest.ArtGRVG = "Mindestbeitrag";
            SozBeitragEingaben b;
            b.Jahr = jahr;
            b.art = RentenBeitragsArt::Mindestbeitrag;
            const double jahresbetrag = JahresSozBeitrag(b, false);
            // With a yearly amount of zero the comparisons below would agree without proving
            // anything.
            ASSERT_GT(jahresbetrag, 0);

            VorsorgeEingaben individuell = mindest;
            individuell.ArtGrv = individuell.ArtGRVG = "individuell";
            individuell.GRVIndividuell = individuell.GRVIndividuellG = jahresbetrag;
            VorsorgeEingaben ohne = mindest;
            ohne.ArtGrv = ohne.ArtGRVG = "Keine";
            VorsorgeEingaben leer = individuell;
            leer.GRVIndividuell = leer.GRVIndividuellG = 0;

            for (const auto& [name, version] : versions) {
                SCOPED_TRACE(name);
                const double a = version(VorsorgeFall(mindest));
                const double b2 = version(VorsorgeFall(individuell));
                EXPECT_NEAR(b2, a, 1e-6);
                // Reads the shared half-year results of the call just made with the individual
                // amount, so no other version call may come between.
                EXPECT_DOUBLE_EQ(HJ1Ges_GRV_AN + HJ2Ges_GRV_AN, jahresbetrag / 2);
                EXPECT_DOUBLE_EQ(HJ1Ges_GRV_AN, HJ1Ges_GRV_AG);
                if (splitting) {
                    EXPECT_DOUBLE_EQ(HJ1Ges_GRVG_AN + HJ2Ges_GRVG_AN, jahresbetrag / 2);
                }
                // The two calls may run in either order; both leave a pension contribution of
                // zero, so the next check holds either way.
                EXPECT_EQ(version(VorsorgeFall(leer)), version(VorsorgeFall(ohne)));
                EXPECT_EQ(HJ1Ges_GRV_AN, 0);
            }
            // Equality alone would also hold if both kinds were ignored; the strict gain shows
            // that the contribution really raises the deduction.
            EXPECT_GT(GuenstigerVorsorge2010(VorsorgeFall(individuell)), GuenstigerVorsorge2010(VorsorgeFall(ohne)));
        }
    }
}

// The positional form takes the typed amounts from the client's and spouse's fields.
TEST_F(Vorsorge, PositionalFormReadsTheTypedIndividualAmounts)
{
    VorsorgeEingaben e = selbstaendig(3000);
    e.ArtGrv = "individuell";
    e.GRVIndividuell = 6000;
    // The argument list has no place for the typed amount, so it must match GRVIndividuell here
    // for both forms to agree.
    Variablen.Rewe_GRV_01 = 6000;
    const double b = Guenstiger(e.MitBEG, e.Altein, e.beamtet_1, e.beamtet_2, e.Jahr, e.AnzMonBasisNeu,
                                e.AnzMonBasisNeu2, e.SozEK, e.SozEKG, e.SVPflicht, e.KVTyp, e.KVTypG, e.KVPVBasis_01,
                                e.KVPVBtr_02, e.JBasisBtg, e.JBasisBtgG, e.Zuzahlung, e.MBasisBtgNeu, e.MBasisBtgNeu2,
                                e.VWBtg, e.VWBtgG, e.Hinzu, e.SonsVors, e.Veranlagung, e.ArtGrv, e.ArtGRVG, e.FiktSV_1,
                                e.FiktSV_2, e.SVPflichtG, e.BLand, e.PVKinder);
    EXPECT_EQ(Guenstiger(e), b);
    // Half of the 6000, the employee's part over both half-years.
    EXPECT_DOUBLE_EQ(HJ1Ges_GRV_AN + HJ2Ges_GRV_AN, 3000);
}

// A case refers to its inputs and its run; a temporary for either must not compile.
static_assert(std::is_constructible_v<VorsorgeFall, const VorsorgeEingaben&>);
// A plain type stands for a temporary in this trait. Accepting one would leave the case with a
// reference to an object that is already gone.
static_assert(!std::is_constructible_v<VorsorgeFall, VorsorgeEingaben>);
static_assert(std::is_constructible_v<VorsorgeFall, const VorsorgeEingaben&, const VorsorgeLauf&>);
static_assert(!std::is_constructible_v<VorsorgeFall, VorsorgeEingaben, const VorsorgeLauf&>);
static_assert(!std::is_constructible_v<VorsorgeFall, const VorsorgeEingaben&, VorsorgeLauf>);
static_assert(!std::is_constructible_v<VorsorgeFall, VorsorgeEingaben, VorsorgeLauf>);

}  // namespace
