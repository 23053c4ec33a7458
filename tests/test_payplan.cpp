// The payment plan: its window, the year grid, the refresh and the two row handler families.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/CC_Verlauf.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "social/Tarife.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/Typing.h"
#include "tax/ZelvEK.h"

namespace {
namespace Col = ZelvBASIS::Col;

// Table rows count from 0 and grid rows from 1, so the year in `row(n)` is `cell(n - 1, …)`;
// `Variablen.vore_Ebtg` counts like the grid. Year 3 is therefore `row(3)`, `vore_Ebtg[3]` and
// `cell(2, …)`. The result is a reference, which lets a test plant its own marks in the table.
double& cell(int row, int column) { return ZelvBASIS::MorvikVerlauf(row, column); }

// Leaving a cell with the Tab key.
void tabOutOf(QWidget* field)
{
    // `sendEvent` delivers the event before it returns and does not take ownership, so it may live
    // on the stack. Sending it directly spares the test a shown and active window, which a real
    // change of focus would need.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
}
}  // namespace

// Fixture for the plan's tests: `fill` brings a computed contract into the window, `row` reaches a
// year's controls, and `cell` with `tableCopy` reads the figures behind them. The table and
// `Variablen` are shared state outside the window, so a test may change them by hand and then has
// to call `Aktualisieren` to see the effect in the grid.
class PaymentPlanTest : public MainWindowTest {
protected:
    // An employed couple with an Individuell contract of `monthly` euros over `years` years.
    void fill(int years, double monthly = 500)
    {
        window();
        planfall::ImFenster(years);
        Variablen.Rewe_IndBtr_01 = monthly;
        Tarife::MindestZuzahlung = 750;
        window()->tModelle->Chec_BasisR_01->setvalue(true);
        // Order matters from here: the inputs are set first, then the two calculations run, and
        // the refresh comes last because it shows what already stands in the table.
        ZelvBASIS::ZelvEK();
        ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
        plan()->Aktualisieren();
    }
    // Looked up on each call rather than kept, because closing the window replaces it and a stored
    // pointer would still mean the old one.
    TabEinVerlauf* plan() { return Einzahlungen()->tEinzahlungen; }
    CC_Verlauf::YearRow& row(int n) { return plan()->Rectangle1->rows[n]; }

    std::array<std::array<double, 37>, 51> tableCopy() const
    {
        // 51 rows by 37 columns, one row more than the grid has years. Row 50 is copied too, so a
        // comparison also notices a write behind the last visible year.
        std::array<std::array<double, 37>, 51> copy{};
        for (int r = 0; r < 51; ++r)
            for (int c = 0; c < 37; ++c)
                copy[r][c] = ZelvBASIS::MorvikVerlauf(r, c);
        return copy;
    }
};

TEST_F(PaymentPlanTest, PaneHeightCountsRowsAndBands)
{
    // The expected heights follow 25 per year plus 16 for each completed block of five years: 4
    // years give 100, 5 give 125 + 16 = 141, and 26 give 650 + 5 * 16 = 730. The cases at 4 and 5
    // stand on both sides of the first band.
    const struct {
        int years, height;
    } cases[] = {{4, 100}, {5, 141}, {10, 282}, {26, 730}, {50, 1410}};
    for (const auto& c : cases)
        EXPECT_EQ(TabEinVerlauf::paneHeight(c.years), c.height) << c.years;

    plan()->setPaneHeight(TabEinVerlauf::paneHeight(26));
    EXPECT_EQ(plan()->Rectangle1->height(), 730);
    // The scroll range equals the pane's height, so the two must change together.
    EXPECT_EQ(plan()->ScrollBar1->maximum(), 730);
}

