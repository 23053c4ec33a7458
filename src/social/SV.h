#pragma once
// Social-insurance parameters of one half-year (Monat 1: January-June, 7: July-December).
// Ceilings and limits are euros per month, the four fixed contributions euros per year,
// rates fractions (0.186 = 18.6 %).
#include <QtGlobal>

class SV {
public:
    qint32 Jahr = 0;
    qint32 Monat = 0;
    double Rentenversicherung_BBG_West = 0;
    double Rentenversicherung_BBG_Ost = 0;
    double Arbeitslosenversicherung_BBG_West = 0;
    double Arbeitslosenversicherung_BBG_Ost = 0;
    double Krankenversicherung_BBG = 0;
    double Pflegeversicherung_BBG = 0;
    double Rentenversicherung_Beitragsatz = 0;
    double Arbeitslosenversicherung_Beitragsatz = 0;
    double Krankenversicherungsbeitragssatz = 0;
    double Beitragssatz_KV_Zahnersatz = 0;
    double Pflegeversicherung_Beitragsatz = 0;
    double PV_Beitragszuschlag_kinderlos = 0;
    double Beitragssatz_PV_Rentner_nur_Eigenanteil = 0;
    double Versicherungspflichtgrenze_KV = 0;
    double Gleitzonenfaktor = 0;
    double Geringfügigkeitsgrenze_Allgemein = 0;
    double Geringfügigkeitsgrenze_Azubis = 0;
    double Gesamtsätze_ab_KV_Grenze_bis_RV_Grenze = 0;
    double Gesamtsätze_bis_KV_Grenze = 0;
    double Regelbeitrag = 0;
    double halb_Regel = 0;
    double Mindestbeitrag = 0;
    double Höchstbeitrag = 0;

    // The eastern ceiling when the chosen federal state is an eastern one (asked on every call).
    double Rentenversicherung_BBG() const;
    double Arbeitslosenversicherung_BBG() const;

    bool operator==(const SV&) const = default;
};

namespace SozVers {

// How a field is stored in table SV: as it is, in thousandths (amounts) or
// hundred-thousandths (rates, factor).
struct SVColumn {
    const char* name;
    double SV::*member;  // null for Jahr and Monat
    double scale;
};
// The 25 columns in table order.
const SVColumn* svColumns();
constexpr int svColumnCount = 25;

// The built-in records.
SV GetSV2015_1();
SV GetSV2015_7();
SV GetSV2016_1();
SV GetSV2016_7();
SV GetSV2017_1();
SV GetSV2017_7();
SV GetSV2018_1();
SV GetSV2018_7();

}  // namespace SozVers
