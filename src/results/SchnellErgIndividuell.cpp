/*
 * Builds and fills a result page that leads from the total paid in, over the average payment and
 * two tax savings, down to a net burden per payment. A fixed table of rows places the controls,
 * while the fill function takes its figures from one input struct and returns a PageFill without
 * touching the widget. UpdateNow joins the two: it reads the global plan results, stores the best
 * years in the page's fields and applies the fill. The shape object tells the shared ModelPage
 * helpers which columns, control names and tops belong to this model, so its strings must match
 * names in the table.
 */
#include "results/SchnellErgIndividuell.h"

#include "plan/PlanResults.h"
#include "state/Util.h"
#include "state/Variablen.h"

namespace {
using Form::Kind;
using namespace Form::Colour;
namespace C = ZelvBASIS::Col;

// clang-format off
constexpr Form::Row rows[] = {
    {.name = "Rect_Einphase2_01", .kind = Kind::Rect, .left = 415, .top = 127, .width = 125, .height = 313, .background = White},
    {.name = "labn_IndBtrgErst", .kind = Kind::StaticText, .left = 512, .top = 159, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_IndBtrgErst", .kind = Kind::StaticText, .left = 431, .top = 159, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_BSumInd", .kind = Kind::StaticText, .left = 433, .top = 138, .width = 77, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112212", .kind = Kind::StaticText, .left = 512, .top = 138, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_Nettobelast", .kind = Kind::StaticText, .left = 431, .top = 414, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112213", .kind = Kind::StaticText, .left = 512, .top = 415, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_IndBtrgLetzt", .kind = Kind::StaticText, .left = 431, .top = 181, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "labn_IndBtrgLetzt", .kind = Kind::StaticText, .left = 512, .top = 181, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "RectAbsetzR2", .kind = Kind::Rect, .left = 416, .top = 308, .width = 123, .height = 21, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_VorteilRV", .kind = Kind::StaticText, .left = 445, .top = 308, .width = 65, .height = 12, .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112211", .kind = Kind::StaticText, .left = 512, .top = 308, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilBasis1", .kind = Kind::StaticText, .left = 416, .top = 308, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "RectAbsetzB2", .kind = Kind::Rect, .left = 416, .top = 381, .width = 123, .height = 21, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_SpaRatFL_0211122111", .kind = Kind::StaticText, .left = 512, .top = 381, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilBasis12", .kind = Kind::StaticText, .left = 416, .top = 381, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilInd", .kind = Kind::StaticText, .left = 445, .top = 381, .width = 65, .height = 12, .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_DynBtrgSchnitt", .kind = Kind::StaticText, .left = 431, .top = 226, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_0211122141", .kind = Kind::StaticText, .left = 512, .top = 226, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Labt_diagramm_01", .kind = Kind::StaticText, .left = 0, .top = 485, .width = 559, .height = 19, .fontSize = 12, .bold = true, .align = 1},
    {.name = "Labv_mtlSparR_02", .kind = Kind::StaticText, .left = 51, .top = 137, .width = 364, .height = 14, .text = "Ihr individueller Einzahlungsplan ergibt eine Gesamtanlage in Höhe von", .fontSize = 10},
    {.name = "Labv_Indbtg", .kind = Kind::StaticText, .left = 51, .top = 157, .width = 354, .height = 63, .fontSize = 10},
    {.name = "Labv_mtlSparR_0214", .kind = Kind::StaticText, .left = 50, .top = 243, .width = 364, .height = 14, .text = "Dieser Aufwand mindert sich durch den Steuervorteil aus", .fontSize = 10},
    {.name = "Labv_mtlSparR_02131131", .kind = Kind::StaticText, .left = 5, .top = 92, .width = 559, .height = 23, .text = "Basisrente Individuell - Ihre Anlage zur Altersvorsorge!", .fontSize = 16, .bold = true, .textColor = Green, .align = 1},
    {.name = "Labv_AufwInd", .kind = Kind::StaticText, .left = 50, .top = 452, .width = 490, .height = 15, .fontSize = 11, .bold = true, .textColor = Green},
    {.name = "Labv_mtlSparR_021421111", .kind = Kind::StaticText, .left = 51, .top = 413, .width = 329, .height = 19, .text = "Damit liegt Ihre durchschnittliche Nettobelastung bei", .fontSize = 10},
    {.name = "RectAbsetzR1", .kind = Kind::Rect, .left = 51, .top = 260, .width = 345, .height = 71, .background = White},
    {.name = "Labv_VorteilRV", .kind = Kind::StaticText, .left = 77, .top = 308, .width = 319, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "boxa_SpaRatFL_0211123251", .kind = Kind::StaticText, .left = 330, .top = 291, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_HoechstFoerd", .kind = Kind::StaticText, .left = 268, .top = 290, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_021112325", .kind = Kind::StaticText, .left = 330, .top = 279, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_Vorteil1", .kind = Kind::StaticText, .left = 268, .top = 279, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "Labv_Erstfoerderung", .kind = Kind::StaticText, .left = 77, .top = 278, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_HoechstFoerd", .kind = Kind::StaticText, .left = 77, .top = 290, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_mtlSparR_02141", .kind = Kind::StaticText, .left = 54, .top = 260, .width = 336, .height = 14, .text = "  a)   Absetzbarkeit der Beiträge zur Gesetzlichen Rentenversicherung", .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "RectAbsetzB1", .kind = Kind::Rect, .left = 51, .top = 334, .width = 345, .height = 73, .background = White},
    {.name = "Labv_VorteilInd", .kind = Kind::StaticText, .left = 77, .top = 382, .width = 319, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "boxa_SpaRatFL_02111232511", .kind = Kind::StaticText, .left = 330, .top = 365, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_02111232512", .kind = Kind::StaticText, .left = 330, .top = 353, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_HoechstFoerdMod", .kind = Kind::StaticText, .left = 268, .top = 365, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_IndVorteil1", .kind = Kind::StaticText, .left = 268, .top = 353, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "Labv_HoechstIndFoerd", .kind = Kind::StaticText, .left = 77, .top = 364, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_Erstfoerderung2", .kind = Kind::StaticText, .left = 77, .top = 352, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_mtlSparR_0214111", .kind = Kind::StaticText, .left = 77, .top = 334, .width = 319, .height = 14, .text = "Absetzbarkeit der Beiträge zur Basisrente", .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_VorAbsetzbar", .kind = Kind::StaticText, .left = 56, .top = 334, .width = 20, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Laba_Vorbeh_04", .kind = Kind::StaticText, .left = 20, .top = 735, .width = 504, .height = 18, .fontSize = 9},
    {.name = "Labv_DynBtrgSchnitt", .kind = Kind::StaticText, .left = 50, .top = 225, .width = 364, .height = 14, .fontSize = 10},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 50, .top = 409, .width = 489, .height = 1},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 50, .top = 435, .width = 489, .height = 1},
    {.name = "Rectangle3", .kind = Kind::Rect, .left = 50, .top = 439, .width = 489, .height = 1},
};
// clang-format on

// The contribution sentence. It names the real payment period: the amount beside it is one
// payment of the chosen mode.
QString contributionSentence(const SchnellErgIndividuellInputs& p)
{
    const ModelPageInputs& in = p.model;
    const double own = ownPayments(in);
    // This is the same test the fill uses for the last-contribution box, so the sentence speaks of
    // a rising contribution exactly when that box is shown. The text is returned whole from here;
    // everything below serves the constant contribution.
    if (risingContribution(p))
        return risingSentence(in.zahlweiseText, "von Ihnen gewählten", p.Rewe_BtrDyn_01,
                              QStringLiteral(" bis zum letzten Jahr vor Rentenbeginn die Höhe von ") + in.zahlweiseText
                                  + QStringLiteral("\n erreicht, sorgen Sie für Ihre Altersversorgung vor. "
                                                   "Enthalten sind Einmalzahlungen in Höhe von ")
                                  + Util::FormWaehrC(p.Rewe_IndEB_01 + own) + QStringLiteral(" EUR"));
    // zahlweiseText is an adjective without its ending, and each sentence adds the one its grammar
    // needs: "monatlich" becomes "monatlichen" here. A text that already carried an ending would
    // come out wrong in these sentences.
    QString text = QStringLiteral("Mit einem konstanten ") + in.zahlweiseText
                   + QStringLiteral("en Beitragsaufwand in Höhe von \n");
    if (own > 0)
        text += extraPaymentsClause(own - p.Rewe_IndEB_01);
    // With no own payments the middle clause is left out, and the closing words follow directly on
    // the line break.
    return text + QStringLiteral("sorgen Sie für Ihre Altersversorgung vor.");
}
// A short name for the shape defined further down. This works before the definition because the
// header declares the object extern, and binding the reference needs no code at start-up.
const ModelPageShape& shape = individuellShape;
}  // namespace

