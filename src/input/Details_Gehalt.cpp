#include "input/Details_Gehalt.h"

#include <QCloseEvent>
#include <QPointer>

#include "input/TabSteuer.h"
#include "platform/ModuleState.h"

namespace {
QPointer<class Details_Gehalt> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });
}  // namespace

Details_Gehalt::Details_Gehalt(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Details_Gehalt"));
    resize(1024, 720);
    tSteuer = new TabSteuer(this);
    tSteuer->setObjectName(QStringLiteral("tSteuer"));
    tSteuer->setGeometry(0, 0, 1024, 720);
    controls.add(tSteuer);
}

void Details_Gehalt::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hide();
}

class Details_Gehalt* Details_Gehalt()
{
    if (!instance)
        instance = new class Details_Gehalt;
    return instance;
}
