#pragma once
// The program's main window. The single instance is reached with MainWindow(), which
// creates it on first use; since that function shares the class's name, outside code
// names the type as `class MainWindow`.
#include <QColor>
#include <QWidget>
#include <memory>

#include "controls/Form.h"

class QTabBar;
class Datenbanken;
class TabPerson;
class TabEinkommen;
class TabModelle;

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

    // kd.db and sv.db for the program's lifetime.
    std::unique_ptr<Datenbanken> db;

    // Recalculation of what the shown tab needs, and its redisplay.
    void Aktualisieren();
    void RecalcWork();
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    // Statutory pension contribution of client (1), spouse (2) or both (3) from the kind
    // chosen in tSteuer.
    void GRVBer(int n);
    // The yearly statutory pension contribution of client (1) or spouse (2) into its field,
    // Rewe_ and Vore_; an "individuell" kind keeps the amount the adviser typed.
    void applyPensionContribution(int person);
    void Ehepartner(bool verheiratet);
    void AnsichtModelle();
    void Tarifergebnisse_löschen();
    void Tarifergebnisse_zeigen(qint32 zeile, qint32 option);
    // True when an input differs from the snapshot of the last load (also in Variablen.Baend).
    bool Aenderung();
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
};

class MainWindow* MainWindow();
