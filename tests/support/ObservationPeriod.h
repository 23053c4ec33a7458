#pragma once
// A client whose observation period is the given number of years: born mid-1980, contract
// from January 2027, the end age set to match.
#include <QDate>

#include "plan/PlanResults.h"
#include "state/Variablen.h"

inline void setObservationPeriod(int years)
{
    Variablen.Rewe_Gebdat_01 = QDate(1980, 6, 1);
    Variablen.Rewe_VersBeg_01 = QDate(2027, 1, 1);
    Variablen.Rewe_Endalter_01 = years + ZelvBASIS::GR_VBegAlter();
}
