#include "clientdb/Angebotsliste.h"

#include <algorithm>

#include "clientdb/KundenSchema.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "state/Variablen.h"

namespace clientdb {

namespace {
// The "+" keeps the engine off the table's own row order: it then reads the narrow list
// index instead of every offer's wide row. queryOffers puts the rows back in saved order.
const QString baseQuery = QStringLiteral(
    "select ROWID, intern1, Vorname, Nachname, Geburtstag, ErstellDatum, Abschluss from Kunden where +ROWID>2");

// Search field → column, in the order the conditions are joined.
struct SearchColumn {
    QString OfferSearch::*field;
    const char* column;
};
constexpr SearchColumn searchColumns[] = {
    {&OfferSearch::merker, "intern1"},
    {&OfferSearch::vorname, "Vorname"},
    {&OfferSearch::name, "Nachname"},
    {&OfferSearch::geburtstag, "Geburtstag"},
    {&OfferSearch::erstellDatum, "ErstellDatum"},
};
}  // namespace

namespace {
struct DateCell {
    bool readable = false;  // a real date
    QString text;
};

// Dates are stored as "yyyy-MM-dd" text: that form is read straight from its characters
// (the list is filled with thousands of them); anything else goes through the loader's reading.
DateCell dateCell(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::QString) {
        const QString s = stored.toString();
        if (s.size() >= 10 && s[0] != u'0' && s[4] == u'-' && s[7] == u'-') {
            bool y = false, m = false, d = false;
            const QDate date(QStringView(s).left(4).toInt(&y), QStringView(s).mid(5, 2).toInt(&m),
                             QStringView(s).mid(8, 2).toInt(&d));
            if (y && m && d && date.isValid()) {
                // "yyyy/MM/dd" in one piece: the list makes two of these for every offer.
                QString text = s.left(10);
                text[4] = text[7] = u'/';
                return {true, std::move(text)};
            }
        }
    }
    const QDate d = dateFromDb(stored);
    if (d.isValid())
        return {true, QStringLiteral("%1/%2/%3")
                          .arg(d.year())
                          .arg(d.month(), 2, 10, QLatin1Char('0'))
                          .arg(d.day(), 2, 10, QLatin1Char('0'))};
    const QString text = textFromDb(stored);
    if (text.isEmpty())
        return {};
    return {false, text.mid(0, 4) + u'/' + text.mid(5, 2) + u'/' + text.mid(8, 2)};
}
}  // namespace

QString offerDateCell(const QVariant& stored) { return dateCell(stored).text; }

QString offerListIndexSql()
{
    return QStringLiteral("CREATE INDEX IF NOT EXISTS KundenListe ON Kunden(intern1, Vorname, Nachname, Geburtstag, "
                          "ErstellDatum, Abschluss)");
}

namespace {
// LIKE reads "%" and "_" as wildcards; what the adviser types stands for itself.
QString likeLiteral(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}
}  // namespace

QString offerQuerySql(const OfferSearch& search, QVariantList& params)
{
    QString sql = baseQuery;
    for (const SearchColumn& c : searchColumns) {
        const QString& text = search.*(c.field);
        if (text.isEmpty())
            continue;
        sql += QStringLiteral(" and %1 LIKE '%'||?||'%' ESCAPE '\\'").arg(QLatin1String(c.column));
        params.append(likeLiteral(text));
    }
    return sql;
}

OfferQuery queryOffers(platform::Database& db, const OfferSearch& search, BirthDateRule rule)
{
    QVariantList params;
    const QString sql = offerQuerySql(search, params);
    OfferQuery result;
    // Row by row from the engine into the list's rows: ten thousand offers make no record
    // set of their own first.
    platform::Statement st = db.prepare(sql);
    const auto failed = [&] {
        result.ok = false;
        result.error = st.isValid() ? st.errorMessage() : db.errorMessage();
        result.rows.clear();
        return result;
    };
    if (!st.isValid() || !st.bindAll(params))
        return failed();
    std::vector<OfferRow> found;
    std::vector<std::pair<qint64, size_t>> order;  // ROWID, position in found
    while (st.next()) {
        ++result.found;
        DateCell birth = dateCell(st.column(4));
        if (rule == BirthDateRule::SkipUnreadable && !birth.readable)
            continue;
        const qint64 id = intFromDb(st.column(0));
        order.push_back({id, found.size()});
        found.push_back({QString::number(id), textFromDb(st.column(1)), textFromDb(st.column(2)),
                         textFromDb(st.column(3)), std::move(birth.text), dateCell(st.column(5)).text});
    }
    if (!st.ok())
        return failed();
    // The list index hands the rows over by memo; the list shows them as they were saved.
    std::sort(order.begin(), order.end());
    result.rows.reserve(found.size());
    for (const auto& [id, at] : order)
        result.rows.push_back(std::move(found[at]));
    return result;
}

DeleteResult deleteOffer(platform::Database& db, qint64 id)
{
    DeleteResult result;
    if (!db.exec(QStringLiteral("delete from Kunden where ROWID=? and ROWID>2"), {id})) {
        result.ok = false;
        result.error = db.errorMessage();
        return result;
    }
    result.deleted = db.changes();
    return result;
}

int selectionAfterRemoval(int rowCount, int selected)
{
    if (selected < 0)
        return -1;
    return rowCount == selected + 1 ? selected - 1 : selected;
}

bool openKundenDatei(platform::Database& db)
{
    if (db.open(Variablen.ZelvMorvData + QStringLiteral("/kd.db"), platform::Database::OpenMode::Existing))
        return true;
    platform::Messages::show(QStringLiteral("Die Datenbankdatei \"kd.db\" konnte nicht geöffnet werden.\n")
                             + db.errorMessage());
    return false;
}

void showDatabaseError(const QString& engineText)
{
    platform::Messages::show(QStringLiteral("Datenbankfehler: ") + engineText);
}

QString memoProposal(const QString& firstName, const QString& surname, const std::optional<MemoModel>& model,
                     const QDate& today)
{
    QString memo = firstName.left(1) + u' ' + surname.left(12);
    if (model)
        memo += u'_' + model->tag + model->amountText + QStringLiteral(" EUR");
    return memo + u'_' + today.toString(QStringLiteral("yyyyMMdd"));
}

bool memoNeedsProposal(const QString& memo)
{
    return memo.isEmpty() || memo.compare(QStringLiteral("Leer"), Qt::CaseInsensitive) == 0;
}

}  // namespace clientdb
