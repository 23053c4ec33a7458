/*
 * Works out the figures and texts of the subsidy graphic and returns them in a GraphicResult.
 * fillGraphic() takes the chosen model's payment and columns, derives the saving rate, the
 * investment and the ratio of money paid in to tax saving, and lets that ratio pick one of three
 * layouts. The money amounts are written for the picked layout alone, while captions and subsidy
 * labels go to all three. Logos and the provider's disclaimers follow. The variant separates the
 * page from the stand-alone window, which differ in rounding, captions, logos and the date in the
 * Korbelia text.
 */
#include "results/GraphicFill.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include "state/Util.h"
#include "state/Variablen.h"

namespace {
using ZelvBASIS::Col::DynCumContribution;
using ZelvBASIS::Col::DynCumTaxSaving;
using ZelvBASIS::Col::IndCumContribution;
using ZelvBASIS::Col::IndCumExtraPayment;
using ZelvBASIS::Col::IndCumReinvestedSaving;
using ZelvBASIS::Col::IndCumTaxSaving;
using ZelvBASIS::Col::PotCumContribution;
using ZelvBASIS::Col::PotCumTaxSaving;

// A quotient that counts 0 when there is nothing to divide by.
double guardedRatio(double a, double b) { return b == 0 ? 0 : a / b; }

// Puts the layout number into a control's name: "GR%1_GarKap" with layout 2 gives "GR2_GarKap".
QString name(const char* pattern, int layout) { return QString::fromLatin1(pattern).arg(layout); }

const QString eol = QStringLiteral("\n");

// The three rates are printed in the order given, so {3, 4.5, 6} reads "3%, 4,5% und 6%". standBer
// closes the source note, and the full stop is added here.
QString brenhallFirst(const std::array<double, 3>& p, const QString& standBer)
{
    return QStringLiteral("Bei Ermittlung des Ablaufkapitals haben wir eine gleichbleibende jährliche "
                          "Nettowertsteigerung (nach Abzug der Fondsverwaltungskosten und der "
                          "Vertragsverwaltungsgebühr) der gewählten Anlage bis zum Verrentungsbeginn in Höhe von ")
           + plainGerman(p[0]) + QStringLiteral("%, ") + plainGerman(p[1]) + QStringLiteral("% und ")
           + plainGerman(p[2]) + QStringLiteral("% zu Grunde gelegt. ")
           + QStringLiteral("Das tatsächliche Verrentungskapital ist von der Wertentwicklung der gewählten "
                            "Fondsstrategie abhängig und kann deshalb höher oder niedriger sein. Die "
                            "Beispielrechnungen stellen keine Garantie für die Zukunft dar. ")
           + QStringLiteral("Das Kapitalanlagerisiko trägt der Versicherungsnehmer. Das garantierte "
                            "Verrentungskapital basiert auf der garantierten Beitragsrückgewähr zum gewünschten "
                            "Rentenbeginn und wird in der gezeigten Höhe nur bei Einhalten der im ")
           + QStringLiteral("Beispiel angegebenen Zahlungen gewährt. Quelle: Beispielrechnung der Brenhall "
                            "International, ")
           + standBer + QStringLiteral(".");
}

const QString brenhallSecond = QStringLiteral(
    "Die Rentenwerte sind nur beispielhaft zu sehen, da sich bis zum Rentenbeginn aufgrund von Änderungen in "
    "der Lebenserwartung und des Kapitalmarktes noch Anpassungen ergeben können. Die dargestellten Werte "
    "wurden auf Basis der aktuellen Rechnungsgrundlagen mit dem beispielhaft angegebenen Zinssatz berechnet.");

void hideExtraPayments(PageFill& f)
{
    // All three layouts are covered, so the result does not depend on which one the ratio picked.
    for (int l = 1; l <= 3; ++l) {
        f.setVisible(name("GR%1_Zuzahlung", l), false);
        f.setVisible(name("Labn_GR%1_Zuzahlung", l), false);
        f.setVisible(name("Laba_GR%1_Zuzahlung", l), false);
    }
}
}  // namespace

