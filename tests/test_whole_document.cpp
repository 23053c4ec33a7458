// Married couples entered through the real widgets, computed, and the whole run written as
// the print command writes it: the figures that several pages show must agree, and no word
// of any page may be printed over another or leave its page.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <map>

#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextEditField.h"
#include "controls/XStaticText.h"
#include "input/CC_Verlauf.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "output/PdfDruck.h"
#include "output/PdfRender.h"
#include "results/PageRun.h"
#include "results/ResultPage.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "support/GraphicInk.h"
#include "support/LabelInk.h"
#include "support/MainWindowTest.h"
#include "support/PdfWords.h"
#include "support/Typing.h"

namespace {

// Who is printed and what was chosen: the couple's names and incomes, the edition and the
// model with its contribution.
enum class Model { Potential, Dynamik, Individuell, SinglePremium };
struct Client {
    const char* provider;
    const char* firstName = "Thomas";
    const char* surname = "Brückner";
    const char* gross = "68000";
    const char* grossSpouse = "42000";
    Model model = Model::Individuell;
    const char* amount = "250";  // the Individuell contribution or the single premium
    const char* street = "Lindenweg 12";
    const char* town = "Regensburg";
    const char* group = "Arbeitnehmer";        // the client's occupational group
    const char* groupSpouse = "Arbeitnehmer";
};

class WholeDocument : public MainWindowTest {
protected:
    // Thomas and Sabine, church members, under the client's surname, address and occupations
    // and with the client's incomes and model.
    void enterClient(const Client& c)
    {
        platform::StartEnvironment env = startEnvironment();
        env.productProvider = QString::fromUtf8(c.provider);
        ASSERT_TRUE(window()->Oeffnen(env));
        Variablen.VSchriftart = QStringLiteral("Arial");
        auto* w = window();
        TabPerson* p = w->tPerson;
        w->TabPanel1->setCurrentIndex(0);
        type(p->boxe_Vorname_01, QString::fromUtf8(c.firstName));
        type(p->boxe_Name_01, QString::fromUtf8(c.surname));
        type(p->boxe_Strasse_01, QString::fromUtf8(c.street));
        type(p->boxe_PLZ_01, QStringLiteral("93047"));
        type(p->boxe_Ort_01, QString::fromUtf8(c.town));
        choose(p->Comb_Sex_01, "Mann");
        choose(p->Comb_FamStand_01, "verheiratet");
        type(p->boxe_VornamG_01, QStringLiteral("Sabine"));
        type(p->boxe_NameG_01, QString::fromUtf8(c.surname));
        type(p->boxe_Gebdat_01, QStringLiteral("14.03.1982"));
        type(p->boxe_GebdatG_01, QStringLiteral("02.09.1984"));
        choose(p->Comb_BLand_01, "Bayern");
        choose(p->Comb_BerufsGr_01, c.group);
        choose(p->Comb_BerufsGG_01, c.groupSpouse);
        type(p->boxe_Endalter_01, QStringLiteral("67"));

        w->TabPanel1->setCurrentIndex(1);
        TabEinkommen* e = w->tEinkommen;
        type(e->boxe_JBrutto_01, QString::fromUtf8(c.gross));
        type(e->boxe_JBruttoG_01, QString::fromUtf8(c.grossSpouse));
        TabSteuer* s = Details_Gehalt()->tSteuer;
        choose(s->Comb_KiStpfl_01, "Ja");
        choose(s->Comb_ArtKV_01, "gesetzlich");
        choose(s->Comb_ArtKVG_01, "gesetzlich");

        w->TabPanel1->setCurrentIndex(2);
        TabModelle* m = w->tModelle;
        type(m->boxe_VersBeg_01, QStringLiteral("01.01.2027"));
        CheckboxControl* box = c.model == Model::Potential ? m->Chec_BasPot_01
                               : c.model == Model::Dynamik ? m->Chec_BasDyn_01
                                                           : m->Chec_BasisR_01;
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->Value);
        choose(m->Comb_ZW_01, c.model == Model::SinglePremium ? "Einmalbeitrag" : "monatlich");
        if (c.model == Model::Individuell)
            type(m->boxe_IndBtr_01, QString::fromUtf8(c.amount));
        else if (c.model == Model::SinglePremium)
            type(m->boxe_IndEB_01, QString::fromUtf8(c.amount));
    }

