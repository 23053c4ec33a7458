#pragma once
// A married couple, both employed and insured by law, joint assessment, monthly payments
// from January 2027: the plan case the tests and the benchmark share. The fixed choices
// are for core tests; a test of the real main window puts them into its controls
// (PlanFallFenster.h) and keeps the live form.
#include "state/FormChoices.h"
#include "state/Variablen.h"

namespace planfall {

// The case's values of the shared state; returns its choices of the form.
// n: the observation period in years (contract start 01.01.2027, aged 36 at the start).
inline FormChoices Zustand(int n)
{
    Variablen.Rewe_VersBeg_01 = QDate(2027, 1, 1);
    Variablen.Rewe_Gebdat_01 = QDate(1990, 6, 15);
    Variablen.Rewe_Endalter_01 = 36 + n;  // aged 36 at the start
    Variablen.Rewe_JBrutto_01 = 72000;
    Variablen.Rewe_JBruttoG_01 = 48000;
    Variablen.Rewe_Hinzu_01 = 0;
    Variablen.Rewe_Veranl_01 = 2;
    Variablen.Rewe_ZW_01 = 12;
    Variablen.Vore_SozPfl_01 = 0;
    Variablen.Vore_SozPflG_01 = 0;
    Variablen.Rewe_bestRRVers_01 = 0;
    Variablen.Rewe_BasisBtg_01 = 0;
    Variablen.Rewe_BasisBtgG_01 = 0;
    Variablen.Rewe_ZVE_01 = 0;
    Variablen.Rewe_IndBtr_01 = 150;
    Variablen.Rewe_BtrDyn_01 = 0.03;
    Variablen.Rewe_IndEB_01 = 0;
    Variablen.LetztJahrBtg = true;
    Variablen.Produktgeber = QStringLiteral("Brenhall");

    FormChoices fc;
    fc.Comb_BerufsGr_01 = QStringLiteral("Arbeitnehmer");
    fc.Comb_BerufsGG_01 = QStringLiteral("Arbeitnehmer");
    fc.Comb_Veranl_01 = QStringLiteral("Splitting");
    fc.Comb_BLand_01 = QStringLiteral("Nordrhein-Westfalen");
    fc.Comb_ArtKV_01 = QStringLiteral("gesetzlich");
    fc.Comb_ArtKVG_01 = QStringLiteral("gesetzlich");
    fc.Comb_ArtGRV_01 = QStringLiteral("Normalbeitrag");
    fc.Comb_ArtGRVG_01 = QStringLiteral("Normalbeitrag");
    fc.Comb_KiStpfl_01 = QStringLiteral("Nein");
    fc.Comb_ZW_01 = QStringLiteral("monatlich");
    fc.Comb_AltEink_01 = QStringLiteral("Ja");
    fc.Comb_Tarif_01 = QStringLiteral("Brenhall Plan Basic");
    return fc;
}

// Core tests: the state and the fixed choices, with no form behind them.
inline void EhepaarBeideAngestellt(int n) { setFormChoices(Zustand(n)); }

}  // namespace planfall