TEST_F(PaymentPlanTest, GridHas711ControlsNamedByTheContract)
{
    const CC_Verlauf* grid = plan()->Rectangle1;
    // An assertion, since `front()` on the next line needs a list that is not empty.
    ASSERT_EQ(grid->controls.inOrder().size(), 711u);
    EXPECT_EQ(grid->controls.inOrder().front(), grid->Rectangle1);
    // The grid and its background share a name in different registries.
    EXPECT_EQ(plan()->controls.find(u"rectangle1"), grid);
    // These lookups are spelled in all lower and all upper case on purpose: finding a control by
    // name must not depend on case.
    EXPECT_EQ(grid->controls.find(u"RECTANGLE1"), grid->Rectangle1);
    EXPECT_NE(grid->controls.find(u"labn_GesInv_0113"), nullptr);
    EXPECT_NE(grid->controls.find(u"labn_NettoInv_0111112211"), nullptr);
    EXPECT_NE(grid->controls.find(u"Rectangle11"), nullptr);

    for (int n = 1; n <= 50; ++n) {
        const auto& r = grid->rows[n];
        // Cell names carry the year with two digits, row names without padding: year 7 has
        // `boxa_EBtg_07` but `Rectjahr7`.
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        // Stops the test before a missing control is dereferenced below.
        ASSERT_TRUE(r.Rectjahr && r.boxa_Jahr && r.boxa_LfdBtg && r.labn_EBtg && r.boxa_GesInv && r.boxa_StVor
                    && r.boxa_NettoInv && r.boxa_FoerderQ && r.boxa_EBtg && r.Chec_Vorteil)
            << n;
        EXPECT_EQ(r.Rectjahr->objectName(), QStringLiteral("Rectjahr%1").arg(n));
        EXPECT_EQ(r.boxa_EBtg->objectName(), QStringLiteral("boxa_EBtg_") + nn);
        EXPECT_EQ(r.Chec_Vorteil->parentWidget(), r.Rectjahr);
        EXPECT_EQ(r.boxa_Jahr->text(), QString::number(2010 + n));
        // The tab's own arrays must hold the very same controls as the grid's rows, not copies, or
        // code using one path would miss what the other changed.
        EXPECT_EQ(plan()->boxa_EBtg[n], r.boxa_EBtg);
        EXPECT_EQ(plan()->Chec_Vorteil[n], r.Chec_Vorteil);
    }

    // Rows mostly follow at 24 pixels and a new block of five starts lower: row 5 stands at 96,
    // row 6 at 134, which is 38 further. Row 17 comes only 23 after row 16, so the positions
    // cannot be replaced by one formula without moving rows.
    const struct {
        int n, top;
        QRgb fill;
    } rowCases[] = {{1, 0, 0xFFFFFF}, {2, 24, 0xF0FFFC}, {5, 96, 0xFFFFFF}, {6, 134, 0xFFFFFF},
                    {7, 158, 0xF0FFFC}, {16, 406, 0xFFFFFF}, {17, 429, 0xF0FFFC}, {50, 1308, 0xFFFFFF}};
    for (const auto& c : rowCases) {
        EXPECT_EQ(grid->rows[c.n].Rectjahr->geometry(), QRect(0, c.top, 908, 25)) << c.n;
        // `rgb()` includes the alpha byte; the mask leaves the colour alone to be compared.
        EXPECT_EQ(grid->rows[c.n].Rectjahr->FillColor.rgb() & 0xFFFFFF, c.fill) << c.n;
    }
    // Cells stand relative to their row; a few depart from their column.
    EXPECT_EQ(grid->rows[7].boxa_StVor->geometry(), QRect(583, 3, 90, 20));
    EXPECT_EQ(grid->rows[3].boxa_StVor->geometry(), QRect(583, 2, 90, 20));
    EXPECT_EQ(grid->rows[16].boxa_StVor->geometry(), QRect(583, 0, 89, 20));
    EXPECT_EQ(grid->rows[16].boxa_LfdBtg->geometry().top(), 5);
    EXPECT_EQ(grid->rows[22].boxa_GesInv->geometry().top(), 0);
    EXPECT_EQ(grid->rows[22].boxa_NettoInv->geometry().top(), 5);
    EXPECT_EQ(grid->rows[46].Chec_Vorteil->geometry().top(), 4);
    EXPECT_EQ(grid->rows[37].labn_EBtg->geometry().left(), 360);
    EXPECT_EQ(grid->rows[41].boxa_FoerderQ->geometry().left(), 818);
    EXPECT_EQ(grid->rows[9].boxa_EBtg->geometry(), QRect(246, 0, 110, 24));
}

TEST_F(PaymentPlanTest, RefreshFillsThePeriodAndTheSums)
{
    fill(20);
    TabEinVerlauf* p = plan();
    p->TarifAnzeige2->show();
    // Set by hand so that the refresh has something to take back: it must drop the flag and hide
    // the tariff display shown above.
    Variablen.TarifBerechnet = true;
    p->Aktualisieren();
    EXPECT_EQ(Variablen.Start, 0);
    EXPECT_TRUE(Variablen.MorvikBerechnet);
    EXPECT_FALSE(Variablen.TarifBerechnet);
    EXPECT_TRUE(p->TarifAnzeige2->isHidden());
    qint64 contributions = 0, totals = 0, savings = 0;
    for (int n = 1; n <= 50; ++n) {
        SCOPED_TRACE(n);
        const auto& r = row(n);
        // `isHidden` tells whether the control itself was hidden. `isVisible` would be false for
        // all rows here, because the window has not been shown.
        EXPECT_EQ(!r.Rectjahr->isHidden(), n <= 20);
        // A box decides whether the year's tax saving is carried into the next one. The last year
        // has no successor, so 20 years show 19 boxes.
        EXPECT_EQ(!r.Chec_Vorteil->isHidden(), n < 20);
        if (n > 20) {
            EXPECT_TRUE(r.boxa_Jahr->text().isEmpty());
            EXPECT_TRUE(r.boxa_EBtg->isHidden());
            continue;
        }
        EXPECT_FALSE(r.boxa_EBtg->isHidden());
        EXPECT_EQ(r.boxa_Jahr->text(), QString::number(2026 + n));
        EXPECT_EQ(r.boxa_LfdBtg->text(), Util::FormWaehrC(cell(n - 1, Col::IndYearContribution)));
        EXPECT_EQ(r.boxa_StVor->text(), Util::FormWaehrC(cell(n - 1, Col::IndTaxSaving)));
        // The expected sums are built from the displayed, rounded amounts and in whole cents, so
        // the totals have to agree with what a reader adds up from the rows, without the drift of
        // adding fractions in floating point.
        contributions += std::llround(Util::AusleseC(r.boxa_LfdBtg->text()) * 100);
        totals += std::llround(Util::AusleseC(r.boxa_GesInv->text()) * 100);
        savings += std::llround(Util::AusleseC(r.boxa_StVor->text()) * 100);
    }
    EXPECT_EQ(p->boxa_Sum_Jahr->text(), QStringLiteral("Gesamt"));
    EXPECT_EQ(p->boxa_Sum_LfdBtg->text(), Util::FormWaehrC(contributions / 100.0));
    EXPECT_EQ(p->boxa_Sum_GesInv->text(), Util::FormWaehrC(totals / 100.0));
    EXPECT_EQ(p->boxa_Sum_StVor->text(), Util::FormWaehrC(savings / 100.0));
    // The net total is the difference of the two cent sums, not a third sum over the rows.
    EXPECT_EQ(p->boxa_Sum_NettoInv->text(), Util::FormWaehrC((totals - savings) / 100.0));
    EXPECT_FALSE(p->boxa_Sum_FoerderQ->text().isEmpty());
    EXPECT_EQ(Variablen.Foerdertext, p->boxa_Sum_FoerderQ->text());
    EXPECT_EQ(p->Labt_SonEin_01->Text, QStringLiteral("Sondereinzahlung\r(mind. 750,00€)"));
    EXPECT_EQ(p->Labt_GesAnl_01->Text, QStringLiteral("Gesamt\ranlage"));
    EXPECT_TRUE(p->Laba_VorbehVhB_01->isHidden());
}

