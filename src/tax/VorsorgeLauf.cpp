/*
 * Builds the shared state of a run of comparisons and hands out its years. The constructor reads
 * the shared texts and settings once and copies the inputs as the reference for later checks.
 * Years are created on demand, in a vector indexed by distance from the run's first year or else
 * in a map, and neither container moves a year when it grows. The check holds a comparison's
 * inputs, the shared Variablen values and the year's records against what the run kept, and throws
 * if they differ.
 */
#include "tax/VorsorgeLauf.h"

#include <QStringList>
#include <bit>

#include "platform/DatedTable.h"
#include "social/SozVers.h"
#include "state/FormChoices.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/LawTables.h"
#include "tax/VorsorgeLaufJahr.h"

namespace ZelvBASIS {

namespace {
#ifdef NDEBUG
bool pruefung = false;
#else
bool pruefung = true;
#endif

// What the comparisons of a run must share, input by input (the others may differ).
struct Fest {
    // Exactly one of the three member pointers is set per entry; the others stay null and so
    // select the comparison.
    const char* name;
    double VorsorgeEingaben::*zahl = nullptr;
    bool VorsorgeEingaben::*schalter = nullptr;
    QString VorsorgeEingaben::*text = nullptr;
};
#define ZELV_ZAHL(x) Fest{#x, &VorsorgeEingaben::x, nullptr, nullptr}
#define ZELV_SCHALTER(x) Fest{#x, nullptr, &VorsorgeEingaben::x, nullptr}
#define ZELV_TEXT(x) Fest{#x, nullptr, nullptr, &VorsorgeEingaben::x}
// An input missing from this table is not compared, so a new fixed input of VorsorgeEingaben must
// be listed here.
const Fest festeEingaben[] = {
    ZELV_SCHALTER(beamtet_1), ZELV_SCHALTER(beamtet_2), ZELV_ZAHL(SozEK),        ZELV_ZAHL(SozEKG),
    ZELV_SCHALTER(SVPflicht), ZELV_TEXT(KVTyp),         ZELV_TEXT(KVTypG),       ZELV_ZAHL(KVPVBasis_01),
    ZELV_ZAHL(KVPVBtr_02),    ZELV_ZAHL(VWBtg),         ZELV_ZAHL(VWBtgG),       ZELV_ZAHL(Hinzu),
    ZELV_ZAHL(SonsVors),      ZELV_TEXT(Veranlagung),   ZELV_TEXT(ArtGrv),       ZELV_TEXT(ArtGRVG),
    ZELV_SCHALTER(FiktSV_1),  ZELV_SCHALTER(FiktSV_2),  ZELV_SCHALTER(SVPflichtG), ZELV_TEXT(BLand),
    ZELV_SCHALTER(PVKinder),  ZELV_ZAHL(GRVIndividuell), ZELV_ZAHL(GRVIndividuellG),
};
#undef ZELV_ZAHL
#undef ZELV_SCHALTER
#undef ZELV_TEXT

// Compares bit patterns: an unchanged NaN counts as equal, while 0.0 and -0.0 count as different.
bool gleich(double a, double b) { return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b); }

bool gleich(const Fest& f, const VorsorgeEingaben& a, const VorsorgeEingaben& b)
{
    if (f.zahl)
        return gleich(a.*f.zahl, b.*f.zahl);
    if (f.schalter)
        return a.*f.schalter == b.*f.schalter;
    // Case matters here, so "splitting" after "Splitting" is reported although the constructor
    // reads both alike.
    return a.*f.text == b.*f.text;
}

std::array<SV, 2> svDesJahres(int jahr) { return {SozVers::GetSVRef(jahr, 1), SozVers::GetSVRef(jahr, 7)}; }
}  // namespace

bool VorsorgeLaufPruefung() { return pruefung; }
void setVorsorgeLaufPruefung(bool an) { pruefung = an; }

VorsorgeJahr& VorsorgeJahre::anlegen(int j)
{
    const int i = j - erstes;
    // With erstes 2010, the years 2010 to 2073 go into the vector; 2009 (i = -1) and 2074 (i = 64)
    // go into the map.
    if (i >= 0 && i < Bereich) {
        // Asking for 2012 first gives three slots, of which 2010 and 2011 stay null until jahr()
        // needs them.
        if (i >= int(bereich.size()))
            bereich.resize(i + 1);
        // This would destroy a year already in the slot; jahr() calls here only when the slot is
        // empty.
        bereich[i] = std::make_unique<VorsorgeJahr>(j);
        return *bereich[i];
    }
    // Returns the existing entry if the year is already there, so its cached values survive
    // repeated calls.
    return ausserhalb.try_emplace(j, j).first->second;
}

VorsorgeLauf::VorsorgeLauf(const VorsorgeEingaben& eingaben)
    : splitting(Util::GleicherText(eingaben.Veranlagung, u"Splitting")),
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
      jahre(std::make_unique<VorsorgeJahre>()),
      anfang(eingaben)
{
    // Must be set before the first year is requested, since every vector index counts from it.
    jahre->erstes = platform::ganzesJahr(eingaben.Jahr);
}

VorsorgeLauf::~VorsorgeLauf() = default;

void VorsorgeLauf::pruefen(const VorsorgeEingaben& e, VorsorgeJahr& jahr) const
{
    QStringList geaendert;
    for (const Fest& f : festeEingaben)
        if (!gleich(f, e, anfang))
            geaendert << QString::fromLatin1(f.name);
    if (!gleich(Variablen.Rewe_KVZPro_01, KVZPro))
        geaendert << QStringLiteral("Variablen.Rewe_KVZPro_01");
    if (!gleich(Variablen.Rewe_KVZProG_01, KVZProG))
        geaendert << QStringLiteral("Variablen.Rewe_KVZProG_01");
    if (!gleich(Variablen.Rewe_KVPVBasis_01, KVPVBasis))
        geaendert << QStringLiteral("Variablen.Rewe_KVPVBasis_01");
    if (Veranlagungsfaktor() != personen)
        geaendert << QStringLiteral("Variablen.Rewe_Veranl_01");
    if (OstDeutschland() != ost)
        geaendert << QStringLiteral("east/west of Comb_BLand_01");
    // The year's records as its first comparison in the run saw them.
    const std::array<SV, 2> sv = svDesJahres(jahr.jahr);
    if (!jahr.sv)
        jahr.sv = sv;
    else if (!(*jahr.sv == sv))
        geaendert << QStringLiteral("social-insurance record of %1").arg(jahr.jahr);
    // Differences are collected first so that one exception names them all.
    if (!geaendert.isEmpty())
        throw VorsorgeLaufFehler("a run of deduction comparisons saw its fixed inputs change: " +
                                 geaendert.join(QStringLiteral(", ")).toStdString());
}

}  // namespace ZelvBASIS
