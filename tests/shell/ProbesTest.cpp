#include "shell/Probes.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

TEST(Probes, AtMostThreeAtFinitePlacesEachInItsOwnColour)
{
    ProbeSet probes(nullptr);
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_FALSE(probes.add(bad));
    EXPECT_TRUE(probes.add(1));
    EXPECT_TRUE(probes.add(-1e6)); // beyond the picture: read at its end by the window
    EXPECT_TRUE(probes.add(3));
    EXPECT_FALSE(probes.add(4));
    ASSERT_EQ(probes.probes().size(), 3u);
    EXPECT_NE(probes.probes()[0].colour, probes.probes()[1].colour);
    EXPECT_NE(probes.probes()[1].colour, probes.probes()[2].colour);
    probes.clear();
    EXPECT_TRUE(probes.empty());
}

TEST(Probes, KeepTheLastTenSecondsAndATimeThatStallsInPlace)
{
    ProbeSet probes(nullptr);
    probes.add(0);
    auto wave = [](double t) { return [t](double) { return std::sin(2 * std::numbers::pi * t / 1.6); }; };
    for (int k = 1; k <= 150; ++k)
        probes.sample(0.1 * k, true, wave(0.1 * k));
    const auto &r = probes.probes()[0].readings;
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r.front().sample.t, 5.0, 1e-9);
    EXPECT_NEAR(r.back().sample.t, 15.0, 1e-9);
    ASSERT_TRUE(probes.period(0).has_value());
    EXPECT_NEAR(*probes.period(0), 1.6, 0.05);
    EXPECT_FALSE(probes.period(1).has_value());

    // A time that no longer moves on reads again in place.
    const std::size_t before = r.size();
    for (int k = 0; k < 1000; ++k)
        probes.sample(15.0, true, wave(15.0));
    EXPECT_EQ(probes.probes()[0].readings.size(), before);

    probes.clearReadings();
    EXPECT_TRUE(probes.probes()[0].readings.empty());
    EXPECT_FALSE(probes.period(0).has_value());
}

} // namespace
} // namespace sinuet
