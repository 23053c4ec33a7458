#pragma once
// A start that ends abruptly at a chosen file step, as a power cut or a killed process ends
// it. Every change of a file in the data folder is one event: SQLite's writes, syncs,
// truncations and deletions (inside a copy, inside a migration) and the program's renames
// and removals. With ZELV_PROBE_EVENTS the probe writes one line per event to that file
// ("write kd_save.db.neu", "rename kd_save.db kd_save2.db"); with ZELV_PROBE_CRASH_AT=n it
// ends with _exit just before the n-th event, after telling which on its error output. Only
// the start probe reads these variables.
#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "platform/FileOps.h"
#include "support/SqliteFileEvents.h"

namespace crashpoint {

constexpr int exitCode = 86;

namespace detail {
inline QString folder;
inline long count = 0;
inline long crashAt = 0;
inline std::FILE* log = nullptr;

inline void event(const QString& line)
{
    ++count;
    if (count == crashAt) {
        std::fprintf(stderr, "crash at %ld: %s\n", count, line.toUtf8().constData());
        std::fflush(stderr);
        ::_exit(exitCode);
    }
    if (log) {
        std::fprintf(log, "%s\n", line.toUtf8().constData());
        std::fflush(log);
    }
}
}  // namespace detail

// Before the start: counts its file events from now on, and ends it where asked.
inline void install(const QString& dataFolder)
{
    const QByteArray logPath = qgetenv("ZELV_PROBE_EVENTS");
    detail::crashAt = qEnvironmentVariableIntValue("ZELV_PROBE_CRASH_AT");
    if (logPath.isEmpty() && detail::crashAt == 0)
        return;
    detail::folder = dataFolder + u'/';
    if (!logPath.isEmpty())
        detail::log = std::fopen(logPath.constData(), "w");
    static const sqlitefiles::Listening listening([](sqlitefiles::Event e, const char* path) {
        const QString file = QString::fromLocal8Bit(path);
        if (file.startsWith(detail::folder))
            detail::event(QString::fromLatin1(sqlitefiles::eventName(e)) + u' ' + QFileInfo(file).fileName());
    });
    auto ops = std::make_shared<platform::FailingFileOps>();
    ops->failWhen = [](const QString& kind, const QString& from, const QString& to) {
        detail::event(kind + u' ' + QFileInfo(from).fileName() + (to.isEmpty() ? QString() : u' ' + QFileInfo(to).fileName()));
        return false;
    };
    platform::setFileOps(ops);
}

}  // namespace crashpoint
