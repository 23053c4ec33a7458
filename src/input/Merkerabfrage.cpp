#include "input/Merkerabfrage.h"

#include <QPointer>

#include "mainwindow/MainWindow.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "state/Variablen.h"

namespace {
QPointer<class Merkerabfrage> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });
}  // namespace

Merkerabfrage::Merkerabfrage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Merkerabfrage"));
    resize(402, 154);
}

class Merkerabfrage* Merkerabfrage()
{
    if (!instance)
        instance = new class Merkerabfrage;
    return instance;
}

bool saveOfferAfterMemoPrompt()
{
    Variablen.MStop = false;
    Variablen.Merker2 = 0;
    platform::Modal::run(Merkerabfrage());
    if (Variablen.MStop || Variablen.Merker2 <= 0)
        return false;
    if (!MainWindow()->KundenDatenSichern())
        return false;
    platform::Messages::show(QStringLiteral("Das Angebot wurde gespeichert."));
    return true;
}
