/*
 * Works through the deduction explanation field by field, recording each amount under the name of
 * the field that shows it. The old rule of 2004 is computed first, because its total is subtracted
 * from the result of whichever rule follows, the 2006 rule or the current one. That difference,
 * multiplied by the tax rate, ends the list as the saving. Nothing outside the inputs is read and
 * no window is touched; the caller receives amounts and captions as plain data.
 */
#include "results/Vorteilsberechnung.h"

#include <algorithm>

#include "results/PageFill.h"
#include "state/Util.h"

namespace {
// The 16 % cut of the old rule applies to these groups (exact text).
bool hasCut(const QString& group)
{
    return group == u"Arbeitnehmer" || group == u"GGF/Vorstand nicht beherrschend" || group == u"Beamter";
}

// Keeps only a reference to the fill, so the fill must outlive it. Setting a field appends an
// entry and never replaces one, and amount() finds the first entry of a name, so each field should
// be set once per run.
class Steps {
public:
    explicit Steps(VorteilsberechnungFill& target) : out(target) {}
    // Puts the value into the field and returns what a later step reads back from it.
    double set(const char* field, double value)
    {
        // The unrounded value is stored, while the caller gets back the amount as shown. Steps
        // that use the return value therefore add up to what the reader sees; steps that use the
        // raw input again do not take that rounding.
        out.amounts.emplace_back(QString::fromUtf8(field), value);
        return shownAmount(value);
    }

private:
    VorteilsberechnungFill& out;
};
}  // namespace

// Searches in the order of setting. The pointer leads into the vector, so it is valid only as long
// as the fill lives and no further amount is added.
const double* VorteilsberechnungFill::amount(const QString& field) const
{
    for (const auto& [name, value] : amounts)
        if (name == field)
            return &value;
    return nullptr;
}

QString VorteilsberechnungFill::shown(const QString& field) const
{
    const double* value = amount(field);
    return value ? Util::FormWaehrC(*value) : QString();
}

// "01.01.2018" gives 2018. A text shorter than four characters comes back whole from right(4), so
// "18" parses as a number but fails the length test and gives the fallback. The digit test also
// turns away signed endings such as "-201", which toInt accepts.
int yearOfContractText(const QString& text, int fallback)
{
    const QString last = text.right(4);
    bool ok = false;
    const int year = last.toInt(&ok);
    return ok && last.size() == 4 && std::all_of(last.begin(), last.end(), [](QChar c) { return c.isDigit(); })
               ? year
               : fallback;
}

