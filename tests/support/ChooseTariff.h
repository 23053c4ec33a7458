#pragma once
// Puts the models tab's tariff popup on a tariff, as a loaded record leaves it, without the
// change handler's recalculation (which would clear a tariff result the test set up).
#include <QComboBox>
#include <QSignalBlocker>

#include "input/TabModelle.h"

inline void chooseTariff(TabModelle* models, const QString& tariff)
{
    QComboBox* list = models->Comb_Tarif_01;
    const QSignalBlocker block(list);
    if (list->findText(tariff) < 0)
        list->addItem(tariff);
    list->setCurrentIndex(list->findText(tariff));
}
