#pragma once
// The step-by-step explanation of the deduction advantage as a pure function: what each
// field of the window Steuerergebnis1 shows, from plain inputs. Every step that reads an
// earlier field back takes the amount as the field shows it (cent-rounded).
#include <QString>
#include <map>
#include <utility>
#include <vector>

struct VorteilsberechnungInputs {
    // Working values of the run's law computations.
    double H_GRVBTG_AN = 0, H_GRVBTG_AG = 0, H_AVAN = 0, H_KVBTG = 0, H_PVBTG = 0, H_Vorweg = 0, H_AVG1 = 0;
    double tempBasis = 0;
    // Inputs of client and spouse.
    double VWerk = 0, VWerkG = 0, BasisBtg = 0, BasisBtgG = 0, KVPVBtrG = 0, KVPVBasis = 0, SonsVors = 0;
    double JBrutto = 0, JBruttoG = 0;
    int Veranl = 1;
    QString StandBer;  // "Stand 01.01.2018": the law year is its last four characters
    int year = 0;      // the current year (contract start, else today + 14 days)
    // Law results.
    double GrundHoechst2004O = 0, Haelftig2004O = 0, VorwegAbzug2004 = 0, GrundHoechst2006 = 0, Haelftig2006 = 0;
    double Maxsumme = 0, AGAnteil2010 = 0, AnsetzProzent = 0, SpitzSteuerSatz = 0;
    double shareOfCurrentYear = 0;  // AbzugProVors of the current year
    double shareOfEnteredYear = 0;  // AbzugProVors of the year the contract-start field shows
    double pensionRate = 0;         // pension-insurance rate of the current year's January record
    // Form choices.
    int basisChoice = 0;  // row of "Berücksichtigung vorhandener Basisrentenbeiträge"
    QString clientGroup, spouseGroup;
    // The two totals as the taxable-income window shows them.
    QString shownTotal2004, shownTotal2005;
    bool oldLawCompared = true;  // whether the current year still compares the old-law versions
};

struct VorteilsberechnungFill {
    std::vector<std::pair<QString, double>> amounts;  // field, value; in the order they are set
    std::map<QString, QString> captions;              // label, text
    bool currentRule = true;                          // Variante2013 shown, else Variante2006

    // The value set in a field, or null when the fill leaves it empty.
    const double* amount(const QString& field) const;
    // The field's text as it shows the value ("" when left empty).
    QString shown(const QString& field) const;
};

VorteilsberechnungFill fillVorteilsberechnung(const VorteilsberechnungInputs& in);

// The year in the last four characters of the contract-start text, else `fallback`.
int yearOfContractText(const QString& text, int fallback);
