#pragma once
// The legal parameters of the tax rules, as tables keyed by the year a value takes effect,
// each with its legal source (see platform/DatedTable.h). A rule reads "the value for
// year Y" from here and spells no legal number itself.
//
// The tables hold the law as the program ships it: where the law changed after the last
// row (the solidarity surcharge limit from 2021, the employee lump sum from 2022, the
// yearly maximum of basic provision), the program's results still rest on the last row.
// Adding a row is a deliberate change of results.
#include <QtGlobal>

namespace ZelvBASIS {

// ---- Income tax ------------------------------------------------------------------------

// One tariff block: the zones of § 32a EStG and the child allowance. Bounds are whole
// euros and inclusive upper ends of zones 1-4.
struct TarifBlock {
    double G;        // zone 1 (tax-free amount)
    double B2;       // zone 2
    double a;        //   coefficient of zone 2
    double B3;       // zone 3
    double b, c;     //   coefficient and constant of zone 3
    double B4;       // zone 4
    double d;        //   amount subtracted in zone 4
    double e;        //   amount subtracted in zone 5
    double KFB;      // child allowance per counted allowance
    double eingang2;  // entry rate of zone 2 x 10000 (14 %)
    double eingang3;  // entry rate of zone 3 x 10000 (23.97 %)
    double satz4;     // rate of zone 4 (42 %)
    double satz5;     // rate of zone 5 (45 %)
};

// The block that serves the year: 2009 for every earlier year, 2018 for every later one.
const TarifBlock& TarifBlockFuer(int Jahr);

// Solidarity surcharge: exemption limit per assessed person, rate, and the share of the
// tax above the limit that caps it in the transition zone.
struct SoliParameter {
    double freigrenzeProPerson;
    double satz;
    double uebergang;
};
const SoliParameter& SoliFuer(int Jahr);

// Lump sums of the taxable-income build-up: income-related expenses of an employee and
// special expenses, each per assessed person.
double ArbeitnehmerPauschbetrag(int Jahr);
int SonderausgabenPauschbetrag(int Jahr);

// ---- Provision expenses ----------------------------------------------------------------

// Old law (the deduction as it stood up to 2004), per person.
struct AltesRecht {
    double vorwegabzug;       // advance deduction in the 2004 form
    double kuerzungSatz;      // its reduction for employees / pension promises, of the income
    double grundhoechstbetrag;
    double haelftigAnteil;    // share of the expenses left that the half maximum takes
    double haelftigHoechstbetrag;
};
const AltesRecht& AltesRechtFuer(int Jahr);

// New law: share of the health contribution counted (sick-pay entitlement), and the cap
// of other provision expenses in general and for those who pay their health insurance
// alone, per person.
struct NeuesRecht {
    double kvAnteil;
    double sonstigeGrenze;
    double sonstigeGrenzeSelbstzahler;
};
const NeuesRecht& NeuesRechtFuer(int Jahr);

// Old law: advance deduction (Vorwegabzug) of one person in the year, as the comparison
// with the new law counts it.
double Vorwegabzug(int Jahr);

// New law: deductible share of basic-provision contributions, a fraction: 60 % in 2005,
// two points more each year, 100 % from 2025 on; no lower bound before 2005.
double AbzugProVors(int Jahr);

// Whether the comparison still counts the old-law versions beside the 2010 version (up
// to 2019).
bool AltesRechtImVergleich(int Jahr);
// The first year of the comparison of the old law with the new one (2005): the rules have
// no deduction of their own for any year before it.
int ErstesVergleichsjahr();

// Yearly maximum of basic-provision contributions for one person, in euros: the amount of
// the table, the same for every calendar year; nothing in the program changes it.
extern double Maxsumme;

// Number of assessed persons: 2 under joint assessment ("Splitting"), otherwise 1.
// Variablen.Rewe_Veranl_01 holds it; a value other than 2 (unset: 0) counts as 1.
int Veranlagungsfaktor();

}  // namespace ZelvBASIS
