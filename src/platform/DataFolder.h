#pragma once
// Where the program keeps its files: <application data>/Hemro/Lintava/Zelv MorvSys!/{data,tarif,print}.
// The application-data folder is $XDG_DATA_HOME when that is an absolute path, else
// ~/.local/share; ZELV_DATA_HOME replaces it (tests point it at a temporary folder).
#include <QString>

namespace platform::DataFolder {
QString applicationDataFolder();
QString programFolder();   // .../Hemro/Lintava/Zelv MorvSys!
QString dataFolder();      // .../data  (kd.db, sv.db)
QString tarifFolder();     // .../tarif
QString printFolder();     // .../print
// Creates the whole tree; false when a folder cannot be made.
bool ensureFolders();
}  // namespace platform::DataFolder
