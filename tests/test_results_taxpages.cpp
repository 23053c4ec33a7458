// Result pages "02" (current-year tax) and "03" (retirement-income law): their fills as
// tables of cases, the pages through their UpdateNow, what the PDF draws of them, and their
// screenshots on screen and as PDF pages.
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <functional>

#include "controls/XStaticText.h"
#include "output/PdfRender.h"
#include "output/QtPdfSink.h"
#include "results/PageRun.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgSteuErg.h"
#include "support/MainWindowTest.h"
#include "support/PagePdf.h"
#include "tax/Guenstiger.h"

namespace {

// The third field of the version line onwards, split at " - ". With no end field given, section()
// returns everything to the end, so a maker text that itself contains " - " stays whole.
QString maker() { return versionLine({0, 0, 0}).section(QStringLiteral(" - "), 2); }

// ---- page 02: the fill ---------------------------------------------------------------

SchnellErgSteuErgInputs steuErgBase()
{
    // Starting point of each case: only what the head, the disclaimer and the percentage line need
    // is set, so a case lists just the values it is about.
    SchnellErgSteuErgInputs in;
    // The year in this string and in.year are separate inputs. The law status 2017 case changes
    // only this string and expects "EStG 2017" in the head, while the percentage line still says
    // 2018.
    in.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2018");
    in.year = 2018;
    in.law.AnsetzProzent = 0.86;
    return in;
}

// One row of the table: set changes a fresh steuErgBase(), and the three lists then hold what the
// fill must have done. A control may stand in several lists, as a hidden cell does that also has
// to keep its text.
struct SteuErgCase {
    const char* what;
    std::function<void(SchnellErgSteuErgInputs&)> set;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<std::pair<const char*, bool>> shown;
    // Stronger than expecting an empty text: the fill must not set a text for these names at all.
    std::vector<const char*> untouched;  // names the fill leaves as they are
};

// The members are filled by position, so an empty list in the middle of a case has to stay as {}
// or the lists after it would move to the wrong member. The generic lambdas get their type from
// the std::function in set.
const SteuErgCase steuErgCases[] = {
    {"totals rounded up to whole euros",
     [](auto& in) {
         // The three columns sit on both sides of the rounding limit. 2004 gives 1000 + 2000 +
         // 1001.01 = 4001.01 and goes up to 4.002,00; 2005 is exactly 4001 and stays. 2010 gives
         // 4001.009, less than a cent above the euro, and stays at 4.001,00 too, although its own
         // cell shows 2001.009 as 2.001,01.
         in.law.VorwegAbzug2004 = 1000;
         in.law.GrundHoechst2004 = 2000;
         in.law.Haelftig2004 = 1001.01;
         in.law.AbsetzbareVA2005 = 3000;
         in.law.Absetzbar2005 = 1001.00;
         in.law.AbsetzbareVA2010 = 2000;
         in.law.Absetzbar2010 = 2001.009;
     },
     {{"boxa_AbsetzbarVA2004_01", "4.001,01"}, {"boxa_AbsetzGes2004_01", "4.002,00"},
      {"boxa_AbsetzGes2005_01", "4.001,00"}, {"boxa_AbsetzGes2010_01", "4.001,00"},
      {"boxa_Abzugsfaehig2005_01", "1.001,00"}, {"boxa_Abzugsfaehig2010_01", "2.001,01"}},
     {},
     {}},
    {"the best rule is the deduction the taxable income used, also below a larger older column",
     [](auto& in) {
         // The 2004 column adds up to 300 + 1334 + 367 = 2001 and the current one to 1500. The
         // best-rule cell must show D_VAA, 1500, so a fill that took the larger column would show
         // 2.001,00 and fail.
         in.year = 2027;
         in.law.VorwegAbzug2004 = 300;
         in.law.GrundHoechst2004 = 1334;
         in.law.Haelftig2004 = 367;
         in.law.AbsetzbareVA2010 = 1500;
         in.ek.D_VAA = 1500;
     },
     {{"boxa_AbsetzGes2004_01", "2.001,00"}, {"boxa_AbsetzGes2010_01", "1.500,00"}, {"boxa_GuenstVA_01", "1.500,00"}},
     {},
     {}},
    {"without the minimum rule the five lower 2004 cells are hidden and keep their text",
     [](auto& in) {
         // The 2006 values are decoys here. With the rule off, 9999, 5000 and 7777 must not reach
         // a cell or the total, which stays at 300 + 1334 + 667 = 2301.
         in.Mindestregelung = false;
         in.law.VorwegAbzug2004 = 300;
         in.law.GrundHoechst2004 = 1334;
         in.law.Haelftig2004 = 667;
         in.law.GrundHoechst2006 = 9999;
         in.law.Abzug2006 = 5000;
         in.ek.SonstVA2004 = 11640;
         in.ek.SonstVa2006 = 7777;
     },
     {{"boxa_Vorweg2004_01", "300,00"}, {"boxa_GrundHoechst_01", "1.334,00"}, {"boxa_Haelftig_01", "667,00"},
      {"boxa_AbsetzbarVA2004_01", "2.301,00"}, {"boxa_AbsetzGes2004_01", "2.301,00"},
      {"boxa_SonstVA2004_01", "11.640,00"}},
     {{"boxa_VorhBtg2004_01", false}, {"Labn_VorhBtg2004_01", false}, {"boxa_BtgSumme2004_01", false},
      {"Labn_BtgSumme2004_01", false}, {"boxa_MinBSum2004_01", false}, {"Labn_MinBSum2004_01", false},
      {"boxa_Anzusetzen2004_01", false}, {"Labn_Anzusetzen2004_01", false}, {"boxa_Abzugsfaehig2004_01", false},
      {"Labn_Abzugsfaehig2004_01", false}},
     {"boxa_VorhBtg2004_01", "boxa_BtgSumme2004_01", "boxa_MinBSum2004_01", "boxa_Anzusetzen2004_01",
      "boxa_Abzugsfaehig2004_01", "boxa_SpaRatFL_02"}},
    {"with the minimum rule: the 2006 values, the cells shown, the total with Abzug2006, the 2004 Vorwegabzug",
     [](auto& in) {
         // Now the 2004 values 1 and 2 are the decoys and the 2006 ones count; only the
         // Vorwegabzug still comes from 2004. The subtotal is 300 + 1334 + 667 = 2301, and with
         // Abzug2006 it is 2801.50, rounded up to 2.802,00.
         in.Mindestregelung = true;
         in.law.VorwegAbzug2004 = 300;
         in.law.GrundHoechst2004 = 1;
         in.law.Haelftig2004 = 2;
         in.law.GrundHoechst2006 = 1334;
         in.law.Haelftig2006 = 667;
         in.law.VorhBtrg2006 = 1200;
         in.law.Beitragssumme2006 = 1500;
         in.law.BSummeMin2006 = 1400;
         in.law.Anzusetzen2006 = 1204;
         in.law.Abzug2006 = 500.5;
         in.ek.SonstVA2004 = 11640;
         in.ek.SonstVa2006 = 7777;
     },
     {{"boxa_Vorweg2004_01", "300,00"}, {"boxa_GrundHoechst_01", "1.334,00"}, {"boxa_Haelftig_01", "667,00"},
      {"boxa_AbsetzbarVA2004_01", "2.301,00"}, {"boxa_SonstVA2004_01", "7.777,00"},
      {"boxa_VorhBtg2004_01", "1.200,00"}, {"boxa_BtgSumme2004_01", "1.500,00"}, {"boxa_MinBSum2004_01", "1.400,00"},
      {"boxa_Anzusetzen2004_01", "1.204,00"}, {"boxa_Abzugsfaehig2004_01", "500,50"},
      {"boxa_AbsetzGes2004_01", "2.802,00"}},
     {{"boxa_VorhBtg2004_01", true}, {"Labn_VorhBtg2004_01", true}, {"boxa_Abzugsfaehig2004_01", true},
      {"Labn_Abzugsfaehig2004_01", true}, {"Labn_Anzusetzen2004_01", true}},
     {}},
    {"the 2005 and current-law cells from their own law version",
     [](auto& in) {
         // Each 2005 value differs from its 2010 partner, in some pairs only by cents, so a cell
         // that reads the wrong law version shows up in its text.
         in.law.SonstVA2005 = 1.5;
         in.law.SonstVA2010 = 2.5;
         in.law.AnteilVersorg2005 = 14508;
         in.law.AnteilVersorg2010 = 14508.4;
         in.law.VorhBtrg2005 = 10;
         in.law.VorhBtrg2010 = 11;
         in.law.Beitragssumme2005 = 20;
         in.law.Beitragssumme2010 = 21;
         in.law.BSummeMin2005 = 30;
         in.law.BSummeMin2010 = 31;
         in.law.Anzusetzen2005 = 40;
         in.law.Anzusetzen2010 = 41;
         in.law.AGAnteil2005 = 7254;
         in.law.AGAnteil2010 = 7254.2;
     },
     {{"boxa_SonstVA2005_01", "1,50"}, {"boxa_SonstVA2010_01", "2,50"}, {"boxa_AntVers2005_01", "14.508,00"},
      {"boxa_AntVers2010_01", "14.508,40"}, {"boxa_VorhBtg2005_01", "10,00"}, {"boxa_VorhBtg2010_01", "11,00"},
      {"boxa_BtgSumme2005_01", "20,00"}, {"boxa_BtgSumme2010_01", "21,00"}, {"boxa_MinBSum2005_01", "30,00"},
      {"boxa_MinBSum2010_01", "31,00"}, {"boxa_Anzusetzen2005_01", "40,00"}, {"boxa_Anzusetzen2010_01", "41,00"},
      {"boxa_AGAnteil2005_01", "7.254,00"}, {"boxa_AGAnteil2010_01", "7.254,20"}},
     {},
     {}},
    {"advantage over the old rule without the health and care part",
     [](auto& in) {
         // GuenstVorteil only switches the line on; the amount is worked out anew. The old rule
         // gives 1000 + 2000 + 999.2 = 3999.2, in whole euros 4000, and the health and care part
         // 299.5 counts as 300: 5000 - 4000 - 300 = 700. Without whole euros it would be 701,30.
         in.ek.GuenstVorteil = 1;
         in.ek.D_VAA = 5000;
         in.law.AbsetzbareVA2010 = 5000;
         in.law.VorwegAbzug2004O = 1000;
         in.law.GrundHoechst2004O = 2000;
         in.law.Haelftig2004O = 999.2;
         in.law.BEGVorteil = 299.5;
     },
     {{"boxa_GuenstVA_01", "5.000,00"},
      {"Laba_Vorteilzu2004_01", "(Vorteil zur alten Regelung 2004 (ohne BEG!)= 700,00 EUR) +)"}},
     {{"Laba_Vorteilzu2004_01", true}, {"Laba_Vorbeh_BEG", true}},
     {}},
    {"GuenstVorteil 0 hides the advantage line even with A - O - B above 0",
     [](auto& in) {
         // The difference would be 5000 - 4000 - 300 = 700, so GuenstVorteil alone must hide the
         // line. The text is not set either, which is why the label also stands under untouched.
         in.ek.GuenstVorteil = 0;
         in.law.AbsetzbareVA2010 = 5000;
         in.law.VorwegAbzug2004O = 4000;
         in.law.BEGVorteil = 300;
     },
     {},
     {{"Laba_Vorteilzu2004_01", false}, {"Laba_Vorbeh_BEG", false}},
     {"Laba_Vorteilzu2004_01"}},
    {"A - O - B = 0 hides both",
     [](auto& in) {
         // The reverse of the case before: GuenstVorteil is above 0, but 4300 - 4000 - 300 leaves
         // exactly 0. The limit is strict, so zero does not show the line.
         in.ek.GuenstVorteil = 250;
         in.law.AbsetzbareVA2010 = 4300;
         in.law.VorwegAbzug2004O = 4000;
         in.law.BEGVorteil = 300;
     },
     {},
     {{"Laba_Vorteilzu2004_01", false}, {"Laba_Vorbeh_BEG", false}},
     {"Laba_Vorteilzu2004_01"}},
    {"lump sum, allowance and taxable income; the hint also with no room left",
     [](auto& in) {
         // No allowance is set here: its cell is still filled with 0,00, but the label, the cell
         // and the unit are hidden together.
         in.ek.D_SozEKGes = 80000;
         in.ek.D_SonstEK = 1234.5;
         in.ek.D_Werbkost = 1000;
         in.ek.D_SondPausch = 36;
         in.ek.D_ZVE = 72265;
         in.ek.D_ZVERed = 72265;
         // With nothing left to pay in, the hint is still written, with 0,00 as the contribution
         // and D_ZVERed as the income reached, here the same as D_ZVE.
         in.law.Offen2010 = 0;
     },
     {{"boxa_GesEK_01", "80.000,00"}, {"boxa_SonstEK_01", "1.234,50"}, {"boxa_PauschWerb_01", "1.000,00"},
      {"boxa_SonderPausch_01", "36,00"}, {"boxa_Freibet_01", "0,00"}, {"boxa_ZVE_01", "72.265,00"},
      {"Laba_HinwMaxBtg_01", "Das zu versteuernde Einkommen kann durch einen Maximalbeitrag zur Basisrente in Höhe "
                             "von 0,00 Euro bis auf 72.265,00 Euro gesenkt werden."}},
     {{"Labv_Freibet_01", false}, {"boxa_Freibet_01", false}, {"Labn_Freibet_01", false}},
     {}},
    {"an allowance shows its row",
     [](auto& in) { in.Rewe_Freib_01 = 1200; },
     {{"boxa_Freibet_01", "1.200,00"}},
     {{"Labv_Freibet_01", true}, {"boxa_Freibet_01", true}, {"Labn_Freibet_01", true}},
     {}},
    {"law status 2017 names the law year in the head, footnote and disclaimer",
     [](auto& in) { in.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2017"); },
     {{"boxa_EStGNeu_01", "EStG 2017"},
      {"Laba_Endalter_01", "Eigenbeiträge Arbeitslosen-, Kranken- und Pflegeversicherung (EStG 2017: nur "
                           "Basisbeiträge KV/PV). Bei EStG 2004 zusätzlich Eigenaufwendungen für die Altersversorgung "
                           "(inkl. Morvik)."},
      {"Laba_Vorbeh_04", "Steuerliche Betrachtung nach Stand 01.01.2017 unter Grundlage Ihrer Angaben (s. Blatt "
                         "'Ihre Daten')"},
      {"Laba_AnsetzenProzent_01", "Anzusetzen sind 2018: 86,00%"}},
     {},
     {}},
    {"the current year and its deductible share",
     [](auto& in) {
         // Both values change together, as the line names the year and the share side by side; the
         // text must take each from the inputs and not from the law status, which stays at 2018.
         in.year = 2019;
         in.law.AnsetzProzent = 0.88;
     },
     {{"Laba_AnsetzenProzent_01", "Anzusetzen sind 2019: 88,00%"}},
     {},
     {}},
};

// Every case starts from its own steuErgBase(), so no value carries over from one row to the next
// and the order of the rows does not matter. c.what names the failing row in the output.
TEST(SchnellErgSteuErgFill, Cases)
{
    for (const SteuErgCase& c : steuErgCases) {
        SchnellErgSteuErgInputs in = steuErgBase();
        c.set(in);
        const PageFill f = fillSchnellErgSteuErg(in);
        for (const auto& [name, text] : c.texts)
            EXPECT_EQ(f.text(QString::fromLatin1(name)), QString::fromUtf8(text)) << c.what << ": " << name;
        // Comparing with an optional keeps "not set" apart from "hidden": a control whose
        // visibility the fill never sets fails even where false is expected.
        for (const auto& [name, shown] : c.shown)
            EXPECT_EQ(f.visible(QString::fromLatin1(name)), std::optional<bool>(shown)) << c.what << ": " << name;
        for (const char* name : c.untouched) {
            const auto it = f.controls.find(QString::fromLatin1(name));
            // An entry without a text is accepted as well, since the fill may hide a control and
            // still leave its text alone.
            EXPECT_TRUE(it == f.controls.end() || !it->second.text) << c.what << ": " << name;
        }
    }
}

// ---- page 03: the fill ---------------------------------------------------------------

SchnellErgAltEinkInputs altEinkBase()
{
    // The whole column follows from these values: 10000 * 0.86 = 8600, less the employer share of
    // 5000 = 3600, times the top rate 0.42 = 1512. The first case expects exactly this chain.
    SchnellErgAltEinkInputs in;
    in.Rewe_GRV_01 = 10000;
    in.AnsetzProzent = 0.86;
    in.AGAnteil2010 = 5000;
    in.Rewe_SpSteuer_01 = 0.42;
    in.year = 2018;
    return in;
}

// Has no lists for visibility or untouched names, as the cases for this page check texts only; the
// number of controls is checked in the test itself.
struct AltEinkCase {
    const char* what;
    std::function<void(SchnellErgAltEinkInputs&)> set;
    std::vector<std::pair<const char*, const char*>> texts;
};

// In the second case the employer share is larger than the product: 8600 - 9000 = -400, and the
// saving follows it below zero, -400 * 0.42 = -168. Both cells must show the minus sign.
const AltEinkCase altEinkCases[] = {
    {"the column of one year",
     [](auto&) {},
     {{"boxe_GRVBtg_01", "10.000,00"}, {"boxe_AltEinkGProz_01", "86,00"}, {"boxe_ZWSumme_01", "8.600,00"},
      {"boxe_AGGRVbtg_01", "5.000,00"}, {"boxe_Absetz_01", "3.600,00"},
      {"Laba_Invest_01", "ergibt bei einem Spitzensteuersatz von 42,00% die"}, {"boxe_StSpar_01", "1.512,00"},
      {"Labv_AbsetzNeu_01", "Absetzbarer Betrag 2018"},
      {"Labv_AltEinkGProz", "multipliziert mit dem absetzbaren Prozentsatz 2018"},
      {"Labv_StSpar_01", "zu investierende Steuerersparnis 2018"}}},
    {"the employer share is not floored",
     [](auto& in) { in.AGAnteil2010 = 9000; },
     {{"boxe_Absetz_01", "-400,00"}, {"boxe_StSpar_01", "-168,00"}}},
    {"all five contributions, in their order, unrounded into the product",
     [](auto& in) {
         // The five contributions are all different from zero, so leaving one out changes the sum:
         // 1000.004 + 2000 + 300 + 400 + 500 = 4200.004. Times 0.86 that is 3612.003, and half of
         // it is 1806, as nothing is taken off for the employer.
         in.Rewe_GRV_01 = 1000.004;
         in.Rewe_GRVG_01 = 2000;
         in.tempBasis = 300;
         in.Rewe_VWerk_01 = 400;
         in.Rewe_VWerkG_01 = 500;
         in.AGAnteil2010 = 0;
         in.Rewe_SpSteuer_01 = 0.5;
     },
     {{"boxe_GRVBtg_01", "4.200,00"}, {"boxe_ZWSumme_01", "3.612,00"}, {"boxe_StSpar_01", "1.806,00"}}},
    {"rounded twice, to cents",
     [](auto& in) {
         // The product 500.005 lies on half a cent and has to show as 500,01. The saving is then
         // 500.01 * 0.333 = 166.503, shown as 166,50.
         in.Rewe_GRV_01 = 1000.01;
         in.AnsetzProzent = 0.5;
         in.AGAnteil2010 = 0;
         in.Rewe_SpSteuer_01 = 0.333;
     },
     {{"boxe_ZWSumme_01", "500,01"}, {"boxe_StSpar_01", "166,50"}}},
    {"nothing paid: zeros, the share still shown",
     [](auto& in) {
         in.Rewe_GRV_01 = 0;
         in.AGAnteil2010 = 0;
     },
     {{"boxe_GRVBtg_01", "0,00"}, {"boxe_AltEinkGProz_01", "86,00"}, {"boxe_StSpar_01", "0,00"}}},
    {"no top rate",
     [](auto& in) { in.Rewe_SpSteuer_01 = 0; },
     {{"Laba_Invest_01", "ergibt bei einem Spitzensteuersatz von 0,00% die"}, {"boxe_StSpar_01", "0,00"}}},
    {"every year beside a share or an amount is the current year's",
     [](auto& in) { in.year = 2027; },
     {{"Labv_AbsetzNeu_01", "Absetzbarer Betrag 2027"},
      {"Labv_AltEinkGProz", "multipliziert mit dem absetzbaren Prozentsatz 2027"},
      {"Labv_StSpar_01", "zu investierende Steuerersparnis 2027"}}},
};

TEST(SchnellErgAltEinkFill, Cases)
{
    for (const AltEinkCase& c : altEinkCases) {
        SchnellErgAltEinkInputs in = altEinkBase();
        c.set(in);
        const PageFill f = fillSchnellErgAltEink(in);
        // The ten controls are those listed in the first case. The fill has to set all of them and
        // no others whatever the inputs are, so this number must change together with the page's
        // fill.
        EXPECT_EQ(f.controls.size(), 10u) << c.what;
        for (const auto& [name, text] : c.texts)
            EXPECT_EQ(f.text(QString::fromLatin1(name)), QString::fromUtf8(text)) << c.what << ": " << name;
    }
}

// ---- the pages -------------------------------------------------------------------------

// A realistic client's current year, as the calculation leaves it.
void realisticYear()
{
    // Fills the globals that UpdateNow reads. The minimum rule is not set here, and the PDF test
    // counts on it being off until it switches it on itself. A test that needs other values must
    // set them after this call.
    Variablen.Rewe_StandBer_01 = QStringLiteral("Stand 01.01.2018");
    Variablen.Rewe_VersBeg_01 = QDate(2018, 3, 1);
    Variablen.Rewe_Freib_01 = 1200;
    Variablen.Rewe_GRV_01 = 14508;
    Variablen.Rewe_SpSteuer_01 = 0.42;
    ZelvBASIS::D_SozEKGes = 78000;
    ZelvBASIS::D_SonstEK = 2500;
    ZelvBASIS::D_Werbkost = 1000;
    ZelvBASIS::D_SondPausch = 36;
    // Agrees with the 2010 column: 6803.4 + 5222.88 = 12026.28, rounded up to 12027. The PDF test
    // looks for this amount, so change these values together.
    ZelvBASIS::D_VAA = 12027;
    ZelvBASIS::D_ZVE = 72265;
    ZelvBASIS::D_ZVERed = 55105;
    ZelvBASIS::GuenstVorteil = 1800;
    ZelvBASIS::SonstVA2004 = 11640;
    ZelvBASIS::VorwegAbzug2004 = 0;
    ZelvBASIS::GrundHoechst2004 = 1334;
    ZelvBASIS::Haelftig2004 = 667;
    ZelvBASIS::VorwegAbzug2004O = 0;
    ZelvBASIS::GrundHoechst2004O = 1334;
    ZelvBASIS::Haelftig2004O = 667;
    ZelvBASIS::SonstVA2005 = 9231.6;
    ZelvBASIS::AbsetzbareVA2005 = 1500;
    ZelvBASIS::AnteilVersorg2005 = 14508;
    ZelvBASIS::Beitragssumme2005 = 14508;
    ZelvBASIS::BSummeMin2005 = 14508;
    ZelvBASIS::Anzusetzen2005 = 12476.88;
    ZelvBASIS::AGAnteil2005 = 7254;
    ZelvBASIS::Absetzbar2005 = 5222.88;
    ZelvBASIS::SonstVA2010 = 6803.4;
    ZelvBASIS::AbsetzbareVA2010 = 6803.4;
    ZelvBASIS::BEGVorteil = 3803.4;
    ZelvBASIS::AnteilVersorg2010 = 14508;
    ZelvBASIS::Beitragssumme2010 = 14508;
    ZelvBASIS::BSummeMin2010 = 14508;
    // 14508 * 0.86 = 12476.88; less the employer share of 7254 this leaves the 5222.88 in
    // Absetzbar2010.
    ZelvBASIS::Anzusetzen2010 = 12476.88;
    ZelvBASIS::AGAnteil2010 = 7254;
    ZelvBASIS::Absetzbar2010 = 5222.88;
    ZelvBASIS::Offen2010 = 9204;
    ZelvBASIS::AnsetzProzent = 0.86;
    // Page number and page count for the footer; the tests expect pageFooter(2, 5) from them.
    Variablen.SeiteJahrAktuellNr = 2;
    Variablen.Seiten = 5;
}

// Adds to the main window fixture a fixed font and a way to list a page's elements by name.
class TaxPagesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The PDF tests compare font lines such as "font Arial 9", so the font has to be a known
        // one.
        Variablen.VSchriftart = QStringLiteral("Arial");
    }
    static QStringList names(const ResultPage& page)
    {
        // Keeps the order of elements(), which the form tests check by index. The element listed
        // first is also the one the PDF tests expect at the start of the drawing log.
        QStringList list;
        for (const PageElement& e : page.elements())
            list << e.name;
        return list;
    }
};

