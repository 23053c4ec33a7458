/*
 * Builds the form for the client's and spouse's personal data and turns each entry into the shared
 * state that the calculations read. A handler typically checks the entry, stores it in Variablen,
 * marks the computed results stale, has the main window recalculate, and remembers the shown text
 * last. Handlers return early while Variablen.Start is 1, and code that writes to controls holds a
 * StartGuard so that those writes do not set off further handlers. Birth dates and the end age are
 * tested against the tariff's limits and the plan's years before they are stored. A change of
 * occupational group is looked up in a table and applied to controls on the tax, income and models
 * tabs as well.
 */
#include "input/TabPerson.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <optional>

#include "clientdb/Angebotsliste.h"
#include "clientdb/Datenbanken.h"
#include "controls/CheckboxControl.h"
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/TextEditField.h"
#include "input/Angebote.h"
#include "input/Details_Gehalt.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabSteuer.h"
#include "mainwindow/MainWindow.h"
#include "plan/ZelvMorvik.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "results/Steuerergebnis.h"
#include "results/Window1.h"
#include "social/SV.h"
#include "social/SozBeitrag.h"
#include "social/SozVers.h"
#include "social/Tarife.h"
#include "state/FormChoices.h"
#include "controls/Globale_Funktionen_gui.h"
#include "state/Globale_Funktionen.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Vorsorge.h"
#include "tax/ZelvEK.h"

