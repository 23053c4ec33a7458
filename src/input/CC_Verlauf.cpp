#include "input/CC_Verlauf.h"

#include <QLabel>
#include <deque>
#include <string>
#include <vector>

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "plan/PlanResults.h"
#include "platform/Messages.h"
#include "social/Tarife.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {
using Form::Kind;
namespace Col = ZelvBASIS::Col;

using namespace Form::Colour;
constexpr QRgb RowTint = Mint;
constexpr QRgb FieldTint = 0xF4FFFD;

// Tops of the 50 row rectangles; rows overlap their neighbours' borders, and row 17 sits
// one pixel closer to row 16 than the others.
constexpr int rowTops[CC_Verlauf::RowCount] = {
    0,    24,   48,   72,   96,   134,  158,  182,  206,  230,  269,  293,  317,  341,  365,  406,  429,
    453,  477,  501,  539,  563,  587,  611,  635,  673,  697,  721,  745,  769,  807,  831,  855,  879,
    903,  941,  965,  989,  1013, 1037, 1078, 1102, 1126, 1150, 1174, 1212, 1236, 1260, 1284, 1308,
};

// The green band below each block of five rows.
struct Band {
    const char* name;
    int top, height;
    int afterRow;  // the band follows this row's cells in the control order
};
constexpr Band bands[] = {
    {"Rectangle2", 253, 16, 6},  {"Rectangle3", 389, 16, 6},   {"Rectangle4", 118, 16, 37},
    {"Rectangle5", 793, 16, 38}, {"Rectangle6", 659, 16, 38},  {"Rectangle7", 525, 16, 38},
    {"Rectangle8", 928, 16, 39}, {"Rectangle9", 1198, 16, 47}, {"Rectangle10", 1062, 16, 41},
    {"Rectangle11", 1333, 41, 41},
};

// Order of the rows among the pane's controls, which is also the focus order.
constexpr int rowOrder[CC_Verlauf::RowCount] = {
    2,  4,  3,  10, 8,  9,  7,  6,  24, 27, 29, 28, 32, 34, 33, 37, 40, 38, 36, 35, 30, 31, 25, 26, 39,
    50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 5,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 1,
};

// Suffix shared by the four "€" units of a row other than the one after the extra payment.
constexpr const char* unitSuffix[CC_Verlauf::RowCount] = {
    "01",       "02",       "011",       "021",       "0111",      "0112",      "022",      "0113",
    "0211",     "01111",    "01121",     "0221",      "01131",     "02111",     "011111",   "011211",
    "02211",    "011311",   "021111",    "0111111",   "011212",    "02212",     "011312",   "021112",
    "0111112",  "0112121",  "022121",    "0113121",   "0211121",   "01111121",  "31",       "022122",
    "0113122",  "0211122",  "01111122",  "0112123",   "022123",    "0113123",   "02111222", "011111221",
    "01121222", "0221221",  "01131221",  "02111223",  "011111222", "01121231",  "0221231",  "01131231",
    "021112221", "0111112211",
};

enum class Naming { Row, Unit };  // NN of the row, or the row's unit suffix

// One column of a year row; geometry from the pane's left edge and the row's top.
struct Cell {
    const char* prefix;
    Kind kind;
    Naming naming;
    int left, width, height;
    int align;
    const char* text;
};
constexpr Cell cells[] = {
    {"boxa_Jahr_", Kind::Label, Naming::Row, 12, 48, 20, 1, nullptr},
    {"boxa_LfdBtg_", Kind::Label, Naming::Row, 81, 97, 20, 2, ""},
    {"labn_LfdBtg_", Kind::Label, Naming::Unit, 181, 10, 20, 2, "€"},
    {"boxa_EBtg_", Kind::NumberField, Naming::Row, 246, 110, 24, 2, ""},
    {"labn_EBtg_", Kind::Label, Naming::Row, 359, 10, 20, 2, "€"},
    {"boxa_GesInv_", Kind::Label, Naming::Row, 408, 97, 20, 2, ""},
    {"labn_StVor_", Kind::Label, Naming::Unit, 508, 10, 20, 2, "€"},
    {"Chec_Vorteil_", Kind::CheckBox, Naming::Row, 553, 18, 19, 0, ""},
    {"boxa_StVor_", Kind::Label, Naming::Row, 583, 90, 20, 2, ""},
    {"labn_GesInv_", Kind::Label, Naming::Unit, 677, 10, 20, 2, "€"},
    {"boxa_NettoInv_", Kind::Label, Naming::Row, 691, 102, 20, 2, ""},
    {"labn_NettoInv_", Kind::Label, Naming::Unit, 797, 10, 20, 2, "€"},
    {"boxa_FoerderQ_", Kind::Label, Naming::Row, 819, 69, 20, 2, ""},
};
constexpr int EditCell = 3, CheckCell = 7;

