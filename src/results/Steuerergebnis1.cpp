/*
 * Builds and shows a modal window that explains, step by step, how much more pension contribution
 * is deductible under one law version than under another. A static row table describes the
 * controls, and small constexpr helpers give rows of the same role the same look in three colour
 * schemes. The constructor builds and wires the controls, then gathers inputs from the calculation
 * state, the input tabs and the taxable-income window, has fillVorteilsberechnung work them out,
 * and writes the returned amounts and captions by control name. One shared instance exists at a
 * time; it is computed once when created and dropped after closing.
 */
#include "results/Steuerergebnis1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/XStaticText.h"
#include "input/TabEinkommen.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "results/Steuerergebnis.h"
#include "social/SozVers.h"
#include "state/PlanBasis.h"
#include "state/Variablen.h"
#include "tax/Einkommensteuer.h"
#include "tax/LawTables.h"
#include "tax/ZelvEK.h"

namespace {
// Empties itself when the window is destroyed, whoever destroys it, so the accessor can test it
// without meeting a stale pointer. The word class is needed because the accessor function of the
// same name hides the type.
QPointer<class Steuerergebnis1> instance;
// Hands over a function that destroys the current window at once, unlike the deferred deletion in
// showModally. Without an instance data() is null and the delete does nothing; after a real delete
// the QPointer is null and the next accessor call builds a new window.
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

using Form::Kind;
using Form::Row;
using namespace Form::Colour;

// How a row looks within its panel.
enum class Role {
    // Size 11, caption 20 high, field and unit 18 high, in the panel's ordinary colours; the field
    // is black on white.
    Plain,
    // Only label() reacts to this role. field() and euro() would draw it like Plain, which is why
    // the e) row pairs a Bold caption with a Plain field and unit.
    Bold,      // a plain row with a bold caption
    // The caption is bold like that of every role but Plain, while field and unit stay in normal
    // weight and ordinary colours.
    Sum,       // the contribution sum: 12 pt, 22 high
    Key,       // a), b), c), 1), 2): highlighted caption, field and unit
    // Differs from Key only in field() and euro(), where field and unit lose the bold weight; the
    // caption stays bold and all highlight colours apply.
    KeyLight,  // d) of the 2006 rule: highlighted, the field not bold
    Total,     // the panel's result: 13 pt, 22 high
};

// One colour scheme per rule panel. The constants below are filled by position, so a new or moved
// member means changing all three. The group must match the name of a Kind::Group row in formRows,
// because the helpers pass it on as the parent of each row they make; the table lists that group
// row ahead of its children. The key colours apply to the roles for which highlighted() is true,
// the others to the rest.
struct Panel {
    const char* group;
    QRgb label, keyLabel, keyFieldText, keyFieldBack, unitText, unitBack, keyUnitText, keyUnitBack;
};
// Read by position: white captions, yellow key captions, black on pale yellow for key fields, and
// a white unit on green whether the row is highlighted or not.
constexpr Panel Old{"AngGatte3", White, 0xFFFF00, Black, 0xFFFF80, White, Green, White, Green};
constexpr Panel Rule2006{"Variante2006", Green, 0x004080, Black, 0xDDEEFF, White, Green, White, Green};
// The one scheme in which the unit sign changes its text colour on highlighted rows, from black to
// the dark green of the key captions; its background stays Mint.
constexpr Panel Rule2013{"Variante2013", Black, 0x247311, 0x247311, 0xA8F89C, Black, Mint, 0x247311, Mint};

// Decides between the key colours and the ordinary ones for caption, field and unit alike, so the
// three parts of a row match as long as they are given the same role. Sum is left out: it is
// larger but not coloured.
constexpr bool highlighted(Role r) { return r == Role::Key || r == Role::KeyLight || r == Role::Total; }
// Tall rows are 22 high, which fills the whole 22-pixel step between most rows: the sum at 419
// ends at 441, exactly where the next row starts.
constexpr bool tall(Role r) { return r == Role::Sum || r == Role::Total; }
// Sum gives 12, Total 13, and the remaining roles, Key included, fall through to 11.
constexpr int sizeOf(Role r) { return r == Role::Sum ? 12 : r == Role::Total ? 13 : 11; }

// Makes the caption of a row. Bold is tested as "not Plain", so a role added later gets a bold
// caption unless this test is changed too.
constexpr Row label(const Panel& p, Role r, const char* name, int left, int top, int width, const char* text)
{
    // Designated initializers have to follow the order in which Row declares its members, and
    // members left out keep their defaults. The same holds for the other helpers and the table, so
    // reordering Row breaks them at compile time.
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = top, .width = width,
            .height = tall(r) ? 22 : 20, .text = text, .parent = p.group, .fontSize = sizeOf(r),
            .bold = r != Role::Plain, .textColor = highlighted(r) ? p.keyLabel : p.label};
}
// Makes the number field of a row. The name is more than a label: the constructor and Event_Open
// look the control up by it, so it must be unique and must match the name used by
// fillVorteilsberechnung. The tab value is the base of the panel plus an index, for example
// InRule2013 + 10 = 110.
constexpr Row field(const Panel& p, Role r, const char* name, int left, int top, int tab)
{
    // KeyLight counts as key here and takes the highlight colours, but the bold test below names
    // only Key and Total, so its digits stay in normal weight.
    const bool key = highlighted(r);
    // The background is set for ordinary fields too, as White, because the constructor later
    // copies row.background into each number field without checking whether a colour was given.
    return {.name = name, .kind = Kind::NumberField, .left = left, .top = top, .width = 76,
            .height = tall(r) ? 22 : 18, .parent = p.group, .fontSize = sizeOf(r),
            .bold = r == Role::Key || r == Role::Total, .textColor = key ? p.keyFieldText : Black,
            .background = key ? p.keyFieldBack : White, .align = 2, .maxLength = 200, .tabOrder = tab,
            .decimals = 2};
}
// Makes the unit sign next to a field. It takes the left edge of the field, not its own: with CF =
// 348 the field ends at 348 + 76 = 424 and the sign stands at 348 + 88 = 436, leaving a gap of 12.
// Passing the same column and top to field() and euro() keeps them aligned; a wider field would
// need a larger offset here.
constexpr Row euro(const Panel& p, Role r, const char* name, int fieldLeft, int top)
{
    // Must be given the role used for the field of the same row, otherwise sign and field differ
    // in size, height or colour.
    const bool key = highlighted(r);
    return {.name = name, .kind = Kind::TextLabel, .left = fieldLeft + 88, .top = top, .width = 18,
            .height = tall(r) ? 22 : 18, .text = "€", .parent = p.group, .fontSize = sizeOf(r),
            .bold = r == Role::Key || r == Role::Total, .textColor = key ? p.keyUnitText : p.unitText,
            .background = key ? p.keyUnitBack : p.unitBack, .align = 1};
}
// Serves for both directions: a width of 1 gives a vertical rule between the two columns, a height
// of 1 a horizontal one under a block. The line is drawn in the caption colour of the panel.
constexpr Row line(const Panel& p, const char* name, int left, int top, int width, int height)
{
    return {.name = name, .kind = Kind::Line, .left = left, .top = top, .width = width, .height = height,
            .parent = p.group, .textColor = p.label};
}
// Makes a "?" button. Without the last argument no background colour is requested; only the button
// of the old rule passes one. The constructor connects these buttons by member, so a further one
// also needs a binding and an entry in the connect loop.
constexpr Row help(const Panel& p, const char* name, int left, int top, int tab, QRgb back = Form::NoColor)
{
    return {.name = name, .kind = Kind::Button, .left = left, .top = top, .width = 40, .height = 25, .text = "?",
            .parent = p.group, .fontSize = 12, .textColor = Black, .background = back, .tabOrder = tab};
}
// Takes parent and colour directly instead of a Panel, because a heading need not use the caption
// colour: the old rule has white captions but a Mint heading.
constexpr Row heading(const char* name, int left, int top, const char* text, const char* parent, QRgb colour)
{
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = top, .width = 934, .height = 28,
            .text = text, .parent = parent, .fontSize = 16, .bold = true, .textColor = colour};
}

