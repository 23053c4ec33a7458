#pragma once
// The widget half of the form fonts: what a widget shows without a font of its own.
#include <QFont>

namespace platform::Fonts {
// Makes the form font (Liberation Sans at the default design size) the application's
// font, so that the tab bar, the menus, message boxes and dialogs write in the same family
// as every form; the platform theme's own fonts (one per widget class) give way to it.
// Called once, right after the application object exists.
void installApplicationFont();

// While one lives, the application's font gives its size in points, for the same size on the
// screen. Qt's page setup draws its page preview in a default font at a quarter of its point
// size, and a font of a pixel size has none (it reads -1): Qt refuses the size and warns.
class ApplicationFontInPoints {
public:
    ApplicationFontInPoints();
    ~ApplicationFontInPoints();
    ApplicationFontInPoints(const ApplicationFontInPoints&) = delete;
    ApplicationFontInPoints& operator=(const ApplicationFontInPoints&) = delete;

private:
    QFont before;
};
}  // namespace platform::Fonts