// The extern declaration in the header gives this const object external linkage, so other pages
// can use it; constinit guarantees that it is ready before any dynamic initialisation runs. The
// tops repeat numbers from the row table: 334 and 381 are the tops of RectAbsetzB1 and
// RectAbsetzB2, while the two Alone values, 260 and 308, are those of RectAbsetzR1 and
// RectAbsetzR2. Whoever moves one of these boxes in the table has to change the matching value
// here as well.
constinit const ModelPageShape individuellShape{
    .model = "Individuell",
    .savingColumn = C::IndTaxSaving,
    .partAFirst = "boxa_Vorteil1",
    .partAFirstTimesA = true,
    .partBFirst = "boxa_IndVorteil1",
    .partBBest = "Labv_HoechstIndFoerd",
    .partBAverage = "Labv_VorteilInd",
    .topB1 = 334,
    .topB2 = 381,
    .topB1Alone = 260,
    .topB2Alone = 308,
    .termLabel = "Labv_AufwInd",
};

// All three conditions must hold. A rate of 0.03 with regular payments and a first contribution of
// 100 gives true; the same rate with a first contribution of 0 gives false, since a percentage of
// nothing raises nothing. Both the sentence and the visibility of the last contribution hang on
// this result.
bool risingContribution(const SchnellErgIndividuellInputs& in)
{
    return in.Rewe_BtrDyn_01 > 0 && in.model.zahlweise > 0 && in.Ind_Beitrag_Erst > 0;
}

