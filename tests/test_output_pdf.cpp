// The PDF of the result run: placement of every kind of control on the page (through a
// recording sink), the page sequence, the file name, the chart and one real document.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFontMetricsF>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "controls/CheckboxControl.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "output/NiceChart.h"
#include "output/PdfDruck.h"
#include "output/PdfRender.h"
#include "plan/PlanResults.h"
#include "platform/Clock.h"
#include "platform/FileOps.h"
#include "platform/Fonts.h"
#include "platform/Launcher.h"
#include "platform/Messages_gui.h"
#include "results/PageNumbering.h"
#include "results/PageRun.h"
#include "controls/Shapes.h"
#include "results/ResultPage.h"
#include "support/ChooseTariff.h"
#include "support/MainWindowTest.h"
#include "support/MessageBoxWatcher.h"
#include "support/ObservationPeriod.h"
#include "support/PagePdf.h"

namespace {
using Form::Kind;

// A page of the graphic kind with one control of every rule.
class DrawingPage : public ResultPage {
public:
    static constexpr Form::Row rows[] = {
        {.name = "RectFoerd2", .kind = Kind::Rect, .left = 361, .top = 458, .width = 62, .height = 35, .background = 0xFF8000},
        {.name = "RectAbsetzR1", .kind = Kind::Rect, .left = 10, .top = 10, .width = 50, .height = 50},
        {.name = "RectAbsetzR", .kind = Kind::Rect, .left = 35, .top = 223, .width = 493, .height = 1},
        {.name = "Laba_Blau_01", .kind = Kind::StaticText, .left = 20, .top = 100, .width = 200, .height = 20, .text = "blau", .fontSize = 11, .bold = true, .textColor = 0x0080C0, .align = 1},
        {.name = "Laba_Vorbeh_04", .kind = Kind::StaticText, .left = 20, .top = 120, .width = 500, .height = 60, .text = "Steuerliche Betrachtung nach Stand 2026"},
        {.name = "GrafikMittel", .kind = Kind::Canvas, .left = 0, .top = 189, .width = 559, .height = 325},
        {.name = "GR2_Kap6Perf", .kind = Kind::StaticText, .left = 422, .top = 266, .width = 127, .height = 18, .text = "( 6% Performance )", .parent = "GrafikMittel"},
        {.name = "GrafikGross", .kind = Kind::Canvas, .left = 0, .top = 189, .width = 559, .height = 400, .hidden = true},
        {.name = "GR3_FoerdPro", .kind = Kind::StaticText, .left = 360, .top = 462, .width = 61, .height = 28, .text = "Förderung 40 !", .parent = "GrafikGross"},
        {.name = "Laba_Versteckt_01", .kind = Kind::StaticText, .left = 20, .top = 600, .width = 100, .height = 20, .text = "x", .hidden = true},
    };
    DrawingPage() : ResultPage(pageInfo("SchnellErgGrafik"), rows, nullptr)
    {
        controls.find(u"GrafikMittel")->setProperty("Backdrop", QImage(559, 325, QImage::Format_RGB32));
        auto* line = new LineControl(this);
        line->setObjectName(QStringLiteral("Line1"));
        line->setGeometry(20, 700, 520, 1);
        controls.add(line);
        auto* round = new RoundRectControl(this);
        round->setObjectName(QStringLiteral("RoundRectangle1"));
        round->setGeometry(20, 573, 284, 26);
        controls.add(round);
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("CheckBox1"));
        box->setGeometry(10, 20, 12, 12);
        box->setChecked(true);
        box->hide();
        controls.add(box);
        auto* logo = new LogoCanvas(this);
        logo->setObjectName(QStringLiteral("Logo"));
        logo->setGeometry(350, 6, 205, 60);
        controls.add(logo);
    }
};

class PdfRenderTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Variablen.VSchriftart = QStringLiteral("Arial");
    }
};

TEST_F(PdfRenderTest, PageOffsetCentresTheFirstWindow)
{
    EXPECT_EQ(PdfRender::pageOffset({595, 842}, {559, 783}), QPoint(18, 29));
}

