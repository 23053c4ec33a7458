/*
 * Supplies the built-in half-year records for 2015 to 2018 and the mapping between record fields
 * and the columns of table SV. The GetSV functions hand a year and a starting month to yearRecord,
 * which takes the yearly values from kYears and the longer-lasting ones from the dated tables.
 * SozVers creates, writes and reads its table by looping over svColumns, so a field takes part in
 * storage only through its entry there. The two ceiling methods choose between a record's western
 * and eastern value by the form's federal state.
 */
#include "social/SV.h"

#include "platform/DatedTable.h"
#include "state/FormChoices.h"

// The answer depends on the form as well as on the record: the built-in 2018 record gives 5800 for
// an eastern state and 6500 otherwise. Code that already holds the east/west answer, as SozBeitrag
// does, reads the two fields directly.
double SV::Rentenversicherung_BBG() const
{
    return OstDeutschland() ? Rentenversicherung_BBG_Ost : Rentenversicherung_BBG_West;
}

double SV::Arbeitslosenversicherung_BBG() const
{
    return OstDeutschland() ? Arbeitslosenversicherung_BBG_Ost : Arbeitslosenversicherung_BBG_West;
}

namespace SozVers {

const SVColumn* svColumns()
{
    // The order here is the column order of CREATE TABLE and INSERT. Jahr and Monat are qint32 and
    // so cannot have a pointer to a double member; SozVers tells them apart by name. The scale
    // turns a value into a whole number for the int64 columns and back: 4237.5 is stored as
    // 4237500, a rate of 0.0235 as 2350. A new field needs an entry here and a higher
    // svColumnCount.
    static const SVColumn columns[svColumnCount] = {
        {"Jahr", nullptr, 1},
        {"Monat", nullptr, 1},
        {"Rentenversicherung_BBG_West", &SV::Rentenversicherung_BBG_West, 1000},
        {"Rentenversicherung_BBG_Ost", &SV::Rentenversicherung_BBG_Ost, 1000},
        {"Arbeitslosenversicherung_BBG_West", &SV::Arbeitslosenversicherung_BBG_West, 1000},
        {"Arbeitslosenversicherung_BBG_Ost", &SV::Arbeitslosenversicherung_BBG_Ost, 1000},
        {"Krankenversicherung_BBG", &SV::Krankenversicherung_BBG, 1000},
        {"Pflegeversicherung_BBG", &SV::Pflegeversicherung_BBG, 1000},
        {"Rentenversicherung_Beitragsatz", &SV::Rentenversicherung_Beitragsatz, 100000},
        {"Arbeitslosenversicherung_Beitragsatz", &SV::Arbeitslosenversicherung_Beitragsatz, 100000},
        {"Krankenversicherungsbeitragssatz", &SV::Krankenversicherungsbeitragssatz, 100000},
        {"Beitragssatz_KV_Zahnersatz", &SV::Beitragssatz_KV_Zahnersatz, 100000},
        {"Pflegeversicherung_Beitragsatz", &SV::Pflegeversicherung_Beitragsatz, 100000},
        {"PV_Beitragszuschlag_kinderlos", &SV::PV_Beitragszuschlag_kinderlos, 100000},
        {"Beitragssatz_PV_Rentner_nur_Eigenanteil", &SV::Beitragssatz_PV_Rentner_nur_Eigenanteil, 100000},
        {"Versicherungspflichtgrenze_KV", &SV::Versicherungspflichtgrenze_KV, 1000},
        {"Gleitzonenfaktor", &SV::Gleitzonenfaktor, 100000},
        {"Geringfügigkeitsgrenze_Allgemein", &SV::Geringfügigkeitsgrenze_Allgemein, 1000},
        {"Geringfügigkeitsgrenze_Azubis", &SV::Geringfügigkeitsgrenze_Azubis, 1000},
        {"Gesamtsätze_ab_KV_Grenze_bis_RV_Grenze", &SV::Gesamtsätze_ab_KV_Grenze_bis_RV_Grenze, 100000},
        {"Gesamtsätze_bis_KV_Grenze", &SV::Gesamtsätze_bis_KV_Grenze, 100000},
        {"Regelbeitrag", &SV::Regelbeitrag, 1000},
        {"halb_Regel", &SV::halb_Regel, 1000},
        {"Mindestbeitrag", &SV::Mindestbeitrag, 1000},
        {"Höchstbeitrag", &SV::Höchstbeitrag, 1000},
    };
    return columns;
}

namespace {
// What changes from year to year; the January and July records of a year differ only
// in Monat. The amounts are the program's own data as shipped (the 2015 and 2018 fixed
// contributions do not follow from that year's rate and ceiling).
// Ceilings and the compulsory-insurance limit from the year's SV-Rechengrößenverordnung,
// the pension rate from its Beitragssatzverordnung, the care rate from § 55 Abs. 1 SGB XI.
struct YearValues {
    int jahr;
    // Rows are filled by position and these are all doubles, so two swapped values would still
    // compile.
    double rvWest, rvOst, kvBBG, rvSatz, pvSatz, pflichtgrenzeKV, gleitzone, azubis, saetzeBisKV;
    // Euros per year; SozBeitrag divides them by 12. halbRegel is half of regel in each row but
    // stored separately, so the two must be changed together.
    double regel, halbRegel, mindest, hoechst;
    const char* quelle;
};
// Years must ascend without a gap, because yearRecord computes the index from the first row's
// year. In the 2016 row hoechst is 6200 * 0.187 * 12 = 13912.8 and mindest is 450 * 0.187 * 12 =
// 1009.8.
constexpr YearValues kYears[] = {
    {2015, 6050, 5200, 4125, 0.187, 0.0235, 4575, 0.7585, 400, 0.19325, 6393.84, 3196.92, 1020.6, 13721.4,
     "SVBezGrV 2015, BSV 2015, § 55 Abs. 1 SGB XI"},
    {2016, 6200, 5400, 4237.5, 0.187, 0.0235, 4687.5, 0.7547, 400, 0.19325, 6518.88, 3259.44, 1009.8, 13912.8,
     "SVBezGrV 2016, BSV 2016, § 55 Abs. 1 SGB XI"},
    {2017, 6350, 5700, 4350, 0.187, 0.0255, 4800, 0.7547, 400, 0.19525, 6675.96, 3337.98, 1009.8, 14249.4,
     "SVBezGrV 2017, BSV 2017, § 55 Abs. 1 SGB XI i. d. F. des PSG II"},
    {2018, 6500, 5800, 4425, 0.186, 0.0255, 4950, 0.7528, 325, 0.19525, 6675.96, 3337.98, 1009.8, 14586,
     "SVBezGrV 2018, BSV 2018, § 55 Abs. 1 SGB XI"},
};

// The rates and the limit every record of these years shares.
using platform::Dated;
// The year is the first one the value holds for; it stays in force until a later entry, so a
// single entry serves all four years.
constexpr Dated<double> avSatz[] = {{2011, 0.03, "§ 341 Abs. 2 SGB III"}};
constexpr Dated<double> kvSatz[] = {{2015, 0.146, "§ 241 SGB V"}};
constexpr Dated<double> kvZahnersatz[] = {{2015, 0, "§ 241a SGB V a. F. repealed for 2015"}};
constexpr Dated<double> pvZuschlagKinderlos[] = {{2005, 0.0025, "§ 55 Abs. 3 Satz 1 SGB XI"}};
constexpr Dated<double> geringfuegigkeitsgrenze[] = {{2013, 450, "§ 8 Abs. 1 Nr. 1 SGB IV"}};
// The employee's total rate between the health and the pension ceiling, as shipped.
constexpr Dated<double> saetzeAbKVGrenze[] = {{2015, 0.1085, ""}};

SV yearRecord(int jahr, int monat)
{
    // For 2017 the index is 2017 - 2015 = 2. The year must be one that kYears holds.
    const YearValues& y = kYears[jahr - kYears[0].jahr];
    using platform::fuerJahr;
    SV r;
    r.Jahr = jahr;
    r.Monat = monat;
    r.Rentenversicherung_BBG_West = y.rvWest;
    r.Rentenversicherung_BBG_Ost = y.rvOst;
    // Unemployment insurance shares the pension ceilings, as care insurance below shares the
    // health ceiling.
    r.Arbeitslosenversicherung_BBG_West = y.rvWest;
    r.Arbeitslosenversicherung_BBG_Ost = y.rvOst;
    r.Krankenversicherung_BBG = y.kvBBG;
    r.Pflegeversicherung_BBG = y.kvBBG;
    r.Rentenversicherung_Beitragsatz = y.rvSatz;
    r.Arbeitslosenversicherung_Beitragsatz = fuerJahr(avSatz, jahr);
    r.Krankenversicherungsbeitragssatz = fuerJahr(kvSatz, jahr);
    r.Beitragssatz_KV_Zahnersatz = fuerJahr(kvZahnersatz, jahr);
    r.Pflegeversicherung_Beitragsatz = y.pvSatz;
    r.PV_Beitragszuschlag_kinderlos = fuerJahr(pvZuschlagKinderlos, jahr);
    // The full care rate, whereas SozBeitrag charges an employee half of
    // Pflegeversicherung_Beitragsatz.
    r.Beitragssatz_PV_Rentner_nur_Eigenanteil = y.pvSatz;
    r.Versicherungspflichtgrenze_KV = y.pflichtgrenzeKV;
    r.Gleitzonenfaktor = y.gleitzone;
    r.Geringfügigkeitsgrenze_Allgemein = fuerJahr(geringfuegigkeitsgrenze, jahr);
    r.Geringfügigkeitsgrenze_Azubis = y.azubis;
    r.Gesamtsätze_ab_KV_Grenze_bis_RV_Grenze = fuerJahr(saetzeAbKVGrenze, jahr);
    r.Gesamtsätze_bis_KV_Grenze = y.saetzeBisKV;
    r.Regelbeitrag = y.regel;
    r.halb_Regel = y.halbRegel;
    r.Mindestbeitrag = y.mindest;
    r.Höchstbeitrag = y.hoechst;
    return r;
}
}  // namespace

// AddDefaultSV writes all eight records to the table; the fallback in SozVers keeps only the 2016
// to 2018 ones in memory.
SV GetSV2015_1() { return yearRecord(2015, 1); }
SV GetSV2015_7() { return yearRecord(2015, 7); }
SV GetSV2016_1() { return yearRecord(2016, 1); }
SV GetSV2016_7() { return yearRecord(2016, 7); }
SV GetSV2017_1() { return yearRecord(2017, 1); }
SV GetSV2017_7() { return yearRecord(2017, 7); }
SV GetSV2018_1() { return yearRecord(2018, 1); }
SV GetSV2018_7() { return yearRecord(2018, 7); }

}  // namespace SozVers
