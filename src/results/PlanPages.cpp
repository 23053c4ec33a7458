#include "results/PlanPages.h"

#include <algorithm>
#include <deque>
#include <string>

#include "controls/CheckboxControl.h"
#include "controls/XStaticText.h"
#include "input/TabModelle.h"
#include "state/PlanBasis.h"
#include "state/StartGuard.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace PlanPages {
namespace {
namespace Col = ZelvBASIS::Col;
using Form::Kind;

constexpr int RowsPerPage = 25;

// ---- the row form ----------------------------------------------------------------------

enum class Cell { LfdBtg, Jahr, StVor, GesInv, NettoInv, FoerderQ, UnitEBtg, UnitLfdBtg, UnitStVor, UnitGesInv,
                  UnitNettoInv, EBtg, VorNutz };

// The thirteen cells of a year row in creation order, with their columns on page 1 and
// page 2 and, on page 2, their offset below the top of row 38.
struct CellColumn {
    Cell cell;
    const char* name;   // before the two-digit row number
    bool ownUnitName;   // page 2 names it boxa_SpaRatFL_ + digits, outside every family
    int left1, width1, left2, width2;
    int row38Top;
    const char* text;   // design-time text; the year cell gets its year
};
constexpr CellColumn cellColumns[] = {
    {Cell::LfdBtg, "boxa_LfdBtg_", false, 81, 53, 80, 53, 7, ""},
    {Cell::Jahr, "boxa_Jahr_", false, 48, 26, 48, 26, 7, ""},
    {Cell::StVor, "boxa_StVor_", false, 214, 51, 214, 53, 7, ""},
    {Cell::GesInv, "boxa_GesInv_", false, 323, 53, 325, 53, 6, ""},
    {Cell::NettoInv, "boxa_NettoInv_", false, 399, 53, 396, 53, 6, ""},
    {Cell::FoerderQ, "boxa_FoerderQ_", false, 472, 47, 470, 48, 6, ""},
    {Cell::UnitEBtg, "labn_EBtg_", false, 201, 10, 201, 10, 8, "€"},
    {Cell::UnitLfdBtg, "labn_LfdBtg_", true, 133, 10, 131, 11, 8, "€"},
    {Cell::UnitStVor, "labn_StVor_", true, 264, 10, 265, 11, 7, "€"},
    {Cell::UnitGesInv, "labn_GesInv_", true, 375, 10, 376, 11, 6, "€"},
    {Cell::UnitNettoInv, "labn_NettoInv_", true, 451, 10, 447, 11, 6, "€"},
    {Cell::EBtg, "boxa_EBtg_", false, 149, 53, 149, 53, 7, ""},
    {Cell::VorNutz, "boxa_VorNutz_", false, 285, 23, 281, 25, 5, ""},
};
// The fill finds a cell's column by its Cell value.
static_assert([] {
    for (int i = 0; i < int(std::size(cellColumns)); ++i)
        if (int(cellColumns[i].cell) != i)
            return false;
    return true;
}());
constexpr int CellTop = 5;  // below the row top

// The total row: page 1's names and columns, then page 2's (a null name: an own unit name).
struct TotalColumn {
    const char *name1, *name2;
    int left1, width1, left2, width2;
    const char* text;
    const char* unitOf = nullptr;  // a "€": the total it stands beside
};
constexpr TotalColumn totalColumns[] = {
    {"labn_Sum_NettoInv", "labn_Sum_NettoInv", 449, 11, 447, 11, "€", "boxa_Sum_NettoInv"},
    {"boxa_Sum_NettoInv", "boxa_Sum_NettoInv", 386, 64, 381, 67, ""},
    {"labn_Sum_LfdBtg", nullptr, 132, 11, 131, 11, "€", "boxa_Sum_LfdBtg"},
    {"boxa_Sum_LfdBtg", "boxa_Sum_LfdBtg", 74, 60, 80, 53, ""},
    {"boxa_Sum_jahr", "boxa_Sum_Jahr", 39, 53, 39, 53, "   Gesamt"},
    {"labn_Sum_EBtg", "labn_Sum_EBtg_01", 200, 11, 200, 11, "€", "boxa_Sum_EBtg"},
    {"boxa_Sum_StVor", "boxa_Sum_StVor", 210, 64, 210, 61, ""},
    {"labn_Sum_StVor", nullptr, 272, 11, 269, 11, "€", "boxa_Sum_StVor"},
    {"labn_Sum_GesInv", nullptr, 373, 11, 368, 11, "€", "boxa_Sum_GesInv"},
    {"boxa_Sum_GesInv", "boxa_Sum_GesInv", 301, 73, 299, 70, ""},
    {"boxa_Sum_EBtg", "boxa_Sum_EBtg", 133, 69, 140, 62, ""},
    {"boxa_Sum_FoerderQ", "boxa_Sum_FoerderQ", 472, 47, 460, 52, ""},
};

// The total row's heading: "Gesamt", or the first page's subtotal.
const TotalColumn& yearColumn()
{
    return *std::find_if(std::begin(totalColumns), std::end(totalColumns),
                         [](const TotalColumn& c) { return std::string_view(c.name1) == "boxa_Sum_jahr"; });
}

// The total row's names on page 1 or 2, in the order of totalColumns.
std::vector<QString> totalNames(bool two)
{
    std::vector<QString> names;
    int unit = 0;
    for (const TotalColumn& c : totalColumns) {
        const char* name = two ? c.name2 : c.name1;
        names.push_back(name ? QString::fromUtf8(name)
                             : QStringLiteral("boxa_SpaRatFL_99%1").arg(++unit, 2, 10, QLatin1Char('0')));
    }
    return names;
}

// What else differs between the two pages.
struct PageLayout {
    int first;
    const char* heading;
    int headingTop;
    const char* totalRect;
    int totalTop;
    int vhbTop, vorbehTop;
    const char* yearTotal;   // the "Gesamt" cell
};
constexpr PageLayout page1{1, "Basisrente - Ihr gewählter Einzahlungsplan", 87, "Rect_EinzPlan_01", 682, 714, 734,
                           "boxa_Sum_jahr"};
constexpr PageLayout page2{26, "Basisrente - Ihr gewählter Einzahlungsplan (2)", 88, "Rect_EinzPlan_02", 681, 713, 730,
                           "boxa_Sum_Jahr"};
constexpr int TotalTextTop = 8, TotalTextHeight = 12;  // below the total row's top
// The subtotal's two lines stand within the row, clear of its frame.
constexpr int SubtotalInset = 3, SubtotalTop = 2, SubtotalHeight = 24;
const PageLayout& layoutOf(int first) { return first == 1 ? page1 : page2; }

constexpr int blockTops[] = {147, 254, 360, 467, 574};
int rowTop(int index) { return blockTops[index / 5] + 20 * (index % 5); }
// White for the first, third and fifth row of a block, mint for the others.
QRgb rowColour(int index) { return index % 5 % 2 == 0 ? Form::Colour::White : Form::Colour::Mint; }

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The cell's name in row n.
QString cellName(const CellColumn& c, int n) { return QString::fromUtf8(c.name) + twoDigits(n); }
QString rectName(int n) { return QStringLiteral("Rectjahr%1").arg(n); }

// A page's rows with the storage of the names they point to.
struct BuiltForm {
    std::deque<std::string> strings;
    std::vector<Form::Row> rows;
    const char* keep(const QString& s) { return strings.emplace_back(s.toStdString()).c_str(); }
};

BuiltForm buildForm(const PageLayout& page)
{
    BuiltForm f;
    const bool two = page.first != 1;
    auto label = [&](const char* name, int left, int top, int width, int height, const char* text, const char* parent,
                     int size, bool bold, int align) {
        f.rows.push_back({.name = name, .kind = Kind::StaticText, .left = left, .top = top, .width = width,
                          .height = height, .text = text, .parent = parent, .fontSize = size, .bold = bold,
                          .textColor = Form::Colour::Black, .align = align});
    };
    auto heading = [&](const char* name, int left, int width, const char* text) {
        label(name, left, 120, width, 25, text, nullptr, 10, true, 1);
    };
    heading("Labv_mtlSparR_02122", 45, 42, "Jahr");
    f.rows.push_back({.name = "Labv_mtlSparR_0213113", .kind = Kind::StaticText, .left = 0, .top = page.headingTop,
                      .width = 559, .height = 23, .text = page.heading, .fontSize = 16, .bold = true,
                      .textColor = Form::Colour::Green, .align = 1});
    heading("Labv_mtlSparR_021221", 82, 64, "lfd. Beitrag");
    heading("Labv_EB_01", 146, 67, "einmalige\nBeträge");
    heading("Labv_mtlSparR_02122111", 224, 44, "Steuer-\nvorteil");
    heading("Labv_Vorteil_01", 274, 44, "Vorteil\nnutzen");
    heading("Labv_GesInvest_01", 326, 61, "Gesamt-\ninvestition");
    heading("Labv_mtlSparR_02122111111", 399, 61, "Netto\ninvestition");
    heading("Labv_mtlSparR_02122111112", 472, 61, "Förder-\nquote");

    for (int i = 0; i < RowsPerPage; ++i) {
        const int n = page.first + i;
        const int top = rowTop(i);
        const char* rect = f.keep(rectName(n));
        f.rows.push_back({.name = rect, .kind = Kind::Rect, .left = 38, .top = top, .width = 495, .height = 21,
                          .background = rowColour(i)});
        std::vector<const CellColumn*> order;
        for (const CellColumn& c : cellColumns)
            order.push_back(&c);
        if (n == 1)  // the first row was built with its reinvest cell before the extra payment
            std::swap(order[11], order[12]);
        int unit = 0;
        for (const CellColumn* c : order) {
            int offset = CellTop;
            if (n == 6 && c->cell == Cell::VorNutz)
                offset = 4;
            if (n == 38)
                offset = c->row38Top;
            QString name = cellName(*c, n);
            if (two && c->ownUnitName)
                name = QStringLiteral("boxa_SpaRatFL_%1%2").arg(twoDigits(n)).arg(++unit, 2, 10, QLatin1Char('0'));
            const QString text = c->cell == Cell::Jahr ? QString::number(2009 + n) : QString::fromUtf8(c->text);
            label(f.keep(name), two ? c->left2 : c->left1, top + offset, two ? c->width2 : c->width1, 12,
                  f.keep(text), rect, 10, false, 2);
        }
    }

    f.rows.push_back({.name = page.totalRect, .kind = Kind::Rect, .left = 38, .top = page.totalTop, .width = 495,
                      .height = 28, .background = Form::Colour::White});
    const std::vector<QString> names = totalNames(two);
    for (size_t i = 0; i < std::size(totalColumns); ++i) {
        const TotalColumn& c = totalColumns[i];
        const bool year = &c == &yearColumn();
        label(f.keep(names[i]), two ? c.left2 : c.left1, page.totalTop + TotalTextTop, two ? c.width2 : c.width1,
              TotalTextHeight, c.text, page.totalRect, year ? 9 : 10, true, year ? 0 : 2);
    }
    label("Laba_Vorbeh_04", 38, page.vorbehTop, 495, 18, "", nullptr, 9, false, 0);
    label("Laba_VorbehVhB_01", 38, page.vhbTop, 495, 18, "*) Inklusive bereits bestehender Basisrentenverträge",
          nullptr, 9, false, 0);
    return f;
}

// ---- the fill ---------------------------------------------------------------------------

struct Columns {
    int contribution, saving;
    double k;  // extra payments counted
};
Columns columnsOf(Model m)
{
    switch (m) {
    case Model::Dynamik: return {Col::DynYearContribution, Col::DynTaxSaving, 0};
    case Model::Individuell: return {Col::IndYearContribution, Col::IndTaxSaving, 1};
    case Model::Potential:
    case Model::None: break;
    }
    return {Col::PotYearContribution, Col::PotTaxSaving, 0};
}

// The Korbelia edition takes neither extra payments nor a choice to reinvest the saving.
bool korbelia(const Inputs& in) { return in.provider.compare(u"Korbelia", Qt::CaseInsensitive) == 0; }

// Year n pays in more than its regular contribution, or its saving next year.
double extraOf(const Inputs& in, int n) { return in.table.paidExtra(n - 1); }
bool reinvests(const Inputs& in, int n) { return n <= in.years - 1 && in.table(n - 1, Col::IndNoReinvest) == 0; }

// The columns of the extra payments and of the reinvest choice belong to Individuell. Where
// the edition takes neither, they mean something only when the plan holds some (an offer
// made elsewhere); else the page goes without them, headings and all.
void chooseColumns(const Inputs& in, Plan& p)
{
    if (in.model != Model::Individuell)
        return;
    const bool everyPlan = !korbelia(in);
    bool extra = false, reinvest = false;
    for (int n = 1; n <= std::min(in.years, 50); ++n) {
        extra = extra || extraOf(in, n) != 0;
        reinvest = reinvest || reinvests(in, n);
    }
    p.extraColumn = everyPlan || extra;
    p.reinvestColumn = everyPlan || reinvest;
}

void add(Totals& t, const Row& row, double extraShown)
{
    t.SumLfdB += row.R;
    t.SumEB += extraShown;
    t.SumStVort += row.S;
    t.SumGesInv += row.G;
    t.SumNett += row.G - row.S;
    ++t.rows;
}
}  // namespace

