// The covering letter: salutation and address block, fixed body, printed page.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include "controls/RectControl.h"
#include "controls/TextEditField.h"

#include "controls/XStaticText.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "controls/Shapes.h"
#include "results/SchnellErgBrief.h"
#include "support/MainWindowTest.h"
#include "support/PagePdf.h"

namespace {

// One case of the salutation test: a label for failure messages, the inputs, and the five texts
// expected in the letter. The char pointers hold UTF-8 and are converted when compared.
struct LetterCase {
    const char* what;
    SchnellErgBriefInputs in;
    const char *anrede, *anredeB, *name, *strasse, *plzOrt;
};

// The expected texts fix where blanks stand. Name and street end in one blank, and an empty first
// name drops its separating blank: Max without a surname is followed by two blanks, Muster alone
// by one. Postcode and town have a blank between them even if both are empty. Mann and mann lead
// to Herr, Frau and an empty text to Frau.
const LetterCase letterCases[] = {
    {"full address", {"Mann", "Max", "Muster", "Hauptstr. 1", "12345", "Berlin"}, "Sehr geehrter Herr Muster,", "Herrn",
     "Max Muster ", "Hauptstr. 1 ", "12345 Berlin"},
    {"no sex and no surname", {"", "", "", "", "", ""}, "Sehr geehrte Frau,", "Frau", " ", " ", " "},
    {"woman", {"Frau", "Erika", "Muster", "Weg 2", "54321", "Bonn"}, "Sehr geehrte Frau Muster,", "Frau",
     "Erika Muster ", "Weg 2 ", "54321 Bonn"},
    {"sex text in another case", {"mann", "", "Muster", "", "", ""}, "Sehr geehrter Herr Muster,", "Herrn", "Muster ",
     " ", " "},
    {"first name only", {"Mann", "Max", "", "", "", ""}, "Sehr geehrter Herr,", "Herrn", "Max  ", " ", " "},
    {"surname only", {"Frau", "", "Muster", "", "", ""}, "Sehr geehrte Frau Muster,", "Frau", "Muster ", " ", " "},
    {"texts used as they stand", {"Mann", " Max", "Muster ", " Str", "1", ""}, "Sehr geehrter Herr Muster ,", "Herrn",
     " Max Muster  ", " Str ", "1 "},
};

// Feeds the inputs straight to the fill function, without the person tab; the page tests below
// cover the way from the tab to the labels.
TEST(LetterFill, SalutationAndAddressBlock)
{
    for (const LetterCase& c : letterCases) {
        const PageFill f = fillSchnellErgBrief(c.in);
        EXPECT_EQ(f.text("Laba_Anrede_01"), QString::fromUtf8(c.anrede)) << c.what;
        EXPECT_EQ(f.text("Laba_AnredeB_01"), QString::fromUtf8(c.anredeB)) << c.what;
        EXPECT_EQ(f.text("Laba_NameB_01"), QString::fromUtf8(c.name)) << c.what;
        EXPECT_EQ(f.text("Laba_StrasseB_01"), QString::fromUtf8(c.strasse)) << c.what;
        EXPECT_EQ(f.text("Laba_PLZOrtB_01"), QString::fromUtf8(c.plzOrt)) << c.what;
        EXPECT_EQ(f.controls.size(), 5u) << c.what << ": the letter fills nothing else";
    }
}

// Sets Arial for each test, since PrintedPage looks for that font in the drawn output.
class LetterPageTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Variablen.VSchriftart = QStringLiteral("Arial");
    }
    // Puts a client into the person tab; the tests then call UpdateNow() to bring the data into
    // the letter. A sex text the box does not list gives index -1, which clears the selection.
    void enter(const char* sex, const char* vorname, const char* name, const char* strasse, const char* plz,
               const char* ort)
    {
        TabPerson* p = MainWindow()->tPerson;
        p->Comb_Sex_01->setCurrentIndex(p->Comb_Sex_01->findText(QString::fromUtf8(sex)));
        p->boxe_Vorname_01->setText(QString::fromUtf8(vorname));
        p->boxe_Name_01->setText(QString::fromUtf8(name));
        p->boxe_Strasse_01->setText(QString::fromUtf8(strasse));
        p->boxe_PLZ_01->setText(QString::fromUtf8(plz));
        p->boxe_Ort_01->setText(QString::fromUtf8(ort));
    }
};

