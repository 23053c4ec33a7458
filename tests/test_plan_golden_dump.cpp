// Bit-identity net for the whole recalculation: a set of varied cases runs through ZelvEK
// and ZelvMorvik, and every cell of the year table and every result member the windows
// read must equal, bit for bit, the values recorded in tests/data/plan_golden_dump.txt
// (one "key value" line each, %.17g; a value of +0.0 is left out of the file).
//
// To record anew (only when a result is meant to change), in the build folder:
//   ZELV_GOLDEN_RECORD=1 ./zelv_tests --gtest_filter='PlanGoldenDump.*'
// writes golden/plan_golden_dump.txt there; review the difference and copy it over the one
// in tests/data by hand, so the commit shows exactly which values moved.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QtGlobal>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "platform/Database.h"
#include "social/SozBeitrag.h"
#include "social/SozVers.h"
#include "social/Tarife.h"
#include "state/FormChoices.h"
#include "support/PlanFall.h"
#include "support/VorsorgeLaufPruefen.h"
#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

using namespace ZelvBASIS;

namespace {

// The macro must expand to a string literal, since it is joined to the file name by literal
// concatenation at compile time.
const char* const kDatei = ZELV_TEST_DATA_DIR "/plan_golden_dump.txt";
const char* const kAufnahme = ZELV_TEST_OUTPUT_DIR "/golden/plan_golden_dump.txt";

using Werte = std::vector<std::pair<std::string, double>>;

// Appends named values to a list it only refers to, so the list must outlive it. Each key is the
// current prefix, a slash and the name: prefix "F0EK" and name "D_ZVE" give "F0EK/D_ZVE".
class Sammler {
public:
    explicit Sammler(Werte& w) : werte(w) {}
    // Stays in force until the next call. It has to be set before each collection, or two steps
    // would write the same keys.
    void praefix(std::string p) { vorn = std::move(p); }
    void operator()(const char* name, double x) { werte.emplace_back(vorn + '/' + name, x); }

private:
    Werte& werte;
    std::string vorn;
};

// The key is the argument's source text, so renaming a variable changes its key: the new key is
// then compared with 0 and the recorded one counts as not produced. The cast brings flags and
// whole numbers into the same list as amounts. Expects a Sammler named s in scope.
#define ZELV_DUMP(x) s(#x, double(x))

// Everything the calculation leaves that a window or a later run reads.
void sammeln(Sammler& s)
{
    // Keys are row and column numbers, such as "3_0" for the first column of the fourth row, so a
    // column inserted into the table shifts the keys of all columns behind it. The key text is a
    // temporary that lives until the call has copied it.
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c)
            s((std::to_string(r) + "_" + std::to_string(c)).c_str(), MorvikVerlauf(r, c));

    // A name added to this list brings a new key to every collected step, and the test fails
    // wherever its value is not +0.0 until a new recording is in place. A name taken out leaves
    // recorded keys without a match, which the count at the end of the test reports.
    ZELV_DUMP(Pot_Beitrag);
    ZELV_DUMP(BeitragsSumPot);
    ZELV_DUMP(FoerderungPot);
    ZELV_DUMP(Dyn_BeitragErst);
    ZELV_DUMP(Dyn_BeitragLetzt);
    ZELV_DUMP(BeitragsSumDyn);
    ZELV_DUMP(FoerderungDyn);
    ZELV_DUMP(DynSatz);
    ZELV_DUMP(Dyn_DynSatz);
    ZELV_DUMP(Ind_Beitrag_Erst);
    ZELV_DUMP(Ind_Beitrag_letzt);
    ZELV_DUMP(BeitragsSumInd);
    ZELV_DUMP(FoerderungInd);
    ZELV_DUMP(AnzMonateBasisNeu);
    ZELV_DUMP(HilfsZVE);
    ZELV_DUMP(Maxsumme);

    // ZelvEK.
    ZELV_DUMP(D_SozEKGes);
    ZELV_DUMP(D_SonstEK);
    ZELV_DUMP(D_PauschWerb);
    ZELV_DUMP(D_Werbkost);
    ZELV_DUMP(D_VAA);
    ZELV_DUMP(D_SondPausch);
    ZELV_DUMP(D_Freibetrag);
    ZELV_DUMP(D_ZVE);
    ZELV_DUMP(D_ZVERed);
    ZELV_DUMP(beamtet_1);
    ZELV_DUMP(beamtet_2);
    ZELV_DUMP(Altein);
    ZELV_DUMP(GuenstVorteil);
    ZELV_DUMP(VAAkt);
    ZELV_DUMP(VAA);
    ZELV_DUMP(LetztVAA);
    ZELV_DUMP(AktSteuerVorteil);
    ZELV_DUMP(SonstVA2004);
    ZELV_DUMP(SonstVa2006);

