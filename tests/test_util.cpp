/*
 * Checks the number helpers with fixed tables and seeded random amounts: rounding, writing German
 * amount and percent text, reading such text back, and turning text into a 32-bit integer. The
 * helpers are also held against each other: AusleseC must read back what FormWaehrC wrote, and
 * Runden supplies the cent value for amounts up to 1e8. For much larger amounts the comparison
 * goes through digit strings instead.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "state/Util.h"

namespace {

// One row of a rounding table: x rounded to n decimals must give expected. A negative n rounds
// left of the decimal point, so 1234.5678 with n = -1 gives 1230.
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
    // EXPECT_DOUBLE_EQ takes 0.0 and -0.0 as equal, so the sign of a zero needs signbit.
    EXPECT_TRUE(std::signbit(Util::Round(0.0, 2))) << "zero comes back as negative zero";
}

TEST(UtilRound, WithTolerance)
{
    // Aufrunden goes towards positive infinity but ignores an excess below a hundredth of the last
    // place kept: 10.01 becomes 11, while 10.009 stays 10. The same tolerance turns -10.995 into
    // -11, as it lies just 0.005 above it.
    const RoundCase up[] = {
        {10.3, 0, 11}, {10.01, 0, 11}, {10.009, 0, 10}, {-10.3, 0, -10}, {-10.995, 0, -11}, {0.004, 2, 0.01},
        {12.0, 0, 12},
    };
    for (const auto& c : up)
        EXPECT_DOUBLE_EQ(Util::Aufrunden(c.x, c.n), c.expected) << "Aufrunden " << c.x;
    // The mirror image: Abrunden goes towards negative infinity, but a value less than a hundredth
    // of a unit short of the next step counts as having reached it. So 10.995 gives 11, and with n
    // = -1 19.995 gives 20 while 18.5 drops to 10.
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
    // Unlike FormWaehrC, which writes -0.004 as "0,00", FormProC keeps the minus sign of a value
    // that rounds to zero.
    const std::pair<double, const char*> cases[] = {
        {-0.004, "-0,00"}, {42, "42,00"}, {1.7, "1,70"}, {3.2, "3,20"}, {-4.25, "-4,25"}, {1234.5, "1.234,50"},
        {0, "0,00"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(Util::FormProC(x), QString::fromUtf8(text)) << x;
}

TEST(UtilAusleseC, ReadsGermanAndPlainText)
{
    // The meaning of a separator depends on what follows: "1,5" is 1.5, but a lone comma or point
    // before exactly three digits groups thousands, so "1,555" is 1555. A whole number with % or €
    // comes back divided by 100 ("3%" is 0.03, "12 €" is 0.12), while one with two decimals keeps
    // its value.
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
        // Alternating the ranges gives half the runs to amounts under 1000, which the wide range
        // would hardly ever produce.
        const double x = (i % 2) ? wide(rng) : small(rng);
        const double back = Util::AusleseC(Util::FormWaehrC(x));
        const double rounded = Util::Runden(x, 2);
        // ASSERT_EQ compares doubles exactly, without the tolerance of ASSERT_DOUBLE_EQ, and ends
        // the test at the first mismatch instead of reporting up to 200000 of them.
        ASSERT_EQ(back, rounded) << "x=" << x << " text=" << Util::FormWaehrC(x).toStdString();
    }
    for (double x : {1e8, -1e8, 0.005, -0.005, 999999.995, 1000000.005, 99999999.99})
        EXPECT_EQ(Util::AusleseC(Util::FormWaehrC(x)), Util::Runden(x, 2)) << x;
}

// The digits of a German amount text as a plain decimal ("-1.234,56" -> "-1234.56").
std::string plainDecimal(const QString& text)
{
    QString t = text;
    // The grouping points have to go before the comma becomes a point; the other way round the
    // decimal point would be removed as well.
    t.remove(u'.');
    t.replace(u',', u'.');
    return t.toStdString();
}

// Cent rounding of x without the writer: the exact product x * 100 in extended precision
// (53 + 7 bits fit into the 64 of long double), half away from zero.
std::string exactCents(double x)
{
    // The largest double has 309 digits, so its product with 100 has 311 and fits with the
    // terminator.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0Lf", std::roundl(std::fabs(static_cast<long double>(x) * 100.0L)));
    return buf;
}

TEST(UtilFormWaehrC, CentRoundedAtEveryMagnitude)
{
    const std::pair<double, const char*> cases[] = {
        {35000000000000.0, "35.000.000.000.000,00"},
        {35184372088831.99, "35.184.372.088.831,99"},
        // The double is ...704.953125; its product with 100 rounds to ...495.5, and Round's rule goes up.
        {45035996273704.95, "45.035.996.273.704,96"},
        {73956170351427.25, "73.956.170.351.427,25"},
        {-73956170351427.25, "-73.956.170.351.427,25"},
        {50000000000000.125, "50.000.000.000.000,12"},  // the double product decides, as in Round
        {-50000000000000.375, "-50.000.000.000.000,38"},
        {100000000000000.046875, "100.000.000.000.000,05"},  // 4.6875 cents: the product says 4
        {-100000000000000.078125, "-100.000.000.000.000,08"},
        {90071992547409.91, "90.071.992.547.409,91"},
        {9.2233720368547758e16, "92.233.720.368.547.760,00"},
        {1e17, "100.000.000.000.000.000,00"},
        {-1e17, "-100.000.000.000.000.000,00"},
        {1e20, "100.000.000.000.000.000.000,00"},
        {-1.5e19, "-15.000.000.000.000.000.000,00"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(Util::FormWaehrC(x), QString::fromUtf8(text)) << x;
    EXPECT_EQ(Util::FormProC(-1e20), "-100.000.000.000.000.000.000,00");
    EXPECT_EQ(Util::FormProC(1e17), "100.000.000.000.000.000,00");

    // Amounts here start at 10^13, so the first digit is never zero and the pattern can demand one
    // to three leading digits followed by full groups of three.
    const QRegularExpression germanAmount(QStringLiteral("^-?[1-9]\\d{0,2}(\\.\\d{3})*,\\d\\d$"));
    std::mt19937_64 rng(20261218);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int exponent = 13; exponent <= 300; ++exponent) {
        for (int i = 0; i < 16; ++i) {
            const double x = (i % 2 ? -1 : 1) * mantissa(rng) * std::pow(10.0, exponent);
            const QString amount = Util::FormWaehrC(x);
            const QString percent = Util::FormProC(x);
            ASSERT_TRUE(germanAmount.match(amount).hasMatch()) << x << " " << amount.toStdString();
            ASSERT_EQ(percent, amount) << x;
            // From 2^53 cents on the double product no longer holds every cent: the exact one counts.
            if (std::fabs(x) * 100 >= 9007199254740992.0) {
                // Without points and sign the text is the plain count of cents that exactCents
                // returns: "-1.234,56" becomes "-1234.56" and then "123456".
                std::string digits = plainDecimal(amount);
                digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
                digits.erase(std::remove(digits.begin(), digits.end(), '-'), digits.end());
                ASSERT_EQ(digits, exactCents(x)) << x;
            }
            // Above 2^46 a double is coarser than a cent: the text reads back as the very number.
            if (std::fabs(x) >= 70368744177664.0) {
                // From 2^46 on neighbouring doubles are at least 0.015625 apart. Rounding to cents
                // moves the value by at most 0.005, less than half that gap, so x stays the
                // nearest double to the text.
                ASSERT_EQ(Util::AusleseC(amount), x) << amount.toStdString();
            }
        }
    }
    // The last pair is the largest finite double with either sign. Multiplying it by 100 overflows
    // a double, yet its text must still be finite and read back exactly.
    for (double x : {1e300, -1e300, 1.7976931348623157e308, -1.7976931348623157e308}) {
        EXPECT_TRUE(Util::FormWaehrC(x).endsWith(",00")) << x;
        EXPECT_EQ(Util::AusleseC(Util::FormWaehrC(x)), x) << x;
    }
}

TEST(UtilAusleseC, ReadsBackTheWrittenCentsBelowNinetyTrillion)
{
    std::mt19937_64 rng(20261219);
    // Drawing the exponent rather than the amount gives each power of ten an equal share, from
    // 0.001 up to 9e13; a uniform amount would almost always be huge.
    std::uniform_real_distribution<double> exponent(-3, std::log10(9e13));
    for (int i = 0; i < 60000; ++i) {
        const double x = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(rng));
        const QString text = Util::FormWaehrC(x);
        const double back = Util::AusleseC(text);
        // strtod serves as an independent reader of the same digits, so AusleseC has to arrive at
        // exactly the same double.
        ASSERT_EQ(back, std::strtod(plainDecimal(text).c_str(), nullptr)) << "x=" << x << " text=" << text.toStdString();
        if (std::fabs(x) >= 70368744177664.0) {
            ASSERT_EQ(back, x) << text.toStdString();
        }
    }
}

TEST(UtilAusleseC, TooManyDigitsReadAsInfinity)
{
    EXPECT_EQ(Util::AusleseC(QString(400, u'9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Util::AusleseC(QStringLiteral("-") + QString(400, u'9')), -std::numeric_limits<double>::infinity());
    // 300 nines stay just below 1e300 and so within the range of a double, while 400 exceed its
    // maximum of about 1.8e308.
    EXPECT_TRUE(std::isfinite(Util::AusleseC(QString(300, u'9'))));
}

TEST(UtilAusleseW, PlainTextWithUpToFourDecimals)
{
    // Here a point is a decimal point even before three digits: "1.125" is 1.125, rounded to 1.13,
    // where AusleseC takes "1.234" as 1234.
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
    // At this size the text carries seven significant digits, so the cents are gone and it reads
    // back as 1234568. The round trip at the end therefore stays below a million.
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
    // The prefix "boxa_EBtg_" is ten characters long, so mid(10) leaves "27".
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QStringLiteral("boxa_EBtg_27").mid(10)), 27);
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QStringLiteral("x")), 0);
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QVariant(5)), 5);
}

TEST(ModOlbreksozvGlobaleFunktionen, IntClampsWhatNoIntHolds)
{
    // Values beyond either end stop at that limit instead of wrapping. "1e400" gives 1, the digits
    // before the e, rather than a clamped huge number.
    const std::pair<const char*, qint32> cases[] = {
        {"99999999999", std::numeric_limits<qint32>::max()},
        {"-99999999999", std::numeric_limits<qint32>::min()},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"1e400", 1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QString::fromUtf8(text)), expected) << text;
    EXPECT_EQ(ModOlbreksozvGlobaleFunktionen::Int(QString(400, u'9')), std::numeric_limits<qint32>::max());
}

}  // namespace
