/*
 * Works out what the tariff overview page shows and puts it there. UpdateNow drives it:
 * readTarifInputs gathers entries and results into one TarifInputs, fillSchnellErgebnisTarif turns
 * that into a PageFill of texts, positions and visibilities, and applyFill writes the fill to the
 * labels built from the rows table. The provider's name selects one of three layouts. One page
 * instance serves them in turn, so what one fill sets stays until another fill changes it.
 */
#include "results/SchnellErgebnisTarif.h"

#include <QComboBox>
#include <QLabel>

#include "controls/NumberEditField.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "platform/Fonts.h"
#include "results/TariffReaders.h"
#include "social/Tarife.h"
#include "state/PlanBasis.h"
#include "state/Util.h"

using namespace Qt::Literals::StringLiterals;

namespace {
using Form::Kind;
using Form::Row;
constexpr QRgb Heading = 0x094D2B, DarkBlue = 0x0000A0;

// The first disclaimer comes first, so the PDF sets it justified in the sink's first colour.
// clang-format off
const Row rows[] = {
    {.name = "Laba_Vorbeh_04", .kind = Kind::StaticText, .left = 43, .top = 485, .width = 496, .height = 119, .fontSize = 10},
    {.name = "Labv_mtlSparR_02131131", .kind = Kind::StaticText, .left = 0, .top = 67, .width = 559, .height = 23, .text = "Basisrente - Individuelle Ergebnisübersicht", .fontSize = 16, .bold = true, .textColor = Heading, .align = 1},
    {.name = "Labv_MGesbtg_01", .kind = Kind::StaticText, .left = 43, .top = 113, .width = 339, .height = 16},
    {.name = "boxa_GesRatGesbtg_01", .kind = Kind::StaticText, .left = 394, .top = 113, .width = 76, .height = 16, .text = "$", .bold = true, .align = 2},
    {.name = "boxa_KapGa_0111", .kind = Kind::StaticText, .left = 482, .top = 113, .width = 34, .height = 16, .text = "EUR", .bold = true},
    {.name = "Rectangle1", .kind = Kind::Rect, .left = 38, .top = 175, .width = 480, .height = 1, .background = 0xFFFFFF},
    {.name = "Labt_ErgebWe_01", .kind = Kind::StaticText, .left = 43, .top = 242, .width = 496, .height = 39, .fontSize = 14, .bold = true, .textColor = DarkBlue},
    {.name = "Labv_KapWE_01", .kind = Kind::StaticText, .left = 43, .top = 303, .width = 302, .height = 39},
    {.name = "boxa_KapWE_01", .kind = Kind::StaticText, .left = 394, .top = 303, .width = 76, .height = 16, .text = "$", .bold = true, .align = 2},
    {.name = "boxa_KapGa_0117", .kind = Kind::StaticText, .left = 482, .top = 303, .width = 34, .height = 16, .text = "EUR", .bold = true},
    {.name = "Labt_MRbZWE_01", .kind = Kind::StaticText, .left = 43, .top = 354, .width = 288, .height = 37},
    {.name = "Labv_MRbZWE1_01", .kind = Kind::StaticText, .left = 93, .top = 354, .width = 126, .height = 16},
    {.name = "Labv_MRbZWE2_01", .kind = Kind::StaticText, .left = 93, .top = 375, .width = 126, .height = 16},
    {.name = "Labv_MRbZWE3_01", .kind = Kind::StaticText, .left = 93, .top = 395, .width = 126, .height = 16},
    {.name = "boxa_MRbZWE1_01", .kind = Kind::StaticText, .left = 394, .top = 354, .width = 76, .height = 16, .text = "$", .bold = true, .align = 2},
    {.name = "boxa_MRbZWE2_01", .kind = Kind::StaticText, .left = 394, .top = 375, .width = 76, .height = 16, .text = "$", .bold = true, .align = 2},
    {.name = "boxa_MRbZWE3_01", .kind = Kind::StaticText, .left = 394, .top = 395, .width = 76, .height = 16, .text = "$", .bold = true, .align = 2},
    {.name = "Labn_MRbZWE1_01", .kind = Kind::StaticText, .left = 482, .top = 354, .width = 34, .height = 16, .text = "EUR", .bold = true},
    {.name = "Labn_MRbZWE2_01", .kind = Kind::StaticText, .left = 482, .top = 375, .width = 34, .height = 16, .text = "EUR", .bold = true},
    {.name = "Labn_MRbZWE3_01", .kind = Kind::StaticText, .left = 482, .top = 395, .width = 34, .height = 16, .text = "EUR", .bold = true},
    {.name = "Labv_KapGa_01", .kind = Kind::StaticText, .left = 43, .top = 429, .width = 302, .height = 16, .text = "Verrentungskapital bei 0% Wertentwicklung *"},
    {.name = "boxa_KapGa_01", .kind = Kind::StaticText, .left = 394, .top = 429, .width = 76, .height = 16, .text = "$", .bold = true, .align = 2},
    {.name = "boxa_KapGa_011", .kind = Kind::StaticText, .left = 482, .top = 429, .width = 34, .height = 16, .text = "EUR", .bold = true},
    {.name = "Labv_MRbZWE3_011", .kind = Kind::StaticText, .left = 29, .top = 485, .width = 9, .height = 16, .text = "*", .fontSize = 10, .align = 2},
    {.name = "Labv_MRbZWE3_0111", .kind = Kind::StaticText, .left = 29, .top = 609, .width = 9, .height = 16, .text = "**", .fontSize = 10, .align = 2},
    {.name = "Laba_Vorbeh_05", .kind = Kind::StaticText, .left = 43, .top = 609, .width = 496, .height = 134, .fontSize = 10},
};
// clang-format on


const QString brenhallGrowth = QStringLiteral(
    "Die hier angegebenen Nettowertsteigerungen (nach Abzug der Fondsverwaltungskosten und der "
    "Vertragsverwaltungsgebühr) sind beispielhaft, unverbindlich und dienen der Illustration. Der tatsächliche "
    "Ertrag hängt von der Preisentwicklung der von Ihnen gewählten Anteilseinheiten ab. Der Anteilspreis wird "
    "sich entsprechend der zugrundeliegenden Kapitalanlagen entwickeln. Diese unterliegt den Schwankungen "
    "(Kurs-, Zins- und ggf. Währungsschwankungen) an den Kapitalmärkten und deren Einfluss auf die von Ihnen "
    "gewählte Anlagestrategie. Die höheren Wertsteigerungen sind möglicherweise nur für Anlagestrategien "
    "relevant, die hauptsächlich in risikoreichere Kapitalanlagen wie Aktien und Vermögenswerte investieren. "
    "Daher werden die tatsächlichen Ergebnisse Ihrer Kapitalanlage und deren Verläufe anders als hier "
    "dargestellt sein.");

// Builds the text around one live number. rentenfaktor is set before "Euro je 10.000 Euro
// Ablaufleistung", so it has to be the pension per 10,000 euros of capital, not a percentage.
QString brenhallPension(double rentenfaktor)
{
    return QStringLiteral(
               "Die hier angegebenen Rentenwerte ergeben sich beispielhaft aus den zum Ziel-Rentenbeginn "
               "illustrierten Ablaufleistungen. Diese wurden auf Basis aktueller Rechnungsgrundlagen mit den hier "
               "beispielhaft angegebenen Zinssätzen berechnet und sind nicht garantiert. Mindestens sagen wir "
               "bereits für die bei Beginn vereinbarten regelmäßigen Beiträge und zu Beginn geleisteten "
               "Zuzahlungen zu, dass wir Ihnen ab dem Ziel-Rentenbeginnalter eine Rente in Höhe von ")
           + Util::FormProC(rentenfaktor)
           + QStringLiteral(" Euro je 10.000 Euro Ablaufleistung zahlen werden. Für spätere Zuzahlungen oder ")
           + QStringLiteral("Beitragserhöhungen kann eine andere Rente je 10.000 Euro Ablaufleistung festgelegt "
                            "werden. Sollte der tatsächliche Versicherungsbeginn später sein, als in dieser "
                            "Beispielrechnung angenommen,")
           + QStringLiteral(" bei sonst unveränderten Rahmendaten, kann bei einem sich erhöhenden "
                            "Ziel-Rentenbeginnalter die Rente höher ausfallen als hier gezeigt. Der tatsächliche "
                            "Wert wird Ihnen in Ihrer Police mitgeteilt.");
}

enum class Layout { Brenhall, Korbelia, Default };

// Puts the row number into a control name, so loops can handle the three pension rows:
// "boxa_MRbZWE%1_01" with k = 2 gives "boxa_MRbZWE2_01". The result has to match a name in rows.
QString row(const char* pattern, int k) { return QString::fromLatin1(pattern).arg(k); }
}  // namespace

