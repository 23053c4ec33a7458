#include "results/SchnellErgBrief.h"

SchnellErgBrief::SchnellErgBrief(QWidget* parent) : ResultPage(pageInfo("SchnellErgBrief"), {}, parent) {}

class SchnellErgBrief* SchnellErgBrief() { return pageInstance<class SchnellErgBrief>(); }
