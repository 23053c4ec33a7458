// The view state of the models tab: model rows, payment modes, tariff and provider
// controls, summary amounts, and the forced Individuell model where the law brings no gain.
#include <QComboBox>
#include <QPushButton>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Rules.h"
#include "plan/PlanResults.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

using MainRules::ModelState;
using MainRules::Provider;

namespace {

const QColor Grey(192, 192, 192);

// Choice texts are compared in any letter case, as everywhere in the program.
bool isText(const QComboBox* list, const char* text) { return Util::GleicherText(list->currentText(), QString::fromUtf8(text)); }

// Top relative to the container, whatever frame the control lies in.
int topIn(const QWidget* container, const QWidget* w) { return w->mapTo(container, QPoint(0, 0)).y(); }

// The inverse of topIn. move() works in the parent's coordinates, so the parent's own top within
// the container is taken off first: a target of 120 in a frame lying at 100 becomes y 20. The x
// position stays as it is.
void setTopIn(const QWidget* container, QWidget* w, int top)
{
    const int parentTop = w->parentWidget() == container ? 0 : topIn(container, w->parentWidget());
    w->move(w->x(), top - parentTop);
}

void showAll(std::initializer_list<QWidget*> controls, bool visible)
{
    for (QWidget* c : controls)
        c->setVisible(visible);
}

// Sums are shown only while the calculation is current. After a load, which resets
// MorvikBerechnet, the fields are cleared instead of keeping figures of other inputs.
void setSummary(TabModelle* m, double sum, double support)
{
    if (Variablen.MorvikBerechnet)
        m->showSums(sum, support);
    else
        m->clearSums();
}

// The last year's deduction gain without a new contract and the top rate: the models
// are offered when both are positive, or while the results are not current. A period
// outside the table's rows has no such year and counts as offered.
bool modelsOffered()
{
    if (!Variablen.MorvikBerechnet)
        return true;
    const int period = ZelvBASIS::BetrachtungsLZ();
    // Guards the table access below: rows count from 0, so a period of 30 is read from row 29 and
    // a period of 0 would ask for row -1.
    if (period < 1 || period > ZelvBASIS::YearTable::Rows)
        return true;
    const double gain = ZelvBASIS::MorvikVerlauf(period - 1, ZelvBASIS::Col::BaseDeductionGain);
    return gain > 0 && ZelvBASIS::SpitzSteuerSatz > 0;
}

}  // namespace

// Rebuilds the list from provider, model state and coupling text, so these must be settled before
// the call. The selection is carried over by row number, not by text; a caller that needs a
// certain mode, as the loader does, selects it by text afterwards.
void MainWindow::refillPaymentModes()
{
    TabModelle* m = tModelle;
    const StartGuard filling;
    const int remembered = m->Comb_ZW_01->currentIndex();
    m->Comb_ZW_01->clear();
    m->Comb_ZW_01->addItems(MainRules::paymentModeRows(MainRules::providerGroup(Variablen.Produktgeber),
                                                       m->modelState(), m->Comb_CoMod_01->currentText()));
    // With row 4 remembered and three modes now offered, row 2 is taken; a list without a
    // selection stays without one.
    m->Comb_ZW_01->setCurrentIndex(remembered < 0 ? -1 : std::min(remembered, m->Comb_ZW_01->count() - 1));
}

// The rows depend on the payment mode shown, so this runs after refillPaymentModes. For
// Provider::Others the list is left untouched.
void MainWindow::refillTariffList()
{
    const Provider provider = MainRules::providerGroup(Variablen.Produktgeber);
    if (provider == Provider::Others)
        return;
    TabModelle* m = tModelle;
    const StartGuard filling;
    const int remembered = m->Comb_Tarif_01->currentIndex();
    m->Comb_Tarif_01->clear();
    m->Comb_Tarif_01->addItems(MainRules::tariffRows(provider, m->Comb_ZW_01->currentText()));
    m->Comb_Tarif_01->setCurrentIndex(std::min(remembered, m->Comb_Tarif_01->count() - 1));
}

