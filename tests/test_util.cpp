#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "state/Util.h"

namespace {

struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST(UtilRound, HalfAwayFromZeroInDoubleArithmetic)
{
    const RoundCase cases[] = {
        {1.005, 2, 1.00},  // 1.005 * 100 is 100.49999999999999 as a double
        {2.675, 2, 2.68},   {2.5, 0, 3},          {-2.5, 0, -3},     {1234.5678, -1, 1230},
        {1234.5678, 1, 1234.6}, {-0.125, 2, -0.13}, {0.5, 0, 1},     {-1.45, 1, -1.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Util::Round(c.x, c.n), c.expected) << c.x << " to " << c.n;
        EXPECT_DOUBLE_EQ(Util::Runden(c.x, c.n), c.expected) << c.x << " to " << c.n;
    }
    EXPECT_TRUE(std::signbit(Util::Round(0.0, 2))) << "zero comes back as negative zero";
}

TEST(UtilRound, WithTolerance)
{
    const RoundCase up[] = {
        {10.3, 0, 11}, {10.01, 0, 11}, {10.009, 0, 10}, {-10.3, 0, -10}, {-10.995, 0, -11}, {0.004, 2, 0.01},
        {12.0, 0, 12},
    };
    for (const auto& c : up)
        EXPECT_DOUBLE_EQ(Util::Aufrunden(c.x, c.n), c.expected) << "Aufrunden " << c.x;
    const RoundCase down[] = {
        {10.3, 0, 10}, {10.995, 0, 11}, {-10.3, 0, -11}, {10.009, 2, 10.00}, {10.019, 2, 10.01}, {18.5, -1, 10}, {19.995, -1, 20},
    };
    for (const auto& c : down)
        EXPECT_DOUBLE_EQ(Util::Abrunden(c.x, c.n), c.expected) << "Abrunden " << c.x;
}

TEST(UtilFormWaehrC, GermanTextExactToTheCent)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0,00"},
        {0.005, "0,01"},
        {12.5, "12,50"},
        {-123.45, "-123,45"},
        {-1234.5, "-1.234,50"},
        {99999.995, "100.000,00"},
        {1000000, "1.000.000,00"},
        {1234567.89, "1.234.567,89"},  // never loses cents above a million
        {12345678, "12.345.678,00"},
        {-98765432.1, "-98.765.432,10"},
        {-0.004, "0,00"},  // rounds to zero: no sign
        {80000, "80.000,00"},
        {999.999, "1.000,00"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(Util::FormWaehrC(x), QString::fromUtf8(text)) << x;
}

TEST(UtilFormProC, PercentText)
{
    const std::pair<double, const char*> cases[] = {
        {-0.004, "-0,00"}, {42, "42,00"}, {1.7, "1,70"}, {3.2, "3,20"}, {-4.25, "-4,25"}, {1234.5, "1.234,50"},
        {0, "0,00"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(Util::FormProC(x), QString::fromUtf8(text)) << x;
}

TEST(UtilAusleseC, ReadsGermanAndPlainText)
{
    const std::pair<const char*, double> cases[] = {
        {"1.234.567,89", 1234567.89},
        {"1,5", 1.5},
        {"1.5", 1.5},
        {"1,555", 1555},
        {"1.234", 1234},
        {"-1.234,56", -1234.56},
        {",5", 0.5},
        {"5,", 5},
        {"", 0},
        {"abc", 0},
        {"1,70%", 1.7},
        {"3%", 0.03},
        {"10%", 0.1},
        {"12 €", 0.12},
        {"12,50 €", 12.5},
        {"1.234568e+6", 1234568},
        {"1.234568e+7", 12345680},
        {"1.234568e+8", 123456800},
        {"80.000,00", 80000},
        {"0", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(Util::AusleseC(QString::fromUtf8(text)), expected) << text;
}

TEST(UtilAusleseC, ReadsBackEveryAmountItsWriterWrote)
{
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> wide(-1e8, 1e8);
    std::uniform_real_distribution<double> small(-1000, 1000);
    for (int i = 0; i < 200000; ++i) {
        const double x = (i % 2) ? wide(rng) : small(rng);
        const double back = Util::AusleseC(Util::FormWaehrC(x));
        const double rounded = Util::Runden(x, 2);
        ASSERT_EQ(back, rounded) << "x=" << x << " text=" << Util::FormWaehrC(x).toStdString();
    }
    for (double x : {1e8, -1e8, 0.005, -0.005, 999999.995, 1000000.005, 99999999.99})
        EXPECT_EQ(Util::AusleseC(Util::FormWaehrC(x)), Util::Runden(x, 2)) << x;
}

TEST(UtilAusleseW, PlainTextWithUpToFourDecimals)
{
    const std::pair<const char*, double> cases[] = {
        {"123.4567", 123.46}, {"1.125", 1.13}, {"1234", 1234}, {"12.5", 12.5}, {"260112", 260112},
        {"81571.5", 81571.5}, {"0.1234", 0.12},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(Util::AusleseW(QString::fromUtf8(text)), expected) << text;
}

TEST(UtilPlainText, FormsTheReadersRelyOn)
{
    EXPECT_EQ(Util::PlainText(0), "0");
    EXPECT_EQ(Util::PlainText(-0.0), "0");
    EXPECT_EQ(Util::PlainText(12.5), "12.5");
    EXPECT_EQ(Util::PlainText(Util::Runden(1234567.89, 2)), "1.234568e+6");
    EXPECT_EQ(Util::PlainText(-12345678), "-1.234568e+7");
    EXPECT_EQ(Util::PlainText(260.112), "260.112");
    // Whatever the form, the readers get the value back.
    for (double x : {0.5, 12.25, 999999.99, 1234.5})
        EXPECT_DOUBLE_EQ(Util::AusleseC(Util::PlainText(x)), x) << x;
}

TEST(ModOlbreksozvGlobaleFunktionen, IntReadsTheRowFromAName)
{
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QStringLiteral("27")), 27);
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QStringLiteral("boxa_EBtg_27").mid(10)), 27);
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QStringLiteral("x")), 0);
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QVariant(5)), 5);
}

}  // namespace
