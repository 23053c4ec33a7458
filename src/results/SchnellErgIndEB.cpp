/*
 * Shows the Individuell model for a contract opened with a single premium. It shares that model's
 * input reader and takes over its page shape with two changes. The fill sums the yearly tax
 * savings into one total for the statutory pension contributions and one for the Basisrente, and
 * the common model page helpers write the best years, layout, chart heading and closing texts. On
 * an update the best years go into the page's members first, and the fill made from the same
 * inputs is applied after that.
 */
#include "results/SchnellErgIndEB.h"

#include "state/Util.h"

namespace {
using Form::Kind;
using namespace Form::Colour;
namespace C = ZelvBASIS::Col;

// clang-format off
constexpr Form::Row rows[] = {
    {.name = "Rect_Einphase2_01", .kind = Kind::Rect, .left = 414, .top = 126, .width = 125, .height = 283, .background = White},
    {.name = "labn_IndBtrgErst", .kind = Kind::StaticText, .left = 511, .top = 158, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2, .hidden = true},
    {.name = "boxa_IndBtrgErst", .kind = Kind::StaticText, .left = 430, .top = 158, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2, .hidden = true},
    {.name = "boxa_BSumInd", .kind = Kind::StaticText, .left = 432, .top = 137, .width = 77, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112212", .kind = Kind::StaticText, .left = 511, .top = 137, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_IndBtrgLetzt", .kind = Kind::StaticText, .left = 430, .top = 180, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2, .hidden = true},
    {.name = "labn_IndBtrgLetzt", .kind = Kind::StaticText, .left = 511, .top = 180, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2, .hidden = true},
    {.name = "RectAbsetzB2", .kind = Kind::Rect, .left = 415, .top = 380, .width = 123, .height = 21, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_SpaRatFL_0211122111", .kind = Kind::StaticText, .left = 511, .top = 380, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilBasis12", .kind = Kind::StaticText, .left = 415, .top = 380, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilInd", .kind = Kind::StaticText, .left = 444, .top = 380, .width = 65, .height = 12, .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "RectAbsetzR2", .kind = Kind::Rect, .left = 415, .top = 294, .width = 123, .height = 21, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_VorteilRV", .kind = Kind::StaticText, .left = 444, .top = 297, .width = 65, .height = 12, .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112211", .kind = Kind::StaticText, .left = 511, .top = 297, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilBasis1", .kind = Kind::StaticText, .left = 415, .top = 298, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Labt_diagramm_01", .kind = Kind::StaticText, .left = 0, .top = 485, .width = 559, .height = 19, .fontSize = 12, .bold = true, .align = 1},
    {.name = "Labv_mtlSparR_02", .kind = Kind::StaticText, .left = 51, .top = 137, .width = 364, .height = 14, .text = "Ihr individueller Einzahlungsplan ergibt eine Gesamtanlage in Höhe von", .fontSize = 10},
    {.name = "Labv_Indbtg", .kind = Kind::StaticText, .left = 51, .top = 157, .width = 354, .height = 63, .fontSize = 10},
    {.name = "Labv_mtlSparR_0214", .kind = Kind::StaticText, .left = 50, .top = 221, .width = 364, .height = 14, .text = "Dieser Aufwand mindert sich durch den Steuervorteil aus", .fontSize = 10},
    {.name = "Labv_mtlSparR_02131131", .kind = Kind::StaticText, .left = 5, .top = 92, .width = 559, .height = 23, .text = "Basisrente Individuell - Ihre Anlage zur Altersvorsorge!", .fontSize = 16, .bold = true, .textColor = Green, .align = 1},
    {.name = "Labv_AufwInd", .kind = Kind::StaticText, .left = 49, .top = 437, .width = 490, .height = 15, .fontSize = 11, .bold = true, .textColor = Green},
    {.name = "RectAbsetzR1", .kind = Kind::Rect, .left = 51, .top = 247, .width = 345, .height = 71, .background = White},
    {.name = "Labv_VorteilRV", .kind = Kind::StaticText, .left = 74, .top = 295, .width = 324, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10, .hidden = true},
    {.name = "boxa_SpaRatFL_0211123251", .kind = Kind::StaticText, .left = 327, .top = 278, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_HoechstFoerd", .kind = Kind::StaticText, .left = 265, .top = 277, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_021112325", .kind = Kind::StaticText, .left = 327, .top = 266, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_Vorteil1", .kind = Kind::StaticText, .left = 265, .top = 266, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "Labv_Erstfoerderung", .kind = Kind::StaticText, .left = 74, .top = 265, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_HoechstFoerd", .kind = Kind::StaticText, .left = 74, .top = 277, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_mtlSparR_02141", .kind = Kind::StaticText, .left = 51, .top = 247, .width = 345, .height = 14, .text = "   a)   Absetzbarkeit der Beiträge zur Gesetzlichen Rentenversicherung", .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "RectAbsetzB1", .kind = Kind::Rect, .left = 51, .top = 329, .width = 345, .height = 73, .background = White},
    {.name = "Labv_VorteilInd", .kind = Kind::StaticText, .left = 74, .top = 377, .width = 319, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10, .hidden = true},
    {.name = "boxa_SpaRatFL_02111232511", .kind = Kind::StaticText, .left = 327, .top = 360, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_02111232512", .kind = Kind::StaticText, .left = 327, .top = 348, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_HoechstFoerdMod", .kind = Kind::StaticText, .left = 265, .top = 360, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_IndVorteil1", .kind = Kind::StaticText, .left = 265, .top = 348, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "Labv_HoechstIndFoerd", .kind = Kind::StaticText, .left = 74, .top = 359, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_Erstfoerderung2", .kind = Kind::StaticText, .left = 74, .top = 347, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_mtlSparR_0214111", .kind = Kind::StaticText, .left = 74, .top = 329, .width = 319, .height = 14, .text = "Absetzbarkeit der Beiträge zur Basisrente", .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_VorAbsetzbar", .kind = Kind::StaticText, .left = 55, .top = 329, .width = 18, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Laba_Vorbeh_04", .kind = Kind::StaticText, .left = 20, .top = 735, .width = 504, .height = 18, .fontSize = 9},
    {.name = "Laba_Vorbeh_041", .kind = Kind::StaticText, .left = 51, .top = 411, .width = 504, .height = 18, .text = "Es werden nur Jahre berücksichtigt, in denen eine Einzahlung erfolgen soll!", .fontSize = 9},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 50, .top = 408, .width = 489, .height = 1},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 50, .top = 470, .width = 489, .height = 1},
};
// clang-format on

// The Individuell page's, without average captions and with block b) higher up when it
// stands alone.
const ModelPageShape shape = [] {
    // A copy, so the two changes below leave the Individuell page's own shape as it is.
    ModelPageShape s = individuellShape;
    // A null caption means that this page has no average line in block b); the fill hides the
    // matching label as well.
    s.partBAverage = nullptr;
    // 247 is the top of RectAbsetzR1 in the table. When block a) is missing, block b) moves up
    // from 329 by 82 and takes its place.
    s.topB1Alone = 247;
    return s;
}();

// "Mit einem Einmalbeitrag in Höhe von ... EUR [ sowie mit Zuzahlungen ...] sorgen Sie ...".
QString singlePremiumSentence(const SchnellErgIndEBInputs& p)
{
    // Own payments include the single premium, so the rest is what the client pays in on top of
    // it. With 30000 in all and a premium of 20000, the clause speaks of 10000.
    const double own = ownPayments(p.model);
    // Ends with a space because either the clause or "sorgen" follows directly; the clause has to
    // end with a space too.
    QString text =
        QStringLiteral("Mit einem Einmalbeitrag in Höhe von ") + Util::FormWaehrC(p.Rewe_IndEB_01) + QStringLiteral(" EUR ");
    // With nothing beyond the premium the clause is dropped and the sentence goes straight on, so
    // no extra payment of zero is mentioned.
    if (own - p.Rewe_IndEB_01 > 0)
        text += extraPaymentsClause(own - p.Rewe_IndEB_01);
    return text + QStringLiteral("sorgen Sie für Ihre Altersversorgung vor.");
}
}  // namespace

