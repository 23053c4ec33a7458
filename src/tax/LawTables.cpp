/*
 * Answers what the tax law says for a calendar year by looking the year up in constexpr tables,
 * each row holding the first year it applies, its value and its legal source. The accessors pass
 * their table and the year to platform::fuerJahr, which falls back to the first row for earlier
 * years, so a table with one row gives the same value for every year. The deductible share of
 * basic provision is worked out from a slope instead, and the number of assessed persons comes
 * from Variablen. Maxsumme is a mutable global that starts from its table and has a registered
 * reset.
 */
#include "tax/LawTables.h"

#include "platform/DatedTable.h"
#include "platform/ModuleState.h"
#include "state/Variablen.h"

#include <algorithm>

namespace ZelvBASIS {

namespace {
using platform::Dated;
using platform::fuerJahr;

// clang-format off
constexpr Dated<TarifBlock> tarifBloecke[] = {
    //       G      B2        a     B3       b        c      B4        d          e    KFB   14 %   23.97 %  42 %  45 %
    {2009, { 7834, 13139,  939.68, 52551, 228.74, 1007,    250400, 8064,    15576,    6024, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1, § 32 Abs. 6 EStG i. d. F. für 2009"},
    {2010, { 8004, 13469,  912.17, 52881, 228.74, 1038,    250730, 8172,    15694,    7008, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1, § 32 Abs. 6 EStG i. d. F. für 2010"},
    {2013, { 8130, 13469,  933.70, 52881, 228.74, 1014,    250730, 8196,    15718,    7008, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1 EStG i. d. F. für 2013"},
    {2014, { 8354, 13469,  974.58, 52881, 228.74,  971,    250730, 8239,    15761,    7008, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1 EStG i. d. F. für 2014"},
    {2015, { 8472, 13469,  997.60, 52881, 228.74,  948.68, 250730, 8261.29, 15783.19, 7152, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1, § 32 Abs. 6 EStG i. d. F. für 2015"},
    {2016, { 8652, 13669,  993.62, 53665, 225.40,  952.48, 254446, 8394.14, 16027.52, 7248, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1, § 32 Abs. 6 EStG i. d. F. für 2016"},
    {2017, { 8820, 13769, 1007.27, 54057, 223.76,  939.57, 256303, 8475.44, 16164.53, 7356, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1, § 32 Abs. 6 EStG i. d. F. für 2017"},
    // The upper ends of zones 3 and 4 lie one euro above the Act's.
    {2018, { 9000, 13996,  997.80, 54950, 220.13,  948.49, 260533, 8621.75, 16437.70, 7428, 1400, 2397, 0.42, 0.45}, "§ 32a Abs. 1, § 32 Abs. 6 EStG i. d. F. für 2018"},
};

constexpr Dated<SoliParameter> soli[] = {
    {2002, {972, 0.055, 0.2}, "§ 3 Abs. 3 Nr. 2, § 4 Satz 1 und 2 SolZG 1995"},
};

constexpr Dated<double> arbeitnehmerPauschbetrag[] = {
    {2011, 1000, "§ 9a Satz 1 Nr. 1 Buchst. a EStG"},
};
constexpr Dated<int> sonderausgabenPauschbetrag[] = {
    {2002, 36, "§ 10c Satz 1 EStG"},
};

// Filled by position in AltesRecht: 3068 advance deduction, 16 % cut, 1334 basic maximum, then
// half of the rest up to 667. Recomputing the old law for a later year reads this row too.
constexpr Dated<AltesRecht> altesRecht[] = {
    {2002, {3068, 0.16, 1334, 0.5, 667}, "§ 10 Abs. 3 Nr. 1, 2 und 4 EStG i. d. F. bis 2004"},
};

// The two caps differ by 900, the amount the new-law rules add for a person who pays the health
// insurance alone.
constexpr Dated<NeuesRecht> neuesRecht[] = {
    {2010, {0.96, 1900, 2800}, "§ 10 Abs. 1 Nr. 3 Buchst. a Satz 4, Abs. 4 Satz 1 und 2 EStG"},
};

// Vorwegabzug per person: 3068 up to 2010, then phased out by 300 a year.
constexpr Dated<double> vorwegabzug[] = {
    {2010, 3068, "§ 10 Abs. 4a Satz 1 EStG (Tabelle)"}, {2011, 2700, "§ 10 Abs. 4a Satz 1 EStG"},
    {2012, 2400, "§ 10 Abs. 4a Satz 1 EStG"},           {2013, 2100, "§ 10 Abs. 4a Satz 1 EStG"},
    {2014, 1800, "§ 10 Abs. 4a Satz 1 EStG"},           {2015, 1500, "§ 10 Abs. 4a Satz 1 EStG"},
    {2016, 1200, "§ 10 Abs. 4a Satz 1 EStG"},           {2017,  900, "§ 10 Abs. 4a Satz 1 EStG"},
    {2018,  600, "§ 10 Abs. 4a Satz 1 EStG"},           {2019,  300, "§ 10 Abs. 4a Satz 1 EStG"},
    {2020,    0, "§ 10 Abs. 4a Satz 1 EStG: no advance deduction after 2019"},
};

// The share rises from 60 % in 2005 by two points a year to 100 %.
struct Anteilsanstieg {
    int vollAb;             // first year with 100 %
    int prozentpunkteJeJahr;
};
// One row describes the whole climb: AbzugProVors counts back from the end year, so no row per
// year is needed.
constexpr Dated<Anteilsanstieg> abzugProVors[] = {
    {2005, {2025, 2}, "§ 10 Abs. 3 Satz 4 und 6 EStG"},
};

// The first row also supplies ErstesVergleichsjahr(), so a row put before 2005 would move the
// first year of the comparison.
constexpr Dated<bool> altesRechtImVergleich[] = {
    {2005, true, "§ 10 Abs. 4a Satz 1 EStG"},
    {2020, false, "§ 10 Abs. 4a Satz 1 EStG: the comparison ends with 2019"},
};

// The 2018 amount (24.7 % of the 2018 ceiling of the miners' pension insurance, 96 000).
constexpr Dated<double> hoechstbetragBasisvorsorge[] = {
    {2018, 23712, "§ 10 Abs. 3 Satz 1 EStG"},
};
// clang-format on

constexpr double MaxsummeStart = hoechstbetragBasisvorsorge[0].wert;
}  // namespace

// Initialised from a constexpr, hence already set before any dynamic initialiser runs.
double Maxsumme = MaxsummeStart;

namespace {
const platform::StateResetRegistrar resetMaxsumme([] { Maxsumme = MaxsummeStart; });
}  // namespace

const TarifBlock& TarifBlockFuer(int Jahr) { return fuerJahr(tarifBloecke, Jahr); }

const SoliParameter& SoliFuer(int Jahr) { return fuerJahr(soli, Jahr); }

double ArbeitnehmerPauschbetrag(int Jahr) { return fuerJahr(arbeitnehmerPauschbetrag, Jahr); }

int SonderausgabenPauschbetrag(int Jahr) { return fuerJahr(sonderausgabenPauschbetrag, Jahr); }

const AltesRecht& AltesRechtFuer(int Jahr) { return fuerJahr(altesRecht, Jahr); }

const NeuesRecht& NeuesRechtFuer(int Jahr) { return fuerJahr(neuesRecht, Jahr); }

// Years before 2010 get the 3068 of the first row, years after 2020 the 0 of the last.
double Vorwegabzug(int Jahr) { return fuerJahr(vorwegabzug, Jahr); }

double AbzugProVors(int Jahr)
{
    const Anteilsanstieg& a = fuerJahr(abzugProVors, Jahr);
    // Example 2018: 2 * (2025 - 2018) = 14 points missing, which gives 0.86. The widening to
    // qint64 comes before the arithmetic, so an extreme year cannot overflow int.
    const qint64 fehlend = qint64(a.prozentpunkteJeJahr) * (a.vollAb - qint64(Jahr));
    // After 2025 fehlend is negative and the maximum holds the share at 1; without it 2026 would
    // give 1.02.
    return (100 - double(std::max<qint64>(fehlend, 0))) / 100;
}

bool AltesRechtImVergleich(int Jahr) { return fuerJahr(altesRechtImVergleich, Jahr); }

int ErstesVergleichsjahr() { return altesRechtImVergleich[0].ab; }

int Veranlagungsfaktor() { return Variablen.Rewe_Veranl_01 == 2 ? 2 : 1; }

}  // namespace ZelvBASIS