// Tab order: within the window Rectangle1 (0) with its heading and the two rule groups,
// AngGatte3 (1), then the result band; within each parent by the given index.
constexpr int InRule2013 = 100, InRule2006 = 200, InOld = 10000, Window = 10000;

// Column positions: labels, fields (the "€" 88 px right of its field).
constexpr int OL = 43, OF = 347, OR = 556, ORF = 833;      // old rule
// All positions in the table count from the corner of the window, not from the panel: a line at
// top 610 lies in a panel that starts at 314 and is only 306 high. Moving a panel therefore means
// moving its rows as well. The two rows below the contribution sum of this panel start at 41
// instead of SL.
constexpr int SL = 45, SF = 349, SR = 558, SRF = 835;      // 2006
// Little room is left between captions and fields: a right-hand caption runs from 548 over 283
// pixels to 831 and its field starts at 834, and the widest left-hand one ends at 44 + 302 = 346,
// just before 348. Longer captions need the columns moved.
constexpr int CL = 44, CF = 348, CR = 548, CRF = 834;      // current rule

// In creation order.
const Row formRows[] = {
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 18, .top = 313, .width = 968, .height = 307,
     .background = Mint, .tabOrder = 0},
    {.name = "Labt_EStGneu_01", .kind = Kind::StaticText, .left = 26, .top = 322, .width = 960, .height = 28,
     .text = "Abzugsmöglichkeit 2016 *)", .parent = "Rectangle1", .fontSize = 16, .bold = true,
     .textColor = Green},

    // The current rule.
    {.name = "Variante2013", .kind = Kind::Group, .left = 20, .top = 314, .width = 965, .height = 306,
     .parent = "Rectangle1", .fontSize = 16},
    line(Rule2013, "LineMBS10", 501, 324, 1, 296),
    label(Rule2013, Role::Plain, "Labt_Steuer_01115", CL, 353, 302, "Beiträge Gesetzl. Rentenvers. (GRV)/Versorgungswerk"),
    field(Rule2013, Role::Plain, "boxe_BtgGRV_01", CF, 353, InRule2013 + 1),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_01115", CF, 353),
    label(Rule2013, Role::Plain, "Labt_Steuer_011112", CL, 375, 243, "+ Beiträge Versorgungswerk"),
    field(Rule2013, Role::Plain, "boxe_BtgVW_01", CF, 375, InRule2013 + 3),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011112", CF, 375),
    label(Rule2013, Role::Plain, "Labt_Steuer_011113", CL, 397, 243, "+ Beiträge Basisrente"),
    field(Rule2013, Role::Plain, "boxe_BtgBasisR_01", CF, 397, InRule2013 + 7),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011113", CF, 397),
    label(Rule2013, Role::Sum, "Labt_Steuer_011121", CL, 419, 250, "d) = Beitragssumme"),
    field(Rule2013, Role::Sum, "boxe_BSumme_01", CF, 419, InRule2013 + 10),
    euro(Rule2013, Role::Sum, "Labn_KVPVBtrG_011121", CF, 419),
    label(Rule2013, Role::Plain, "Labt_Steuer_0111211", CL, 441, 250, "Höchstbetrag"),
    field(Rule2013, Role::Plain, "boxe_Hoechstbetrag_01", CF, 441, InRule2013 + 41),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_0111211", CF, 441),
    label(Rule2013, Role::Plain, "labv_BeamtGatte_01", CL, 463, 292, "Abzug wenn Beamter: Ehemann (19,9% vom Bruttolohn)"),
    field(Rule2013, Role::Plain, "boxe_BeamtGatte_01", CF, 463, InRule2013 + 12),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011131", CF, 463),
    label(Rule2013, Role::Plain, "labv_BeamtGattin_01", CL, 485, 292, "Abzug wenn Beamte: Ehefrau (19,9% vom Bruttolohn)"),
    field(Rule2013, Role::Plain, "boxe_BeamtGattin_01", CF, 485, InRule2013 + 16),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_0111111", CF, 485),
    label(Rule2013, Role::Bold, "Labt_Steuer_0111414", CL, 507, 243, "e) = Altersvorsorgehöchstbetrag"),
    field(Rule2013, Role::Plain, "boxe_AVHoechst_01", CF, 507, InRule2013 + 19),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_0111422", CF, 507),
    label(Rule2013, Role::Plain, "Labt_Steuer_01114141", CL, 530, 243, "Minimum aus d und e"),
    field(Rule2013, Role::Plain, "boxe_MinDE_01", CF, 530, InRule2013 + 44),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_01114221", CF, 530),
    label(Rule2013, Role::Plain, "Labv_Wertaktuell_01", CL, 552, 243, "davon 82% (Wert für das Jahr 2016)"),
    field(Rule2013, Role::Plain, "boxe_Wertaktuell_01", CF, 552, InRule2013 + 47),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011142211", CF, 552),
    label(Rule2013, Role::Plain, "Labt_Steuer_0111414112", CL, 575, 243, "Abzug Arbeitgeberanteil GRV"),
    field(Rule2013, Role::Plain, "Abzug_AGAnteil_01", CF, 575, InRule2013 + 51),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011142212", CF, 575),
    label(Rule2013, Role::Key, "Labt_Steuer_0111414111", CL, 597, 300, "1) Abzugsfähige Beiträge zur Altersvorsorge"),
    field(Rule2013, Role::Key, "boxe_AbzugAV_01", CF, 597, InRule2013 + 50),
    euro(Rule2013, Role::Key, "Labn_KVPVBtrG_0111422111", CF, 597),
    label(Rule2013, Role::Plain, "Labt_Steuer_01114123", CR, 353, 283, "Beiträge Gesetzl. Krankenversicherung (KV)"),
    field(Rule2013, Role::Plain, "boxe_BtgGKV_01", CRF, 353, InRule2013 + 21),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_01114113", CRF, 353),
    label(Rule2013, Role::Plain, "Labt_Steuer_01114112", CR, 375, 283, "- Abzug Krankengeldanspruch (4%)"),
    field(Rule2013, Role::Plain, "boxe_AbzugKGeld_01", CRF, 375, InRule2013 + 25),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_0111423", CRF, 375),
    label(Rule2013, Role::Plain, "Labt_Steuer_011141213", CR, 397, 283, "+ individuelle Zusatzbeiträge Krankenkasse"),
    field(Rule2013, Role::Plain, "boxe_ZusatzBtgKV_01", CRF, 397, InRule2013 + 27),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011141113", CRF, 397),
    label(Rule2013, Role::Plain, "Labt_Steuer_011141221", CR, 419, 283, "+ Beiträge gesetzl. Pflegeversicherung (PV)"),
    field(Rule2013, Role::Plain, "boxe_AnrechGPV_01", CRF, 419, InRule2013 + 35),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_011141121", CRF, 419),
    label(Rule2013, Role::Plain, "Labt_Steuer_011141111", CR, 441, 283, "+ anrechenbare Beiträge private KV/PV"),
    field(Rule2013, Role::Plain, "boxe_anrechKVP_01", CRF, 441, InRule2013 + 30),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_01114211", CRF, 441),
    label(Rule2013, Role::Plain, "Labt_Steuer_011141214", CR, 463, 283, "= Abzugsfähige Beiträge zur Basis KV/PV gesamt"),
    field(Rule2013, Role::Plain, "boxe_AnrechKVPVBasis_01", CRF, 463, InRule2013 + 31),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_0111411122", CRF, 463),
    label(Rule2013, Role::Plain, "Labt_Steuer_0111113", CR + 1, 485, 221, "+ Sonstige Vorsorgeaufwendungen"),
    field(Rule2013, Role::Plain, "boxe_SonstVors_01", CRF, 485, InRule2013 + 60),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_0111112", CRF, 485),
    label(Rule2013, Role::Plain, "Labt_Steuer_01114141111", CR, 507, 283, "= Weitere abzugsfähige Vorsorgeaufwendungen"),
    field(Rule2013, Role::Plain, "boxe_AnrechKVPVBtr_02", CRF, 507, InRule2013 + 57),
    euro(Rule2013, Role::Plain, "Labn_KVPVBtrG_01114221111", CRF, 507),
    label(Rule2013, Role::Key, "Labt_Steuer_0111414111112", CR, 530, 283, "2) minimiert auf Versicherungshöchstbetrag *)"),
    field(Rule2013, Role::Key, "boxe_VershochBet_01", CRF, 530, InRule2013 + 64),
    euro(Rule2013, Role::Key, "Labn_KVPVBtrG_0111422111122", CRF, 530),
    line(Rule2013, "LineMBS8", 545, 556, 395, 1),
    label(Rule2013, Role::Total, "Labt_Steuer_01114132", CR, 575, 283, "Abzugsmöglichkeit 2016 (1+2) *)"),
    field(Rule2013, Role::Total, "boxe_Abzug2011_01", CRF, 575, InRule2013 + 67),
    euro(Rule2013, Role::Total, "Labn_KVPVBtrG_01114111212", CRF, 575),
    line(Rule2013, "LineMBS9", 545, 605, 395, 1),
    line(Rule2013, "LineMBS6", 545, 610, 395, 1),
    help(Rule2013, "Comm_SonsVorsAuf_02", 776, 482, InRule2013 + 70),

    // The 2006 rule, hidden until chosen.
    {.name = "Variante2006", .kind = Kind::Group, .left = 20, .top = 314, .width = 965, .height = 307,
     .parent = "Rectangle1", .fontSize = 10, .hidden = true},
    heading("Labt_Steuer_011222", 28, 320, "Steuer 2006", "Variante2006", Green),
    line(Rule2006, "LineMBS13", 502, 320, 1, 258),
    label(Rule2006, Role::Plain, "Labt_Steuer_01124", SL, 353, 243, "Arbeitnehmerbeitrag GRV/Versorgungswerk"),
    field(Rule2006, Role::Plain, "boxe_ANGRV6_01", SF, 353, InRule2006 + 2),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_01117", SF, 353),
    label(Rule2006, Role::Plain, "Labt_Steuer_011142", SL, 374, 243, "Arbeitnehmerbeiträge Arbeitslosenvers."),
    field(Rule2006, Role::Plain, "boxe_ANAV6_01", SF, 374, InRule2006 + 4),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_011143", SF, 374),
    label(Rule2006, Role::Plain, "Labt_Steuer_0111114", SL, 396, 243, "Gesetzl. Krankenvers.-Beiträge"),
    field(Rule2006, Role::Plain, "boxe_GKVBtr6_01", SF, 396, InRule2006 + 8),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_0111113", SF, 396),
    label(Rule2006, Role::Plain, "Labt_Steuer_0111212", SL, 418, 250, "Private Krankenvers./Pflegevers.-beiträge"),
    field(Rule2006, Role::Plain, "boxe_KVPrivat6_01", SF, 418, InRule2006 + 11),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_0111212", SF, 418),
    label(Rule2006, Role::Plain, "Labt_Steuer_011131", SL, 440, 243, "Beiträge Pflegeversicherung"),
    field(Rule2006, Role::Plain, "boxe_PVBtr6_01", SF, 440, InRule2006 + 13),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_011132", SF, 440),
    label(Rule2006, Role::Plain, "Labt_Steuer_0111111", SL, 462, 190, "Sonstige Vorsorgeaufwendungen"),
    field(Rule2006, Role::Plain, "boxe_SonsVorsorge6_01", SF, 462, InRule2006 + 17),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_0111114", SF, 462),
    line(Rule2006, "LineMBS12", 45, 490, 410, 1),
    label(Rule2006, Role::Sum, "Labt_Steuer_0111415", SL, 497, 243, "Beitragssumme"),
    field(Rule2006, Role::Sum, "boxe_SumVersBtg6_01", SF, 497, InRule2006 + 52),
    euro(Rule2006, Role::Sum, "Labn_KVPVBtrG_0111424", SF, 497),
    label(Rule2006, Role::Plain, "Labt_Steuer_01114142", 41, 528, 243, "Vorwegabzug"),
    field(Rule2006, Role::Plain, "boxe_Vorwegabzug6_01", SF, 528, InRule2006 + 19),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_01114114", SF, 528),
    label(Rule2006, Role::Plain, "Labt_Steuer_011141112", 41, 550, 243, "Kürzung für Arbeitnehmer 16% Bruttolohn"),
    field(Rule2006, Role::Plain, "boxe_KuerzAN6_01", SF, 550, InRule2006 + 23),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_01114222", SF, 550),
    label(Rule2006, Role::Key, "Labt_Steuer_011141222", SR, 353, 243, "a) Gültiger Vorwegabzug"),
    field(Rule2006, Role::Key, "boxe_GueltVorweg6_01", SRF, 353, InRule2006 + 25),
    euro(Rule2006, Role::Key, "Labn_KVPVBtrG_011141122", SRF, 353),
    label(Rule2006, Role::Plain, "Labt_Steuer_011141223", SR, 375, 243, "Restliche Versicherungsbeiträge"),
    field(Rule2006, Role::Plain, "boxe_RestVersbtr6_01", SRF, 375, InRule2006 + 33),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_011141123", SRF, 375),
    label(Rule2006, Role::Key, "Labt_Steuer_011141113", SR, 397, 243, "b) Grundhöchstbetrag"),
    field(Rule2006, Role::Key, "boxe_Grundhoechst6_01", SRF, 397, InRule2006 + 28),
    euro(Rule2006, Role::Key, "Labn_KVPVBtrG_01114212", SRF, 397),
    label(Rule2006, Role::Plain, "Labt_Steuer_011141215", SR, 419, 243, "Rest Versicherungsbeiträge"),
    field(Rule2006, Role::Plain, "boxe_RestVersBtg6_01", SRF, 419, InRule2006 + 29),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_0111411123", SRF, 419),
    label(Rule2006, Role::Plain, "Labt_Steuer_0111412111", SR, 441, 243, "50% der restlichen Vers.-Beiträge"),
    field(Rule2006, Role::Plain, "boxe_HalbVersRest6_01", SRF, 441, InRule2006 + 38),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_0111411111", SRF, 441),
    label(Rule2006, Role::Key, "Labt_Steuer_0111412121", SR, 463, 229, "c) Hälftiger Höchstbetrag"),
    field(Rule2006, Role::Key, "boxe_Haelfthöchst6_01", SRF, 463, InRule2006 + 41),
    euro(Rule2006, Role::Key, "Labn_KVPVBtrG_01114111213", SRF, 463),
    label(Rule2006, Role::Plain, "Labt_Steuer_011221", SR, 490, 243, "Beiträge Basisrente"),
    field(Rule2006, Role::Plain, "boxe_ANBasis6_01", SRF, 490, InRule2006 + 62),
    euro(Rule2006, Role::Plain, "Labn_KVPVBtrG_011161", SRF, 490),
    label(Rule2006, Role::KeyLight, "Labt_Steuer_0112211", SR, 512, 243, "d) Absetzbar Basisrente"),
    field(Rule2006, Role::KeyLight, "boxe_AbBasis6_01", SRF, 512, InRule2006 + 59),
    euro(Rule2006, Role::KeyLight, "Labn_KVPVBtrG_0111611", SRF, 512),
    line(Rule2006, "LineMBS11", 555, 538, 395, 1),
    label(Rule2006, Role::Total, "Labt_Steuer_01114131", SR, 550, 263, "Abzugsmöglichkeit 2006 (a+b+c+d)"),
    field(Rule2006, Role::Total, "boxe_Abzug2006_01", SRF, 550, InRule2006 + 56),
    euro(Rule2006, Role::Total, "Labn_KVPVBtrG_01114111211", SRF, 550),
    line(Rule2006, "LineMBS15", 555, 578, 395, 1),
    line(Rule2006, "LineMBS14", 555, 582, 395, 1),
    help(Rule2006, "Comm_SonsVorsAuf_011", 242, 459, InRule2006 + 1),

    // The old rule.
    {.name = "AngGatte3", .kind = Kind::Group, .left = 18, .top = 41, .width = 968, .height = 264, .fontSize = 10,
     .tabOrder = Window},
    heading("Labt_Steuer_0112", 26, 47, "Steuer 2004 (alte Regelung)", "AngGatte3", Mint),
    line(Old, "LineMBS5", 500, 47, 1, 258),
    label(Old, Role::Plain, "Labt_Steuer_011", OL, 80, 243, "Arbeitnehmerbeitrag GRV/Versorgungswerk"),
    field(Old, Role::Plain, "boxe_ANGRV_01", OF, 80, InOld + 2),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_011", OF, 80),
    label(Old, Role::Plain, "Labt_Steuer_01122", OL, 102, 243, "Beiträge Basisrente"),
    field(Old, Role::Plain, "boxe_ANBasis_01", OF, 102, InOld + 55),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_01116", OF, 102),
    label(Old, Role::Plain, "Labt_Steuer_0111", OL, 124, 243, "Arbeitnehmerbeiträge Arbeitslosenvers."),
    field(Old, Role::Plain, "boxe_ANAV_01", OF, 124, InOld + 4),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_0111", OF, 124),
    label(Old, Role::Plain, "Labt_Steuer_01111", OL, 146, 243, "Gesetzl. Krankenvers.-Beiträge"),
    field(Old, Role::Plain, "boxe_GKVBtr_01", OF, 146, InOld + 8),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_01111", OF, 146),
    label(Old, Role::Plain, "Labt_Steuer_01112", OL, 168, 250, "Private Krankenvers./Pflegevers.-beiträge"),
    field(Old, Role::Plain, "boxe_KVPrivat_01", OF, 168, InOld + 11),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_01112", OF, 168),
    label(Old, Role::Plain, "Labt_Steuer_01113", OL, 190, 243, "Beiträge Pflegeversicherung"),
    field(Old, Role::Plain, "boxe_PVBtr_01", OF, 190, InOld + 13),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_01113", OF, 190),
    label(Old, Role::Plain, "Labt_Steuer_011111", OL, 212, 190, "Sonstige Vorsorgeaufwendungen"),
    field(Old, Role::Plain, "boxe_SonsVorsorge_01", OF, 212, InOld + 17),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_011111", OF, 212),
    line(Old, "LineMBS4", 43, 240, 410, 1),
    label(Old, Role::Sum, "Labt_Steuer_01114", OL, 247, 243, "Beitragssumme"),
    field(Old, Role::Sum, "boxe_SumVersBtg_01", OF, 247, InOld + 62),
    euro(Old, Role::Sum, "Labn_KVPVBtrG_01114", OF, 247),
    label(Old, Role::Plain, "Labt_Steuer_011141", OR, 80, 243, "Vorwegabzug"),
    field(Old, Role::Plain, "boxe_Vorwegabzug_01", ORF, 80, InOld + 22),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_011141", ORF, 80),
    label(Old, Role::Plain, "Labt_Steuer_0111411", OR, 102, 243, "Kürzung für Arbeitnehmer 16% Bruttolohn"),
    field(Old, Role::Plain, "boxe_KuerzAN_01", ORF, 102, InOld + 26),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_011142", ORF, 102),
    label(Old, Role::Key, "Labt_Steuer_0111412", OR, 124, 243, "a) Gültiger Vorwegabzug"),
    field(Old, Role::Key, "boxe_GueltVorweg_01", ORF, 124, InOld + 28),
    euro(Old, Role::Key, "Labn_KVPVBtrG_0111411", ORF, 124),
    label(Old, Role::Plain, "Labt_Steuer_01114122", OR, 146, 243, "Restliche Versicherungsbeiträge"),
    field(Old, Role::Plain, "boxe_RestBersbtr_01", ORF, 146, InOld + 36),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_01114112", ORF, 146),
    label(Old, Role::Key, "Labt_Steuer_01114111", OR, 168, 243, "b) Grundhöchstbetrag"),
    field(Old, Role::Key, "boxe_Grundhoechst_01", ORF, 168, InOld + 31),
    euro(Old, Role::Key, "Labn_KVPVBtrG_0111421", ORF, 168),
    label(Old, Role::Plain, "Labt_Steuer_01114121", OR, 190, 243, "Rest Versicherungsbeiträge"),
    field(Old, Role::Plain, "boxe_RestVersBtg_01", ORF, 190, InOld + 32),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_01114111", ORF, 190),
    label(Old, Role::Plain, "Labt_Steuer_011141211", OR, 212, 243, "50% der restlichen Vers.-Beiträge"),
    field(Old, Role::Plain, "boxe_HalbVersRest_01", ORF, 212, InOld + 41),
    euro(Old, Role::Plain, "Labn_KVPVBtrG_011141111", ORF, 212),
    label(Old, Role::Key, "Labt_Steuer_011141212", OR, 234, 229, "c) Hälftiger Höchstbetrag"),
    field(Old, Role::Key, "boxe_Haelfthöchst_01", ORF, 234, InOld + 44),
    euro(Old, Role::Key, "Labn_KVPVBtrG_011141112", ORF, 234),
    line(Old, "LineMBS2", 553, 257, 395, 1),
    label(Old, Role::Total, "Labt_Steuer_0111413", OR, 264, 263, "Abzugsmöglichkeit 2004 (a+b+c)"),
    field(Old, Role::Total, "boxe_Abzug2004_01", ORF, 264, InOld + 66),
    euro(Old, Role::Total, "Labn_KVPVBtrG_0111411121", ORF, 264),
    line(Old, "LineMBS1", 553, 291, 395, 1),
    line(Old, "LineMBS3", 553, 295, 395, 1),
    help(Old, "Comm_SonsVorsAuf_01", 240, 209, InOld + 1, 0xE5E5E5),

    // Title and result band.
    {.name = "Labt_Steuer_01", .kind = Kind::StaticText, .left = 20, .top = 7, .width = 991, .height = 28,
     .text = "Erläuterung des Vorteils der verbesserten Absetzbarkeit der Rentenbeiträge (nach AltEinkG)",
     .fontSize = 20, .bold = true, .textColor = Mint},
    {.name = "Labt_Steuer_02", .kind = Kind::StaticText, .left = 18, .top = 626, .width = 694, .height = 22,
     .text = "Abzugsmöglichkeit 2016 - Abzugsmöglichkeit 2004 => Vorteil Absetzbarkeit Rentenbeiträge =",
     .fontSize = 15, .bold = true, .textColor = Mint},
    {.name = "boxe_Guenstiger_01", .kind = Kind::NumberField, .left = 724, .top = 626, .width = 76, .height = 22,
     .fontSize = 14, .bold = true, .textColor = White, .background = Green, .align = 2, .maxLength = 200,
     .tabOrder = 11 * Window, .decimals = 2},
    {.name = "Labn_KVPVBtrG_011141112121", .kind = Kind::TextLabel, .left = 812, .top = 626, .width = 18,
     .height = 22, .text = "€", .fontSize = 14, .bold = true, .textColor = White, .background = Green, .align = 1},
    {.name = "Labt_Steuer_0111413211", .kind = Kind::StaticText, .left = 18, .top = 654, .width = 694, .height = 22,
     .text = "Steuerersparnis hieraus = Vorteil Absetzbarkeit Rentenbeiträge * Spitzensteuersatz =", .fontSize = 15,
     .bold = true, .textColor = Mint},
    {.name = "boxe_Steuererspar_01", .kind = Kind::NumberField, .left = 724, .top = 654, .width = 76, .height = 22,
     .fontSize = 14, .bold = true, .textColor = White, .background = Green, .align = 2, .maxLength = 200,
     .tabOrder = 10 * Window, .decimals = 2},
    {.name = "Labn_KVPVBtrG_0111411121211", .kind = Kind::TextLabel, .left = 812, .top = 654, .width = 18,
     .height = 22, .text = "€", .fontSize = 14, .bold = true, .textColor = White, .background = Green, .align = 1},
    {.name = "Labt_Steuer_01123", .kind = Kind::StaticText, .left = 17, .top = 694, .width = 865, .height = 18,
     .text = "*) Ohne Berücksichtigung der verbesserten Absetzbarkeit der Krankenversicherung nach dem "
             "Bürgerentlastungsgesetz Krankenversicherung",
     .fontSize = 11, .textColor = White},
    {.name = "Comm_Zurück_03", .kind = Kind::Button, .left = 894, .top = 680, .width = 110, .height = 32,
     .text = "Zurück", .textColor = Black, .background = Mint, .tabOrder = 14 * Window},
};
}  // namespace

