/*
 * Computes the deductible provision expenses of one case under several versions of the law. A
 * VorsorgeFall ties the inputs to a run and its year slot; each version takes a frame of half-year
 * contributions from that slot, built through SozBeitrag on first need, adds its own amounts and
 * applies its caps. Besides the returned deduction, the versions write VorsorgeVars and partly
 * Variablen, and display members are filled only while HMind is 0. Order therefore matters: within
 * a comparison GuenstigerVorsorge2004Original runs first, and VergleichAbschliessen leaves the
 * final frame in the module members.
 */
#include "tax/Vorsorge.h"

#include "platform/DatedTable.h"
#include "platform/ModuleState.h"
#include "social/SozBeitrag.h"
#include "social/SozVers.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Guenstiger.h"
#include "tax/LawTables.h"
#include "tax/VorsorgeLaufJahr.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace ZelvBASIS {

VorsorgeState VorsorgeVars;

namespace {
const platform::StateResetRegistrar resetVorsorge([] { VorsorgeVars = VorsorgeState{}; });

// Compares representations, not values: 0.0 and -0.0 differ, and a NaN matches an identical NaN. A
// hit in the stores below thus means exactly the same input.
bool gleicheBits(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

// Decides how a half-year counts health contributions: in full under Alt, by the share kvAnteil
// under Neu.
enum class Recht { Alt, Neu };

// Sums of the pension contributions of one version.
struct Summen {
    // Names ending in V hold the first person's amounts, those in P the spouse's, and AG the
    // employer's part. SumVor and AGVor stay 0 until gesamt() has run, so it must follow the last
    // addition.
    double SumVorV = 0, SumVorP = 0, SumVor = 0;
    double AGVorV = 0, AGVorP = 0, AGVor = 0;
    void gesamt()
    {
        SumVor = SumVorP + SumVorV;
        AGVor = AGVorP + AGVorV;
    }
};

// References into the Rahmenwerte being built, so that one halbjahr() can serve both persons and
// both halves of the year. An object of this type must not outlive that frame.
struct HalbjahrZiel {
    double& grvAN;
    double& grvAG;
    double& kvpv;
    double& av;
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
        // The spouse's income comes straight from the inputs: the parameters monEK and praemie are
        // not used in this branch, and Hinzu raises the first person's income alone.
        b.MonatsEK = e.SozEKG / 12;
        b.kvPrivat = l.kvPrivatG;
        b.SVPflicht = e.SVPflichtG;
        b.MitFiktSV = e.FiktSV_2;
        b.KVPVPraemie = 0;
        b.KVZPro = l.KVZProG;
        b.IndividuellJahresbeitrag = e.GRVIndividuellG;
    } else {
        b.art = l.artGrv;
        b.MonatsEK = monEK;
        b.kvPrivat = l.kvPrivat;
        b.SVPflicht = e.SVPflicht;
        b.MitFiktSV = e.FiktSV_1;
        b.KVPVPraemie = praemie;
        b.KVZPro = l.KVZPro;
        b.IndividuellJahresbeitrag = e.GRVIndividuell;
    }
    return SozBeitrag(b, SozVers::GetSVRef(f.jahr, monat), l.ost);
}

// The same, each distinct request computed once per year of the run. A repeated request
// leaves the side results exactly as a new call would: the fictitious contribution only
// when asked for, the childless surcharge only for the statutorily insured.
double sozBeitragGemerkt(const VorsorgeFall& f, bool ehegatte, int monat, double praemie, double monEK)
{
    const VorsorgeEingaben& e = f.e;
    const bool fikt = ehegatte ? e.FiktSV_2 : e.FiktSV_1;
    const bool privat = ehegatte ? f.kvPrivatG : f.kvPrivat;
    // Two slots per person and half-year; month 7 selects the second half, any other month the
    // first.
    auto& plaetze = f.rahmenJahr->beitraege[ehegatte][monat == 7];
    // The premium is the only key. Income, insurance type and all other inputs must therefore be
    // the same for every request that shares this year slot, or a stored result would be returned
    // for the wrong case.
    for (const std::optional<HalbjahrBeitrag>& b : plaetze) {
        if (!b || !gleicheBits(b->praemie, praemie))
            continue;
        // SozBeitrag delivers most of its results in globals, so a hit has to put them back;
        // callers read B_KVAnteil and the others right after this call.
        BBG = b->BBG;
        BBGKV = b->BBGKV;
        if (fikt)
            FiktSV = b->FiktSV;
        B_AVAnteil = b->B_AVAnteil;
        B_KVAnteil = b->B_KVAnteil;
        B_PVAnteil = b->B_PVAnteil;
        if (!privat)
            PVZusatz = b->PVZusatz;
        return b->rente;
    }
    const double r = sozBeitrag(f, ehegatte, monat, praemie, monEK);
    // The frames use at most two premiums for the first person (KVPVBasis_01 and KVPVBtr_02) and 0
    // for the spouse, so two slots are enough. A third premium would overwrite the second slot.
    std::optional<HalbjahrBeitrag>& neu = plaetze[0] ? plaetze[1] : plaetze[0];
    neu = HalbjahrBeitrag{praemie, r, BBG, BBGKV, FiktSV, B_AVAnteil, B_KVAnteil, B_PVAnteil, PVZusatz};
    return r;
}

// One person's half-year: the monthly contributions times six.
void halbjahr(const VorsorgeFall& f, bool ehegatte, int monat, Recht recht, double praemie, HalbjahrZiel z,
              Rahmenwerte& w)
{
    const VorsorgeEingaben& e = f.e;
    const bool fikt = ehegatte ? e.FiktSV_2 : e.FiktSV_1;
    const double r = sozBeitragGemerkt(f, ehegatte, monat, praemie, w.MonEK);
    // The contribution is split evenly between employee and employer: 600 a month gives 6 * 600 *
    // 0.5 = 1800 each for the half-year.
    z.grvAN = 6 * r * 0.5;
    z.grvAG = z.grvAN;
    // With monthly shares of 300 for health and 50 for care, the old law counts 1800 + 300 = 2100,
    // the new law at 0.96 counts 1728 + 300 = 2028. The first person's own yearly amount is added
    // by halves, so both half-years together hold it once.
    if (recht == Recht::Alt) {
        z.kvpv = 6 * B_KVAnteil + 6 * B_PVAnteil;
        if (!ehegatte)
            z.kvpv = z.kvpv + e.KVPVBtr_02 / 2;
    } else {
        z.kvpv = 6 * (f.rahmenJahr->neu.kvAnteil * B_KVAnteil) + 6 * B_PVAnteil;
        if (!ehegatte)
            z.kvpv = z.kvpv + f.lauf.KVPVBasis / 2;
    }
    z.av = 6 * B_AVAnteil;
    // FiktSV is meaningful only if it was requested; otherwise it may still hold the value of an
    // earlier request. The total of both persons later reduces the room in basisRaum().
    if (fikt)
        w.FiktSVGes = w.FiktSVGes + 6 * FiktSV;
    // These totals take the health share in full under both laws, unlike kvpv above.
    w.h.kv = w.h.kv + 6 * B_KVAnteil;
    w.h.pv = w.h.pv + 6 * B_PVAnteil;
    w.h.av = w.h.av + 6 * B_AVAnteil;
}

// The four half-years of a frame (two without splitting). Once per kind and year of a run.
Rahmenwerte rahmenBerechnen(const VorsorgeFall& f, Rahmenart art)
{
    const VorsorgeEingaben& e = f.e;
    const Recht recht = art == Rahmenart::Neu ? Recht::Neu : Recht::Alt;
    // AltGesamtpraemie differs from Alt in the premium alone, which is why the old law needs two
    // frames.
    const double praemie = art == Rahmenart::AltGesamtpraemie ? e.KVPVBtr_02 : e.KVPVBasis_01;
    Rahmenwerte w;
    w.MonEK = (e.SozEK + e.Hinzu) / 12;
    // The order of the requests is part of the result: the globals saved further down are those of
    // the last one, July of the spouse with splitting, otherwise July of the first person.
    halbjahr(f, false, 1, recht, praemie, {w.HJ1Ges_GRV_AN, w.HJ1Ges_GRV_AG, w.HJ1KVPV_AN, w.HJ1AV_AN}, w);
    halbjahr(f, false, 7, recht, praemie, {w.HJ2Ges_GRV_AN, w.HJ2Ges_GRV_AG, w.HJ2KVPV_AN, w.HJ2AV_AN}, w);
    if (f.splitting) {
        halbjahr(f, true, 1, recht, 0, {w.HJ1Ges_GRVG_AN, w.HJ1Ges_GRVG_AG, w.HJ1KVPVG_AN, w.HJ1AVG_AN}, w);
        halbjahr(f, true, 7, recht, 0, {w.HJ2Ges_GRVG_AN, w.HJ2Ges_GRVG_AG, w.HJ2KVPVG_AN, w.HJ2AVG_AN}, w);
    }
    w.BBG = BBG;
    w.BBGKV = BBGKV;
    w.B_AVAnteil = B_AVAnteil;
    w.B_KVAnteil = B_KVAnteil;
    w.B_PVAnteil = B_PVAnteil;
    // Records whether any request of this frame has set FiktSV. If none has, rahmenSetzen must
    // leave the global as it finds it; pvGesetzt does the same for PVZusatz.
    w.fiktGesetzt = e.FiktSV_1 || (f.splitting && e.FiktSV_2);
    w.FiktSV = FiktSV;
    w.pvGesetzt = !f.kvPrivat || (f.splitting && !f.kvPrivatG);
    w.PVZusatz = PVZusatz;
    return w;
}

[[gnu::noinline]] const Rahmenwerte& rahmenAnlegen(const VorsorgeFall& f, Rahmenart art)
{
    // The returned reference points into the year slot and holds until that slot is filled again
    // or destroyed.
    return f.rahmenJahr->arten[int(art)].emplace(rahmenBerechnen(f, art));
}

const Rahmenwerte& rahmenwerte(const VorsorgeFall& f, Rahmenart art)
{
    const std::optional<Rahmenwerte>& platz = f.rahmenJahr->arten[int(art)];
    return platz ? *platz : rahmenAnlegen(f, art);
}

// Leaves a frame in the module members and SozBeitrag's results, as its half-year requests
// would. Without splitting the spouse's half-years are reset or left as they are.
void rahmenSetzen(const VorsorgeFall& f, const Rahmenwerte& w, bool ehegatteZuruecksetzen)
{
    // Bound to the base part of VorsorgeVars, so the assignments below replace the half-years and
    // leave the display members alone.
    VorsorgeHalbjahre& s = VorsorgeVars;
    if (f.splitting || ehegatteZuruecksetzen) {
        s = w;
    } else {
        // Built in a copy first, because assigning w straight to s would lose the spouse's
        // half-years before they are carried over.
        VorsorgeHalbjahre neu = w;
        neu.ehegatteVon(s);
        s = neu;
    }
    BBG = w.BBG;
    BBGKV = w.BBGKV;
    B_AVAnteil = w.B_AVAnteil;
    B_KVAnteil = w.B_KVAnteil;
    B_PVAnteil = w.B_PVAnteil;
    if (w.fiktGesetzt)
        FiktSV = w.FiktSV;
    if (w.pvGesetzt)
        PVZusatz = w.PVZusatz;
}

// A version called on its own leaves its frame in the module members and works with what
// they then hold. Within Guenstiger the versions work with the kept frames, and Guenstiger
// leaves the last one (GuenstigerVorsorge2004Original, which every comparison runs first,
// has reset the spouse's half-years by then).
[[gnu::noinline]] Rahmenwerte einzelnerRahmen(const VorsorgeFall& f, Rahmenart art, bool ehegatteZuruecksetzen)
{
    const Rahmenwerte& w = rahmenwerte(f, art);
    rahmenSetzen(f, w, ehegatteZuruecksetzen);
    // A copy, since the spouse's leftover half-years must not get into the frame kept for the run.
    Rahmenwerte r = w;
    if (!f.splitting && !ehegatteZuruecksetzen)
        r.ehegatteVon(VorsorgeVars);
    return r;
}

template <typename Rechnung>
double mitRahmen(const VorsorgeFall& f, Rahmenart art, bool ehegatteZuruecksetzen, Rechnung rechnung)
{
    // Within a comparison the kept frame is used directly and the module members stay untouched
    // until VergleichAbschliessen; a single call pays for a copy and writes them.
    if (f.imVergleich)
        return rechnung(rahmenwerte(f, art));
    return rechnung(einzelnerRahmen(f, art, ehegatteZuruecksetzen));
}

// The pension sums up to the professional schemes. The versions add their own amounts and
// then call Summen::gesamt.
Summen summen(const VorsorgeFall& f, const Rahmenwerte& r)
{
    const VorsorgeEingaben& e = f.e;
    Summen sum;
    // The sum holds both halves of the statutory contribution plus the professional scheme, while
    // AGVorV holds the employer's half alone. Without splitting the spouse's sums stay 0.
    sum.SumVorV = r.HJ1Ges_GRV_AN + r.HJ2Ges_GRV_AN + r.HJ1Ges_GRV_AG + r.HJ2Ges_GRV_AG + e.VWBtg;
    sum.AGVorV = r.HJ1Ges_GRV_AG + r.HJ2Ges_GRV_AG;
    if (f.splitting) {
        sum.SumVorP = r.HJ1Ges_GRVG_AN + r.HJ2Ges_GRVG_AN + r.HJ1Ges_GRVG_AG + r.HJ2Ges_GRVG_AG + e.VWBtgG;
        sum.AGVorP = r.HJ1Ges_GRVG_AG + r.HJ2Ges_GRVG_AG;
    }
    return sum;
}

// Stays true throughout the run's first comparison, so that every version called in it fills its
// display members.
bool ersterAufruf() { return GuenstigerVars.HMind == 0; }

// Maximum of basic-provision contributions less the fictitious pension contributions.
double basisRaum(const VorsorgeFall& f, const Rahmenwerte& r) { return Maxsumme * f.personen - r.FiktSVGes; }

// ---- Old law -------------------------------------------------------------------------

enum class AltVersion { Original2004, Neu2004, V2006 };

// The three stages of the old-law maximum, in the order in which they use up the expenses.
struct AltHoechst {
    double vorwegabzug = 0, grund = 0, haelftig = 0;
};

// Advance deduction, basic maximum and half maximum on the expenses left.
AltHoechst hoechstbetraege(const VorsorgeFall& f, double verbleib, double vorweg)
{
    // Example with the 2004 amounts, one insured person, income 10000 and expenses 8000: the cut
    // is 1600, so the advance deduction is 3068 - 1600 = 1468; the basic maximum takes 1334; half
    // of the remaining 5198 is 2599, capped at 667. Together 3469. From an income of 19175 on, the
    // cut uses up the whole advance deduction.
    const VorsorgeEingaben& e = f.e;
    const AltesRecht& recht = f.rahmenJahr->alt;
    double kuerzung = 0;
    if (e.SVPflicht || e.FiktSV_1)
        kuerzung = recht.kuerzungSatz * e.SozEK;
    if (e.SVPflichtG || e.FiktSV_2)
        kuerzung = kuerzung + recht.kuerzungSatz * e.SozEKG;
    AltHoechst a;
    // No more advance deduction than expenses left: a deduction cannot exceed what was paid.
    a.vorwegabzug = std::max(0.0, std::min(vorweg - kuerzung, verbleib));
    a.grund = std::max(0.0, std::min(verbleib - a.vorwegabzug, recht.grundhoechstbetrag * f.personen));
    a.haelftig = std::min(std::max(0.0, (verbleib - a.grund - a.vorwegabzug) * recht.haelftigAnteil),
                          recht.haelftigHoechstbetrag * f.personen);
    return a;
}

void zeigeHoechstbetraege(const AltHoechst& a, double& vorwegabzug, double& grund, double& haelftig)
{
    vorwegabzug = a.vorwegabzug;
    grund = a.grund;
    haelftig = a.haelftig;
}

double altesRecht(const VorsorgeFall& f, AltVersion v, const Rahmenwerte& r)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    Summen sum = summen(f, r);
    if (v == AltVersion::Original2004) {
        // The original version counts the existing contributions J and JG only if tempBasis is
        // positive, and no new contributions at all. GuenstigerVorsorge2004Original relies on this
        // when it reuses a result.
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

    // Taking the employer's part off again leaves what the insured paid: own pension share,
    // professional scheme and added amounts, then health, care, unemployment and other expenses.
    const double verbleib = sum.SumVor - sum.AGVor + r.HJ1KVPV_AN + r.HJ2KVPV_AN + r.HJ1AV_AN + r.HJ2AV_AN +
                            r.HJ1KVPVG_AN + r.HJ2KVPVG_AN + r.HJ1AVG_AN + r.HJ2AVG_AN + e.SonsVors;
    double vorweg;
    if (v == AltVersion::Original2004) {
        // The original keeps the full 2004 amount in every year, the other two take the phased-out
        // one: for 2018 that is 3068 against 600 per person.
        vorweg = f.rahmenJahr->alt.vorwegabzug * f.personen;
        Variablen.H_Vorweg = vorweg;
    } else {
        vorweg = f.vorwegabzug * f.personen;
    }
    s.Vorweg = vorweg;
    const AltHoechst a = hoechstbetraege(f, verbleib, vorweg);

    // Shown only under Neu2004, but part of the deduction under V2006, which does not put these
    // contributions into its sums above.
    const double basisSumme =
        f.JG + f.J + e.AnzMonBasisNeu * e.MBasisBtgNeu + e.Zuzahlung + e.AnzMonBasisNeu2 * e.MBasisBtgNeu2;
    const double raum = basisRaum(f, r);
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
            s.Anzusetzen2004 = s.BSummeMin2004 * f.abzugProVors;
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
            // Holds the room itself here, not yet the smaller of room and contributions as in
            // BSummeMin2004; the next line takes that minimum.
            s.BSummeMin2006 = raum;
            s.Anzusetzen2006 = std::min(s.VorhBtrg2006, s.BSummeMin2006) * f.abzugProVors;
            // Covers the new contributions and tempBasis without J and JG, so Abzug2006 shows a
            // different base than Anzusetzen2006.
            const double neu = Variablen.tempBasis + e.AnzMonBasisNeu * e.MBasisBtgNeu + e.Zuzahlung +
                               e.AnzMonBasisNeu2 * e.MBasisBtgNeu2;
            s.Abzug2006 = std::max(0.0, std::min(neu, raum) * f.abzugProVors);
            Variablen.H_GRVBTG_AN = r.HJ1Ges_GRVG_AN + r.HJ2Ges_GRVG_AN + r.HJ1Ges_GRV_AN + r.HJ2Ges_GRV_AN;
            Variablen.H_GRVBTG_AG = r.HJ1Ges_GRVG_AG + r.HJ2Ges_GRVG_AG + r.HJ1Ges_GRV_AG + r.HJ2Ges_GRV_AG;
            Variablen.H_KVBTG = r.h.kv;
            Variablen.H_PVBTG = r.h.pv;
            Variablen.H_AVAN = r.h.av;
        }
        // Adds basic provision at the share of the year: with 5000 paid in 2018 and enough room,
        // 5000 * 0.86 = 4300. The maximum with 0 matters when the fictitious contributions exceed
        // the yearly maximum and the room turns negative.
        vorsorge = vorsorge + std::max(0.0, std::min(basisSumme, raum) * f.abzugProVors);
        s.Vorsorge2006 = vorsorge;
        break;
    }
    // The module members keep the amount before this rounding, so they can differ from the
    // returned value.
    return Util::Aufrunden(vorsorge, 0);
}

