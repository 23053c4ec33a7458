// Saved-offer listing, search, delete and memo rules without any window.
#include <gtest/gtest.h>

#include <algorithm>

#include "clientdb/Angebotsliste.h"
#include "clientdb/KundenSchema.h"
#include "platform/Database.h"
#include "support/OfferFiles.h"
#include "support/ZelvTest.h"

using namespace clientdb;

namespace {
// Runs the clientdb functions behind the offer list straight on a database file. The fixture
// writes these samples and opens the file; queryOffers then returns the rows as display cells with
// a success flag, and deleteOffer reports how many rows it removed. The rules for date cells, for
// the selection after a removal and for memo proposals are plain functions, tested without a file.
// The samples' order matters, because tests address them by position: the third has no birth date,
// the fourth no creation date, the fifth a time behind its birth date.
const std::vector<TestOffer> someOffers = {
    {"A Mustermann_20261001", "Anna", "Mustermann", "1965-03-07", "2026-10-01"},
    {"B Beispiel", "Bernd", "Beispiel", "1965-11-20", "2026-11-02"},
    {"ohne Geburtstag", "Carla", "Ohne", QVariant(), "2026-11-03"},
    {"C Muster", "Carl", "Musterfrau", "1970-01-31", QVariant()},
    {"D Lüdenscheid", "Dora", "Lüdenscheid", "1980-07-04 00:00:00", "2026-12-01"},
};

// Reduces a result to its surnames in list order, so one comparison checks both which offers were
// found and how they are ordered.
QStringList surnames(const OfferQuery& q)
{
    QStringList out;
    for (const OfferRow& r : q.rows)
        out << r.surname;
    return out;
}
}  // namespace

class OfferListing : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        // The offers are written first, because the file is then opened in the mode for existing
        // files. With the two rows that are no offers, the table holds seven.
        ids = writeOffers(someOffers);
        ASSERT_TRUE(db.open(kdPath(), platform::Database::OpenMode::Existing));
    }
    platform::Database db;
    std::vector<qint64> ids;
};

TEST(OfferDateCell, YearSlashMonthSlashDay)
{
    EXPECT_EQ(offerDateCell(QStringLiteral("1965-03-07")), QStringLiteral("1965/03/07"));
    EXPECT_EQ(offerDateCell(QStringLiteral("1965-03-07 00:00:00")), QStringLiteral("1965/03/07"));
    // The German form is recognised as a date and turned round, not just cut up by position.
    EXPECT_EQ(offerDateCell(QStringLiteral("07.03.1965")), QStringLiteral("1965/03/07"));
    EXPECT_EQ(offerDateCell(QVariant()), QString());
    EXPECT_EQ(offerDateCell(QString()), QString());
    EXPECT_EQ(offerDateCell(QStringLiteral("1965-13-40")), QStringLiteral("1965/13/40")) << "kept by position";
}

TEST_F(OfferListing, AllFieldsEmptyListsEveryOfferWithABirthDate)
{
    const OfferQuery q = queryOffers(db);
    ASSERT_TRUE(q.ok);
    // All five offers match the search, but only four rows follow: the one without a birth date is
    // counted and then left out.
    EXPECT_EQ(q.found, 5);
    EXPECT_EQ(surnames(q), (QStringList{"Mustermann", "Beispiel", "Musterfrau", "Lüdenscheid"}));
    EXPECT_EQ(q.rows[0].cells(), (QStringList{QString::number(ids[0]), "A Mustermann_20261001", "Anna", "Mustermann",
                                              "1965/03/07", "2026/10/01"}));
    EXPECT_EQ(q.rows[2].created, QString()) << "no creation date, empty cell";
    EXPECT_EQ(q.rows[0].id, QStringLiteral("3")) << "rows 1 and 2 are no offers";
}

TEST_F(OfferListing, RefillAfterDeleteListsEveryOffer)
{
    // After a delete the list is refilled under the rule that leaves no one out, so the offer
    // without a birth date appears at its place with an empty cell.
    const OfferQuery q = queryOffers(db, {}, BirthDateRule::ListAll);
    EXPECT_EQ(q.rows.size(), 5u);
    EXPECT_EQ(q.rows[2].birthDate, QString());
}

