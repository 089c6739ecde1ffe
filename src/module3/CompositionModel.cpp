#include "CompositionModel.h"

#include "core/Grid.h"
#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sinuet::module3 {
namespace {

int componentsDrawn(const CompositionValues &v)
{
    return std::clamp(int(v.NComponents), 0, maxComponents);
}

// One component's displacement at x, as the drawing stores it.
double wave(const CompositionValues &v, std::size_t i, double x)
{
    return double(v.A[i]) * std::sin(double(v.Omega[i]) * double(v.Temps) - double(v.K[i]) * x + double(v.Fi[i]));
}

// The sum's curve at x, as drawn: from the axis, each partial sum a float.
float sumDrawnAt(const CompositionValues &v, int n, double x)
{
    float y = v.Mig;
    for (int c = 0; c < n; ++c)
        y = toSingleSaturated(wave(v, std::size_t(c), x) + double(y));
    return y;
}

} // namespace

bool wavelengthTooShort(double speed, double frequency)
{
    return speed / 670 < frequency;
}

double clearFrequency(double speed)
{
    return speed / 700;
}

void setComponent(CompositionValues &v, int i, double amplitude, double frequency, double speed, double phase)
{
    const auto k = std::size_t(i);
    v.A[k] = f32(amplitude);
    v.Omega[k] = f32((frequency + frequency) * double(v.Pi));
    v.K[k] = f32(double(v.Omega[k]) / speed);
    v.Fi[k] = f32(phase);
}

void reverseSecond(CompositionValues &v)
{
    v.K[1] = -v.K[1];
}

std::int32_t sampleStep(float Amplada)
{
    return std::max<std::int32_t>(1, drawingCounter(double(Amplada) / 80.0));
}

void drawGrid(const CompositionValues &v, Canvas &canvas)
{
    sinuet::drawGrid(canvas, v.Amplada, v.Alçada, double(v.Mig) - 4000.0, double(v.Mig) + 4000.0);
}

void drawTick(const CompositionValues &v, bool grid, Canvas &canvas, double fine)
{
    canvas.Cls();
    if (grid)
        drawGrid(v, canvas);
    const int n = componentsDrawn(v);
    const std::int64_t last = drawingCounter(v.Amplada);
    const std::int64_t step = sampleStep(v.Amplada);
    const bool fineOn = fine > 0 && std::isfinite(fine);

    // One curve: from the axis at x = 0 to the first sample, then sample to
    // sample, each sample's circle over the line that reaches it.
    const auto curve = [&](auto y, Colour colour, Colour fill, double radius) {
        canvas.PSet(0, v.Mig);
        canvas.setFillColor(fill);
        for (std::int64_t s = 1; s <= last; s += step) {
            const float x = float(s);
            if (fineOn && s > 1) {
                // Evenly, no further apart than `fine`.
                // Bounded, whatever the width: no picture is that many pixels across.
                const double pieces = std::min(std::ceil(double(step) / fine), 4096.0);
                for (double k = 1; k < pieces; ++k) {
                    const double between = double(s - step) + double(step) * k / pieces;
                    canvas.LineTo(float(between), y(between), colour);
                }
            }
            const float at = y(double(x));
            canvas.LineTo(x, at, colour);
            canvas.Circle(x, at, radius, colour);
        }
    };
    if (v.VeureComponents) {
        for (int c = 0; c < n; ++c) {
            const auto i = std::size_t(c);
            const auto colour = Colour(v.ColorOna[i]);
            curve([&](double x) { return toSingleSaturated(wave(v, i, x) + double(v.Mig)); }, colour, colour,
                  componentRadius);
        }
    }
    if (v.VeureSuma) {
        curve([&](double x) { return sumDrawnAt(v, n, x); }, sumColour, sumFill, sumRadius);
    }
}

double reach(const CompositionValues &v)
{
    double sum = 0, largest = 0;
    for (int c = 0; c < componentsDrawn(v); ++c) {
        const double a = std::abs(double(v.A[std::size_t(c)]));
        sum += a;
        largest = std::max(largest, a);
    }
    double out = 0;
    if (v.VeureComponents)
        out = largest + componentRadius;
    if (v.VeureSuma)
        out = std::max(out, sum + sumRadius);
    return out;
}

double probeValue(const CompositionValues &v, double x)
{
    if (!std::isfinite(x))
        return std::numeric_limits<double>::quiet_NaN();
    // Beyond the drawn curve, its nearest end: the first sample at x = 1, the last
    // the step puts within the picture's width.
    const std::int64_t last = drawingCounter(v.Amplada);
    const std::int64_t step = sampleStep(v.Amplada);
    const double lastDrawn = last >= 1 ? double(1 + (last - 1) / step * step) : 1.0;
    x = std::clamp(x, 1.0, lastDrawn);
    // Drawn downward from the axis (Mig + the sum), read upward.
    return double(v.Mig) - double(sumDrawnAt(v, componentsDrawn(v), x));
}

} // namespace sinuet::module3
