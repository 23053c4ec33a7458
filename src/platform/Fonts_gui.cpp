/*
 * Sets the application-wide font, and swaps it for a point-sized equal for the lifetime of a guard
 * object.
 */
#include "platform/Fonts_gui.h"

#include <QApplication>
#include <QScreen>

#include "platform/Fonts.h"

namespace platform::Fonts {

void installApplicationFont()
{
    // Without a class name this also drops the theme's fonts per widget class.
    QApplication::setFont(formFont(QStringLiteral("System"), DefaultPixelSize));
}

ApplicationFontInPoints::ApplicationFontInPoints() : before(QApplication::font())
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A font already sized in points has pixelSize() -1 and stays as it is.
    if (before.pixelSize() <= 0 || !screen || screen->logicalDotsPerInchY() <= 0)
        return;
    QFont inPoints = before;
    // At 96 dpi, 12 pixels become 12 * 72 / 96 = 9 points.
    inPoints.setPointSizeF(before.pixelSize() * 72.0 / screen->logicalDotsPerInchY());
    QApplication::setFont(inPoints);
}

ApplicationFontInPoints::~ApplicationFontInPoints()
{
    // Skipped when nothing was converted, as setFont would notify every widget.
    if (QApplication::font() != before)
        QApplication::setFont(before);
}

}  // namespace platform::Fonts