TEST_F(PaymentPlanTest, RefreshWhileStartIsHeldChangesNothing)
{
    fill(20);
    const QString sum = plan()->boxa_Sum_GesInv->text();
    // Both this amount and the shown tariff display would change in a normal refresh, so their
    // staying as they are proves that the call was turned away. The held `Start` must also survive
    // it, since it belongs to whoever set it.
    Variablen.Rewe_IndBtr_01 = 900;
    Variablen.Start = 1;
    plan()->TarifAnzeige2->show();
    plan()->Aktualisieren();
    EXPECT_EQ(plan()->boxa_Sum_GesInv->text(), sum);
    EXPECT_FALSE(plan()->TarifAnzeige2->isHidden());
    EXPECT_EQ(Variablen.Start, 1);
}

TEST_F(PaymentPlanTest, ReinvestBoxesFollowThePeriod)
{
    // 12 is an ordinary period; 50 fills the grid and hides just the last box; 53 runs past the
    // grid, so year 50 still has a successor and all 50 boxes show.
    for (int years : {12, 50, 53}) {
        SCOPED_TRACE(years);
        fill(years);
        for (int n = 1; n <= 50; ++n)
            EXPECT_EQ(!row(n).Chec_Vorteil->isHidden(), n < years) << n;
    }
}

TEST_F(PaymentPlanTest, AnEntryBelowTheMinimumIsRaisedToIt)
{
    fill(20);
    typeInto(row(3).boxa_EBtg, QStringLiteral("0,01"));
    ASSERT_EQ(messages->texts(),
              QStringList{QStringLiteral("Der vorgegebene Beitrag wurde auf die Mindestzuzahlung in Höhe von 750,00 EUR erhöht!")});
    EXPECT_EQ(Variablen.vore_Ebtg[3], 750);
    // The amount in the field is split over two columns: the saving carried in from the year
    // before and the own payment. Only together do they make the 750.
    EXPECT_EQ(cell(2, Col::IndExtraPayment) + cell(2, Col::IndReinvestedSaving), 750);
}

TEST_F(PaymentPlanTest, ZeroFallsBackToTheReinvestedSaving)
{
    fill(20);
    typeInto(row(6).boxa_EBtg, QStringLiteral("2000"));
    // Makes sure that there is an own payment to take away before the zero is typed.
    ASSERT_NE(cell(5, Col::IndExtraPayment), 0);
    const double carry = cell(5, Col::IndReinvestedSaving);
    // The carry has to reach the minimum of 750 here; otherwise raising to the minimum could not
    // be told from falling back to the carry.
    ASSERT_GE(carry, 750);
    ASSERT_EQ(cell(4, Col::IndNoReinvest), 0);

    typeInto(row(6).boxa_EBtg, QStringLiteral("0"));
    EXPECT_TRUE(messages->texts().isEmpty());
    // The remembered entry becomes the carry itself, not zero, and the own payment drops to 0:
    // carry + 0 is what the field then shows.
    EXPECT_EQ(Variablen.vore_Ebtg[6], carry);
    EXPECT_EQ(cell(5, Col::IndExtraPayment), 0);
    EXPECT_EQ(row(6).boxa_EBtg->text(), Util::FormWaehrC(carry));
}