    // Income tax.
    ZELV_DUMP(EK_Hilf);
    ZELV_DUMP(EK_Hilf2);
    ZELV_DUMP(EK_Hilf3);
    ZELV_DUMP(EK_Hilf4);
    ZELV_DUMP(EK_Steuer);
    ZELV_DUMP(EK_Steuer2);
    ZELV_DUMP(EK_Steuer3);
    ZELV_DUMP(EK_Steuer4);
    ZELV_DUMP(EK_Y);
    ZELV_DUMP(EK_Z);
    ZELV_DUMP(EK_Y2);
    ZELV_DUMP(EK_Z2);
    ZELV_DUMP(Kinderfreibetrag);
    ZELV_DUMP(SoliMin);
    ZELV_DUMP(Soli);
    ZELV_DUMP(KiSt);
    ZELV_DUMP(Gesamtsteuer);
    ZELV_DUMP(DurchschnittsStSatz);
    ZELV_DUMP(Soli2);
    ZELV_DUMP(KiSt2);
    ZELV_DUMP(Gesamtsteuer2);
    ZELV_DUMP(D_Gesamtsteuer);
    ZELV_DUMP(D_Gesamtsteuer2);
    ZELV_DUMP(SpitzSteuerSatz);
    ZELV_DUMP(HMind2);

    // Best-of comparison and the law versions.
    ZELV_DUMP(Erg2004Alt);
    ZELV_DUMP(Erg2004Neu);
    ZELV_DUMP(Absetzbar2004);
    ZELV_DUMP(Erg2005);
    ZELV_DUMP(Erg2010);
    ZELV_DUMP(Ergallg);
    ZELV_DUMP(Mindestregelung);
    ZELV_DUMP(HMind);
    ZELV_DUMP(MonEK);
    ZELV_DUMP(HJ1Ges_GRV_AN);
    ZELV_DUMP(HJ2Ges_GRV_AN);
    ZELV_DUMP(HJ1Ges_GRV_AG);
    ZELV_DUMP(HJ2Ges_GRV_AG);
    ZELV_DUMP(HJ1KVPV_AN);
    ZELV_DUMP(HJ2KVPV_AN);
    ZELV_DUMP(HJ1AV_AN);
    ZELV_DUMP(HJ2AV_AN);
    ZELV_DUMP(HJ1Ges_GRVG_AN);
    ZELV_DUMP(HJ1Ges_GRVG_AG);
    ZELV_DUMP(HJ1KVPVG_AN);
    ZELV_DUMP(HJ1AVG_AN);
    ZELV_DUMP(HJ2Ges_GRVG_AN);
    ZELV_DUMP(HJ2Ges_GRVG_AG);
    ZELV_DUMP(HJ2KVPVG_AN);
    ZELV_DUMP(HJ2AVG_AN);
    ZELV_DUMP(FiktSVGes);
    ZELV_DUMP(Verbleib2004O);
    ZELV_DUMP(Verbleib2004);
    ZELV_DUMP(Verbleib2006);
    ZELV_DUMP(Verbleib2005);
    ZELV_DUMP(Verbleib2010);
    ZELV_DUMP(Verbleiballg);
    ZELV_DUMP(Vorsorge2004O);
    ZELV_DUMP(Vorsorge2004);
    ZELV_DUMP(Vorsorge2006);
    ZELV_DUMP(Vorsorge2005);
    ZELV_DUMP(Vorsorge2010);
    ZELV_DUMP(Vorsorgeallg);
    ZELV_DUMP(Vorweg);
    ZELV_DUMP(AndereVA);
    ZELV_DUMP(BEGVorteil);
    ZELV_DUMP(VorwegAbzug2004O);
    ZELV_DUMP(GrundHoechst2004O);
    ZELV_DUMP(Haelftig2004O);
    ZELV_DUMP(VorwegAbzug2004);
    ZELV_DUMP(GrundHoechst2004);
    ZELV_DUMP(Haelftig2004);
    ZELV_DUMP(VorhBtrg2004);
    ZELV_DUMP(Beitragssumme2004);
    ZELV_DUMP(BSummeMin2004);
    ZELV_DUMP(Anzusetzen2004);
    ZELV_DUMP(GrundHoechst2006);
    ZELV_DUMP(Haelftig2006);
    ZELV_DUMP(VorhBtrg2006);
    ZELV_DUMP(Beitragssumme2006);
    ZELV_DUMP(BSummeMin2006);
    ZELV_DUMP(Anzusetzen2006);
    ZELV_DUMP(Abzug2006);
    ZELV_DUMP(AnteilVersorg2005);
    ZELV_DUMP(VorhBtrg2005);
    ZELV_DUMP(Beitragssumme2005);
    ZELV_DUMP(BSummeMin2005);
    ZELV_DUMP(Anzusetzen2005);
    ZELV_DUMP(AGAnteil2005);
    ZELV_DUMP(Absetzbar2005);
    ZELV_DUMP(SonstVA2005);
    ZELV_DUMP(AbsetzbareVA2005);
    ZELV_DUMP(AnteilVersorg2010);
    ZELV_DUMP(VorhBtrg2010);
    ZELV_DUMP(Beitragssumme2010);
    ZELV_DUMP(BSummeMin2010);
    ZELV_DUMP(Anzusetzen2010);
    ZELV_DUMP(AGAnteil2010);
    ZELV_DUMP(Absetzbar2010);
    ZELV_DUMP(SonstVA2010);
    ZELV_DUMP(AbsetzbareVA2010);
    ZELV_DUMP(Offen2010);
    ZELV_DUMP(AnsetzProzent);