// Both columns are running totals, so their last entries already cover the whole period and
// nothing has to be summed: yearly amounts of 100, 200 and 300 stand as 100, 300 and 600, and 600
// is read. The result is a total for the period, not an amount per payment.
double ownPayments(const ModelPageInputs& in)
{
    return in.last(C::IndCumExtraPayment) + in.last(C::IndCumReinvestedSaving);
}

// The clause starts and ends with a space so that it can be set between two parts of a sentence.
// It doesn't test the amount, so a zero would be printed too; the caller decides whether the
// clause is due.
QString extraPaymentsClause(double amount)
{
    return QStringLiteral(" sowie mit Zuzahlungen in Höhe von gesamt ") + Util::FormWaehrC(amount) + QStringLiteral(" EUR ");
}

// Works on the inputs alone, so the same inputs give the same fill whatever the page currently
// shows. Some steps build on earlier ones: the two averages and the total paid are worked out once
// and used again for the term sentence and the net burden, and the box for the first saving may be
// written a second time after the layout.
PageFill fillSchnellErgIndividuell(const SchnellErgIndividuellInputs& p)
{
    const ModelPageInputs& in = p.model;
    PageFill fill;
    fill.show(QStringLiteral("boxa_IndBtrgErst"), Util::FormWaehrC(p.Ind_Beitrag_Erst));
    fill.setVisible(QStringLiteral("labn_IndBtrgErst"), true);
    fill.setText(QStringLiteral("boxa_BSumInd"), Util::FormWaehrC(p.BeitragsSumInd));
    // Decided once and used for the text, the amount's visibility and the euro sign, because the
    // sign is a control of its own and would otherwise stand alone beside an empty space.
    const bool rising = risingContribution(p);
    // The page instance is reused from one fill to the next, so the other case has to be written
    // as well: empty text and hidden. Otherwise the last contribution of an earlier plan could
    // stay on the page.
    fill.show(QStringLiteral("boxa_IndBtrgLetzt"), rising ? Util::FormWaehrC(p.Ind_Beitrag_letzt) : QString(), rising);
    fill.setVisible(QStringLiteral("labn_IndBtrgLetzt"), rising);
    fill.setVisible(QStringLiteral("Labv_VorteilRV"), true);
    fill.setVisible(QStringLiteral("Labv_VorteilInd"), true);

    writeAverageCaptions(fill, in, shape);
    // The averages stay unrounded in these variables. Only the boxes get formatted text, and the
    // net burden at the end applies shownAmount itself.
    const double averageA = in.perPayment(in.last(C::BaseCumTaxSaving));
    // The model's total saving contains the base saving, so that share is taken off, weighted by
    // A(), before the rest is brought to one payment. With 15,000 in total, 6,000 of base saving
    // and A() at 1, 9,000 remain for the second part; with A() at 0 nothing is taken off and the
    // full 15,000 counts there.
    const double averageB = in.perPayment(in.last(C::IndCumTaxSaving) - in.last(C::BaseCumTaxSaving) * in.A());
    fill.setText(QStringLiteral("boxa_VorteilRV"), Util::FormWaehrC(averageA));
    fill.setText(QStringLiteral("boxa_VorteilInd"), Util::FormWaehrC(averageB));
    // The best years are worked out here from the inputs because the fill has no access to the
    // page's fields. UpdateNow makes the same call for those fields; both must use the same
    // column, or the text and the fields would disagree.
    writeYears(fill, in, shape, bestYears(in, shape.savingColumn));
    fill.setText(QStringLiteral("Labv_Indbtg"), contributionSentence(p));

    // Everything paid into the contract over the period.
    const double paid =
        in.last(C::IndCumContribution) + in.last(C::IndCumExtraPayment) + in.last(C::IndCumReinvestedSaving);
    // Only the caption depends on tempBL. The amount beside it is calculated the same way in both
    // cases.
    fill.setText(QStringLiteral("Labv_DynBtrgSchnitt"),
                 in.tempBL > 0 ? QStringLiteral("Es ergibt sich inkl. vorh. Basisrente ein durchschnittl. Aufwand in Höhe von")
                               : QStringLiteral("Es ergibt sich ein durchschnittlicher Aufwand in Höhe von"));
    fill.setText(QStringLiteral("boxa_DynBtrgSchnitt"), Util::FormWaehrC(in.perPayment(paid)));
    writeLayout(fill, in, shape);
    // Comes after the box has already been given the average, and replaces that text with a zero
    // amount when there is no part A. The variable averageA itself is unchanged; the net burden
    // below weights it with A() instead.
    if (!in.partA())
        fill.setText(QStringLiteral("boxa_VorteilRV"), Util::FormWaehrC(0));
    fill.setText(QStringLiteral("Labt_diagramm_01"), chartHeading(in, shape));
    // The sentence gets the net total for the whole period, not a figure per payment: 40,000 paid
    // in with 12,000 saved passes on 28,000. It uses the unrounded totals, so rounding in the
    // boxes above doesn't affect it.
    fill.setText(QString::fromLatin1(shape.termLabel), termSentence(paid - in.last(C::IndCumTaxSaving)));
    // The two savings enter as shown, as on the Potential and Dynamik pages, so the net
    // burden is what the lines above it leave.
    fill.setText(QStringLiteral("boxa_Nettobelast"),
                 Util::FormWaehrC(in.perPayment(paid) - shownAmount(averageA) * in.A() - shownAmount(averageB)));
    fill.setText(QStringLiteral("Laba_Vorbeh_04"), disclaimer(in));
    return fill;
}

