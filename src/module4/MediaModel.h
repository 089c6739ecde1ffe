#pragma once

#include "core/Canvas.h"

#include <cstdint>

namespace sinuet::module4 {

// The window-level values of Module 4, all 32-bit reals, with their given names.
// The window derives from this struct and the model reads it in place.
struct MediaValues {
    float Amplada = 0;
    float Alçada = 0;
    float Mig = 0;
    float Pi = 0;
    float Temps = 0;
    float IncTemps = 0;
    float Vel1 = 0;
    float Vel2 = 0;
    float Vel3 = 0;
    float A = 0;
    float Omega = 0;
    float K1 = 0;
    float K2 = 0;
    float K3 = 0;
    float Alfa = 0;
};

// What a tick reads from the window's controls.
struct MediaOptions {
    float R1 = 0;            // fraction reflected at the first change of medium
    float R2 = 0;            // at the second
    bool absorption = false; // the absorption box is shown
    bool graella = false;    // grid
};

constexpr double particleRadius = 60;
constexpr double xOffset = 200;
constexpr Colour particleFill = 0x0000FF;  // red
constexpr Colour medium2Outline = 0x00FFFF; // yellow
constexpr Colour medium3Outline = 0x00FF00; // green
// The phase a reflection on a slower medium adds: the literal, not Pi.
constexpr double inversion = 3.1416;

// The phase constants that keep each wave continuous with the one that feeds it.
struct Phases {
    float Desfase2 = 0;
    float Desfase3 = 0;
    float DesfaseR1 = 0;
    float DesfaseR2 = 0;
};
Phases phasesOf(const MediaValues &v);

// The distance between points: Amplada / 60 rounded, at least 1. Held in 32 bits,
// so a window wider than 32567 units is drawn across its width.
std::int32_t pointStep(float Amplada);

// Clears the canvas and draws the grid (when on) and the chain through the three
// media (or the absorbing second medium) for the current Temps.
void drawTick(const MediaValues &v, const MediaOptions &o, Canvas &canvas);

} // namespace sinuet::module4
