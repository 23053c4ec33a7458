#pragma once
// The machine every test starts the program on: today and the start environment, shared by
// the tests and the start probe, which runs a start as a process of its own.
#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QTime>

#include "platform/StartEnvironment.h"

namespace testmachine {

inline QDateTime today() { return QDateTime(QDate(2026, 12, 17), QTime(10, 0)); }

// A machine with `appDataFolder` as its application-data folder and a screen of 1280 x 1024
// pixels.
inline platform::StartEnvironment environment(const QString& appDataFolder)
{
    platform::StartEnvironment env;
    env.appDataFolder = appDataFolder;
    env.programFolder = appDataFolder + QStringLiteral("/programm");
    env.userName = QStringLiteral("berater");
    env.screen = QRect(0, 0, 1280, 1024);
    return env;
}

}  // namespace testmachine
