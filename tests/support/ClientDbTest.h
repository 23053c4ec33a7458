#pragma once
// Client database tests: the database owner with a recording loader and recalculation,
// and plain reads of the files through connections of the test's own.
#include <QFile>
#include <QStringList>
#include <vector>

#include "clientdb/Datenbanken.h"
#include "clientdb/KundenSchema.h"
#include "support/ZelvTest.h"

class ClientDbTest : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        Variablen.VURVSatz2 = 3.2;
        db.KundeLaden = [this](int rowId) {
            loaded.push_back(rowId);
            startWhileLoading.push_back(Variablen.Start);
            Variablen.Start = 0;  // as a completed load leaves it
        };
        db.RecalcWork = [this] { startWhileRecalculating.push_back(Variablen.Start); };
    }

    // Runs statements on a file through a connection of the test's own.
    void run(const QString& file, const QStringList& statements)
    {
        platform::Database c;
        ASSERT_TRUE(c.open(dataPath(file)));
        for (const QString& s : statements)
            ASSERT_TRUE(c.exec(s)) << s.toStdString() << ": " << c.errorMessage().toStdString();
    }

    platform::RecordSet query(const QString& file, const QString& sql)
    {
        platform::Database c;
        EXPECT_TRUE(c.open(dataPath(file), platform::Database::OpenMode::Existing)) << file.toStdString();
        auto rs = c.select(sql);
        EXPECT_TRUE(rs.has_value()) << sql.toStdString() << ": " << c.errorMessage().toStdString();
        return rs.value_or(platform::RecordSet{});
    }

    // One column of table Kunden, row by row in ROWID order.
    std::vector<QVariant> column(const QString& name, const QString& file = QStringLiteral("kd.db"))
    {
        const auto rs = query(file, QStringLiteral("SELECT \"%1\" FROM Kunden ORDER BY ROWID").arg(name));
        std::vector<QVariant> out;
        for (int r = 0; r < rs.rowCount(); ++r)
            out.push_back(rs.value(r, 0));
        return out;
    }

    std::vector<qint64> ints(const QString& name, const QString& file = QStringLiteral("kd.db"))
    {
        std::vector<qint64> out;
        for (const QVariant& v : column(name, file))
            out.push_back(clientdb::intFromDb(v));
        return out;
    }

    std::vector<QString> texts(const QString& name, const QString& file = QStringLiteral("kd.db"))
    {
        std::vector<QString> out;
        for (const QVariant& v : column(name, file))
            out.push_back(clientdb::textFromDb(v));
        return out;
    }

    bool hasTable(const QString& file, const QString& table)
    {
        return query(file, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='%1'").arg(table))
                   .rowCount()
               == 1;
    }

    // The table an index of that name belongs to; empty when there is none.
    QString indexedTable(const QString& file, const QString& index)
    {
        return query(file, QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='index' AND name='%1'").arg(index))
            .value(0, 0)
            .toString();
    }

    QByteArray bytes(const QString& file)
    {
        QFile f(dataPath(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void writeBytes(const QString& file, const QByteArray& content)
    {
        QFile f(dataPath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

    bool exists(const QString& file) const { return QFile::exists(dataPath(file)); }

    Datenbanken db;
    std::vector<int> loaded;
    std::vector<int> startWhileLoading;
    std::vector<int> startWhileRecalculating;
};