// The list reads stored text and "yyyy-MM-dd" dates straight from the engine; every other
// kind of value, and a date in any other form, shows as the general reading shows it, and
// the rows without a readable birth date are left out as before.
TEST_F(OfferListing, EveryKindOfStoredValueShowsAsTheGeneralReadingShowsIt)
{
    // These replace the fixture's samples. They mix plain dates with a time part, the German form,
    // days that do not exist, a one-digit month, a plus sign and words.
    const std::vector<qint64> odd = writeOffers({
        {"Ü-Merker ñ 😀", "Émile", "Groß", "1965-03-07", "2026-10-01 08:30:00"},
        {"", "", "", "07.03.1965", "2026-02-30"},
        {"a", "b", "c", "0965-03-07", "1965-13-40"},
        {"d", "e", "f", "1965-3-07", QVariant()},
        {"g", "h", "i", "+965-03-07", "kein Datum"},
        {"j", "k", "l", "1965-03-07", "2026-10-01"},
        {"m", "n", "o", "1965-02-29", "2026-10-01"},
    });
    // Gives one row an integer, a fraction and a blob, which the sample texts above do not cover.
    runSql(QStringLiteral("UPDATE Kunden SET intern1 = 42, Vorname = 1.5, Nachname = x'414243', Geburtstag = 19650307 "
                          "WHERE ROWID = %1").arg(odd[5]));
    // Reads the raw values as the yardstick. ROWID > 2 passes over the two rows that are no
    // offers, and the order by ROWID is the order of saving.
    const auto stored = db.select(QStringLiteral(
        "SELECT ROWID, intern1, Vorname, Nachname, Geburtstag, ErstellDatum FROM Kunden WHERE ROWID > 2 ORDER BY ROWID"));
    ASSERT_TRUE(stored);
    // An integer, a day that does not exist and a month without its two digits are no birth dates.
    const std::vector<qint64> unreadable{odd[3], odd[5], odd[6]};
    for (const BirthDateRule rule : {BirthDateRule::ListAll, BirthDateRule::SkipUnreadable}) {
        const OfferQuery q = queryOffers(db, {}, rule);
        ASSERT_TRUE(q.ok);
        std::vector<QStringList> expected;
        for (int r = 0; r < stored->rowCount(); ++r) {
            const qint64 id = intFromDb(stored->value(r, 0));
            if (rule == BirthDateRule::SkipUnreadable && std::ranges::count(unreadable, id) > 0)
                continue;
            // The expected cells are converted one at a time by the general functions, so a
            // shortcut in the listing that reads a value differently shows up here.
            expected.push_back({QString::number(id), textFromDb(stored->value(r, 1)), textFromDb(stored->value(r, 2)),
                                textFromDb(stored->value(r, 3)), offerDateCell(stored->value(r, 4)),
                                offerDateCell(stored->value(r, 5))});
        }
        std::vector<QStringList> listed;
        for (const OfferRow& row : q.rows)
            listed.push_back(row.cells());
        EXPECT_EQ(listed, expected) << (rule == BirthDateRule::ListAll ? "every offer" : "with a birth date");
    }
    // A few cells written out.
    const OfferQuery q = queryOffers(db, {.merker = "Ü-Merker"});
    ASSERT_EQ(q.rows.size(), 1u);
    EXPECT_EQ(q.rows[0].cells(), (QStringList{QString::number(odd[0]), "Ü-Merker ñ 😀", "Émile", "Groß", "1965/03/07",
                                              "2026/10/01"}));
    const OfferQuery all = queryOffers(db, {}, BirthDateRule::ListAll);
    // Finds a row by its id, as positions shift with the rule. An unknown id gives an empty list,
    // which fails the comparison instead of stopping the test.
    const auto cellsOf = [&](qint64 id) {
        for (const OfferRow& row : all.rows)
            if (row.id == QString::number(id))
                return row.cells();
        return QStringList();
    };
    EXPECT_EQ(cellsOf(odd[1]).mid(4), (QStringList{"1965/03/07", "2026/02/30"}));
    // By position means characters 1 to 4, 6 to 7 and 9 to 10: "kein Datum" becomes "kein", "Da"
    // and "um".
    EXPECT_EQ(cellsOf(odd[4]).mid(4), (QStringList{"+965/03/07", "kein/Da/um"}));
    // The blob shows as an empty cell. The integer 19650307 is cut by position like a text:
    // "1965", then "30", then nothing, as it has only eight digits.
    EXPECT_EQ(cellsOf(odd[5]).mid(1), (QStringList{"42", "1.5", "", "1965/30/", "2026/10/01"}));
    EXPECT_EQ(cellsOf(odd[6]).mid(4), (QStringList{"1965/02/29", "2026/10/01"})) << "no such day: kept by position";
}

TEST_F(OfferListing, SearchConditions)
{
    struct Case {
        OfferSearch search;
        QStringList expected;
    };
    // Conditions find text inside the stored value and are joined by "and". Dates are searched as
    // stored, with hyphens, so "1965/03" finds nothing although the list shows slashes. "2026-11"
    // also fits the offer without a birth date, which the listing leaves out.
    const Case cases[] = {
        {{.name = "muster"}, {"Mustermann", "Musterfrau"}},
        {{.vorname = "Carl", .name = "muster"}, {"Musterfrau"}},
        {{.merker = "Mustermann", .vorname = "Bernd"}, {}},
        {{.geburtstag = "1965"}, {"Mustermann", "Beispiel"}},
        {{.geburtstag = "1965/03"}, {}},
        {{.geburtstag = "1965-03"}, {"Mustermann"}},
        {{.erstellDatum = "2026-11"}, {"Beispiel"}},
        {{.name = "Lüdenscheid"}, {"Lüdenscheid"}},
    };
    for (const Case& c : cases) {
        const OfferQuery q = queryOffers(db, c.search);
        ASSERT_TRUE(q.ok);
        EXPECT_EQ(surnames(q), c.expected) << c.search.name.toStdString() << c.search.geburtstag.toStdString();
    }
}

