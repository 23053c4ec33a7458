#pragma once
// Person input container (client and spouse person data), placed on the main window as
// tPerson on the tab "Daten zur Person".
#include <QDate>
#include <QWidget>

#include "controls/Form.h"
#include "state/PlanBasis.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class DateEditfield;
class NumberEditField;
class TextEditField;

class TabPerson : public QWidget {
    Q_OBJECT
public:
    explicit TabPerson(QWidget* parent = nullptr);

    // Caption labels: background c1, text c2; c3 is not used here.
    void SetColors(const QColor& c1, const QColor& c2, const QColor& c3);

    // An end age held against the tariff's limits: raised to the lowest or lowered to the
    // highest, with the message that says so.
    struct BoundedEndAge {
        double age = 0;
        QString message;  // empty when the age was within the limits
    };
    // What new plan dates, the client's birth date or the contract start, make of the end
    // age: the tariff's limits for the new entry age bound it, and the plan's years are
    // those of the dates with the bounded end age. An end age not yet set (0) stays.
    struct EndAgeForDates {
        BoundedEndAge endAge;
        ZelvBASIS::PlanPeriod plan;
        QString entryAgeRefused;  // why the tariff does not take the new entry age; empty when it does
    };
    static EndAgeForDates endAgeForDates(const QDate& birth, const QDate& start);
    // Once the new dates are held (typed, or loaded with today's contract start): shows the
    // bounded end age, reads the tariff's limits anew for the dates and that end age, and
    // tells the adviser when the tariff does not take the entry age and when the end age moved.
    void takeEndAge(const EndAgeForDates& dates);

    // Input handlers, connected to their controls; public so tests and other windows can
    // raise them as the framework would.
    void rememberText();  // the name and address fields: their text into the remembered value
    void Comb_Sex_01_Change();
    void Comb_BLand_01_Change();
    void Comb_FamStand_01_Change();
    void Comb_Veranl_01_Change();
    void boxe_Gebdat_01_Validate(const QDate& date, const QString& text);
    void boxe_GebdatG_01_Validate(const QDate& date, const QString& text);
    void boxe_Endalter_01_ValueChanged(double value);
    void Comb_BerufsGr_01_Change();
    void Comb_BerufsGG_01_Change();
    void Comm_Angebote_01_Action();
    void Comm_StandDat_01_Action();
    void Comm_Beenden_01_Action();
    void Comm_Weiter_01_Action();
    // The hidden test button: the best-of comparison's test window, modally.
    void Comm_Test_01_Action();

    Form::Registry controls;

    TextEditField *boxe_Vorname_01, *boxe_Name_01, *boxe_Strasse_01, *boxe_PLZ_01, *boxe_Ort_01;
    TextEditField *boxe_VornamG_01, *boxe_NameG_01;
    DateEditfield *boxe_Gebdat_01, *boxe_GebdatG_01;
    NumberEditField* boxe_Endalter_01;
    QComboBox *Comb_Sex_01, *Comb_FamStand_01, *Comb_BLand_01, *Comb_Veranl_01, *Comb_BerufsGr_01;
    QComboBox* Comb_BerufsGG_01;
    QGroupBox* AngGatte1;
    QPushButton *Comm_StandDat_01, *Comm_Angebote_01, *Comm_Test_01, *Comm_Beenden_01, *Comm_Weiter_01;
    // Hidden reference labels: their text sizes (12 and 14) are the common sizes
    // Util::FixControls gives the input controls and headings.
    QLabel *TestGröße11, *TestGröße12, *TestGröße14;
};