// Reads no widget itself; what it shows comes from the struct. The five value labels are blanked
// first and the chosen layout then sets those it uses, so a later entry for a label has to win
// over the blank one. The default layout sets none of them.
PageFill fillSchnellErgebnisTarif(const TarifInputs& in)
{
    PageFill f;
    using Util::FormWaehrC;
    const Layout layout = Util::GleicherText(in.provider, u"Brenhall")   ? Layout::Brenhall
                          : Util::GleicherText(in.provider, u"Korbelia") ? Layout::Korbelia
                                                                         : Layout::Default;
    // The growth text goes in as the combo box shows it, and each layout adds its own ending: "6%"
    // becomes "Verrentungskapital bei 6% Wertentwicklung *" for Brenhall.
    const QString capitalCaption = QStringLiteral("Verrentungskapital bei ") + in.growthText;
    // Value labels a layout leaves unfilled show nothing rather than the form's "$".
    for (const char* value : {"boxa_KapWE_01", "boxa_MRbZWE1_01", "boxa_MRbZWE2_01", "boxa_MRbZWE3_01", "boxa_KapGa_01"})
        f.setText(QString::fromLatin1(value), QString());

    // 1. Layout.
    switch (layout) {
    case Layout::Brenhall: {
        f.setText(u"Labt_ErgebWe_01"_s, u"Beispielhafte Ergebniswerte im Brenhall Plan basic der Brenhall International"_s);
        f.setText(u"Labv_KapWE_01"_s, capitalCaption + u" Wertentwicklung *"_s);
        f.setText(u"Labt_MRbZWE_01"_s, u"beispielhafte Monatsrente bei einem Zinssatz während der Rentenzahlung **"_s);
        // n is the 1-based growth column of pensions and has to be 1 to 4, since operator[] of
        // std::array does not check. With k = 2 and n = 3 the loop reads pensions[1][2], which
        // readTarifInputs fills from Re2ZWe3.
        const int n = VariablenState::ZinsNr(in.growth);
        // The rows are switched on explicitly because a Korbelia fill on the same page hides seven
        // of these nine labels.
        for (int k = 1; k <= 3; ++k) {
            f.setVisible(row("Labv_MRbZWE%1_01", k), true);
            f.show(row("boxa_MRbZWE%1_01", k), FormWaehrC(in.pensions[size_t(k - 1)][size_t(n - 1)]));
            f.setVisible(row("Labn_MRbZWE%1_01", k), true);
        }
        f.setText(u"boxa_KapGa_01"_s, FormWaehrC(in.garantiekapital));
        break;
    }
    case Layout::Korbelia:
        f.setText(u"Labt_ErgebWe_01"_s, u"Beispielhafte Ergebniswerte im Korbelia flex plan basic:"_s);
        f.setText(u"Labv_KapWE_01"_s, capitalCaption + u" Wertentwicklung im Portfolio Top Vermögensverwalter*"_s);
        f.setText(u"boxa_KapWE_01"_s, FormWaehrC(in.errKap));
        f.setText(u"Labt_MRbZWE_01"_s, u"Beispielhafte Monatsrente auf Basis des aktuellen Rentenfaktors**"_s);
        // There is one pension here, not three. All three rate captions go, because Labt_MRbZWE_01
        // describes the pension at the same height; box and unit 1 stay for the amount.
        for (int k = 1; k <= 3; ++k) {
            f.setVisible(row("Labv_MRbZWE%1_01", k), false);
            if (k > 1) {
                f.setVisible(row("boxa_MRbZWE%1_01", k), false);
                f.setVisible(row("Labn_MRbZWE%1_01", k), false);
            }
        }
        // The second capital line is a comparison. Row 0, and -1 for no selection, show kapWe3
        // under the 6% caption; row 1 and up show garantiekapital under the 0% caption. Caption
        // and amount have to change together.
        if (in.growthRow < 1) {
            f.setText(u"Labv_KapGa_01"_s, u"Verrentungskapital bei 6% Wertentwicklung *"_s);
            f.setText(u"boxa_KapGa_01"_s, FormWaehrC(in.kapWe3));
        } else {
            f.setText(u"Labv_KapGa_01"_s, u"Verrentungskapital bei 0% Wertentwicklung *"_s);
            f.setText(u"boxa_KapGa_01"_s, FormWaehrC(in.garantiekapital));
        }
        // This is already display text, taken from a label, so it does not pass through FormWaehrC
        // as the numbers do.
        f.setText(u"boxa_MRbZWE1_01"_s, in.reachablePension);
        break;
    case Layout::Default:
        f.setText(u"Labt_ErgebWe_01"_s, u"Beispielhafte Ergebniswerte:"_s);
        f.setText(u"Labv_KapWE_01"_s, capitalCaption + u" Wertentwicklung *"_s);
        f.setText(u"Labt_MRbZWE_01"_s, u"Beispielhafte Monatsrente**"_s);
        break;
    }
    const int contributionTop = layout == Layout::Korbelia ? 153 : 113;
    for (const char* name : {"Labv_MGesbtg_01", "boxa_GesRatGesbtg_01", "boxa_KapGa_0111"})
        f.setTop(QString::fromLatin1(name), contributionTop);

    // 2./3. Contribution row of the chosen model.
    if (Util::GleicherText(in.paymentMode, u"Einmalbeitrag")) {
        // A single payment has no term in its caption, and its amount is indEB whatever model is
        // chosen.
        f.setText(u"Labv_MGesbtg_01"_s, u"Einmalbeitrag"_s);
        f.setText(u"boxa_GesRatGesbtg_01"_s, FormWaehrC(in.indEB));
    } else {
        // The payment mode is worked into the wording. With "monatlich", counted existing
        // contracts give "Neuer monatlicher Tarifbeitrag", otherwise "Tarifbeitrag, monatlich"; a
        // term of 30 then adds " (30 Jahre Beitragszahlung)".
        const QString head = ZelvBASIS::existingContractsCounted(in.existingRow, in.existingContributions,
                                                                 in.paymentsPerYear)
                                 ? u"Neuer "_s + in.paymentMode + u"er Tarifbeitrag"_s
                                 : u"Tarifbeitrag, "_s + in.paymentMode;
        f.setText(u"Labv_MGesbtg_01"_s,
                  head + u" ("_s + QString::number(in.term) + u" Jahre Beitragszahlung)"_s);
        // Stays empty when no model is chosen. Writing the empty text still matters, as it removes
        // the designed "$" or the amount of an earlier fill.
        QString amount;
        switch (in.model) {
        case ChosenModel::Potential: amount = FormWaehrC(in.potBeitrag); break;
        case ChosenModel::Dynamik: amount = FormWaehrC(in.dynBeitragErst); break;
        case ChosenModel::Individuell: amount = FormWaehrC(in.indBtr); break;
        case ChosenModel::None: break;
        }
        f.setText(u"boxa_GesRatGesbtg_01"_s, amount);
    }

    // 4. Rate captions.
    for (int k = 1; k <= 3; ++k)
        f.setText(row("Labv_MRbZWE%1_01", k),
                  u"In Höhe von "_s + Util::FormProC(in.annuityRates[size_t(k - 1)]) + u'%');

    // 5. Disclaimers.
    switch (layout) {
    // The first box explains the "*" of the capital captions and the second the "**" of the
    // pension caption, so the two texts have to suit the layout chosen in step 1.
    case Layout::Brenhall:
        f.setText(u"Laba_Vorbeh_04"_s, brenhallGrowth);
        f.setText(u"Laba_Vorbeh_05"_s, brenhallPension(in.rentenfaktor));
        break;
    case Layout::Korbelia:
        f.setText(u"Laba_Vorbeh_04"_s, korbeliaGrowthText(u"Stand: 01.07.2014"_s));
        f.setText(u"Laba_Vorbeh_05"_s, korbeliaPensionFactorText);
        break;
    case Layout::Default:
        f.setText(u"Laba_Vorbeh_04"_s, QString());
        f.setText(u"Laba_Vorbeh_05"_s, QString());
        break;
    }
    return f;
}

