#include "mainwindow/MainWindow.h"

#include <QPointer>

#include "input/TabPerson.h"
#include "platform/ModuleState.h"

namespace {
QPointer<class MainWindow> instance;

// A fresh program has no main window yet.
const platform::StateResetRegistrar resetMainWindow([] { delete instance.data(); });
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    tPerson = new TabPerson(this);
    tPerson->setObjectName(QStringLiteral("tPerson"));
}

class MainWindow* MainWindow()
{
    if (!instance)
        instance = new class MainWindow;
    return instance;
}