TEST_F(PdfRenderTest, EveryKindIsPlacedByItsRule)
{
    DrawingPage page;
    const QStringList log = drawnPage(page);
    EXPECT_TRUE(log.contains("line 38,729 557,729"));
    EXPECT_TRUE(log.contains("filledRect 379,487,62,35 #ff8000")) << "the subsidy box with its fill";
    EXPECT_TRUE(log.contains("rect 53,252,493,1")) << "only the four skip names are left out";
    EXPECT_EQ(log.filter("rect 28,39").size(), 0) << "RectAbsetzR1 is not drawn";
    EXPECT_TRUE(log.contains("roundRect 38,559,284,26 r4"));
    EXPECT_TRUE(log.contains("checkBox CheckBox1 on 28,49,12,12")) << "hidden check boxes still become fields";
    EXPECT_TRUE(log.filter(QRegularExpression("^picture \\d+x\\d+ at 425,5,133,74$")).size() == 1) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("picture 559x325 at 18,218,559,325")) << "the bar graphic under its labels";
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(page, u"GR2_Kap6Perf")))) << "where the screen draws it";
    EXPECT_TRUE(log.filter("textRect 378,491").isEmpty()) << "labels on a hidden canvas are not drawn";
    EXPECT_TRUE(log.filter("text 0 x").isEmpty());
}

TEST_F(PdfRenderTest, LabelsTakeTheirFontColourAndAlignment)
{
    DrawingPage page;
    const QStringList log = drawnPage(page);
    const qsizetype blue = log.indexOf("text 1 blau");
    ASSERT_GE(blue, 3);
    EXPECT_EQ(log[blue - 1], "color #0080c0");
    EXPECT_EQ(log[blue - 2], textRectLine(printedBlock(page, u"Laba_Blau_01")));
    EXPECT_EQ(log[blue - 3], "font Arial 11 bold");
    // The justified note sets no colour of its own: it keeps the blue.
    const qsizetype note = log.indexOf("text 3 Steuerliche Betrachtung nach Stand 2026");
    ASSERT_GT(note, blue);
    EXPECT_TRUE(log.mid(blue + 1, note - blue).filter("color").isEmpty());
    // The footer and the date of the graphic page (StaticText89 at 439) both 20 lower.
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(page, u"Version", {18, 29}, 20))));
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(page, u"StaticText89", {18, 29}, 20))));
}

TEST_F(PdfRenderTest, GraphicLabelsKeepTheirPlaceAndDelta)
{
    static constexpr Form::Row rows[] = {
        {.name = "GR3_FoerdPro", .kind = Kind::StaticText, .left = 360, .top = 462, .width = 61, .height = 28, .text = "F"},
        {.name = "GR1_Kap3Art", .kind = Kind::StaticText, .left = 10, .top = 100, .width = 61, .height = 28, .text = "K"},
        {.name = "GR1_KapEinsatz", .kind = Kind::StaticText, .left = 10, .top = 200, .width = 61, .height = 28, .text = "E", .textColor = 0xF5F5F5},
    };
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgGrafik"), rows, nullptr) {}
    } page;
    page.controls.find<XStaticText>(u"GR1_Kap3Art")->delta = 20;
    const QStringList log = drawnPage(page);
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(page, u"GR3_FoerdPro"))));
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(page, u"GR1_Kap3Art", {18, 29}, 20)))) << "delta 20";
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(page, u"GR1_KapEinsatz"))));
    EXPECT_EQ(log[log.indexOf("text 0 E") - 1], "color #ffffff") << "the capital invested prints white";
}

// Two amounts in one-line boxes of one row's shape: one fits, one is drawn smaller.
class FittingPage : public ResultPage {
public:
    static constexpr Form::Row rows[] = {
        {.name = "Laba_Passt_01", .kind = Kind::StaticText, .left = 172, .top = 594, .width = 66, .height = 12, .text = "88.578,00", .fontSize = 10},
        {.name = "Laba_Breit_01", .kind = Kind::StaticText, .left = 172, .top = 614, .width = 66, .height = 12, .text = "90.071.992.534.027,00", .fontSize = 10},
    };
    FittingPage() : ResultPage(pageInfo("SchnellErgIhreDaten"), rows, nullptr) {}
};