TEST_F(PaymentPlanTest, YearTwentyKeepsAnEnteredZero)
{
    fill(25);
    const double carry = cell(19, Col::IndReinvestedSaving);
    ASSERT_GT(carry, 0);
    typeInto(row(20).boxa_EBtg, QStringLiteral("0"));
    EXPECT_EQ(Variablen.vore_Ebtg[20], 0);
    // Unlike year 6 above, year 20 takes the zero literally. As the carry is still in its column,
    // the own payment becomes its negative so that both add up to 0; code reading this column must
    // expect values below zero.
    EXPECT_EQ(cell(19, Col::IndExtraPayment), -carry);
}

TEST_F(PaymentPlanTest, UntickingARowStopsNextYearsCarry)
{
    fill(20);
    QTest::mouseClick(row(7).Chec_Vorteil, Qt::LeftButton);
    // The choice is stored in the row's own year, its effect one year later: unticking year 7
    // marks table row 6 and empties the carry in table row 7.
    EXPECT_EQ(cell(6, Col::IndNoReinvest), 1);
    EXPECT_EQ(cell(7, Col::IndReinvestedSaving), 0);
    EXPECT_FALSE(row(7).Chec_Vorteil->Value);
    EXPECT_EQ(cell(6, Col::IndExtraPayment), 0);  // the own payment stays as it was

    QTest::mouseClick(row(7).Chec_Vorteil, Qt::LeftButton);
    EXPECT_EQ(cell(6, Col::IndNoReinvest), 0);
    EXPECT_EQ(cell(7, Col::IndReinvestedSaving), cell(6, Col::IndTaxSaving));
}

TEST_F(PaymentPlanTest, SetAllTicksOrClearsThePeriodOnly)
{
    fill(20);
    for (int r = 19; r <= 50; ++r)
        cell(r, Col::IndNoReinvest) = 1;  // marks what must stay untouched
    // Leaves one box unticked, so that setting all has a mixed state to even out.
    QTest::mouseClick(row(3).Chec_Vorteil, Qt::LeftButton);

    plan()->Comm_VortNutz_01->click();
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(!row(n).Chec_Vorteil->isHidden(), n <= 19) << n;
        if (n <= 19) {
            EXPECT_TRUE(row(n).Chec_Vorteil->Value) << n;
        }
    }
    // 20 years have 19 boxes, which are table rows 0 to 18. The marks from row 19 on lie outside
    // the period and must outlast the button.
    for (int r = 0; r <= 18; ++r)
        EXPECT_EQ(cell(r, Col::IndNoReinvest), 0) << r;
    for (int r = 19; r <= 50; ++r)
        EXPECT_EQ(cell(r, Col::IndNoReinvest), 1) << r;
    EXPECT_EQ(Variablen.Start, 0);

    plan()->Comm_VortKein_01->click();
    for (int r = 0; r <= 18; ++r)
        EXPECT_EQ(cell(r, Col::IndNoReinvest), 1) << r;
    // Shifted by one against the loop above: the choice in row r empties the carry in row r + 1.
    for (int r = 1; r <= 19; ++r)
        EXPECT_EQ(cell(r, Col::IndReinvestedSaving), 0) << r;
    for (int n = 1; n <= 19; ++n)
        EXPECT_FALSE(row(n).Chec_Vorteil->Value) << n;
}

TEST_F(PaymentPlanTest, TabbingThroughAFilledPlanChangesNothing)
{
    fill(30);
    typeInto(row(2).boxa_EBtg, QStringLiteral("1500"));
    typeInto(row(9).boxa_EBtg, QStringLiteral("4000"));
    QTest::mouseClick(row(12).Chec_Vorteil, Qt::LeftButton);
    // Snapshot after entries of both kinds, because a field shows carry and own payment together.
    // If leaving it stored that total as a new own payment, the carry would be counted twice and
    // the copies would differ.
    const auto table = tableCopy();
    const auto remembered = Variablen.vore_Ebtg;
    const QString sum = plan()->boxa_Sum_EBtg->text();
    const int shown = messages->texts().size();

    for (int n = 1; n <= 30; ++n) {
        const QString text = row(n).boxa_EBtg->text();
        tabOutOf(row(n).boxa_EBtg);
        // Return finishes an entry just as leaving the field does, so both ways run over the
        // unchanged text.
        QTest::keyClick(row(n).boxa_EBtg, Qt::Key_Return);
        EXPECT_EQ(row(n).boxa_EBtg->text(), text) << n;
    }
    EXPECT_EQ(tableCopy(), table);
    EXPECT_EQ(Variablen.vore_Ebtg, remembered);
    EXPECT_EQ(plan()->boxa_Sum_EBtg->text(), sum);
    EXPECT_EQ(messages->texts().size(), shown);
}