// Builds all texts and visibilities from p without touching a widget, so the page changes only
// when the caller applies the result. The totals and the best years are worked out separately: the
// totals skip later years without a payment, while the best years come from bestYears.
PageFill fillSchnellErgIndEB(const SchnellErgIndEBInputs& p)
{
    const ModelPageInputs& in = p.model;
    PageFill fill;
    // The two average captions and the first contribution with its euro sign have no use beside a
    // single premium. They also start hidden in the row table.
    for (const char* name : {"Labv_VorteilRV", "Labv_VorteilInd", "boxa_IndBtrgErst", "labn_IndBtrgErst"})
        fill.setVisible(QString::fromLatin1(name), false);
    // One flag governs the last contribution and its euro sign, so neither can appear without the
    // other.
    const bool rising = risingContribution(p);
    if (rising)
        fill.setText(QStringLiteral("boxa_IndBtrgLetzt"), Util::FormWaehrC(p.Ind_Beitrag_letzt));
    // Set for both outcomes, so the amount from an earlier fill disappears once the contribution
    // no longer rises; its old text is then left in the hidden label.
    fill.setVisible(QStringLiteral("boxa_IndBtrgLetzt"), rising);
    fill.setVisible(QStringLiteral("labn_IndBtrgLetzt"), rising);

    // The totals count the first year and every later year with a payment; they are kept
    // as shown, so every partial total is rounded to the cent.
    const double a = in.A();
    // The Basisrente's share of a year's saving: the whole saving less the base saving weighted
    // with a. For a whole saving of 3000 and a base saving of 1200, a factor of 1 leaves 1800 and
    // a factor of 0 leaves 3000.
    const auto partB = [&](int r) { return in.cell(r, C::IndTaxSaving) - in.cell(r, C::BaseTaxSaving) * a; };
    // Row 0 is the first year and counts without a test for payments, so the loop below starts at
    // row 1.
    double totalA = shownAmount(in.cell(0, C::BaseTaxSaving));
    double totalB = shownAmount(partB(0));
    // The last row is included. A later year counts when its extra payment and its reinvested
    // saving add up to more than zero: 0 and 150 count, 0 and 0 do not. Without the test the
    // totals would contradict the page's note that only years with a payment are considered.
    for (int r = 1; r <= in.lastRow(); ++r)
        if (in.cell(r, C::IndExtraPayment) + in.cell(r, C::IndReinvestedSaving) > 0) {
            // Rounding after each addition can differ from rounding once at the end: three savings
            // of 0.004 stay at 0.00 here, while their plain sum of 0.012 would give 0.01.
            totalA = shownAmount(totalA + in.cell(r, C::BaseTaxSaving));
            // The year's share is added unrounded and only the new total is rounded, in the same
            // way as for totalA.
            totalB = shownAmount(totalB + partB(r));
        }
    // The loop sums totalA in any case; when partA() is false, zero is written in its place.
    fill.setText(QStringLiteral("boxa_VorteilRV"), Util::FormWaehrC(in.partA() ? totalA : 0.0));
    fill.setText(QStringLiteral("boxa_VorteilInd"), Util::FormWaehrC(totalB));
    // Uses the same saving column as the update below, so the years on the page agree with the
    // ones stored in its members.
    writeYears(fill, in, shape, bestYears(in, shape.savingColumn));
    // The same sum, rounded to the cent, opens the effort sentence further down, which subtracts
    // the cumulative saving of the last row: 30000 less 9000 leaves 21000. That saving is not
    // totalA plus totalB, since those pass over later years without a payment.
    fill.setText(QStringLiteral("boxa_BSumInd"), Util::FormWaehrC(p.BeitragsSumInd));
    fill.setText(QStringLiteral("Labv_Indbtg"), singlePremiumSentence(p));
    // The layout takes the shape of this page, not the Individuell one, so block b) can use the
    // changed position.
    writeLayout(fill, in, shape);
    fill.setText(QStringLiteral("Labt_diagramm_01"), chartHeading(in, shape));
    // The effort starts from the total as shown.
    fill.setText(QString::fromLatin1(shape.termLabel),
                 termSentence(shownAmount(p.BeitragsSumInd) - in.last(C::IndCumTaxSaving)));
    fill.setText(QStringLiteral("Laba_Vorbeh_04"), disclaimer(in));
    return fill;
}

// All rows and pictures come from the table and the base class; the labels that depend on inputs
// get their content with the first update.
SchnellErgIndEB::SchnellErgIndEB(QWidget* parent) : ModelPage(pageInfo("SchnellErgIndEB"), rows, parent) {}

void SchnellErgIndEB::UpdateNow()
{
    // The Individuell page's reader serves both pages, so a new input for this page has to be
    // added there.
    const SchnellErgIndEBInputs in = readSchnellErgIndividuellInputs();
    // The order of the four members matters: amount and year of the first pair, then amount and
    // year of the second. They are set before the fill is applied, so they are already current at
    // that point.
    bestYears(in.model, shape.savingColumn).store(MaxFoerd, MaxFoerdJahr, MaxIndFoerd, MaxIndFoerdjahr);
    applyModelFill(fillSchnellErgIndEB(in), QStringLiteral("Ind"));
}

// The class keyword is needed because this function hides the class of the same name.
class SchnellErgIndEB* SchnellErgIndEB() { return pageInstance<class SchnellErgIndEB>(); }
