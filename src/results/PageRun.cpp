#include "results/PageRun.h"

#include <QPushButton>
#include <vector>

#include "controls/CheckboxControl.h"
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

// One place in the run, with the threshold of its block: the step sets its page's
// "Weiter" (a page not shown is still made), then shows the page when Util::Seite counted
// it, so the run shows exactly the pages the numbering and the PDF have.
struct Step {
    int threshold;
    Accessor page;      // null: the page of the ticked model
    qint32 V::*number;  // the page number that decides "Weiter"
    qint32 V::*counted;
};

const Step steps[] = {
    {1, []() -> ResultPage* { return SchnellErgBrief(); }, &V::SeiteAnschreibNr, &V::SeiteAnschreib},
    {2, []() -> ResultPage* { return SchnellErgIhreDaten(); }, &V::SeiteIhreDatenNr, &V::SeiteIhreDaten},
    {3, []() -> ResultPage* { return SchnellErgSteuErg(); }, &V::SeiteJahrAktuellNr, &V::SeiteJahrAktuell},
    {4, []() -> ResultPage* { return SchnellErgAltEink(); }, &V::SeiteDAltEinkNr, &V::SeiteDAltEink},
    {8, nullptr, &V::SeiteModellNr, &V::SeiteModell},
    {10, []() -> ResultPage* { return SchnellErgEinzPlan(); }, &V::SeiteIhreEinz1Nr, &V::SeiteIhreEinz1},
    {10, []() -> ResultPage* { return SchnellErgEinzPlan1(); }, &V::SeiteIhreEinz2Nr, &V::SeiteIhreEinz2},
    {11, []() -> ResultPage* { return SchnellErgebnisTarif(); }, &V::SeiteErgUeberNr, &V::SeiteErgUeber},
    {12, []() -> ResultPage* { return SchnellErgGrafik(); }, &V::SeiteErgGrafikNr, &V::SeiteErgGrafik},
    {13, []() -> ResultPage* { return SchnellErgebnisFS(); }, &V::SeiteHighlightblNr, &V::SeiteHighlightbl},
};

void setWeiter(const Step& step)
{
    if (!step.page)
        setModelWeiter();
    else
        setWeiter(step.page(), notLast(step.number));
}

// The page the step shows now, or null.
ResultPage* pageToShow(const Step& step)
{
    if (Variablen.*step.counted != 1 || Variablen.KeZSchliessen1 != 0)
        return nullptr;
    return step.page ? step.page() : ::chosenModelPage();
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
