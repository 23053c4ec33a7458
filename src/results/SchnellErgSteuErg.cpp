/*
 * Lays out and fills a tax page that sets the deduction under three law versions side by side and
 * leads down to the taxable income. One static table gives the page's own controls their geometry
 * and starting texts; a second list gives the order, frame controls included. On an update a
 * reader copies the global state into one struct, the fill turns that struct into texts and
 * visibilities, and only then is the result applied to the controls. The tax figures come ready
 * from the global state and are here formatted, summed and rounded. Controls are addressed by name
 * strings, so a renamed control must be changed in both tables and in the fill.
 */
#include "results/SchnellErgSteuErg.h"

#include <iterator>

#include "results/PageArrangement.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Guenstiger.h"

namespace {
using Form::Kind;
using Form::Row;
using namespace Form::Colour;

// A label of the page; every label is an XStaticText so the PDF draws it.
constexpr Row label(const char* name, int left, int top, int width, int height, const char* text, int size,
                    bool bold = false, int align = 0, QRgb colour = Black)
{
    // The designated initializers must follow the declaration order of Row's members, and members
    // left out, such as background and hidden, take their defaults. Rows that need one of those
    // are written out in the table instead of going through this helper.
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = top, .width = width, .height = height,
            .text = text, .fontSize = size, .bold = bold, .textColor = colour, .align = align};
}
// An amount cell, right-aligned, and its "€" unit.
constexpr Row amount(const char* name, int left, int top, int width, int size, bool bold = false, int height = 12)
{
    // The text "0,00" only holds the place until a fill writes a formatted value. Alignment 2 is
    // right-aligned, so the figures of a column line up at left + width.
    return label(name, left, top, width, height, "0,00", size, bold, 2);
}
// The unit is a control of its own, so hiding an amount means hiding its unit as well. It can
// start right where the amount ends: boxa_Haelftig_01 covers 211 to 303 and its unit sits at 303.
constexpr Row euro(const char* name, int left, int top, int size, bool bold = false, int height = 12,
                   QRgb colour = Black)
{
    return label(name, left, top, 11, height, "€", size, bold, 2, colour);
}
// A caption of the comparison panel.
constexpr Row panel(const char* name, int left, int top, int width, const char* text, bool bold = false)
{
    // Height 12 and size 10 match the panel's amount cells, so a caption and a figure with the
    // same top share one line, as Labv_JzvErtr_02 and boxa_Haelftig_01 do at 305.
    return label(name, left, top, width, 12, text, 10, bold);
}