// A line too wide for its box is printed smaller on the baseline of its designed size, so it
// stays level with its row instead of rising to the top of the box.
TEST_F(PdfRenderTest, ALineDrawnSmallerKeepsItsBaseline)
{
    FittingPage page;
    const QStringList log = drawnPage(page);
    const auto drawn = [&](const char* text) {
        const qsizetype at = log.indexOf(QStringLiteral("text 0 ") + QString::fromUtf8(text));
        EXPECT_GE(at, 2) << log.join(u'\n').toStdString();
        const int size = log[at - 3].section(u' ', 2, 2).toInt();  // "font Arial 10"
        const double top = log[at - 2].section(u' ', 1).section(u',', 1, 1).toDouble();
        return std::pair{size, top};
    };
    const auto [fitSize, fitTop] = drawn("88.578,00");
    const auto [wideSize, wideTop] = drawn("90.071.992.534.027,00");
    EXPECT_EQ(fitSize, 10);
    ASSERT_LT(wideSize, 10);
    const auto ascent = [](int size) {
        return QFontMetricsF(platform::Fonts::formFont(QStringLiteral("Arial"), size, false)).ascent();
    };
    EXPECT_NEAR(wideTop + ascent(wideSize), fitTop + 20 + ascent(10), 0.01);
}

TEST_F(PdfRenderTest, MissingPrintFontIsReportedPerLabel)
{
    Variablen.VSchriftart.clear();
    static constexpr Form::Row rows[] = {
        {.name = "Laba_A_01", .kind = Kind::StaticText, .left = 10, .top = 10, .width = 50, .height = 20, .text = "a"},
    };
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgebnisFS"), rows, nullptr) {}
    } page;
    drawnPage(page);
    EXPECT_EQ(messages->texts().join(u'|').toStdString(),
              "missing TextFont in: Laba_A_01|missing TextFont in: Version|missing TextFont in: StaticText88");
}

TEST_F(PdfRenderTest, RunPlacesTheChartOnTheModelPage)
{
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    Variablen.SeiteAnschreib = 0;
    Variablen.SeiteModell = 1;
    RecordingPdfSink sink;
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgIhreDaten"), {}, nullptr) {}
    } first;
    PdfRender::renderRun(sink, first);
    EXPECT_EQ(sink.with("appendPage").size(), 1);
    EXPECT_TRUE(sink.log.contains("picture 800x800 at 50,54,773,763"));
    const qsizetype chart = sink.log.indexOf("picture 800x800 at 50,54,773,763");
    EXPECT_EQ(sink.log[chart - 1], "appendPage") << "the chart lies under the page's controls";
}

TEST_F(PdfRenderTest, RunWithoutTickedModelHasNoModelPage)
{
    Variablen.SeiteAnschreib = 1;
    Variablen.SeiteIhreDaten = 1;
    Variablen.SeiteModell = 1;
    Variablen.SeiteIhreEinz1 = 1;
    RecordingPdfSink sink;
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgBrief"), {}, nullptr) {}
    } first;
    PdfRender::renderRun(sink, first);
    EXPECT_EQ(sink.with("appendPage").size(), 2) << "letter, summary, plan";
    EXPECT_TRUE(sink.with("picture 800x800").isEmpty());
}

// ---- file names ----------------------------------------------------------------------

TEST(PdfFileName, NamesAndMoment)
{
    const QDateTime at(QDate(2018, 3, 5), QTime(14, 7, 9));
    EXPECT_EQ(Util::pdfFileName("Anna", "Berg", at), "ZelvMorvik!_Berg Anna_2018_03_05_14_07_09.pdf");
    EXPECT_EQ(Util::pdfFileName("", "Berg", at), "ZelvMorvik!_Berg_Muster_2018_03_05_14_07_09.pdf");
    EXPECT_EQ(Util::pdfFileName("Anna", "", at), "ZelvMorvik!_Anna_2018_03_05_14_07_09.pdf");
    EXPECT_EQ(Util::pdfFileName("", "", at), "ZelvMorvik!_2018_03_05_14_07_09.pdf");
}

TEST(PdfFileName, StaysInsideThePrintFolder)
{
    const QDateTime at(QDate(2018, 3, 5), QTime(14, 7, 9));
    for (const QString& surname : {QStringLiteral("../../x"), QStringLiteral("Berg\nx"), QStringLiteral("a\\b"),
                                   QString(300, u'y')}) {
        const QString name = Util::pdfFileName("Anna", surname, at);
        EXPECT_FALSE(name.contains(u'/')) << name.toStdString();
        EXPECT_FALSE(name.contains(u'\\'));
        EXPECT_FALSE(name.contains(u'\n'));
        EXPECT_LT(name.size(), 200);
        EXPECT_EQ(QFileInfo(QDir("/tmp/print").filePath(name)).absolutePath(), "/tmp/print");
    }
}

