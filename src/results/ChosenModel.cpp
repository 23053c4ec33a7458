/*
 * Turns the tick boxes of the models tab into one model, and that model into its result page and
 * chart key. Nothing is stored here: each call reads the boxes again, so the answer follows the
 * current ticks.
 */
#include "results/ChosenModel.h"

#include "controls/CheckboxControl.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "results/SchnellErgDynamik.h"
#include "results/SchnellErgIndEB.h"
#include "results/SchnellErgIndividuell.h"
#include "results/SchnellErgPotential.h"
#include "state/Variablen.h"

ChosenModel chosenModel()
{
    const TabModelle* m = MainWindow()->tModelle;
    // The order of the tests decides when several boxes are ticked: Potential and Individuell
    // together give Potential.
    if (m->Chec_BasPot_01->Value)
        return ChosenModel::Potential;
    if (m->Chec_BasDyn_01->Value)
        return ChosenModel::Dynamik;
    if (m->Chec_BasisR_01->Value)
        return ChosenModel::Individuell;
    return ChosenModel::None;
}

ResultPage* chosenModelPage()
{
    switch (chosenModel()) {
    case ChosenModel::Potential: return SchnellErgPotential();
    case ChosenModel::Dynamik: return SchnellErgDynamik();
    case ChosenModel::Individuell:
        // The two pages have different pointer types; the cast gives the conditional expression
        // ResultPage* as its common type.
        return Variablen.Rewe_IndEB_01 > 0 ? static_cast<ResultPage*>(SchnellErgIndEB()) : SchnellErgIndividuell();
    case ChosenModel::None: break;
    }
    return nullptr;
}

const char* chartKey(ChosenModel model)
{
    switch (model) {
    case ChosenModel::Potential: return "Pot";
    case ChosenModel::Dynamik: return "Dyn";
    case ChosenModel::Individuell: return "Ind";
    case ChosenModel::None: break;
    }
    return "";
}
