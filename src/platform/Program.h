#pragma once
// What the program tells the machine it is: its name and version, and the main window's title.
#include <QString>

namespace platform {

// "Zelv Morvik!": the application's name and the title of every message box.
QString programName();

// Names the application and its version. It sets no display name: the desktop's platform
// window would append that to every window title ("... - Version 1.0 — Zelv Morvik!").
void nameApplication();

// "Lintava - Zelv Morvik! - Version " and the application's version.
QString mainWindowTitle();

}  // namespace platform
