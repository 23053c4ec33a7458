#include "social/SozVers.h"

#include <QFileInfo>
#include <map>

#include "platform/Messages.h"
#include "platform/ModuleState.h"

namespace SozVers {

platform::Database* SVDB = nullptr;

namespace {
struct LookupState {
    const platform::Database* cachedFor = nullptr;
    std::map<std::pair<int, int>, std::optional<SV>> rows;
    // After the first failed read the built-in records serve silently: one
    // recalculation makes hundreds of lookups and must not show hundreds of boxes.
    bool readFailed = false;
    // A damaged row shows the same one message; intact rows of other half-years still serve.
    bool reported = false;
};
LookupState lookups;

const platform::StateResetRegistrar resetSozVers([] {
    SVDB = nullptr;
    lookups = LookupState{};
});

void showDatabaseError(const QString& what) { platform::Messages::show(QStringLiteral("Datenbankfehler: ") + what); }

void reportDatabaseError() { showDatabaseError(SVDB->failureText()); }

// Lookups tell of a failure once: after it the built-in records stand in without a word.
void reportLookupFailure(const QString& what)
{
    if (!lookups.reported)
        showDatabaseError(what);
    lookups.reported = true;
}

QString columnList()
{
    QStringList names;
    for (int i = 0; i < svColumnCount; ++i)
        names << QString::fromUtf8(svColumns()[i].name);
    return names.join(QStringLiteral(", "));
}

double fieldValue(const SV& sv, const SVColumn& c)
{
    if (!c.member)
        return qstrcmp(c.name, "Jahr") == 0 ? sv.Jahr : sv.Monat;
    return sv.*c.member;
}
}  // namespace

void ForgetLookups() { lookups = LookupState{}; }

void UseBuiltInRecords() { lookups = LookupState{SVDB, {}, true, true}; }

bool CreateTableSV()
{
    if (!SVDB)
        return false;
    QStringList cols;
    for (int i = 0; i < svColumnCount; ++i)
        cols << QString::fromUtf8(svColumns()[i].name) + QStringLiteral(" int64");
    if (!SVDB->exec(QStringLiteral("CREATE TABLE SV(") + cols.join(QStringLiteral(", ")) + u')')) {
        reportDatabaseError();
        return false;
    }
    return true;
}

bool AddSVtoDatabase(const SV& sv)
{
    if (!SVDB)
        return false;
    QVariantList values;
    QStringList marks;
    for (int i = 0; i < svColumnCount; ++i) {
        const SVColumn& c = svColumns()[i];
        // Rounded, not truncated: 0.146 * 100000 lies a hair below 14600 as a double.
        values << qint64(std::llround(fieldValue(sv, c) * c.scale));
        marks << QStringLiteral("?");
    }
    ForgetLookups();
    if (!SVDB->exec(QStringLiteral("INSERT INTO SV (%1) VALUES (%2)").arg(columnList(), marks.join(u',')), values)) {
        reportDatabaseError();
        return false;
    }
    return true;
}

bool AddDefaultSV()
{
    for (const SV& sv : {GetSV2018_7(), GetSV2018_1(), GetSV2017_7(), GetSV2017_1(), GetSV2016_7(), GetSV2016_1(),
                         GetSV2015_7(), GetSV2015_1()})
        if (!AddSVtoDatabase(sv))
            return false;
    return true;
}

namespace {
// The record in the first row of rs; none when a column is missing or holds anything but an
// integer (a text, NULL, a fraction), named in damagedColumn: reading such a value as 0
// would give zero rates.
std::optional<SV> recordFromRow(const platform::RecordSet& rs, QString& damagedColumn)
{
    SV sv;
    for (int i = 0; i < svColumnCount; ++i) {
        const SVColumn& c = svColumns()[i];
        const QVariant v = rs.value(0, QString::fromUtf8(c.name));
        if (v.typeId() != QMetaType::LongLong) {
            damagedColumn = QString::fromUtf8(c.name);
            return std::nullopt;
        }
        const qint64 stored = v.toLongLong();
        if (!c.member)
            (qstrcmp(c.name, "Jahr") == 0 ? sv.Jahr : sv.Monat) = qint32(stored);
        else
            sv.*c.member = double(stored) / c.scale;
    }
    return sv;
}

// The remembered answer of the database for one half-year; null without a database.
const std::optional<SV>* storedRecord(int Jahr, int Monat)
{
    if (!SVDB)
        return nullptr;
    if (lookups.cachedFor != SVDB)
        lookups = LookupState{SVDB, {}, false, false};
    if (lookups.readFailed)
        return nullptr;
    const auto key = std::make_pair(Jahr, Monat);
    if (auto hit = lookups.rows.find(key); hit != lookups.rows.end())
        return &hit->second;

    // Of two rows for one half-year the first written counts.
    auto rs = SVDB->select(QStringLiteral("SELECT * from SV where monat=? and jahr=? ORDER BY ROWID LIMIT 1"),
                           {Monat, Jahr});
    if (!rs) {
        lookups.readFailed = true;
        reportLookupFailure(SVDB->failureText());
        return nullptr;
    }
    std::optional<SV> found;
    if (rs->rowCount() >= 1) {
        QString damaged;
        found = recordFromRow(*rs, damaged);
        if (!found)
            reportLookupFailure(QStringLiteral("In der Datei \"%1\" ist die Tabelle SV beim Halbjahr %2/%3 beschädigt: "
                                               "die Spalte %4 fehlt oder enthält keine ganze Zahl.")
                                    .arg(QFileInfo(SVDB->path()).fileName())
                                    .arg(Monat)
                                    .arg(Jahr)
                                    .arg(damaged));
    }
    return &lookups.rows.emplace(key, found).first->second;
}

const SV& builtIn(int Jahr, int Monat)
{
    static const SV records[] = {GetSV2016_1(), GetSV2016_7(), GetSV2017_1(), GetSV2017_7(),
                                 GetSV2018_1(), GetSV2018_7()};
    const bool firstHalf = Monat < 7;
    if (Jahr == 2016)
        return records[firstHalf ? 0 : 1];
    if (Jahr == 2017)
        return records[firstHalf ? 2 : 3];
    if (Jahr >= 2018)
        return records[firstHalf ? 4 : 5];
    return records[5];
}
}  // namespace

std::optional<SV> GetSVfromDatabase(int Jahr, int Monat)
{
    const std::optional<SV>* stored = storedRecord(Jahr, Monat);
    return stored ? *stored : std::nullopt;
}

SV BuiltInSV(int Jahr, int Monat) { return builtIn(Jahr, Monat); }

SV GetSV(int Jahr, int Monat) { return GetSVRef(Jahr, Monat); }

const SV& GetSVRef(int Jahr, int Monat)
{
    const std::optional<SV>* stored = storedRecord(Jahr, Monat);
    if (stored && *stored)
        return **stored;
    return builtIn(Jahr, Monat);
}

}  // namespace SozVers
