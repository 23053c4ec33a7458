// The per-run cache of the deduction comparisons: a full recalculation with the check on
// gives the same results bit for bit, and a run whose fixed inputs change fails loudly.
#include <QFile>
#include <bit>
#include <functional>
#include <vector>

#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "platform/Database.h"
#include "social/SozVers.h"
#include "support/PlanFall.h"
#include "support/VorsorgeLaufPruefen.h"
#include "support/ZelvTest.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

using namespace ZelvBASIS;

namespace {

// Checks that values kept across the deduction comparisons of a run leave the results unchanged.
// One fixture recalculates whole plans with the check off and then on, and compares the year table
// and the headline figures. The other builds a VorsorgeLauf from one set of inputs, lets it work
// out 2027, then changes inputs, global state or a database record and expects either no exception
// or VorsorgeLaufFehler.
std::vector<quint64> alleZellen()
{
    // Cells are kept as raw bits because a comparison of doubles would take 0.0 and -0.0 as equal
    // and a NaN as different from itself.
    std::vector<quint64> z;
    for (int r = 0; r < YearTable::Rows; ++r)
        for (int c = 0; c < YearTable::Columns; ++c)
            z.push_back(std::bit_cast<quint64>(MorvikVerlauf(r, c)));
    for (const double x : {Pot_Beitrag, Dyn_BeitragErst, Dyn_BeitragLetzt, FoerderungPot, FoerderungDyn,
                           FoerderungInd, SpitzSteuerSatz, LetztVAA, AktSteuerVorteil, HilfsZVE})
        z.push_back(std::bit_cast<quint64>(x));
    return z;
}

class VorsorgeLaufTest : public ZelvTest {
protected:
    std::vector<quint64> neuberechnung(bool pruefen, const std::function<void(FormChoices&)>& einrichten)
    {
        platform::resetAllModuleState();
        planfall::EhepaarBeideAngestellt(50);
        FormChoices fc = formChoices();
        // This must follow the couple's set-up, so that the case's own values overwrite the
        // couple's. It edits Variablen directly but only a copy of the form choices, which
        // therefore has to be written back before ZelvEK reads it.
        einrichten(fc);
        setFormChoices(fc);
        setVorsorgeLaufPruefung(pruefen);
        ZelvEK();
        ZelvMorvik(QStringLiteral("Alle"));
        ZelvMorvik(QStringLiteral("Ind"));
        return alleZellen();
    }
    void TearDown() override
    {
        setVorsorgeLaufPruefung(vorher);
        ZelvTest::TearDown();
    }
    // Read when the fixture is constructed, before a test body touches the switch, so TearDown
    // puts back the value found.
    bool vorher = VorsorgeLaufPruefung();
};

TEST_F(VorsorgeLaufTest, FullRecalculationWithTheCheckOnIsBitIdentical)
{
    // The first case leaves the couple as set up. The others change form choices and Variablen
    // together, because the same fact can sit in both: "Grundtabelle" goes with a Rewe_Veranl_01
    // of 1.
    const std::function<void(FormChoices&)> faelle[] = {
        [](FormChoices&) {},
        [](FormChoices& fc) {
            fc.Comb_BLand_01 = QStringLiteral("Sachsen");
            fc.Comb_ArtKVG_01 = QStringLiteral("privat");
            fc.Comb_BerufsGG_01 = QStringLiteral("Beamter");
            Variablen.Rewe_KVPVBasis_01 = 3000;
            Variablen.Rewe_KVZPro_01 = 1.3;
            Variablen.Rewe_bestRRVers_01 = 1;
            Variablen.Rewe_BasisBtg_01 = 1200;
            Variablen.Rewe_VersBeg_01 = QDate(2016, 7, 1);
        },
        [](FormChoices& fc) {
            fc.Comb_AltEink_01 = QStringLiteral("Nein");
            fc.Comb_Veranl_01 = QStringLiteral("Grundtabelle");
            Variablen.Rewe_Veranl_01 = 1;
            Variablen.Rewe_JBruttoG_01 = 0;
        },
    };
    for (const auto& einrichten : faelle) {
        const std::vector<quint64> ohne = neuberechnung(false, einrichten);
        std::vector<quint64> mit;
        // If this run throws, mit stays empty and the comparison below fails as well.
        EXPECT_NO_THROW(mit = neuberechnung(true, einrichten));
        EXPECT_TRUE(mit == ohne);
    }
}

class VorsorgeLaufAenderung : public ZelvTest {
protected:
    void SetUp() override
    {
        ZelvTest::SetUp();
        planfall::EhepaarBeideAngestellt(20);
        // Set before the inputs and the run are built, so 1.1 is the surcharge the run starts
        // from.
        Variablen.Rewe_KVZPro_01 = 1.1;
        e = VorsorgeEingabenOhneVertrag(formChoices(), 2027);
        lauf = std::make_unique<VorsorgeLauf>(e);
        Guenstiger(e, *lauf);  // the run has worked out 2027
    }
    VorsorgeEingaben e;
    std::unique_ptr<VorsorgeLauf> lauf;
    VorsorgeLaufPruefen pruefen;
};

TEST_F(VorsorgeLaufAenderung, WhatARunMayChangeBetweenItsComparisons)
{
    e.Jahr = 2028;
    e.AnzMonBasisNeu = 12;
    e.MBasisBtgNeu = 150;
    e.AnzMonBasisNeu2 = 1;
    e.MBasisBtgNeu2 = 90;
    e.Zuzahlung = 500;
    e.JBasisBtg = 700;
    e.JBasisBtgG = 300;
    e.MitBEG = !e.MitBEG;
    e.Altein = false;
    EXPECT_NO_THROW(Guenstiger(e, *lauf));
    // Back to the year worked out in SetUp, with the changed contributions still in force: a kept
    // year must accept them too.
    e.Jahr = 2027;
    EXPECT_NO_THROW(Guenstiger(e, *lauf));
}

TEST_F(VorsorgeLaufAenderung, AChangedFixedInputFailsTheComparison)
{
    struct Fall {
        const char* was;
        std::function<void(VorsorgeEingaben&)> aendern;
    };
    // The first five cases alter the inputs passed in; the last four leave those alone and alter
    // Variablen or the form choices, so comparing the passed inputs alone would miss them.
    const Fall faelle[] = {
        {"client's income", [](VorsorgeEingaben& x) { x.SozEK += 1000; }},
        {"health insurance kind", [](VorsorgeEingaben& x) { x.KVTyp = QStringLiteral("privat"); }},
        {"pension kind", [](VorsorgeEingaben& x) { x.ArtGRVG = QStringLiteral("Mindestbeitrag"); }},
        {"other provision", [](VorsorgeEingaben& x) { x.SonsVors = 10; }},
        {"children", [](VorsorgeEingaben& x) { x.PVKinder = !x.PVKinder; }},
        {"health surcharge", [](VorsorgeEingaben&) { Variablen.Rewe_KVZPro_01 = 2.5; }},
        {"basic premium", [](VorsorgeEingaben&) { Variablen.Rewe_KVPVBasis_01 = 1234; }},
        {"assessment", [](VorsorgeEingaben&) { Variablen.Rewe_Veranl_01 = 1; }},
        {"east/west", [](VorsorgeEingaben&) {
             FormChoices fc = formChoices();
             fc.Comb_BLand_01 = QStringLiteral("Thüringen");
             setFormChoices(fc);
         }},
    };
    for (const Fall& f : faelle) {
        // Global state is saved and put back around each case. Otherwise a change left by one case
        // would make the next one throw whatever its own change did.
        const VariablenState variablen = Variablen;
        const FormChoices fc = formChoices();
        VorsorgeEingaben geaendert = e;
        f.aendern(geaendert);
        EXPECT_THROW(Guenstiger(geaendert, *lauf), VorsorgeLaufFehler) << f.was;
        Variablen = variablen;
        setFormChoices(fc);
    }
}

TEST_F(VorsorgeLaufAenderung, AChangedRecordOfAYearAlreadyKeptFailsTheComparison)
{
    platform::Database db;
    QFile::remove(dataPath(QStringLiteral("sv.db")));
    ASSERT_TRUE(db.open(dataPath(QStringLiteral("sv.db"))));
    SozVers::SVDB = &db;
    ASSERT_TRUE(SozVers::CreateTableSV());
    SV eigen = SozVers::GetSV2018_1();
    // 2027 is the year the run already kept in SetUp, before this database was attached, so the
    // new record contradicts the kept values.
    eigen.Jahr = 2027;
    eigen.Rentenversicherung_Beitragsatz = 0.2;
    ASSERT_TRUE(SozVers::AddSVtoDatabase(eigen));
    EXPECT_THROW(Guenstiger(e, *lauf), VorsorgeLaufFehler);
    // A year the run has not kept yet reads the record as it is now.
    e.Jahr = 2029;
    EXPECT_NO_THROW(Guenstiger(e, *lauf));
    SozVers::SVDB = nullptr;
}

// Why the check exists: without it a stale run answers from the values it kept.
TEST_F(VorsorgeLaufAenderung, WithoutTheCheckAStaleRunWouldGiveAnotherResult)
{
    setVorsorgeLaufPruefung(false);
    Variablen.Rewe_KVZPro_01 = 2.5;
    // The run was built with a surcharge of 1.1 and still answers from it, while the call without
    // a run below works with 2.5.
    const double veraltet = Guenstiger(e, *lauf);
    const double frisch = Guenstiger(e);
    EXPECT_NE(veraltet, frisch);
}

}  // namespace
