/*
 * Works out the tax advantage of pension contributions as a short chain: contributions times the
 * deductible share, less the employer's part, times the top tax rate. UpdateNow takes a snapshot
 * of the program state, the fill function turns that snapshot into texts keyed by control name,
 * and applyFill puts them on the page. The tables and the fill function are tied together by those
 * names, so a renamed control has to change wherever its name is spelled.
 */
#include "results/SchnellErgAltEink.h"

#include "results/PageArrangement.h"
#include "state/PlanBasis.h"
#include "state/Util.h"
#include "state/Variablen.h"
#include "tax/Vorsorge.h"

namespace {
using Form::Kind;
using Form::Row;
using namespace Form::Colour;

// Base of value and unit below: align 2 sets a text to the right and 1 centres it. A parent names
// another control of the page, as the footnote mark does with Labv_StSpar_01.
constexpr Row label(const char* name, int left, int top, int width, int height, const char* text, int size = 12,
                    bool bold = false, int align = 0, const char* parent = nullptr)
{
    // Designated initialisers have to follow the order in which Form::Row declares its fields, so
    // a new one goes in at its declared place, not simply at the end.
    return {.name = name, .kind = Kind::StaticText, .left = left, .top = top, .width = width, .height = height,
            .text = text, .parent = parent, .fontSize = size, .bold = bold, .textColor = Black, .align = align};
}
// A row of the value column: the value right-aligned in 392-482, its unit centred at 494.
constexpr Row value(const char* name, int top, const char* text, bool bold = false)
{
    return label(name, 392, top, 90, 24, text, 12, bold, 2);
}
// Takes the same top as the value it belongs to, which keeps both on one line. The value ends at
// 392 + 90 = 482, so 12 stay free before the unit.
constexpr Row unit(const char* name, int top, const char* text, bool bold = false)
{
    return label(name, 494, top, 11, 24, text, 12, bold, 1);
}

// clang-format off
const Row rows[] = {
    label("Laba_AnschrText_01", 51, 165, 477, 287,
          "Aufgrund eines Urteils des Bundesverfassungsgerichts bezüglich der unterschiedlichen Besteuerung von "
          "Beamtenpensionen und der gesetzlichen Rentenversicherung musste der Gesetzgeber handeln.\n\n"
          "Im Rahmen des AltEinkG, das zum 1.1.2005 in Kraft trat, wurde festgelegt, dass zukünftig die Renten der "
          "gesetzlichen Rentenversicherung (GRV) zu besteuern sind. Die Besteuerung wurde für das Jahr 2005 mit 50% "
          "festgelegt und steigt jährlich um 2%. Das heißt, dass gesetzliche Renten ab 2040 voll versteuert werden.\n\n"
          "Um diesen deutlichen Nachteil für die Versicherten der gesetzlichen Rentenversicherung auszugleichen, wurde "
          "gleichzeitig eine steuerliche Förderung beschlossen.\n"
          "Seit dem 1.1.2005 sind die Beiträge für die gesetzliche Rentenversicherung steuerlich absetzbar. Der "
          "absetzbare Betrag wurde für 2005 auf 60% festgelegt und steigt jährlich ebenfalls um 2%, so dass ab 2025 "
          "100% der Beiträge zur gesetzlichen Rentenversicherung oder entsprechenden Versorgungswerken absetzbar "
          "sind.\n\n"
          "Dieser steuerliche Vorteil sollte unbedingt zur Verbesserung der Altersversorgung verwendet werden!"),
    label("Labt_ErsparRe_01", 20, 99, 519, 54,
          "Erläuterung des Steuervorteils aus dem\nAlterseinkünftegesetz (AltEinkG)\n", 14, true, 1),
    label("Laba_AnschrText_011", 51, 459, 477, 25, "Ihre persönlichen Werte für das aktuelle Jahr:", 12, true),
    label("Labv_VermEA_02", 51, 487, 268, 24, "Gesamte Beitragsleistung für GRV etc."),
    value("boxe_GRVBtg_01", 487, "0,00"),
    unit("boxa_SpaRatFL_02111", 487, "€"),
    label("Labv_AltEinkGProz", 51, 509, 329, 24, "multipliziert mit dem absetzbaren Prozentsatz 2018"),
    value("boxe_AltEinkGProz_01", 509, "80"),
    unit("boxa_SpaRatFL_021111", 509, "%"),
    label("Labv_StSpar_01", 51, 652, 293, 24, "zu investierende Steuerersparnis 2018", 12, true),
    label("Labv_VermEA_02111", 307, 652, 16, 14, "1)", 12, false, 0, "Labv_StSpar_01"),
    value("boxe_StSpar_01", 652, "76,00", true),
    unit("boxa_SpaRatFL_0211111", 652, "€", true),
    label("Laba_AnschrText_0111", 65, 692, 445, 55,
          "Die dargestellte Steuerersparnis wurde hier vereinfachend berechnet. Die Einkommensteuer-\n"
          "berechnung wird durch viele Faktoren beeinflusst, weshalb der dargestellte Steuervorteil niedriger "
          "ausfallen kann. Ihre persönliche Ersparnis können Sie den folgenden Seiten entnehmen.", 10),
    label("Laba_AnschrText_01111", 51, 692, 12, 40, "1)", 10),
    label("Labv_VermEA_02112", 51, 532, 268, 24, "Zwischensumme"),
    value("boxe_ZWSumme_01", 532, "76"),
    unit("boxa_SpaRatFL_0211112", 532, "€"),
    unit("boxa_SpaRatFL_02111121", 561, "€"),
    value("boxe_AGGRVbtg_01", 561, "76"),
    label("Labv_VermEA_021121", 51, 561, 268, 24, "abzüglich Arbeitgeberbeiträge"),
    unit("boxa_SpaRatFL_021111211", 585, "€"),
    value("boxe_Absetz_01", 585, "76"),
    label("Labv_AbsetzNeu_01", 51, 585, 272, 24, "Absetzbarer Betrag 2018"),
    label("Laba_Invest_01", 51, 615, 302, 24, "ergibt bei einem Spitzensteuersatz von 40% Ihre"),
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 35, .top = 645, .width = 493, .height = 1, .background = White},
    {.name = "Rectangle2", .kind = Kind::Rect, .left = 35, .top = 680, .width = 493, .height = 1, .background = White},
};

