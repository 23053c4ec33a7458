#pragma once
// Where the program keeps its files: <application data>/Hemro/Lintava/Zelv MorvSys!/{data,tarif,print}.
// ZELV_DATA_HOME replaces the application-data folder (tests point it at a temporary folder).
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
