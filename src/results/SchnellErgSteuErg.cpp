#include "results/SchnellErgSteuErg.h"

SchnellErgSteuErg::SchnellErgSteuErg(QWidget* parent) : ResultPage(pageInfo("SchnellErgSteuErg"), {}, parent) {}

class SchnellErgSteuErg* SchnellErgSteuErg() { return pageInstance<class SchnellErgSteuErg>(); }