// Each name element is cut to UTF-8 bytes on a character boundary: the whole name with
// the longest temporary suffix keeps within the 255 bytes a file name may have.
TEST(PdfFileName, CutByBytesOnACharacterBoundary)
{
    const QDateTime at(QDate(2018, 3, 5), QTime(14, 7, 9));
    const QString emoji = QStringLiteral("\U0001F600");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one character, 18 bytes
    const QString cjk = QString(60, QChar(0x6F22));
    const std::pair<QString, QString> names[] = {
        {QString(200, u'Ä'), QString(200, u'Ä')},
        {cjk, cjk},
        {QString(99, u'x') + emoji, QString(97, u'y') + emoji},  // the emoji's bytes straddle the cut
        {QString(90, u'z') + family, QString()},
        {emoji.repeated(40), QStringLiteral("Berg")},
    };
    for (const auto& [first, surname] : names) {
        const QString name = Util::pdfFileName(first, surname, at);
        const QByteArray bytes = name.toUtf8();
        EXPECT_LE(bytes.size() + qsizetype(sizeof(".draft") - 1), 255) << bytes.constData();
        EXPECT_FALSE(name.contains(u'?')) << bytes.constData();
        EXPECT_FALSE(name.contains(QChar::ReplacementCharacter));
        EXPECT_EQ(QString::fromUtf8(bytes), name) << "no half character";
        EXPECT_TRUE(name.endsWith("_2018_03_05_14_07_09.pdf"));
    }
    // 100 bytes of "Ä" are 50 characters; the family emoji is kept whole or left out whole.
    EXPECT_TRUE(Util::pdfFileName(QString(200, u'Ä'), "", at).startsWith("ZelvMorvik!_" + QString(50, u'Ä') + "_"));
    EXPECT_FALSE(Util::pdfFileName(QString(90, u'z') + family, "", at).contains(QChar(0x200D)));
    EXPECT_EQ(Util::pdfFileName(QString(99, u'x') + emoji, "", at),
              "ZelvMorvik!_" + QString(99, u'x') + "_2018_03_05_14_07_09.pdf");
}

// ---- the chart -----------------------------------------------------------------------

class ChartTest : public MainWindowTest {};

TEST_F(ChartTest, BarsOfTheModelColumns)
{
    setObservationPeriod(10);
    namespace C = ZelvBASIS::Col;
    for (int r = 0; r < 10; ++r) {
        ZelvBASIS::MorvikVerlauf(r, C::BaseYear) = 2027 + r;
        ZelvBASIS::MorvikVerlauf(r, C::PotYearContribution) = 2400;
        ZelvBASIS::MorvikVerlauf(r, C::PotTaxSaving) = 800;
        ZelvBASIS::MorvikVerlauf(r, C::IndYearContribution) = 100;
        ZelvBASIS::MorvikVerlauf(r, C::IndExtraPayment) = r == 0 ? 5000 : 0;
        ZelvBASIS::MorvikVerlauf(r, C::IndReinvestedSaving) = 7;
    }
    const Util::ChartData pot = Util::chartData("Pot");
    ASSERT_EQ(pot.payments.size(), 10u);
    EXPECT_EQ(pot.years.first(), "2027");
    EXPECT_EQ(Util::chartData("Ind").payments[0], 5107);
    EXPECT_EQ(Util::chartData("").payments[1], 107) << "any other key is Individuell";

    const QImage chart = Util::MakeNiceChart1("Pot");
    ASSERT_EQ(chart.size(), QSize(800, 800));
    QDir().mkpath(QCoreApplication::applicationDirPath() + "/screenshots");
    chart.save(QCoreApplication::applicationDirPath() + "/screenshots/Chart.png");
    // First year: payments bar from x 54.7 to 73.5, saving bar beside it, both up from y 700.
    EXPECT_EQ(chart.pixelColor(62, 690), QColor(Util::chartPaymentColour));
    EXPECT_EQ(chart.pixelColor(82, 690), QColor(Util::chartSavingColour));
    EXPECT_EQ(chart.pixelColor(62, 515), QColor(Qt::white)) << "above the plot area";
}

