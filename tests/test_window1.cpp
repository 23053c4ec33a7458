// The test window of the best-of comparison: its form, "Berechnen" against a direct call
// with the same inputs, the confirmed year, and how the person tab's hidden button opens it.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "input/TabPerson.h"
#include "results/Window1.h"
#include "state/Util.h"
#include "support/MainWindowTest.h"
#include "support/UserActions.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

namespace {

// Holds the five result fields as formatted text, so one EXPECT_EQ compares a whole calculation,
// including rounding and number format. The texts are copies and stay valid when a later
// calculation or a closed window replaces their source.
struct Shown {
    QString alt, neu, v2005, v2010, advantage;
    bool operator==(const Shown&) const = default;
};

// The parameter needs the word "class" because a function of the same name, called below as
// Window1(), hides the class name. The values are matched to the members by position, and all are
// QString, so a swapped pair would still compile.
Shown shownBy(const class Window1* w)
{
    return {w->VA2004alt->text(), w->VA2004Neu->text(), w->VA2005->text(), w->VA2010->text(),
            w->VAGuenstiger->text()};
}

// A direct comparison with the window's start values and the given year and existing contribution.
Shown direct(double year, double existing = 20000)
{
    // The call returns only the advantage; the other four amounts are read afterwards from the
    // ZelvBASIS::Erg... variables, so it has to run before the return statement. The arguments
    // repeat the form's start values, such as 80000 for SozEK and 3600 for KVPVBasis_01, and must
    // change along with them.
    const double advantage = ZelvBASIS::Guenstiger(
        true, true, ZelvBASIS::beamtet_1, ZelvBASIS::beamtet_2, year, 12, 0, 80000, 0, true, "gesetzlich", "gesetzlich",
        3600, 0, existing, 0, 0, 0, 0, 0, 0, 0, 0, "Grundtarif", "Normalbeitrag", "Normalbeitrag", false, false, true,
        "Baden-Württemberg", false);
    return {Util::FormWaehrC(ZelvBASIS::Erg2004Alt), Util::FormWaehrC(ZelvBASIS::Erg2004Neu),
            Util::FormWaehrC(ZelvBASIS::Erg2005), QLocale(QLocale::German).toString(ZelvBASIS::Erg2010, 'f', 2),
            Util::FormWaehrC(advantage)};
}

// Lets GoogleTest print both sides of a failed comparison as readable amounts; without it a Shown
// would appear as raw bytes.
std::ostream& operator<<(std::ostream& os, const Shown& s)
{
    const QStringList parts{s.alt, s.neu, s.v2005, s.v2010, s.advantage};
    return os << parts.join(QStringLiteral(" | ")).toStdString();
}

class Window1Test : public MainWindowTest {};

TEST_F(Window1Test, FormInCreationOrderWithItsStartValues)
{
    auto* w = Window1();
    EXPECT_EQ(w->windowTitle(), "Ohne Titel");
    EXPECT_EQ(w->size(), QSize(617, 623));
    EXPECT_NE(w->minimumSize(), w->maximumSize()) << "resizable";
    const auto& all = w->controls.inOrder();
    // An ASSERT, because the fixed indexes below would read past the end of a shorter list. Adding
    // or removing a control changes this count and can shift those positions.
    ASSERT_EQ(all.size(), 63u);
    EXPECT_EQ(all.front()->objectName(), "StaticText1");
    EXPECT_EQ(all[13]->objectName(), "Veranlagung");
    EXPECT_EQ(all[29]->objectName(), "StraticText23");
    EXPECT_EQ(all.back()->objectName(), "StaticText29");
    EXPECT_EQ(w->Jahr->text(), "2015");
    EXPECT_EQ(w->SozEK->text(), "80.000,00");
    EXPECT_EQ(w->KVPVBasis_01->text(), "3.600");
    EXPECT_EQ(w->BLand->count(), 16);
    EXPECT_EQ(w->BLand->currentText(), "Baden-Württemberg");
    EXPECT_EQ(w->ArtGRVG->currentText(), "Normalbeitrag");
    EXPECT_TRUE(w->KVTyp->isEditable());
    EXPECT_TRUE(w->SVPflicht->isChecked());
    EXPECT_TRUE(w->SVPflichtG->isChecked());
    EXPECT_FALSE(w->FiktSV_1->isChecked());
    EXPECT_FALSE(w->PVKinder->isChecked());
    EXPECT_EQ(w->Jahr->Stellen, 0);
    EXPECT_EQ(w->AnzMonBasisNeu2->Stellen, 0);
    EXPECT_EQ(w->MBasisBtgNeu2->Stellen, 2);
    EXPECT_EQ(w->Jahr->focusPolicy(), Qt::ClickFocus) << "number fields are no tab stops";
    EXPECT_TRUE(w->VA2010->text().isEmpty());
    EXPECT_EQ(w->BLand->nextInFocusChain(), w->Veranlagung) << "the tab chain runs row by row";
}

TEST_F(Window1Test, BerechnenRightAfterOpeningUsesTheStartValues)
{
    // Calculated before the window exists, so the expectation cannot pick up anything the click
    // leaves in the shared result variables.
    const Shown expected = direct(2015);
    auto* w = Window1();
    w->BevelButton1->click();
    EXPECT_EQ(shownBy(w), expected);
    // Guards against a match of empty texts, which would satisfy the comparison above without any
    // result having been shown.
    EXPECT_FALSE(expected.v2005.isEmpty());
}

TEST_F(Window1Test, FromTwentyTwentyTheAdvantageIsTheCurrentLawsAlone)
{
    auto* w = Window1();
    w->Jahr->setText("2021");
    w->BevelButton1->click();
    // Reads the result variables as the click left them, so this line has to stay ahead of
    // direct(2021), which runs the calculation again and overwrites them.
    EXPECT_EQ(w->VAGuenstiger->text(), Util::FormWaehrC(ZelvBASIS::Erg2010 - ZelvBASIS::Erg2004Alt));
    EXPECT_EQ(shownBy(w), direct(2021));
}

TEST_F(Window1Test, ExistingContributionsCountOnlyAsPartOfTheExistingProvision)
{
    auto* w = Window1();
    Variablen.Rewe_bestRRVers_01 = 0;
    w->BevelButton1->click();
    // With the flag at 0, the result for the starting contribution of 20000 is the reference;
    // entering 0,00 must leave all five texts unchanged.
    const Shown withTwenty = shownBy(w);
    w->JBasisBtg->setText("0,00");
    w->BevelButton1->click();
    EXPECT_EQ(shownBy(w), withTwenty);

    Variablen.Rewe_bestRRVers_01 = 1;
    // Makes sure that 0 and 20000 give different results for 2015 at all. If they were equal, the
    // two comparisons below would pass even if the window ignored the field.
    ASSERT_NE(direct(2015, 0), direct(2015, 20000));
    w->BevelButton1->click();
    EXPECT_EQ(shownBy(w), direct(2015, 0));
    w->JBasisBtg->setText("20.000,00");
    w->BevelButton1->click();
    EXPECT_EQ(shownBy(w), direct(2015, 20000));
}

TEST_F(Window1Test, ConfirmedYearShowsPlainDigits)
{
    auto* w = Window1();
    w->Jahr->setText("2016");
    w->Jahr->CheckNumber();
    EXPECT_EQ(w->Jahr->text(), "2016");
    // Confirming drops the empty decimals, so 80.000,00 becomes 80.000, but keeps the thousands
    // point. The year gets no such point: 2016 must not turn into 2.016.
    w->SozEK->CheckNumber();
    EXPECT_EQ(w->SozEK->text(), "80.000");
}

// The year is held within the years the rules compare, up to the last four-digit one: a
// year outside (one that no 32-bit number holds among them) is set to the nearer bound with
// a message, typed and confirmed or typed and computed at once.
TEST_F(Window1Test, TheYearStaysWithinTheYearsTheRulesKnow)
{
    const QString outside = QStringLiteral("Das Jahr muss zwischen 2005 und 9999 liegen!");
    struct Case {
        QString typed;
        bool confirmed;  // Return before "Berechnen"
        int year;
        bool refused;
    };
    // Both bounds, 2005 and 9999, pass without a message, while their neighbours 2004 and 10000
    // are refused. 99999999999 exceeds even an unsigned 32-bit number, whose maximum is
    // 4294967295, so a wrapped conversion would show up here.
    const Case cases[] = {
        {"99999999999", true, 9999, true}, {"10000", true, 9999, true}, {"9999", true, 9999, false},
        {"0", true, 2005, true},           {"1800", true, 2005, true},  {"2004", true, 2005, true},
        {"2005", true, 2005, false},       {"1800", false, 2005, true}, {"99999999999", false, 9999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + (c.confirmed ? " confirmed" : " at once"));
        auto* w = Window1();
        // Emptied for each case, so the check below sees only this case's messages.
        messages->entries.clear();
        w->Jahr->setFocus();
        // The typed digits must replace the year already in the field; without the selection they
        // would be inserted into it.
        w->Jahr->selectAll();
        QTest::keyClicks(w->Jahr, c.typed);
        if (c.confirmed)
            QTest::keyClick(w->Jahr, Qt::Key_Return);
        w->BevelButton1->click();
        EXPECT_EQ(w->Jahr->text(), QString::number(c.year));
        // Compares the whole list: a refused year gives exactly one message, even when Return is
        // followed by the click, and an accepted one gives none.
        EXPECT_EQ(messages->texts(), c.refused ? QStringList{outside} : QStringList());
        const Shown shown = shownBy(w);
        EXPECT_EQ(shown, direct(c.year));
        for (const QString& amount : {shown.alt, shown.neu, shown.v2005, shown.v2010, shown.advantage})
            EXPECT_FALSE(amount.startsWith(u'-')) << amount.toStdString();
        // Ends this window so that the next case begins with a new form instead of the year just
        // corrected.
        Window1::discard();
    }
}

// Each state shows whole in the editable list, from its first letter when the list is not
// being edited; while a state is typed the list shows where the typing goes.
TEST_F(Window1Test, EveryStateShowsWholeFromItsStart)
{
    auto* w = Window1();
    ASSERT_TRUE(showActive(w));
    QLineEdit* line = w->BLand->lineEdit();
    const int room = line->contentsRect().width() - 4;  // the line's own margin on either side
    // Moves the focus away from the list, so the loop checks the display of a state that is not
    // being edited.
    w->Veranlagung->setFocus();
    for (int row = 0; row < w->BLand->count(); ++row) {
        w->BLand->setCurrentIndex(row);
        const QString state = w->BLand->currentText();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(state), room) << state.toStdString();
        EXPECT_TRUE(showsItsStart(line)) << state.toStdString();
    }
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, "Nordrhein-Westfalen");
    // The name has 19 characters, so the cursor stands behind the last one, where typing would
    // continue. Tab then leaves the field, and the text must be back at its first letter.
    EXPECT_EQ(line->cursorPosition(), 19);
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_EQ(w->BLand->currentText(), "Nordrhein-Westfalen");
    EXPECT_TRUE(showsItsStart(line));
    Window1::discard();
}

