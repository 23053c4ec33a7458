#include "results/SchnellErgIndividuell.h"

SchnellErgIndividuell::SchnellErgIndividuell(QWidget* parent) : ResultPage(pageInfo("SchnellErgIndividuell"), {}, parent) {}

class SchnellErgIndividuell* SchnellErgIndividuell() { return pageInstance<class SchnellErgIndividuell>(); }