const std::array<Family, 10> families{{
    {"RectJahr", true, 8},
    {"Boxa_Jahr", false, 10},
    {"Boxa_LfdB", false, 12},
    {"Boxa_EBtg", false, 10},
    {"Labn_EBtg", false, 10},
    {"boxa_VorNutz", false, 13},
    {"Boxa_StVo", false, 11},
    {"Boxa_GesI", false, 12},
    {"Boxa_Nett", false, 14},
    {"boxa_Foer", false, 14},
}};

bool Inputs::existingCounted() const
{
    return ZelvBASIS::existingContractsCounted(existingRow, existingContracts, paymentsPerYear);
}

const Family* familyOf(const QString& name, bool isRectangle)
{
    for (const Family& f : families)
        if (f.rectangle == isRectangle && name.startsWith(QLatin1String(f.prefix), Qt::CaseInsensitive))
            return &f;
    return nullptr;
}

Plan plan(const Inputs& in)
{
    Plan p;
    const Columns c = columnsOf(in.model);
    const bool individuell = in.model == Model::Individuell;
    chooseColumns(in, p);
    Totals sums;
    for (int n = 1; n <= 50; ++n) {
        Row& row = p.rows[n - 1];
        const int r = n - 1;
        row.R = in.table(r, c.contribution);
        row.E = extraOf(in, n);
        row.G = row.R + c.k * row.E;
        row.S = Util::Runden(in.table(r, c.saving), 2);
        row.inPeriod = n <= in.years;
        if (row.inPeriod) {
            row.shown = !(in.paymentsPerYear == 0 && row.E == 0);
            row.year = QString::number(in.table(r, Col::Year), 'f', 0);
            row.contribution = Util::FormWaehrC(row.R);
            double extra = 0;
            if (individuell) {
                row.extraShown = p.extraColumn;
                // The amount the plan pays in, so the row adds up to its total investment.
                extra = row.E;
                row.extra = Util::FormWaehrC(extra);
                row.reinvestShown = p.reinvestColumn && n <= in.years - 1;
                if (row.reinvestShown && reinvests(in, n))
                    row.reinvest = QStringLiteral("Ja");
            }
            row.saving = Util::FormWaehrC(row.S);
            row.total = Util::FormWaehrC(row.G);
            row.net = Util::FormWaehrC(row.G - row.S);
            if (row.G != 0)
                row.quota = Util::PercentText(row.S / std::max(1.0, row.G) * 100);
            add(sums, row, extra);
        }
        if (n == RowsPerPage)
            p.firstPage = sums;
    }
    p.wholePlan = sums;
    return p;
}

