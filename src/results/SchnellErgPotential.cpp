/*
 * Builds and fills the result page for the model Potential, which sets an even contribution
 * against two tax savings and ends in the net burden per payment. A row table fixes the controls,
 * and a shape names the columns, controls and tops that the shared ModelPage helpers work with.
 * The fill function turns an input struct into a PageFill without touching the widget. UpdateNow
 * reads the global results, stores the best years in the page's fields, centres the window and
 * then applies the fill. Whether an existing contract counts decides the wording and whether one
 * line is shown at all.
 */
#include "results/SchnellErgPotential.h"

#include <QGuiApplication>
#include <QScreen>

#include "plan/PlanResults.h"
#include "state/Util.h"

namespace {
using Form::Kind;
using namespace Form::Colour;
namespace C = ZelvBASIS::Col;

// clang-format off
constexpr Form::Row rows[] = {
    {.name = "Labv_mtlSparR_02131131", .kind = Kind::StaticText, .left = 0, .top = 83, .width = 559, .height = 23, .text = "Basisrente Potential - Ihre Anlage zur Altersvorsorge!", .fontSize = 16, .bold = true, .textColor = Green, .align = 1},
    {.name = "Labv_mtlSparR_02", .kind = Kind::StaticText, .left = 51, .top = 137, .width = 364, .height = 14, .text = "Ihr individueller Einzahlungsplan ergibt eine Gesamtanlage in Höhe von", .fontSize = 10},
    {.name = "Labv_PotBtrg0", .kind = Kind::StaticText, .left = 50, .top = 157, .width = 322, .height = 14, .text = "Der monatliche Beitrag beträgt", .fontSize = 10},
    {.name = "Labv_PotBtrg", .kind = Kind::StaticText, .left = 51, .top = 175, .width = 322, .height = 25, .fontSize = 10},
    {.name = "Labv_mtlSparR_0214", .kind = Kind::StaticText, .left = 51, .top = 210, .width = 364, .height = 14, .text = "Dieser Aufwand mindert sich durch den Steuervorteil aus", .fontSize = 10},
    {.name = "RectAbsetzR1", .kind = Kind::Rect, .left = 50, .top = 233, .width = 365, .height = 70, .background = White},
    {.name = "Labv_mtlSparR_02141", .kind = Kind::StaticText, .left = 53, .top = 233, .width = 352, .height = 14, .text = "a)  Absetzbarkeit der Beiträge zur Gesetzlichen Rentenversicherung", .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_Erstfoerderung", .kind = Kind::StaticText, .left = 76, .top = 251, .width = 179, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_HoechstFoerd", .kind = Kind::StaticText, .left = 76, .top = 263, .width = 172, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "Labv_VorteilRV", .kind = Kind::StaticText, .left = 76, .top = 281, .width = 329, .height = 14, .parent = "RectAbsetzR1", .fontSize = 10},
    {.name = "boxa_PosVorteil1", .kind = Kind::StaticText, .left = 267, .top = 252, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_HoechstFoerd", .kind = Kind::StaticText, .left = 267, .top = 264, .width = 57, .height = 12, .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_021112325", .kind = Kind::StaticText, .left = 326, .top = 252, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_0211123251", .kind = Kind::StaticText, .left = 326, .top = 264, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR1", .fontSize = 10, .align = 2},
    {.name = "RectAbsetzB1", .kind = Kind::Rect, .left = 50, .top = 305, .width = 365, .height = 70, .background = White},
    {.name = "Labv_VorAbsetzbar", .kind = Kind::StaticText, .left = 53, .top = 305, .width = 13, .height = 14, .text = "b)", .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_mtlSparR_021411", .kind = Kind::StaticText, .left = 69, .top = 305, .width = 348, .height = 14, .text = "Absetzbarkeit der Beiträge zur Basisrente", .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_Erstfoerderung2", .kind = Kind::StaticText, .left = 76, .top = 323, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_HoechstBasFoerd", .kind = Kind::StaticText, .left = 76, .top = 335, .width = 172, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "Labv_VorteilBasis", .kind = Kind::StaticText, .left = 76, .top = 353, .width = 329, .height = 14, .parent = "RectAbsetzB1", .fontSize = 10},
    {.name = "boxa_BasisVorteil1", .kind = Kind::StaticText, .left = 267, .top = 324, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_HoechstFoerdMod", .kind = Kind::StaticText, .left = 267, .top = 336, .width = 57, .height = 12, .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_02111232512", .kind = Kind::StaticText, .left = 329, .top = 324, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "boxa_SpaRatFL_02111232511", .kind = Kind::StaticText, .left = 329, .top = 336, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB1", .fontSize = 10, .align = 2},
    {.name = "Rect_Einphase2_01", .kind = Kind::Rect, .left = 415, .top = 127, .width = 125, .height = 281, .background = White},
    {.name = "boxa_BSumPot", .kind = Kind::StaticText, .left = 433, .top = 138, .width = 77, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 10, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112212", .kind = Kind::StaticText, .left = 512, .top = 138, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 10, .bold = true, .align = 2},
    {.name = "boxa_PotBtrg0", .kind = Kind::StaticText, .left = 431, .top = 158, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "labn_PotBtrg0", .kind = Kind::StaticText, .left = 512, .top = 158, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_PotBtrg", .kind = Kind::StaticText, .left = 431, .top = 188, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_02111221", .kind = Kind::StaticText, .left = 512, .top = 188, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "RectAbsetzR2", .kind = Kind::Rect, .left = 417, .top = 275, .width = 121, .height = 28, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_VorteilBasis1", .kind = Kind::StaticText, .left = 422, .top = 281, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilRV", .kind = Kind::StaticText, .left = 440, .top = 281, .width = 70, .height = 12, .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112211", .kind = Kind::StaticText, .left = 512, .top = 281, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzR2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "RectAbsetzB2", .kind = Kind::Rect, .left = 417, .top = 347, .width = 121, .height = 28, .parent = "Rect_Einphase2_01", .background = White},
    {.name = "boxa_VorteilBasis12", .kind = Kind::StaticText, .left = 422, .top = 353, .width = 11, .height = 12, .text = "-", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_VorteilBasis", .kind = Kind::StaticText, .left = 441, .top = 353, .width = 69, .height = 12, .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_03", .kind = Kind::StaticText, .left = 512, .top = 353, .width = 11, .height = 12, .text = "€", .parent = "RectAbsetzB2", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_Nettobelast", .kind = Kind::StaticText, .left = 431, .top = 381, .width = 79, .height = 12, .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "boxa_SpaRatFL_021112213", .kind = Kind::StaticText, .left = 512, .top = 381, .width = 11, .height = 12, .text = "€", .parent = "Rect_Einphase2_01", .fontSize = 11, .bold = true, .align = 2},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 50, .top = 371, .width = 489, .height = 1},
    {.name = "Rectangle3", .kind = Kind::Rect, .left = 50, .top = 403, .width = 489, .height = 1},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 50, .top = 407, .width = 489, .height = 1},
    {.name = "Labv_mtlSparR_021421111", .kind = Kind::StaticText, .left = 51, .top = 378, .width = 329, .height = 19, .text = "Damit liegt Ihre durchschnittliche Nettobelastung bei", .fontSize = 10},
    {.name = "Labv_AufwBas", .kind = Kind::StaticText, .left = 51, .top = 420, .width = 482, .height = 17, .fontSize = 11, .bold = true, .textColor = Green},
    {.name = "Labt_diagramm_01", .kind = Kind::StaticText, .left = 0, .top = 485, .width = 559, .height = 19, .fontSize = 13, .bold = true, .align = 1},
    {.name = "Laba_Vorbeh_04", .kind = Kind::StaticText, .left = 20, .top = 737, .width = 504, .height = 18, .fontSize = 9},
};
// clang-format on

constexpr ModelPageShape shape{
    .model = "Potential",
    .savingColumn = C::PotTaxSaving,
    .partAFirst = "boxa_PosVorteil1",
    .partAFirstTimesA = false,
    .partBFirst = "boxa_BasisVorteil1",
    .partBBest = "Labv_HoechstBasFoerd",
    .partBAverage = "Labv_VorteilBasis",
    .topB1 = 295,
    .topB2 = 337,
    .topB1Alone = 224,
    .topB2Alone = 266,
    .termLabel = "Labv_AufwBas",
};
}  // namespace

// The result depends on the inputs alone. The figures form one calculation down the page: with an
// average contribution of 300, a second saving of 60, a first saving of 40 and A() at 1, the net
// burden is 300 - 60 - 40 * 1 = 200. The contribution average comes from the plan's cumulative
// column, not from the single payment shown further up.
PageFill fillSchnellErgPotential(const SchnellErgPotentialInputs& p)
{
    const ModelPageInputs& in = p.model;
    PageFill fill;
    writeAverageCaptions(fill, in, shape);
    // A cumulative column holds the total for the whole period in its last entry, so one lookup is
    // enough before the amount is brought to one payment.
    const double averageA = in.perPayment(in.last(C::BaseCumTaxSaving));
    // The base saving is already shown as the first part, so it is taken off here, weighted by
    // A(), to keep it from counting twice. With a total of 20,000, a base saving of 8,000 and A()
    // at 1, 12,000 are left; with A() at 0 the whole 20,000 belongs to this part.
    const double averageB = in.perPayment(in.last(C::PotCumTaxSaving) - in.last(C::BaseCumTaxSaving) * in.A());
    // Only the text in the box is formatted. averageA and averageB keep their full precision until
    // the net burden passes them through shownAmount.
    fill.setText(QStringLiteral("boxa_VorteilRV"), Util::FormWaehrC(averageA));
    fill.setText(QStringLiteral("boxa_VorteilBasis"), Util::FormWaehrC(averageB));
    // Takes the best years for the same column that UpdateNow uses for the page's fields, so the
    // years in the text match the stored ones.
    writeYears(fill, in, shape, bestYears(in, shape.savingColumn));

    // The plan's contributions over the whole period, the existing contracts included when it
    // counts them: the total of the payment-plan pages, and what the net burden and the term
    // sentence below start from.
    fill.setText(QStringLiteral("boxa_BSumPot"), Util::FormWaehrC(in.last(C::PotCumContribution)));
    // One flag for the whole block: it picks the wording, decides whether the plan's own
    // contribution is written and switches its line on or off. Testing tempBL separately in each
    // place would let these drift apart.
    const bool existing = in.tempBL > 0;
    // zahlweiseText comes without an ending, and each sentence adds its own: "monatlich" becomes
    // "monatlicher" here and "monatliche" in the caption below. That caption replaces the table's
    // fixed text, which would be right for monthly payment only.
    fill.setText(QStringLiteral("Labv_PotBtrg"),
                 QStringLiteral("Es ergibt sich") + (existing ? QStringLiteral(", inkl. der vorhandenen Basisrente,") : QString())
                     + QStringLiteral(" ein gleichmäßig hoher ") + in.zahlweiseText
                     + QStringLiteral("er Beitragsaufwand in Höhe von "));
    // Written only when the line is shown. Otherwise the box may keep an old amount, which does no
    // harm because the loop below hides it.
    if (existing)
        fill.setText(QStringLiteral("boxa_PotBtrg0"), Util::FormWaehrC(p.Pot_Beitrag));
    // The amount is one payment of the chosen mode, and the caption says which.
    fill.setText(QStringLiteral("Labv_PotBtrg0"), QStringLiteral("Der ") + in.zahlweiseText + QStringLiteral("e Beitrag beträgt"));
    // Caption, amount and euro sign are three separate controls and have to change together. The
    // flag is written in both cases, since the page is reused and a line hidden by one fill must
    // come back when a later plan includes an existing contract.
    for (const char* name : {"boxa_PotBtrg0", "Labv_PotBtrg0", "labn_PotBtrg0"})
        fill.setVisible(QString::fromLatin1(name), existing);
    // tempBL is divided by Z() to put it on the same footing as Pot_Beitrag, which is one payment.
    // With a contribution of 200, tempBL at 1,200 and Z() at 12 the box shows 200 + 100 = 300.
    // Without an existing contract the sum is just the contribution, which is why the separate
    // line above can be hidden then.
    fill.setText(QStringLiteral("boxa_PotBtrg"), Util::FormWaehrC(p.Pot_Beitrag + in.tempBL / in.Z()));

    writeLayout(fill, in, shape);
    // Passes on the contributions less the tax savings over the whole period, so 50,000 paid in
    // and 20,000 saved gives 30,000. These are unrounded totals, unlike the savings in the net
    // burden below, which enter as shown.
    fill.setText(QString::fromLatin1(shape.termLabel),
                 termSentence(in.last(C::PotCumContribution) - in.last(C::PotCumTaxSaving)));
    fill.setText(QStringLiteral("Labt_diagramm_01"), chartHeading(in, shape));
    // The two savings enter as shown, the contribution average unrounded.
    fill.setText(QStringLiteral("boxa_Nettobelast"),
                 Util::FormWaehrC(in.perPayment(in.last(C::PotCumContribution)) - shownAmount(averageB)
                                  - shownAmount(averageA) * in.A()));
    fill.setText(QStringLiteral("Laba_Vorbeh_04"), disclaimer(in));
    return fill;
}

// Fills the struct by position, so the order here must follow the order of its fields. The values
// are read at the moment of the call; a later change in the globals shows only after another read.
SchnellErgPotentialInputs readSchnellErgPotentialInputs() { return {readModelPageInputs(), ZelvBASIS::Pot_Beitrag}; }

// The name passed to pageInfo selects this page's entry. The row table is static, so it stays
// valid for as long as any page exists.
SchnellErgPotential::SchnellErgPotential(QWidget* parent)
    : ModelPage(pageInfo("SchnellErgPotential"), rows, parent)
{
}

// One copy of the inputs serves both the stored years and the fill. The fill is worked out
// completely before the window is moved, and it reaches the controls only in the last step.
void SchnellErgPotential::UpdateNow()
{
    const SchnellErgPotentialInputs in = readSchnellErgPotentialInputs();
    // The four fields are written by store as two pairs of amount and year. Their order has to
    // stay as it is, because the call takes them by position.
    bestYears(in.model, shape.savingColumn).store(MaxFoerd, MaxFoerdJahr, MaxBasFoerd, MaxBasFoerdJahr);
    const PageFill fill = fillSchnellErgPotential(in);
    // This page's opening leaves the window where it is; its fill centres it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // geometry is the full area of the screen, including any part taken by a task bar. Its
        // left and top are added below because a screen's origin need not be at 0, 0 when there
        // are several. Without a primary screen the block is skipped and the fill is still
        // applied.
        const QRect s = screen->geometry();
        // Half of the free space goes on each side: on a screen 1920 wide that starts at 0, a page
        // 595 wide gives 662.5, and the conversion to int cuts that to 662. A page larger than the
        // screen gets a negative offset and sticks out equally on both sides.
        move(int(s.left() + (s.width() - width()) / 2.0), int(s.top() + (s.height() - height()) / 2.0));
    }
    // Comes last, so the fields already hold the new best years when the controls change.
    applyModelFill(fill, QStringLiteral("Pot"));
}

// The word class is needed twice because the function bears the name of the class and hides it in
// ordinary use.
class SchnellErgPotential* SchnellErgPotential() { return pageInstance<class SchnellErgPotential>(); }
