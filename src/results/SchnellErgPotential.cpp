#include "results/SchnellErgPotential.h"

SchnellErgPotential::SchnellErgPotential(QWidget* parent) : ResultPage(pageInfo("SchnellErgPotential"), {}, parent) {}

class SchnellErgPotential* SchnellErgPotential() { return pageInstance<class SchnellErgPotential>(); }
