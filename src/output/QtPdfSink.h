#pragma once
// The PDF sink over QPdfWriter: A4 at 72 dpi, so one painter unit is one point.
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <memory>

#include "output/PdfSink.h"

class QtPdfSink : public PdfSink {
public:
    explicit QtPdfSink(const QString& path);
    ~QtPdfSink() override;
    // False when the file could not be opened for writing.
    bool ok() const { return painter.isActive(); }
    // Ends the document; false when writing failed (a full disk included).
    bool finish();

    QSizeF pageSize() const override;
    void endPage() override {}
    void appendPage() override;
    void setFont(const QString& family, int size, TextStyle style) override;
    void setTextRect(const QRectF& box) override { textBox = box; }
    void setColor(const QColor& colour) override;
    void writeText(TextAlign align, const QString& text) override;
    void line(QPointF from, QPointF to) override;
    void rectangle(const QRectF& box) override;
    void filledRectangle(const QRectF& box, const QColor& fill) override;
    void roundRect(const QRectF& box, double radius) override;
    void picture(const QImage& image, const QRectF& box) override;
    void checkBox(const QString& name, bool checked, const QRectF& box) override;
    void importPages(const QByteArray& pdf, const QString& footer) override;

    // The document to append when the file is finished, and the footer for its field.
    QByteArray imported;
    QString importedFooter;

private:
    void writeJustified(const QString& text);
    template <class Draw>
    void withDefaultLine(Draw draw);

    // The writer reports no failure of its own device: we hold the file and ask it.
    QFile file;
    QPdfWriter writer;
    QPainter painter;
    QRectF textBox;
    QColor textColour{Qt::black};  // the colour last set, which the texts are written in
};
