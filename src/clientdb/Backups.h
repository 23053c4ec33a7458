#pragma once
// The backups of kd.db: the copies every start takes ("kd_save.db" and, one start older,
// "kd_save2.db"), a complete copy a start left behind when it ended before placing it
// ("kd_save.db.neu"), and the copies before a migration ("kd_save_Rerorg.db",
// "kd_save_Rerorg2.db"). What each file is, the rotation that moves them, and what the
// adviser is told about them. No file that may hold offers is deleted or replaced here.
#include <QDateTime>
#include <QString>
#include <future>
#include <optional>
#include <vector>

#include "platform/Database.h"
#include "platform/FileOps.h"

namespace clientdb {

enum class BackupState {
    Missing,        // nothing at the path
    Empty,          // a plain file of 0 bytes: it holds nothing
    Intact,         // a database that passed the integrity check
    Damaged,        // damaged, or no database at all: it may still hold offers
    Unreadable,     // its rights, a lock, no file handles: it may hold offers
    NotAPlainFile,  // a link (to anything), a folder, a device: never moved, never replaced
};

// One backup as it was found.
struct BackupFile {
    QString path;
    BackupState state = BackupState::Missing;
    QString reason;   // in German, naming the file: why it is no intact backup; empty when it is one
    QString finding;  // the engine's own words; may be empty
    QDateTime taken;  // the file's time: the start that took it
    std::optional<platform::FileStamp> stamp;  // as found just before the check
    // The saved offers of an intact file, when counted: none when the count failed.
    bool counted = false;
    std::optional<qint64> offers;
    // For a path that is no plain file: what it is ("ein Ordner", "eine Verknüpfung"), the
    // same with where a link points ("eine Verknüpfung auf"), the target of a link, and what
    // the adviser can do about it.
    QString kind;
    QString shape;
    QString target;
    QString advice;

    QString name() const;
    bool intact() const { return state == BackupState::Intact; }
    // Whether it may hold an offer no other file holds: an intact file with offers, or
    // whose offers could not be counted, and every file that could not be checked to the end.
    bool mayHoldOffers() const;
};

// One backup, checked read-only (its offers counted when `countOffers`).
BackupFile checkBackup(const QString& path, bool countOffers);
// The same file again, when it is no longer the one that was checked; else as it was.
BackupFile refreshed(const BackupFile& checked);

// Two generations of copies of kd.db in one folder, and the words their messages use.
struct Generations {
    QString folder;
    QString latest;        // "kd_save.db"
    QString previous;      // "kd_save2.db"
    QString failed;        // the first sentence of a failure
    QString copy;          // "Sicherung"
    QString copies;        // "Sicherungen"
    QString previousCopy;  // "die Sicherung des vorigen Starts"

    QString latestPath() const { return folder + u'/' + latest; }
    QString previousPath() const { return folder + u'/' + previous; }
    // Where the new copy is taken before it is placed.
    QString freshPath() const { return latestPath() + QStringLiteral(".neu"); }
};
// The copies every start takes.
Generations startBackups(const QString& folder);
// The copies taken before a migration.
Generations migrationCopies(const QString& folder);

// The two generations, newest first, uncounted.
std::vector<BackupFile> checkGenerations(const Generations& g);
// The same on a thread of its own, while the start reads kd.db.
std::future<std::vector<BackupFile>> checkAhead(const Generations& g);
// What a rescue may start from, newest first, with their offers: a complete copy a start
// left behind ("kd_save.db.neu", only when intact), then kd_save.db and kd_save2.db.
std::vector<BackupFile> backupsForRescue(const QString& folder);
// Whether any of them holds a saved offer, or may hold one.
bool mayHoldOffers(const std::vector<BackupFile>& backups);

struct Rotation {
    bool placed = false;  // the new copy is the latest generation now
    QString message;      // what the adviser is told; empty when nothing is to be said
};
// Copies the open database into the latest generation: an intact latest copy first moves
// on to the previous one. A missing, empty or damaged latest copy is where the new copy
// goes, and the previous one stays. A damaged copy that would be replaced is renamed aside
// first ("kd_save_defekt.db", ...); while a copy that would move or be replaced cannot be
// read or is no plain file, nothing moves. Each file is looked at again just before it is
// moved (`found`, from checkGenerations, may be old). A complete copy an earlier run left
// behind is removed only when kd.db holds every offer it holds; else it is kept aside. The
// message says what each file is afterwards.
Rotation rotate(platform::Database& source, const Generations& g, const std::vector<BackupFile>& found);

// Why the start does not go on with kd.db.
struct UntrustedFile {
    // FailedCheck: the check, or the kind of the path, found what `check` says. The others:
    // kd.db lost its offers while a backup holds some or may hold some.
    enum class Reason { FailedCheck, Missing, Empty, WithoutTable, WithoutRows };
    Reason reason = Reason::FailedCheck;
    platform::HealthCheck check;
};
// The message for a kd.db the start does not trust: what is wrong with it, the state of each
// backup and its offers, how to go back to the newest intact one with offers (under names
// that are free in `folder` now), and the engine's words last.
QString untrustedDatabaseText(const QString& folder, const UntrustedFile& kd, const std::vector<BackupFile>& backups);

}  // namespace clientdb
