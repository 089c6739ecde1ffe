#pragma once

#include "core/Canvas.h"
#include "core/ValueFields.h"

#include <QString>

#include <cstdint>

namespace sinuet::module1 {

// The window-level values of Module 1, with their given names and widths. The
// window holds them (it derives from this struct) and the model reads them in
// place: nothing is copied from one to the other. All zero until the window loads.
struct ChainValues {
    std::int16_t Amplada = 0;
    std::int16_t Alçada = 0;
    std::int16_t Eix = 0;
    float A = 0;
    float Omega = 0;
    float K = 0;
    float FaseMax = 0;
    float Pi = 0;
    float Temps = 0;
    float XAnt = 0;
    float YAnt = 0;
    std::int16_t EsEM = 0; // 16-bit boolean: -1 true
    QString UnitatTemps;
    std::int16_t NColors = 0;
    std::int16_t NPunts = 0;
    std::int16_t Mida = 0;
    std::int16_t Mesurant = 0;
    std::int16_t Arrossegant = 0;
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
};

// Every window-level value by its given name, in declaration order: the window's
// value table is made from this list, and a value missing from it fails to
// compile.
inline constexpr auto chainValueFields = std::make_tuple(
    valueField(u"Amplada", &ChainValues::Amplada), valueField(u"Alçada", &ChainValues::Alçada),
    valueField(u"Eix", &ChainValues::Eix), valueField(u"A", &ChainValues::A), valueField(u"Omega", &ChainValues::Omega),
    valueField(u"K", &ChainValues::K), valueField(u"FaseMax", &ChainValues::FaseMax),
    valueField(u"Pi", &ChainValues::Pi), valueField(u"Temps", &ChainValues::Temps),
    valueField(u"XAnt", &ChainValues::XAnt), valueField(u"YAnt", &ChainValues::YAnt),
    valueField(u"EsEM", &ChainValues::EsEM), valueField(u"UnitatTemps", &ChainValues::UnitatTemps),
    valueField(u"NColors", &ChainValues::NColors), valueField(u"NPunts", &ChainValues::NPunts),
    valueField(u"Mida", &ChainValues::Mida), valueField(u"Mesurant", &ChainValues::Mesurant),
    valueField(u"Arrossegant", &ChainValues::Arrossegant), valueField(u"X1", &ChainValues::X1),
    valueField(u"Y1", &ChainValues::Y1), valueField(u"X2", &ChainValues::X2), valueField(u"Y2", &ChainValues::Y2));
static_assert(std::tuple_size_v<decltype(chainValueFields)> == memberCount<ChainValues>(),
              "every member of ChainValues is in chainValueFields");

// What a tick reads afresh from the window's controls.
struct ChainOptions {
    bool longitudinal = false;
    bool transverse = true;
    bool reflection = false; // reflection without phase change
    bool inversion = false;  // reflection with phase inversion
    bool grid = false;
};

// The phase length of a wave train: the float nearest to 1e12.
constexpr float trainPhaseLength = 999999995904.0f;

// The highest frequency the chain shows, 5 Hz: ω at most 10π.
constexpr double maxFrequency = 5;
// The shortest wavelength it shows.
constexpr double minWavelength = 0.5;

// ω = 2π f as stored, held at 10π; `capped` when it was (the window then writes
// the highest frequency back).
struct AngularFrequency {
    float Omega = 0;
    bool capped = false;
};
AngularFrequency angularFrequency(float Pi, double frequency);

// K = 2π / λ per drawing unit (a thousandth of a metre); in electromagnetic mode λ
// is in centimetres, so K is a hundred times larger.
float waveNumber(float Pi, double wavelength, bool electromagnetic);

// Phase of the wave at distance d from the left end, rounded to a float.
float phaseAt(const ChainValues &v, double d);

// Sum of the incident and reflected terms at rest position i, each partial sum
// rounded to a float; `sign` is +1 for a displacement added, -1 for one subtracted
// from `start` (the transverse chain moves up for a positive sine).
float displaced(const ChainValues &v, const ChainOptions &o, int i, float start, int sign);

// The chain is drawn so many logical units right of its rest position: its
// particles stand from there to there + Amplada.
inline constexpr double chainOffset = 200;

// Distance between points of the chain for the current values: Amplada / NPunts
// rounded to a 16-bit integer. Throws RuntimeError when it cannot be.
std::int16_t chainStep(std::int16_t amplada, std::int16_t nPunts);

// Draws one tick on the canvas (after the frame has advanced the time), updating
// XAnt and YAnt. A number of points the step cannot be made of draws no chain.
void drawTick(ChainValues &v, const ChainOptions &o, Canvas &canvas);

// The chain at a picture's x: the particle drawn nearest to it, its displacement
// in metres as drawTick draws it, upward for a transverse wave, along the
// propagation for a longitudinal one; for an electromagnetic wave the field E
// the particle's arrow stands for, in the amplitude box's unit. NaN where no
// chain is drawn or x is not finite.
double probeValue(const ChainValues &v, const ChainOptions &o, double x);

} // namespace sinuet::module1
