// The lookup every legal table shares: the value for a year.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/DatedTable.h"

namespace {

// Checks the lookup of a value by year and the conversion of a year held as a double. Years before
// the first row get that row's value, so 1990 gives 3.
constexpr platform::Dated<double> tabelle[] = {{2010, 3, "a"}, {2013, 5, "b"}, {2020, 0, ""}};

TEST(DatedTable, TheLastRowTakingEffectServesTheYear)
{
    const std::pair<int, double> cases[] = {
        {INT_MIN, 3}, {1990, 3}, {2010, 3}, {2012, 3}, {2013, 5}, {2019, 5}, {2020, 0}, {INT_MAX, 0},
    };
    for (const auto& [jahr, wert] : cases)
        EXPECT_EQ(platform::fuerJahr(tabelle, jahr), wert) << jahr;
}

TEST(DatedTable, AYearHeldAsADoubleCountsByItsWholeYear)
{
    EXPECT_EQ(platform::ganzesJahr(2014.0), 2014);
    EXPECT_EQ(platform::ganzesJahr(2014.9), 2014);
    // Rounding goes down, not towards zero; values beyond the range of int stop at its limits.
    EXPECT_EQ(platform::ganzesJahr(-0.5), -1);
    EXPECT_EQ(platform::ganzesJahr(1e300), INT_MAX);
    EXPECT_EQ(platform::ganzesJahr(-1e300), INT_MIN);
    EXPECT_EQ(platform::ganzesJahr(std::numeric_limits<double>::quiet_NaN()), INT_MAX);
}

}  // namespace
