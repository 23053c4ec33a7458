#include "clientdb/Angebotsliste.h"

#include <QFileInfo>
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

QByteArrayView OfferRows::text(const Row& row, int column) const
{
    quint32 at = row.start;
    for (int c = 1; c < column; ++c)
        at += row.length[size_t(c - 1)];
    return QByteArrayView(text_).sliced(at, row.length[size_t(column - 1)]);
}

QString OfferRows::cell(size_t row, int column) const
{
    if (column == 0)
        return QString::number(rows_[row].id);
    return QString::fromUtf8(text(rows_[row], column));
}

OfferRow OfferRows::operator[](size_t row) const
{
    return {cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3), cell(row, 4), cell(row, 5)};
}

void OfferRows::append(qint64 id, const std::array<QByteArrayView, columnCount - 1>& texts)
{
    Row row{id, quint32(text_.size()), {}};
    for (size_t c = 0; c < texts.size(); ++c) {
        row.length[c] = quint32(texts[c].size());
        text_.append(texts[c]);
    }
    rows_.push_back(row);
}

void OfferRows::reorder(const std::vector<int>& positions)
{
    std::vector<Row> ordered;
    ordered.reserve(positions.size());
    for (const int at : positions)
        ordered.push_back(rows_[size_t(at)]);
    rows_ = std::move(ordered);
}

void OfferRows::sortById()
{
    std::sort(rows_.begin(), rows_.end(), [](const Row& a, const Row& b) { return a.id < b.id; });
}

namespace {
// A text cell straight from the engine; a value of another kind through the loader's reading.
QByteArrayView textCell(const platform::Statement& st, int column, QByteArray& converted)
{
    if (st.isText(column))
        return st.utf8(column);
    converted = textFromDb(st.column(column)).toUtf8();
    return converted;
}

bool isDigits(QByteArrayView s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// The number of a run of digits (checked by isDigits); for every date of every offer.
int digitsValue(QByteArrayView s)
{
    int value = 0;
    for (const char c : s)
        value = value * 10 + (c - '0');
    return value;
}

// A date cell: the stored "yyyy-MM-dd" form turned into "yyyy/MM/dd" in place, as dateCell
// does for it; every other value goes through dateCell itself.
QByteArrayView dateCellText(const platform::Statement& st, int column, std::array<char, 10>& shortForm,
                            QByteArray& converted, bool& readable)
{
    if (st.isText(column)) {
        const QByteArrayView s = st.utf8(column);
        if (s.size() >= 10 && s[0] != '0' && s[4] == '-' && s[7] == '-' && isDigits(s.first(4))
            && isDigits(s.sliced(5, 2)) && isDigits(s.sliced(8, 2))
            && QDate(digitsValue(s.first(4)), digitsValue(s.sliced(5, 2)), digitsValue(s.sliced(8, 2))).isValid()) {
            std::copy_n(s.begin(), 10, shortForm.begin());
            shortForm[4] = shortForm[7] = '/';
            readable = true;
            return QByteArrayView(shortForm.data(), 10);
        }
    }
    DateCell cell = dateCell(st.column(column));
    readable = cell.readable;
    converted = cell.text.toUtf8();
    return converted;
}
}  // namespace

OfferQuery queryOffers(platform::Database& db, const OfferSearch& search, BirthDateRule rule)
{
    QVariantList params;
    const QString sql = offerQuerySql(search, params);
    OfferQuery result;
    // Row by row from the engine into the list's text buffer: no value of ten thousand
    // offers becomes a QVariant or a QString on the way.
    platform::Statement st = db.prepare(sql);
    const auto failed = [&] {
        result.ok = false;
        result.error = st.isValid() ? st.failureText() : db.failureText();
        result.rows = {};
        return result;
    };
    if (!st.isValid() || !st.bindAll(params))
        return failed();
    std::array<QByteArray, 5> converted;
    std::array<char, 10> birthShort{}, createdShort{};
    while (st.next()) {
        ++result.found;
        bool birthReadable = false, createdReadable = false;
        const QByteArrayView birth = dateCellText(st, 4, birthShort, converted[3], birthReadable);
        if (rule == BirthDateRule::SkipUnreadable && !birthReadable)
            continue;
        result.rows.append(intFromDb(st.column(0)),
                           {textCell(st, 1, converted[0]), textCell(st, 2, converted[1]), textCell(st, 3, converted[2]),
                            birth, dateCellText(st, 5, createdShort, converted[4], createdReadable)});
    }
    if (!st.ok())
        return failed();
    // The list index hands the rows over by memo; the list shows them as they were saved.
    result.rows.sortById();
    return result;
}

DeleteResult deleteOffer(platform::Database& db, qint64 id)
{
    DeleteResult result;
    if (!db.exec(QStringLiteral("delete from Kunden where ROWID=? and ROWID>2"), {id})) {
        result.ok = false;
        result.error = db.failureText();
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
                             + db.failureText());
    return false;
}

void showDatabaseError(const QString& failure)
{
    platform::Messages::show(QStringLiteral("Datenbankfehler: ") + failure);
}

QString refusedWriteText(const platform::Database& db, const QString& what, const QString& then)
{
    const QString file = QFileInfo(db.path()).fileName();
    const QString disk = platform::diskTroubleText(db.diskTrouble(), file);
    return platform::withTechnicalLine(what + u' ' + (disk.isEmpty() ? db.failureReason() : disk) + QStringLiteral("\n\"")
                                           + file + QStringLiteral("\" ist unverändert, mit allen Angeboten darin. ") + then,
                                       db.errorMessage(), QStringLiteral("\n\n"));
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