TEST_F(LetterPageTest, FillFromThePersonTabTwiceGivesTheSameTexts)
{
    enter("Mann", "Max", "Muster", "Hauptstr. 1", "12345", "Berlin");
    auto* letter = SchnellErgBrief();
    // The second round would reveal a fill that appends to the earlier text instead of replacing
    // it.
    for (int run = 0; run < 2; ++run) {
        letter->UpdateNow();
        EXPECT_EQ(letter->Laba_Anrede_01->text(), "Sehr geehrter Herr Muster,");
        EXPECT_EQ(letter->Laba_AnredeB_01->text(), "Herrn");
        EXPECT_EQ(letter->Laba_NameB_01->text(), "Max Muster ");
        EXPECT_EQ(letter->Laba_StrasseB_01->text(), "Hauptstr. 1 ");
        EXPECT_EQ(letter->Laba_PLZOrtB_01->text(), "12345 Berlin");
        EXPECT_EQ(letter->Version->text(), versionLine()) << "no page number on the letter";
    }
    // Emptied fields have to reset what the earlier client left behind, salutation included.
    enter("", "", "", "", "", "");
    letter->UpdateNow();
    EXPECT_EQ(letter->Laba_Anrede_01->text(), "Sehr geehrte Frau,");
    EXPECT_EQ(letter->Laba_AnredeB_01->text(), "Frau");
}

// Looks at the letter as it is built. UpdateNow() must not be called here, because a fill would
// replace the placeholder that the last check expects.
TEST_F(LetterPageTest, FixedTextsAndForm)
{
    auto* letter = SchnellErgBrief();
    const QString body = QStringLiteral(
        "es gibt nur noch wenige Möglichkeiten, aktiv Steuer zu sparen.\n"
        "\n"
        "Auf Grund der großen Versorgungslücken, welche durch die 2005 eingeführte Besteuerung der gesetzlichen "
        "Renten entstehen, fördert der Staat verstärkt die private Vorsorge.\n"
        "\n"
        "Der Gesetzgeber hat dafür eine äußerst attraktive Lösung geschaffen, mit der Sie bereits in 2018 von jedem "
        "Euro 86 Cent steuerlich absetzen können: Die Basisvorsorge, auch als \u201EMorvikrente\u201C bekannt.\n"
        "\n"
        "\u0022Handeln Sie deshalb am besten direkt und sichern sich folgende Vorteile:\n"
        "\n"
        "- hohe Steuerersparnis\n"
        "- sichere Geldanlage\n"
        "- hohe Renditechancen\n"
        "- Insolvenzschutz der Anlage\u0022\n"
        "\n\n\n\n"
        "Mit freundlichen Grüßen");
    EXPECT_EQ(letter->Laba_AnschrText_01->text(), body);
    // Eight lines up to the blank before the list, four bullets, four blank lines and the closing
    // make 17.
    EXPECT_EQ(letter->Laba_AnschrText_01->text().split(u'\n').size(), 17);
    EXPECT_EQ(letter->STFoerderung->text(), "Sichern Sie sich die Förderung der Basisrente!");
    EXPECT_EQ(letter->STFoerderung->parentWidget(), letter->RoundRectangle1);
    EXPECT_EQ(letter->Labt_ErsparRe_01->text(),
              "Ein geniales Steuergeschenk - Lassen Sie den Staat für Ihre Vorsorge arbeiten\n");
    EXPECT_EQ(letter->Labt_ErsparRe_01->geometry(), QRect(20, 201, 519, 54));
    EXPECT_EQ(letter->Rectangle1->geometry(), QRect(35, 223, 493, 1));
    // The four address lines share left edge, width and height and differ in their top alone. The
    // steps are 18, 22 and 22 pixels, so the first two boxes overlap by four.
    const struct {
        XStaticText* label;
        int top;
    } address[] = {{letter->Laba_AnredeB_01, 57}, {letter->Laba_NameB_01, 75}, {letter->Laba_StrasseB_01, 97},
                   {letter->Laba_PLZOrtB_01, 119}};
    for (const auto& a : address)
        EXPECT_EQ(a.label->geometry(), QRect(20, a.top, 252, 22)) << a.label->objectName().toStdString();
    EXPECT_EQ(letter->Laba_Anrede_01->text(), "Sehr geehrte...,") << "placeholder until the first fill";
}