TEST_F(OfferListing, SearchTextIsNeverPartOfTheStatement)
{
    for (const QString& text : {QStringLiteral("O'Brien"), QStringLiteral("'; DROP TABLE Kunden; --"),
                               QStringLiteral("\" OR 1=1 --"), QStringLiteral("%")}) {
        QVariantList params;
        // The percent sign is judged by its result below instead of by the statement's wording.
        if (text != QStringLiteral("%")) {
            EXPECT_FALSE(offerQuerySql({.name = text}, params).contains(text));
        }
        const OfferQuery q = queryOffers(db, {.name = text});
        EXPECT_TRUE(q.ok) << q.error.toStdString();
    }
    EXPECT_TRUE(queryOffers(db, {.name = "%"}).rows.empty()) << "a percent sign matches itself";
    EXPECT_EQ(countKunden(), 7) << "table intact";
}

TEST_F(OfferListing, DeleteRemovesExactlyThatOffer)
{
    DeleteResult r = deleteOffer(db, ids[1]);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(countKunden(), 6);
    // Deleting the same id again is no error: ok stays true and the count of 0 tells the caller
    // that the offer had already gone.
    r = deleteOffer(db, ids[1]);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.deleted, 0) << "gone already";
    EXPECT_EQ(deleteOffer(db, 1).deleted, 0) << "the standard row is no offer";
    EXPECT_EQ(countKunden(), 6);
}

TEST_F(OfferListing, EngineErrorsAreReported)
{
    // The table vanishes while db stays open, so the error comes from running the statement and
    // not from opening the file.
    runSql(QStringLiteral("DROP TABLE Kunden"));
    const OfferQuery q = queryOffers(db);
    EXPECT_FALSE(q.ok);
    EXPECT_TRUE(q.error.contains(QStringLiteral("no such table"))) << q.error.toStdString();
    const DeleteResult r = deleteOffer(db, 3);
    EXPECT_FALSE(r.ok);
}

TEST(OfferSelection, AfterRemoval)
{
    struct Case {
        int rows, selected, expected;
    };
    // Rows are counted before the removal. The position is kept while a row follows (5, 1 gives
    // 1), moves up from the last one (5, 4 gives 3), and becomes -1 when nothing is left or
    // nothing was selected.
    const Case cases[] = {{5, 4, 3}, {5, 1, 1}, {5, 0, 0}, {1, 0, -1}, {5, -1, -1}, {2, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(selectionAfterRemoval(c.rows, c.selected), c.expected) << c.rows << "/" << c.selected;
}

TEST(OfferMemo, Proposal)
{
    const QDate today(2026, 12, 17);
    const MemoModel pot{QStringLiteral("Pot_"), QStringLiteral("1.234,56")};
    EXPECT_EQ(memoProposal("Anna", "Mustermann-Lüdenscheid", pot, today),
              QStringLiteral("A Mustermann-L_Pot_1.234,56 EUR_20261217"));
    EXPECT_EQ(memoProposal("Anna", "Mustermann-Lüdenscheid", std::nullopt, today),
              QStringLiteral("A Mustermann-L_20261217"));
    // Without a first name the initial is missing but the blank stays, so the memo starts with a
    // space. Month and day are padded to two digits.
    EXPECT_EQ(memoProposal("", "Kurz", std::nullopt, QDate(2027, 3, 5)), QStringLiteral(" Kurz_20270305"));
    const QString longMemo = memoProposal("Bartholomäus", "Abcdefghijklmnopqrst",
                                          MemoModel{"Dyn_", "123.456.789,00"}, today);
    EXPECT_GT(longMemo.size(), 0);
    EXPECT_TRUE(longMemo.startsWith(QStringLiteral("B Abcdefghijkl_Dyn_"))) << "surname cut to 12";
}

TEST(OfferMemo, StandardRowMemoAsksForAProposal)
{
    EXPECT_TRUE(memoNeedsProposal(QString()));
    EXPECT_TRUE(memoNeedsProposal(QStringLiteral("Leer")));
    // Case does not matter, but the whole memo must be the word: "Leerstand" below is a memo of
    // the user's own and is kept.
    EXPECT_TRUE(memoNeedsProposal(QStringLiteral("LEER")));
    EXPECT_FALSE(memoNeedsProposal(QStringLiteral("Leerstand")));
}
