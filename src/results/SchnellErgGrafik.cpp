/*
 * Shows the graphic tariff result as a page of the run. The constructor puts sample paragraphs
 * into two labels; each update replaces the sample with a fill made from the current inputs and
 * stores the resulting growth rate and Foerdertext.
 */
#include "results/SchnellErgGrafik.h"

#include "controls/XStaticText.h"
#include "results/GraphicForms.h"
#include "results/PageFill.h"
#include "results/TariffReaders.h"

SchnellErgGrafik::SchnellErgGrafik(QWidget* parent)
    : ResultPage(pageInfo("SchnellErgGrafik"), graphicRows(GraphicVariant::Page), parent)
{
    attachGraphicPictures(*this, GraphicVariant::Page);
    // The design's paragraphs, replaced by every fill.
    GraphicInputs design;
    design.provider = QStringLiteral("Brenhall");
    design.growth = design.weAktuell = 7;
    design.standBer = QStringLiteral("Stand: 11/2013");
    const PageFill f = fillGraphic(design, GraphicVariant::Page).fill;
    // The lookup result is used unchecked, so both labels must be among the rows for
    // GraphicVariant::Page.
    controls.find<XStaticText>(u"Laba_Vorbeh_05")->setText(f.text(QStringLiteral("Laba_Vorbeh_05")));
    controls.find<XStaticText>(u"Laba_VorbehR_05")->setText(f.text(QStringLiteral("Laba_VorbehR_05")));
}

void SchnellErgGrafik::UpdateNow()
{
    const GraphicResult r = fillGraphic(readGraphicInputs(Rewe_WE_Aktuell), GraphicVariant::Page);
    Rewe_WE_Aktuell = r.weAktuell;
    Variablen.Foerdertext = r.foerdertext;
    applyFill(*this, r.fill);
    ResultPage::UpdateNow();
}

class SchnellErgGrafik* SchnellErgGrafik() { return pageInstance<class SchnellErgGrafik>(); }
