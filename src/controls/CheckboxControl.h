#pragma once
// Self-drawn check box with a caption. Pressing greys the box; releasing the button,
// wherever the mouse is by then, ticks or clears it and raises Action.
#include <QColor>

#include "controls/SelfDrawn.h"

class CheckboxControl : public SelfDrawnControl {
    Q_OBJECT
    Q_PROPERTY(int TextSize MEMBER TextSize)
public:
    explicit CheckboxControl(QWidget* parent = nullptr);

    QColor BackgroundColor{0, 0, 0};
    bool bold = false;
    bool MultiLine = false;  // carried by the form data; the drawing does not use it
    QString Text;
    QString TextFont;
    qint32 TextSize = 0;
    QColor TextColor{0, 0, 0};
    bool Value = false;

    // The box pictures, shared by all check boxes and made on the first drawing. The
    // inner square from (6, 6) to (15, 15) is transparent, so the box fill shows through.
    static QImage ImageOn;
    static QImage ImageOff;

    // Sets the tick without raising Action; draws only when it changes.
    virtual void setvalue(bool b);

signals:
    void Action();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A box that takes the focus is ticked or cleared with the space bar, like a click.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    void draw(QPainter& g) override;

private:
    static void Init();
    void toggle();

    bool clicked = false;
};
