#include "core/Period.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

std::vector<Sample> sine(double period, double phase, double step, int n)
{
    std::vector<Sample> out;
    for (int k = 0; k < n; ++k) {
        const double t = k * step;
        out.push_back({t, std::sin(2 * std::numbers::pi * t / period + phase)});
    }
    return out;
}

TEST(Period, TheMeanTimeBetweenUpwardCrossings)
{
    const struct {
        double period, phase, step;
        int n;
    } cases[] = {
        {1.0, 0.3, 0.1, 40},   // ten samples a period
        {0.2, 1.0, 0.1, 40},   // two a period: still crosses upward every period
        {3.7, -2.0, 0.1, 100}, // a period that is no whole number of samples
        {2.0, 0.0, 0.01, 500}, // starting exactly on the rest line
    };
    for (const auto &c : cases) {
        const auto samples = sine(c.period, c.phase, c.step, c.n);
        const auto T = measuredPeriod(samples);
        ASSERT_TRUE(T.has_value()) << c.period;
        // Linear interpolation between samples a tenth of a period apart, or finer.
        EXPECT_NEAR(*T, c.period, c.period * 0.02) << c.period;
    }
}

TEST(Period, NoneUntilTwoCrossingsOrWhereNothingCrosses)
{
    EXPECT_FALSE(measuredPeriod({}).has_value());
    EXPECT_FALSE(measuredPeriod(sine(1.0, 0.3, 0.1, 12)).has_value()); // one crossing only
    std::vector<Sample> flat;
    for (int k = 0; k < 50; ++k)
        flat.push_back({k * 0.1, 0.0});
    EXPECT_FALSE(measuredPeriod(flat).has_value());
    // A value that is not finite makes no crossing; the count starts again after it.
    auto broken = sine(1.0, 0.3, 0.1, 40);
    broken[5].y = std::numeric_limits<double>::quiet_NaN();
    broken[6].y = std::numeric_limits<double>::infinity();
    const auto T = measuredPeriod(broken);
    ASSERT_TRUE(T.has_value());
    EXPECT_NEAR(*T, 1.0, 0.02);
}

} // namespace
} // namespace sinuet