// The value labels carry the decimals the grid step needs; no data gives one line.
TEST(ChartValueAxis, LabelsShowTheStepsDecimals)
{
    struct Case {
        std::vector<double> payments, savings;
        QStringList labels;
    };
    const Case cases[] = {
        {{0.5, 0.9}, {0.1, 0.3}, {"0", "0,2", "0,4", "0,6", "0,8", "1"}},
        {{0.04, 0.1}, {0, 0}, {"0", "0,2"}},
        {{2400, 2400}, {800, 800}, {"0", "500", "1.000", "1.500", "2.000", "2.500"}},
        {{1200000}, {-150000}, {"- 500.000", "0", "500.000", "1.000.000", "1.500.000"}},
        {{}, {}, {"0"}},
    };
    for (const Case& c : cases) {
        Util::ChartData d;
        d.payments = c.payments;
        d.savings = c.savings;
        for (size_t i = 0; i < c.payments.size(); ++i)
            d.years << QString::number(2027 + int(i));
        EXPECT_EQ(Util::valueAxis(d).labels, c.labels) << c.labels.join(' ').toStdString();
    }
    Util::ChartData empty;
    const QImage chart = Util::drawChart(empty);
    EXPECT_EQ(chart.size(), QSize(800, 800));
}

// ---- the real document ---------------------------------------------------------------

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PdfDocumentTest : public MainWindowTest {};

TEST_F(PdfDocumentTest, WholeRunIntoThePrintFolder)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    chooseTariff(window()->tModelle, QStringLiteral("Brenhall Plan Basic"));
    Variablen.Rewe_ZW_01 = 12;
    setObservationPeriod(30);
    window()->tPerson->boxe_Vorname_01->setText("Anna");
    window()->tPerson->boxe_Name_01->setText("Berg");
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    window()->tModelle->Tarifanzeige->show();
    const QString plain = tempDir.filePath("plain.pdf");
    Util::setPlainCopy(plain);

    PageRun::PdfDruck();
    Util::setPlainCopy({});
    ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join('\n').toStdString();
    ASSERT_EQ(opened.size(), 1);
    const QString file = opened.first();
    EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(Variablen.ZelvMorvPrint).absoluteFilePath());
    EXPECT_EQ(QFileInfo(file).fileName(), "ZelvMorvik!_Berg Anna_2026_12_17_10_00_00.pdf");
    EXPECT_EQ(QDir(Variablen.ZelvMorvPrint).entryList(QDir::Files), QStringList{QFileInfo(file).fileName()})
        << "no draft is left behind";

    // The letter carries no number: nine numbered pages after it.
    EXPECT_EQ(Variablen.Seiten, 9);
    const QString info = run("pdfinfo", {file});
    // Every counted page plus the unnumbered letter.
    const int pageCount = Variablen.SeiteAnschreib + Variablen.Seiten;
    EXPECT_EQ(pageCount, 10);
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(pageCount))))
        << info.toStdString();
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)"));
    EXPECT_TRUE(info.contains("AES-256")) << info.toStdString();
    EXPECT_TRUE(info.contains("copy:no"));
    EXPECT_TRUE(info.contains("print:yes"));

    const QString text = run("pdftotext", {"-layout", plain, "-"});
    for (int n = 1; n <= 9; ++n) {
        if (n != 3) {  // the retirement-income page keeps the version line
            EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von 9").arg(n))) << n;
        }
    }
    EXPECT_TRUE(text.contains("Factsheet Brenhall"));
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(pages.size(), 10);
    EXPECT_TRUE(pages[9].contains("Factsheet Brenhall"));
    EXPECT_TRUE(pages[9].contains("Seite 9 von 9")) << "the factsheet's footer field";
    // The protected file carries the filled field too.
    EXPECT_TRUE(run("pdftotext", {"-f", "10", "-l", "10", file, "-"}).contains("Seite 9 von 9"));

    const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(shots);
    QFile::remove(shots + "/run.pdf");
    QFile::copy(file, shots + "/run.pdf");
}

