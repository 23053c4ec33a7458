#include "tax/Vorsorge.h"

#include "plan/PlanResults.h"
#include "platform/ModuleState.h"
#include "social/SozBeitrag.h"
#include "social/SozVers.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Guenstiger.h"
#include "tax/LawTables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace ZelvBASIS {

VorsorgeState VorsorgeVars;

namespace {
const platform::StateResetRegistrar resetVorsorge([] { VorsorgeVars = VorsorgeState{}; });

// Old law.
constexpr double VorwegOriginal = 3068;       // advance amount per person in the 2004 form
constexpr double KuerzungSatz = 0.16;         // reduction for employees / pension promises
constexpr double GrundhoechstProPerson = 1334;
constexpr double HaelftigProPerson = 667;
// New law.
constexpr double KVAnteilNeu = 0.96;          // share of the health contribution counted
constexpr double SonstigeGrenzeProPerson = 1900;
constexpr double SonstigeZuschlagPrivat = 900;  // privately insured, not liable, no civil servant

bool gleich(const QString& text, QLatin1String wert) { return text.compare(wert, Qt::CaseInsensitive) == 0; }

enum class Recht { Alt, Neu };

// Sums of the pension contributions of one version.
struct Summen {
    double SumVorV = 0, SumVorP = 0, SumVor = 0;
    double AGVorV = 0, AGVorP = 0, AGVor = 0;
    void gesamt()
    {
        SumVor = SumVorP + SumVorV;
        AGVor = AGVorP + AGVorV;
    }
};

// Health, care and unemployment amounts of the half-year calls, for the 2006 display.
struct HSummen {
    double kv = 0, pv = 0, av = 0;
};

// The versions' three kinds of social-insurance frame: old law with the basic or the whole
// private premium, new law (basic premium).
enum class Rahmenart { Alt, AltGesamtpraemie, Neu };
constexpr int RahmenartAnzahl = 3;

// One person's half-year as the versions count it.
struct Halbjahr {
    double grvAN = 0, grvAG = 0, kvpv = 0, av = 0;
};

// The frame of one kind and year: what it leaves in the module members, and what its last
// half-year contributions leave in SozBeitrag's results.
struct Rahmenwerte {
    double MonEK = 0;
    Halbjahr hj[2][2];  // [spouse][July]
    double FiktSVGes = 0;
    HSummen h;
    double BBG = 0, BBGKV = 0, B_AVAnteil = 0, B_KVAnteil = 0, B_PVAnteil = 0;
    bool fiktGesetzt = false;  // a half-year asked for the fictitious contribution
    double FiktSV = 0;
    bool pvGesetzt = false;  // a half-year of a statutorily insured person
    double PVZusatz = 0;
};

// SozBeitrag for one person and half-year with the run's texts.
double sozBeitrag(const VorsorgeFall& f, bool ehegatte, int monat, double praemie, double monEK)
{
    const VorsorgeEingaben& e = f.e;
    const VorsorgeLauf& l = f.lauf;
    SozBeitragEingaben b;
    b.Jahr = e.Jahr;
    b.Monat = monat;
    b.sachsen = l.sachsen;
    b.PVKinder = e.PVKinder;
    if (ehegatte) {
        b.art = l.artGrvG;
        b.MonatsEK = e.SozEKG / 12;
        b.kvPrivat = l.kvPrivatG;
        b.SVPflicht = e.SVPflichtG;
        b.MitFiktSV = e.FiktSV_2;
        b.KVPVPraemie = 0;
        b.KVZPro = l.KVZProG;
    } else {
        b.art = l.artGrv;
        b.MonatsEK = monEK;
        b.kvPrivat = l.kvPrivat;
        b.SVPflicht = e.SVPflicht;
        b.MitFiktSV = e.FiktSV_1;
        b.KVPVPraemie = praemie;
        b.KVZPro = l.KVZPro;
    }
    return SozBeitrag(b, SozVers::GetSVRef(f.jahr, monat), l.ost);
}

// One person's half-year: the monthly contributions times six.
void halbjahr(const VorsorgeFall& f, bool ehegatte, int monat, Recht recht, double praemie, Rahmenwerte& w)
{
    const VorsorgeEingaben& e = f.e;
    const bool fikt = ehegatte ? e.FiktSV_2 : e.FiktSV_1;
    const double r = sozBeitrag(f, ehegatte, monat, praemie, w.MonEK);
    Halbjahr& z = w.hj[ehegatte][monat == 7];
    z.grvAN = 6 * r * 0.5;
    z.grvAG = z.grvAN;
    if (recht == Recht::Alt) {
        z.kvpv = 6 * B_KVAnteil + 6 * B_PVAnteil;
        if (!ehegatte)
            z.kvpv = z.kvpv + e.KVPVBtr_02 / 2;
    } else {
        z.kvpv = 6 * (KVAnteilNeu * B_KVAnteil) + 6 * B_PVAnteil;
        if (!ehegatte)
            z.kvpv = z.kvpv + f.lauf.KVPVBasis / 2;
    }
    z.av = 6 * B_AVAnteil;
    if (fikt)
        w.FiktSVGes = w.FiktSVGes + 6 * FiktSV;
    w.h.kv = w.h.kv + 6 * B_KVAnteil;
    w.h.pv = w.h.pv + 6 * B_PVAnteil;
    w.h.av = w.h.av + 6 * B_AVAnteil;
}

// The four half-years of a frame (two without splitting), and SozBeitrag's results after them.
Rahmenwerte rahmenBerechnen(const VorsorgeFall& f, Rahmenart art)
{
    const VorsorgeEingaben& e = f.e;
    const Recht recht = art == Rahmenart::Neu ? Recht::Neu : Recht::Alt;
    const double praemie = art == Rahmenart::AltGesamtpraemie ? e.KVPVBtr_02 : e.KVPVBasis_01;
    Rahmenwerte w;
    w.MonEK = (e.SozEK + e.Hinzu) / 12;
    halbjahr(f, false, 1, recht, praemie, w);
    halbjahr(f, false, 7, recht, praemie, w);
    if (f.splitting) {
        halbjahr(f, true, 1, recht, 0, w);
        halbjahr(f, true, 7, recht, 0, w);
    }
    w.BBG = BBG;
    w.BBGKV = BBGKV;
    w.B_AVAnteil = B_AVAnteil;
    w.B_KVAnteil = B_KVAnteil;
    w.B_PVAnteil = B_PVAnteil;
    w.fiktGesetzt = e.FiktSV_1 || (f.splitting && e.FiktSV_2);
    w.FiktSV = FiktSV;
    w.pvGesetzt = !f.kvPrivat || (f.splitting && !f.kvPrivatG);
    w.PVZusatz = PVZusatz;
    return w;
}

}  // namespace