// The order of the steps matters: the controls are created, then the members are bound to them,
// then looks and signals are set through those members, and the values come last. A window from
// this constructor is therefore already filled before anybody shows it.
Steuerergebnis1::Steuerergebnis1(QWidget* parent) : QDialog(parent)
{
    dressTaxResultWindow(this, QStringLiteral("Steuerergebnis1"));

    // Creates the widgets from the table and registers them in controls, which the later lookups
    // by name rely on.
    Form::build(this, formRows, controls);
    // The members listed here are used without a null check by the loops below and by Event_Open,
    // so each binding has to come before its first use and its name must have a row in the table.
    ZELV_BIND(Rectangle1);
    ZELV_BIND(AngGatte3);
    ZELV_BIND(Variante2013);
    ZELV_BIND(Variante2006);
    ZELV_BIND(Labt_EStGneu_01);
    ZELV_BIND(Labt_Steuer_02);
    ZELV_BIND(labv_BeamtGatte_01);
    ZELV_BIND(labv_BeamtGattin_01);
    ZELV_BIND(Labv_Wertaktuell_01);
    ZELV_BIND(Comm_SonsVorsAuf_01);
    ZELV_BIND(Comm_SonsVorsAuf_011);
    ZELV_BIND(Comm_SonsVorsAuf_02);
    ZELV_BIND(Comm_Zurück_03);

    // The groups are frames without a caption; the fields' colours stay after the focus left.
    for (QGroupBox* g : {AngGatte3, Variante2013, Variante2006})
        g->setFlat(true);
    // Goes through the table again rather than a separate list, so a number field added to
    // formRows is covered without further work.
    for (const Row& row : formRows)
        if (row.kind == Kind::NumberField) {
            // Some names contain umlauts, such as boxe_Haelfthöchst_01. Decoding them as UTF-8
            // keeps the ö one character; read as Latin-1 it would become two and the lookup would
            // miss.
            auto* f = controls.find<NumberEditField>(QString::fromUtf8(row.name));
            // The table colours have no alpha part, for example 0xFFFF80. The QColor constructor
            // for a QRgb ignores alpha and makes the colour opaque, so they can be passed as they
            // are.
            f->setBackgroundColor(QColor(row.background));
            f->setMaxLength(row.maxLength);
        }

    // All three buttons open the same help. The lambda captures nothing, but naming this as
    // context ends the connection together with the window.
    for (QPushButton* b : {Comm_SonsVorsAuf_01, Comm_SonsVorsAuf_011, Comm_SonsVorsAuf_02})
        connect(b, &QPushButton::clicked, this, [] { MainWindow()->Hilfe_SonstigeVorsAuf(); });
    connect(Comm_Zurück_03, &QPushButton::clicked, this, [this] { Comm_Zurück_03_Action(); });

    // Needs the registered controls and the bound panels, hence its place at the end. While the
    // constructor runs, the shared instance pointer is still unset, because the accessor assigns
    // it only after new returns. Nothing called from here may go through the accessor, or a second
    // window would be built inside the first.
    Event_Open();
}