// Holds the 27 names from rows and 8 more that rows does not contain, such as the push buttons and
// the logo. A new row needs its name here and a higher number in the static_assert below, which
// checks the count but neither spelling nor duplicates.
const char* const creationOrder[] = {
    "Laba_AnschrText_01", "Labt_ErsparRe_01", "PushButton3", "StaticText88", "Version", "Comm_Nseite_01",
    "PushButton1", "PushButton2", "Logo", "Laba_AnschrText_011", "Labv_VermEA_02", "boxe_GRVBtg_01",
    "boxa_SpaRatFL_02111", "Labv_AltEinkGProz", "boxe_AltEinkGProz_01", "boxa_SpaRatFL_021111", "Labv_StSpar_01",
    "Labv_VermEA_02111", "boxe_StSpar_01", "boxa_SpaRatFL_0211111", "Laba_AnschrText_0111", "Laba_AnschrText_01111",
    "Labv_VermEA_02112", "boxe_ZWSumme_01", "boxa_SpaRatFL_0211112", "boxa_SpaRatFL_02111121", "boxe_AGGRVbtg_01",
    "Labv_VermEA_021121", "boxa_SpaRatFL_021111211", "boxe_Absetz_01", "Labv_AbsetzNeu_01", "Laba_Invest_01",
    "Comm_Nseite_011", "Rectangle1", "Rectangle2",
};
// clang-format on
static_assert(std::size(creationOrder) == 35);
}  // namespace

