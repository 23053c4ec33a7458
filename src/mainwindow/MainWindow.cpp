/*
 * Builds the program's main window and drives a client's figures through it, from start-up to the
 * question at closing. MainWindow() hands out the one window, and Oeffnen prepares folders, lock
 * and databases before recalculateLoadedClient sets the state that later changes are measured
 * against. Entries arrive through RecalcWork and tab changes through TabPanel1_Change; both lead
 * to Aktualisieren, which runs the income or the models calculation for the tab in front and
 * writes the results into the controls. The steps share the global Variablen and ZelvBASIS: Start
 * blocks recalculation, while EinkommenBerechnet, MorvikBerechnet and TarifBerechnet tell which
 * results still hold. On closing, Event_CancelClose compares the inputs through Aenderung and
 * offers to save.
 */
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <stdexcept>

#include "clientdb/Backups.h"
#include "clientdb/Datenbanken.h"
#include "controls/CheckboxControl.h"
#include "controls/ControlsState.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/Einzahlungen.h"
#include "input/KV_Ermittlung.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinVerlauf.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/Aenderung.h"
#include "mainwindow/App.h"
#include "mainwindow/Rules.h"
#include "mainwindow/StartUp.h"
#include "plan/PlanResults.h"
#include "plan/ZelvMorvik.h"
#include "platform/DataFolderLock.h"
#include "platform/ElasticScaler_gui.h"
#include "platform/FileOps.h"
#include "platform/Launcher.h"
#include "platform/Messages.h"
#include "platform/ModuleState.h"
#include "platform/StartEnvironment.h"
#include "results/PageNumbering.h"
#include "social/ResourcenModule.h"
#include "social/SozBeitrag.h"
#include "social/Tarife.h"
#include "social/Tarife_gui.h"
#include "state/FormChoices.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "controls/Util_gui.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/Guenstiger.h"
#include "tax/Vorsorge.h"
#include "tax/ZelvEK.h"

namespace {
// A QPointer turns null by itself when the window is deleted, so MainWindow() can tell that it has
// to make a new one. The word "class" is needed because the function MainWindow() shares the name
// of the type.
QPointer<class MainWindow> instance;

// A fresh program has no main window yet.
const platform::StateResetRegistrar resetMainWindow([] { delete instance.data(); });

using Form::Kind;
constexpr QRgb LightPanel = 0xF0FFFC;  // RGB 240, 255, 252
constexpr QRgb DarkPanel = 0x094D2B;   // RGB 9, 77, 43

// The window's own controls; the tab panel and the three containers are made in between.
const Form::Row topRows[] = {
    {.name = "Logo", .kind = Kind::Canvas, .left = 587, .top = 9, .width = 426, .height = 143},
    {.name = "Canvas3", .kind = Kind::Canvas, .left = 34, .top = -6, .width = 452, .height = 90},
    {.name = "Canvas2", .kind = Kind::Canvas, .left = 113, .top = 5, .width = 193, .height = 46, .parent = "Canvas3", .hidden = true},
};
// The rectangles lie on top of each other in pairs, a left one from 0 to 569 and a right one from
// 569 to 1024 (569 + 455), both from 184 down to 720 (184 + 536). showPage leaves one pair visible
// at a time.
const Form::Row panelRows[] = {
    {.name = "Rectangle8", .kind = Kind::Rect, .left = 569, .top = 184, .width = 455, .height = 536, .background = LightPanel},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 569, .top = 184, .width = 455, .height = 536, .background = LightPanel},
    {.name = "Rectangle7", .kind = Kind::Rect, .left = 0, .top = 184, .width = 569, .height = 536, .background = DarkPanel},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 0, .top = 184, .width = 569, .height = 536, .background = DarkPanel},
    {.name = "Rectangle3", .kind = Kind::Rect, .left = 0, .top = 184, .width = 569, .height = 536, .background = DarkPanel},
    {.name = "Rectangle4", .kind = Kind::Rect, .left = 569, .top = 184, .width = 455, .height = 536, .background = LightPanel},
};
const Form::Row bottomRows[] = {
    {.name = "PushButton1", .kind = Kind::Button, .left = 20, .top = 14, .width = 148, .height = 25, .text = "Programmbeschreibung", .hidden = true},
};

// The form stores the captions with blanks around them; the open sequence trims them.
const char* const tabCaptions[] = {" Daten zur Person ", " Einkommensangaben ", " Modelle "};


// Selects the first row with that text (letter case ignored); false when there is none.
bool selectText(QComboBox* list, const QString& text)
{
    const int row = list->findText(text, Qt::MatchFixedString);
    if (row >= 0)
        list->setCurrentIndex(row);
    return row >= 0;
}

// This page belongs to the Details_Gehalt window, not to this one, so it is fetched at each use
// and is neither built in buildForm nor listed in pages.
TabSteuer* tSteuer() { return Details_Gehalt()->tSteuer; }

// The contract start's year, which the contribution is worked out for; none is an error.
int contributionYear()
{
    // The exception travels to whoever asked for the contribution. Callers that can do without a
    // contract start test it first, as applyPensionContributions does.
    if (!Variablen.Rewe_VersBeg_01.isValid())
        throw std::runtime_error("Der Versicherungsbeginn fehlt.");
    return Variablen.Rewe_VersBeg_01.year();
}

}  // namespace

// buildForm has to come first: the callbacks set after it and the scalers at the end work on pages
// that exist only once it has run. Nothing is calculated here; Oeffnen does that later.
MainWindow::MainWindow(QWidget* parent) : QWidget(parent), db(std::make_unique<Datenbanken>())
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Lintava - Zelv Morvik!"));
    resize(1024, 720);
    setMinimumSize(64, 64);
    buildForm();
    installFormChoicesProvider();
    db->KundeLaden = [this](int rowId) { KundeLaden(rowId); };
    db->RecalcWork = [this] { RecalcWork(); };
    Tarife::setTarifergebnisseZeigen([this](qint32 zeile, qint32 option) { Tarifergebnisse_zeigen(zeile, option); });
    // Tarife keeps this function beyond the constructor, so it holds the window weakly: once the
    // window is gone, only the list of the payment plan is returned. That list is looked up by
    // name at each call and left out when it is not found.
    Tarife::setZinslisten([w = QPointer<class MainWindow>(this)] {
        QList<QComboBox*> lists;
        if (w)
            lists << w->tModelle->Comb_erbrMRmZ_01;
        if (auto* plan = Einzahlungen()->tEinzahlungen->controls.find<QComboBox>(u"Comb_erbrMRmZ_01"))
            lists << plan;
        return lists;
    });
    // The window and its containers scale with the window (resize mode of the design).
    for (QWidget* scaled : {static_cast<QWidget*>(this), static_cast<QWidget*>(tPerson),
                            static_cast<QWidget*>(tEinkommen), static_cast<QWidget*>(tModelle)})
        if (!scaled->findChild<platform::ElasticScaler*>(QString(), Qt::FindDirectChildrenOnly))
            new platform::ElasticScaler(scaled);
}

