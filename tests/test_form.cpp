// The form builder, the control registry and the seams every window uses.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>

#include "controls/Form.h"
#include "controls/NumberEditField.h"
#include "controls/TextEditField.h"
#include "platform/FileOps.h"
#include "platform/ModalRunner_gui.h"
#include "support/ZelvTest.h"

namespace {
using Form::Kind;

// Positions are window coordinates even for a row with a parent. The tab order runs against the
// row order, and the last name repeats the first in other case, so that each rule gives a visible
// result.
const Form::Row rows[] = {
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 0, .top = 0, .width = 400, .height = 300},
    {.name = "Box", .kind = Kind::Group, .left = 100, .top = 50, .width = 200, .height = 200},
    {.name = "boxe_Inner_01", .kind = Kind::NumberField, .left = 120, .top = 80, .width = 90, .height = 22, .parent = "Box", .tabOrder = 2},
    {.name = "Comb_List_01", .kind = Kind::Popup, .left = 10, .top = 10, .width = 90, .height = 22, .text = "Ja|Nein", .tabOrder = 1},
    {.name = "boxe_Text_01", .kind = Kind::TextField, .left = 10, .top = 40, .width = 90, .height = 22, .maxLength = 5, .hidden = true, .tabOrder = 0},
    {.name = "RECTANGLE1", .kind = Kind::Rect, .left = 5, .top = 5, .width = 10, .height = 10},
};

class FormTest : public ZelvTest {};

TEST_F(FormTest, BuildsControlsAtWindowGeometryInCreationOrder)
{
    QWidget form;
    Form::Registry reg;
    Form::build(&form, rows, reg);
    ASSERT_EQ(reg.inOrder().size(), 6u);

    // A control inside a group is placed at its window position, stored relative to the group.
    auto* inner = reg.find<NumberEditField>(u"BOXE_inner_01");
    // Found although the case differs from the row's name. Its position is the row's less the
    // group's: 120 - 100 = 20 and 80 - 50 = 30.
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->parentWidget()->objectName(), "Box");
    EXPECT_EQ(inner->geometry(), QRect(20, 30, 90, 22));
    EXPECT_EQ(inner->mapTo(&form, QPoint(0, 0)), QPoint(120, 80));

    auto* list = reg.find<QComboBox>(u"comb_list_01");
    ASSERT_NE(list, nullptr);
    // The row's text is split at the bar into the two entries.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), -1);  // no row chosen until the form is filled

    auto* text = reg.find<TextEditField>(u"boxe_Text_01");
    EXPECT_EQ(text->maxLength(), 5);
    // Asked relative to the form, since the form itself is never shown and isVisible would be
    // false for every control.
    EXPECT_FALSE(text->isVisibleTo(&form));

    // Names repeat: the first in creation order wins, all are listed.
    EXPECT_EQ(reg.find(u"rectangle1"), reg.inOrder().front());
    EXPECT_EQ(reg.findAll(u"Rectangle1").size(), 2);
    EXPECT_EQ(reg.find(u"nothing"), nullptr);

    // Tab chain follows the rows' tab order.
    const auto nextTabStop = [&](QWidget* w) {
        // The focus chain also runs through widgets that are no tab stops here, such as the form
        // and the group, so the walk skips them. It steps before it tests, so the starting control
        // is not returned at once.
        do
            w = w->nextInFocusChain();
        while (w != text && w != list && w != inner);
        return w;
    };
    // Orders 0, 1, 2 give text, list, inner; creation order would have given the reverse.
    EXPECT_EQ(nextTabStop(text), list);
    EXPECT_EQ(nextTabStop(list), inner);
}

TEST(FormRowNumber, ReadsTheTrailingDigits)
{
    EXPECT_EQ(Form::trailingNumber(u"boxa_EBtg_27"), 27);
    // A leading zero is dropped and the digits read as decimal; a name without trailing digits
    // gives -1.
    EXPECT_EQ(Form::trailingNumber(u"Chec_Vorteil_05"), 5);
    EXPECT_EQ(Form::trailingNumber(u"Rectangle"), -1);
}

TEST_F(FormTest, FailingFileOpsFailsTheChosenStepOnly)
{
    auto ops = std::make_shared<platform::FailingFileOps>();
    // Operations are counted from 1 across kinds: the copy is the first, the failing rename the
    // second, and the repeated rename the third, which goes through.
    ops->failAt = 2;
    platform::setFileOps(ops);
    const QString a = tempDir.filePath("a"), b = tempDir.filePath("b"), c = tempDir.filePath("c");
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    // Closed first so that the content is on disk before the copy.
    f.close();
    EXPECT_TRUE(platform::fileOps().copy(a, b));
    EXPECT_FALSE(platform::fileOps().rename(b, c));
    // Succeeds only because the failed attempt left b in place and the failure is not repeated.
    EXPECT_TRUE(platform::fileOps().rename(b, c));
    EXPECT_TRUE(QFile::exists(c));
    // The installed operations are reached through a global function, so they are taken out before
    // another test uses it.
    platform::setFileOps(nullptr);
}

TEST_F(FormTest, ModalRunnerHandsTheWindowToTheScript)
{
    QDialog dialog;
    dialog.setObjectName("Angebote");
    QString seen;
    // The script takes the place of the user: it is handed the dialog, and what it returns becomes
    // the result of run. Recording the name proves that it was called with this very dialog.
    platform::Modal::setScript([&](QDialog* w) {
        seen = w->objectName();
        return QDialog::Accepted;
    });
    EXPECT_EQ(platform::Modal::run(&dialog), QDialog::Accepted);
    EXPECT_EQ(seen, "Angebote");
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