const Totals& totalsOf(const Plan& p, int first) { return first == 1 ? p.firstPage : p.wholePlan; }

PageFill fillPage(const Inputs& in, const Plan& p, int first)
{
    const PageLayout& page = layoutOf(first);
    PageFill f;
    const bool existing = in.existingCounted();
    f.setText(QStringLiteral("Labv_GesInvest_01"),
              existing ? QStringLiteral("Gesamt-\ninvestition *") : QStringLiteral("Gesamt-\ninvestition"));
    f.setVisible(QStringLiteral("Laba_VorbehVhB_01"), existing);
    // The first page's totals are those of its own years when the second page goes on to
    // the whole plan's: a subtotal, on two lines to fit the year column.
    const QString yearTotal = QString::fromUtf8(page.yearTotal);
    const bool subtotal = first == 1 && in.secondPageFollows;
    f.setText(yearTotal, subtotal ? QStringLiteral("Zwischen-\nsumme") : QStringLiteral("Gesamt"));
    const TotalColumn& year = yearColumn();
    const int inset = subtotal ? SubtotalInset : 0;
    f.setLeft(yearTotal, (first == 1 ? year.left1 : year.left2) + inset);
    f.setWidth(yearTotal, (first == 1 ? year.width1 : year.width2) - inset);
    f.setTop(yearTotal, page.totalTop + (subtotal ? SubtotalTop : TotalTextTop));
    f.setHeight(yearTotal, subtotal ? SubtotalHeight : TotalTextHeight);

    for (int n = first; n < first + RowsPerPage; ++n) {
        const Row& row = p.rows[n - 1];
        const auto name = [&](Cell cell) { return cellName(cellColumns[int(cell)], n); };
        f.setVisible(rectName(n), row.shown);
        f.setText(name(Cell::Jahr), row.year);
        f.setText(name(Cell::LfdBtg), row.contribution);
        f.show(name(Cell::EBtg), row.extra, row.extraShown);
        f.setVisible(name(Cell::UnitEBtg), row.extraShown);
        f.show(name(Cell::VorNutz), row.reinvest, row.reinvestShown);
        for (auto [cell, text] : {std::pair{Cell::StVor, &row.saving}, std::pair{Cell::GesInv, &row.total},
                                  std::pair{Cell::NettoInv, &row.net}, std::pair{Cell::FoerderQ, &row.quota}}) {
            f.setText(name(cell), *text);
            if (row.inPeriod)
                f.setVisible(name(cell), true);
        }
    }

    // The total row: the totals of every year of the plan up to this page's last one.
    const Totals& t = totalsOf(p, first);
    const bool rowsHere = in.years >= first;
    const auto sum = [&](double x) { return rowsHere ? Util::FormWaehrC(x) : QString(); };
    f.setText(QStringLiteral("boxa_Sum_LfdBtg"), rowsHere ? Util::FormWaehrC(t.SumLfdB) : QStringLiteral("0,00"));
    f.setText(QStringLiteral("boxa_Sum_EBtg"), in.model == Model::Individuell ? sum(t.SumEB) : QString());
    f.setText(QStringLiteral("boxa_Sum_StVor"), sum(t.SumStVort));
    f.setText(QStringLiteral("boxa_Sum_GesInv"), sum(t.SumGesInv));
    f.setText(QStringLiteral("boxa_Sum_NettoInv"), sum(t.SumGesInv - t.SumStVort));
    // Nothing invested leaves the quota empty, as a row's quota with G = 0.
    f.setText(QStringLiteral("boxa_Sum_FoerderQ"),
              rowsHere && t.SumGesInv != 0 ? Util::PercentText((t.SumGesInv - t.SumNett) / t.SumGesInv * 100) : QString());

    // The Korbelia edition heads and totals these columns only where the plan has them.
    if (korbelia(in)) {
        f.setVisible(QStringLiteral("Labv_EB_01"), p.extraColumn);
        f.setVisible(QStringLiteral("boxa_Sum_EBtg"), p.extraColumn);
        f.setVisible(QStringLiteral("Labv_Vorteil_01"), p.reinvestColumn);
    }
    // A total row holds figures or nothing: a "€" goes with its total.
    const std::vector<QString> names = totalNames(first != 1);
    for (size_t i = 0; i < std::size(totalColumns); ++i)
        if (const char* total = totalColumns[i].unitOf) {
            const QString figure = QString::fromUtf8(total);
            f.setVisible(names[i], !f.text(figure).isEmpty() && f.visible(figure).value_or(true));
        }

    f.setText(QStringLiteral("Laba_Vorbeh_04"), QStringLiteral("Steuerliche Betrachtung nach ") + in.legalState
                                                    + QStringLiteral(" unter Grundlage Ihrer Angaben (s. Blatt 'Ihre Daten')"));
    return f;
}

