#pragma once
// What the application object keeps for the program's lifetime: the printer page setup;
// and the start it makes: the main window with its title, opened on the machine.
class QPrinter;

namespace platform {
struct StartEnvironment;
}

namespace App {
// The page setup, made on first use and kept for the run.
QPrinter& pagesetup();
// Menu command "Papierformat": the page-setup dialog without a parent window; its
// result is not needed. Returns true (handled).
bool FilePapierformat();
// The main window gets the program's title with its version and opens on `env` (its data
// folder, databases and last client). False when the start failed and the program ends.
bool openMainWindow(const platform::StartEnvironment& env);
}  // namespace App
