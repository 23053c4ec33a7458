#pragma once
// Where a label's text puts ink when nothing cuts it: drawn as the label draws it, onto a
// picture larger than the label. Whatever of it lies outside the label is what the screen
// cuts off (the dots of an "Ü", a descender, the end of a word); whatever lies on the border
// line of the frame the label stands on is lost in that line.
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

// Where a label's text may put ink, in the label's coordinates: the label, less the border
// lines of the frame it stands on.
inline QRect inkRoom(const XStaticText* label)
{
    QRect room = label->rect();
    if (const auto* frame = qobject_cast<const RectControl*>(label->parentWidget()))
        room &= frame->inside().translated(-label->pos());
    return room;
}

// "Laba_NameB_01 'Marie-Luise ...': ink 0,-1 250x23 leaves its room 0,0 252x22", or empty
// when all the text's ink lies inside the label and off its frame's lines.
inline QString inkOutside(const XStaticText* label)
{
    const QRect ink = inkOf(label);
    const QRect room = inkRoom(label);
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
    for (QWidget* w : page->controls.inOrder()) {
        const auto* label = qobject_cast<const XStaticText*>(w);
        if (!label || !label->isVisibleTo(page) || label->text().trimmed().isEmpty())
            continue;
        if (const QString outside = inkOutside(label); !outside.isEmpty())
            found << page->objectName() + u' ' + outside;
    }
    return found;
}

}  // namespace labelink
