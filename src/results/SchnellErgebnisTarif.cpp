#include "results/SchnellErgebnisTarif.h"

SchnellErgebnisTarif::SchnellErgebnisTarif(QWidget* parent) : ResultPage(pageInfo("SchnellErgebnisTarif"), {}, parent) {}

class SchnellErgebnisTarif* SchnellErgebnisTarif() { return pageInstance<class SchnellErgebnisTarif>(); }
