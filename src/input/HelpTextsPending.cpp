// The main window owns the help texts. Until its definitions are linked in, these weak
// stand-ins keep the "?" buttons harmless; the main window's own definitions replace them.
#include "mainwindow/MainWindow.h"

__attribute__((weak)) void MainWindow::Hilfe_SpitzSteuerSatz() {}
__attribute__((weak)) void MainWindow::Hilfe_Buerger() {}
__attribute__((weak)) void MainWindow::Hilfe_Kinderlos() {}
__attribute__((weak)) void MainWindow::Hilfe_SonstigeVorsAuf() {}