TEST_F(PaymentPlanTest, ClearingExtraPaymentsKeepsReinvestChoices)
{
    fill(20);
    Variablen.Rewe_IndEB_01 = 10000;
    plan()->Aktualisieren();
    typeInto(row(1).boxa_EBtg, QStringLiteral("5000"));
    typeInto(row(4).boxa_EBtg, QStringLiteral("3000"));
    QTest::mouseClick(row(5).Chec_Vorteil, Qt::LeftButton);
    // A mark behind the last grid year: clearing has to stop at table row 49.
    cell(50, Col::IndExtraPayment) = 77;

    plan()->Comm_EinZWeg_01->click();
    EXPECT_EQ(Variablen.vore_Ebtg[1], 0);
    EXPECT_EQ(cell(0, Col::IndExtraPayment), 10000);  // the single premium alone
    // The first field shows 0,00 although its table cell holds the single premium of 10000, so the
    // premium is not part of what year 1 displays as an extra payment.
    EXPECT_EQ(row(1).boxa_EBtg->text(), QStringLiteral("0,00"));
    for (int r = 1; r < 50; ++r)
        EXPECT_EQ(cell(r, Col::IndExtraPayment), 0) << r;
    EXPECT_EQ(cell(50, Col::IndExtraPayment), 77);
    EXPECT_EQ(cell(4, Col::IndNoReinvest), 1);
    EXPECT_TRUE(Variablen.MorvikBerechnet);
    EXPECT_EQ(Variablen.Start, 0);
}

TEST_F(PaymentPlanTest, SavingConfirmsOnlyAStoredOffer)
{
    fill(20);
    plan()->Comm_AngSave_01->click();
    // The save routine stores nothing here and reports its own failure.
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")));
}

TEST_F(PaymentPlanTest, ScrollingPlacesThePaneFromTheValue)
{
    fill(30);
    TabEinVerlauf* p = plan();
    p->setPaneHeight(TabEinVerlauf::paneHeight(30));
    // Measured in the tab's coordinates, so the result does not depend on which parent holds the
    // pane.
    const auto paneTop = [p] { return p->Rectangle1->mapTo(p, QPoint(0, 0)).y(); };
    // The top is 260 minus the scroll value. A single step of 5 gives 255, a page step of 40 more
    // gives 215, and `AWert` remembers the 45.
    EXPECT_EQ(paneTop(), 260);
    p->ScrollBar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(paneTop(), 255);
    p->ScrollBar1->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(paneTop(), 215);
    EXPECT_EQ(Variablen.AWert, 45);
    p->Event_Activate();  // resets the remembered value, not the pane
    EXPECT_EQ(paneTop(), 215);
    p->ScrollBar1->setValue(p->ScrollBar1->maximum());
    // The pane for 30 years is 30 * 25 + 6 * 16 = 846 high, so at the maximum its top lies at
    // -586.
    EXPECT_EQ(paneTop(), 260 - TabEinVerlauf::paneHeight(30));
}

TEST_F(PaymentPlanTest, RatePopupsStoreTheirChoice)
{
    fill(20);
    plan()->Comb_erbrMRmZ_01->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(Variablen.Rewe_erbrMRmZ_01, 4.7);
    // `RZ` and `WE` hold the position in the list counted from 1, so index 2 becomes 3 here and
    // index 3 becomes 4 below. Value, position and text are stored separately and must stay in
    // step, as must the same popup on the models tab.
    EXPECT_EQ(Variablen.RZ, 3);
    EXPECT_EQ(Variablen.Vore_erbrMRmZ_01, QStringLiteral("4,70%"));
    EXPECT_EQ(window()->tModelle->Comb_erbrMRmZ_01->currentText(), QStringLiteral("4,70%"));
    plan()->Comb_WEAusw_01->setCurrentIndex(3);
    EXPECT_EQ(Variablen.Rewe_WEAusw_01, 9);
    EXPECT_EQ(Variablen.WE, 4);
    EXPECT_EQ(Variablen.Vore_WEAusw_01, QStringLiteral("9%"));
    EXPECT_EQ(window()->tModelle->Comb_WEAusw_01->currentIndex(), 3);
}

TEST_F(PaymentPlanTest, ClosingMakesAFreshHiddenWindow)
{
    fill(20);
    // The function `Einzahlungen()` hides the class of the same name, so the type has to be
    // written with `class`.
    class Einzahlungen* first = Einzahlungen();
    first->tEinzahlungen->TarifAnzeige2->show();
    first->tEinzahlungen->Comb_erbrMRmZ_01->setCurrentIndex(0);
    first->tEinzahlungen->Comm_Zurück_06->click();
    class Einzahlungen* second = Einzahlungen();
    // After the click the old pointer serves for this comparison alone and is not followed again.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(second->tEinzahlungen->TarifAnzeige2->isHidden());
    EXPECT_EQ(second->tEinzahlungen->Comb_erbrMRmZ_01->currentText(), QStringLiteral("3,20%"));
    EXPECT_EQ(second->tEinzahlungen->Comb_WEAusw_01->currentText(), QStringLiteral("0%"));
    // A new window starts with a fixed pane height and scroll range that do not match each other;
    // they fit the period once `setPaneHeight` has run, which opening the plan brings about.
    EXPECT_EQ(second->tEinzahlungen->Rectangle1->height(), 1374);
    EXPECT_EQ(second->tEinzahlungen->ScrollBar1->maximum(), 1000);
}