// Vertical offsets within the row: +3 for every cell but the edit field (0), except where
// a rule below says otherwise; a rule naming no cell covers the whole row, and later
// rules win.
struct OffsetRule {
    int fromRow, toRow;
    const char* prefix;  // nullptr: every cell of the row but the edit field
    int offset;
};
constexpr OffsetRule offsetRules[] = {
    {1, 5, nullptr, 2},           {23, 23, nullptr, 2},         {16, 16, nullptr, 0},
    {16, 16, "boxa_LfdBtg_", 5},  {16, 16, "boxa_FoerderQ_", 5}, {22, 22, nullptr, 5},
    {22, 22, "boxa_GesInv_", 0},  {22, 22, "Chec_Vorteil_", 2}, {22, 22, "boxa_StVor_", 2},
    {25, 25, "Chec_Vorteil_", 2}, {46, 46, "Chec_Vorteil_", 4},
};

// Cells that stand a little off their column.
struct PlaceRule {
    int row;
    const char* prefix;
    int left, width;  // -1: as the column
};
constexpr PlaceRule placeRules[] = {
    {37, "labn_EBtg_", 360, -1},
    {44, "labn_EBtg_", 358, -1},
    {41, "boxa_FoerderQ_", 818, -1},
    {16, "boxa_StVor_", -1, 89},
};

// Rows whose check box precedes the edit field in the control and focus order.
bool checkBoxFirst(int n) { return n == 1 || n == 23 || n == 24 || n >= 26; }

// Second and fourth row of each block of five.
bool tinted(int n) { return (n - 1) % 5 == 1 || (n - 1) % 5 == 3; }

int offsetOf(int n, const Cell& cell)
{
    if (&cell == &cells[EditCell])
        return 0;
    int offset = 3;
    for (const OffsetRule& rule : offsetRules)
        if (n >= rule.fromRow && n <= rule.toRow && (!rule.prefix || qstrcmp(rule.prefix, cell.prefix) == 0))
            offset = rule.offset;
    return offset;
}

// The pane's 711 control rows, made once from the tables above. Names live in `names`,
// whose elements never move.
struct GridForm {
    std::deque<std::string> names;
    std::vector<Form::Row> rows;

    const char* keep(std::string s) { return names.emplace_back(std::move(s)).c_str(); }

    void addRow(int n, int& tab)
    {
        const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
        const char* rect = keep("Rectjahr" + std::to_string(n));
        const int top = rowTops[n - 1];
        rows.push_back({.name = rect, .kind = Kind::Rect, .left = 0, .top = top, .width = CC_Verlauf::Width,
                        .height = 25, .parent = "Rectangle1", .background = tinted(n) ? RowTint : White});

        std::vector<int> order;
        for (int i = 0; i < int(std::size(cells)); ++i)
            if (i != CheckCell)
                order.push_back(i);
        order.insert(order.begin() + (checkBoxFirst(n) ? EditCell : EditCell + 1), CheckCell);

        for (int i : order) {
            const Cell& cell = cells[i];
            Form::Row row{.name = keep(cell.prefix + (cell.naming == Naming::Row ? nn : unitSuffix[n - 1])),
                          .kind = cell.kind,
                          .left = cell.left,
                          .top = top + offsetOf(n, cell),
                          .width = cell.width,
                          .height = cell.height,
                          .text = cell.text ? cell.text : keep(std::to_string(2010 + n)),
                          .parent = rect,
                          .fontSize = 14,
                          .textColor = 0x000000,
                          .align = cell.align};
            for (const PlaceRule& place : placeRules)
                if (place.row == n && qstrcmp(place.prefix, cell.prefix) == 0) {
                    if (place.left >= 0)
                        row.left = place.left;
                    if (place.width >= 0)
                        row.width = place.width;
                }
            if (i == EditCell) {
                row.textColor = Green;
                // An amount with cents, as the plan writes it: the cell takes what it shows.
                row.decimals = 2;
                row.tabOrder = tab++;
            } else if (i == CheckCell) {
                row.background = tinted(n) ? RowTint : White;
                row.tabOrder = tab++;
            }
            rows.push_back(row);
        }
    }

    GridForm()
    {
        rows.push_back({.name = "Rectangle1", .kind = Kind::Rect, .left = 0, .top = 0, .width = CC_Verlauf::Width,
                        .height = CC_Verlauf::Height, .background = White});
        int tab = 0;
        for (int n : rowOrder) {
            addRow(n, tab);
            for (const Band& band : bands)
                if (band.afterRow == n)
                    rows.push_back({.name = band.name, .kind = Kind::Rect, .left = 0, .top = band.top,
                                    .width = CC_Verlauf::Width, .height = band.height, .parent = "Rectangle1",
                                    .background = Green});
        }
    }
};

const std::vector<Form::Row>& gridRows()
{
    static const GridForm form;
    return form.rows;
}

// Which member of a year row a static text of the grid is, by the leading characters of
// its name.
struct TextCell {
    const char* prefix;
    QLabel* CC_Verlauf::YearRow::*member;
};
constexpr TextCell textCells[] = {
    {"Boxa_Jahr", &CC_Verlauf::YearRow::boxa_Jahr},     {"Boxa_LfdB", &CC_Verlauf::YearRow::boxa_LfdBtg},
    {"Labn_EBtg", &CC_Verlauf::YearRow::labn_EBtg},     {"Boxa_StVo", &CC_Verlauf::YearRow::boxa_StVor},
    {"Boxa_GesI", &CC_Verlauf::YearRow::boxa_GesInv},   {"Boxa_Nett", &CC_Verlauf::YearRow::boxa_NettoInv},
    {"boxa_Foer", &CC_Verlauf::YearRow::boxa_FoerderQ},
};

