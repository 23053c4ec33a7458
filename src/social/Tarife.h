#pragma once
// The insurer side of the plan: limits and terms of the chosen tariff, the insurer's
// interest-rate lists, and the Korbelia tariff calculation from the embedded workbooks.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// One value per row of fund growth (0, 3, 6 and 9 % a year).
class ZinsR {
public:
    double Reihe0 = 0;
    double Reihe9 = 0;
    double Reihe3 = 0;
    double Reihe6 = 0;
};

namespace Tarife {

// Limits of the chosen tariff as the latest Tarifwerte call left them.
extern double Mindestbeitrag;    // per payment in euros (single premium: the minimum single premium)
extern qint32 MindestEndalter;   // lowest end age
extern qint32 HöchstEndalter;    // highest end age
extern double MindestZuzahlung;  // smallest extra payment in euros; 0 = no minimum

// Sets the limits for provider, tariff, payments per year x (0 = single premium) and entry
// age, and the tariff's minimum single premium Variablen.MinEB whatever x is; returns "OK",
// "Falsche Zahlungsweise für den Tarif" or "Produktgeber nicht gefunden!".
QString Tarifwerte(const QString& Produktgeber, const QString& Tarif, double x, qint32 Eintrittsalter);

// The lowest and highest end age.
struct Endalter {
    qint32 mindest = 0;
    qint32 hoechst = 0;
};
// The end ages Tarifwerte sets for provider, tariff and entry age with a contract starting in
// `Beginnjahr`; a provider or tariff without end ages of its own keeps `bisher`. For an entry
// age the tariff does not take, the lowest end age is the tariff's own, never one above the
// highest.
Endalter Endaltergrenzen(const QString& Produktgeber, const QString& Tarif, qint32 Eintrittsalter, int Beginnjahr,
                         Endalter bisher);
// Term in whole years: the end age minus the client's age at contract start.
qint32 Tariflaufzeit();

// The entry ages (ages at contract start) a tariff takes.
struct Eintrittsalter {
    qint32 mindest = 0;
    qint32 hoechst = 0;
};
// The entry ages of provider and tariff; none for a tariff that takes every entry age.
std::optional<Eintrittsalter> Eintrittsaltergrenzen(const QString& Produktgeber, const QString& Tarif);
// What the adviser is told when the tariff does not take the entry age; empty when it does.
QString EintrittsalterMeldung(const QString& Produktgeber, const QString& Tarif, qint32 Eintrittsalter);

// The rows of the rate popups for three rates in percent ("1,70%", ...).
QStringList VURentZinsZeilen(double r1, double r2, double r3);
// Writes the three rates into the rate popups of the models and the payment plan
// (nothing while Variablen.Start is 1).
void VURentZins(double r1, double r2, double r3);
// The GUI installs what refills the popups (see Tarife_gui.h).
void setZinslistenFueller(std::function<void(const QStringList& zeilen)> fueller);

// Korbelia calculation. The records are absent until the first calculation.
extern std::optional<ZinsR> Abl50;     // maturity values at a contribution of 50
extern std::optional<ZinsR> Abl500;    // maturity values at a contribution of 242
extern std::optional<ZinsR> Ablauf;    // at the model's contribution (interpolated)
extern std::optional<ZinsR> GewRente;  // monthly pension from Ablauf
extern double ABLBtg;                  // the model's contribution used for the interpolation
extern double RFFakAblauf;             // monthly pension per 10,000 euros of capital

// Capital and pension at the four growth rows into Variablen (KapWe1-4, Re1ZWe1-4,
// Garantiekapital, Wert), then shows the chosen row. The contribution comes from the model
// the form chooses: the Potential model's (ZelvBASIS::Pot_Beitrag) or the Dynamik model's
// first-year amount (ZelvBASIS::Dyn_BeitragErst), which the caller passes in. Publishes nothing when the term is
// under 12 years, while Variablen.Start is 1, or when the tables hold no values.
void TarifberechnungKorbelia(double Pot_Beitrag, double Dyn_BeitragErst);
// Reads the annuity factor and the maturity values at 50 and 242 for one client; false
// (after a message, or silently while Variablen.Start is 1) when nothing was read.
bool FakKorbelia(qint32 Jahrgang, qint32 Endalter, qint32 Eintrittsalter);
// The Brenhall tariffs have no calculation of their own.
void TarifberechnungBrenhall(const QString& Modus);

// The main window installs its display of one result row (MainWindow.Tarifergebnisse_zeigen).
void setTarifergebnisseZeigen(std::function<void(qint32 zeile, qint32 spalte)> zeigen);
// Shows one result row through that display, but only while Variablen.TarifBerechnet says
// the result belongs to the current inputs: a rate change never brings back an old result.
// A Korbelia result is shown with its one pension, whatever rate row is asked for.
void TarifergebnisseZeigen(qint32 zeile, qint32 spalte);

// Workbooks in place of the embedded ones (tests); nothing, or a state reset, restores those.
struct Tarifbuecher {
    QByteArray RentenfakGR, Ablauf_50, Ablauf_242;
};
void setTarifbuecher(std::optional<Tarifbuecher> buecher);

}  // namespace Tarife
