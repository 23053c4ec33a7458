#pragma once
#include "controls/Accessor.h"
// The step-by-step explanation of the deduction advantage: the old rule of 2004, then the
// 2006 rule or the current rule, the advantage and the tax saving. Computed once while it
// opens (fillVorteilsberechnung); nothing typed into it is read.
#include <QDialog>

#include "controls/Form.h"
#include "results/Vorteilsberechnung.h"

class QGroupBox;
class QPushButton;
class RectControl;
class XStaticText;

class Steuerergebnis1 : public QDialog {
    Q_OBJECT
public:
    explicit Steuerergebnis1(QWidget* parent = nullptr);

    // What the opening computation reads: the results of the last run, the form choices
    // and the two totals the taxable-income window shows.
    static VorteilsberechnungInputs readInputs();
    // A fresh window, computed and shown modally; it ends when closed.
    static void showModally();

    void Event_Open();
    void Comm_Zurück_03_Action();

    Form::Registry controls;

    RectControl* Rectangle1;
    QGroupBox *AngGatte3, *Variante2013, *Variante2006;
    XStaticText *Labt_EStGneu_01, *Labt_Steuer_02, *labv_BeamtGatte_01, *labv_BeamtGattin_01, *Labv_Wertaktuell_01;
    QPushButton *Comm_SonsVorsAuf_01, *Comm_SonsVorsAuf_011, *Comm_SonsVorsAuf_02, *Comm_Zurück_03;
};

ZELV_ACCESSOR(Steuerergebnis1)
