#pragma once
// The inputs of one deduction comparison, and what the comparisons of one run keep: the
// texts read once and each year's frames and half-year contributions (the per-run cache),
// with the check that the cache still fits.
#include <QString>
#include <memory>
#include <stdexcept>

#include "social/SozBeitrag.h"

namespace ZelvBASIS {

// The inputs of one deduction comparison (the parameters of Guenstiger, in its order).
// Amounts are euros per year unless noted.
struct VorsorgeEingaben {
    bool MitBEG = false;     // 2010 rule: basic health/care contributions deductible in full
    bool Altein = true;      // compare the law versions (false: general rule only)
    bool beamtet_1 = false;  // client / spouse is a civil servant
    bool beamtet_2 = false;
    double Jahr = 0;
    double AnzMonBasisNeu = 0;   // months paid at MBasisBtgNeu
    double AnzMonBasisNeu2 = 0;  // months paid at MBasisBtgNeu2
    double SozEK = 0;            // gross yearly income, client
    double SozEKG = 0;           // spouse
    bool SVPflicht = false;      // client liable to social insurance
    QString KVTyp;               // "gesetzlich" or "privat"
    QString KVTypG;
    double KVPVBasis_01 = 0;     // basic share of a private health/care premium
    double KVPVBtr_02 = 0;       // total private health/care premium
    double JBasisBtg = 0;        // existing basic-pension contributions (counted as existing provision)
    double JBasisBtgG = 0;
    double Zuzahlung = 0;        // lump sum into the new contract
    double MBasisBtgNeu = 0;     // monthly amounts of the new contract
    double MBasisBtgNeu2 = 0;
    double VWBtg = 0;            // professional pension scheme, client / spouse
    double VWBtgG = 0;
    double Hinzu = 0;            // addition to the client's income
    double SonsVors = 0;         // other provision expenses
    QString Veranlagung;         // "Grundtabelle" or "Splitting"
    QString ArtGrv;              // pension contribution kind, client / spouse
    QString ArtGRVG;
    bool FiktSV_1 = false;       // fictitious pension contribution, client / spouse
    bool FiktSV_2 = false;
    bool SVPflichtG = false;
    QString BLand;
    bool PVKinder = false;
    double GRVIndividuell = 0;   // typed yearly pension contribution of the kind "individuell", client / spouse
    double GRVIndividuellG = 0;
};

struct VorsorgeJahr;
struct VorsorgeJahre;

// What the comparisons of one run share: the texts read once, the federal state's
// east/west answer, and each year's half-year contributions, worked out on first use.
// The comparisons of a run may differ only in the year, the new contract's payments
// (AnzMonBasisNeu, AnzMonBasisNeu2, MBasisBtgNeu, MBasisBtgNeu2, Zuzahlung), the existing
// contributions (JBasisBtg, JBasisBtgG) and the switches MitBEG and Altein; the social-
// insurance records and Variablen's health surcharges, basic premium and assessment stay
// as they were when the run began (nothing changes them during a calculation). With the
// check on (VorsorgeLaufPruefung) every comparison of the run proves that.
struct VorsorgeLauf {
    explicit VorsorgeLauf(const VorsorgeEingaben& eingaben);
    ~VorsorgeLauf();
    VorsorgeLauf(const VorsorgeLauf&) = delete;
    VorsorgeLauf& operator=(const VorsorgeLauf&) = delete;

    bool splitting;    // Veranlagung is "Splitting" (any case)
    bool kvPrivat;     // KVTyp / KVTypG is "privat" (any case)
    bool kvPrivatG;
    bool sachsen;      // BLand is "Sachsen" (any case)
    bool ost;          // the chosen federal state is an eastern one
    int personen;      // assessed persons, 1 or 2
    RentenBeitragsArt artGrv, artGrvG;
    double KVZPro, KVZProG;  // Variablen.Rewe_KVZPro_01 / Rewe_KVZProG_01
    double KVPVBasis;        // Variablen.Rewe_KVPVBasis_01
    std::unique_ptr<VorsorgeJahre> jahre;  // the half-years worked out so far
    VorsorgeEingaben anfang;                // the inputs the run began with

    // Throws VorsorgeLaufFehler when a comparison of the year differs from the run's start
    // in what the run keeps: an input other than those named above, Variablen's health
    // surcharges, basic premium or assessment, the east/west answer, or a social-insurance
    // record of the year.
    void pruefen(const VorsorgeEingaben& e, VorsorgeJahr& jahr) const;
};

// A run whose kept values no longer fit its comparisons: the calculation stops rather
// than give a result from stale values.
class VorsorgeLaufFehler : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Whether each comparison of a run checks the run (VorsorgeLauf::pruefen): on in debug
// builds, off otherwise; tests switch it on.
bool VorsorgeLaufPruefung();
void setVorsorgeLaufPruefung(bool an);


}  // namespace ZelvBASIS
