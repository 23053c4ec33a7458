#include "state/FormChoices.h"

#include "platform/ModuleState.h"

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
