#pragma once
// Legal parameters as data: each value with the year it takes effect and its source, as
// GETTSIM keeps its parameter files. A rule asks for "the value for year Y" and never
// spells a legal number itself.
#include <climits>
#include <cstddef>
#include <span>

namespace platform {

template <typename T>
struct Dated {
    int ab;              // first calendar year the value serves
    T wert;
    const char* quelle;  // statute and paragraph; "" where the value is the program's own
};

// The value for the year: that of the last row taking effect in or before it. The first
// row also serves every earlier year. Rows are in ascending order of `ab`.
template <typename T>
constexpr const T& fuerJahr(std::span<const Dated<T>> rows, int jahr)
{
    const Dated<T>* found = &rows.front();
    for (const Dated<T>& row : rows)
        if (jahr >= row.ab)
            found = &row;
    return found->wert;
}

// A calendar year held as a double, as a whole year: the fraction dropped towards minus
// infinity and held within the int range (a year that is not a number counts as the latest).
constexpr int ganzesJahr(double jahr)
{
    if (!(jahr >= double(INT_MIN)))
        return jahr < 0 ? INT_MIN : INT_MAX;
    if (jahr >= double(INT_MAX))
        return INT_MAX;
    const int ganz = static_cast<int>(jahr);
    return ganz > jahr ? ganz - 1 : ganz;
}

template <typename T, std::size_t N>
constexpr const T& fuerJahr(const Dated<T> (&rows)[N], int jahr)
{
    return fuerJahr(std::span<const Dated<T>>(rows), jahr);
}

}  // namespace platform