// The page's own controls in creation order; the frame's controls are built by the frame
// and placed below.
// clang-format off
const Row rows[] = {
    label("Laba_Vorbeh_04", 20, 712, 504, 18, "", 9),
    label("Laba_Endalter_01", 41, 486, 498, 27, "", 9),
    label("Laba_HinwMaxBtg_01", 20, 668, 504, 38, "", 11),
    label("Labv_mtlSparR_02122", 20, 640, 184, 19, "Zu versteuerndes Einkommen", 11, true),
    label("Laba_MindestRegel_01", 41, 518, 498, 14, "Unter Berücksichtigung Mindestregelung § 10 Abs. 4a Satz 2 EStG aus EStG 2006.", 9),
    label("Labv_JzvErtr_021", 20, 107, 170, 12, "Gesamtes jährl. Bruttoeinkommen", 11),
    euro("boxa_SpaRatFL_0211123231", 519, 107, 11),
    amount("boxa_GesEK_01", 440, 107, 74, 11),
    euro("boxa_SpaRatFL_02111232311", 519, 140, 11),
    amount("boxa_SonstEK_01", 440, 140, 74, 11),
    label("Labv_JzvErtr_0211", 20, 137, 170, 19, "+ Sonstige Einkünfte", 11),
    {.name = "Laba_VorsAuf_01", .kind = Kind::StaticText, .left = 20, .top = 120, .width = 270, .height = 12, .text = "(11.640 EUR Vorsorgeaufwendungen)", .fontSize = 10, .textColor = Black, .hidden = true},
    label("Labv_JzvErtr_02112", 20, 160, 170, 19, "- Werbungskosten", 11),
    amount("boxa_PauschWerb_01", 440, 164, 74, 11),
    euro("boxa_SpaRatFL_021112323111", 519, 164, 11),
    label("Labv_JzvErtr_021121", 20, 184, 196, 15, "- Vorsorgeaufwendungen", 12, true, 0, Green),
    label("Labv_mtlSparR_0213113", 20, 549, 360, 19, "Günstigste Regelung zu Vorsorgeaufwendungen", 11, true, 0, Green),
    amount("boxa_ZVE_01", 361, 640, 150, 11, true),
    euro("boxa_SpaRatFL_0211123112", 513, 640, 11, true),
    euro("boxa_SpaRatFL_0211123231111", 513, 591, 11),
    amount("boxa_SonderPausch_01", 437, 591, 74, 11),
    label("Labv_JzvErtr_021123", 20, 591, 170, 16, "- Sonderausgabenpauschale", 11),
    label("Labv_JzvErtr_0211231", 20, 486, 14, 12, "*)", 10),
    label("Labv_JzvErtr_02112311", 20, 518, 14, 12, "**)", 10),
    label("boxa_GuenstVA_01", 466, 547, 50, 24, "0,00", 11, true, 0, Green),
    euro("boxa_SpaRatFL_02111232311111", 515, 549, 11, true, 19, Green),
    label("Laba_Vorteilzu2004_01", 20, 568, 498, 12, "", 10),
    {.name = "Rect_Einphase2_01", .kind = Kind::Rect, .left = 20, .top = 209, .width = 520, .height = 264, .background = Mint},
    panel("Labv_mtlSparR_02", 30, 243, 160, "Grundlage", true),
    label("boxa_SpaRatFL_02", 239, 243, 79, 12, "EStG 2004 **)", 10, true, 2),
    panel("Labv_EBSpar_02", 31, 260, 199, "(Sonstige) Vorsorgeaufwendungen *)"),
    panel("Labv_Dauer_02", 30, 275, 160, "Vorwegabzug"),
    panel("Labv_WEbrutto_02", 30, 290, 160, "Grundhöchstbetrag"),
    amount("boxa_Haelftig_01", 211, 305, 92, 10),
    panel("Labv_JzvErtr_02", 30, 305, 186, "Hälftiger Grundhöchstbetrag"),
    panel("Labv_dJASt_01", 30, 320, 186, "Absetzbare Vorsorgeaufwendungen", true),
    amount("boxa_SonstVA2004_01", 211, 260, 92, 10),
    amount("boxa_Vorweg2004_01", 211, 275, 92, 10),
    amount("boxa_GrundHoechst_01", 211, 290, 92, 10),
    euro("boxa_SpaRatFL_02111", 303, 260, 10),
    euro("boxa_SpaRatFL_021111", 303, 275, 10),
    euro("boxa_SpaRatFL_021112", 303, 290, 10),
    euro("boxa_SpaRatFL_0211123", 303, 305, 10),
    euro("boxa_SpaRatFL_02111231", 303, 320, 10, true),
    amount("boxa_AbsetzbarVA2004_01", 211, 320, 92, 10, true),
    label("Labv_JzvErtr_021122", 30, 215, 500, 16, "Gesetzliche Vergleichsberechnung zur Ermittlung der Vorsorgeaufwendungen", 11, true),
    euro("boxa_SpaRatFL_021112311", 405, 320, 10, true),
    amount("boxa_AbsetzbarVA2005_01", 333, 320, 72, 10, true),
    euro("boxa_SpaRatFL_0211125", 405, 260, 10),
    amount("boxa_SonstVA2005_01", 338, 260, 67, 10),
    label("boxa_SpaRatFL_021", 341, 243, 64, 12, "EStG 2005", 10, true, 2),
    euro("boxa_SpaRatFL_0211123111", 515, 320, 10, true),
    euro("boxa_SpaRatFL_02111251", 515, 260, 10),
    amount("boxa_AbsetzbarVA2010_01", 446, 320, 70, 10, true),
    amount("boxa_SonstVA2010_01", 448, 260, 67, 10),
    label("boxa_EStGNeu_01", 451, 243, 66, 12, "EStG 2018", 10, true, 2),
    panel("Labv_EBSpar_022", 31, 343, 199, "Anteil Versorgung (GRV/Versorgungswerk)"),
    panel("Labv_EBSpar_0221", 30, 358, 199, "Vorhandene Beiträge zur Basisrente"),
    panel("Labv_EBSpar_02211", 30, 373, 199, "Beitragssumme"),
    panel("Labv_EBSpar_022111", 30, 388, 199, "Minimiert auf Höchstbeitrag Basisrente"),
    panel("Laba_AnsetzenProzent_01", 30, 403, 199, "Anzusetzen sind 2018: 86,00%"),
    panel("Labv_EBSpar_02211111", 30, 418, 199, "- Arbeitgeberanteil"),
    panel("Labv_EBSpar_022111111", 30, 433, 199, "Abzugsfähig", true),
    panel("Labv_EBSpar_0221111111", 30, 455, 199, "Absetzbar gesamt", true),
    euro("boxa_SpaRatFL_0211123113", 302, 455, 10, true),
    amount("boxa_AbsetzGes2004_01", 228, 455, 72, 10, true),
    amount("boxa_AbsetzGes2005_01", 331, 455, 72, 10, true),
    euro("boxa_SpaRatFL_02111231131", 405, 455, 10, true),
    amount("boxa_AbsetzGes2010_01", 445, 455, 72, 10, true),
    euro("boxa_SpaRatFL_02111231132", 519, 455, 10, true),
    euro("boxa_SpaRatFL_0211123252", 405, 343, 10),
    amount("boxa_AntVers2005_01", 333, 343, 72, 10),
    euro("boxa_SpaRatFL_02111232521", 405, 358, 10),
    amount("boxa_VorhBtg2005_01", 333, 358, 72, 10),
    euro("boxa_SpaRatFL_02111232522", 405, 373, 10),
    amount("boxa_BtgSumme2005_01", 333, 373, 72, 10),
    euro("boxa_SpaRatFL_021112325221", 405, 388, 10),
    amount("boxa_MinBSum2005_01", 333, 388, 72, 10),
    euro("boxa_SpaRatFL_021112325222", 405, 403, 10),
    amount("boxa_Anzusetzen2005_01", 333, 403, 72, 10),
    euro("Labn_Anzusetzen2004_01", 303, 403, 10),
    amount("boxa_Anzusetzen2004_01", 231, 403, 72, 10),
    amount("boxa_MinBSum2004_01", 231, 388, 72, 10),
    amount("boxa_BtgSumme2004_01", 231, 373, 72, 10),
    euro("Labn_BtgSumme2004_01", 303, 373, 10),
    euro("Labn_VorhBtg2004_01", 303, 358, 10),
    euro("Labn_MinBSum2004_01", 303, 388, 10),
    amount("boxa_VorhBtg2004_01", 231, 358, 72, 10),
    euro("boxa_SpaRatFL_0211123252223", 519, 403, 10),
    amount("boxa_Anzusetzen2010_01", 447, 403, 72, 10),
    amount("boxa_MinBSum2010_01", 447, 388, 72, 10),
    amount("boxa_BtgSumme2010_01", 447, 373, 72, 10),
    euro("boxa_SpaRatFL_0211123252224", 519, 373, 10),
    euro("boxa_SpaRatFL_021112325212", 519, 358, 10),
    euro("boxa_SpaRatFL_0211123252212", 519, 388, 10),
    amount("boxa_VorhBtg2010_01", 447, 358, 72, 10),
    amount("boxa_AntVers2010_01", 447, 343, 72, 10),
    euro("boxa_SpaRatFL_021112325224", 519, 343, 10),
    euro("boxa_SpaRatFL_0211123252225", 405, 418, 10),
    amount("boxa_AGAnteil2010_01", 447, 418, 72, 10),
    amount("boxa_AGAnteil2005_01", 333, 418, 72, 10),
    euro("boxa_SpaRatFL_02111232522231", 519, 418, 10),
    amount("boxa_Abzugsfaehig2010_01", 447, 433, 72, 10, true),
    euro("boxa_SpaRatFL_0211123252226", 405, 433, 10, true),
    amount("boxa_Abzugsfaehig2005_01", 333, 433, 72, 10, true),
    euro("Labn_Abzugsfaehig2004_01", 303, 433, 10, true),
    amount("boxa_Abzugsfaehig2004_01", 231, 433, 72, 10, true),
    euro("boxa_SpaRatFL_02111232522232", 519, 433, 10, true),
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 430, .top = 244, .width = 1, .height = 229, .background = White},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 20, .top = 450, .width = 520, .height = 1, .background = White},
    {.name = "Rectangle3", .kind = Kind::Rect, .left = 230, .top = 244, .width = 1, .height = 229, .background = White},
    {.name = "Rectangle4", .kind = Kind::Rect, .left = 325, .top = 244, .width = 1, .height = 229, .background = White},
    euro("Labn_Freibet_01", 514, 615, 11),
    amount("boxa_Freibet_01", 438, 615, 74, 11),
    label("Labv_Freibet_01", 21, 615, 170, 16, "- Steuerlicher Freibetrag", 11),
    label("Laba_Vorbeh_BEG", 20, 729, 504, 18, "+) Ohne Berücksichtigung der steuerlichen Vorteile aus dem Bürgerentlastungsgesetz (verbesserte Anrechnung KV-Beiträge).", 9),
    {.name = "Labv_AnzANUnt_021131", .kind = Kind::StaticText, .left = 19, .top = 67, .width = 520, .height = 22, .text = "Basisrente - Steuerliche Darstellung 2018", .fontSize = 16, .bold = true, .textColor = Green, .align = 1, .hidden = true},
};

