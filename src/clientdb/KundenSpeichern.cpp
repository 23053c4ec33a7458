/*
 * Merges the values handed in, builds one INSERT or UPDATE from them and runs it inside a
 * transaction. Names and parameters are filled in the same loop, so each placeholder lines up with
 * its column. The outcome turns ok only after the commit; the exits before it carry a German
 * message.
 */
#include "clientdb/KundenSpeichern.h"

#include <QStringList>

#include "clientdb/Angebotsliste.h"
#include "platform/Database.h"

namespace clientdb {

namespace {
// Later writes to a column replace earlier ones; the engine matches names without case.
ColumnValues lastWriteWins(const ColumnValues& values)
{
    ColumnValues out;
    for (const ColumnValue& v : values) {
        auto same = [&](const ColumnValue& o) { return o.column.compare(v.column, Qt::CaseInsensitive) == 0; };
        // A repeated column keeps its first place and spelling and takes the newest value: Name=A,
        // Ort=B, name=C becomes Name=C, Ort=B.
        if (auto it = std::find_if(out.begin(), out.end(), same); it != out.end())
            it->value = v.value;
        else
            out.push_back(v);
    }
    return out;
}

// Column names cannot be bound as parameters, so they go into the SQL as quoted identifiers; a
// quote inside a name is doubled.
QString quoted(const QString& column) { return u'"' + QString(column).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

QString notSavedText(const platform::Database& db)
{
    return refusedWriteText(db, QStringLiteral("Das Angebot wurde nicht gespeichert."),
                            QStringLiteral("Ihre Eingaben bleiben, wie sie sind."));
}
}  // namespace

SaveOutcome writeKunde(platform::Database& db, const ColumnValues& values, std::optional<qint64> replaceRowId)
{
    SaveOutcome outcome;
    const ColumnValues cols = lastWriteWins(values);
    QStringList names;
    QVariantList params;
    for (const ColumnValue& c : cols) {
        names << quoted(c.column);
        params << c.value;
    }

    platform::Transaction tx(db);
    if (!tx.active()) {
        outcome.error = notSavedText(db);
        return outcome;
    }
    QString sql;
    if (replaceRowId) {
        QStringList sets;
        for (const QString& n : names)
            sets << n + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE Kunden SET ") + sets.join(u',') + QStringLiteral(" WHERE ROWID=?");
        // The row id goes last because the mark in WHERE follows those of SET.
        params << *replaceRowId;
    } else {
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO Kunden (") + names.join(u',') + QStringLiteral(") VALUES (")
            + marks.join(u',') + u')';
    }
    if (!db.exec(sql, params)) {
        outcome.error = notSavedText(db);
        return outcome;
    }
    // An UPDATE that matches no row still succeeds in SQL, so only the count of changed rows shows
    // that the offer is gone.
    if (replaceRowId && db.changes() != 1) {
        outcome.error =
            QStringLiteral("Datenbankfehler: Das Angebot mit der Nummer %1 ist nicht mehr gespeichert.").arg(*replaceRowId);
        return outcome;
    }
    // Filled before the commit, so a failed commit can leave a row id here; read ok first.
    outcome.rowId = replaceRowId ? *replaceRowId : db.lastInsertRowId();
    if (!tx.commit()) {
        outcome.error = notSavedText(db);
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

}  // namespace clientdb