TEST_F(PaymentPlanTest, OpeningWithoutContributionAsksForOne)
{
    window();
    // Neither a monthly contribution nor a single premium is given, so there is nothing to plan.
    // The message has to come instead of the window, hence the empty list of modal windows.
    Variablen.Rewe_IndBtr_01 = 0;
    Variablen.Rewe_IndEB_01 = 0;
    QComboBox* combination = window()->tModelle->Comb_CoMod_01;
    combination->setCurrentIndex(combination->findText(QStringLiteral("Nein")));
    showPaymentPlan();
    EXPECT_EQ(messages->texts(), QStringList{QStringLiteral("Bitte geben Sie zunächst einen Beitrag vor!")});
    EXPECT_TRUE(modalWindows.isEmpty());
}

TEST_F(PaymentPlanTest, OpeningSizesThePaneAndShowsThePlanModally)
{
    fill(26);
    // `fill` has already built the window through `plan()`; the pointer is kept to show that
    // opening uses this one.
    const class Einzahlungen* built = Einzahlungen();
    showPaymentPlan();
    EXPECT_EQ(Einzahlungen(), built);  // the hidden window is shown, not built again
    EXPECT_EQ(modalWindows, QStringList{QStringLiteral("Einzahlungen")});
    EXPECT_EQ(plan()->Rectangle1->height(), 730);
    EXPECT_EQ(plan()->ScrollBar1->maximum(), 730);
}

TEST_F(PaymentPlanTest, Screenshot)
{
    fill(30);
    typeInto(row(3).boxa_EBtg, QStringLiteral("2500"));
    QTest::mouseClick(row(6).Chec_Vorteil, Qt::LeftButton);
    class Einzahlungen* w = Einzahlungen();
    w->tEinzahlungen->setPaneHeight(TabEinVerlauf::paneHeight(30));
    w->tEinzahlungen->TarifAnzeige2->show();
    // Result fields are filled directly for the picture; no tariff is computed for them.
    w->tEinzahlungen->boxa_ErrbKap_01->SetValue(98765.43);
    w->tEinzahlungen->boxa_errbMR_01->SetValue(345.67);
    saveScreenshot(w, QStringLiteral("Einzahlungen"));
}

TEST_F(PaymentPlanTest, WindowIsAFixedDocumentWindow)
{
    class Einzahlungen* w = Einzahlungen();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("           Lintava - Zelv Morvik! - Einzahlungen"));
    EXPECT_EQ(w->size(), QSize(1024, 720));
    // Equal limits in both directions keep the window from being resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->controls.find(u"tEinzahlungen"), w->tEinzahlungen);
    EXPECT_TRUE(w->tEinzahlungen->Comm_TarifErg_01->isHidden());
    EXPECT_TRUE(w->tEinzahlungen->Comm_TrfRech_01->isHidden());
    EXPECT_EQ(w->tEinzahlungen->Comm_VortKein_01->text(), QStringLiteral("Keine Vorteile nutzen"));
}

TEST_F(PaymentPlanTest, ActivationFollowsTheModelsTabsValueDevelopment)
{
    fill(20);
    window()->tModelle->Comb_WEAusw_01->setCurrentIndex(2);
    Variablen.AWert = 35;
    plan()->Event_Activate();
    // Activation takes the choice over from the models tab, not the other way round: the older
    // index 0 of the plan must not overwrite the 2 over there. Index 2 stands for 6 percent and,
    // counted from 1, for `WE` 3.
    EXPECT_EQ(plan()->Comb_WEAusw_01->currentIndex(), 2);
    EXPECT_EQ(Variablen.Rewe_WEAusw_01, 6);
    EXPECT_EQ(Variablen.WE, 3);
    EXPECT_EQ(window()->tModelle->Comb_WEAusw_01->currentIndex(), 2);
    EXPECT_EQ(Variablen.AWert, 0);
    EXPECT_TRUE(Variablen.MorvikBerechnet);
}

TEST_F(PaymentPlanTest, ActivationWhileStartIsHeldDoesNothing)
{
    fill(20);
    window()->tModelle->Comb_WEAusw_01->setCurrentIndex(3);
    Variablen.Start = 1;
    // Cleared by hand, because a calculation started by the activation would set it again.
    Variablen.MorvikBerechnet = false;
    plan()->Event_Activate();
    EXPECT_EQ(plan()->Comb_WEAusw_01->currentIndex(), 0);
    EXPECT_FALSE(Variablen.MorvikBerechnet);
}

TEST_F(PaymentPlanTest, HandlersDoNothingWhileStartIsHeld)
{
    fill(20);
    const auto table = tableCopy();
    Variablen.Start = 1;
    typeInto(row(4).boxa_EBtg, QStringLiteral("0,01"));
    QTest::mouseClick(row(4).Chec_Vorteil, Qt::LeftButton);
    EXPECT_TRUE(messages->texts().isEmpty());
    // Even an amount that would normally bring up the minimum message leaves no trace: no message,
    // no remembered entry and no change in the table.
    EXPECT_EQ(Variablen.vore_Ebtg[4], 0);
    EXPECT_EQ(tableCopy(), table);
}