namespace {
using Form::Kind;

// In tab order; the spouse's controls inside AngGatte1 come last.
const Form::Row formRows[] = {
    {.name = "Labv_Vorname_01", .kind = Kind::TextLabel, .left = 20, .top = 20, .width = 327, .height = 22, .text = "Vorname", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Vorname_01", .kind = Kind::TextField, .left = 359, .top = 20, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 0},
    {.name = "Labv_Name_01", .kind = Kind::TextLabel, .left = 20, .top = 58, .width = 327, .height = 22, .text = "Nachname", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Name_01", .kind = Kind::TextField, .left = 359, .top = 58, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 1},
    {.name = "Labv_Sex_01", .kind = Kind::TextLabel, .left = 20, .top = 96, .width = 327, .height = 22, .text = "Geschlecht", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_Sex_01", .kind = Kind::Popup, .left = 359, .top = 96, .width = 190, .height = 22, .text = "Mann|Frau", .tabOrder = 2},
    {.name = "Labv_Gebdat_01", .kind = Kind::TextLabel, .left = 20, .top = 134, .width = 327, .height = 22, .text = "Geburtsdatum", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Gebdat_01", .kind = Kind::DateField, .left = 475, .top = 134, .width = 74, .height = 22, .maxLength = 200, .tabOrder = 3},
    {.name = "Labv_FamStand_01", .kind = Kind::TextLabel, .left = 20, .top = 172, .width = 327, .height = 22, .text = "Familienstand", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_FamStand_01", .kind = Kind::Popup, .left = 359, .top = 172, .width = 190, .height = 22, .text = "ledig|verheiratet|geschieden|getrennt|verwitwet", .tabOrder = 4},
    {.name = "Labv_Strasse_01", .kind = Kind::TextLabel, .left = 20, .top = 210, .width = 327, .height = 22, .text = "Straße, Haus-Nr. / Postfach", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Strasse_01", .kind = Kind::TextField, .left = 359, .top = 210, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 5},
    {.name = "Labv_PLZ_01", .kind = Kind::TextLabel, .left = 20, .top = 248, .width = 327, .height = 22, .text = "Postleitzahl", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_PLZ_01", .kind = Kind::TextField, .left = 475, .top = 248, .width = 74, .height = 22, .maxLength = 5, .tabOrder = 6},
    {.name = "AngGatte1", .kind = Kind::Group, .left = 587, .top = 260, .width = 417, .height = 178, .text = "Angaben zum Ehegatten", .hidden = true},
    {.name = "Labv_Ort_01", .kind = Kind::TextLabel, .left = 20, .top = 286, .width = 327, .height = 22, .text = "Wohnort", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Ort_01", .kind = Kind::TextField, .left = 359, .top = 286, .width = 190, .height = 22, .maxLength = 200, .tabOrder = 7},
    {.name = "Labv_Bland_01", .kind = Kind::TextLabel, .left = 20, .top = 324, .width = 327, .height = 22, .text = "Bundesland", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_BLand_01", .kind = Kind::Popup, .left = 359, .top = 324, .width = 190, .height = 22, .text = "Baden-Württemberg|Bayern|Berlin|Brandenburg|Bremen|Hamburg|Hessen|Mecklenburg-Vorpommern|Niedersachsen|Nordrhein-Westfalen|Rheinland-Pfalz|Saarland|Sachsen|Sachsen-Anhalt|Schleswig-Holstein|Thüringen", .tabOrder = 8},
    {.name = "Labv_Veranl_01", .kind = Kind::TextLabel, .left = 20, .top = 362, .width = 327, .height = 22, .text = "steuerliche Veranlagung", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_Veranl_01", .kind = Kind::Popup, .left = 359, .top = 362, .width = 190, .height = 22, .text = "Grundtabelle|Splitting", .tabOrder = 9},
    {.name = "Labv_BerufsGr_01", .kind = Kind::TextLabel, .left = 20, .top = 400, .width = 327, .height = 22, .text = "Berufsgruppe", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_BerufsGr_01", .kind = Kind::Popup, .left = 359, .top = 400, .width = 190, .height = 22, .text = "Arbeitnehmer|Beamter|SV-befr. GGF/Vorstand|SV-befr. GGF/Vorstand mit Zusage|Selbständiger", .tabOrder = 10},
    {.name = "Labv_Endalter_01", .kind = Kind::TextLabel, .left = 20, .top = 438, .width = 327, .height = 22, .text = "Rentenalter in Jahren", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_Endalter_01", .kind = Kind::NumberField, .left = 518, .top = 438, .width = 31, .height = 22, .align = 1, .tabOrder = 11},
    {.name = "TestGröße12", .kind = Kind::StaticText, .left = 167, .top = 486, .width = 79, .height = 20, .text = "TestTextSize12", .fontSize = 12, .textColor = 0xD4D0C8, .hidden = true},
    {.name = "TestGröße14", .kind = Kind::StaticText, .left = 258, .top = 486, .width = 79, .height = 20, .text = "TestTextSize14", .fontSize = 14, .textColor = 0xD4D0C8, .hidden = true},
    {.name = "Comm_StandDat_01", .kind = Kind::Button, .left = 20, .top = 492, .width = 110, .height = 32, .text = "Standarddaten", .tabOrder = 12},
    {.name = "Comm_Angebote_01", .kind = Kind::Button, .left = 142, .top = 492, .width = 110, .height = 32, .text = "Angebot laden", .tabOrder = 13},
    {.name = "Comm_Test_01", .kind = Kind::Button, .left = 359, .top = 492, .width = 190, .height = 32, .text = "Testebene Günstigerregelung", .hidden = true, .tabOrder = 14},
    {.name = "Comm_Beenden_01", .kind = Kind::Button, .left = 772, .top = 492, .width = 110, .height = 32, .text = "Beenden", .tabOrder = 15},
    {.name = "Comm_Weiter_01", .kind = Kind::Button, .left = 894, .top = 492, .width = 110, .height = 32, .text = "Weiter", .tabOrder = 16},
    {.name = "TestGröße11", .kind = Kind::StaticText, .left = 187, .top = 506, .width = 79, .height = 20, .text = "TestTextSize11", .textColor = 0xD4D0C8, .hidden = true},
    {.name = "Labv_VornamG_01", .kind = Kind::TextLabel, .left = 606, .top = 295, .width = 168, .height = 22, .text = "Vorname", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_VornamG_01", .kind = Kind::TextField, .left = 795, .top = 295, .width = 190, .height = 22, .parent = "AngGatte1", .maxLength = 200, .tabOrder = 17},
    {.name = "Labv_NameG_01", .kind = Kind::TextLabel, .left = 606, .top = 330, .width = 168, .height = 22, .text = "Nachname", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_NameG_01", .kind = Kind::TextField, .left = 795, .top = 330, .width = 190, .height = 22, .parent = "AngGatte1", .maxLength = 200, .tabOrder = 18},
    {.name = "Labv_GebdatG_01", .kind = Kind::TextLabel, .left = 606, .top = 365, .width = 168, .height = 22, .text = "Geburtsdatum", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "boxe_GebdatG_01", .kind = Kind::DateField, .left = 895, .top = 365, .width = 90, .height = 22, .parent = "AngGatte1", .maxLength = 200, .tabOrder = 19},
    {.name = "Labv_BerufsGG_01", .kind = Kind::TextLabel, .left = 606, .top = 401, .width = 168, .height = 22, .text = "Berufsgruppe", .parent = "AngGatte1", .textColor = 0x094D2B, .background = 0xFFFFFF},
    {.name = "Comb_BerufsGG_01", .kind = Kind::Popup, .left = 795, .top = 401, .width = 190, .height = 22, .text = "Arbeitnehmer|Beamter|SV-befr. GGF/Vorstand|SV-befr. GGF/Vorstand mit Zusage|Selbständiger\vnicht berufstätig", .parent = "AngGatte1", .tabOrder = 20},
};

// The name and address fields, each with the remembered text it keeps up to date.
struct RememberedText {
    // Object name of the field as given in formRows. The constructor finds the control by it and
    // rememberText compares the sender with it, so a renamed row has to be renamed here too.
    const char* field;
    // Pointer to the member of Variablen that receives the text, which lets one slot serve all the
    // fields in the table.
    QString VariablenState::*remembered;
};
// A field listed here gets both its signal connections and its storage from this table; adding a
// row is enough to have another text field remembered.
const RememberedText rememberedTexts[] = {
    {"boxe_Vorname_01", &VariablenState::Vore_Vorname_01}, {"boxe_Name_01", &VariablenState::Vore_Name_01},
    {"boxe_Strasse_01", &VariablenState::vore_Strasse_01}, {"boxe_PLZ_01", &VariablenState::vore_PLZ_01},
    {"boxe_Ort_01", &VariablenState::vore_Ort_01},         {"boxe_VornamG_01", &VariablenState::Vore_VornamG_01},
    {"boxe_NameG_01", &VariablenState::Vore_NameG_01},
};

// Birth-date checks: the allowed age in calendar years and the message for a date outside it.
struct BirthDateRule {
    // Both bounds are allowed ages. The age is the difference of the calendar years, so a birthday
    // still to come in that year already counts.
    int minAge, maxAge;
    // UTF-8 text shown when the age is outside the bounds. It spells out the two numbers itself,
    // so it must change together with them.
    const char* rangeMessage;
    bool againstContractStart;  // age in the contract-start year instead of today's
    bool clearsFlags;           // a changed date invalidates the computed results
    // With the end age and the contract start it decides the plan's years, and through the
    // entry age the tariff's end-age limits.
    bool spansThePlan;
    // The last accepted date and, below it, the text it was shown as. The pair is what a refused
    // entry is set back to, so both are written only once a date has passed the checks.
    QDate VariablenState::*value;
    QString VariablenState::*remembered;
};
// Counted in today's year: in 2024, for example, birth years 1960 to 2010 pass. This date also
// moves the plan's years, so it takes the end-age path in checkBirthDate.
const BirthDateRule clientBirthDate{14, 64, "Das Alter der Person muss zwischen 14 und 64 liegen!", false, true, true,
                                    &VariablenState::Rewe_Gebdat_01, &VariablenState::Vore_Gebdat_01};
// Counted in the contract-start year: with a start in 2025, birth years 1935 to 2009 pass. The
// plan's years do not depend on this date, so the end age and the tariff limits are left alone.
const BirthDateRule spouseBirthDate{16, 90, "Das Alter der Person muss zwischen 16 und 90 liegen!", true, false, false,
                                    &VariablenState::Rewe_GebdatG_01, &VariablenState::Vore_GebdatG_01};

// Marks the income, model and tariff results as no longer matching the inputs. Nothing is computed
// here; the caller starts the recalculation itself.
void clearComputedFlags()
{
    Variablen.EinkommenBerechnet = false;
    Variablen.MorvikBerechnet = false;
    Variablen.TarifBerechnet = false;
}

// The contract-start year the rules count in; today's year while no contract start is set.
int contractYear(const QDate& start = Variablen.Rewe_VersBeg_01)
{
    // The default argument is evaluated at each call, so a call without an argument sees the
    // contract start as it stands at that moment.
    return start.isValid() ? start.year() : platform::Clock::today().year();
}


// ---- Occupational groups -------------------------------------------------------------
// What a group means for the person's statutory pension, health insurance and the fields
// that depend on them. One table per person; one function applies a row.

const QStringList employeeKinds = {QStringLiteral("Normalbeitrag"),    QStringLiteral("Regelbeitrag"),
                                   QStringLiteral("1/2 Regelbeitrag"), QStringLiteral("Mindestbeitrag"),
                                   QStringLiteral("Höchstbeitrag"),    QStringLiteral("individuell")};
// The order matters: applyGroup selects row 0 after filling the list, so an exempt person starts
// on "Keine" and an employee on "Normalbeitrag".
const QStringList exemptKinds = {QStringLiteral("Keine"), QStringLiteral("Mindestbeitrag"),
                                 QStringLiteral("Höchstbeitrag"), QStringLiteral("individuell")};

enum class Kinds { Keep, Employee, Exempt };   // rows of the contribution-kind list (first selected)
// ClientsRow copies whatever row the client's own health list shows at that moment; the other two
// stand for fixed rows, 0 for Statutory and 1 for Private.
enum class Health { Statutory, Private, ClientsRow };
enum class Fund { Keep, Zero, ZeroRemembered };  // professional pension fund field

// A row states only what differs from the defaults below. An optional left empty means that the
// control keeps its present state, which is not the same as false: false disables or hides it.
struct GroupConfig {
    const char* name;
    // Rows are found by these texts and not by the name above. A group with a single text fills
    // the second place with nullptr, which chooses skips.
    std::array<const char*, 2> texts;  // selected texts that choose it
    Kinds kinds = Kinds::Keep;
    std::optional<bool> kindsEnabled{};
    bool rememberKind = false;  // the chosen kind becomes the remembered one
    int liabilityRow = 1;       // 0 "Ja", 1 "Nein"
    std::optional<bool> liabilityEnabled{};
    Health health = Health::Private;
    bool healthEnabled = true;
    bool zeroPremium = false;      // private premium field (client: basic outlay, spouse: total)
    bool computePension = false;   // employees pay the contribution of their income, others 0
    std::optional<bool> pensionEnabled{};
    Fund fund = Fund::Keep;
    bool fundEnabled = true;
    bool noIncome = false;         // spouse without occupation: income and basic pension 0
    std::optional<bool> spouseBoxVisible{};
    bool modelsOffered = false;    // retirement-income law on "Ja", Potential/Dynamik available
    bool modelsUnticked = false;   // Potential and Dynamik unticked
};

// The rows are searched from the top and the first match wins, so a text should stand in one row
// only. A text found in no row leaves the controls of the client's group as they are.
const GroupConfig clientGroups[] = {
    {.name = "employee", .texts = {"Arbeitnehmer", "GGF/Vorstand nicht beherrschend"}, .kinds = Kinds::Employee,
     .kindsEnabled = false, .rememberKind = true, .liabilityRow = 0, .liabilityEnabled = false,
     .health = Health::Statutory, .healthEnabled = true, .zeroPremium = true, .computePension = true,
     .fund = Fund::Zero, .fundEnabled = false, .modelsOffered = true},
    {.name = "exempt director without commitment", .texts = {"SV-befr. GGF/Vorstand ohne Zusage", nullptr},
     .kinds = Kinds::Exempt, .kindsEnabled = true, .liabilityEnabled = true, .modelsUnticked = true},
    {.name = "exempt director with commitment", .texts = {"SV-befr. GGF/Vorstand mit Zusage", nullptr},
     .kinds = Kinds::Exempt, .kindsEnabled = true, .liabilityEnabled = true, .modelsUnticked = true},
    {.name = "self-employed", .texts = {"Selbständiger", nullptr}, .kinds = Kinds::Exempt, .kindsEnabled = true,
     .liabilityEnabled = true, .modelsUnticked = true},
    {.name = "civil servant", .texts = {"Beamter", nullptr}, .kinds = Kinds::Exempt, .kindsEnabled = false,
     .liabilityEnabled = false, .healthEnabled = false, .fund = Fund::Zero, .fundEnabled = false,
     .modelsUnticked = true},
};

// The last row is the spouse without occupation; it also takes every text the others miss.
const GroupConfig spouseGroups[] = {
    {.name = "employee", .texts = {"Arbeitnehmer", "GGF/Vorstand nicht beherrschend"}, .kinds = Kinds::Employee,
     .kindsEnabled = false, .rememberKind = true, .liabilityRow = 0, .liabilityEnabled = false,
     .health = Health::Statutory, .healthEnabled = true, .zeroPremium = true, .computePension = true,
     .fund = Fund::Zero, .fundEnabled = false, .spouseBoxVisible = true},
    {.name = "exempt director", .texts = {"SV-befr. GGF/Vorstand mit Zusage", "SV-befr. GGF/Vorstand ohne Zusage"},
     .kinds = Kinds::Exempt, .kindsEnabled = true, .liabilityEnabled = true, .spouseBoxVisible = true},
    {.name = "self-employed", .texts = {"Selbständiger", nullptr}, .kinds = Kinds::Exempt, .kindsEnabled = true,
     .liabilityEnabled = true, .spouseBoxVisible = true},
    {.name = "civil servant", .texts = {"Beamter", nullptr}, .kinds = Kinds::Exempt, .kindsEnabled = false,
     .liabilityEnabled = false, .healthEnabled = false, .pensionEnabled = false, .fund = Fund::ZeroRemembered,
     .fundEnabled = false, .spouseBoxVisible = true},
    {.name = "not employed", .texts = {nullptr, nullptr}, .health = Health::ClientsRow, .pensionEnabled = false,
     .fund = Fund::ZeroRemembered, .fundEnabled = false, .noIncome = true, .spouseBoxVisible = false},
};

// The null test comes first because a null entry must not reach the comparison. The table texts
// are UTF-8, which matters for names with umlauts such as "Selbständiger".
bool chooses(const GroupConfig& g, const QString& text)
{
    return std::any_of(g.texts.begin(), g.texts.end(), [&](const char* t) { return t && Util::GleicherText(text, QString::fromUtf8(t)); });
}

// The controls and values one person's group decides.
struct PersonTargets {
    // The controls belong to the tax and income tabs and are only borrowed here. The struct is
    // built for one group change and is not kept afterwards.
    QComboBox *kinds, *liability, *health;
    NumberEditField *premium, *pension, *fund;
    QString VariablenState::*rememberedKind;
    qint32 VariablenState::*rememberedHealth;
    double VariablenState::*pensionValue;
    double VariablenState::*fundValue;
    QString VariablenState::*fundText;
};

// The order of the values must follow the order of the members in PersonTargets: several
// neighbours have the same type, so a swapped pair would compile and write to the wrong field.
PersonTargets clientTargets()
{
    TabSteuer* st = Details_Gehalt()->tSteuer;
    TabEinkommen* ek = MainWindow()->tEinkommen;
    return {st->Comb_ArtGRV_01,      st->Comb_Sozpfl_01,         st->Comb_ArtKV_01,
            st->boxe_KVPVBasis_01,   ek->boxe_GRV_01,            ek->boxe_VWerk_01,
            &VariablenState::Vore_ArtGRV_01, &VariablenState::Vore_ArtKV_01, &VariablenState::Rewe_GRV_01,
            &VariablenState::Rewe_VWerk_01,  &VariablenState::Vore_VWerk_01};
}

// The same order as for the client. The premium differs in meaning: here it is the spouse's total,
// for the client the basic outlay.
PersonTargets spouseTargets()
{
    TabSteuer* st = Details_Gehalt()->tSteuer;
    TabEinkommen* ek = MainWindow()->tEinkommen;
    return {st->Comb_ArtGRVG_01,     st->Comb_SozpflG_01,         st->Comb_ArtKVG_01,
            st->boxe_KVPVBtrG_01,    ek->boxe_GRVG_01,            ek->boxe_VWerkG_01,
            &VariablenState::Vore_ArtGRVG_01, &VariablenState::Vore_ArtKVG_01, &VariablenState::Rewe_GRVG_01,
            &VariablenState::Rewe_VWerkG_01,  &VariablenState::Vore_VWerkG_01};
}

// Writes what the group decides; the handlers these writes raise do nothing meanwhile.
void applyGroup(const GroupConfig& g, const PersonTargets& t)
{
    if (g.kinds == Kinds::Exempt)  // every group that pays no employee contributions
        Steuerergebnis::showTaxableGrossCaption();
    if (g.kinds != Kinds::Keep) {
        // The old kinds must go before the new ones come in, since the two lists share texts on
        // different rows: "Mindestbeitrag" is row 3 for an employee and row 1 for an exempt
        // person.
        t.kinds->clear();
        t.kinds->addItems(g.kinds == Kinds::Employee ? employeeKinds : exemptKinds);
        t.kinds->setCurrentIndex(0);
    }
    // The optional is tested for having a value, not for being true; the value itself is read with
    // the asterisk. An employee's row holds false here and so locks the list.
    if (g.kindsEnabled)
        t.kinds->setEnabled(*g.kindsEnabled);
    if (g.rememberKind)
        Variablen.*t.rememberedKind = t.kinds->currentText();
    t.liability->setCurrentIndex(g.liabilityRow);
    if (g.liabilityEnabled)
        t.liability->setEnabled(*g.liabilityEnabled);
    // For a spouse without occupation the row is read from the client's list: if the client has
    // row 1 selected, the spouse gets row 1 as well. Otherwise Statutory gives row 0 and Private
    // row 1.
    const int healthRow = g.health == Health::ClientsRow ? Details_Gehalt()->tSteuer->Comb_ArtKV_01->currentIndex()
                          : g.health == Health::Statutory ? 0
                                                          : 1;
    t.health->setCurrentIndex(healthRow);
    Variablen.*t.rememberedHealth = healthRow;  // else the adviser's next pick of this kind would be ignored
    t.health->setEnabled(g.healthEnabled);
    if (g.zeroPremium)
        t.premium->SetValue(0);
    // The fields' own handlers do not store these zeros while the caller holds the guard, so the
    // remembered text and value of the basic pension are copied by hand, after the field has been
    // written.
    if (g.noIncome) {
        TabEinkommen* ek = MainWindow()->tEinkommen;
        ek->boxe_JBruttoG_01->SetValue(0);
        ek->boxe_BasisBtgG_01->SetValue(0);
        Variablen.Vore_BasisBtgG_01 = ek->boxe_BasisBtgG_01->text();
        Variablen.Rewe_BasisBtgG_01 = ek->boxe_BasisBtgG_01->value();
        ek->boxe_BasisBtgG_01->setEnabled(true);
    }
    // Groups without a computed contribution are finished here with 0. For employees the field is
    // left as it is, and the calling handler fills it through showPension once the group has been
    // applied.
    if (!g.computePension) {
        t.pension->SetValue(0);
        Variablen.*t.pensionValue = 0;
    }
    if (g.pensionEnabled)
        t.pension->setEnabled(*g.pensionEnabled);
    // Both Zero and ZeroRemembered empty the amount and store the value; ZeroRemembered also
    // stores the shown text, so that the remembered text agrees with the field. Keep leaves the
    // amount untouched and only the enabled state below is set.
    if (g.fund != Fund::Keep) {
        t.fund->SetValue(0);
        Variablen.*t.fundValue = t.fund->value();
        if (g.fund == Fund::ZeroRemembered)
            Variablen.*t.fundText = t.fund->text();
    }
    t.fund->setEnabled(g.fundEnabled);
    if (g.spouseBoxVisible)
        MainWindow()->tEinkommen->AngGatte2->setVisible(*g.spouseBoxVisible);
    TabModelle* mo = MainWindow()->tModelle;
    // Only the client's employee row sets this. The remembered text is taken after row 0 has been
    // selected, so it holds the new choice and not the former one.
    if (g.modelsOffered) {
        mo->Comb_AltEink_01->setEnabled(true);
        mo->Comb_AltEink_01->setCurrentIndex(0);
        Variablen.vore_AltEink_01 = mo->Comb_AltEink_01->currentText();
        mo->ModPotDyn->setEnabled(true);
    }
    // The remembered ticks are read back from the boxes after both have been cleared, because the
    // boxes' own handlers are held off and would not update them.
    if (g.modelsUnticked) {
        mo->Chec_BasPot_01->setvalue(false);
        mo->Chec_BasDyn_01->setvalue(false);
        Variablen.Vore_BasPot_01 = mo->Chec_BasPot_01->Value;
        Variablen.Vore_BasDyn_01 = mo->Chec_BasDyn_01->Value;
    }
}

// The contribution goes into the field as text only: its change handler must not run.
void showPension(const PersonTargets& t, double amount)
{
    t.pension->setText(Util::FormWaehrC(amount));
    Variablen.*t.pensionValue = amount;
}

}  // namespace

// The order is fixed: the form is built from the table first, then the members are bound to its
// controls by name, and only then are the signals connected, since the connections dereference
// those members.
TabPerson::TabPerson(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabPerson"));
    resize(1024, 536);
    Form::build(this, formRows, controls);
    ZELV_BIND(boxe_Vorname_01);
    ZELV_BIND(boxe_Name_01);
    ZELV_BIND(boxe_Strasse_01);
    ZELV_BIND(boxe_PLZ_01);
    ZELV_BIND(boxe_Ort_01);
    ZELV_BIND(boxe_VornamG_01);
    ZELV_BIND(boxe_NameG_01);
    ZELV_BIND(boxe_Gebdat_01);
    ZELV_BIND(boxe_GebdatG_01);
    ZELV_BIND(boxe_Endalter_01);
    ZELV_BIND(Comb_Sex_01);
    ZELV_BIND(Comb_FamStand_01);
    ZELV_BIND(Comb_BLand_01);
    ZELV_BIND(Comb_Veranl_01);
    ZELV_BIND(Comb_BerufsGr_01);
    ZELV_BIND(Comb_BerufsGG_01);
    ZELV_BIND(AngGatte1);
    ZELV_BIND(Comm_StandDat_01);
    ZELV_BIND(Comm_Angebote_01);
    ZELV_BIND(Comm_Test_01);
    ZELV_BIND(Comm_Beenden_01);
    ZELV_BIND(Comm_Weiter_01);
    ZELV_BIND(TestGröße11);
    ZELV_BIND(TestGröße12);
    ZELV_BIND(TestGröße14);
    boxe_Endalter_01->Stellen = 0;  // whole years

    for (const RememberedText& r : rememberedTexts) {
        // The lookup goes through the registry by name and type. The result is used at once, so
        // each name in rememberedTexts has to belong to a text field of this form.
        auto* field = controls.find<TextEditField>(QString::fromUtf8(r.field));
        // Every keystroke, selection move and text set by code.
        connect(field, &QLineEdit::textChanged, this, &TabPerson::rememberText);
        // The three signals may run the slot several times for one keystroke. That does no harm,
        // because it only copies the current text again.
        connect(field, &QLineEdit::selectionChanged, this, &TabPerson::rememberText);
        connect(field, &QLineEdit::cursorPositionChanged, this, &TabPerson::rememberText);
    }
    // The signal fires only when the selected row really changes, so choosing the row already
    // shown runs no handler. Its index argument is dropped; the handlers read the list themselves.
    const auto onChange = [this](QComboBox* list, void (TabPerson::*handler)()) {
        connect(list, &QComboBox::currentIndexChanged, this, handler);
    };
    onChange(Comb_Sex_01, &TabPerson::Comb_Sex_01_Change);
    onChange(Comb_BLand_01, &TabPerson::Comb_BLand_01_Change);
    onChange(Comb_FamStand_01, &TabPerson::Comb_FamStand_01_Change);
    onChange(Comb_Veranl_01, &TabPerson::Comb_Veranl_01_Change);
    onChange(Comb_BerufsGr_01, &TabPerson::Comb_BerufsGr_01_Change);
    onChange(Comb_BerufsGG_01, &TabPerson::Comb_BerufsGG_01_Change);
    // Dates arrive through Validate, with the parsed date and the text, rather than with each
    // keystroke, so a half-typed date is not judged by these handlers.
    connect(boxe_Gebdat_01, &DateEditfield::Validate, this, &TabPerson::boxe_Gebdat_01_Validate);
    connect(boxe_GebdatG_01, &DateEditfield::Validate, this, &TabPerson::boxe_GebdatG_01_Validate);
    connect(boxe_Endalter_01, &NumberEditField::ValueChanged, this, &TabPerson::boxe_Endalter_01_ValueChanged);
    connect(Comm_Angebote_01, &QPushButton::clicked, this, &TabPerson::Comm_Angebote_01_Action);
    connect(Comm_StandDat_01, &QPushButton::clicked, this, &TabPerson::Comm_StandDat_01_Action);
    connect(Comm_Beenden_01, &QPushButton::clicked, this, &TabPerson::Comm_Beenden_01_Action);
    connect(Comm_Weiter_01, &QPushButton::clicked, this, &TabPerson::Comm_Weiter_01_Action);
    connect(Comm_Test_01, &QPushButton::clicked, this, &TabPerson::Comm_Test_01_Action);
}

// Only the labels take the colours; for other kinds of control the cast gives null and they are
// passed over. The third colour has no use on this tab.
void TabPerson::SetColors(const QColor& c1, const QColor& c2, const QColor&)
{
    for (QWidget* w : controls.inOrder())
        if (auto* label = qobject_cast<TextControl*>(w)) {
            label->BackgroundColor = c1;
            label->TextColor = c2;
            // The colours are plain members, so assigning them does not repaint the label; the
            // repaint has to be requested.
            label->update();
        }
}

// Finds the field through sender(), so it works only as a slot: called directly it has no sender
// and returns without doing anything. It does not look at Variablen.Start, and so also keeps up
// with texts that code puts into the fields during a load.
void TabPerson::rememberText()
{
    const auto* field = qobject_cast<const QLineEdit*>(sender());
    if (!field)
        return;
    for (const RememberedText& r : rememberedTexts)
        if (field->objectName() == QLatin1String(r.field))
            Variablen.*r.remembered = field->text();
}

void TabPerson::Comb_Sex_01_Change()
{
    if (Variablen.Start == 1)
        return;
    // The income and model flags stay as they are; only the tariff result is treated as depending
    // on this choice, and no recalculation is started.
    Variablen.TarifBerechnet = false;
    Variablen.Vore_Sex_01 = Comb_Sex_01->currentIndex();
}

void TabPerson::Comb_BLand_01_Change()
{
    if (Variablen.Start == 1)
        return;
    clearComputedFlags();
    // The contributions have to be renewed before RecalcWork, which would otherwise calculate with
    // those of the former state.
    MainWindow()->applyPensionContributions();  // the ceiling and the rates follow the state
    MainWindow()->RecalcWork();
    Variablen.Vore_BLand_01 = Comb_BLand_01->currentText();
}

void TabPerson::Comb_FamStand_01_Change()
{
    if (Variablen.Start == 1)
        return;
    // Drops the stored figure before anything below recalculates, so that a value from the former
    // marital status is not carried over.
    Variablen.Rewe_ZVE_01 = 0;
    const bool married = Util::GleicherText(Comb_FamStand_01->currentText(), QStringLiteral("verheiratet"));
    MainWindow()->Ehepartner(married);
    // "verheiratet" selects row 1, "Splitting", and the other states row 0, "Grundtabelle". If
    // this changes the row, Comb_Veranl_01_Change runs within this call and stores the tax table.
    Comb_Veranl_01->setCurrentIndex(married ? 1 : 0);
    // The spouse switch may have selected the row already while it held Start, so the
    // list's own handler did not run: a single client is always taxed by the basic table.
    if (!married) {
        Variablen.Rewe_Veranl_01 = 1;
        Variablen.Vore_Veranl_01 = Comb_Veranl_01->currentText();
    }
    clearComputedFlags();
    MainWindow()->Aktualisieren();
    Variablen.Vore_Famstand_01 = Comb_FamStand_01->currentText();
}

void TabPerson::Comb_Veranl_01_Change()
{
    if (Variablen.Start == 1)
        return;
    // The stored number is the row plus one: "Grundtabelle", row 0, becomes 1 and "Splitting", row
    // 1, becomes 2.
    Variablen.Rewe_Veranl_01 = Comb_Veranl_01->currentIndex() + 1;
    // The spouse switch follows the tax table and not the marital status: "Grundtabelle" switches
    // it off here even when the client is married.
    MainWindow()->Ehepartner(Variablen.Rewe_Veranl_01 == 2);
    clearComputedFlags();
    MainWindow()->RecalcWork();
    Variablen.Vore_Veranl_01 = Comb_Veranl_01->currentText();
}

namespace {
// Contracts from 2012 on pay out at 62 at the earliest; the raised minimum stays until the
// tariff's limits are read anew.
Tarife::Endalter withLawMinimum(Tarife::Endalter limits, const QDate& start = Variablen.Rewe_VersBeg_01)
{
    // The law can raise the minimum but not lower it. With a tariff minimum of 60, a start in 2012
    // gives 62 and a start in 2011 leaves 60; a tariff minimum of 65 stays 65 in both cases. The
    // upper limit is not touched.
    if (contractYear(start) > 2011)
        limits.mindest = std::max(limits.mindest, 62);
    return limits;
}

// Returns the age to use together with the reason when it had to be moved; an empty message means
// that the age was accepted as it is. With limits 62 to 67, for example, 60 becomes 62, 70 becomes
// 67, and 62 and 67 themselves pass.
TabPerson::BoundedEndAge boundedEndAge(double age, Tarife::Endalter limits)
{
    if (age < limits.mindest) {
        const QString lowest = QStringLiteral("Das Endalter muss bei der Basisrente mindestens %1 Jahre betragen!");
        return {double(limits.mindest), lowest.arg(limits.mindest)};
    }
    if (age > limits.hoechst)
        return {double(limits.hoechst), QStringLiteral("Das Höchstendalter beträgt %1 Jahre!").arg(limits.hoechst)};
    return {age, {}};
}

QString chosenTariff() { return MainWindow()->tModelle->Comb_Tarif_01->currentText(); }

// The tariff's limits for the plan dates and the end age held, the law's lowest end age with them.
void readTariffLimits()
{
    // The tariff's own limits must be read first, because they replace the minimum held so far;
    // raising it to the law's minimum beforehand would be lost.
    MainWindow()->tModelle->readTariffLimits();
    Tarife::MindestEndalter = withLawMinimum({Tarife::MindestEndalter, Tarife::HöchstEndalter}).mindest;
}

// Gives 0 as long as there is no valid contract start, since an entry age cannot be counted
// without one.
int entryAgeFor(const QDate& birth, const QDate& start)
{
    return start.isValid() ? Globale_Funktionen::AgeAtStart(birth, start) : 0;
}

// The end-age limits of the tariff for a client born on `birth` with the contract from
// `start`, as an entry of the end age holds them, before the dates are taken.
Tarife::Endalter endAgeLimitsFor(const QDate& birth, const QDate& start)
{
    // The start is passed on to withLawMinimum as well, because the date being checked need not be
    // the one already stored in Variablen. The limits are returned and not written to the shared
    // ones here, so a date can be tried out before it is accepted.
    return withLawMinimum(Tarife::Endaltergrenzen(Variablen.Produktgeber, chosenTariff(), entryAgeFor(birth, start),
                                                  start.year(), {Tarife::MindestEndalter, Tarife::HöchstEndalter}),
                          start);
}

// Client's and spouse's birth date: a date out of range, no date at all, or one that leaves
// the plan without a contract year or past its years, is refused with one message and the
// date before stays. The client's date bounds the end age by the tariff's limits for the
// new entry age.
void checkBirthDate(DateEditfield* field, const QDate& date, const BirthDateRule& rule)
{
    // A field left with its text unchanged is not checked again. This also covers the text that
    // refuse puts back, since that is the remembered one.
    if (Variablen.Start == 1 || field->text() == Variablen.*rule.remembered)
        return;
    // Used for each kind of refusal below. The accepted date is put back before the message opens,
    // so the field no longer holds the refused text while the message is on screen.
    const auto refuse = [&](const QString& message) {
        field->ShowAccepted(Variablen.*rule.value, Variablen.*rule.remembered);
        field->SetFocusLater();
        platform::Messages::show(message);
    };
    // This test must precede the age calculation, which has no meaningful year to work with when
    // the date is invalid.
    if (!date.isValid())
        return refuse(QStringLiteral("Bitte geben Sie ein gültiges Datum ein!"));
    const int year = rule.againstContractStart ? contractYear() : platform::Clock::today().year();
    // Only the years count: a spouse born in December 2009 is 16 for a contract starting in
    // January 2025 and passes.
    const int age = year - date.year();
    if (age < rule.minAge || age > rule.maxAge)
        return refuse(QString::fromUtf8(rule.rangeMessage));

    TabPerson::EndAgeForDates dates;
    if (rule.spansThePlan) {
        // The new date is tried out against the stored contract start while nothing has been
        // written yet, so a refusal has nothing to undo apart from the field's text.
        dates = TabPerson::endAgeForDates(date, Variablen.Rewe_VersBeg_01);
        if (!dates.plan.fits())
            return refuse(dates.plan.problem());
    }
    // The date has to be stored before takeEndAge runs, because that reads the tariff limits for
    // the inputs as they stand, the entry age among them.
    Variablen.*rule.value = date;
    if (rule.spansThePlan)
        MainWindow()->tPerson->takeEndAge(dates);
    // Must come before the remembered text is renewed at the end; after that the two texts would
    // be equal and the results would still pass as current.
    if (rule.clearsFlags && field->text() != Variablen.*rule.remembered)
        clearComputedFlags();
    MainWindow()->RecalcWork();
    Variablen.*rule.remembered = field->text();
}
}  // namespace

// Works out what a pair of dates would mean for the plan without storing any of it. The caller
// looks at plan.fits() first and hands the result to takeEndAge only when the dates are accepted.
TabPerson::EndAgeForDates TabPerson::endAgeForDates(const QDate& birth, const QDate& start)
{
    // An end age of 0 is not pushed up to the minimum: it goes unbounded and without a message
    // into the plan period.
    BoundedEndAge endAge{double(Variablen.Rewe_Endalter_01), {}};
    if (Variablen.Rewe_Endalter_01 > 0)
        endAge = boundedEndAge(Variablen.Rewe_Endalter_01, endAgeLimitsFor(birth, start));
    // Without both dates there is no entry age to judge, and the text stays empty. An empty text
    // means that there is nothing to report.
    const QString refused = birth.isValid() && start.isValid()
                                ? Tarife::EintrittsalterMeldung(Variablen.Produktgeber, chosenTariff(),
                                                                entryAgeFor(birth, start))
                                : QString();
    // The plan period is measured with the bounded end age, not the one held before. If 60 is held
    // and the new dates demand 62, the plan is judged with 62.
    return {endAge, ZelvBASIS::planPeriod(birth, start, qint32(endAge.age)), refused};
}

// Carries out what endAgeForDates worked out, after the caller has stored the new date. A message
// about the entry age is only shown; it does not stop the date from being taken.
void TabPerson::takeEndAge(const EndAgeForDates& dates)
{
    const BoundedEndAge& endAge = dates.endAge;
    // An empty message means that the end age held still lies within the limits, so the field and
    // the stored values need no change.
    if (!endAge.message.isEmpty()) {
        {
            const StartGuard hold;  // taken over here, not by the end age's own handler
            boxe_Endalter_01->SetValue(endAge.age);
        }
        // Both the number and the text are stored here because the guard kept the field's own
        // handler from doing so. With the text remembered, a later event for the same value
        // returns at once.
        Variablen.Rewe_Endalter_01 = qint32(endAge.age);
        Variablen.Vore_Endalter_01 = boxe_Endalter_01->text();
    }
    // The entry-age message comes before the one on the end age; either may be empty and is then
    // skipped. The end age is already in place when they appear.
    for (const QString& message : {dates.entryAgeRefused, endAge.message})
        if (!message.isEmpty())
            platform::Messages::show(message);
    // With the end age in place, so the minimum contribution is that of the new term.
    readTariffLimits();
}

void TabPerson::boxe_Gebdat_01_Validate(const QDate& date, const QString&)
{ checkBirthDate(boxe_Gebdat_01, date, clientBirthDate); }

void TabPerson::boxe_GebdatG_01_Validate(const QDate& date, const QString&)
{ checkBirthDate(boxe_GebdatG_01, date, spouseBirthDate); }

// An entry passes through three stages: bounded by the tariff, tested against the plan's years,
// then stored. Only the second can refuse it; the first merely moves it to the nearest limit and
// says so.
void TabPerson::boxe_Endalter_01_ValueChanged(double value)
{
    // Compares texts and not numbers, so an entry that ends up showing the same text as before
    // causes no recalculation.
    if (Variablen.Start == 1 || boxe_Endalter_01->text() == Variablen.Vore_Endalter_01)
        return;
    // The shared minimum is raised before the entry is bounded, so a contract from 2012 on is held
    // to at least 62 even when the tariff itself allows less.
    Tarife::MindestEndalter = withLawMinimum({Tarife::MindestEndalter, Tarife::HöchstEndalter}).mindest;
    {
        const StartGuard hold;  // the resets below must not run this handler again
        // The tariff's bounds, then the plan's: an end age the tariff bounds still leave
        // without a contract year or past the plan's years is refused, the one before stays.
        const BoundedEndAge bounded = boundedEndAge(value, {Tarife::MindestEndalter, Tarife::HöchstEndalter});
        // Tests the age that would really be used: for an entry of 58 with a minimum of 62, the
        // plan is judged with 62. Testing the typed value could refuse an entry that the bounds
        // make valid.
        const ZelvBASIS::PlanPeriod plan =
            ZelvBASIS::planPeriod(Variablen.Rewe_Gebdat_01, Variablen.Rewe_VersBeg_01, qint32(bounded.age));
        // Nothing has been stored at this point, so restoring the text is enough. The early return
        // also ends the guard's scope, which releases Start.
        if (!plan.fits()) {
            boxe_Endalter_01->setText(Variablen.Vore_Endalter_01);
            platform::Messages::show(plan.problem());
            return;
        }
        if (bounded.age != value) {
            value = bounded.age;
            boxe_Endalter_01->SetValue(value);
            platform::Messages::show(bounded.message);
        }
        Variablen.Rewe_Endalter_01 = qint32(value);  // whole years: the field refuses a fraction
        // The term, and with it the minimum contribution, follows the end age.
        readTariffLimits();
        // Compared after the field has been corrected. If 62 was held and 58 is typed, the field
        // is back at 62 here, so the computed results remain valid and the flags stay.
        if (boxe_Endalter_01->text() != Variablen.Vore_Endalter_01)
            clearComputedFlags();
    }
    // Runs after the block has ended and the guard is released, so that the recalculation does not
    // work under the hold meant for the resets.
    MainWindow()->RecalcWork();
    Variablen.Vore_Endalter_01 = boxe_Endalter_01->text();
}

// Applies the table row of the chosen group, then empties the old results and computes income and
// models again. Unlike the spouse's handler it does not compare with the remembered group, so each
// run applies the row anew.
void TabPerson::Comb_BerufsGr_01_Change()
{
    if (Variablen.Start == 1)
        return;
    // Both values are cleared before the group is applied and before ZelvEK computes the income,
    // whether or not a row matches the chosen text.
    ZelvBASIS::FiktSV = 0;
    ZelvBASIS::FiktSVGes = 0;
    // The word class is required: a function of the same name hides the type, and without it the
    // compiler would take the name for that function.
    class MainWindow* mw = MainWindow();
    TabSteuer* st = Details_Gehalt()->tSteuer;
    TabEinkommen* ek = mw->tEinkommen;
    {
        const StartGuard hold(0);
        const QString group = Comb_BerufsGr_01->currentText();
        const auto g = std::find_if(std::begin(clientGroups), std::end(clientGroups),
                                    [&](const GroupConfig& c) { return chooses(c, group); });
        // There is no catch-all row for the client, so the end of the table has to be tested
        // before the row is used.
        if (g != std::end(clientGroups)) {
            const PersonTargets t = clientTargets();
            applyGroup(*g, t);
            // Comes after applyGroup, which leaves the contribution of an employee open. The first
            // argument selects the person, 1 for the client and 2 for the spouse.
            if (g->computePension)
                showPension(t, mw->yearlyPensionContribution(1, contractYear()));
            Variablen.Rewe_ZVE_01 = 0;
        }
        Variablen.Rewe_GRV_01 = ek->boxe_GRV_01->value();  // the amount as shown, in cents
        Variablen.Vore_SozPfl_01 = st->Comb_Sozpfl_01->currentIndex();
    }
    mw->Aktualisieren();
    clearComputedFlags();
    mw->Tarifergebnisse_löschen();
    // The boxes are emptied rather than set to 0, so that they do not show a sum while no result
    // exists for the new group.
    for (NumberEditField* f : {mw->tModelle->boxa_GBtrAufw_01, mw->tModelle->boxa_StFoerd_01, mw->tModelle->boxa_Nettaufw_01})
        f->setText(QString());
    // The income is computed first, then the display is refreshed, and the models come last. They
    // follow the income step here so that they work on the new group's figures.
    ZelvBASIS::ZelvEK();
    mw->Aktualisieren();
    ZelvBASIS::ZelvMorvik(QStringLiteral("alle"));
    Variablen.Vore_BerufsGr_01 = Comb_BerufsGr_01->currentText();
}

// Returns when the group equals the remembered one, so that a repeated choice does not overwrite
// the spouse's entries with the group's defaults.
void TabPerson::Comb_BerufsGG_01_Change()
{
    const QString group = Comb_BerufsGG_01->currentText();
    if (Variablen.Start == 1 || Util::GleicherText(group, Variablen.Vore_BerufsGG_01))
        return;
    class MainWindow* mw = MainWindow();
    TabSteuer* st = Details_Gehalt()->tSteuer;
    TabEinkommen* ek = mw->tEinkommen;
    {
        const StartGuard hold;
        // The search leaves out the last row. When nothing matches, find_if returns the end of its
        // range, which is exactly that last row, so the iterator can be used without a test. A new
        // group must therefore be inserted before the last row.
        const auto g = std::find_if(std::begin(spouseGroups), std::end(spouseGroups) - 1,
                                    [&](const GroupConfig& c) { return chooses(c, group); });
        const PersonTargets t = spouseTargets();
        applyGroup(*g, t);
        if (g->computePension)
            showPension(t, mw->yearlyPensionContribution(2, contractYear()));
        Variablen.Vore_SozPflG_01 = st->Comb_SozpflG_01->currentIndex();
        // Read back from the field so that the stored value agrees with the amount shown, and not
        // with the unrounded one that showPension stored before.
        Variablen.Rewe_GRVG_01 = ek->boxe_GRVG_01->value();
        // Called inside the guard, so list changes that the spouse switch makes on this tab do not
        // start their own handlers and recalculations.
        mw->Ehepartner(true);
        clearComputedFlags();
    }
    // One recalculation for all the writes above, started only after the guard has been released.
    mw->RecalcWork();
    Variablen.Vore_BerufsGG_01 = Comb_BerufsGG_01->currentText();
}

// Reads the saved offers completely into memory, closes the database and only then shows them in a
// modal window. The steps before the window opens each have their own way out, and after the close
// none of them leaves the connection open.
void TabPerson::Comm_Angebote_01_Action()
{
    // Assigning a new object destroys the one from an earlier opening, so each click starts with a
    // fresh database object.
    Globale_Funktionen::KundenDB = std::make_unique<platform::Database>();
    if (!clientdb::openKundenDatei(*Globale_Funktionen::KundenDB))
        return;
    const clientdb::OfferQuery offers = clientdb::queryOffers(*Globale_Funktionen::KundenDB);
    // The rows are in memory: the list holds no connection to kd.db, which would outlive the
    // program's hold of its data folder.
    Globale_Funktionen::KundenDB->close();
    // Checked after the close, so a failed query gives up the connection too. An error must be
    // told apart from an empty result before the count is looked at.
    if (!offers.ok) {
        clientdb::showDatabaseError(offers.error);
        return;
    }
    if (offers.found == 0) {
        platform::Messages::show(QStringLiteral("Zur Zeit sind keine gespeicherten Angebote vorhanden!"));
        return;
    }
    // As with the main window, class is needed because the function Angebote hides the type.
    // Before the double colon in Angebote::discard it is not needed, since that lookup ignores
    // functions.
    class Angebote* browser = Angebote();
    browser->showOffers(offers.rows);
    // Preselects the last offer: with five rows this is row 4. The count was found to be above 0
    // before, so a row is expected to be there.
    browser->selectRow(int(offers.rows.size()) - 1);
    Globale_Funktionen::PressTab();
    Globale_Funktionen::PressShiftTab();
    // Blocks until the browser is closed; only then may it be discarded, since the pointer is in
    // use until that moment. The next click builds the window anew.
    platform::Modal::run(browser);
    Angebote::discard();
}

void TabPerson::Comm_StandDat_01_Action() { MainWindow()->db->FrageStandardWerte(); }

// close() sends the main window a close event, which the window can still decline, so this button
// takes the same way out as the window's own close control.
void TabPerson::Comm_Beenden_01_Action() { MainWindow()->close(); }

// Tab indices count from 0, so this opens the second tab. The order of the tabs in the main window
// must match.
void TabPerson::Comm_Weiter_01_Action() { MainWindow()->TabPanel1->setCurrentIndex(1); }

void TabPerson::Comm_Test_01_Action()
{
    // The call returns only when the window has been closed, so discard does not take it away
    // while it is still open.
    platform::Modal::run(Window1());
    Window1::discard();  // closing ends the window: the next opening starts from the form
}