// Copies values from the input form's controls, the shared Variablen and the ZelvBASIS results as
// they stand at the moment of the call. The main window and its tModelle have to exist by then.
TarifInputs readTarifInputs()
{
    const TabModelle* m = MainWindow()->tModelle;
    const VariablenState& v = Variablen;
    TarifInputs in;
    in.provider = v.Produktgeber;
    // The growth choice is read in three forms: the text for the captions, the row for the
    // Korbelia comparison and, from Variablen, the number that selects the column of pensions.
    in.growthText = m->Comb_WEAusw_01->currentText();
    in.growthRow = m->Comb_WEAusw_01->currentIndex();
    in.growth = v.Rewe_WEAusw_01;
    in.paymentMode = m->Comb_ZW_01->currentText();
    in.model = chosenModel();
    in.potBeitrag = ZelvBASIS::Pot_Beitrag;
    in.dynBeitragErst = ZelvBASIS::Dyn_BeitragErst;
    in.indBtr = v.Rewe_IndBtr_01;
    in.indEB = v.Rewe_IndEB_01;
    in.paymentsPerYear = v.Rewe_ZW_01;
    in.existingRow = v.Rewe_bestRRVers_01;
    in.existingContributions = v.Rewe_BasisBtg_01 + v.Rewe_BasisBtgG_01;
    in.term = Tarife::Tariflaufzeit();
    in.reachablePension = m->boxa_errbMR_01->text();
    in.garantiekapital = v.Garantiekapital;
    in.kapWe3 = v.KapWe3;
    in.errKap = v.ErrKap;
    in.rentenfaktor = v.Rentenfaktor;
    // The digit after Re is the outer index plus one and the digit after ZWe the inner index plus
    // one, so Re3ZWe1 lands in pensions[2][0].
    in.pensions = {{{v.Re1ZWe1, v.Re1ZWe2, v.Re1ZWe3, v.Re1ZWe4},
                    {v.Re2ZWe1, v.Re2ZWe2, v.Re2ZWe3, v.Re2ZWe4},
                    {v.Re3ZWe1, v.Re3ZWe2, v.Re3ZWe3, v.Re3ZWe4}}};
    // Has to keep the order of the outer index of pensions: caption k comes from annuityRates[k -
    // 1] and stands beside the amount from pensions[k - 1].
    in.annuityRates = {v.VURVSatz1, v.VURVSatz2, v.VURVSatz3};
    return in;
}