// The frames of one year, each worked out on first use.
struct VorsorgeJahre {
    struct Jahr {
        std::array<std::optional<Rahmenwerte>, RahmenartAnzahl> arten;
    };
    static constexpr int Bereich = 64;  // years kept from the run's first one on
    int erstes = 0;
    std::vector<Jahr> bereich;
    // A year outside the range: only the last one asked for is kept.
    int ausserhalbJahr = 0;
    Jahr ausserhalb;

    Jahr& jahr(int j)
    {
        const int i = j - erstes;
        if (i >= 0 && i < Bereich) {
            if (i >= int(bereich.size()))
                bereich.resize(i + 1);
            return bereich[i];
        }
        if (ausserhalbJahr != j) {
            ausserhalbJahr = j;
            ausserhalb = Jahr{};
        }
        return ausserhalb;
    }
};

namespace {

const Rahmenwerte& rahmenwerte(const VorsorgeFall& f, Rahmenart art)
{
    std::optional<Rahmenwerte>& platz = f.lauf.jahre->jahr(f.jahr).arten[int(art)];
    if (!platz)
        platz = rahmenBerechnen(f, art);
    return *platz;
}

// The steps every version starts with: the four half-years and the pension sums up to the
// professional schemes. The versions add their own amounts and then call Summen::gesamt.
// Leaves the module members and SozBeitrag's results as the half-years' requests would.
Summen rahmen(const VorsorgeFall& f, Rahmenart art, bool ehegatteZuruecksetzen, HSummen& h)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    const Rahmenwerte& w = rahmenwerte(f, art);
    Summen sum;
    if (ehegatteZuruecksetzen) {
        s.HJ1Ges_GRVG_AN = s.HJ1Ges_GRVG_AG = s.HJ1KVPVG_AN = s.HJ1AVG_AN = 0;
        s.HJ2Ges_GRVG_AN = s.HJ2Ges_GRVG_AG = s.HJ2KVPVG_AN = s.HJ2AVG_AN = 0;
    }
    s.MonEK = w.MonEK;
    const auto setzen = [](const Halbjahr& z, double& grvAN, double& grvAG, double& kvpv, double& av) {
        grvAN = z.grvAN;
        grvAG = z.grvAG;
        kvpv = z.kvpv;
        av = z.av;
    };
    setzen(w.hj[0][0], s.HJ1Ges_GRV_AN, s.HJ1Ges_GRV_AG, s.HJ1KVPV_AN, s.HJ1AV_AN);
    setzen(w.hj[0][1], s.HJ2Ges_GRV_AN, s.HJ2Ges_GRV_AG, s.HJ2KVPV_AN, s.HJ2AV_AN);
    sum.SumVorV = s.HJ1Ges_GRV_AN + s.HJ2Ges_GRV_AN + s.HJ1Ges_GRV_AG + s.HJ2Ges_GRV_AG + e.VWBtg;
    sum.AGVorV = s.HJ1Ges_GRV_AG + s.HJ2Ges_GRV_AG;
    if (f.splitting) {
        setzen(w.hj[1][0], s.HJ1Ges_GRVG_AN, s.HJ1Ges_GRVG_AG, s.HJ1KVPVG_AN, s.HJ1AVG_AN);
        setzen(w.hj[1][1], s.HJ2Ges_GRVG_AN, s.HJ2Ges_GRVG_AG, s.HJ2KVPVG_AN, s.HJ2AVG_AN);
        sum.SumVorP = s.HJ1Ges_GRVG_AN + s.HJ2Ges_GRVG_AN + s.HJ1Ges_GRVG_AG + s.HJ2Ges_GRVG_AG + e.VWBtgG;
        sum.AGVorP = s.HJ1Ges_GRVG_AG + s.HJ2Ges_GRVG_AG;
    }
    s.FiktSVGes = w.FiktSVGes;
    h = w.h;
    BBG = w.BBG;
    BBGKV = w.BBGKV;
    B_AVAnteil = w.B_AVAnteil;
    B_KVAnteil = w.B_KVAnteil;
    B_PVAnteil = w.B_PVAnteil;
    if (w.fiktGesetzt)
        FiktSV = w.FiktSV;
    if (w.pvGesetzt)
        PVZusatz = w.PVZusatz;
    return sum;
}

