/*
 * Turns each drawing call into one text entry appended to the shared log, so the order of the
 * entries is the order of the calls. Boxes and points go through the same number formatting, which
 * keeps entries comparable as plain strings, and a query by prefix picks entries out again.
 */
#include "output/PdfSink.h"

namespace {
// Ten significant digits without trailing zeros: 595.0 gives "595", 12.5 gives "12.5".
QString num(double v) { return QString::number(v, 'g', 10); }
}  // namespace

QString boxText(const QRectF& box)
{
    return num(box.x()) + u',' + num(box.y()) + u',' + num(box.width()) + u',' + num(box.height());
}

void RecordingPdfSink::setFont(const QString& family, int size, TextStyle style)
{
    QString line = QStringLiteral("font %1 %2").arg(family).arg(size);
    // The words follow in this fixed order; a plain style adds none.
    for (const auto& [set, word] : {std::pair{style.bold, " bold"}, std::pair{style.italic, " italic"},
                                    std::pair{style.underline, " underline"}, std::pair{style.strikeOut, " strikeout"}})
        if (set)
            line += QLatin1String(word);
    log << line;
}

void RecordingPdfSink::setTextRect(const QRectF& box) { log << QStringLiteral("textRect ") + boxText(box); }

void RecordingPdfSink::setColor(const QColor& colour) { log << QStringLiteral("color ") + colour.name(); }

void RecordingPdfSink::writeText(TextAlign align, const QString& text)
{
    // The text goes in last, so a "%1" inside it stays as it is; justified text begins "text 3".
    log << QStringLiteral("text %1 %2").arg(int(align)).arg(text);
}

void RecordingPdfSink::line(QPointF from, QPointF to)
{
    log << QStringLiteral("line %1,%2 %3,%4").arg(num(from.x()), num(from.y()), num(to.x()), num(to.y()));
}

void RecordingPdfSink::rectangle(const QRectF& box) { log << QStringLiteral("rect ") + boxText(box); }

void RecordingPdfSink::filledRectangle(const QRectF& box, const QColor& fill)
{
    log << QStringLiteral("filledRect %1 %2").arg(boxText(box), fill.name());
}

void RecordingPdfSink::roundRect(const QRectF& box, double radius)
{
    log << QStringLiteral("roundRect %1 r%2").arg(boxText(box), num(radius));
}

void RecordingPdfSink::picture(const QImage& image, const QRectF& box)
{
    // The first size is in image pixels, the box in page points; a null image still leaves an
    // entry, with 0x0.
    log << QStringLiteral("picture %1x%2 at %3").arg(image.width()).arg(image.height()).arg(boxText(box));
}

void RecordingPdfSink::checkBox(const QString& name, bool checked, const QRectF& box)
{
    log << QStringLiteral("checkBox %1 %2 %3").arg(name, checked ? "on" : "off", boxText(box));
}

void RecordingPdfSink::importPages(const QByteArray& pdf, const QString& footer)
{
    log << QStringLiteral("import %1 bytes, footer %2").arg(pdf.size()).arg(footer);
}

// Case counts, and "text" also finds the "textRect" entries; "text " with the space does not.
QStringList RecordingPdfSink::with(const QString& prefix) const
{
    QStringList found;
    for (const QString& line : log)
        if (line.startsWith(prefix))
            found << line;
    return found;
}
