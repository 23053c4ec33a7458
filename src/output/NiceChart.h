#pragma once
// The bar chart of a model: per year of the observation period the payments and the tax
// saving side by side, 800 x 800 pixels.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace Util {
struct ChartData {
    std::vector<double> payments, savings;
    QStringList years;
};
// The model's columns of the year table: "Pot", "Dyn", anything else Individuell.
ChartData chartData(const QString& key);
// The value axis: from bottom to top in steps, and the label of each grid line, with as
// many decimals as the step needs. Without data there is one line, at 0.
struct ValueAxis {
    double bottom = 0, top = 0, step = 1;
    QStringList labels;  // from the bottom up
};
ValueAxis valueAxis(const ChartData& data);
// Draws the chart of the given data.
QImage drawChart(const ChartData& data);
// The chart of the model as the year table stands.
QImage MakeNiceChart1(const QString& key);

// Chart layout, in pixels of the picture.
inline constexpr QRect chartPlotArea{50, 520, 470, 180};
inline constexpr QPoint chartLegend{50, 714};
inline constexpr QRgb chartPaymentColour = 0x66AAEE, chartSavingColour = 0xEEBB22;
}  // namespace Util