TEST_F(PdfDocumentTest, FailedWriteLeavesNoFileAndReports)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    auto ops = std::make_shared<platform::FailingFileOps>();
    ops->failKind = QStringLiteral("rename");
    platform::setFileOps(ops);
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgBrief"), {}, nullptr) {}
    } first;
    const QString target = Variablen.ZelvMorvPrint + "/out.pdf";
    Util::LastFont = QStringLiteral("Arial");
    const QString error = Util::writeRunPdf(first, target);
    platform::setFileOps(nullptr);
    EXPECT_TRUE(error.endsWith("\n\nLastfont: Arial")) << error.toStdString();
    EXPECT_TRUE(QDir(Variablen.ZelvMorvPrint).entryList(QDir::Files).isEmpty());
}

}  // namespace

namespace {

// The numbered footers in the order the document draws its pages.
QStringList footers(const RecordingPdfSink& sink)
{
    QStringList found;
    for (const QString& line : sink.with("text 0 Seite "))
        found << line.section(u';', 0, 0).mid(7);
    return found;
}

TEST_F(PdfRenderTest, SequenceFollowsThePageFlags)
{
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    setObservationPeriod(30);
    Variablen.Rewe_ZW_01 = 12;
    Variablen.Rewe_DAltEink_01 = 1;  // a page left out between others
    Util::Seite();
    RecordingPdfSink sink;
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgBrief"), {}, nullptr) {}
    } first;
    PdfRender::renderRun(sink, first);
    EXPECT_EQ(footers(sink), (QStringList{"Seite 1 von 5", "Seite 2 von 5", "Seite 3 von 5", "Seite 4 von 5",
                                          "Seite 5 von 5"}));
    EXPECT_EQ(sink.with("appendPage").size(), 5);
    EXPECT_EQ(sink.with("endPage").size(), 6) << "every page closed once";

    // Without the letter the summary comes first and is not drawn twice.
    Variablen.Rewe_Anschrei_01 = 1;
    Util::Seite();
    RecordingPdfSink second;
    struct Summary : ResultPage {
        Summary() : ResultPage(pageInfo("SchnellErgIhreDaten"), {}, nullptr) {}
    } summary;
    summary.UpdateNow();
    PdfRender::renderRun(second, summary);
    EXPECT_EQ(footers(second).first(), "Seite 1 von 5");
    EXPECT_EQ(second.with("appendPage").size(), 4);
}

}  // namespace

namespace {

// Long names with umlauts, CJK and an emoji at the cut: the document lands in the print
// folder under a name the file system takes.
TEST_F(PdfDocumentTest, LongNamesStillGiveADocument)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    setObservationPeriod(10);
    const std::pair<QString, QString> names[] = {
        {QString(200, u'Ä'), QString(200, u'Ä')},
        {QString(60, QChar(0x4E2D)), QString(60, QChar(0x6587))},
        {QString(99, u'x') + QStringLiteral("\U0001F600"), QStringLiteral("\U0001F600").repeated(60)},
    };
    int second = 0;
    for (const auto& [first, surname] : names) {
        platform::Clock::setOverride(QDateTime(QDate(2026, 12, 17), QTime(10, 0, second++)));
        window()->tPerson->boxe_Vorname_01->setText(first);
        window()->tPerson->boxe_Name_01->setText(surname);
        opened.clear();
        PageRun::PdfDruck();
        ASSERT_TRUE(messages->texts().isEmpty()) << messages->texts().join('\n').toStdString();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(QFileInfo::exists(opened.first()));
        EXPECT_FALSE(QFileInfo(opened.first()).fileName().contains(u'?'));
    }
    EXPECT_EQ(QDir(Variablen.ZelvMorvPrint).entryList(QDir::Files).size(), 3);
}

// A full disk while either writer works: the German message, no file, nothing opened.
TEST_F(PdfDocumentTest, AFullDiskGivesTheMessageAndNoFile)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    Util::LastFont = QStringLiteral("Arial");
    struct Page : ResultPage {
        Page() : ResultPage(pageInfo("SchnellErgBrief"), {}, nullptr) {}
    } first;
    const QString target = Variablen.ZelvMorvPrint + "/out.pdf";
    for (const char* stage : {".draft", ".part"}) {
        SCOPED_TRACE(stage);
        // Writing to /dev/full fails as a full disk does.
        ASSERT_TRUE(QFile::link("/dev/full", target + stage));
        const QString error = Util::writeRunPdf(first, target);
        EXPECT_EQ(error, "Die PDF-Datei kann nicht geschrieben werden: " + target + "\n\nLastfont: Arial");
        EXPECT_TRUE(QDir(Variablen.ZelvMorvPrint).entryList(QDir::Files | QDir::System).isEmpty());
    }
}