    // Every year's saving paid in next year, and extra payments in years 3 and 8, in the
    // payment plan's window.
    void enterExtraPayments()
    {
        modalAnswer = [](QDialog* d) {
            if (d->objectName() == u"Einzahlungen") {
                TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
                plan->Aktualisieren();
                plan->controls.find<QPushButton>(u"Comm_VortNutz_01")->click();
                typeInto(plan->Rectangle1->rows[3].boxa_EBtg, QStringLiteral("5000"));
                typeInto(plan->Rectangle1->rows[8].boxa_EBtg, QStringLiteral("10000"));
                saveScreenshot(d, QStringLiteral("whole_Einzahlungen"));
            }
            return 0;
        };
        window()->tModelle->Comm_IndEinz_01->click();
        modalAnswer = nullptr;
        EXPECT_EQ(modalWindows, QStringList{"Einzahlungen"});
    }

    // The print command into the print folder; the plain copy is returned as text per page.
    QStringList print(const QString& variant)
    {
        const QString plain = tempDir.filePath(variant + ".pdf");
        printed = plain;
        Util::setPlainCopy(plain);
        PageRun::PdfDruck();
        Util::setPlainCopy({});
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('\n').toStdString();
        EXPECT_EQ(opened.size(), 1);
        const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir().mkpath(shots);
        QFile::remove(shots + "/whole_" + variant + ".pdf");
        QFile::copy(plain, shots + "/whole_" + variant + ".pdf");
        return pdfwords::layoutPages(plain);
    }

    // What every page of the couple's document must show alike.
    void checkDocument(const QStringList& pages)
    {
        const int numbered = Variablen.Seiten;
        ASSERT_EQ(pages.size(), Variablen.SeiteAnschreib + numbered);
        const QString all = pages.join(u'\f');
        for (const char* placeholder : {"$", "xx.xx.xxxx", "Versions-Nr.", "Version-Nr."})
            EXPECT_FALSE(all.contains(QString::fromUtf8(placeholder))) << placeholder;

        // "Seite n von m" runs 1..m, each once, in page order.
        QList<int> numbers;
        const QRegularExpression footer(QStringLiteral("Seite (\\d+) von (\\d+)"));
        for (const QString& page : pages) {
            auto m = footer.match(page);
            if (m.hasMatch()) {
                numbers << m.captured(1).toInt();
                EXPECT_EQ(m.captured(2).toInt(), numbered);
                EXPECT_TRUE(page.contains("Version 1.00.00 - Hemro Lintava - www.hemro-lintava.de")) << "the maker line";
            }
        }
        QList<int> expected;
        // The retirement-income page keeps the plain version line.
        for (int n = 1; n <= numbered; ++n)
            if (n != Variablen.SeiteDAltEinkNr || Variablen.SeiteDAltEink == 0)
                expected << n;
        EXPECT_EQ(numbers, expected);

        EXPECT_TRUE(pages[0].contains("Zelv Morvik! - Version 1.00.00 - Hemro Lintava - www.hemro-lintava.de"));
        EXPECT_TRUE(pages[0].contains("Thomas Brückner")) << "the letter names the client";
        EXPECT_TRUE(pages[0].contains("Lindenweg 12"));
        EXPECT_TRUE(pages[0].contains("93047 Regensburg"));
        EXPECT_TRUE(pages[0].contains("Sehr geehrter Herr Brückner,"));

        const QString data = page(pages, "Kunde");
        for (const char* shown : {"Herr Thomas Brückner, geb. am 14.03.1982", "Frau Sabine Brückner, geb. am 02.09.1984",
                                  "Regensburg", "Bayern", "verheiratet", "68.000,00", "42.000,00", "Basisrente Individuell"})
            EXPECT_TRUE(data.contains(QString::fromUtf8(shown))) << shown;

        // The taxable income as the income tab shows it, on the data page and on page 02.
        const QString zve = Util::FormWaehrC(window()->tEinkommen->boxa_zvstEK_01->value());
        ASSERT_NE(zve, "0,00");
        EXPECT_TRUE(data.contains(QRegularExpression("Zu versteuerndes Einkommen +" + QRegularExpression::escape(zve))))
            << s(zve);
        EXPECT_TRUE(page(pages, "Gesamtes jährl. Bruttoeinkommen")
                        .contains(QRegularExpression("Zu versteuerndes Einkommen +" + QRegularExpression::escape(zve))));

        // The model page: the typed contribution, and the sums the payment plan page totals.
        const QString model = page(pages, "Basisrente Individuell - Ihre Anlage zur Altersvorsorge!");
        EXPECT_TRUE(model.contains(QRegularExpression("monatlichen Beitragsaufwand in Höhe von +250,00")));
        const QString plan = page(pages, "Basisrente - Ihr gewählter Einzahlungsplan");
        const auto total = QRegularExpression("Gesamt +([-.,\\d]+) €(?: +([-.,\\d]+) €)? +([-.,\\d]+) € +([-.,\\d]+) € +([-.,\\d]+) €")
                               .match(plan);
        ASSERT_TRUE(total.hasMatch()) << s(plan);
        EXPECT_EQ(total.captured(1), "69.000,00") << "23 years of 12 x 250";
        EXPECT_TRUE(plan.contains(QRegularExpression("2034 +3.000,00 € +10.000,00 €"))) << "the typed extra payment";
        EXPECT_TRUE(model.contains(QRegularExpression("Gesamtanlage in Höhe von +" + QRegularExpression::escape(total.captured(4)))))
            << s(total.captured(4));
        if (!total.captured(2).isEmpty()) {
            EXPECT_TRUE(model.contains("Zuzahlungen in Höhe von gesamt " + total.captured(2) + " EUR")) << s(total.captured(2));
        }
        EXPECT_TRUE(model.contains("Aufwand in Höhe von " + total.captured(5) + " EUR!")) << s(total.captured(5));

        // The graphic page's subsidy rate is the plan's total quota: the saving over everything
        // paid in, the reinvested savings and extra payments included.
        const auto quota = QRegularExpression("Gesamt .* ([\\d.,]+%)").match(plan);
        ASSERT_TRUE(quota.hasMatch()) << s(plan);
        EXPECT_TRUE(page(pages, "Grafische Darstellung der Ergebnisse")
                        .contains(QRegularExpression(QRegularExpression::escape(quota.captured(1)) + " !")))
            << s(quota.captured(1));

        // The tariff page shows the typed contribution as the tariff's.
        EXPECT_TRUE(page(pages, "Individuelle Ergebnisübersicht")
                        .contains(QRegularExpression("Tarifbeitrag, monatlich \\(23 Jahre Beitragszahlung\\) +250,00 EUR")));
    }

