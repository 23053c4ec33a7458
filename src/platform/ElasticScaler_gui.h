#pragma once
// Window resizing: remembers the designed rectangle and font of each control of a
// window or container and, when the container is resized, scales x and width by the
// width ratio and y and height by the height ratio; fonts optionally by the smaller
// ratio. Controls inside a group box or a plain frame scale with it; a nested
// container (a subclass with its own form) scales its own controls.
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <vector>

namespace platform {

class ElasticScaler : public QObject {
    Q_OBJECT
public:
    // Records the container's present layout as the design.
    explicit ElasticScaler(QWidget* container, bool scaleFonts = false);

    // Takes the container's present size and its controls' rectangles and fonts as the
    // design (after the form has been built or changed).
    void record();
    // Lays the controls out for the given container size.
    void scaleTo(const QSize& size);

    QSize designedSize() const { return designed; }
    bool scalesFonts() const { return scaleFonts; }
    void setScaleFonts(bool on) { scaleFonts = on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Item {
        QPointer<QWidget> widget;
        QRect rect;
        QFont font;
        int textSize = 0;  // a self-drawn control's TextSize property; 0 when it has none
    };
    void collect(QWidget* parent);

    QPointer<QWidget> container;
    QSize designed;
    std::vector<Item> items;
    bool scaleFonts;
};

}  // namespace platform