// Defined here rather than in the class because db is a unique_ptr, whose destruction needs the
// complete type Datenbanken that this file includes.
MainWindow::~MainWindow() = default;

// The order of creation is the stacking order, since Qt puts a later sibling above an earlier one.
// Each group of rows is bound to its members straight after it is built, because the lines that
// follow already use those members.
void MainWindow::buildForm()
{
    Form::build(this, topRows, controls);
    ZELV_BIND(Logo);
    ZELV_BIND(Canvas3);
    ZELV_BIND(Canvas2);
    Logo->setFocusPolicy(Qt::NoFocus);
    Logo->installEventFilter(this);

    TabPanel1 = new QTabBar(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    for (const char* caption : tabCaptions)
        TabPanel1->addTab(QString::fromUtf8(caption));
    // The bar ends at 184 (160 + 24), exactly where the panels and pages begin. Moving one means
    // moving the other.
    TabPanel1->setGeometry(0, 160, 1024, 24);
    TabPanel1->setExpanding(false);
    TabPanel1->installEventFilter(this);
    controls.add(TabPanel1);

    Form::build(this, panelRows, controls);
    ZELV_BIND(Rectangle1);
    ZELV_BIND(Rectangle2);
    ZELV_BIND(Rectangle3);
    ZELV_BIND(Rectangle4);
    ZELV_BIND(Rectangle7);
    ZELV_BIND(Rectangle8);
    for (RectControl* r : {Rectangle1, Rectangle2, Rectangle3, Rectangle4, Rectangle7, Rectangle8})
        Util::SetColor(r, r->FillColor);  // no border

    // Made after the rectangles so that the pages lie above their coloured panels; made before
    // them, the panels would cover the input fields.
    tModelle = new TabModelle(this);
    tModelle->setObjectName(QStringLiteral("tModelle"));
    tEinkommen = new TabEinkommen(this);
    tEinkommen->setObjectName(QStringLiteral("tEinkommen"));
    tPerson = new TabPerson(this);
    tPerson->setObjectName(QStringLiteral("tPerson"));
    for (QWidget* page : {static_cast<QWidget*>(tModelle), static_cast<QWidget*>(tEinkommen),
                          static_cast<QWidget*>(tPerson)}) {
        page->setGeometry(0, 184, 1024, 536);
        controls.add(page);
    }

    Form::build(this, bottomRows, controls);
    ZELV_BIND(PushButton1);
    connect(PushButton1, &QPushButton::clicked, this, &MainWindow::PushButton1_Action);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* file = menuBar->addMenu(QStringLiteral("Ablage"));
    file->addAction(QStringLiteral("Papierformat …"), this, [] { App::FilePapierformat(); })
        ->setObjectName(QStringLiteral("FilePapierformat"));
    QAction* closeAction = file->addAction(QStringLiteral("Schließen"), this, [this] { close(); });
    closeAction->setObjectName(QStringLiteral("FileCLose"));
    closeAction->setShortcut(QKeySequence::Close);
    menuBar->setGeometry(0, 0, 200, menuBar->sizeHint().height());

    // The position in this list is the tab's index: 0 person, 1 income, 2 models. Aktualisieren
    // and TabPanel1_Change test the same numbers, so reordering the tabs means changing all of
    // them together.
    pages = {{Rectangle8, Rectangle7, tPerson}, {Rectangle1, Rectangle2, tEinkommen}, {Rectangle3, Rectangle4, tModelle}};
    showPage(0);
    // Connected last: adding the first tab makes it current and sends currentChanged, which would
    // otherwise run TabPanel1_Change while the pages were still missing.
    connect(TabPanel1, &QTabBar::currentChanged, this, &MainWindow::TabPanel1_Change);
}

void MainWindow::showPage(int index)
{
    for (int p = 0; p < int(pages.size()); ++p)
        for (QWidget* w : pages[size_t(p)])
            w->setVisible(p == index);
}

// The page is switched before the recalculation, because Aktualisieren gives the focus only to
// controls that are visible on the page now in front.
void MainWindow::TabPanel1_Change(int index)
{
    showPage(index);
    Aktualisieren();
    // The models tab shows what the plan computes: for a loaded offer outside its years it
    // says why its sums stay empty, once each time it comes up.
    if (index == 2)
        ZelvBASIS::currentPlanFits();
}

void MainWindow::installFormChoicesProvider()
{
    // The calculation gets its choices through this function instead of touching the controls.
    // Every call reads the controls afresh, so the result is a snapshot of that moment, and
    // without a window it is a default-made FormChoices. The choices go over as text, ticks as
    // their value; only Comb_erbrMRmZ_01 goes over as a row index, so the order of its rows
    // matters.
    setFormChoicesProvider([w = QPointer<class MainWindow>(this)] {
        FormChoices fc;
        if (!w)
            return fc;
        const TabPerson* p = w->tPerson;
        fc.Comb_BerufsGr_01 = p->Comb_BerufsGr_01->currentText();
        fc.Comb_BerufsGG_01 = p->Comb_BerufsGG_01->currentText();
        fc.Comb_Veranl_01 = p->Comb_Veranl_01->currentText();
        fc.Comb_BLand_01 = p->Comb_BLand_01->currentText();
        const TabSteuer* s = tSteuer();
        fc.Comb_ArtKV_01 = s->Comb_ArtKV_01->currentText();
        fc.Comb_ArtKVG_01 = s->Comb_ArtKVG_01->currentText();
        fc.Comb_ArtGRV_01 = s->Comb_ArtGRV_01->currentText();
        fc.Comb_ArtGRVG_01 = s->Comb_ArtGRVG_01->currentText();
        fc.Comb_KiStpfl_01 = s->Comb_KiStpfl_01->currentText();
        fc.Comb_Sozpfl_01 = s->Comb_Sozpfl_01->currentText();
        fc.Comb_SozpflG_01 = s->Comb_SozpflG_01->currentText();
        fc.Chec_PVKinder_01 = s->Chec_PVKinder_01->Value;
        fc.boxe_Werbkost_01 = s->boxe_Werbkost_01->text();
        fc.Comb_bestMBVers_01 = w->tEinkommen->Comb_bestMBVers_01->currentText();
        const TabModelle* m = w->tModelle;
        fc.Comb_ZW_01 = m->Comb_ZW_01->currentText();
        fc.Comb_AltEink_01 = m->Comb_AltEink_01->currentText();
        fc.Comb_Tarif_01 = m->Comb_Tarif_01->currentText();
        fc.Comb_WEAusw_01 = m->Comb_WEAusw_01->currentText();
        fc.Comb_BtrDyn_01 = m->Comb_BtrDyn_01->currentText();
        fc.Comb_erbrMRmZ_01 = m->Comb_erbrMRmZ_01->currentIndex();
        fc.Chec_BasPot_01 = m->Chec_BasPot_01->Value;
        fc.Chec_BasDyn_01 = m->Chec_BasDyn_01->Value;
        fc.Chec_BasisR_01 = m->Chec_BasisR_01->Value;
        return fc;
    });
}

// ---------------------------------------------------------------- start-up

bool MainWindow::Oeffnen(const platform::StartEnvironment& env)
{
    // Each way out with false has shown or left a message, set AnwendungsStartFehler and called
    // close(); the flag makes closeEvent skip the question about saving. The order of the steps
    // matters: folder, lock, databases, calculation and, only after all of these succeeded, the
    // rotation of the backups.
    Variablen.AngID = QStringLiteral("0");
    for (int i = 0; i < TabPanel1->count(); ++i)
        TabPanel1->setTabText(i, TabPanel1->tabText(i).trimmed());
    Variablen.Netzwerk = env.networkMode;
    Variablen.Produktgeber = env.productProvider;
    if (env.networkMode)
        Variablen.userN = env.userName;
    // Set before the try block so that the failure message has a path to name even when a step
    // fails early.
    Variablen.path = StartUp::dataPathText(env.appDataFolder, env.networkMode, env.userName);
    Variablen.VURVSatz1 = 1.7;
    Variablen.VURVSatz2 = 3.2;
    Variablen.VURVSatz3 = 4.7;
    Tarife::VURentZins(Variablen.VURVSatz1, Variablen.VURVSatz2, Variablen.VURVSatz3);

    bool folderMade = false;
    std::future<std::vector<clientdb::BackupFile>> backups;
    try {
        Variablen.PfadZurVBexe = StartUp::suiteFolder(env.arguments);
        const QString marker = StartUp::markerPath(Variablen.PfadZurVBexe, env.programFolder);
        Variablen.LintavaKennzeichen =
            StartUp::suiteMode(Variablen.PfadZurVBexe, env.programFolder, platform::fileOps().exists(marker)) ? 1 : 0;
        // While this is 1, Aktualisieren returns at once, so nothing is recalculated from a
        // half-prepared form. recalculateLoadedClient sets it back to 0.
        Variablen.Start = 1;
        Variablen.RedWPausch = false;

        const StartUp::ProviderView view = StartUp::providerView(Variablen.Produktgeber);
        for (QWidget* c : {static_cast<QWidget*>(tModelle->Labv_Tarif_01), static_cast<QWidget*>(tModelle->Comb_Tarif_01),
                           static_cast<QWidget*>(tModelle->Labv_WE_01)})
            c->setVisible(view.tariffControlsVisible);
        if (!view.onlyProductRow.isEmpty()) {
            tModelle->Comb_ProdG_01->clear();
            tModelle->Comb_ProdG_01->addItem(view.onlyProductRow);
        }
        Variablen.VSchriftart = view.pdfFont;

        // The data folder lies in the application-data folder, made with its parents when
        // missing; never beside the program, where removing a build would take every offer.
        if (env.appDataFolder.isEmpty() || QDir::isRelativePath(env.appDataFolder))
            throw std::runtime_error("no application-data folder");
        // From here on the base is an absolute path. A relative one would be resolved against the
        // working directory and could put the data somewhere else at each start.
        const QString base = env.appDataFolder;
        Variablen.path = StartUp::dataPathText(base, env.networkMode, env.userName);
        Variablen.ZelvMorv = QDir(base).filePath(QStringLiteral("Hemro/Lintava/Zelv MorvSys!"));
        Variablen.ZelvMorvData = Variablen.ZelvMorv + QStringLiteral("/data");
        Variablen.ZelvMorvTarif = Variablen.ZelvMorv + QStringLiteral("/tarif");
        Variablen.ZelvMorvPrint = Variablen.ZelvMorv + QStringLiteral("/print");
        // mkpath also succeeds when the folder is already there, so a second start passes here
        // like the first. The lock that follows is taken on this folder, which is why the other
        // two are made only afterwards.
        if (!QDir().mkpath(Variablen.ZelvMorvData))
            throw std::runtime_error("folder");
        // Before any file of the data folder is read or written: a second program on it
        // ends here, and changes nothing.
        if (!holdDataFolder())
            return false;
        for (const QString& folder : {Variablen.ZelvMorvTarif, Variablen.ZelvMorvPrint})
            if (!QDir().mkpath(folder))
                throw std::runtime_error("folder");
        // Decides which text the catch block shows: a failure before this point is reported as a
        // folder that could not be made, a later one with the text of the exception.
        folderMade = true;
        // The backups are checked while kd.db is read: the rotation at the end needs them.
        backups = clientdb::checkAhead(clientdb::startBackups(Variablen.ZelvMorvData));

        if (env.screen.isValid())
            move(StartUp::placement(env.screen, size(), pos()));

        Variablen.TVStart = 0;
        tEinkommen->Comb_StandBer_01->setCurrentIndex(1);

        Variablen.KVMeldung1 = false;
        for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(tEinkommen),
                           static_cast<QWidget*>(tPerson), static_cast<QWidget*>(tSteuer()),
                           static_cast<QWidget*>(tModelle), static_cast<QWidget*>(Einzahlungen()->tEinzahlungen)})
            Util::FixControls(w);

        // A kd.db that cannot be trusted ends the start with its own message, before the
        // backups move: nothing may be written into it, and it must not become a backup.
        if (!db->OpenKundenDB()) {
            Variablen.AnwendungsStartFehler = true;
            close();
            return false;
        }
        db->OpenSVDB();

        Controls.DoValidate = true;
        // The client as the start-up leaves it, calculated and in this edition's own lists,
        // is the one nothing was changed in.
        recalculateLoadedClient();
    } catch (const std::exception& e) {
        // The text about network problems is for a data folder that cannot be made; after
        // that, the start failed on what kd.db gave it.
        platform::Messages::show(folderMade ? StartUp::loadFailureText(QString::fromUtf8(e.what()))
                                            : StartUp::startFailureText(Variablen.path));
        Variablen.AnwendungsStartFehler = true;
        close();
        return false;
    }

    // Reached only when the client was loaded and calculated. get() waits for the check started
    // earlier to finish, and a message from the rotation does not turn the start into a failure.
    const clientdb::Rotation rotation =
        clientdb::rotate(*db->KundenDB, clientdb::startBackups(Variablen.ZelvMorvData), backups.get());
    if (!rotation.message.isEmpty())
        platform::Messages::show(rotation.message);
    return true;
}

