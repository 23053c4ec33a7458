#pragma once
// The figures of the graphic tariff result, shared by the page of the run (SchnellErgGrafik)
// and its stand-alone twin (SchnellErgGrafAkt): one pure function, one flag for what the
// stand-alone window does differently.
#include <QString>
#include <array>

#include "results/ChosenModel.h"
#include "results/PageFill.h"
#include "state/YearTable.h"


enum class GraphicVariant {
    Page,        // page "11" of the run
    StandAlone,  // the window of the button "Ergebnisgrafik"
};

// The three layouts, by the ratio of the amounts paid in to the cumulative tax saving.
enum class GraphicLayout { Small = 1, Medium = 2, Large = 3 };

struct GraphicInputs {
    ChosenModel model = ChosenModel::None;
    double potBeitrag = 0, dynBeitragErst = 0, indBtr = 0, indEB = 0;
    double payments = 0;  // Rewe_ZW_01: payments a year, 0 for a single premium
    int term = 0;         // Tariflaufzeit
    // The last row of the year table (row L - 1), all zero when the period has none.
    std::array<double, ZelvBASIS::YearTable::Columns> last{};
    double garantiekapital = 0, kapWe2 = 0, kapWe3 = 0, kapWe4 = 0;
    double growth = 0;          // Rewe_WEAusw_01
    bool growthShown = false;   // the growth popup is visible on the models tab
    double weAktuell = 0;       // the window's Rewe_WE_Aktuell before this fill
    QString tariff, provider, standBer;
};

struct GraphicResult {
    PageFill fill;
    QString foerdertext;  // for Variablen.Foerdertext
    double weAktuell = 0; // the window's Rewe_WE_Aktuell after this fill
    GraphicLayout layout = GraphicLayout::Large;
};

// The layout for a ratio: small below 0.15, medium below 0.4, else (also infinite or not a
// number) large.
GraphicLayout graphicLayout(double ratio);
// The three rates of the Brenhall disclaimer for the growth rate w.
std::array<double, 3> disclaimerRates(double w);
// A number as plain German text: 6 -> "6", 2.5 -> "2,5".
QString plainGerman(double x);

GraphicResult fillGraphic(const GraphicInputs& in, GraphicVariant variant);

// The Korbelia paragraph on growth values, on the tariff and graphic pages; the date line
// `stand` ends it.
QString korbeliaGrowthText(const QString& stand);
// The Korbelia paragraph on the current pension factor, on the tariff and graphic pages.
extern const QString korbeliaPensionFactorText;
