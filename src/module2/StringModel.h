#pragma once

#include "core/Canvas.h"
#include "core/ValueFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace sinuet::module2 {

// The window-level values of Module 2, with their given names. The window derives
// from this struct and the model works on it in place. Amplada is held in 32 bits
// so that a screen wider than 32767 twips is drawn as any other.
struct StringValues {
    std::int32_t Amplada = 0;
    float Pi = 0;
    float Temps = 0;
    std::array<float, 3> A{};      // amplitude, mm: 0 longitudinal, 1 transverse x, 2 transverse y
    std::array<float, 3> Omega{};  // rad/s
    std::array<float, 3> Lambda{}; // mm, never below 500
    std::array<float, 3> K{};      // 2π / Lambda
    std::array<float, 3> Fi{};     // initial phase, rad
    float XAnt = 0;
    float YAnt = 0;
};

// Every window-level value by its given name, in declaration order: the window's
// value table is made from this list, and a value missing from it fails to
// compile.
inline constexpr auto stringValueFields =
    std::make_tuple(valueField(u"Amplada", &StringValues::Amplada), valueField(u"Pi", &StringValues::Pi),
                    valueField(u"Temps", &StringValues::Temps), valueField(u"A", &StringValues::A),
                    valueField(u"Omega", &StringValues::Omega), valueField(u"Lambda", &StringValues::Lambda),
                    valueField(u"K", &StringValues::K), valueField(u"Fi", &StringValues::Fi),
                    valueField(u"XAnt", &StringValues::XAnt), valueField(u"YAnt", &StringValues::YAnt));
static_assert(std::tuple_size_v<decltype(stringValueFields)> == memberCount<StringValues>(),
              "every member of StringValues is in stringValueFields");

// The fill colour of the particles (a dark blue).
constexpr Colour particleFill = 0xC00000;

// What a polariser station holds, as its options and angle box stand.
enum class Polariser { None, Vertical, Horizontal, Inclined };
struct Station {
    Polariser kind = Polariser::None;
    double angle = 0; // the lenient value of the angle box, degrees
};
using Stations = std::array<Station, 2>;

// A stretch of the string: depths from start while not beyond end.
struct Stretch {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

// nearest(W / 80), at least 1 so that the stretches always end.
std::int32_t depthStep(std::int32_t W);
std::array<Stretch, 3> stretches(std::int32_t W);

// One component's parameters from the lenient values of its four texts: stored as
// floats (saturated at the float range), the wavelength raised to 500, K derived.
void setComponent(StringValues &v, int i, double amplitude, double omega, double lambda, double phase);
// The pen at the axis origin O, where the polyline starts.
void resetPen(StringValues &v);
// What the stations passed so far do to a particle's transverse displacement
// (d1, d2). Until an inclined polariser, nothing beyond zeroing A(1) or A(2) (a
// vertical or horizontal one), so the displacement is computed from A as ever;
// from an inclined one on, the displacement that A had when it was met (`A1`,
// `A2`) is carried through the matrix `m` of the projections met since.
struct Transfer {
    bool projected = false;
    float A1 = 0, A2 = 0;
    std::array<double, 4> m{1, 0, 0, 1}; // row by row: (d1, d2) -> (m0 d1 + m1 d2, m2 d1 + m3 d2)
};

// What a station's polariser lets through. Beyond a polariser at angle a the
// displacement is its projection on u = (cos a, sin a) (vertical: a = 90°,
// horizontal: 0°, where only one of A(1) and A(2) stays); station 2 works on what
// leaves station 1. A(1) and A(2) become the amplitude the wave has along each axis
// after it: for an inclined polariser P·cos a and P·sin a, P the amplitude along u
// (the components' phasors added when both have the same ω and λ, else the most the
// sum can reach).
void pass(StringValues &v, Transfer &transfer, const Station &station);
// The transverse displacement as the stations passed so far leave it, from what
// each component's cosine term is (c1, c2) and the factor its amplitude is scaled
// by (the perspective's growth with depth on the string, 1 in a front view).
std::array<double, 2> transverse(const StringValues &v, const Transfer &transfer, double c1, double c2, double factor);

// A station seen from the front, along the string: the transverse displacement
// (across, A(1)'s, and down the picture, A(2)'s, in mm) over the last second to
// Temps, before and after its polariser, at the string's depth there.
struct Transverse {
    double x = 0, y = 0;
};
struct FrontView {
    std::vector<Transverse> before, after;
    double reach = 0;               // the largest amplitude before or after the polariser
    std::optional<Transverse> axis; // what the polariser lets through; none without one
};
FrontView frontView(const StringValues &v, const Stations &stations, int station, int points = 61);
// What a path seen from the front shows: the string at rest, swinging along one
// direction (its angle as a polariser's is measured, from A(1)'s axis towards
// A(2)'s, degrees in [0, 180)),
// round a circle, or round an ellipse; its largest swing, mm.
struct Polarisation {
    enum class Kind { Rest, Linear, Circular, Elliptical } kind = Kind::Rest;
    double angle = 0;
    double amplitude = 0;
};
Polarisation polarisationOf(const std::vector<Transverse> &path);
// The two views side by side, before at the left, over `width` × `height` logical
// units, at one scale, the direction the polariser lets through across the second
// in green.
void drawFrontView(const FrontView &view, Canvas &canvas, double width, double height);

// Clears the canvas and draws the axes, the string across both stations and the
// polarisers in use, for the current Temps. The stations change A(1) and A(2).
// With a `fine` step (logical units, > 0) the string's line also passes through
// depths between its particles, about one every `fine` along the line drawn; the
// particles stay where and as they are.
void drawTick(StringValues &v, const Stations &stations, Canvas &canvas, double fine = 0);

} // namespace sinuet::module2
