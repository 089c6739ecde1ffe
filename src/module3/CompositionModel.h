#pragma once

#include "core/Canvas.h"
#include "core/ValueFields.h"

#include <array>
#include <cstdint>

namespace sinuet::module3 {

// The window-level values of Module 3, with their given names and widths. The
// window derives from this struct and the model reads it in place. Arrays have
// eleven entries, of which 0 to 5 are the six components.
struct CompositionValues {
    float Amplada = 0;
    float Alçada = 0;
    float Mig = 0;
    float Pi = 0;
    std::array<float, 11> A{};
    std::array<float, 11> Omega{};
    std::array<float, 11> K{};
    std::array<float, 11> Fi{};
    std::array<std::int32_t, 11> ColorOna{};
    std::int16_t VeureSuma = 0;       // 16-bit boolean: -1 true
    std::int16_t VeureComponents = 0; // 16-bit boolean
    std::int16_t NComponents = 0;
    float Temps = 0;
    float IncTemps = 0;
};

// Every window-level value by its given name, in declaration order: the window's
// value table is made from this list, and a value missing from it fails to
// compile.
inline constexpr auto compositionValueFields = std::make_tuple(
    valueField(u"Amplada", &CompositionValues::Amplada), valueField(u"Alçada", &CompositionValues::Alçada),
    valueField(u"Mig", &CompositionValues::Mig), valueField(u"Pi", &CompositionValues::Pi),
    valueField(u"A", &CompositionValues::A), valueField(u"Omega", &CompositionValues::Omega),
    valueField(u"K", &CompositionValues::K), valueField(u"Fi", &CompositionValues::Fi),
    valueField(u"ColorOna", &CompositionValues::ColorOna), valueField(u"VeureSuma", &CompositionValues::VeureSuma),
    valueField(u"VeureComponents", &CompositionValues::VeureComponents),
    valueField(u"NComponents", &CompositionValues::NComponents), valueField(u"Temps", &CompositionValues::Temps),
    valueField(u"IncTemps", &CompositionValues::IncTemps));
static_assert(std::tuple_size_v<decltype(compositionValueFields)> == memberCount<CompositionValues>(),
              "every member of CompositionValues is in compositionValueFields");

constexpr int maxComponents = 6;
constexpr double componentRadius = 40;
constexpr double sumRadius = 60;
constexpr Colour sumColour = 0x0000FF; // red
constexpr Colour sumFill = 0xFFFFFF;   // white

// The largest amplitude a component takes.
constexpr double maxAmplitude = 2000;

// Whether a frequency f at the common speed v gives a wavelength too short to be
// drawn clearly (v / 670 < f), and the frequency written back instead: v / 700.
bool wavelengthTooShort(double speed, double frequency);
double clearFrequency(double speed);

// Component i from the lenient values of its texts and the common speed, each
// stored as a float (saturated at the float range): A, ω = 2π f, K = ω / v, φ.
void setComponent(CompositionValues &v, int i, double amplitude, double frequency, double speed, double phase);

// Standing waves: the second component travels the other way (its K negated).
void reverseSecond(CompositionValues &v);

// The distance between samples: Amplada / 80 rounded, at least 1 so the samples
// always advance. Held in 32 bits, so a window wider than 32767 units is sampled
// across its whole width.
std::int32_t sampleStep(float Amplada);

// The grid of one-metre squares: vertical lines across the window, nine horizontal
// ones around the rest line; drawn over whatever the picture holds.
void drawGrid(const CompositionValues &v, Canvas &canvas);

// Clears the canvas and draws the grid (when on), the components and the sum for
// the current Temps, as the flags say. With a `fine` step (logical units, > 0)
// each curve also passes through a point every `fine` between its samples; the
// samples and their circles stay as they are.
void drawTick(const CompositionValues &v, bool grid, Canvas &canvas, double fine = 0);

// How far from the axis the curves shown can reach, their circles included: the
// sum of the amplitudes for the sum's curve, the largest one for the components.
double reach(const CompositionValues &v);

// The sum of the components shown at a picture's x, as the sum's curve is drawn
// there, read upward from the axis (the curve lies below it where the sum of the
// sines is positive); beyond the curve, at its nearest end. NaN for an x that is
// not finite.
double probeValue(const CompositionValues &v, double x);

} // namespace sinuet::module3
