/*
 * Collects in one pass the values the graphic figures need, which are spread over module
 * variables, the tariff term, the year table and controls on two tabs. The function itself only
 * reads and returns a filled copy, so a later change to a control needs a new call to show up.
 */
#include "results/TariffReaders.h"

#include <QComboBox>

#include "controls/CheckboxControl.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "social/Tarife.h"
#include "state/Variablen.h"

GraphicInputs readGraphicInputs(double weAktuell)
{
    const TabModelle* m = MainWindow()->tModelle;
    const VariablenState& v = Variablen;
    GraphicInputs in;
    in.model = chosenModel();
    in.potBeitrag = ZelvBASIS::Pot_Beitrag;
    in.dynBeitragErst = ZelvBASIS::Dyn_BeitragErst;
    in.indBtr = v.Rewe_IndBtr_01;
    in.indEB = v.Rewe_IndEB_01;
    in.payments = v.Rewe_ZW_01;
    in.term = Tarife::Tariflaufzeit();
    // No last row outside a period of 1 to 51 years: its values count 0.
    const int period = ZelvBASIS::BetrachtungsLZ();
    // The check has to come before the table access: the period counts from 1 and the rows from 0,
    // so a period of 10 reads row 9 and a period of 0 would read row -1.
    if (period >= 1 && period <= ZelvBASIS::YearTable::Rows)
        for (int c = 0; c < ZelvBASIS::YearTable::Columns; ++c)
            in.last[size_t(c)] = ZelvBASIS::MorvikVerlauf(period - 1, c);
    in.garantiekapital = v.Garantiekapital;
    in.kapWe2 = v.KapWe2;
    in.kapWe3 = v.KapWe3;
    in.kapWe4 = v.KapWe4;
    in.growth = v.Rewe_WEAusw_01;
    // isVisibleTo(m) asks whether the list would show if the tab itself were showing, so the
    // answer does not depend on which tab is in front.
    in.growthShown = m->Comb_WEAusw_01->isVisibleTo(m);
    in.weAktuell = weAktuell;
    in.tariff = m->Comb_Tarif_01->currentText();
    in.provider = v.Produktgeber;
    in.standBer = MainWindow()->tEinkommen->Comb_StandBer_01->currentText();
    return in;
}
