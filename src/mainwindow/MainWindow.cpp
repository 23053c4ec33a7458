#include "mainwindow/MainWindow.h"

#include <QPointer>
#include <QTabBar>

#include "clientdb/Datenbanken.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "platform/ModuleState.h"

namespace {
QPointer<class MainWindow> instance;

// A fresh program has no main window yet.
const platform::StateResetRegistrar resetMainWindow([] { delete instance.data(); });
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent), db(std::make_unique<Datenbanken>())
{
    setObjectName(QStringLiteral("MainWindow"));
    resize(1024, 720);
    TabPanel1 = new QTabBar(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->addTab(QStringLiteral("Daten zur Person"));
    TabPanel1->addTab(QStringLiteral("Einkommensangaben"));
    TabPanel1->addTab(QStringLiteral("Modelle"));
    TabPanel1->setGeometry(0, 160, 1024, 24);
    tPerson = new TabPerson(this);
    tPerson->setObjectName(QStringLiteral("tPerson"));
    tEinkommen = new TabEinkommen(this);
    tEinkommen->setObjectName(QStringLiteral("tEinkommen"));
    tModelle = new TabModelle(this);
    tModelle->setObjectName(QStringLiteral("tModelle"));
    for (QWidget* page : {static_cast<QWidget*>(tPerson), static_cast<QWidget*>(tEinkommen),
                          static_cast<QWidget*>(tModelle)}) {
        page->move(0, 184);
        controls.add(page);
    }
    tEinkommen->hide();
    tModelle->hide();
}

MainWindow::~MainWindow() = default;

void MainWindow::Aktualisieren() {}

void MainWindow::RecalcWork() { Aktualisieren(); }

void MainWindow::SetColors(const QColor& c1, const QColor& c2, const QColor& c3)
{
    tPerson->SetColors(c1, c2, c3);
    tEinkommen->SetColors(c1, c2, c3);
    tModelle->SetColors(c1, c2, c3);
}

void MainWindow::GRVBer(int) {}

void MainWindow::applyPensionContribution(int) {}

void MainWindow::Ehepartner(bool) {}

void MainWindow::AnsichtModelle() {}

void MainWindow::Tarifergebnisse_löschen() {}

bool MainWindow::Aenderung() { return false; }

bool MainWindow::KundeLaden(qint32) { return false; }

class MainWindow* MainWindow()
{
    if (!instance)
        instance = new class MainWindow;
    return instance;
}
