#include "controls/PopupMenu.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
// The room the style gives the chosen row: its text field, less the pixel it leaves free on
// either side.
QSizeF textRoom(const QComboBox& list, const QStyleOptionComboBox& option)
{
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    return QSizeF(field.width() - 2, field.height());
}
}  // namespace

TextFit::Fit PopupMenu::drawnFit() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (font().pixelSize() <= 0)
        return {font().pixelSize(), true};
    return TextFit::fit(font(), option.currentText, textRoom(*this, option));
}

// As QComboBox draws itself, with the chosen row in its fitted size.
void PopupMenu::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (font().pixelSize() > 0) {
        QFont drawn = font();
        drawn.setPixelSize(std::max(drawnFit().pixelSize, 1));
        painter.setFont(drawn);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