double altesRecht(const VorsorgeFall& f, AltVersion v)
{
    // Neu2004 works with the frame of the total premium. V2006 called alone without splitting
    // keeps the spouse's half-years already in the module members and counts them, so its result
    // then depends on earlier calls.
    const Rahmenart art = v == AltVersion::Neu2004 ? Rahmenart::AltGesamtpraemie : Rahmenart::Alt;
    return mitRahmen(f, art, v != AltVersion::V2006, [&](const Rahmenwerte& r) { return altesRecht(f, v, r); });
}

// ---- New law -------------------------------------------------------------------------

double neueBeitraege(const VorsorgeEingaben& e)
{
    return e.AnzMonBasisNeu * e.MBasisBtgNeu + e.AnzMonBasisNeu2 * e.MBasisBtgNeu2 + e.Zuzahlung;
}

// Rounded to cents after adding a small amount (the 2010 version 0.00499, the general rule 0.499).
double aufCent(double betrag, double zuschlag) { return std::round(betrag * 100 + zuschlag) / 100; }

// The display members of the 2005 and the 2010 version.
struct NeuAnzeige {
    // Pointers to members let one neuesRecht() fill either version's display. The constants below
    // are filled by position and must follow this order.
    double VorsorgeState::*AnteilVersorg;
    double VorsorgeState::*VorhBtrg;
    double VorsorgeState::*Beitragssumme;
    double VorsorgeState::*BSummeMin;
    double VorsorgeState::*Anzusetzen;
    double VorsorgeState::*AGAnteil;
    double VorsorgeState::*Absetzbar;
    double VorsorgeState::*SonstVA;
    double VorsorgeState::*AbsetzbareVA;
};
constexpr NeuAnzeige Anzeige2005{&VorsorgeState::AnteilVersorg2005, &VorsorgeState::VorhBtrg2005,
                                 &VorsorgeState::Beitragssumme2005, &VorsorgeState::BSummeMin2005,
                                 &VorsorgeState::Anzusetzen2005,    &VorsorgeState::AGAnteil2005,
                                 &VorsorgeState::Absetzbar2005,     &VorsorgeState::SonstVA2005,
                                 &VorsorgeState::AbsetzbareVA2005};
