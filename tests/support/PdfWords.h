#pragma once
// What a printed PDF says: its text page by page as pdftotext lays it out, its words as
// pdftotext -bbox places them, and the check that keeps a document readable: no word
// printed over another, none off its page.
#include <QProcess>
#include <QRectF>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace pdfwords {

inline QString pdftotext(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), args);
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The document's text, one entry a page.
inline QStringList layoutPages(const QString& pdf)
{
    QStringList pages = pdftotext({QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The first page that shows the text; a missing page is a failure.
inline QString pageShowing(const QStringList& pages, const char* text)
{
    for (const QString& p : pages)
        if (p.contains(QString::fromUtf8(text)))
            return p;
    ADD_FAILURE() << "no page shows " << text;
    return {};
}

// One word as pdftotext -bbox places it, in points from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};
struct Page {
    QSizeF size;
    QList<Word> words;
};

inline QList<Page> wordsOf(const QString& pdf)
{
    QList<Page> pages;
    QXmlStreamReader xml(pdftotext({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    const auto number = [&xml](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return pages;
}

// pdftotext's word boxes reach from the font's ascent to its descent, so lines set one
// font size apart (the long justified texts) share about a tenth of their height without
// touching; words overlap when they share more than that.
inline bool overlap(const QRectF& a, const QRectF& b)
{
    const QRectF shared = a.intersected(b);
    return shared.width() > 1.0 && shared.height() > 0.15 * std::min(a.height(), b.height());
}

// The documents are set in Liberation Sans: a word's box reaches from the font's ascent above
// the baseline to its descent below, in parts of the font size.
inline constexpr double ascent = 0.9053, descent = 0.2119;
inline double sizeOf(const Word& w) { return w.box.height() / (ascent + descent); }
inline double baselineOf(const Word& w) { return w.box.top() + ascent * sizeOf(w); }

// "page 2: 'Müller' in 5,9 pt" for every word printed smaller than `least` points.
inline QStringList smallerThan(const QList<Page>& pages, double least)
{
    QStringList found;
    for (qsizetype n = 0; n < pages.size(); ++n)
        for (const Word& w : pages[n].words)
            if (sizeOf(w) < least - 0.05)
                found << QStringLiteral("page %1: '%2' in %3 pt").arg(n + 1).arg(w.text).arg(sizeOf(w), 0, 'f', 1);
    return found;
}

// "page 3: 'Müller' over 'Lindenweg'" for every pair of words that overlap, and every word
// that leaves its page.
inline QStringList clashes(const QList<Page>& pages)
{
    QStringList found;
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const Page& page = pages[n];
        const QRectF sheet(QPointF(0, 0), page.size);
        const QString where = QStringLiteral("page %1: ").arg(n + 1);
        for (qsizetype i = 0; i < page.words.size(); ++i) {
            const Word& a = page.words[i];
            if (!sheet.contains(a.box))
                found << where + u'\'' + a.text + QStringLiteral("' leaves the page");
            for (qsizetype j = i + 1; j < page.words.size(); ++j)
                if (overlap(a.box, page.words[j].box))
                    found << where + u'\'' + a.text + QStringLiteral("' over '") + page.words[j].text + u'\'';
        }
    }
    return found;
}

}  // namespace pdfwords
