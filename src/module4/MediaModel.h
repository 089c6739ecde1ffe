#pragma once

#include "core/Canvas.h"
#include "core/ValueFields.h"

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

// Every window-level value by its given name, in declaration order: the window's
// value table is made from this list, and a value missing from it fails to
// compile.
inline constexpr auto mediaValueFields = std::make_tuple(
    valueField(u"Amplada", &MediaValues::Amplada), valueField(u"Alçada", &MediaValues::Alçada),
    valueField(u"Mig", &MediaValues::Mig), valueField(u"Pi", &MediaValues::Pi),
    valueField(u"Temps", &MediaValues::Temps), valueField(u"IncTemps", &MediaValues::IncTemps),
    valueField(u"Vel1", &MediaValues::Vel1), valueField(u"Vel2", &MediaValues::Vel2),
    valueField(u"Vel3", &MediaValues::Vel3), valueField(u"A", &MediaValues::A),
    valueField(u"Omega", &MediaValues::Omega), valueField(u"K1", &MediaValues::K1), valueField(u"K2", &MediaValues::K2),
    valueField(u"K3", &MediaValues::K3), valueField(u"Alfa", &MediaValues::Alfa));
static_assert(std::tuple_size_v<decltype(mediaValueFields)> == memberCount<MediaValues>(),
              "every member of MediaValues is in mediaValueFields");

// What the wave meets at the changes of medium (the Opcions menu).
enum class MediaMode {
    Plain,                  // neither reflection nor absorption
    ReflectionTransmission, // part reflected at each change of medium
    Absorption,             // the second medium absorbs the wave
};

// What a tick reads from the window's controls.
struct MediaOptions {
    float R1 = 0; // fraction reflected at the first change of medium
    float R2 = 0; // at the second
    MediaMode mode = MediaMode::Plain;
    bool grid = false;
};

// The lowest speed shown for a frequency f: floor(1000 f), so that a wavelength
// spans at least a metre. Overflow when it is not a 16-bit integer.
std::int16_t minimumSpeed(double frequency);
// ω = 2π f; Overflow when it is not a finite float.
float angularFrequency(float Pi, double frequency);
// The frequency ω stands for, as written back: ω / 2π.
float frequencyOf(float Pi, float Omega);
// K = ω / v; DivisionByZero for a speed of 0, Overflow beyond the float range.
float waveNumber(float Omega, float speed);
// λ = 2π / K, with the same errors.
float wavelengthOf(float Pi, float K);
// The absorption coefficient per unit of the coefficient typed (per metre).
float absorptionPerUnit(double typed);

constexpr double particleRadius = 60;
constexpr double xOffset = 200;
constexpr Colour particleFill = 0x0000FF;   // red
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
// media (or the absorbing second medium) for the current Temps. With a `fine`
// step (logical units, > 0) the chain's line also passes through a point every
// `fine` between its particles, each on the wave of the medium the particle before
// it belongs to (so the line changes medium exactly where a particle of the next
// one starts it); the particles stay as they are.
void drawTick(const MediaValues &v, const MediaOptions &o, Canvas &canvas, double fine = 0);

// How far from the rest line the chain can reach with these values, its particles
// included: the amplitude times the largest factor the media give it.
double reach(const MediaValues &v, const MediaOptions &o);

// The wave at a picture's x (the chain drawn xOffset right of its rest positions,
// a place beyond either end read at that end): its upward displacement, in the
// amplitude's units, as drawTick draws it there. NaN for an x that is not finite.
double probeValue(const MediaValues &v, const MediaOptions &o, double x);

} // namespace sinuet::module4