bool ersterAufruf() { return GuenstigerVars.HMind == 0; }

// Maximum of basic-provision contributions less the fictitious pension contributions.
double basisRaum(const VorsorgeFall& f) { return Maxsumme * f.personen - VorsorgeVars.FiktSVGes; }

// ---- Old law -------------------------------------------------------------------------

enum class AltVersion { Original2004, Neu2004, V2006 };

struct AltHoechst {
    double vorwegabzug = 0, grund = 0, haelftig = 0;
};

// Advance deduction, basic maximum and half maximum on the expenses left.
AltHoechst hoechstbetraege(const VorsorgeFall& f, double verbleib, double vorweg)
{
    const VorsorgeEingaben& e = f.e;
    double kuerzung = 0;
    if (e.SVPflicht || e.FiktSV_1)
        kuerzung = KuerzungSatz * e.SozEK;
    if (e.SVPflichtG || e.FiktSV_2)
        kuerzung = kuerzung + KuerzungSatz * e.SozEKG;
    AltHoechst a;
    // No more advance deduction than expenses left: a deduction cannot exceed what was paid.
    a.vorwegabzug = std::max(0.0, std::min(vorweg - kuerzung, verbleib));
    a.grund = std::max(0.0, std::min(verbleib - a.vorwegabzug, GrundhoechstProPerson * f.personen));
    a.haelftig = std::min(std::max(0.0, (verbleib - a.grund - a.vorwegabzug) * 0.5), HaelftigProPerson * f.personen);
    return a;
}

void zeigeHoechstbetraege(const AltHoechst& a, double& vorwegabzug, double& grund, double& haelftig)
{
    vorwegabzug = a.vorwegabzug;
    grund = a.grund;
    haelftig = a.haelftig;
}

