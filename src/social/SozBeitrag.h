#pragma once
// Monthly social-insurance contributions of one person for one half-year.
#include <QString>

class SV;

namespace ZelvBASIS {

// Returns the monthly statutory pension contribution the contribution kind gives
// (unrounded; for "Normalbeitrag" employer and employee together). This form knows no
// typed amount: "individuell" gives 0 here. Leaves the side
// results below; callers read them right after the call.
double SozBeitrag(double Jahr, double Monat, const QString& ArtGrv, double MonatsEK, const QString& KVTyp,
                  const QString& BLand, bool SVPflicht, bool PVKinder, bool MitFiktSV, double KVPVPraemie,
                  double KVZPro);

// The pension contribution kinds of the popup ("Normalbeitrag", ...; any letter case);
// "individuell" pays the yearly amount the adviser typed, any other text nothing.
enum class RentenBeitragsArt {
    Normalbeitrag,
    Regelbeitrag,
    HalbeRegelbeitrag,
    Mindestbeitrag,
    Hoechstbeitrag,
    Individuell,
    Keiner
};
RentenBeitragsArt RentenBeitragsArtAus(const QString& ArtGrv);
// KVTyp "privat" and BLand "Sachsen", any letter case.
bool PrivatVersichert(const QString& KVTyp);
bool InSachsen(const QString& BLand);

// The same inputs with the texts read, for callers that ask many times with the same texts.
struct SozBeitragEingaben {
    double Jahr = 0;
    double Monat = 0;
    RentenBeitragsArt art = RentenBeitragsArt::Keiner;
    double MonatsEK = 0;
    bool kvPrivat = false;
    bool sachsen = false;
    bool SVPflicht = false;
    bool PVKinder = false;
    bool MitFiktSV = false;
    double KVPVPraemie = 0;
    double KVZPro = 0;
    double IndividuellJahresbeitrag = 0;  // the typed yearly amount of the kind "individuell"
};
// With the half-year's record R and the east/west answer of the chosen federal state.
double SozBeitrag(const SozBeitragEingaben& e, const SV& R, bool ost);
// The yearly contribution of year e.Jahr (e.Monat is ignored): six months under the first
// half-year's record and six under the second's.
double JahresSozBeitrag(SozBeitragEingaben e, bool ost);

extern double BBG;         // pension ceiling that applies (east or west), euros per month
extern double BBGKV;       // health ceiling, euros per month
extern double FiktSV;      // fictitious pension contribution (full rate), euros per month
extern double B_AVAnteil;  // employee share of unemployment insurance, per month
extern double B_KVAnteil;  // employee share of health insurance (+ 1/12 of a private premium), per month
extern double B_PVAnteil;  // employee share of care insurance, per month
extern double PVZusatz;    // care surcharge rate for the childless that applies (fraction)

}  // namespace ZelvBASIS
