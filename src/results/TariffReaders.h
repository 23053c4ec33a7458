#pragma once
// What the tariff pages read from the program: the chosen model and the inputs of the
// graphic figures, gathered once per fill.
#include "results/GraphicFill.h"

// The first ticked of Potential, Dynamik, Individuell on the models tab.
ChosenModel chosenModel();
// The graphic figures' inputs; `weAktuell` is the window's Rewe_WE_Aktuell.
GraphicInputs readGraphicInputs(double weAktuell);