// Gathers the globals in one struct, so the sums can be worked out from given figures alone. A
// field added to the struct but not assigned here would stay at its default of 0 without any
// error.
SchnellErgAltEinkInputs readSchnellErgAltEinkInputs()
{
    SchnellErgAltEinkInputs in;
    in.Rewe_GRV_01 = Variablen.Rewe_GRV_01;
    in.Rewe_GRVG_01 = Variablen.Rewe_GRVG_01;
    in.tempBasis = Variablen.tempBasis;
    in.Rewe_VWerk_01 = Variablen.Rewe_VWerk_01;
    in.Rewe_VWerkG_01 = Variablen.Rewe_VWerkG_01;
    in.AnsetzProzent = ZelvBASIS::AnsetzProzent;
    in.AGAnteil2010 = ZelvBASIS::AGAnteil2010;
    in.Rewe_SpSteuer_01 = Variablen.Rewe_SpSteuer_01;
    // The year ends up in captions only. The share comes separately from AnsetzProzent, so
    // changing the year does not change any amount.
    in.year = ZelvBASIS::AktuellesJahr();
    return in;
}

// Contributions of 10000 at a share of 0.86 give a subtotal of 8600. An employer part of 5000
// leaves 3600 deductible, and a rate of 0.42 makes the saving 1512. With an employer part of 9000
// the same steps end at -400 and -168.
PageFill fillSchnellErgAltEink(const SchnellErgAltEinkInputs& in)
{
    using Util::FormWaehrC;
    PageFill f;
    const double s = in.Rewe_GRV_01 + in.Rewe_GRVG_01 + in.tempBasis + in.Rewe_VWerk_01 + in.Rewe_VWerkG_01;
    f.setText(QStringLiteral("boxe_GRVBtg_01"), FormWaehrC(s));
    // The share and the amount are the current year's, like the saving below.
    f.setText(QStringLiteral("Labv_AbsetzNeu_01"), QStringLiteral("Absetzbarer Betrag %1").arg(in.year));
    f.setText(QStringLiteral("Labv_AltEinkGProz"),
              QStringLiteral("multipliziert mit dem absetzbaren Prozentsatz %1").arg(in.year));
    // The share is a fraction, so 0.86 has to become 86 here. The percent sign is a control of its
    // own on the page.
    f.setText(QStringLiteral("boxe_AltEinkGProz_01"), Util::FormProC(100 * in.AnsetzProzent));
    // Rounded to cents before the employer share is taken off, and again after the rate:
    // the employer share is not floored, so a larger share shows a negative saving.
    const double z = Util::Runden(s * in.AnsetzProzent, 2);
    f.setText(QStringLiteral("boxe_ZWSumme_01"), FormWaehrC(z));
    f.setText(QStringLiteral("boxe_AGGRVbtg_01"), FormWaehrC(in.AGAnteil2010));
    const double d = z - in.AGAnteil2010;
    f.setText(QStringLiteral("boxe_Absetz_01"), FormWaehrC(d));
    // Here the percent sign is part of the text, because the rate stands inside the sentence,
    // which runs on into the caption of Labv_StSpar_01.
    f.setText(QStringLiteral("Laba_Invest_01"), QStringLiteral("ergibt bei einem Spitzensteuersatz von ")
                                                    + Util::FormProC(100 * in.Rewe_SpSteuer_01) + QStringLiteral("% die"));
    f.setText(QStringLiteral("Labv_StSpar_01"), QStringLiteral("zu investierende Steuerersparnis %1").arg(in.year));
    f.setText(QStringLiteral("boxe_StSpar_01"), FormWaehrC(Util::Runden(d * in.Rewe_SpSteuer_01, 2)));
    return f;
}

// The order is arranged in the body, once the base class has been given the rows. Years and
// amounts of the calculation in rows are opening texts that UpdateNow replaces.
SchnellErgAltEink::SchnellErgAltEink(QWidget* parent) : ResultPage(pageInfo("SchnellErgAltEink"), rows, parent)
{
    arrangePage(*this, creationOrder);
}

void SchnellErgAltEink::UpdateNow()
{
    applyFill(*this, fillSchnellErgAltEink(readSchnellErgAltEinkInputs()));
    ResultPage::UpdateNow();  // the date; the footer keeps the opening text, without a page number
}

// The function has the name of the class and hides it, so the class has to be written with the
// keyword in front, both in the return type and in the template argument.
class SchnellErgAltEink* SchnellErgAltEink() { return pageInstance<class SchnellErgAltEink>(); }
