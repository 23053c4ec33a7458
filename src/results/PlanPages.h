#pragma once
// The two payment-plan pages: the years 1 to 25 and 26 to 50 of the chosen model, one row
// per year with its total row. One pure function works out all fifty rows and the totals
// from the year table; each page shows its 25 rows. Both forms come from one table of the
// thirteen cells of a row.
#include <QString>
#include <array>
#include <vector>

#include "controls/Form.h"
#include "results/ChosenModel.h"
#include "results/PageFill.h"
#include "state/YearTable.h"

namespace PlanPages {

// The first ticked model on the models tab decides; none ticked shows the Potential columns.
using Model = ChosenModel;  // none ticked shows Potential's columns

struct Inputs {
    ZelvBASIS::YearTable table;      // copy of the year table
    int years = 0;                   // observation period T
    Model model = Model::Potential;
    double paymentsPerYear = 0;      // Variablen.Rewe_ZW_01; 0 = single premium
    QString provider;                // Variablen.Produktgeber
    double existingContracts = 0;    // Rewe_BasisBtg_01 + Rewe_BasisBtgG_01
    int existingRow = -1;            // Rewe_bestRRVers_01, the row of Comb_bestMBVers_01; 0: part of the model
    QString legalState;              // Variablen.Rewe_StandBer_01
    bool secondPageFollows = false;  // the run and the document hold the second plan page

    bool existingCounted() const;
};

// One year row N = 1..50 (table row N - 1).
struct Row {
    bool inPeriod = false;  // N <= T
    bool shown = false;     // the row rectangle
    double R = 0, E = 0, G = 0, S = 0;
    QString year, contribution, extra, saving, total, net, quota, reinvest;
    bool extraShown = false, reinvestShown = false;
};

// The running totals of the plan, as Variablen.SumLfdB ... SumNett hold them.
struct Totals {
    double SumLfdB = 0, SumEB = 0, SumStVort = 0, SumGesInv = 0, SumNett = 0;
    int rows = 0;  // rows of the period counted
};

struct Plan {
    std::array<Row, 50> rows;  // rows[N - 1]
    Totals firstPage;          // years 1 .. min(25, T)
    Totals wholePlan;          // years 1 .. min(50, T)
    // Whether the pages print the columns of the extra payments and of the reinvest choice.
    bool extraColumn = false, reinvestColumn = false;
};

Plan plan(const Inputs& in);

// The fill of page 1 (first = 1) or page 2 (first = 26), without the footer.
PageFill fillPage(const Inputs& in, const Plan& p, int first);
// The totals a page leaves in Variablen.
const Totals& totalsOf(const Plan& p, int first);

// ---- the forms ------------------------------------------------------------------------

// A cell family: the kind and name prefix by which a row's cells are found (letter case
// ignored), with the character after which the row number stands.
struct Family {
    const char* prefix;
    bool rectangle;  // else a label
    int numberAt;
};
extern const std::array<Family, 10> families;
// The family a control belongs to, or null.
const Family* familyOf(const QString& name, bool isRectangle);

// The page's own controls in creation order (the common frame adds its buttons, footer,
// date and logo).
const std::vector<Form::Row>& formRows(int first);

}  // namespace PlanPages

#include "results/ResultPage.h"

// What both plan pages do when filled; first is the page's first year row (1 or 26).
class PlanPage : public ResultPage {
    Q_OBJECT
public:
    // The inputs of the current client, model and results.
    static PlanPages::Inputs readInputs();
    void UpdateNow() override;
    const int first;

protected:
    PlanPage(const PageInfo& page, int firstRow, QWidget* parent);
};
