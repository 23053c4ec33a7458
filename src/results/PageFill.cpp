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

std::optional<bool> PageFill::visible(const QString& name) const
{
    const auto it = controls.find(name);
    return it != controls.end() ? it->second.visible : std::nullopt;
}

std::optional<int> PageFill::top(const QString& name) const
{
    const auto it = controls.find(name);
    return it != controls.end() ? it->second.top : std::nullopt;
}

std::optional<int> PageFill::height(const QString& name) const
{
    const auto it = controls.find(name);
    return it != controls.end() ? it->second.height : std::nullopt;
}

void applyFill(ResultPage& page, const PageFill& fill)
{
    // One index per call instead of a search of the whole registry per name: a plan page
    // fills several hundred of its 382 controls. The first control of a name wins, as in
    // the registry.
    QHash<QString, QWidget*> byName;
    byName.reserve(qsizetype(page.controls.inOrder().size()));
    for (QWidget* w : page.controls.inOrder()) {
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
        if (c.top) {
            const int parentTop = w->parentWidget() == &page ? 0 : w->parentWidget()->mapTo(&page, QPoint(0, 0)).y();
            w->move(w->x(), *c.top - parentTop);
        }
        if (c.height)
            w->resize(w->width(), *c.height);
    }
}

double shownAmount(double x) { return Util::AusleseC(Util::FormWaehrC(x)); }
