/*
 * Turns constant tables into the form rows of the two graphic windows and later puts the pictures
 * on the built controls. windowOf picks the tables of a variant, rowsOf flattens them into one
 * list in creation order, and graphicRows keeps that list until the program ends. All three
 * layouts are in the list at once, with only the medium canvas visible at first, so changing the
 * layout means showing another canvas and not rebuilding the form. attachGraphicPictures finds
 * controls by the names in the same tables, so the page must first have been built from the rows
 * of the same variant.
 */
#include "results/GraphicForms.h"

#include <QLabel>

#include "results/Backdrop.h"
#include "results/ResultPage.h"

namespace {
using Form::Kind;
using Form::Row;

// Black is plain 0, so a zero colour cannot stand for "not set"; a Cell uses Form::NoColor for
// that.
constexpr QRgb Blue = 0x0080C0, Grey = 0xAEAEAE, Black = 0x000000, Light = 0xF5F5F5, White = 0xFFFFFF;
// Left is 0 and therefore a real value, which is why a Cell marks a missing alignment with -1.
enum Align { Left = 0, Centre = 1, Right = 2 };

// One label of one layout; the optional fields override the role's settings.
struct Cell {
    // Becomes the name of the control, so it has to be unique within one window across all three
    // layouts.
    const char* name;
    // Positions count from the window and not from the parent canvas: the small page canvas is 325
    // high and starts at 182, and a label top of 453 fits only into the range 182 to 507.
    int left, top, width, height;
    // 0 takes the size of the role.
    int size = 0;
    QRgb colour = Form::NoColor;
    int align = -1;
    // Null takes the text of the role; an empty string would count as an override and blank the
    // label.
    const char* text = nullptr;
};

// One role (investment, regular contributions, ...) in the small, medium and large layout.
struct Role {
    // Indexed by Canvas::layout, 0 to 2. The values of GraphicLayout run from 1 to 3, so they are
    // one higher than the index here.
    Cell at[3];
    // From here on come the defaults for all three cells; a cell repeats a setting only where its
    // layout differs.
    int size;
    int align;
    QRgb colour;
    const char* text;
};

// The line breaks are fixed by hand for the 130 by 81 box that this caption gets in each layout.
const char* const garCaption = "Verrentungs-\nkapital bei\n0%\nPerformance";
// Starting text of the subsidy label in every layout except the small stand-alone one, whose cell
// brings its own text.
const char* const subsidyDesign = "Förderung 53,33%!\n";

// clang-format off
const Role pageRoles[] = {
    {{{"GR1_FoerdPro", 360, 453, 61, 35, 10}, {"GR2_FoerdPro", 361, 458, 61, 35}, {"GR3_FoerdPro", 360, 457, 61, 35}}, 11, Centre, Black, subsidyDesign},
    {{{"GR1_KapEinsatz", 14, 331, 259, 17, 0, White}, {"GR2_KapEinsatz", 7, 337, 257, 17}, {"GR3_KapEinsatz", 7, 335, 259, 17}}, 14, Right, Light, "60.000 EUR Kapitaleinsatz"},
    {{{"GR1_Regelbtrg", 44, 447, 80, 23}, {"GR2_Regelbtrg", 44, 452, 80, 23}, {"GR3_Regelbtrg", 45, 449, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"StaticText54", 125, 447, 30, 23}, {"StaticText36", 125, 452, 30, 23}, {"StaticText5", 126, 449, 30, 23}}, 12, Right, Blue, "EUR"},
    {{{"StaticText55", 25, 466, 130, 23}, {"StaticText35", 25, 471, 130, 23}, {"StaticText6", 26, 468, 130, 23}}, 12, Right, Blue, "Regelbeiträge"},
    {{{"GR1_Zuzahlung", 44, 378, 80, 23}, {"GR2_Zuzahlung", 44, 383, 80, 23}, {"GR3_Zuzahlung", 45, 380, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"Labn_GR1_Zuzahlung", 125, 378, 30, 23}, {"Labn_GR2_Zuzahlung", 125, 383, 30, 23}, {"Labn_GR3_Zuzahlung", 126, 380, 30, 23}}, 12, Right, Blue, "EUR"},
    {{{"Laba_GR1_Zuzahlung", 25, 400, 130, 23}, {"Laba_GR2_Zuzahlung", 25, 405, 130, 23}, {"Laba_GR3_Zuzahlung", 26, 402, 130, 23}}, 12, Right, Blue, "Zuzahlung"},
    {{{"GR1_StErsparnis", 213, 377, 80, 23}, {"GR2_StErsparnis", 213, 382, 80, 23}, {"GR3_StErsparnis", 214, 361, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"StaticText57", 294, 377, 30, 23}, {"StaticText34", 294, 382, 30, 23}, {"StaticText3", 295, 361, 30, 23}}, 12, Right, Blue, "EUR"},
    {{{"StaticText56", 194, 396, 130, 23}, {"StaticText33", 194, 401, 130, 23}, {"StaticText7", 195, 380, 130, 23}}, 12, Right, Blue, "Steuerersparnis"},
    {{{"GR1_NettoAufw", 213, 469, 80, 15}, {"GR2_NettoAufw", 213, 452, 80, 23}, {"GR3_NettoAufw", 214, 449, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"StaticText51", 294, 469, 30, 15}, {"StaticText32", 294, 452, 30, 23}, {"StaticText4", 295, 449, 30, 23}}, 12, Right, Black, "EUR"},
    {{{"StaticText50", 194, 484, 130, 15}, {"StaticText31", 194, 471, 130, 23}, {"StaticText8", 195, 468, 130, 23}}, 12, Right, Blue, "Nettoaufwand"},
    {{{"GR1_GarKap", 427, 342, 80, 23}, {"GR2_GarKap", 427, 347, 80, 23}, {"GR3_GarKap", 428, 344, 80, 23}}, 13, Right, Black, "60.000"},
    {{{"KlLabvGarVerKap", 508, 342, 30, 23}, {"MiLabvGarVerKap", 508, 347, 30, 23}, {"GrLabvGarVerKap", 509, 344, 30, 23}}, 13, Right, Black, "EUR"},
    {{{"KlTGarVerKap", 422, 368, 130, 81}, {"MiTGarVerKap", 422, 373, 130, 81}, {"GrTGarVerKap", 423, 370, 130, 81}}, 12, Centre, Blue, garCaption},
    {{{"GR1_VerrentKap3", 426, 284, 80, 16}, {"GR2_VerrentKap3", 426, 289, 80, 16}, {"GR3_VerrentKap3", 427, 286, 80, 16}}, 12, Right, Black, "60.000"},
    {{{"GR1_Kap3EUR", 507, 284, 30, 16}, {"GR2_Kap3EUR", 507, 289, 30, 16}, {"GR3_Kap3EUR", 508, 286, 30, 16}}, 11, Right, Blue, "EUR"},
    {{{"GR1_Kap3Art", 407, 297, 130, 18}, {"GR2_Kap3Art", 407, 302, 130, 18}, {"GR3_Kap3Art", 408, 299, 130, 18}}, 11, Right, Blue, "Verrentungskapital"},
    {{{"GR1_Kap3Perf", 422, 312, 127, 18}, {"GR2_Kap3Perf", 422, 317, 127, 18}, {"GR3_Kap3Perf", 423, 314, 127, 18}}, 11, Centre, Grey, "( 3% Performance )"},
    {{{"GR1_VerrentKap6", 426, 233, 80, 16}, {"GR2_VerrentKap6", 426, 238, 80, 16}, {"GR3_VerrentKap6", 427, 235, 80, 16}}, 12, Right, Black, "60.000"},
    {{{"GR1_Kap6EUR", 507, 233, 30, 16}, {"GR2_Kap6EUR", 507, 238, 30, 16}, {"GR3_Kap6EUR", 508, 235, 30, 16}}, 11, Right, Blue, "EUR"},
    {{{"GR1_Kap6Art", 407, 246, 130, 18}, {"GR2_Kap6Art", 407, 251, 130, 18}, {"GR3_Kap6Art", 408, 248, 130, 18}}, 11, Right, Blue, "Verrentungskapital"},
    {{{"GR1_Kap6Perf", 422, 261, 127, 18}, {"GR2_Kap6Perf", 422, 266, 127, 18}, {"GR3_Kap6Perf", 423, 263, 127, 18}}, 11, Centre, Grey, "( 6% Performance )"},
    {{{"GR1_VerrentKap9", 427, 185, 80, 16}, {"GR2_VerrentKap9", 427, 190, 80, 16}, {"GR3_VerrentKap9", 428, 187, 80, 16}}, 12, Right, Black, "60.000"},
    {{{"GR1_Kap9EUR", 508, 185, 30, 16}, {"GR2_Kap9EUR", 509, 189, 30, 16}, {"GR3_Kap9EUR", 509, 187, 30, 16}}, 11, Right, Blue, "EUR"},
    {{{"GR1_Kap9Art", 408, 198, 130, 18}, {"GR2_Kap9Art", 408, 203, 130, 18}, {"GR3_Kap9Art", 409, 200, 130, 18}}, 11, Right, Blue, "Verrentungskapital"},
    {{{"GR1_Kap9Perf", 423, 213, 127, 18}, {"GR2_Kap9Perf", 423, 218, 127, 18}, {"GR3_Kap9Perf", 424, 215, 127, 18}}, 11, Centre, Grey, "( 9% Performance )"},
};

// The StaticText numbers do not agree with those of the page: StaticText4 is the "EUR" beside the
// net outlay in the large page layout, but the "EUR" beside the regular contributions in the small
// layout here. Code that addresses a label by such a name has to know the variant. The capital
// line is also split here into an amount and a caption, where the page has one label for both.
const Role standAloneRoles[] = {
    {{{"GR1_FoerdPro", 361, 463, 56, 35, 10, White, Right, "Förderung 57,70% !"}, {"GR2_FoerdPro", 361, 458, 61, 35}, {"GR3_FoerdPro", 360, 462, 61, 35}}, 11, Centre, Black, subsidyDesign},
    {{{"GR1_KapEinsatz", 52, 342, 98, 17}, {"GR2_KapEinsatz", 52, 338, 98, 17}, {"GR3_KapEinsatz", 53, 340, 98, 17}}, 14, Right, Light, "60.000"},
    {{{"GR3_ST_Regelbtrg1111", 156, 342, 152, 17}, {"GR2_ST_Regelbtrg", 156, 338, 152, 17}, {"GR3_ST_Regelbtrg11", 157, 340, 152, 17}}, 14, Left, Light, "EUR Kapitaleinsatz"},
    {{{"GR1_Regelbtrg", 44, 458, 80, 23}, {"GR2_Regelbtrg", 44, 454, 80, 23}, {"GR3_Regelbtrg", 45, 456, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"StaticText4", 125, 458, 30, 23}, {"StaticText22", 125, 454, 30, 23}, {"StaticText41", 126, 456, 30, 23}}, 12, Right, Blue, "EUR"},
    {{{"StaticText3", 25, 477, 130, 23}, {"StaticText23", 25, 473, 130, 23}, {"StaticText42", 26, 475, 130, 23}}, 12, Right, Blue, "Regelbeiträge"},
    {{{"GR1_Zuzahlung", 44, 389, 80, 23}, {"GR2_Zuzahlung", 44, 385, 80, 23}, {"GR3_Zuzahlung", 45, 387, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"Labn_GR1_Zuzahlung", 125, 389, 30, 23}, {"Labn_GR2_Zuzahlung", 125, 385, 30, 23}, {"Labn_GR3_Zuzahlung", 126, 387, 30, 23}}, 12, Right, Blue, "EUR"},
    {{{"Laba_GR1_Zuzahlung", 25, 411, 130, 23}, {"Laba_GR2_Zuzahlung", 25, 407, 130, 23}, {"Laba_GR3_Zuzahlung", 26, 409, 130, 23}}, 12, Right, Blue, "Zuzahlung"},
    {{{"GR1_StErsparnis", 213, 388, 80, 23}, {"GR2_StErsparnis", 213, 384, 80, 23}, {"GR3_StErsparnis", 214, 368, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"StaticText1", 294, 388, 30, 23}, {"StaticText24", 294, 384, 30, 23}, {"StaticText44", 295, 368, 30, 23}}, 12, Right, Blue, "EUR"},
    {{{"StaticText2", 194, 407, 130, 23}, {"StaticText25", 194, 403, 130, 23}, {"StaticText43", 195, 387, 130, 23}}, 12, Right, Blue, "Steuerersparnis"},
    {{{"GR1_NettoAufw", 213, 480, 80, 15}, {"GR2_NettoAufw", 213, 454, 80, 23}, {"GR3_NettoAufw", 214, 456, 80, 23}}, 12, Right, Black, "60.000"},
    {{{"StaticText7", 294, 480, 30, 15}, {"StaticText26", 294, 454, 30, 23}, {"StaticText46", 295, 456, 30, 23}}, 12, Right, Black, "EUR"},
    {{{"StaticText8", 194, 495, 130, 15}, {"StaticText27", 194, 473, 130, 23}, {"StaticText45", 195, 475, 130, 23}}, 12, Right, Blue, "Nettoaufwand"},
    {{{"GR1_GarKap", 427, 353, 80, 23}, {"GR2_GarKap", 427, 349, 80, 23}, {"GR3_GarKap", 428, 351, 80, 23}}, 13, Right, Black, "60.000"},
    {{{"StaticText13", 508, 353, 30, 23}, {"StaticText34", 508, 349, 30, 23, 14}, {"StaticText56", 509, 351, 30, 23}}, 13, Right, Black, "EUR"},
    {{{"StaticText9", 422, 379, 130, 81}, {"StaticText38", 422, 375, 130, 81, 0, Form::NoColor, -1, "Verrentungs-\nkapital bei\n0% \nPerformance"}, {"StaticText55", 423, 377, 130, 81}}, 12, Centre, Blue, garCaption},
    {{{"GR1_VerrentKap3", 426, 295, 80, 16}, {"GR2_VerrentKap3", 426, 291, 80, 16}, {"GR3_VerrentKap3", 427, 293, 80, 16}}, 12, Right, Black, "60.000"},
    {{{"StaticText14", 507, 295, 30, 16}, {"StaticText32", 507, 291, 30, 16}, {"StaticText53", 508, 293, 30, 16}}, 11, Right, Blue, "EUR"},
    {{{"StaticText15", 407, 308, 130, 18}, {"StaticText33", 407, 304, 130, 18}, {"StaticText57", 408, 306, 130, 18}}, 11, Right, Blue, "Verrentungskapital"},
    {{{"StaticText10", 422, 323, 127, 18}, {"StaticText37", 422, 319, 127, 18}, {"StaticText54", 423, 321, 127, 18}}, 11, Centre, Grey, "( 3% Performance )"},
    {{{"GR1_VerrentKap6", 426, 244, 80, 16}, {"GR2_VerrentKap6", 426, 240, 80, 16}, {"GR3_VerrentKap6", 427, 242, 80, 16}}, 12, Right, Black, "60.000"},
    {{{"StaticText17", 507, 244, 30, 16}, {"StaticText30", 507, 240, 30, 16}, {"StaticText51", 508, 242, 30, 16}}, 11, Right, Blue, "EUR"},
    {{{"StaticText16", 407, 257, 130, 18}, {"StaticText31", 407, 253, 130, 18}, {"StaticText50", 408, 255, 130, 18}}, 11, Right, Blue, "Verrentungskapital"},
    {{{"StaticText11", 422, 272, 127, 18}, {"StaticText36", 422, 268, 127, 18}, {"StaticText52", 423, 270, 127, 18}}, 11, Centre, Grey, "( 6% Performance )"},
    {{{"GR1_VerrentKap9", 427, 196, 80, 16}, {"GR2_VerrentKap9", 427, 192, 80, 16}, {"GR3_VerrentKap9", 428, 194, 80, 16}}, 12, Right, Black, "60.000"},
    {{{"StaticText19", 508, 196, 30, 16}, {"StaticText28", 508, 192, 30, 16}, {"StaticText48", 509, 194, 30, 16}}, 11, Right, Blue, "EUR"},
    {{{"StaticText18", 408, 209, 130, 18}, {"StaticText29", 408, 205, 130, 18}, {"StaticText47", 409, 207, 130, 18}}, 11, Right, Blue, "Verrentungskapital"},
    {{{"StaticText12", 423, 224, 127, 18}, {"StaticText35", 423, 220, 127, 18}, {"StaticText49", 424, 222, 127, 18}}, 11, Centre, Grey, "( 9% Performance )"},
};
// clang-format on

// A layout canvas with its subsidy box, in the window's creation order.
struct Canvas {
    // Column of Role::at for this canvas. It is stored because the position in the table does not
    // give it: the stand-alone table starts with the medium layout.
    int layout;  // 0 small, 1 medium, 2 large
    // Also the parent name of the subsidy box and of every label of this layout, so hiding the
    // canvas hides them with it.
    const char* name;
    const char* picture;
    // Only the top differs between canvases; rowsOf gives them all left 0, width 559 and height
    // 325.
    int top;
    // State in the freshly built form; rowsOf stores it inverted as hidden.
    bool shown;
    const char* box;
    // Window coordinates like those of the labels; the size of 62 by 35 is the same for every box.
    int boxLeft, boxTop;
};

// Exactly one entry is shown, because the three canvases cover almost the same area and would
// overlap.
const Canvas pageCanvases[] = {
    {0, "GrafikKlein", "GrafikKlein.png", 182, false, "RectFoerd1", 359, 453},
    {1, "GrafikMittel", "GrafikMittel.png", 189, true, "RectFoerd2", 361, 458},
    {2, "GrafikGross", "GrafikGross.png", 185, false, "RectFoerd3", 359, 457},
};
// The medium canvas comes first, yet its layout stays 1, so it still gets the GR2 labels. The
// order of the entries can change without touching the role table.
const Canvas standAloneCanvases[] = {
    {1, "GrafikMittel", "GrafikMittel.png", 191, true, "RectFoerd2", 361, 458},
    {0, "GrafikKlein", "GrafikKlein.png", 193, false, "RectFoerd1", 359, 463},
    {2, "GrafikGross", "GrafikGross.png", 192, false, "RectFoerd3", 359, 462},
};

// The width is missing because rowsOf gives every logo 502.
struct Logo {
    const char* name;
    int left, top, height;
    bool shown;
    const char* picture;
};
// The first and the last logo take nearly the same place, 50 to 97 and 49 to 96 from the top, so
// they cannot be seen side by side. Moving one of them usually means moving the other.
const Logo pageLogos[] = {
    {"Logo_Prodbasic_01", 4, 50, 47, true, "LogoPlanBasic.png"},
    {"Logo_Prodinvest_01", 13, 64, 47, false, "LogoPlanInvest.png"},
    {"Logo_ProdKorbelia_01", 4, 49, 47, true, "LogoKorbelia.png"},
};
// There is no Logo_Prodinvest_01 here, so a search for that name finds nothing among the controls
// of this variant. The pictures have files of their own to suit the height of 54 instead of 47.
const Logo standAloneLogos[] = {
    {"Logo_Prodbasic_01", 6, 46, 54, true, "LogoPlanBasic_54.png"},
    {"Logo_ProdKorbelia_01", 5, 46, 54, true, "LogoKorbelia_54.png"},
};

// The spans only point into the constant arrays above and own nothing, so a Window may refer only
// to tables that live as long as it does.
struct Window {
    std::span<const Role> roles;
    std::span<const Canvas> canvases;
    std::span<const Logo> logos;
    // first is the upper disclaimer and second the one below it; the names tell the position on
    // the window, not the order of creation.
    Row title, first, second;
};

// The reference stays valid until the program ends, because both windows are static.
const Window& windowOf(GraphicVariant variant)
{
    // Both disclaimers start without text. The first box ends at 561 + 125 = 686, one pixel below
    // the top of the second at 685, so making it higher means moving the second as well.
    static const Window page{pageRoles, pageCanvases, pageLogos,
        {.name = "Labt_ErgebWe_01", .kind = Kind::StaticText, .left = 14, .top = 134, .width = 413, .height = 34, .text = "Grafische Darstellung der Ergebnisse\n", .fontSize = 20, .bold = true},
        {.name = "Laba_Vorbeh_05", .kind = Kind::StaticText, .left = 19, .top = 561, .width = 519, .height = 125, .fontSize = 10},
        {.name = "Laba_VorbehR_05", .kind = Kind::StaticText, .left = 20, .top = 685, .width = 519, .height = 50, .fontSize = 10}};
    // The boxes meet exactly: 553 + 128 = 681 is the top of the second one.
    static const Window alone{standAloneRoles, standAloneCanvases, standAloneLogos,
        {.name = "Labt_ErgebWe_01", .kind = Kind::StaticText, .left = 13, .top = 162, .width = 383, .height = 34, .text = "Grafische Darstellung der Ergebnisse\n", .fontSize = 18, .bold = true},
        {.name = "Laba_Vorbeh_05", .kind = Kind::StaticText, .left = 18, .top = 553, .width = 519, .height = 128, .fontSize = 10},
        {.name = "Laba_VorbehR_05", .kind = Kind::StaticText, .left = 20, .top = 681, .width = 519, .height = 57, .fontSize = 10}};
    return variant == GraphicVariant::Page ? page : alone;
}

// Merges a cell with its role, setting by setting. The small stand-alone subsidy cell ends up with
// size 10, white, right-aligned and its own text in place of 11, black, centred and the shared
// text; the medium cell of that role overrides nothing and gets all four from the role.
Row labelRow(const Role& role, const Cell& c, const char* canvas)
{
    // Each setting has its own mark for "not set": null, 0, Form::NoColor or a negative number.
    // The alignment is tested with >= 0 so that a cell can also ask for Left.
    return {.name = c.name, .kind = Kind::StaticText, .left = c.left, .top = c.top, .width = c.width, .height = c.height,
            .text = c.text ? c.text : role.text, .parent = canvas, .fontSize = c.size ? c.size : role.size, .bold = true,
            .textColor = c.colour != Form::NoColor ? c.colour : role.colour, .align = c.align >= 0 ? c.align : role.align};
}

// The order of the rows is the order of creation and differs between the variants, so rows should
// not be sorted or regrouped.
std::vector<Row> rowsOf(GraphicVariant variant)
{
    const Window& w = windowOf(variant);
    std::vector<Row> rows;
    const auto addCanvases = [&] {
        for (const Canvas& c : w.canvases) {
            // Goes in ahead of the rows that name this canvas as their parent.
            rows.push_back({.name = c.name, .kind = Kind::Canvas, .left = 0, .top = c.top, .width = 559, .height = 325, .hidden = !c.shown});
            // Comes before the labels because Qt stacks later siblings on top; after them, the box
            // would cover the subsidy text that lies inside it.
            rows.push_back({.name = c.box, .kind = Kind::Rect, .left = c.boxLeft, .top = c.boxTop, .width = 62, .height = 35, .parent = c.name, .background = 0xFF8000});
            // Takes one column of the whole role table, so a new role appears in all three layouts
            // and needs a cell for each of them.
            for (const Role& role : w.roles)
                rows.push_back(labelRow(role, role.at[c.layout], c.name));
        }
    };
    const auto addLogos = [&] {
        for (const Logo& l : w.logos)
            rows.push_back({.name = l.name, .kind = Kind::Canvas, .left = l.left, .top = l.top, .width = 502, .height = l.height, .hidden = !l.shown});
    };
    // The page runs from top to bottom: title, logos, canvases, disclaimers.
    if (variant == GraphicVariant::Page) {
        rows.push_back(w.title);
        addLogos();
        addCanvases();
        rows.push_back(w.first);
        rows.push_back(w.second);
    } else {
        // The stand-alone window starts with the canvases and ends with the title, and its lower
        // disclaimer precedes the upper one.
        addCanvases();
        addLogos();
        rows.push_back(w.second);
        rows.push_back(w.first);
        rows.push_back(w.title);
    }
    return rows;
}
}  // namespace

