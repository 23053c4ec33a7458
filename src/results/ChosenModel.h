#pragma once
// The model the result pages show: the first ticked of Potential, Dynamik, Individuell on
// the models tab.
class ResultPage;

enum class ChosenModel { None, Potential, Dynamik, Individuell };

ChosenModel chosenModel();
// Its page of the run: Individuell with a single premium takes the single-premium page;
// none ticked, none.
ResultPage* chosenModelPage();
// The key of its page's chart ("Pot", "Dyn", "Ind"); empty for none.
const char* chartKey(ChosenModel model);