// Every control of the page, frame included, in the order the PDF walks them.
const char* const creationOrder[] = {
    "Laba_Vorbeh_04", "PushButton1", "PushButton2", "PushButton3", "Laba_Endalter_01", "Laba_HinwMaxBtg_01",
    "Version", "StaticText88", "Comm_Nseite_01", "Labv_mtlSparR_02122", "Laba_MindestRegel_01", "Labv_JzvErtr_021",
    "boxa_SpaRatFL_0211123231", "boxa_GesEK_01", "boxa_SpaRatFL_02111232311", "boxa_SonstEK_01", "Labv_JzvErtr_0211",
    "Laba_VorsAuf_01", "Labv_JzvErtr_02112", "boxa_PauschWerb_01", "boxa_SpaRatFL_021112323111", "Labv_JzvErtr_021121",
    "Labv_mtlSparR_0213113", "boxa_ZVE_01", "boxa_SpaRatFL_0211123112", "boxa_SpaRatFL_0211123231111",
    "boxa_SonderPausch_01", "Labv_JzvErtr_021123", "Labv_JzvErtr_0211231", "Labv_JzvErtr_02112311",
    "boxa_GuenstVA_01", "boxa_SpaRatFL_02111232311111", "Laba_Vorteilzu2004_01", "Rect_Einphase2_01",
    "Labv_mtlSparR_02", "boxa_SpaRatFL_02", "Labv_EBSpar_02", "Labv_Dauer_02", "Labv_WEbrutto_02", "boxa_Haelftig_01",
    "Labv_JzvErtr_02", "Labv_dJASt_01", "boxa_SonstVA2004_01", "boxa_Vorweg2004_01", "boxa_GrundHoechst_01",
    "boxa_SpaRatFL_02111", "boxa_SpaRatFL_021111", "boxa_SpaRatFL_021112", "boxa_SpaRatFL_0211123",
    "boxa_SpaRatFL_02111231", "boxa_AbsetzbarVA2004_01", "Labv_JzvErtr_021122", "boxa_SpaRatFL_021112311",
    "boxa_AbsetzbarVA2005_01", "boxa_SpaRatFL_0211125", "boxa_SonstVA2005_01", "boxa_SpaRatFL_021",
    "boxa_SpaRatFL_0211123111", "boxa_SpaRatFL_02111251", "boxa_AbsetzbarVA2010_01", "boxa_SonstVA2010_01",
    "boxa_EStGNeu_01", "Labv_EBSpar_022", "Labv_EBSpar_0221", "Labv_EBSpar_02211", "Labv_EBSpar_022111",
    "Laba_AnsetzenProzent_01", "Labv_EBSpar_02211111", "Labv_EBSpar_022111111", "Labv_EBSpar_0221111111",
    "boxa_SpaRatFL_0211123113", "boxa_AbsetzGes2004_01", "boxa_AbsetzGes2005_01", "boxa_SpaRatFL_02111231131",
    "boxa_AbsetzGes2010_01", "boxa_SpaRatFL_02111231132", "boxa_SpaRatFL_0211123252", "boxa_AntVers2005_01",
    "boxa_SpaRatFL_02111232521", "boxa_VorhBtg2005_01", "boxa_SpaRatFL_02111232522", "boxa_BtgSumme2005_01",
    "boxa_SpaRatFL_021112325221", "boxa_MinBSum2005_01", "boxa_SpaRatFL_021112325222", "boxa_Anzusetzen2005_01",
    "Labn_Anzusetzen2004_01", "boxa_Anzusetzen2004_01", "boxa_MinBSum2004_01", "boxa_BtgSumme2004_01",
    "Labn_BtgSumme2004_01", "Labn_VorhBtg2004_01", "Labn_MinBSum2004_01", "boxa_VorhBtg2004_01",
    "boxa_SpaRatFL_0211123252223", "boxa_Anzusetzen2010_01", "boxa_MinBSum2010_01", "boxa_BtgSumme2010_01",
    "boxa_SpaRatFL_0211123252224", "boxa_SpaRatFL_021112325212", "boxa_SpaRatFL_0211123252212",
    "boxa_VorhBtg2010_01", "boxa_AntVers2010_01", "boxa_SpaRatFL_021112325224", "boxa_SpaRatFL_0211123252225",
    "boxa_AGAnteil2010_01", "boxa_AGAnteil2005_01", "boxa_SpaRatFL_02111232522231", "boxa_Abzugsfaehig2010_01",
    "boxa_SpaRatFL_0211123252226", "boxa_Abzugsfaehig2005_01", "Labn_Abzugsfaehig2004_01",
    "boxa_Abzugsfaehig2004_01", "boxa_SpaRatFL_02111232522232", "Rectangle1", "Rectangle2", "Rectangle3",
    "Rectangle4", "Labn_Freibet_01", "boxa_Freibet_01", "Labv_Freibet_01", "Laba_Vorbeh_BEG",
    "Labv_AnzANUnt_021131", "Comm_Nseite_011", "Logo",
};
// clang-format on
static_assert(std::size(creationOrder) == 125);

