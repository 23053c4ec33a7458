#pragma once
// What a run of deduction comparisons keeps of each year (see VorsorgeLauf): the law
// versions' social-insurance frames, the half-year contributions they rest on, and the old
// law of 2004. Shared by the versions (Vorsorge.cpp) and the run (VorsorgeLauf.cpp) only.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "social/SV.h"
#include "tax/LawTables.h"
#include "tax/Vorsorge.h"

namespace ZelvBASIS {

// Health, care and unemployment amounts of the half-year calls, for the 2006 display.
struct HSummen {
    double kv = 0, pv = 0, av = 0;
};

// The versions' three kinds of social-insurance frame: old law with the basic or the whole
// private premium, new law (basic premium).
enum class Rahmenart { Alt, AltGesamtpraemie, Neu };
constexpr int RahmenartAnzahl = 3;

// The frame of one kind and year: the half-year members it fills (without splitting the
// spouse's stay 0), and what its last half-year contributions leave in SozBeitrag's results.
struct Rahmenwerte : VorsorgeHalbjahre {
    HSummen h;
    double BBG = 0, BBGKV = 0, B_AVAnteil = 0, B_KVAnteil = 0, B_PVAnteil = 0;
    bool fiktGesetzt = false;  // a half-year asked for the fictitious contribution
    double FiktSV = 0;
    bool pvGesetzt = false;  // a half-year of a statutorily insured person
    double PVZusatz = 0;
};

// SozBeitrag's answer for one person and half-year, with the side results it leaves.
struct HalbjahrBeitrag {
    double praemie = 0;  // the private premium asked with (the client's)
    double rente = 0, BBG = 0, BBGKV = 0, FiktSV = 0, B_AVAnteil = 0, B_KVAnteil = 0, B_PVAnteil = 0, PVZusatz = 0;
};

// The old law of 2004 as first enacted does not look at the new contract: within a run its
// result is the same for every comparison of a year with the same existing contributions.
struct Alt2004OStand {
    double J, JG, tempBasis;  // what it was computed with
    double ergebnis, Verbleib2004O, Vorsorge2004O, Vorweg;
};

// What a run keeps of one year: its frames, each worked out on first use, and the
// half-year contributions they rest on.
struct VorsorgeJahr {
    explicit VorsorgeJahr(int j)
        : jahr(j), abzugProVors(AbzugProVors(j)), vorwegabzug(Vorwegabzug(j)), alt(AltesRechtFuer(j)),
          neu(NeuesRechtFuer(j))
    {
    }
    int jahr;
    double abzugProVors;
    double vorwegabzug;
    const AltesRecht& alt;  // the year's legal parameters
    const NeuesRecht& neu;
    std::array<std::optional<Rahmenwerte>, RahmenartAnzahl> arten;
    std::optional<Alt2004OStand> alt2004O;
    // The frames of a year ask for the same half-years again: [spouse][July], up to two
    // premiums each.
    std::array<std::array<std::array<std::optional<HalbjahrBeitrag>, 2>, 2>, 2> beitraege;
    // The year's January and July records as the run first saw them (with the check on).
    std::optional<std::array<SV, 2>> sv;
};

struct VorsorgeJahre {
    static constexpr int Bereich = 64;  // years kept from the run's first one on
    int erstes = 0;
    std::vector<std::unique_ptr<VorsorgeJahr>> bereich;  // evaluations point into the years
    std::map<int, VorsorgeJahr> ausserhalb;  // years before the first one or far beyond

    VorsorgeJahr& jahr(int j)
    {
        const int i = j - erstes;
        if (i >= 0 && i < int(bereich.size()) && bereich[i])
            return *bereich[i];
        return anlegen(j);
    }

    VorsorgeJahr& anlegen(int j);
};

}  // namespace ZelvBASIS
