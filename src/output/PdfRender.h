#pragma once
// Drawing result pages into a PDF: the walk over a page's controls, the renderer of each
// kind and the sequence of pages that follow the first one.
#include <QLabel>
#include <QPoint>
#include <QString>

#include "output/PdfSink.h"
#include "results/ResultPage.h"

namespace Util {
// Name of the font most recently handed to the PDF; error messages name it.
extern QString LastFont;
}

namespace PdfRender {
// Where window point (0, 0) lands on the page: the first window centred, fractions dropped.
QPoint pageOffset(QSizeF page, QSize window);

// How much lower paper prints a label's text than the screen shows it: the label's delta
// and the corrections of single labels (the footer and the dates sit lower on paper).
int paperDrop(const QLabel& label);

// Draws one control by its kind (PageElement of the page), moved by the page offset.
void renderElement(PdfSink& sink, const ResultPage& page, const PageElement& e, QPoint offset);
// Draws every control of the page in design order.
void renderPage(PdfSink& sink, const ResultPage& page, QPoint offset);

// The first page of the run that Util::Seite counted: the page the document begins with;
// the factsheet when it stands alone; null when every page is left out.
ResultPage* firstRunPage();
// Whether a document that begins with `first` draws pages (one of the factsheet alone only
// takes in the factsheet).
bool drawsPages(const ResultPage& first);
// Draws the first page and every counted page of the run that follows it, in the run's
// order; ends with the factsheet when it is counted. Does not finish the document.
void renderRun(PdfSink& sink, ResultPage& first);

// The factsheet bytes of the current tariff, empty when it has none.
QByteArray factsheet();
}  // namespace PdfRender
