/*
 * Fills a result page for a plan with rising contributions: what is paid in, how far two separate
 * tax savings reduce it, and what net load remains on average. UpdateNow reads the inputs once,
 * stores the best years and hands the finished texts to applyModelFill. Most of the wording and
 * layout comes from shared helpers, which learn from the shape constant which controls, columns
 * and positions belong to this page. The names in shape, in rows and in the fill function
 * therefore have to agree.
 */
#include "results/SchnellErgDynamik.h"

#include "plan/PlanResults.h"
#include "state/Util.h"

namespace {
using Form::Kind;
using namespace Form::Colour;
namespace C = ZelvBASIS::Col;

// clang-format off
constexpr Form::Row rows[] = {
    {.name = "Labv_mtlSparR_02131131", .kind = Kind::StaticText, .left = 5, .top = 92, .width = 559, .height = 23, .text = "Basisrente Dynamik - Ihre Anlage zur Altersvorsorge!", .fontSize = 16, .bold = true, .textColor = Green, .align = 1},
    {.name = "Rect_Einphase2_01", .kind = Kind::Rect, .left = 415, .top = 127, .width = 125, .height = 308, .background = White},
    {.name = "Labv_mtlSparR_02", .kind = Kind::StaticText, .left = 51, .top = 137, .width = 364, .height = 14, .text = "Ihr individueller Einzahlungsplan ergibt eine Gesamtanlage in Höhe von", .fontSize = 10},
    {.name = "boxa_BSumDyn", .kind = Kind::StaticText, .left = 433, .top = 138, .width = 77, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112212", .kind = Kind::StaticText, .left = 512, .top = 138, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Labv_Dynbtg", .kind = Kind::StaticText, .left = 51, .top = 158, .width = 354, .height = 53, .fontSize = 10},
    {.name = "boxa_DynBtrgErst", .kind = Kind::StaticText, .left = 433, .top = 159, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_02111221", .kind = Kind::StaticText, .left = 512, .top = 159, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_DynBtrgLetzt", .kind = Kind::StaticText, .left = 431, .top = 181, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112214", .kind = Kind::StaticText, .left = 512, .top = 181, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Labv_DynBtrgSchnitt_01", .kind = Kind::StaticText, .left = 51, .top = 215, .width = 364, .height = 14, .fontSize = 10},
    {.name = "boxa_DynBtrgSchnitt", .kind = Kind::StaticText, .left = 431, .top = 215, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_0211122141", .kind = Kind::StaticText, .left = 512, .top = 215, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Labv_mtlSparR_0214", .kind = Kind::StaticText, .left = 51, .top = 234, .width = 364, .height = 14, .text = "Dieser Aufwand mindert sich durch den Steuervorteil aus", .fontSize = 10},
    {.name = "RectAbsetzR1", .kind = Kind::Rect, .left = 51, .top = 256, .width = 364, .height = 68, .background = White},
    {.name = "Labv_mtlSparR_02141", .kind = Kind::StaticText, .left = 54, .top = 256, .width = 344, .height = 14, .text = "a) Absetzbarkeit der Beiträge zur Gesetzlichen Rentenversicherung", .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_Erstfoerderung", .kind = Kind::StaticText, .left = 77, .top = 274, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "boxa_PosVorteil1", .kind = Kind::StaticText, .left = 268, .top = 275, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_021112325", .kind = Kind::StaticText, .left = 330, .top = 275, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "Labv_HoechstFoerd", .kind = Kind::StaticText, .left = 77, .top = 286, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "boxa_HoechstFoerd", .kind = Kind::StaticText, .left = 268, .top = 286, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_0211123251", .kind = Kind::StaticText, .left = 330, .top = 287, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "Labv_VorteilRV", .kind = Kind::StaticText, .left = 77, .top = 304, .width = 319, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "RectAbsetzR2", .kind = Kind::Rect, .left = 416, .top = 298, .width = 123, .height = 26, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_VorteilBasis1", .kind = Kind::StaticText, .left = 420, .top = 304, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilRV", .kind = Kind::StaticText, .left = 445, .top = 304, .width = 64, .height = 12, .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112211", .kind = Kind::StaticText, .left = 511, .top = 304, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "RectAbsetzB1", .kind = Kind::Rect, .left = 51, .top = 333, .width = 364, .height = 69, .background = White},
    {.name = "Labv_VorAbsetzbar", .kind = Kind::StaticText, .left = 54, .top = 333, .width = 13, .height = 14, .text = "b)", .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_mtlSparR_0214111", .kind = Kind::StaticText, .left = 70, .top = 333, .width = 326, .height = 14, .text = "Absetzbarkeit der Beiträge zur Basisrente", .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_Erstfoerderung2", .kind = Kind::StaticText, .left = 78, .top = 351, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "boxa_DynVorteil1", .kind = Kind::StaticText, .left = 269, .top = 352, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_02111232512", .kind = Kind::StaticText, .left = 331, .top = 352, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "Labv_HoechstDynFoerd", .kind = Kind::StaticText, .left = 78, .top = 363, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "boxa_HoechstFoerdMod", .kind = Kind::StaticText, .left = 269, .top = 364, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_02111232511", .kind = Kind::StaticText, .left = 331, .top = 364, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "Labv_VorteilDyn", .kind = Kind::StaticText, .left = 78, .top = 381, .width = 318, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "RectAbsetzB2", .kind = Kind::Rect, .left = 416, .top = 375, .width = 123, .height = 26, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_VorteilBasis11", .kind = Kind::StaticText, .left = 420, .top = 381, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilDyn", .kind = Kind::StaticText, .left = 434, .top = 381, .width = 72, .height = 12, .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_0211122111", .kind = Kind::StaticText, .left = 510, .top = 381, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 50, .top = 404, .width = 489, .height = 1},
    {.name = "Labv_mtlSparR_021421111", .kind = Kind::StaticText, .left = 51, .top = 412, .width = 329, .height = 19, .text = "Damit liegt Ihre durchschnittliche Nettobelastung bei", .fontSize = 10},
    {.name = "boxa_Nettobelast", .kind = Kind::StaticText, .left = 431, .top = 412, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112213", .kind = Kind::StaticText, .left = 512, .top = 412, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 50, .top = 430, .width = 489, .height = 1},
    {.name = "Rectangle3", .kind = Kind::Rect, .left = 50, .top = 434, .width = 489, .height = 1},
    {.name = "Labv_AufwDyn", .kind = Kind::StaticText, .left = 50, .top = 454, .width = 490, .height = 16, .fontSize = 11, .bold = true, .textColor = Green},
    {.name = "Labt_diagramm_01", .kind = Kind::StaticText, .left = 0, .top = 485, .width = 559, .height = 19, .fontSize = 12, .bold = true, .align = 1},
    {.name = "Laba_Vorbeh_04", .kind = Kind::StaticText, .left = 20, .top = 734, .width = 504, .height = 18, .fontSize = 9},
};
// clang-format on

constexpr ModelPageShape shape{
    .model = "Dynamik",
    .savingColumn = C::DynTaxSaving,
    .partAFirst = "boxa_PosVorteil1",
    .partAFirstTimesA = false,
    .partBFirst = "boxa_DynVorteil1",
    .partBBest = "Labv_HoechstDynFoerd",
    .partBAverage = "Labv_VorteilDyn",
    .topB1 = 333,
    .topB2 = 375,  // its average beside its own caption
    .topB1Alone = 256,
    .topB2Alone = 298,
    .termLabel = "Labv_AufwDyn",
};
}  // namespace

// The averages come from the last values of cumulated columns, spread by perPayment. Take
// cumulated savings of 12000 in the base column and 30000 in the Dyn column, with in.A() at 1:
// part a stands for 12000 and part b for the other 18000. Together they give 30000 again, so no
// saving is counted twice when both are taken off the contribution.
PageFill fillSchnellErgDynamik(const SchnellErgDynamikInputs& p)
{
    // The shared helpers take just this model part. The four values particular to the rising plan
    // stay in p and are written by this function itself.
    const ModelPageInputs& in = p.model;
    PageFill fill;
    // First and last contribution are taken over as the plan supplies them; they are not derived
    // from the yearly columns.
    fill.setText(QStringLiteral("boxa_DynBtrgErst"), Util::FormWaehrC(p.Dyn_BeitragErst));
    fill.setText(QStringLiteral("boxa_DynBtrgLetzt"), Util::FormWaehrC(p.Dyn_BeitragLetzt));
    // The helper receives the shape as well, so the captions go to the controls named there.
    // Renaming a row such as Labv_VorteilDyn without changing shape would break that link.
    writeAverageCaptions(fill, in, shape);
    // Part a, the saving from the statutory pension contributions. It is shown without the factor
    // in.A(), which is applied only where the amount enters a sum, as in the next line and in the
    // net load.
    const double averageA = in.perPayment(in.last(C::BaseCumTaxSaving));
    // The Dyn column holds the whole cumulated saving, so the base saving is taken out to leave
    // what the Basisrente adds. The factor in.A() must be the same here and in the net load below;
    // otherwise the two parts would no longer add up to the whole. At a factor of 0 nothing is
    // taken out and part b shows the full saving.
    const double averageB = in.perPayment(in.last(C::DynCumTaxSaving) - in.last(C::BaseCumTaxSaving) * in.A());
    fill.setText(QStringLiteral("boxa_VorteilRV"), Util::FormWaehrC(averageA));
    fill.setText(QStringLiteral("boxa_VorteilDyn"), Util::FormWaehrC(averageB));
    // The best years are looked for in the yearly column DynTaxSaving and not in the cumulated
    // one. A running total of savings that are never negative is highest in the last year, which
    // would say nothing about the best one.
    writeYears(fill, in, shape, bestYears(in, shape.savingColumn));
    // The total comes from BeitragsSumDyn while the average below comes from DynCumContribution. A
    // change to one source does not carry over to the other.
    fill.setText(QStringLiteral("boxa_BSumDyn"), Util::FormWaehrC(p.BeitragsSumDyn));
    // The passed ending names no amount after "die Höhe von", since the last contribution stands
    // beside the sentence in boxa_DynBtrgLetzt. The line break is part of the text, so rewording
    // it or changing the label's width or font can move the sentence away from the figures next to
    // it.
    fill.setText(QStringLiteral("Labv_Dynbtg"),
                 risingSentence(in.zahlweiseText, "für Sie optimierten", p.DynSatz,
                                QStringLiteral("bis zum letzten Jahr vor Rentenbeginn die Höhe von \n"
                                               " erreicht, sorgen Sie für Ihre Altersversorgung vor.")));
    // The same unrounded expression is used again for the net load further down, so both have to
    // change together.
    fill.setText(QStringLiteral("boxa_DynBtrgSchnitt"), Util::FormWaehrC(in.perPayment(in.last(C::DynCumContribution))));
    // The longer caption tells the reader that an existing Basisrente is included in the average.
    // At exactly 0 the shorter one is used.
    fill.setText(QStringLiteral("Labv_DynBtrgSchnitt_01"),
                 in.tempBL > 0 ? QStringLiteral("Es ergibt sich inkl. vorh. Basisrente ein durchschnittl. Aufwand in Höhe von")
                               : QStringLiteral("Es ergibt sich ein durchschnittlicher Aufwand in Höhe von"));
    // The shape gives part b two sets of tops. The usual ones are 333 and 375; the alternative
    // ones are 256 and 298, which are the tops of part a's two rectangles RectAbsetzR1 and
    // RectAbsetzR2. Both differ by 77, so the caption block and its average keep their offset.
    // Moving part a in rows means adjusting the alternative tops as well.
    writeLayout(fill, in, shape);
    fill.setText(QStringLiteral("Labt_diagramm_01"), chartHeading(in, shape));
    // Net outlay over the whole term: with 60000 paid in and 18000 saved, the sentence gets 42000.
    // No split into parts a and b is needed, as the Dyn column already covers both.
    fill.setText(QString::fromLatin1(shape.termLabel),
                 termSentence(in.last(C::DynCumContribution) - in.last(C::DynCumTaxSaving)));
    // The two savings enter as shown, the contribution average unrounded.
    fill.setText(QStringLiteral("boxa_Nettobelast"),
                 Util::FormWaehrC(in.perPayment(in.last(C::DynCumContribution)) - shownAmount(averageA) * in.A()
                                  - shownAmount(averageB)));
    fill.setText(QStringLiteral("Laba_Vorbeh_04"), disclaimer(in));
    return fill;
}

// Pairs the shared model inputs with the four plan values of the rising contribution, so that the
// fill function need not read ZelvBASIS values itself.
SchnellErgDynamikInputs readSchnellErgDynamikInputs()
{
    // The braces fill the struct by position, so this order has to follow the order of its fields.
    return {readModelPageInputs(), ZelvBASIS::Dyn_BeitragErst, ZelvBASIS::Dyn_BeitragLetzt, ZelvBASIS::DynSatz,
            ZelvBASIS::BeitragsSumDyn};
}

// Many captions and amounts in rows have no text of their own and get it from UpdateNow. In the
// table each parent stands above the rows that name it, an order worth keeping when rows are
// added.
SchnellErgDynamik::SchnellErgDynamik(QWidget* parent) : ModelPage(pageInfo("SchnellErgDynamik"), rows, parent) {}

// One snapshot serves both steps below, so the stored best years and the texts on the page rest on
// the same figures.
void SchnellErgDynamik::UpdateNow()
{
    const SchnellErgDynamikInputs in = readSchnellErgDynamikInputs();
    // The fill function works out the best years for its texts but returns only the fill, so they
    // are determined again here to be stored. Both calls must use the same column, or the stored
    // values would differ from the printed ones. Storing comes first, so the four values are up to
    // date when applyModelFill runs.
    bestYears(in.model, shape.savingColumn).store(MaxFoerd, MaxFoerdJahr, MaxDynFoerd, MaxDynFoerdJahr);
    applyModelFill(fillSchnellErgDynamik(in), QStringLiteral("Dyn"));
}

// Without the keyword the name would mean this function, which hides the class.
class SchnellErgDynamik* SchnellErgDynamik() { return pageInstance<class SchnellErgDynamik>(); }
