#pragma once
#include "controls/Accessor.h"
// The taxable-income window: how the taxable income of the first plan year is built up and
// how the deductible provision expenses compare under the law versions. It copies what the
// last calculation left; the tax-details window shows it modally and refreshes it.
#include <QDialog>

#include "controls/Form.h"

class QPushButton;
class NumberEditField;
class RectControl;
class TextControl;
class XStaticText;

class Steuerergebnis : public QDialog {
    Q_OBJECT
public:
    explicit Steuerergebnis(QWidget* parent = nullptr);

    // Fills every changing control from the results. The six amounts go in through
    // SetValue, so the handlers of the work-expenses and taxable-income rows run (and may
    // recalculate) before the next value is read.
    void Update();
    // Filled, then shown modally; closing ends this instance (the next use makes a fresh one).
    void showModally();
    // The caption the occupational-group choices and the client load give the first row
    // ("Steuerpflichtiges Jahresbrutto …"), written on the window, created hidden if need be.
    static void showTaxableGrossCaption();

    // "Details Vorteilsberechnung": the step-by-step window, modally; refilled afterwards.
    void BevelButton1_Action();
    // "Zurück".
    void PushButton1_Action();

    Form::Registry controls;

    NumberEditField *boxa_GesSozEK_01, *boxa_SonsEK_01, *boxa_PauschWerb_01, *boxa_Guenstig_01;
    NumberEditField *boxa_SondPausch_01, *boxa_ZVE_01;
    TextControl *Labv_GesSozEK_01, *Laba_Anzusetzen_01;
    XStaticText *boxa_2004Ges_01, *boxa_2005Ges_01, *boxa_2010Ges_01, *laba_EStGneu_01, *Labv_Freibetrag_01;
    RectControl* Teil2_2004;
    QPushButton *BevelButton1, *PushButton1;

private:
    void boxa_PauschWerb_01_ValueChanged(double value);
    void boxa_ZVE_01_ValueChanged(double value);
    void setCell(const char* name, double amount);
    // The law results of one new-law column, in the order its cells are written.
    struct NewLawColumn {
        double sonstVA, absetzbareVA, anteilVersorg, vorhBtrg, beitragssumme, bSummeMin, anzusetzen, agAnteil,
            absetzbar;
    };
    void fillNewLawColumn(const QString& year, const NewLawColumn& c);
};

ZELV_ACCESSOR(Steuerergebnis)

// What both tax result windows share: the title, the fixed size, the dark green background.
void dressTaxResultWindow(QDialog* window, const QString& name);
