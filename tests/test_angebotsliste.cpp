// Saved-offer listing, search, delete and memo rules without any window.
#include <gtest/gtest.h>

#include "clientdb/Angebotsliste.h"
#include "platform/Database.h"
#include "support/OfferFiles.h"
#include "support/ZelvTest.h"

using namespace clientdb;

namespace {
const std::vector<TestOffer> someOffers = {
    {"A Mustermann_20261001", "Anna", "Mustermann", "1965-03-07", "2026-10-01"},
    {"B Beispiel", "Bernd", "Beispiel", "1965-11-20", "2026-11-02"},
    {"ohne Geburtstag", "Carla", "Ohne", QVariant(), "2026-11-03"},
    {"C Muster", "Carl", "Musterfrau", "1970-01-31", QVariant()},
    {"D Lüdenscheid", "Dora", "Lüdenscheid", "1980-07-04 00:00:00", "2026-12-01"},
};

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
    EXPECT_EQ(offerDateCell(QStringLiteral("07.03.1965")), QStringLiteral("1965/03/07"));
    EXPECT_EQ(offerDateCell(QVariant()), QString());
    EXPECT_EQ(offerDateCell(QString()), QString());
    EXPECT_EQ(offerDateCell(QStringLiteral("1965-13-40")), QStringLiteral("1965/13/40")) << "kept by position";
}

TEST_F(OfferListing, AllFieldsEmptyListsEveryOfferWithABirthDate)
{
    const OfferQuery q = queryOffers(db);
    ASSERT_TRUE(q.ok);
    EXPECT_EQ(q.found, 5);
    EXPECT_EQ(surnames(q), (QStringList{"Mustermann", "Beispiel", "Musterfrau", "Lüdenscheid"}));
    EXPECT_EQ(q.rows[0].cells(), (QStringList{QString::number(ids[0]), "A Mustermann_20261001", "Anna", "Mustermann",
                                              "1965/03/07", "2026/10/01"}));
    EXPECT_EQ(q.rows[2].created, QString()) << "no creation date, empty cell";
    EXPECT_EQ(q.rows[0].id, QStringLiteral("3")) << "rows 1 and 2 are no offers";
}

TEST_F(OfferListing, RefillAfterDeleteListsEveryOffer)
{
    const OfferQuery q = queryOffers(db, {}, BirthDateRule::ListAll);
    EXPECT_EQ(q.rows.size(), 5u);
    EXPECT_EQ(q.rows[2].birthDate, QString());
}

TEST_F(OfferListing, SearchConditions)
{
    struct Case {
        OfferSearch search;
        QStringList expected;
    };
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
    r = deleteOffer(db, ids[1]);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.deleted, 0) << "gone already";
    EXPECT_EQ(deleteOffer(db, 1).deleted, 0) << "the standard row is no offer";
    EXPECT_EQ(countKunden(), 6);
}

TEST_F(OfferListing, EngineErrorsAreReported)
{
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
    EXPECT_TRUE(memoNeedsProposal(QStringLiteral("LEER")));
    EXPECT_FALSE(memoNeedsProposal(QStringLiteral("Leerstand")));
}
