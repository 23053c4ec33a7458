// Page numbering of the run, the common frame of the result pages and their footer.
#include <QPushButton>

#include "controls/RectControl.h"
#include "controls/XStaticText.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabModelle.h"
#include "plan/PlanResults.h"
#include "results/PageNumbering.h"
#include "results/ResultPage.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgGrafAkt.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgPotential.h"
#include "results/SchnellErgebnisTarif.h"
#include "support/ChooseTariff.h"
#include "support/MainWindowTest.h"
#include "support/ObservationPeriod.h"

namespace {

// ---- Util.Seite --------------------------------------------------------------------

struct Numbers {
    // Both arrays follow the run: 0 letter, 1 summary, 2 tax, 3 retirement income, 4 model, 5 and
    // 6 plan, 7 tariff overview, 8 graphic, 9 factsheet. The case table and the check on
    // neighbouring numbers rely on this order.
    std::array<qint32, 10> flags, numbers;
    qint32 seiten;
};

// Counts into a fresh VariablenState, so no earlier case can lend a number. The members must stay
// in the same order in both lists.
Numbers count(const Util::PageCountInput& in)
{
    VariablenState v;
    Util::countPages(in, v);
    return {{v.SeiteAnschreib, v.SeiteIhreDaten, v.SeiteJahrAktuell, v.SeiteDAltEink, v.SeiteModell, v.SeiteIhreEinz1,
             v.SeiteIhreEinz2, v.SeiteErgUeber, v.SeiteErgGrafik, v.SeiteHighlightbl},
            {v.SeiteAnschreibNr, v.SeiteIhreDatenNr, v.SeiteJahrAktuellNr, v.SeiteDAltEinkNr, v.SeiteModellNr,
             v.SeiteIhreEinz1Nr, v.SeiteIhreEinz2Nr, v.SeiteErgUeberNr, v.SeiteErgGrafikNr, v.SeiteHighlightblNr},
            v.Seiten};
}

// The plain case: twelve payments, nothing left out and no tariff result, which gives five numbers
// at 25 years.
Util::PageCountInput base(int period = 25)
{
    Util::PageCountInput in;
    in.zahlweise = 12;
    in.period = period;
    return in;
}

struct NumberingCase {
    const char* what;
    Util::PageCountInput in;
    std::array<qint32, 10> numbers;
    qint32 seiten;
};

// Takes the input by value and changes that copy, so a table row can state its difference from
// base in one lambda.
Util::PageCountInput with(Util::PageCountInput in, auto change)
{
    change(in);
    return in;
}

// A 1 in a field such as ihreEinz leaves that page out, and a missing page repeats the number
// before it. Letter and summary share number 1; with both gone the tax page becomes 1. At 26 years
// with zahlweise 0 the second plan page needs a later payment, else its number stays 5. With the
// tariff shown but the graphic left out, the overview is 6, the graphic repeats 6 and the
// factsheet is 7.
const NumberingCase numberingCases[] = {
    {"nothing left out, 25 years, no tariff", base(), {1, 1, 2, 3, 4, 5, 5, 5, 5, 5}, 5},
    {"summary left out", with(base(), [](auto& i) { i.ihreDat = 1; }), {1, 1, 2, 3, 4, 5, 5, 5, 5, 5}, 5},
    {"letter and summary left out", with(base(), [](auto& i) { i.anschrei = i.ihreDat = 1; }),
     {0, 0, 1, 2, 3, 4, 4, 4, 4, 4}, 4},
    {"26 years, twelve payments", base(26), {1, 1, 2, 3, 4, 5, 6, 6, 6, 6}, 6},
    {"26 years, single premium only", with(base(26), [](auto& i) { i.zahlweise = 0; }),
     {1, 1, 2, 3, 4, 5, 5, 5, 5, 5}, 5},
    {"26 years, single premium, a later payment",
     with(base(26), [](auto& i) { i.zahlweise = 0, i.laterYearPayments = true; }), {1, 1, 2, 3, 4, 5, 6, 6, 6, 6}, 6},
    {"plan left out", with(base(30), [](auto& i) { i.ihreEinz = 1; }), {1, 1, 2, 3, 4, 4, 4, 4, 4, 4}, 4},
    {"tariff shown, 30 years", with(base(30), [](auto& i) { i.tariffShown = true; }),
     {1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 9},
    {"tariff shown, graphic left out", with(base(), [](auto& i) { i.tariffShown = true, i.ergGrafik = 1; }),
     {1, 1, 2, 3, 4, 5, 5, 6, 6, 7}, 7},
    {"tariff pages left out, tariff not shown", with(base(), [](auto& i) { i.ergUeber = i.ergGrafik = i.highlBl = 1; }),
     {1, 1, 2, 3, 4, 5, 5, 5, 5, 5}, 5},
    {"all left out",
     with(base(30),
          [](auto& i) {
              i.anschrei = i.ihreDat = i.aktjahr = i.dAltEink = i.modell = i.ihreEinz = 1;
              i.ergUeber = i.ergGrafik = i.highlBl = 1;
              // A shown tariff and 30 years would add pages, but the settings that leave them out
              // win.
              i.tariffShown = true;
          }),
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
};

TEST(PageNumbering, NumbersFollowTheIncludedPages)
{
    for (const NumberingCase& c : numberingCases) {
        const Numbers n = count(c.in);
        EXPECT_EQ(n.numbers, c.numbers) << c.what;
        EXPECT_EQ(n.seiten, c.seiten) << c.what;
        // A page is present exactly when its number is one more than the page before it.
        EXPECT_EQ(n.flags[0], n.numbers[0]) << c.what;
        // Starts at 2 because the summary breaks the rule: beside the letter both have number 1, a
        // difference of 0, although the summary is present.
        for (size_t i = 2; i < 10; ++i)
            EXPECT_EQ(n.flags[i], n.numbers[i] - n.numbers[i - 1]) << c.what << " page " << i;
    }
}

class PageNumberingLive : public MainWindowTest {};

TEST_F(PageNumberingLive, ReadsTheTariffDisplaysAndTheLaterYears)
{
    setObservationPeriod(26);
    Variablen.Produktgeber = QStringLiteral("Brenhall");
    chooseTariff(window()->tModelle, QStringLiteral("Brenhall Plan Basic"));
    // Choosing a tariff is not enough; one of the tariff displays has to be shown.
    EXPECT_FALSE(Util::pageCountInput().tariffShown);
    EXPECT_FALSE(Util::pageCountInput().laterYearPayments);

    // Shown on the payment plan only, while that window itself is hidden.
    Einzahlungen()->tEinzahlungen->TarifAnzeige2->show();
    EXPECT_TRUE(Util::pageCountInput().tariffShown);

    // One cent is enough, and row 30, the thirty-first year, counts although the period set above
    // is 26 years.
    ZelvBASIS::MorvikVerlauf(30, ZelvBASIS::Col::IndExtraPayment) = 0.01;
    EXPECT_TRUE(Util::pageCountInput().laterYearPayments);
    Util::Seite();
    EXPECT_EQ(Variablen.SeiteIhreEinz2, 1);
    // Summary, tax, retirement income, model, two plan pages, tariff overview, graphic and
    // factsheet.
    EXPECT_EQ(Variablen.Seiten, 9);

    // A tariff without a factsheet: counted as left out.
    chooseTariff(window()->tModelle, QStringLiteral("Korbelia flex plan basic"));
    Util::Seite();
    EXPECT_EQ(Variablen.SeiteHighlightbl, 0);
    EXPECT_EQ(Variablen.Seiten, 8);
}

// ---- the page frame ------------------------------------------------------------------

TEST(PageFooter, VersionGetsTwoDigitMinorAndPatch)
{
    // The major number is not padded; the other two get a leading zero below 10.
    EXPECT_EQ(versionPart({2, 3, 7}), "2.03.07");
    EXPECT_EQ(versionPart({3, 5, 12}), "3.05.12");
    EXPECT_EQ(versionPart({10, 0, 1}), "10.00.01");
    EXPECT_EQ(pageFooter(3, 9, {2, 3, 7}), "Seite 3 von 9; Zelv Morvik! - Version 2.03.07 - Hemro Lintava - www.hemro-lintava.de");
}

TEST(PageLogo, DrawnAtTheRightEdgeKeepingItsProportions)
{
    // The smaller ratio sets the scale: 200 x 100 in 205 x 60 gives min(1.025, 0.6) = 0.6, so 120
    // x 60 with its left edge at 205 - 120 = 85. The 410 x 60 picture is bound by the width
    // instead: scale 0.5, so 205 x 30, placed at the top and not centred.
    EXPECT_EQ(LogoCanvas::placement({205, 60}, {200, 100}), QRect(85, 0, 120, 60));
    EXPECT_EQ(LogoCanvas::placement({205, 60}, {100, 100}), QRect(145, 0, 60, 60));
    EXPECT_EQ(LogoCanvas::placement({205, 60}, {410, 60}), QRect(0, 0, 205, 30));
}

class ResultPageTest : public MainWindowTest {};

TEST_F(ResultPageTest, LogoLeavesThePixelsLeftOfItWhite)
{
    LogoCanvas canvas;
    canvas.resize(205, 60);
    canvas.picture = QImage(200, 100, QImage::Format_RGB32);
    canvas.picture.fill(Qt::red);
    const QImage shot = canvas.grab().toImage();
    // The picture is placed from column 85 on, so 84 is still white and 86 already red.
    EXPECT_EQ(shot.pixelColor(84, 30), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(0, 59), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(86, 30), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(204, 59), QColor(Qt::red));
}

TEST_F(ResultPageTest, FrameOfAModelPage)
{
    auto* page = SchnellErgPotential();
    EXPECT_EQ(page, SchnellErgPotential()) << "one instance";
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(page->size(), QSize(559, 783));
    EXPECT_EQ(page->windowTitle(), "Schnellergebnis - Zelv Morvik - Ihr Modell Potential");
    EXPECT_FALSE(page->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(page->weiterButton->objectName(), "Comm_Nseite_01");
    EXPECT_EQ(page->Comm_Nseite_011->text(), "Zurück");
    EXPECT_EQ(page->PushButton3->text(), "Schließen");
    // The page was never shown, so isVisible would be false for its controls in any case;
    // isVisibleTo asks whether they would appear with the page.
    EXPECT_FALSE(page->PushButton1->isVisibleTo(page));
    EXPECT_FALSE(page->PushButton2->isVisibleTo(page));
    EXPECT_EQ(page->Version->text(), versionLine());
    EXPECT_EQ(page->dateLabel->objectName(), "StaticText88");
    EXPECT_EQ(page->dateLabel->text(), "17.12.2026");

    // UpdateNow replaces the plain version line with the page's own number and the total, so both
    // must be set before the call.
    Variablen.SeiteModellNr = 4;
    Variablen.Seiten = 9;
    page->UpdateNow();
    EXPECT_EQ(page->Version->text(), pageFooter(4, 9));
}

TEST_F(ResultPageTest, PageClassesDifferAsTheirTableSays)
{
    // A page class may lack parts of the frame, and their pointers are then null; code that
    // handles pages in general must test them first.
    EXPECT_EQ(SchnellErgBrief()->Comm_Nseite_011, nullptr);
    EXPECT_EQ(SchnellErgBrief()->Logo, nullptr);
    EXPECT_EQ(SchnellErgBrief()->Version->width(), 450);
    EXPECT_EQ(SchnellErgAltEink()->Version->width(), 450);
    EXPECT_EQ(SchnellErgebnisTarif()->weiterButton->objectName(), "Comm_Nseite_03");
    EXPECT_EQ(SchnellErgebnisTarif()->Version->text(), "Version-Nr.") << "no footer handler at opening";
    EXPECT_EQ(SchnellErgebnisTarif()->Logo, nullptr);

    auto* alone = SchnellErgGrafAkt();
    EXPECT_EQ(alone->weiterButton, nullptr);
    EXPECT_EQ(alone->Comm_Nseite_011, nullptr);
    EXPECT_EQ(alone->dateLabel->objectName(), "StaticText89");
    EXPECT_FALSE(alone->PushButton1->isEnabled());
    // The stand-alone window counts itself as page 1 of 1; the test has set no page numbers up to
    // here.
    alone->updateNow();
    EXPECT_EQ(alone->Version->text(), pageFooter(1, 1));

    // The letter and the retirement-income page keep the opening footer; the summary is page 1.
    Variablen.Seiten = 7;
    SchnellErgBrief()->UpdateNow();
    EXPECT_EQ(SchnellErgBrief()->Version->text(), versionLine());
    // The summary prints page 1 although the test never sets SeiteIhreDatenNr; the total of 7
    // comes from Seiten.
    SchnellErgIhreDaten()->UpdateNow();
    EXPECT_EQ(SchnellErgIhreDaten()->Version->text(), pageFooter(1, 7));
}

// A page with contents of its own, as the result pages will have.
class FixturePage : public ResultPage {
public:
    static constexpr Form::Row rows[] = {
        {.name = "Rectangle1", .kind = Form::Kind::Rect, .left = 20, .top = 100, .width = 500, .height = 40},
        {.name = "Laba_Vorbeh_04", .kind = Form::Kind::StaticText, .left = 20, .top = 700, .width = 300, .height = 20, .text = "Vorbehalt"},
    };
    // Borrows the entry of an existing page class, which brings its frame and the place of its
    // logo.
    FixturePage() : ResultPage(pageInfo("SchnellErgDynamik"), rows, nullptr) {}
};

TEST_F(ResultPageTest, ElementsListTheControlsInDesignOrder)
{
    FixturePage page;
    // The page's own two rows come first, at 0 and 1, and the frame follows from 2 on, with the
    // footer at 7 and the logo at 9. A control added to the frame would shift these indexes.
    const std::vector<PageElement> list = page.elements();
    QStringList names;
    for (const PageElement& e : list)
        names << e.name;
    EXPECT_EQ(names, (QStringList{"Rectangle1", "Laba_Vorbeh_04", "Comm_Nseite_011", "PushButton3", "Comm_Nseite_01",
                                  "PushButton1", "PushButton2", "Version", "StaticText88", "Logo"}));
    EXPECT_EQ(list[0].kind, ElementKind::Rectangle);
    EXPECT_EQ(list[1].kind, ElementKind::Label);
    EXPECT_EQ(list[2].kind, ElementKind::Other);
    EXPECT_EQ(list[7].rect, QRect(20, 750, 400, 20));
    EXPECT_EQ(list[9].kind, ElementKind::Canvas);
    EXPECT_EQ(list[9].rect, QRect(345, 7, 205, 60));  // the Dynamik page's logo
    EXPECT_EQ(qobject_cast<XStaticText*>(list[1].widget)->delta, 20);
}

TEST_F(ResultPageTest, ScreenshotOfAPageWithItsFooter)
{
    Variablen.SeiteModellNr = 4;
    Variablen.Seiten = 9;
    auto* page = SchnellErgPotential();
    page->UpdateNow();
    saveScreenshot(page, QStringLiteral("Ergebnisseite"));
    const QImage shot = page->grab().toImage();
    // A point near the left edge, about half-way down the 783 pixels, to check the white page
    // background.
    EXPECT_EQ(shot.pixelColor(5, 400), QColor(Qt::white));
}

}  // namespace