// Only the person tab's hidden test button opens the window, modally; closing it ends it.
TEST_F(Window1Test, OpenedByTheHiddenTestButtonOfThePersonTab)
{
    TabPerson* person = window()->tPerson;
    EXPECT_FALSE(person->Comm_Test_01->isVisibleTo(person));
    QPointer<class Window1> shown;
    Shown texts;
    // Runs while the dialog is open, inside the click below. The texts must be taken here because
    // the window no longer exists once that click returns. If another kind of dialog appears, the
    // cast gives null, texts stays empty and the later comparison fails without a crash.
    modalAnswer = [&](QDialog* d) {
        shown = qobject_cast<class Window1*>(d);
        if (shown) {
            shown->Jahr->setText("2017");
            shown->BevelButton1->click();
            texts = shownBy(shown);
            saveScreenshot(shown, QStringLiteral("Window1"));
        }
        return 0;
    };
    // QAbstractButton::click() also works on a hidden button as long as it is enabled, so the test
    // need not make it visible.
    person->Comm_Test_01->click();
    EXPECT_EQ(modalWindows, QStringList{"Window1"});
    // QPointer becomes null when its object is destroyed, which proves that the window was deleted
    // and not merely hidden.
    EXPECT_TRUE(shown.isNull()) << "closed: the instance has ended";
    EXPECT_EQ(texts, direct(2017));
    EXPECT_FALSE(person->Comm_Test_01->isVisibleTo(person));
    EXPECT_EQ(Window1()->Jahr->text(), "2015") << "the next opening starts from the form";
}

}  // namespace
