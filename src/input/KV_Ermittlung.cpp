/*
 * Estimates how much of a private health and care premium counts for tax and puts the result into
 * the tax tab. The window is built from formRows; the benefits table ties each extra benefit's
 * controls to its percentage and to the Variablen fields that remember it, and the constructor,
 * UpdateNow(), loadRemembered() and PushButton1_Action() loop over it. The split popup decides
 * whether benefits are given as yes/no choices or as amounts, and with that which formula applies.
 * loadRemembered() has to run before the window is shown; only PushButton1_Action() writes the
 * inputs back.
 */
#include "input/KV_Ermittlung.h"

#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "input/Details_Gehalt.h"
#include "input/TabSteuer.h"
#include "platform/ModuleState.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {
QPointer<class KV_Ermittlung> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

using Form::Kind;
using namespace Form::Colour;

// Every control but the frame lies inside Rectangle1; in creation (stacking) order.
const Form::Row formRows[] = {
    {.name = "Rectangle1", .kind = Kind::Rect, .left = -4, .top = -2, .width = 604, .height = 402, .background = White},
    {.name = "Laba_SVHinw_01", .kind = Kind::StaticText, .left = 18, .top = 299, .width = 560, .height = 38, .text = "Die Ermittlung des anrechenbaren Beitrags der Krankenversicherung ist beispielhaft und unverbindlich. Verbindlich sind die von Ihrem Krankenversicherer mitgeteilten Angaben zum Pflege-Pflichtversicherungsbeitrag sowie zum Basiskrankenschutz.", .parent = "Rectangle1", .fontSize = 10, .bold = true, .textColor = Black, .hidden = true},
    {.name = "boxe_PVPBtr_01", .kind = Kind::NumberField, .left = 408, .top = 17, .width = 93, .height = 22, .text = "0", .parent = "Rectangle1", .textColor = Black, .tabOrder = 1},
    {.name = "Labv_PVPBtr_01", .kind = Kind::TextLabel, .left = 27, .top = 17, .width = 351, .height = 22, .text = "Jährl. Gesamtbeitrag zur Pflege-Pflichtversicherung", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Labn_PVPBtr_01", .kind = Kind::TextLabel, .left = 513, .top = 17, .width = 18, .height = 22, .text = "€", .parent = "Rectangle1", .textColor = Black, .background = White, .align = 1},
    {.name = "Comb_ArtKVGBtg_01", .kind = Kind::Popup, .left = 408, .top = 65, .width = 123, .height = 22, .text = "Gesamtbeitrag|Einzelbeiträge", .parent = "Rectangle1", .tabOrder = 4},
    {.name = "Labv_ArtKVGBtg_01", .kind = Kind::TextLabel, .left = 27, .top = 65, .width = 351, .height = 22, .text = "Beitragsaufteilung Krankenversicherung", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Labv_Chefarzt_01", .kind = Kind::TextLabel, .left = 27, .top = 124, .width = 351, .height = 22, .text = "Chefarztbehandlung / Zweibettzimmer", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Laba_LeistBtg_01", .kind = Kind::StaticText, .left = 27, .top = 99, .width = 351, .height = 22, .text = "enthaltene Leistungen/Beiträge", .parent = "Rectangle1", .bold = true, .textColor = Black, .hidden = true},
    {.name = "Labn_Chefarzt_01", .kind = Kind::TextLabel, .left = 513, .top = 125, .width = 18, .height = 22, .text = "€", .parent = "Rectangle1", .textColor = Black, .background = White, .align = 1},
    {.name = "boxe_Chefarzt_01", .kind = Kind::NumberField, .left = 408, .top = 125, .width = 93, .height = 22, .text = "0", .parent = "Rectangle1", .textColor = Black, .tabOrder = 8},
    {.name = "Labv_Einbett_01", .kind = Kind::TextLabel, .left = 27, .top = 159, .width = 351, .height = 22, .text = "Einbettzimmer", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Labn_Einbett_01", .kind = Kind::TextLabel, .left = 513, .top = 160, .width = 18, .height = 22, .text = "€", .parent = "Rectangle1", .textColor = Black, .background = White, .align = 1},
    {.name = "boxe_Einbett_01", .kind = Kind::NumberField, .left = 408, .top = 160, .width = 93, .height = 22, .text = "0", .parent = "Rectangle1", .textColor = Black, .tabOrder = 12},
    {.name = "Labv_HeilPrak_01", .kind = Kind::TextLabel, .left = 27, .top = 194, .width = 351, .height = 22, .text = "Heilpraktiker", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Labn_Heilprak_01", .kind = Kind::TextLabel, .left = 513, .top = 195, .width = 18, .height = 22, .text = "€", .parent = "Rectangle1", .textColor = Black, .background = White, .align = 1},
    {.name = "boxe_HeilPrak_01", .kind = Kind::NumberField, .left = 408, .top = 195, .width = 93, .height = 22, .text = "0", .parent = "Rectangle1", .textColor = Black, .tabOrder = 16},
    {.name = "Labv_Zahnvers_01", .kind = Kind::TextLabel, .left = 27, .top = 229, .width = 351, .height = 22, .text = "Höherwertige Zahn-/Implantatversorgung", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Labn_Zahnvers_01", .kind = Kind::TextLabel, .left = 513, .top = 230, .width = 18, .height = 22, .text = "€", .parent = "Rectangle1", .textColor = Black, .background = White, .align = 1},
    {.name = "boxe_Zahnvers_01", .kind = Kind::NumberField, .left = 408, .top = 230, .width = 93, .height = 22, .text = "0", .parent = "Rectangle1", .textColor = Black, .tabOrder = 20},
    {.name = "Labv_Kiefer_01", .kind = Kind::TextLabel, .left = 27, .top = 264, .width = 351, .height = 22, .text = "Kieferorthopädie", .parent = "Rectangle1", .textColor = Black, .background = White},
    {.name = "Labn_Kiefer_01", .kind = Kind::TextLabel, .left = 513, .top = 265, .width = 18, .height = 22, .text = "€", .parent = "Rectangle1", .textColor = Black, .background = White, .align = 1},
    {.name = "boxe_Kiefer_01", .kind = Kind::NumberField, .left = 408, .top = 265, .width = 93, .height = 22, .text = "0", .parent = "Rectangle1", .textColor = Black, .tabOrder = 24},
    {.name = "PushButton1", .kind = Kind::Button, .left = 278, .top = 359, .width = 300, .height = 22, .text = "Steuerlich anrechenbaren KV-Beitrag ermitteln", .parent = "Rectangle1", .tabOrder = 28},
    {.name = "PushButton2", .kind = Kind::Button, .left = 18, .top = 359, .width = 196, .height = 22, .text = "Ohne Ermittlung abbrechen", .parent = "Rectangle1", .tabOrder = 27},
    {.name = "Comb_Chefarzt_01", .kind = Kind::Popup, .left = 408, .top = 124, .width = 123, .height = 22, .text = "Ja|Nein", .parent = "Rectangle1", .tabOrder = 7},
    {.name = "Comb_Einbett_01", .kind = Kind::Popup, .left = 408, .top = 159, .width = 123, .height = 22, .text = "Ja|Nein", .parent = "Rectangle1", .tabOrder = 11},
    {.name = "Comb_Heilprak_01", .kind = Kind::Popup, .left = 408, .top = 194, .width = 123, .height = 22, .text = "Ja|Nein", .parent = "Rectangle1", .tabOrder = 15},
    {.name = "Comb_Zahnvers_01", .kind = Kind::Popup, .left = 408, .top = 229, .width = 123, .height = 22, .text = "Ja|Nein", .parent = "Rectangle1", .tabOrder = 19},
    {.name = "Comb_Kiefer_01", .kind = Kind::Popup, .left = 408, .top = 264, .width = 123, .height = 22, .text = "Ja|Nein", .parent = "Rectangle1", .tabOrder = 23},
};

// The five extra benefits of a health tariff that do not count as basic cover: the share
// of the health premium each stands for, and where its inputs are remembered.
struct Benefit {
    // Names of the Ja/Nein popup, the amount field and its unit label, spelled exactly as in
    // formRows, since they are looked up by name.
    const char* choice;
    const char* amount;
    const char* unit;
    double percentage;
    qint32 VariablenState::*rememberedChoice;
    double VariablenState::*rememberedAmount;
};
// The five percentages add up to 20.41, so with every popup on Ja 79.59 percent of the health
// premium still counts. Spelling differs between the controls of one benefit, as in
// Comb_Heilprak_01 and boxe_HeilPrak_01, and must follow formRows.
const Benefit benefits[] = {
    {"Comb_Chefarzt_01", "boxe_Chefarzt_01", "Labn_Chefarzt_01", 9.24, &VariablenState::vore_CChefarzt_01, &VariablenState::vore_BChefarzt_01},
    {"Comb_Einbett_01", "boxe_Einbett_01", "Labn_Einbett_01", 3.64, &VariablenState::vore_CEinbett_01, &VariablenState::vore_BEinbett_01},
    {"Comb_Heilprak_01", "boxe_HeilPrak_01", "Labn_Heilprak_01", 1.69, &VariablenState::vore_CHeilPrak_01, &VariablenState::vore_BHeilPrak_01},
    {"Comb_Zahnvers_01", "boxe_Zahnvers_01", "Labn_Zahnvers_01", 5.58, &VariablenState::vore_CZahnvers_01, &VariablenState::vore_BZahnvers_01},
    {"Comb_Kiefer_01", "boxe_Kiefer_01", "Labn_Kiefer_01", 0.26, &VariablenState::vore_CKiefer_01, &VariablenState::vore_BKiefer_01},
};

// Labels that SetColors() repaints; a label added to formRows keeps its fixed colours unless its
// name is added here too.
const char* const colouredLabels[] = {
    "Labv_PVPBtr_01", "Labv_ArtKVGBtg_01", "Labv_Chefarzt_01", "Labv_Einbett_01", "Labv_HeilPrak_01",
    "Labv_Zahnvers_01", "Labv_Kiefer_01", "Labn_PVPBtr_01", "Labn_Chefarzt_01", "Labn_Einbett_01",
    "Labn_Heilprak_01", "Labn_Zahnvers_01", "Labn_Kiefer_01",
};
}  // namespace

KV_Ermittlung::KV_Ermittlung(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KV_Ermittlung"));
    setWindowTitle(
        QStringLiteral("   Hilfe bei der Ermittlung des anrechenbaren Beitrags Kranken-/Pflegeversicherung"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    resize(600, 400);
    setMinimumSize(64, 64);
    // Has to come first: the lookups through controls below depend on the rows being built.
    Form::build(this, formRows, controls);
    ZELV_BIND(Rectangle1);
    ZELV_BIND(boxe_PVPBtr_01);
    ZELV_BIND(boxe_Chefarzt_01);
    ZELV_BIND(boxe_Einbett_01);
    ZELV_BIND(boxe_HeilPrak_01);
    ZELV_BIND(boxe_Zahnvers_01);
    ZELV_BIND(boxe_Kiefer_01);
    ZELV_BIND(Comb_ArtKVGBtg_01);
    ZELV_BIND(Comb_Chefarzt_01);
    ZELV_BIND(Comb_Einbett_01);
    ZELV_BIND(Comb_Heilprak_01);
    ZELV_BIND(Comb_Zahnvers_01);
    ZELV_BIND(Comb_Kiefer_01);
    ZELV_BIND(Laba_LeistBtg_01);
    ZELV_BIND(Laba_SVHinw_01);
    ZELV_BIND(PushButton1);
    ZELV_BIND(PushButton2);

    for (QWidget* w : controls.inOrder())
        if (auto* field = qobject_cast<NumberEditField*>(w))
            field->setMaxLength(200);
    // The starting choices are set before the signals are connected, so they do not run
    // UpdateNow() while the window is still being built.
    Comb_ArtKVGBtg_01->setCurrentIndex(0);
    // Index 1 is Nein in the row text Ja|Nein, so a new window starts with no benefit deducted.
    for (const Benefit& b : benefits)
        controls.find<QComboBox>(QString::fromUtf8(b.choice))->setCurrentIndex(1);
    PushButton1->setDefault(true);

    connect(Comb_ArtKVGBtg_01, &QComboBox::currentIndexChanged, this, [this] { UpdateNow(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

// Index 0, Gesamtbeitrag, shows the five Ja/Nein popups; otherwise the amount fields and unit
// labels take their place. The two sets overlap in formRows, so one of them must be hidden at any
// time. Hiding does not clear a control: its value survives a change of the split and is still
// stored by PushButton1_Action().
void KV_Ermittlung::UpdateNow()
{
    update();
    const bool split = Comb_ArtKVGBtg_01->currentIndex() != 0;
    for (const Benefit& b : benefits) {
        controls.find(QString::fromUtf8(b.amount))->setVisible(split);
        controls.find(QString::fromUtf8(b.unit))->setVisible(split);
        controls.find(QString::fromUtf8(b.choice))->setVisible(!split);
    }
    if (Reg.co1.isValid())  // no scheme before the first client record is loaded
        SetColors(Reg.co1, Reg.co2, Reg.co3);
}

void KV_Ermittlung::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    Rectangle1->FillColor = c1;
    Rectangle1->update();
    for (const char* name : colouredLabels) {
        auto* label = controls.find<TextControl>(QString::fromUtf8(name));
        label->BackgroundColor = c1;
        label->TextColor = c2;
        label->update();
    }
    QPalette p = Laba_LeistBtg_01->palette();
    p.setColor(QPalette::WindowText, c1);
    Laba_LeistBtg_01->setPalette(p);
}

// PushButton2_Action() stores nothing and the window object is reused, so inputs from a cancelled
// opening are still in the controls; loading replaces them with those of the last estimate. If the
// split changes here, the connected signal already runs UpdateNow().
void KV_Ermittlung::loadRemembered()
{
    Comb_ArtKVGBtg_01->setCurrentIndex(Variablen.KVPVArt);
    boxe_PVPBtr_01->SetValue(Variablen.Beitrag_PVPfl);
    for (const Benefit& b : benefits)
        controls.find<QComboBox>(QString::fromUtf8(b.choice))->setCurrentIndex(Variablen.*(b.rememberedChoice));
    for (const Benefit& b : benefits)
        controls.find<NumberEditField>(QString::fromUtf8(b.amount))->SetValue(Variablen.*(b.rememberedAmount));
}

void KV_Ermittlung::Event_Activate() { UpdateNow(); }

void KV_Ermittlung::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Qt sends ActivationChange on losing activation as well as on gaining it; the second test
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

// Works in three steps: it splits the premiums between employer and insured, takes off the extra
// benefits by percentage or by amount, then hands the result over and stores the inputs. The total
// premium and the subsidy come from Variablen and must be up to date before the click.
void KV_Ermittlung::PushButton1_Action()
{
    const double care = boxe_PVPBtr_01->value();
    const double total = Variablen.Rewe_KVPVBtrG_01;
    const double subsidy = Variablen.Rewe_AGZUKVPV_01;
    double benefitAmounts = 0;
    // Hidden amounts are summed too, but the sum is used only when the split is not Gesamtbeitrag.
    for (const Benefit& b : benefits)
        benefitAmounts += controls.find<NumberEditField>(QString::fromUtf8(b.amount))->value();

    // With an employer subsidy the employer bears half of the care premium and of the
    // extra benefits.
    double careShare1 = care, careShare2 = 0, employerHealth = 0, benefitDeduction = benefitAmounts;
    // With care 600 and subsidy 2400, each side bears 300 of the care premium, leaving 2100 of the
    // subsidy for health; extra benefits of 400 are then deducted at 200. Without a subsidy the
    // defaults above hold: care stays whole in careShare1 and the full 400 comes off.
    if (subsidy > 0) {
        careShare1 = care / 2;
        careShare2 = care / 2;
        employerHealth = subsidy - care / 2;
        benefitDeduction = benefitAmounts / 2;
    }
    // ownHealth and employerHealth together make total minus care: for total 6000 and care 600
    // that is 5400 without a subsidy, and 3300 plus 2100 with one of 2400.
    const double ownHealth = total - employerHealth - careShare1 - careShare2;
    double result = careShare1 + careShare2;
    // The branch depends on the popup's wording, not its index, so a new wording in formRows has
    // to be repeated here.
    if (Util::GleicherText(Comb_ArtKVGBtg_01->currentText(), u"Gesamtbeitrag")) {
        double percentage = 0;
        for (const Benefit& b : benefits)
            if (Util::GleicherText(controls.find<QComboBox>(QString::fromUtf8(b.choice))->currentText(), u"Ja"))
                percentage += b.percentage;
        // With 5400 of health premium and only Chefarzt on Ja, 5400 * 90.76 / 100 = 4901.04
        // counts, and care of 600 brings the result to 5501.04.
        result += (ownHealth + employerHealth) * (100 - percentage) / 100;
    } else {
        // With the same 5400 and benefits of 400, the result is 600 + 5400 - 400 = 5600 without a
        // subsidy and 5800 with one, as only 200 is deducted then.
        result += (ownHealth + employerHealth) - benefitDeduction;
    }
    Variablen.KVPVArt = Comb_ArtKVGBtg_01->currentIndex();
    Details_Gehalt()->tSteuer->boxe_KVPVBasis_01->SetValue(result);

    Variablen.Beitrag_PVPfl = boxe_PVPBtr_01->value();
    // Choices and amounts are both kept, including the set hidden at the moment, so the next
    // opening can restore either kind of split.
    for (const Benefit& b : benefits) {
        Variablen.*(b.rememberedChoice) = controls.find<QComboBox>(QString::fromUtf8(b.choice))->currentIndex();
        Variablen.*(b.rememberedAmount) = controls.find<NumberEditField>(QString::fromUtf8(b.amount))->value();
    }
    accept();
}

void KV_Ermittlung::PushButton2_Action() { reject(); }

class KV_Ermittlung* KV_Ermittlung()
{
    // The window is kept after closing and reused; the QPointer turns null when the reset callback
    // deletes it, and the next call then builds a new one.
    if (!instance)
        instance = new class KV_Ermittlung;
    return instance;
}
