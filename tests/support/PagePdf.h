#pragma once
// A result page drawn on its own: into the recording sink for coordinate checks, or into a
// real one-page PDF beside the screenshots for a look.
#include <QCoreApplication>
#include <QDir>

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

// The text colour in force at line `index` of a drawn page: the last one set before it, or
// the document's black when none was.
inline QString colourAt(const QStringList& log, qsizetype index)
{
    const QStringList set = log.mid(0, index).filter(QStringLiteral("color "));
    return set.isEmpty() ? QStringLiteral("color #000000") : set.last();
}
