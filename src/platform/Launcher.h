#pragma once
// Opens a file or a web page in the system's viewer. Tests replace the opener and see
// what would have been opened.
#include <QString>
#include <functional>

namespace platform::Launcher {
using Opener = std::function<bool(const QString& fileOrUrl)>;

// A local path or an http(s) address; false when the system could not open it.
bool open(const QString& fileOrUrl);
void setOpener(Opener opener);
void clearOpener();
}  // namespace platform::Launcher
