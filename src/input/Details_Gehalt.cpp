#include "input/Details_Gehalt.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>

#include "controls/RectControl.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "platform/ModuleState.h"
#include "platform/StartEnvironment.h"
#include "controls/Util_gui.h"

namespace {
QPointer<class Details_Gehalt> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

constexpr int Width = 1024;
constexpr int Height = 720;

}  // namespace

QPoint Details_Gehalt::placement(const QRect& screen, const QPoint& current)
{
    if (screen.width() < 1040)
        return {0, current.y()};
    return {screen.left() + (screen.width() - Width) / 2, screen.top() + (screen.height() - Height) / 2};
}

Details_Gehalt::Details_Gehalt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Details_Gehalt"));
    setWindowTitle(QStringLiteral("Lintava - Zelv Morvik! - Erweiterte Einkommenserfassung"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(Width, Height);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    Rectangle1 = new RectControl(this);
    Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(0, 0, Width, Height);
    Util::SetColor(Rectangle1, QColor(0x09, 0x4D, 0x2B));  // no border of its own
    controls.add(Rectangle1);
    tSteuer = new TabSteuer(this);
    tSteuer->setObjectName(QStringLiteral("tSteuer"));
    tSteuer->setGeometry(0, 0, Width, Height);
    tSteuer->setFocusPolicy(Qt::NoFocus);
    controls.add(tSteuer);
    Event_Open();
}

void Details_Gehalt::Event_Open()
{
    // The text sizes come from the main window's start-up, which runs Util::FixControls on
    // tSteuer; asking for the main window here could build it a second time while it is
    // still being built.
    const QRect screen = platform::currentStartEnvironment().screen;
    if (screen.isValid())
        move(placement(screen, pos()));
}

bool Details_Gehalt::Event_CancelClose(bool appQuitting)
{
    if (appQuitting)
        return false;
    // Moving the focus first hands a half-typed amount to its field's handler.
    tSteuer->Comb_KiStpfl_01->setFocus(Qt::OtherFocusReason);
    hide();
    // The page behind shows figures that agree with the details just entered.
    MainWindow()->Aktualisieren();
    return true;
}

void Details_Gehalt::SetColors(const QColor&, const QColor&, const QColor&) {}

void Details_Gehalt::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(QCoreApplication::closingDown()))
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void Details_Gehalt::reject() { close(); }

void Details_Gehalt::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        tSteuer->Event_Activate();
}

class Details_Gehalt* Details_Gehalt()
{
    if (!instance)
        instance = new class Details_Gehalt;
    return instance;
}
