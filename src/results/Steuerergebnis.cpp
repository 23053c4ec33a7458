/*
 * Shows how the taxable income is worked out and compares the deductible provision expenses under
 * three states of the tax law, in a modal window. The constexpr helpers describe the controls, the
 * constructor builds and binds them, and Update copies the ZelvBASIS results into them. Writing a
 * field can fire its change handler, which may recalculate the whole plan; the texts remembered in
 * Variablen stop that when nothing has changed. showModally runs Update, then the window, then
 * discards it, and the accessor creates the next one on demand.
 */
#include "results/Steuerergebnis.h"

#include <QPointer>
#include <QPushButton>

#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "controls/TextControl.h"
#include "controls/XStaticText.h"
#include "mainwindow/MainWindow.h"
#include "platform/ModalRunner_gui.h"
#include "platform/ModuleState.h"
#include "results/Steuerergebnis1.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Guenstiger.h"
#include "tax/ZelvEK.h"

namespace {
// A QPointer turns null by itself when the window is deleted, so the accessor can tell a destroyed
// window from a live one.
QPointer<class Steuerergebnis> instance;
// Destroys a window that still exists when the module state is reset. Deleting a null pointer does
// nothing, so the reset also works when none was opened.
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });

using Form::Kind;
using Form::Row;
using namespace Form::Colour;
constexpr QRgb Deductible = 0x008000;  // the deductible rows and the totals
constexpr QRgb LightGreen = 0xE0F9C6;

// Build-up rows: caption, amount field (read-only display) and "€".
constexpr Row caption(const char* name, int top, const char* text, bool bold = false, QRgb colour = Green,
                      int size = 11)
{
    // The build-up rows share one grid: the caption runs from 65 to 587, the amount field starts
    // at 598 or 599 and is 160 wide, and the unit stands at 771. A wider caption would run into
    // the field.
    return {.name = name, .kind = Kind::TextLabel, .left = 65, .top = top, .width = 522, .height = 20, .text = text,
            .fontSize = size, .bold = bold, .textColor = colour, .background = Mint};
}
constexpr Row amount(const char* name, int left, int top, int tab, QRgb colour = Green, int size = 11)
{
    // The field is read-only for the user, so its value changes through SetValue in Update. The
    // change signal still matters, because two of these fields have handlers that recalculate.
    return {.name = name, .kind = Kind::NumberField, .left = left, .top = top, .width = 160, .height = 20,
            .fontSize = size, .textColor = colour, .background = Mint, .align = 2, .maxLength = 200,
            .tabOrder = tab, .decimals = 2, .readOnly = true};
}
constexpr Row unit(const char* name, int top, QRgb colour = Black, int size = 11)
{
    return {.name = name, .kind = Kind::TextLabel, .left = 771, .top = top, .width = 18, .height = 20, .text = "€",
            .fontSize = size, .textColor = colour, .background = Mint, .align = 1};
}

