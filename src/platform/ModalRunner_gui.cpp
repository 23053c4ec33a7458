/*
 * Runs a dialog through exec() or, when a script is set, lets the script act on it and supply the
 * result.
 */
#include "platform/ModalRunner_gui.h"

#include <QDialog>

#include "platform/ModuleState.h"

namespace platform::Modal {
namespace {
Script script;
const StateResetRegistrar reset([] { script = nullptr; });
}  // namespace

int run(QDialog* window)
{
    if (!window)
        return QDialog::Rejected;
    if (!script)
        return window->exec();
    window->setModal(true);
    const int result = script(window);
    // exec() leaves the window hidden when it returns, so the scripted path does the same.
    window->hide();
    return result;
}

void setScript(Script s) { script = std::move(s); }
void clearScript() { script = nullptr; }
}  // namespace platform::Modal
