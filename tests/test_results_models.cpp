// The four model pages: their fills over plain inputs, the pages as shown (texts, tops,
// backdrop), and what the PDF draws of them.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>

#include "controls/CheckboxControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "output/NiceChart.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "output/PdfDruck.h"
#include "output/PdfRender.h"
#include "plan/PlanResults.h"
#include "results/SchnellErgDynamik.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgIndEB.h"
#include "results/SchnellErgIndividuell.h"
#include "results/SchnellErgPotential.h"
#include "state/StartGuard.h"
#include "support/MainWindowTest.h"
#include "support/PagePdf.h"
#include "support/ObservationPeriod.h"

namespace {
namespace C = ZelvBASIS::Col;

// A monthly paying client "Herr Muster", part a) counted, contract from 2027; the table
// holds the years of the period and nothing else.
ModelPageInputs inputs(int period = 30, int term = 30)
{
    // Baseline for the fill tests: a case overrides just the fields it is about. zahlweise and
    // zahlweiseText are separate inputs, the number of payments a year for the averages and the
    // word for the sentences, so a test that changes the payment mode has to keep the two in step
    // itself.
    ModelPageInputs in;
    in.period = period;
    in.term = term;
    in.zahlweise = 12;
    in.zahlweiseText = QStringLiteral("monatlich");
    in.altEink = QStringLiteral("Ja");
    in.sex = QStringLiteral("Mann");
    in.surname = QStringLiteral("Muster");
    in.startYear = 2027;
    in.standBer = QStringLiteral("Stand 01.01.2018");
    // The min stops the loop at the table's end for periods such as 52 or 60, which tests pass on
    // purpose. A period of 0 or below writes no row at all.
    for (int r = 0; r < std::min(period, ZelvBASIS::YearTable::Rows); ++r)
        in.table(r, C::Year) = 2027 + r;
    return in;
}

// Every listed control has the listed text.
void expectTexts(const PageFill& f, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    // Control names are plain ASCII, but the texts hold umlauts, so they have to be read as UTF-8.
    // The streamed name tells which control of the list failed.
    for (const auto& [name, text] : texts)
        EXPECT_EQ(f.text(QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
}

// ---- shared parts ----------------------------------------------------------------------

TEST(ModelPageShared, BestYearsTakeTheEarliestOfEqualMaxima)
{
    ModelPageInputs in = inputs(5);
    for (int r = 0; r < 5; ++r)
        in.table(r, C::BaseTaxSaving) = 100;
    // Rows 2 and 4 are 2029 and 2031. Both hold 300, so a search that accepted an equal value
    // would end on 2031.
    in.table(2, C::BaseTaxSaving) = 300;
    in.table(4, C::BaseTaxSaving) = 300;
    // Less the 100 of part a), rows 1 and 3 both give 400 for part b), and 2028 has to win over
    // 2030.
    in.table(1, C::PotTaxSaving) = 500;
    in.table(3, C::PotTaxSaving) = 500;
    const BestYears best = bestYears(in, C::PotTaxSaving);
    EXPECT_EQ(best.MaxFoerdJahr, 2029);
    EXPECT_EQ(best.MaxFoerd, 300);
    EXPECT_EQ(best.MaxBJahr, 2028) << "part b) = 500 - 100 in 2028 and 2030";
    EXPECT_EQ(best.MaxB, 400);

    // No later year strictly above the first: the start year and the first amount.
    in.table(0, C::BaseTaxSaving) = 300;
    // Row 0 now ties with the best later values: 300 equals the 300 of 2029, and 700 - 300 equals
    // the 400 of 2028. A later year replaces the first on a strictly greater amount, so both
    // searches stay at 2027.
    in.table(0, C::PotTaxSaving) = 700;
    const BestYears first = bestYears(in, C::PotTaxSaving);
    EXPECT_EQ(first.MaxFoerdJahr, 2027);
    EXPECT_EQ(first.MaxBJahr, 2027);
    EXPECT_EQ(first.MaxB, 400);

    // A one-year period searches nothing.
    ModelPageInputs one = inputs(1);
    // Row 3 lies outside the one-year period. If the search ran over the table instead of the
    // period, 999 would move the year away from 2027.
    one.table(3, C::BaseTaxSaving) = 999;
    EXPECT_EQ(bestYears(one, C::PotTaxSaving).MaxFoerdJahr, 2027);
}

TEST(ModelPageShared, PeriodOutsideTheTableReadsNoRowBeyondIt)
{
    // The table has rows 0..50: a period of 52 or more has no last row in it, nor has 0.
    for (int period : {0, -3, 52, 60}) {
        // With 0 and -3 the table stays without years, with 52 and 60 its 51 rows are full. Either
        // way lastRow() has to report -1 rather than settle for the nearest valid row.
        ModelPageInputs in = inputs(period);
        in.table(0, C::BaseTaxSaving) = 10;
        in.table(50, C::BaseTaxSaving) = 99;  // would win a search
        // This amount sits in the last row that exists. Were the row clamped to 50, last() would
        // return 1000 instead of 0.
        in.table(50, C::BaseCumTaxSaving) = 1000;
        EXPECT_EQ(in.lastRow(), -1) << period;
        EXPECT_EQ(in.last(C::BaseCumTaxSaving), 0) << period;
        const BestYears best = bestYears(in, C::PotTaxSaving);
        // For the periods 0 and -3 no year was written into the table, so the 2027 can come from
        // nowhere but startYear.
        EXPECT_EQ(best.MaxFoerdJahr, 2027) << period << ": no search";
        EXPECT_EQ(best.MaxFoerd, 10) << period;
        // The first row past the end and the row before the start both read as 0, so a caller can
        // pass on a bad row number without a check of its own.
        EXPECT_EQ(in.cell(51, 0), 0);
        EXPECT_EQ(in.cell(-1, 0), 0);
    }
    // 51 is the longest period that still has a last row: it uses rows 0 to 50.
    EXPECT_EQ(inputs(51).lastRow(), 50);
}

TEST(ModelPageShared, Sentences)
{
    // The sign picks the wording: zero and below is a yield, above zero an expense. Zero belongs
    // to the yield side, and a negative amount is printed without its sign, -1234.5 as 1.234,50.
    EXPECT_EQ(termSentence(0), "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 0,00 EUR!");
    EXPECT_EQ(termSentence(-1234.5), "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 1.234,50 EUR!");
    EXPECT_EQ(termSentence(10), "Für die gesamte Laufzeit ergibt sich lediglich ein Aufwand in Höhe von 10,00 EUR!");
    ModelPageInputs in = inputs();
    EXPECT_EQ(disclaimer(in),
              "Steuerliche Betrachtung nach Stand 01.01.2018 unter Grundlage Ihrer Angaben (s. Blatt 'Ihre Daten')");
}

// ---- page 04 -------------------------------------------------------------------------

SchnellErgPotentialInputs potential(double tempBL = 0)
{
    // The 200 is the new contract's contribution per payment. tempBL holds the existing
    // contributions as a yearly amount, so the fill has to split it by the payment mode before
    // adding the two.
    SchnellErgPotentialInputs p{inputs(), 200};
    p.model.tempBL = tempBL;
    return p;
}

TEST(PotentialFill, ExistingContributionsAddARowAndTheInclusionClause)
{
    // With nothing to include, the extra row of box, caption and unit is hidden and the sentence
    // has no inclusion clause. The main box then shows the new contribution alone.
    const PageFill without = fillSchnellErgPotential(potential(0));
    EXPECT_EQ(without.text("Labv_PotBtrg"),
              "Es ergibt sich ein gleichmäßig hoher monatlicher Beitragsaufwand in Höhe von ");
    for (const char* name : {"boxa_PotBtrg0", "Labv_PotBtrg0", "labn_PotBtrg0"})
        EXPECT_EQ(without.visible(name), false) << name;
    EXPECT_EQ(without.text("boxa_PotBtrg"), "200,00");

    const PageFill with = fillSchnellErgPotential(potential(1200));
    EXPECT_EQ(with.text("Labv_PotBtrg"), "Es ergibt sich, inkl. der vorhandenen Basisrente, ein gleichmäßig hoher "
                                         "monatlicher Beitragsaufwand in Höhe von ");
    for (const char* name : {"boxa_PotBtrg0", "Labv_PotBtrg0", "labn_PotBtrg0"})
        EXPECT_EQ(with.visible(name), true) << name;
    // With existing contracts the extra row takes over the new contribution alone, and the main
    // box shows the total.
    EXPECT_EQ(with.text("boxa_PotBtrg0"), "200,00");
    // 200 + 1200 / 12 = 300: the yearly 1200 becomes 100 a month.
    EXPECT_EQ(with.text("boxa_PotBtrg"), "300,00");
}

TEST(PotentialFill, TotalAveragesAndTermSentence)
{
    SchnellErgPotentialInputs p = potential();
    // The last row of a 30-year period. The averages and the term sentence come from the
    // cumulative columns of this row, so no earlier row needs a value here.
    const int last = 29;
    p.model.table(last, C::BaseCumTaxSaving) = 3600;  // 3600 / 30 / 12 = 10
    p.model.table(last, C::PotCumTaxSaving) = 10800;  // (10800 - 3600) / 360 = 20
    p.model.table(last, C::PotCumContribution) = 72000;
    PageFill f = fillSchnellErgPotential(p);
    // The net burden is the average contribution less both averages of the savings: 72000 / 360 =
    // 200, and 200 - 10 - 20 = 170.
    expectTexts(f, {
        {"boxa_BSumPot", "72.000,00"},
        {"boxa_VorteilRV", "10,00"},
        {"boxa_VorteilBasis", "20,00"},
        {"boxa_Nettobelast", "170,00"},
        {"Labv_VorteilRV", "- Durchschnittlicher monatlicher Steuervorteil über 30 Jahre"},
    });
    EXPECT_EQ(f.text("Labv_VorteilBasis"), f.text("Labv_VorteilRV"));
    // The whole term sets the total contributions against the total savings: 72000 - 10800 =
    // 61200, which is above zero and so an expense.
    EXPECT_EQ(f.text("Labv_AufwBas"), "Für die gesamte Laufzeit ergibt sich lediglich ein Aufwand in Höhe von 61.200,00 EUR!");

    // Savings equal to the contributions give exactly 0, the boundary at which the wording turns
    // to a yield.
    p.model.table(last, C::PotCumTaxSaving) = 72000;
    EXPECT_EQ(fillSchnellErgPotential(p).text("Labv_AufwBas"),
              "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 0,00 EUR!");
    // 72000 - 72500.5 = -500.5, printed as a yield of 500,50.
    p.model.table(last, C::PotCumTaxSaving) = 72500.5;
    EXPECT_EQ(fillSchnellErgPotential(p).text("Labv_AufwBas"),
              "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 500,50 EUR!");

    // With no payment mode the averages divide by one.
    p.model.zahlweise = 0;
    // 3600 / 30 = 120: the division by the years stays, while the one by the payment mode falls
    // back to 1.
    EXPECT_EQ(fillSchnellErgPotential(p).text("boxa_VorteilRV"), "120,00");
}

// The total investment is the plan's sum of contributions, which holds the existing contracts
// the plan counts (12 x 200 and 1 200 a year over 30 years), not the new contract's alone.
TEST(PotentialFill, TotalIsThePlansContributions)
{
    SchnellErgPotentialInputs p = potential(1200);
    // 2400 is 12 x 200 from the new contract, 1200 the existing ones; over 30 years that makes
    // 108000. The new contract alone would show 72.000,00.
    p.model.table(29, C::PotCumContribution) = 30 * (2400 + 1200);
    EXPECT_EQ(fillSchnellErgPotential(p).text("boxa_BSumPot"), "108.000,00");
    // It divides by nothing: a missing term or payment mode leaves it as the plan has it.
    p.model.term = 0;
    p.model.zahlweise = 0;
    EXPECT_EQ(fillSchnellErgPotential(p).text("boxa_BSumPot"), "108.000,00");
}

TEST(PotentialFill, NetBurdenTakesTheAveragesAsShown)
{
    // T 1, yearly: the averages 1.006 show as 1,01 each; 3 - 1,01 - 1,01 = 0,98 (unrounded
    // it would be 0,99).
    SchnellErgPotentialInputs p{inputs(1, 1), 0};
    // One year and one payment a year make the divisor 1, so the averages equal the table's
    // amounts and rounding is the one thing under test.
    p.model.zahlweise = 1;
    p.model.table(0, C::BaseCumTaxSaving) = 1.006;
    // Part b) is the difference 2.012 - 1.006 = 1.006, so both averages round up to 1,01.
    p.model.table(0, C::PotCumTaxSaving) = 2.012;
    p.model.table(0, C::PotCumContribution) = 3;
    EXPECT_EQ(fillSchnellErgPotential(p).text("boxa_Nettobelast"), "0,98");
    // Without part a) only the b) average is taken off: 3 - 2,01.
    p.model.altEink = QStringLiteral("Nein");
    EXPECT_EQ(fillSchnellErgPotential(p).text("boxa_Nettobelast"), "0,99");
}

TEST(PotentialFill, YearsAndLayout)
{
    SchnellErgPotentialInputs p = potential();
    // Part b) of the first year is 1500 - 500 = 1000. Row 7, the year 2034, gets the same
    // difference from larger amounts, so the two searches have to end on different years.
    p.model.table(0, C::BaseTaxSaving) = 500;
    p.model.table(0, C::PotTaxSaving) = 1500;
    p.model.table(7, C::BaseTaxSaving) = 600;
    p.model.table(7, C::PotTaxSaving) = 1600;  // part b) 1000 as in the first year
    PageFill f = fillSchnellErgPotential(p);
    expectTexts(f, {
        {"Labv_Erstfoerderung", "Steuervorteil bei Beginn im Jahr 2027"},
        {"Labv_Erstfoerderung2", "Steuervorteil bei Beginn im Jahr 2027"},
        {"boxa_PosVorteil1", "500,00"},
        {"boxa_BasisVorteil1", "1.000,00"},
        {"Labv_HoechstFoerd", "Höchster Steuervorteil im Jahr 2034"},
        {"boxa_HoechstFoerd", "600,00"},
    });
    EXPECT_EQ(f.text("Labv_HoechstBasFoerd"), "Höchster Steuervorteil im Jahr 2027") << "equal: the earlier year";
    EXPECT_EQ(f.text("boxa_HoechstFoerdMod"), "1.000,00");
    // Part b) keeps its letter while part a) is on the page. Without part a) it moves up to "a)",
    // as checked further down.
    EXPECT_EQ(f.text("Labv_VorAbsetzbar"), "b)");
    EXPECT_EQ(f.visible("RectAbsetzR1"), true);
    EXPECT_EQ(f.visible("RectAbsetzR2"), true);
    // The tops depend on whether part a) is shown. Without it both blocks move up by 71, from 295
    // to 224 and from 337 to 266, so the gap of 42 between them stays.
    EXPECT_EQ(f.top("RectAbsetzB1"), 295);
    EXPECT_EQ(f.top("RectAbsetzB2"), 337);

    p.model.altEink = QStringLiteral("nein");  // letter case does not matter
    f = fillSchnellErgPotential(p);
    EXPECT_EQ(f.text("Labv_VorAbsetzbar"), "a)");
    EXPECT_EQ(f.visible("RectAbsetzR1"), false);
    EXPECT_EQ(f.visible("RectAbsetzR2"), false);
    EXPECT_EQ(f.top("RectAbsetzB1"), 224);
    EXPECT_EQ(f.top("RectAbsetzB2"), 266);
    // With part a) left out, its 500 is no longer taken off, so the box shows the full 1500 of the
    // table.
    EXPECT_EQ(f.text("boxa_BasisVorteil1"), "1.500,00") << "the whole saving";
}

TEST(PotentialFill, ChartHeadingAndDisclaimer)
{
    SchnellErgPotentialInputs p = potential();
    EXPECT_EQ(fillSchnellErgPotential(p).text("Labt_diagramm_01"),
              "Persönlicher Verlauf der Basisrente Potential für Herrn Muster");
    // An empty surname leaves the trailing space in the heading; the fill does not trim it.
    p.model.surname.clear();
    EXPECT_EQ(fillSchnellErgPotential(p).text("Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Potential für Herrn ");
    // An empty sex gives the heading with "Frau", so "Herrn" needs the value to be set.
    p.model.sex.clear();
    EXPECT_EQ(fillSchnellErgPotential(p).text("Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Potential für Frau ");
    EXPECT_EQ(fillSchnellErgPotential(p).text("Laba_Vorbeh_04"), disclaimer(p.model));
}

TEST(PotentialFill, NoPositiveTermShowsZeroInsteadOfDividing)
{
    for (int term : {0, -2}) {
        SchnellErgPotentialInputs p = potential();
        // The period stays 30, so the last row is valid and holds the amounts that gave 10, 20 and
        // 170 above. The term is the missing divisor here, and a negative one has to be treated
        // like zero, or the averages would come out negative.
        p.model.term = term;
        p.model.table(29, C::BaseCumTaxSaving) = 3600;
        p.model.table(29, C::PotCumTaxSaving) = 10800;
        p.model.table(29, C::PotCumContribution) = 72000;
        const PageFill f = fillSchnellErgPotential(p);
        for (const char* name : {"boxa_VorteilRV", "boxa_VorteilBasis", "boxa_Nettobelast"})
            EXPECT_EQ(f.text(name), "0,00") << term << ' ' << name;
    }
}

// ---- page 05 -------------------------------------------------------------------------

SchnellErgDynamikInputs dynamik()
{
    // After the model inputs come the first contribution, the last one, the yearly rise as a
    // fraction and the sum of contributions, as the box checks below show.
    SchnellErgDynamikInputs p{inputs(), 234.2, 582.5, 0.03, 75880.8};
    return p;
}

TEST(DynamikFill, RateSentenceAndAmounts)
{
    SchnellErgDynamikInputs p = dynamik();
    // The rate is a fraction: 0.025 has to appear as 2,50% in the sentence.
    p.DynSatz = 0.025;
    PageFill f = fillSchnellErgDynamik(p);
    // The sentence leaves out the first and last contribution, as these stand in boxes of their
    // own, checked below. The spaces and line breaks around the gaps are part of the expected
    // text.
    EXPECT_EQ(f.text("Labv_Dynbtg"),
              "Mit einem steigenden monatlichen Beitragsaufwand, der zu Beginn \n"
              "beträgt und mit der für Sie optimierten Dynamik in Höhe von 2,50% \n"
              "bis zum letzten Jahr vor Rentenbeginn die Höhe von \n"
              " erreicht, sorgen Sie für Ihre Altersversorgung vor.");
    EXPECT_EQ(f.text("boxa_DynBtrgErst"), "234,20");
    EXPECT_EQ(f.text("boxa_DynBtrgLetzt"), "582,50");
    EXPECT_EQ(f.text("boxa_BSumDyn"), "75.880,80");

    // The fill bends the word to its place: "jährlich" becomes "jährlichen" before Beitragsaufwand
    // and "jährlicher" before Steuervorteil. The number changes with it so that the averages match
    // the wording.
    p.model.zahlweiseText = QStringLiteral("jährlich");
    p.model.zahlweise = 1;
    f = fillSchnellErgDynamik(p);
    EXPECT_TRUE(f.text("Labv_Dynbtg").startsWith("Mit einem steigenden jährlichen Beitragsaufwand, der zu Beginn"));
    EXPECT_TRUE(f.text("Labv_VorteilRV").startsWith("- Durchschnittlicher jährlicher Steuervorteil über"));
    EXPECT_EQ(f.text("Labv_VorteilDyn"), f.text("Labv_VorteilRV"));
}

TEST(DynamikFill, AveragesTermSentenceAndNetBurden)
{
    SchnellErgDynamikInputs p = dynamik();
    // With 30 years of 12 payments everything divides by 360: contributions 10800 / 360 = 30, part
    // a) 3600 / 360 = 10, part b) 7200 / 360 = 20. That leaves a net burden of 0.
    p.model.table(29, C::BaseCumTaxSaving) = 3600;
    p.model.table(29, C::DynCumTaxSaving) = 10800;
    // The same 10800 as the total savings, so the term sentence meets its zero case and reads as a
    // yield.
    p.model.table(29, C::DynCumContribution) = 10800;
    PageFill f = fillSchnellErgDynamik(p);
    expectTexts(f, {
        {"boxa_DynBtrgSchnitt", "30,00"},
        {"boxa_VorteilRV", "10,00"},
        {"boxa_VorteilDyn", "20,00"},
        {"boxa_Nettobelast", "0,00"},
        {"Labv_AufwDyn", "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 0,00 EUR!"},
    });

    // The savings enter as shown: 1,01 twice off 3.
    SchnellErgDynamikInputs q{inputs(1, 1), 0, 0, 0, 0};
    q.model.zahlweise = 1;
    // As on page 04, 1.006 counts as 1,01 in both parts. Taken unrounded, 3 - 2.012 = 0.988 would
    // show as 0,99.
    q.model.table(0, C::BaseCumTaxSaving) = 1.006;
    q.model.table(0, C::DynCumTaxSaving) = 2.012;
    q.model.table(0, C::DynCumContribution) = 3;
    EXPECT_EQ(fillSchnellErgDynamik(q).text("boxa_Nettobelast"), "0,98");

    // The table still holds the amounts from above, so the zeros expected next come from the
    // missing term and not from empty columns.
    p.model.term = 0;
    f = fillSchnellErgDynamik(p);
    for (const char* name : {"boxa_DynBtrgSchnitt", "boxa_VorteilRV", "boxa_VorteilDyn", "boxa_Nettobelast"})
        EXPECT_EQ(f.text(name), "0,00") << name;
}

TEST(DynamikFill, LayoutCaptionsAndHeading)
{
    SchnellErgDynamikInputs p = dynamik();
    PageFill f = fillSchnellErgDynamik(p);
    // On this page the blocks move by 77 when part a) goes, from 333 to 256 and from 375 to 298.
    // The tops are set per page and cannot be shared with page 04.
    EXPECT_EQ(f.top("RectAbsetzB1"), 333);
    EXPECT_EQ(f.top("RectAbsetzB2"), 375);
    EXPECT_EQ(f.text("Labv_DynBtrgSchnitt_01"), "Es ergibt sich ein durchschnittlicher Aufwand in Höhe von");
    EXPECT_EQ(f.text("Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Dynamik für Herrn Muster");

    p.model.altEink = QStringLiteral("Nein");
    // Any existing contribution changes the caption, whatever the amount: the fill then uses the
    // longer wording with its abbreviated words.
    p.model.tempBL = 600;
    f = fillSchnellErgDynamik(p);
    EXPECT_EQ(f.top("RectAbsetzB1"), 256);
    EXPECT_EQ(f.top("RectAbsetzB2"), 298);
    EXPECT_EQ(f.text("Labv_VorAbsetzbar"), "a)");
    EXPECT_EQ(f.visible("RectAbsetzR1"), false);
    EXPECT_EQ(f.text("Labv_DynBtrgSchnitt_01"),
              "Es ergibt sich inkl. vorh. Basisrente ein durchschnittl. Aufwand in Höhe von");
}

// ---- page 06 -------------------------------------------------------------------------

SchnellErgIndividuellInputs individuell(double rate = 0)
{
    // 48600 is 150 x 12 x 27. The last contribution of 320.5 is filled in even for a rate of 0, so
    // a test can tell that the rate, not a missing amount, decides whether it is shown.
    SchnellErgIndividuellInputs p{inputs(27, 27), 150, 320.5, 48600, rate, 0};
    return p;
}

TEST(IndividuellFill, ContributionSentenceNamesThePaymentPeriod)
{
    struct Case {
        const char* mode;
        const char* expected;
    };
    // Constant contribution, no extra payments: the mode of the amount beside it.
    const Case cases[] = {
        {"monatlich", "Mit einem konstanten monatlichen Beitragsaufwand in Höhe von \nsorgen Sie für Ihre Altersversorgung vor."},
        {"jährlich", "Mit einem konstanten jährlichen Beitragsaufwand in Höhe von \nsorgen Sie für Ihre Altersversorgung vor."},
        {"vierteljährlich", "Mit einem konstanten vierteljährlichen Beitragsaufwand in Höhe von \nsorgen Sie für Ihre Altersversorgung vor."},
    };
    for (const Case& c : cases) {
        // A rate of 0 and empty columns for extra payments select the shortest form of the
        // sentence, without the clause about Zuzahlungen.
        SchnellErgIndividuellInputs p = individuell();
        // Just the word changes while zahlweise stays 12, which shows that the sentence follows
        // the text and not the number.
        p.model.zahlweiseText = QString::fromUtf8(c.mode);
        EXPECT_EQ(fillSchnellErgIndividuell(p).text("Labv_Indbtg"), QString::fromUtf8(c.expected)) << c.mode;
    }

    SchnellErgIndividuellInputs p = individuell();
    // Row 26 is the last of the 27 years. The sentence adds extra payments and reinvested savings:
    // 2000 + 500 = 2500.
    p.model.table(26, C::IndCumExtraPayment) = 2000;
    p.model.table(26, C::IndCumReinvestedSaving) = 500;
    EXPECT_EQ(fillSchnellErgIndividuell(p).text("Labv_Indbtg"),
              "Mit einem konstanten monatlichen Beitragsaufwand in Höhe von \n"
              " sowie mit Zuzahlungen in Höhe von gesamt 2.500,00 EUR sorgen Sie für Ihre Altersversorgung vor.");

    // A rate above zero switches to the rising form. Unlike the constant form, it names the
    // one-off payments even when they are 0,00.
    SchnellErgIndividuellInputs rising = individuell(0.03);
    EXPECT_EQ(fillSchnellErgIndividuell(rising).text("Labv_Indbtg"),
              "Mit einem steigenden monatlichen Beitragsaufwand, der zu Beginn \n"
              "beträgt und mit der von Ihnen gewählten Dynamik in Höhe von 3,00% \n"
              " bis zum letzten Jahr vor Rentenbeginn die Höhe von monatlich\n"
              " erreicht, sorgen Sie für Ihre Altersversorgung vor. Enthalten sind Einmalzahlungen in Höhe von 0,00 EUR");
    rising.model.zahlweiseText = QStringLiteral("halbjährlich");
    EXPECT_TRUE(fillSchnellErgIndividuell(rising).text("Labv_Indbtg").startsWith("Mit einem steigenden halbjährlichen Beitragsaufwand"));
}

TEST(IndividuellFill, LastContributionOnlyWhenRising)
{
    // The inputs carry 320.5 here too, yet with a constant contribution the box is emptied as well
    // as hidden, together with its unit.
    PageFill f = fillSchnellErgIndividuell(individuell(0));
    EXPECT_EQ(f.text("boxa_IndBtrgLetzt"), "");
    EXPECT_EQ(f.visible("boxa_IndBtrgLetzt"), false);
    EXPECT_EQ(f.visible("labn_IndBtrgLetzt"), false);
    EXPECT_EQ(f.text("boxa_IndBtrgErst"), "150,00");
    EXPECT_EQ(f.visible("boxa_IndBtrgErst"), true);

    f = fillSchnellErgIndividuell(individuell(0.02));
    EXPECT_EQ(f.text("boxa_IndBtrgLetzt"), "320,50");
    EXPECT_EQ(f.visible("boxa_IndBtrgLetzt"), true);
    EXPECT_EQ(f.visible("labn_IndBtrgLetzt"), true);
}

TEST(IndividuellFill, AveragesLayoutAndSentences)
{
    SchnellErgIndividuellInputs p = individuell();
    p.model.table(0, C::BaseTaxSaving) = 400;
    p.model.table(0, C::IndTaxSaving) = 1000;
    // The divisor is 27 x 12 = 324. The net burden follows from the three averages: 150 - 10 - 20
    // = 120.
    p.model.table(26, C::BaseCumTaxSaving) = 3240;       // 3240 / 27 / 12 = 10
    p.model.table(26, C::IndCumTaxSaving) = 9720;        // 6480 / 324 = 20
    p.model.table(26, C::IndCumContribution) = 48600;    // 150 a month
    PageFill f = fillSchnellErgIndividuell(p);
    EXPECT_EQ(f.text("Labv_VorteilRV"), "- Durchschnittlicher monatlicher Steuervorteil über 27 Jahre");
    EXPECT_EQ(f.text("Labv_VorteilInd"), f.text("Labv_VorteilRV"));
    expectTexts(f, {
        {"boxa_VorteilRV", "10,00"},
        {"boxa_VorteilInd", "20,00"},
        {"boxa_DynBtrgSchnitt", "150,00"},
        {"boxa_Nettobelast", "120,00"},
        {"boxa_Vorteil1", "400,00"},
        {"boxa_IndVorteil1", "600,00"},
        {"Labv_DynBtrgSchnitt", "Es ergibt sich ein durchschnittlicher Aufwand in Höhe von"},
    });
    // 48600 - 9720 = 38880, the whole saving and not just part b).
    EXPECT_EQ(f.text("Labv_AufwInd"),
              "Für die gesamte Laufzeit ergibt sich lediglich ein Aufwand in Höhe von 38.880,00 EUR!");
    EXPECT_EQ(f.top("RectAbsetzB1"), 334);
    EXPECT_EQ(f.top("RectAbsetzB2"), 381);
    EXPECT_EQ(f.text("Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Individuell für Herrn Muster");

    p.model.altEink = QStringLiteral("Nein");
    p.model.tempBL = 1200;
    p.model.surname.clear();
    // This lifts the total savings to the 48600 of the contributions, the zero case of the term
    // sentence.
    p.model.table(26, C::IndCumTaxSaving) = 48600;
    f = fillSchnellErgIndividuell(p);
    // The two blocks do not move by the same amount on this page: 334 to 260 is 74, 381 to 308 is
    // 73. One shared shift could not give both tops.
    EXPECT_EQ(f.top("RectAbsetzB1"), 260);
    EXPECT_EQ(f.top("RectAbsetzB2"), 308);
    EXPECT_EQ(f.text("Labv_VorAbsetzbar"), "a)");
    EXPECT_EQ(f.visible("RectAbsetzR1"), false);
    // Without part a) its boxes read zero although the table still holds 3240 and 400, and part b)
    // takes the full 1000 of the first year.
    EXPECT_EQ(f.text("boxa_VorteilRV"), "0,00");
    EXPECT_EQ(f.text("boxa_IndVorteil1"), "1.000,00") << "MV[0, 32]";
    EXPECT_EQ(f.text("boxa_Vorteil1"), "0,00");
    EXPECT_EQ(f.text("Labv_DynBtrgSchnitt"),
              "Es ergibt sich inkl. vorh. Basisrente ein durchschnittl. Aufwand in Höhe von");
    EXPECT_EQ(f.text("Labv_AufwInd"), "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 0,00 EUR!");
    EXPECT_EQ(f.text("Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Individuell für Herrn ");
}

TEST(IndividuellFill, NoPositiveTermShowsZeroAverages)
{
    SchnellErgIndividuellInputs p = individuell();
    // The period of 27 years still finds its last row and the amounts in it, so all four zeros are
    // due to the term.
    p.model.term = 0;
    p.model.table(26, C::BaseCumTaxSaving) = 3240;
    p.model.table(26, C::IndCumTaxSaving) = 9720;
    p.model.table(26, C::IndCumContribution) = 48600;
    const PageFill f = fillSchnellErgIndividuell(p);
    for (const char* name : {"boxa_VorteilRV", "boxa_VorteilInd", "boxa_DynBtrgSchnitt", "boxa_Nettobelast"})
        EXPECT_EQ(f.text(name), "0,00") << name;
}

// ---- page 07 -------------------------------------------------------------------------

SchnellErgIndEBInputs single(double premium = 10000, int period = 5)
{
    // The premium is passed in two places of the inputs, while the fields for running
    // contributions and the rate stay 0.
    SchnellErgIndEBInputs p{inputs(period, period), 0, 0, premium, 0, premium};
    p.model.table(0, C::IndExtraPayment) = premium;
    // The cumulative column repeats the premium through the last row, so the total less the
    // premium is 0 and no extra payments are reported.
    for (int r = 0; r < period; ++r)
        p.model.table(r, C::IndCumExtraPayment) = premium;
    return p;
}

TEST(IndEBFill, TotalsRoundAtEveryYearAndCountOnlyYearsWithAPayment)
{
    SchnellErgIndEBInputs p = single();
    // Rows 0 and 1 both have a payment and both count. Rounding after each year gives 0.00 twice,
    // whereas rounding the sum 0.008 once would show 0,01.
    p.model.table(0, C::BaseTaxSaving) = 0.004;
    p.model.table(1, C::BaseTaxSaving) = 0.004;
    p.model.table(1, C::IndExtraPayment) = 1000;
    EXPECT_EQ(fillSchnellErgIndEB(p).text("boxa_VorteilRV"), "0,00") << "0.008 exactly, but each partial rounded";

    SchnellErgIndEBInputs q = single();
    q.model.table(0, C::BaseTaxSaving) = 100;
    q.model.table(0, C::IndTaxSaving) = 3000;
    // Row 2 separates the two rules: the totals skip it because nothing is paid in that year,
    // while the search for the best year covers it and finds the 150.
    q.model.table(2, C::BaseTaxSaving) = 150;  // no payment in 2029: not counted, yet the best year
    q.model.table(2, C::IndTaxSaving) = 500;
    q.model.table(3, C::BaseTaxSaving) = 120;
    q.model.table(3, C::IndTaxSaving) = 400;
    // A reinvested saving alone makes 2030 a year with a payment, as its extra payment is 0. So
    // part a) is 100 + 120 = 220 and part b) is 2900 + 280 = 3180.
    q.model.table(3, C::IndReinvestedSaving) = 50;
    const PageFill f = fillSchnellErgIndEB(q);
    expectTexts(f, {
        {"boxa_VorteilRV", "220,00"},
        {"boxa_VorteilInd", "3.180,00"},
        {"Labv_HoechstFoerd", "Höchster Steuervorteil im Jahr 2029"},
        {"boxa_HoechstFoerd", "150,00"},
        {"Labv_HoechstIndFoerd", "Höchster Steuervorteil im Jahr 2027"},
        {"boxa_Vorteil1", "100,00"},
        {"boxa_IndVorteil1", "2.900,00"},
    });
    // This page shows totals over the paying years, so the captions of the averages are hidden, as
    // are the first contribution and its unit.
    for (const char* name : {"Labv_VorteilRV", "Labv_VorteilInd", "boxa_IndBtrgErst", "labn_IndBtrgErst"})
        EXPECT_EQ(f.visible(name), false) << name;
    EXPECT_EQ(f.text("Laba_Vorbeh_04"), disclaimer(q.model));
}

TEST(IndEBFill, SinglePremiumSentence)
{
    SchnellErgIndEBInputs p = single();
    EXPECT_EQ(fillSchnellErgIndEB(p).text("Labv_Indbtg"),
              "Mit einem Einmalbeitrag in Höhe von 10.000,00 EUR sorgen Sie für Ihre Altersversorgung vor.");
    // Row 4 is the last of the five years. What the cumulative column holds beyond the premium
    // counts as extra payments: 12000 - 10000 = 2000.
    p.model.table(4, C::IndCumExtraPayment) = 12000;
    EXPECT_EQ(fillSchnellErgIndEB(p).text("Labv_Indbtg"),
              "Mit einem Einmalbeitrag in Höhe von 10.000,00 EUR  sowie mit Zuzahlungen in Höhe von gesamt 2.000,00 EUR "
              "sorgen Sie für Ihre Altersversorgung vor.");
    EXPECT_EQ(fillSchnellErgIndEB(p).visible("boxa_IndBtrgLetzt"), false);
}

TEST(IndEBFill, EffortFromTheShownTotalLayoutAndTitle)
{
    SchnellErgIndEBInputs p = single();
    // The sentence works with the rounded total: 10000.00 - 10000 = 0 is a yield. The raw 0.004
    // would be above zero and turn it into an expense of 0,00.
    p.BeitragsSumInd = 10000.004;  // shown as 10.000,00
    p.model.table(4, C::IndCumTaxSaving) = 10000;
    PageFill f = fillSchnellErgIndEB(p);
    EXPECT_EQ(f.text("boxa_BSumInd"), "10.000,00");
    EXPECT_EQ(f.text("Labv_AufwInd"), "Für die gesamte Laufzeit ergibt sich sogar ein Ertrag in Höhe von 0,00 EUR!");
    EXPECT_EQ(f.top("RectAbsetzB1"), 334);
    EXPECT_EQ(f.text("Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Individuell für Herrn Muster");

    p.model.altEink = QStringLiteral("Nein");
    p.model.table(0, C::BaseTaxSaving) = 100;
    // 10000 - 4000 = 6000, again from the rounded total.
    p.model.table(4, C::IndCumTaxSaving) = 4000;
    f = fillSchnellErgIndEB(p);
    // Here the first block moves by 87, from 334 to 247, farther than on the other pages.
    EXPECT_EQ(f.top("RectAbsetzB1"), 247);
    EXPECT_EQ(f.top("RectAbsetzB2"), 308);
    EXPECT_EQ(f.text("Labv_VorAbsetzbar"), "a)");
    EXPECT_EQ(f.text("boxa_VorteilRV"), "0,00");
    EXPECT_EQ(f.visible("RectAbsetzR2"), false);
    EXPECT_EQ(f.text("Labv_AufwInd"),
              "Für die gesamte Laufzeit ergibt sich lediglich ein Aufwand in Höhe von 6.000,00 EUR!");
}

// ---- the pages as shown ---------------------------------------------------------------

// A realistic client over 30 years: every model's columns filled as the calculation would.
class ModelPageTest : public MainWindowTest {
protected:
    // The pages take their inputs from the global variables, the result table and the window's own
    // input controls, so all three are filled here. A page shows a change made afterwards once
    // UpdateNow() has run.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Variablen.VSchriftart = QStringLiteral("Arial");
        setObservationPeriod(30);
        Variablen.Rewe_ZW_01 = 12;
        Variablen.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2018");
        // Page 5 of 9, the numbers the footer checks expect.
        Variablen.SeiteModellNr = 5;
        Variablen.Seiten = 9;
        choose(u"monatlich", u"Ja");
        // The guard lives to the end of SetUp and so covers both person fields. choose() above
        // holds one of its own for its two boxes.
        const StartGuard guard;
        window()->tPerson->Comb_Sex_01->setCurrentText(QStringLiteral("Mann"));
        window()->tPerson->boxe_Name_01->setText(QStringLiteral("Muster"));
        ZelvBASIS::Pot_Beitrag = 200;
        ZelvBASIS::Dyn_BeitragErst = 150;
        ZelvBASIS::Dyn_BeitragLetzt = 305.4;
        ZelvBASIS::DynSatz = 0.025;
        ZelvBASIS::BeitragsSumDyn = 80246.5;
        ZelvBASIS::Ind_Beitrag_Erst = 180;
        ZelvBASIS::Ind_Beitrag_letzt = 180;
        // 180 x 12 x 30 = 64800 of running contributions, plus the one-off 5000 that the table
        // books in row 4.
        ZelvBASIS::BeitragsSumInd = 64800 + 5000;
        auto& t = ZelvBASIS::MorvikVerlauf;
        // Running totals for the cumulative columns: 0 part a), 1 the Pot saving, 2 the Dyn
        // contribution, 3 the Dyn saving, 4 the Ind saving. The chained assignments below add the
        // year's amount first and then store the new total.
        double cum[5] = {};
        for (int r = 0; r < 30; ++r) {
            t(r, C::Year) = t(r, C::BaseYear) = 2027 + r;
            // Rises by 6 a year up to row 20 and falls by 6 a year after it. That puts one clear
            // maximum of 280 + 120 = 400 in 2047, which the Potential test relies on.
            t(r, C::BaseTaxSaving) = 280 + 6 * r - (r > 20 ? 12 * (r - 20) : 0);
            t(r, C::BaseCumTaxSaving) = cum[0] += t(r, C::BaseTaxSaving);
            t(r, C::PotYearContribution) = 2400;
            t(r, C::PotCumContribution) = 2400.0 * (r + 1);
            // Less part a), this is 870 + 3 a year up to row 10, where it peaks at 900 in 2037,
            // and falls from then on.
            t(r, C::PotTaxSaving) = 1150 + 9 * r - (r > 10 ? 20 * (r - 10) : 0);
            t(r, C::PotCumTaxSaving) = cum[1] += t(r, C::PotTaxSaving);
            t(r, C::DynYearContribution) = 1800 * std::pow(1.025, r);
            t(r, C::DynCumContribution) = cum[2] += t(r, C::DynYearContribution);
            // Less part a), this grows in every year, faster still after row 20, so its best year
            // is the last one, 2056.
            t(r, C::DynTaxSaving) = 900 + 14 * r;
            t(r, C::DynCumTaxSaving) = cum[3] += t(r, C::DynTaxSaving);
            t(r, C::IndYearContribution) = 2160;
            t(r, C::IndCumContribution) = 2160.0 * (r + 1);
            // One extra payment of 5000 in row 4, the year 2031. The cumulative column carries it
            // from there to the last row, where the fills read it.
            t(r, C::IndExtraPayment) = r == 4 ? 5000 : 0;
            t(r, C::IndCumExtraPayment) = r >= 4 ? 5000 : 0;
            // The additional 1500 lifts part b) in row 4 to 720 + 8 + 1500 = 2228, well above the
            // other years, so the best year is 2031.
            t(r, C::IndTaxSaving) = 1000 + 8 * r + (r == 4 ? 1500 : 0);
            t(r, C::IndCumTaxSaving) = cum[4] += t(r, C::IndTaxSaving);
        }
    }

    // Sets the two boxes and nothing else. The number of payments in Rewe_ZW_01 has to be set by
    // the caller, and the page needs UpdateNow() before it shows the choice.
    void choose(QStringView mode, QStringView altEink)
    {
        const StartGuard guard;
        window()->tModelle->Comb_ZW_01->setCurrentText(mode.toString());
        window()->tModelle->Comb_AltEink_01->setCurrentText(altEink.toString());
    }

    static QString text(const ResultPage* page, const char* name)
    {
        return page->controls.find<QLabel>(QString::fromLatin1(name))->text();
    }
    static int top(ResultPage* page, const char* name)
    {
        // Mapped to the page because controls inside a block have positions relative to that
        // block. This way a move of the block shows in its children's tops as well.
        return page->controls.find(QString::fromLatin1(name))->mapTo(page, QPoint(0, 0)).y();
    }
    static bool shown(ResultPage* page, const char* name)
    {
        // isVisibleTo() asks whether the control would show if its page did, so the answer holds
        // for a page that is not open on the screen. isVisible() would be false there.
        return page->controls.find(QString::fromLatin1(name))->isVisibleTo(page);
    }

    // Neither outline nor text of the borderless blocks; with part a) hidden nothing of it.
    void expectBlocksInPdf(ResultPage* page, int disclaimerTop)
    {
        const QPoint offset(18, 29);
        // The order matters to the callers: the loop ends without part a), and the tests that read
        // a block's top afterwards expect the layout for "Nein".
        for (bool partA : {true, false}) {
            choose(u"monatlich", partA ? u"Ja" : u"Nein");
            // Refreshed before drawing, so that the elements, their visibility and the draw log
            // below belong to the same choice.
            page->UpdateNow();
            const QStringList log = drawnPage(*page);
            int shownLabels = 0;
            for (const PageElement& e : page->elements()) {
                // The element's rectangle is moved by the print offset before the search. Without
                // the shift the text would match no line in the log, and the check would pass
                // whatever was drawn.
                if (e.name.startsWith(u"RectAbsetz")) {
                    EXPECT_FALSE(log.contains(QStringLiteral("rect ") + boxText(e.rect.translated(offset))))
                        << qPrintable(e.name);
                }
                if (e.kind == ElementKind::Label && e.widget->isVisibleTo(page))
                    ++shownLabels;
            }
            // Every label drawn is one shown on the page: nothing of a hidden block.
            EXPECT_EQ(log.filter(QRegularExpression("^text \\d ")).size(), shownLabels);
            // The caption's text can still be read from the hidden label, which makes it usable as
            // the search term in both rounds: one hit with part a), none without.
            const QString captionA = text(page, "Labv_mtlSparR_02141");
            EXPECT_EQ(log.filter(captionA).size(), partA ? 1 : 0);
            // One line of 9, on the screen's baseline, 20 lower.
            QRectF shown = printedBlock(*page, u"Laba_Vorbeh_04", {18, 29}, 20);
            EXPECT_EQ(shown.left(), 38);
            EXPECT_NEAR(shown.top(), disclaimerTop + 4, 1);
            // The log holds the rectangle of a single text line, so the block's height is cut to 9
            // before the line is looked up.
            shown.setHeight(9);
            const qsizetype note = log.indexOf(textRectLine(shown));
            // Has to be an ASSERT: with -1 the next check would read log[0], a line that has
            // nothing to do with the note. It leaves this helper only, and the calling test goes
            // on.
            ASSERT_GE(note, 0) << log.join('\n').toStdString();
            // The log writes a text directly after its rectangle, so the entry that follows is the
            // note itself.
            EXPECT_EQ(log[note + 1], "text 3 " + text(page, "Laba_Vorbeh_04"));
        }
    }

    // The page on screen with its chart, and as the PDF prints it.
    void screenshots(ResultPage* page, CheckboxControl* model, const QString& name)
    {
        {
            // The inner braces end the guard before UpdateNow() runs.
            const StartGuard guard;
            model->setvalue(true);
        }
        page->UpdateNow();
        saveScreenshot(page, name);
        const QImage shot = page->grab().toImage();
        // Counts pixels in exactly the two chart colours within a fixed area of the grabbed page.
        // More than 100 of both means that bars were drawn, not merely a frame or a legend line.
        int payments = 0, savings = 0;
        for (int y = 520; y < 700; ++y)
            for (int x = 50; x < 520; ++x) {
                // The chart colours carry no alpha, while a grabbed pixel is opaque, so the alpha
                // bits are added before comparing. The comparison counts as 0 or 1.
                payments += shot.pixel(x, y) == (0xFF000000 | Util::chartPaymentColour);
                savings += shot.pixel(x, y) == (0xFF000000 | Util::chartSavingColour);
            }
        EXPECT_GT(payments, 100) << "the chart's bars";
        EXPECT_GT(savings, 100);

        Variablen.SeiteAnschreib = 0;
        Variablen.SeiteModell = 1;
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        const QString pdf = tempDir.filePath(name + QStringLiteral(".pdf"));
        // The run writes its own file and, while this path is set, a plain copy beside it. The
        // copy is the file that pdftoppm reads further down.
        Util::setPlainCopy(pdf);
        const QString error = Util::writeRunPdf(*SchnellErgIhreDaten(), tempDir.filePath(QStringLiteral("run.pdf")));
        // Cleared before the ASSERT, which returns from this helper on failure. Set back after it,
        // the path would stay in place for the tests that follow.
        Util::setPlainCopy({});
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        // Renders page 2 of the PDF alone. With -singlefile the tool adds no page number to the
        // name, so the result matches the name checked next.
        QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "60", "-png", "-f", "2", "-l", "2", "-singlefile", pdf,
                                                      folder + u'/' + name + QStringLiteral("_pdf")});
        EXPECT_TRUE(QFile::exists(folder + u'/' + name + QStringLiteral("_pdf.png")));
    }
};

TEST_F(ModelPageTest, PotentialPage)
{
    // The yearly 1200 adds 100 a month to the 200, which gives the 300,00 below and brings up the
    // extra row.
    Variablen.tempBL = 1200;
    auto* page = SchnellErgPotential();
    page->UpdateNow();
    EXPECT_EQ(text(page, "boxa_BSumPot"), "72.000,00");
    EXPECT_EQ(text(page, "boxa_PotBtrg0"), "200,00");
    EXPECT_EQ(text(page, "boxa_PotBtrg"), "300,00");
    EXPECT_TRUE(shown(page, "Labv_PotBtrg0"));
    EXPECT_EQ(text(page, "Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Potential für Herrn Muster");
    EXPECT_EQ(text(page, "Labv_Erstfoerderung"), "Steuervorteil bei Beginn im Jahr 2027");
    // Row 20 of the table: 280 + 6 x 20 = 400 in 2047, before the decline sets in.
    EXPECT_EQ(page->MaxFoerdJahr, 2047);
    EXPECT_EQ(page->MaxFoerd, 400);
    // Row 10: the saving of 1150 + 90 = 1240 less 340 for part a) leaves 900 in 2037.
    EXPECT_EQ(page->MaxBasFoerdJahr, 2037);
    EXPECT_EQ(page->MaxBasFoerd, 900);
    EXPECT_EQ(top(page, "RectAbsetzB1"), 295);
    EXPECT_EQ(top(page, "RectAbsetzB2"), 337);
    EXPECT_EQ(top(page, "boxa_VorteilBasis"), 353 - 10) << "children move with their block";
    EXPECT_EQ(page->Version->text(), pageFooter(5, 9));
    EXPECT_FALSE(page->backdrop().isNull());
    screenshots(page, window()->tModelle->Chec_BasPot_01, QStringLiteral("SchnellErgPotential"));

    choose(u"monatlich", u"Nein");
    Variablen.tempBL = 0;
    // Row 3 is 2030. With "Nein" nothing is taken off, so the best amount is the full 5000 and not
    // 5000 less the 298 of part a) in that year.
    ZelvBASIS::MorvikVerlauf(3, C::PotTaxSaving) = 5000;
    page->UpdateNow();
    EXPECT_FALSE(shown(page, "RectAbsetzR1"));
    EXPECT_FALSE(shown(page, "boxa_VorteilRV"));
    EXPECT_FALSE(shown(page, "Labv_PotBtrg0"));
    EXPECT_EQ(top(page, "RectAbsetzB1"), 224);
    EXPECT_EQ(text(page, "Labv_VorAbsetzbar"), "a)");
    EXPECT_EQ(page->MaxBasFoerdJahr, 2030) << "recomputed by the fill";
    EXPECT_EQ(page->MaxBasFoerd, 5000);
    expectBlocksInPdf(page, 786);
}

TEST_F(ModelPageTest, PotentialFillCentresThePageAndFootsIt)
{
    auto* page = SchnellErgPotential();
    // Moves the page off its place first, so the position checked below has to come from
    // UpdateNow().
    page->move(3, 4);
    page->UpdateNow();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centres a page of 559 by 783. The halves are computed as floating point and cut off at the
    // end, so an odd remainder loses its half pixel after the screen's offset is added.
    EXPECT_EQ(page->pos(), QPoint(int(screen.left() + (screen.width() - 559) / 2.0),
                                  int(screen.top() + (screen.height() - 783) / 2.0)));
    // The second and third number are padded to two digits, the first is not.
    EXPECT_EQ(versionPart({2, 3, 4}), "2.03.04");
    EXPECT_EQ(page->Version->text(), pageFooter(5, 9));
}

TEST_F(ModelPageTest, DynamikPage)
{
    choose(u"jährlich", u"Ja");
    // Set along with the word "jährlich": the sentence uses the word, the averages this number.
    Variablen.Rewe_ZW_01 = 1;
    auto* page = SchnellErgDynamik();
    page->UpdateNow();
    EXPECT_TRUE(text(page, "Labv_Dynbtg").startsWith("Mit einem steigenden jährlichen Beitragsaufwand"));
    EXPECT_TRUE(text(page, "Labv_Dynbtg").contains("2,50% \n"));
    EXPECT_EQ(text(page, "boxa_DynBtrgErst"), "150,00");
    EXPECT_EQ(text(page, "Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Dynamik für Herrn Muster");
    EXPECT_EQ(page->MaxDynFoerdJahr, 2056);
    EXPECT_EQ(top(page, "RectAbsetzB1"), 333);
    // Back to monthly for the pictures, in the box and in the number, since choose() covers the
    // box alone.
    choose(u"monatlich", u"Ja");
    Variablen.Rewe_ZW_01 = 12;
    screenshots(page, window()->tModelle->Chec_BasDyn_01, QStringLiteral("SchnellErgDynamik"));
    expectBlocksInPdf(page, 783);
    // Still without part a), the state in which expectBlocksInPdf() leaves the page.
    EXPECT_EQ(top(page, "RectAbsetzB2"), 298);
}

TEST_F(ModelPageTest, IndividuellPage)
{
    // A rate of 0 selects the constant sentence and hides the last contribution.
    Variablen.Rewe_BtrDyn_01 = 0;
    auto* page = SchnellErgIndividuell();
    page->UpdateNow();
    EXPECT_FALSE(shown(page, "boxa_IndBtrgLetzt"));
    EXPECT_EQ(text(page, "boxa_IndBtrgErst"), "180,00");
    // The 5000 were paid in 2031, yet the sentence finds them because the cumulative column
    // carries them to the last row.
    EXPECT_EQ(text(page, "Labv_Indbtg"), "Mit einem konstanten monatlichen Beitragsaufwand in Höhe von \n"
                                         " sowie mit Zuzahlungen in Höhe von gesamt 5.000,00 EUR sorgen Sie für Ihre "
                                         "Altersversorgung vor.");
    EXPECT_EQ(text(page, "Labt_diagramm_01"), "Persönlicher Verlauf der Basisrente Individuell für Herrn Muster");
    EXPECT_EQ(page->MaxIndFoerdjahr, 2031);
    screenshots(page, window()->tModelle->Chec_BasisR_01, QStringLiteral("SchnellErgIndividuell"));
    expectBlocksInPdf(page, 784);
    EXPECT_EQ(top(page, "RectAbsetzB1"), 260);
}

TEST_F(ModelPageTest, IndEBPage)
{
    Variablen.Rewe_IndEB_01 = 5000;
    Variablen.Rewe_BtrDyn_01 = 0;
    ZelvBASIS::BeitragsSumInd = 5000;
    auto& t = ZelvBASIS::MorvikVerlauf;
    // Overwrites the contribution columns from SetUp: no running contributions, and the premium as
    // the single payment in the first year. The savings columns stay as they were.
    for (int r = 0; r < 30; ++r) {
        t(r, C::IndYearContribution) = t(r, C::IndCumContribution) = 0;
        t(r, C::IndExtraPayment) = r == 0 ? 5000 : 0;
        t(r, C::IndCumExtraPayment) = 5000;
    }
    auto* page = SchnellErgIndEB();
    page->UpdateNow();
    EXPECT_EQ(text(page, "Labv_Indbtg"),
              "Mit einem Einmalbeitrag in Höhe von 5.000,00 EUR sorgen Sie für Ihre Altersversorgung vor.");
    EXPECT_EQ(text(page, "Laba_Vorbeh_041"),
              "Es werden nur Jahre berücksichtigt, in denen eine Einzahlung erfolgen soll!");
    EXPECT_FALSE(shown(page, "boxa_IndBtrgErst"));
    // The 280 are part a) of row 0. The other 29 years have savings as well but no payment, so
    // they stay out of the total.
    EXPECT_EQ(text(page, "boxa_VorteilRV"), "280,00") << "only the first year has a payment";
    EXPECT_EQ(top(page, "RectAbsetzB1"), 334);
    screenshots(page, window()->tModelle->Chec_BasisR_01, QStringLiteral("SchnellErgIndEB"));
    expectBlocksInPdf(page, 784);
    EXPECT_EQ(top(page, "RectAbsetzB1"), 247);
}

// The vertical middle of a control in its page.
int middle(ResultPage* page, const char* name)
{
    const QWidget* w = page->controls.find(QString::fromLatin1(name));
    return w->mapTo(page, QPoint(0, w->height() / 2)).y();
}

// The first row with dark pixels inside a control of a grabbed page, in page coordinates.
int firstInkRow(const QImage& shot, ResultPage* page, const char* name)
{
    const QWidget* w = page->controls.find(QString::fromLatin1(name));
    const QRect r(w->mapTo(page, QPoint(0, 0)), w->size());
    // Goes row by row from the top, so the first dark pixel found gives the highest row with ink.
    // Page coordinates are used directly as pixel coordinates, which needs an unscaled grab of
    // this same page.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 128)
                return y;
    // No dark pixel within the control.
    return -1;
}

TEST_F(ModelPageTest, EachAverageStandsBesideItsOwnCaption)
{
    // A function pointer, so that a page is fetched when its case runs. The lambdas spell out
    // ResultPage* as their return type because the pointer's type demands exactly that.
    struct Case {
        ResultPage* (*page)();
        const char *averageB, *captionB;
    };
    // Page 07 is not in the list, as it hides the captions of its averages.
    const Case cases[] = {
        {[]() -> ResultPage* { return SchnellErgPotential(); }, "boxa_VorteilBasis", "Labv_VorteilBasis"},
        {[]() -> ResultPage* { return SchnellErgDynamik(); }, "boxa_VorteilDyn", "Labv_VorteilDyn"},
        {[]() -> ResultPage* { return SchnellErgIndividuell(); }, "boxa_VorteilInd", "Labv_VorteilInd"},
    };
    for (const Case& c : cases)
        for (const char16_t* altEink : {u"Ja", u"Nein"}) {
            choose(u"monatlich", altEink);
            ResultPage* page = c.page();
            page->UpdateNow();
            const std::string where = page->objectName().toStdString() + (shown(page, "RectAbsetzR1") ? "" : " without a)");
            // Both have to be visible first: a hidden control still has a position, and comparing
            // two of those would say nothing about the page.
            ASSERT_TRUE(shown(page, c.averageB) && shown(page, c.captionB)) << where;
            EXPECT_NEAR(middle(page, c.averageB), middle(page, c.captionB), 2) << where;
            // Part a) has its pair on the page for "Ja" only, so its alignment is checked just in
            // that round.
            if (shown(page, "RectAbsetzR1")) {
                EXPECT_NEAR(middle(page, "boxa_VorteilRV"), middle(page, "Labv_VorteilRV"), 2) << where;
            }
        }
}

TEST_F(ModelPageTest, ContributionSentenceStartsAtTheTopOfItsBox)
{
    // As on paper: level with the first contribution beside it on page 06, at the top of its
    // box on page 07, where no amount stands beside it.
    Variablen.Rewe_BtrDyn_01 = 0;
    auto* page = SchnellErgIndividuell();
    page->UpdateNow();
    QImage shot = page->grab().toImage();
    // Compares where the ink begins, not the controls' tops, because the alignment of the text
    // inside its box is what counts. Three rows allow for different letter heights.
    EXPECT_NEAR(firstInkRow(shot, page, "Labv_Indbtg"), firstInkRow(shot, page, "boxa_IndBtrgErst"), 3);

    Variablen.Rewe_IndEB_01 = 5000;
    auto* single = SchnellErgIndEB();
    single->UpdateNow();
    shot = single->grab().toImage();
    // Measured from the box's own top, at most 4 rows down. Text centred in the box would begin
    // lower.
    EXPECT_LE(firstInkRow(shot, single, "Labv_Indbtg") - top(single, "Labv_Indbtg"), 4);
}

TEST_F(ModelPageTest, StartYearWithoutContractStartIsTheCurrentYearRule)
{
    // Late in 2026 and without a contract start, the pages have to name the following year, 2027.
    platform::Clock::setOverride(QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    Variablen.Rewe_VersBeg_01 = QDate();
    Variablen.Rewe_IndEB_01 = 5000;
    for (ResultPage* page : std::initializer_list<ResultPage*>{SchnellErgIndEB(), SchnellErgIndividuell(),
                                                              SchnellErgPotential(), SchnellErgDynamik()}) {
        page->UpdateNow();
        EXPECT_EQ(text(page, "Labv_Erstfoerderung"), "Steuervorteil bei Beginn im Jahr 2027")
            << page->objectName().toStdString();
        // The table from SetUp has its best year for part a) in 2047. Showing 2027 here proves
        // that the search did not run.
        EXPECT_EQ(text(page, "Labv_HoechstFoerd").right(4), "2027") << "no period: no search";
    }
}

TEST_F(ModelPageTest, PeriodBeyondTheTableFillsWithoutLeavingIt)
{
    // End age far away: 60 years, more rows than the table holds.
    setObservationPeriod(60);
    // The precondition of the test: if the period were cut down to the table on its way here, the
    // checks below would not reach the case they are about.
    ASSERT_EQ(ZelvBASIS::BetrachtungsLZ(), 60);
    for (ResultPage* page : std::initializer_list<ResultPage*>{SchnellErgPotential(), SchnellErgDynamik(),
                                                              SchnellErgIndividuell(), SchnellErgIndEB()}) {
        EXPECT_NO_THROW(page->UpdateNow()) << page->objectName().toStdString();
        // As without a period, the fill stays with the start year instead of searching the 51 rows
        // that exist.
        EXPECT_EQ(text(page, "Labv_HoechstFoerd"), "Höchster Steuervorteil im Jahr 2027");
    }
    // SetUp did fill the cumulative column, but a period of 60 has no last row in the table, so
    // the sum reads 0 and the average with it.
    EXPECT_EQ(text(SchnellErgPotential(), "boxa_VorteilRV"), "0,00");
}

TEST_F(ModelPageTest, SurnameIsShownAsTyped)
{
    {
        const StartGuard guard;
        window()->tPerson->boxe_Name_01->setText(QStringLiteral("<b>Muster</b>"));
    }
    auto* page = SchnellErgPotential();
    page->UpdateNow();
    auto* heading = page->controls.find<QLabel>(u"Labt_diagramm_01");
    // The check that matters here: text() returns the typed tags in any format, but a label on
    // Qt's automatic format would take them as markup and show the name in bold.
    EXPECT_EQ(heading->textFormat(), Qt::PlainText);
    EXPECT_EQ(heading->text(), "Persönlicher Verlauf der Basisrente Potential für Herrn <b>Muster</b>");
}

}  // namespace
