/*
 * Checks the workbooks, picture and PDF that ResourcenModule hands out, then the cells inside the
 * workbooks. The bytes go from an accessor into load(), which parses them or throws, and tests
 * address cells by sheet, row and column, counted from zero. Row 0 and column 0 hold ages or birth
 * years, so an age becomes an index by subtracting a fixed offset. Expected annuity factors are
 * worked out from shift() and kBaseFactors, while maturity values come from literal tables; both
 * are matched without a tolerance.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <map>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include "platform/Workbook.h"
#include "social/ResourcenModule.h"

namespace {

using platform::Workbook;

// The signature that opens an OLE2 compound file, the container of binary .xls workbooks.
const QByteArray kOle2 = QByteArray::fromHex("D0CF11E0A1B11AE1");

// Throws when there is no book, so an unreadable workbook fails the running test here.
// Dereferencing the empty optional would be undefined behaviour.
Workbook load(const QByteArray& bytes)
{
    auto book = Workbook::fromBytes(bytes);
    if (!book)
        throw std::runtime_error("workbook not readable");
    return *book;
}

// ---- Signatures, caching, picture, document -----------------------------------------

TEST(ResourcenModule, FilesCarryTheirSignatures)
{
    for (const QByteArray* book :
         {&ResourcenModule::Ablauf_50(), &ResourcenModule::Ablauf_242(), &ResourcenModule::RentenfakGR()})
        EXPECT_TRUE(book->startsWith(kOle2));
    EXPECT_TRUE(ResourcenModule::ProgrammbeschreibungZelvMorvik().startsWith("%PDF-1.3\n"));
}

TEST(ResourcenModule, EachAccessorReturnsItsCachedResult)
{
    // Comparing constData() compares addresses: two calls must hand out the same buffer, and equal
    // bytes in a second buffer would fail.
    EXPECT_EQ(ResourcenModule::Ablauf_50().constData(), ResourcenModule::Ablauf_50().constData());
    EXPECT_EQ(ResourcenModule::Ablauf_242().constData(), ResourcenModule::Ablauf_242().constData());
    EXPECT_EQ(ResourcenModule::RentenfakGR().constData(), ResourcenModule::RentenfakGR().constData());
    EXPECT_EQ(ResourcenModule::ProgrammbeschreibungZelvMorvik().constData(),
              ResourcenModule::ProgrammbeschreibungZelvMorvik().constData());
    // A copy of a QImage keeps its cache key, while decoding the file again would give a new one.
    EXPECT_EQ(ResourcenModule::Hemro_Originaljpg().cacheKey(), ResourcenModule::Hemro_Originaljpg().cacheKey());
}

TEST(ResourcenModule, LogoIsOurJpegAt1325By765)
{
    // The picture accessor decodes; check the file itself through the resource system too.
    QFile file(QStringLiteral(":/Hemro_Original.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    EXPECT_TRUE(jpeg.startsWith(QByteArray::fromHex("FFD8")));
    EXPECT_TRUE(jpeg.endsWith(QByteArray::fromHex("FFD9")));
    // The identifier follows the start marker, the APP0 marker and the segment length, two bytes
    // each, hence offset 6. The explicit size 5 keeps the closing zero byte, which a plain C
    // string would lose.
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));

    const QImage logo = ResourcenModule::Hemro_Originaljpg();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(1325, 765));
    // Qt keeps the resolution in whole dots per metre. 96 dpi is about 3779.5, so the product
    // lands slightly off 96 and needs rounding.
    EXPECT_EQ(std::lround(logo.dotsPerMeterX() * 0.0254), 96);
}

TEST(ResourcenModule, DescriptionOpensFromMemoryWithA4Pages)
{
    // QPDF reads from this buffer without copying it, so the bytes have to outlive doc; the
    // reference names the module's cached array.
    const QByteArray& pdf = ResourcenModule::ProgrammbeschreibungZelvMorvik();
    QPDF doc;
    doc.processMemoryFile("Programmbeschreibung", pdf.constData(), size_t(pdf.size()));
    EXPECT_FALSE(doc.isEncrypted());
    const auto pages = QPDFPageDocumentHelper(doc).getAllPages();
    ASSERT_GE(pages.size(), 4u);
    for (auto page : pages) {
        // Width and height are taken as differences, so the box need not start at the origin. A4
        // is 595 by 842 points.
        const auto box = page.getMediaBox().getArrayAsRectangle();
        EXPECT_DOUBLE_EQ(box.urx - box.llx, 595);
        EXPECT_DOUBLE_EQ(box.ury - box.lly, 842);
    }
}

TEST(ResourcenModule, DescriptionTellsWhatTheProgramDoes)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("beschreibung.pdf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ResourcenModule::ProgrammbeschreibungZelvMorvik());
    file.close();
    QProcess pdftotext;
    // The dash sends the text to standard output. The tool must be installed: if it cannot start,
    // waitForFinished() returns false and the test fails.
    pdftotext.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(10000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const char* word : {"Zelv Morvik!", "Potential", "Dynamik", "Individuell", "Ergebnisseiten",
                             "Steuerersparnis", "Einzahlungsplan", "Tarifergebnisse"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

// ---- Workbook reader -------------------------------------------------------------------

TEST(Workbook, RejectsBytesThatAreNoWorkbook)
{
    EXPECT_FALSE(Workbook::fromBytes(QByteArray("not a spreadsheet")).has_value());
    EXPECT_FALSE(Workbook::fromBytes(QByteArray()).has_value());
    EXPECT_FALSE(Workbook::open(QStringLiteral("/nonexistent/file.xls")).has_value());
}

TEST(Workbook, CellsOutsideTheSheetAreEmpty)
{
    const Workbook book = load(ResourcenModule::RentenfakGR());
    // One index at a time is out of range: the row, then the column, then the sheet, of which this
    // book has two.
    EXPECT_EQ(book.cell(0, 500, 1).kind, Workbook::Kind::Empty);
    EXPECT_EQ(book.cell(0, 1, -1).kind, Workbook::Kind::Empty);
    EXPECT_EQ(book.cell(7, 1, 1).kind, Workbook::Kind::Empty);
    EXPECT_FALSE(book.number(0, 0, 0).has_value()) << "a text cell holds no number";
}

// ---- Layout of the tariff workbooks ------------------------------------------------------

TEST(TarifWorkbooks, MaturityWorkbooksHaveTheirLayout)
{
    for (const auto& [name, bytes] : {std::pair{"Ablauf_50", &ResourcenModule::Ablauf_50()},
                                      std::pair{"Ablauf_242", &ResourcenModule::Ablauf_242()}}) {
        SCOPED_TRACE(name);
        const Workbook book = load(*bytes);
        ASSERT_EQ(book.sheetCount(), 4);
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(s);
            EXPECT_EQ(book.sheetName(s), QStringLiteral("Fondsentwicklung %1").arg(3 * s));
            EXPECT_EQ(book.cell(s, 0, 0).text, QStringLiteral("Endalter\nEintrittsalter"));
            EXPECT_EQ(book.number(s, 0, 1), 62.0);
            EXPECT_EQ(book.number(s, 1, 0), 18.0);
            EXPECT_EQ(book.number(s, 0, 20), s < 3 ? std::optional<double>(1.0) : std::nullopt);
            int numbers = 0;
            for (int r = 1; r <= 46; ++r) {
                for (int c = 1; c <= 14; ++c) {
                    // End age minus entry age. Column 1 is 62 and row 33 is 50, which gives 12 and
                    // a filled cell; row 34 gives 11 and must be empty.
                    const int term = (c + 61) - (r + 17);
                    const auto v = book.number(s, r, c);
                    EXPECT_EQ(v.has_value(), term >= 12) << r << "/" << c;
                    if (!v)
                        continue;
                    ++numbers;
                    EXPECT_EQ(*v, std::floor(*v)) << "whole euros";
                    // Rising with the end age, falling with the entry age.
                    if (auto right = book.number(s, r, c + 1); c < 14 && right) {
                        EXPECT_GT(*right, *v) << r << "/" << c;
                    }
                    // The cell below has a term one year shorter, so at the lower edge of the
                    // filled area it is empty and there is nothing to compare.
                    if (auto below = book.number(s, r + 1, c); r < 46 && below) {
                        EXPECT_LT(*below, *v) << r << "/" << c;
                    }
                }
            }
            // Column c is filled down to row c + 32, so the columns hold 33, 34 and so on up to 46
            // numbers, together 553.
            EXPECT_EQ(numbers, 553);
        }
    }
}

// Shift of the technical age by birth year, and the base factors by technical age.
int shift(int year)
{
    // Each pair gives the first birth year of a group and its shift. The years must ascend, since
    // the loop keeps the last group that has begun: 1964 passes 1961 but not 1966 and gets 5.
    // Years before 1934 get 0.
    const std::pair<int, int> groups[] = {{1934, 0},  {1940, 1},  {1946, 2},  {1951, 3},  {1956, 4},  {1961, 5},
                                          {1966, 6},  {1970, 7},  {1975, 8},  {1980, 9},  {1985, 10}, {1990, 11},
                                          {1994, 12}, {1999, 13}, {2005, 14}, {2010, 15}, {2015, 16}, {2020, 17}};
    int s = 0;
    for (const auto& [first, value] : groups)
        if (year >= first)
            s = value;
    return s;
}

// Keyed by technical age; first is the factor expected on sheet 0, second the one on sheet 1. Ages
// 62 to 75 less shifts 0 to 17 need the keys 45 to 75, and at() throws for a missing one.
const std::map<int, std::pair<double, double>> kBaseFactors = {
    {45, {29.2863, 21.199497}},   {46, {29.762167, 21.601003}}, {47, {30.258653, 22.018517}},
    {48, {30.777341, 22.453012}}, {49, {31.319767, 22.905601}}, {50, {31.887611, 23.377493}},
    {51, {32.482818, 23.870008}}, {52, {33.107419, 24.384465}}, {53, {33.763417, 24.922426}},
    {54, {34.453008, 25.485266}}, {55, {35.178478, 26.074682}}, {56, {35.9422, 26.692303}},
    {57, {36.7465, 27.339893}},   {58, {37.594328, 28.01936}},  {59, {38.488784, 28.73286}},
    {60, {39.433591, 29.482834}}, {61, {40.433049, 30.27234}},  {62, {41.492484, 31.104589}},
    {63, {42.61535, 31.98219}},   {64, {43.807657, 32.908723}}, {65, {45.075988, 33.888511}},
    {66, {46.428003, 34.9264}},   {67, {47.871499, 36.027172}}, {68, {49.415279, 37.196421}},
    {69, {51.069319, 38.439807}}, {70, {52.84328, 39.763766}},  {71, {54.746734, 41.173889}},
    {72, {56.790486, 42.6769}},   {73, {58.986069, 44.279316}}, {74, {61.341901, 45.986953}},
    {75, {63.864893, 47.803994}},
};

TEST(TarifWorkbooks, AnnuityFactorsAreTheBaseFactorOfTheTechnicalAge)
{
    const Workbook book = load(ResourcenModule::RentenfakGR());
    ASSERT_EQ(book.sheetCount(), 2);
    EXPECT_EQ(book.sheetName(0), QStringLiteral("Rentenfaktor Jahrgang aktuell"));
    EXPECT_EQ(book.sheetName(1), QStringLiteral("Rentenfaktoren Jahrgang garant"));
    for (int s = 0; s < 2; ++s) {
        EXPECT_EQ(book.cell(s, 0, 0).text, QStringLiteral("Renteneintrittsalter\nJahrgang"));
        for (int c = 1; c <= 14; ++c)
            EXPECT_EQ(book.number(s, 0, c), double(61 + c));
        for (int year = 1934; year <= 2020; ++year) {
            const int r = year - 1933;
            EXPECT_EQ(book.number(s, r, 0), double(year));
            for (int age = 62; age <= 75; ++age) {
                // A later birth year lowers the age looked up: born in 2020 and retiring at 62
                // reads the factor of 62 - 17 = 45.
                const auto& base = kBaseFactors.at(age - shift(year));
                EXPECT_EQ(book.number(s, r, age - 61), s == 0 ? base.first : base.second) << year << "/" << age;
            }
        }
    }
    // Birth year 1964 (shift 5) at 62 reads technical age 57.
    EXPECT_EQ(book.number(0, 1964 - 1933, 1), 36.7465);
    EXPECT_EQ(book.number(1, 1964 - 1933, 1), 27.339893);
}

// Every value given for the maturity workbooks, against the generated files.
TEST(TarifWorkbooks, PublishedValuesAreKept)
{
    // Expectations for one sheet. The digits in a member name are entry age and end age, so v40_67
    // is the value for entry at 40 and end at 67; smallest and largest span the whole sheet.
    struct Sheet {
        const char* book;
        int sheet;
        double v18_62, v18_75, v40_67, v50_62, v63_75, smallest, largest;
    };
    // The largest value on each sheet is the longest term, 18 to 75, and the smallest is the
    // bottom right cell, 63 to 75.
    const Sheet sheets[] = {
        {"Ablauf_50", 0, 26884, 38115, 15043, 6250, 6231, 6231, 38115},
        {"Ablauf_50", 1, 53852, 99052, 22578, 7477, 7452, 7452, 99052},
        {"Ablauf_50", 2, 117505, 295816, 35032, 8989, 8956, 8956, 295816},
        {"Ablauf_50", 3, 272731, 962678, 55889, 10853, 10811, 10811, 962678},
        {"Ablauf_242", 0, 136259, 193059, 75782, 32337, 31842, 31842, 193059},
        {"Ablauf_242", 1, 273857, 503343, 114558, 38847, 38667, 38667, 503343},
        {"Ablauf_242", 2, 599507, 1508545, 178042, 46783, 46600, 46600, 1508545},
        {"Ablauf_242", 3, 1396312, 4927527, 284449, 56563, 56340, 56340, 4927527},
    };
    const Workbook a50 = load(ResourcenModule::Ablauf_50());
    const Workbook a242 = load(ResourcenModule::Ablauf_242());
    // Turns ages into row and column: entry 40 and end 67 become row 23, column 6.
    auto at = [](int entry, int end) { return std::pair{entry - 17, end - 61}; };

    for (const Sheet& t : sheets) {
        SCOPED_TRACE(std::string(t.book) + " sheet " + std::to_string(t.sheet));
        const Workbook& book = std::string(t.book) == "Ablauf_50" ? a50 : a242;
        const std::pair<std::pair<int, int>, double> cells[] = {
            {at(18, 62), t.v18_62}, {at(18, 75), t.v18_75}, {at(40, 67), t.v40_67},
            {at(50, 62), t.v50_62}, {at(63, 75), t.v63_75},
        };
        for (const auto& [rc, want] : cells)
            EXPECT_EQ(book.number(t.sheet, rc.first, rc.second), want) << rc.first << "/" << rc.second;
        // Starting from the infinities makes a sheet without numbers fail both comparisons below.
        double lo = INFINITY, hi = -INFINITY;
        for (int r = 1; r <= 46; ++r)
            for (int c = 1; c <= 14; ++c)
                if (const auto v = book.number(t.sheet, r, c)) {
                    lo = std::min(lo, *v);
                    hi = std::max(hi, *v);
                }
        EXPECT_EQ(lo, t.smallest);
        EXPECT_EQ(hi, t.largest);
    }

    const double row18[] = {26884, 27701, 28527, 29360, 30202, 31050, 31907,
                            32771, 33643, 34523, 35410, 36304, 37206, 38115};
    for (int end = 62; end <= 75; ++end)
        EXPECT_EQ(a50.number(0, 1, end - 61), row18[end - 62]) << "end age " << end;
    // End age 62 down the entry ages 18 to 50; 50 is the last that still leaves 12 years.
    const double col62[] = {26884, 26072, 25267, 24471, 23683, 22983, 22290, 21602, 20921, 20246, 19576,
                            18912, 18256, 17603, 16958, 16317, 15682, 15053, 14429, 13810, 13198, 12590,
                            11989, 11392, 10799, 10214, 9632,  9057,  8485,  7919,  7358,  6802,  6250};
    for (int entry = 18; entry <= 50; ++entry)
        EXPECT_EQ(a50.number(0, entry - 17, 1), col62[entry - 18]) << "entry age " << entry;

    // The single cells named as edge cases.
    const Workbook rf = load(ResourcenModule::RentenfakGR());
    EXPECT_EQ(rf.number(0, 1, 1), 41.492484);
    // Birth year 2020 at 75 reads technical age 75 - 17 = 58.
    EXPECT_EQ(rf.number(1, 87, 14), 28.01936);
    EXPECT_EQ(a50.number(0, 33, 1), 6250.0);
    // Entry at 51 would leave only 11 years to 62.
    EXPECT_FALSE(a50.number(0, 34, 1).has_value());
    EXPECT_EQ(a242.number(3, 1, 14), 4927527.0);
}

}  // namespace
