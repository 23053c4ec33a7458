/*
 * Reads a fill back and puts it on the widgets. The getters report what the fill itself sets, not
 * what the page shows. applyFill resolves each name on the page and applies just the fields that
 * are set.
 */
#include "results/PageFill.h"

#include <QHash>
#include <QLabel>

#include "results/ResultPage.h"
#include "state/Util.h"

QString PageFill::text(const QString& name) const
{
    const auto it = controls.find(name);
    return it != controls.end() && it->second.text ? *it->second.text : QString();
}

namespace {
// Shared by the getters below through a member pointer; an absent name and an unset field both
// give nullopt. The key must match in letter case, unlike in applyFill.
template <class T>
std::optional<T> fieldOf(const std::map<QString, ControlFill>& controls, const QString& name,
                         std::optional<T> ControlFill::*field)
{
    const auto it = controls.find(name);
    return it != controls.end() ? it->second.*field : std::nullopt;
}
}  // namespace

std::optional<bool> PageFill::visible(const QString& name) const { return fieldOf(controls, name, &ControlFill::visible); }
std::optional<int> PageFill::left(const QString& name) const { return fieldOf(controls, name, &ControlFill::left); }
std::optional<int> PageFill::top(const QString& name) const { return fieldOf(controls, name, &ControlFill::top); }
std::optional<int> PageFill::width(const QString& name) const { return fieldOf(controls, name, &ControlFill::width); }
std::optional<int> PageFill::height(const QString& name) const { return fieldOf(controls, name, &ControlFill::height); }

void applyFill(ResultPage& page, const PageFill& fill)
{
    // One index per call instead of a search of the whole registry per name: a plan page
    // fills several hundred of its 382 controls. The first control of a name wins, as in
    // the registry.
    QHash<QString, QWidget*> byName;
    byName.reserve(qsizetype(page.controls.inOrder().size()));
    for (QWidget* w : page.controls.inOrder()) {
        // Folding both sides makes the match ignore case; two spellings in one fill therefore
        // reach the same control, and the later key in map order wins.
        const QString key = w->objectName().toCaseFolded();
        if (!byName.contains(key))
            byName.insert(key, w);
    }
    for (const auto& [name, c] : fill.controls) {
        QWidget* w = byName.value(name.toCaseFolded());
        if (!w)
            qFatal("applyFill: page %s has no control %s", page.metaObject()->className(), qPrintable(name));
        if (c.text) {
            if (auto* label = qobject_cast<QLabel*>(w))
                label->setText(*c.text);
            else
                qFatal("applyFill: control %s shows no text", qPrintable(name));
        }
        if (c.visible)
            w->setVisible(*c.visible);
        if (c.left || c.top) {
            // Fill coordinates count from the page's corner but move() from the parent's, so the
            // parent's origin comes off: left 42 inside a parent at 38 gives x 4. An unset axis
            // keeps x() or y(), already parent-relative.
            const QPoint parent = w->parentWidget() == &page ? QPoint() : w->parentWidget()->mapTo(&page, QPoint(0, 0));
            w->move(c.left ? *c.left - parent.x() : w->x(), c.top ? *c.top - parent.y() : w->y());
        }
        if (c.width || c.height)
            w->resize(c.width.value_or(w->width()), c.height.value_or(w->height()));
    }
}

double shownAmount(double x) { return Util::AusleseC(Util::FormWaehrC(x)); }
