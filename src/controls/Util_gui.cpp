/*
 * Gives the text controls of a window one common pixel size and paints rectangles in a single
 * colour. FixControls walks through the window's descendants and picks the way by type: labels and
 * check boxes take the size in their TextSize, while lists and entry fields get a changed font
 * through setFontSize.
 */
#include "controls/Util_gui.h"

#include <QComboBox>
#include <QLabel>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"

namespace Util {

namespace {
// Looked up afresh for every control, as the main window may only now be created.
int referenceSize() { return MainWindow()->tPerson->TestGröße12->font().pixelSize(); }

void setFontSize(QWidget* w, int size)
{
    QFont f = w->font();
    f.setPixelSize(size);
    w->setFont(f);
}
}  // namespace

void FixControls(QWidget* window)
{
    if (!window)
        return;
    // The search is recursive, so controls nested in frames are reached too; the window itself is
    // not in the list.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        if (auto* label = qobject_cast<TextControl*>(w))
            label->TextSize = referenceSize();
        else if (auto* box = qobject_cast<CheckboxControl*>(w))
            box->TextSize = referenceSize();
        else if (qobject_cast<QComboBox*>(w) || qobject_cast<TextEditField*>(w) || qobject_cast<DateEditfield*>(w)
                 || qobject_cast<NumberEditField*>(w))
            setFontSize(w, referenceSize());
    }
}

void SetColor(RectControl* rect, const QColor& color)
{
    rect->FillColor = color;
    rect->TopLeftColor = color;
    rect->BottomRightColor = color;
    rect->update();
}

}  // namespace Util
