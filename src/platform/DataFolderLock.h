#pragma once
// One program per data folder: a start holds a lock file in its data folder for the whole
// run, and a second start on the same folder finds it and ends before it reads or writes any
// file there. The lock of a run that ended abruptly (a crash, a kill, a power cut) is taken
// over by the next start wherever its file can be deleted; a live run's lock never is,
// however long it has been held.
#include <QLockFile>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

// The lock file's name in the data folder.
inline constexpr char dataFolderLockName[] = "zelvmorvik.lock";

struct DataFolderLock {
    // Held for the run; none when the folder takes no new file at all (it cannot be written,
    // the disk is full): then no other program can write there either.
    std::unique_ptr<QLockFile> lock;
    // In German, when another program holds the folder, or may hold it, or something else
    // stands at the lock's name: the start ends with this message.
    QString refusal;
};

DataFolderLock lockDataFolder(const QString& folder);

// For a test: called at each step of a start's takeover of a left lock, as another start or
// the disk may act just then: "unwritten" (the file names no program yet, and the start waits
// for its writer), "flock" (an errno answered fails the file's lock with it), "judged" (nobody
// holds the file, which is deleted next) and "removed". None: the real steps.
void setLeftLockTestSteps(std::function<int(const char* step)> steps);

}  // namespace platform