    // The page run on screen from its first page, each page looked at, then left by "Weiter"
    // (by Esc on the last).
    void walkScreenRun(const std::function<void(ResultPage*)>& look)
    {
        modalAnswer = [&look](QDialog* d) {
            auto* page = qobject_cast<ResultPage*>(d);
            look(page);
            if (page->weiterButton && page->weiterButton->isVisibleTo(page))
                page->weiterButton->click();
            else
                QTest::keyClick(page, Qt::Key_Escape);
            return 0;
        };
        window()->tModelle->Comm_SchnellE_01->click();
        modalAnswer = nullptr;
    }

    static QString page(const QStringList& pages, const char* text) { return pdfwords::pageShowing(pages, text); }

    static std::string s(const QString& t) { return t.toStdString(); }

    QString printed;  // the plain copy of the last document printed
};

TEST_F(WholeDocument, BrenhallCoupleEndsWithTheFactsheet)
{
    enterClient({.provider = "Brenhall"});
    enterExtraPayments();
    choose(window()->tModelle->Comb_Tarif_01, "Brenhall Plan Basic");
    Variablen.Rewe_HighlBl_01 = 0;  // the print settings take the factsheet in
    // The Brenhall edition computes no tariff, so a real run never reaches its tariff pages:
    // the result display is shown by hand only to print the factsheet through the whole run.
    window()->tModelle->Tarifanzeige->show();
    const QStringList pages = print(QStringLiteral("brenhall"));
    checkDocument(pages);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.last().contains("Factsheet Brenhall"));
}

TEST_F(WholeDocument, KorbeliaCoupleEndsWithTheGraphicPage)
{
    enterClient({.provider = "Korbelia"});
    enterExtraPayments();
    window()->tModelle->Comm_TrfErg_01->click();
    EXPECT_GT(Variablen.KapWe1, 0) << "the tariff was computed";
    EXPECT_TRUE(window()->tModelle->Tarifanzeige->isVisibleTo(window()->tModelle));
    const QStringList pages = print(QStringLiteral("korbelia"));
    checkDocument(pages);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages.last().contains("Grafische Darstellung der Ergebnisse"));
}