// Collects everything the calculation needs into one plain struct, so that fillVorteilsberechnung
// gets values and texts instead of reaching into windows or global state itself. Nothing is
// computed here beyond a few lookups by year. The tabs and the taxable-income window must exist
// when this runs, since their controls are read without a check.
VorteilsberechnungInputs Steuerergebnis1::readInputs()
{
    // A reference, so the values are those of the moment of reading; the window does not follow
    // later changes of the state.
    const VariablenState& v = Variablen;
    class MainWindow* mw = MainWindow();
    // Read once and reused for the shares, the pension rate and the comparison flag, so that they
    // all refer to the same year.
    const int year = ZelvBASIS::AktuellesJahr();
    VorteilsberechnungInputs in;
    in.H_GRVBTG_AN = v.H_GRVBTG_AN;
    in.H_GRVBTG_AG = v.H_GRVBTG_AG;
    in.H_AVAN = v.H_AVAN;
    in.H_KVBTG = v.H_KVBTG;
    in.H_PVBTG = v.H_PVBTG;
    in.H_Vorweg = v.H_Vorweg;
    in.H_AVG1 = v.H_AVG1;
    in.tempBasis = v.tempBasis;
    in.VWerk = v.Rewe_VWerk_01;
    in.VWerkG = v.Rewe_VWerkG_01;
    in.BasisBtg = v.Rewe_BasisBtg_01;
    in.BasisBtgG = v.Rewe_BasisBtgG_01;
    in.KVPVBtrG = v.Rewe_KVPVBtrG_01;
    in.KVPVBasis = v.Rewe_KVPVBasis_01;
    in.SonsVors = v.Rewe_SonsVors_01;
    in.JBrutto = v.Rewe_JBrutto_01;
    in.JBruttoG = v.Rewe_JBruttoG_01;
    in.Veranl = v.Rewe_Veranl_01;
    in.StandBer = v.Rewe_StandBer_01;
    in.year = year;
    in.GrundHoechst2004O = ZelvBASIS::GrundHoechst2004O;
    in.Haelftig2004O = ZelvBASIS::Haelftig2004O;
    in.VorwegAbzug2004 = ZelvBASIS::VorwegAbzug2004;
    in.GrundHoechst2006 = ZelvBASIS::GrundHoechst2006;
    in.Haelftig2006 = ZelvBASIS::Haelftig2006;
    in.Maxsumme = ZelvBASIS::Maxsumme;
    in.AGAnteil2010 = ZelvBASIS::AGAnteil2010;
    in.AnsetzProzent = ZelvBASIS::AnsetzProzent;
    in.SpitzSteuerSatz = ZelvBASIS::SpitzSteuerSatz;
    // An unset contract start takes the one current-year rule, never a crash.
    in.shareOfCurrentYear = ZelvBASIS::AbzugProVors(year);
    // Differs from the share above only in the year: here it is taken from the text of the
    // contract start field, with the current year passed as fallback. If the field holds no start,
    // both calls use the same year and the two shares are equal.
    in.shareOfEnteredYear = ZelvBASIS::AbzugProVors(yearOfContractText(mw->tModelle->boxe_VersBeg_01->text(), year));
    in.pensionRate = SozVers::GetSV(year, 1).Rentenversicherung_Beitragsatz;
    in.basisChoice = Variablen.Rewe_bestRRVers_01;
    // The group goes in as the displayed text, not as an index. Rewording an entry of the combo
    // box therefore changes what the calculation receives, and a box without a selection delivers
    // an empty string.
    in.clientGroup = mw->tPerson->Comb_BerufsGr_01->currentText();
    in.spouseGroup = mw->tPerson->Comb_BerufsGG_01->currentText();
    // The two totals come from the labels of the taxable-income window, not from the state, so
    // they are as current as the last Update() there. Run that first if the calculation has
    // changed, or the amounts here would mix two calculations.
    class Steuerergebnis* totals = Steuerergebnis();
    // Handed on as formatted text; turning it into a number, where needed, is left to the
    // receiver. A change to how that window formats its totals therefore reaches this calculation.
    in.shownTotal2004 = totals->boxa_2004Ges_01->text();
    in.shownTotal2005 = totals->boxa_2005Ges_01->text();
    in.oldLawCompared = ZelvBASIS::AltesRechtImVergleich(year);
    return in;
}

