#include "results/SchnellErgAltEink.h"

SchnellErgAltEink::SchnellErgAltEink(QWidget* parent) : ResultPage(pageInfo("SchnellErgAltEink"), {}, parent) {}

class SchnellErgAltEink* SchnellErgAltEink() { return pageInstance<class SchnellErgAltEink>(); }
