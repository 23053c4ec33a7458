#pragma once
// Best-of comparison of the law versions for one calendar year.
#include "tax/Vorsorge.h"

namespace ZelvBASIS {

struct GuenstigerState {
    double Erg2004Alt = 0;     // old law of 2004 (every call)
    double Erg2004Neu = 0;     // the larger of the 2004 recomputation and the 2006 variant
    double Absetzbar2004 = 0;  // same as Erg2004Neu
    double Erg2005 = 0;
    double Erg2010 = 0;
    double Ergallg = 0;        // general rule (comparison off)
    bool Mindestregelung = false;  // first comparison of the run: 2006 gave more than 2004
    qint32 HMind = 0;          // 0 until the run's first comparison has fixed the display members
};
extern GuenstigerState GuenstigerVars;

inline double& Erg2004Alt = GuenstigerVars.Erg2004Alt;
inline double& Erg2004Neu = GuenstigerVars.Erg2004Neu;
inline double& Absetzbar2004 = GuenstigerVars.Absetzbar2004;
inline double& Erg2005 = GuenstigerVars.Erg2005;
inline double& Erg2010 = GuenstigerVars.Erg2010;
inline double& Ergallg = GuenstigerVars.Ergallg;
inline bool& Mindestregelung = GuenstigerVars.Mindestregelung;
inline qint32& HMind = GuenstigerVars.HMind;

// Advantage of the best law version over the old law of 2004 (from 2020 the 2010 version
// alone counts); with the comparison off (Altein false) the general rule's deduction.
// Existing contributions reach the versions only when Variablen.Rewe_bestRRVers_01 is 1.
double Guenstiger(const VorsorgeEingaben& e);
// The same as one comparison of a run (see VorsorgeLauf for what may differ between them).
double Guenstiger(const VorsorgeEingaben& e, const VorsorgeLauf& lauf);

// The same with the parameters one by one, in the order of the test window's fields; an
// "individuell" pension contribution is the amount in Variablen.Rewe_GRV_01 / Rewe_GRVG_01.
double Guenstiger(bool MitBEG, bool Altein, bool beamtet_1, bool beamtet_2, double Jahr, double AnzMonBasisNeu,
                  double AnzMonBasisNeu2, double SozEK, double SozEKG, bool SVPflicht, const QString& KVTyp,
                  const QString& KVTypG, double KVPVBasis_01, double KVPVBtr_02, double JBasisBtg, double JBasisBtgG,
                  double Zuzahlung, double MBasisBtgNeu, double MBasisBtgNeu2, double VWBtg, double VWBtgG,
                  double Hinzu, double SonsVors, const QString& Veranlagung, const QString& ArtGrv,
                  const QString& ArtGRVG, bool FiktSV_1, bool FiktSV_2, bool SVPflichtG, const QString& BLand,
                  bool PVKinder);

}  // namespace ZelvBASIS