    // The last half-year contribution.
    ZELV_DUMP(BBG);
    ZELV_DUMP(BBGKV);
    ZELV_DUMP(FiktSV);
    ZELV_DUMP(B_AVAnteil);
    ZELV_DUMP(B_KVAnteil);
    ZELV_DUMP(B_PVAnteil);
    ZELV_DUMP(PVZusatz);

    // Values one calculation leaves for another.
    ZELV_DUMP(Variablen.tempBasis);
    ZELV_DUMP(Variablen.tempBL);
    ZELV_DUMP(Variablen.H_GRVBTG_AN);
    ZELV_DUMP(Variablen.H_GRVBTG_AG);
    ZELV_DUMP(Variablen.H_AVAN);
    ZELV_DUMP(Variablen.H_AVG1);
    ZELV_DUMP(Variablen.H_KVBTG);
    ZELV_DUMP(Variablen.H_PVBTG);
    ZELV_DUMP(Variablen.H_Vorweg);
    ZELV_DUMP(Variablen.Rewe_ZVE_01);
    ZELV_DUMP(Variablen.Rewe_VAAktuell_01);
    ZELV_DUMP(Variablen.Rewe_SpSteuer_01);
    ZELV_DUMP(Variablen.TestBetrachtLZ);
    ZELV_DUMP(Tarife::Mindestbeitrag);
}

#undef ZELV_DUMP

// One case: the inputs on top of the shared couple, optionally the built-in records in a
// "sv.db" (plus one record of a plan year), and a change for a second recalculation.
struct Fall {
    const char* name;
    // 0 stands for the default of 20 years. Cases that leave it at 0 set their own period through
    // beginn, except where the default is enough.
    int jahre;  // observation period of the shared couple
    // Runs after the shared couple is set up, so it only needs to name what differs. It changes a
    // copy of the form choices, which the caller puts back, but writes to Variablen and the year
    // table directly.
    std::function<void(FormChoices&)> einrichten;
    bool svDatenbank = false;
    // Empty means no second recalculation. Otherwise it works on the state the first one left,
    // without a reset, so values carried from one run into the next show up in the recording.
    std::function<void(FormChoices&)> danach = nullptr;
};

// The shared couple is made for two, so the second person's gross income is cleared as well. The
// kind of assessment is held twice, as a number and as a choice text, and both are changed
// together.
void einzeln(FormChoices& fc)
{
    Variablen.Rewe_Veranl_01 = 1;
    Variablen.Rewe_JBruttoG_01 = 0;
    fc.Comb_Veranl_01 = QStringLiteral("Grundtabelle");
}

