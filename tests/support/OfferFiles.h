#pragma once
// A kd.db with the two reserved rows and saved offers, written through a connection of
// the test's own.
#include <QString>
#include <QVariant>
#include <vector>

#include "clientdb/KundenSchema.h"
#include "platform/Database.h"
#include "state/Variablen.h"

struct TestOffer {
    QString memo, firstName, surname;
    QVariant birthDate;  // stored text, or NULL
    QVariant created;
};

inline QString kdPath() { return Variablen.ZelvMorvData + QStringLiteral("/kd.db"); }

// Writes kd.db afresh; returns the ROWIDs of the offers in the given order.
inline std::vector<qint64> writeOffers(const std::vector<TestOffer>& offers)
{
    platform::Database db;
    db.open(kdPath());
    db.exec(QStringLiteral("DROP TABLE IF EXISTS Kunden"));
    db.exec(clientdb::createTableKundenSql());
    db.exec(QStringLiteral("INSERT INTO Kunden(intern1) VALUES ('Leer')"));
    db.exec(QStringLiteral("INSERT INTO Kunden(intern1) VALUES ('')"));
    std::vector<qint64> ids;
    platform::Transaction tx(db);
    for (const TestOffer& o : offers) {
        db.exec(QStringLiteral("INSERT INTO Kunden(intern1, Vorname, Nachname, Geburtstag, ErstellDatum) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {o.memo, o.firstName, o.surname, o.birthDate, o.created});
        ids.push_back(db.lastInsertRowId());
    }
    tx.commit();
    return ids;
}

inline int countKunden()
{
    platform::Database db;
    db.open(kdPath(), platform::Database::OpenMode::Existing);
    const auto rs = db.select(QStringLiteral("SELECT count(*) FROM Kunden"));
    return rs ? rs->value(0, 0).toInt() : -1;
}

inline void runSql(const QString& sql)
{
    platform::Database db;
    db.open(kdPath(), platform::Database::OpenMode::Existing);
    db.exec(sql);
}