TEST_F(LetterPageTest, MarkupInTheAddressIsPrintedAsTyped)
{
    enter("Mann", "<img src=\"x\">", "<b>Muster</b>", "", "", "");
    auto* letter = SchnellErgBrief();
    letter->UpdateNow();
    EXPECT_EQ(letter->Laba_Anrede_01->textFormat(), Qt::PlainText);
    EXPECT_EQ(letter->Laba_NameB_01->text(), "<img src=\"x\"> <b>Muster</b> ");
    // The bare surname in the same font is the yardstick: the tags add to the width only if they
    // are drawn as characters.
    XStaticText bare(QStringLiteral("Muster"));
    bare.setFont(letter->Laba_NameB_01->font());
    EXPECT_GT(letter->Laba_NameB_01->sizeHint().width(), bare.sizeHint().width() + 40);
}

// An address copied from a mail or a form arrives with line breaks; each single-line field
// makes them blanks, whether pasted or set by code (a stored record), so the address block
// keeps one line per field.
TEST_F(LetterPageTest, ALineBreakInATextFieldBecomesABlank)
{
    TabPerson* p = MainWindow()->tPerson;
    int fields = 0;
    // Walks all controls instead of naming the fields; the count after the loop shows whether a
    // text field was added or lost.
    for (QWidget* w : p->controls.inOrder()) {
        auto* field = qobject_cast<TextEditField*>(w);
        if (!field)
            continue;
        ++fields;
        const std::string name = field->objectName().toStdString();
        field->clear();
        // The paste path: carriage return and line feed together become one blank, and the cursor
        // ends behind the fourth character.
        QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n3"));
        field->paste();
        EXPECT_EQ(field->text(), "12 3") << name << ": one blank for the pair";
        EXPECT_EQ(field->cursorPosition(), 4) << name;
        // The path through code: the line feed and the Unicode line separator U+2028 each become a
        // blank. The escape takes exactly four digits, so the 7 is a character of its own.
        field->setText(QStringLiteral("5\n6\u20287"));
        EXPECT_EQ(field->text(), "5 6 7") << name;
    }
    EXPECT_EQ(fields, 7) << "names, street, postcode and town of client and spouse";

    enter("Mann", "Max", "Muster", "", "12345", "Berlin");
    p->boxe_Strasse_01->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("Lindenweg 12\nHinterhaus"));
    p->boxe_Strasse_01->paste();
    auto* letter = SchnellErgBrief();
    letter->UpdateNow();
    // The blank before Hinterhaus comes from the line break, the one at the end from the fill.
    EXPECT_EQ(letter->Laba_StrasseB_01->text(), "Lindenweg 12 Hinterhaus ");
    EXPECT_EQ(letter->Laba_PLZOrtB_01->text(), "12345 Berlin");
}

