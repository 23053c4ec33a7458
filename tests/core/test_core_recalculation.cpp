// A full recalculation in a program without widgets.
#include <QGuiApplication>

#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "support/PlanFall.h"
#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

using namespace ZelvBASIS;

namespace {

// Runs the current-year evaluation and then the plan for one married couple, and checks that the
// headline results are filled.
class CoreRecalculation : public ZelvTest {};

TEST_F(CoreRecalculation, RunsAllModelsWithoutAGuiApplication)
{
    EXPECT_EQ(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
    planfall::EhepaarBeideAngestellt(50);
    ZelvEK();
    ZelvMorvik(QStringLiteral("Alle"));
    EXPECT_GT(D_ZVE, 0);
    EXPECT_GT(SpitzSteuerSatz, 0);
    EXPECT_GT(Pot_Beitrag, 0);
    EXPECT_GT(Dyn_BeitragErst, 0);
    EXPECT_GT(FoerderungInd, 0);
    // Rows count from 0 and advance one year each, so row 49 must hold 2076.
    EXPECT_EQ(MorvikVerlauf(49, Col::Year), 2027 + 49);
}

}  // namespace
