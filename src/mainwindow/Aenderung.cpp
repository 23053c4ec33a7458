#include "mainwindow/Aenderung.h"

#include <type_traits>

#include "plan/PlanResults.h"
#include "state/Variablen.h"

namespace Aenderung {
namespace {

struct Pair {
    const char* input;
    bool (*differs)();
    void (*snapshot)();
};

template <auto V, auto S>
bool differs()
{
    const auto& remembered = Variablen.*V;
    const auto& snapshot = Variablen.*S;
    if constexpr (std::is_same_v<std::decay_t<decltype(remembered)>, QString>)
        return remembered.compare(snapshot, Qt::CaseInsensitive) != 0;
    else
        return qint64(remembered) != qint64(snapshot);  // an 8-bit unsigned snapshot widens without sign
}

template <auto V, auto S>
void snapshot()
{
    using Snapshot = std::decay_t<decltype(Variablen.*S)>;
    Variablen.*S = static_cast<Snapshot>(Variablen.*V);  // 8-bit snapshots keep the low eight bits
}

template <auto V, auto S>
constexpr Pair pair(const char* input)
{
    return {input, &differs<V, S>, &snapshot<V, S>};
}

using V = VariablenState;
// The adviser's inputs. The taxable income of the tax details (boxe_ZVE_01) is left out: that
// field only displays what the calculation and the taxable-income window write, so comparing
// it would ask to save after merely opening and closing a window.
const Pair pairs[] = {
    pair<&V::Vore_Vorname_01, &V::Star_Vorname_01>("boxe_Vorname_01"),
    pair<&V::Vore_Name_01, &V::Star_Name_01>("boxe_Name_01"),
    pair<&V::Vore_Sex_01, &V::Star_Sex_01>("Comb_Sex_01"),
    pair<&V::Vore_Gebdat_01, &V::Star_Gebdat_01>("boxe_Gebdat_01"),
    pair<&V::Vore_Famstand_01, &V::Star_FamStand_01>("Comb_FamStand_01"),
    pair<&V::vore_Strasse_01, &V::Star_Strasse_01>("boxe_Strasse_01"),
    pair<&V::vore_PLZ_01, &V::Star_PLZ_01>("boxe_PLZ_01"),
    pair<&V::vore_Ort_01, &V::Star_Ort_01>("boxe_Ort_01"),
    pair<&V::Vore_BLand_01, &V::Star_BLand_01>("Comb_BLand_01"),
    pair<&V::Vore_Veranl_01, &V::Star_Veranl_01>("Comb_Veranl_01"),
    pair<&V::Vore_Endalter_01, &V::Star_Endalter_01>("boxe_Endalter_01"),
    pair<&V::Vore_BerufsGr_01, &V::Star_BerufsGr_01>("Comb_BerufsGr_01"),
    pair<&V::Vore_VornamG_01, &V::Star_VornamG_01>("boxe_VornamG_01"),
    pair<&V::Vore_NameG_01, &V::Star_NameG_01>("boxe_NameG_01"),
    pair<&V::Vore_GebdatG_01, &V::Star_GebdatG_01>("boxe_GebdatG_01"),
    pair<&V::Vore_BerufsGG_01, &V::Star_BerufsGG_01>("Comb_BerufsGG_01"),
    pair<&V::Vore_StandBer_01, &V::Star_StandBer_01>("Comb_StandBer_01"),
    pair<&V::Vore_JBrutto_01, &V::Star_JBrutto_01>("boxe_JBrutto_01"),
    pair<&V::Vore_GRV_01, &V::Star_GRV_01>("boxe_GRV_01"),
    pair<&V::Vore_VWerk_01, &V::Star_VWerk_01>("boxe_VWerk_01"),
    pair<&V::Vore_JBruttoG_01, &V::Star_JBruttoG_01>("boxe_JBruttoG_01"),
    pair<&V::Vore_GRVG_01, &V::Star_GRVG_01>("boxe_GRVG_01"),
    pair<&V::Vore_VWerkG_01, &V::Star_VWerkG_01>("boxe_VWerkG_01"),
    pair<&V::Vore_SPSteuer_01, &V::Star_SPSteuer_01>("boxe_SpSteuer_01"),
    pair<&V::Vore_KiStpfl_01, &V::Star_KiStpfl_01>("Comb_KiStpfl_01"),
    pair<&V::Vore_SozPfl_01, &V::Star_SozPfl_01>("Comb_Sozpfl_01"),
    pair<&V::Vore_ArtGRV_01, &V::Star_ArtGRV_01>("Comb_ArtGRV_01"),
    pair<&V::Vore_ArtKV_01, &V::Star_ArtKV_01>("Comb_ArtKV_01"),
    pair<&V::Vore_KVSatz_01, &V::Star_KVSatz_01>("boxe_KVSatz_01"),
    pair<&V::vore_KVPVBasis_01, &V::Star_KVPVBasis_01>("boxe_KVPVBasis_01"),
    pair<&V::Vore_SozPflG_01, &V::Star_SozPflG_01>("Comb_SozpflG_01"),
    pair<&V::Vore_ArtGRVG_01, &V::Star_ArtGRVG_01>("Comb_ArtGRVG_01"),
    pair<&V::Vore_ArtKVG_01, &V::Star_ArtKVG_01>("Comb_ArtKVG_01"),
    pair<&V::Vore_KVSatzG_01, &V::Star_KVSatzG_01>("boxe_KVSatzG_01"),
    pair<&V::Vore_KVPVBtrG_01, &V::Star_KVPVBtrG_01>("boxe_KVPVBtrG_01"),
    pair<&V::vore_SonsVors_01, &V::Star_SonsVors_01>("boxe_SonsVors_01"),
    pair<&V::Vore_Kindfrei_01, &V::Star_Kindfrei_01>("Comb_Kindfrei_01"),
    pair<&V::vore_werbkost_01, &V::Star_Werbkost_01>("boxe_Werbkost_01"),
    pair<&V::vore_SonstEK_01, &V::Star_SonstEK_01>("boxe_SonstEK_01"),
    pair<&V::Vore_Hinzu_01, &V::Star_Hinzu_01>("boxe_Hinzu_01"),
    pair<&V::vore_Freib_01, &V::Star_Freib_01>("boxe_Freib_01"),
    pair<&V::Vore_PVKinder_01, &V::Star_PVKinder_01>("Chec_PVKinder_01"),
    pair<&V::Vore_VersBeg_01, &V::Star_VersBeg_01>("boxe_VersBeg_01"),
    pair<&V::vore_AltEink_01, &V::Star_AltEink_01>("Comb_AltEink_01"),
    pair<&V::Vore_ZW_01, &V::Star_ZW_01>("Comb_ZW_01"),
    pair<&V::Vore_BasPot_01, &V::Star_BasPot_01>("Chec_BasPot_01"),
    pair<&V::Vore_BasDyn_01, &V::Star_BasDyn_01>("Chec_BasDyn_01"),
    pair<&V::Vore_BasisR_01, &V::Star_BasisR_01>("Chec_BasisR_01"),
    pair<&V::Vore_CoMod_01, &V::Star_CoMod_01>("Comb_CoMod_01"),
    pair<&V::Vore_IndBtr_01, &V::Star_IndBtr_01>("boxe_IndBtr_01"),
    pair<&V::Vore_IndEB_01, &V::Star_IndEB_01>("boxe_IndEB_01"),
    pair<&V::Vore_BtrDyn_01, &V::Star_BtrDyn_01>("Comb_BtrDyn_01"),
    pair<&V::Vore_ProdG_01, &V::Star_ProdG_01>("Comb_ProdG_01"),
    pair<&V::Vore_Tarif_01, &V::Star_Tarif_01>("Comb_Tarif_01"),
    pair<&V::Vore_WEAusw_01, &V::Star_WEAusw_01>("Comb_WEAusw_01"),
    pair<&V::Vore_BRueck_01, &V::Star_BRueck_01>("Comb_BRueck_01"),
    pair<&V::Vore_erbrMRmZ_01, &V::Star_erbrMRmZ_01>("Comb_erbrMRmZ_01"),
};

constexpr int PlanRows = ZelvBASIS::YearTable::PlanRows;

}  // namespace

void takeLoadSnapshot()
{
    for (const Pair& p : pairs)
        p.snapshot();
    for (int r = 0; r < PlanRows; ++r) {
        Variablen.vore_VorNutz[r + 1] = qint32(ZelvBASIS::MorvikVerlauf(r, ZelvBASIS::Col::IndNoReinvest));
        Variablen.Star_EBtg[r + 1] = Variablen.vore_Ebtg[r + 1];
    }
}

QStringList changedInputs()
{
    QStringList changed;
    for (const Pair& p : pairs)
        if (p.differs())
            changed << QString::fromLatin1(p.input);
    for (int r = 0; r < PlanRows; ++r) {
        const QString row = QString::number(r + 1).rightJustified(2, u'0');
        if (ZelvBASIS::MorvikVerlauf(r, ZelvBASIS::Col::IndNoReinvest) != double(Variablen.vore_VorNutz[r + 1]))
            changed << QStringLiteral("Chec_Vorteil_") + row;
        if (Variablen.vore_Ebtg[r + 1] != Variablen.Star_EBtg[r + 1])
            changed << QStringLiteral("boxa_EBtg_") + row;
    }
    return changed;
}

bool differsFromLoad() { return !changedInputs().isEmpty(); }

}  // namespace Aenderung
