#pragma once
// The widget half of Util: control text sizes and rectangle colours.
class QColor;
class QWidget;
class RectControl;

namespace Util {
// Gives the program's own text-bearing controls of a window or container (self-drawn
// labels and check boxes, popup menus, text, date and number fields) the text size of
// the hidden reference label tPerson.TestGröße12. Other controls keep their size; the
// self-drawn ones show the new size the next time they draw.
void FixControls(QWidget* window);
// Paints the rectangle in one flat colour: fill and both border colours.
void SetColor(RectControl* rect, const QColor& color);
}  // namespace Util
