/*
 * Computes Module 1's wave and draws it. angularFrequency and waveNumber turn the window's inputs
 * into ω and K. phaseAt and displaced give each particle's position as the incident wave plus any
 * reflected one. drawTick draws every particle for one tick from ChainValues, and probeValue reads
 * one particle the same way. Both go through drawnStep, which turns a step that cannot be made
 * into 0, so that no chain is drawn.
 */
#include "ChainModel.h"

#include "core/Grid.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sinuet::module1 {
namespace {

constexpr double xOffset = chainOffset;

// With two colours, particles past half of Amplada take `second` and the rest stay red. With
// Amplada 1000, i = 500 is red and i = 510 takes `second`.
Colour particleColour(const ChainValues &v, int i, Colour second)
{
    const float half = float(double(v.Amplada) / 2.0);
    return (half < float(i) && v.NColors == 2) ? second : colours::Red;
}

// The distance between the particles drawn; 0 when the number of points makes
// none.
int drawnStep(const ChainValues &v)
{
    // NPunts of 0 or less never reaches chainStep, and its RuntimeError becomes 0 as well.
    try {
        return v.NPunts > 0 ? chainStep(v.Amplada, v.NPunts) : 0;
    } catch (const RuntimeError &) {
        return 0;
    }
}

} // namespace

AngularFrequency angularFrequency(float Pi, double frequency)
{
    // ω is 2πf saturated to a float, then held at 10π. For example, f = 7 gives about 43.98, which
    // is above 31.42, so Omega becomes 31.42 and capped is set.
    AngularFrequency w{toSingleSaturated(2.0 * frequency * double(Pi)), false};
    const auto highest = float(2.0 * maxFrequency * double(Pi));
    if (w.Omega > highest) {
        w.Omega = highest;
        w.capped = true;
    }
    return w;
}

float waveNumber(float Pi, double wavelength, bool electromagnetic)
{
    // For λ = 3 m, K = 2π/3/1000 ≈ 0.002094 per drawing unit. In electromagnetic mode, λ = 200
    // (cm) gives 3.14e-5, scaled to 3.14e-3.
    const auto K = float(2.0 * double(Pi) / wavelength / 1000.0);
    // Stored, then scaled: the float of the float, as the window's value holds it.
    return electromagnetic ? float(double(K) * 100.0) : K;
}

float phaseAt(const ChainValues &v, double d)
{
    // Computed in double. An infinite phase still compares correctly with FaseMax and 0, so such a
    // particle gets no term.
    const double p = double(v.Omega) * double(v.Temps) - double(v.K) * d;
    // A float out of range stands for a phase far beyond the wave; keep its sign.
    if (std::fabs(p) > 3.4e38)
        return p > 0 ? HUGE_VALF : -HUGE_VALF;
    return float(p);
}

float displaced(const ChainValues &v, const ChainOptions &o, int i, float start, int sign)
{
    float value = start;
    const float p = phaseAt(v, i);
    // Only phases between 0 and FaseMax move the particle: a negative phase lies ahead of the
    // front, and one beyond FaseMax lies behind the end of the pulses.
    if (p >= 0 && p <= v.FaseMax)
        value = float(double(value) + sign * double(v.A) * std::sin(double(p)));
    if (o.reflection || o.inversion) {
        // The reflected wave has travelled to the right end and back, a distance of 2·Amplada − i;
        // its bounds are strict, unlike the incident one's.
        const float q = phaseAt(v, 2.0 * v.Amplada - i);
        if (q > 0 && q < v.FaseMax) {
            if (o.reflection)
                value = float(double(value) + sign * double(v.A) * std::sin(double(q)));
            if (o.inversion)
                value = float(double(value) + sign * double(v.A) * std::sin(double(v.Pi) + double(q)));
        }
    }
    return value;
}

std::int16_t chainStep(std::int16_t amplada, std::int16_t nPunts)
{
    // The ratio passes through floats before toInt16, whose RuntimeError reaches the caller.
    const float ratio = float(double(float(amplada)) / double(float(nPunts)));
    return toInt16(ratio);
}

