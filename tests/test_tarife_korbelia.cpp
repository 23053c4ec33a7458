/*
 * Checks the Korbelia tariff calculation from the client's dates and contribution to the published
 * capitals, pensions and result cells. The fixture sets up a valid client and contribution in
 * global state (Variablen, ZelvBASIS and the form choices), korbelia() runs the calculation, and
 * the tests read the results back from Variablen and Tarife. Messages are collected in messages,
 * and the row to display arrives through a callback that fills shown. Inputs the tariff refuses
 * must give one message and leave the results untouched, which expectNothingPublished checks.
 */
#include "plan/PlanResults.h"
#include "social/ResourcenModule.h"
#include "social/Tarife.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "support/ZelvTest.h"

namespace {

const QString kTermMessage = QStringLiteral("Die Vertragslaufzeit muss mindestens 12 Jahre betragen!");

// The calculation with the models' contributions as the plan left them.
void korbelia() { Tarife::TarifberechnungKorbelia(ZelvBASIS::Pot_Beitrag, ZelvBASIS::Dyn_BeitragErst); }

class Korbelia : public ZelvTest {
protected:
    // The base SetUp runs first, and the client and contribution are set on top of it. A test that
    // wants another case overrides just the part it needs, since korbelia() reads these globals
    // when it is called.
    void SetUp() override
    {
        ZelvTest::SetUp();
        Tarife::setTarifergebnisseZeigen([this](qint32 row, qint32 column) { shown.push_back({row, column}); });
        // Born 1998, contract start 2016 after the birthday (age 18), end age 62: a 44-year term.
        client(QDate(1998, 3, 10), QDate(2016, 6, 1), 62);
        potential(146);
    }

    void client(QDate birth, QDate start, int endAge)
    {
        Variablen.Rewe_Gebdat_01 = birth;
        Variablen.Rewe_VersBeg_01 = start;
        Variablen.Rewe_Endalter_01 = endAge;
    }

    // Sets the contribution and ticks the Potential model together, because the amount counts only
    // when its model is the one chosen. The whole form is replaced, so ticks from an earlier call
    // do not linger.
    void potential(double contribution)
    {
        ZelvBASIS::Pot_Beitrag = contribution;
        FormChoices form;
        form.Chec_BasPot_01 = true;
        setFormChoices(form);
    }

    std::array<double, 4> capitals() const
    {
        return {Variablen.KapWe1, Variablen.KapWe2, Variablen.KapWe3, Variablen.KapWe4};
    }

    // Compares against the initial zeros and empty cells and resets nothing itself. A test that
    // has already computed a result must therefore clear Variablen and shown before the refused
    // run.
    void expectNothingPublished()
    {
        EXPECT_EQ(capitals(), (std::array<double, 4>{}));
        EXPECT_EQ(Variablen.Re1ZWe1, 0);
        EXPECT_EQ(Variablen.Garantiekapital, 0);
        EXPECT_TRUE(Variablen.Wert[1][1].isEmpty());
        EXPECT_TRUE(shown.empty());
    }

