#pragma once
// What the application object keeps for the program's lifetime: the printer page setup.
class QPrinter;

namespace App {
// The page setup, made on first use and kept for the run.
QPrinter& pagesetup();
// Menu command "Papierformat": the page-setup dialog without a parent window; its
// result is not needed. Returns true (handled).
bool FilePapierformat();
}  // namespace App
