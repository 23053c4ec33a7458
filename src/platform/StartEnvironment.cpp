/*
 * Reads the start-up values afresh from the process and its environment at each call, unless an
 * override is set, which is then returned whole and not merged with real values.
 */
#include "platform/StartEnvironment.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include "platform/DataFolder.h"
#include "platform/ModuleState.h"

namespace platform {
namespace {
std::optional<StartEnvironment> override;
const StateResetRegistrar reset([] { override.reset(); });
}  // namespace

StartEnvironment currentStartEnvironment()
{
    if (override)
        return *override;
    StartEnvironment env;
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    env.arguments = args;
    env.userName = qEnvironmentVariable("USER");
    env.appDataFolder = DataFolder::applicationDataFolder();
    env.programFolder = QCoreApplication::applicationDirPath();
    // Only the exact value "1" turns network mode on; an unset variable or "true" leaves it off.
    env.networkMode = qEnvironmentVariable("ZELV_NETZWERK") == QLatin1String("1");
    env.productProvider = qEnvironmentVariable("ZELV_PRODUKTGEBER");
    // Without a GUI application the cast gives null and the screen stays an empty rectangle.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen())
            env.screen = s->availableGeometry();
    return env;
}

void setStartEnvironmentOverride(std::optional<StartEnvironment> env) { override = std::move(env); }
}  // namespace platform
