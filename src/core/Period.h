#pragma once

#include <optional>
#include <span>

namespace sinuet {

// One sample of a displacement against time.
struct Sample {
    double t = 0;
    double y = 0;
};

// The period of a sampled displacement: the time between its last two upward
// crossings of the rest line, each crossing placed between the two samples around
// it by linear interpolation. None until two crossings are seen. Samples are in
// time order; a pair with a value that is not finite makes no crossing.
std::optional<double> measuredPeriod(std::span<const Sample> samples);

} // namespace sinuet
