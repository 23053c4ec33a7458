#include "tax/LawTables.h"

#include "state/Variablen.h"

#include <algorithm>
#include <array>
#include <climits>

namespace ZelvBASIS {

namespace {
// clang-format off
constexpr std::array<TarifBlock, 8> tarifBloecke{{
    //  ab        G      B2        a     B3       b        c      B4        d          e    KFB
    {INT_MIN,  7834, 13139,  939.68, 52551, 228.74, 1007,    250400, 8064,    15576,    6024},
    {2010,     8004, 13469,  912.17, 52881, 228.74, 1038,    250730, 8172,    15694,    7008},
    {2013,     8130, 13469,  933.70, 52881, 228.74, 1014,    250730, 8196,    15718,    7008},
    {2014,     8354, 13469,  974.58, 52881, 228.74,  971,    250730, 8239,    15761,    7008},
    {2015,     8472, 13469,  997.60, 52881, 228.74,  948.68, 250730, 8261.29, 15783.19, 7152},
    {2016,     8652, 13669,  993.62, 53665, 225.40,  952.48, 254446, 8394.14, 16027.52, 7248},
    {2017,     8820, 13769, 1007.27, 54057, 223.76,  939.57, 256303, 8475.44, 16164.53, 7356},
    // The 2018 tariff; the upper ends of zones 3 and 4 lie one euro above the Act's.
    {2018,     9000, 13996,  997.80, 54950, 220.13,  948.49, 260533, 8621.75, 16437.70, 7428},
}};

// Vorwegabzug per person: 3068 up to 2010, then phased out by 300 a year.
struct Betrag { int jahr; double betrag; };
constexpr std::array<Betrag, 10> vorwegabzugTabelle{{
    {2010, 3068}, {2011, 2700}, {2012, 2400}, {2013, 2100}, {2014, 1800},
    {2015, 1500}, {2016, 1200}, {2017,  900}, {2018,  600}, {2019,  300},
}};
// clang-format on

constexpr int VollAbzugJahr = 2025;   // first year with 100 %
constexpr int ProzentpunkteJeJahr = 2;
}  // namespace

const TarifBlock& TarifBlockFuer(int Jahr)
{
    const TarifBlock* found = &tarifBloecke.front();
    for (const TarifBlock& b : tarifBloecke)
        if (Jahr >= b.abJahr)
            found = &b;
    return *found;
}

double Vorwegabzug(int Jahr)
{
    if (Jahr <= vorwegabzugTabelle.front().jahr)
        return vorwegabzugTabelle.front().betrag;
    if (Jahr > vorwegabzugTabelle.back().jahr)
        return 0;
    return vorwegabzugTabelle[Jahr - vorwegabzugTabelle.front().jahr].betrag;
}

double AbzugProVors(int Jahr)
{
    const qint64 fehlend = qint64(ProzentpunkteJeJahr) * (VollAbzugJahr - qint64(Jahr));
    return (100 - double(std::max<qint64>(fehlend, 0))) / 100;
}

int Veranlagungsfaktor() { return Variablen.Rewe_Veranl_01 == 2 ? 2 : 1; }

}  // namespace ZelvBASIS
