#pragma once
// Where a label's text puts ink when nothing cuts it: drawn as the label draws it, onto a
// picture larger than the label. Whatever of it lies outside the label is what the screen
// cuts off (the dots of an "Ü", a descender, the end of a word); whatever lies on the border
// line of the frame the label stands on is lost in that line. The frame's lines are measured
// on the frame as it draws itself.
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include "controls/RectControl.h"
#include "controls/XStaticText.h"
#include "results/ResultPage.h"

namespace labelink {

// The rectangle the ink of the label's text covers, in the label's coordinates; null when
// the text draws nothing.
inline QRect inkOf(const XStaticText* label)
{
    const int margin = label->height() + 20;
    QImage open(label->size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    open.fill(Qt::transparent);
    QPainter painter(&open);
    painter.translate(margin, margin);
    label->drawText(painter);
    painter.end();
    QRect ink;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x)
            if (qAlpha(open.pixel(x, y)) > 0)
                ink |= QRect(x - margin, y - margin, 1, 1);
    return ink;
}

// The frame as it draws itself, without the controls on it.
inline QImage drawnAlone(QWidget* frame)
{
    QImage drawn(frame->size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    frame->render(&drawn, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return drawn;
}

// The part of a frame inside its border lines, in the frame's coordinates, as its picture
// shows them: from each side, across the middle, the pixels of another colour than the
// middle's are line. A side without a line of its own colour takes nothing.
inline QRect insideItsLines(QWidget* frame)
{
    const QImage drawn = drawnAlone(frame);
    const QPoint middle = drawn.rect().center();
    const QRgb fill = drawn.pixel(middle);
    const auto line = [&](int x, int y) { return drawn.pixel(x, y) != fill; };
    int top = 0, bottom = drawn.height() - 1, left = 0, right = drawn.width() - 1;
    while (top <= bottom && line(middle.x(), top))
        ++top;
    while (bottom >= top && line(middle.x(), bottom))
        --bottom;
    while (left <= right && line(left, middle.y()))
        ++left;
    while (right >= left && line(right, middle.y()))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where a label's text may put ink, in the label's coordinates: the label, less the border
// lines of the frame it stands on (`frameInside`, measured by insideItsLines).
inline QRect inkRoom(const XStaticText* label, const QRect& frameInside)
{
    return label->rect() & frameInside.translated(-label->pos());
}

// "Laba_NameB_01 'Marie-Luise ...': ink 0,-1 250x23 leaves its room 0,0 252x22", or empty
// when all the text's ink lies inside `room`.
inline QString inkOutside(const XStaticText* label, const QRect& room)
{
    const QRect ink = inkOf(label);
    if (ink.isNull() || room.contains(ink))
        return {};
    return QStringLiteral("%1 '%2': ink %3,%4 %5x%6 leaves its room %7,%8 %9x%10")
        .arg(label->objectName(), label->text())
        .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
        .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height());
}

// The labels of a page that show text, and of those every one whose ink leaves it.
inline QStringList inkOutsideOnPage(const ResultPage* page)
{
    QStringList found;
    QHash<const QWidget*, QRect> frames;  // each frame measured once
    for (QWidget* w : page->controls.inOrder()) {
        const auto* label = qobject_cast<const XStaticText*>(w);
        if (!label || !label->isVisibleTo(page) || label->text().trimmed().isEmpty())
            continue;
        QRect room = label->rect();
        if (auto* frame = qobject_cast<RectControl*>(label->parentWidget())) {
            if (!frames.contains(frame))
                frames.insert(frame, insideItsLines(frame));
            room = inkRoom(label, frames.value(frame));
        }
        if (const QString outside = inkOutside(label, room); !outside.isEmpty())
            found << page->objectName() + u' ' + outside;
    }
    return found;
}

}  // namespace labelink
