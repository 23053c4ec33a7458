#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/ModuleState.h"

namespace platform::Launcher {
namespace {
Opener opener;
const StateResetRegistrar reset([] { opener = nullptr; });
}  // namespace

bool open(const QString& fileOrUrl)
{
    if (opener)
        return opener(fileOrUrl);
    const QUrl url = fileOrUrl.startsWith(u"http", Qt::CaseInsensitive) ? QUrl(fileOrUrl)
                                                                          : QUrl::fromLocalFile(fileOrUrl);
    return QDesktopServices::openUrl(url);
}

void setOpener(Opener o) { opener = std::move(o); }
void clearOpener() { opener = nullptr; }
}  // namespace platform::Launcher
