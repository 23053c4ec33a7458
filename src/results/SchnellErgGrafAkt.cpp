/*
 * Shows the graphic tariff result in its own window; each update reads the inputs, fills the page
 * and then runs the base update.
 */
#include "results/SchnellErgGrafAkt.h"

#include "results/GraphicForms.h"
#include "results/PageFill.h"
#include "results/TariffReaders.h"

SchnellErgGrafAkt::SchnellErgGrafAkt(QWidget* parent)
    : ResultPage(pageInfo("SchnellErgGrafAkt"), graphicRows(GraphicVariant::StandAlone), parent)
{
    attachGraphicPictures(*this, GraphicVariant::StandAlone);
}

void SchnellErgGrafAkt::UpdateNow()
{
    // The stored growth rate goes in and the resulting one comes back.
    const GraphicResult r = fillGraphic(readGraphicInputs(Rewe_WE_Aktuell), GraphicVariant::StandAlone);
    Rewe_WE_Aktuell = r.weAktuell;
    Variablen.Foerdertext = r.foerdertext;
    applyFill(*this, r.fill);
    ResultPage::UpdateNow();
}

class SchnellErgGrafAkt* SchnellErgGrafAkt() { return pageInstance<class SchnellErgGrafAkt>(); }
