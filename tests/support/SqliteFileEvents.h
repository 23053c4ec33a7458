#pragma once
// A layer under SQLite's own file access, as SQLite's crash tests put one: every write, sync,
// truncation and deletion of a file is told to the listener just before it happens, so a
// test can act at a chosen point inside a copy or a transaction (change another file, keep
// the files as they are at that moment, end the process). Installed once as the default
// file access of the process; without a listener it passes every call on unchanged.
#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <mutex>

namespace sqlitefiles {

enum class Event { Write, Sync, Truncate, Delete };

inline const char* eventName(Event e)
{
    switch (e) {
    case Event::Write:
        return "write";
    case Event::Sync:
        return "sync";
    case Event::Truncate:
        return "truncate";
    case Event::Delete:
        break;
    }
    return "delete";
}

// Called with the event and the file's full path; runs on the thread that changes the file.
using Listener = std::function<void(Event, const char* path)>;

namespace detail {

inline std::mutex& lock()
{
    static std::mutex m;
    return m;
}
inline Listener& listener()
{
    static Listener l;
    return l;
}
inline void tell(Event e, const char* path)
{
    Listener l;
    {
        const std::lock_guard<std::mutex> guard(lock());
        l = listener();
    }
    if (l && path)
        l(e, path);
}

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    const char* path;
};

inline sqlite3_vfs*& realVfs()
{
    static sqlite3_vfs* v = nullptr;
    return v;
}
inline sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

inline int close(sqlite3_file* f)
{
    const int rc = real(f)->pMethods->xClose(real(f));
    return rc;
}
inline int read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
inline int write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    tell(Event::Write, reinterpret_cast<File*>(f)->path);
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
inline int truncate(sqlite3_file* f, sqlite3_int64 size)
{
    tell(Event::Truncate, reinterpret_cast<File*>(f)->path);
    return real(f)->pMethods->xTruncate(real(f), size);
}
inline int sync(sqlite3_file* f, int flags)
{
    tell(Event::Sync, reinterpret_cast<File*>(f)->path);
    return real(f)->pMethods->xSync(real(f), flags);
}
inline int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
inline int lockFile(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
inline int unlockFile(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
inline int checkReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
inline int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
inline int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
inline int deviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1 of the methods: no shared memory (the program keeps its journals) and no mapping.
inline const sqlite3_io_methods methods = {
    1,     close,       read,        write,      truncate,        sync, fileSize, lockFile, unlockFile, checkReservedLock,
    fileControl, sectorSize, deviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

inline int open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags)
{
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->path = name;  // SQLite keeps the name valid until the file is closed
    const int rc = realVfs()->xOpen(realVfs(), name, file->real, flags, outFlags);
    file->base.pMethods = file->real->pMethods ? &methods : nullptr;
    return rc;
}
inline int remove(sqlite3_vfs*, const char* name, int syncDir)
{
    tell(Event::Delete, name);
    return realVfs()->xDelete(realVfs(), name, syncDir);
}
inline int access(sqlite3_vfs*, const char* name, int flags, int* out) { return realVfs()->xAccess(realVfs(), name, flags, out); }
inline int fullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return realVfs()->xFullPathname(realVfs(), name, size, out);
}
inline void* dlOpen(sqlite3_vfs*, const char* name) { return realVfs()->xDlOpen(realVfs(), name); }
inline void dlError(sqlite3_vfs*, int size, char* out) { realVfs()->xDlError(realVfs(), size, out); }
inline void (*dlSym(sqlite3_vfs*, void* handle, const char* symbol))(void)
{
    return realVfs()->xDlSym(realVfs(), handle, symbol);
}
inline void dlClose(sqlite3_vfs*, void* handle) { realVfs()->xDlClose(realVfs(), handle); }
inline int randomness(sqlite3_vfs*, int size, char* out) { return realVfs()->xRandomness(realVfs(), size, out); }
inline int sleep(sqlite3_vfs*, int microseconds) { return realVfs()->xSleep(realVfs(), microseconds); }
inline int currentTime(sqlite3_vfs*, double* out) { return realVfs()->xCurrentTime(realVfs(), out); }
inline int lastError(sqlite3_vfs*, int size, char* out) { return realVfs()->xGetLastError(realVfs(), size, out); }
inline int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return realVfs()->xCurrentTimeInt64(realVfs(), out); }

}  // namespace detail

// Puts the layer under every connection opened from now on; once per process.
inline void install()
{
    static sqlite3_vfs layer;
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        detail::realVfs() = sqlite3_vfs_find(nullptr);
        sqlite3_vfs* real = detail::realVfs();
        layer = sqlite3_vfs{2,
                            int(sizeof(detail::File)) + real->szOsFile,
                            real->mxPathname,
                            nullptr,
                            "zelv-file-events",
                            nullptr,
                            detail::open,
                            detail::remove,
                            detail::access,
                            detail::fullPathname,
                            detail::dlOpen,
                            detail::dlError,
                            detail::dlSym,
                            detail::dlClose,
                            detail::randomness,
                            detail::sleep,
                            detail::currentTime,
                            detail::lastError,
                            detail::currentTimeInt64,
                            nullptr,
                            nullptr,
                            nullptr};
        sqlite3_vfs_register(&layer, 1);
    });
}

// Listens while it lives (one listener at a time).
class Listening {
public:
    explicit Listening(Listener l)
    {
        install();
        const std::lock_guard<std::mutex> guard(detail::lock());
        detail::listener() = std::move(l);
    }
    ~Listening()
    {
        const std::lock_guard<std::mutex> guard(detail::lock());
        detail::listener() = nullptr;
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
};

// The file name of a path SQLite gave.
inline const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

}  // namespace sqlitefiles
