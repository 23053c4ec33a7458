/*
 * Builds the payment plan page whose rows start at contract year 26.
 */
#include "results/SchnellErgEinzPlan1.h"

SchnellErgEinzPlan1::SchnellErgEinzPlan1(QWidget* parent) : PlanPage(pageInfo("SchnellErgEinzPlan1"), 26, parent) {}

class SchnellErgEinzPlan1* SchnellErgEinzPlan1() { return pageInstance<class SchnellErgEinzPlan1>(); }
