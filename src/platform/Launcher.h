#pragma once
// Opens a file or a web page in the desktop's viewer, through `xdg-open`. Tests replace the
// opener and see what would have been opened.
#include <QString>
#include <functional>

namespace platform::Launcher {
using Opener = std::function<bool(const QString& fileOrUrl)>;
// Why nothing opened, in the words of the launcher (empty when it gave none).
using NotOpened = std::function<void(const QString& why)>;

// A local path or an http(s) address. `notOpened` runs when nothing could open it: at once
// when there is no `xdg-open`, else once `xdg-open` has ended without success. A viewer it
// starts is never stopped.
void open(const QString& fileOrUrl, NotOpened notOpened);
// A saved PDF; when it cannot be opened, one message says that it is saved and where.
void showPdf(const QString& path);
// A web page; when it cannot be opened, one message gives its address.
void showPage(const QString& url);
void setOpener(Opener opener);
void clearOpener();
}  // namespace platform::Launcher
