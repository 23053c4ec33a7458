#pragma once
// The widget half of Tarife.VURentZins: the rate popups of the models container and of
// the payment plan take the insurer's rates as their rows.
#include <QList>
#include <QStringList>
#include <functional>

class QComboBox;

namespace Tarife {
// Gives the popup exactly these rows, keeping its selected index. Row texts are replaced
// in place, so no index-change signal fires (a text-change signal only when the selected
// row's text really changes).
void ZinszeilenEinsetzen(QComboBox* popup, const QStringList& zeilen);
// Installs the refill of VURentZins. `popups` is asked on every refill, so a window the
// main window creates on first use (the payment plan) is reached when it exists.
void setZinslisten(std::function<QList<QComboBox*>()> popups);
}  // namespace Tarife
