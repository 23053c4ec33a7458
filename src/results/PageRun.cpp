#include "results/PageRun.h"

#include <QPushButton>
#include <vector>

#include "controls/CheckboxControl.h"
#include "controls/Form.h"
#include "controls/RectControl.h"
#include "input/TabModelle.h"
#include "mainwindow/MainWindow.h"
#include "output/PdfDruck.h"
#include "plan/PlanResults.h"
#include "platform/Messages.h"
#include "platform/ModalRunner_gui.h"
#include "results/ChosenModel.h"
#include "results/PageNumbering.h"
#include "results/SchnellErgAltEink.h"
#include "results/SchnellErgBrief.h"
#include "results/SchnellErgDynamik.h"
#include "results/SchnellErgEinzPlan.h"
#include "results/SchnellErgEinzPlan1.h"
#include "results/SchnellErgGrafAkt.h"
#include "results/SchnellErgGrafik.h"
#include "results/SchnellErgIhreDaten.h"
#include "results/SchnellErgIndEB.h"
#include "results/SchnellErgIndividuell.h"
#include "results/SchnellErgPotential.h"
#include "results/SchnellErgSteuErg.h"
#include "results/SchnellErgebnisFS.h"
#include "results/SchnellErgebnisTarif.h"
#include "state/PlanBasis.h"
#include "state/Variablen.h"

namespace PageRun {
namespace {
using V = VariablenState;
using Accessor = ResultPage* (*)();

TabModelle* models() { return MainWindow()->tModelle; }

// The tariff result is on display while its label on the models tab is; that label lies
// in the group Tarifanzeige and is visible exactly while the group is.
bool tariffResultShown()
{
    TabModelle* m = models();
    QWidget* label = m->controls.find(u"labv_ErrbKap_01");
    if (!label)
        label = m->Tarifanzeige;
    return label->isVisibleTo(m);
}

void setWeiter(ResultPage* page, bool visible) { page->weiterButton->setVisible(visible); }
bool notLast(qint32 V::*number) { return Variablen.*number < Variablen.Seiten; }

void setModelWeiter()
{
    const TabModelle* m = models();
    const bool shown = notLast(&V::SeiteModellNr);
    setWeiter(SchnellErgPotential(), shown && m->Chec_BasPot_01->Value);
    setWeiter(SchnellErgDynamik(), shown && m->Chec_BasDyn_01->Value);
    setWeiter(SchnellErgIndividuell(), shown && m->Chec_BasisR_01->Value);
    setWeiter(SchnellErgIndEB(), shown && m->Chec_BasisR_01->Value);
}

enum class Rule {
    Plain,       // shown when included
    Model,       // the page of the ticked model
    SecondPlan,  // after the first plan page, for periods over 25 years
    Tariff,      // only while the tariff result is shown
    Factsheet,   // as Tariff, and only for a tariff with a factsheet (as the numbering counts it)
};

// One place in the run, with the threshold of its block: the step sets its page's
// "Weiter" (a page not shown is still made), then shows the page when it applies.
struct Step {
    int threshold;
    Accessor page;
    qint32 V::*number;  // the page number that decides "Weiter"
    qint32 V::*flag;    // leave-out flag
    Rule rule;
};

const Step steps[] = {
    {1, []() -> ResultPage* { return SchnellErgBrief(); }, &V::SeiteAnschreibNr, &V::Rewe_Anschrei_01, Rule::Plain},
    {2, []() -> ResultPage* { return SchnellErgIhreDaten(); }, &V::SeiteIhreDatenNr, &V::Rewe_IhreDat_01, Rule::Plain},
    {3, []() -> ResultPage* { return SchnellErgSteuErg(); }, &V::SeiteJahrAktuellNr, &V::Rewe_Aktjahr_01, Rule::Plain},
    {4, []() -> ResultPage* { return SchnellErgAltEink(); }, &V::SeiteDAltEinkNr, &V::Rewe_DAltEink_01, Rule::Plain},
    {8, nullptr, &V::SeiteModellNr, &V::Rewe_Modell_01, Rule::Model},
    {10, []() -> ResultPage* { return SchnellErgEinzPlan(); }, &V::SeiteIhreEinz1Nr, &V::Rewe_IhreEinz_01, Rule::Plain},
    {10, []() -> ResultPage* { return SchnellErgEinzPlan1(); }, &V::SeiteIhreEinz2Nr, &V::Rewe_IhreEinz_01, Rule::SecondPlan},
    {11, []() -> ResultPage* { return SchnellErgebnisTarif(); }, &V::SeiteErgUeberNr, &V::Rewe_ErgUeber_01, Rule::Tariff},
    {12, []() -> ResultPage* { return SchnellErgGrafik(); }, &V::SeiteErgGrafikNr, &V::Rewe_ErgGrafik_01, Rule::Tariff},
    {13, []() -> ResultPage* { return SchnellErgebnisFS(); }, &V::SeiteHighlightblNr, &V::Rewe_HighlBl_01, Rule::Factsheet},
};

void setWeiter(const Step& step)
{
    if (step.rule == Rule::Model)
        setModelWeiter();
    else
        setWeiter(step.page(), notLast(step.number));
}

// The page the step shows now, or null.
ResultPage* pageToShow(const Step& step)
{
    if (Variablen.*step.flag != 0 || Variablen.KeZSchliessen1 != 0)
        return nullptr;
    switch (step.rule) {
    case Rule::Plain: return step.page();
    case Rule::Model: return ::chosenModelPage();
    case Rule::SecondPlan: return ZelvBASIS::BetrachtungsLZ() > 25 ? step.page() : nullptr;
    case Rule::Tariff: return tariffResultShown() ? step.page() : nullptr;
    case Rule::Factsheet: return tariffResultShown() && !Util::factsheetPath().isEmpty() ? step.page() : nullptr;
    }
    return nullptr;
}

// Fills and shows a page modally; the page is gone when this returns.
PageExit show(ResultPage* page)
{
    page->UpdateNow();
    platform::Modal::run(page);
    const PageExit how = page->exit();
    delete page;
    return how;
}

// One level of the run: its start code and the next step it will take.
struct Level {
    int start;
    size_t next = 0;
};

Level begin(int a)
{
    Variablen.KeZSchliessen1 = 0;
    Util::Seite();
    return {a};
}
}  // namespace

void Seitenansicht(int a)
{
    // Resume points instead of nested calls: a "Zurück" pushes a level, a finished level
    // is popped and the one beneath goes on where it stopped.
    std::vector<Level> levels{begin(a)};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == std::size(steps)) {
            levels.pop_back();
            continue;
        }
        const Step& step = steps[level.next++];
        if (step.threshold <= level.start)
            continue;
        setWeiter(step);
        if (ResultPage* page = pageToShow(step))
            if (show(page) == PageExit::Zurueck)
                levels.push_back(begin(Variablen.HSH));
    }
}

