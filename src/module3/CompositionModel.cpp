#include "CompositionModel.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace sinuet::module3 {
namespace {

// A whole number of drawing units as a counter: rounded, halves to even, and held
// within what a 32-bit counter stepping by 1000 can reach.
std::int32_t counter(double v)
{
    constexpr double limit = 2.0e9;
    return toInt32(std::clamp(v, -limit, limit));
}

int componentsDrawn(const CompositionValues &v)
{
    return std::clamp(int(v.NComponents), 0, maxComponents);
}

// One component's displacement at x, as the drawing stores it.
double wave(const CompositionValues &v, std::size_t i, double x)
{
    return double(v.A[i]) * std::sin(double(v.Omega[i]) * double(v.Temps) - double(v.K[i]) * x + double(v.Fi[i]));
}

} // namespace

std::int32_t sampleStep(float Amplada)
{
    return std::max<std::int32_t>(1, counter(double(Amplada) / 80.0));
}

void drawGrid(const CompositionValues &v, Canvas &canvas)
{
    const std::int64_t right = counter(v.Amplada);
    for (std::int64_t x = 0; x <= right; x += 1000)
        canvas.Line(double(x), 0, double(x), v.Alçada);
    const std::int64_t top = counter(double(v.Mig) - 4000.0);
    const std::int64_t bottom = counter(double(v.Mig) + 4000.0);
    for (std::int64_t y = top; y <= bottom; y += 1000)
        canvas.Line(0, double(y), v.Amplada, double(y));
}

void drawTick(const CompositionValues &v, bool graella, Canvas &canvas)
{
    canvas.Cls();
    if (graella)
        drawGrid(v, canvas);
    const int n = componentsDrawn(v);
    const std::int64_t last = counter(v.Amplada);
    const std::int64_t step = sampleStep(v.Amplada);

    if (v.VeureComponents) {
        for (int c = 0; c < n; ++c) {
            const auto i = std::size_t(c);
            const auto colour = Colour(v.ColorOna[i]);
            canvas.PSet(0, v.Mig);
            canvas.setFillColor(colour);
            for (std::int64_t s = 1; s <= last; s += step) {
                const float x = float(s);
                const float y = toSingleSaturated(wave(v, i, x) + double(v.Mig));
                canvas.LineTo(x, y, colour);
                canvas.Circle(x, y, componentRadius, colour);
            }
        }
    }
    if (v.VeureSuma) {
        canvas.PSet(0, v.Mig);
        canvas.setFillColor(sumFill);
        for (std::int64_t s = 1; s <= last; s += step) {
            const float x = float(s);
            float y = v.Mig;
            for (int c = 0; c < n; ++c)
                y = toSingleSaturated(wave(v, std::size_t(c), x) + double(y));
            canvas.LineTo(x, y, sumColour);
            canvas.Circle(x, y, sumRadius, sumColour);
        }
    }
}

} // namespace sinuet::module3
