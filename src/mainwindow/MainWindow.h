#pragma once
#include "controls/Accessor.h"
// The program's main window. The single instance is reached with MainWindow(), which
// creates it on first use; since that function shares the class's name, outside code
// names the type as `class MainWindow`.
#include <QColor>
#include <QWidget>
#include <memory>
#include <vector>

#include "controls/Form.h"

class QLockFile;
class QMenuBar;
class QTabBar;
class Datenbanken;
class RectControl;
class TabPerson;
class TabEinkommen;
class TabModelle;
class QPushButton;
namespace platform {
struct StartEnvironment;
}

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Form::Registry controls;
    QTabBar* TabPanel1;
    TabPerson* tPerson;
    TabEinkommen* tEinkommen;
    TabModelle* tModelle;
    QWidget *Logo, *Canvas3, *Canvas2;
    RectControl *Rectangle1, *Rectangle2, *Rectangle3, *Rectangle4, *Rectangle7, *Rectangle8;
    QPushButton* PushButton1;
    QMenuBar* menuBar;

    // The data folder is this program's for the run: no second start reads or writes in it.
    // Declared before db, so it is released only after kd.db and sv.db are closed.
    std::unique_ptr<QLockFile> dataFolderLock;
    // kd.db and sv.db for the program's lifetime.
    std::unique_ptr<Datenbanken> db;

    // The open sequence: data folder and its lock, suite mode, databases, the first pension
    // contribution, backups. False when the start was abandoned (after its message; the
    // window is then closed and Variablen.AnwendungsStartFehler set).
    bool Oeffnen(const platform::StartEnvironment& env);

    // Recalculation of what the shown tab needs, and its redisplay.
    void Aktualisieren();
    void RecalcWork();
    // After a load has filled the inputs (at start-up and from the offer browser): the whole
    // calculation and the models view, then the state the quit check compares with, so
    // looking at a page afterwards changes nothing the save would write.
    void recalculateLoadedClient();
    qint64 recalcWorkRuns = 0;  // how often RecalcWork ran (tests count recalculations)
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    // Statutory pension contribution of client (1), spouse (2) or both (3) from the kind
    // chosen in tSteuer.
    void GRVBer(int n);
    // The yearly statutory pension contribution of client (1) or spouse (2) in the given year,
    // six months under each half-year's record, from the inputs on screen.
    double yearlyPensionContribution(int person, int year) const;
    // The yearly statutory pension contribution of client (1) or spouse (2) into its field,
    // Rewe_ and Vore_; an "individuell" kind keeps the amount the adviser typed.
    void applyPensionContribution(int person);
    // The same for the client and, while the couple is assessed jointly, the spouse: after
    // a change of an input both contributions depend on. Nothing without a contract start.
    void applyPensionContributions();
    // True when the federal state chosen in tPerson is an eastern one.
    bool OstDeutschland() const;
    void Ehepartner(bool verheiratet);
    void AnsichtModelle();
    // The rows the payment-mode and tariff lists offer for the provider, the models ticked
    // and (for the tariffs) the payment mode shown, each list keeping its row's position as
    // far as its rows reach. The tariff's limits are read from the tariff list only after it
    // is refilled, so a tariff the payment mode does not admit never sets them.
    void refillPaymentModes();
    void refillTariffList();
    void Tarifergebnisse_löschen();
    void Tarifergebnisse_zeigen(qint32 zeile, qint32 option);
    // True when an input differs from the snapshot of the last load (also in Variablen.Baend).
    bool Aenderung();
    // True when the row the inputs were last loaded from or saved to has left kd.db, or kd.db
    // cannot tell.
    bool heldRowGone();
    // The close question; true keeps the window open.
    bool Event_CancelClose();

    // Help texts of the "?" buttons.
    void Hilfe_SpitzSteuerSatz();
    void Hilfe_Kinderlos();
    void Hilfe_Buerger();
    void Hilfe_SonstigeVorsAuf();

    // Writes the current client and offer into kd.db; true only when the row was stored.
    bool KundenDatenSichern();
    // Fills every input from row `rowId` of table Kunden; true when the row was loaded.
    bool KundeLaden(qint32 rowId);

    // The program description from the resources into the print folder, then the viewer.
    void PushButton1_Action();
    // Empty operations other windows may call.
    void Recalc() {}
    void CheckConditions() {}

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the data folder's lock for the run; false, after its message and with the start
    // ended, when another program holds the folder.
    bool holdDataFolder();
    void buildForm();
    void showPage(int index);
    void TabPanel1_Change(int index);
    void paintLogo();
    void installFormChoicesProvider();
    // The two halves of the recalculation by the page shown.
    void incomeRun();
    void modelsRun();
    // The income and the models where an entry left them to compute, then Individuell built
    // on Potential or Dynamik following that model (followIncludedModel).
    void computeModels();
    // Individuell built on Potential or Dynamik takes that model's figures as last computed,
    // and is computed anew when they changed.
    void followIncludedModel();
    void kvpvNote();

    // Per page of TabPanel1, the window's own controls shown only with it.
    std::vector<std::vector<QWidget*>> pages;
};

ZELV_ACCESSOR(MainWindow)
