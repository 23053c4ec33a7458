// The summary of the inputs: fill rules, the applied page and its printed page.
#include <QComboBox>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "results/SchnellErgIhreDaten.h"
#include "support/LabelInk.h"
#include "support/MainWindowTest.h"
#include "support/PagePdf.h"
#include "support/PdfWords.h"
#include "tax/ZelvEK.h"

namespace {

// The base input for the fill tests: a single, privately insured man who pays church tax and has
// the first model ticked. Rows change only what their rule depends on, so a changed default here
// moves the expectation of rows that never mention it, for example kiStpfl "Ja" behind "(inkl.
// Soli und KiSt)".
SchnellErgIhreDatenInputs client()
{
    SchnellErgIhreDatenInputs in;
    in.sex = "Mann";
    in.vorname = "Max";
    in.name = "Muster";
    in.gebdat = "01.01.1975";
    in.famStand = "ledig";
    in.artKV = "privat";
    in.kiStpfl = "Ja";
    in.zahlweise = "monatlich";
    in.basPot = true;
    in.endalter = 67;
    in.standBer = "Stand 01.01.2018";
    in.seiten = 9;
    return in;
}

// Takes the inputs by value, so the change acts on a copy and the result can be nested straight
// into a table row.
SchnellErgIhreDatenInputs with(SchnellErgIhreDatenInputs in, auto change)
{
    change(in);
    return in;
}

// Overwrites the marital status and four spouse fields, so the nesting order matters: a row that
// changes nameG or berufsGG must apply with() outside married(), or its change is lost. artKVG and
// kvzProG are not touched here and may be set inside.
SchnellErgIhreDatenInputs married(SchnellErgIhreDatenInputs in)
{
    in.famStand = "verheiratet";
    in.vornameG = "Erika";
    in.nameG = "Muster";
    in.gebdatG = "02.02.1976";
    in.berufsGG = "Arbeitnehmer";
    return in;
}

// One row: the inputs to fill from, the label to look at and the text expected there. `what` only
// names the row in a failure message.
struct TextCase {
    const char* what;
    SchnellErgIhreDatenInputs in;
    const char* label;
    const char* text;
};

const TextCase textCases[] = {
    {"person line", client(), "Laba_Kunde_01", "Herr Max Muster, geb. am 01.01.1975"},
    {"no names", with(client(), [](auto& i) { i.vorname = i.name = ""; }), "Laba_Kunde_01", "Herr, geb. am 01.01.1975"},
    {"no sex", with(client(), [](auto& i) { i.sex = ""; }), "Laba_Kunde_01", "Frau Max Muster, geb. am 01.01.1975"},
    {"short name", client(), "Laba_Kundekurz_01", " Herr Muster"},
    {"short name without surname", with(client(), [](auto& i) { i.name = ""; }), "Laba_Kundekurz_01", " Herr"},
    {"spouse of a man", married(client()), "Laba_Partner_01", "Frau Erika Muster, geb. am 02.02.1976"},
    {"spouse short name", married(client()), "Laba_Partnerkurz_01", "Frau Muster"},
    {"spouse of a woman", married(with(client(), [](auto& i) { i.sex = "Frau"; })), "Laba_Partner_01",
     "Herr Erika Muster, geb. am 02.02.1976"},
    {"a long double name as typed, on screen as on paper",
     with(client(), [](auto& i) { i.name = "Mueller-Luedenscheidt-Ost"; }), "Laba_Kundekurz_01",
     " Herr Mueller-Luedenscheidt-Ost"},
    {"the spouse's long double name as typed", with(married(client()), [](auto& i) { i.nameG = "Hohenzollern-Schmidt"; }),
     "Laba_Partnerkurz_01", "Frau Hohenzollern-Schmidt"},
    {"statutory with surcharge", with(client(), [](auto& i) { i.artKV = "gesetzlich", i.kvzPro = 1.05; }),
     "Laba_ArtKV_01", "gesetzlich (Zuschl. 1,05%)"},
    {"surcharge 1.1", with(client(), [](auto& i) { i.artKV = "gesetzlich", i.kvzPro = 1.1; }), "Laba_ArtKV_01",
     "gesetzlich (Zuschl. 1,1%)"},
    {"surcharge rounded to cents", with(client(), [](auto& i) { i.artKV = "gesetzlich", i.kvzPro = 0.905; }),
     "Laba_ArtKV_01", "gesetzlich (Zuschl. 0,91%)"},
    {"private", client(), "Laba_ArtKV_01", "privat"},
    {"spouse statutory", married(with(client(), [](auto& i) { i.artKVG = "gesetzlich", i.kvzProG = 0.9; })),
     "Laba_ArtKVG_01", "gesetzlich (Zuschl. 0,9%)"},
    {"base KV/PV single", with(client(), [](auto& i) { i.kvpvBasis = 3000, i.agzuKVPV = 1200; }), "Laba_KVBtg_01",
     "4.200,00"},
    {"base KV/PV married", married(with(client(), [](auto& i) { i.kvpvBasis = 3000, i.agzuKVPV = 1200; })),
     "Laba_KVBtg_01", "3.000,00"},
    {"subsidy", with(client(), [](auto& i) { i.agzuKVPV = 1200; }), "Laba_AGzu_01", "1.200,00"},
    {"single premium", with(client(), [](auto& i) { i.indEB = 5000; }), "Laba_VorbehR_05",
     "gegen Einmalbeitrag entschieden."},
    {"yearly", with(client(), [](auto& i) { i.zahlweise = "jährlich"; }), "Laba_VorbehR_05",
     "mit jährlicher Zahlungsweise entschieden."},
    {"church tax", client(), "Laba_SpStSAnh_01", "(inkl. Soli und KiSt)"},
    {"no church tax", with(client(), [](auto& i) { i.kiStpfl = "Nein"; }), "Laba_SpStSAnh_01", "(inkl. Soli)"},
    {"top rate", with(client(), [](auto& i) { i.spSteuer = 0.4431; }), "Laba_SpStSatz_01", "44,31"},
    {"child allowances", with(client(), [](auto& i) { i.kindfrei = 2.5; }), "Laba_Kindfrei_01", "2,50"},
    {"taxable income", with(client(), [](auto& i) { i.zve = 35000; }), "laba_ZVE_01", "35.000,00"},
    {"end age", client(), "Laba_Endalter_01", "Das angegebene voraussichtliche Endalter beträgt 67 Jahre."},
    {"dynamik", with(client(), [](auto& i) { i.basPot = false, i.basDyn = true; }), "Laba_Modell_01",
     "Basisrente Dynamik"},
    {"later tick wins", with(client(), [](auto& i) { i.basDyn = i.basisR = true; }), "Laba_Modell_01",
     "Basisrente Individuell"},
    {"with the retirement-income law", with(client(), [](auto& i) { i.altein = true; }), "Laba_Vorbeh_05",
     "Die Betrachtung erfolgt inklusive Berücksichtigung der steuerlichen Vorteile aus dem Alterseinkünftegesetz."},
    {"without it", client(), "Laba_Vorbeh_05",
     "Die Betrachtung erfolgt ohne Berücksichtigung der steuerlichen Vorteile aus dem Alterseinkünftegesetz."},
    {"footer", with(client(), [](auto& i) { i.version = {2, 3, 12}; }), "Version",
     "Seite 1 von 9; Zelv Morvik! - Version 2.03.12 - Hemro Lintava - www.hemro-lintava.de"},
};

TEST(IhreDatenFill, TextsByTheirRules)
{
    // The expected texts hold umlauts and are read as UTF-8, whereas the label names are plain
    // ASCII, for which Latin-1 is enough.
    for (const TextCase& c : textCases)
        EXPECT_EQ(fillSchnellErgIhreDaten(c.in).text(QString::fromLatin1(c.label)), QString::fromUtf8(c.text)) << c.what;
    // A spouse without an occupation gets the bare "gesetzlich", with no surcharge in brackets.
    // The change has to come after married(), which would set berufsGG back to "Arbeitnehmer".
    const PageFill notWorking =
        fillSchnellErgIhreDaten(with(married(client()), [](auto& i) { i.artKVG = "gesetzlich", i.berufsGG = "nicht berufstätig"; }));
    EXPECT_EQ(notWorking.text("Laba_ArtKVG_01"), "gesetzlich");
    EXPECT_TRUE(fillSchnellErgIhreDaten(client()).text("Laba_Vorbeh_03").endsWith("mit Stand 01.01.2018 zugrunde"));
}

// Unlike the amounts on the page, this format has no thousands separator and no padded decimals:
// 1234.5 becomes 1234,5, while a taxable income of 35000 is shown as 35.000,00.
TEST(IhreDatenFill, NumberTextIsGermanWhateverTheLocale)
{
    EXPECT_EQ(numberText(1.05), "1,05");
    EXPECT_EQ(numberText(1.1), "1,1");
    EXPECT_EQ(numberText(67), "67");
    EXPECT_EQ(numberText(1234.5), "1234,5");
}

TEST(IhreDatenFill, SpouseOnlyWhenMarried)
{
    // The status is compared exactly, so the capitalised "Verheiratet" and the empty string both
    // count as not married.
    for (const char* status : {"ledig", "geschieden", "getrennt", "verwitwet", "", "Verheiratet"}) {
        const PageFill f = fillSchnellErgIhreDaten(with(client(), [&](auto& i) { i.famStand = status; }));
        for (const char* name : {"Laba_ArtPartner_01", "Laba_Partner_01", "Rect_Partner_01", "Rect_Partner_02"})
            EXPECT_EQ(f.visible(name), false) << status << " " << name;
        // The fill hides the spouse's controls but gives them no new text, so after a change of
        // status a label may still carry the old name while it is hidden.
        EXPECT_TRUE(f.text("Laba_Partner_01").isEmpty()) << status << ": spouse texts are left alone";
        EXPECT_TRUE(f.text("Laba_JBruttoG_01").isEmpty()) << status;
    }
    const PageFill f = fillSchnellErgIhreDaten(married(with(client(), [](auto& i) { i.jBruttoG = 20000; })));
    for (const char* name : {"Laba_ArtPartner_01", "Laba_Partner_01", "Rect_Partner_01", "Rect_Partner_02"})
        EXPECT_EQ(f.visible(name), true) << name;
    EXPECT_EQ(f.text("Laba_JBruttoG_01"), "20.000,00");
    EXPECT_TRUE(f.text("Laba_KVBtgG_0111").isEmpty()) << "never written";
}

// The rule looks at the sum of the three amounts and not at each of them: 100 and -100 cancel out
// and hide the box, 100 + 50 - 100 = 50 shows it, and a single cent is enough.
TEST(IhreDatenFill, DetailBoxWhenTheOtherProvisionSumsToNonZero)
{
    const struct {
        double rvlv, hur, bu;
        bool shown;
    } cases[] = {{0, 0, 0, false}, {100, -100, 0, false}, {0, 0, 0.01, true}, {100, 50, -100, true}};
    for (const auto& c : cases) {
        const PageFill f = fillSchnellErgIhreDaten(with(client(), [&](auto& i) {
            i.rvlvKap = c.rvlv, i.hur = c.hur, i.btgBU = c.bu;
        }));
        EXPECT_EQ(f.visible("VorsDetail"), c.shown) << c.rvlv << " " << c.hur << " " << c.bu;
        EXPECT_EQ(f.text("Laba_RVLVKap_01").isEmpty(), !c.shown);
        EXPECT_EQ(f.text("Laba_BtgAV_01").isEmpty(), !c.shown) << "all six or none";
    }
}

TEST(IhreDatenFill, NoTickKeepsTheModelText)
{
    const PageFill f = fillSchnellErgIhreDaten(with(client(), [](auto& i) { i.basPot = false; }));
    // The label must be missing from the fill altogether. An entry with an empty text would wipe
    // the model name the label already shows when the fill is applied.
    EXPECT_EQ(f.controls.count("Laba_Modell_01"), 0u);
    EXPECT_EQ(fillSchnellErgIhreDaten(client()).visible("Laba_Steuervorteil_01"), false);
}

// Runs the real page: the inputs go into the tab widgets and the global Variablen, UpdateNow()
// carries them to the labels, and the tests then read the labels, the log of drawing calls or the
// PDF.
class IhreDatenPageTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base class sets up first, so that the font chosen below is the one that stays in
        // force. The tests rely on its name, as in the log line "font Arial 11 underline".
        MainWindowTest::SetUp();
        Variablen.VSchriftart = QStringLiteral("Arial");
    }
    // findText() gives -1 for an entry the box does not have, and setCurrentIndex(-1) then clears
    // the selection. A misspelt entry therefore does not fail here but only later, as a wrong text
    // on the page.
    static void choose(QComboBox* box, const char* text)
    {
        box->setCurrentIndex(box->findText(QString::fromUtf8(text)));
    }
    // A married client with other provision expenses, entered on the tabs.
    void enterMarriedClient()
    {
        TabPerson* p = MainWindow()->tPerson;
        choose(p->Comb_Sex_01, "Mann");
        p->boxe_Vorname_01->setText("Max");
        p->boxe_Name_01->setText("Muster");
        p->boxe_Gebdat_01->setText("01.01.1975");
        p->boxe_Ort_01->setText("Berlin");
        choose(p->Comb_FamStand_01, "verheiratet");
        p->boxe_VornamG_01->setText("Erika");
        p->boxe_NameG_01->setText("Muster");
        p->boxe_GebdatG_01->setText("02.02.1976");
        TabSteuer* s = Details_Gehalt()->tSteuer;
        choose(s->Comb_KiStpfl_01, "Ja");
        choose(s->Comb_ArtKV_01, "gesetzlich");
        TabModelle* m = MainWindow()->tModelle;
        m->Chec_BasPot_01->Value = true;
        choose(m->Comb_ZW_01, "monatlich");
        // The amounts are written straight to Variablen instead of being typed into fields. They
        // come out formatted: 60000 as 60.000,00, the surcharge 1.1 as 1,1% and the rate 0.4431 as
        // 44,31.
        Variablen.Rewe_JBrutto_01 = 60000;
        Variablen.Rewe_JBruttoG_01 = 30000;
        Variablen.Rewe_KVZPro_01 = 1.1;
        // The only provision amount set here, and so the one that makes the detail box appear. The
        // test of the unmarried client sets it to 0 to make the box go away again.
        Variablen.Rewe_HUR_01 = 250;
        Variablen.Rewe_Endalter_01 = 67;
        Variablen.Rewe_SpSteuer_01 = 0.4431;
        Variablen.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2018");
        Variablen.Seiten = 9;
    }
    // Looks a control up by name and type. The callers use the pointer without checking it, so a
    // name passed here has to exist on the page.
    XStaticText* label(const char* name) const
    {
        return SchnellErgIhreDaten()->controls.find<XStaticText>(QString::fromLatin1(name));
    }
};