// ---- Every word readable: none printed over another, none off the page ----------------

using pdfwords::clashes;
using pdfwords::Page;
using pdfwords::wordsOf;

struct LayoutCase {
    const char* name;
    Client client;
    bool noAdvantages = false;   // "Keine Vorteile nutzen" in the payment plan
    const char* mustRead = "";   // a pattern one line of the document shows whole
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const char* const longSurname = "Müller-Lüdenscheidt-Großkopf";
// Entries as long as real ones get: a 40-character double surname and street, a long town.
// The occupational groups with the longest names go with them.
constexpr Client realisticLong(const char* provider, Model model, const char* group = "GGF/Vorstand nicht beherrschend",
                               const char* groupSpouse = "SV-befr. GGF/Vorstand ohne Zusage")
{
    return {.provider = provider, .surname = "Hohenzollern-Schmidt-Lüdenscheidt-Brauer", .model = model,
            .street = "Friedrich-Wilhelm-von-Steuben-Straße 128", .town = "Frankfurt am Main-Sachsenhausen",
            .group = group, .groupSpouse = groupSpouse};
}
const char* const longerSurname = "Hohenzollern-Sigmaringen-Lüdenscheidt-Großkopf-Wittgenstein";  // 59 characters
// A quota above 1 000 %: a high income, a small plan and its savings not paid in again.
constexpr Client quotaAbove1000(const char* provider)
{
    return {.provider = provider, .gross = "150000", .grossSpouse = "120000", .model = Model::Individuell, .amount = "50"};
}

class DocumentLayout : public WholeDocument, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // The case's client, its payment plan and "Tarifergebnis" (which the Brenhall edition's
    // empty tariff routine leaves without a result).
    void enterCase(const LayoutCase& c)
    {
        enterClient(c.client);
        if (c.noAdvantages) {
            modalAnswer = [](QDialog* d) {
                if (d->objectName() == u"Einzahlungen") {
                    TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
                    plan->Aktualisieren();
                    plan->Comm_VortKein_01->click();
                }
                return 0;
            };
            window()->tModelle->Comm_IndEinz_01->click();
            modalAnswer = nullptr;
        }
        window()->tModelle->Comm_TrfErg_01->click();
    }
};

TEST_P(DocumentLayout, NoWordOverlapsAnotherOrLeavesItsPage)
{
    const LayoutCase& c = GetParam();
    enterCase(c);
    const bool korbelia = QByteArray(c.client.provider) == "Korbelia";
    ASSERT_EQ(window()->tModelle->Tarifanzeige->isVisibleTo(window()->tModelle), korbelia) << "a tariff result shown";
    const QStringList text = print(QStringLiteral("layout_") + QString::fromUtf8(c.name));
    ASSERT_FALSE(text.isEmpty());
    if (korbelia) {
        EXPECT_TRUE(text.last().contains("Grafische Darstellung der Ergebnisse")) << "the run ends with the graphic page";
    } else {
        EXPECT_EQ(Variablen.SeiteErgUeber + Variablen.SeiteErgGrafik + Variablen.SeiteHighlightbl, 0)
            << "no tariff overview, graphic page or factsheet";
    }
    const QList<Page> pages = wordsOf(printed);
    ASSERT_EQ(pages.size(), text.size());
    QStringList found = clashes(pages);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    // A text breaks at its blanks and hyphens before it shrinks; none of these entries needs
    // less than 7 pt.
    const QStringList small = pdfwords::smallerThan(pages, 7);
    EXPECT_TRUE(small.isEmpty()) << small.join(u'\n').toStdString();
    if (*c.mustRead) {
        const QRegularExpression whole(QString::fromUtf8(c.mustRead));
        EXPECT_TRUE(whole.match(text.join(u'\f')).hasMatch()) << c.mustRead;
    }
}

// ---- Rows level on screen are level on paper ------------------------------------------------

// The baseline of the text in `box` of a page's picture: the last row that holds a good part
// of the ink (only descenders reach below it), counted from the page's top.
double inkBaseline(const QImage& page, const QRect& box)
{
    std::vector<int> ink(size_t(box.height()), 0);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            ink[size_t(y)] += page.pixelColor(box.left() + x, box.top() + y).lightness() < 110 ? 1 : 0;
    const int most = *std::max_element(ink.begin(), ink.end());
    int base = -1;
    for (int y = 0; y < box.height(); ++y)
        if (ink[size_t(y)] * 10 >= most * 3)
            base = y;
    return base < 0 ? -1 : box.top() + base + 1;
}

