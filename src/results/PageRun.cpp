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

// A place sets its page's "Weiter" (a page not shown is still made), then shows the page
// when Util::Seite counted it, so the run shows exactly the pages the numbering and the PDF have.
void setWeiter(const Place& place)
{
    if (!place.page)
        setModelWeiter();
    else
        setWeiter(place.page(), notLast(place.number));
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

std::span<const Place> places()
{
    static const Place all[] = {
        {1, 0, []() -> ResultPage* { return SchnellErgBrief(); }, &V::SeiteAnschreib, &V::SeiteAnschreibNr},
        {2, 1, []() -> ResultPage* { return SchnellErgIhreDaten(); }, &V::SeiteIhreDaten, &V::SeiteIhreDatenNr},
        {3, 2, []() -> ResultPage* { return SchnellErgSteuErg(); }, &V::SeiteJahrAktuell, &V::SeiteJahrAktuellNr},
        {4, 3, []() -> ResultPage* { return SchnellErgAltEink(); }, &V::SeiteDAltEink, &V::SeiteDAltEinkNr},
        {8, 4, nullptr, &V::SeiteModell, &V::SeiteModellNr},
        {10, 8, []() -> ResultPage* { return SchnellErgEinzPlan(); }, &V::SeiteIhreEinz1, &V::SeiteIhreEinz1Nr},
        {10, 9, []() -> ResultPage* { return SchnellErgEinzPlan1(); }, &V::SeiteIhreEinz2, &V::SeiteIhreEinz2Nr},
        {11, 10, []() -> ResultPage* { return SchnellErgebnisTarif(); }, &V::SeiteErgUeber, &V::SeiteErgUeberNr},
        {12, 11, []() -> ResultPage* { return SchnellErgGrafik(); }, &V::SeiteErgGrafik, &V::SeiteErgGrafikNr},
        {13, 12, []() -> ResultPage* { return SchnellErgebnisFS(); }, &V::SeiteHighlightbl, &V::SeiteHighlightblNr},
    };
    return all;
}

ResultPage* countedPage(const Place& place)
{
    if (Variablen.*place.counted != 1)
        return nullptr;
    return place.page ? place.page() : ::chosenModelPage();
}

void Seitenansicht(int a)
{
    // Resume points instead of nested calls: a "Zurück" pushes a level, a finished level
    // is popped and the one beneath goes on where it stopped.
    std::vector<Level> levels{begin(a)};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == places().size()) {
            levels.pop_back();
            continue;
        }
        const Place& place = places()[level.next++];
        if (place.threshold <= level.start)
            continue;
        setWeiter(place);
        if (ResultPage* page = Variablen.KeZSchliessen1 == 0 ? countedPage(place) : nullptr)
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
    return ZelvBASIS::currentPlanFits();
}

void Schnellergebnis()
{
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
    Variablen.KeZSchliessen1 = 0;
    Util::PDFDruck();  // numbers the pages itself first
    main->unsetCursor();
}

void Ergebnisgrafik()
{
    if (ZelvBASIS::currentPlanFits())
        show(SchnellErgGrafAkt());
}

}  // namespace PageRun