// Derives the birth date and end age from the start, with the person born on 20 August, 40 years
// before the start year. Call it after the shared couple is set up, which would otherwise bring
// its own values.
void beginn(int jahr, int monat, int jahre)
{
    Variablen.Rewe_VersBeg_01 = QDate(jahr, monat, 1);
    Variablen.Rewe_Gebdat_01 = QDate(jahr - 40, 8, 20);
    // The period follows from the end age: about `jahre` years.
    Variablen.Rewe_Endalter_01 = 40 + jahre - (monat != 1 ? 1 : 0);
}

// The order is part of the recording: keys carry a case's position (F0, F1 and so on), and whether
// the position is even decides how the form choices are read during the run. Add new cases at the
// end; one put in between renumbers all that follow.
const std::vector<Fall>& faelle()
{
    static const std::vector<Fall> alle = {
        {"EhepaarNRW50", 50, [](FormChoices&) {}},
        {"EinzelnSachsenKirche2005", 0,
         [](FormChoices& fc) {
             einzeln(fc);
             beginn(2005, 3, 30);
             Variablen.Rewe_JBrutto_01 = 45000;
             fc.Comb_BLand_01 = QStringLiteral("Sachsen");
             fc.Comb_KiStpfl_01 = QStringLiteral("Ja");
             Variablen.Rewe_Kindfrei_01 = 1;
         }},
        {"EinzelnPrivatRegelbeitrag2010", 0,
         [](FormChoices& fc) {
             einzeln(fc);
             beginn(2010, 7, 25);
             // The way of paying is also held as number and text. The cases use 4 for quarterly, 2
             // for half-yearly, 1 for yearly and 0 for a single premium, each with the matching
             // text.
             Variablen.Rewe_ZW_01 = 4;
             fc.Comb_ZW_01 = QStringLiteral("vierteljährlich");
             Variablen.Rewe_JBrutto_01 = 90000;
             Variablen.Vore_SozPfl_01 = 1;
             fc.Comb_BerufsGr_01 = QStringLiteral("Selbständiger");
             // Upper case here and lower case in other cases, so that the recording also covers
             // how choice texts are matched when their letter case differs.
             fc.Comb_ArtKV_01 = QStringLiteral("PRIVAT");
             fc.Comb_ArtGRV_01 = QStringLiteral("regelbeitrag");
             Variablen.Rewe_KVPVBasis_01 = 4200;
             Variablen.Rewe_KVPVBtrG_01 = 6000;
             fc.Comb_BLand_01 = QStringLiteral("Bayern");
             fc.Comb_KiStpfl_01 = QStringLiteral("Ja");
         }},
        {"BeamterUndGGFBrandenburg2012", 0,
         [](FormChoices& fc) {
             beginn(2012, 1, 35);
             Variablen.Rewe_ZW_01 = 2;
             fc.Comb_ZW_01 = QStringLiteral("halbjährlich");
             Variablen.Rewe_JBrutto_01 = 65000;
             Variablen.Rewe_JBruttoG_01 = 80000;
             Variablen.Vore_SozPfl_01 = 1;
             Variablen.Vore_SozPflG_01 = 1;
             fc.Comb_BerufsGr_01 = QStringLiteral("Beamter");
             fc.Comb_BerufsGG_01 = QStringLiteral("SV-befr. GGF/Vorstand mit Zusage");
             fc.Comb_ArtKV_01 = QStringLiteral("privat");
             fc.Comb_ArtKVG_01 = QStringLiteral("privat");
             fc.Comb_ArtGRV_01 = QStringLiteral("kein Beitrag");
             fc.Comb_ArtGRVG_01 = QStringLiteral("kein Beitrag");
             Variablen.Rewe_KVPVBasis_01 = 3000;
             Variablen.Rewe_KVPVBtrG_01 = 3500;
             fc.Comb_BLand_01 = QStringLiteral("Brandenburg");
             fc.Comb_KiStpfl_01 = QStringLiteral("Ja");
             Variablen.Rewe_bestRRVers_01 = 1;  // existing contributions: existing provision
             Variablen.Rewe_BasisBtg_01 = 2400;
             Variablen.Rewe_BasisBtgG_01 = 1200;
         },
         false,
         [](FormChoices& fc) {
             fc.Comb_BLand_01 = QStringLiteral("Berlin");
             fc.Comb_BerufsGG_01 = QStringLiteral("Arbeitnehmer");
             fc.Comb_ArtKVG_01 = QStringLiteral("gesetzlich");
             fc.Comb_ArtGRVG_01 = QStringLiteral("Normalbeitrag");
             Variablen.Vore_SozPflG_01 = 0;
             Variablen.Rewe_JBrutto_01 = 70000;
             // Back to 0, so that no amount held here from the first run enters the second as a
             // given one. The case VorgegebenesZVEKurz is the one that sets an amount.
             Variablen.Rewe_ZVE_01 = 0;
         }},
        {"KorbeliaBestandImModellHessen2026", 0,
         [](FormChoices& fc) {
             beginn(2026, 4, 28);
             Variablen.Produktgeber = QStringLiteral("Korbelia");
             fc.Comb_Tarif_01 = QString();
             fc.Comb_BLand_01 = QStringLiteral("Hessen");
             fc.Comb_KiStpfl_01 = QStringLiteral("Ja");
             fc.Chec_PVKinder_01 = true;
             Variablen.Rewe_Kindfrei_01 = 2;
             Variablen.Rewe_KVZPro_01 = 1.3;
             Variablen.Rewe_KVZProG_01 = 0.9;
             Variablen.Rewe_bestRRVers_01 = 0;  // existing contributions: part of the model
             Variablen.Rewe_BasisBtg_01 = 1800;
             Variablen.Rewe_BasisBtgG_01 = 600;
             Variablen.LetztJahrBtg = false;
         }},
        {"EinmalbeitragThueringen2008", 0,
         [](FormChoices& fc) {
             einzeln(fc);
             beginn(2008, 1, 20);
             Variablen.Rewe_ZW_01 = 0;
             fc.Comb_ZW_01 = QStringLiteral("Einmalbeitrag");
             // With a single premium the whole amount goes in here and the running contribution is
             // 0.
             Variablen.Rewe_IndEB_01 = 20000;
             Variablen.Rewe_IndBtr_01 = 0;
             Variablen.Rewe_JBrutto_01 = 55000;
             Variablen.Rewe_bestRRVers_01 = 2;  // existing contributions: not counted
             Variablen.Rewe_BasisBtg_01 = 1000;
             fc.Comb_BLand_01 = QStringLiteral("Thüringen");
         }},
        {"OhneAltEinkG2020", 0,
         [](FormChoices& fc) {
             beginn(2020, 1, 40);
             fc.Comb_AltEink_01 = QStringLiteral("Nein");
             fc.Comb_Veranl_01 = QStringLiteral("splitting");
             fc.Comb_BLand_01 = QStringLiteral("Sachsen-Anhalt");
         }},
        {"SVDatenbank2015HalbeRegelUndHoechst", 0,
         [](FormChoices& fc) {
             beginn(2015, 10, 20);
             Variablen.Vore_SozPfl_01 = 1;
             Variablen.Vore_SozPflG_01 = 1;
             fc.Comb_BerufsGr_01 = QStringLiteral("Selbständiger");
             fc.Comb_BerufsGG_01 = QStringLiteral("Selbständiger");
             fc.Comb_ArtGRV_01 = QStringLiteral("1/2 Regelbeitrag");
             fc.Comb_ArtGRVG_01 = QStringLiteral("Höchstbeitrag");
             fc.Comb_BLand_01 = QStringLiteral("sachsen");
             Variablen.Rewe_KVZPro_01 = 0.9;
         },
         true},
        {"SVDatenbankNormalMindest2016", 0,
         [](FormChoices& fc) {
             beginn(2016, 1, 22);
             fc.Comb_ArtGRVG_01 = QStringLiteral("Mindestbeitrag");
             Variablen.Vore_SozPflG_01 = 1;
             fc.Comb_BLand_01 = QStringLiteral("Mecklenburg-Vorpommern");
             Variablen.Rewe_VWerk_01 = 1200;
             Variablen.Rewe_VWerkG_01 = 800;
             Variablen.Rewe_SonsVors_01 = 700;
         },
         true,
         [](FormChoices& fc) {
             fc.Comb_BLand_01 = QStringLiteral("Niedersachsen");
             fc.Comb_ArtGRVG_01 = QStringLiteral("Normalbeitrag");
             Variablen.Vore_SozPflG_01 = 0;
             Variablen.Rewe_ZVE_01 = 0;
         }},
        {"IndividuellMitExtras2024", 0,
         [](FormChoices& fc) {
             beginn(2024, 9, 18);
             Variablen.Rewe_ZW_01 = 1;
             fc.Comb_ZW_01 = QStringLiteral("jährlich");
             Variablen.Rewe_IndBtr_01 = 2400;
             Variablen.Rewe_BtrDyn_01 = 0.05;
             Variablen.Rewe_IndEB_01 = 5000;
             Variablen.vore_Ebtg[1] = 1500;
             Variablen.Rewe_Hinzu_01 = 3000;
             Variablen.Rewe_SonstEK_01 = 2500;
             Variablen.Rewe_Freib_01 = 600;
             Variablen.Rewe_StbAV_01 = 400;
             // This input is text in the form, written the German way with a dot for thousands and
             // a comma for decimals, so the case also runs through its conversion to a number.
             fc.boxe_Werbkost_01 = QStringLiteral("2.345,67");
             // Some columns of the year table are inputs as well as results, so these entries must
             // be made after the reset and before the calculation. Rows count from 0: with the
             // start in 2024, row 3 is 2027 and row 17 is 2041, the year in which the end age of
             // 40 + 18 - 1 = 57 is reached.
             MorvikVerlauf(3, Col::IndExtraPayment) = 2000;
             // The mark belongs to the year whose saving is held back: set in row 5, it keeps that
             // year's saving from being paid in again in row 6.
             MorvikVerlauf(5, Col::IndNoReinvest) = 1;
             MorvikVerlauf(17, Col::IndExtraPayment) = 750;
             Variablen.LetztJahrBtg = false;
         }},
        {"VorgegebenesZVEKurz", 0,
         [](FormChoices& fc) {
             beginn(2027, 1, 1);
             Variablen.Rewe_ZVE_01 = 61234.56;
             fc.Comb_KiStpfl_01 = QStringLiteral("Ja");
             fc.Comb_BLand_01 = QStringLiteral("Baden-Württemberg");
         }},
        {"ZeitraumUeberTabelle", 0, [](FormChoices&) { beginn(2027, 1, 60); }},
    };
    return alle;
}

