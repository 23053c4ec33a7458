#pragma once
// Deductible provision expenses (Vorsorgeaufwendungen) of one calendar year under the
// six law versions: old law 2004O, 2004, 2006; new law 2005, 2010; the general rule.
#include <QString>
#include <QtGlobal>
#include <memory>

#include "tax/VorsorgeLauf.h"

namespace ZelvBASIS {

// One evaluation of the law versions: the inputs with the texts read once.
struct VorsorgeFall {
    // An evaluation of its own.
    explicit VorsorgeFall(const VorsorgeEingaben& eingaben);
    // One evaluation of a run.
    VorsorgeFall(const VorsorgeEingaben& eingaben, const VorsorgeLauf& lauf);
    // The case keeps references to its inputs and run: a temporary would be gone before use.
    explicit VorsorgeFall(VorsorgeEingaben&&) = delete;
    VorsorgeFall(VorsorgeEingaben&&, const VorsorgeLauf&) = delete;
    VorsorgeFall(const VorsorgeEingaben&, VorsorgeLauf&&) = delete;
    VorsorgeFall(VorsorgeEingaben&&, VorsorgeLauf&&) = delete;
    ~VorsorgeFall();
    VorsorgeFall(const VorsorgeFall&) = delete;
    VorsorgeFall& operator=(const VorsorgeFall&) = delete;

private:
    std::unique_ptr<VorsorgeLauf> eigenerLauf;

public:
    const VorsorgeEingaben& e;
    const VorsorgeLauf& lauf;
    double J;          // existing basic-pension contributions as the versions count them
    double JG;
    bool splitting;    // as the run read them
    bool kvPrivat;
    bool kvPrivatG;
    int personen;
    int jahr;          // Jahr as a whole number
    VorsorgeJahr* rahmenJahr;  // the year's frames in the run
    double abzugProVors;  // AbzugProVors(jahr)
    double vorwegabzug;   // Vorwegabzug(jahr)
    // Set by Guenstiger: the versions leave their half-year frame in the module members only
    // once, when Guenstiger calls VergleichAbschliessen after the last of them.
    bool imVergleich = false;
};

// Half-year contributions (client, and spouse under splitting): employee and employer
// pension share, counted health/care, unemployment.
struct VorsorgeHalbjahre {
    double MonEK = 0;
    double HJ1Ges_GRV_AN = 0, HJ2Ges_GRV_AN = 0, HJ1Ges_GRV_AG = 0, HJ2Ges_GRV_AG = 0;
    double HJ1KVPV_AN = 0, HJ2KVPV_AN = 0, HJ1AV_AN = 0, HJ2AV_AN = 0;
    double HJ1Ges_GRVG_AN = 0, HJ1Ges_GRVG_AG = 0, HJ1KVPVG_AN = 0, HJ1AVG_AN = 0;
    double HJ2Ges_GRVG_AN = 0, HJ2Ges_GRVG_AG = 0, HJ2KVPVG_AN = 0, HJ2AVG_AN = 0;
    double FiktSVGes = 0;  // yearly fictitious pension contribution

    // The spouse's half-years of another set.
    void ehegatteVon(const VorsorgeHalbjahre& h)
    {
        HJ1Ges_GRVG_AN = h.HJ1Ges_GRVG_AN;
        HJ1Ges_GRVG_AG = h.HJ1Ges_GRVG_AG;
        HJ1KVPVG_AN = h.HJ1KVPVG_AN;
        HJ1AVG_AN = h.HJ1AVG_AN;
        HJ2Ges_GRVG_AN = h.HJ2Ges_GRVG_AN;
        HJ2Ges_GRVG_AG = h.HJ2Ges_GRVG_AG;
        HJ2KVPVG_AN = h.HJ2KVPVG_AN;
        HJ2AVG_AN = h.HJ2AVG_AN;
    }
};

// Module members the versions leave. Working members hold the last call's values; the
// display members (marked) only the values of the first comparison of a run (HMind = 0).
struct VorsorgeState : VorsorgeHalbjahre {

    double Verbleib2004O = 0, Verbleib2004 = 0, Verbleib2006 = 0;
    double Verbleib2005 = 0, Verbleib2010 = 0, Verbleiballg = 0;
    double Vorsorge2004O = 0, Vorsorge2004 = 0, Vorsorge2006 = 0;
    double Vorsorge2005 = 0, Vorsorge2010 = 0, Vorsorgeallg = 0;
    double Vorweg = 0;      // old law: advance amount before the reduction
    double AndereVA = 0;    // new law: other provision expenses
    double BEGVorteil = 0;  // 2010 rule: extra deduction (calls with MitBEG)

