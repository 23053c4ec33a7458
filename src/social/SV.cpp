#include "social/SV.h"

#include "state/FormChoices.h"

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
// One year's values; the January and July records of a year differ only in Monat.
// The amounts are the program's own data as shipped (the 2015 and 2018 fixed
// contributions do not follow from that year's rate and ceiling).
SV yearRecord(int jahr, int monat)
{
    SV r;
    r.Jahr = jahr;
    r.Monat = monat;
    r.Arbeitslosenversicherung_Beitragsatz = 0.03;
    r.Krankenversicherungsbeitragssatz = 0.146;
    r.Beitragssatz_KV_Zahnersatz = 0;
    r.PV_Beitragszuschlag_kinderlos = 0.0025;
    r.Geringfügigkeitsgrenze_Allgemein = 450;
    r.Gesamtsätze_ab_KV_Grenze_bis_RV_Grenze = 0.1085;
    switch (jahr) {
    case 2015:
        r.Rentenversicherung_BBG_West = 6050;
        r.Rentenversicherung_BBG_Ost = 5200;
        r.Krankenversicherung_BBG = 4125;
        r.Rentenversicherung_Beitragsatz = 0.187;
        r.Pflegeversicherung_Beitragsatz = 0.0235;
        r.Versicherungspflichtgrenze_KV = 4575;
        r.Gleitzonenfaktor = 0.7585;
        r.Geringfügigkeitsgrenze_Azubis = 400;
        r.Gesamtsätze_bis_KV_Grenze = 0.19325;
        r.Regelbeitrag = 6393.84;
        r.halb_Regel = 3196.92;
        r.Mindestbeitrag = 1020.6;
        r.Höchstbeitrag = 13721.4;
        break;
    case 2016:
        r.Rentenversicherung_BBG_West = 6200;
        r.Rentenversicherung_BBG_Ost = 5400;
        r.Krankenversicherung_BBG = 4237.5;
        r.Rentenversicherung_Beitragsatz = 0.187;
        r.Pflegeversicherung_Beitragsatz = 0.0235;
        r.Versicherungspflichtgrenze_KV = 4687.5;
        r.Gleitzonenfaktor = 0.7547;
        r.Geringfügigkeitsgrenze_Azubis = 400;
        r.Gesamtsätze_bis_KV_Grenze = 0.19325;
        r.Regelbeitrag = 6518.88;
        r.halb_Regel = 3259.44;
        r.Mindestbeitrag = 1009.8;
        r.Höchstbeitrag = 13912.8;
        break;
    case 2017:
        r.Rentenversicherung_BBG_West = 6350;
        r.Rentenversicherung_BBG_Ost = 5700;
        r.Krankenversicherung_BBG = 4350;
        r.Rentenversicherung_Beitragsatz = 0.187;
        r.Pflegeversicherung_Beitragsatz = 0.0255;
        r.Versicherungspflichtgrenze_KV = 4800;
        r.Gleitzonenfaktor = 0.7547;
        r.Geringfügigkeitsgrenze_Azubis = 400;
        r.Gesamtsätze_bis_KV_Grenze = 0.19525;
        r.Regelbeitrag = 6675.96;
        r.halb_Regel = 3337.98;
        r.Mindestbeitrag = 1009.8;
        r.Höchstbeitrag = 14249.4;
        break;
    default:  // 2018
        r.Rentenversicherung_BBG_West = 6500;
        r.Rentenversicherung_BBG_Ost = 5800;
        r.Krankenversicherung_BBG = 4425;
        r.Rentenversicherung_Beitragsatz = 0.186;
        r.Pflegeversicherung_Beitragsatz = 0.0255;
        r.Versicherungspflichtgrenze_KV = 4950;
        r.Gleitzonenfaktor = 0.7528;
        r.Geringfügigkeitsgrenze_Azubis = 325;
        r.Gesamtsätze_bis_KV_Grenze = 0.19525;
        r.Regelbeitrag = 6675.96;
        r.halb_Regel = 3337.98;
        r.Mindestbeitrag = 1009.8;
        r.Höchstbeitrag = 14586;
        break;
    }
    r.Arbeitslosenversicherung_BBG_West = r.Rentenversicherung_BBG_West;
    r.Arbeitslosenversicherung_BBG_Ost = r.Rentenversicherung_BBG_Ost;
    r.Pflegeversicherung_BBG = r.Krankenversicherung_BBG;
    r.Beitragssatz_PV_Rentner_nur_Eigenanteil = r.Pflegeversicherung_Beitragsatz;
    return r;
}
}  // namespace

SV GetSV2015_1() { return yearRecord(2015, 1); }
SV GetSV2015_7() { return yearRecord(2015, 7); }
SV GetSV2016_1() { return yearRecord(2016, 1); }
SV GetSV2016_7() { return yearRecord(2016, 7); }
SV GetSV2017_1() { return yearRecord(2017, 1); }
SV GetSV2017_7() { return yearRecord(2017, 7); }
SV GetSV2018_1() { return yearRecord(2018, 1); }
SV GetSV2018_7() { return yearRecord(2018, 7); }

}  // namespace SozVers