// A few direct comparisons and contributions through the argument-list forms, with
// choice texts in other letter cases.
void direkteAufrufe(Sammler& s)
{
    // The caller has just reset all state, so the shared values these calls are to run with are
    // set here. They are set once, not per call: whatever one call changes is there for the next,
    // which makes the order of the calls part of the recording.
    Variablen.Rewe_KVZPro_01 = 1.1;
    Variablen.Rewe_KVZProG_01 = 1.7;
    Variablen.Rewe_Veranl_01 = 2;
    Variablen.Rewe_bestRRVers_01 = 1;
    Variablen.tempBasis = 900;
    Variablen.tempBL = 300;
    int i = 0;
    // Two times five calls, numbered 0 to 9. The flags follow from the number by remainders of 2,
    // 3, 4 and 5, so they change at different paces. Call 6 is the year 2009 with altein false:
    // the tests for 2 and 3 hold, those for 4 and 5 do not.
    for (const bool altein : {true, false})
        for (const double jahr : {2004.0, 2009.0, 2016.0, 2019.0, 2031.0}) {
            const double g = Guenstiger(i % 2 == 0, altein, i % 3 == 0, false, jahr, 7, 5, 58000, 31000, true,
                                        QStringLiteral("Gesetzlich"), QStringLiteral("PRIVAT"), 2000, 2600, 1500,
                                        500, 1000, 180, 200, 300, 250, 1200, 400, QStringLiteral("SPLITTING"),
                                        QStringLiteral("NORMALBEITRAG"), QStringLiteral("mindestbeitrag"), i % 4 == 0,
                                        i % 5 == 0, i % 2 == 1, QStringLiteral("sachsen-anhalt"), i % 2 == 0);
            // The number moves on only here, after the call, so the flags passed above and the key
            // come from the same number.
            s.praefix("G" + std::to_string(i++));
            s("ergebnis", g);
            sammeln(s);
        }
    i = 0;
    // Six kinds, four years and two months make 48 calls, S0 to S47. The month changes fastest, so
    // January calls have even numbers and take Sachsen, July calls odd ones and Bayern. For
    // example, "regelbeitrag" in July 2016 is 1 x 8 + 1 x 2 + 1 = S11. The last kind matches none
    // of the others.
    for (const char16_t* art : {u"Normalbeitrag", u"regelbeitrag", u"1/2 REGELBEITRAG", u"Mindestbeitrag",
                                u"höchstbeitrag", u"anders"})
        for (const double jahr : {2014.0, 2016.0, 2017.0, 2030.0})
            for (const double monat : {1.0, 7.0}) {
                const double r =
                    SozBeitrag(jahr, monat, QString::fromUtf16(art), 5300.5, i % 3 == 0 ? QStringLiteral("privat") : QStringLiteral("x"),
                               i % 2 == 0 ? QStringLiteral("Sachsen") : QStringLiteral("Bayern"), i % 4 != 0, i % 5 == 0, i % 2 == 1, 1234,
                               1.3);
                s.praefix("S" + std::to_string(i++));
                s("ergebnis", r);
                // Only the values of a single contribution are kept here, not the full set, so the
                // names are written out by hand.
                s("BBG", BBG);
                s("BBGKV", BBGKV);
                s("FiktSV", FiktSV);
                s("B_AVAnteil", B_AVAnteil);
                s("B_KVAnteil", B_KVAnteil);
                s("B_PVAnteil", B_PVAnteil);
                s("PVZusatz", PVZusatz);
            }
}

