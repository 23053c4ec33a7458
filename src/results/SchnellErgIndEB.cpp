#include "results/SchnellErgIndEB.h"

SchnellErgIndEB::SchnellErgIndEB(QWidget* parent) : ResultPage(pageInfo("SchnellErgIndEB"), {}, parent) {}

class SchnellErgIndEB* SchnellErgIndEB() { return pageInstance<class SchnellErgIndEB>(); }
