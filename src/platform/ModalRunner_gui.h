#pragma once
// Every modal window is shown through here, so a test can script what the user does in
// it: the script receives the window (already filled), acts on it and returns the result
// exec() would have returned.
#include <functional>

class QDialog;

namespace platform::Modal {
using Script = std::function<int(QDialog* window)>;

int run(QDialog* window);
void setScript(Script script);
void clearScript();
}  // namespace platform::Modal
