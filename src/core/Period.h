#pragma once

#include <optional>
#include <span>

namespace sinuet {

// One sample of a displacement against time.
struct Sample {
    double t = 0;
    double y = 0;
};

// The period of a sampled displacement: the time between its successive upward
// crossings of the rest line, averaged over all the samples hold (so that beats,
// whose phase turns over at each node, read steadily as their carrier), each
// crossing placed between the two samples around it by linear interpolation. None
// until two crossings are seen. Samples are in time order; a value that is not
// finite makes no crossing, and the count starts again after it.
std::optional<double> measuredPeriod(std::span<const Sample> samples);

} // namespace sinuet