// Checks the page before any UpdateNow(), so the texts seen here, such as "0,00" and "Basisrente
// Potential", are those the form itself brings along and not results of the fill.
TEST_F(IhreDatenPageTest, FormOfThePage)
{
    auto* page = SchnellErgIhreDaten();
    // Fixes the number of controls; adding one to the page or taking one away means changing this
    // figure too.
    EXPECT_EQ(page->controls.inOrder().size(), 134u);
    EXPECT_EQ(page->windowTitle(), "Schnellergebnis - Zelv Morvik - Steuerliche Darstellung aktuelles Jahr");
    EXPECT_EQ(label("Laba_Endalter_01")->delta, 20);
    EXPECT_EQ(label("Laba_Steuervorteil_01")->delta, 20);
    EXPECT_FALSE(label("Labv_AnzANUnt_021131")->isVisibleTo(page));
    EXPECT_EQ(label("Laba_Kundekurz_01")->parentWidget()->objectName(), "Rect_Kunde_01");
    EXPECT_EQ(label("Laba_BtgBU_01")->parentWidget()->objectName(), "VorsDetail");
    EXPECT_EQ(label("Laba_JBruttoG_01")->parentWidget()->objectName(), "Rect_Partner_02");
    // A label's geometry is relative to its frame. Adding the frame's position gives page
    // coordinates, which holds as long as the frame lies directly on the page.
    EXPECT_EQ(label("Laba_JBruttoG_01")->geometry().translated(label("Laba_JBruttoG_01")->parentWidget()->pos()),
              QRect(444, 300, 90, 12));
    EXPECT_EQ(label("Laba_Vorbeh_03")->font().pixelSize(), 9);
    EXPECT_EQ(label("Labv_AnzANUnt_021131")->font().pixelSize(), 16);
    EXPECT_TRUE(label("Labv_JWEnet_02")->font().underline());
    EXPECT_EQ(label("Laba_KVBtgG_0111")->text(), "0,00");
    EXPECT_EQ(label("Laba_Modell_01")->text(), "Basisrente Potential");
}

