#pragma once

#include "platform/Canvas.h"

#include <cstdint>

namespace sinuet::module1 {

// What a Module 1 tick reads: the window-level values and the options read afresh
// on every tick.
struct ChainState {
    float A = 0;
    float Omega = 0;
    float K = 0;
    float FaseMax = 0;
    float Pi = 3.14159265f;
    float Temps = 0;
    bool EsEM = false;
    std::int16_t Amplada = 0;
    std::int16_t Alçada = 0;
    std::int16_t Eix = 0;
    std::int16_t NPunts = 160;
    std::int16_t Mida = 60;
    std::int16_t NColors = 1;
    bool longitudinal = false;
    bool transversal = true;
    bool reflexio = false;   // reflection without phase change
    bool rif = false;        // reflection with phase inversion
    bool graella = false;    // grid
};

// The phase length of a wave train: the float nearest to 1e12.
constexpr float trainPhaseLength = 999999995904.0f;

// Phase of the wave at distance d from the left end, rounded to a float.
float phaseAt(const ChainState &s, double d);

// Sum of the incident and reflected terms at rest position i, each partial sum
// rounded to a float; `sign` is +1 for a displacement added, -1 for one subtracted
// from `start` (the transverse chain moves up for a positive sine).
float displaced(const ChainState &s, int i, float start, int sign);

// Distance between points of the chain for the current values: Amplada / NPunts
// rounded to a 16-bit integer. Throws RuntimeError when it cannot be.
std::int16_t chainStep(std::int16_t amplada, std::int16_t nPunts);

// Draws one tick on the canvas (after the frame has advanced the time), updating
// the previous-particle values. The step must have been checked (>= 1).
void drawTick(const ChainState &s, Canvas &canvas, float &XAnt, float &YAnt);

} // namespace sinuet::module1
