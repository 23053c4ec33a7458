#pragma once
// Fonts of the forms. Design sizes are pixels (the forms were laid out on a 72-dpi
// desktop, 1 pt = 1 px), and the form font names "System", "Arial" and "Helvetica"
// all become Liberation Sans, which keeps Arial's metrics.
#include <QFont>
#include <QString>

namespace platform::Fonts {
// Text size used where a form leaves the size at 0 (the platform's default).
inline constexpr int DefaultPixelSize = 12;

QString familyFor(const QString& formFontName);
// A font of the given form name and design size in pixels; size 0 or less takes
// DefaultPixelSize.
QFont formFont(const QString& formFontName, int pixelSize, bool bold = false);
}  // namespace platform::Fonts