TEST_F(TaxPagesTest, SteuErgFormAndFramePlaces)
{
    auto* page = SchnellErgSteuErg();
    EXPECT_EQ(page->windowTitle(), "Schnellergebnis - Zelv Morvik - Vergleichen Sie");
    EXPECT_EQ(page->size(), QSize(559, 783));
    const QStringList list = names(*page);
    // An ASSERT, because the positions checked below, such as mid(123) for the last two elements,
    // only make sense with the full list.
    ASSERT_EQ(list.size(), 125);
    EXPECT_EQ(list.first(), "Laba_Vorbeh_04");
    EXPECT_EQ(list.mid(1, 3), (QStringList{"PushButton1", "PushButton2", "PushButton3"}));
    EXPECT_EQ(list.indexOf("Version"), 6);
    EXPECT_EQ(list.indexOf("Rect_Einphase2_01"), 33);
    EXPECT_EQ(list.mid(123), (QStringList{"Comm_Nseite_011", "Logo"}));
    EXPECT_EQ(page->Comm_Nseite_011->geometry(), QRect(20, 14, 80, 20));
    EXPECT_EQ(page->PushButton3->geometry(), QRect(139, 14, 80, 20));
    EXPECT_EQ(page->weiterButton->geometry(), QRect(256, 14, 80, 20));
    EXPECT_EQ(page->PushButton1->geometry(), QRect(98, 35, 80, 20));
    // isVisibleTo asks whether the button would show if the page were shown. isVisible would be
    // false for every child as long as the page itself is not open.
    EXPECT_FALSE(page->PushButton1->isVisibleTo(page));
    EXPECT_FALSE(page->PushButton2->isVisibleTo(page));
    EXPECT_EQ(page->Logo->geometry(), QRect(349, 5, 205, 60));
    // These labels are printed 20 lower than they stand on screen; the PDF test passes the same 20
    // to printedBlock.
    for (const char* name : {"Laba_Vorbeh_04", "Laba_HinwMaxBtg_01", "Laba_Vorbeh_BEG"})
        EXPECT_EQ(page->controls.find<XStaticText>(QString::fromLatin1(name))->delta, 20) << name;
    EXPECT_EQ(page->controls.find<XStaticText>(u"boxa_ZVE_01")->delta, 0);
}