double altesRecht(const VorsorgeFall& f, AltVersion v)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    HSummen h;
    Summen sum = rahmen(f, v == AltVersion::Neu2004 ? Rahmenart::AltGesamtpraemie : Rahmenart::Alt,
                        v != AltVersion::V2006, h);
    if (v == AltVersion::Original2004) {
        if (Variablen.tempBasis > 0) {
            sum.SumVorV = sum.SumVorV + f.J;
            if (f.splitting)
                sum.SumVorP = sum.SumVorP + f.JG;
        }
    } else if (v == AltVersion::Neu2004) {
        sum.SumVorV = sum.SumVorV + e.AnzMonBasisNeu * e.MBasisBtgNeu + e.AnzMonBasisNeu2 * e.MBasisBtgNeu2 +
                      e.Zuzahlung + Variablen.tempBasis;
    }
    sum.gesamt();

    const double verbleib = sum.SumVor - sum.AGVor + s.HJ1KVPV_AN + s.HJ2KVPV_AN + s.HJ1AV_AN + s.HJ2AV_AN +
                            s.HJ1KVPVG_AN + s.HJ2KVPVG_AN + s.HJ1AVG_AN + s.HJ2AVG_AN + e.SonsVors;
    double vorweg;
    if (v == AltVersion::Original2004) {
        vorweg = VorwegOriginal * f.personen;
        Variablen.H_Vorweg = vorweg;
    } else {
        vorweg = Vorwegabzug(f.jahr) * f.personen;
    }
    s.Vorweg = vorweg;
    const AltHoechst a = hoechstbetraege(f, verbleib, vorweg);

    const double basisSumme =
        f.JG + f.J + e.AnzMonBasisNeu * e.MBasisBtgNeu + e.Zuzahlung + e.AnzMonBasisNeu2 * e.MBasisBtgNeu2;
    const double raum = basisRaum(f);
    double vorsorge = a.haelftig + a.grund + a.vorwegabzug;
    switch (v) {
    case AltVersion::Original2004:
        s.Verbleib2004O = verbleib;
        if (ersterAufruf())
            zeigeHoechstbetraege(a, s.VorwegAbzug2004O, s.GrundHoechst2004O, s.Haelftig2004O);
        s.Vorsorge2004O = vorsorge;
        break;
    case AltVersion::Neu2004:
        s.Verbleib2004 = verbleib;
        if (ersterAufruf()) {
            zeigeHoechstbetraege(a, s.VorwegAbzug2004, s.GrundHoechst2004, s.Haelftig2004);
            s.VorhBtrg2004 = basisSumme;
            s.Beitragssumme2004 = basisSumme;
            s.BSummeMin2004 = std::min(raum, basisSumme);
            s.Anzusetzen2004 = s.BSummeMin2004 * AbzugProVors(f.jahr);
        }
        s.Vorsorge2004 = vorsorge;
        break;
    case AltVersion::V2006:
        s.Verbleib2006 = verbleib;
        if (ersterAufruf()) {
            s.GrundHoechst2006 = a.grund;
            s.Haelftig2006 = a.haelftig;
            s.VorhBtrg2006 = basisSumme;
            s.Beitragssumme2006 = basisSumme;
            s.BSummeMin2006 = raum;
            s.Anzusetzen2006 = std::min(s.VorhBtrg2006, s.BSummeMin2006) * AbzugProVors(f.jahr);
            const double neu = Variablen.tempBasis + e.AnzMonBasisNeu * e.MBasisBtgNeu + e.Zuzahlung +
                               e.AnzMonBasisNeu2 * e.MBasisBtgNeu2;
            s.Abzug2006 = std::max(0.0, std::min(neu, raum) * AbzugProVors(f.jahr));
            Variablen.H_GRVBTG_AN = s.HJ1Ges_GRVG_AN + s.HJ2Ges_GRVG_AN + s.HJ1Ges_GRV_AN + s.HJ2Ges_GRV_AN;
            Variablen.H_GRVBTG_AG = s.HJ1Ges_GRVG_AG + s.HJ2Ges_GRVG_AG + s.HJ1Ges_GRV_AG + s.HJ2Ges_GRV_AG;
            Variablen.H_KVBTG = h.kv;
            Variablen.H_PVBTG = h.pv;
            Variablen.H_AVAN = h.av;
        }
        vorsorge = vorsorge + std::max(0.0, std::min(basisSumme, raum) * AbzugProVors(f.jahr));
        s.Vorsorge2006 = vorsorge;
        break;
    }
    return Util::Aufrunden(vorsorge, 0);
}

