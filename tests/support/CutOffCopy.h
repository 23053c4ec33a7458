#pragma once
// What a start ended inside its copy leaves behind, made without ending a process: the
// copy's files as they stood at a chosen write, with the journal that belongs to them.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "platform/Database.h"
#include "support/SqliteFileEvents.h"

// Copies `source` into `target` with the backup API, then puts back the target and its
// journal as they stood just before the copy's `atWrite`-th write into the target.
inline void leaveCopyCutOff(const QString& source, const QString& target, int atWrite)
{
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QByteArray copy, journal;
    int writes = 0;
    {
        const sqlitefiles::Listening listening([&](sqlitefiles::Event e, const char* path) {
            if (e == sqlitefiles::Event::Write && QString::fromLocal8Bit(path) == target && ++writes == atWrite) {
                copy = bytesOf(target);
                journal = bytesOf(target + QStringLiteral("-journal"));
            }
        });
        platform::Database db;
        ASSERT_TRUE(db.open(source, platform::Database::OpenMode::ReadOnly));
        ASSERT_TRUE(db.backupTo(target));
    }
    ASSERT_GE(writes, atWrite);
    ASSERT_FALSE(journal.isEmpty()) << "a copy cut off keeps its journal";
    for (const auto& [path, bytes] : {std::pair{target, copy}, std::pair{target + QStringLiteral("-journal"), journal}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
}
