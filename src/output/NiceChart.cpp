#include "output/NiceChart.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "plan/PlanResults.h"
#include "platform/Fonts.h"

// Drawn with QPainter rather than Qt Charts: its category axis labels every year (no label
// step of two with minor ticks between), its bars have no depth, and its value axis has
// no German digit grouping; the layout below needs all three.
namespace Util {

ChartData chartData(const QString& key)
{
    namespace C = ZelvBASIS::Col;
    const auto& t = ZelvBASIS::MorvikVerlauf;
    const int n = std::clamp(ZelvBASIS::BetrachtungsLZ(), 0, int(ZelvBASIS::YearTable::Rows));
    ChartData d;
    for (int i = 0; i < n; ++i) {
        if (key == u"Pot") {
            d.payments.push_back(t(i, C::PotYearContribution));
            d.savings.push_back(t(i, C::PotTaxSaving));
        } else if (key == u"Dyn") {
            d.payments.push_back(t(i, C::DynYearContribution));
            d.savings.push_back(t(i, C::DynTaxSaving));
        } else {
            d.payments.push_back(t(i, C::IndYearContribution) + t.paidExtra(i));
            d.savings.push_back(t(i, C::IndTaxSaving));
        }
        d.years << QString::number(qint64(t(i, C::BaseYear)));
    }
    return d;
}

namespace {
// A step of 1, 2 or 5 times a power of ten giving at most about six grid lines.
double niceStep(double top)
{
    if (top <= 0)
        return 1;
    const double raw = top / 6;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double f : {1.0, 2.0, 5.0, 10.0})
        if (raw <= f * magnitude)
            return f * magnitude;
    return 10 * magnitude;
}

// German grouping, "- " for negatives.
// At most `decimals` decimals, trailing zeros left off: 0, 0,2, 0,4 ... 1 for a step of 0,2.
QString amountText(double v, int decimals)
{
    QString digits = QLocale(QLocale::German).toString(std::abs(v), 'f', decimals);
    if (decimals > 0) {
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u','))
            digits.chop(1);
    }
    return v < 0 && digits != u"0" ? QStringLiteral("- ") + digits : digits;
}

// Decimals that show a multiple of the step exactly: 0 for 1, 2, 5, 10 ..., 1 for 0.2.
int decimalsOf(double step)
{
    return std::max(0, -int(std::floor(std::log10(step) + 1e-9)));
}

QFont boldFont(int pixels) { return platform::Fonts::formFont(QStringLiteral("Arial"), pixels, true); }

// A bar with a 3-D depth of 4 pixels: front face, lighter top, darker side.
void bar(QPainter& g, const QRectF& front, const QColor& colour)
{
    if (front.height() <= 0)
        return;
    const QPointF back(4, -4);
    const auto face = [&](QPointF a, QPointF b, const QColor& c) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(a + back);
        path.lineTo(b + back);
        path.lineTo(b);
        path.closeSubpath();
        g.fillPath(path, c);
    };
    face(front.topLeft(), front.topRight(), colour.lighter(125));
    face(front.topRight(), front.bottomRight(), colour.darker(130));
    g.fillRect(front, colour);
}
}  // namespace

ValueAxis valueAxis(const ChartData& d)
{
    ValueAxis axis;
    if (d.payments.empty()) {
        axis.top = axis.step;  // a scale for the one line at 0
        axis.labels << amountText(0, 0);
        return axis;
    }
    double top = 0, bottom = 0;
    for (size_t i = 0; i < d.payments.size(); ++i)
        for (double v : {d.payments[i], d.savings[i]}) {
            top = std::max(top, v);
            bottom = std::min(bottom, v);
        }
    axis.step = niceStep(std::max(top - bottom, 1.0));
    const double lines = std::ceil(top / axis.step - 1e-9), below = std::floor(bottom / axis.step + 1e-9);
    axis.bottom = below * axis.step;
    axis.top = std::max(lines, below + 1) * axis.step;
    const int decimals = decimalsOf(axis.step);
    // Each line from its own multiple of the step, so no sum of steps drifts.
    for (double k = below; k <= std::max(lines, below + 1); ++k)
        axis.labels << amountText(k * axis.step, decimals);
    return axis;
}

QImage drawChart(const ChartData& d)
{
    QImage image(800, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    const QRectF plot(chartPlotArea);

    const ValueAxis axis = valueAxis(d);
    const double top = axis.top, bottom = axis.bottom;
    const auto yOf = [&](double v) { return plot.bottom() - (v - bottom) / (top - bottom) * plot.height(); };

    // Horizontal grid and the y labels.
    g.setFont(boldFont(8));
    for (qsizetype k = 0; k < axis.labels.size(); ++k) {
        const double y = axis.labels.size() == 1 ? plot.bottom() : yOf(bottom + double(k) * axis.step);
        g.setPen(QColor(0xC0C0C0));
        g.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        g.setPen(Qt::black);
        g.drawText(QRectF(0, y - 6, plot.left() - 4, 12), Qt::AlignRight | Qt::AlignVCenter, axis.labels[k]);
    }

    // Two touching bars per year, a gap of 0.2 of a group between years.
    const size_t n = d.payments.size();
    if (n > 0) {
        const double group = plot.width() / n;
        const double barWidth = group * 0.8 / 2;
        g.setFont(boldFont(6));
        for (size_t i = 0; i < n; ++i) {
            const double left = plot.left() + i * group + group * 0.1;
            const double zero = yOf(0);
            const auto front = [&](double x, double v) {
                return QRectF(QPointF(x, std::min(yOf(v), zero)), QPointF(x + barWidth, std::max(yOf(v), zero)));
            };
            bar(g, front(left, d.payments[i]), QColor(chartPaymentColour));
            bar(g, front(left + barWidth, d.savings[i]), QColor(chartSavingColour));
            g.setPen(Qt::black);
            g.drawLine(QPointF(plot.left() + (i + 0.5) * group, plot.bottom()),
                       QPointF(plot.left() + (i + 0.5) * group, plot.bottom() + (i % 2 == 0 ? 4 : 2)));
            if (i % 2 == 0)  // every second year labelled, from the first
                g.drawText(QRectF(plot.left() + i * group - 20, plot.bottom() + 4, group + 40, 10),
                           Qt::AlignHCenter | Qt::AlignTop, d.years.value(qsizetype(i)));
        }
    }
    g.setPen(Qt::black);
    g.drawLine(plot.bottomLeft(), plot.bottomRight());
    g.drawLine(plot.bottomLeft(), plot.topLeft());

    // Legend, laid out horizontally.
    g.setFont(boldFont(8));
    double x = chartLegend.x();
    for (const auto& [colour, name] : {std::pair{chartPaymentColour, QStringLiteral("Einzahlungsbetrag")},
                                       std::pair{chartSavingColour, QStringLiteral("Förderungshöhe")}}) {
        g.fillRect(QRectF(x, chartLegend.y() + 2, 8, 8), QColor(colour));
        g.setPen(Qt::black);
        const QRectF textBox(x + 12, chartLegend.y(), 200, 12);
        g.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, name);
        x += 12 + g.fontMetrics().horizontalAdvance(name) + 16;
    }
    return image;
}

QImage MakeNiceChart1(const QString& key) { return drawChart(chartData(key)); }

}  // namespace Util