class PlanGoldenDump : public ZelvTest {
protected:
    // Runs every case and collects the values after each step.
    Werte alleWerte()
    {
        Werte werte;
        Sammler s(werte);
        int index = 0;
        // Taken before the first reset, which also clears the data folder's name: the path
        // would otherwise be "/sv.db", one file for every test process running at once.
        const QString svPfad = dataPath(QStringLiteral("sv.db"));
        for (const Fall& f : faelle()) {
            // Each case starts from the same state, whatever the one before it left. This must
            // come before the couple is set up, as it would wipe those inputs.
            platform::resetAllModuleState();
            platform::Database db;
            if (f.svDatenbank) {
                // The database cases share one file name, so records left by an earlier case or
                // run are removed before the built-in ones are added.
                QFile::remove(svPfad);
                // These checks are of the non-fatal kind because GoogleTest's fatal ones need a
                // function that returns nothing, and this one returns the values.
                EXPECT_TRUE(db.open(svPfad));
                // The calls below take no database argument, so the pointer is set before the
                // table is created and filled. It points to a local of this loop pass and has to
                // be cleared before the pass ends.
                SozVers::SVDB = &db;
                EXPECT_TRUE(SozVers::CreateTableSV());
                SozVers::AddDefaultSV();
                // A record of a plan year with amounts of its own.
                SV eigen = SozVers::GetSV2018_7();
                // Both database cases run past July 2030: the one from October 2015 reaches its
                // end age in 2034, the one from January 2016 in 2038. So each has years before and
                // after this record. Fields not set here keep the values of the record it was
                // copied from.
                eigen.Jahr = 2030;
                eigen.Monat = 7;
                eigen.Rentenversicherung_BBG_West = 7300;
                eigen.Rentenversicherung_BBG_Ost = 7100;
                eigen.Krankenversicherung_BBG = 5100;
                eigen.Rentenversicherung_Beitragsatz = 0.192;
                eigen.Pflegeversicherung_Beitragsatz = 0.034;
                eigen.Regelbeitrag = 7300.2;
                EXPECT_TRUE(SozVers::AddSVtoDatabase(eigen));
            }
            planfall::EhepaarBeideAngestellt(f.jahre > 0 ? f.jahre : 20);
            // A copy, taken after the couple is set up so that its choices are the starting point.
            // Changes take effect only once the copy is put back.
            FormChoices fc = formChoices();
            f.einrichten(fc);
            setFormChoices(fc);

            // The main window holds one reading of the form per recalculation; every other
            // case runs without, as a direct caller would.
            // Keys: case number and step ("d": the second recalculation).
            const std::string fallKey = "F" + std::to_string(index);
            // Three calculations in a fixed order, each collected right after it ran. Nothing is
            // reset between them, so each starts from what the previous one left. The second
            // recalculation of case 3 gives the prefixes "F3dEK", "F3dAlle" and "F3dInd".
            const auto rechnen = [&](const std::string& wann) {
                // Declared outside the condition so that the held choices last until the end of
                // this function and cover all three calculations. For odd case numbers it stays
                // empty.
                std::optional<FormChoicesFesthalten> halten;
                if (index % 2 == 0)
                    halten.emplace();
                ZelvEK();
                s.praefix(fallKey + wann + "EK");
                sammeln(s);
                ZelvMorvik(QStringLiteral("Alle"));
                s.praefix(fallKey + wann + "Alle");
                sammeln(s);
                // Collected in full again: results this run does not write still show what the
                // "Alle" run left, so a value it touches by mistake would stand out.
                ZelvMorvik(QStringLiteral("ind"));
                s.praefix(fallKey + wann + "Ind");
                sammeln(s);
            };
            rechnen("");
            if (f.danach) {
                // Read afresh, so the change builds on the choices as they stand after the first
                // recalculation.
                FormChoices fc2 = formChoices();
                f.danach(fc2);
                setFormChoices(fc2);
                rechnen("d");
            }
            // The database object is destroyed at the end of this loop pass; without this the
            // pointer would outlive it.
            SozVers::SVDB = nullptr;
            ++index;
        }
        // Keeps the direct calls independent of whichever case comes last in the list.
        platform::resetAllModuleState();
        direkteAufrufe(s);
        return werte;
    }
};