// Comparison rows: a caption at the left, cells in framed boxes.
constexpr Row rowCaption(const char* name, int top, const char* text, bool bold = false)
{
    // Ends at 427, just before the first comparison box at 438, so longer texts have no room to
    // spare.
    return {.name = name, .kind = Kind::TextLabel, .left = 65, .top = top, .width = 362, .height = 20, .text = text,
            .fontSize = 11, .bold = bold, .textColor = Green, .background = Mint};
}
constexpr Row deductibleCaption(const char* name, int top, const char* text)
{
    return {.name = name, .kind = Kind::TextLabel, .left = 65, .top = top, .width = 362, .height = 22, .text = text,
            .fontSize = 12, .bold = true, .textColor = Deductible, .background = Mint};
}
constexpr Row box(const char* name, int left, int top, int width, int height)
{
    // The boxes come before their cells in formRows, and the cells name them as parent. The box
    // name therefore has to be the same string as the parent constant.
    return {.name = name, .kind = Kind::Rect, .left = left, .top = top, .width = width, .height = height,
            .background = Mint};
}
// A cell 8 pixels inside its box; its "€" 83 pixels right of the cell.
constexpr int CellInset = 8, UnitOffset = 83;
// Coordinates count from the window, not from the parent box. For boxLeft = 438 the cell starts at
// 446 and ends at 526, its unit runs from 529 to 540, and the box ends at 548. "80.000,00" is
// design text that Update replaces.
constexpr Row cell(const char* name, const char* parent, int boxLeft, int top)
{
    return {.name = name, .kind = Kind::StaticText, .left = boxLeft + CellInset, .top = top, .width = 80,
            .height = 12, .text = "80.000,00", .parent = parent, .fontSize = 11, .textColor = Black, .align = 2};
}
constexpr Row cellUnit(const char* name, const char* parent, int boxLeft, int top)
{
    return {.name = name, .kind = Kind::StaticText, .left = boxLeft + CellInset + UnitOffset, .top = top,
            .width = 11, .height = 12, .text = "€", .parent = parent, .fontSize = 11, .textColor = Black,
            .align = 2};
}
constexpr Row deductibleCell(const char* name, const char* parent, int boxLeft, int top)
{
    // Taller and bold, in the colour of the deductible rows, but with the same left edge and width
    // as a plain cell so that the digits line up in the column.
    return {.name = name, .kind = Kind::StaticText, .left = boxLeft + CellInset, .top = top, .width = 80,
            .height = 18, .text = "80.000,00", .parent = parent, .fontSize = 12, .bold = true,
            .textColor = Deductible, .align = 2};
}
constexpr Row deductibleUnit(const char* name, const char* parent, int boxLeft, int top)
{
    return {.name = name, .kind = Kind::StaticText, .left = boxLeft + CellInset + UnitOffset, .top = top,
            .width = 11, .height = 18, .text = "€", .parent = parent, .fontSize = 12, .bold = true,
            .textColor = Deductible, .align = 2};
}
constexpr Row heading(const char* name, const char* parent, int boxLeft, const char* text)
{
    // The top is fixed because the headings of the three columns share one line, 6 pixels below
    // the upper boxes' top edge of 322.
    return {.name = name, .kind = Kind::StaticText, .left = boxLeft + CellInset, .top = 328, .width = 93,
            .height = 12, .text = text, .parent = parent, .fontSize = 13, .bold = true, .textColor = Black,
            .align = 1};
}
constexpr Row total(const char* name, const char* parent, int left, int width)
{
    // Takes its own left edge and width instead of a box position, because the three total boxes
    // do not follow the spacing of the columns above them.
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = 681, .width = width, .height = 17,
            .text = "80.000,00", .parent = parent, .fontSize = 14, .bold = true, .textColor = Deductible,
            .align = 2};
}
constexpr Row totalUnit(const char* name, const char* parent, int left)
{
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = 681, .width = 11, .height = 17,
            .text = "€", .parent = parent, .fontSize = 14, .bold = true, .textColor = Deductible, .align = 2};
}

// The three columns' boxes: upper, lower, total.
constexpr int U2004 = 438, U2005 = 558, U2010 = 678;
// The lower boxes stand one pixel to the right of the upper ones. The cells are placed from these
// values, so box and content move together when one is changed.
constexpr int L2004 = 439, L2005 = 559, L2010 = 679;
constexpr const char *R1 = "Rectangle1", *R2 = "Rectangle2", *R3 = "Rectangle3";
// Teil2_2004 is both the parent name of the lower 2004 cells and a bound control: Update shows or
// hides that part of the column through it.
constexpr const char *T4 = "Teil2_2004", *R6 = "Rectangle6", *R7 = "Rectangle7";

// Cell tops by row.
constexpr int SonstVA = 350, Vorweg = 377, Grund = 402, Haelftig = 425, Absetz = 450;
// These tops belong to the row captions on the left, which start 2 to 5 pixels higher: VorhBtg =
// 515 goes with the caption at 512. Moving a row means changing both.
constexpr int AntVers = 492, VorhBtg = 515, BtgSumme = 540, BSummeMin = 565, Ansetzbar = 590, AGAnteil = 615,
              Abzug = 639;

// Used for two labels. Under the title it stays as it is; in Labv_Freibetrag_01 it is design text,
// which Update replaces with the allowance or hides.
const char* const subtitle = "(Betrachtung der steuerlichen Situation VOR Auswahl einer neuen Versorgung über Basisrente)";

