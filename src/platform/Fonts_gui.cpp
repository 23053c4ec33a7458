#include "platform/Fonts_gui.h"

#include <QApplication>

#include "platform/Fonts.h"

namespace platform::Fonts {

void installApplicationFont()
{
    // Without a class name this also drops the theme's fonts per widget class.
    QApplication::setFont(formFont(QStringLiteral("System"), DefaultPixelSize));
}

}  // namespace platform::Fonts