TEST_F(PlanGoldenDump, EveryCellAndResultIsBitIdenticalToTheRecording)
{
    // Every comparison of every case also proves that its run's cache still fits.
    const VorsorgeLaufPruefen pruefen;
    const Werte werte = alleWerte();

    // Any value of the variable counts, even "0"; only leaving it unset gives the comparison.
    if (qEnvironmentVariableIsSet("ZELV_GOLDEN_RECORD")) {
        // Opening a file for writing does not create its folder, so that is done first. An
        // existing folder is fine.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QString::fromUtf8(kAufnahme)).path()));
        FILE* out = std::fopen(kAufnahme, "w");
        ASSERT_NE(out, nullptr) << kAufnahme;
        // 17 significant digits are enough to read back exactly the same double. The zero test
        // looks at the bits, so -0.0 is written, as "-0", and keeps its sign on the way back.
        for (const auto& [name, x] : werte)
            if (std::bit_cast<quint64>(x) != 0)  // +0.0 is what an absent key stands for
                std::fprintf(out, "%s %.17g\n", name.c_str(), x);
        std::fclose(out);
        // Leaves the test here, so a recording run is reported as skipped and never as a passed
        // comparison.
        GTEST_SKIP() << "recorded " << werte.size() << " values to " << kAufnahme << "; compare with " << kDatei;
    }

    QFile datei(QString::fromUtf8(kDatei));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly | QIODevice::Text)) << kDatei;
    std::map<std::string, double> erwartet;
    QTextStream in(&datei);
    while (!in.atEnd()) {
        const QString zeile = in.readLine();
        // Splits at the last blank, as the value has none: "G0/ergebnis 0.5" gives the key
        // "G0/ergebnis" and 0.5. A line without a blank gives -1 and one without a key gives 0,
        // and both stop the test, as does an empty line.
        const qsizetype blank = zeile.lastIndexOf(u' ');
        ASSERT_GT(blank, 0) << zeile.toStdString();
        erwartet[zeile.left(blank).toStdString()] = std::strtod(zeile.mid(blank + 1).toLatin1().constData(), nullptr);
    }

    int abweichungen = 0;
    std::size_t gefunden = 0;
    for (const auto& [name, x] : werte) {
        const auto it = erwartet.find(name);
        // What a missing key stands for. The comparison is by bits, so a calculated -0.0 without
        // an entry counts as a deviation.
        double soll = 0;
        if (it != erwartet.end()) {
            soll = it->second;
            ++gefunden;
        }
        // Stricter than ==, which takes 0.0 and -0.0 as equal. NaN needs its own rule, as the text
        // form does not keep its exact bits: any NaN matches any other.
        const bool gleich =
            std::bit_cast<quint64>(x) == std::bit_cast<quint64>(soll) || (std::isnan(x) && std::isnan(soll));
        // The counter goes up for every deviation, but only the first 20 are printed, so one
        // change that moves thousands of cells stays readable. The full number appears in the
        // check after the loop.
        if (!gleich && ++abweichungen <= 20)
            ADD_FAILURE() << name << ": " << QString::number(x, 'g', 17).toStdString() << " statt "
                          << QString::number(soll, 'g', 17).toStdString();
    }
    EXPECT_EQ(abweichungen, 0);
    // The loop above sees only values that were calculated. This covers the other direction: a
    // recorded key that no longer turns up, for instance after a case was removed, leaves fewer
    // hits than entries.
    EXPECT_EQ(gefunden, erwartet.size()) << "the recording holds values no case produces";
}

}  // namespace