// An empty refusal means that the folder is ours. The lock then moves into a member, since a local
// one would end with this call and leave the folder open to a second program while this one is
// running. On a refusal the message is shown here, so Oeffnen returns without adding one of its
// own.
bool MainWindow::holdDataFolder()
{
    platform::DataFolderLock held = platform::lockDataFolder(Variablen.ZelvMorvData);
    if (held.refusal.isEmpty()) {
        dataFolderLock = std::move(held.lock);
        return true;
    }
    platform::Messages::show(held.refusal);
    Variablen.AnwendungsStartFehler = true;
    close();
    return false;
}

// ---------------------------------------------------------------- window events

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt allows painting on a widget only during its paint event, so the logo is drawn from inside
    // the filter. Returning true keeps the canvas from painting over it afterwards.
    if (watched == Logo && event->type() == QEvent::Paint) {
        paintLogo();
        return true;
    }
    // Once the window has been resized, focus that lands on the tab bar is passed on to the next
    // control. The event itself still goes through to the bar.
    if (watched == TabPanel1 && event->type() == QEvent::FocusIn && Variablen.ResizedKennzeichen == 1)
        focusNextChild();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::white);  // the window's white background
}

void MainWindow::paintLogo()
{
    QPainter g(Logo);
    const QImage p = ResourcenModule::Hemro_Originaljpg();
    g.fillRect(Logo->rect(), Qt::white);
    if (p.isNull())
        return;
    // The smaller ratio makes the whole picture fit without distortion. For the canvas of 426 x
    // 143 and a picture of 852 x 572, the ratios are 143 / 572 = 0.25 and 426 / 852 = 0.5; 0.25
    // wins and gives 213 x 143, drawn from x = 426 - 213 = 213, flush with the right edge. The
    // return for a null picture also prevents a division by zero here.
    const double f = std::min(double(Logo->height()) / p.height(), double(Logo->width()) / p.width());
    const int w = int(p.width() * f);
    const int h = int(p.height() * f);
    g.drawImage(QRect(Logo->width() - w, 0, w, h), p);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // changeEvent sets this mark when the window is minimized. The next resize uses the mark up
    // and is not counted as a resize; every other one is recorded in ResizedKennzeichen.
    if (Variablen.TabPanelKennzeichen != 0)
        Variablen.TabPanelKennzeichen = 0;
    else
        Variablen.ResizedKennzeichen = 1;
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        Variablen.TabPanelKennzeichen = 1;
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        // Qt does not support exceptions that leave an event handler, so a failure is caught and
        // shown here.
        try {
            for (QWidget* c : {static_cast<QWidget*>(tPerson), static_cast<QWidget*>(tEinkommen),
                               static_cast<QWidget*>(tModelle)})
                Util::FixControls(c);
        } catch (const std::exception& e) {
            platform::Messages::show(QString::fromUtf8(e.what()));
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The flag is tested first: after a failed start there may be no complete form or database to
    // compare, so the question about saving must not run.
    if (!Variablen.AnwendungsStartFehler && Event_CancelClose()) {
        event->ignore();
        return;
    }
    event->accept();
    QCoreApplication::quit();  // closing the main window ends the program
}

void MainWindow::PushButton1_Action()
{
    setCursor(Qt::WaitCursor);
    const QString target = QDir(Variablen.ZelvMorvPrint).filePath(QStringLiteral("ProgrammbeschreibungZelvMorvik.pdf"));
    // QSaveFile writes to a temporary file and puts it in place only at commit(), so a failed
    // write leaves an earlier copy as it was. The conditions stop at the first failure, so
    // commit() is not reached after a bad write, and the PDF is opened only when all of them
    // succeeded.
    QSaveFile file(target);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.write(ResourcenModule::ProgrammbeschreibungZelvMorvik()) >= 0 && file.commit();
    unsetCursor();
    if (written)
        platform::Launcher::showPdf(target);
}

// ---------------------------------------------------------------- recalculation

void MainWindow::RecalcWork()
{
    // Only this path drops the tariff result. A tab change calls Aktualisieren directly, leaves
    // the inputs alone and so keeps a valid result on show.
    ++recalcWorkRuns;
    // An entry changed the inputs: a tariff result computed before belongs to other figures.
    Variablen.TarifBerechnet = false;
    Aktualisieren();
}

// Brings a freshly loaded client to a calculated state and takes it as the reference for later
// changes. The contribution is worked out before the calculations, which need it, and outside the
// try block: a missing contract start therefore reaches the caller instead of being reported here.
void MainWindow::recalculateLoadedClient()
{
    // During start-up Start is still 1, so this call returns at once; the one at the end of the
    // method is the first that does any work.
    Aktualisieren();
    Variablen.Start = 0;
    ZelvBASIS::HMind = 0;
    // Both marks stay false through the direct calculations below. If the models tab is in front,
    // the closing Aktualisieren therefore calculates once more in computeModels.
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    applyPensionContribution(1);
    // A fault is reported as the recalculation reports one; the client stays loaded.
    try {
        ZelvBASIS::ZelvEK();
        ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
        followIncludedModel();
    } catch (const std::exception& e) {
        platform::Messages::show(QString::fromUtf8(e.what()));
    }
    AnsichtModelle();
    Tarifergebnisse_löschen();
    Aktualisieren();
    // Must stay last. The steps above write calculated amounts into fields; a snapshot taken
    // before them would make an untouched client look changed when the program is closed.
    Aenderung::takeLoadSnapshot();
}

// Redisplays everything that depends on the inputs, with the calculation chosen by the tab in
// front. On the person tab neither run takes place, only the common steps around them. Errors are
// collected inside the guarded block and shown after it.
void MainWindow::Aktualisieren()
{
    if (Variablen.Start == 1)
        return;
    // Null means that nothing failed. An exception with an empty text still yields a string that
    // is not null, so it is not mistaken for success.
    QString failure;
    {
        const StartGuard start;
        try {
            // Whatever entry made the tariff result stale, it leaves every display here, and
            // with them the run's tariff pages, until "Tarifergebnis" computes it again.
            if (!Variablen.TarifBerechnet && Util::tariffResultShown())
                Tarifergebnisse_löschen();
            ZelvBASIS::FiktSVGes = 0;
            // Only the married branch is taken from here. Ehepartner(false) sets the spouse's
            // amounts to zero, and a mere redisplay would then wipe out entries.
            if (Util::GleicherText(tPerson->Comb_FamStand_01->currentText(), u"verheiratet")
                && tPerson->Comb_Veranl_01->currentIndex() == 1)
                Ehepartner(true);

            // The two terms are worked out only where the payment mode and month ask for them.
            const QString zw = tModelle->Comb_ZW_01->currentText();
            const int month = Variablen.Rewe_VersBeg_01.month();
            Variablen.LetztJahrBtg = !MainRules::termsDecide(zw, month)
                                     || MainRules::letztJahrBeitrag(zw, month, Tarife::Tariflaufzeit(),
                                                                    ZelvBASIS::BetrachtungsLZ());
            Variablen.Rewe_bestRRVers_01 = tEinkommen->Comb_bestMBVers_01->currentIndex();

            if (TabPanel1->currentIndex() == 1)
                incomeRun();
            else if (TabPanel1->currentIndex() == 2)
                modelsRun();
            // The hidden term fields follow every redisplay.
            tModelle->TarifLZ->SetValue(Tarife::Tariflaufzeit());
            tModelle->BetrachtLZ->SetValue(ZelvBASIS::BetrachtungsLZ());

            // The focus ends on the contract start; a control of a page not shown is passed
            // over, so typing on another page never goes into a field the adviser cannot see.
            for (QWidget* c : {static_cast<QWidget*>(tModelle->Comb_Tarif_01), static_cast<QWidget*>(tModelle->Comb_ZW_01),
                               static_cast<QWidget*>(tModelle->boxe_VersBeg_01)})
                if (c->isVisibleTo(this))
                    c->setFocus();
            update();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        // Ends the wait cursor that modelsRun sets. It stands after the catch block so that the
        // cursor also returns when the calculation throws.
        unsetCursor();
    }
    // Start is back as it was, so the inputs are live again whatever happened.
    if (!failure.isNull()) {
        platform::Messages::show(failure);
        return;
    }
    kvpvNote();
}

// Calculates the income anew and then moves values both ways: results go into the display fields,
// and the contribution fields are read back into Variablen. The sum in boxa_vhBtrg_01 uses the
// amounts read back, so it has to follow that loop.
void MainWindow::incomeRun()
{
    TabEinkommen* e = tEinkommen;
    e->boxa_JBrutto_02->SetValue(Variablen.Rewe_JBrutto_01 + Variablen.Rewe_JBruttoG_01 + Variablen.Rewe_Hinzu_01);
    // Computed afresh from the same inputs: a tariff result stays theirs.
    Variablen.Rewe_ZVE_01 = 0;
    Variablen.EinkommenBerechnet = false;
    // Stays false when this run ends, so the next visit to the models tab calculates the models
    // from the new income.
    Variablen.MorvikBerechnet = false;
    {
        const FormChoicesFesthalten held;
        ZelvBASIS::ZelvEK();
    }
    // Set only after ZelvEK has returned. If it throws, the mark remains false and computeModels
    // tries the income again.
    Variablen.EinkommenBerechnet = true;
    e->boxa_zvstEK_01->SetValue(ZelvBASIS::D_ZVE);

    const struct {
        NumberEditField* field;
        double& value;
    } amounts[] = {
        {e->boxe_GRV_01, Variablen.Rewe_GRV_01},         {e->boxe_GRVG_01, Variablen.Rewe_GRVG_01},
        {e->boxe_VWerk_01, Variablen.Rewe_VWerk_01},     {e->boxe_VWerkG_01, Variablen.Rewe_VWerkG_01},
        {e->boxe_BasisBtg_01, Variablen.Rewe_BasisBtg_01}, {e->boxe_BasisBtgG_01, Variablen.Rewe_BasisBtgG_01},
    };
    for (const auto& a : amounts)
        a.value = Util::AusleseC(a.field->text());
    const TabSteuer* s = tSteuer();
    // The field keeps the full amount while the variable holds what is left after the deduction:
    // 5,000 in the field and 2,000 in Rewe_AGZUKVPV_01 give 3,000. Because the starting point is
    // the field's text each time, repeated runs do not deduct twice.
    Variablen.Rewe_KVPVBasis_01 = Util::AusleseC(s->boxe_KVPVBasis_01->text()) - Variablen.Rewe_AGZUKVPV_01;
    Variablen.Rewe_KVPVBtrG_01 = Util::AusleseC(s->boxe_KVPVBtrG_01->text());

    e->boxa_vhBtrg_01->SetValue(Variablen.Rewe_GRV_01 + Variablen.Rewe_GRVG_01 + Variablen.Rewe_VWerk_01
                                + Variablen.Rewe_VWerkG_01 + Variablen.tempBasis);
    e->boxa_StBelast_01->SetValue(ZelvBASIS::D_Gesamtsteuer);
    e->boxe_SpSteuer_01->setText(Util::FormProC(Variablen.Rewe_SpSteuer_01 * 100));

    // A negative difference counts as no advantage. With 10,000 against 8,000 and a rate of 0.42
    // the advantage is 840 and the controls appear; with 8,000 against 10,000 it becomes 0 and
    // they are hidden, their fields left unwritten.
    const double advantage = std::max(0.0, (ZelvBASIS::LetztVAA - ZelvBASIS::Erg2004Alt) * ZelvBASIS::SpitzSteuerSatz);
    for (QWidget* c : {static_cast<QWidget*>(e->boxa_AktJahr_01), static_cast<QWidget*>(e->boxa_Potential_01),
                       static_cast<QWidget*>(e->Laba_InvestBt_01), static_cast<QWidget*>(e->Labv_AktJahr_01),
                       static_cast<QWidget*>(e->Labv_Potential_01), static_cast<QWidget*>(e->Labn_Aktjahr_01),
                       static_cast<QWidget*>(e->Labn_Potential_01)})
        c->setVisible(advantage > 0);
    if (advantage > 0) {
        e->boxa_AktJahr_01->SetValue(ZelvBASIS::MorvikVerlauf(0, ZelvBASIS::Col::BaseTaxSaving));
        e->boxa_Potential_01->SetValue(advantage);
    }

    // The earlier hold ended right after ZelvEK, before the fields were written, so AktZVE runs
    // under a new one.
    const FormChoicesFesthalten held;
    tSteuer()->boxe_ZVE_01->SetValue(tSteuer()->AktZVE());
}

// The model is taken over only when one is included, and the "Ind" calculation runs only when
// takeIncludedModel reports true. Both callers come here with the "Alle" calculation already done.
void MainWindow::followIncludedModel()
{
    // As if the adviser had included the model only now.
    if (tModelle->includesModel() && tModelle->takeIncludedModel())
        ZelvBASIS::ZelvMorvik(QStringLiteral("Ind"));
}

// Calculates only what is not marked as done. The income comes before the models, and each mark is
// set after its own calculation, so an exception leaves it false and the next run starts there
// again.
void MainWindow::computeModels()
{
    if (!Variablen.EinkommenBerechnet || !Variablen.MorvikBerechnet) {
        const FormChoicesFesthalten held;
        if (!Variablen.EinkommenBerechnet) {
            ZelvBASIS::ZelvEK();
            Variablen.EinkommenBerechnet = true;
        }
        if (!Variablen.MorvikBerechnet) {
            ZelvBASIS::ZelvMorvik(QStringLiteral("Alle"));
            Variablen.MorvikBerechnet = true;
        }
    }
    // Also when the models stood computed: Individuell may have been ticked only now.
    followIncludedModel();
}

void MainWindow::modelsRun()
{
    TabModelle* m = tModelle;
    // Taken back by Aktualisieren after its catch block, so no branch in here needs to reset it.
    setCursor(Qt::WaitCursor);
    if (Variablen.Produktgeber == QLatin1String("Korbelia"))
        m->Laba_StandHin_01->Text = QStringLiteral("+ Stand 01.01.2018");
    else
        m->Laba_StandHin_01->Text = QStringLiteral("+ ") + tEinkommen->Comb_StandBer_01->currentText();
    // Assigning the Text member does not repaint by itself here, so the repaint is requested once
    // for both branches.
    m->Laba_StandHin_01->update();
    computeModels();
    m->boxa_PotBtr_01->SetValue(ZelvBASIS::Pot_Beitrag);
    m->boxa_ErstBtr_01->SetValue(ZelvBASIS::Dyn_BeitragErst);
    m->boxa_LetzBtr_01->SetValue(ZelvBASIS::Dyn_BeitragLetzt);
    AnsichtModelle();
    // A tariff result stays on show as long as it belongs to the inputs.
    m->Tarifanzeige->setVisible(Variablen.TarifBerechnet);
}

void MainWindow::kvpvNote()
{
    TextControl* note = tSteuer()->Laba_Basis_01;
    // Both amounts have to exceed 0.1, so neither zero nor a tiny rounding remainder brings up the
    // note. Rewe_KVPVBasis_01 already has the other amount deducted by incomeRun.
    if (Variablen.Rewe_KVPVBasis_01 > 0.1 && Variablen.Rewe_AGZUKVPV_01 > 0.1) {
        // right(4) takes the year from the end of the list entry: an entry ending in "01.01.2018"
        // gives "2018". Entries of that list therefore have to end in a four-digit year.
        note->Text = QStringLiteral("Der für die EKSt ") + tEinkommen->Comb_StandBer_01->currentText().right(4)
                     + QStringLiteral(" zu berücksichtigende Eigenaufwand beträgt ")
                     + Util::FormWaehrC(Variablen.Rewe_KVPVBasis_01) + QStringLiteral(" EUR.");
        note->show();
        note->update();
    } else {
        note->hide();
    }
}

void MainWindow::Tarifergebnisse_löschen()
{
    // Clearing the mark also matters for the models tab, where modelsRun would otherwise make
    // Tarifanzeige visible again from it.
    Variablen.TarifBerechnet = false;  // a discarded result is shown again only when computed anew
    tModelle->Tarifanzeige->hide();
    tModelle->boxa_ErrbKap_01->SetValue(0);
    tModelle->boxa_errbMR_01->SetValue(0);
    tModelle->Comm_ErgGraf_01->hide();
    Variablen.KapWe1 = 0;
    Einzahlungen()->tEinzahlungen->TarifAnzeige2->hide();
    Util::Seite();  // the tariff pages leave the run with their display
}

// Fills the result display here and the one in the payment plan from one row of the tariff table.
// It does not set TarifBerechnet itself; while that is false, the next Aktualisieren takes a shown
// result down again.
void MainWindow::Tarifergebnisse_zeigen(qint32 zeile, qint32 option)
{
    const auto cell = [](int r, int c) -> QString {
        // The row is tested before Wert[0] is touched, so an empty table gives an empty text
        // instead of an access out of range. The width of the first row stands for every row.
        if (r < 0 || r >= int(Variablen.Wert.size()) || c < 0 || c >= int(Variablen.Wert[0].size()))
            return {};
        return Variablen.Wert[size_t(r)][size_t(c)];
    };
    tModelle->Tarifanzeige->show();
    Variablen.ErrKap = Util::AusleseC(cell(zeile, 1));
    tModelle->boxa_ErrbKap_01->SetValue(Variablen.ErrKap);
    // Column 1 holds the capital and the options follow it, hence option + 1: option 1 reads
    // column 2, option 2 reads column 3.
    tModelle->boxa_errbMR_01->SetValue(Util::AusleseW(cell(zeile, option + 1)));
    tModelle->Comm_ErgGraf_01->show();
    TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
    plan->TarifAnzeige2->show();
    plan->boxa_ErrbKap_01->SetValue(Util::AusleseC(cell(zeile, 1)));
    plan->boxa_errbMR_01->SetValue(Util::AusleseC(cell(zeile, option + 1)));
}

void MainWindow::SetColors(const QColor& c1, const QColor& c2, const QColor& c3)
{
    tEinkommen->SetColors(c1, c2, c3);
    tPerson->SetColors(c1, c2, c3);
    tModelle->SetColors(c1, c2, c3);
    tSteuer()->SetColors(c1, c2, c3);
    KV_Ermittlung()->SetColors(c1, c2, c3);
    Util::SetColor(Rectangle1, c1);
    Util::SetColor(Rectangle2, c2);
    Util::SetColor(Rectangle3, c2);
    Util::SetColor(Rectangle4, c1);
    Util::SetColor(Rectangle7, c2);
}

// ---------------------------------------------------------------- pension contributions, spouse

bool MainWindow::OstDeutschland() const { return ::OstDeutschland(tPerson->Comb_BLand_01->currentText()); }

// 1 stands for the client, 2 for the spouse, and anything above 2 for both; below 1 nothing
// happens. For the spouse only the field is written; incomeRun later reads it into Rewe_GRVG_01.
void MainWindow::GRVBer(int n)
{
    if (n == 1 || n > 2) {
        const double year = yearlyPensionContribution(1, contributionYear());
        tEinkommen->boxe_GRV_01->setText(Util::FormWaehrC(year));
        Variablen.Rewe_GRV_01 = year;
        Variablen.Vore_GRV_01 = tEinkommen->boxe_GRV_01->text();
    }
    if (n > 1)
        tEinkommen->boxe_GRVG_01->setText(Util::FormWaehrC(yearlyPensionContribution(2, contributionYear())));
}

// Gathers one person's inputs for JahresSozBeitrag without changing a field or variable. Person 1
// is the client, and any other number means the spouse. The federal state and the PVKinder tick
// have a single control each and count for both.
double MainWindow::yearlyPensionContribution(int person, int year) const
{
    const TabSteuer* s = tSteuer();
    const bool client = person == 1;
    const QString group = client ? tPerson->Comb_BerufsGr_01->currentText() : tPerson->Comb_BerufsGG_01->currentText();
    const bool civilServant = Util::GleicherText(group, u"Beamter") || Util::GleicherText(group, u"SV-befr. GGF/Vorstand mit Zusage");
    const bool liable = (client ? s->Comb_Sozpfl_01 : s->Comb_SozpflG_01)->currentIndex() == 0;
    ZelvBASIS::SozBeitragEingaben e;
    e.Jahr = year;
    e.art = ZelvBASIS::RentenBeitragsArtAus((client ? s->Comb_ArtGRV_01 : s->Comb_ArtGRVG_01)->currentText());
    // The yearly amounts become a monthly one. For the client, 48,000 + 2,400 + 0 - 1,200 = 49,200
    // gives 4,100 a month; for the spouse only the gross income is divided by 12.
    e.MonatsEK = client ? (Variablen.Rewe_JBrutto_01 + Variablen.Rewe_Hinzu_01 + Variablen.Rewe_StbAV_01
                           - Variablen.Rewe_SVbAV_01) / 12
                        : Variablen.Rewe_JBruttoG_01 / 12;
    e.kvPrivat = ZelvBASIS::PrivatVersichert((client ? s->Comb_ArtKV_01 : s->Comb_ArtKVG_01)->currentText());
    const QString state = tPerson->Comb_BLand_01->currentText();
    e.sachsen = ZelvBASIS::InSachsen(state);
    e.SVPflicht = liable;
    e.PVKinder = s->Chec_PVKinder_01->Value;
    e.MitFiktSV = civilServant;
    e.KVPVPraemie = client ? Variablen.Rewe_KVPVBasis_01 : 0;
    e.KVZPro = client ? Variablen.Rewe_KVZPro_01 : Variablen.Rewe_KVZProG_01;
    return ZelvBASIS::JahresSozBeitrag(e, ::OstDeutschland(state));
}

// Sets field, variable and remembered text for one person together, so that the three agree
// afterwards. The references select the client's or the spouse's set, and the rest of the code is
// the same for both.
void MainWindow::applyPensionContribution(int person)
{
    const bool client = person == 1;
    QComboBox* kind = client ? tSteuer()->Comb_ArtGRV_01 : tSteuer()->Comb_ArtGRVG_01;
    NumberEditField* field = client ? tEinkommen->boxe_GRV_01 : tEinkommen->boxe_GRVG_01;
    double& value = client ? Variablen.Rewe_GRV_01 : Variablen.Rewe_GRVG_01;
    QString& remembered = client ? Variablen.Vore_GRV_01 : Variablen.Vore_GRVG_01;
    // This kind takes the typed amount and never asks for the year, so it works without a contract
    // start; any other kind throws in contributionYear when that is missing.
    if (Util::GleicherText(kind->currentText(), u"individuell")) {
        // The formula pays nothing for this kind: the amount is the one the adviser typed.
        value = field->value();
    } else {
        value = yearlyPensionContribution(person, contributionYear());
        field->setText(Util::FormWaehrC(value));
    }
    // Taken from the field after both branches, so it matches the text on display, formatting
    // included.
    remembered = field->text();
}

void MainWindow::applyPensionContributions()
{
    if (!Variablen.Rewe_VersBeg_01.isValid())
        return;  // no contract start yet: nothing to work the year out from
    applyPensionContribution(1);
    if (Variablen.Rewe_Veranl_01 == 2)
        applyPensionContribution(2);
}

// Switches the form between having and not having a spouse. With true, the entered amounts stay
// and only lists and visibility are adjusted; with false, the spouse's amounts are set to zero in
// the fields, the remembered texts and Variablen alike.
void MainWindow::Ehepartner(bool verheiratet)
{
    // The lists and fields changed below may report their change; as long as the guard lives, this
    // must not start a recalculation of a half-switched form.
    const StartGuard start;
    TabSteuer* s = tSteuer();
    const bool withoutWork = Util::GleicherText(tPerson->Comb_BerufsGG_01->currentText(), u"nicht berufstätig");
    if (verheiratet) {
        if (withoutWork) {
            // Row 0 is what yearlyPensionContribution reads as liable, so row 1 makes a spouse
            // without work not liable. The insurance kind below simply follows the client's.
            if (s->Comb_SozpflG_01->currentIndex() != 1)
                s->Comb_SozpflG_01->setCurrentIndex(1);
            if (!Util::GleicherText(s->Comb_ArtGRVG_01->currentText(), u"Keine"))
                selectText(s->Comb_ArtGRVG_01, QStringLiteral("Keine"));
            if (s->Comb_ArtKVG_01->currentIndex() != s->Comb_ArtKV_01->currentIndex())
                s->Comb_ArtKVG_01->setCurrentIndex(s->Comb_ArtKV_01->currentIndex());
        }
        Variablen.Rewe_JBruttoG_01 = tEinkommen->boxe_JBruttoG_01->value();
        tPerson->Comb_Veranl_01->setEnabled(true);
        tPerson->AngGatte1->show();
        tEinkommen->AngGatte2->setVisible(!withoutWork);
        s->Rect_Gatte_01->setVisible(!withoutWork);
        return;
    }
    const struct {
        NumberEditField* field;
        QString& remembered;
        double& value;
    } spouseIncome[] = {
        {tEinkommen->boxe_JBruttoG_01, Variablen.Vore_JBruttoG_01, Variablen.Rewe_JBruttoG_01},
        {tEinkommen->boxe_BasisBtgG_01, Variablen.Vore_BasisBtgG_01, Variablen.Rewe_BasisBtgG_01},
        {tEinkommen->boxe_VWerkG_01, Variablen.Vore_VWerkG_01, Variablen.Rewe_VWerkG_01},
    };
    // The table holds references, so these assignments change Variablen itself. The remembered
    // text is read after SetValue and therefore matches what the field now shows.
    for (const auto& f : spouseIncome) {
        f.field->SetValue(0);
        f.remembered = f.field->text();
        f.value = 0;
    }
    tEinkommen->boxe_GRVG_01->SetValue(0);
    Variablen.Vore_GRVG_01 = QStringLiteral("0");
    Variablen.Rewe_GRVG_01 = 0;
    tPerson->Comb_Veranl_01->setCurrentIndex(0);
    // A married couple can be here as well, when joint assessment was given up. Their list stays
    // enabled so that they can choose it again; for everybody else it is locked on row 0.
    if (!Util::GleicherText(tPerson->Comb_FamStand_01->currentText(), u"verheiratet"))
        tPerson->Comb_Veranl_01->setEnabled(false);
    tPerson->AngGatte1->hide();
    tEinkommen->AngGatte2->hide();
    s->Rect_Gatte_01->hide();
}

// ---------------------------------------------------------------- help texts

void MainWindow::Hilfe_SpitzSteuerSatz()
{
    platform::Messages::show(
        QStringLiteral("Der angegebene Spitzensteuersatz entspricht dem Steueranteil, der\n"
                       "auf die letzten 100 Euro des Einkommens fällig wird (Progression!).\n\n"
                       "Der Durchschnittsteuersatz beträgt ")
        + Util::FormWaehrC(ZelvBASIS::DurchschnittsStSatz * 100) + QStringLiteral("%."));
}

void MainWindow::Hilfe_Kinderlos()
{
    platform::Messages::show(QStringLiteral(
        "Bei Personen über 23 Jahren, die keine (eigenen/adoptierten) Kinder oder Stiefkinder haben/hatten, wird ein "
        "Zuschlag bei der Pflegeversicherung berechnet."));
}

void MainWindow::Hilfe_Buerger()
{
    platform::Messages::show(QStringLiteral(
        "Geben Sie hier bitte den Jahres-Basisbeitrag aus privater Kranken-/Pflegeversicherung ohne Abzug des "
        "Arbeitgeberanteils an. (Beitragsbescheinigung des Versicherungsunternehmens). \n"
        "Liegt keine Beitragsbescheinigung vor, nutzen Sie bitte nach Vorgabe des Gesamtbeitrages das "
        "KV-Beitragsermittlungstool (Taschenrechnersymbol) zur Ermittlung des abzugsfähigen Betrages."));
}

void MainWindow::Hilfe_SonstigeVorsAuf()
{
    platform::Messages::show(QStringLiteral(
        "Sonstige Vorsorgeaufwendungen sind:\n"
        "Freiwillige Beiträge zur gesetzlichen Rentenversicherung\n"
        "Beiträge zur Kranken- und Pflegeversicherung\n"
        "Beiträge zu Erwerbs- und Berufsunfähigkeitsversicherungen\n"
        "Beiträge zu Unfallversicherungen\n"
        "Beiträge zu Haftpflichtversicherungen, Kfz-Haftpflichtversicherung\n"
        "Beiträge zu Sterbekassen und Risikolebensversicherungen\n"
        "Beiträge zu Kapitallebensversicherungen (nur zu 88 %)\n"
        "Beiträge zu Rentenversicherungen mit Kapitalwahlrecht (nur zu 88 %)\n"
        "Beiträge zu Rentenversicherungen ohne Kapitalwahlrecht (100 %)"));
}

// ---------------------------------------------------------------- change detection, quit

bool MainWindow::Aenderung()
{
    // Starts as true so that an exception leaves the answer at "changed". The name before "::"
    // below means the namespace, although this method is called the same, because C++ ignores
    // functions in that lookup.
    bool changed = true;
    try {
        // The inputs are in no saved offer once the row they were loaded from or saved to has
        // left kd.db (deleted in the offer list, say).
        changed = Aenderung::differsFromLoad() || heldRowGone();
    } catch (const std::exception&) {
        // A record that cannot be read whole counts as changed: the question loses nothing.
    }
    Variablen.Baend = changed ? 1 : 0;
    return changed;
}

bool MainWindow::heldRowGone()
{
    const qint64 row = Aenderung::savedRow();
    // No positive row number means that the inputs are not tied to a stored offer, so no row can
    // have gone missing.
    if (row <= 0)
        return false;
    if (!db->KundenDB)
        return true;
    const auto rs = db->KundenDB->select(QStringLiteral("SELECT ROWID FROM Kunden WHERE ROWID=?"), {row});
    // A query that returns no result object counts like a missing row. In doubt the adviser is
    // asked about saving rather than losing the offer silently.
    return !rs || rs->rowCount() == 0;
}

bool MainWindow::Event_CancelClose()
{
    // The return value is not needed here, because the method leaves its answer in Baend. From
    // here on, true means staying in the program and false means leaving it.
    Aenderung();
    if (Variablen.Baend == 0 || Variablen.LintavaKennzeichen == 1)
        return false;
    const int answer = platform::Messages::ask(
        QStringLiteral("Sie verlassen die Anwendung!\nSoll das Angebot gespeichert werden?"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")}, 0, 2,
        platform::MessageIcon::Question);
    // The answers are numbered by button: 0 saves, 1 leaves without saving, and 2 stays. Whatever
    // is neither 0 nor 1 is treated as staying.
    if (answer == 1)
        return false;
    if (answer != 0)
        return true;
    // With the row it held gone, the window's offer is saved as a new one, under a memo the
    // adviser sees; cancelling that prompt stays in the program.
    if (heldRowGone()) {
        // Three outcomes: a saved offer leaves the program, a cancelled memo prompt stays, and a
        // save that failed otherwise falls through to the second question below.
        if (saveOfferAfterMemoPrompt())
            return false;
        if (Variablen.MStop)
            return true;
    } else if (KundenDatenSichern()) {
        return false;
    }
    // The save has said why it failed; the inputs stay unless the adviser leaves without them.
    return platform::Messages::ask(
               QStringLiteral("Das Angebot wurde nicht gespeichert.\nSoll die Anwendung trotzdem verlassen werden?"),
               {QStringLiteral("Ja"), QStringLiteral("Nein")}, 1, 1)
           != 0;
}


// The function hides the class of the same name, so the type has to be written as "class
// MainWindow" here and wherever both are visible.
class MainWindow* MainWindow()
{
    // The instance is stored only after the constructor has finished. Code that runs during
    // construction must not call this function, since it would find no window yet and begin
    // another one.
    if (!instance)
        instance = new class MainWindow;
    return instance;
}