const QString korbeliaPensionFactorText = QStringLiteral(
    "Bei der Ermittlung des aktuellen Rentenfaktors wird die aktuelle Überschussbeteiligung so berücksichtigt, "
    "dass sich eine gleichbleibende Rente (=konstante Rente) ergibt. "
    "Diese Rente ändert sich, sobald die Überschussbeteiligung angepasst wird. Sie kann daher steigen (bei "
    "einer Erhöhung der Überschussbeteiligung) oder sinken (bei Senkung der Überschussbeteiligung).");

// `stand` ends the text as it is passed, so it has to bring its own full stop.
QString korbeliaGrowthText(const QString& stand)
{
    return QStringLiteral("Die potentielle Wertentwicklung eines Fonds hängt eng mit der tatsächlichen "
                          "Zusammensetzung des Fondsvermögens zusammen und ist nicht vorhersehbar. ")
           + QStringLiteral("Die daraus resultierenden Versicherungsleistungen können daher nicht garantiert werden. ")
           + QStringLiteral("Damit Sie sich dennoch vorstellen können, wie sich Ihre Police rechnerisch bis zum "
                            "Ablaufdatum entwickeln könnte, können Sie die Höhe der gleichbleibenden "
                            "Wertsteigerungen vorgeben. ")
           + eol
           + QStringLiteral("Diese verstehen sich nach Abzug einer allfälligen Depotverwaltungsgebühr und werden "
                            "von uns nicht auf Plausibilität geprüft. ")
           + QStringLiteral("In der Praxis sind die Wertsteigerungen allerdings nicht gleichmäßig und können "
                            "größeren Schwankungen nach oben und unten unterliegen.")
           + eol
           + QStringLiteral("Bei den hier gezeigten Werten handelt es sich um Näherungswerte. Die exakten Werte "
                            "können Sie der Modellrechnung des Korbelia flex plan basic entnehmen. ")
           + stand;
}

// The ratio is the money paid in divided by the tax saving, so a small ratio means a large saving.
// The limits belong to the upper layout: 0.15 is Medium and 0.4 is Large. With 3000 paid in and a
// saving of 10000 the ratio is 0.3, which gives Medium. NaN fails both comparisons and so ends at
// Large.
GraphicLayout graphicLayout(double ratio)
{
    if (ratio < 0.15)
        return GraphicLayout::Small;
    if (ratio < 0.4)
        return GraphicLayout::Medium;
    return GraphicLayout::Large;  // also infinity and NaN
}

// Places the chosen rate among the standard ones in ascending order and drops a standard rate for
// it: 2 gives {2, 3, 6}, 4.5 gives {3, 4.5, 6} and 7 gives {3, 6, 7}. The rates 0, 3, 6 and 9 are
// caught first, since 3 would otherwise fall into the middle case and give {3, 3, 6}, and 0 would
// give {0, 3, 6}.
std::array<double, 3> disclaimerRates(double w)
{
    if (w == 0 || w == 3 || w == 6 || w == 9)
        return {3, 6, 9};
    if (w < 3)
        return {w, 3, 6};
    if (w < 6)
        return {3, w, 6};
    return {3, 6, w};
}

// Uses as few digits as represent the value, with a decimal comma and no thousands separator: 6
// gives "6", 4.5 gives "4,5" and 1234.5 gives "1234,5".
QString plainGerman(double x)
{
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german.toString(x, 'g', QLocale::FloatingPointShortest);
}