constexpr NeuAnzeige Anzeige2010{&VorsorgeState::AnteilVersorg2010, &VorsorgeState::VorhBtrg2010,
                                 &VorsorgeState::Beitragssumme2010, &VorsorgeState::BSummeMin2010,
                                 &VorsorgeState::Anzusetzen2010,    &VorsorgeState::AGAnteil2010,
                                 &VorsorgeState::Absetzbar2010,     &VorsorgeState::SonstVA2010,
                                 &VorsorgeState::AbsetzbareVA2010};

double neuesRecht(const VorsorgeFall& f, bool v2010, const Rahmenwerte& r)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    const bool erster = ersterAufruf();
    const NeuAnzeige& anzeige = v2010 ? Anzeige2010 : Anzeige2005;
    Summen sum = summen(f, r);
    sum.gesamt();

    const double neu = neueBeitraege(e);
    const double raum = basisRaum(f, r);
    const double anteil = f.abzugProVors;
    if (erster) {
        // Taken before the new contributions are added, so it shows statutory and professional
        // pensions alone.
        s.*anzeige.AnteilVersorg = sum.SumVor;
        s.*anzeige.VorhBtrg = f.J + f.JG + neu;
    }
    sum.SumVor = sum.SumVor + neu + Variablen.tempBasis;
    if (erster)
        s.*anzeige.Beitragssumme = sum.SumVor;

    double verbleib = std::min(sum.SumVor, raum);
    if (erster) {
        s.*anzeige.BSummeMin = verbleib;
        if (v2010) {
            // Reads Beitragssumme2010, which has just been set above; moving this up would use an
            // old sum.
            s.Offen2010 = std::max(0.0, raum - s.Beitragssumme2010);
            s.AnsetzProzent = anteil;
        }
    }
    // The small addition moves the rounding limit slightly down: 1234.56496 becomes 123456.50099
    // cents and rounds to 1234.57. The 2005 version keeps the unrounded product.
    verbleib = v2010 ? aufCent(verbleib * anteil, 0.00499) : verbleib * anteil;
    if (erster) {
        s.*anzeige.Anzusetzen = verbleib;
        s.*anzeige.AGAnteil = sum.AGVor;
    }
    // The share applies to the whole contribution and the employer's part then comes off in full:
    // with 7200 in total and 3600 from the employer, 2018 gives 6192 - 3600 = 2592.
    verbleib = verbleib - sum.AGVor;
    if (erster)
        s.*anzeige.Absetzbar = verbleib;

    s.AndereVA = r.HJ1AV_AN + r.HJ2AV_AN + r.HJ1AVG_AN + r.HJ2AVG_AN + e.SonsVors + r.HJ1KVPV_AN + r.HJ2KVPV_AN +
                 r.HJ1KVPVG_AN + r.HJ2KVPVG_AN;
    if (erster)
        s.*anzeige.SonstVA = s.AndereVA;

    // Privately insured, not liable and no civil servant: the higher cap of those who pay
    // their health insurance alone.
    const NeuesRecht& recht = f.rahmenJahr->neu;
    // 2800 - 1900 = 900 per person. A couple in which one partner qualifies gets 2800 + 1900 =
    // 4700.
    const double zuschlag = recht.sonstigeGrenzeSelbstzahler - recht.sonstigeGrenze;
    const double zuschlagV = (f.kvPrivat && !e.SVPflicht && !e.beamtet_1) ? zuschlag : 0;
    const double zuschlagP = (f.splitting && f.kvPrivatG && !e.SVPflichtG && !e.beamtet_2) ? zuschlag : 0;
    double grenze;
    if (v2010) {
        // Gives the same cap as the 2005 branch for one or two persons, and also keeps it in
        // H_AVG1 during the first comparison.
        grenze = zuschlagV + recht.sonstigeGrenze + zuschlagP + (f.personen > 1 ? recht.sonstigeGrenze : 0);
        if (erster)
            Variablen.H_AVG1 = grenze;
    } else {
        grenze = zuschlagV + zuschlagP + recht.sonstigeGrenze * f.personen;
    }

    // With expenses of 5000, of them 4000 for health and care, and a cap of 1900, MitBEG raises
    // the deduction from 1900 to 4000 and BEGVorteil becomes 2100.
    double absetzbar = std::min(grenze, s.AndereVA);
    if (v2010 && e.MitBEG) {
        // Basic health and care contributions are deductible in full, even above the cap.
        const double t = std::max(absetzbar, r.HJ1KVPV_AN + r.HJ2KVPV_AN + r.HJ1KVPVG_AN + r.HJ2KVPVG_AN);
        s.BEGVorteil = std::max(0.0, t - absetzbar);
        absetzbar = t;
    }
    if (erster)
        s.*anzeige.AbsetzbareVA = absetzbar;

    const double vorsorge = verbleib + absetzbar;
    (v2010 ? s.Verbleib2010 : s.Verbleib2005) = verbleib;
    (v2010 ? s.Vorsorge2010 : s.Vorsorge2005) = vorsorge;
    return Util::Aufrunden(vorsorge, 0);
}

