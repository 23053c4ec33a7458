#pragma once
// A result page drawn on its own: into the recording sink for coordinate checks, or into a
// real one-page PDF beside the screenshots for a look.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include "controls/XStaticText.h"
#include "output/PdfRender.h"
#include "output/PdfSink.h"
#include "output/QtPdfSink.h"
#include "results/ResultPage.h"

inline QStringList drawnPage(const ResultPage& page)
{
    RecordingPdfSink sink;
    PdfRender::renderPage(sink, page, PdfRender::pageOffset(sink.pageSize(), page.size()));
    return sink.log;
}

// Writes build/screenshots/<name>.pdf; false when it could not be written.
inline bool savePdfPage(const ResultPage& page, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    QtPdfSink file(folder + u'/' + name + QStringLiteral(".pdf"));
    if (!file.ok())
        return false;
    PdfRender::renderPage(file, page, PdfRender::pageOffset(file.pageSize(), page.size()));
    return file.finish();
}

// Writes the page as build/screenshots/<name>_pdf.png, rasterised from its own PDF page, to
// hold beside the screenshot; false when either step failed.
inline bool rasterisePdfPage(const ResultPage& page, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    const QString pdfName = name + QStringLiteral("_pdf");
    if (!savePdfPage(page, pdfName))
        return false;
    QFile::remove(folder + u'/' + pdfName + QStringLiteral(".png"));
    const int rc = QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "60", "-png", "-singlefile",
                                                                  folder + u'/' + pdfName + QStringLiteral(".pdf"),
                                                                  folder + u'/' + pdfName});
    return rc == 0 && QFile::exists(folder + u'/' + pdfName + QStringLiteral(".png"));
}

// Page `number` (from 1) of a PDF as pdftoppm draws it at `dpi`; null when it could not.
inline QImage rasterisedPdfPage(const QString& pdf, int number, int dpi)
{
    const QString out = QString(pdf).remove(QRegularExpression(QStringLiteral("\\.pdf$"))) + QStringLiteral("_page%1").arg(number);
    QFile::remove(out + QStringLiteral(".png"));
    const int rc = QProcess::execute(QStringLiteral("pdftoppm"),
                                     {"-r", QString::number(dpi), "-f", QString::number(number), "-l",
                                      QString::number(number), "-png", "-singlefile", pdf, out});
    return rc == 0 ? QImage(out + QStringLiteral(".png")) : QImage();
}

// The text colour in force at line `index` of a drawn page: the last one set before it, or
// the document's black when none was.
inline QString colourAt(const QStringList& log, qsizetype index)
{
    const QStringList set = log.mid(0, index).filter(QStringLiteral("color "));
    return set.isEmpty() ? QStringLiteral("color #000000") : set.last();
}

// Where a label's text lies on the page drawn at `offset`: where the screen draws it, moved
// down by `lower` (what paper adds: a note's delta, the footer's drop).
inline QRectF printedBlock(const ResultPage& page, QStringView name, QPoint offset = {18, 29}, int lower = 0)
{
    const auto* label = page.controls.find<XStaticText>(name);
    return label->drawnBlock().translated(QPointF(label->mapTo(&page, QPoint(0, 0)) + offset + QPoint(0, lower)));
}

// The line a drawn page logs when it sets that text box.
inline QString textRectLine(const QRectF& box) { return QStringLiteral("textRect ") + boxText(box); }