TEST_F(IhreDatenPageTest, FilledFromTheTabsAndPrinted)
{
    enterMarriedClient();
    auto* page = SchnellErgIhreDaten();
    page->UpdateNow();
    EXPECT_EQ(label("Laba_Kunde_01")->text(), "Herr Max Muster, geb. am 01.01.1975");
    EXPECT_EQ(label("Laba_Partner_01")->text(), "Frau Erika Muster, geb. am 02.02.1976");
    EXPECT_EQ(label("Laba_ArtPartner_01")->text(), "Ehegattin");
    EXPECT_TRUE(label("Laba_Partner_01")->isVisibleTo(page));
    EXPECT_EQ(label("Laba_ArtKV_01")->text(), "gesetzlich (Zuschl. 1,1%)");
    EXPECT_EQ(label("Laba_JBrutto_01")->text(), "60.000,00");
    EXPECT_EQ(label("Laba_HUR_01")->text(), "250,00");
    EXPECT_TRUE(label("Laba_HUR_01")->isVisibleTo(page));
    EXPECT_EQ(label("Laba_SpStSatz_01")->text(), "44,31");
    EXPECT_FALSE(label("Laba_Steuervorteil_01")->isVisibleTo(page));
    EXPECT_EQ(page->Version->text(), pageFooter(1, 9));
    saveScreenshot(page, QStringLiteral("SchnellErgIhreDaten"));

    const QStringList log = drawnPage(*page);
    // The height is left open in the pattern because it follows from how the text wraps. indexOf()
    // with an expression matches whole entries, so a longer line that merely contains this one is
    // not found.
    const qsizetype note = log.indexOf(QRegularExpression("textRect 44,715,504,[\\d.]+"));  // from the top of its box
    ASSERT_GE(note, 0) << log.join('\n').toStdString();
    // A text's entry follows its rectangle in the log, and its number is the alignment: 3 for this
    // justified note, 0 for the plain texts further down.
    EXPECT_TRUE(log[note + 1].startsWith("text 3 Die dargestellten Ergebnisse")) << "justified";
    EXPECT_EQ(colourAt(log, note), "color #000000");
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"Labv_GewMod_01"))));
    // Here a colour change stands between the rectangle and the text, so the text is two entries
    // after the rectangle. The order matters: the colour has to be set before the text is drawn.
    const qsizetype model = log.indexOf(textRectLine(printedBlock(*page, u"Laba_Modell_01")));
    ASSERT_GE(model, 0);
    EXPECT_EQ(log[model + 1], "color #094d2b");
    EXPECT_EQ(log[model + 2], "text 0 Basisrente Potential");
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"Laba_Endalter_01", {18, 29}, 20)))) << "delta 20";
    // Position and size of the spouse's frame. The test of the unmarried client looks for the same
    // left edge, 446, and expects no such rectangle.
    EXPECT_TRUE(log.contains("rect 446,239,126,176")) << "the spouse column of a married client";
    EXPECT_TRUE(log.contains("text 0 Frau Erika Muster, geb. am 02.02.1976"));

    EXPECT_TRUE(savePdfPage(*page, QStringLiteral("SchnellErgIhreDaten")));
}