// The allowance row shows exactly while an allowance is entered.
void showAllowanceRow(PageFill& f, bool shown)
{
    // Caption, figure and unit get the same flag, and false is recorded as well as true. A row
    // shown by an earlier fill is therefore hidden again once the allowance is back at zero.
    for (const char* name : {"Labv_Freibet_01", "boxa_Freibet_01", "Labn_Freibet_01"})
        f.setVisible(QString::fromLatin1(name), shown);
}

// The five lower cells of the 2004 column with their units, shown with the minimum rule.
struct LowerCell {
    // Must be spelled as in the row table; the compiler does not check that the two agree.
    const char* amount;
    const char* unit;
    // A pointer to member lets the table be fixed at compile time while the fill reads the figure
    // from the state it was handed.
    double ZelvBASIS::VorsorgeState::*value;
};
// The cells carry 2004 in their names but are fed from 2006 members, because the minimum rule's
// figures appear in the 2004 column. A further line needs its amount, unit and member here so that
// all three switch together.
constexpr LowerCell lowerCells[] = {
    {"boxa_VorhBtg2004_01", "Labn_VorhBtg2004_01", &ZelvBASIS::VorsorgeState::VorhBtrg2006},
    {"boxa_BtgSumme2004_01", "Labn_BtgSumme2004_01", &ZelvBASIS::VorsorgeState::Beitragssumme2006},
    {"boxa_MinBSum2004_01", "Labn_MinBSum2004_01", &ZelvBASIS::VorsorgeState::BSummeMin2006},
    {"boxa_Anzusetzen2004_01", "Labn_Anzusetzen2004_01", &ZelvBASIS::VorsorgeState::Anzusetzen2006},
    {"boxa_Abzugsfaehig2004_01", "Labn_Abzugsfaehig2004_01", &ZelvBASIS::VorsorgeState::Abzug2006},
};

