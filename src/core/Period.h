#pragma once

#include <optional>
#include <span>

namespace sinuet {

// One sample of a displacement against time.
struct Sample {
    double t = 0;
    double y = 0;
};

// The period of a sampled displacement: the smallest lag at which the readings
// repeat, the signal's own period (beats of 1.5 and 1.8 Hz: 3.33 s, not their
// carrier's 0.61 s; harmonics of 1, 2 and 3 Hz: 1 s). None unless they really
// repeat within the samples (over at least 60 % of their span): a passing pulse, a
// wave still arriving, one too slow for the window. A plain wave's period comes from
// its regular upward crossings of the rest line (placed between the samples around
// them), sharper than the samples' spacing, once the readings are seen to repeat
// at a whole number of them; anything else's from how alike the readings are at
// each lag, refined between the samples. Samples are in time order and about
// evenly spaced (they are resampled evenly); only those after the last value that
// is not finite count.
std::optional<double> measuredPeriod(std::span<const Sample> samples);

} // namespace sinuet
