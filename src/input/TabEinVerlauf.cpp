#include "input/TabEinVerlauf.h"

#include "controls/CheckboxControl.h"
#include "controls/NumberEditField.h"
#include "controls/RectControl.h"

namespace {
using Form::Kind;

const Form::Row formRows[] = {
    {.name = "TarifAnzeige2", .kind = Kind::Rect, .left = 540, .top = 60, .width = 460, .height = 70, .hidden = true},
    {.name = "boxa_ErrbKap_01", .kind = Kind::NumberField, .left = 760, .top = 68, .width = 120, .height = 22, .parent = "TarifAnzeige2", .readOnly = true},
    {.name = "boxa_errbMR_01", .kind = Kind::NumberField, .left = 760, .top = 98, .width = 120, .height = 22, .parent = "TarifAnzeige2", .readOnly = true},
};
}  // namespace

TabEinVerlauf::TabEinVerlauf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabEinVerlauf"));
    resize(1024, 720);
    Form::build(this, formRows, controls);
    ZELV_BIND(TarifAnzeige2);
    ZELV_BIND(boxa_ErrbKap_01);
    ZELV_BIND(boxa_errbMR_01);
}

void TabEinVerlauf::SetColors(const QColor& c1, const QColor&, const QColor&) { Form::setCaptionColour(controls, c1); }