// Works in layers, and later ones overrule earlier ones: first the model state decides rows, lists
// and sums, then the law's gain decides which models can be chosen, then the provider's layout
// hides or moves controls. Comm_IndEinz_01, for instance, is shown for Individuell alone and
// hidden again for Korbelia.
void MainWindow::AnsichtModelle()
{
    TabModelle* m = tModelle;
    // The zeros remain in the state without a model, the one case below that sets no summary.
    m->showSums(0, 0);

    const StartGuard start;
    const Provider provider = MainRules::providerGroup(Variablen.Produktgeber);
    const ModelState state = m->modelState();
    // Read before the payment modes are refilled, which can move the selection. Code that runs
    // after the refill reads the text again.
    const bool singleOnEntry = isText(m->Comb_ZW_01, "Einmalbeitrag");
    int tariffRow = 0;

    const auto providerControls = [&] {
        const bool shown = provider != Provider::Others;
        showAll({m->Labv_ProdG_01, m->Comb_ProdG_01, m->Labv_Tarif_01, m->Comb_Tarif_01, m->Labv_WE_01,
                    m->Comb_WEAusw_01, m->Comm_TrfRech_01, m->Comm_TrfErg_01},
                   shown);
        if (!shown) {
            m->Comm_ErgGraf_01->hide();
            return;
        }
        // Taken before the refill so that the row can be set once more at the end. For
        // Provider::Others it stays 0.
        tariffRow = m->Comb_Tarif_01->currentIndex();
        refillTariffList();
    };
    const auto clearModels = [&](std::initializer_list<CheckboxControl*> boxes) {
        for (CheckboxControl* b : boxes)
            b->setvalue(false);
        // Both remembered values follow their boxes, whichever of them was cleared: under
        // Potential the first keeps its tick while the second becomes false.
        Variablen.Vore_BasPot_01 = m->Chec_BasPot_01->Value;
        Variablen.Vore_BasDyn_01 = m->Chec_BasDyn_01->Value;
    };
    // A single premium and a regular contribution exclude each other: the coupling, the regular
    // amount and its yearly increase give way to the single amount field, and the reverse.
    const auto individuellRows = [&](bool single) {
        showAll({m->Labv_CoMod_01, m->Comb_CoMod_01, m->Labv_BtrDyn_01, m->boxe_IndBtr_01, m->Comb_BtrDyn_01}, !single);
        m->boxe_IndEB_01->setVisible(single);
    };

    // The state was read once on entry, so clearing boxes inside a case does not change the
    // branch. Within a case, the boxes are cleared before the payment modes are refilled, as that
    // refill asks for the model state again, and the tariffs come after the payment modes they
    // depend on.
    switch (state) {
    case ModelState::None:
        individuellRows(singleOnEntry);
        m->ModPotDyn->setVisible(!singleOnEntry);
        m->Comm_IndEinz_01->hide();
        refillPaymentModes();
        providerControls();
        break;
    case ModelState::Dynamik:
        m->Comm_IndEinz_01->hide();
        refillPaymentModes();
        providerControls();
        setSummary(m, ZelvBASIS::BeitragsSumDyn, ZelvBASIS::FoerderungDyn);
        break;
    case ModelState::Potential:
        clearModels({m->Chec_BasDyn_01, m->Chec_BasisR_01});
        m->Comm_IndEinz_01->hide();
        refillPaymentModes();
        providerControls();
        setSummary(m, ZelvBASIS::BeitragsSumPot, ZelvBASIS::FoerderungPot);
        break;
    case ModelState::IndividuellCombined:
        clearModels({m->Chec_BasPot_01, m->Chec_BasDyn_01});
        m->ModInd->show();
        if (Variablen.Produktgeber == QLatin1String("Brenhall"))
            m->Comm_IndEinz_01->show();
        refillPaymentModes();
        providerControls();
        // The coupled model supplies the sums, and any coupling text other than Potential takes
        // those of Dynamik. The contribution and its increase are locked below because they belong
        // to that model.
        if (isText(m->Comb_CoMod_01, "Potential"))
            setSummary(m, ZelvBASIS::BeitragsSumPot, ZelvBASIS::FoerderungPot);
        else
            setSummary(m, ZelvBASIS::BeitragsSumDyn, ZelvBASIS::FoerderungDyn);
        m->Comb_BtrDyn_01->setEnabled(false);
        m->boxe_IndBtr_01->setEnabled(false);
        break;
    case ModelState::IndividuellAlone: {
        clearModels({m->Chec_BasPot_01, m->Chec_BasDyn_01});
        m->ModInd->show();
        m->Comm_IndEinz_01->show();
        refillPaymentModes();
        providerControls();
        const bool single = isText(m->Comb_ZW_01, "Einmalbeitrag");
        individuellRows(single);
        if (single) {
            m->Labv_IndBtr_01->Text = QStringLiteral("Individueller Einmalbeitrag");
            // A single premium cannot be coupled to another model, so the list goes back to its
            // first row.
            m->Comb_CoMod_01->setCurrentIndex(0);
        } else {
            // The payment mode is inflected by its ending: "monatlich" gives "Individueller
            // monatlicher Beitrag".
            m->Labv_IndBtr_01->Text = QStringLiteral("Individueller ") + m->Comb_ZW_01->currentText() + QStringLiteral("er Beitrag");
        }
        m->Comb_BtrDyn_01->setEnabled(true);
        m->boxe_IndBtr_01->setEnabled(true);
        setSummary(m, ZelvBASIS::BeitragsSumInd, ZelvBASIS::FoerderungInd);
        break;
    }
    }

    if (modelsOffered()) {
        const bool single = isText(m->Comb_ZW_01, "Einmalbeitrag");
        // Potential and Dynamik need a regular payment and an AltEink choice other than "Nein";
        // either condition failing locks the whole frame.
        m->ModPotDyn->setEnabled(!single && !isText(m->Comb_AltEink_01, "Nein"));
        m->Comb_AltEink_01->setEnabled(true);
        const QColor colour = single ? Grey : Reg.co1;
        m->Chec_BasPot_01->TextColor = colour;
        m->Chec_BasDyn_01->TextColor = colour;
        m->Chec_BasPot_01->Text = single ? QStringLiteral("Basisrente POTENTIAL (nur mit lfd. Beitrag wählbar!)")
                                         : QStringLiteral("Basisrente POTENTIAL");
        m->Chec_BasDyn_01->Text = single ? QStringLiteral("Basisrente DYNAMIK (nur mit lfd. Beitrag wählbar!)")
                                         : QStringLiteral("Basisrente DYNAMIK");
    } else {
        // Forces Individuell: the AltEink list is set and locked on its second row, and the
        // remembered text and the calculation's flag are set with it, so that display and
        // calculation agree.
        m->ModPotDyn->setEnabled(false);
        m->Comb_AltEink_01->setCurrentIndex(1);
        Variablen.vore_AltEink_01 = m->Comb_AltEink_01->currentText();
        m->Comb_AltEink_01->setEnabled(false);
        ZelvBASIS::Altein = false;
        m->Chec_BasPot_01->Value = false;
        m->Chec_BasDyn_01->Value = false;
        m->Chec_BasisR_01->Value = true;
        m->Chec_BasPot_01->TextColor = Grey;
        m->Chec_BasDyn_01->TextColor = Grey;
        m->Chec_BasPot_01->Text = QStringLiteral("Basisrente POTENTIAL (nur mit Einrechnung AltEink wählbar!)");
        m->Chec_BasDyn_01->Text = QStringLiteral("Basisrente DYNAMIK (nur mit Einrechnung AltEink wählbar!)");
    }

    if (provider == Provider::Korbelia) {
        showAll({m->Chec_BasDyn_01, m->Labv_ErstBtr_01, m->boxa_ErstBtr_01, m->Labn_ErstBtr_01, m->Labv_LetzBtr_01,
                    m->boxa_LetzBtr_01, m->Labn_LetzBtr_01, m->Comm_IndEinz_01, m->Labv_CoMod_01, m->Comb_CoMod_01,
                    m->Labv_BtrDyn_01, m->Comb_BtrDyn_01, m->Comb_erbrMRmZ_01},
                   false);
        m->Labv_erbrMRmZ_01->Text = QStringLiteral("inkl. Gewinn");
        m->Labv_erbrMRmZ_02->Text = QStringLiteral("(gleichbleibende Rente)");
        m->Comb_ZW_01->setEnabled(false);
        // The target heights come from controls that this block hides but never moves, so running
        // it again puts everything in the same place.
        const int individualTop = topIn(m, m->Labv_CoMod_01);
        for (QWidget* w : {static_cast<QWidget*>(m->Labv_IndBtr_01), static_cast<QWidget*>(m->boxe_IndBtr_01),
                           static_cast<QWidget*>(m->Labn_IndBtr_01)})
            setTopIn(m, w, individualTop);
        setTopIn(m, m->Chec_BasPot_01, topIn(m, m->Chec_BasDyn_01));
        const int potentialTop = topIn(m, m->Labv_ErstBtr_01);
        for (QWidget* w : {static_cast<QWidget*>(m->Labv_PotBtr_01), static_cast<QWidget*>(m->boxa_PotBtr_01),
                           static_cast<QWidget*>(m->Labn_PotBtr_01)})
            setTopIn(m, w, potentialTop);
    } else {
        m->Labv_erbrMRmZ_01->Text = QStringLiteral("mit Zinssatz");
        m->Comb_ZW_01->setEnabled(true);
    }

    // Applies the remembered tariff row within the list as it now stands: row 5 of a list with
    // four tariffs becomes row 3, and an empty list gets -1, no selection.
    m->Comb_Tarif_01->setCurrentIndex(std::min(tariffRow, m->Comb_Tarif_01->count() - 1));
    update();
}