TEST_F(TaxPagesTest, SteuErgUpdateNowFillsAndNumbersTheFooter)
{
    realisticYear();
    auto* page = SchnellErgSteuErg();
    page->UpdateNow();
    EXPECT_EQ(page->controls.find<QLabel>(u"boxa_ZVE_01")->text(), "72.265,00");
    EXPECT_EQ(page->controls.find<QLabel>(u"Laba_AnsetzenProzent_01")->text(), "Anzusetzen sind 2018: 86,00%");
    EXPECT_EQ(page->Version->text(), pageFooter(2, 5));
    // Minor and patch number are padded to two digits, 2.5.3 to 2.05.03, and numbers that already
    // have two stay as they are.
    EXPECT_EQ(pageFooter(2, 5, {2, 5, 3}), "Seite 2 von 5; Zelv Morvik! - Version 2.05.03 - " + maker());
    EXPECT_EQ(pageFooter(2, 5, {2, 10, 12}), "Seite 2 von 5; Zelv Morvik! - Version 2.10.12 - " + maker());

    // No contract start: the current year of today + 14 days.
    Variablen.Rewe_VersBeg_01 = QDate();
    // 20 December plus 14 days is 3 January 2027, so the year turns over. The share stays at 86 %,
    // as it comes from AnsetzProzent and not from the year.
    platform::Clock::setOverride(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    page->UpdateNow();
    EXPECT_EQ(page->controls.find<QLabel>(u"Laba_AnsetzenProzent_01")->text(), "Anzusetzen sind 2027: 86,00%");
}

// The row follows the allowance at every fill: a page a PDF output made while there was
// none shows the row in the next run once an allowance is entered.
TEST_F(TaxPagesTest, AllowanceRowFollowsEveryFill)
{
    realisticYear();
    Variablen.Rewe_Freib_01 = 0;
    Variablen.SeiteJahrAktuell = 1;
    RecordingPdfSink sink;
    PdfRender::renderRun(sink, *SchnellErgIhreDaten());  // makes page 02 and leaves it open
    // The keyword class is needed because the function of the same name hides the type. QPointer
    // goes null by itself once the page is destroyed, which the last check relies on.
    QPointer<class SchnellErgSteuErg> page = SchnellErgSteuErg();
    EXPECT_FALSE(page->controls.find(u"boxa_Freibet_01")->isVisibleTo(page));
    EXPECT_TRUE(sink.log.filter("Steuerlicher Freibetrag").isEmpty());

    Variablen.Rewe_Freib_01 = 1200;
    bool rowShown = false;
    QString amount;
    // The row has to be read in here, while the page is open, since the run destroys it before
    // Seitenansicht returns.
    modalAnswer = [&](QDialog* w) {
        // True only if the run opens the very instance the output left. With a new one rowShown
        // would stay false and the test would fail.
        if (w == page) {
            rowShown = page->controls.find(u"Labv_Freibet_01")->isVisibleTo(page)
                       && page->controls.find(u"Labn_Freibet_01")->isVisibleTo(page);
            amount = page->controls.find<QLabel>(u"boxa_Freibet_01")->text();
            page->PushButton3_Action();
        }
        return 0;
    };
    PageRun::Seitenansicht(2);
    // value(0) gives an empty string if no window was opened, so the check fails instead of
    // reading past the end.
    EXPECT_EQ(modalWindows.value(0), "SchnellErgSteuErg");
    EXPECT_TRUE(rowShown);
    EXPECT_EQ(amount, "1.200,00");
    EXPECT_TRUE(page.isNull()) << "the run closed the instance the output had left";
}

TEST_F(TaxPagesTest, SteuErgOnThePdfPage)
{
    realisticYear();
    auto* page = SchnellErgSteuErg();
    page->UpdateNow();
    const QStringList log = drawnPage(*page);
    // The note on the tax basis comes first and is set justified in the page's first colour.
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], "font Arial 9");
    QRectF note = printedBlock(*page, u"Laba_Vorbeh_04", {18, 29}, 20);
    note.setHeight(9);
    EXPECT_EQ(log[1], textRectLine(note)) << "one line of 9 on the screen's baseline, 20 lower";
    EXPECT_EQ(log[2], "text 3 Steuerliche Betrachtung nach Stand 01.01.2018 unter Grundlage Ihrer Angaben (s. Blatt "
                      "'Ihre Daten')");
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"Laba_HinwMaxBtg_01", {18, 29}, 20)))) << "with its delta";
    const qsizetype zve = log.indexOf("text 2 72.265,00");
    // Also catches a missing text, for which indexOf gives -1, before the three entries in front
    // of it are read.
    ASSERT_GE(zve, 3);
    EXPECT_EQ(log.mid(zve - 3, 3), (QStringList{"font Arial 11 bold", textRectLine(printedBlock(*page, u"boxa_ZVE_01")),
                                                 "color #000000"}));
    EXPECT_TRUE(log.contains("rect 38,238,520,264")) << "the panel as an outline";
    EXPECT_TRUE(log.contains("rect 448,273,1,229"));
    EXPECT_TRUE(log.contains(textRectLine(printedBlock(*page, u"Version", {18, 29}, 20)))) << "the footer";
    EXPECT_TRUE(log.contains("text 0 " + pageFooter(2, 5)));
    // The pixel size of the picture is left open; its place and printed size are fixed, and it
    // must be drawn exactly once.
    EXPECT_EQ(log.filter(QRegularExpression("^picture \\d+x\\d+ at 425,5,133,74$")).size(), 1);
    const qsizetype best = log.indexOf("text 0 12.027,00");
    ASSERT_GT(best, 0) << log.join('\n').toStdString();
    EXPECT_EQ(log[best - 1], "color #094d2b");
    // Hidden labels leave no trace: the hidden note, the hidden head and, without the
    // minimum rule, the five lower cells of the 2004 column with their units.
    EXPECT_TRUE(log.filter("11.640 EUR Vorsorgeaufwendungen").isEmpty());
    EXPECT_TRUE(log.filter("Basisrente - Steuerliche Darstellung").isEmpty());
    // The cells are looked up by the place they would be printed at, because their text is not
    // filled while they are hidden and would prove nothing.
    for (const char* row : {"VorhBtg", "BtgSumme", "MinBSum", "Anzusetzen", "Abzugsfaehig"})
        for (const char* kind : {"boxa_", "Labn_"}) {
            const QString cell = QString::fromLatin1(kind) + QString::fromLatin1(row) + QStringLiteral("2004_01");
            EXPECT_FALSE(log.contains(textRectLine(printedBlock(*page, cell)))) << cell.toStdString();
        }
    // With the minimum rule they are drawn.
    ZelvBASIS::Mindestregelung = true;
    // The rule only takes effect with a new fill, so UpdateNow has to come between setting it and
    // drawing. The 2006 amounts are not set here, hence only the place is checked.
    page->UpdateNow();
    EXPECT_TRUE(drawnPage(*page).contains(textRectLine(printedBlock(*page, u"boxa_VorhBtg2004_01"))));
}