    // Display members, old law.
    double VorwegAbzug2004O = 0, GrundHoechst2004O = 0, Haelftig2004O = 0;
    double VorwegAbzug2004 = 0, GrundHoechst2004 = 0, Haelftig2004 = 0;
    double VorhBtrg2004 = 0, Beitragssumme2004 = 0, BSummeMin2004 = 0, Anzusetzen2004 = 0;
    double GrundHoechst2006 = 0, Haelftig2006 = 0;
    double VorhBtrg2006 = 0, Beitragssumme2006 = 0, BSummeMin2006 = 0, Anzusetzen2006 = 0, Abzug2006 = 0;
    // Display members, new law.
    double AnteilVersorg2005 = 0, VorhBtrg2005 = 0, Beitragssumme2005 = 0, BSummeMin2005 = 0;
    double Anzusetzen2005 = 0, AGAnteil2005 = 0, Absetzbar2005 = 0, SonstVA2005 = 0, AbsetzbareVA2005 = 0;
    double AnteilVersorg2010 = 0, VorhBtrg2010 = 0, Beitragssumme2010 = 0, BSummeMin2010 = 0;
    double Anzusetzen2010 = 0, AGAnteil2010 = 0, Absetzbar2010 = 0, SonstVA2010 = 0, AbsetzbareVA2010 = 0;
    double Offen2010 = 0;       // room still open under the maximum
    double AnsetzProzent = 0;   // deductible share of the year
};
extern VorsorgeState VorsorgeVars;

inline double& MonEK = VorsorgeVars.MonEK;
inline double& HJ1Ges_GRV_AN = VorsorgeVars.HJ1Ges_GRV_AN;
inline double& HJ2Ges_GRV_AN = VorsorgeVars.HJ2Ges_GRV_AN;
inline double& HJ1Ges_GRV_AG = VorsorgeVars.HJ1Ges_GRV_AG;
inline double& HJ2Ges_GRV_AG = VorsorgeVars.HJ2Ges_GRV_AG;
inline double& HJ1KVPV_AN = VorsorgeVars.HJ1KVPV_AN;
inline double& HJ2KVPV_AN = VorsorgeVars.HJ2KVPV_AN;
inline double& HJ1AV_AN = VorsorgeVars.HJ1AV_AN;
inline double& HJ2AV_AN = VorsorgeVars.HJ2AV_AN;
inline double& HJ1Ges_GRVG_AN = VorsorgeVars.HJ1Ges_GRVG_AN;
inline double& HJ1Ges_GRVG_AG = VorsorgeVars.HJ1Ges_GRVG_AG;
inline double& HJ1KVPVG_AN = VorsorgeVars.HJ1KVPVG_AN;
inline double& HJ1AVG_AN = VorsorgeVars.HJ1AVG_AN;
inline double& HJ2Ges_GRVG_AN = VorsorgeVars.HJ2Ges_GRVG_AN;
inline double& HJ2Ges_GRVG_AG = VorsorgeVars.HJ2Ges_GRVG_AG;
inline double& HJ2KVPVG_AN = VorsorgeVars.HJ2KVPVG_AN;
inline double& HJ2AVG_AN = VorsorgeVars.HJ2AVG_AN;
inline double& FiktSVGes = VorsorgeVars.FiktSVGes;
inline double& Verbleib2004O = VorsorgeVars.Verbleib2004O;
inline double& Verbleib2004 = VorsorgeVars.Verbleib2004;
inline double& Verbleib2006 = VorsorgeVars.Verbleib2006;
inline double& Verbleib2005 = VorsorgeVars.Verbleib2005;
inline double& Verbleib2010 = VorsorgeVars.Verbleib2010;
inline double& Verbleiballg = VorsorgeVars.Verbleiballg;
inline double& Vorsorge2004O = VorsorgeVars.Vorsorge2004O;
inline double& Vorsorge2004 = VorsorgeVars.Vorsorge2004;
inline double& Vorsorge2006 = VorsorgeVars.Vorsorge2006;
inline double& Vorsorge2005 = VorsorgeVars.Vorsorge2005;
inline double& Vorsorge2010 = VorsorgeVars.Vorsorge2010;
inline double& Vorsorgeallg = VorsorgeVars.Vorsorgeallg;
inline double& Vorweg = VorsorgeVars.Vorweg;
inline double& AndereVA = VorsorgeVars.AndereVA;
inline double& BEGVorteil = VorsorgeVars.BEGVorteil;
inline double& VorwegAbzug2004O = VorsorgeVars.VorwegAbzug2004O;
inline double& GrundHoechst2004O = VorsorgeVars.GrundHoechst2004O;
inline double& Haelftig2004O = VorsorgeVars.Haelftig2004O;
inline double& VorwegAbzug2004 = VorsorgeVars.VorwegAbzug2004;
inline double& GrundHoechst2004 = VorsorgeVars.GrundHoechst2004;
inline double& Haelftig2004 = VorsorgeVars.Haelftig2004;
inline double& VorhBtrg2004 = VorsorgeVars.VorhBtrg2004;
inline double& Beitragssumme2004 = VorsorgeVars.Beitragssumme2004;
inline double& BSummeMin2004 = VorsorgeVars.BSummeMin2004;
inline double& Anzusetzen2004 = VorsorgeVars.Anzusetzen2004;
inline double& GrundHoechst2006 = VorsorgeVars.GrundHoechst2006;
inline double& Haelftig2006 = VorsorgeVars.Haelftig2006;
inline double& VorhBtrg2006 = VorsorgeVars.VorhBtrg2006;
inline double& Beitragssumme2006 = VorsorgeVars.Beitragssumme2006;
inline double& BSummeMin2006 = VorsorgeVars.BSummeMin2006;
inline double& Anzusetzen2006 = VorsorgeVars.Anzusetzen2006;
inline double& Abzug2006 = VorsorgeVars.Abzug2006;
inline double& AnteilVersorg2005 = VorsorgeVars.AnteilVersorg2005;
inline double& VorhBtrg2005 = VorsorgeVars.VorhBtrg2005;
inline double& Beitragssumme2005 = VorsorgeVars.Beitragssumme2005;
inline double& BSummeMin2005 = VorsorgeVars.BSummeMin2005;
inline double& Anzusetzen2005 = VorsorgeVars.Anzusetzen2005;
inline double& AGAnteil2005 = VorsorgeVars.AGAnteil2005;
inline double& Absetzbar2005 = VorsorgeVars.Absetzbar2005;
inline double& SonstVA2005 = VorsorgeVars.SonstVA2005;
inline double& AbsetzbareVA2005 = VorsorgeVars.AbsetzbareVA2005;
inline double& AnteilVersorg2010 = VorsorgeVars.AnteilVersorg2010;
inline double& VorhBtrg2010 = VorsorgeVars.VorhBtrg2010;
inline double& Beitragssumme2010 = VorsorgeVars.Beitragssumme2010;
inline double& BSummeMin2010 = VorsorgeVars.BSummeMin2010;
inline double& Anzusetzen2010 = VorsorgeVars.Anzusetzen2010;
inline double& AGAnteil2010 = VorsorgeVars.AGAnteil2010;
inline double& Absetzbar2010 = VorsorgeVars.Absetzbar2010;
inline double& SonstVA2010 = VorsorgeVars.SonstVA2010;
inline double& AbsetzbareVA2010 = VorsorgeVars.AbsetzbareVA2010;
inline double& Offen2010 = VorsorgeVars.Offen2010;
inline double& AnsetzProzent = VorsorgeVars.AnsetzProzent;

// The six versions. Each returns the year's deduction: whole euros rounded up, the
// general rule in cents. Only Guenstiger calls them in the program.
double GuenstigerVorsorge2004Original(const VorsorgeFall& f);
double GuenstigerVorsorge2004(const VorsorgeFall& f);
double GuenstigerVorsorge2006(const VorsorgeFall& f);
double GuenstigerVorsorge2005(const VorsorgeFall& f);
double GuenstigerVorsorge2010(const VorsorgeFall& f);
double GuenstigerVorsorgeallg(const VorsorgeFall& f);
// Guenstiger's last step (GuenstigerVorsorge2004Original having come first): leaves the
// half-year members and SozBeitrag's results as the versions one by one would have.
void VergleichAbschliessen(const VorsorgeFall& f);

}  // namespace ZelvBASIS
