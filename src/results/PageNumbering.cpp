/*
 * Decides which result pages take part and numbers them consecutively. pageCountInput gathers the
 * program's state into a plain value, countPages derives flags and numbers from that value alone,
 * and Seite joins the two on the shared Variablen. The numbers are a snapshot, so Seite must run
 * again once a leave-out flag, the plan or the chosen tariff has changed.
 */
#include "results/PageNumbering.h"

#include <QComboBox>

#include "controls/RectControl.h"
#include "input/Einzahlungen.h"
#include "input/TabEinVerlauf.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "plan/PlanResults.h"
#include "state/Util.h"

// Q_INIT_RESOURCE must be used outside any namespace.
static void initFactsheets() { Q_INIT_RESOURCE(factsheets); }

namespace Util {

void countPages(const PageCountInput& in, VariablenState& out)
{
    using V = VariablenState;
    out.SeiteAnschreib = in.anschrei == 0;
    out.SeiteAnschreibNr = out.SeiteAnschreib;
    out.SeiteIhreDaten = in.ihreDat == 0;
    // The summary is page 1 whether or not the letter comes before it.
    out.SeiteIhreDatenNr = out.SeiteIhreDaten ? 1 : out.SeiteAnschreibNr;

    // A second plan page needs at least 26 years, since the first holds 25; a plan without regular
    // payments gets one only if a year after the 25th has an extra payment.
    const bool secondPlanPage = in.ihreEinz != 1 && in.period >= 26 && (in.zahlweise != 0 || in.laterYearPayments);
    struct Later {
        qint32 V::*flag;
        qint32 V::*number;
        bool present;
    };
    const Later later[] = {
        {&V::SeiteJahrAktuell, &V::SeiteJahrAktuellNr, in.aktjahr == 0},
        {&V::SeiteDAltEink, &V::SeiteDAltEinkNr, in.dAltEink == 0},
        {&V::SeiteModell, &V::SeiteModellNr, in.modell == 0},
        {&V::SeiteIhreEinz1, &V::SeiteIhreEinz1Nr, in.ihreEinz == 0},
        {&V::SeiteIhreEinz2, &V::SeiteIhreEinz2Nr, secondPlanPage},
        {&V::SeiteErgUeber, &V::SeiteErgUeberNr, in.ergUeber == 0 && in.tariffShown},
        {&V::SeiteErgGrafik, &V::SeiteErgGrafikNr, in.ergGrafik == 0 && in.tariffShown},
        {&V::SeiteHighlightbl, &V::SeiteHighlightblNr, in.highlBl == 0 && in.tariffShown && in.factsheetAvailable},
    };
    // A page left out repeats the number before it: with the summary at 1, an absent page keeps 1
    // and the next present one gets 2. The last entry's number is thus the total, whether that
    // page is present or not.
    qint32 previous = out.SeiteIhreDatenNr;
    for (const Later& page : later) {
        out.*page.flag = page.present;
        previous += page.present;
        out.*page.number = previous;
    }
    out.Seiten = out.SeiteHighlightblNr;
}

PageCountInput pageCountInput()
{
    const VariablenState& v = Variablen;
    // Positional: the values must follow the order of the struct's first nine fields.
    PageCountInput in{v.Rewe_Anschrei_01, v.Rewe_IhreDat_01, v.Rewe_Aktjahr_01, v.Rewe_DAltEink_01,
                      v.Rewe_Modell_01,   v.Rewe_IhreEinz_01, v.Rewe_ErgUeber_01, v.Rewe_ErgGrafik_01,
                      v.Rewe_HighlBl_01};
    in.zahlweise = v.Rewe_ZW_01;
    in.period = ZelvBASIS::BetrachtungsLZ();
    // Rows count from 0, so 25 to 49 are years 26 to 50; the search stops at the first hit.
    if (in.zahlweise == 0)
        for (int row = 25; row <= 49 && !in.laterYearPayments; ++row)
            in.laterYearPayments = ZelvBASIS::MorvikVerlauf.paidExtra(row) > 0;
    in.tariffShown = tariffResultShown();
    in.factsheetAvailable = !factsheetPath().isEmpty();
    return in;
}

bool tariffResultShown()
{
    // The windows are built hidden, so "visible" means visible within the container.
    const TabModelle* models = MainWindow()->tModelle;
    if (models->Tarifanzeige->isVisibleTo(models))
        return true;
    const TabEinVerlauf* plan = Einzahlungen()->tEinzahlungen;
    return plan->TarifAnzeige2->isVisibleTo(plan);
}

namespace {
// The tariffs that have a factsheet, and the name of its resources.
struct Sheet {
    const char16_t* tariff;
    const char* stem;
};
constexpr Sheet sheets[] = {{u"Brenhall Plan Basic", "BrenhallPlanBasic"}, {u"Brenhall Plan Invest", "BrenhallPlanInvest"}};
}  // namespace

QString factsheetResource(const QString& tariff, const char* suffix)
{
    // The static registers the resources once, on the first call and before a path is returned.
    static const bool loaded = (initFactsheets(), true);
    Q_UNUSED(loaded);
    for (const Sheet& s : sheets)
        if (GleicherText(tariff, s.tariff))
            return QStringLiteral(":/factsheets/") + QLatin1String(s.stem) + QLatin1String(suffix);
    return {};
}

QString factsheetPath() { return factsheetResource(MainWindow()->tModelle->Comb_Tarif_01->currentText(), ".pdf"); }

void Seite() { countPages(pageCountInput(), Variablen); }

}  // namespace Util