TEST_F(TaxPagesTest, SteuErgScreenshots)
{
    realisticYear();
    auto* page = SchnellErgSteuErg();
    page->UpdateNow();
    saveScreenshot(page, QStringLiteral("SchnellErgSteuErg"));
    EXPECT_TRUE(rasterisePdfPage(*page, QStringLiteral("SchnellErgSteuErg")));
}

TEST_F(TaxPagesTest, AltEinkFormPdfAndFooter)
{
    realisticYear();
    // Set after realisticYear, which would overwrite them with 7254 and 14508. With 86 % and 42 %
    // they give the 1.512,00 of the first table case.
    ZelvBASIS::AGAnteil2010 = 5000;
    Variablen.Rewe_GRV_01 = 10000;
    auto* page = SchnellErgAltEink();
    EXPECT_EQ(page->windowTitle(), "Schnellergebnis - Vorteil Alterseinkünftegesetz");
    const QStringList list = names(*page);
    ASSERT_EQ(list.size(), 35);
    EXPECT_EQ(list.mid(0, 9), (QStringList{"Laba_AnschrText_01", "Labt_ErsparRe_01", "PushButton3", "StaticText88",
                                           "Version", "Comm_Nseite_01", "PushButton1", "PushButton2", "Logo"}));
    EXPECT_EQ(list.mid(32), (QStringList{"Comm_Nseite_011", "Rectangle1", "Rectangle2"}));
    EXPECT_EQ(page->PushButton3->geometry(), QRect(134, 14, 80, 20));
    EXPECT_EQ(page->Logo->geometry(), QRect(346, 14, 205, 60));
    EXPECT_EQ(page->dateLabel->geometry(), QRect(439, 750, 100, 20));
    const QString text = page->controls.find<QLabel>(u"Laba_AnschrText_01")->text();
    // Three blank lines take two breaks each and the fourth paragraph only one: 3 * 2 + 1 = 7.
    EXPECT_EQ(text.count(u'\n'), 7) << "blank lines between the paragraphs, one break before the fourth";
    EXPECT_TRUE(text.contains("auszugleichen, wurde gleichzeitig eine steuerliche Förderung beschlossen.\nSeit dem"));

    page->UpdateNow();
    EXPECT_EQ(page->controls.find<QLabel>(u"boxe_StSpar_01")->text(), "1.512,00");
    EXPECT_EQ(page->Version->text(), "Zelv Morvik! - Version " + versionPart(programVersion) + " - " + maker());
    // Unlike page 02, this page has no page number in its footer, although the page number and
    // count are set; the PDF is checked for the same below.
    EXPECT_FALSE(page->Version->text().contains("Seite "));

    const QStringList log = drawnPage(*page);
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log[0], "font Arial 12");
    QRectF body = printedBlock(*page, u"Laba_AnschrText_01");
    // 18 lines at font size 12 make a block 216 high; a different line break in the text would
    // change this number.
    body.setHeight(18 * 12);
    EXPECT_EQ(log[1], textRectLine(body)) << "from the screen's first line, 18 lines one size apart";
    EXPECT_TRUE(log[2].startsWith("text 3 Aufgrund eines Urteils des Bundesverfassungsgerichts"));
    EXPECT_TRUE(log.contains("text 0 " + versionLine()));
    EXPECT_TRUE(log.filter(QRegularExpression("Seite \\d")).isEmpty());
    EXPECT_TRUE(log.contains("rect 53,674,493,1"));

    saveScreenshot(page, QStringLiteral("SchnellErgAltEink"));
    EXPECT_TRUE(rasterisePdfPage(*page, QStringLiteral("SchnellErgAltEink")));
}

TEST_F(TaxPagesTest, AltEinkWithoutContractStartTakesTheYearAfterToday)
{
    realisticYear();
    Variablen.Rewe_VersBeg_01 = QDate();
    // As on page 02, the date taken is 14 days after today, 3 January 2027, so the label must not
    // say 2026.
    platform::Clock::setOverride(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    auto* page = SchnellErgAltEink();
    page->UpdateNow();
    EXPECT_EQ(page->controls.find<QLabel>(u"Labv_StSpar_01")->text(), "zu investierende Steuerersparnis 2027");
}

}  // namespace