    // The row and column pairs passed to the display callback, in call order.
    std::vector<std::pair<qint32, qint32>> shown;
};

TEST_F(Korbelia, InterpolatesBetweenTheTwoContributions)
{
    korbelia();
    // The tables hold capitals for contributions of 50 and 242, which are 192 apart. 146 lies 96
    // above the lower one, exactly halfway, so half of the difference of 109375 is added: 26884 +
    // 54687.5 = 81571.5.
    EXPECT_EQ(Variablen.KapWe1, 81571.5);  // 26884 + (136259 - 26884) / 192 * 96
    // The pension is the capital in units of 10000 times the pension factor: 8.15715 * 31.887611
    // is about 260.11.
    EXPECT_DOUBLE_EQ(Variablen.Re1ZWe1, 81571.5 / 10000 * 31.887611);
    EXPECT_NEAR(Variablen.Re1ZWe1, 260.1120, 5e-5);
    EXPECT_EQ(Variablen.Garantiekapital, Variablen.KapWe1);
    EXPECT_EQ(Tarife::ABLBtg, 146);
    EXPECT_EQ(Tarife::RFFakAblauf, 31.887611);
    EXPECT_EQ(Tarife::Abl50->Reihe9, 272731);
    EXPECT_EQ(Tarife::Abl500->Reihe9, 1396312);
    EXPECT_DOUBLE_EQ(Variablen.KapWe4, 272731 + (1396312.0 - 272731) / 192 * 96);
    EXPECT_DOUBLE_EQ(Variablen.Re1ZWe4, Variablen.KapWe4 / 10000 * 31.887611);
}

TEST_F(Korbelia, SupportContributionsGiveTheWorkbookValues)
{
    // At the two contributions the tables are made for, interpolation adds either nothing or the
    // full difference, so the table capitals must come out exactly.
    const std::pair<double, std::array<double, 4>> cases[] = {
        {50, {26884, 53852, 117505, 272731}},
        {242, {136259, 273857, 599507, 1396312}},
    };
    for (const auto& [contribution, expected] : cases) {
        potential(contribution);
        korbelia();
        EXPECT_EQ(capitals(), expected) << contribution;
        EXPECT_EQ(Variablen.Re1ZWe2, expected[1] / 10000 * 31.887611);
    }
}

TEST_F(Korbelia, ResultCellsReadBackAsTheSameValues)
{
    // 0 and 5000 lie outside the range from 50 to 242, so the line is extended and the cells also
    // have to carry a negative capital and one in the millions.
    for (double contribution : {146.0, 0.0, 5000.0}) {
        potential(contribution);
        korbelia();
        const double capital[] = {Variablen.KapWe1, Variablen.KapWe2, Variablen.KapWe3, Variablen.KapWe4};
        const double pension[] = {Variablen.Re1ZWe1, Variablen.Re1ZWe2, Variablen.Re1ZWe3, Variablen.Re1ZWe4};
        for (int i = 0; i < 4; ++i) {
            for (const auto& [text, value] : {std::pair{Variablen.Wert[i + 1][1], capital[i]},
                                              std::pair{Variablen.Wert[i + 1][2], pension[i]}}) {
                // The cells hold text rounded to two decimals, so the values read back are
                // compared with the rounded result and not with the full one. Both readers must
                // agree.
                EXPECT_EQ(Util::AusleseC(text), Util::Runden(value, 2)) << text.toStdString();
                EXPECT_EQ(Util::AusleseW(text), Util::Runden(value, 2)) << text.toStdString();
            }
        }
    }
    potential(146);
    korbelia();
    EXPECT_EQ(Util::AusleseC(Variablen.Wert[1][2]), 260.11);
}

TEST_F(Korbelia, TermOfTwelveYearsComputesElevenDoesNot)
{
    // Born 1966, start 2016 after the birthday: age 50.
    client(QDate(1966, 2, 1), QDate(2016, 6, 1), 62);
    potential(50);
    korbelia();
    EXPECT_TRUE(messages->entries.empty());
    EXPECT_EQ(Variablen.KapWe1, 6250);

    // The successful run above left results behind. They are cleared here so that
    // expectNothingPublished judges the refused run alone, and the client has to be entered again
    // because its fields are part of Variablen.
    Variablen = VariablenState{};
    shown.clear();
    client(QDate(1966, 2, 1), QDate(2016, 6, 1), 61);
    korbelia();
    EXPECT_EQ(messages->texts(), QStringList{kTermMessage});
    expectNothingPublished();
    ASSERT_TRUE(Tarife::Abl50.has_value());
    EXPECT_EQ(Tarife::Abl50->Reihe0, 0) << "the records are replaced before the check";
}

TEST_F(Korbelia, ContributionComesFromTheFirstTickedModel)
{
    ZelvBASIS::Pot_Beitrag = 146;
    ZelvBASIS::Dyn_BeitragErst = 242;
    // The individual model pays the sum of both fields, 30 + 20 = 50, which is the third expected
    // contribution.
    Variablen.Rewe_IndEB_01 = 30;
    Variablen.Rewe_IndBtr_01 = 20;
    struct Case {
        bool pot, dyn, ind;
        double contribution;
    };
    // Potential goes before Dyn and Dyn before the individual model, so each row drops the leading
    // tick to let the next one through. With none ticked the contribution is 0.
    const Case cases[] = {
        {true, true, true, 146}, {false, true, true, 242}, {false, false, true, 50}, {false, false, false, 0},
    };
    for (const Case& c : cases) {
        FormChoices form;
        form.Chec_BasPot_01 = c.pot;
        form.Chec_BasDyn_01 = c.dyn;
        form.Chec_BasisR_01 = c.ind;
        setFormChoices(form);
        korbelia();
        EXPECT_EQ(Tarife::ABLBtg, c.contribution);
    }
    // No model ticked: the line continues below the contribution of 50.
    EXPECT_DOUBLE_EQ(Variablen.KapWe1, 26884 - (136259.0 - 26884) / 192 * 50);
    EXPECT_NEAR(Variablen.KapWe1, -1599.07, 0.01);
}

TEST_F(Korbelia, ShowsTheRowOfTheChosenGrowth)
{
    // Growth rises in steps of 3 and the rows count from 1, so 6 selects row 3. The column is
    // always 1, the one holding the capital.
    const std::pair<double, qint32> cases[] = {{0, 1}, {3, 2}, {6, 3}, {9, 4}};
    for (const auto& [growth, row] : cases) {
        shown.clear();
        Variablen.Rewe_WEAusw_01 = growth;
        korbelia();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], (std::pair<qint32, qint32>{row, 1})) << growth;
    }
    EXPECT_EQ(Util::AusleseC(Variablen.Wert[3][1]), Util::Runden(Variablen.KapWe3, 2));
}

