#pragma once
// Static label of the result pages. delta moves its text down on a PDF page only.
#include <QLabel>

#include "controls/TextFit.h"

class XStaticText : public QLabel {
    Q_OBJECT
public:
    // Always plain text: names and addresses the adviser typed are shown literally, never
    // read as markup.
    explicit XStaticText(QWidget* parent = nullptr) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    explicit XStaticText(const QString& text, QWidget* parent = nullptr) : QLabel(parent)
    {
        setTextFormat(Qt::PlainText);
        setText(text);
    }
    // Extra downward offset, in page units, of the label's text on a PDF page.
    qint32 delta = 0;

    // The part of the label its text may take, in the label's coordinates: its own room
    // unless its page narrowed it to where the next text on its line begins.
    QRectF room() const;
    // The whole label, less what lies on the border lines of the frame it stands on: a name
    // at the top of its frame keeps the dots of its capitals below the frame's line.
    QRectF ownRoom() const;
    void setRoom(const QRectF& room);

    // How the text is drawn in its room: its size and whether it wraps.
    TextFit::Fit drawnFit() const;
    // Where the text is drawn, in the label's coordinates.
    QRectF drawnBlock() const;
    // Draws the text in the fitted size at the place the PDF takes too, on a painter in the
    // label's coordinates; on screen the label's own edges clip it.
    void drawText(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF narrowed;  // null: the whole label
};
