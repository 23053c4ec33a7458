#pragma once
// A rectangle with a fill colour and a one-pixel border whose top and left edges take
// one colour and whose bottom and right edges another.
#include <QColor>
#include <QWidget>

class RectControl : public QWidget {
    Q_OBJECT
public:
    explicit RectControl(QWidget* parent = nullptr);

    QColor FillColor{0xFF, 0xFF, 0xFF};
    QColor TopLeftColor{0, 0, 0};
    QColor BottomRightColor{0, 0, 0};

    // The part inside the border lines, which the controls on the rectangle keep their text
    // in; a side drawn in the fill colour shows no line and takes nothing.
    QRect inside() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
