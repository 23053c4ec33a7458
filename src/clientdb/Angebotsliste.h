#pragma once
// Saved offers (rows of table Kunden with ROWID > 2) as the offer browser lists them:
// the query with its search conditions, the row format, the delete and the selection
// arithmetic. No widgets here; the windows only show what these functions return.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace platform {
class Database;
}

namespace clientdb {

// Part-strings typed into the browser's search fields; an empty field adds no condition.
struct OfferSearch {
    QString merker{}, vorname{}, name{}, geburtstag{}, erstellDatum{};
};

// One list row: the six cells ID, Merker, Vorname, Name, Geburtsdatum, Erstelldatum.
struct OfferRow {
    QString id, memo, firstName, surname, birthDate, created;
    QStringList cells() const { return {id, memo, firstName, surname, birthDate, created}; }
};

// The listed offers. Every cell's text stays in one UTF-8 buffer and becomes a QString only
// when it is asked for: ten thousand offers are a few allocations, and the list formats
// only the rows it draws.
class OfferRows {
public:
    static constexpr int columnCount = 6;

    size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    // Column 0 the id, then memo, first name, surname, birth date and creation date.
    QString cell(size_t row, int column) const;
    OfferRow operator[](size_t row) const;

    // The five texts after the id, as UTF-8, in column order.
    void append(qint64 id, const std::array<QByteArrayView, columnCount - 1>& texts);
    // The row at positions[i] becomes row i.
    void reorder(const std::vector<int>& positions);
    void sortById();

    class const_iterator {
    public:
        const_iterator(const OfferRows* rows, size_t at) : rows_(rows), at_(at) {}
        OfferRow operator*() const { return (*rows_)[at_]; }
        const_iterator& operator++()
        {
            ++at_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return at_ != other.at_; }

    private:
        const OfferRows* rows_;
        size_t at_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    struct Row {
        qint64 id;
        quint32 start;                                 // of the first text in text_
        std::array<quint32, columnCount - 1> length;  // of each text
    };
    QByteArrayView text(const Row& row, int column) const;

    QByteArray text_;
    std::vector<Row> rows_;
};

struct OfferQuery {
    bool ok = true;
    QString error;  // what went wrong, in German, when !ok
    int found = 0;  // rows the engine returned, listed or not
    OfferRows rows;
};

// Which rows a listing keeps: the opener and the search leave out offers without a
// readable birth date; the refill after a delete lists every offer.
enum class BirthDateRule { SkipUnreadable, ListAll };

// A stored date as a list cell: year "/" two-digit month "/" two-digit day; empty for none.
// A stored text that is no date keeps the same character positions (yyyy/mm/dd).
QString offerDateCell(const QVariant& stored);

// The select over the saved offers, one LIKE condition per non-empty search field (the
// field's text as a bound parameter, in the order merker, vorname, name, geburtstag,
// erstellDatum), in which "%" and "_" match themselves; rows come in ascending ROWID.
QString offerQuerySql(const OfferSearch& search, QVariantList& params);

// The index that holds every listed and searched column, so the browser's search reads it
// instead of the offers' rows of several hundred columns; made when missing.
QString offerListIndexSql();

OfferQuery queryOffers(platform::Database& db, const OfferSearch& search = {},
                       BirthDateRule rule = BirthDateRule::SkipUnreadable);

struct DeleteResult {
    bool ok = true;
    QString error;    // what went wrong, in German, when !ok
    int deleted = 0;  // rows the engine removed (0 when the offer was gone already)
};
// Deletes the one offer with that ROWID; rows 1 and 2 are never offers and stay.
DeleteResult deleteOffer(platform::Database& db, qint64 id);

// The row to select after the selected row was removed from a list of rowCount rows
// (delete), or when an offer is marked concluded: the row above when the last row was
// selected, else the same index. -1 when nothing is left to select.
int selectionAfterRemoval(int rowCount, int selected);

// kd.db in the data folder, opened (never created) into db; on failure the program's
// open-failure message is shown and false returned.
bool openKundenDatei(platform::Database& db);
// "Datenbankfehler: " and what went wrong (a failure text of the database).
void showDatabaseError(const QString& failure);
// A write into kd.db that the engine refused, as a message: `what` did not happen, why (a
// disk named as it is, and what to do about it), that the file is unchanged with every offer
// in it, and `then`; the engine's words last.
QString refusedWriteText(const platform::Database& db, const QString& what, const QString& then);

// The memo an offer is saved with when the adviser types none: initial of the first
// name, a blank, the first 12 characters of the surname, "_<tag><amount> EUR" for the
// first ticked model (tag "Pot_", "Dyn_" or "Ind_"), then "_" and today as yyyyMMdd.
struct MemoModel {
    QString tag;
    QString amountText;
};
QString memoProposal(const QString& firstName, const QString& surname, const std::optional<MemoModel>& model,
                     const QDate& today);
// An empty memo or the standard row's "Leer" (any letter case) asks for a new proposal.
bool memoNeedsProposal(const QString& memo);

}  // namespace clientdb
