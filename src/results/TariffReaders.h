#pragma once
// What the tariff pages read from the program: the chosen model and the inputs of the
// graphic figures, gathered once per fill.
#include "results/GraphicFill.h"

// The graphic figures' inputs; `weAktuell` is the window's Rewe_WE_Aktuell.
GraphicInputs readGraphicInputs(double weAktuell);
