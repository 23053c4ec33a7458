#pragma once
// The backups of kd.db: the copies every start takes ("kd_save.db" and, one start older,
// "kd_save2.db"), the copies a start left behind when it ended before placing its new one
// ("kd_save.db.neu", complete or not), and the copies before a migration
// ("kd_save_Rerorg.db", "kd_save_Rerorg2.db"). What each file is, the rotation that moves
// them (a plan from their states, its steps through the file operations, and the message
// from a fresh look at the files), and what the adviser is told about them. No file that
// may hold offers is deleted or replaced here.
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
    Unfinished,     // its journal beside it holds a change that never ended: a copy cut off
};

// What stands at a path that is no plain file.
enum class OddEntry { Link, LinkToNothing, LinkLoop, Folder, Device };

// One backup as it was found.
struct BackupFile {
    QString path;
    BackupState state = BackupState::Missing;
    int code = 0;     // the engine's result code that made it damaged or unreadable
    QString finding;  // the engine's own words; may be empty
    QDateTime taken;  // the file's time: the start that took it
    std::optional<platform::FileStamp> stamp;  // as found just before the check
    // The saved offers of an intact file, when counted: none when the count failed.
    bool counted = false;
    std::optional<qint64> offers;
    OddEntry odd = OddEntry::Link;  // for a path that is no plain file
    QString target;                 // where a link points
    bool keptAside = false;         // a start renamed it to a name of its own, where it stays
    bool keptForRescue = false;     // a kd.db the adviser renamed on the way back's word

    QString name() const;
    QString journalPath() const { return path + QStringLiteral("-journal"); }
    bool intact() const { return state == BackupState::Intact; }
    // Whether it may hold an offer no other file holds: an intact file with offers, or
    // whose offers could not be counted, and every file that could not be checked to the end.
    bool mayHoldOffers() const;
    // Whether it keeps a new kd.db from being made: it may hold offers, unless it is a kd.db the
    // adviser kept for a rescue that is not intact, as the way back promised.
    bool keepsNewKdDbOut() const { return mayHoldOffers() && (intact() || !keptForRescue); }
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
    // A latest copy that holds the source's rows as they are serves as the new copy: no copy
    // is taken and nothing moves.
    bool reuseLatest = false;

    QString latestPath() const { return folder + u'/' + latest; }
    QString previousPath() const { return folder + u'/' + previous; }
    // Where a new copy is taken before it is placed: "kd_save.db.neu", or, while something
    // that is no plain file stands there, "kd_save.db.neu2", ...
    QString leftOverPath(int n) const;
    // The names of what is kept aside begin with it: "kd_save", "kd_save_Rerorg".
    QString stem() const;
};
// The copies every start takes.
Generations startBackups(const QString& folder);
// The copies taken before a migration.
Generations migrationCopies(const QString& folder);

// The two generations, newest first, uncounted.
std::vector<BackupFile> checkGenerations(const Generations& g);
// The same on a thread of its own, while the start reads kd.db.
std::future<std::vector<BackupFile>> checkAhead(const Generations& g);
// What starts left at the places of their new copies, first name first; a journal without
// its copy is there as a Missing copy.
std::vector<BackupFile> leftOverCopies(const Generations& g, bool countOffers);
// What a rescue may start from, newest first, with their offers: what starts left behind
// (of the start's copies and of the copies before a migration), then kd_save.db and
// kd_save2.db, and among them by their times every file a start kept aside ("_defekt",
// "_abgebrochen", "_unfertig", with their numbers), the copies before a migration and every
// "kd_defekt.db" (with its numbers) an earlier way back left.
std::vector<BackupFile> backupsForRescue(const QString& folder);
// Whether any of them keeps a new kd.db from being made.
bool keepNewKdDbOut(const std::vector<BackupFile>& backups);
// Beside a kd.db the start does not trust, a copy that a start never finished may hold
// offers that no other file holds: with its journal it moves to a name of its own
// ("kd_save_unfertig.db", "kd_save_Rerorg_unfertig.db", ...), where no later start clears
// it. Whether any moved.
bool keepUnfinishedCopiesAside(const QString& folder);

// ---------------------------------------------------------------- the rotation

// What the rotation does with the two generations, from their states alone.
struct RotationPlan {
    enum class Stuck { Nothing, Latest, Previous };
    // A copy that would move or be replaced and cannot be read, is no plain file or holds an
    // unfinished change: then nothing moves and no copy is taken.
    Stuck stuck = Stuck::Nothing;
    bool keepLatestAside = false;    // a damaged latest copy is renamed aside before the new one takes its place
    bool keepPreviousAside = false;  // a damaged previous copy is renamed aside before the latest one moves there
    bool moveLatest = false;         // the latest copy becomes the previous one
    bool operator==(const RotationPlan&) const = default;
};
RotationPlan planRotation(BackupState latest, BackupState previous);

// What the rotation does with a copy a start left behind, beside an intact source that holds
// every offer of it (`heldBySource`) or not.
enum class LeftOverStep {
    Leave,       // no plain file: never moved; the new copy takes another name
    Remove,      // it holds nothing the source does not hold: unfinished, empty, or held
    KeepAside,   // it may hold offers of its own: renamed to "kd_save_abgebrochen.db", ...
    KeepDamagedAside,  // damaged: renamed to "kd_save_abgebrochen_defekt.db", ...
};
LeftOverStep planLeftOver(BackupState state, bool heldBySource);

// What the rotation's steps did; no text.
struct LeftOverDone {
    BackupFile found;
    LeftOverStep step = LeftOverStep::Leave;
    platform::FileResult result;  // of the removal or the keeping aside: where it is kept
};
// A journal found at the name a copy was about to take, which belongs to no copy there: it is
// kept aside before the copy takes the name, or else the copy is not placed.
struct StrayJournal {
    QString path;               // where it lay: "kd_save.db-journal"
    platform::FileResult kept;  // where it is kept now
};
struct RotationOutcome {
    enum class Failed { Nothing, Stuck, Copy, KeepLatestAside, KeepPreviousAside, KeepJournalAside, Move, Place };
    Failed failed = Failed::Nothing;
    RotationPlan plan;
    BackupFile latest, previous;  // as looked at last before anything of them moved
    std::vector<LeftOverDone> leftOvers;
    bool reused = false;  // the latest copy held the source's rows already
    QString freshPath;    // where the new copy was taken
    std::optional<platform::FileStamp> fresh;  // the new copy, once complete
    platform::FileResult keptLatest, keptPrevious;
    std::vector<StrayJournal> strayJournals;
    platform::FileResult step;  // the file step that failed
    platform::DatabaseFailure copyFailure;
    bool placed() const { return failed == Failed::Nothing; }
};
// Clears or keeps aside what earlier starts left, copies the open database into the latest
// generation and moves the older ones as planned. Each file is looked at again just before
// it moves (`found`, from checkGenerations, may be old).
RotationOutcome executeRotation(platform::Database& source, const Generations& g, const std::vector<BackupFile>& found);
// What the adviser is told of it, from a fresh look at each file; empty when nothing is to be said.
QString rotationText(const Generations& g, const RotationOutcome& outcome);

struct Rotation {
    bool placed = false;  // the new copy is the latest generation now
    QString message;      // what the adviser is told; empty when nothing is to be said
};
// The three in turn.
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
