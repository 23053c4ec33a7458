#pragma once
// The widget half of the form fonts: what a widget shows without a font of its own.
namespace platform::Fonts {
// Makes the form font (Liberation Sans at the default design size) the application's
// font, so that the tab bar, the menus, message boxes and dialogs write in the same family
// as every form; the platform theme's own fonts (one per widget class) give way to it.
// Called once, right after the application object exists.
void installApplicationFont();
}  // namespace platform::Fonts
