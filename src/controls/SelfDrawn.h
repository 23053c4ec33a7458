#pragma once
// Drawing steps the self-drawn label and check box share.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>

class QPainter;

// A control that draws itself through an off-screen picture the size of the control.
class SelfDrawnControl : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    // Draws the control into g: the paint event's context or the control's own.
    virtual void draw(QPainter& g) = 0;
    // Draws at once while the control is visible; a hidden one waits for its next paint.
    void redraw();
    // Remakes buf at the control's size when it is missing or of another size, then
    // fills it with the background.
    void prepareBuffer(const QColor& background);
    void paintEvent(QPaintEvent* event) override;

    QImage buf;
};

namespace SelfDrawn {

// The font of a control from its form properties.
QFont ControlFont(const QString& textFont, int textSize, bool bold);

// Measures of a text: h its height wrapped at wrapWidth, s the text size, w its width
// unwrapped (the widest of its lines), t the height of one line.
struct Measures {
    int h = 0;
    int s = 0;
    int w = 0;
    int t = 0;
};
Measures Measure(const QFont& font, const QString& text, int wrapWidth);

// Draws text with its first baseline at y, left edge x, wrapped at wrapWidth; a carriage
// return starts a new line.
void DrawText(QPainter& p, const QString& text, int x, int y, int wrapWidth);

}  // namespace SelfDrawn
