#pragma once
// Income tax by the tariff of a calendar year, with solidarity surcharge and church tax,
// and the run's top marginal rate.
#include <QString>
#include <QtGlobal>

namespace ZelvBASIS {

// Results of the last Einkommensteuer call (the D_ values, the top rate and HMind2 only
// of the first call of a run).
struct EinkommensteuerState {
    // The four evaluations: whole-euro income per person and tax of the assessment.
    double EK_Hilf = 0, EK_Hilf2 = 0, EK_Hilf3 = 0, EK_Hilf4 = 0;
    double EK_Steuer = 0, EK_Steuer2 = 0, EK_Steuer3 = 0, EK_Steuer4 = 0;
    // y of zone 2 and z of zone 3 of the first two / the last two evaluations (working values).
    double EK_Y = 0, EK_Z = 0, EK_Y2 = 0, EK_Z2 = 0;
    double Kinderfreibetrag = 0;  // child allowance amount, count x the block's allowance
    double SoliMin = 0;           // exemption limit of the solidarity surcharge
    double Soli = 0, KiSt = 0, Gesamtsteuer = 0, DurchschnittsStSatz = 0;
    double Soli2 = 0, KiSt2 = 0, Gesamtsteuer2 = 0;  // for the zvE less 100 euros
    double D_Gesamtsteuer = 0, D_Gesamtsteuer2 = 0;  // first call of the run
    double SpitzSteuerSatz = 0;  // tax on the last 100 euros / 100, fixed by the run's first call
    qint32 HMind2 = 0;           // 0 until the run's first call has fixed the top rate
};
extern EinkommensteuerState EinkommensteuerVars;

inline double& EK_Hilf = EinkommensteuerVars.EK_Hilf;
inline double& EK_Hilf2 = EinkommensteuerVars.EK_Hilf2;
inline double& EK_Hilf3 = EinkommensteuerVars.EK_Hilf3;
inline double& EK_Hilf4 = EinkommensteuerVars.EK_Hilf4;
inline double& EK_Steuer = EinkommensteuerVars.EK_Steuer;
inline double& EK_Steuer2 = EinkommensteuerVars.EK_Steuer2;
inline double& EK_Steuer3 = EinkommensteuerVars.EK_Steuer3;
inline double& EK_Steuer4 = EinkommensteuerVars.EK_Steuer4;
inline double& EK_Y = EinkommensteuerVars.EK_Y;
inline double& EK_Z = EinkommensteuerVars.EK_Z;
inline double& EK_Y2 = EinkommensteuerVars.EK_Y2;
inline double& EK_Z2 = EinkommensteuerVars.EK_Z2;
inline double& Kinderfreibetrag = EinkommensteuerVars.Kinderfreibetrag;
inline double& SoliMin = EinkommensteuerVars.SoliMin;
inline double& Soli = EinkommensteuerVars.Soli;
inline double& KiSt = EinkommensteuerVars.KiSt;
inline double& Gesamtsteuer = EinkommensteuerVars.Gesamtsteuer;
inline double& DurchschnittsStSatz = EinkommensteuerVars.DurchschnittsStSatz;
inline double& Soli2 = EinkommensteuerVars.Soli2;
inline double& KiSt2 = EinkommensteuerVars.KiSt2;
inline double& Gesamtsteuer2 = EinkommensteuerVars.Gesamtsteuer2;
inline double& D_Gesamtsteuer = EinkommensteuerVars.D_Gesamtsteuer;
inline double& D_Gesamtsteuer2 = EinkommensteuerVars.D_Gesamtsteuer2;
inline double& SpitzSteuerSatz = EinkommensteuerVars.SpitzSteuerSatz;
inline qint32& HMind2 = EinkommensteuerVars.HMind2;

// Tariff tax of one person for the whole-euro income x in the block serving the year.
double EK_Tarif(int Jahr, double x);

// Church-tax rate of a federal state: 0 when not liable, 8 % in Bayern and
// Baden-Württemberg, 9 % elsewhere.
double KirchStSatz(const QString& BLand, bool pflichtig);

// Income tax of the assessment for the year and zvE (couple's total under splitting).
// Fills the results above; the first call of a run (HMind2 = 0) fixes SpitzSteuerSatz,
// D_Gesamtsteuer(2) and Variablen.Rewe_SpSteuer_01. Returns SpitzSteuerSatz. The
// assessment text is accepted for the callers' sake; the factor comes from
// Variablen.Rewe_Veranl_01.
double Einkommensteuer(int Jahr, double zvE, bool KiStPflichtig, double Kinderfreibetraege,
                       const QString& Veranlagung, const QString& BLand);

}  // namespace ZelvBASIS