// The cells of the 2005 and current-law columns that the switch leaves alone.
struct LawCell {
    // Both cells of an entry show the same line of the comparison, so cell2005 goes with value2005
    // and cell2010 with value2010. Swapped members would still compile, since they are all double
    // members of the same state.
    const char* cell2005;
    const char* cell2010;
    double ZelvBASIS::VorsorgeState::*value2005;
    double ZelvBASIS::VorsorgeState::*value2010;
};
using VS = ZelvBASIS::VorsorgeState;
// The deductible amounts (Abzugsfaehig) and the column totals are not in this table; the fill
// writes them one by one, the totals after rounding.
constexpr LawCell lawCells[] = {
    {"boxa_SonstVA2005_01", "boxa_SonstVA2010_01", &VS::SonstVA2005, &VS::SonstVA2010},
    {"boxa_AbsetzbarVA2005_01", "boxa_AbsetzbarVA2010_01", &VS::AbsetzbareVA2005, &VS::AbsetzbareVA2010},
    {"boxa_AntVers2005_01", "boxa_AntVers2010_01", &VS::AnteilVersorg2005, &VS::AnteilVersorg2010},
    {"boxa_VorhBtg2005_01", "boxa_VorhBtg2010_01", &VS::VorhBtrg2005, &VS::VorhBtrg2010},
    {"boxa_BtgSumme2005_01", "boxa_BtgSumme2010_01", &VS::Beitragssumme2005, &VS::Beitragssumme2010},
    {"boxa_MinBSum2005_01", "boxa_MinBSum2010_01", &VS::BSummeMin2005, &VS::BSummeMin2010},
    {"boxa_Anzusetzen2005_01", "boxa_Anzusetzen2010_01", &VS::Anzusetzen2005, &VS::Anzusetzen2010},
    {"boxa_AGAnteil2005_01", "boxa_AGAnteil2010_01", &VS::AGAnteil2005, &VS::AGAnteil2010},
};

