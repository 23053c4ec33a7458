/*
 * Lets the user enter a household's incomes, existing contributions and top tax rate, and carries
 * them into the shared state Variablen, from which the main window recalculates. The constructor
 * builds the controls from two static row tables, binds the member pointers and connects the
 * handlers last. The contribution and gross-income handlers leave when Variablen.Start is 1 or the
 * text equals the remembered one; otherwise they store the amount, clear the results, call
 * RecalcWork and remember the shown text. That order matters: RecalcWork must find the new amount
 * and the cleared flags. The lists and the top rate follow shorter variants, and the buttons
 * change tab, save or open the tax details window.
 */
#include "input/TabEinkommen.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <vector>

#include "controls/NumberEditField.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Details_Gehalt.h"
#include "input/Merkerabfrage.h"
#include "input/TabModelle.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "social/Tarife.h"
#include "state/FormChoices.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/ZelvEK.h"

namespace {
using Form::Kind;

using namespace Form::Colour;

// Tab positions: the container's own index × 100; the spouse's controls follow their
// group box (index 26) with their own index inside it. Labels take no focus and carry none.
constexpr int tab(int i) { return i * 100; }
// The offset of 1 keeps the group's first child behind the group itself. spouseTab(5) gives 2600 +
// 1 + 5 = 2606, so the field sorts after the group at 2600 and before the next container control
// in the tables, which has index 29 and sorts at 2900.
constexpr int spouseTab(int i) { return tab(26) + 1 + i; }

// First creation batch (50 controls).
const Form::Row batch0[] = {
    {.name = "Labv_JBrutto_01", .kind = Kind::TextLabel, .left = 20, .top = 20, .width = 327, .height = 22, .text = "Brutto-Jahreseinkommen", .textColor = Green, .background = White},
    {.name = "boxe_JBrutto_01", .kind = Kind::NumberField, .left = 359, .top = 20, .width = 160, .height = 22, .textColor = Black, .tabOrder = tab(1)},
    {.name = "Labn_JBrutto_01", .kind = Kind::TextLabel, .left = 531, .top = 20, .width = 18, .height = 22, .text = "€", .textColor = Green, .background = Mint, .align = 1},
    {.name = "boxa_Potential_01", .kind = Kind::NumberField, .left = 819, .top = 360, .width = 155, .height = 24, .bold = true, .textColor = Green, .tabOrder = tab(32), .readOnly = true},
    {.name = "Comm_Weiter_02", .kind = Kind::Button, .left = 894, .top = 492, .width = 110, .height = 32, .text = "Weiter", .tabOrder = tab(44)},
    {.name = "Comm_Zurück_02", .kind = Kind::Button, .left = 20, .top = 492, .width = 110, .height = 32, .text = "Zurück", .tabOrder = tab(40)},
    {.name = "Comm_Beenden_02", .kind = Kind::Button, .left = 772, .top = 492, .width = 110, .height = 32, .text = "Beenden", .tabOrder = tab(43)},
    {.name = "Labt_BeitragL_01", .kind = Kind::TextLabel, .left = 20, .top = 60, .width = 327, .height = 22, .text = "Vorhandene jährliche Beitragsleistungen", .fontSize = 14, .bold = true, .textColor = Green, .background = White},
    {.name = "Labv_JBrutto_02", .kind = Kind::TextLabel, .left = 589, .top = 78, .width = 218, .height = 24, .text = "Einkommen Brutto", .fontSize = 14, .bold = true, .textColor = Green, .background = White},
    {.name = "boxa_JBrutto_02", .kind = Kind::NumberField, .left = 819, .top = 78, .width = 155, .height = 24, .bold = true, .textColor = Green, .tabOrder = tab(6), .readOnly = true},
    {.name = "Labn_JBrutto_02", .kind = Kind::TextLabel, .left = 986, .top = 78, .width = 18, .height = 24, .text = "€", .fontSize = 14, .bold = true, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_vHBtrg_01", .kind = Kind::TextLabel, .left = 589, .top = 114, .width = 218, .height = 24, .text = "vorhandene Beiträge", .fontSize = 14, .textColor = Green, .background = White},
    {.name = "boxa_vhBtrg_01", .kind = Kind::NumberField, .left = 819, .top = 114, .width = 155, .height = 24, .textColor = Green, .tabOrder = tab(12), .readOnly = true},
    {.name = "Labn_vHbTRG_01", .kind = Kind::TextLabel, .left = 986, .top = 114, .width = 18, .height = 24, .text = "€", .fontSize = 14, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_zvstEK_01", .kind = Kind::TextLabel, .left = 589, .top = 165, .width = 218, .height = 24, .text = "Zu versteuerndes Einkommen", .fontSize = 14, .textColor = Green, .background = White},
    {.name = "boxa_zvstEK_01", .kind = Kind::NumberField, .left = 819, .top = 165, .width = 155, .height = 24, .textColor = Green, .tabOrder = tab(21), .readOnly = true},
    {.name = "Labn_zvstEK_01", .kind = Kind::TextLabel, .left = 986, .top = 165, .width = 18, .height = 24, .text = "€", .fontSize = 14, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_StBelast_01", .kind = Kind::TextLabel, .left = 589, .top = 201, .width = 218, .height = 24, .text = "Steuerbelastung", .fontSize = 14, .textColor = Green, .background = White},
    {.name = "boxa_StBelast_01", .kind = Kind::NumberField, .left = 819, .top = 201, .width = 155, .height = 24, .textColor = Green, .tabOrder = tab(24), .readOnly = true},
    {.name = "Labn_StBelast_01", .kind = Kind::TextLabel, .left = 986, .top = 201, .width = 18, .height = 24, .text = "€", .fontSize = 14, .textColor = Black, .background = White, .align = 1},
    {.name = "Laba_InvestBt_01", .kind = Kind::TextLabel, .left = 589, .top = 255, .width = 415, .height = 44, .text = "Investierbarer Steuervorteil aus bereits vorhandenen Beiträgen zur Altersvorsorge", .fontSize = 14, .bold = true, .textColor = Green, .background = White},
    {.name = "Labv_AktJahr_01", .kind = Kind::TextLabel, .left = 589, .top = 323, .width = 218, .height = 24, .text = "aktuelles Jahr", .fontSize = 14, .textColor = Green, .background = White},
    {.name = "boxa_AktJahr_01", .kind = Kind::NumberField, .left = 819, .top = 323, .width = 155, .height = 24, .textColor = Green, .tabOrder = tab(29), .readOnly = true},
    {.name = "Labn_Aktjahr_01", .kind = Kind::TextLabel, .left = 986, .top = 323, .width = 18, .height = 24, .text = "€", .fontSize = 14, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_Potential_01", .kind = Kind::TextLabel, .left = 589, .top = 360, .width = 218, .height = 24, .text = "Potential bis zur Rente", .fontSize = 14, .bold = true, .textColor = Green, .background = White},
    {.name = "Labn_Potential_01", .kind = Kind::TextLabel, .left = 986, .top = 360, .width = 18, .height = 24, .text = "€", .fontSize = 14, .bold = true, .textColor = Black, .background = White, .align = 1},
    {.name = "Labv_GRV_01", .kind = Kind::TextLabel, .left = 73, .top = 95, .width = 274, .height = 22, .text = "Gesetzliche Rentenversicherung", .textColor = Green, .background = White},
    {.name = "boxe_GRV_01", .kind = Kind::NumberField, .left = 359, .top = 95, .width = 160, .height = 22, .textColor = Black, .disabled = true, .tabOrder = tab(9)},
    {.name = "Labn_GRV_01", .kind = Kind::TextLabel, .left = 531, .top = 95, .width = 18, .height = 22, .text = "€", .textColor = Green, .background = Mint, .align = 1},
    {.name = "Labv_BasisBtg_01", .kind = Kind::TextLabel, .left = 73, .top = 130, .width = 274, .height = 22, .text = "Basis-(Morvik-)rente", .textColor = Green, .background = White},
    {.name = "boxe_BasisBtg_01", .kind = Kind::NumberField, .left = 359, .top = 130, .width = 160, .height = 22, .textColor = Black, .tabOrder = tab(15)},
    {.name = "Labn_BasisBtg_01", .kind = Kind::TextLabel, .left = 531, .top = 130, .width = 18, .height = 22, .text = "€", .textColor = Green, .background = Mint, .align = 1},
    {.name = "Labv_VWerk_01", .kind = Kind::TextLabel, .left = 73, .top = 165, .width = 274, .height = 22, .text = "Beiträge Versorgungswerk", .textColor = Green, .background = White},
    {.name = "Labn_VWerk_01", .kind = Kind::TextLabel, .left = 531, .top = 165, .width = 18, .height = 22, .text = "€", .textColor = Green, .background = Mint, .align = 1},
    {.name = "AngGatte2", .kind = Kind::Group, .left = 14, .top = 209, .width = 545, .height = 210, .text = "Angaben zum Ehegatten", .hidden = true},
    {.name = "Labv_JBruttoG_01", .kind = Kind::TextLabel, .left = 20, .top = 239, .width = 327, .height = 22, .text = "Brutto-Jahreseinkommen", .parent = "AngGatte2", .textColor = Green, .background = White},
    {.name = "Labn_JBruttoG_01", .kind = Kind::TextLabel, .left = 531, .top = 239, .width = 18, .height = 22, .text = "€", .parent = "AngGatte2", .textColor = Green, .background = Mint, .align = 1},
    {.name = "Labt_BeitragLG_01", .kind = Kind::TextLabel, .left = 20, .top = 283, .width = 330, .height = 22, .text = "Vorhandene jährliche Beitragsleistungen", .parent = "AngGatte2", .fontSize = 14, .bold = true, .textColor = Green, .background = White},
    {.name = "Labv_GRVG_01", .kind = Kind::TextLabel, .left = 73, .top = 318, .width = 274, .height = 22, .text = "Gesetzliche Rentenversicherung", .parent = "AngGatte2", .textColor = Green, .background = White},
    {.name = "boxe_GRVG_01", .kind = Kind::NumberField, .left = 359, .top = 318, .width = 160, .height = 22, .parent = "AngGatte2", .textColor = Black, .disabled = true, .tabOrder = spouseTab(5)},
    {.name = "Labn_GRVG_01", .kind = Kind::TextLabel, .left = 531, .top = 318, .width = 18, .height = 22, .text = "€", .parent = "AngGatte2", .textColor = Green, .background = Mint, .align = 1},
    {.name = "Labv_BasisBtgG_01", .kind = Kind::TextLabel, .left = 73, .top = 353, .width = 274, .height = 22, .text = "Basis-(Morvik-)rente", .parent = "AngGatte2", .textColor = Green, .background = White},
    {.name = "boxe_BasisBtgG_01", .kind = Kind::NumberField, .left = 359, .top = 353, .width = 160, .height = 22, .parent = "AngGatte2", .textColor = Black, .tabOrder = spouseTab(8)},
    {.name = "Labn_BasisBtgG_01", .kind = Kind::TextLabel, .left = 531, .top = 353, .width = 18, .height = 22, .text = "€", .parent = "AngGatte2", .textColor = Green, .background = Mint, .align = 1},
    {.name = "Labv_VWerkG_01", .kind = Kind::TextLabel, .left = 73, .top = 388, .width = 274, .height = 22, .text = "Beiträge Versorgungswerk", .parent = "AngGatte2", .textColor = Green, .background = White},
    {.name = "boxe_VWerkG_01", .kind = Kind::NumberField, .left = 359, .top = 388, .width = 160, .height = 22, .parent = "AngGatte2", .textColor = Black, .disabled = true, .tabOrder = spouseTab(11)},
    {.name = "Labn_VWerkG_01", .kind = Kind::TextLabel, .left = 531, .top = 388, .width = 18, .height = 22, .text = "€", .parent = "AngGatte2", .textColor = Green, .background = Mint, .align = 1},
    {.name = "boxe_JBruttoG_01", .kind = Kind::NumberField, .left = 359, .top = 239, .width = 160, .height = 22, .parent = "AngGatte2", .textColor = Black, .tabOrder = spouseTab(1)},
    {.name = "Labv_SpSteuer_01", .kind = Kind::TextLabel, .left = 20, .top = 431, .width = 327, .height = 22, .text = "Spitzensteuersatz", .textColor = Green, .background = White},
    {.name = "Labn_SpSteuer_01", .kind = Kind::TextLabel, .left = 531, .top = 431, .width = 18, .height = 22, .text = "%", .textColor = Green, .background = Mint, .align = 1},
};

// Second creation batch (8 controls).
const Form::Row batch1[] = {
    {.name = "Comb_StandBer_01", .kind = Kind::Popup, .left = 589, .top = 17, .width = 155, .height = 22, .text = "Stand 01.01.2017|Stand 01.01.2018", .hidden = true, .tabOrder = tab(3)},
    {.name = "Comm_KindEZ_01", .kind = Kind::Button, .left = 359, .top = 431, .width = 40, .height = 22, .text = "?", .tabOrder = tab(37)},
    {.name = "boxe_SpSteuer_01", .kind = Kind::TextField, .left = 470, .top = 431, .width = 49, .height = 22, .textColor = Black, .maxLength = 200, .tabOrder = tab(38)},
    {.name = "boxe_VWerk_01", .kind = Kind::NumberField, .left = 359, .top = 165, .width = 160, .height = 22, .textColor = Black, .disabled = true, .tabOrder = tab(18)},
    {.name = "Comm_Beenden_011", .kind = Kind::Button, .left = 630, .top = 492, .width = 130, .height = 32, .text = "Angebot speichern", .tabOrder = tab(42)},
    {.name = "Comb_bestMBVers_01", .kind = Kind::Popup, .left = 819, .top = 424, .width = 185, .height = 20, .text = "Teil des Lösungsmodells|Teil bestehender Altersvers.|Keine Berücksichtigung", .tabOrder = tab(35)},
    {.name = "Labv_bestRRVers_01", .kind = Kind::TextLabel, .left = 589, .top = 416, .width = 218, .height = 37, .text = "Berücksichtigung vorhandener Basisrentenbeiträge", .fontSize = 11, .textColor = Black, .background = White},
    {.name = "Comm_GHDet_01", .kind = Kind::Button, .left = 142, .top = 492, .width = 110, .height = 32, .text = "Weitere Angaben", .tabOrder = tab(45)},
};

// The six existing-contribution fields. Each stores its amount, marks the results out of
// date, recalculates and remembers its text; the spouse's basic pension does so only when
// the user leaves the field.
struct ContributionField {
    // Must equal the control's name in the row tables: connectHandlers finds the field by it, and
    // contributionField finds this row again from the field's object name.
    const char* name;
    double VariablenState::*value;
    // The field's text when its amount was last taken over. An equal text makes
    // contributionChanged return without a recalculation.
    QString VariablenState::*remembered;
    // Chooses the signal: false connects ValueChanged, true connects Validate. It also decides
    // whether contributionChanged takes the signal's amount or reads the field.
    bool onValidate;
};
const ContributionField contributionFields[] = {
    {"boxe_GRV_01", &VariablenState::Rewe_GRV_01, &VariablenState::Vore_GRV_01, false},
    {"boxe_BasisBtg_01", &VariablenState::Rewe_BasisBtg_01, &VariablenState::Vore_BasisBtg_01, false},
    {"boxe_VWerk_01", &VariablenState::Rewe_VWerk_01, &VariablenState::Vore_VWerk_01, false},
    {"boxe_GRVG_01", &VariablenState::Rewe_GRVG_01, &VariablenState::Vore_GRVG_01, false},
    {"boxe_BasisBtgG_01", &VariablenState::Rewe_BasisBtgG_01, &VariablenState::Vore_BasisBtgG_01, true},
    {"boxe_VWerkG_01", &VariablenState::Rewe_VWerkG_01, &VariablenState::Vore_VWerkG_01, false},
};

// Looks the row up by name without regard to case. The result points into the static table, so it
// stays valid for the whole run; a name outside the table gives nullptr, which the caller has to
// test.
const ContributionField* contributionField(QStringView name)
{
    for (const ContributionField& f : contributionFields)
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The gross-income twins: who is who, and the minimum each may enter.
struct GrossIncome {
    // Passed on to applyPensionContribution, and also tested here: person 1 gets the deduction of
    // Rewe_StbAV_01 and the exemption by contract year.
    int person;  // 1 client, 2 spouse (the pension-contribution helper's numbering)
    QString VariablenState::*remembered;
    double VariablenState::*stored;
    // The partner's stored income. The threshold applies to both incomes together, so a change to
    // one field is judged with the other's stored amount added.
    double VariablenState::*otherStored;
    // Checked on leaving the field, not while typing. It holds for one person's own entry, whereas
    // the threshold below looks at the sum of both.
    double minimum;
    const char* minimumMessage;
};
// The minimum stands here twice, as the number compared and as text inside the message. Whoever
// changes one has to change the other, here and in the spouse's entry.
const GrossIncome client{1, &VariablenState::Vore_JBrutto_01, &VariablenState::Rewe_JBrutto_01,
                         &VariablenState::Rewe_JBruttoG_01, 5400.12,
                         "Einkommen unter 5.400,12 EUR können nicht vorgegeben werden."};
const GrossIncome spouse{2, &VariablenState::Vore_JBruttoG_01, &VariablenState::Rewe_JBruttoG_01,
                         &VariablenState::Rewe_JBrutto_01, 400.01,
                         "Einkommen unter 400,01 EUR können nicht vorgegeben werden."};

// Below this income no tax advantage through a basic pension is possible.
double incomeThreshold() { return 8005.0 * Variablen.Rewe_Veranl_01 + 1; }

// Clears the taxable income along with the three result flags. The two list handlers further down
// clear the flags alone and leave Rewe_ZVE_01 as it is. Call it before RecalcWork, so that the run
// does not take the old results for current ones.
void markResultsStale()
{
    Variablen.Rewe_ZVE_01 = 0;
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
}

// The wait cursor for the duration of a scope.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each push needs exactly one pop. Tying the pop to
    // the destructor keeps the pair together on an early return or an exception too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time and remove one that belongs to someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
}  // namespace

// The order of the steps is binding: build creates the controls, the binding fills the member
// pointers, the presets use them, and the handlers are connected last so that the presets trigger
// no calculation.
TabEinkommen::TabEinkommen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabEinkommen"));
    resize(1024, 536);
    // The two batches are joined and built in one pass, in their written order. The group
    // AngGatte2 stands before the rows that name it as parent; keep it there when rows are added.
    std::vector<Form::Row> rows(std::begin(batch0), std::end(batch0));
    rows.insert(rows.end(), std::begin(batch1), std::end(batch1));
    Form::build(this, rows, controls);
    // The control pointers have no initialiser in the class, so none of them may be used before
    // its binding here. A new control that code reaches through a member needs a row in a table, a
    // member of the same name and a line in this list.
    ZELV_BIND(boxe_JBrutto_01);
    ZELV_BIND(boxe_JBruttoG_01);
    ZELV_BIND(boxe_GRV_01);
    ZELV_BIND(boxe_GRVG_01);
    ZELV_BIND(boxe_VWerk_01);
    ZELV_BIND(boxe_VWerkG_01);
    ZELV_BIND(boxe_BasisBtg_01);
    ZELV_BIND(boxe_BasisBtgG_01);
    ZELV_BIND(boxa_JBrutto_02);
    ZELV_BIND(boxa_vhBtrg_01);
    ZELV_BIND(boxa_zvstEK_01);
    ZELV_BIND(boxa_StBelast_01);
    ZELV_BIND(boxa_AktJahr_01);
    ZELV_BIND(boxa_Potential_01);
    ZELV_BIND(boxe_SpSteuer_01);
    ZELV_BIND(Comb_bestMBVers_01);
    ZELV_BIND(Comb_StandBer_01);
    ZELV_BIND(AngGatte2);
    ZELV_BIND(Laba_InvestBt_01);
    ZELV_BIND(Labv_AktJahr_01);
    ZELV_BIND(Labv_Potential_01);
    ZELV_BIND(Labn_Aktjahr_01);
    ZELV_BIND(Labn_Potential_01);
    ZELV_BIND(Labt_BeitragL_01);
    ZELV_BIND(Labt_BeitragLG_01);
    ZELV_BIND(Labv_bestRRVers_01);
    ZELV_BIND(Comm_Beenden_011);
    ZELV_BIND(Comm_KindEZ_01);
    ZELV_BIND(Comm_Zurück_02);
    ZELV_BIND(Comm_Weiter_02);
    ZELV_BIND(Comm_Beenden_02);
    ZELV_BIND(Comm_GHDet_01);

    boxe_JBrutto_01->setToolTip(
        QStringLiteral("Hier sind die im Rahmen der beruflichen Tätigkeit erzielten Einkünfte vorzugeben."));
    // Read-only result boxes are left out. Fields that merely start disabled, such as boxe_GRV_01,
    // do get the limit, because disabled and read-only are separate states. The top-rate box is a
    // text field and has its limit in its row.
    for (QWidget* w : controls.inOrder())
        if (auto* field = qobject_cast<NumberEditField*>(w); field && !field->isReadOnly())
            field->setMaxLength(200);
    // The caption is too long for one line of its 218 pixels; its row gives it a height of 37 so
    // that it can wrap.
    Labv_bestRRVers_01->MultiLine = true;
    // Rows count from 0: this picks "Stand 01.01.2018", and the next line picks "Keine
    // Berücksichtigung". Inserting a row into either list shifts these numbers.
    Comb_StandBer_01->setCurrentIndex(1);
    Comb_bestMBVers_01->setCurrentIndex(2);
    connectHandlers();
}

void TabEinkommen::connectHandlers()
{
    // Connects the six fields from the table, all to one slot that recognises its field by the
    // sender. The field found is used without a test, so every name in contributionFields needs a
    // number field in the row tables. The choice between the two signals compiles because both
    // have the same parameter list.
    for (const ContributionField& f : contributionFields) {
        auto* field = controls.find<NumberEditField>(QString::fromUtf8(f.name));
        connect(field, f.onValidate ? &NumberEditField::Validate : &NumberEditField::ValueChanged, this,
                &TabEinkommen::contributionChanged);
    }
    // Both fields have two stages: ValueChanged checks the joint threshold and stores the amount,
    // Validate checks the person's own minimum when the field is left.
    for (NumberEditField* field : {boxe_JBrutto_01, boxe_JBruttoG_01}) {
        connect(field, &NumberEditField::ValueChanged, this, &TabEinkommen::grossIncomeChanged);
        connect(field, &NumberEditField::Validate, this, &TabEinkommen::grossIncomeValidate);
    }
    connect(Comb_StandBer_01, &QComboBox::currentIndexChanged, this, [this] { Comb_StandBer_01_Change(); });
    connect(Comb_bestMBVers_01, &QComboBox::currentIndexChanged, this, [this] { Comb_bestMBVers_01_Change(); });
    // The top rate is taken over at every change of text, cursor or selection.
    connect(boxe_SpSteuer_01, &QLineEdit::textChanged, this, [this] { boxe_SpSteuer_01_SelChange(); });
    // Selecting text or moving the cursor can emit several of these signals in a row. The handler
    // therefore compares the text first and returns when the rate has not changed.
    connect(boxe_SpSteuer_01, &QLineEdit::cursorPositionChanged, this, [this] { boxe_SpSteuer_01_SelChange(); });
    connect(boxe_SpSteuer_01, &QLineEdit::selectionChanged, this, [this] { boxe_SpSteuer_01_SelChange(); });

    // This tab has index 1 in TabPanel1, so back leads to 0 and on leads to 2. The numbers have to
    // follow if tabs are moved or inserted.
    connect(Comm_Zurück_02, &QPushButton::clicked, this, [] { MainWindow()->TabPanel1->setCurrentIndex(0); });
    connect(Comm_Weiter_02, &QPushButton::clicked, this, [] { MainWindow()->TabPanel1->setCurrentIndex(2); });
    connect(Comm_Beenden_02, &QPushButton::clicked, this, [] { MainWindow()->close(); });
    connect(Comm_KindEZ_01, &QPushButton::clicked, this, [] { MainWindow()->Hilfe_SpitzSteuerSatz(); });
    connect(Comm_Beenden_011, &QPushButton::clicked, this, [this] { Comm_Beenden_011_Action(); });
    connect(Comm_GHDet_01, &QPushButton::clicked, this, [this] { Comm_GHDet_01_Action(); });
}

// Works through signals alone: sender() is null on a direct call, and the slot then returns
// without doing anything.
void TabEinkommen::contributionChanged(double amount)
{
    auto* field = qobject_cast<NumberEditField*>(sender());
    const ContributionField* f = field ? contributionField(field->objectName()) : nullptr;
    // The three reasons to do nothing: the sender has no row in the table, the form is being
    // filled by code, or the text is the one already taken over. The table row is tested first,
    // because the last comparison reads through it.
    if (!f || Variablen.Start == 1 || field->text() == Variablen.*(f->remembered))
        return;
    // Leaving the field hands over what it shows, which is the parsed amount.
    Variablen.*(f->value) = f->onValidate ? field->value() : amount;
    markResultsStale();
    MainWindow()->RecalcWork();
    // Taken after the recalculation, so it holds the text the field shows at the end. A later
    // signal with the same text stops at the test above.
    Variablen.*(f->remembered) = field->text();
}

// Serves client and spouse with one body; the GrossIncome entry supplies the members to read and
// write. An amount that is too low is not stored in this call. The field is raised instead, and
// the nested call that this causes does the storing.
void TabEinkommen::grossIncomeChanged(double amount)
{
    auto* field = qobject_cast<NumberEditField*>(sender());
    if (!field)
        return;
    // Two fields are connected to this slot, so any sender other than the client's field is the
    // spouse's.
    const GrossIncome& who = field == boxe_JBrutto_01 ? client : spouse;
    if (Variablen.Start == 1 || field->text() == Variablen.*(who.remembered))
        return;
    // With Rewe_Veranl_01 at 1 the threshold is 8005 + 1 = 8006, with 2 it is 16010 + 1 = 16011.
    // The 1 is added once, after the multiplication.
    const double threshold = incomeThreshold();
    const double other = Variablen.*(who.otherStored);
    // Example with a threshold of 16011 and 10000 stored for the partner: an entry of 5000 makes
    // 15000, which is too low, so the field is set to 16011 - 10000 = 6011. The nested call then
    // sees exactly 16011, which passes because the test is a strict less-than.
    if (amount + other < threshold) {
        platform::Messages::show(QStringLiteral("Bei einem Einkommen unter ") + Util::FormWaehrC(threshold) +
                                 QStringLiteral(" EUR können keine Steuervorteile über die Basisrente erzielt werden!"));
        // Setting the raised amount runs this handler again, which takes it over in full.
        field->SetValue(threshold - other);
        // The nested call has already stored, recalculated and remembered the raised amount. Going
        // on here would put the low amount back over it.
        return;
    }
    // The client's stored income leaves out the tax-free occupational pension contribution.
    Variablen.*(who.stored) = who.person == 1 ? amount - Variablen.Rewe_StbAV_01 : amount;
    // Runs after the income is stored and before the results are cleared and recalculated, so the
    // recalculation sees the income and the contribution of the same entry.
    MainWindow()->applyPensionContribution(who.person);
    markResultsStale();
    MainWindow()->RecalcWork();
    Variablen.*(who.remembered) = field->text();
}

// A second check on leaving the field, for the person's own minimum. It stores nothing itself: a
// corrected amount goes through SetValue and so through grossIncomeChanged.
void TabEinkommen::grossIncomeValidate(double amount)
{
    auto* field = qobject_cast<NumberEditField*>(sender());
    if (!field || Variablen.Start == 1)
        return;
    const GrossIncome& who = field == boxe_JBrutto_01 ? client : spouse;
    // The client's minimum holds for contracts from 2013 on; the spouse's always.
    if (who.person == 1 && Variablen.Rewe_VersBeg_01.year() <= 2012)
        return;
    // Example for the spouse: with 20000 stored for the client, an entry of 100 passes the joint
    // threshold, but 100 is below 400.01. The field is then set to 400.01, gets the focus back and
    // the message appears.
    if (amount >= who.minimum)
        return;
    // The threshold may have raised the entry above the minimum already: the minimum put
    // over it would lower it, and the threshold would raise it again with its message anew.
    if (field->value() < who.minimum)
        field->SetValue(who.minimum);
    // The focus is requested for later because the field is just being left; a focus set now could
    // be overridden by the change still under way.
    field->SetFocusLater();
    platform::Messages::show(QString::fromUtf8(who.minimumMessage));
}

void TabEinkommen::Comb_StandBer_01_Change()
{
    const int row = Comb_StandBer_01->currentIndex();
    // Compares row numbers, not texts, so choosing the row already in use costs no recalculation.
    if (row == Variablen.Vore_StandBer_01 || Variablen.Start == 1)
        return;
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
    Variablen.Rewe_StandBer_01 = Comb_StandBer_01->currentText();
    MainWindow()->RecalcWork();
    // The list has two rows, so the index fits easily into the small integer type of the
    // remembered value.
    Variablen.Vore_StandBer_01 = qint8(Comb_StandBer_01->currentIndex());
}

// Changing how existing contributions count touches the tariff limits and the model view as well,
// so this handler does more than the others: old tariff results go first, then the existing
// pension is worked out anew, then the limits are read, and the recalculation follows on that
// basis.
void TabEinkommen::Comb_bestMBVers_01_Change()
{
    if (Variablen.Start == 1)
        return;
    {
        // The inner block ends the wait cursor before the repaint and the final Aktualisieren.
        const WaitCursor wait;
        Variablen.Rewe_bestRRVers_01 = Comb_bestMBVers_01->currentIndex();
        Variablen.EinkommenBerechnet = false;
        Variablen.MorvikBerechnet = false;
        Variablen.TarifBerechnet = false;
        // The word class is needed: a function of the same name hides the type, and MainWindow
        // alone would mean that function.
        class MainWindow* mw = MainWindow();
        mw->Tarifergebnisse_löschen();
        FormChoices fc = formChoices();
        // The payment mode is set from the row the models tab shows at this moment, replacing
        // whatever formChoices delivered for it.
        fc.Comb_ZW_01 = mw->tModelle->Comb_ZW_01->currentText();
        ZelvBASIS::BestehendeBasisrente(fc);
        mw->tModelle->readTariffLimits();
        mw->RecalcWork();
        mw->AnsichtModelle();
    }
    update();
    MainWindow()->Aktualisieren();
}

// Reached through three signals, so it must be cheap when nothing is new. The text is compared
// with the remembered one and with the current rate formatted as the field shows it.
void TabEinkommen::boxe_SpSteuer_01_SelChange()
{
    // A click into the field or a move of its cursor, with the rate in use still shown,
    // changes nothing, so nothing is computed again.
    const QString text = boxe_SpSteuer_01->text();
    if (Variablen.Start == 1 || text == Variablen.Vore_SPSteuer_01
        || text == Util::FormProC(Variablen.Rewe_SpSteuer_01 * 100))
        return;
    // An emptied field must not count as a rate of 0. The rate in use is written back, and
    // RecalcWork below still runs once for this call.
    if (boxe_SpSteuer_01->text().isEmpty()) {
        // Refilled with the current rate; that text comes back here and is taken over.
        boxe_SpSteuer_01->setText(Util::FormProC(Variablen.Rewe_SpSteuer_01 * 100));
    } else {
        // The field shows percent, the calculation uses a fraction: an entry of 42 becomes 0.42.
        // The writing back above multiplies by 100 for the same reason.
        Variablen.Rewe_SpSteuer_01 = Util::AusleseC(boxe_SpSteuer_01->text()) / 100;
        // The tax code keeps its own copy of the rate. Both have to be set before RecalcWork, or
        // the two would differ during the run.
        ZelvBASIS::SpitzSteuerSatz = Variablen.Rewe_SpSteuer_01;
    }
    MainWindow()->RecalcWork();
}

void TabEinkommen::Comm_Beenden_011_Action()
{
    update();
    saveOfferAfterMemoPrompt();
}

void TabEinkommen::Comm_GHDet_01_Action()
{
    // Shows the rate the tax code currently uses. This runs outside the guard below, so a rate
    // that differs from the one in use goes through the handler above and is taken over before the
    // window opens.
    boxe_SpSteuer_01->setText(Util::FormProC(ZelvBASIS::SpitzSteuerSatz * 100));
    // As with the main window, a function shares the type's name, hence the word class in the
    // declaration.
    class Details_Gehalt* window = Details_Gehalt();
    TabSteuer* steuer = window->tSteuer;
    {
        // Filling the window's fields would otherwise run their change handlers. The block ends
        // the guard before the window opens, so the user's own entries there are handled normally.
        const StartGuard filling;
        // The lump sum is the least the tax rules count; a larger entry stays.
        if (steuer->boxe_Werbkost_01->value() < ZelvBASIS::D_PauschWerb)
            steuer->boxe_Werbkost_01->SetValue(ZelvBASIS::D_PauschWerb);
        // Copied from this tab's field, so both places show the same text with the same rounding.
        steuer->boxa_SpSt_01->settext(boxe_SpSteuer_01->text());
    }
    platform::Modal::run(window);
    steuer->Comb_KiStpfl_01->setFocus(Qt::OtherFocusReason);
}

// Takes its labels from the registry, so a label added to the row tables is coloured without a
// change here. The third colour is part of the signature but unused in this tab.
void TabEinkommen::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    for (QWidget* w : controls.inOrder()) {
        auto* label = qobject_cast<TextControl*>(w);
        if (!label)
            continue;
        // The two section titles swap foreground and background against the other labels.
        const bool title = label == Labt_BeitragL_01 || label == Labt_BeitragLG_01;
        label->BackgroundColor = title ? c2 : c1;
        label->TextColor = title ? c1 : c2;
        label->update();
    }
    // The spouse's caption stands on the dark side of the tab, as the titles do.
    QPalette p = AngGatte2->palette();
    p.setColor(QPalette::WindowText, c1);
    AngGatte2->setPalette(p);
}
