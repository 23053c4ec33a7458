#include "results/SchnellErgGrafAkt.h"

SchnellErgGrafAkt::SchnellErgGrafAkt(QWidget* parent) : ResultPage(pageInfo("SchnellErgGrafAkt"), {}, parent) {}

class SchnellErgGrafAkt* SchnellErgGrafAkt() { return pageInstance<class SchnellErgGrafAkt>(); }
