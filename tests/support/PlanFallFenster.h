#pragma once
// The shared plan case in the real main window: the state set as the case has it and the
// case's choices selected in the controls, so the calculation keeps reading the live form.
#include <QComboBox>
#include <QString>
#include <gtest/gtest.h>

#include "controls/CheckboxControl.h"
#include "input/Details_Gehalt.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "state/FormChoices.h"
#include "state/StartGuard.h"
#include "support/PlanFall.h"

namespace planfall {

// Selects the row of that text; a missing row is a fault of the test.
inline void select(QComboBox* list, const QString& text)
{
    const int row = list->findText(text);
    if (row < 0)
        ADD_FAILURE() << list->objectName().toStdString() << " has no row " << text.toStdString();
    list->setCurrentIndex(row);
}

// n: the observation period in years. No handler runs while the controls are set.
inline void ImFenster(int n)
{
    class MainWindow* w = MainWindow();
    const FormChoices fc = Zustand(n);
    const StartGuard filling;
    select(w->tPerson->Comb_BerufsGr_01, fc.Comb_BerufsGr_01);
    select(w->tPerson->Comb_BerufsGG_01, fc.Comb_BerufsGG_01);
    select(w->tPerson->Comb_Veranl_01, fc.Comb_Veranl_01);
    select(w->tPerson->Comb_BLand_01, fc.Comb_BLand_01);
    TabSteuer* s = Details_Gehalt()->tSteuer;
    select(s->Comb_ArtKV_01, fc.Comb_ArtKV_01);
    select(s->Comb_ArtKVG_01, fc.Comb_ArtKVG_01);
    select(s->Comb_ArtGRV_01, fc.Comb_ArtGRV_01);
    select(s->Comb_ArtGRVG_01, fc.Comb_ArtGRVG_01);
    select(s->Comb_KiStpfl_01, fc.Comb_KiStpfl_01);
    TabModelle* m = w->tModelle;
    select(m->Comb_ZW_01, fc.Comb_ZW_01);
    select(m->Comb_AltEink_01, fc.Comb_AltEink_01);
    // The provider and tariff rows follow the edition, as the start and the models view
    // fill them.
    m->Comb_ProdG_01->clear();
    m->Comb_ProdG_01->addItem(Variablen.Produktgeber);
    m->Comb_Tarif_01->clear();
    m->Comb_Tarif_01->addItem(fc.Comb_Tarif_01);
}

// Whether the calculation still reads the main window's controls: a ticked box shows in
// what it reads.
inline bool FormIsLive(class MainWindow* w)
{
    CheckboxControl* box = w->tModelle->Chec_BasDyn_01;
    const bool before = box->Value;
    bool live = true;
    for (bool ticked : {true, false}) {
        box->Value = ticked;
        live = live && formChoices().Chec_BasDyn_01 == ticked;
    }
    box->Value = before;
    return live;
}

}  // namespace planfall
