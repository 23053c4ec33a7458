#include "input/KV_Ermittlung.h"

#include <QPointer>

#include "controls/TextControl.h"
#include "platform/ModuleState.h"

namespace {
QPointer<class KV_Ermittlung> instance;
const platform::StateResetRegistrar resetInstance([] { delete instance.data(); });
}  // namespace

KV_Ermittlung::KV_Ermittlung(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("KV_Ermittlung"));
    resize(600, 400);
}

void KV_Ermittlung::SetColors(const QColor& c1, const QColor&, const QColor&)
{ Form::setCaptionColour(controls, c1); }

class KV_Ermittlung* KV_Ermittlung()
{
    if (!instance)
        instance = new class KV_Ermittlung;
    return instance;
}
