#pragma once
// What the start-up learns from the machine it runs on, gathered in one value so the
// start-up rules are pure functions of it and tests can feed any machine.
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct StartEnvironment {
    QStringList arguments;     // command line without the program
    QString userName;
    QString appDataFolder;     // the user's application-data folder (ZELV_DATA_HOME replaces it)
    QString programFolder;     // the folder of the executable
    QRect screen;              // available rectangle of the primary screen
    // The edition's settings: network mode of the data path and the product provider
    // (ZELV_NETZWERK=1 and ZELV_PRODUKTGEBER in the environment).
    bool networkMode = false;
    QString productProvider;
};

// The real machine's values (screen from the primary screen, when there is one); a test
// override replaces them.
StartEnvironment currentStartEnvironment();
void setStartEnvironmentOverride(std::optional<StartEnvironment> env);

}  // namespace platform