// A caption and the value beside it on one row of a page; a word of the caption and the
// value's first word find them on paper.
struct LevelRow {
    const char* page;
    const char* marker;  // a text only that page prints
    const char* caption;
    const char* captionWord;
    const char* value;
};
const LevelRow levelRows[] = {
    {"SchnellErgIhreDaten", "vorhandene Beitragsleistung", "Labv_mtlSparR_021", "Kunde", "Laba_Kunde_01"},
    {"SchnellErgIhreDaten", "vorhandene Beitragsleistung", "Labv_mtlSparR_0212111", "Familienstand", "Laba_Kist_01"},
    {"SchnellErgSteuErg", "Gesamtes jährl. Bruttoeinkommen", "Labv_JzvErtr_0211", "Sonstige", "boxa_SonstEK_01"},
    {"SchnellErgSteuErg", "Gesamtes jährl. Bruttoeinkommen", "Labv_JzvErtr_02112", "Werbungskosten", "boxa_PauschWerb_01"},
    {"SchnellErgSteuErg", "Gesamtes jährl. Bruttoeinkommen", "Labv_mtlSparR_0213113", "Günstigste", "boxa_GuenstVA_01"},
    {"SchnellErgIndividuell", "Basisrente Individuell - Ihre Anlage", "Labv_mtlSparR_02", "von", "boxa_BSumInd"},
};

// Where one label's text stands: its baseline on screen and the word that finds it on paper.
struct ShownText {
    QString word;
    QRect box;  // on the window
    double screenBaseline;
};

// The paper baseline of `word` printed within the label's box, moved by the page offset.
double paperBaseline(const Page& page, const ShownText& t)
{
    const QRectF printed = QRectF(t.box).translated(18, 29).adjusted(-2, -8, 2, 8);
    for (const pdfwords::Word& w : page.words)
        if (w.text == t.word && printed.contains(w.box.center()))
            return pdfwords::baselineOf(w);
    ADD_FAILURE() << "no '" << t.word.toStdString() << "' printed where the screen shows it";
    return -100;
}

// The couple with realistic long entries: every caption and the value beside it stand on one
// baseline on screen, and paper prints each of them where the screen shows it.
TEST_F(WholeDocument, RowsLevelOnScreenAreLevelOnPaper)
{
    enterClient(realisticLong("Korbelia", Model::Individuell));
    const QStringList text = print(QStringLiteral("level"));
    const QList<Page> paper = wordsOf(printed);
    ASSERT_EQ(paper.size(), text.size());

    std::map<std::pair<QString, QString>, ShownText> shown;  // (page, label) -> its text
    walkScreenRun([&](ResultPage* page) {
        const QImage picture = page->grab().toImage();
        for (const LevelRow& row : levelRows) {
            if (page->objectName() != QLatin1String(row.page))
                continue;
            for (const char* name : {row.caption, row.value}) {
                const auto* label = page->controls.find<XStaticText>(QString::fromLatin1(name));
                const QRect box(label->mapTo(page, QPoint(0, 0)), label->size());
                const QString word = name == row.caption ? QString::fromUtf8(row.captionWord)
                                                         : label->text().trimmed().section(u' ', 0, 0);
                shown[{page->objectName(), QString::fromLatin1(name)}] = {word, box, inkBaseline(picture, box)};
            }
        }
    });

    for (const LevelRow& row : levelRows) {
        const std::string where = std::string(row.page) + " " + row.caption + " / " + row.value;
        const auto caption = shown.find({QString::fromLatin1(row.page), QString::fromLatin1(row.caption)});
        const auto value = shown.find({QString::fromLatin1(row.page), QString::fromLatin1(row.value)});
        ASSERT_TRUE(caption != shown.end() && value != shown.end()) << where << " not shown";
        EXPECT_NEAR(caption->second.screenBaseline, value->second.screenBaseline, 1.5) << where << " on screen";
        const qsizetype n = text.indexOf(QRegularExpression(".*" + QRegularExpression::escape(row.marker) + ".*",
                                                            QRegularExpression::DotMatchesEverythingOption));
        ASSERT_GE(n, 0) << row.marker;
        const double captionOnPaper = paperBaseline(paper[n], caption->second);
        const double valueOnPaper = paperBaseline(paper[n], value->second);
        EXPECT_NEAR(captionOnPaper, valueOnPaper, 1.5) << where << " on paper";
        EXPECT_NEAR(captionOnPaper, caption->second.screenBaseline + 29, 1.5) << where << ": the caption as on screen";
        EXPECT_NEAR(valueOnPaper, value->second.screenBaseline + 29, 1.5) << where << ": the value as on screen";
    }
}

