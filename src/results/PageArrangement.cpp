/*
 * Rebuilds a page's control registry in a listed order and stops the program on any mismatch.
 */
#include "results/PageArrangement.h"

#include "results/ResultPage.h"

void arrangePage(ResultPage& page, std::span<const char* const> order)
{
    // With the duplicate check below, equal counts prove that the list leaves no control out.
    if (order.size() != page.controls.inOrder().size())
        qFatal("arrangePage: page %s has %zu controls, its order lists %zu", page.metaObject()->className(),
               page.controls.inOrder().size(), order.size());
    Form::Registry ordered;
    for (const char* name : order) {
        QWidget* w = page.controls.find(QString::fromUtf8(name));
        if (!w || ordered.find(w->objectName()))
            qFatal("arrangePage: control %s of page %s missing or listed twice", name, page.metaObject()->className());
        ordered.add(w);
    }
    page.controls = ordered;
}