// Whether a line runs under the whole of `words` in the picture: a row below their baseline
// and above the bottom of `words` where nearly every pixel across them is dark.
bool lineUnder(const QImage& picture, const QRect& words, int baseline)
{
    // The search starts at the baseline, so the strokes of the letters above it are not looked at.
    // `words` has to lie inside the picture, because QImage::pixel() is not valid outside it.
    for (int y = baseline; y <= words.bottom(); ++y) {
        int dark = 0;
        for (int x = words.left(); x <= words.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 160 ? 1 : 0;
        // For words 200 pixels wide, 190 dark pixels in one row are needed. Descenders such as the
        // g darken only a few columns and cannot pass for a line, while the missing 5% allow for
        // soft ends.
        if (dark >= 0.95 * words.width())
            return true;
    }
    return false;
}

// "vorhandene Beitragsleistung" is underlined on screen, and so on paper: the sink is told
// to underline it (and nothing else), and the PDF draws the line under the words.
TEST_F(IhreDatenPageTest, TheUnderlinedCaptionIsUnderlinedOnPaper)
{
    enterMarriedClient();
    auto* page = SchnellErgIhreDaten();
    page->UpdateNow();
    XStaticText* caption = label("Labv_JWEnet_02");
    const QFontMetrics metrics(caption->font());
    const QRect block = caption->drawnBlock().toRect();
    const int baseline = block.top() + metrics.ascent();
    // Only as wide as the text itself, not as the label: the empty rest of a wider label would
    // push the share of dark pixels below the limit of lineUnder().
    const QRect words(block.left(), block.top(), metrics.horizontalAdvance(caption->text()), block.height());
    EXPECT_TRUE(lineUnder(caption->grab().toImage(), words, baseline)) << "on screen";

    const QStringList log = drawnPage(*page);
    const qsizetype at = log.indexOf(textRectLine(printedBlock(*page, u"Labv_JWEnet_02")));
    // Strictly greater than 0, because the font is read from the entry before the rectangle.
    ASSERT_GT(at, 0);
    EXPECT_EQ(log[at - 1].toStdString(), "font Arial 11 underline");
    EXPECT_EQ(log.filter("underline").size(), 1) << "no other text of the page";

    ASSERT_TRUE(savePdfPage(*page, QStringLiteral("SchnellErgIhreDaten_underline")));
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/SchnellErgIhreDaten_underline.pdf");
    const QList<pdfwords::Page> paper = pdfwords::wordsOf(pdf);
    ASSERT_EQ(paper.size(), 1);
    // Grows from a null rectangle to the box around both words, including the gap between them,
    // which the line must cross as well. This works only while neither word is printed anywhere
    // else on the page.
    QRectF printed;
    for (const pdfwords::Word& w : paper[0].words)
        if (w.text == u"vorhandene" || w.text == u"Beitragsleistung")
            printed |= w.box;
    ASSERT_FALSE(printed.isNull()) << "the caption is printed";
    const int dpi = 144;
    const QImage picture = rasterisedPdfPage(pdf, 1, dpi);
    ASSERT_FALSE(picture.isNull());
    const double scale = dpi / 72.0;
    // Turns points into pixels, two per point at 144 dpi. The sides are drawn in by a pixel to
    // leave out blurred edges, and the bottom is let down by two, since an underline may lie below
    // the box of the words.
    const QRect onPicture(QPoint(qCeil(printed.left() * scale) + 1, qFloor(printed.top() * scale)),
                          QPoint(qFloor(printed.right() * scale) - 1, qCeil(printed.bottom() * scale) + 2));
    const double paperBaseline = pdfwords::baselineOf({QString(), printed});
    EXPECT_TRUE(lineUnder(picture, onPicture, qFloor(paperBaseline * scale))) << "on paper";
}

// The column heads stand on the top border row of their frames. A capital with an accent
// on a head's first line keeps its dots below the frame's line on screen, where they show, as
// on paper: the whole text, and nothing of it on a line of the frame; the paper sets it where
// the screen does.
TEST_F(IhreDatenPageTest, AccentedHeadsStayOffTheirFramesLines)
{
    const struct {
        const char *name, *spouse;
    } couples[] = {
        {"Öztürk-Schmidtbauer", "Ülkü-Schmidtbauer"},  // both on two lines
        {"Öztürk", "Ülkü"},                            // both on one
        {"Ärmel-Übelacker-Öhringer", "Ülküdemir"},
    };
    enterMarriedClient();
    auto* page = SchnellErgIhreDaten();
    TabPerson* p = MainWindow()->tPerson;
    int pictures = 0;
    // The same page is filled again for each pair of names, so a head that had two lines before
    // must also come out right with one.
    for (const auto& c : couples) {
        p->boxe_Name_01->setText(QString::fromUtf8(c.name));
        p->boxe_NameG_01->setText(QString::fromUtf8(c.spouse));
        page->UpdateNow();
        const QStringList log = drawnPage(*page);
        for (const char* head : {"Laba_Kundekurz_01", "Laba_Partnerkurz_01"}) {
            XStaticText* label = this->label(head);
            auto* frame = qobject_cast<RectControl*>(label->parentWidget());
            ASSERT_TRUE(frame);
            const std::string what = std::string(head) + " '" + label->text().toStdString() + "'";
            // The head overlaps the row on which the frame draws its top line. If the label were
            // moved down, the checks below would pass without showing anything.
            ASSERT_EQ(label->y(), 0) << what << ": on the frame's top row, as designed";
            // The ink is measured within the label and moved into the frame's coordinates, in
            // which `inside` is given too.
            const QRect ink = labelink::inkOf(label).translated(label->pos());
            ASSERT_FALSE(ink.isNull()) << what;
            // The frame's lines as it draws them: the top one lies above `inside`.
            const QRect inside = labelink::insideItsLines(frame);
            ASSERT_GT(inside.top(), 0) << what << ": the frame draws a top line";
            EXPECT_TRUE(inside.contains(ink))
                << what << ": ink " << ink.y() << ".." << ink.bottom() << " inside " << inside.y() << ".." << inside.bottom();
            // On screen the frame's lines keep their colour wherever the head stands, and the
            // head's ink reaches the row below the top line: its dots show there.
            const QImage alone = labelink::drawnAlone(frame);
            const QImage shot = frame->grab().toImage();
            int textOnLine = 0, inkBelowLine = 0;
            for (int x = label->x(); x <= label->geometry().right(); ++x) {
                for (int y = 0; y < inside.top(); ++y)
                    textOnLine += shot.pixel(x, y) != alone.pixel(x, y);
                // The limit of 200 is generous on purpose: small dots are often drawn only in
                // light grey by the smoothing, and they must count as ink.
                inkBelowLine += qGray(shot.pixel(x, inside.top())) < 200;
            }
            EXPECT_EQ(textOnLine, 0) << what;
            // Holds in both directions: ink shows in the first row below the line exactly when the
            // measured ink begins there. A head whose letters start lower must leave that row
            // empty.
            EXPECT_EQ(inkBelowLine > 0, ink.top() == inside.top()) << what;
            EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, QString::fromLatin1(head))))) << what;
        }
        const QString shots = QStringLiteral("SchnellErgIhreDaten_heads%1").arg(++pictures);
        saveScreenshot(page, shots);
        ASSERT_TRUE(rasterisePdfPage(*page, shots));
    }
}