TEST_F(PaymentPlanTest, OtherModelsShowNoExtraPayments)
{
    fill(20);
    // Entered under the first model on purpose, so there is a payment that could leak into the
    // figures of the other one.
    typeInto(row(4).boxa_EBtg, QStringLiteral("3000"));
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    plan()->Aktualisieren();
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(row(n).boxa_EBtg->isHidden()) << n;
        EXPECT_TRUE(row(n).labn_EBtg->isHidden()) << n;
        EXPECT_EQ(row(n).boxa_LfdBtg->text(), Util::FormWaehrC(cell(n - 1, Col::PotYearContribution))) << n;
    }
    EXPECT_FALSE(row(4).Chec_Vorteil->isHidden());
    EXPECT_EQ(plan()->boxa_Sum_EBtg->text(), QStringLiteral("0,00"));
    // Under this model the net amount is contribution less tax saving; the 3000 typed above must
    // not appear in it.
    const double net = cell(3, Col::PotYearContribution) - cell(3, Col::PotTaxSaving);
    EXPECT_EQ(row(4).boxa_NettoInv->text(), Util::FormWaehrC(net));
}

// Existing contracts count in the total investment only through the model contribution,
// which holds them when they are part of the model; then the heading and the footnote say so.
TEST_F(PaymentPlanTest, ExistingContractsCountOnceThroughTheModelContribution)
{
    fill(20);
    Variablen.Rewe_BasisBtg_01 = 1200;
    double notCounted = 0;
    // "Teil bestehender Altersvers.", "Keine Berücksichtigung", "Teil des Lösungsmodells"
    for (int how : {1, 2, 0}) {
        SCOPED_TRACE(how);
        {
            // The guard's block ends before the refresh below, because a refresh does nothing
            // while `Start` is held.
            const StartGuard filling;
            window()->tEinkommen->Comb_bestMBVers_01->setCurrentIndex(how);
        }
        Variablen.Rewe_bestRRVers_01 = how;
        plan()->Aktualisieren();
        const bool counted = how == 0;
        EXPECT_EQ(plan()->Labt_GesAnl_01->Text, counted ? QStringLiteral("Gesamt\ranlage *") : QStringLiteral("Gesamt\ranlage"));
        EXPECT_EQ(plan()->Laba_VorbehVhB_01->isHidden(), !counted);
        const double contribution = cell(5, Col::IndYearContribution);
        const double paid = cell(5, Col::IndExtraPayment) + cell(5, Col::IndReinvestedSaving);
        EXPECT_EQ(row(6).boxa_LfdBtg->text(), Util::FormWaehrC(contribution));
        // The 1200 appear in no separate term: when counted they are already inside the
        // contribution, and adding them here again would count them twice.
        EXPECT_EQ(row(6).boxa_GesInv->text(), Util::FormWaehrC(contribution + paid));
        EXPECT_EQ(row(6).boxa_NettoInv->text(), Util::FormWaehrC(contribution + paid - cell(5, Col::IndTaxSaving)));
        if (counted) {
            EXPECT_DOUBLE_EQ(contribution, notCounted + 1200) << "the model contribution holds them";
        }
        notCounted = contribution;
    }
}

TEST_F(PaymentPlanTest, NoPeriodHidesEveryRow)
{
    fill(20);
    // An invalid date of birth leaves no period to compute. The refresh must still run through and
    // empty the grid instead of leaving the 20 years standing.
    Variablen.Rewe_Gebdat_01 = QDate();
    plan()->Aktualisieren();
    for (int n = 1; n <= 50; ++n)
        EXPECT_TRUE(row(n).Rectjahr->isHidden()) << n;
    for (QLabel* sum : {plan()->boxa_Sum_LfdBtg, plan()->boxa_Sum_EBtg, plan()->boxa_Sum_GesInv,
                        plan()->boxa_Sum_StVor, plan()->boxa_Sum_NettoInv})
        EXPECT_EQ(sum->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(plan()->boxa_Sum_FoerderQ->text().isEmpty());
}

// A typed amount is finished before a reinvest box acts: the click moves the focus to
// the box, so the cell reports its value first and the refresh the box starts keeps it.
TEST_F(PaymentPlanTest, ClickingABoxKeepsTheTypedAmount)
{
    fill(20);
    class Einzahlungen* w = Einzahlungen();
    w->show();
    QApplication::setActiveWindow(w);
    // Keyboard focus exists only in an active window, so the real clicks and keys below would
    // prove nothing without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    plan()->ScrollBar1->setValue(0);

    NumberEditField* field = row(4).boxa_EBtg;
    field->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(field->hasFocus());
    // Typing replaces the selected text; otherwise the digits would be added to the amount already
    // there.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("2000"));
    QTest::mouseClick(row(7).Chec_Vorteil, Qt::LeftButton);

    EXPECT_TRUE(row(7).Chec_Vorteil->hasFocus());
    EXPECT_EQ(Variablen.vore_Ebtg[4], 2000);
    EXPECT_EQ(cell(3, Col::IndExtraPayment) + cell(3, Col::IndReinvestedSaving), 2000);
    EXPECT_EQ(field->text(), QStringLiteral("2.000,00"));
    EXPECT_EQ(cell(6, Col::IndNoReinvest), 1) << "and the box did its own work";

    // A button takes no focus from a click; what was typed is finished all the same.
    field = row(5).boxa_EBtg;
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("3000"));
    QTest::mouseClick(plan()->Comm_VortNutz_01, Qt::LeftButton);
    EXPECT_EQ(Variablen.vore_Ebtg[5], 3000);
    EXPECT_EQ(field->text(), QStringLiteral("3.000,00"));
    // Year 7 was unticked above; its return to 0 shows that the button did its own work after the
    // entry was finished.
    EXPECT_EQ(cell(6, Col::IndNoReinvest), 0);
    w->hide();
}

