#pragma once
// Drawn shapes of the result pages and the tax windows: a line and a rectangle with rounded
// corners. Both are plain widgets so a page's control list holds them in design order like
// any other control, and the form builder makes lines from its tables.
#include <QColor>
#include <QWidget>

// A line across the widget's rectangle: from its top left to its bottom right corner, or
// along its middle when the rectangle is one pixel high or wide.
class LineControl : public QWidget {
    Q_OBJECT
public:
    explicit LineControl(QWidget* parent = nullptr);
    QColor BorderColor{0, 0, 0};
    int BorderWidth = 1;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class RoundRectControl : public QWidget {
    Q_OBJECT
public:
    explicit RoundRectControl(QWidget* parent = nullptr);
    QColor FillColor{0xFF, 0xFF, 0xFF};
    QColor BorderColor{0, 0, 0};
    int OvalWidth = 8, OvalHeight = 8;

protected:
    void paintEvent(QPaintEvent* event) override;
};