// ---- New law -------------------------------------------------------------------------

double neueBeitraege(const VorsorgeEingaben& e)
{
    return e.AnzMonBasisNeu * e.MBasisBtgNeu + e.AnzMonBasisNeu2 * e.MBasisBtgNeu2 + e.Zuzahlung;
}

// Rounded to cents after adding a small amount (the 2010 version 0.00499, the general rule 0.499).
double aufCent(double betrag, double zuschlag) { return std::round(betrag * 100 + zuschlag) / 100; }

struct NeuAnzeige {
    double& AnteilVersorg;
    double& VorhBtrg;
    double& Beitragssumme;
    double& BSummeMin;
    double& Anzusetzen;
    double& AGAnteil;
    double& Absetzbar;
    double& SonstVA;
    double& AbsetzbareVA;
};

double neuesRecht(const VorsorgeFall& f, bool v2010)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    const bool erster = ersterAufruf();
    NeuAnzeige anzeige = v2010
        ? NeuAnzeige{s.AnteilVersorg2010, s.VorhBtrg2010, s.Beitragssumme2010, s.BSummeMin2010, s.Anzusetzen2010,
                     s.AGAnteil2010, s.Absetzbar2010, s.SonstVA2010, s.AbsetzbareVA2010}
        : NeuAnzeige{s.AnteilVersorg2005, s.VorhBtrg2005, s.Beitragssumme2005, s.BSummeMin2005, s.Anzusetzen2005,
                     s.AGAnteil2005, s.Absetzbar2005, s.SonstVA2005, s.AbsetzbareVA2005};
    HSummen h;
    Summen sum = rahmen(f, Rahmenart::Neu, true, h);
    sum.gesamt();

    const double neu = neueBeitraege(e);
    const double raum = basisRaum(f);
    const double anteil = AbzugProVors(f.jahr);
    if (erster) {
        anzeige.AnteilVersorg = sum.SumVor;
        anzeige.VorhBtrg = f.J + f.JG + neu;
    }
    sum.SumVor = sum.SumVor + neu + Variablen.tempBasis;
    if (erster)
        anzeige.Beitragssumme = sum.SumVor;

    double verbleib = std::min(sum.SumVor, raum);
    if (erster) {
        anzeige.BSummeMin = verbleib;
        if (v2010) {
            s.Offen2010 = std::max(0.0, raum - s.Beitragssumme2010);
            s.AnsetzProzent = anteil;
        }
    }
    verbleib = v2010 ? aufCent(verbleib * anteil, 0.00499) : verbleib * anteil;
    if (erster) {
        anzeige.Anzusetzen = verbleib;
        anzeige.AGAnteil = sum.AGVor;
    }
    verbleib = verbleib - sum.AGVor;
    if (erster)
        anzeige.Absetzbar = verbleib;

    s.AndereVA = s.HJ1AV_AN + s.HJ2AV_AN + s.HJ1AVG_AN + s.HJ2AVG_AN + e.SonsVors + s.HJ1KVPV_AN + s.HJ2KVPV_AN +
                 s.HJ1KVPVG_AN + s.HJ2KVPVG_AN;
    if (erster)
        anzeige.SonstVA = s.AndereVA;

    const double zuschlagV = (f.kvPrivat && !e.SVPflicht && !e.beamtet_1) ? SonstigeZuschlagPrivat : 0;
    const double zuschlagP = (f.splitting && f.kvPrivatG && !e.SVPflichtG && !e.beamtet_2) ? SonstigeZuschlagPrivat : 0;
    double grenze;
    if (v2010) {
        grenze = zuschlagV + SonstigeGrenzeProPerson + zuschlagP + (f.personen > 1 ? SonstigeGrenzeProPerson : 0);
        if (erster)
            Variablen.H_AVG1 = grenze;
    } else {
        grenze = zuschlagV + zuschlagP + SonstigeGrenzeProPerson * f.personen;
    }

    double absetzbar = std::min(grenze, s.AndereVA);
    if (v2010 && e.MitBEG) {
        // Basic health and care contributions are deductible in full, even above the cap.
        const double t = std::max(absetzbar, s.HJ1KVPV_AN + s.HJ2KVPV_AN + s.HJ1KVPVG_AN + s.HJ2KVPVG_AN);
        s.BEGVorteil = std::max(0.0, t - absetzbar);
        absetzbar = t;
    }
    if (erster)
        anzeige.AbsetzbareVA = absetzbar;

    const double vorsorge = verbleib + absetzbar;
    (v2010 ? s.Verbleib2010 : s.Verbleib2005) = verbleib;
    (v2010 ? s.Vorsorge2010 : s.Vorsorge2005) = vorsorge;
    return Util::Aufrunden(vorsorge, 0);
}
}  // namespace

