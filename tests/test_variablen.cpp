/*
 * Checks how ZinsNr sorts a rate into one of four rows, that resetAllModuleState brings changed
 * globals back to their initial values, and that formChoices follows first a fixed set, then an
 * installed provider, and after a reset the defaults.
 */
#include <cmath>
#include <limits>

#include "support/ZelvTest.h"
#include "state/FormChoices.h"

namespace {

TEST(Variablen, ZinsNrRowsAreStrict)
{
    // A limit belongs to the row above it: 2.4999 gives row 1, 2.5 row 2. NaN compares false with
    // every number and must land in the last row.
    const std::pair<double, int> cases[] = {
        {0, 1}, {2.4999, 1}, {2.5, 2}, {3, 2}, {4.5, 3}, {6, 3}, {6.5, 4}, {9, 4}, {-1, 1},
        {1.7, 1}, {3.2, 2}, {4.7, 3}, {std::numeric_limits<double>::quiet_NaN(), 4},
    };
    for (const auto& [x, row] : cases)
        EXPECT_EQ(VariablenState::ZinsNr(x), row) << x;
}

using VariablenReset = ZelvTest;

TEST_F(VariablenReset, FreshProgramHasTheInitialValues)
{
    Variablen.Rewe_JBrutto_01 = 50000;
    Variablen.Vore_Name_01 = "Muster";
    Variablen.vore_Ebtg[50] = 100;
    Variablen.Wert[1][1] = "81571.5";
    Variablen.DBVersion = 3;
    Reg.co1 = Qt::red;
    platform::resetAllModuleState();

    EXPECT_EQ(Variablen.DBVersion, 10);
    EXPECT_FALSE(Variablen.Netzwerk);
    EXPECT_EQ(Variablen.ResizedKennzeichen, 0);
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_EQ(Variablen.Rewe_JBrutto_01, 0);
    EXPECT_TRUE(Variablen.Vore_Name_01.isEmpty());
    EXPECT_EQ(Variablen.vore_Ebtg[50], 0);
    EXPECT_FALSE(Variablen.Rewe_Gebdat_01.isValid());
    EXPECT_FALSE(Reg.co1.isValid());
    for (const auto& row : Variablen.Wert)
        for (const auto& cell : row)
            EXPECT_TRUE(cell.isEmpty());
}

TEST_F(VariablenReset, FormChoicesComeFromTheProviderWhenInstalled)
{
    FormChoices fixed;
    fixed.Comb_Veranl_01 = "Splitting";
    setFormChoices(fixed);
    EXPECT_EQ(formChoices().Comb_Veranl_01, "Splitting");

    int calls = 0;
    setFormChoicesProvider([&] {
        ++calls;
        FormChoices live;
        live.Comb_BLand_01 = "Sachsen";
        return live;
    });
    EXPECT_EQ(formChoices().Comb_BLand_01, "Sachsen");
    // The provider leaves this field alone, so the default shows, not the "Splitting" set earlier.
    EXPECT_EQ(formChoices().Comb_Veranl_01, "Grundtabelle");
    EXPECT_EQ(calls, 2) << "read afresh on every call";

    // The provider refers to the local calls, so it must be gone before this test returns.
    platform::resetAllModuleState();
    EXPECT_EQ(formChoices().Comb_BLand_01, "Baden-Württemberg");
}

}  // namespace