// In creation order.
const Row formRows[] = {
    {.name = "Labv_mtlSparR_02131131", .kind = Kind::StaticText, .left = 20, .top = 14, .width = 895, .height = 33,
     .text = "Darstellung der Ermittlung des zu versteuernden Einkommens", .fontSize = 20, .bold = true,
     .textColor = Mint},
    {.name = "Labv_mtlSparR_021311311", .kind = Kind::StaticText, .left = 20, .top = 40, .width = 738,
     .height = 21, .text = subtitle, .fontSize = 12, .bold = true, .textColor = Mint},
    unit("Labn_GesSozEK_01", 73),
    amount("boxa_GesSozEK_01", 599, 73, 1),
    caption("Labv_GesSozEK_01", 73, "Gesamtes Bruttoeinkommen inkl. Hinzurechnungsbetrag"),
    unit("Labn_SonsVors_011", 106),
    amount("boxa_SonsEK_01", 599, 106, 2),
    caption("Labv_SonsEK_01", 106, "+ Sonstige Einkünfte"),
    unit("Labn_SonsVors_012", 139),
    amount("boxa_PauschWerb_01", 598, 139, 3),
    caption("Labv_PauschWerb_012", 139, "- Werbungskosten"),
    unit("Labn_Guenstig_01", 172, Deductible),
    amount("boxa_Guenstig_01", 599, 172, 4, Deductible),
    caption("Labv_Guenstig_01", 172, "Günstigste Regelung zu Vorsorgeaufwendungen", true, Deductible),
    unit("Labn_SondPausch_01", 205),
    amount("boxa_SondPausch_01", 599, 205, 5),
    caption("Labv_SondPausch_01", 205, "- Sonderausgabenpauschale"),
    unit("Labn_ZVE_01", 238, Green, 14),
    amount("boxa_ZVE_01", 598, 238, 6, Green, 14),
    caption("Labv_ZVE_01", 238, "= zu versteuerndes Einkommen", true, Green, 14),
    {.name = "Laba_VglBer_01", .kind = Kind::TextLabel, .left = 65, .top = 290, .width = 724, .height = 20,
     .text = "Gesetzliche Vergleichsberechnung zur Ermittlung der Vorsorgeaufwendungen", .fontSize = 15,
     .bold = true, .textColor = Mint, .background = Green},
    rowCaption("Laba_VglBer_011", 322, "Grundlage", true),
    rowCaption("Laba_VglBer_0111", 347, "(Sonstige) Vorsorgeaufwendungen *)"),
    rowCaption("Laba_VglBer_0112", 372, "Vorwegabzug"),
    box(R1, U2004, 322, 110, 151),
    cell("boxa_SonstVA2004_01", R1, U2004, SonstVA),
    cellUnit("Labn_SonstVA2004_01", R1, U2004, SonstVA),
    heading("laba_GesetzBasisRente_01", R1, U2004, "EStG 2004 **)"),
    cell("boxa_VorwegAbzug_01", R1, U2004, Vorweg),
    cellUnit("Labn_VorwegAbzug_01", R1, U2004, Vorweg),
    cell("boxa_Haelftig_01", R1, U2004, Haelftig),
    deductibleCell("boxa_AbsetzVors2004_01", R1, U2004, Absetz),
    deductibleUnit("boxa_SpaRatFL_021112323111", R1, U2004, Absetz),
    cellUnit("Labn_Haelfig_01", R1, U2004, Haelftig),
    cell("boxa_GrundHoechst_01", R1, U2004, Grund),
    cellUnit("Labn_GrundHoechst_01", R1, U2004, Grund),
    rowCaption("Laba_VglBer_0113", 397, "Grundhöchstbetrag"),
    rowCaption("Laba_VglBer_01111", 422, "Hälftiger Grundhöchstbetrag"),
    deductibleCaption("Laba_VglBer_01121", 447, "Absetzbare Vorsorgeaufwendungen"),
    box(R2, U2005, 322, 110, 151),
    cell("boxa_SonstVA2005_01", R2, U2005, SonstVA),
    cellUnit("boxa_SpaRatFL_021112323113", R2, U2005, SonstVA),
    heading("laba_GesetzBasisRente_011", R2, U2005, "EStG 2005"),
    deductibleCell("boxa_AbsetzVors2005_01", R2, U2005, Absetz),
    deductibleUnit("boxa_SpaRatFL_0211123231111", R2, U2005, Absetz),
    box(R3, U2010, 322, 110, 151),
    cellUnit("boxa_SpaRatFL_021112323115", R3, U2010, SonstVA),
    heading("laba_EStGneu_01", R3, U2010, "EStG 2016"),
    deductibleCell("boxa_AbsetzVors2010_01", R3, U2010, Absetz),
    deductibleUnit("boxa_SpaRatFL_0211123231112", R3, U2010, Absetz),
    cell("boxa_SonstVA2010_01", R3, U2010, SonstVA),
    box("Rectangle4", 816, 322, 188, 189),
    {.name = "boxa_SpaRatFL_0211123231151", .kind = Kind::StaticText, .left = 816, .top = 452, .width = 16,
     .height = 12, .text = "**)", .parent = "Rectangle4", .fontSize = 11, .textColor = Black, .align = 2},
    {.name = "boxa_JzvErtFL_02231321", .kind = Kind::StaticText, .left = 838, .top = 330, .width = 152,
     .height = 115,
     .text = "Eigenbeiträge Arbeitslosen-, Kranken- und Pflegeversicherung. Bei \nEStG 2004 zusätzlich "
             "Eigenaufwendungen für die Altersversorgung (inkl. Morvik).",
     .parent = "Rectangle4", .fontSize = 12, .textColor = Black},
    {.name = "boxa_SpaRatFL_02111232311511", .kind = Kind::StaticText, .left = 816, .top = 330, .width = 16,
     .height = 12, .text = "*)", .parent = "Rectangle4", .fontSize = 11, .textColor = Black, .align = 1},
    {.name = "boxa_JzvErtFL_022313211", .kind = Kind::StaticText, .left = 844, .top = 452, .width = 152,
     .height = 59, .text = "Unter Berücksichtigung Mindestregelung § 10 Abs. 4a Satz 2 EStG aus EStG 2006.",
     .parent = "Rectangle4", .fontSize = 12, .textColor = Black},
    rowCaption("Laba_VglBer_01122", 487, "Anteil Versorgung (GRV/Versorgungswerk)"),
    rowCaption("Laba_VglBer_01123", 537, "Beitragssumme"),
    box(T4, L2004, 487, 110, 172),
    cellUnit("Labn_VorhBtg2004_01", T4, L2004, VorhBtg),
    cellUnit("Labn_BtgSumme2004_01", T4, L2004, BtgSumme),
    cellUnit("Labn_BSummeMin2004_01", T4, L2004, BSummeMin),
    deductibleUnit("Labn_Abzug2004_01", T4, L2004, Abzug),
    cellUnit("Labn_BSummeMin2004_011", T4, L2004, Ansetzbar),
    deductibleCell("boxa_Abzug2004_01", T4, L2004, Abzug),
    cell("boxa_VorhBtg2004_01", T4, L2004, VorhBtg),
    cell("boxa_BtgSumme2004_01", T4, L2004, BtgSumme),
    cell("boxa_BSummeMin2004_01", T4, L2004, BSummeMin),
    cell("boxa_Ansetzbar2004_01", T4, L2004, Ansetzbar),
    rowCaption("Laba_VglBer_01131", 562, "Minimiert auf Höchstbeitrag Basisrente"),
    rowCaption("Laba_Anzusetzen_01", 587, "Anzusetzen sind 2016: 82%"),
    {.name = "Laba_VglBer_011211", .kind = Kind::TextLabel, .left = 66, .top = 675, .width = 362, .height = 31,
     .text = "Absetzbar Gesamt", .fontSize = 14, .bold = true, .textColor = Deductible, .background = Mint},
    box(R6, L2005, 487, 110, 172),
    cellUnit("boxa_SpaRatFL_0211123231131", R6, L2005, AntVers),
    deductibleUnit("boxa_SpaRatFL_02111232311112", R6, L2005, Abzug),
    cell("boxa_BtgSumme2005_01", R6, L2005, BtgSumme),
    cell("boxa_BSummeMin2005_01", R6, L2005, BSummeMin),
    cellUnit("boxa_SpaRatFL_02111232311211", R6, L2005, AGAnteil),
    cellUnit("boxa_SpaRatFL_021112323111311", R6, L2005, BSummeMin),
    cellUnit("boxa_SpaRatFL_0211123231161", R6, L2005, VorhBtg),
    cellUnit("boxa_SpaRatFL_02111232311133", R6, L2005, BtgSumme),
    cellUnit("boxa_SpaRatFL_02111232311131112", R6, L2005, Ansetzbar),
    cell("boxa_VorhBtg2005_01", R6, L2005, VorhBtg),
    cell("boxa_AntVers2005_01", R6, L2005, AntVers),
    deductibleCell("boxa_Abzug2005_01", R6, L2005, Abzug),
    cell("boxa_AGAnteil2005_01", R6, L2005, AGAnteil),
    cell("boxa_Ansetzbar2005_01", R6, L2005, Ansetzbar),
    box(R7, L2010, 487, 110, 172),
    cellUnit("boxa_SpaRatFL_02111232311512", R7, L2010, AntVers),
    deductibleUnit("boxa_SpaRatFL_02111232311122", R7, L2010, Abzug),
    cell("boxa_VorhBtg2010_01", R7, L2010, VorhBtg),
    cellUnit("boxa_SpaRatFL_02111232311611", R7, L2010, VorhBtg),
    cell("boxa_BtgSumme2010_01", R7, L2010, BtgSumme),
    cellUnit("boxa_SpaRatFL_021112323112111", R7, L2010, AGAnteil),
    cellUnit("boxa_SpaRatFL_021112323111331", R7, L2010, BtgSumme),
    cell("boxa_BSummeMin2010_01", R7, L2010, BSummeMin),
    cellUnit("boxa_SpaRatFL_0211123231113111", R7, L2010, BSummeMin),
    cell("boxa_AGAnteil2010_01", R7, L2010, AGAnteil),
    cell("boxa_Ansetzbar2010_01", R7, L2010, Ansetzbar),
    cellUnit("boxa_SpaRatFL_02111232311131111", R7, L2010, Ansetzbar),
    cell("boxa_AntVers2010_01", R7, L2010, AntVers),
    deductibleCell("boxa_Abzug2010_01", R7, L2010, Abzug),
    rowCaption("Laba_VglBer_011221", 512, "Vorhandene Beiträge zur Basisrente"),
    rowCaption("Laba_VglBer_0111111", 612, "- Arbeitgeberanteil"),
    box("Rectangle10", 440, 675, 108, 31),
    totalUnit("boxa_SpaRatFL_02111232311141", "Rectangle10", 531),
    total("boxa_2004Ges_01", "Rectangle10", 438, 89),
    box("Rectangle11", 562, 675, 108, 31),
    totalUnit("boxa_SpaRatFL_021112323111411", "Rectangle11", 653),
    total("boxa_2005Ges_01", "Rectangle11", 562, 89),
    box("Rectangle12", 681, 675, 108, 31),
    totalUnit("boxa_SpaRatFL_021112323111412", "Rectangle12", 772),
    total("boxa_2010Ges_01", "Rectangle12", 678, 91),
    deductibleCaption("Laba_VglBer_01111111", 637, "Abzugsfähig"),
    {.name = "Labv_Freibetrag_01", .kind = Kind::StaticText, .left = 65, .top = 257, .width = 883, .height = 21,
     .text = subtitle, .fontSize = 12, .bold = true, .textColor = Mint},
    {.name = "BevelButton1", .kind = Kind::Button, .left = 816, .top = 555, .width = 188, .height = 70,
     .text = "Details Vorteilsberechnung", .textColor = Deductible, .background = LightGreen, .tabOrder = 7},
    {.name = "PushButton1", .kind = Kind::Button, .left = 881, .top = 675, .width = 110, .height = 32,
     .text = "Zurück", .textColor = Black, .background = Mint},
};

