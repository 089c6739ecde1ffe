#include "Period.h"

#include <cmath>

namespace sinuet {
namespace {

// Where the line through two samples, the first below the rest line and the
// second on or above it, crosses it.
double crossing(const Sample &a, const Sample &b)
{
    return a.t + (0.0 - a.y) * (b.t - a.t) / (b.y - a.y);
}

} // namespace

std::optional<double> measuredPeriod(std::span<const Sample> samples)
{
    std::optional<double> first;
    double last = 0;
    int crossings = 0;
    for (std::size_t k = 1; k < samples.size(); ++k) {
        const Sample &a = samples[k - 1];
        const Sample &b = samples[k];
        // A gap may hide crossings: the count starts again after it.
        if (!(std::isfinite(a.y) && std::isfinite(b.y) && std::isfinite(a.t) && std::isfinite(b.t))) {
            first.reset();
            crossings = 0;
            continue;
        }
        if (a.y < 0 && b.y >= 0) {
            last = crossing(a, b);
            if (!first)
                first = last;
            ++crossings;
        }
    }
    if (crossings < 2)
        return std::nullopt;
    return (last - *first) / (crossings - 1);
}

} // namespace sinuet
