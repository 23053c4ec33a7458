#pragma once
// Each window exists once and is reached by a function of the class's own name
// (MainWindow(), Einzahlungen()). Such a function hides the class's constructor on
// purpose: outside code names the type as `class X`.
#define ZELV_ACCESSOR(Name)                                                      \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wshadow\"") \
    class Name* Name();                                                          \
    _Pragma("GCC diagnostic pop")
