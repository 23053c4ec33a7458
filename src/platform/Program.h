#pragma once
// What the program tells the machine it is: its name and version, its language, and the
// main window's title.
#include <QLibraryInfo>
#include <QString>

namespace platform {

// "Zelv Morvik!": the application's name and the title of every message box.
QString programName();

// Names the application and its version. It sets no display name: the desktop's platform
// window would append that to every window title ("... - Version 1.0 — Zelv Morvik!").
void nameApplication();

// A German program on any machine: dates and numbers in the German form, and Qt's own
// dialogs and menus (the page setup, an entry field's context menu) in German from Qt's
// catalogue "qtbase_de" in `qtTranslations`, which the application owns. Without a readable
// catalogue there (or without an application), Qt's own texts stay English and nothing is
// said: false. A later call replaces what an earlier one loaded.
bool speakGerman(const QString& qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

// "Lintava - Zelv Morvik! - Version " and the application's version.
QString mainWindowTitle();

}  // namespace platform
