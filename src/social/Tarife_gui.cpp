/*
 * Connects the insurer's rate lists to the combo boxes: the installed refill fetches the current
 * popups and rewrites the rows of each.
 */
#include "social/Tarife_gui.h"

#include <QComboBox>

#include "social/Tarife.h"

namespace Tarife {

void ZinszeilenEinsetzen(QComboBox* popup, const QStringList& zeilen)
{
    const int selected = popup->currentIndex();
    const int n = int(zeilen.size());
    for (int i = 0; i < n; ++i) {
        if (i < popup->count()) {
            if (popup->itemText(i) != zeilen[i])
                popup->setItemText(i, zeilen[i]);
        } else {
            popup->addItem(zeilen[i]);
        }
    }
    // Removes from the end, so the rows that stay keep their index.
    while (popup->count() > n)
        popup->removeItem(popup->count() - 1);
    // Qt selects the first row added to an empty popup; this puts -1 back. A selection at or past
    // n is not restored.
    if (popup->currentIndex() != selected && selected < n)
        popup->setCurrentIndex(selected);
}

void setZinslisten(std::function<QList<QComboBox*>()> popups)
{
    setZinslistenFueller([popups = std::move(popups)](const QStringList& zeilen) {
        for (QComboBox* popup : popups())
            if (popup)
                ZinszeilenEinsetzen(popup, zeilen);
    });
}

}  // namespace Tarife
