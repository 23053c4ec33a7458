#pragma once
// Legal parameters as data: each value with the year it takes effect and its source, as
// GETTSIM keeps its parameter files. A rule asks for "the value for year Y" and never
// spells a legal number itself.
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

template <typename T, std::size_t N>
constexpr const T& fuerJahr(const Dated<T> (&rows)[N], int jahr)
{
    return fuerJahr(std::span<const Dated<T>>(rows), jahr);
}

}  // namespace platform