// Fills the window in one pass: read, calculate, write, then choose the panel. The constructor
// calls it once, and the accessor does not repeat it for an existing window.
void Steuerergebnis1::Event_Open()
{
    // The complete result exists before the first control is touched and is const, so the order in
    // which the controls are written cannot influence any value.
    const VorteilsberechnungFill fill = fillVorteilsberechnung(readInputs());
    // Each name must belong to a NumberEditField of the table, since the result of the lookup is
    // used unchecked. Fields that are not in the list keep what they had after building.
    for (const auto& [name, value] : fill.amounts)
        controls.find<NumberEditField>(name)->SetValue(value);
    // Replaces captions that depend on the case; for captions not named here the text from the
    // table stays. The names must belong to XStaticText controls.
    for (const auto& [name, text] : fill.captions)
        controls.find<XStaticText>(name)->setText(text);
    // Both rule panels lie on the same spot at 20, 314, so exactly one may be visible. The flag
    // settles it whatever the table says about hidden. The window is not on screen yet when this
    // first runs; Qt keeps the setting and shows the chosen panel along with the window.
    Variante2013->setVisible(fill.currentRule);
    // With currentRule false this panel appears and brings its own heading. The heading of the
    // other panel is a child of Rectangle1, not of the hidden group, so it would stay visible and
    // overlap if it were not switched separately below.
    Variante2006->setVisible(!fill.currentRule);
    // The current rule's heading stands where the 2006 panel has its own.
    Labt_EStGneu_01->setVisible(fill.currentRule);
}