// Draft and part files a killed run left behind go at the next output; other files stay.
TEST_F(PdfDocumentTest, LeftoversOfAKilledRunAreRemoved)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    setObservationPeriod(10);
    const QDir print(Variablen.ZelvMorvPrint);
    const QStringList leftovers{"ZelvMorvik!_Berg Anna_2026_12_16_09_00_00.pdf.draft",
                                "ZelvMorvik!_Berg Anna_2026_12_16_09_00_00.pdf.part"};
    const QStringList kept{"ZelvMorvik!_Berg Anna_2026_12_16_09_00_00.pdf", "Notizen.pdf.draft", "brief.part"};
    for (const QString& name : leftovers + kept) {
        QFile f(print.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    PageRun::PdfDruck();
    ASSERT_EQ(opened.size(), 1);
    QStringList expected = kept;
    expected << QFileInfo(opened.first()).fileName();
    expected.sort();
    EXPECT_EQ(print.entryList(QDir::Files, QDir::Name), expected);
}

// A name with markup in a message is shown as it was typed, never read as markup: in a
// message (the print failure names the file) and in a question alike.
TEST_F(PdfDocumentTest, MessageBoxesShowTheirTextAsPlainText)
{
    const QString name = QStringLiteral("O'Brien <img src=x> <b>x</b>");
    window()->tPerson->boxe_Name_01->setText(name);
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    Variablen.ZelvMorvPrint = tempDir.filePath("missing/print");
    MessageBoxWatcher watcher;
    window()->tModelle->Comm_DruPDF_01->click();
    ASSERT_EQ(watcher.seen.size(), 1u);
    EXPECT_EQ(watcher.seen[0].format, Qt::PlainText);
    EXPECT_TRUE(watcher.seen[0].text.contains(QStringLiteral("O'Brien <img src=x> <b>x")))  // "/" is no file-name character
        << watcher.seen[0].text.toStdString();

    window()->tPerson->Comm_StandDat_01->click();  // "Wollen Sie ... überschreiben?", answered "Abbrechen"
    ASSERT_EQ(watcher.seen.size(), 2u);
    EXPECT_EQ(watcher.seen[1].format, Qt::PlainText);
    EXPECT_EQ(window()->tPerson->boxe_Name_01->text(), name) << "nothing was loaded";
}

TEST_F(PdfDocumentTest, UnwritableFolderShowsTheMessageAndOpensNothing)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    Variablen.ZelvMorvPrint = tempDir.filePath("missing/print");
    PageRun::PdfDruck();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith("Die PDF-Datei kann nicht angelegt werden"));
    EXPECT_TRUE(messages->texts().first().endsWith("\n\nLastfont: ")) << "no label drawn yet";
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QDir(tempDir.filePath("missing")).exists());
}

// Whatever the program opens for the adviser and no viewer can show: one message says it is
// saved and where (a web page: its address), the place on a line of its own.
TEST_F(PdfDocumentTest, WhatNoViewerCanShowIsNamedWithItsPlace)
{
    Variablen.VSchriftart = QStringLiteral("Arial");
    platform::Launcher::setOpener([this](const QString& target) {
        opened.append(target);
        return false;
    });
    const QString savedPdf = QStringLiteral("Die PDF-Datei ist gespeichert, konnte aber nicht geöffnet werden: Auf diesem "
                                            "Computer ließ sich kein Programm zum Anzeigen von PDF-Dateien starten. Sie "
                                            "liegt hier:\n");
    struct Case {
        const char* name;
        std::function<void()> action;
        QString text;  // before the place
    };
    const Case cases[] = {
        {"PDF-Druck",
         [&] {
             window()->tModelle->Chec_BasPot_01->setvalue(true);
             window()->tModelle->Comm_DruPDF_01->click();
         },
         savedPdf},
        {"Programmbeschreibung", [&] { window()->PushButton1->click(); }, savedPdf},
        {"Tarifrechner", [&] { window()->tModelle->Comm_TrfRech_01->click(); },
         "Die Internetseite konnte nicht geöffnet werden: Auf diesem Computer ließ sich kein Browser starten. Die Adresse "
         "der Seite lautet:\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        messages->entries.clear();
        c.action();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(messages->texts().join(" | ").toStdString(),
                  (c.text + QDir::toNativeSeparators(opened.first())).toStdString());
        if (!opened.first().startsWith(u"https://")) {
            EXPECT_TRUE(QFileInfo(opened.first()).isFile()) << "saved where the message says";
        }
    }
    // The real box is wide enough for the place: it never breaks inside it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageBoxWatcher watcher;
        opened.clear();
        c.action();
        ASSERT_EQ(watcher.seen.size(), 1u);
        ASSERT_EQ(opened.size(), 1);
        const MessageBoxWatcher::Seen& box = watcher.seen[0];
        const QString place = QDir::toNativeSeparators(opened.first());
        EXPECT_TRUE(box.text.endsWith(u'\n' + place)) << box.text.toStdString();
        EXPECT_GE(box.textRoom, QFontMetrics(box.font).horizontalAdvance(place));
        saveScreenshot(box.look, QStringLiteral("Meldung_NichtGeoeffnet_") + QString::fromUtf8(c.name));
    }
}

