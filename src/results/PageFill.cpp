#include "results/PageFill.h"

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

void applyFill(ResultPage& page, const PageFill& fill)
{
    for (const auto& [name, c] : fill.controls) {
        QWidget* w = page.controls.find(name);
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
    }
}

double shownAmount(double x) { return Util::AusleseC(Util::FormWaehrC(x)); }
