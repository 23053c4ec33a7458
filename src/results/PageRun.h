#pragma once
// The run of result pages that "Schnellergebnis" shows one after another, and the result
// commands of the models tab that lead to it.
#include <QtGlobal>
#include <span>

class ResultPage;
struct VariablenState;

namespace PageRun {
// One place in the run, in the run's order (the factsheet last). The screen run and the
// PDF both walk these, so they hold the same pages.
struct Place {
    int threshold;                     // a run started at this code or later skips the place
    int code;                          // the smallest page code the place has
    ResultPage* (*page)();             // null: the page of the ticked model
    qint32 VariablenState::*counted;   // the flag with which Util::Seite counts it
    qint32 VariablenState::*number;    // its page number, which decides "Weiter"
};
std::span<const Place> places();
// The page of a place Util::Seite counted; null for a place left out, or the model place
// without a ticked model.
ResultPage* countedPage(const Place& place);

// tModelle.Seitenansicht: shows the pages of the run from start code `a` (0 = the letter).
// A "Zurück" on a page starts a nested run at the popped code; when that run ends without
// "Schließen", the interrupted one goes on after the page on which "Zurück" was pressed.
// Returns when every page it showed has been closed.
void Seitenansicht(int a);

// The check "Schnellergebnis", "PDF-Druck" and "Tarifergebnis" make first: a model is
// ticked, for Individuell a contribution entered, and the plan's years fit (a loaded offer
// may not). Shows the message and answers false otherwise.
bool offerReady();

// "Schnellergebnis": checks the model, starts a fresh page stack and runs every page from
// the letter.
void Schnellergebnis();

// "PDF-Druck": checks the model and writes the run into the print folder without showing
// a page.
void PdfDruck();

// "Ergebnisgrafik": the stand-alone graphic tariff window, filled and shown modally; not
// for a plan outside its years.
void Ergebnisgrafik();
}  // namespace PageRun
