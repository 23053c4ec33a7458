#pragma once
// The three entries that decide the plan's years, as the fields the adviser types them into:
// the client's birth date and end age on the person tab, the contract start on the models tab.
#include "controls/DateEditfield.h"
#include "controls/NumberEditField.h"
#include "input/TabModelle.h"
#include "input/TabPerson.h"
#include "mainwindow/MainWindow.h"

enum class PlanEntry { Birth, EndAge, Start };

inline XEditField* planEntryField(class MainWindow* w, PlanEntry entry)
{
    switch (entry) {
    case PlanEntry::Birth: return w->tPerson->boxe_Gebdat_01;
    case PlanEntry::EndAge: return w->tPerson->boxe_Endalter_01;
    case PlanEntry::Start: break;
    }
    return w->tModelle->boxe_VersBeg_01;
}