// The base class gets the rows table; font family and vertical alignment are then set by hand. The
// heading is recognised by its font size of 16, so another label given that size would miss Arial
// too.
SchnellErgebnisTarif::SchnellErgebnisTarif(QWidget* parent) : ResultPage(pageInfo("SchnellErgebnisTarif"), rows, parent)
{
    // Every label but the heading is designed in Arial.
    for (const Row& r : rows)
        if (r.kind == Kind::StaticText && r.fontSize != 16)
            controls.find(QString::fromLatin1(r.name))->setFont(platform::Fonts::formFont(QStringLiteral("Arial"), r.fontSize, r.bold));
    // The disclaimers start at the top of their box.
    for (const char16_t* name : {u"Laba_Vorbeh_04", u"Laba_Vorbeh_05"})
        controls.find<QLabel>(QStringView(name))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The input is read anew at each call, so the page keeps no plan values of its own and a changed
// entry shows at the next update.
void SchnellErgebnisTarif::UpdateNow()
{
    applyFill(*this, fillSchnellErgebnisTarif(readTarifInputs()));
    ResultPage::UpdateNow();
}

// The function has the same name as the class and hides it, so the type has to be written with the
// class keyword.
class SchnellErgebnisTarif* SchnellErgebnisTarif() { return pageInstance<class SchnellErgebnisTarif>(); }
