#pragma once
// Page numbering of the result run (Util.Seite): which pages take part and which number
// each carries, for the page run, the page footers and the PDF.
#include "state/Variablen.h"

namespace Util {
// Everything the numbering looks at, read once from the program.
struct PageCountInput {
    // Leave-out flags: 0 = page in the run.
    qint32 anschrei = 0, ihreDat = 0, aktjahr = 0, dAltEink = 0, modell = 0, ihreEinz = 0;
    qint32 ergUeber = 0, ergGrafik = 0, highlBl = 0;
    double zahlweise = 0;             // Rewe_ZW_01: payments per year, 0 for a single premium only
    int period = 0;                   // observation period in years
    bool laterYearPayments = false;   // a year 26..50 with extra payment + reinvested saving > 0
    bool tariffShown = false;         // the tariff result is on display (models tab or payment plan)
    bool factsheetAvailable = true;   // the tariff has a factsheet to append
};

// Writes the ten presence flags, the page numbers and Seiten into `out`.
void countPages(const PageCountInput& in, VariablenState& out);
// The input as the program stands: Variablen, the year table and the tariff displays.
PageCountInput pageCountInput();
// A tariff result is on display: on the models tab or in the payment plan (either window
// may be hidden itself).
bool tariffResultShown();
// The factsheet of the tariff chosen on the models tab (a resource path), empty when that
// tariff has none: only "Brenhall Plan Basic" and "Brenhall Plan Invest" have one.
QString factsheetPath();
// A resource of a tariff's factsheet: ".pdf" the document, ".png" its page as the window
// shows it (672 pixels high); empty for a tariff without a factsheet.
QString factsheetResource(const QString& tariff, const char* suffix);
// Numbers the pages into Variablen.
void Seite();
}  // namespace Util