// The 0 asks for no decimals, which gives whole euros. The totals and the three parts of the
// advantage go through here; the single lines do not.
double roundedUp(double x) { return Util::Aufrunden(x, 0); }
}  // namespace

// Copies the global state as it stands and starts no calculation, so the tax run must have
// finished before. Because the two state structs are held by value, later changes to the globals
// do not reach a fill already under way.
SchnellErgSteuErgInputs readSchnellErgSteuErgInputs()
{
    SchnellErgSteuErgInputs in;
    in.ek = ZelvBASIS::ZelvEKVars;
    in.law = ZelvBASIS::VorsorgeVars;
    in.Mindestregelung = ZelvBASIS::Mindestregelung;
    in.Rewe_Freib_01 = Variablen.Rewe_Freib_01;
    in.Rewe_StandBer_01 = Variablen.Rewe_StandBer_01;
    // Used only in the percentage caption. The year in the column heading comes from the law
    // status text instead, so the two can differ.
    in.year = ZelvBASIS::AktuellesJahr();
    return in;
}

// Takes its figures from the argument alone and touches no control, so the same inputs can be
// filled without a page. The result only collects texts and visibilities; UpdateNow hands it to
// applyFill.
PageFill fillSchnellErgSteuErg(const SchnellErgSteuErgInputs& in)
{
    using Util::FormWaehrC;
    const ZelvBASIS::VorsorgeState& v = in.law;
    const ZelvBASIS::ZelvEKState& ek = in.ek;
    PageFill f;
    // Captures the fill by reference, so every call adds to the one object returned at the end.
    const auto amount = [&f](const char* name, double x) { f.setText(QString::fromLatin1(name), FormWaehrC(x)); };

    // Income band.
    amount("boxa_GesEK_01", ek.D_SozEKGes);
    amount("boxa_SonstEK_01", ek.D_SonstEK);
    amount("boxa_PauschWerb_01", ek.D_Werbkost);

    // The 2005 and current-law columns, and the Vorwegabzug of the 2004 computation.
    for (const LawCell& c : lawCells) {
        // The member pointer picks the figure out of the state: for the boxa_AntVers entry this
        // writes AnteilVersorg2005 here and AnteilVersorg2010 in the next line.
        amount(c.cell2005, v.*c.value2005);
        amount(c.cell2010, v.*c.value2010);
    }
    // This amount is the same with and without the minimum rule, so it is written once and enters
    // both forms of the 2004 sum below.
    amount("boxa_Vorweg2004_01", v.VorwegAbzug2004);
    // AnsetzProzent is a fraction: 0.86 in 2018 is passed to the formatter as 86 and gives a text
    // like "Anzusetzen sind 2018: 86,00%". The last percent sign has no digit after it, so arg()
    // leaves it in the text.
    f.setText(QStringLiteral("Laba_AnsetzenProzent_01"), QStringLiteral("Anzusetzen sind %1: %2%")
                                                             .arg(in.year)
                                                             .arg(Util::FormProC(v.AnsetzProzent * 100)));

    // The 2004 column: the minimum rule's values when it won; hidden cells keep their text.
    const bool m = in.Mindestregelung;
    // Both this and the half amount hang on the same flag, so the two lines shown and the sums
    // built from them always belong to one computation.
    const double grund = m ? v.GrundHoechst2006 : v.GrundHoechst2004;
    const double haelftig = m ? v.Haelftig2006 : v.Haelftig2004;
    // Added up here rather than read from the state, so it agrees with the three lines above it on
    // the page. With 3000, 1300 and 650 it shows 4950.
    amount("boxa_AbsetzbarVA2004_01", v.VorwegAbzug2004 + grund + haelftig);
    // The 2004 column takes this figure from the income state, while the other two columns take
    // theirs from the law state. It is shown only and enters none of the sums here.
    amount("boxa_SonstVA2004_01", m ? ek.SonstVa2006 : ek.SonstVA2004);
    for (const LowerCell& c : lowerCells) {
        // Without the minimum rule no text is recorded, so the cell keeps its last figure. That
        // does no harm to the display because the cell is hidden in the same pass.
        if (m)
            amount(c.amount, v.*c.value);
        // Recorded in both cases, outside the condition: a later fill without the minimum rule has
        // to hide what an earlier one showed.
        f.setVisible(QString::fromLatin1(c.amount), m);
        f.setVisible(QString::fromLatin1(c.unit), m);
    }
    amount("boxa_Haelftig_01", haelftig);
    amount("boxa_GrundHoechst_01", grund);
    // The two deductible amounts are shown unrounded here and go unrounded into the column totals
    // below.
    amount("boxa_Abzugsfaehig2005_01", v.Absetzbar2005);
    amount("boxa_Abzugsfaehig2010_01", v.Absetzbar2010);

    // Column totals in whole euros.
    amount("boxa_AbsetzGes2004_01", roundedUp(v.VorwegAbzug2004 + grund + haelftig + (m ? v.Abzug2006 : 0.0)));
    // The sum is rounded, not its parts: 1000.40 + 2000.40 = 3000.80 becomes 3001, whereas
    // rounding each part first would give 3002. A total can therefore lie up to a euro above the
    // lines it adds up.
    amount("boxa_AbsetzGes2005_01", roundedUp(v.AbsetzbareVA2005 + v.Absetzbar2005));
    amount("boxa_AbsetzGes2010_01", roundedUp(v.AbsetzbareVA2010 + v.Absetzbar2010));
    // The best rule is the deduction the taxable income below was worked out with (from 2020
    // on only the current law counts, whatever the older columns give), so the lines add up.
    const double best = ek.D_VAA;
    // Shown as it comes from the income state. Only the advantage below works with a rounded copy.
    amount("boxa_GuenstVA_01", best);

    // The advantage over the old 2004 rule, without the part the health and care rule gives.
    bool advantageShown = false;
    // This value only opens the way to the comparison; the amount printed is worked out inside
    // from other figures. A negative value passes too, and the test on the difference then
    // decides.
    if (ek.GuenstVorteil != 0) {
        const double a = roundedUp(best);
        // The old rule has its own three members, so this sum does not depend on whether the
        // minimum rule replaced the 2004 column above.
        const double o = roundedUp(v.VorwegAbzug2004O + v.GrundHoechst2004O + v.Haelftig2004O);
        // Taken off so that the advantage printed leaves out the part the text itself excludes
        // with "ohne BEG".
        const double b = roundedUp(v.BEGVorteil);
        // All three are rounded before subtracting, so the result is a whole number. For example
        // 8000.20, 5068.50 and 1200 become 8001, 5069 and 1200, and 1732 is shown. A difference of
        // exactly 0 counts as no advantage.
        if (a - o - b > 0) {
            advantageShown = true;
            // Written only when there is something to show; otherwise the old text stays in the
            // hidden label. The closing "+)" refers to the footnote Laba_Vorbeh_BEG, which starts
            // with the same mark.
            f.setText(QStringLiteral("Laba_Vorteilzu2004_01"),
                      QStringLiteral("(Vorteil zur alten Regelung 2004 (ohne BEG!)= ") + FormWaehrC(a - o - b)
                          + QStringLiteral(" EUR) +)"));
        }
    }
    // Decided on every fill, so a line left from an earlier, better result disappears.
    f.setVisible(QStringLiteral("Laba_Vorteilzu2004_01"), advantageShown);
    // Shares the flag with the advantage line, since the footnote has no other reference on the
    // page.
    f.setVisible(QStringLiteral("Laba_Vorbeh_BEG"), advantageShown);

    amount("boxa_SonderPausch_01", ek.D_SondPausch);
    // Written even when the allowance is zero; the visibility set next keeps that figure out of
    // sight.
    amount("boxa_Freibet_01", in.Rewe_Freib_01);
    // Every fill decides the allowance row: the taxable income below is already reduced by it.
    showAllowanceRow(f, in.Rewe_Freib_01 > 0);
    // Not recomputed from the lines above but taken from the income state. A new deduction line on
    // the page therefore changes nothing here unless the tax calculation knows it as well.
    amount("boxa_ZVE_01", ek.D_ZVE);

    // The open contribution and the reduced income are two ready figures from different states,
    // and both must stem from the same run for the sentence to hold.
    f.setText(QStringLiteral("Laba_HinwMaxBtg_01"),
              QStringLiteral("Das zu versteuernde Einkommen kann durch einen Maximalbeitrag zur Basisrente in Höhe von ")
                  + FormWaehrC(v.Offen2010) + QStringLiteral(" Euro bis auf ") + FormWaehrC(ek.D_ZVERed)
                  + QStringLiteral(" Euro gesenkt werden."));

    // Relies on the status text ending in a four-digit year: "Stand 01.01.2018" gives "2018". A
    // text shorter than four characters is returned whole.
    const QString lawYear = in.Rewe_StandBer_01.right(4);
    f.setText(QStringLiteral("Laba_Endalter_01"),
              QStringLiteral("Eigenbeiträge Arbeitslosen-, Kranken- und Pflegeversicherung (EStG ") + lawYear
                  + QStringLiteral(": nur Basisbeiträge KV/PV). Bei EStG 2004 zusätzlich Eigenaufwendungen für die "
                                   "Altersversorgung (inkl. Morvik)."));
    // Replaces the fixed year in the row table, so the heading of the third column follows the law
    // status in use.
    f.setText(QStringLiteral("boxa_EStGNeu_01"), QStringLiteral("EStG ") + lawYear);
    // Here the whole status text is inserted, giving "Steuerliche Betrachtung nach Stand
    // 01.01.2018 unter Grundlage ...".
    f.setText(QStringLiteral("Laba_Vorbeh_04"), QStringLiteral("Steuerliche Betrachtung nach ") + in.Rewe_StandBer_01
                                                     + QStringLiteral(" unter Grundlage Ihrer Angaben (s. Blatt 'Ihre Daten')"));
    return f;
}