// Takes the last four characters, so a law status ending in "2016" gives "2016". QString::right
// returns the whole text when it is shorter than that.
QString lawYear() { return Variablen.Rewe_StandBer_01.right(4); }
}  // namespace

// The order matters: the controls have to be built before they can be bound by name, and bound
// before the code below uses the pointers. The handlers are connected last, so nothing done during
// the set-up can start a recalculation.
Steuerergebnis::Steuerergebnis(QWidget* parent) : QDialog(parent)
{
    dressTaxResultWindow(this, QStringLiteral("Steuerergebnis"));

    Form::build(this, formRows, controls);
    ZELV_BIND(boxa_GesSozEK_01);
    ZELV_BIND(boxa_SonsEK_01);
    ZELV_BIND(boxa_PauschWerb_01);
    ZELV_BIND(boxa_Guenstig_01);
    ZELV_BIND(boxa_SondPausch_01);
    ZELV_BIND(boxa_ZVE_01);
    ZELV_BIND(Labv_GesSozEK_01);
    ZELV_BIND(Laba_Anzusetzen_01);
    ZELV_BIND(boxa_2004Ges_01);
    ZELV_BIND(boxa_2005Ges_01);
    ZELV_BIND(boxa_2010Ges_01);
    ZELV_BIND(laba_EStGneu_01);
    ZELV_BIND(Labv_Freibetrag_01);
    ZELV_BIND(Teil2_2004);
    ZELV_BIND(BevelButton1);
    ZELV_BIND(PushButton1);

    // The six build-up fields get the panel's colour here, so that the read-only amounts blend in
    // with their captions.
    for (NumberEditField* f : {boxa_GesSozEK_01, boxa_SonsEK_01, boxa_PauschWerb_01, boxa_Guenstig_01,
                               boxa_SondPausch_01, boxa_ZVE_01}) {
        f->setBackgroundColor(QColor(Mint));
        f->setMaxLength(200);
    }
    boxa_ZVE_01->setFrame(false);
    QFont underlined = BevelButton1->font();
    underlined.setUnderline(true);
    BevelButton1->setFont(underlined);
    // The button can still be clicked, but neither the Tab key nor a click gives it the keyboard
    // focus.
    PushButton1->setFocusPolicy(Qt::NoFocus);

    // Two of the six fields feed back into the plan: the income-related expenses and the taxable
    // income. The other four are display alone and have no handler.
    connect(boxa_PauschWerb_01, &NumberEditField::ValueChanged, this,
            &Steuerergebnis::boxa_PauschWerb_01_ValueChanged);
    connect(boxa_ZVE_01, &NumberEditField::ValueChanged, this, &Steuerergebnis::boxa_ZVE_01_ValueChanged);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { BevelButton1_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

// Looks the label up by name and writes the formatted amount. The name has to be that of a
// StaticText row in formRows, as find is asked for an XStaticText.
void Steuerergebnis::setCell(const char* name, double amount)
{
    controls.find<XStaticText>(QString::fromUtf8(name))->setText(Util::FormWaehrC(amount));
}

// Serves both new-law columns, as their control names differ in the year alone: "boxa_SonstVA" +
// "2010" + "_01" gives "boxa_SonstVA2010_01". Renaming a control in formRows without its prefix
// here breaks the lookup.
void Steuerergebnis::fillNewLawColumn(const QString& year, const NewLawColumn& c)
{
    const auto put = [&](const char* prefix, double amount, const char* suffix = "_01") {
        controls.find<XStaticText>(QString::fromUtf8(prefix) + year + QString::fromUtf8(suffix))
            ->setText(Util::FormWaehrC(amount));
    };
    put("boxa_SonstVA", c.sonstVA);
    put("boxa_AbsetzVors", c.absetzbareVA);
    put("boxa_AntVers", c.anteilVersorg);
    put("boxa_VorhBtg", c.vorhBtrg);
    put("boxa_BtgSumme", c.beitragssumme);
    put("boxa_BSummeMin", c.bSummeMin);
    put("boxa_Ansetzbar", c.anzusetzen);
    put("boxa_AGAnteil", c.agAnteil);
    put("boxa_Abzug", c.absetzbar);
    // The year stands in front in the total's name, hence the other suffix: "boxa_" + "2005" +
    // "Ges_01". The upper and lower deductible amounts are added first and rounded once, as a sum.
    put("boxa_", Util::Aufrunden(c.absetzbareVA + c.absetzbar, 0), "Ges_01");
}

// Refreshes the whole window from the current results and can be called repeatedly. It runs before
// the window opens and again after the details window closes, so each text and visibility that
// depends on a condition is decided anew here.
void Steuerergebnis::Update()
{
    using namespace ZelvBASIS;
    // 1. Each SetValue may recalculate through the field's handler before the next value is read.
    boxa_GesSozEK_01->SetValue(D_SozEKGes);
    boxa_SonsEK_01->SetValue(D_SonstEK);
    // If the amount differs from the remembered text, this calls boxa_PauschWerb_01_ValueChanged
    // and so RecalcWork. The amounts below are then read from the new results, which is why they
    // must not be fetched before this line.
    boxa_PauschWerb_01->SetValue(D_Werbkost);
    boxa_Guenstig_01->SetValue(D_VAA);
    boxa_SondPausch_01->SetValue(D_SondPausch);
    // Written last of the six, since it is the outcome of the rows above. Its own handler may
    // recalculate once more.
    boxa_ZVE_01->SetValue(double(D_ZVE));
    // 2.
    Variablen.vore_ZVE_01 = boxa_ZVE_01->text();
    // Number and text are stored together. The handler compares the field with the stored text and
    // returns when they are equal, so a later refresh with the same amount starts no new
    // calculation.
    Variablen.Rewe_ZVE_01 = boxa_ZVE_01->value();
    // 3.
    QString gross = Variablen.Rewe_Hinzu_01 > 0
                        ? QStringLiteral("Gesamtes jährl. Bruttoeinkommen inkl. Hinzurechnungsbetrag")
                        : QStringLiteral("Gesamtes jährl. Bruttoeinkommen");
    // The addition applies to either caption, so with both values above zero the text ends in
    // "inkl. Hinzurechnungsbetrag (ohne bAV)".
    if (Variablen.Rewe_StbAV_01 > 0)
        gross += QStringLiteral(" (ohne bAV)");
    // Text is assigned as a plain member, so the repaint has to be requested separately by
    // update().
    Labv_GesSozEK_01->Text = gross;
    Labv_GesSozEK_01->update();
    // 4. The 2004 column, with or without the 2006 minimum rule.
    const bool minimum = Mindestregelung;
    // minimum selects the 2006 figures for the whole column. The choice has to be the same in each
    // line down to the total, or the parts shown would not add up to it.
    setCell("boxa_SonstVA2004_01", minimum ? SonstVa2006 : SonstVA2004);
    // The one amount used under both rules, so there is no choice to make here.
    setCell("boxa_VorwegAbzug_01", VorwegAbzug2004);
    setCell("boxa_GrundHoechst_01", minimum ? GrundHoechst2006 : GrundHoechst2004);
    setCell("boxa_Haelftig_01", minimum ? Haelftig2006 : Haelftig2004);
    // The upper part is the sum of the three amounts just written. With 1,000, 1,334 and 667 it is
    // 3,001; under the minimum rule an Abzug2006 of 500 then raises the total to 3,501 before
    // rounding.
    const double upper2004 = minimum ? VorwegAbzug2004 + GrundHoechst2006 + Haelftig2006
                                     : VorwegAbzug2004 + GrundHoechst2004 + Haelftig2004;
    setCell("boxa_AbsetzVors2004_01", upper2004);
    setCell("boxa_VorhBtg2004_01", minimum ? VorhBtrg2006 : VorhBtrg2004);
    setCell("boxa_BtgSumme2004_01", minimum ? Beitragssumme2006 : Beitragssumme2004);
    setCell("boxa_BSummeMin2004_01", minimum ? BSummeMin2006 : BSummeMin2004);
    setCell("boxa_Ansetzbar2004_01", minimum ? Anzusetzen2006 : Anzusetzen2004);
    // Without the minimum rule this amount does not count, and the lower box that holds its cell
    // is hidden below, so the cell needs no value.
    if (minimum)
        setCell("boxa_Abzug2004_01", Abzug2006);
    // Set in both directions, because a recalculation between two updates can switch the rule on
    // or off while the window exists.
    Teil2_2004->setVisible(minimum);
    setCell("boxa_2004Ges_01", Util::Aufrunden(minimum ? upper2004 + Abzug2006 : upper2004, 0));
    // 5., 6. The two new-law columns, alike but for the year in the names.
    fillNewLawColumn(QStringLiteral("2005"), {SonstVA2005, AbsetzbareVA2005, AnteilVersorg2005, VorhBtrg2005, Beitragssumme2005,
                               BSummeMin2005, Anzusetzen2005, AGAnteil2005, Absetzbar2005});
    // The nine values fill NewLawColumn by position, so their order has to follow the struct's
    // members; a swap of two amounts would still compile. "2010" is a part of the control names
    // here, while the heading over this column shows the year from lawYear.
    fillNewLawColumn(QStringLiteral("2010"), {SonstVA2010, AbsetzbareVA2010, AnteilVersorg2010, VorhBtrg2010, Beitragssumme2010,
                               BSummeMin2010, Anzusetzen2010, AGAnteil2010, Absetzbar2010});
    // 7.
    const bool allowance = Variablen.Rewe_Freib_01 > 0;
    // The text is rewritten when there is an allowance to name. Otherwise the old text stays in
    // the label, which is hidden just below.
    if (allowance)
        Labv_Freibetrag_01->setText(QStringLiteral("(Es wurde ein steuerlicher Freibetrag in Höhe von ")
                                    + Util::FormWaehrC(Variablen.Rewe_Freib_01) + QStringLiteral(" EUR berücksichtigt)"));
    Labv_Freibetrag_01->setVisible(allowance);
    // 8.
    laba_EStGneu_01->setText(QStringLiteral("EStG ") + lawYear());
    // The share is the current year's, whatever the law status.
    Laba_Anzusetzen_01->Text = QStringLiteral("Anzusetzen sind %1: ").arg(AktuellesJahr())
                               + Util::FormWaehrC(AnsetzProzent * 100) + u'%';
    // The share is held as a fraction and multiplied by 100 for display, so 0.82 is shown as 82
    // percent. As with the gross caption, the new Text needs an explicit repaint.
    Laba_Anzusetzen_01->update();
}

void Steuerergebnis::boxa_PauschWerb_01_ValueChanged(double)
{
    // Two cases end here without a calculation: the text is the one already handled, which is what
    // a plain refresh gives, or Start is 1.
    if (boxa_PauschWerb_01->text() == Variablen.Vore_PauschWerb_01 || Variablen.Start == 1)
        return;
    MainWindow()->RecalcWork();
    // Stored after the run, so it is the text the field shows once the recalculation is through.
    Variablen.Vore_PauschWerb_01 = boxa_PauschWerb_01->text();
}

void Steuerergebnis::boxa_ZVE_01_ValueChanged(double value)
{
    if (boxa_ZVE_01->text() == Variablen.vore_ZVE_01 || Variablen.Start == 1)
        return;
    // Unlike the handler above, this one hands its value on. It has to be in Variablen before
    // RecalcWork starts, or the run would find the previous taxable income there.
    Variablen.Rewe_ZVE_01 = value;
    MainWindow()->RecalcWork();
    Variablen.vore_ZVE_01 = boxa_ZVE_01->text();
}

// Runs the window once and then gives it up, so the caller must not use the pointer afterwards.
// The next call of the accessor returns a new object.
void Steuerergebnis::showModally()
{
    Update();  // what every activation does
    platform::Modal::run(this);
    // Closed is done with: the accessor makes a fresh window next time.
    if (instance == this)
        instance.clear();
    // Deletion waits for the event loop, as this method is still running on the object. Until then
    // a QPointer would stay non-null, so instance is cleared first; otherwise the accessor could
    // hand out the window about to be deleted.
    deleteLater();
}

void Steuerergebnis::BevelButton1_Action()
{
    // The details window runs on top of this one. showModally calls Update just once, before its
    // own loop, so the return from here needs a call of its own to pick up changed results.
    Steuerergebnis1::showModally();
    // Back from the step-by-step window this one is active again.
    Update();
}

// reject() hides the dialog with the result Rejected. showModally does not look at the result; it
// goes on to dispose of the window.
void Steuerergebnis::PushButton1_Action() { reject(); }

// Uses the global accessor, so it creates the window when none exists. Update writes the same
// label, so this caption lasts until the next Update.
void Steuerergebnis::showTaxableGrossCaption()
{
    // The leading :: is needed because inside the class its plain name means the type, not the
    // accessor function.
    TextControl* label = ::Steuerergebnis()->Labv_GesSozEK_01;
    label->Text = QStringLiteral("Steuerpflichtiges Jahresbrutto inkl. Hinzurechnungsbetrag");
    label->update();
}

// Gives a dialog the common look of the tax result windows; the object name is the part that
// differs. It belongs before the window is shown, because setWindowFlags hides a visible widget.
void dressTaxResultWindow(QDialog* window, const QString& name)
{
    window->setObjectName(name);
    window->setWindowTitle(QStringLiteral("Lintava - Zelv Morvik! - Steuerergebnis "));
    window->setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
    // The size is fixed, so the form needs no layout. The rows of this window reach 1004 pixels
    // across and 707 down, which leaves a narrow margin at the right and the bottom.
    window->setFixedSize(1024, 720);
    // The palette is changed as a copy and has to be set back on the window to take effect.
    // autoFillBackground then makes Qt paint the Window colour behind the controls.
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(Green));
    window->setPalette(p);
    window->setAutoFillBackground(true);
}

// Creates the window on first use and after a previous one was closed or reset. It has no parent,
// so nothing else deletes it: showModally or the reset hook above does. The class keyword is
// needed because this function hides the type of the same name.
class Steuerergebnis* Steuerergebnis()
{
    if (!instance)
        instance = new class Steuerergebnis;
    return instance;
}
