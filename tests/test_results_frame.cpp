// The frame of the result pages window by window: buttons, footer, date, logo, disclaimer
// offsets, and labels that never read their text as markup.
#include <QPushButton>

#include "controls/XStaticText.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "results/ResultPage.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgDynamik.h"
#include "results/SchnellErgEinzPlan.h"
#include "results/SchnellErgEinzPlan1.h"
#include "results/SchnellErgGrafAkt.h"
#include "results/SchnellErgGrafik.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgIndEB.h"
#include "results/SchnellErgIndividuell.h"
#include "results/SchnellErgPotential.h"
#include "results/SchnellErgSteuErg.h"
#include "results/SchnellErgebnisFS.h"
#include "results/SchnellErgebnisTarif.h"
#include "support/MainWindowTest.h"

namespace {

TEST(PageFooterVersion, MinorAndPatchTwoDigitsMajorAsItIs)
{
    // Minor and patch are filled up to two digits but not cut: 1 becomes 01, while 100 stays 100.
    const struct {
        ProgramVersion v;
        const char* text;
    } cases[] = {
        {{4, 1, 3}, "4.01.03"}, {{4, 12, 10}, "4.12.10"}, {{4, 100, 7}, "4.100.07"},
        {{4, 9, 100}, "4.09.100"}, {{10, 0, 0}, "10.00.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(versionPart(c.v), c.text) << c.text;
    EXPECT_EQ(versionLine({2, 3, 7}, partnerLine), "Zelv Morvik! - Version 2.03.07 - " + partnerLine);
}

using Accessor = ResultPage* (*)();
// Wraps an accessor in a lambda without captures, which converts to the function pointer Accessor
// and returns the concrete page as ResultPage*. The page is fetched only when a test calls open():
// widgets need the application object, which does not exist yet when this table is set up.
#define PAGE(cls) []() -> ResultPage* { return cls(); }

// Expected frame of one window. Points are upper left corners, and the sizes are fixed in the
// checks: 80 by 20 for a button, 100 by 20 for the date, 205 by 60 for the logo. The footer varies
// in width and therefore has a whole rectangle.
struct FrameCase {
    Accessor open;
    const char* name;
    QPoint zurueck, schliessen, weiter, drucken, pdf;  // (-1, -1): none
    QRect version;
    const char* dateName;
    QPoint date;
    QPoint logo;
};

// Marks a button or logo that the window does not have; the check then expects a null pointer
// instead of a position.
constexpr QPoint none(-1, -1);

// The nine windows of the tariff, plan, model and letter group, and the other five pages.
const FrameCase frames[] = {
    {PAGE(SchnellErgBrief), "SchnellErgBrief", none, {131, 14}, {239, 14}, {122, 43}, {239, 43},
     {20, 750, 450, 20}, "StaticText88", {439, 750}, none},
    {PAGE(SchnellErgPotential), "SchnellErgPotential", {50, 14}, {152, 14}, {253, 14},
     {166, 38}, {86, 38}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {347, 7}},
    {PAGE(SchnellErgDynamik), "SchnellErgDynamik", {44, 14}, {148, 14}, {253, 14}, {91, 40},
     {183, 40}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {345, 7}},
    {PAGE(SchnellErgEinzPlan), "SchnellErgEinzPlan", {38, 14}, {146, 14}, {256, 14}, {91, 40},
     {185, 40}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {348, 8}},
    {PAGE(SchnellErgEinzPlan1), "SchnellErgEinzPlan1", {38, 14}, {145, 14}, {253, 14},
     {91, 40}, {185, 40}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {347, 6}},
    {PAGE(SchnellErgebnisTarif), "SchnellErgebnisTarif", {43, 14}, {146, 14}, {251, 14},
     {88, 35}, {180, 35}, {20, 749, 400, 20}, "StaticText88", {439, 749}, none},
    {PAGE(SchnellErgGrafik), "SchnellErgGrafik", {26, 13}, {136, 13}, {256, 13}, {471, 13},
     {379, 13}, {20, 750, 400, 20}, "StaticText89", {439, 750}, none},
    {PAGE(SchnellErgebnisFS), "SchnellErgebnisFS", {44, 19}, {142, 19}, {239, 19}, {468, 11},
     {392, 11}, {20, 749, 400, 20}, "StaticText88", {439, 749}, none},
    {PAGE(SchnellErgGrafAkt), "SchnellErgGrafAkt", none, {190, 14}, none, {14, 14}, {98, 14},
     {20, 750, 400, 20}, "StaticText89", {439, 750}, none},
    {PAGE(SchnellErgIhreDaten), "SchnellErgIhreDaten", {20, 14}, {134, 14}, {249, 14},
     {89, 36}, {178, 36}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {349, 4}},
    {PAGE(SchnellErgSteuErg), "SchnellErgSteuErg", {20, 14}, {139, 14}, {256, 14}, {98, 35},
     {190, 35}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {349, 5}},
    {PAGE(SchnellErgAltEink), "SchnellErgAltEink", {20, 14}, {134, 14}, {249, 14}, {122, 43},
     {239, 43}, {20, 750, 450, 20}, "StaticText88", {439, 750}, {346, 14}},
    {PAGE(SchnellErgIndividuell), "SchnellErgIndividuell", {50, 14}, {154, 14}, {253, 14},
     {111, 46}, {203, 46}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {347, 6}},
    {PAGE(SchnellErgIndEB), "SchnellErgIndEB", {49, 14}, {152, 14}, {253, 14}, {111, 46},
     {203, 46}, {20, 750, 400, 20}, "StaticText88", {433, 750}, {350, 6}},
};

class PageFrameTest : public MainWindowTest {};

// Checks one button, or its absence if the table holds none. A failed assertion in here leaves
// only this helper, not the calling test, so the test goes on with its next check.
void expectButton(ResultPage* page, QPushButton* button, QPoint at, const char* text, const char* what)
{
    if (at == none) {
        EXPECT_EQ(button, nullptr) << page->objectName().toStdString() << " has no " << what;
        return;
    }
    ASSERT_NE(button, nullptr) << page->objectName().toStdString() << " " << what;
    EXPECT_EQ(button->geometry(), QRect(at, QSize(80, 20))) << page->objectName().toStdString() << " " << what;
    EXPECT_EQ(button->text(), QString::fromUtf8(text)) << page->objectName().toStdString();
}

TEST_F(PageFrameTest, FramePositionsOfEveryWindow)
{
    for (const FrameCase& c : frames) {
        ResultPage* p = c.open();
        const std::string name = c.name;
        // Ends the test if the accessor gave another page, since every position would then be
        // compared with the wrong row.
        ASSERT_EQ(p->objectName(), c.name);
        expectButton(p, p->Comm_Nseite_011, c.zurueck, "Zurück", "Zurück");
        expectButton(p, p->PushButton3, c.schliessen, "Schließen", "Schließen");
        expectButton(p, p->weiterButton, c.weiter, "Weiter", "Weiter");
        expectButton(p, p->PushButton1, c.drucken, "Drucken", "Drucken");
        expectButton(p, p->PushButton2, c.pdf, "PDF", "PDF");
        // isVisibleTo(p) tells whether the button would appear once the page is shown; isVisible()
        // would be false on an unshown page in any case.
        EXPECT_FALSE(p->PushButton1->isVisibleTo(p)) << name;
        EXPECT_FALSE(p->PushButton2->isVisibleTo(p)) << name;
        EXPECT_EQ(p->Version->geometry(), c.version) << name;
        EXPECT_EQ(p->dateLabel->objectName(), c.dateName) << name;
        EXPECT_EQ(p->dateLabel->geometry(), QRect(c.date, QSize(100, 20))) << name;
        EXPECT_TRUE(p->dateLabel->alignment() & Qt::AlignRight) << name;
        if (c.logo == none) {
            EXPECT_EQ(p->Logo, nullptr) << name;
        } else {
            ASSERT_NE(p->Logo, nullptr) << name;
            EXPECT_EQ(p->Logo->geometry(), QRect(c.logo, QSize(205, 60))) << name;
        }
    }
}

TEST_F(PageFrameTest, FooterTypeOnTheTariffAndFactsheetPages)
{
    for (const FrameCase& c : frames) {
        ResultPage* p = c.open();
        // Comparing pointers works because an accessor returns the same page at each call.
        const bool small = p == SchnellErgebnisTarif() || p == SchnellErgebnisFS();
        // The casts give both labels one type, which the braced list needs.
        for (QLabel* label : {static_cast<QLabel*>(p->Version), static_cast<QLabel*>(p->dateLabel)}) {
            EXPECT_EQ(label->font().pixelSize(), small ? 9 : 10) << c.name;
            EXPECT_EQ(label->font().family(), platform::Fonts::familyFor(QStringLiteral("Arial"))) << c.name;
        }
    }
    // The two pages without an opening footer show their placeholder until the first fill.
    EXPECT_EQ(SchnellErgebnisTarif()->Version->text(), "Version-Nr.");
    EXPECT_EQ(SchnellErgebnisFS()->Version->text(), "Version-Nr.");
    // The fill takes page number and page count from Variablen, so both are set before
    // UpdateNow().
    Variablen.SeiteHighlightblNr = 8;
    Variablen.Seiten = 8;
    SchnellErgebnisFS()->UpdateNow();
    EXPECT_EQ(SchnellErgebnisFS()->Version->text(), pageFooter(8, 8));
}

TEST_F(PageFrameTest, SecondPlanPageCreditsThePartnerUntilItsFill)
{
    auto* plan = SchnellErgEinzPlan1();
    // The partner's line stands there from the start; the fill below replaces the whole text with
    // the page footer.
    EXPECT_EQ(plan->Version->text(), versionLine(programVersion, partnerLine));
    EXPECT_TRUE(partnerLine.contains("Olbrek"));
    EXPECT_EQ(SchnellErgEinzPlan()->Version->text(), versionLine()) << "the first plan page names the maker";
    Variablen.SeiteIhreEinz2Nr = 6;
    Variablen.Seiten = 7;
    plan->UpdateNow();
    EXPECT_EQ(plan->Version->text(), pageFooter(6, 7));
}

TEST_F(PageFrameTest, StandAloneGraphicWindow)
{
    auto* alone = SchnellErgGrafAkt();
    EXPECT_FALSE(alone->PushButton1->isEnabled());
    EXPECT_FALSE(alone->PushButton2->isEnabled());
    EXPECT_TRUE(SchnellErgGrafik()->PushButton1->isEnabled()) << "only the stand-alone window disables them";
    // No page number is set in Variablen here: this window counts itself as page 1 of 1.
    alone->updateNow();
    EXPECT_EQ(alone->Version->text(), pageFooter(1, 1));
    // Spells the footer out once with a fixed version: the page part, a semicolon, then the
    // version line ending in the maker's text.
    EXPECT_EQ(pageFooter(1, 1, {2, 3, 7}), "Seite 1 von 1; Zelv Morvik! - Version 2.03.07 - " + makerLine);

    // Set to a known value first, so that a change made by the click would show.
    Variablen.KeZSchliessen1 = 0;
    alone->PushButton3->click();
    EXPECT_EQ(Variablen.KeZSchliessen1, 0) << "Schließen only closes the window";
    EXPECT_EQ(alone->exit(), PageExit::Closed);
}

TEST_F(PageFrameTest, DateIsTodaysAtEveryFill)
{
    // The two clock readings are twenty minutes apart, on either side of midnight. The first date
    // is checked before any fill, so the override has to be in place before the page is opened.
    // The fill then has to read the clock again instead of keeping the old text.
    platform::Clock::setOverride(QDateTime(QDate(2018, 3, 4), QTime(23, 50)));
    auto* page = SchnellErgDynamik();
    EXPECT_EQ(page->dateLabel->text(), "04.03.2018");
    platform::Clock::setOverride(QDateTime(QDate(2018, 3, 5), QTime(0, 10)));
    page->UpdateNow();
    EXPECT_EQ(page->dateLabel->text(), "05.03.2018");
    SchnellErgBrief()->UpdateNow();
    EXPECT_EQ(SchnellErgBrief()->dateLabel->text(), "05.03.2018");
}

// A page with disclaimer labels under the names its class gives an offset.
class DisclaimerPage : public ResultPage {
public:
    // Static, because the constructor hands the rows to the base class before the object's own
    // members exist. Laba_Other_01 is the counter-example whose offset has to stay 0.
    static constexpr Form::Row rows[] = {
        {.name = "Laba_Vorbeh_04", .kind = Form::Kind::StaticText, .left = 20, .top = 700, .width = 300, .height = 20},
        {.name = "Laba_Vorbeh_05", .kind = Form::Kind::StaticText, .left = 20, .top = 600, .width = 300, .height = 20},
        {.name = "Laba_VorbehR_05", .kind = Form::Kind::StaticText, .left = 20, .top = 650, .width = 300, .height = 20},
        {.name = "Laba_VorbehVhB_01", .kind = Form::Kind::StaticText, .left = 20, .top = 680, .width = 300, .height = 20},
        {.name = "Laba_Other_01", .kind = Form::Kind::StaticText, .left = 20, .top = 500, .width = 300, .height = 20},
    };
    // Takes the page data of the class named in cls, so this one small form can stand in for each
    // of the nine windows tested below.
    explicit DisclaimerPage(const char* cls) : ResultPage(pageInfo(cls), rows, nullptr) {}
    // The name has to be one of the rows above.
    int delta(const char* name) const { return controls.find<XStaticText>(QString::fromUtf8(name))->delta; }
};

TEST_F(PageFrameTest, DisclaimerOffsetsPerWindow)
{
    // The offset depends on window and label together. Laba_Vorbeh_04 has 20 on four windows, the
    // two labels ending in 05 have it on the two graphic windows, and Laba_VorbehVhB_01 on the two
    // plan pages. Tariff, factsheet and letter have none.
    const struct {
        const char* cls;
        int vorbeh04, vorbeh05, vorbehR05, vorbehVhB;
    } cases[] = {
        {"SchnellErgPotential", 20, 0, 0, 0}, {"SchnellErgDynamik", 20, 0, 0, 0},
        {"SchnellErgEinzPlan", 20, 0, 0, 20}, {"SchnellErgEinzPlan1", 20, 0, 0, 20},
        {"SchnellErgebnisTarif", 0, 0, 0, 0}, {"SchnellErgGrafik", 0, 20, 20, 0},
        {"SchnellErgGrafAkt", 0, 20, 20, 0},  {"SchnellErgebnisFS", 0, 0, 0, 0},
        {"SchnellErgBrief", 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Built anew for each case, because the class name is given at construction.
        DisclaimerPage p(c.cls);
        EXPECT_EQ(p.delta("Laba_Vorbeh_04"), c.vorbeh04) << c.cls;
        EXPECT_EQ(p.delta("Laba_Vorbeh_05"), c.vorbeh05) << c.cls;
        EXPECT_EQ(p.delta("Laba_VorbehR_05"), c.vorbehR05) << c.cls;
        EXPECT_EQ(p.delta("Laba_VorbehVhB_01"), c.vorbehVhB) << c.cls;
        EXPECT_EQ(p.delta("Laba_Other_01"), 0) << c.cls;
    }
}

TEST_F(PageFrameTest, LabelsShowMarkupLiterally)
{
    for (const FrameCase& c : frames) {
        // Goes through the controls of each page instead of a list of names, so a label added to a
        // page later is covered too.
        for (QWidget* w : c.open()->controls.inOrder()) {
            if (auto* label = qobject_cast<XStaticText*>(w)) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << c.name << " " << w->objectName().toStdString();
            }
        }
    }

    // A surname typed with tags keeps them: the label is as wide as the whole text.
    XStaticText typed(QStringLiteral("<b>Muster</b>"));
    // The same word without tags, in the same font, gives roughly the width a label would have if
    // it took the tags as markup.
    XStaticText plain(QStringLiteral("Muster"));
    typed.setFont(plain.font());
    EXPECT_GT(typed.sizeHint().width(), plain.sizeHint().width() + 20);
    // Read as markup, this would be a picture tag with no characters to measure; as plain text it
    // is as wide as all it contains.
    XStaticText picture(QStringLiteral("<img src=\"x.png\">"));
    EXPECT_EQ(picture.text(), "<img src=\"x.png\">");
    EXPECT_GT(picture.sizeHint().width(), 40);
}

}  // namespace
