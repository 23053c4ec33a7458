/*
 * Builds the payment plan page whose rows start at contract year 1.
 */
#include "results/SchnellErgEinzPlan.h"

SchnellErgEinzPlan::SchnellErgEinzPlan(QWidget* parent) : PlanPage(pageInfo("SchnellErgEinzPlan"), 1, parent) {}

class SchnellErgEinzPlan* SchnellErgEinzPlan() { return pageInstance<class SchnellErgEinzPlan>(); }
