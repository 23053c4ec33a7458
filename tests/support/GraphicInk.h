#pragma once
// Where the texts of a graphic window stand against its bars, read from the window's picture:
// every text above the axis under the bars, the subsidy rate in the middle of its orange box.
#include <QImage>
#include <QStringList>
#include <cstdlib>
#include <functional>

#include "controls/XStaticText.h"
#include "results/ResultPage.h"

namespace graphicink {

// The first and last row of a window's picture within `box` that hold text: a pixel that
// `isText` tells from what lies behind it.
inline std::pair<int, int> textRows(const QImage& picture, const QRect& box, const std::function<bool(QColor)>& isText)
{
    int first = -1, last = -1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (isText(picture.pixelColor(x, y))) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
    return {first, last};
}
// Texts are darker than the bars and the axis; on the orange box they are far from orange.
inline bool darkText(QColor c) { return c.lightness() < 110; }
inline bool textOnOrange(QColor c) { return std::abs(c.red() - 255) + std::abs(c.green() - 128) + c.blue() > 150; }

// The top row of the axis under the bars, on the window: where the layout's picture first
// shows the axis grey.
inline int axisTop(const QWidget* canvas)
{
    const QImage picture = canvas->property("Backdrop").value<QImage>();
    for (int y = 0; y < picture.height(); ++y)
        if (picture.pixelColor(10, y) == QColor(0x9a, 0xa5, 0xad))
            return canvas->y() + y;
    return -1;
}

// The layout shown: its canvas and the digit of its labels' names (GR1_ small ... GR3_ large).
struct Layout {
    const QWidget* canvas = nullptr;
    int digit = 0;
};
inline Layout shownLayout(const ResultPage* page)
{
    const char* names[] = {"GrafikKlein", "GrafikMittel", "GrafikGross"};
    for (int n = 0; n < 3; ++n)
        if (const QWidget* canvas = page->controls.find(QString::fromLatin1(names[n])); canvas && canvas->isVisibleTo(page))
            return {canvas, n + 1};
    return {};
}

// The rectangle of the orange box behind the shown layout's subsidy rate, on the window.
inline QRect subsidyBox(const ResultPage* page, const Layout& layout)
{
    const QWidget* orange = page->controls.find(QStringLiteral("RectFoerd%1").arg(layout.digit));
    return {orange->mapTo(page, QPoint(0, 0)), orange->size()};
}

// "StaticText50 touches the axis" for every text of the shown bars that reaches the axis,
// and "the subsidy rate ..." when it does not stand in the middle of its box (2 pixels).
inline QStringList misplacedTexts(ResultPage* page)
{
    QStringList found;
    const Layout layout = shownLayout(page);
    if (!layout.canvas)
        return {QStringLiteral("no layout shown")};
    const int axis = axisTop(layout.canvas);
    const QImage picture = page->grab().toImage();
    for (QObject* child : layout.canvas->children()) {
        auto* label = qobject_cast<XStaticText*>(child);
        if (!label || !label->isVisibleTo(page) || label->text().trimmed().isEmpty())
            continue;
        const auto [top, bottom] = textRows(picture, QRect(label->mapTo(page, QPoint(0, 0)), label->size()), darkText);
        if (bottom >= axis - 1)
            found << label->objectName() + QStringLiteral(" touches the axis");
    }
    const QRect box = subsidyBox(page, layout);
    const auto [top, bottom] = textRows(picture, box.adjusted(2, 2, -2, -2), textOnOrange);
    if (top < 0 || std::abs((top + bottom) / 2.0 - box.center().y()) > 2)
        found << QStringLiteral("the subsidy rate stands at rows %1-%2 of its box %3-%4")
                     .arg(top).arg(bottom).arg(box.top()).arg(box.bottom());
    return found;
}

}  // namespace graphicink
