#include "mainwindow/StartUp.h"

#include <QFileInfo>
#include <cmath>

#include "platform/Database.h"
#include "platform/FileOps.h"

namespace StartUp {

QString suiteFolder(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return {};
    QString folder = arguments.first();
    if (folder.endsWith(u'\\') || (folder.size() > 1 && folder.endsWith(u'/')))
        folder.chop(1);
    return folder;
}

QString markerPath(const QString& suiteFolder, const QString& programFolder)
{
    const QString marker = QStringLiteral("Lintava.ini");
    if (!suiteFolder.isEmpty())
        return suiteFolder + u'/' + marker;
    QString folder = programFolder;
    if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder + marker;
}

bool suiteMode(const QString& suiteFolder, const QString& programFolder, bool markerExists)
{
    const QString& tested = suiteFolder.isEmpty() ? programFolder : suiteFolder;
    return tested.startsWith(u'\\') || markerExists;
}

QString dataPathText(const QString& folder, bool networkMode, const QString& userName)
{
    QString path = folder;
    if (networkMode) {
        for (const QLatin1String placeholder : {QLatin1String("%username%"), QLatin1String("%USERNAME%")}) {
            const qsizetype at = path.indexOf(placeholder);
            if (at >= 0)
                path.replace(at, placeholder.size(), userName);
        }
        if (!path.endsWith(u'\\'))
            path += u'\\';
        return path;
    }
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

QPoint placement(const QRect& screen, const QSize& window, const QPoint& current)
{
    if (screen.width() <= 1039)
        return {0, current.y()};
    const double left = screen.left() + (screen.width() - window.width()) / 2.0 - 50;
    const double top = screen.top() + (screen.height() - window.height()) / 2.0;
    return {int(std::lround(left)), int(std::lround(top))};
}

ProviderView providerView(const QString& produktgeber)
{
    ProviderView view;
    view.pdfFont = QStringLiteral("Helvetica");
    if (produktgeber == QLatin1String("Brenhall")) {
        view.tariffControlsVisible = true;
        view.onlyProductRow = QStringLiteral("Brenhall");
    } else if (produktgeber == QLatin1String("Korbelia")) {
        view.tariffControlsVisible = true;
        view.onlyProductRow = QStringLiteral("Korbelia.life");
    } else if (produktgeber == QLatin1String("Sarvanta")) {
        view.pdfFont = QStringLiteral("Arial");
    }
    return view;
}

QString rotateBackups(platform::Database& kd, const QString& folder)
{
    platform::FileOps& files = platform::fileOps();
    const QString latest = folder + QStringLiteral("/kd_save.db");
    const QString previous = folder + QStringLiteral("/kd_save2.db");
    const QString fresh = folder + QStringLiteral("/kd_save.db.neu");
    const QString failed = QStringLiteral("Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. ");

    // The new copy is complete before any older generation moves.
    QString message;
    if (files.exists(fresh))
        files.remove(fresh);
    if (!kd.backupTo(fresh)) {
        message = failed + QStringLiteral("Die bisherigen Sicherungen bleiben, wie sie waren.\n") + kd.failureText();
    } else {
        // A backup that is not intact never moves over the one before: the new copy takes its
        // place, and the older generation stays.
        const bool latestThere = files.exists(latest) || QFileInfo(latest).isSymLink();
        const platform::HealthCheck found = latestThere ? platform::Database::checkFile(latest) : platform::HealthCheck{};
        const bool damaged = found.health != platform::FileHealth::Intact;
        const bool moves = latestThere && !damaged;
        if (moves && !files.rename(latest, previous)) {
            message = failed + QStringLiteral("\"kd_save.db\" konnte nicht in \"kd_save2.db\" umbenannt werden; die "
                                              "bisherigen Sicherungen bleiben, wie sie waren.");
        } else if (!files.rename(fresh, latest)) {
            message = failed + QStringLiteral("Die neue Sicherung konnte nicht als \"kd_save.db\" abgelegt werden")
                      + (moves ? QStringLiteral("; die Sicherung des vorigen Starts liegt in \"kd_save2.db\".")
                               : QStringLiteral("."));
        } else if (damaged) {
            return platform::withTechnicalLine(
                found.reason
                    + QStringLiteral("\nZelv Morvik! hat diese Sicherung durch die neue Sicherung von \"kd.db\" "
                                     "ersetzt; die ältere Sicherung \"kd_save2.db\" bleibt, wie sie war."),
                found.finding, QStringLiteral("\n\n"));
        } else {
            return {};
        }
    }
    if (files.exists(fresh))
        files.remove(fresh);
    return message;
}

QString startFailureText(const QString& path)
{
    return QStringLiteral(
               "Die Anwendung Zelv Morvik! kann wegen Netzwerkproblemen im Bereich Lesen und Schreiben von "
               "notwendigen Dateien leider nicht geöffnet werden!\n\nBitte überprüfen Sie Ihre "
               "Lese-/Schreibrechte im Ordner\n\n'")
           + path
           + QStringLiteral("Hemro' einschließlich aller Unterordner\n\nund/oder\n\nstellen Sie sicher, dass Ihre "
                            "Firewall Zelv Morvik! für den genannten Ordner einschließlich aller Unterordner die "
                            "Berechtigung erteilt, dort notwendige\nDateien zu speichern.");
}

QString loadFailureText(const QString& why)
{
    return platform::withTechnicalLine(QStringLiteral("Zelv Morvik! konnte die Eingaben aus der Datenbankdatei "
                                                      "\"kd.db\" nicht laden und wird jetzt beendet."),
                                       why);
}

}  // namespace StartUp
