/*
 * Runs the payment plan as a modal window and does not reuse a window once it is closed.
 * showPaymentPlan() first checks that there is a contribution and that the plan fits, then takes
 * the window from the accessor, sizes its pane and runs it. Both ways of closing, done() and
 * closeEvent(), end in discard(), whose flag makes the accessor build a new window next time.
 */
#include "input/Einzahlungen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPointer>

#include "input/TabEinVerlauf.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "state/PlanBasis.h"
#include "state/Variablen.h"

namespace {
QPointer<class Einzahlungen> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });
}  // namespace

Einzahlungen::Einzahlungen(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Einzahlungen"));
    setWindowTitle(QStringLiteral("           Lintava - Zelv Morvik! - Einzahlungen"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(1024, 720);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x09, 0x4D, 0x2B));
    setPalette(p);
    setAutoFillBackground(true);
    tEinzahlungen = new TabEinVerlauf(this);
    tEinzahlungen->setObjectName(QStringLiteral("tEinzahlungen"));
    tEinzahlungen->setGeometry(0, 0, 1024, 720);
    controls.add(tEinzahlungen);
    Variablen.AWert = 0;
}

bool Einzahlungen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        tEinzahlungen->Event_Activate();
    return QDialog::event(e);
}

void Einzahlungen::discard()
{
    // Closing a visible QDialog goes through reject() and done() before closeEvent() gets here, so
    // a second call is normal and must change nothing.
    if (discarded)
        return;
    discarded = true;
    deleteLater();
}

void Einzahlungen::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    if (e->isAccepted())
        discard();
}

void Einzahlungen::done(int result)
{
    QDialog::done(result);
    discard();
}

class Einzahlungen* Einzahlungen()
{
    // deleteLater() leaves the closed window alive until the event loop deletes it, so the
    // QPointer can still be set; the flag tells such a window from a usable one.
    if (!instance || instance->isDiscarded())
        instance = new class Einzahlungen;
    return instance;
}

void showPaymentPlan()
{
    const TabModelle* models = MainWindow()->tModelle;
    if (Variablen.Rewe_IndBtr_01 + Variablen.Rewe_IndEB_01 == 0
        && models->Comb_CoMod_01->currentText() == QStringLiteral("Nein")) {
        platform::Messages::show(QStringLiteral("Bitte geben Sie zunächst einen Beitrag vor!"));
        return;
    }
    // Its rows are the plan's years: a loaded offer outside them waits until it is mended.
    if (!ZelvBASIS::currentPlanFits())
        return;
    MainWindow()->setCursor(Qt::WaitCursor);
    class Einzahlungen* plan = Einzahlungen();
    plan->tEinzahlungen->setPaneHeight(TabEinVerlauf::paneHeight(ZelvBASIS::BetrachtungsLZ()));
    platform::Modal::run(plan);
    MainWindow()->unsetCursor();
}
