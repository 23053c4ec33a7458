#pragma once
// Small rules of the recalculation and the models tab, as pure functions.
#include <QString>
#include <QStringList>

namespace MainRules {

// Whether the tariff term and the observation period decide the flag below at all.
bool termsDecide(const QString& zahlweise, int startMonth);
// Whether the last calendar year of the observation period holds a contribution, by the
// payment mode's text, the contract start's month, the tariff term and the observation
// period (whole years).
bool letztJahrBeitrag(const QString& zahlweise, int startMonth, int tariffTerm, int period);

// Provider groups of the models tab.
enum class Provider { Brenhall, Korbelia, Others };
Provider providerGroup(const QString& produktgeber);

// Model states of the models tab.
enum class ModelState { None, Dynamik, Potential, IndividuellCombined, IndividuellAlone };
ModelState modelState(bool potential, bool dynamik, bool individuell, const QString& coModell,
                      const QString& altEink);

// The rows of the payment-mode list for a provider group and state; a single premium only
// without a model, or with Individuell on a contribution of its own.
QStringList paymentModeRows(Provider provider, ModelState state, const QString& coModell);
// The rows of the tariff list for a provider group and the payment mode shown (which offers
// a single premium only where the state allows one); none for the other providers, whose
// list is never refilled.
QStringList tariffRows(Provider provider, const QString& zahlweise);

}  // namespace MainRules
