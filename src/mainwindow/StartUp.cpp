/*
 * Computes what the program start needs as plain values: folder and marker paths, the suite mode,
 * the window position, provider-dependent view settings and failure texts. The text from
 * suiteFolder feeds both markerPath and suiteMode; between those two the caller has to find out
 * whether the marker exists, because nothing here touches the disk. An empty suite folder makes
 * both fall back to the program folder.
 */
#include "mainwindow/StartUp.h"

#include <cmath>

#include "platform/Messages.h"

namespace StartUp {

QString suiteFolder(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return {};
    QString folder = arguments.first();
    // Removes one trailing separator, as markerPath adds its own. A lone "/" is kept because
    // chopping it would leave an empty text, which means no suite folder.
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
    // A leading backslash, as in a UNC path, is enough for suite mode even without the marker.
    return tested.startsWith(u'\\') || markerExists;
}

QString dataPathText(const QString& folder, bool networkMode, const QString& userName)
{
    QString path = folder;
    if (networkMode) {
        for (const QLatin1String placeholder : {QLatin1String("%username%"), QLatin1String("%USERNAME%")}) {
            // Only the first occurrence of each of the two spellings is replaced; other
            // capitalisations stay in the path.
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
    // On narrow screens the window goes to the left edge and keeps its height position.
    if (screen.width() <= 1039)
        return {0, current.y()};
    // Centred, then moved 50 pixels left: a 1000 wide window on a 1920 wide screen starting at 0
    // lands at 460 - 50 = 410. Dividing by 2.0 keeps half pixels until lround.
    const double left = screen.left() + (screen.width() - window.width()) / 2.0 - 50;
    const double top = screen.top() + (screen.height() - window.height()) / 2.0;
    return {int(std::lround(left)), int(std::lround(top))};
}

ProviderView providerView(const QString& produktgeber)
{
    ProviderView view;
    // Providers not matched below keep this font and the defaults of ProviderView.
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
