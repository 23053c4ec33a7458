#include "social/SozBeitrag.h"

#include <algorithm>

#include "platform/ModuleState.h"
#include "social/SozVers.h"
#include "state/FormChoices.h"

namespace ZelvBASIS {

double BBG = 0, BBGKV = 0, FiktSV = 0, B_AVAnteil = 0, B_KVAnteil = 0, B_PVAnteil = 0, PVZusatz = 0;

namespace {
const platform::StateResetRegistrar resetContributionResults([] {
    BBG = BBGKV = FiktSV = B_AVAnteil = B_KVAnteil = B_PVAnteil = PVZusatz = 0;
});

// Employer's extra care share in Sachsen (the Buß- und Bettag rule): the employee pays
// half the rate plus this.
constexpr double kSachsenPflegeZuschlag = 0.005;
}  // namespace

double SozBeitrag(double Jahr, double Monat, const QString& ArtGrv, double MonatsEK, const QString& KVTyp,
                  const QString& BLand, bool SVPflicht, bool PVKinder, bool MitFiktSV, double KVPVPraemie,
                  double KVZPro)
{
    const SV R = SozVers::GetSV(int(Jahr), int(Monat));

    double extraRate = 0, additionalRate = 0;
    if (Jahr < 2015)
        extraRate = R.Beitragssatz_KV_Zahnersatz;
    else
        additionalRate = KVZPro / 100;

    BBG = OstDeutschland() ? R.Rentenversicherung_BBG_Ost : R.Rentenversicherung_BBG_West;
    BBGKV = R.Krankenversicherung_BBG;
    if (MitFiktSV)
        FiktSV = std::min(MonatsEK, R.Rentenversicherung_BBG_Ost) * R.Rentenversicherung_Beitragsatz;
    B_AVAnteil = SVPflicht ? std::min(MonatsEK, BBG) * R.Arbeitslosenversicherung_Beitragsatz * 0.5 : 0;

    if (KVTyp.compare(QStringLiteral("privat"), Qt::CaseInsensitive) == 0) {
        B_KVAnteil = 0;
        B_PVAnteil = 0;
    } else {
        const double kvBase = std::min(MonatsEK, BBGKV);
        B_KVAnteil = kvBase * (R.Krankenversicherungsbeitragssatz * 0.5 + extraRate + additionalRate) + KVPVPraemie / 12;
        PVZusatz = PVKinder ? 0 : R.PV_Beitragszuschlag_kinderlos;
        if (BLand.compare(QStringLiteral("Sachsen"), Qt::CaseInsensitive) == 0)
            B_PVAnteil = kvBase * (R.Pflegeversicherung_Beitragsatz / 2 + kSachsenPflegeZuschlag + PVZusatz);
        else
            B_PVAnteil = kvBase * (R.Pflegeversicherung_Beitragsatz / 2 + PVZusatz);
    }

    const auto is = [&](const QString& kind) { return ArtGrv.compare(kind, Qt::CaseInsensitive) == 0; };
    if (is(QStringLiteral("Normalbeitrag")))
        return std::min(MonatsEK, BBG) * R.Rentenversicherung_Beitragsatz;
    if (is(QStringLiteral("Regelbeitrag")))
        return R.Regelbeitrag / 12;
    if (is(QStringLiteral("1/2 Regelbeitrag")))
        return R.halb_Regel / 12;
    if (is(QStringLiteral("Mindestbeitrag")))
        return R.Mindestbeitrag / 12;
    if (is(QStringLiteral("Höchstbeitrag")))
        return R.Höchstbeitrag / 12;
    return 0;
}

}  // namespace ZelvBASIS
