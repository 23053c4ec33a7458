#include "results/SchnellErgEinzPlan1.h"

SchnellErgEinzPlan1::SchnellErgEinzPlan1(QWidget* parent) : ResultPage(pageInfo("SchnellErgEinzPlan1"), {}, parent) {}

class SchnellErgEinzPlan1* SchnellErgEinzPlan1() { return pageInstance<class SchnellErgEinzPlan1>(); }
