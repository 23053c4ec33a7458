/*
 * Checks the social-insurance records stored in the SQLite table SV, the built-in records that
 * stand in for them, and the contributions computed from them. The tests of stored records put a
 * database behind the global SozVers::SVDB, fill or damage its rows, and compare what GetSV
 * returns with the built-in record. The contribution tests call SozBeitrag and mostly read its
 * side results, which stay in ZelvBASIS variables from one call to the next, so the order of calls
 * inside a test matters. The federal state reaches the ceilings through the form choices and has
 * to be set first.
 */
#include <QFile>

#include "social/SozBeitrag.h"
#include "social/SozVers.h"
#include "state/FormChoices.h"
#include "support/ZelvTest.h"

namespace {

class SozVersTest : public ZelvTest {
protected:
    // A failed ASSERT in here leaves only this helper, and the calling test goes on.
    void openFreshSvDb()
    {
        ASSERT_TRUE(db.open(dataPath("sv.db")));
        SozVers::SVDB = &db;
        // Takes no database argument, so SVDB must already point to the open file. It also needs a
        // file without the table, since a second creation fails.
        ASSERT_TRUE(SozVers::CreateTableSV());
        SozVers::AddDefaultSV();
    }
    // Replaces the form choices as a whole; all but the state are at their defaults afterwards.
    void chooseState(const QString& land)
    {
        FormChoices c;
        c.Comb_BLand_01 = land;
        setFormChoices(c);
    }
    platform::Database db;
};

TEST_F(SozVersTest, FreshFileHoldsTheEightRecordsNewestFirst)
{
    openFreshSvDb();
    // ROWID order is the order of insertion here, so this pins the order in which the default
    // records are written.
    auto rs = db.select("SELECT Jahr, Monat, Krankenversicherungsbeitragssatz, Regelbeitrag, \"Höchstbeitrag\" "
                        "FROM SV ORDER BY ROWID");
    ASSERT_TRUE(rs.has_value());
    ASSERT_EQ(rs->rowCount(), 8);
    // Pairs of year and first month of the half-year, which is 1 or 7.
    const int expected[8][2] = {{2018, 7}, {2018, 1}, {2017, 7}, {2017, 1}, {2016, 7}, {2016, 1}, {2015, 7}, {2015, 1}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rs->value(i, 0).toInt(), expected[i][0]);
        EXPECT_EQ(rs->value(i, 1).toInt(), expected[i][1]);
    }
    // Rates are stored as integers times 100000 (0.146 becomes 14600), amounts times 1000 (6675.96
    // becomes 6675960). A product that lands just below the whole number would lose one unit if it
    // were cut off.
    EXPECT_EQ(rs->value(0, 2).toLongLong(), 14600) << "scaled rates are rounded, never truncated";
    EXPECT_EQ(rs->value(0, 3).toLongLong(), 6675960);
    EXPECT_EQ(rs->value(0, 4).toLongLong(), 14586000);
    EXPECT_EQ(SozVers::GetSV(2015, 1), SozVers::GetSV2015_1()) << "2015 is reached through the stored rows";
    EXPECT_TRUE(messages->entries.empty());
}

TEST_F(SozVersTest, StoredRecordsRoundTrip)
{
    openFreshSvDb();
    // A copy of a built-in record under a year that has no default row, so the lookup below can
    // only find the row added here.
    SV custom = SozVers::GetSV2018_1();
    custom.Jahr = 2019;
    custom.Regelbeitrag = 6675.96;
    custom.PV_Beitragszuschlag_kinderlos = 0.0025;
    custom.Rentenversicherung_BBG_West = 6700;
    ASSERT_TRUE(SozVers::AddSVtoDatabase(custom));
    EXPECT_EQ(SozVers::GetSV(2019, 1), custom);
    // 0.0025 times 100000 is 250, so the surcharge keeps its fourth decimal in the integer column.
    EXPECT_EQ(db.select("SELECT PV_Beitragszuschlag_kinderlos FROM SV WHERE Jahr=2019")->value(0, 0).toLongLong(), 250);
}

