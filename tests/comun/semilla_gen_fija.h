#pragma once
// A generation run takes its random seed from the clock, so two runs of the same school give two
// timetables. A test that acts on what a run placed (which session is where, which room it took,
// which cell is free) holds the seed fixed with this guard while it lives: every run it starts
// gives the same timetable on every test run, and the clock seed is back once it ends.

#include "motor/generacion.h"

#include <cstdint>

class SemillaGenFija {
public:
    explicit SemillaGenFija(std::uint32_t semilla = 2026) { FijarSemillaGen(semilla); }
    ~SemillaGenFija() { SemillaGenDelReloj(); }
    SemillaGenFija(const SemillaGenFija &) = delete;
    SemillaGenFija &operator=(const SemillaGenFija &) = delete;
};