double neuesRecht(const VorsorgeFall& f, bool v2010)
{
    // Both versions use the same frame, so within a run the second finds it already computed.
    return mitRahmen(f, Rahmenart::Neu, true, [&](const Rahmenwerte& r) { return neuesRecht(f, v2010, r); });
}

double allgemeineRegel(const VorsorgeFall& f, const Rahmenwerte& r)
{
    const VorsorgeEingaben& e = f.e;
    VorsorgeState& s = VorsorgeVars;
    const double beitraege = neueBeitraege(e) + Variablen.tempBL;
    const double anteil = f.abzugProVors;
    // tempBasis uses up part of the maximum beforehand: with a room of 23712 and 20000 in
    // tempBasis, 3712 is left. Of 5000 paid in 2018, 3712 * 0.86 = 3192.32 counts.
    s.Verbleiballg = std::min(beitraege, basisRaum(f, r) - Variablen.tempBasis);
    if (ersterAufruf())
        s.AnsetzProzent = anteil;
    // Adding 0.499 rounds practically every started cent up. The result stays in cents and is not
    // passed to Aufrunden.
    s.Verbleiballg = aufCent(s.Verbleiballg * anteil, 0.499);
    s.Vorsorgeallg = s.Verbleiballg;
    return s.Vorsorgeallg;
}
}  // namespace


