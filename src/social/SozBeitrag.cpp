/*
 * Computes the monthly pension contribution of one person and, along the way, the employee's
 * shares of unemployment, health and care insurance. The overload taking texts translates them
 * into SozBeitragEingaben, looks up the half-year's record and passes both to the overload that
 * does the arithmetic. JahresSozBeitrag runs that arithmetic once per half-year. The shares are
 * left in variables of the namespace, which the next calculation overwrites.
 */
#include "social/SozBeitrag.h"

#include <algorithm>

#include "platform/DatedTable.h"
#include "platform/ModuleState.h"
#include "social/SozVers.h"
#include "state/FormChoices.h"
#include "state/Util.h"

namespace ZelvBASIS {

// FiktSV is written only when MitFiktSV is set and PVZusatz only for a client not privately
// insured; otherwise they keep their previous value.
double BBG = 0, BBGKV = 0, FiktSV = 0, B_AVAnteil = 0, B_KVAnteil = 0, B_PVAnteil = 0, PVZusatz = 0;

namespace {
const platform::StateResetRegistrar resetContributionResults([] {
    BBG = BBGKV = FiktSV = B_AVAnteil = B_KVAnteil = B_PVAnteil = PVZusatz = 0;
});

using platform::Dated;

// Employer's extra care share in Sachsen (the Buß- und Bettag rule): the employee pays
// half the rate plus this.
constexpr Dated<double> sachsenPflegeZuschlag[] = {{1995, 0.005, "§ 58 Abs. 3 Satz 1 SGB XI"}};

// The health rate the member bears alone: until 2014 the special rate of the record, from
// 2015 the insurer's additional rate.
enum class KVEigenanteil { Sonderbeitrag, Zusatzbeitrag };
constexpr Dated<KVEigenanteil> kvEigenanteil[] = {
    {2005, KVEigenanteil::Sonderbeitrag, "§ 241a SGB V a. F."},
    {2015, KVEigenanteil::Zusatzbeitrag, "§ 242 SGB V"},
};

}  // namespace

RentenBeitragsArt RentenBeitragsArtAus(const QString& ArtGrv)
{
    if (Util::GleicherText(ArtGrv, u"Normalbeitrag"))
        return RentenBeitragsArt::Normalbeitrag;
    if (Util::GleicherText(ArtGrv, u"Regelbeitrag"))
        return RentenBeitragsArt::Regelbeitrag;
    if (Util::GleicherText(ArtGrv, u"1/2 Regelbeitrag"))
        return RentenBeitragsArt::HalbeRegelbeitrag;
    if (Util::GleicherText(ArtGrv, u"Mindestbeitrag"))
        return RentenBeitragsArt::Mindestbeitrag;
    if (Util::GleicherText(ArtGrv, u"Höchstbeitrag"))
        return RentenBeitragsArt::Hoechstbeitrag;
    if (Util::GleicherText(ArtGrv, u"individuell"))
        return RentenBeitragsArt::Individuell;
    // A text that matches no kind leads to a pension contribution of 0, while the side results are
    // still computed.
    return RentenBeitragsArt::Keiner;
}

bool PrivatVersichert(const QString& KVTyp) { return Util::GleicherText(KVTyp, u"privat"); }
bool InSachsen(const QString& BLand) { return Util::GleicherText(BLand, u"Sachsen"); }

double SozBeitrag(double Jahr, double Monat, const QString& ArtGrv, double MonatsEK, const QString& KVTyp,
                  const QString& BLand, bool SVPflicht, bool PVKinder, bool MitFiktSV, double KVPVPraemie,
                  double KVZPro)
{
    // Filled by position, so the order must follow the fields of SozBeitragEingaben. The last
    // value is the typed yearly amount, which this form does not receive.
    const SozBeitragEingaben e{Jahr,
                               Monat,
                               RentenBeitragsArtAus(ArtGrv),
                               MonatsEK,
                               PrivatVersichert(KVTyp),
                               InSachsen(BLand),
                               SVPflicht,
                               PVKinder,
                               MitFiktSV,
                               KVPVPraemie,
                               KVZPro,
                               0};
    // Stored rows are found by the exact month, so Monat has to be 1 or 7. East or west comes from
    // the form, while BLand decides only the Sachsen rule.
    return SozBeitrag(e, SozVers::GetSVRef(platform::ganzesJahr(Jahr), int(Monat)), OstDeutschland());
}

// Takes its own copy of the inputs because the loop overwrites Monat. Afterwards the side results
// are those of the second half-year.
double JahresSozBeitrag(SozBeitragEingaben e, bool ost)
{
    double sum = 0;
    for (const int month : {1, 7}) {
        e.Monat = month;
        sum += 6 * SozBeitrag(e, SozVers::GetSVRef(platform::ganzesJahr(e.Jahr), month), ost);
    }
    return sum;
}

double SozBeitrag(const SozBeitragEingaben& e, const SV& R, bool ost)
{
    const double MonatsEK = e.MonatsEK;
    double extraRate = 0, additionalRate = 0;
    // At most one of the two rates is set. KVZPro is a percentage: 1.1 becomes 0.011.
    if (platform::fuerJahr(kvEigenanteil, platform::ganzesJahr(e.Jahr)) == KVEigenanteil::Sonderbeitrag)
        extraRate = R.Beitragssatz_KV_Zahnersatz;
    else
        additionalRate = e.KVZPro / 100;

    BBG = ost ? R.Rentenversicherung_BBG_Ost : R.Rentenversicherung_BBG_West;
    BBGKV = R.Krankenversicherung_BBG;
    // Capped at the eastern ceiling whatever ost says: with the built-in 2018 record, earnings of
    // 7000 give 5800 * 0.186 = 1078.80.
    if (e.MitFiktSV)
        FiktSV = std::min(MonatsEK, R.Rentenversicherung_BBG_Ost) * R.Rentenversicherung_Beitragsatz;
    B_AVAnteil = e.SVPflicht ? std::min(MonatsEK, BBG) * R.Arbeitslosenversicherung_Beitragsatz * 0.5 : 0;

    if (e.kvPrivat) {
        B_KVAnteil = 0;
        B_PVAnteil = 0;
    } else {
        // Built-in 2018 record, earnings 5000, additional rate 1 %, yearly premium 600: 4425 *
        // (0.073 + 0.01) + 50 = 417.275.
        const double kvBase = std::min(MonatsEK, BBGKV);
        B_KVAnteil =
            kvBase * (R.Krankenversicherungsbeitragssatz * 0.5 + extraRate + additionalRate) + e.KVPVPraemie / 12;
        // Without children the surcharge falls wholly on the employee and is not halved: 0.01275 +
        // 0.0025 = 0.01525 in 2017 and 2018, and 0.02025 in Sachsen.
        PVZusatz = e.PVKinder ? 0 : R.PV_Beitragszuschlag_kinderlos;
        if (e.sachsen)
            B_PVAnteil = kvBase * (R.Pflegeversicherung_Beitragsatz / 2 +
                                   platform::fuerJahr(sachsenPflegeZuschlag, platform::ganzesJahr(e.Jahr)) + PVZusatz);
        else
            B_PVAnteil = kvBase * (R.Pflegeversicherung_Beitragsatz / 2 + PVZusatz);
    }

    // Only the first kind depends on earnings; the others turn a yearly amount into a monthly one,
    // such as 6675.96 / 12 = 556.33.
    switch (e.art) {
    case RentenBeitragsArt::Normalbeitrag:
        // Uses the ceiling set above: 7000 in the west in 2018 gives 6500 * 0.186 = 1209.
        return std::min(MonatsEK, BBG) * R.Rentenversicherung_Beitragsatz;
    case RentenBeitragsArt::Regelbeitrag:
        return R.Regelbeitrag / 12;
    case RentenBeitragsArt::HalbeRegelbeitrag:
        return R.halb_Regel / 12;
    case RentenBeitragsArt::Mindestbeitrag:
        return R.Mindestbeitrag / 12;
    case RentenBeitragsArt::Hoechstbeitrag:
        return R.Höchstbeitrag / 12;
    case RentenBeitragsArt::Individuell:
        return e.IndividuellJahresbeitrag / 12;
    case RentenBeitragsArt::Keiner:
        break;
    }
    return 0;
}

}  // namespace ZelvBASIS