bool offerReady()
{
    const TabModelle* m = models();
    if (!m->Chec_BasPot_01->Value && !m->Chec_BasDyn_01->Value && !m->Chec_BasisR_01->Value) {
        platform::Messages::show(QStringLiteral("Bitte wählen Sie ein Modell aus!"));
        return false;
    }
    if (m->Chec_BasisR_01->Value && Variablen.Rewe_IndBtr_01 + Variablen.Rewe_IndEB_01 == 0) {
        platform::Messages::show(QStringLiteral("Bitte geben Sie einen Beitrag vor!"));
        return false;
    }
    // An offer loaded with a plan the fields would refuse has no pages until it is mended.
    const ZelvBASIS::PlanPeriod plan = ZelvBASIS::currentPlanPeriod();
    if (!plan.fits()) {
        platform::Messages::show(plan.problemToMend());
        return false;
    }
    return true;
}

void Schnellergebnis()
{
    Variablen.SchnellErgV = true;
    if (!offerReady())
        return;
    // A fresh stack, so "Zurück" never leads into a page of an earlier run.
    Variablen.HShilf.clear();
    Seitenansicht(0);
}

void PdfDruck()
{
    if (!offerReady())
        return;
    QWidget* main = MainWindow();
    main->setCursor(Qt::WaitCursor);
    Variablen.SchnellErgV = false;
    Variablen.KeZSchliessen1 = 0;
    Util::PDFDruck();  // numbers the pages itself first
    main->unsetCursor();
}

void Ergebnisgrafik() { show(SchnellErgGrafAkt()); }

}  // namespace PageRun