TEST_F(LetterPageTest, PrintedPage)
{
    enter("Mann", "Max", "Muster", "Hauptstr. 1", "12345", "Berlin");
    auto* letter = SchnellErgBrief();
    letter->UpdateNow();
    // The page is drawn into a list of strings, and the checks below rely on the order of its
    // entries as well as on their wording.
    const QStringList log = drawnPage(*letter);

    // The body from the top of its box, its lines one size apart.
    const qsizetype body = log.indexOf(QRegularExpression("textRect 59,357,477,[\\d.]+"));
    // The following checks index from this position, so a miss has to end the test; it prints the
    // whole log.
    ASSERT_GE(body, 0) << log.join('\n').toStdString();
    EXPECT_TRUE(log[body + 1].startsWith("text 3 es gibt nur noch")) << "justified";
    EXPECT_EQ(colourAt(log, body), "color #000000");

    // The call to action stands in the middle of its frame, as on screen.
    const QRectF framed = printedBlock(*letter, u"STFoerderung", {18, 29}, -43);
    EXPECT_NEAR(framed.center().y(), 559 + 13, 0.5);
    const qsizetype call = log.indexOf(textRectLine(framed));
    // At least 1, because the entry before it is read next.
    ASSERT_GE(call, 1);
    EXPECT_EQ(log[call - 1], "font Arial 12 bold");
    EXPECT_EQ(log[call + 2], "text 1 Sichern Sie sich die Förderung der Basisrente!");
    EXPECT_TRUE(log.contains("roundRect 38,559,284,26 r4"));
    EXPECT_TRUE(log.contains("rect 53,252,493,1"));

    const qsizetype footer = log.indexOf(textRectLine(printedBlock(*letter, u"Version", {18, 29}, 20)));
    ASSERT_GE(footer, 0);
    EXPECT_EQ(log[footer + 2], "text 0 " + versionLine());
    EXPECT_TRUE(log.filter("Seite").isEmpty());
    EXPECT_TRUE(log.contains("text 0 Sehr geehrter Herr Muster,"));
    EXPECT_TRUE(log.contains("text 0 12345 Berlin"));

    saveScreenshot(letter, QStringLiteral("SchnellErgBrief"));
    EXPECT_TRUE(savePdfPage(*letter, QStringLiteral("SchnellErgBrief")));
}

// The top of the first word on the written PDF page that starts with `word` (pdftotext
// -bbox), or -1.
double wordTop(const QString& pdf, const QString& word)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A tool that cannot be started also ends here, so a missing pdftotext shows up as -1.
    if (!p.waitForFinished(10000))
        return -1;
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Captures yMin, which pdftotext counts in points down from the top of the page. Nothing is
    // required after the word, so it matches as a prefix, and upper and lower case are told apart.
    const QRegularExpression re(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>") + QRegularExpression::escape(word));
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Through the real writer: the letter body, set justified, ends above the framed headline
// that the printed page raises towards it.
TEST_F(LetterPageTest, WrittenBodyEndsAboveTheFramedHeadline)
{
    enter("Mann", "Max", "Muster", "Hauptstr. 1", "12345", "Berlin");
    auto* letter = SchnellErgBrief();
    letter->UpdateNow();
    // A file of this test's own: the printed-page test writes the screenshot copy meanwhile.
    const QString pdf = tempDir.filePath(QStringLiteral("letter.pdf"));
    {
        QtPdfSink file(pdf);
        ASSERT_TRUE(file.ok());
        PdfRender::renderPage(file, *letter, PdfRender::pageOffset(file.pageSize(), letter->size()));
        // The file has to be complete before pdftotext reads it back.
        ASSERT_TRUE(file.finish());
    }
    const double lastLine = wordTop(pdf, QStringLiteral("Insolvenzschutz"));
    // The body has this word in lower case, so the capital letter leads to the headline.
    const double headline = wordTop(pdf, QStringLiteral("Sichern"));
    // Catches the -1 of a word that was not found, which would otherwise pass the comparison with
    // 559.
    ASSERT_GT(lastLine, 0);
    ASSERT_GT(headline, 0);
    // wordTop() gives the upper edge of the word, so 12 points are added for the height of the
    // line.
    EXPECT_LT(lastLine + 12, 559) << "the last body line reaches into the frame at 559";
    EXPECT_GT(headline, 559);
}

}  // namespace