// Callers share one constant list per variant, so they may keep the reference but must copy the
// rows to alter them.
const std::vector<Form::Row>& graphicRows(GraphicVariant variant)
{
    // The first call builds both lists, whichever variant it asks for; later calls only choose
    // between them.
    static const std::vector<Row> page = rowsOf(GraphicVariant::Page);
    static const std::vector<Row> alone = rowsOf(GraphicVariant::StandAlone);
    return variant == GraphicVariant::Page ? page : alone;
}

// Every canvas, logo and text of the variant must exist on the page, since the results of find are
// used without a test. Passing the other variant breaks this, for example through the Invest logo
// that only the page has.
void attachGraphicPictures(ResultPage& page, GraphicVariant variant)
{
    const Window& w = windowOf(variant);
    for (const Canvas& c : w.canvases) {
        QWidget* canvas = page.controls.find(QString::fromLatin1(c.name));
        setBackdrop(canvas, artwork(QString::fromLatin1(c.picture)));
        // The canvas serves as a picture and a container, so it is kept out of the tab order.
        canvas->setFocusPolicy(Qt::NoFocus);
    }
    // Multi-line texts start at the top of their box.
    for (const Row* row : {&w.title, &w.first, &w.second})
        page.controls.find<QLabel>(QString::fromLatin1(row->name))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Hidden logos get their picture too, so showing one later needs no further loading here.
    for (const Logo& l : w.logos) {
        QWidget* canvas = page.controls.find(QString::fromLatin1(l.name));
        setBackdrop(canvas, artwork(QString::fromLatin1(l.picture)));
        canvas->setFocusPolicy(Qt::NoFocus);
    }
}
