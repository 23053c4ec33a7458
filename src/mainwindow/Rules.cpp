/*
 * Derives the models tab's list rows from provider, ticked models and payment mode, and decides
 * whether the last calendar year holds a contribution. The functions keep no state, so the order
 * of calls comes from their arguments alone: providerGroup and modelState supply what
 * paymentModeRows needs, and the mode shown from those rows then goes into tariffRows.
 */
#include "mainwindow/Rules.h"

namespace MainRules {

// True where a contract year's instalments all fall in the starting calendar year: half-yearly
// from month 6 means months 6 and 12, while from month 7 the second slips into January. Quarterly
// from month 3 likewise ends in month 12. Monthly, single and unknown modes give false.
bool termsDecide(const QString& zahlweise, int startMonth)
{
    if (zahlweise == QStringLiteral("jährlich"))
        return true;
    if (zahlweise == QStringLiteral("halbjährlich"))
        return startMonth <= 6;
    if (zahlweise == QStringLiteral("vierteljährlich"))
        return startMonth <= 3;
    return false;
}

bool letztJahrBeitrag(const QString& zahlweise, int startMonth, int tariffTerm, int period)
{
    // Yearly with term 10 and period 12 gives false; with period 10 it gives true, since equal
    // lengths still count.
    return !(termsDecide(zahlweise, startMonth) && tariffTerm < period);
}

Provider providerGroup(const QString& produktgeber)
{
    if (produktgeber == QLatin1String("Brenhall") || produktgeber == QLatin1String("QUENDRA"))
        return Provider::Brenhall;
    if (produktgeber == QLatin1String("Korbelia"))
        return Provider::Korbelia;
    return Provider::Others;
}

ModelState modelState(bool potential, bool dynamik, bool individuell, const QString& coModell,
                      const QString& altEink)
{
    const auto nein = [](const QString& t) { return t.compare(QLatin1String("Nein"), Qt::CaseInsensitive) == 0; };
    if (!potential && !dynamik && !individuell)
        return ModelState::None;
    // Dynamik is tested first, so it wins when several models are ticked.
    if (dynamik)
        return ModelState::Dynamik;
    if (potential)
        return ModelState::Potential;
    // One "Nein" in either text, in any case, is enough for IndividuellAlone; an empty text does
    // not count as "Nein".
    if (!nein(coModell) && !nein(altEink))
        return ModelState::IndividuellCombined;
    return ModelState::IndividuellAlone;
}

QStringList paymentModeRows(Provider provider, ModelState state, const QString& coModell)
{
    QStringList rows{QStringLiteral("monatlich")};
    const bool quarterly = state == ModelState::IndividuellCombined ? provider != Provider::Brenhall
                                                                    : provider == Provider::Others;
    if (quarterly)
        rows << QStringLiteral("vierteljährlich");
    if (provider != Provider::Korbelia)
        rows << QStringLiteral("halbjährlich") << QStringLiteral("jährlich");
    // IndividuellAlone can also come from altEink alone, so coModell is checked again here.
    const bool single = state == ModelState::None
                        || (state == ModelState::IndividuellAlone
                            && coModell.compare(QLatin1String("Nein"), Qt::CaseInsensitive) == 0);
    if (provider != Provider::Korbelia && single)
        rows << QStringLiteral("Einmalbeitrag");
    return rows;
}

QStringList tariffRows(Provider provider, const QString& zahlweise)
{
    if (provider == Provider::Korbelia)
        return {QStringLiteral("Korbelia flex plan basic")};
    if (provider == Provider::Others)
        return {};
    QStringList rows{QStringLiteral("Brenhall Plan Basic")};
    if (zahlweise.compare(QLatin1String("Einmalbeitrag"), Qt::CaseInsensitive) == 0)
        rows << QStringLiteral("Brenhall Plan Invest");
    return rows;
}

}  // namespace MainRules