SchnellErgSteuErg::SchnellErgSteuErg(QWidget* parent) : ResultPage(pageInfo("SchnellErgSteuErg"), rows, parent)
{
    // Has to come after the base constructor, which is given the rows for the page's own controls.
    // A new control needs an entry in both lists and a new count in the static_assert; the count
    // catches a forgotten entry, but not a misspelled name.
    arrangePage(*this, creationOrder);
    // Opening: the allowance row as the allowance stands now.
    PageFill opening;
    // Only the visibility is settled here. The other controls keep the texts and visibilities of
    // the row table until UpdateNow runs.
    showAllowanceRow(opening, Variablen.Rewe_Freib_01 > 0);
    applyFill(*this, opening);
}

void SchnellErgSteuErg::UpdateNow()
{
    // Reading, filling and applying run in one go, so the page is built from a single snapshot of
    // the state.
    applyFill(*this, fillSchnellErgSteuErg(readSchnellErgSteuErgInputs()));
    // The base update comes last and so finds the new texts and visibilities already in place.
    ResultPage::UpdateNow();
}

// The function has the same name as the class and hides it, so the type has to be written with the
// class keyword, here and wherever this declaration is visible.
class SchnellErgSteuErg* SchnellErgSteuErg() { return pageInstance<class SchnellErgSteuErg>(); }