// The real launcher with the desktop's xdg-open: when there is none, or it ends without
// success (it found no program), the message says where the PDF is; when it succeeds,
// nothing is said.
TEST_F(PdfDocumentTest, TheDesktopsOpenerIsWatchedToItsEnd)
{
    platform::Launcher::clearOpener();
    const QByteArray path = qgetenv("PATH");
    const QString bin = tempDir.filePath("bin");
    const QString seen = tempDir.filePath("xdg-open.argument");
    const QString seenPart = seen + ".part", seenPid = tempDir.filePath("xdg-open.pid");
    struct Case {
        const char* name;
        const char* exitCode;  // of the fake xdg-open; none: there is no xdg-open
        QString technical;
    };
    const Case cases[] = {
        {"no xdg-open", nullptr, "xdg-open wurde nicht gefunden."},
        {"xdg-open finds no program", "3", "xdg-open endete mit dem Code 3."},
        {"xdg-open opens it", "0", {}},
    };
    Variablen.VSchriftart = QStringLiteral("Arial");
    window()->tModelle->Chec_BasPot_01->setvalue(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(bin).removeRecursively();
        QDir().mkpath(bin);
        for (const QString& file : {seen, seenPart, seenPid})
            QFile::remove(file);
        if (c.exitCode) {
            // It leaves its process id, then the argument it was given, whole (by a rename).
            QFile script(bin + "/xdg-open");
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s' $$ > '" + QFile::encodeName(seenPid) + "'\nprintf '%s' \"$1\" > '"
                         + QFile::encodeName(seenPart) + "'\n/bin/mv '" + QFile::encodeName(seenPart) + "' '"
                         + QFile::encodeName(seen) + "'\nexit " + QByteArray(c.exitCode) + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(bin));
        messages->entries.clear();
        window()->tModelle->Comm_DruPDF_01->click();
        qputenv("PATH", path);
        const QStringList pdfs = QDir(Variablen.ZelvMorvPrint).entryList({"*.pdf"}, QDir::Files, QDir::Time);
        ASSERT_FALSE(pdfs.isEmpty());
        const QString pdf = QDir(Variablen.ZelvMorvPrint).filePath(pdfs.first());
        if (c.exitCode) {
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(seen), 20000);
            QFile argument(seen);
            ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromLocal8Bit(argument.readAll()), pdf) << "the PDF, as one argument";
            // Its end is watched: once the process is reaped, its end has been handled, and
            // whatever that says is said by the events then pending.
            QFile pid(seenPid);
            ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
            const QString proc = QStringLiteral("/proc/") + QString::fromLatin1(pid.readAll());
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(proc), 20000);
            QCoreApplication::processEvents();
        }
        if (c.technical.isEmpty()) {
            EXPECT_TRUE(messages->entries.empty()) << messages->texts().join(" | ").toStdString();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!messages->entries.empty(), 20000);
            EXPECT_EQ(messages->texts().join(" | ").toStdString(),
                      ("Die PDF-Datei ist gespeichert, konnte aber nicht geöffnet werden: Auf diesem Computer ließ sich "
                       "kein Programm zum Anzeigen von PDF-Dateien starten. Sie liegt hier:\n"
                       + QDir::toNativeSeparators(pdf) + "\nTechnische Angabe: " + c.technical)
                          .toStdString());
        }
    }
}

}  // namespace
