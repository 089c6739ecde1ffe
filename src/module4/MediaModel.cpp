#include "MediaModel.h"

#include "core/Grid.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sinuet::module4 {
namespace {

// A displacement as it is drawn: rounded to a float, held at the float range when
// it grows past it; one that is no number at all (an infinite growth times a zero
// sine) stays so, and the canvas refuses it.
float drawn(double v)
{
    return std::isnan(v) ? std::numeric_limits<float>::quiet_NaN() : toSingleSaturated(v);
}

} // namespace

std::int16_t minimumSpeed(double frequency)
{
    const double floored = std::floor(checked(frequency * 1000.0));
    if (floored < -32768.0 || floored > 32767.0)
        throw RuntimeError(RuntimeError::Kind::Overflow, "overflow");
    return std::int16_t(floored);
}

float angularFrequency(float Pi, double frequency)
{
    return toSingle(checked(2.0 * double(Pi) * frequency));
}

float frequencyOf(float Pi, float Omega)
{
    return toSingle(double(Omega) / 2.0 / double(Pi));
}

float waveNumber(float Omega, float speed)
{
    return toSingle(checkedDivide(double(Omega), double(speed)));
}

float wavelengthOf(float Pi, float K)
{
    return toSingle(checkedDivide(2.0 * double(Pi), double(K)));
}

float absorptionPerUnit(double typed)
{
    return toSingle(typed / 1000.0);
}

Phases phasesOf(const MediaValues &v)
{
    const double w = v.Amplada;
    Phases p;
    p.Desfase2 = f32((double(v.K2) - double(v.K1)) * w / 3.0);
    p.Desfase3 = f32(2.0 * ((double(v.K3) - double(v.K2)) * w / 3.0) + double(p.Desfase2));
    p.DesfaseR1 = f32(double(v.K1) * -2.0 * w / 3.0);
    p.DesfaseR2 = f32(double(p.Desfase2) - double(v.K2) * 4.0 * w / 3.0);
    return p;
}

std::int32_t pointStep(float Amplada)
{
    return std::max<std::int32_t>(1, std::int32_t(drawingCounter(double(Amplada) / 60.0)));
}

namespace {

// The three media's upward displacements at rest position i, as drawTick draws
// them (each phase stored as a float).
struct Waves {
    const MediaValues &v;
    const MediaOptions &o;
    Phases ph;
    double wt;
    double A;

    double medium1(double i) const
    {
        const double invert1 = v.Vel2 < v.Vel1 ? inversion : 0.0;
        const float p = f32(wt - double(v.K1) * i);
        const float q = f32(wt + double(v.K1) * i + double(ph.DesfaseR1) + invert1);
        return (std::sin(double(p)) + double(o.R1) * std::sin(double(q))) * A;
    }
    double absorbing(double i) const
    {
        const double w = v.Amplada;
        const float p = f32(wt - double(v.K2) * i + double(ph.Desfase2));
        const double damping = std::exp(-(i - w / 3.0) * double(v.Alfa));
        return A * damping * std::sin(double(p));
    }
    double medium2(double i) const
    {
        const double invert2 = v.Vel3 < v.Vel2 ? inversion : 0.0;
        const float p = f32(wt - double(v.K2) * i + double(ph.Desfase2));
        const float q = f32(wt + double(v.K2) * i + double(ph.DesfaseR2) + invert2);
        return ((1.0 - double(o.R1)) * std::sin(double(p)) + double(o.R2) * std::sin(double(q))) * A;
    }
    double medium3(double i) const
    {
        const float p = f32(wt - double(v.K3) * i + double(ph.Desfase3));
        return (1.0 - double(o.R1)) * A * (1.0 - double(o.R2)) * std::sin(double(p));
    }
};

Waves wavesOf(const MediaValues &v, const MediaOptions &o)
{
    return Waves{v, o, phasesOf(v), double(v.Omega) * double(v.Temps), double(v.A)};
}

} // namespace

void drawTick(const MediaValues &v, const MediaOptions &o, Canvas &canvas, double fine)
{
    const Waves waves = wavesOf(v, o);
    const double w = v.Amplada;
    canvas.Cls();

    if (o.grid)
        drawGrid(canvas, v.Amplada, v.Alçada, double(v.Mig) - 3000.0, double(v.Mig) + 3000.0);

    canvas.PSet(0, v.Mig);
    const std::int64_t s = pointStep(v.Amplada);
    const double mig = v.Mig;
    const Colour fore = canvas.ForeColor();
    const bool fineOn = fine > 0 && std::isfinite(fine);

    // The particles of one medium, each with the line that reaches it. The wave of
    // the particle before (none before the first) draws the points between.
    double (Waves::*before)(double) const = nullptr;
    std::int64_t previous = 0;
    const auto medium = [&](std::int64_t from, std::int64_t to, double (Waves::*wave)(double) const, Colour outline) {
        for (std::int64_t i = from; i <= to; i += s) {
            if (fineOn && before) {
                // Evenly, no further apart than `fine`.
                const double gap = double(i - previous);
                // Bounded, whatever the width: no picture is that many pixels across.
                const double pieces = std::min(std::ceil(gap / fine), 4096.0);
                for (double k = 1; k < pieces; ++k) {
                    const double between = double(previous) + gap * k / pieces;
                    canvas.LineTo(between + xOffset, drawn(mig - (waves.*before)(between)));
                }
            }
            const double x = double(i) + xOffset;
            const float y = drawn(mig - (waves.*wave)(double(i)));
            canvas.LineTo(x, y);
            canvas.Circle(x, y, particleRadius, outline);
            before = wave;
            previous = i;
        }
    };

    // Medium 1: the incident wave and the one reflected at the first change.
    medium(0, drawingCounter(w / 3.0), &Waves::medium1, fore);

    if (o.mode == MediaMode::Absorption) {
        // Medium 2, absorbing, across the rest of the window.
        medium(drawingCounter(w / 3.0), drawingCounter(w), &Waves::absorbing, medium2Outline);
        return;
    }

    // Medium 2: the transmitted wave and the one reflected at the second change.
    medium(drawingCounter(w / 3.0), drawingCounter(2.0 * w / 3.0), &Waves::medium2, medium2Outline);
    // Medium 3: what both changes let through.
    medium(drawingCounter(2.0 * w / 3.0), drawingCounter(w), &Waves::medium3, medium3Outline);
}

double reach(const MediaValues &v, const MediaOptions &o)
{
    const double r1 = std::abs(double(o.R1)), r2 = std::abs(double(o.R2));
    const double factor = o.mode == MediaMode::Absorption
        ? 1.0 + r1
        : std::max(
              {1.0 + r1, std::abs(1.0 - double(o.R1)) + r2, std::abs((1.0 - double(o.R1)) * (1.0 - double(o.R2)))});
    return std::abs(double(v.A)) * factor + particleRadius;
}

double probeValue(const MediaValues &v, const MediaOptions &o, double x)
{
    const double w = v.Amplada;
    if (!std::isfinite(x) || !std::isfinite(w))
        return std::numeric_limits<double>::quiet_NaN();
    // The chain's rest positions run from 0 to Amplada, drawn xOffset to the right.
    const double i = std::clamp(x - xOffset, 0.0, std::max(w, 0.0));
    const Waves waves = wavesOf(v, o);
    if (i <= w / 3.0)
        return waves.medium1(i);
    if (o.mode == MediaMode::Absorption)
        return waves.absorbing(i);
    return i <= 2.0 * w / 3.0 ? waves.medium2(i) : waves.medium3(i);
}

} // namespace sinuet::module4