// The values are matched to the struct's fields by position. The last five are all doubles, so two
// of them in the wrong order would compile and simply show wrong figures; a new field has to go
// into the same place in both lists. The result is a copy, so later changes to the globals don't
// reach a fill already under way.
SchnellErgIndividuellInputs readSchnellErgIndividuellInputs()
{
    return {readModelPageInputs(),     ZelvBASIS::Ind_Beitrag_Erst, ZelvBASIS::Ind_Beitrag_letzt,
            ZelvBASIS::BeitragsSumInd, Variablen.Rewe_BtrDyn_01,    Variablen.Rewe_IndEB_01};
}

// The row table has static storage and therefore outlives every page built from it. Rows with a
// parent still give their position on the page, not within the parent: labn_IndBtrgErst has left
// 512 although its box starts at 415 and is only 125 wide. In the table each parent stands ahead
// of its children.
SchnellErgIndividuell::SchnellErgIndividuell(QWidget* parent)
    : ModelPage(pageInfo("SchnellErgIndividuell"), rows, parent)
{
}

// Reads the globals once and uses that one copy for both the fields and the fill, so the two can't
// come from different states of the plan.
void SchnellErgIndividuell::UpdateNow()
{
    const SchnellErgIndividuellInputs in = readSchnellErgIndividuellInputs();
    // store writes into the four fields passed to it, as two pairs of amount and year. The pairs
    // have the same types, so swapping them would compile without a warning.
    bestYears(in.model, shape.savingColumn).store(MaxFoerd, MaxFoerdJahr, MaxIndFoerd, MaxIndFoerdjahr);
    applyModelFill(fillSchnellErgIndividuell(in), QStringLiteral("Ind"));
}

// The function has the same name as the class and hides it, so the type has to be written with the
// word class, both in the return type and in the template argument.
class SchnellErgIndividuell* SchnellErgIndividuell() { return pageInstance<class SchnellErgIndividuell>(); }