TEST_F(Korbelia, RunsWithoutAnyWindow)
{
    // With no callback set, the calculation must skip the display step and still publish its
    // numbers.
    Tarife::setTarifergebnisseZeigen(nullptr);
    korbelia();
    EXPECT_DOUBLE_EQ(Variablen.KapWe1, 81571.5);
}

TEST_F(Korbelia, PublishesNothingWhileControlsAreFilled)
{
    Variablen.Start = 1;
    korbelia();
    expectNothingPublished();
    EXPECT_TRUE(messages->entries.empty());
    EXPECT_FALSE(Tarife::FakKorbelia(1998, 62, 18));
}

// An entry age the tariff does not take is named as the reason, before the term and the
// tables are looked at; other values outside the tables give the tables' message.
TEST_F(Korbelia, OutsideTheTablesGivesAMessageAndNoResult)
{
    // The cases below keep references to these two strings, so both have to outlive the array.
    const QString entryAges = QStringLiteral("Der Tarif nimmt nur Eintrittsalter von 18 bis 63 Jahren an!");
    const QString tables = QStringLiteral("Für diese Angaben liegen keine Tarifwerte");
    struct Case {
        QDate birth, start;
        int endAge;
        const QString& message;  // the start of the one message
    };
    // The last case breaks two rules at once, entry age 64 and a term of 6 years, and so proves
    // that the entry age is checked before the term.
    const Case cases[] = {
        {QDate(1999, 3, 10), QDate(2016, 6, 1), 62, entryAges},  // entry age 17
        {QDate(1998, 3, 10), QDate(2016, 6, 1), 76, tables},     // end age 76
        {QDate(1933, 3, 10), QDate(1980, 6, 1), 62, tables},     // birth year 1933
        {QDate(1950, 3, 10), QDate(2014, 6, 1), 80, entryAges},  // entry age 64
        {QDate(1950, 3, 10), QDate(2014, 6, 1), 70, entryAges},  // entry age 64, a term of 6 years
    };
    for (const Case& c : cases) {
        messages->entries.clear();
        client(c.birth, c.start, c.endAge);
        korbelia();
        ASSERT_EQ(messages->entries.size(), 1u) << c.birth.year() << " " << c.endAge;
        EXPECT_TRUE(messages->entries[0].text.startsWith(c.message)) << messages->entries[0].text.toStdString();
        expectNothingPublished();
    }
}

TEST_F(Korbelia, FakKorbeliaFindsNoValuesForATermUnderTwelveYears)
{
    // The arguments are birth year, end age and entry age, so the term is 62 - 51 = 11 years.
    // Called directly, the refusal leaves Abl50 unset, whereas the full calculation puts an empty
    // record there first.
    EXPECT_FALSE(Tarife::FakKorbelia(1998, 62, 51));
    EXPECT_EQ(messages->entries.size(), 1u);
    EXPECT_FALSE(Tarife::Abl50.has_value());

    // 62 - 50 = 12 years, the shortest term accepted.
    EXPECT_TRUE(Tarife::FakKorbelia(1964, 62, 50));
    EXPECT_EQ(Tarife::RFFakAblauf, 36.7465);
    EXPECT_EQ(Tarife::Abl50->Reihe0, 6250);
    EXPECT_EQ(Tarife::Abl500->Reihe6, 46783);
}

TEST_F(Korbelia, UnreadableWorkbookGivesAMessageAndNoResult)
{
    // Just one of the three workbooks is damaged, which must be enough to stop the calculation
    // with a single message.
    Tarife::setTarifbuecher(Tarife::Tarifbuecher{ResourcenModule::RentenfakGR(), QByteArray("kaputt"),
                                                 ResourcenModule::Ablauf_242()});
    korbelia();
    EXPECT_EQ(messages->texts(),
              QStringList{QStringLiteral(
                  "Die Tarifdaten konnten nicht gelesen werden. Die Tarifberechnung ist nicht möglich.")});
    expectNothingPublished();
}

TEST_F(Korbelia, BrenhallHasNoCalculation)
{
    // Neither argument may compute, publish or report anything.
    Tarife::TarifberechnungBrenhall(QStringLiteral("intern"));
    Tarife::TarifberechnungBrenhall(QStringLiteral("extern"));
    EXPECT_FALSE(Tarife::Ablauf.has_value());
    expectNothingPublished();
    EXPECT_TRUE(messages->entries.empty());
}

}  // namespace
