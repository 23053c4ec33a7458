#include "state/FormChoices.h"

#include "platform/ModuleState.h"

#include <QStringList>

namespace {
struct FormChoicesState {
    std::function<FormChoices()> provider;
    FormChoices fixed;
};
FormChoicesState state;
const platform::StateResetRegistrar resetFormChoices([] { state = FormChoicesState{}; });
}  // namespace

void setFormChoicesProvider(std::function<FormChoices()> provider) { state.provider = std::move(provider); }

void setFormChoices(const FormChoices& values)
{
    state.provider = nullptr;
    state.fixed = values;
}

FormChoices formChoices() { return state.provider ? state.provider() : state.fixed; }

bool OstDeutschland(const QString& bundesland)
{
    static const QStringList east = {QStringLiteral("Brandenburg"), QStringLiteral("Mecklenburg-Vorpommern"),
                                     QStringLiteral("Sachsen"), QStringLiteral("Sachsen-Anhalt"),
                                     QStringLiteral("Thüringen")};
    return east.contains(bundesland);
}

bool OstDeutschland() { return OstDeutschland(formChoices().Comb_BLand_01); }