// ---- Screen and paper say the same words ------------------------------------------------------

// A text as a reader reads it: its blanks and line breaks as one blank, but a line that ends
// in a hyphen goes on without one.
QString reading(QString text)
{
    text.replace(QRegularExpression(QStringLiteral("(\\S)-[\r\n]+")), QStringLiteral("\\1-"));
    return text.simplified();
}

// Words read as one text, line by line from the top.
QString readingOf(QList<pdfwords::Word> words)
{
    std::sort(words.begin(), words.end(), [](const pdfwords::Word& a, const pdfwords::Word& b) {
        const double by = pdfwords::baselineOf(a) - pdfwords::baselineOf(b);
        return std::abs(by) > 1 ? by < 0 : a.box.left() < b.box.left();
    });
    QStringList lines;
    double baseline = -100;
    for (const pdfwords::Word& w : words) {
        if (std::abs(pdfwords::baselineOf(w) - baseline) > 1)
            lines << QString();
        baseline = pdfwords::baselineOf(w);
        lines.last() += (lines.last().isEmpty() ? QString() : QStringLiteral(" ")) + w.text;
    }
    return reading(lines.join(u'\n'));
}

// Every text of every page reads on paper as the page shows it on screen: a long double name
// in a column head keeps its hyphens without a blank after them, on both.
TEST_F(WholeDocument, ScreenAndPaperSayTheSameWords)
{
    enterClient(realisticLong("Korbelia", Model::Individuell));
    struct Shown {
        QString label, text;
        QRectF onPaper;  // where paper prints the label's ink
    };
    QList<QList<Shown>> screen;
    QStringList pageNames;
    walkScreenRun([&](ResultPage* page) {
        pageNames << page->objectName();
        QList<Shown>& texts = screen.emplace_back();
        for (QWidget* w : page->controls.inOrder()) {
            const auto* label = qobject_cast<const XStaticText*>(w);
            if (!label || !label->isVisibleTo(page) || label->text().trimmed().isEmpty())
                continue;
            const QPointF at = label->mapTo(page, QPoint(0, 0)) + QPointF(18, 29 + PdfRender::paperDrop(*label));
            QRectF ink = QRectF(labelink::inkOf(label)).adjusted(-1, -1, 1, 1);
            // Paper justifies its paragraphs: their lines reach across the whole block.
            if (!label->drawnFit().oneLine)
                ink |= QRectF(label->drawnBlock().left(), ink.top(), label->drawnBlock().width(), ink.height());
            texts << Shown{label->objectName(), label->text(), ink.translated(at)};
        }
    });
    print(QStringLiteral("same_words"));
    const QList<Page> paper = wordsOf(printed);
    ASSERT_EQ(paper.size(), screen.size()) << "the same pages";
    QStringList differing;
    for (qsizetype n = 0; n < paper.size(); ++n) {
        // Each printed word belongs to the text whose ink holds it; of a text laid over
        // another (the letter's framed call to action), to the smaller one.
        std::vector<QList<pdfwords::Word>> words(size_t(screen[n].size()));
        for (const pdfwords::Word& w : paper[n].words) {
            qsizetype owner = -1;
            for (qsizetype k = 0; k < screen[n].size(); ++k) {
                const QRectF& ink = screen[n][k].onPaper;
                if (ink.contains(w.box.center())
                    && (owner < 0 || ink.width() * ink.height() < screen[n][owner].onPaper.width() * screen[n][owner].onPaper.height()))
                    owner = k;
            }
            if (owner >= 0)
                words[size_t(owner)] << w;
        }
        for (qsizetype k = 0; k < screen[n].size(); ++k) {
            const Shown& shown = screen[n][k];
            const QString printedWords = readingOf(words[size_t(k)]);
            if (printedWords != reading(shown.text))
                differing << QStringLiteral("%1 %2: screen '%3', paper '%4'")
                                 .arg(pageNames[n], shown.label, reading(shown.text), printedWords);
        }
    }
    EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
}