// The steps build on each other: the model settles the columns, the columns give the rate and the
// ratio, the ratio gives the layout, and the layout number is part of the control names written
// afterwards. The subsidy text has to be ready before the labels that quote it.
GraphicResult fillGraphic(const GraphicInputs& in, GraphicVariant variant)
{
    const bool alone = variant == GraphicVariant::StandAlone;
    GraphicResult out;
    PageFill& f = out.fill;
    const auto& last = in.last;

    // Model: its amount per payment and its columns.
    double amount = 0;
    // `c` is the column of contributions and `g` that of tax savings. `e` is 1 for Individuell
    // alone and works as a switch that brings the extra payments into the sums below. Without a
    // model the Potential columns stay in use.
    int c = PotCumContribution, g = PotCumTaxSaving, e = 0;
    switch (in.model) {
    case ChosenModel::Potential: amount = in.potBeitrag; break;
    case ChosenModel::Dynamik:
        amount = in.dynBeitragErst;
        c = DynCumContribution, g = DynCumTaxSaving;
        break;
    case ChosenModel::Individuell:
        amount = in.indBtr;
        c = IndCumContribution, g = IndCumTaxSaving, e = 1;
        break;
    case ChosenModel::None: break;
    }
    // The single payment is rounded to the cent before it is multiplied, so the investment is a
    // multiple of an amount that can really be paid. 12 payments of 100 over a term of 30 give b =
    // 1200 and r = 36000.
    const double p = Util::Runden(amount, 2);
    const double b = in.model == ChosenModel::None ? in.payments : in.payments * p;

    // Saving rate, investment, layout ratio; no denominator gives 0 (the ratio: infinite).
    // The saving rate is the saving over everything paid in: for Individuell its extra
    // payments (the single premium among them) and reinvested savings earn part of the saving,
    // so over the regular contributions alone a plan that reinvests its savings showed a
    // subsidy of several hundred percent and a negative net expense, against the quota the
    // payment plan prints.
    const double extra = last[IndCumExtraPayment] + last[IndCumReinvestedSaving];
    const double paidIn = last[c] + extra * e;
    // For Individuell this is the reciprocal of the ratio below: contributions of 36000, extras of
    // 4000 and a saving of 10000 give paidIn = 40000, q = 0.25 and ratio = 4.
    const double q = guardedRatio(last[g], e ? paidIn : last[c] + in.indEB);
    const double r = b * in.term;
    // Without any saving the infinite ratio leads to the large layout.
    const double ratio = last[g] == 0 ? std::numeric_limits<double>::infinity() : paidIn / last[g];

    // The stand-alone window sets this logo further down, together with its other product logo.
    if (!alone)
        f.setVisible(QStringLiteral("Logo_ProdKorbelia_01"),
                     Util::GleicherText(in.tariff, u"Korbelia flex plan basic"));

    // Performance captions of the page, in all three layouts.
    if (!alone) {
        // Values 2, 3 and 4 of `k` tell which caption shows the chosen rate in place of 3, 6 or 9;
        // any other value leaves the standard three. With a growth of 6.5 and k = 3 the captions
        // show 3, 6,5 and 9.
        const int k = VariablenState::ZinsNr(in.growth);
        const QString chosen = plainGerman(in.growth);
        const auto perf = [](const QString& x) { return QStringLiteral("(") + x + QStringLiteral("% Performance )"); };
        for (int l = 1; l <= 3; ++l) {
            f.setText(name("GR%1_Kap3Perf", l), perf(k == 2 ? chosen : QStringLiteral("3")));
            f.setText(name("GR%1_Kap6Perf", l), perf(k == 3 ? chosen : QStringLiteral("6")));
            f.setText(name("GR%1_Kap9Perf", l), perf(k == 4 ? chosen : QStringLiteral("9")));
        }
    }

    // Layout and the figures of the chosen one.
    out.layout = graphicLayout(ratio);
    // The enum's number doubles as the digit in the control names. The three visibility calls
    // below rely on the same numbers, so the enum values and the names have to change together.
    const int l = int(out.layout);
    f.setVisible(QStringLiteral("GrafikKlein"), l == 1);
    f.setVisible(QStringLiteral("GrafikMittel"), l == 2);
    f.setVisible(QStringLiteral("GrafikGross"), l == 3);
    // The rate comes from the cumulated columns but is applied to the regular investment `r`, so
    // the saving shown is a share of `r` and not the cumulated column itself.
    const double s = r * q;
    // The stand-alone window shows the saving to the cent in the medium and large layouts, so
    // saving and net expense add up to the investment shown.
    const double sShown = alone && l != 1 ? Util::Runden(s, 2) : s;
    // With r = 36000 and q = 0.123456 the saving is 4444.416. The stand-alone window takes off
    // 4444.42 and gets 31555.58, whereas the page subtracts the unrounded saving and leaves the
    // rounding to the formatting.
    const double n = alone ? r - Util::Runden(s, 2) : r - s;
    f.setText(name("GR%1_GarKap", l), Util::FormWaehrC(in.garantiekapital));
    f.setText(name("GR%1_VerrentKap3", l), Util::FormWaehrC(in.kapWe2));
    f.setText(name("GR%1_VerrentKap6", l), Util::FormWaehrC(in.kapWe3));
    f.setText(name("GR%1_VerrentKap9", l), Util::FormWaehrC(in.kapWe4));
    f.setText(name("GR%1_Regelbtrg", l), Util::FormWaehrC(r));
    // The single premium is contained in `extra` and is taken off here: extras of 5000 with a
    // single premium of 2000 show 3000. For the other models `e` makes the amount 0.
    f.setText(name("GR%1_Zuzahlung", l), Util::FormWaehrC((extra - in.indEB) * e));
    f.setText(name("GR%1_KapEinsatz", l), Util::FormWaehrC(r));
    f.setText(name("GR%1_StErsparnis", l), Util::FormWaehrC(sShown));
    f.setText(name("GR%1_NettoAufw", l), Util::FormWaehrC(n));
    if (alone) {
        // As `s` is r * q, this is q in percent, or 0 when there is no investment. The large
        // layout starts from the rounded saving, so its percentage can differ slightly in the last
        // digits.
        const double rate = guardedRatio(l == 3 ? Util::Runden(s, 2) : s, r) * 100;
        out.foerdertext = Util::PercentText(rate);
    } else {
        out.foerdertext = Util::FormProC(guardedRatio(s, r) * 100) + u'%';
    }

    // Product logos.
    if (alone) {
        f.setVisible(QStringLiteral("Logo_Prodbasic_01"), Util::GleicherText(in.tariff, u"Brenhall Plan basic"));
        const bool korbelia = Util::GleicherText(in.tariff, u"Korbelia flex plan basic");
        f.setVisible(QStringLiteral("Logo_ProdKorbelia_01"), korbelia);
        // Here the tariff decides that the extra payments are hidden; on the page the provider
        // decides it, in the disclaimer branch below.
        if (korbelia)
            hideExtraPayments(f);
    } else {
        f.setVisible(QStringLiteral("Logo_Prodbasic_01"), Util::GleicherText(in.tariff, u"Brenhall Plan basic"));
        f.setVisible(QStringLiteral("Logo_Prodinvest_01"), Util::GleicherText(in.tariff, u"Brenhall Plan invest"));
    }

    // Disclaimer rates.
    out.weAktuell = in.growthShown ? in.growth : in.weAktuell;
    // The rate comes from in.growth only when growthShown is set; otherwise the value handed in is
    // kept. The caller gets the rate used back in out.weAktuell. Of the texts below, only the
    // Brenhall disclaimer prints these three rates.
    const std::array<double, 3> rates = disclaimerRates(out.weAktuell);

    // Subsidy labels (the page writes them after the disclaimers; nothing between reads them).
    const QString subsidy = QStringLiteral("Förderung ") + out.foerdertext + QStringLiteral(" !");
    // Unlike the amounts, the label is written in all three layouts.
    for (int k = 1; k <= 3; ++k)
        f.setText(name("GR%1_FoerdPro", k), subsidy);

    // Disclaimers by provider.
    const QString first = QStringLiteral("Laba_Vorbeh_05"), second = QStringLiteral("Laba_VorbehR_05");
    if (Util::GleicherText(in.provider, u"Brenhall")) {
        f.setText(first, brenhallFirst(rates, in.standBer));
        f.setText(second, brenhallSecond);
    } else if (Util::GleicherText(in.provider, u"Korbelia")) {
        if (!alone)
            hideExtraPayments(f);
        f.setText(first,
                  korbeliaGrowthText(alone ? QStringLiteral("Stand: 01.01.2018.") : QStringLiteral("Stand: 01.01.2016.")));
        f.setText(second, korbeliaPensionFactorText);
    } else {
        // Both texts are written even when they are empty, so that the disclaimers of a provider
        // shown before do not remain.
        f.setText(first, QString());
        f.setText(second, QString());
    }
    return out;
}
