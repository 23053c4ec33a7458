#include "mainwindow/StartUp.h"

#include <QDir>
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

namespace {
QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }

// A damaged backup the new copy or the move would have replaced: where it is kept now.
QString keptText(const clientdb::BackupFile& damaged, const QString& rotated, const QString& kept)
{
    return platform::withTechnicalLine(damaged.check->reason + u'\n' + rotated
                                           + QStringLiteral(" Die beschädigte Datei ist für eine Rettung aufbewahrt als:\n")
                                           + nativePath(kept),
                                       damaged.check->finding, QStringLiteral("\n\n"));
}
}  // namespace

std::future<std::vector<clientdb::BackupFile>> checkBackupsAhead(const QString& folder)
{
    return std::async(std::launch::async, [folder] { return clientdb::checkBackups(folder, false); });
}

QString rotateBackups(platform::Database& kd, const QString& folder, const std::vector<clientdb::BackupFile>& found)
{
    platform::FileOps& files = platform::fileOps();
    const QString latestPath = folder + QStringLiteral("/kd_save.db");
    const QString previousPath = folder + QStringLiteral("/kd_save2.db");
    const QString fresh = folder + QStringLiteral("/kd_save.db.neu");
    const QString failed = QStringLiteral("Datenbankfehler: Die Sicherung von \"kd.db\" konnte nicht angelegt werden. ");
    const QString unchanged = QStringLiteral("Die bisherigen Sicherungen bleiben, wie sie waren.");

    // Only an intact kd_save.db moves on to kd_save2.db; a missing, empty or damaged one is
    // where the new copy goes, and kd_save2.db stays.
    const clientdb::BackupFile latest = found.at(0);
    const bool moves = latest.intact();
    const clientdb::BackupFile previous = moves ? found.at(1) : clientdb::BackupFile{};
    // A backup that cannot be read may hold what no other file holds, and is never touched:
    // while it is in the way, this start takes no backup.
    for (const clientdb::BackupFile* stuck : {&latest, &previous})
        if (stuck->unreadable())
            return platform::withTechnicalLine(
                failed + stuck->check->reason
                    + QStringLiteral(" Zelv Morvik! verändert keine Sicherung, die es nicht lesen kann. ") + unchanged
                    + QStringLiteral(" \"kd.db\" selbst ist unbeschädigt.\nPrüfen Sie, ob Sie diese Datei lesen "
                                     "dürfen:\n")
                    + nativePath(folder + u'/' + stuck->name),
                stuck->check->finding, QStringLiteral("\n\n"));
    // The damaged file the new copy or the move would replace: it is kept aside, as it is.
    const clientdb::BackupFile* damaged = latest.untouchable() ? &latest : previous.untouchable() ? &previous : nullptr;

    // The new copy is complete before any older generation moves.
    QString message;
    if (files.exists(fresh))
        files.remove(fresh);
    QString kept;
    if (!kd.backupTo(fresh)) {
        message = failed + unchanged + u'\n' + kd.failureText();
    } else if (damaged && (kept = platform::keepAside(folder + u'/' + damaged->name)).isEmpty()) {
        message = platform::withTechnicalLine(
            failed + damaged->check->reason
                + QStringLiteral(" Zelv Morvik! konnte sie nicht unter einem eigenen Namen aufbewahren und ersetzt sie "
                                 "deshalb nicht. ")
                + unchanged,
            damaged->check->finding, QStringLiteral("\n\n"));
    } else if (moves && !files.rename(latestPath, previousPath)) {
        message = failed + QStringLiteral("\"kd_save.db\" konnte nicht in \"kd_save2.db\" umbenannt werden; die "
                                          "bisherigen Sicherungen bleiben, wie sie waren.");
    } else if (!files.rename(fresh, latestPath)) {
        message = failed + QStringLiteral("Die neue Sicherung konnte nicht als \"kd_save.db\" abgelegt werden")
                  + (moves ? QStringLiteral("; die Sicherung des vorigen Starts liegt in \"kd_save2.db\".")
                           : QStringLiteral("."));
    } else if (damaged) {
        return keptText(*damaged,
                        damaged == &latest
                            ? QStringLiteral("Zelv Morvik! hat die neue Sicherung von \"kd.db\" als \"kd_save.db\" "
                                             "abgelegt; die ältere Sicherung \"kd_save2.db\" bleibt, wie sie war.")
                            : QStringLiteral("Zelv Morvik! hat die Sicherung des vorigen Starts als \"kd_save2.db\" und "
                                             "die neue Sicherung von \"kd.db\" als \"kd_save.db\" abgelegt."),
                        kept);
    } else {
        return {};
    }
    if (files.exists(fresh))
        files.remove(fresh);
    // A damaged file kept aside before the step that failed: the message says where.
    if (!kept.isEmpty())
        message += QStringLiteral("\n\n") + damaged->check->reason
                   + QStringLiteral(" Sie ist für eine Rettung aufbewahrt als:\n") + nativePath(kept);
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
