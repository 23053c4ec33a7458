#pragma once
// The PDF of the result run: its file name, the document written into the print folder,
// protected and opened in the viewer.
#include <QDateTime>
#include <QString>

class ResultPage;

namespace Util {
// "ZelvMorvik!_<Name Vorname>_YYYY_MM_DD_hh_mm_ss.pdf"; a surname alone gets "Muster".
// Path separators and control characters in the names are replaced and an over-long
// name shortened, so the file always lands in the print folder.
QString pdfFileName(const QString& firstName, const QString& surname, const QDateTime& at);
// The file name for the current client, now.
QString PDFDatNam_AN();

// Writes the run, beginning with `first`, to `path`: drawn, the factsheet appended,
// protected, then renamed into place. Returns the error text, empty on success; on
// failure no file is left at `path`.
QString writeRunPdf(ResultPage& first, const QString& path);

// Tests: also write the finished document unprotected to `path` (empty: no copy).
void setPlainCopy(const QString& path);

// The PDF of the run, its counted pages in the run's order, into the print folder, opened
// in the viewer. A failure, or settings that leave every page out, show their message and
// leave no file.
void PDFDruck();
void Drucken();
}  // namespace Util
