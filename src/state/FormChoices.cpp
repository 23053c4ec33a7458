/*
 * Answers what the form says from one of three sources kept in a single state: a held reading
 * comes first, then the provider, then the fixed values. The east/west answer follows the same
 * order; it is stored for held and fixed values but worked out anew for a provider.
 */
#include "state/FormChoices.h"

#include "platform/ModuleState.h"

#include <QStringList>
#include <optional>

namespace {
struct FormChoicesState {
    std::function<FormChoices()> provider;
    FormChoices fixed;
    // The east/west answer of the fixed values, worked out on first demand.
    std::optional<bool> fixedOst;
    // One reading held by FormChoicesFesthalten, with its east/west answer.
    std::optional<FormChoices> festgehalten;
    // Valid only while festgehalten has a value.
    bool festOst = false;
    int festTiefe = 0;
};
FormChoicesState state;
const platform::StateResetRegistrar resetFormChoices([] { state = FormChoicesState{}; });
}  // namespace

void setFormChoicesProvider(std::function<FormChoices()> provider) { state.provider = std::move(provider); }

void setFormChoices(const FormChoices& values)
{
    state.provider = nullptr;
    state.fixed = values;
    // The stored answer belongs to the former Comb_BLand_01.
    state.fixedOst.reset();
}

FormChoices formChoices()
{
    if (state.festgehalten)
        return *state.festgehalten;
    return state.provider ? state.provider() : state.fixed;
}

FormChoicesFesthalten::FormChoicesFesthalten()
{
    // Only the outermost instance reads; festgehalten is still empty then, so formChoices() goes
    // to the provider or the fixed values.
    if (state.festTiefe++ == 0) {
        state.festgehalten = formChoices();
        state.festOst = OstDeutschland(state.festgehalten->Comb_BLand_01);
    }
}

FormChoicesFesthalten::~FormChoicesFesthalten()
{
    // With two nested, the inner one takes the depth from 2 to 1 and the reading stays; the outer
    // one drops it.
    if (--state.festTiefe == 0)
        state.festgehalten.reset();
}

bool OstDeutschland(const QString& bundesland)
{
    static const QStringList east = {QStringLiteral("Berlin (Ost)"), QStringLiteral("Brandenburg"),
                                     QStringLiteral("Mecklenburg-Vorpommern"), QStringLiteral("Sachsen"),
                                     QStringLiteral("Sachsen-Anhalt"), QStringLiteral("Thüringen")};
    return east.contains(bundesland, Qt::CaseInsensitive);
}

bool OstDeutschland()
{
    if (state.festgehalten)
        return state.festOst;
    if (state.provider)
        return OstDeutschland(state.provider().Comb_BLand_01);
    if (!state.fixedOst)
        state.fixedOst = OstDeutschland(state.fixed.Comb_BLand_01);
    return *state.fixedOst;
}
