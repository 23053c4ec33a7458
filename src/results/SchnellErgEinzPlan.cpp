#include "results/SchnellErgEinzPlan.h"

SchnellErgEinzPlan::SchnellErgEinzPlan(QWidget* parent) : ResultPage(pageInfo("SchnellErgEinzPlan"), {}, parent) {}

class SchnellErgEinzPlan* SchnellErgEinzPlan() { return pageInstance<class SchnellErgEinzPlan>(); }