bool startsWith(const QString& name, const char* prefix)
{
    return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

void refreshPlan() { Einzahlungen()->tEinzahlungen->Aktualisieren(); }

}  // namespace

CC_Verlauf::CC_Verlauf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rectangle1"));
    resize(Width, Height);
    setFocusPolicy(Qt::NoFocus);
    Form::build(this, gridRows(), controls);
    ZELV_BIND(Rectangle1);
    Rectangle1->TopLeftColor = Rectangle1->BottomRightColor = Rectangle1->FillColor;  // no border

    // The naming contract: kind and leading characters say what a control is, the
    // trailing digits its row.
    for (QWidget* w : controls.inOrder()) {
        const QString& name = w->objectName();
        const int n = Form::trailingNumber(name);
        if (n < 1 || n > RowCount)
            continue;
        YearRow& row = rows[n];
        if (auto* rect = qobject_cast<RectControl*>(w)) {
            if (startsWith(name, "RectJahr"))
                row.Rectjahr = rect;
        } else if (auto* field = qobject_cast<NumberEditField*>(w)) {
            if (startsWith(name, "Boxa_EBtg")) {
                row.boxa_EBtg = field;
                field->setBackgroundColor(QColor(tinted(n) ? FieldTint : White));
                connect(field, &NumberEditField::ValueChanged, this,
                        [this, field](double value) { boxa_EBtg_ValueChanged(field, value); });
                connect(field, &QLineEdit::textEdited, this,
                        [this, n](const QString& text) { typedOver[n] = text != writtenText[n]; });
            }
        } else if (auto* box = qobject_cast<CheckboxControl*>(w)) {
            if (startsWith(name, "Chec_Vort")) {
                row.Chec_Vorteil = box;
                // In the Tab sequence, and a click moves the focus here first, so the cell
                // that had it finishes its typed amount before the box acts.
                box->setFocusPolicy(Qt::StrongFocus);
                connect(box, &CheckboxControl::Action, this, [this, box] { Chec_Vorteil_Action(box); });
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            for (const TextCell& cell : textCells)
                if (startsWith(name, cell.prefix))
                    row.*cell.member = label;
        }
    }
}

void CC_Verlauf::writeExtraPayment(int n, const QString& text)
{
    rows[n].boxa_EBtg->setText(text);
    writtenText[n] = text;
    typedOver[n] = false;
}

void CC_Verlauf::applyReinvest(int n, bool on)
{
    auto& table = ZelvBASIS::MorvikVerlauf;
    if (on) {
        table(n - 1, Col::IndNoReinvest) = 0;
        table(n, Col::IndReinvestedSaving) = std::max(Tarife::MindestZuzahlung, table(n - 1, Col::IndTaxSaving));
    } else {
        table(n - 1, Col::IndNoReinvest) = 1;
        table(n, Col::IndReinvestedSaving) = 0;
    }
}

void CC_Verlauf::boxa_EBtg_ValueChanged(NumberEditField* field, double value)
{
    if (Variablen.Start == 1)
        return;
    const int n = Form::trailingNumber(field->objectName());
    // Passing through a cell is no entry: only a text the adviser changed is stored, and
    // the cell keeps what the refresh showed.
    if (!typedOver[n]) {
        field->setText(writtenText[n]);
        return;
    }
    auto& table = ZelvBASIS::MorvikVerlauf;
    const double minimum = Tarife::MindestZuzahlung;
    double v = value;
    if (v < minimum && v != 0) {
        platform::Messages::show(QStringLiteral("Der vorgegebene Beitrag wurde auf die Mindestzuzahlung in Höhe von ")
                                 + Util::FormWaehrC(minimum) + QStringLiteral(" EUR erhöht!"));
        v = minimum;
    }
    // A 0 falls back to last year's reinvested saving; the first year has none, and year
    // 20 stores its 0 as entered.
    const bool zeroFallsBack = n != 1 && n != 20;
    if (zeroFallsBack && v == 0 && table(n - 2, Col::IndNoReinvest) == 0) {
        v = table(n - 1, Col::IndReinvestedSaving);
        writeExtraPayment(n, Util::FormWaehrC(v));
    }
    Variablen.vore_Ebtg[n] = v;
    // The own part is what the year's reinvested saving of this moment leaves of the amount;
    // it stays when the saving or a reinvest choice changes later, and the year then pays it
    // with the saving it reinvests by then.
    table(n - 1, Col::IndExtraPayment) = n == 1 ? v : v - table(n - 1, Col::IndReinvestedSaving);
    typedOver[n] = false;
    refreshPlan();
}

void CC_Verlauf::Chec_Vorteil_Action(CheckboxControl* box)
{
    if (Variablen.Start == 1)
        return;
    applyReinvest(Form::trailingNumber(box->objectName()), box->Value);
    refreshPlan();
}