// Across a frame's line on the picture of a page: the mean colour of each row of pixels of
// `band` along a wide frame's top line, of each column along a tall frame's left line.
std::vector<QColor> acrossTheLine(const QImage& picture, const QRect& band, bool wide)
{
    // Averaging along the line evens out single odd pixels, such as those of a text close by. The
    // band must not be empty in the direction of the line, since the sums are divided by that
    // length.
    std::vector<QColor> across;
    const int steps = wide ? band.height() : band.width(), along = wide ? band.width() : band.height();
    for (int i = 0; i < steps; ++i) {
        long r = 0, g = 0, b = 0;
        for (int j = 0; j < along; ++j) {
            const QColor c = wide ? picture.pixelColor(band.left() + j, band.top() + i)
                                  : picture.pixelColor(band.left() + i, band.top() + j);
            r += c.red(), g += c.green(), b += c.blue();
        }
        across.emplace_back(int(r / along), int(g / along), int(b / along));
    }
    return across;
}

// Every frame of the page prints the writer's line, one point of black, as the screen shows
// it: the client's frame too, the first drawn after the justified disclaimer, and the rules
// around the taxable income, drawn after a green text.
TEST_F(IhreDatenPageTest, EveryFramePrintsTheWritersBlackLine)
{
    enterMarriedClient();
    auto* page = SchnellErgIhreDaten();
    page->UpdateNow();
    ASSERT_TRUE(savePdfPage(*page, QStringLiteral("SchnellErgIhreDaten_frames")));
    const QString pdf = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/SchnellErgIhreDaten_frames.pdf");
    const int dpi = 144;
    const double scale = dpi / 72.0;
    const QImage picture = rasterisedPdfPage(pdf, 1, dpi);
    ASSERT_FALSE(picture.isNull());
    // The page need not begin at the corner of the paper. The offset is worked out in points,
    // hence the division of the picture's size by the scale, and is added to each frame before
    // scaling.
    const QPoint offset = PdfRender::pageOffset(QSizeF(picture.size()) / scale, page->size());
    QStringList frames;
    for (QWidget* w : page->controls.inOrder()) {
        const auto* frame = qobject_cast<const RectControl*>(w);
        if (!frame || !frame->isVisibleTo(page))
            continue;
        frames << frame->objectName();
        // A frame may lie within another one, so its parent's origin is first mapped to the page.
        const QRect r = frame->geometry().translated(frame->parentWidget()->mapTo(page, QPoint(0, 0)) + offset);
        // Two pixels either side of the line, clear of the corners.
        const bool wide = r.width() >= r.height();
        // Both corners belong to a QRect, so the band is four pixels deep: a frame at 100 points
        // gives the rows 198 to 201. The three points left out at each end keep the crossing sides
        // of the frame out of the mean.
        const QRect band = wide ? QRect(QPoint(qRound((r.left() + 3) * scale), qRound(r.top() * scale) - 2),
                                        QPoint(qRound((r.right() - 3) * scale), qRound(r.top() * scale) + 1))
                                : QRect(QPoint(qRound(r.left() * scale) - 2, qRound((r.top() + 3) * scale)),
                                        QPoint(qRound(r.left() * scale) + 1, qRound((r.bottom() - 3) * scale)));
        const std::vector<QColor> across = acrossTheLine(picture, band, wide);
        const QColor darkest = *std::min_element(across.begin(), across.end(), [](const QColor& a, const QColor& b) {
            return qGray(a.rgb()) < qGray(b.rgb());
        });
        const std::string what = frame->objectName().toStdString();
        // Tests the strongest of the three channels and not the grey value, so a dark but coloured
        // line fails. The green of the model text, #094d2b, has 77 in its green channel and would
        // be caught if it carried over to a frame.
        EXPECT_LT(std::max({darkest.red(), darkest.green(), darkest.blue()}), 40)
            << what << ": the line is " << darkest.name().toStdString();
        // A point wide: two rows of the picture, neither a hairline nor a band (a rule of one
        // pixel's height prints its two lines as one).
        const auto dark = [](const QColor& c) { return qGray(c.rgb()) < 128; };
        // A rectangle at most two pixels thick is left out, because its opposite lines fall into
        // the same band and the count of two would not hold.
        if (std::min(r.width(), r.height()) > 2) {
            EXPECT_EQ(std::count_if(across.begin(), across.end(), dark), 2) << what;
        }
    }
    // The loop passes over hidden frames and would succeed if it met none at all. These names make
    // sure that the important ones were really measured.
    for (const char* name : {"Rect_Kunde_01", "Rect_Partner_01", "Rect_Einphase2_01", "Rect_Partner_02", "Rectangle2"})
        EXPECT_TRUE(frames.contains(QString::fromLatin1(name))) << name;
}

