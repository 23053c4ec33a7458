#pragma once
// Yearly parameters of the income-tax law, as tables keyed by year.
#include <QtGlobal>

namespace ZelvBASIS {

// One tariff block: the zones of § 32a EStG and the child allowance. Bounds are whole
// euros and inclusive upper ends of zones 1-4.
struct TarifBlock {
    int abJahr;      // first year the block serves (the first block also every year before)
    double G;        // zone 1 (tax-free amount)
    double B2;       // zone 2
    double a;        //   coefficient of zone 2
    double B3;       // zone 3
    double b, c;     //   coefficient and constant of zone 3
    double B4;       // zone 4
    double d;        //   amount subtracted in zone 4 (42 %)
    double e;        //   amount subtracted in zone 5 (45 %)
    double KFB;      // child allowance per counted allowance
};

// The block that serves the year: 2009 for every earlier year, 2018 for every later one.
const TarifBlock& TarifBlockFuer(int Jahr);

// Old law: advance deduction (Vorwegabzug) of one person in the year.
double Vorwegabzug(int Jahr);

// New law: deductible share of basic-provision contributions, a fraction: 60 % in 2005,
// two points more each year, 100 % from 2025 on; no lower bound before 2005.
double AbzugProVors(int Jahr);

// Number of assessed persons: 2 under joint assessment ("Splitting"), otherwise 1.
// Variablen.Rewe_Veranl_01 holds it; a value other than 2 (unset: 0) counts as 1.
int Veranlagungsfaktor();

}  // namespace ZelvBASIS
