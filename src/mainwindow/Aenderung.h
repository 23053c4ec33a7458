#pragma once
// Change detection: every compared input's remembered value against its snapshot from
// the last client load, plus the payment plan's reinvest flags and extra payments.
#include <QStringList>

namespace Aenderung {

// After a load has filled every input and the year table: the snapshot of the
// remembered values (Star_), the loaded reinvest flags (vore_VorNutz, from column 34)
// and the extra payments (Star_EBtg, from vore_Ebtg).
void takeLoadSnapshot();

// True when any compared input, reinvest flag or extra payment differs from the snapshot.
// Texts ignore letter case; a row number of -1 against an 8-bit snapshot always differs.
bool differsFromLoad();

// The remembered values that differ, by input name (for tests and diagnosis).
QStringList changedInputs();

}  // namespace Aenderung