const std::vector<Form::Row>& formRows(int first)
{
    static const BuiltForm one = buildForm(page1);
    static const BuiltForm two = buildForm(page2);
    return first == 1 ? one.rows : two.rows;
}

}  // namespace PlanPages

PlanPage::PlanPage(const PageInfo& page, int firstRow, QWidget* parent)
    : ResultPage(page, PlanPages::formRows(firstRow), parent), first(firstRow)
{
}

PlanPages::Inputs PlanPage::readInputs()
{
    PlanPages::Inputs in;
    in.table = ZelvBASIS::MorvikVerlauf;
    in.years = ZelvBASIS::BetrachtungsLZ();
    in.model = chosenModel();
    in.paymentsPerYear = Variablen.Rewe_ZW_01;
    in.provider = Variablen.Produktgeber;
    in.existingContracts = Variablen.Rewe_BasisBtg_01 + Variablen.Rewe_BasisBtgG_01;
    in.existingRow = Variablen.Rewe_bestRRVers_01;
    in.legalState = Variablen.Rewe_StandBer_01;
    in.secondPageFollows = Variablen.SeiteIhreEinz2 == 1;
    return in;
}

void PlanPage::UpdateNow()
{
    controls.find<XStaticText>(u"boxa_Sum_LfdBtg")->setText(QStringLiteral("0,00"));
    if (first == 1)  // the first page starts the plan's totals afresh
        Variablen.SumLfdB = Variablen.SumEB = Variablen.SumStVort = Variablen.SumGesInv = Variablen.SumNett = 0;
    // Code is filling the inputs: the page stays as it is.
    if (Variablen.Start == 1)
        return;
    {
        const StartGuard guard;
        const PlanPages::Inputs in = readInputs();
        const PlanPages::Plan p = PlanPages::plan(in);
        applyFill(*this, PlanPages::fillPage(in, p, first));
        const PlanPages::Totals& t = PlanPages::totalsOf(p, first);
        Variablen.SumLfdB = t.SumLfdB;
        Variablen.SumEB = t.SumEB;
        Variablen.SumStVort = t.SumStVort;
        Variablen.SumGesInv = t.SumGesInv;
        Variablen.SumNett = t.SumNett;
    }
    ResultPage::UpdateNow();
}
