#pragma once
// What the application object keeps for the program's lifetime: the printer page setup;
// and the start it makes: Qt's German texts, the fonts, the program's name, its messages
// and the main window with its title, opened on the machine.
#include <functional>
#include <memory>

class QPrinter;

namespace platform {
class MessageSink;
struct StartEnvironment;
}  // namespace platform

namespace App {
// The page setup, made on first use and kept for the run.
QPrinter& pagesetup();
// Menu command "Papierformat": the page-setup dialog without a parent window; its
// result is not needed. Returns true (handled).
bool FilePapierformat();
// The main window gets the program's title with its version and opens on `env` (its data
// folder, databases and last client). False when the start failed and the program ends.
bool openMainWindow(const platform::StartEnvironment& env);
// The program's start as main() makes it, once the application object stands: the form
// font, German for dates, numbers and Qt's own dialogs, the program's name, `messages` for
// every message and question, and the main window opened on `env` and shown maximized.
// False when the start failed and the program ends.
bool start(const platform::StartEnvironment& env, std::shared_ptr<platform::MessageSink> messages);
// The program's whole run as main() makes it: the start; when it went on, `whileOpen` from
// the event loop (what a test does with the open program) and the event loop until the main
// window is closed; then the main window ends, which closes kd.db and sv.db and only then
// lets the data folder go. The exit code: the event loop's, or 1 when the start failed.
int run(const platform::StartEnvironment& env, std::shared_ptr<platform::MessageSink> messages,
        const std::function<void()>& whileOpen = {});
}  // namespace App
