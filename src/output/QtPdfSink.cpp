#include "output/QtPdfSink.h"

#include <QPageLayout>
#include <QPageSize>
#include <QTextLayout>

#include "platform/Fonts.h"

QtPdfSink::QtPdfSink(const QString& path) : file(path), writer(&file)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setCreator(QStringLiteral("Zelv Morvik!"));
    painter.begin(&writer);
    setColor(Qt::black);
}

QtPdfSink::~QtPdfSink()
{
    if (painter.isActive())
        painter.end();
}

bool QtPdfSink::finish()
{
    if (!painter.isActive() || !painter.end())
        return false;
    const bool written = file.error() == QFileDevice::NoError && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QSizeF QtPdfSink::pageSize() const { return writer.pageLayout().fullRectPoints().size(); }

void QtPdfSink::appendPage()
{
    writer.newPage();
    setColor(Qt::black);  // every page starts black
}

void QtPdfSink::setFont(const QString& family, int size, TextStyle style)
{
    QFont f = platform::Fonts::formFont(family, size, style.bold);
    f.setPixelSize(std::max(size, 1));
    f.setItalic(style.italic);
    // The painter draws the lines under and through the text, as the screen does.
    f.setUnderline(style.underline);
    f.setStrikeOut(style.strikeOut);
    painter.setFont(f);
}

void QtPdfSink::setColor(const QColor& colour)
{
    textColour = colour;
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
}

// Lines and frames are drawn with the writer's default line, one point of black, as the
// screen draws the pages' frames, and set anew for each: the colour of the text before one is
// not its colour, and while the text layout draws a justified paragraph it sets pens of its
// own on the PDF engine, which the painter does not know of. It hands on only a pen that
// differs from the one it holds, so the engine kept the layout's hairline for the next frame.
// The texts that follow keep their colour.
template <class Draw>
void QtPdfSink::withDefaultLine(Draw draw)
{
    painter.setPen(Qt::NoPen);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    draw();
    setColor(textColour);
}

void QtPdfSink::writeText(TextAlign align, const QString& text)
{
    // The box is where the text begins; nothing of it is cut at the box's edge.
    int flags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip;
    switch (align) {
    case TextAlign::Left: flags |= Qt::AlignLeft; break;
    case TextAlign::Center: flags |= Qt::AlignHCenter; break;
    case TextAlign::Right: flags |= Qt::AlignRight; break;
    case TextAlign::Justify: flags |= Qt::AlignJustify; break;
    }
    QString lines = text;
    lines.replace(u'\r', u'\n');
    if (align == TextAlign::Justify)
        writeJustified(lines);
    else
        painter.drawText(textBox, flags, lines);
}

// The long texts (letter bodies, disclaimers) are set with a line step of the font size, as
// the pages are designed: with the font's own, wider line spacing a letter body runs into
// the framed headline below it. The last line of a paragraph is not stretched.
void QtPdfSink::writeJustified(const QString& text)
{
    const QFont font = painter.font();
    const double step = font.pixelSize();
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(QTextOption::WordWrap);
    double y = textBox.top();
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font, painter.device());
        layout.setTextOption(option);
        layout.beginLayout();
        const double start = y;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textBox.width());
            line.setPosition(QPointF(0, y - textBox.top()));
            y += step;
        }
        layout.endLayout();
        if (y == start)  // an empty line still takes its step
            y += step;
        layout.draw(&painter, textBox.topLeft());
    }
}

void QtPdfSink::line(QPointF from, QPointF to)
{
    withDefaultLine([&] { painter.drawLine(from, to); });
}

void QtPdfSink::rectangle(const QRectF& box)
{
    withDefaultLine([&] { painter.drawRect(box); });
}

void QtPdfSink::filledRectangle(const QRectF& box, const QColor& fill)
{
    painter.fillRect(box, fill);
    withDefaultLine([&] { painter.drawRect(box); });
}

void QtPdfSink::roundRect(const QRectF& box, double radius)
{
    withDefaultLine([&] { painter.drawRoundedRect(box, radius, radius); });
}

void QtPdfSink::picture(const QImage& image, const QRectF& box)
{
    if (!image.isNull())
        painter.drawImage(box, image);
}

void QtPdfSink::checkBox(const QString&, bool checked, const QRectF& box)
{
    // Drawn as a box with a cross: QPdfWriter makes no form fields.
    withDefaultLine([&] {
        painter.drawRect(box);
        if (checked) {
            painter.drawLine(box.topLeft(), box.bottomRight());
            painter.drawLine(box.topRight(), box.bottomLeft());
        }
    });
}

void QtPdfSink::importPages(const QByteArray& pdf, const QString& footer)
{
    imported = pdf;
    importedFooter = footer;
}
