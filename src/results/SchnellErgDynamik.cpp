#include "results/SchnellErgDynamik.h"

SchnellErgDynamik::SchnellErgDynamik(QWidget* parent) : ResultPage(pageInfo("SchnellErgDynamik"), {}, parent) {}

class SchnellErgDynamik* SchnellErgDynamik() { return pageInstance<class SchnellErgDynamik>(); }
