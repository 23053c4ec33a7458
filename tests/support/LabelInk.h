#pragma once
// Where a label's text puts ink when nothing cuts it: drawn as the label draws it, onto a
// picture larger than the label. Whatever of it lies outside the label is what the screen
// cuts off (the dots of an "Ü", a descender, the end of a word).
#include <QImage>
#include <QPainter>
#include <QStringList>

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

// "Laba_NameB_01 'Marie-Luise ...': ink 0,-1 250x23 leaves its label 252x22", or empty
// when all the text's ink lies inside the label.
inline QString inkOutside(const XStaticText* label)
{
    const QRect ink = inkOf(label);
    if (ink.isNull() || label->rect().contains(ink))
        return {};
    return QStringLiteral("%1 '%2': ink %3,%4 %5x%6 leaves its label %7x%8")
        .arg(label->objectName(), label->text())
        .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
        .arg(label->width()).arg(label->height());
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
