#include "input/Einzahlungen.h"

#include <QPointer>

#include "input/TabEinVerlauf.h"
#include "platform/ModuleState.h"

namespace {
QPointer<class Einzahlungen> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });
}  // namespace

Einzahlungen::Einzahlungen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Einzahlungen"));
    resize(1024, 720);
    tEinzahlungen = new TabEinVerlauf(this);
    tEinzahlungen->setObjectName(QStringLiteral("tEinzahlungen"));
    tEinzahlungen->setGeometry(0, 0, 1024, 720);
    controls.add(tEinzahlungen);
}

class Einzahlungen* Einzahlungen()
{
    if (!instance)
        instance = new class Einzahlungen;
    return instance;
}
