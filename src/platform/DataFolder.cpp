/*
 * Derives the program's folders from one base path, worked out anew on each call, so a changed
 * environment variable takes effect at once.
 */
#include "platform/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

namespace platform::DataFolder {

QString applicationDataFolder()
{
    // Used as given, even when relative; set but empty counts as unset.
    const QByteArray over = qgetenv("ZELV_DATA_HOME");
    if (!over.isEmpty())
        return QString::fromLocal8Bit(over);
    // The XDG rules: a relative XDG_DATA_HOME is invalid and ignored, the default holds.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isRelativePath(xdg))
        return QDir::homePath() + QStringLiteral("/.local/share");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString programFolder() { return applicationDataFolder() + "/Hemro/Lintava/Zelv MorvSys!"; }
QString dataFolder() { return programFolder() + "/data"; }
QString tarifFolder() { return programFolder() + "/tarif"; }
QString printFolder() { return programFolder() + "/print"; }

bool ensureFolders()
{
    QDir d;
    // mkpath also makes missing parents and accepts existing folders; the first failure skips the
    // rest.
    return d.mkpath(dataFolder()) && d.mkpath(tarifFolder()) && d.mkpath(printFolder());
}

}  // namespace platform::DataFolder