VorsorgeLauf::VorsorgeLauf(const VorsorgeEingaben& eingaben)
    : splitting(gleich(eingaben.Veranlagung, QLatin1String("Splitting"))),
      kvPrivat(PrivatVersichert(eingaben.KVTyp)),
      kvPrivatG(PrivatVersichert(eingaben.KVTypG)),
      sachsen(InSachsen(eingaben.BLand)),
      ost(OstDeutschland()),
      personen(Veranlagungsfaktor()),
      artGrv(RentenBeitragsArtAus(eingaben.ArtGrv)),
      artGrvG(RentenBeitragsArtAus(eingaben.ArtGRVG)),
      KVZPro(Variablen.Rewe_KVZPro_01),
      KVZProG(Variablen.Rewe_KVZProG_01),
      KVPVBasis(Variablen.Rewe_KVPVBasis_01),
      jahre(std::make_unique<VorsorgeJahre>())
{
    jahre->erstes = int(eingaben.Jahr);
}

VorsorgeLauf::~VorsorgeLauf() = default;

VorsorgeFall::VorsorgeFall(const VorsorgeEingaben& eingaben)
    : eigenerLauf(std::make_unique<VorsorgeLauf>(eingaben)), e(eingaben), lauf(*eigenerLauf),
      J(eingaben.JBasisBtg), JG(eingaben.JBasisBtgG), splitting(lauf.splitting), kvPrivat(lauf.kvPrivat),
      kvPrivatG(lauf.kvPrivatG), personen(lauf.personen), jahr(int(eingaben.Jahr))
{
}

VorsorgeFall::VorsorgeFall(const VorsorgeEingaben& eingaben, const VorsorgeLauf& l)
    : e(eingaben), lauf(l), J(eingaben.JBasisBtg), JG(eingaben.JBasisBtgG), splitting(l.splitting),
      kvPrivat(l.kvPrivat), kvPrivatG(l.kvPrivatG), personen(l.personen), jahr(int(eingaben.Jahr))
{
}

VorsorgeFall::~VorsorgeFall() = default;

double GuenstigerVorsorge2004Original(const VorsorgeFall& f) { return altesRecht(f, AltVersion::Original2004); }
double GuenstigerVorsorge2004(const VorsorgeFall& f) { return altesRecht(f, AltVersion::Neu2004); }
double GuenstigerVorsorge2006(const VorsorgeFall& f) { return altesRecht(f, AltVersion::V2006); }
double GuenstigerVorsorge2005(const VorsorgeFall& f) { return neuesRecht(f, false); }
double GuenstigerVorsorge2010(const VorsorgeFall& f) { return neuesRecht(f, true); }

double GuenstigerVorsorgeallg(const VorsorgeFall& f)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    HSummen h;
    rahmen(f, Rahmenart::Neu, false, h);
    const double beitraege = neueBeitraege(e) + Variablen.tempBL;
    const double anteil = AbzugProVors(f.jahr);
    s.Verbleiballg = std::min(beitraege, basisRaum(f) - Variablen.tempBasis);
    if (ersterAufruf())
        s.AnsetzProzent = anteil;
    s.Verbleiballg = aufCent(s.Verbleiballg * anteil, 0.499);
    s.Vorsorgeallg = s.Verbleiballg;
    return s.Vorsorgeallg;
}

}  // namespace ZelvBASIS
