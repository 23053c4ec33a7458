#include "results/SchnellErgGrafik.h"

SchnellErgGrafik::SchnellErgGrafik(QWidget* parent) : ResultPage(pageInfo("SchnellErgGrafik"), {}, parent) {}

class SchnellErgGrafik* SchnellErgGrafik() { return pageInstance<class SchnellErgGrafik>(); }
