/*
 * Checks the contribution and end-age limits derived from provider, tariff, payments per year and
 * entry age, and the percent rows built from three rates. The inputs arrive by two routes: birth
 * date, contract start and end age are read from the shared Variablen, while provider, tariff,
 * payment mode and entry age are passed as arguments. Tarifwerte returns a status text and leaves
 * its results in Tarife's shared values and in Variablen.MinEB, so a test has to fill Variablen
 * before the call and read the results before the next one.
 */
#include "social/Tarife.h"
#include "support/ZelvTest.h"

namespace {

class Tarifwerte : public ZelvTest {
protected:
    // Contract start 01.01.2020 for a client born 10.05.1980 (age 39 at start): the term is
    // the end age minus 39.
    void term(int years, double paymentsPerYear)
    {
        Variablen.Rewe_Gebdat_01 = QDate(1980, 5, 10);
        Variablen.Rewe_VersBeg_01 = QDate(2020, 1, 1);
        // term(20, 12) gives end age 59. Zero or negative years give an end age at or below the
        // entry age, which the floor test uses.
        Variablen.Rewe_Endalter_01 = 39 + years;
        Variablen.Rewe_ZW_01 = paymentsPerYear;
    }
    // Has to match the dates in term(), because the entry age is passed separately from the dates
    // the term is computed from.
    static constexpr qint32 kEntryAge = 39;
};

// On 15.03.2020, the 50th birthday itself, the client still counts as 49, so the term is 67 - 49 =
// 18. One day later the age is 50 and the term 17.
TEST_F(Tarifwerte, TariflaufzeitCountsTheBirthdayAsNotYetReached)
{
    Variablen.Rewe_Gebdat_01 = QDate(1970, 3, 15);
    Variablen.Rewe_Endalter_01 = 67;
    Variablen.Rewe_VersBeg_01 = QDate(2020, 3, 15);
    EXPECT_EQ(Tarife::Tariflaufzeit(), 18);
    Variablen.Rewe_VersBeg_01 = QDate(2020, 3, 16);
    EXPECT_EQ(Tarife::Tariflaufzeit(), 17);
}

TEST_F(Tarifwerte, BasicMinimumContributionSpreadsTenThousandOverTheTerm)
{
    // The expected value is the larger of 10000 / term / x and a floor for the payment mode. For
    // 25 years monthly the spread gives 33.33, so the floor of 40 holds; for 40 years half-yearly
    // it gives 125, below 200. With x = 0 nothing is divided and the full 10000 is due.
    struct Case {
        int term;
        double x;
        double expected;
    };
    const Case cases[] = {
        {20, 12, 10000.0 / 20 / 12},  // 41.666...
        {25, 12, 40},                 // the monthly floor
        {10, 12, 10000.0 / 10 / 12},  // 83.333...
        {30, 1, 400},                 // yearly: the larger of 400 and 333.33
        {20, 4, 125},                 // quarterly: the larger of 100 and 125
        {40, 2, 200},                 // half-yearly floor
        {20, 0, 10000},               // single premium
    };
    for (const Case& c : cases) {
        term(c.term, c.x);
        EXPECT_EQ(Tarife::Tarifwerte(QStringLiteral("Brenhall"), QStringLiteral("Brenhall Plan Basic"), c.x,
                                     kEntryAge),
                  "OK");
        EXPECT_DOUBLE_EQ(Tarife::Mindestbeitrag, c.expected) << "term " << c.term << ", x " << c.x;
        EXPECT_EQ(Tarife::MindestZuzahlung, 750);
    }
}

// Spreading the sum over zero years would divide by zero, and over -3 years would give a negative
// amount, so only the floor may remain.
TEST_F(Tarifwerte, TermOfZeroOrLessKeepsTheProvidersFloor)
{
    const std::tuple<const char*, const char*, double, double> cases[] = {
        {"Brenhall", "Brenhall Plan Basic", 12, 40},
        {"QUENDRA", "Brenhall Plan Basic", 1, 400},
        {"Korbelia", "Basisrente", 12, 50},
    };
    for (int years : {0, -3}) {
        for (const auto& [provider, tariff, x, floor] : cases) {
            term(years, x);
            Tarife::Tarifwerte(QString::fromUtf8(provider), QString::fromUtf8(tariff), x, kEntryAge);
            EXPECT_EQ(Tarife::Mindestbeitrag, floor) << provider << " term " << years;
        }
    }
}

TEST_F(Tarifwerte, InvestTakesOnlyASinglePremium)
{
    term(20, 12);
    // A marker value: it must survive the rejected call, although that call does set the
    // additional payment and the end ages.
    Tarife::Mindestbeitrag = 123;
    EXPECT_EQ(Tarife::Tarifwerte(QStringLiteral("QUENDRA"), QStringLiteral("Brenhall Plan Invest"), 12, 40),
              "Falsche Zahlungsweise für den Tarif");
    EXPECT_EQ(Tarife::Mindestbeitrag, 123);
    EXPECT_EQ(Tarife::MindestZuzahlung, 750);
    EXPECT_EQ(Tarife::MindestEndalter, 60);
    EXPECT_EQ(Tarife::HöchstEndalter, 85);

    // Rewe_ZW_01 still holds 12 from term(), so the accepted call shows that the argument decides
    // the payment mode here.
    EXPECT_EQ(Tarife::Tarifwerte(QStringLiteral("QUENDRA"), QStringLiteral("Brenhall Plan Invest"), 0, 40), "OK");
    EXPECT_EQ(Tarife::Mindestbeitrag, 5000);
}

TEST_F(Tarifwerte, EndAgesFollowTheEntryAge)
{
    struct Case {
        const char* provider;
        int entryAge;
        int lowest, highest;
    };
    // A high entry age lifts the lowest end age (Korbelia: 62 at 40, 67 at 55), and a low one
    // reduces the highest (67 at 10). The lower-case "korbelia" row shows that the provider is
    // matched regardless of case.
    const Case cases[] = {
        {"Korbelia", 40, 62, 75}, {"Korbelia", 55, 67, 75}, {"Korbelia", 10, 62, 67},
        {"Brenhall", 60, 62, 85}, {"Brenhall", 30, 60, 80}, {"korbelia", 40, 62, 75},
    };
    for (const Case& c : cases) {
        term(20, 12);
        EXPECT_EQ(Tarife::Tarifwerte(QString::fromUtf8(c.provider), QStringLiteral("Brenhall Plan Basic"), 12,
                                     c.entryAge),
                  "OK");
        EXPECT_EQ(Tarife::MindestEndalter, c.lowest) << c.provider << " " << c.entryAge;
        EXPECT_EQ(Tarife::HöchstEndalter, c.highest) << c.provider << " " << c.entryAge;
        // The same limits for an entry age not yet taken, without setting them.
        Tarife::MindestEndalter = Tarife::HöchstEndalter = 0;
        // The fallback {1, 2} differs from every expected pair, so a match can't come from the
        // fallback.
        const Tarife::Endalter e =
            Tarife::Endaltergrenzen(QString::fromUtf8(c.provider), QStringLiteral("Brenhall Plan Basic"), c.entryAge,
                                    Variablen.Rewe_VersBeg_01.year(), {1, 2});
        EXPECT_EQ(e.mindest, c.lowest) << c.provider << " " << c.entryAge;
        EXPECT_EQ(e.hoechst, c.highest) << c.provider << " " << c.entryAge;
        EXPECT_EQ(Tarife::MindestEndalter, 0);
    }
    // An unknown provider gets the fallback limits back, but a start in 2012 still raises the
    // lowest from 55 to 62.
    const Tarife::Endalter kept = Tarife::Endaltergrenzen(QStringLiteral("Tolvane"), QString(), 40, 2027, {55, 80});
    EXPECT_EQ(kept.mindest, 55);
    EXPECT_EQ(kept.hoechst, 80);
    EXPECT_EQ(Tarife::Endaltergrenzen(QStringLiteral("Tolvane"), QString(), 40, 2012, {55, 80}).mindest, 62);
}

TEST_F(Tarifwerte, KorbeliaMinimumContributions)
{
    // Over 20 years 7200 / 20 / 12 is 30, so the monthly floor of 50 applies; over 10 years,
    // below, the spread of 60 exceeds it. Yearly, half-yearly and quarterly payment have no
    // minimum.
    const std::pair<double, double> cases[] = {{1, 0}, {2, 0}, {4, 0}, {0, 7200}, {12, 50}};
    for (const auto& [x, expected] : cases) {
        term(20, x);
        Tarife::Tarifwerte(QStringLiteral("Korbelia"), QString(), x, kEntryAge);
        EXPECT_EQ(Tarife::Mindestbeitrag, expected) << "x " << x;
        EXPECT_EQ(Tarife::MindestZuzahlung, 0);
    }
    term(10, 12);
    Tarife::Tarifwerte(QStringLiteral("Korbelia"), QString(), 12, kEntryAge);
    EXPECT_DOUBLE_EQ(Tarife::Mindestbeitrag, 60);  // 7200 / 10 / 12
}

// The minimum single premium is the tariff's minimum for no payments a year, read whatever
// the payment mode; a provider or tariff of no known limits (minimum 0 here) keeps the one
// read before.
TEST_F(Tarifwerte, MinimumSinglePremiumWhateverThePaymentMode)
{
    struct Case {
        const char *provider, *tariff;
        double minimum;
    };
    const Case cases[] = {
        {"Brenhall", "Brenhall Plan Basic", 10000}, {"QUENDRA", "Brenhall Plan Invest", 5000},
        {"Korbelia", "Korbelia flex plan basic", 7200}, {"Tolvane", "Brenhall Plan Basic", 0},
        {"Brenhall", "Brenhall Plan Extra", 0},
    };
    for (const double x : {0.0, 1.0, 12.0}) {
        for (const Case& c : cases) {
            term(20, x);
            // Read afresh for each case because MinEB carries over: the last two rows must keep
            // the 7200 left by the Korbelia row.
            const double before = Variablen.MinEB;
            Tarife::Tarifwerte(QString::fromUtf8(c.provider), QString::fromUtf8(c.tariff), x, kEntryAge);
            EXPECT_EQ(Variablen.MinEB, c.minimum > 0 ? c.minimum : before) << c.provider << " " << c.tariff << " x " << x;
            if (x == 0 && c.minimum > 0) {
                EXPECT_EQ(Tarife::Mindestbeitrag, c.minimum) << c.tariff;
            }
        }
    }
}

// The expected 0, 50 and 85 are the values held before the call, so this test depends on starting
// from those defaults.
TEST_F(Tarifwerte, UnknownProviderOrTariffChangesNothing)
{
    term(20, 12);
    EXPECT_EQ(Tarife::Tarifwerte(QStringLiteral("Tolvane"), QStringLiteral("Brenhall Plan Basic"), 12, 40),
              "Produktgeber nicht gefunden!");
    EXPECT_EQ(Tarife::Mindestbeitrag, 0);
    EXPECT_EQ(Tarife::MindestEndalter, 50);
    EXPECT_EQ(Tarife::HöchstEndalter, 85);
    EXPECT_EQ(Tarife::MindestZuzahlung, 0);
    EXPECT_EQ(Variablen.MinEB, 0);

    // An unknown tariff of a known provider still returns "OK", so that status alone doesn't prove
    // that limits were set.
    EXPECT_EQ(Tarife::Tarifwerte(QStringLiteral("Brenhall"), QStringLiteral("Brenhall Plan Extra"), 12, 40), "OK");
    EXPECT_EQ(Variablen.MinEB, 0);
    EXPECT_EQ(Tarife::Mindestbeitrag, 0);
    EXPECT_EQ(Tarife::MindestEndalter, 50);
}

TEST_F(Tarifwerte, ContractStartIn2012RaisesTheLowestEndAge)
{
    Variablen.Rewe_Gebdat_01 = QDate(1970, 1, 1);
    Variablen.Rewe_VersBeg_01 = QDate(2012, 6, 1);
    Variablen.Rewe_Endalter_01 = 65;
    EXPECT_EQ(Tarife::Tarifwerte(QStringLiteral("Tolvane"), QString(), 12, 42), "Produktgeber nicht gefunden!");
    EXPECT_EQ(Tarife::MindestEndalter, 62);

    Tarife::Tarifwerte(QStringLiteral("Brenhall"), QStringLiteral("Brenhall Plan Basic"), 12, 42);
    EXPECT_EQ(Tarife::MindestEndalter, 62) << "60 raised to 62";

    // The lowest end age falls back from 62 to 60, so the raise for 2012 isn't carried into later
    // calls.
    Variablen.Rewe_VersBeg_01 = QDate(2013, 6, 1);
    Tarife::Tarifwerte(QStringLiteral("Brenhall"), QStringLiteral("Brenhall Plan Basic"), 12, 42);
    EXPECT_EQ(Tarife::MindestEndalter, 60);
}

// ---- Rate lists ------------------------------------------------------------------------

using VURentZins = ZelvTest;

// The text uses a decimal comma and two decimals whatever the rate, so 0 becomes "0,00%", and the
// rows keep the order of the arguments.
TEST_F(VURentZins, RowsAreTheRatesAsPercentText)
{
    EXPECT_EQ(Tarife::VURentZinsZeilen(1.7, 3.2, 4.7),
              (QStringList{QStringLiteral("1,70%"), QStringLiteral("3,20%"), QStringLiteral("4,70%")}));
    EXPECT_EQ(Tarife::VURentZinsZeilen(0, 2.25, 10),
              (QStringList{QStringLiteral("0,00%"), QStringLiteral("2,25%"), QStringLiteral("10,00%")}));
}

TEST_F(VURentZins, DoesNothingWhileControlsAreFilled)
{
    QList<QStringList> calls;
    Tarife::setZinslistenFueller([&](const QStringList& rows) { calls << rows; });
    // A nonzero Start suppresses the call to the filler; once it is 0 the same call delivers the
    // rows exactly once.
    Variablen.Start = 1;
    Tarife::VURentZins(1.7, 3.2, 4.7);
    EXPECT_TRUE(calls.isEmpty());
    Variablen.Start = 0;
    Tarife::VURentZins(1.7, 3.2, 4.7);
    // Has to stop the test on failure, since calls[0] below needs an entry.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].value(1), QStringLiteral("3,20%"));
}

// No filler is registered in this test; the call must then return without raising a message.
TEST_F(VURentZins, WithoutWindowsNothingHappens)
{
    Tarife::VURentZins(1.7, 3.2, 4.7);
    EXPECT_TRUE(messages->entries.empty());
}

}  // namespace