// The boxes sit in the Tab sequence: rows in the grid's order, each row's box before its
// cell in rows 1, 23, 24 and 26-50 and after it in rows 2-22 and 25. Space ticks a box.
TEST_F(PaymentPlanTest, TabReachesTheBoxesInTheGridsOrder)
{
    fill(50);
    // Spelled out because the sequence follows no rule that could be computed; each of the 50 rows
    // occurs once.
    const int rowOrder[] = {2,  4,  3,  10, 8,  9,  7,  6,  24, 27, 29, 28, 32, 34, 33, 37, 40,
                            38, 36, 35, 30, 31, 25, 26, 39, 50, 49, 48, 47, 46, 45, 44, 43, 42,
                            41, 5,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 1};
    QList<QWidget*> expected;
    for (int n : rowOrder) {
        const bool boxFirst = n == 1 || n == 23 || n == 24 || n >= 26;
        QWidget* box = row(n).Chec_Vorteil;
        QWidget* field = row(n).boxa_EBtg;
        expected << (boxFirst ? box : field) << (boxFirst ? field : box);
    }
    QList<QWidget*> chain;
    QWidget* start = row(2).boxa_EBtg;
    QWidget* w = start;
    do {
        // The focus chain runs in a circle through the whole window and also holds controls that
        // Tab skips, so it is narrowed to tab stops inside the grid. Hidden ones stay in the
        // chain, which is why the box of year 50 is expected although a 50-year plan hides it.
        if ((w->focusPolicy() & Qt::TabFocus) && plan()->Rectangle1->isAncestorOf(w))
            chain << w;
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_EQ(chain, expected);

    CheckboxControl* box = row(12).Chec_Vorteil;
    ASSERT_TRUE(box->Value);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Value);
    EXPECT_EQ(cell(11, Col::IndNoReinvest), 1);
}

// The plan's rate popup shows a tariff result only once one is computed, as the models
// tab's does.
TEST_F(PaymentPlanTest, RatePopupShowsATariffResultOnlyOnceComputed)
{
    fill(20);
    ASSERT_FALSE(Variablen.TarifBerechnet);
    plan()->Comb_erbrMRmZ_01->setCurrentIndex(2);
    // `isVisibleTo` answers whether the display would show if its window did, which works while
    // the window itself is hidden.
    EXPECT_FALSE(plan()->TarifAnzeige2->isVisibleTo(Einzahlungen()));
    EXPECT_FALSE(window()->tModelle->Tarifanzeige->isVisibleTo(window()));
    EXPECT_EQ(Variablen.RZ, 3) << "the choice itself is kept";

    Variablen.TarifBerechnet = true;
    // A different index than before, since choosing the current one again would not report a
    // change.
    plan()->Comb_erbrMRmZ_01->setCurrentIndex(0);
    EXPECT_TRUE(plan()->TarifAnzeige2->isVisibleTo(Einzahlungen()));
}

// The largest contribution a field takes in every year of 50: the sums are the sums of the
// rows, never wrapped round into negative numbers.
TEST_F(PaymentPlanTest, SumsOfTheLargestAmountsDoNotWrap)
{
    fill(50, 90071992547409.91);
    // Added up in `long double` from the row texts, so the expected value loses less than the sum
    // under test.
    long double rows = 0;
    for (int n = 1; n <= 50; ++n)
        rows += Util::AusleseC(row(n).boxa_LfdBtg->text());
    const double sum = Util::AusleseC(plan()->boxa_Sum_LfdBtg->text());
    // 1e17 euros are 1e19 cents, while a signed 64-bit integer ends near 9.2e18. Neighbouring
    // doubles of this size lie 16 apart, so the next check allows a relative tolerance instead of
    // asking for equality.
    EXPECT_GT(sum, 1e17) << "more cents than a 64-bit integer holds";
    EXPECT_NEAR(sum, double(rows), double(rows) * 1e-12);
    for (QLabel* total : {plan()->boxa_Sum_LfdBtg, plan()->boxa_Sum_GesInv, plan()->boxa_Sum_NettoInv})
        EXPECT_FALSE(total->text().startsWith(u'-')) << total->objectName().toStdString();
}
