#pragma once
// The rules of the start-up as pure functions of the machine's values, so that each can
// be checked for any machine; MainWindow::Oeffnen runs them in order.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <future>
#include <vector>

#include "clientdb/Datenbanken.h"

namespace platform {
class Database;
}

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

// Backup rotation of kd.db in `folder` while the database stays open: the open database
// is backed up into a temporary file, an intact kd_save.db replaces kd_save2.db and the
// temporary file becomes kd_save.db. A missing, empty or damaged kd_save.db is where the new
// copy goes instead, and kd_save2.db stays. A damaged backup that would be replaced is first
// renamed aside ("kd_save_defekt.db", ...); while a backup that would move or be replaced
// cannot be read, nothing moves. kd.db itself is never written. On a failure the temporary
// file is removed and the existing files stay. Returns what the adviser is told: why the
// rotation failed or was left out, or where a damaged backup is kept; empty otherwise.
// `found`: the two backups, newest first, as checkBackupsAhead found them.
QString rotateBackups(platform::Database& kd, const QString& folder, const std::vector<clientdb::BackupFile>& found);
// kd_save.db and kd_save2.db as the rotation finds them, checked read-only on a thread of
// their own while the start reads kd.db; nothing else touches them before the rotation.
std::future<std::vector<clientdb::BackupFile>> checkBackupsAhead(const QString& folder);

// The final start-up message when the data folder cannot be made, naming the data path.
QString startFailureText(const QString& path);
// The final start-up message when no client could be taken from kd.db; `why` is the
// program's own words for it.
QString loadFailureText(const QString& why);

}  // namespace StartUp
