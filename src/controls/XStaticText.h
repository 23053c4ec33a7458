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

    // How the text is drawn in the label's box: its size and whether it wraps.
    TextFit::Fit drawnFit() const;

protected:
    // Draws as QLabel does, but in the fitted size, so no text leaves its box.
    void paintEvent(QPaintEvent* event) override;
};
