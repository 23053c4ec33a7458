#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>

#include "controls/Globale_Funktionen_gui.h"

namespace Globale_Funktionen {

namespace {
// Delivers the key to the focused control as if typed, so the focus moves in tab order.
void sendKey(int key, Qt::KeyboardModifiers mods)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, mods, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
}
}  // namespace

void PressTab() { sendKey(Qt::Key_Tab, Qt::NoModifier); }
void PressShiftTab() { sendKey(Qt::Key_Backtab, Qt::ShiftModifier); }

void BringToFront(QWidget*) {}

bool ListboxZeileSelected(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return true;
    return false;
}

}  // namespace Globale_Funktionen
