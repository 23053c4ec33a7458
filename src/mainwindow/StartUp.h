#pragma once
// The rules of the start-up as pure functions of the machine's values, so that each can
// be checked for any machine; MainWindow::Oeffnen runs them in order.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace StartUp {

// The folder of the calling suite program: the first argument of the command line,
// without a trailing separator; empty without arguments.
QString suiteFolder(const QStringList& arguments);

// Where the suite marker "Lintava.ini" is looked for.
QString markerPath(const QString& suiteFolder, const QString& programFolder);
// Suite mode: a folder reached by a network path ("\\server\...") or an existing marker.
bool suiteMode(const QString& suiteFolder, const QString& programFolder, bool markerExists);

// The data-path text: in network mode the user name is filled in for "%username%" (then
// "%USERNAME%") and the text ends in a backslash; otherwise the folder with a trailing "/".
QString dataPathText(const QString& folder, bool networkMode, const QString& userName);

// The window's top-left corner on a screen: centred and 50 pixels left of centre on a
// screen of 1040 pixels or wider; otherwise left 0 with the top kept.
QPoint placement(const QRect& screen, const QSize& window, const QPoint& current);

// What the edition's product provider shows on the models tab.
struct ProviderView {
    bool tariffControlsVisible = false;
    QString onlyProductRow;  // when not empty, the only row of Comb_ProdG_01
    QString pdfFont;
};
ProviderView providerView(const QString& produktgeber);

// The final start-up message when the data folder cannot be made, naming the data path.
QString startFailureText(const QString& path);
// The final start-up message when no client could be taken from kd.db; `why` is the
// program's own words for it.
QString loadFailureText(const QString& why);

}  // namespace StartUp
