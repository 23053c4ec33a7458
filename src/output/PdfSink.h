#pragma once
// What the PDF renderer draws with: page coordinates top-down in points, one window pixel
// per point. The real sink writes through QPdfWriter; the recording one lets tests check
// coordinates, fonts, colours and texts without parsing PDF.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

enum class TextAlign { Left = 0, Center = 1, Right = 2, Justify = 3 };

// How a text is set besides its font and size: as its label shows it.
struct TextStyle {
    bool bold = false, italic = false, underline = false, strikeOut = false;
};

class PdfSink {
public:
    virtual ~PdfSink() = default;
    virtual QSizeF pageSize() const = 0;
    virtual void endPage() = 0;
    virtual void appendPage() = 0;
    virtual void setFont(const QString& family, int size, TextStyle style) = 0;
    virtual void setTextRect(const QRectF& box) = 0;
    // The colour of the texts that follow; every page starts black. Lines and frames are
    // always drawn with the writer's default line, one point of black.
    virtual void setColor(const QColor& colour) = 0;
    virtual void writeText(TextAlign align, const QString& text) = 0;
    virtual void line(QPointF from, QPointF to) = 0;
    // Outlines only: the inside stays unpainted.
    virtual void rectangle(const QRectF& box) = 0;
    // Painted in `fill`, then outlined.
    virtual void filledRectangle(const QRectF& box, const QColor& fill) = 0;
    virtual void roundRect(const QRectF& box, double radius) = 0;
    virtual void picture(const QImage& image, const QRectF& box) = 0;
    virtual void checkBox(const QString& name, bool checked, const QRectF& box) = 0;
    // Appends the pages of a PDF document and writes `footer` into its first form field.
    virtual void importPages(const QByteArray& pdf, const QString& footer) = 0;
};

// Writes every call as one line of text, with numbers as whole points where they are whole.
class RecordingPdfSink : public PdfSink {
public:
    QSizeF pageSize() const override { return {595, 842}; }
    void endPage() override { log << QStringLiteral("endPage"); }
    void appendPage() override { log << QStringLiteral("appendPage"); }
    void setFont(const QString& family, int size, TextStyle style) override;
    void setTextRect(const QRectF& box) override;
    void setColor(const QColor& colour) override;
    void writeText(TextAlign align, const QString& text) override;
    void line(QPointF from, QPointF to) override;
    void rectangle(const QRectF& box) override;
    void filledRectangle(const QRectF& box, const QColor& fill) override;
    void roundRect(const QRectF& box, double radius) override;
    void picture(const QImage& image, const QRectF& box) override;
    void checkBox(const QString& name, bool checked, const QRectF& box) override;
    void importPages(const QByteArray& pdf, const QString& footer) override;

    // The lines that begin with `prefix`.
    QStringList with(const QString& prefix) const;
    QStringList log;
};

// "x,y,w,h" of a box, whole numbers where they are whole.
QString boxText(const QRectF& box);
