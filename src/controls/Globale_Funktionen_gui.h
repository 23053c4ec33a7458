#pragma once
// The widget half of Globale_Funktionen: key presses, window order, list selection.
#include "state/Globale_Funktionen.h"

class QWidget;
class QListWidget;

namespace Globale_Funktionen {
void PressTab();
void PressShiftTab();
void BringToFront(QWidget* window);
bool ListboxZeileSelected(const QListWidget* list);
}  // namespace Globale_Funktionen
