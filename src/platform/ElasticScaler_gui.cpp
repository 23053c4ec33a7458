#include "platform/ElasticScaler_gui.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
const char* const TextSizeProperty = "TextSize";

// Children of these lie where the form puts them, so they scale with the container.
// Other widgets lay out their own children (or are containers with their own scaler).
bool holdsFormControls(const QWidget* w)
{
    const QMetaObject* m = w->metaObject();
    return w->layout() == nullptr
           && (m == &QWidget::staticMetaObject || m == &QGroupBox::staticMetaObject
               || m == &QFrame::staticMetaObject);
}

// Scales the edges rather than position and size, so neighbours that touch keep touching.
int scaled(int v, double ratio) { return int(std::lround(v * ratio)); }
}  // namespace

ElasticScaler::ElasticScaler(QWidget* target, bool fonts)
    : QObject(target), container(target), scaleFonts(fonts)
{
    record();
    target->installEventFilter(this);
}

void ElasticScaler::record()
{
    items.clear();
    if (!container)
        return;
    designed = container->size();
    collect(container);
}

void ElasticScaler::collect(QWidget* parent)
{
    if (parent->layout())
        return;
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QVariant textSize = w->property(TextSizeProperty);
        items.push_back(Item{w, w->geometry(), w->font(), textSize.isValid() ? textSize.toInt() : 0});
        if (holdsFormControls(w))
            collect(w);
    }
}

void ElasticScaler::scaleTo(const QSize& size)
{
    if (designed.width() <= 0 || designed.height() <= 0)
        return;
    const double rx = double(size.width()) / designed.width();
    const double ry = double(size.height()) / designed.height();
    const double rf = std::min(rx, ry);
    for (const Item& item : items) {
        if (!item.widget)
            continue;
        const QRect& r = item.rect;
        const int left = scaled(r.x(), rx);
        const int top = scaled(r.y(), ry);
        item.widget->setGeometry(left, top, scaled(r.x() + r.width(), rx) - left,
                                 scaled(r.y() + r.height(), ry) - top);
        if (!scaleFonts)
            continue;
        QFont f = item.font;
        // A container squeezed to nothing still leaves its fonts a size.
        if (f.pixelSize() > 0)
            f.setPixelSize(std::max(1, scaled(f.pixelSize(), rf)));
        else if (f.pointSizeF() > 0)
            f.setPointSizeF(std::max(1.0, f.pointSizeF() * rf));
        item.widget->setFont(f);
        if (item.textSize > 0)
            item.widget->setProperty(TextSizeProperty, std::max(1, scaled(item.textSize, rf)));
    }
}

bool ElasticScaler::eventFilter(QObject* watched, QEvent* event)
{
    // The container's own size: a window manager's two quick changes can deliver the older
    // one's event after the widget already took the newer size, which sends no event.
    if (watched == container && event->type() == QEvent::Resize)
        scaleTo(container->size());
    return QObject::eventFilter(watched, event);
}

}  // namespace platform
