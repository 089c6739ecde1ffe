#include "core/Period.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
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

TEST(Period, APlainWavesPeriodFromItsCrossings)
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

TEST(Period, NoneUntilTheReadingsRepeatOrWhereNothingMoves)
{
    EXPECT_FALSE(measuredPeriod({}).has_value());
    EXPECT_FALSE(measuredPeriod(sine(1.0, 0.3, 0.1, 12)).has_value()); // 1.2 s: not yet seen to repeat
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

// The signal's own period, as a probe reads it: ten readings a second over the last
// ten seconds.
TEST(Period, TheSmallestLagAtWhichTheReadingsRepeat)
{
    constexpr double pi = std::numbers::pi;
    const auto waves = [](std::initializer_list<std::pair<double, double>> components) {
        // (frequency in Hz, amplitude)
        return [components = std::vector(components)](double t) {
            double y = 0;
            for (const auto &[f, a] : components)
                y += a * std::sin(2 * pi * f * t + f);
            return y;
        };
    };
    const struct {
        const char *name;
        std::function<double(double)> y;
        std::optional<double> period;
    } cases[] = {
        {"a plain wave of 0.8 Hz", waves({{0.8, 1}}), 1.25},
        {"beats of 1.5 and 1.8 Hz", waves({{1.5, 1}, {1.8, 1}}), 10.0 / 3},
        {"beats of 1 and 1.2 Hz", waves({{1, 1}, {1.2, 1}}), 5.0},
        {"harmonics of 1, 2 and 3 Hz", waves({{1, 1}, {2, 0.5}, {3, 0.3}}), 1.0},
        {"a plain wave of 3 Hz, three readings a period", waves({{3, 1}}), 1.0 / 3},
        {"a plain wave of 0.1 Hz: one period in the window", waves({{0.1, 1}}), std::nullopt},
        {"a passing pulse", [](double t) { return std::exp(-(t - 15) * (t - 15) / 0.1); }, std::nullopt},
        {"a wave still arriving", [](double t) { return t < 14 ? 0.0 : std::sin(2 * pi * (t - 14)); }, std::nullopt},
        {"a wave on a slope", [](double t) { return 0.2 * t + std::sin(2 * pi * 0.5 * t); }, std::nullopt},
    };
    for (const auto &c : cases) {
        std::vector<Sample> samples;
        for (int k = 0; k < 100; ++k) {
            const double t = 10 + k * 0.1;
            samples.push_back({t, c.y(t)});
        }
        const auto T = measuredPeriod(samples);
        ASSERT_EQ(T.has_value(), c.period.has_value()) << c.name << (T ? ": " + std::to_string(*T) : "");
        if (T) {
            EXPECT_NEAR(*T, *c.period, 0.01) << c.name;
        }
    }
}

} // namespace
} // namespace sinuet
