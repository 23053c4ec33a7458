#pragma once
// The run of result pages that "Schnellergebnis" shows one after another, and the result
// commands of the models tab that lead to it.
namespace PageRun {
// tModelle.Seitenansicht: shows the pages of the run from start code `a` (0 = the letter).
// A "Zurück" on a page starts a nested run at the popped code; when that run ends without
// "Schließen", the interrupted one goes on after the page on which "Zurück" was pressed.
// Returns when every page it showed has been closed.
void Seitenansicht(int a);

// The check "Schnellergebnis" and "PDF-Druck" make first: a model is ticked, for
// Individuell a contribution entered, and the plan's years fit (a loaded offer may not).
// Shows the message and answers false otherwise.
bool offerReady();

// "Schnellergebnis": prepares the pages for the screen, checks the model, starts a fresh
// page stack and runs every page from the letter.
void Schnellergebnis();

// "PDF-Druck": checks the model, prepares the pages for the PDF and writes the run into
// the print folder without showing a page.
void PdfDruck();

// "Ergebnisgrafik": the stand-alone graphic tariff window, filled and shown modally.
void Ergebnisgrafik();
}  // namespace PageRun