// ---- On screen: the same texts whole in their boxes ------------------------------------------

// Rows of a picture that hold ink (text darker than any background of the pages).
std::pair<int, int> inkRows(const QImage& picture)
{
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 100) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return {first, last};
}

// How many rows of ink the label's text has where nothing cuts it: drawn in its fitted size
// and wrapped as the label wraps it, in open space.
int wholeInkRows(const XStaticText* label)
{
    const TextFit::Fit fit = label->drawnFit();
    QFont font = label->font();
    font.setPixelSize(fit.pixelSize);
    const QRectF room = label->room();
    QImage open(int(room.width()) + 2, label->height() * 4 + 40, QImage::Format_RGB32);
    open.fill(Qt::white);
    QPainter p(&open);
    p.setFont(font);
    p.setPen(label->palette().color(QPalette::WindowText));
    p.drawText(QRectF(0, 20, room.width(), open.height() - 40),
               int(label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop | (fit.oneLine ? 0 : Qt::TextWordWrap),
               label->text());
    p.end();
    const auto [top, bottom] = inkRows(open);
    return bottom - top + 1;
}

// "SchnellErgIhreDaten Laba_BerufsgG_01 in 5 px: ..." for every text of the page drawn below
// 7 pixels although broken at its blanks and hyphens it would stand in its room in 7.
QStringList shrunkBelowSeven(const ResultPage* page)
{
    QStringList found;
    for (QWidget* w : page->controls.inOrder()) {
        auto* label = qobject_cast<XStaticText*>(w);
        if (!label || !label->isVisibleTo(page) || label->text().trimmed().isEmpty() || label->drawnFit().pixelSize >= 7)
            continue;
        QFont seven = label->font();
        seven.setPixelSize(7);
        const QRectF room = label->room();
        const QRectF broken =
            QFontMetricsF(seven).boundingRect(QRectF(0, 0, room.width(), 1e6), Qt::TextWordWrap, label->text());
        if (broken.width() <= room.width() && broken.height() <= room.height() + 1)
            found << page->objectName() + u' ' + label->objectName()
                         + QStringLiteral(" in %1 px: ").arg(label->drawnFit().pixelSize) + label->text();
    }
    return found;
}

// The labels the long names and the large quotas reach, and whether their box holds only one
// line (the letter's name line holds two of a smaller size).
struct NamedLabel {
    const char* page;
    const char* label;
    bool oneLine;
};
const NamedLabel namedLabels[] = {
    {"SchnellErgBrief", "Laba_NameB_01", false},           {"SchnellErgIhreDaten", "Laba_Kunde_01", true},
    {"SchnellErgIhreDaten", "Laba_Partner_01", true},     {"SchnellErgIhreDaten", "Laba_Kundekurz_01", false},
    {"SchnellErgIhreDaten", "Laba_Partnerkurz_01", false}, {"SchnellErgEinzPlan", "boxa_FoerderQ_01", true},
    {"SchnellErgEinzPlan", "boxa_Sum_FoerderQ", true},    {"SchnellErgGrafik", "GR1_FoerdPro", false},
    {"SchnellErgGrafik", "GR2_FoerdPro", false},          {"SchnellErgGrafik", "GR3_FoerdPro", false},
};

// These labels show every row of ink their text has; one that wraps in a box of one line
// shows more than one line of ink. No text of any page is drawn below 7 pixels where a break
// would hold it.
TEST_P(DocumentLayout, ScreenShowsTheNamedTextsWhole)
{
    const LayoutCase& c = GetParam();
    enterCase(c);
    QStringList checked;
    walkScreenRun([&](ResultPage* page) {
        for (const NamedLabel& n : namedLabels) {
            if (page->objectName() != QLatin1String(n.page))
                continue;
            auto* label = page->controls.find<XStaticText>(QString::fromLatin1(n.label));
            if (!label->isVisibleTo(page) || label->text().trimmed().isEmpty())
                continue;
            const auto [top, bottom] = inkRows(label->grab().toImage());
            const std::string where = std::string(n.page) + " " + n.label + ": " + label->text().toStdString();
            EXPECT_GE(bottom - top + 1, wholeInkRows(label) - 1) << where << " is cut";
            if (n.oneLine) {
                EXPECT_LE(bottom - top + 1, QFontMetrics(label->font()).height()) << where << " on one line";
            }
            checked << QLatin1String(n.label);
        }
        const QStringList small = shrunkBelowSeven(page);
        EXPECT_TRUE(small.isEmpty()) << small.join(u'\n').toStdString();
        const QStringList cut = labelink::inkOutsideOnPage(page);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
        if (page->objectName() == u"SchnellErgGrafik") {
            const QStringList misplaced = graphicink::misplacedTexts(page);
            EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u'\n').toStdString();
        }
        saveScreenshot(page, QStringLiteral("whole_layout_") + QString::fromUtf8(c.name) + u'_' + page->objectName());
    });
    EXPECT_TRUE(checked.contains("Laba_NameB_01") && checked.contains("Laba_Kundekurz_01"))
        << checked.join(", ").toStdString();

    // The stand-alone graphic of a computed tariff shows its texts as clear of the bars.
    TabModelle* m = window()->tModelle;
    if (!m->Comm_ErgGraf_01->isVisibleTo(m))
        return;
    modalAnswer = [&](QDialog* d) {
        auto* page = qobject_cast<ResultPage*>(d);
        EXPECT_EQ(page->objectName(), "SchnellErgGrafAkt");
        const QStringList misplaced = graphicink::misplacedTexts(page);
        EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u'\n').toStdString();
        saveScreenshot(page, QStringLiteral("whole_layout_") + QString::fromUtf8(c.name) + QStringLiteral("_SchnellErgGrafAkt"));
        QTest::keyClick(page, Qt::Key_Escape);
        return 0;
    };
    m->Comm_ErgGraf_01->click();
    modalAnswer = nullptr;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Runs, DocumentLayout, ::testing::Values(
    LayoutCase{"KorbeliaQuotaAbove1000", quotaAbove1000("Korbelia"), true, "\\d\\.\\d{3},\\d\\d%"},
    LayoutCase{"KorbeliaPotentialLongSurname", {.provider = "Korbelia", .surname = longSurname, .model = Model::Potential},
               false, "Thomas Müller-Lüdenscheidt-Großkopf *\\n *Lindenweg 12"},
    LayoutCase{"KorbeliaDynamikLongerSurname", {.provider = "Korbelia", .surname = longerSurname, .model = Model::Dynamik}},
    LayoutCase{"KorbeliaIndividuellLongSurname", {.provider = "Korbelia", .surname = longSurname}},  // no single premium
    LayoutCase{"BrenhallQuotaAbove1000", quotaAbove1000("Brenhall"), true, "\\d\\.\\d{3},\\d\\d%"},
    LayoutCase{"BrenhallPotentialLongerSurname", {.provider = "Brenhall", .surname = longerSurname, .model = Model::Potential}},
    LayoutCase{"BrenhallDynamikLongSurname", {.provider = "Brenhall", .surname = longSurname, .model = Model::Dynamik}},
    LayoutCase{"KorbeliaRealisticLongEntries", realisticLong("Korbelia", Model::Individuell), false,
               "Frankfurt am Main-Sachsenhausen +Bundesland"},
    LayoutCase{"BrenhallRealisticLongEntries",
               realisticLong("Brenhall", Model::Dynamik, "SV-befr. GGF/Vorstand mit Zusage", "GGF/Vorstand nicht beherrschend"), false,
               "Friedrich-Wilhelm-von-Steuben-Straße 128"},
    LayoutCase{"BrenhallSinglePremium", {.provider = "Brenhall", .surname = longSurname, .model = Model::SinglePremium, .amount = "20000"}},
    LayoutCase{"KorbeliaUmlautNames", {.provider = "Korbelia", .firstName = "Marie-Luise Hildegard",
               .surname = "Schäfer-Überlingen-Hohenzollern-Sigmaringen", .model = Model::Potential, .town = "Überlingen am Bodensee",
               .group = "GGF/Vorstand nicht beherrschend", .groupSpouse = "SV-befr. GGF/Vorstand mit Zusage"}},
    // Capitals with accents on the first line of both column heads of the summary page.
    LayoutCase{"BrenhallAccentedHeads", {.provider = "Brenhall", .firstName = "Mehmet", .surname = "Öztürk-Schmidtbauer",
               .model = Model::Potential}}),
    [](const ::testing::TestParamInfo<LayoutCase>& run) { return std::string(run.param.name); });
// clang-format on

}  // namespace