// Only ends the dialog; the Escape key takes the same path in QDialog. Releasing the object is
// left to showModally.
void Steuerergebnis1::Comm_Zurück_03_Action() { reject(); }

// Shows the shared window and disposes of it afterwards. An instance that already exists is shown
// with the values from its creation, so the accessor should not be called long before this.
void Steuerergebnis1::showModally()
{
    // The leading :: selects the accessor function; inside the class the bare name would mean the
    // class itself and create a temporary.
    class Steuerergebnis1* w = ::Steuerergebnis1();
    platform::Modal::run(w);
    // Closed is done with: the next opening computes afresh.
    if (instance == w)
        instance.clear();
    // The deletion waits for the event loop, so events still pending for the dialog can finish.
    // Until then the QPointer would keep pointing to the closed window, which is why it is cleared
    // by hand first; a call to the accessor in between then gets a new window instead of the dying
    // one.
    w->deleteLater();
}

// Returns the shared window and creates it on first use, which runs the whole calculation in the
// constructor. The caller does not own the result and should not keep the pointer beyond closing.
class Steuerergebnis1* Steuerergebnis1()
{
    // True before the first use, after showModally has cleared the pointer, and after the reset
    // function has deleted the window.
    if (!instance)
        instance = new class Steuerergebnis1;
    return instance;
}