VorteilsberechnungFill fillVorteilsberechnung(const VorteilsberechnungInputs& in)
{
    VorteilsberechnungFill fill;
    Steps s(fill);
    // The amounts and the share are the current year's, so their labels name that year; the
    // heading of the current rule names the law status.
    const QString year = QString::number(in.year);
    const QString bottomCaption = QStringLiteral("Abzugsmöglichkeit ") + year
                                  + QStringLiteral(" - Abzugsmöglichkeit 2004 => Vorteil Absetzbarkeit Rentenbeiträge =");
    // Client and spouse are tested separately and their cuts added: a "Beamter" with 50,000 gross
    // gives 8,000, and a spouse in another group adds nothing.
    const double cut = (hasCut(in.clientGroup) ? 0.16 * in.JBrutto : 0)
                       + (hasCut(in.spouseGroup) ? 0.16 * in.JBruttoG : 0);
    // With any other choice the basic pension contributions enter both older rules as 0, but their
    // fields are still set.
    const bool basisCounts = in.basisChoice == 1;
    const double basis = basisCounts ? in.BasisBtg + in.BasisBtgG : 0;
    const double pensionAN = in.H_GRVBTG_AN + in.VWerk + in.VWerkG;

    // 1. The old rule.
    s.set("boxe_ANGRV_01", pensionAN);
    const double basisShown = s.set("boxe_ANBasis_01", basis);
    s.set("boxe_ANAV_01", in.H_AVAN);
    s.set("boxe_GKVBtr_01", in.H_KVBTG);
    s.set("boxe_KVPrivat_01", in.KVPVBtrG);
    s.set("boxe_PVBtr_01", in.H_PVBTG);
    s.set("boxe_SonsVorsorge_01", in.SonsVors);
    const double sum = pensionAN + basisShown + in.H_AVAN + in.H_KVBTG + in.KVPVBtrG + in.H_PVBTG + in.SonsVors;
    s.set("boxe_SumVersBtg_01", sum);
    s.set("boxe_Vorwegabzug_01", in.H_Vorweg);
    s.set("boxe_KuerzAN_01", cut);
    fill.captions[QStringLiteral("Labt_Steuer_02")] = bottomCaption;
    // The cut lowers the limit, not the contributions, and may exceed it; the outer max then holds
    // the amount at 0. Example: contributions of 10,000, a limit of 6,000 and a cut of 1,000 give
    // 5,000 here and leave 5,000. A basic maximum of 2,000 leaves 3,000, half of which is 1,500;
    // with a half ceiling of 1,200 the three parts come to 8,200.
    const double a = std::max(0.0, std::min(sum, in.H_Vorweg - cut));
    const double aShown = s.set("boxe_GueltVorweg_01", a);
    const double restShown = s.set("boxe_RestBersbtr_01", sum - a);
    const double bShown = s.set("boxe_Grundhoechst_01", in.GrundHoechst2004O);
    const double rest2 = s.set("boxe_RestVersBtg_01", restShown - bShown);
    const double half = s.set("boxe_HalbVersRest_01", rest2 / 2);
    // A half ceiling is never a negative deduction.
    const double cShown =
        s.set("boxe_Haelfthöchst_01", Util::Aufrunden(std::min(in.Haelftig2004O, std::max(0.0, half)), 0));
    const double abzug2004 = s.set("boxe_Abzug2004_01", aShown + bShown + cShown);

    // 2. Civil-servant captions.
    const QString rate = Util::FormProC(in.pensionRate * 100);
    fill.captions[QStringLiteral("labv_BeamtGatte_01")] =
        QStringLiteral("Abzug wenn Beamter: Ehemann (") + rate + QStringLiteral("% vom Bruttolohn)");
    fill.captions[QStringLiteral("labv_BeamtGattin_01")] =
        QStringLiteral("Abzug wenn Beamte: Ehefrau (") + rate + QStringLiteral("% vom Bruttolohn)");

    // 3. The 2006 panel only where the 2005 total stays below the old one, and only in a year
    // whose deduction still compares the old law: later the calculation takes the current rule.
    fill.currentRule =
        !(in.oldLawCompared && Util::AusleseC(in.shownTotal2005) < Util::AusleseC(in.shownTotal2004));

    // Set by exactly one of the two branches, each time as the new total minus abzug2004. The
    // comparison above is strict, so equal totals lead to the current rule.
    double better = 0;
    if (!fill.currentRule) {
        // 4a. The 2006 rule.
        s.set("boxe_ANGRV6_01", pensionAN);
        const double basis6 = s.set("boxe_ANBasis6_01", basis);
        // The basic pension contributions are deducted here by their yearly share, e.g. 4,000 at
        // 0.5 gives 2,000. That is why sum6 below leaves them out, unlike the sum of the old rule;
        // otherwise they would count twice.
        const double d = s.set("boxe_AbBasis6_01", basisCounts ? basis6 * in.shareOfEnteredYear : 0);
        s.set("boxe_ANAV6_01", in.H_AVAN);
        s.set("boxe_GKVBtr6_01", in.H_KVBTG);
        s.set("boxe_KVPrivat6_01", in.KVPVBtrG);
        s.set("boxe_PVBtr6_01", in.H_PVBTG);
        s.set("boxe_SonsVorsorge6_01", in.SonsVors);
        const double sum6 = s.set("boxe_SumVersBtg6_01",
                                  pensionAN + in.H_AVAN + in.H_KVBTG + in.KVPVBtrG + in.H_PVBTG + in.SonsVors);
        const double vorweg6 = s.set("boxe_Vorwegabzug6_01", in.VorwegAbzug2004);
        const double cut6 = s.set("boxe_KuerzAN6_01", cut);
        fill.captions[QStringLiteral("Labt_Steuer_02")] = bottomCaption;
        const double a6 = s.set("boxe_GueltVorweg6_01", std::max(0.0, vorweg6 - cut6));
        // Where a6 is larger than the contributions, the rest stops at 0. The next subtraction may
        // still go below 0, which the max in c6 catches before the half is added.
        const double rest6 = s.set("boxe_RestVersbtr6_01", std::max(0.0, sum6 - a6));
        const double b6 = s.set("boxe_Grundhoechst6_01", in.GrundHoechst2006);
        const double rest6b = s.set("boxe_RestVersBtg6_01", rest6 - b6);
        const double half6 = s.set("boxe_HalbVersRest6_01", rest6b / 2);
        const double c6 = s.set("boxe_Haelfthöchst6_01", std::min(in.Haelftig2006, std::max(0.0, half6)));
        // Here the whole total goes through Aufrunden, while the old rule applies it to the half
        // part alone.
        const double abzug2006 = s.set("boxe_Abzug2006_01", Util::Aufrunden(a6 + b6 + c6 + d, 0));
        better = abzug2006 - abzug2004;
    } else {
        // 4b. The current rule.
        s.set("boxe_BtgGRV_01", in.H_GRVBTG_AN + in.H_GRVBTG_AG + in.VWerk + in.VWerkG);
        s.set("boxe_BtgVW_01", in.VWerk + in.VWerkG);
        s.set("boxe_BtgBasisR_01", in.tempBasis);
        // The professional pension fund, shown in both rows above, counts once.
        const double dSum =
            s.set("boxe_BSumme_01", in.H_GRVBTG_AN + in.H_GRVBTG_AG + in.VWerk + in.VWerkG + in.tempBasis);
        // Veranl multiplies the ceiling: 20,000 with a factor of 2 gives 40,000. A "Beamter" with
        // 50,000 gross at a rate of 0.2 takes 10,000 off, so at most 30,000 of the contributions
        // count in minDE.
        const double ceiling = s.set("boxe_Hoechstbetrag_01", in.Maxsumme * in.Veranl);
        const double client = s.set("boxe_BeamtGatte_01", in.clientGroup == u"Beamter" ? in.pensionRate * in.JBrutto : 0);
        const double spouse =
            s.set("boxe_BeamtGattin_01", in.spouseGroup == u"Beamter" ? in.pensionRate * in.JBruttoG : 0);
        const double e = s.set("boxe_AVHoechst_01", ceiling - client - spouse);
        const double minDE = s.set("boxe_MinDE_01", std::min(e, dSum));
        s.set("boxe_Wertaktuell_01", in.shareOfCurrentYear * minDE);
        s.set("Abzug_AGAnteil_01", in.AGAnteil2010);
        // The share applies before AGAnteil2010 is taken off: 24,000 at 0.8 gives 19,200, and less
        // 5,000 leaves 14,200. Changing the order would shrink the subtracted part as well.
        const double pension = s.set("boxe_AbzugAV_01", in.shareOfCurrentYear * minDE - in.AGAnteil2010);
        const double health = s.set("boxe_BtgGKV_01", in.H_KVBTG);
        // Four percent of the health contribution is taken out of the basic cover: 4,000 gives
        // 160, so 3,840 go on into basic.
        const double sickPay = s.set("boxe_AbzugKGeld_01", health * 0.04);
        s.set("boxe_ZusatzBtgKV_01", 0);
        const double care = s.set("boxe_AnrechGPV_01", in.H_PVBTG);
        const double privateBasic = s.set("boxe_anrechKVP_01", in.KVPVBasis);
        const double basic = s.set("boxe_AnrechKVPVBasis_01", health - sickPay + care + privateBasic);
        const double other = s.set("boxe_SonstVors_01", in.SonsVors + in.H_AVAN);
        s.set("boxe_AnrechKVPVBtr_02", basic + other);
        // H_AVG1 limits basic cover and other provisions together, so other provisions count only
        // as far as the basic cover leaves room. The pension part is added afterwards and is not
        // touched by this limit.
        const double capped = s.set("boxe_VershochBet_01", std::min(basic + other, in.H_AVG1));
        const double abzug2011 = s.set("boxe_Abzug2011_01", Util::Aufrunden(capped + pension, 0));
        better = abzug2011 - abzug2004;
    }

    // 5. Year texts.
    fill.captions[QStringLiteral("Labt_EStGneu_01")] =
        QStringLiteral("Abzugsmöglichkeit ") + in.StandBer.right(4) + QStringLiteral(" *)");
    // The percentage in this label comes from AnsetzProzent, whereas the amount is computed with
    // shareOfCurrentYear; the two are separate inputs and have to be filled for the same year.
    fill.captions[QStringLiteral("Labv_Wertaktuell_01")] = QStringLiteral("davon ") + Util::FormProC(in.AnsetzProzent * 100)
                                                           + QStringLiteral("% (Wert für das Jahr ") + year + u')';
    fill.captions[QStringLiteral("Labt_Steuer_01114132")] =
        QStringLiteral("Abzugsmöglichkeit ") + year + QStringLiteral(" (1+2) *)");

    // 6., 7.
    const double advantage = s.set("boxe_Guenstiger_01", better);
    // Uses the advantage as shown, so 1,000 at a rate of 0.4 gives 400. There is no lower limit: a
    // negative advantage gives a negative saving.
    s.set("boxe_Steuererspar_01", advantage * in.SpitzSteuerSatz);
    return fill;
}