void drawTick(ChainValues &v, const ChainOptions &o, Canvas &canvas)
{
    float &XAnt = v.XAnt;
    float &YAnt = v.YAnt;
    // Each tick starts its connecting line at the left end of the rest line.
    XAnt = 0;
    YAnt = v.Eix;
    canvas.Cls();
    if (o.grid)
        drawGrid(canvas, v.Amplada, v.Alçada, 0, v.Alçada);

    const int step = drawnStep(v);
    if (step <= 0)
        return; // a step of 0 would never end and a negative one never reaches Amplada
    const int last = v.Amplada;

    // Longitudinal particles move along the chain at height Eix, and each one is joined to the
    // previous one by a line.
    if (!v.EsEM && o.longitudinal) {
        for (int i = 0; i <= last; i += step) {
            const float x = displaced(v, o, i, float(i), +1);
            const float y = v.Eix;
            canvas.setFillColor(particleColour(v, i, colours::Yellow));
            canvas.Circle(double(x) + xOffset, y, v.Mida);
            canvas.Line(double(XAnt) + xOffset, YAnt, double(x) + xOffset, y);
            YAnt = y;
            XAnt = x;
        }
    }
    // Transverse particles stay at x = i and have the displacement subtracted from Eix, so a
    // positive sine gives a smaller y.
    if (!v.EsEM && o.transverse) {
        for (int i = 0; i <= last; i += step) {
            const float y = displaced(v, o, i, float(v.Eix), -1);
            canvas.setFillColor(particleColour(v, i, colours::Green));
            canvas.Circle(i + xOffset, y, v.Mida);
            canvas.Line(double(XAnt) + xOffset, YAnt, i + xOffset, y);
            YAnt = y;
            XAnt = float(i);
        }
    }
    // Each point gets a red arrow for E with its head at 0.9E, ±E/10 across, and a blue
    // half-length diagonal with its own head. For E = 100 the red arrow reaches y0 + 100 and the
    // blue line reaches (x − 50, y0 + 50).
    if (v.EsEM) {
        const double y0 = v.Eix;
        for (int i = 0; i <= last; i += step) {
            const double E = displaced(v, o, i, 0.0f, +1);
            const double x = i + xOffset;
            canvas.Line(x, y0, x, y0 + E, colours::Red);
            canvas.Line(x, y0 + E, x + E / 10, y0 + 0.9 * E, colours::Red);
            canvas.Line(x, y0 + E, x - E / 10, y0 + 0.9 * E, colours::Red);
            canvas.Line(x, y0, x - E / 2, y0 + E / 2, colours::Blue);
            canvas.Line(x - E / 2, y0 + E / 2, x - 0.4 * E, y0 + E / 2, colours::Blue);
            canvas.Line(x - E / 2, y0 + E / 2, x - E / 2, y0 + 0.4 * E, colours::Blue);
        }
    }
}

double probeValue(const ChainValues &v, const ChainOptions &o, double x)
{
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const int step = drawnStep(v);
    if (step <= 0 || v.Amplada < 0 || !std::isfinite(x))
        return none;
    // The particle nearest to x among those drawn, at rest at 0, step, 2 step, …
    const double last = double(v.Amplada / step);
    const int i = int(std::clamp(std::round((x - xOffset) / step), 0.0, last)) * step;
    // Dividing by 1000 turns drawing units into metres, or into the amplitude box's unit for E.
    if (v.EsEM)
        return double(displaced(v, o, i, 0.0f, +1)) / 1000.0;
    if (o.longitudinal)
        return (double(displaced(v, o, i, float(i), +1)) - double(i)) / 1000.0;
    if (o.transverse)
        return (double(v.Eix) - double(displaced(v, o, i, float(v.Eix), -1))) / 1000.0;
    return none;
}

} // namespace sinuet::module1