// The salutation and the caption of the spouse both come from the client's sex, not from an input
// of their own: a client entered as "Frau" makes the spouse "Herr" and "Ehegatte". The second
// round also shows that a new fill replaces the earlier caption.
TEST_F(IhreDatenPageTest, SpouseCaptionFollowsTheSpousesSalutation)
{
    struct Case {
        const char *client, *spouseLine, *caption;
    };
    const Case cases[] = {{"Mann", "Frau Erika Muster, geb. am 02.02.1976", "Ehegattin"},
                          {"Frau", "Herr Erika Muster, geb. am 02.02.1976", "Ehegatte"}};
    enterMarriedClient();
    auto* page = SchnellErgIhreDaten();
    for (const Case& c : cases) {
        choose(MainWindow()->tPerson->Comb_Sex_01, c.client);
        page->UpdateNow();
        EXPECT_EQ(label("Laba_Partner_01")->text(), c.spouseLine);
        EXPECT_EQ(label("Laba_ArtPartner_01")->text(), c.caption);
        const QStringList log = drawnPage(*page);
        EXPECT_TRUE(log.contains(QStringLiteral("text 0 ") + QString::fromUtf8(c.caption))) << c.client;
    }
}

TEST_F(IhreDatenPageTest, UnmarriedPrintsNothingOfTheSpouse)
{
    enterMarriedClient();
    auto* page = SchnellErgIhreDaten();
    // Filled once as married, so that the spouse's controls are visible and hold texts. The second
    // fill then has to hide them again, and the printing has to skip what is hidden.
    page->UpdateNow();
    choose(MainWindow()->tPerson->Comb_FamStand_01, "ledig");
    Variablen.Rewe_HUR_01 = 0;
    page->UpdateNow();
    EXPECT_FALSE(page->controls.find(u"VorsDetail")->isVisibleTo(page));
    const QStringList log = drawnPage(*page);
    // filter() looks for a part of an entry and heeds the case, so "rect 446," finds frames only
    // and not the "textRect" entries of the labels.
    EXPECT_TRUE(log.filter("rect 446,").isEmpty()) << "neither spouse rectangle";
    EXPECT_TRUE(log.filter("Ehegattin").isEmpty());
    EXPECT_TRUE(log.filter("Erika").isEmpty());
    EXPECT_TRUE(log.filter("textRect 476,").isEmpty()) << "no spouse amount";
    EXPECT_TRUE(log.filter("rect 293,516").isEmpty()) << "no detail box";
    EXPECT_TRUE(log.contains("rect 38,239,406,176")) << "the client table stays";
}

