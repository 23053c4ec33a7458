#pragma once
// Monthly social-insurance contributions of one person for one half-year.
#include <QString>

namespace ZelvBASIS {

// Returns the monthly statutory pension contribution the contribution kind gives
// (unrounded; for "Normalbeitrag" employer and employee together). Leaves the side
// results below; callers read them right after the call.
double SozBeitrag(double Jahr, double Monat, const QString& ArtGrv, double MonatsEK, const QString& KVTyp,
                  const QString& BLand, bool SVPflicht, bool PVKinder, bool MitFiktSV, double KVPVPraemie,
                  double KVZPro);

extern double BBG;         // pension ceiling that applies (east or west), euros per month
extern double BBGKV;       // health ceiling, euros per month
extern double FiktSV;      // fictitious pension contribution (full rate), euros per month
extern double B_AVAnteil;  // employee share of unemployment insurance, per month
extern double B_KVAnteil;  // employee share of health insurance (+ 1/12 of a private premium), per month
extern double B_PVAnteil;  // employee share of care insurance, per month
extern double PVZusatz;    // care surcharge rate for the childless that applies (fraction)

}  // namespace ZelvBASIS