TEST_F(SozVersTest, FallbackToBuiltInRecords)
{
    openFreshSvDb();
    struct Case {
        int jahr, monat;
        SV expected;
    };
    // The nearest year is not what counts: 2014/1 gets the July 2018 record just as 2030/12 does,
    // while 2019 keeps its half-year.
    const Case cases[] = {
        {2019, 1, SozVers::GetSV2018_1()}, {2019, 7, SozVers::GetSV2018_7()}, {2014, 1, SozVers::GetSV2018_7()},
        {2030, 12, SozVers::GetSV2018_7()},
        // Month 3 is never stored: the built-in January record, not the stored row.
        {2016, 3, SozVers::GetSV2016_1()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SozVers::GetSV(c.jahr, c.monat), c.expected) << c.jahr << "/" << c.monat;
    // The database lookup gives an empty optional for a month without a row; the step to the
    // built-in record happens in GetSV.
    EXPECT_FALSE(SozVers::GetSVfromDatabase(2016, 3).has_value());
    EXPECT_TRUE(messages->entries.empty()) << "a missing row is no error";
}

TEST_F(SozVersTest, DuplicateHalfYearTakesTheFirstRow)
{
    openFreshSvDb();
    SV second = SozVers::GetSV2017_1();
    second.Regelbeitrag = 1;
    ASSERT_TRUE(SozVers::AddSVtoDatabase(second));
    EXPECT_EQ(SozVers::GetSV(2017, 1).Regelbeitrag, 6675.96);
}

TEST_F(SozVersTest, DuplicateHalfYearTakesTheFirstRowWhateverTheEnginesPath)
{
    openFreshSvDb();
    SV later = SozVers::GetSV2017_1();
    // More than the first row's 6675.96, so the descending index below puts this row in front.
    // With a smaller amount the index would yield the first row anyway and prove nothing.
    later.Regelbeitrag = 9999;
    ASSERT_TRUE(SozVers::AddSVtoDatabase(later));
    // An index that hands out the later row first.
    ASSERT_TRUE(db.exec("CREATE INDEX SVNeueste ON SV(Monat, Jahr, Regelbeitrag DESC)"));
    // The table was changed by plain SQL, so earlier lookups are dropped before reading again.
    SozVers::ForgetLookups();
    EXPECT_EQ(SozVers::GetSV(2017, 1), SozVers::GetSV2017_1());
}

// A row that cannot be read completely never gives zero rates: the built-in record and one
// message a run; the intact rows still serve, and a stored 0 is a value like any other.
TEST_F(SozVersTest, DamagedRowsFallBackWithOneMessage)
{
    // everyRow marks damage that hits the whole table; the check of an intact row is then left
    // out, as none remains.
    struct Case {
        const char* damage;
        const char* column;
        bool everyRow;
    };
    // A missing column, text instead of a number, NULL, a fraction where a scaled integer belongs,
    // and a blob. Apart from the dropped column, the damage is confined to January 2017.
    const Case cases[] = {
        {"ALTER TABLE SV DROP COLUMN Krankenversicherungsbeitragssatz", "Krankenversicherungsbeitragssatz", true},
        {"UPDATE SV SET Krankenversicherungsbeitragssatz = 'vierzehn' WHERE Jahr = 2017 AND Monat = 1",
         "Krankenversicherungsbeitragssatz", false},
        {"UPDATE SV SET \"Höchstbeitrag\" = NULL WHERE Jahr = 2017 AND Monat = 1", "Höchstbeitrag", false},
        {"UPDATE SV SET Regelbeitrag = 6675.5 WHERE Jahr = 2017 AND Monat = 1", "Regelbeitrag", false},
        {"UPDATE SV SET Regelbeitrag = x'00' WHERE Jahr = 2017 AND Monat = 1", "Regelbeitrag", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case needs a new file because the table can be created only once in it, and the
        // file is closed before it is removed. The messages are cleared so that the count below
        // belongs to this case alone.
        db.close();
        QFile::remove(dataPath("sv.db"));
        messages->entries.clear();
        openFreshSvDb();
        // Prepares the intact row for comparison: 1234000 is read back as 1234, and the surcharge
        // of 0 must not be taken for a missing value.
        ASSERT_TRUE(db.exec("UPDATE SV SET PV_Beitragszuschlag_kinderlos = 0, Regelbeitrag = 1234000 "
                            "WHERE Jahr = 2016 AND Monat = 7"));
        ASSERT_TRUE(db.exec(QString::fromUtf8(c.damage))) << db.errorMessage().toStdString();
        SozVers::ForgetLookups();

        EXPECT_EQ(SozVers::GetSV(2017, 1), SozVers::BuiltInSV(2017, 1));
        EXPECT_FALSE(SozVers::GetSVfromDatabase(2017, 1).has_value());
        // Ten further records are asked for, 2019 among them without a row. With the dropped
        // column the stored ones are all unreadable, and still only one message may result.
        for (int year = 2015; year < 2020; ++year) {
            EXPECT_GT(SozVers::GetSV(year, 1).Krankenversicherungsbeitragssatz, 0) << year;
            EXPECT_GT(SozVers::GetSV(year, 7).Regelbeitrag, 0) << year;
        }
        ASSERT_EQ(messages->entries.size(), 1u);
        EXPECT_TRUE(messages->texts()[0].startsWith("Datenbankfehler: ")) << messages->texts()[0].toStdString();
        EXPECT_TRUE(messages->texts()[0].contains(QString::fromUtf8(c.column))) << messages->texts()[0].toStdString();
        const SV intact = SozVers::GetSV(2016, 7);
        if (!c.everyRow) {
            EXPECT_EQ(intact.Regelbeitrag, 1234) << "an intact row is read as stored";
            EXPECT_EQ(intact.PV_Beitragszuschlag_kinderlos, 0) << "a stored 0 stays 0";
        }
    }
}

TEST_F(SozVersTest, UnreadableFileReportsOnceAndFallsBack)
{
    ASSERT_TRUE(db.open(dataPath("sv.db")));  // no table SV
    SozVers::SVDB = &db;
    // A hundred lookups, each failing on the missing table, against the single message expected
    // below.
    for (int year = 2010; year < 2060; ++year) {
        EXPECT_EQ(SozVers::GetSV(year, 1), SozVers::BuiltInSV(year, 1));
        EXPECT_EQ(SozVers::GetSV(year, 7), SozVers::BuiltInSV(year, 7));
    }
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->entries[0].text, "Datenbankfehler: Die Datei \"sv.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                         "Technische Angabe: no such table: SV");
}

TEST_F(SozVersTest, CreateTableFailureIsReported)
{
    ASSERT_TRUE(db.open(dataPath("sv.db")));
    SozVers::SVDB = &db;
    ASSERT_TRUE(SozVers::CreateTableSV());
    // The same call again on the same file: SQLite refuses the existing table, and the function
    // returns false besides reporting it.
    EXPECT_FALSE(SozVers::CreateTableSV());
    ASSERT_EQ(messages->entries.size(), 1u);
    EXPECT_EQ(messages->entries[0].text, "Datenbankfehler: Die Datei \"sv.db\" ist nicht so aufgebaut, wie Zelv Morvik! es erwartet: eine Tabelle oder Spalte fehlt oder ist anders angelegt.\n"
                                         "Technische Angabe: table SV already exists");
}

TEST_F(SozVersTest, BuiltInRecordsAreIndependentCopies)
{
    SV a = SozVers::GetSV2016_7();
    a.Regelbeitrag = 0;
    EXPECT_NE(SozVers::GetSV2016_7(), a);
    EXPECT_EQ(SozVers::GetSV2016_7().Regelbeitrag, 6518.88);
    SV jan = SozVers::GetSV2016_1();
    // The two records of 2016 differ in the month alone, so aligning it makes them equal.
    SV jul = SozVers::GetSV2016_7();
    EXPECT_EQ(jul.Monat, 7);
    jul.Monat = 1;
    EXPECT_EQ(jul, jan);
    // The shipped amounts, kept as they are.
    EXPECT_EQ(SozVers::GetSV2018_7().Höchstbeitrag, 14586);
    EXPECT_EQ(SozVers::GetSV2015_1().Mindestbeitrag, 1020.6);
    EXPECT_EQ(SozVers::GetSV2018_1().Geringfügigkeitsgrenze_Azubis, 325);
}

TEST_F(SozVersTest, CeilingFollowsTheChosenState)
{
    // Fetched before any state is chosen: the ceiling is worked out at each call from the current
    // choice and is not fixed in the record.
    const SV r = SozVers::GetSV2018_7();
    chooseState("Sachsen");
    EXPECT_EQ(r.Rentenversicherung_BBG(), 5800);
    EXPECT_EQ(r.Arbeitslosenversicherung_BBG(), 5800);
    chooseState("Berlin");
    EXPECT_EQ(r.Rentenversicherung_BBG(), 6500);
}

using SozBeitragTest = SozVersTest;

TEST_F(SozBeitragTest, PensionContributionByKind)
{
    chooseState("Bayern");
    struct Case {
        const char* art;
        double jahr, ek, expected;
    };
    // Percentage kinds take 18.6 % of the income up to the ceiling: 5000 gives 930, 7000 is cut to
    // 6500 and gives 1209. The fixed kinds ignore the income and take a twelfth of the yearly
    // amount: 6675.96 / 12 = 556.33.
    const Case cases[] = {
        {"Normalbeitrag", 2018, 7000, 1209},  // capped at the western ceiling 6500
        {"Normalbeitrag", 2018, 5000, 930},
        {"Regelbeitrag", 2018, 100, 556.33},
        {"Regelbeitrag", 2017, 0, 556.33},
        {"1/2 Regelbeitrag", 2018, 0, 3337.98 / 12},
        {"Mindestbeitrag", 2018, 0, 84.15},
        {"Höchstbeitrag", 2018, 0, 1215.5},
        {"individuell", 2018, 5000, 0},
        {"Keine", 2018, 5000, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ZelvBASIS::SozBeitrag(c.jahr, 7, QString::fromUtf8(c.art), c.ek, "gesetzlich", "Bayern", true,
                                          true, false, 0, 1),
                    c.expected, 1e-9)
            << c.art << " " << c.jahr;
}

TEST_F(SozBeitragTest, EmployeeSharesJuly2018)
{
    chooseState("Bayern");
    // Income of 5000 lies above the health ceiling 4425 and below the pension ceiling 6500. Health
    // is 4425 * (0.073 + 0.01) = 367.275, care 4425 * (0.01275 + 0.0025) = 67.48125, unemployment
    // 5000 * 0.015 = 75.
    ZelvBASIS::SozBeitrag(2018, 7, "Keine", 5000, "gesetzlich", "Bayern", true, false, false, 0, 1);
    EXPECT_EQ(ZelvBASIS::BBG, 6500) << "side results are set also when the result is 0";
    EXPECT_EQ(ZelvBASIS::BBGKV, 4425);
    EXPECT_NEAR(ZelvBASIS::B_KVAnteil, 367.275, 1e-9);
    EXPECT_NEAR(ZelvBASIS::B_PVAnteil, 67.48125, 1e-9);
    EXPECT_NEAR(ZelvBASIS::B_AVAnteil, 75, 1e-9);
    EXPECT_EQ(ZelvBASIS::PVZusatz, 0.0025);

    // Sachsen: half the care rate plus 0.5 % (and the childless surcharge).
    chooseState("Sachsen");
    // The first flag switches the unemployment share, which is therefore 0 here; the second, when
    // false, adds the childless surcharge.
    ZelvBASIS::SozBeitrag(2018, 7, "Normalbeitrag", 5000, "gesetzlich", "Sachsen", false, false, false, 0, 1);
    EXPECT_NEAR(ZelvBASIS::B_PVAnteil, 4425 * (0.01275 + 0.005 + 0.0025), 1e-9);
    EXPECT_EQ(ZelvBASIS::B_AVAnteil, 0);
    EXPECT_EQ(ZelvBASIS::BBG, 5800) << "eastern ceiling";
    ZelvBASIS::SozBeitrag(2018, 7, "Normalbeitrag", 5000, "gesetzlich", "Sachsen", false, true, false, 0, 1);
    EXPECT_NEAR(ZelvBASIS::B_PVAnteil, 4425 * (0.01275 + 0.005), 1e-9);
}

TEST_F(SozBeitragTest, HealthRatesBeforeAndFrom2015)
{
    chooseState("Hessen");
    openFreshSvDb();
    // Without a row of its own, 2014 would get the July 2018 record and its dental rate instead of
    // the 0.009 set here.
    SV y2014 = SozVers::GetSV2018_1();
    y2014.Jahr = 2014;
    y2014.Beitragssatz_KV_Zahnersatz = 0.009;
    ASSERT_TRUE(SozVers::AddSVtoDatabase(y2014));
    ZelvBASIS::SozBeitrag(2014, 1, "Normalbeitrag", 3000, "gesetzlich", "Hessen", true, true, false, 0, 1.1);
    EXPECT_NEAR(ZelvBASIS::B_KVAnteil, 3000 * (0.073 + 0.009), 1e-9) << "KVZPro ignored before 2015";
    // From 2015 the last argument counts as a percentage, 1.1 giving 0.011, and the yearly premium
    // of 1200 adds 100 a month: 252 + 100 = 352.
    ZelvBASIS::SozBeitrag(2015, 1, "Normalbeitrag", 3000, "gesetzlich", "Hessen", true, true, false, 1200, 1.1);
    EXPECT_NEAR(ZelvBASIS::B_KVAnteil, 3000 * (0.073 + 0.011) + 100, 1e-9);
}

TEST_F(SozBeitragTest, PrivateInsuranceAndFictitiousContribution)
{
    chooseState("Bayern");
    // Must come first: it leaves the surcharge 0.0025 in PVZusatz, which the private case below is
    // expected not to touch.
    ZelvBASIS::SozBeitrag(2018, 7, "Normalbeitrag", 5000, "gesetzlich", "Bayern", true, false, true, 0, 1);
    EXPECT_NEAR(ZelvBASIS::FiktSV, 930, 1e-9);
    // Bayern has the ceiling 6500, yet the fictitious contribution is capped at 5800: 5800 * 0.186
    // = 1078.8.
    ZelvBASIS::SozBeitrag(2018, 7, "Normalbeitrag", 9000, "privat", "Bayern", true, true, true, 6000, 1);
    EXPECT_EQ(ZelvBASIS::B_KVAnteil, 0) << "no premium added for private insurance";
    EXPECT_EQ(ZelvBASIS::B_PVAnteil, 0);
    EXPECT_EQ(ZelvBASIS::PVZusatz, 0.0025) << "kept from the previous call";
    EXPECT_NEAR(ZelvBASIS::FiktSV, 5800 * 0.186, 1e-9) << "always the eastern ceiling";
    // With the third flag off, FiktSV is left alone; an income of 100 would otherwise have given
    // 18.6.
    ZelvBASIS::SozBeitrag(2018, 7, "Normalbeitrag", 100, "privat", "Bayern", true, true, false, 0, 1);
    EXPECT_NEAR(ZelvBASIS::FiktSV, 5800 * 0.186, 1e-9) << "unchanged when not asked for";
}

}  // namespace