TEST_F(IhreDatenPageTest, TypedMarkupIsShownLiterally)
{
    enterMarriedClient();
    MainWindow()->tPerson->boxe_Name_01->setText("<b>Muster</b>");
    auto* page = SchnellErgIhreDaten();
    page->UpdateNow();
    EXPECT_EQ(label("Laba_Kunde_01")->text(), "Herr Max <b>Muster</b>, geb. am 01.01.1975");
    // With Qt's automatic format the tags would be taken for markup and the name set in bold.
    // Plain text keeps them as typed characters.
    EXPECT_EQ(label("Laba_Kunde_01")->textFormat(), Qt::PlainText);
    // The tags take room on the page: the text reaches further right than without them.
    const QImage shot = label("Laba_Kunde_01")->grab().toImage();
    // The columns are visited from left to right and later hits overwrite earlier ones, so this
    // ends as the rightmost column with dark ink.
    int right = 0;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(x, y)) < 128)
                right = x;
    const QFontMetrics metrics(label("Laba_Kunde_01")->font());
    // The seven characters of the two tags need clearly more than 20 pixels. The margin keeps a
    // name that is merely bold, and so slightly wider, from passing.
    EXPECT_GT(right, metrics.horizontalAdvance(QStringLiteral("Herr Max Muster, geb. am 01.01.1975")) + 20);
}

}  // namespace
