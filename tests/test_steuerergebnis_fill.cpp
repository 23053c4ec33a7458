// The step-by-step explanation of the deduction advantage as a pure function: the old
// rule, the choice between the 2006 and the current-rule panel, the cent-rounded read-backs.
#include <gtest/gtest.h>

#include "results/Vorteilsberechnung.h"

namespace {

// The full name of the one box whose amount is read straight through f.shown in the old rule's
// test; the other boxes go through the helper below.
const QString Rest = QStringLiteral("boxe_RestVersBtg_01");

// A client with nothing but what a case sets; the current-rule panel unless the totals say
// otherwise.
VorteilsberechnungInputs nothing()
{
    // Amounts a case does not set are expected to count as zero, so each box can be traced back to
    // the few fields the case fills in.
    VorteilsberechnungInputs in;
    in.Maxsumme = 23712;
    in.StandBer = QStringLiteral("Stand 01.01.2018");
    // The two shown totals are equal, and equality selects the current-rule panel. rule2006 relies
    // on this text staying at 1.000,00.
    in.shownTotal2004 = QStringLiteral("1.000,00");
    in.shownTotal2005 = QStringLiteral("1.000,00");
    // Scales the current rule's contributions: 13 000 x 0.86 = 11 180. Cases that want an amount
    // to pass through unchanged set it to 1.
    in.shareOfCurrentYear = 0.86;
    in.shareOfEnteredYear = 0.86;
    in.pensionRate = 0.186;
    in.clientGroup = QStringLiteral("Selbständiger");
    in.spouseGroup = QStringLiteral("nicht berufstätig");
    return in;
}

// Moves the 2005 total one cent below the 2004 total, which is enough to select the 2006 panel.
// The inputs come in by value, so a case can fill both panels from the same set without changing
// it.
VorteilsberechnungInputs rule2006(VorteilsberechnungInputs in)
{
    in.shownTotal2005 = QStringLiteral("999,99");
    return in;
}

// Some box names contain an umlaut, such as boxe_Haelfthöchst_01, so the literal has to be decoded
// as UTF-8 or the lookup would use a different name.
QString shown(const VorteilsberechnungFill& f, const char* field) { return f.shown(QString::fromUtf8(field)); }

TEST(Vorteilsberechnung, CivilServantCaptionsFromTheJanuaryRate)
{
    VorteilsberechnungInputs in = nothing();
    // Differs from the 0.186 of the base inputs, so a rate fixed in the caption text would show
    // up. Expected is a percentage with two decimals and a decimal comma: 0.187 gives 18,70%.
    in.pensionRate = 0.187;
    for (const bool current : {true, false}) {
        const VorteilsberechnungFill f = fillVorteilsberechnung(current ? in : rule2006(in));
        EXPECT_EQ(f.captions.at(QStringLiteral("labv_BeamtGatte_01")),
                  QStringLiteral("Abzug wenn Beamter: Ehemann (18,70% vom Bruttolohn)"));
        EXPECT_EQ(f.captions.at(QStringLiteral("labv_BeamtGattin_01")),
                  QStringLiteral("Abzug wenn Beamte: Ehefrau (18,70% vom Bruttolohn)"));
    }
}

TEST(Vorteilsberechnung, PanelChoiceByTheShownTotals)
{
    // The totals are given as the formatted texts the function receives. oldLawCompared defaults
    // to true, so only the last row has to name it.
    struct Case {
        const char *total2004, *total2005;
        bool currentRule;
        bool oldLawCompared = true;
    } cases[] = {
        {"1.234,00", "1.234,00", true},   // equal: the current rule
        {"1.234,00", "1.233,99", false},  // one cent below: 2006
        {"1.234,00", "1.234,01", true},
        {"0,00", "0,00", true},
        {"1.234,00", "1.233,99", true, false},  // from 2020 on only the current rule counts
    };
    for (const Case& c : cases) {
        VorteilsberechnungInputs in = nothing();
        in.shownTotal2004 = QString::fromUtf8(c.total2004);
        in.shownTotal2005 = QString::fromUtf8(c.total2005);
        // Overrides the comparison when false: 1.233,99 against 1.234,00 selects 2006 in the
        // second row but the current rule in the last.
        in.oldLawCompared = c.oldLawCompared;
        const VorteilsberechnungFill f = fillVorteilsberechnung(in);
        EXPECT_EQ(f.currentRule, c.currentRule) << c.total2004 << " " << c.total2005;
        // The panel not chosen stays empty.
        EXPECT_EQ(f.amount(QStringLiteral("boxe_Abzug2011_01")) != nullptr, c.currentRule);
        // A null pointer means the fill holds no amount for that box, which is different from an
        // amount of zero. One box of each panel is checked, so exactly one of the two must be
        // present.
        EXPECT_EQ(f.amount(QStringLiteral("boxe_Abzug2006_01")) != nullptr, !c.currentRule);
    }
}

TEST(Vorteilsberechnung, ExistingBasicPensionCountsOnlyAsPartOfTheExistingProvision)
{
    // Of the three choices only 1 lets the entered basic pension count; 0 and 2 must give the same
    // zeros.
    for (const int choice : {0, 1, 2}) {
        VorteilsberechnungInputs in = nothing();
        in.basisChoice = choice;
        in.BasisBtg = 1000;
        in.BasisBtgG = 500;
        // An odd value unrelated to the 1 500 of the couple, so the current panel's box can be
        // seen to take this field and to ignore the choice.
        in.tempBasis = 777;
        // Set apart from the current year's 0.86 to show which share the 2006 panel uses: 1 500 x
        // 0.9 = 1 350, while 0.86 would give 1 290.
        in.shareOfEnteredYear = 0.9;
        const VorteilsberechnungFill old = fillVorteilsberechnung(rule2006(in));
        const VorteilsberechnungFill current = fillVorteilsberechnung(in);
        const bool counts = choice == 1;
        EXPECT_EQ(shown(old, "boxe_ANBasis_01"), counts ? "1.500,00" : "0,00") << choice;
        EXPECT_EQ(shown(old, "boxe_ANBasis6_01"), counts ? "1.500,00" : "0,00") << choice;
        EXPECT_EQ(shown(old, "boxe_AbBasis6_01"), counts ? "1.350,00" : "0,00") << choice;
        EXPECT_EQ(shown(current, "boxe_BtgBasisR_01"), "777,00") << choice;
        // The old rule's sum takes the basic pension, the 2006 sum does not.
        EXPECT_EQ(shown(old, "boxe_SumVersBtg_01"), counts ? "1.500,00" : "0,00") << choice;
        EXPECT_EQ(shown(old, "boxe_SumVersBtg6_01"), "0,00") << choice;
    }
}

TEST(Vorteilsberechnung, TheCutAndTheCivilServantDeductionFollowTheGroups)
{
    VorteilsberechnungInputs in = nothing();
    // The self-employed client's wage must stay out of both results. If it were included, the cut
    // would be 16 % of 100 000 = 16 000 instead of 6 400.
    in.JBrutto = 60000;
    in.JBruttoG = 40000;
    in.clientGroup = QStringLiteral("Selbständiger");
    in.spouseGroup = QStringLiteral("Beamter");
    // Doubles the ceiling for the couple to 47 424 before the civil servant deduction of 7 440 is
    // taken off.
    in.Veranl = 2;
    const VorteilsberechnungFill current = fillVorteilsberechnung(in);
    const VorteilsberechnungFill old = fillVorteilsberechnung(rule2006(in));
    EXPECT_EQ(shown(current, "boxe_KuerzAN_01"), "6.400,00");  // 16 % of the spouse's wage only
    EXPECT_EQ(shown(old, "boxe_KuerzAN6_01"), "6.400,00");
    EXPECT_EQ(shown(current, "boxe_BeamtGatte_01"), "0,00");
    EXPECT_EQ(shown(current, "boxe_BeamtGattin_01"), "7.440,00");  // 0.186 x 40 000
    EXPECT_EQ(shown(current, "boxe_AVHoechst_01"), "39.984,00");   // 2 x 23 712 - 7 440

    struct Case {
        const char* group;
        bool cut;
    } groups[] = {{"Arbeitnehmer", true}, {"GGF/Vorstand nicht beherrschend", true}, {"Beamter", true},
                  {"Selbständiger", false}, {"SV-befr. GGF/Vorstand mit Zusage", false},
                  {"GGF/Vorstand nicht beherrschend ", false}};  // the comparison is exact
    for (const Case& c : groups) {
        VorteilsberechnungInputs one = nothing();
        // With only the client's wage set, the cut is either 16 % of 50 000 = 8 000 or nothing, so
        // the result depends on the group text alone.
        one.JBrutto = 50000;
        one.clientGroup = QString::fromUtf8(c.group);
        EXPECT_EQ(shown(fillVorteilsberechnung(one), "boxe_KuerzAN_01"), c.cut ? "8.000,00" : "0,00") << c.group;
    }
}

TEST(Vorteilsberechnung, AVorwegabzugAboveTheSumStopsOnlyTheOldRule)
{
    VorteilsberechnungInputs in = rule2006(nothing());
    // The contributions are smaller than the 3 068 set below. The old rule limits the deduction to
    // the 2 000 that are there and leaves a rest of 0. The 2006 rule shows the full 3 068, yet its
    // rest is still 0 and not -1 068.
    in.H_GRVBTG_AN = 2000;  // S = 2 000
    in.H_Vorweg = 3068;
    in.VorwegAbzug2004 = 3068;
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    EXPECT_EQ(shown(f, "boxe_GueltVorweg_01"), "2.000,00");
    EXPECT_EQ(shown(f, "boxe_RestBersbtr_01"), "0,00");
    EXPECT_EQ(shown(f, "boxe_GueltVorweg6_01"), "3.068,00");
    EXPECT_EQ(shown(f, "boxe_RestVersbtr6_01"), "0,00");
}

TEST(Vorteilsberechnung, OldRuleStepByStepWithARestBelowTheBasicCeiling)
{
    VorteilsberechnungInputs in = nothing();
    // The amounts follow from each other: 4 068 - 3 068 leaves 1 000, less the basic ceiling of 1
    // 334 gives -334, and half of that is -167. The two intermediate boxes keep their minus sign;
    // only the half ceiling stops at 0.
    in.H_GRVBTG_AN = 4068;  // S 4 068
    in.H_Vorweg = 3068;
    in.GrundHoechst2004O = 1334;
    in.Haelftig2004O = 667;
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    EXPECT_EQ(shown(f, "boxe_SumVersBtg_01"), "4.068,00");
    EXPECT_EQ(shown(f, "boxe_KuerzAN_01"), "0,00");
    EXPECT_EQ(shown(f, "boxe_GueltVorweg_01"), "3.068,00");
    EXPECT_EQ(shown(f, "boxe_RestBersbtr_01"), "1.000,00");
    EXPECT_EQ(f.shown(Rest), "-334,00");
    EXPECT_EQ(shown(f, "boxe_HalbVersRest_01"), "-167,00");
    // A half ceiling is never a negative deduction.
    EXPECT_EQ(shown(f, "boxe_Haelfthöchst_01"), "0,00");
    // 3 068 + 1 334 + 0. The basic ceiling enters in full although the rest was only 1 000, so the
    // total lies above the 4 068 paid in.
    EXPECT_EQ(shown(f, "boxe_Abzug2004_01"), "4.402,00");
}

TEST(Vorteilsberechnung, The2006HalfCeilingIsNeverNegativeEither)
{
    VorteilsberechnungInputs in = rule2006(nothing());
    // Without an advance deduction the rest is 1 000 - 1 334 = -334 and its half -167. The total
    // is then the basic ceiling of 1 334 alone, because the negative half must not reduce it.
    in.H_GRVBTG_AN = 1000;
    in.GrundHoechst2006 = 1334;
    in.Haelftig2006 = 667;
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    EXPECT_EQ(shown(f, "boxe_RestVersBtg6_01"), "-334,00");
    EXPECT_EQ(shown(f, "boxe_HalbVersRest6_01"), "-167,00");
    EXPECT_EQ(shown(f, "boxe_Haelfthöchst6_01"), "0,00");
    EXPECT_EQ(shown(f, "boxe_Abzug2006_01"), "1.334,00");
}

TEST(Vorteilsberechnung, HalfCeilingsWithinTheirLimits)
{
    VorteilsberechnungInputs in = rule2006(nothing());
    // The two odd cents make the half fall on a single cent: 10 000.02 - 1 334 = 8 666.02, halved
    // 4 333.01. Rounding up to whole euros at this step would show 4.334,00.
    in.H_GRVBTG_AN = 10000.02;
    in.GrundHoechst2004O = 1334;
    in.Haelftig2004O = 667;
    in.GrundHoechst2006 = 1334;
    // Lies above the half of 4 333.01, so the limit does not apply here, whereas the old rule's
    // 667 does.
    in.Haelftig2006 = 5000;
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    EXPECT_EQ(shown(f, "boxe_Haelfthöchst_01"), "667,00");  // the ceiling
    // Half of 8 666,02 and below the 2006 ceiling: taken as it is, not rounded up.
    EXPECT_EQ(shown(f, "boxe_HalbVersRest6_01"), "4.333,01");
    EXPECT_EQ(shown(f, "boxe_Haelfthöchst6_01"), "4.333,01");
}

TEST(Vorteilsberechnung, TotalsRoundUpToWholeEuros)
{
    // The third row fixes the order of rounding. 1 234.004 first becomes 1 234.00 to the cent and
    // then stays; rounding the raw amount up would give 1 235.
    struct Case {
        double amount;
        const char* total;
    } cases[] = {{1234.01, "1.235,00"}, {1234.00, "1.234,00"}, {1234.004, "1.234,00"}};
    for (const Case& c : cases) {
        VorteilsberechnungInputs in = nothing();
        // A share of 1 lets the amount reach the total unscaled, so only the rounding can change
        // it.
        in.shareOfCurrentYear = 1;
        in.H_GRVBTG_AN = c.amount;  // d) and so 1)
        const VorteilsberechnungFill current = fillVorteilsberechnung(in);
        EXPECT_EQ(shown(current, "boxe_Abzug2011_01"), c.total) << c.amount;
        VorteilsberechnungInputs old = rule2006(nothing());
        // The basic ceiling is the only amount set here, so it makes up the whole 2006 total.
        old.GrundHoechst2006 = c.amount;
        EXPECT_EQ(shown(fillVorteilsberechnung(old), "boxe_Abzug2006_01"), c.total) << c.amount;
    }
    // The old rule's total is the sum of the shown a), b) and c), not rounded up.
    VorteilsberechnungInputs in = nothing();
    in.GrundHoechst2004O = 1234.01;
    EXPECT_EQ(shown(fillVorteilsberechnung(in), "boxe_Abzug2004_01"), "1.234,01");
}

TEST(Vorteilsberechnung, CurrentRuleStepByStep)
{
    VorteilsberechnungInputs in = nothing();
    // The pension side runs 5 000 + 5 000 + 1 000 = 11 000, plus 2 000 = 13 000. This is below the
    // ceiling, so 86 % of it counts, 11 180, and the employer's 5 000 come off to leave 6 180.
    in.H_GRVBTG_AN = 5000;
    in.H_GRVBTG_AG = 5000;
    in.VWerk = 1000;
    in.tempBasis = 2000;
    in.AGAnteil2010 = 5000;
    // Of the health insurance 4 % is taken off, 160. With care insurance and the basis amount this
    // gives 4 000 - 160 + 700 + 300 = 4 840; the other provisions add 200 + 600 = 800, together 5
    // 640.
    in.H_KVBTG = 4000;
    in.H_PVBTG = 700;
    in.KVPVBasis = 300;
    in.SonsVors = 200;
    in.H_AVAN = 600;
    in.H_AVG1 = 1900;
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    EXPECT_EQ(shown(f, "boxe_BtgGRV_01"), "11.000,00");
    EXPECT_EQ(shown(f, "boxe_BtgVW_01"), "1.000,00");
    EXPECT_EQ(shown(f, "boxe_BSumme_01"), "13.000,00");  // the fund once
    EXPECT_EQ(shown(f, "boxe_Hoechstbetrag_01"), "23.712,00");
    EXPECT_EQ(shown(f, "boxe_MinDE_01"), "13.000,00");
    EXPECT_EQ(shown(f, "boxe_Wertaktuell_01"), "11.180,00");
    EXPECT_EQ(shown(f, "Abzug_AGAnteil_01"), "5.000,00");
    EXPECT_EQ(shown(f, "boxe_AbzugAV_01"), "6.180,00");
    EXPECT_EQ(shown(f, "boxe_AbzugKGeld_01"), "160,00");
    EXPECT_EQ(shown(f, "boxe_ZusatzBtgKV_01"), "0,00");
    EXPECT_EQ(shown(f, "boxe_AnrechKVPVBasis_01"), "4.840,00");
    EXPECT_EQ(shown(f, "boxe_SonstVors_01"), "800,00");
    EXPECT_EQ(shown(f, "boxe_AnrechKVPVBtr_02"), "5.640,00");
    EXPECT_EQ(shown(f, "boxe_VershochBet_01"), "1.900,00");
    // 6 180 from the pension side plus the 1 900 of the box before.
    EXPECT_EQ(shown(f, "boxe_Abzug2011_01"), "8.080,00");
}

TEST(Vorteilsberechnung, ACivilServantAboveTheCeilingGivesNegativeAmounts)
{
    VorteilsberechnungInputs in = nothing();
    in.clientGroup = QStringLiteral("Beamter");
    in.JBrutto = 200000;  // 0.186 x 200 000 = 37 200 > 23 712
    in.H_GRVBTG_AN = 1000;
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    // 23 712 - 37 200. Unlike the half ceilings, this ceiling is not stopped at 0, so it is the
    // smaller value against the 1 000 paid in, and 86 % of it is -11 599.68.
    EXPECT_EQ(shown(f, "boxe_AVHoechst_01"), "-13.488,00");
    EXPECT_EQ(shown(f, "boxe_MinDE_01"), "-13.488,00");
    EXPECT_EQ(shown(f, "boxe_AbzugAV_01"), "-11.599,68");
}

// The heading names the law status; the share and the amounts are the current year's, and
// their labels name it, whichever panel is shown.
TEST(Vorteilsberechnung, YearTexts)
{
    const QString bottom =
        QStringLiteral("Abzugsmöglichkeit 2027 - Abzugsmöglichkeit 2004 => Vorteil Absetzbarkeit Rentenbeiträge =");
    for (const bool current : {true, false}) {
        VorteilsberechnungInputs in = nothing();
        in.AnsetzProzent = 0.86;
        in.StandBer = QStringLiteral("Stand 01.01.2018");
        // Deliberately not the 2018 of the law status, so a label that took its year from the
        // wrong input would fail.
        in.year = 2027;
        const VorteilsberechnungFill f = fillVorteilsberechnung(current ? in : rule2006(in));
        EXPECT_EQ(f.captions.at(QStringLiteral("Labt_EStGneu_01")), QStringLiteral("Abzugsmöglichkeit 2018 *)"));
        EXPECT_EQ(f.captions.at(QStringLiteral("Labv_Wertaktuell_01")),
                  QStringLiteral("davon 86,00% (Wert für das Jahr 2027)"));
        EXPECT_EQ(f.captions.at(QStringLiteral("Labt_Steuer_01114132")), QStringLiteral("Abzugsmöglichkeit 2027 (1+2) *)"));
        EXPECT_EQ(f.captions.at(QStringLiteral("Labt_Steuer_02")), bottom);
    }
}

TEST(Vorteilsberechnung, AdvantageAndTaxSaving)
{
    struct Case {
        bool current;
        double later, old;  // the 2016 (or 2006) total's basis and the old rule's b)
        const char *advantage, *saving;
    } cases[] = {
        {true, 5000, 3000, "2.000,00", "840,00"},
        {true, 3000, 5000, "-2.000,00", "-840,00"},  // a negative advantage, a negative saving
        {false, 5000, 3000, "2.000,00", "840,00"},
    };
    for (const Case& c : cases) {
        VorteilsberechnungInputs in = nothing();
        in.SpitzSteuerSatz = 0.42;
        in.GrundHoechst2004O = c.old;
        // Together with a basic ceiling as the only other amount, this keeps both totals equal to
        // the figures in the row. The old rule's half ceiling is left unset, so the contributions
        // add nothing to its total.
        in.shareOfCurrentYear = 1;
        in.H_GRVBTG_AN = c.later;
        // Each panel builds its later total from a different field, so both get the same amount
        // and one row layout serves both.
        in.GrundHoechst2006 = c.later;
        const VorteilsberechnungFill f = fillVorteilsberechnung(c.current ? in : rule2006(in));
        // The later total less the old one, 5 000 - 3 000 = 2 000; the saving is 42 % of that,
        // 840, and keeps the sign.
        EXPECT_EQ(shown(f, "boxe_Guenstiger_01"), c.advantage);
        EXPECT_EQ(shown(f, "boxe_Steuererspar_01"), c.saving);
    }
}

TEST(Vorteilsberechnung, ReadBacksAreCentRounded)
{
    // Two amounts that each show rounded up by half a cent: the sum of the shown amounts
    // differs from the rounded sum of the amounts.
    VorteilsberechnungInputs in = nothing();
    in.shareOfCurrentYear = 1;
    in.H_KVBTG = 100.006;  // shows 100,01; 4 % of that is 4,0004, shown 4,00
    in.KVPVBasis = 0.006;  // shows 0,01
    const VorteilsberechnungFill f = fillVorteilsberechnung(in);
    EXPECT_EQ(shown(f, "boxe_AbzugKGeld_01"), "4,00");
    // Calculated from the shown amounts: 100.01 - 4.00 + 0.01 = 96.02. The unrounded amounts would
    // add up to 96.0118 and show 96,01.
    EXPECT_EQ(shown(f, "boxe_AnrechKVPVBasis_01"), "96,02");
}

TEST(Vorteilsberechnung, ContractYearFromTheEnteredText)
{
    // Texts ending in a four-digit year give that year; the others give the fallback passed as
    // second argument. "+123" is there because a plain number conversion would accept it as 123.
    struct Case {
        const char* text;
        int year;
    } cases[] = {{"01.03.2018", 2018}, {"01.01.2016", 2016}, {"", 2027}, {"01.03.18", 2027},
                 {"01.03.20x8", 2027}, {"2019", 2019}, {"+123", 2027}};
    for (const Case& c : cases)
        EXPECT_EQ(yearOfContractText(QString::fromUtf8(c.text), 2027), c.year) << c.text;
}

}  // namespace