// Creates a run of its own for a single case. The initialisers build on each other: lauf refers to
// eigenerLauf, and rahmenJahr needs both lauf and jahr.
VorsorgeFall::VorsorgeFall(const VorsorgeEingaben& eingaben)
    : eigenerLauf(std::make_unique<VorsorgeLauf>(eingaben)), e(eingaben), lauf(*eigenerLauf),
      J(eingaben.JBasisBtg), JG(eingaben.JBasisBtgG), splitting(lauf.splitting), kvPrivat(lauf.kvPrivat),
      kvPrivatG(lauf.kvPrivatG), personen(lauf.personen), jahr(platform::ganzesJahr(eingaben.Jahr)),
      rahmenJahr(&lauf.jahre->jahr(jahr)), abzugProVors(rahmenJahr->abzugProVors), vorwegabzug(rahmenJahr->vorwegabzug)
{
}

// Borrows the run, which must outlive the case. Cases of the same year share one slot and thus its
// frames and stored contributions.
VorsorgeFall::VorsorgeFall(const VorsorgeEingaben& eingaben, const VorsorgeLauf& l)
    : e(eingaben), lauf(l), J(eingaben.JBasisBtg), JG(eingaben.JBasisBtgG), splitting(l.splitting),
      kvPrivat(l.kvPrivat), kvPrivatG(l.kvPrivatG), personen(l.personen), jahr(platform::ganzesJahr(eingaben.Jahr)),
      rahmenJahr(&l.jahre->jahr(jahr)), abzugProVors(rahmenJahr->abzugProVors), vorwegabzug(rahmenJahr->vorwegabzug)
{
    if (VorsorgeLaufPruefung()) [[unlikely]]
        l.pruefen(eingaben, *rahmenJahr);
}

