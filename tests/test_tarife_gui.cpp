/*
 * Checks that new rates rewrite the rows of the rate combo boxes while the selected row stays put
 * and no change signal fires. All but the last test hand their popups to Tarife through the
 * callback given to setZinslisten, and VURentZins then asks that callback which boxes to refill.
 * The last test skips this route and calls ZinszeilenEinsetzen on single boxes with rows from
 * VURentZinsZeilen.
 */
#include <QComboBox>
#include <QSignalSpy>
#include <memory>

#include "social/Tarife.h"
#include "social/Tarife_gui.h"
#include "support/ZelvTest.h"

namespace {

class TarifeGui : public ZelvTest {
protected:
    // Row 1 is preselected rather than row 0, because a box that is cleared and filled again lands
    // on row 0, so a lost selection shows up in currentIndex.
    static std::unique_ptr<QComboBox> ratePopup()
    {
        auto popup = std::make_unique<QComboBox>();
        popup->addItems({QStringLiteral("1,70%"), QStringLiteral("3,20%"), QStringLiteral("4,70%")});
        popup->setCurrentIndex(1);
        return popup;
    }
    static QStringList rows(const QComboBox& popup)
    {
        QStringList out;
        for (int i = 0; i < popup.count(); ++i)
            out << popup.itemText(i);
        return out;
    }
};

TEST_F(TarifeGui, RatesReplaceTheRowsOfBothPopupsAndKeepTheSelection)
{
    auto models = ratePopup();
    auto plan = ratePopup();
    plan->setCurrentIndex(2);
    Tarife::setZinslisten([&] { return QList<QComboBox*>{models.get(), plan.get()}; });
    // Attached after the popup is set up, so the index changes made by ratePopup itself are not
    // counted.
    QSignalSpy indexChanges(models.get(), &QComboBox::currentIndexChanged);

    Tarife::VURentZins(2.0, 3.5, 5.25);

    const QStringList expected{QStringLiteral("2,00%"), QStringLiteral("3,50%"), QStringLiteral("5,25%")};
    EXPECT_EQ(rows(*models), expected);
    EXPECT_EQ(rows(*plan), expected);
    EXPECT_EQ(models->currentIndex(), 1);
    EXPECT_EQ(plan->currentIndex(), 2);
    EXPECT_EQ(models->currentText(), QStringLiteral("3,50%"));
    EXPECT_EQ(indexChanges.count(), 0) << "no change event while the rows are replaced";
}

TEST_F(TarifeGui, SameRatesRaiseNoChangeAtAll)
{
    auto popup = ratePopup();
    Tarife::setZinslisten([&] { return QList<QComboBox*>{popup.get()}; });
    QSignalSpy indexChanges(popup.get(), &QComboBox::currentIndexChanged);
    QSignalSpy textChanges(popup.get(), &QComboBox::currentTextChanged);
    // These rates format to exactly the rows ratePopup starts with, so here the shown text must
    // not change either.
    Tarife::VURentZins(1.7, 3.2, 4.7);
    EXPECT_EQ(indexChanges.count(), 0);
    EXPECT_EQ(textChanges.count(), 0);
    EXPECT_EQ(popup->currentIndex(), 1);
}

TEST_F(TarifeGui, NothingChangesWhileControlsAreFilled)
{
    auto popup = ratePopup();
    Tarife::setZinslisten([&] { return QList<QComboBox*>{popup.get()}; });
    // With Start at 1 the call has to leave the rows alone, so the 2 never reaches row 0.
    Variablen.Start = 1;
    Tarife::VURentZins(2, 3, 4);
    EXPECT_EQ(popup->itemText(0), QStringLiteral("1,70%"));
}

TEST_F(TarifeGui, PopupsAreLookedUpOnEveryRefill)
{
    auto models = ratePopup();
    std::unique_ptr<QComboBox> plan;  // the payment-plan window does not exist yet
    // On the first refill plan.get() is null, so the list holds a null entry that has to be
    // skipped. The capture is by reference, so the same callback yields the real box once plan is
    // assigned.
    Tarife::setZinslisten([&] { return QList<QComboBox*>{models.get(), plan.get()}; });
    Tarife::VURentZins(2, 3, 4);
    EXPECT_EQ(models->itemText(0), QStringLiteral("2,00%"));

    plan = ratePopup();
    Tarife::VURentZins(1, 2, 3);
    EXPECT_EQ(rows(*plan), (QStringList{QStringLiteral("1,00%"), QStringLiteral("2,00%"), QStringLiteral("3,00%")}));
    EXPECT_EQ(plan->currentIndex(), 1);
}

TEST_F(TarifeGui, PopupWithOtherRowCountGetsExactlyThreeRows)
{
    // The surplus fourth row must go while row 2 stays current, now reading 4,70%.
    QComboBox longer;
    longer.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    longer.setCurrentIndex(2);
    Tarife::ZinszeilenEinsetzen(&longer, Tarife::VURentZinsZeilen(1.7, 3.2, 4.7));
    EXPECT_EQ(rows(longer), (QStringList{QStringLiteral("1,70%"), QStringLiteral("3,20%"), QStringLiteral("4,70%")}));
    EXPECT_EQ(longer.currentIndex(), 2);

    QComboBox empty;
    Tarife::ZinszeilenEinsetzen(&empty, Tarife::VURentZinsZeilen(1.7, 3.2, 4.7));
    EXPECT_EQ(empty.count(), 3);
}

}  // namespace
