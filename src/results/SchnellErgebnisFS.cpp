#include "results/SchnellErgebnisFS.h"

SchnellErgebnisFS::SchnellErgebnisFS(QWidget* parent) : ResultPage(pageInfo("SchnellErgebnisFS"), {}, parent) {}

class SchnellErgebnisFS* SchnellErgebnisFS() { return pageInstance<class SchnellErgebnisFS>(); }