VorsorgeFall::~VorsorgeFall() = default;

double GuenstigerVorsorge2004Original(const VorsorgeFall& f)
{
    // The run's first comparison fills the display members: always computed.
    if (!f.imVergleich || ersterAufruf())
        return altesRecht(f, AltVersion::Original2004);
    VorsorgeState& s = VorsorgeVars;
    std::optional<Alt2004OStand>& stand = f.rahmenJahr->alt2004O;
    // J, JG and tempBasis are what may vary here between comparisons. New contributions do not
    // enter this version, so comparisons that differ only in them reuse the result.
    if (stand && gleicheBits(stand->J, f.J) && gleicheBits(stand->JG, f.JG) &&
        gleicheBits(stand->tempBasis, Variablen.tempBasis)) {
        // A reused result must leave the same traces as a computed one, hence the four
        // assignments.
        s.Verbleib2004O = stand->Verbleib2004O;
        s.Vorsorge2004O = stand->Vorsorge2004O;
        s.Vorweg = stand->Vorweg;
        Variablen.H_Vorweg = stand->Vorweg;
        return stand->ergebnis;
    }
    const double ergebnis = altesRecht(f, AltVersion::Original2004);
    stand = Alt2004OStand{f.J, f.JG, Variablen.tempBasis, ergebnis, s.Verbleib2004O, s.Vorsorge2004O, s.Vorweg};
    return ergebnis;
}
double GuenstigerVorsorge2004(const VorsorgeFall& f) { return altesRecht(f, AltVersion::Neu2004); }
double GuenstigerVorsorge2006(const VorsorgeFall& f) { return altesRecht(f, AltVersion::V2006); }
double GuenstigerVorsorge2005(const VorsorgeFall& f) { return neuesRecht(f, false); }
double GuenstigerVorsorge2010(const VorsorgeFall& f) { return neuesRecht(f, true); }

double GuenstigerVorsorgeallg(const VorsorgeFall& f)
{
    return mitRahmen(f, Rahmenart::Neu, false, [&](const Rahmenwerte& r) { return allgemeineRegel(f, r); });
}

// Leaves the new-law frame in the members and in SozBeitrag's globals, as a single call of the
// 2010 version would, because the versions write no frame during a comparison.
void VergleichAbschliessen(const VorsorgeFall& f) { rahmenSetzen(f, rahmenwerte(f, Rahmenart::Neu), true); }

}  // namespace ZelvBASIS
