#include "results/SchnellErgIhreDaten.h"

SchnellErgIhreDaten::SchnellErgIhreDaten(QWidget* parent) : ResultPage(pageInfo("SchnellErgIhreDaten"), {}, parent) {}

class SchnellErgIhreDaten* SchnellErgIhreDaten() { return pageInstance<class SchnellErgIhreDaten>(); }
