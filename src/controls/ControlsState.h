#pragma once
// State the entry fields share with the rest of the program.

struct ControlsState {
    // The entry-check gate: while false, number and date fields raise no Validate when an
    // entry is finished (only ValueChanged). The main window opens it once, at the end of
    // its start-up, so the checks that run while the forms are filled stay quiet.
    bool DoValidate = false;
};
extern ControlsState Controls;
