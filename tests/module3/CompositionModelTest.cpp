#include "module3/CompositionModel.h"
#include "core/Period.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <numbers>
#include <span>

#include <cfloat>
#include <cmath>
#include <vector>

namespace sinuet::module3 {
namespace {

constexpr float Pi = 3.14159274f;

// A window 19200 units wide and 12000 high, one component of amplitude 200 at
// 0.5 Hz on a speed of 2000 mm/s, components shown.
CompositionValues oneComponent(float temps)
{
    CompositionValues v;
    v.Amplada = 19200;
    v.Alçada = 12000;
    v.Mig = 6000;
    v.Pi = Pi;
    v.A[0] = 200;
    v.Omega[0] = 3.14159274f; // 2π × 0.5
    v.K[0] = 0.00157079636f;  // Omega / 2000
    v.ColorOna = {0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF};
    v.VeureComponents = -1;
    v.NComponents = 1;
    v.Temps = temps;
    v.IncTemps = 0.1f;
    return v;
}

std::vector<DrawOp> opsOf(const Canvas &canvas, DrawOp::Kind kind)
{
    std::vector<DrawOp> out;
    for (const DrawOp &op : canvas.ops())
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

TEST(CompositionModel, SampleStepIsAnEightiethOfTheWidthAndNeverZero)
{
    struct Case {
        float width;
        std::int32_t step;
    };
    for (const Case c : {Case{19200, 240}, Case{12000, 150}, Case{100, 1}, Case{60, 1}, Case{30, 1}, Case{0, 1},
                         Case{57600, 720}, Case{3e6f, 37500}})
        EXPECT_EQ(sampleStep(c.width), c.step) << c.width;
}

TEST(CompositionModel, TheFirstTickOfOneComponent)
{
    RecordingCanvas canvas;
    drawTick(oneComponent(0.1f), false, canvas);
    const auto &ops = canvas.ops();
    ASSERT_GE(ops.size(), 4u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::PSet); // the curve starts on the rest line at the left
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_EQ(ops[1].y1, 6000);
    // The sample at x = 1: 200 sin(0.1π − π/2000) below the rest line, in blue.
    EXPECT_EQ(ops[2].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[2].x1, 0);
    EXPECT_EQ(ops[2].y1, 6000);
    EXPECT_EQ(ops[2].x2, 1);
    EXPECT_NEAR(ops[2].y2, 6061.5, 0.05);
    EXPECT_EQ(ops[2].colour, Colour(0xFF0000));
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(ops[3].x1, 1);
    EXPECT_EQ(ops[3].r, 40);
    EXPECT_EQ(ops[3].colour, Colour(0xFF0000));
    EXPECT_EQ(ops[3].fill, Colour(0xFF0000));
    // Samples 1, 241, …, 18961: eighty, each a segment from the last and a dot.
    const auto circles = opsOf(canvas, DrawOp::Kind::Circle);
    ASSERT_EQ(circles.size(), 80u);
    EXPECT_EQ(circles[1].x1, 241);
    EXPECT_EQ(circles.back().x1, 18961);
    EXPECT_EQ(ops[4].x1, ops[3].x1); // the next segment from the previous dot
    EXPECT_EQ(ops.size(), 2u + 2 * 80);
}

TEST(CompositionModel, TheSumIsDrawnLastInRedWithWhiteDots)
{
    CompositionValues v = oneComponent(0.7f);
    v.NComponents = 2;
    v.A[1] = 200;
    v.Omega[1] = v.Omega[0];
    v.K[1] = v.K[0];
    v.Fi[1] = Pi; // opposite phase: the sum stays on the rest line
    v.VeureSuma = -1;
    RecordingCanvas canvas;
    drawTick(v, false, canvas);
    const auto &ops = canvas.ops();
    // Cls, two component curves, then the sum.
    ASSERT_EQ(ops.size(), 1u + 3 * (1 + 2 * 80));
    const std::size_t sumStart = 1 + 2 * (1 + 2 * 80);
    EXPECT_EQ(ops[sumStart].kind, DrawOp::Kind::PSet);
    for (std::size_t k = sumStart + 1; k < ops.size(); k += 2) {
        EXPECT_EQ(ops[k].kind, DrawOp::Kind::Line);
        EXPECT_EQ(ops[k].colour, Colour(0x0000FF));
        EXPECT_NEAR(ops[k].y2, 6000, 0.01);
        EXPECT_EQ(ops[k + 1].kind, DrawOp::Kind::Circle);
        EXPECT_EQ(ops[k + 1].r, 60);
        EXPECT_EQ(ops[k + 1].colour, Colour(0x0000FF));
        EXPECT_EQ(ops[k + 1].fill, Colour(0xFFFFFF));
    }
    // The second component in its own colour, over the first.
    EXPECT_EQ(ops[1 + (1 + 2 * 80) + 2].colour, Colour(v.ColorOna[1]));
}

TEST(CompositionModel, HiddenCurvesLeaveTheBackgroundAndTheGrid)
{
    CompositionValues v = oneComponent(0.3f);
    v.VeureComponents = 0;
    RecordingCanvas canvas;
    drawTick(v, false, canvas);
    EXPECT_EQ(canvas.ops().size(), 1u);
    drawTick(v, true, canvas);
    const auto lines = opsOf(canvas, DrawOp::Kind::Line);
    // Vertical lines 0, 1000, …, 19000; nine horizontal ones from Mig − 4000.
    ASSERT_EQ(lines.size(), 20u + 9);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(lines[std::size_t(k)].x1, 1000 * k);
        EXPECT_EQ(lines[std::size_t(k)].y2, 12000);
    }
    for (int k = 0; k < 9; ++k) {
        const DrawOp &l = lines[std::size_t(20 + k)];
        EXPECT_EQ(l.y1, 2000 + 1000 * k);
        EXPECT_EQ(l.x1, 0);
        EXPECT_EQ(l.x2, 19200);
        EXPECT_EQ(l.colour, colours::Black);
    }
    EXPECT_EQ(lines[24].y1, 6000); // the fifth on the rest line
}

TEST(CompositionModel, TheCountIsHeldToTheSixComponents)
{
    for (std::int16_t n : {std::int16_t(-3), std::int16_t(0), std::int16_t(7), std::int16_t(32767)}) {
        CompositionValues v = oneComponent(0.3f);
        v.NComponents = n;
        v.VeureSuma = -1;
        RecordingCanvas canvas;
        drawTick(v, false, canvas);
        const std::size_t curves = n <= 0 ? 0 : 6;
        EXPECT_EQ(opsOf(canvas, DrawOp::Kind::PSet).size(), curves + 1) << n; // and the sum
    }
}

TEST(CompositionModel, WideAndNarrowWindowsAreSampledAcrossTheirWidth)
{
    for (float width : {57600.0f, 30.0f}) {
        CompositionValues v = oneComponent(0.3f);
        v.Amplada = width;
        RecordingCanvas canvas;
        drawTick(v, true, canvas);
        const auto circles = opsOf(canvas, DrawOp::Kind::Circle);
        ASSERT_FALSE(circles.empty());
        EXPECT_GT(circles.back().x1, width - double(sampleStep(width))) << width;
        EXPECT_LE(circles.back().x1, width) << width;
    }
}

TEST(CompositionModel, ValuesBeyondTheFloatRangeAreClipped)
{
    CompositionValues v = oneComponent(3.3f);
    v.NComponents = 6;
    v.VeureSuma = -1;
    for (std::size_t i = 0; i < 6; ++i) {
        v.A[i] = i % 2 ? FLT_MAX : -FLT_MAX;
        v.Omega[i] = FLT_MAX;
        v.K[i] = -FLT_MAX;
    }
    RecordingCanvas canvas;
    drawTick(v, true, canvas);
    for (const DrawOp &op : canvas.ops()) {
        if (op.clipped)
            continue;
        for (double c : {op.x1, op.y1, op.x2, op.y2, op.r})
            EXPECT_TRUE(std::isfinite(c) && std::fabs(c) <= Canvas::coordinateLimit);
    }
}

} // namespace
// What the start routine stores for each component: a wave of the typed
// amplitude, period 1/f and wavelength v/f; frequencies whose wavelength would be
// shorter than v/670 are refused, and v/700 offered instead (which is accepted).
TEST(CompositionStart, ComponentsRepeatEveryPeriodAndWavelength)
{
    CompositionValues v;
    v.Pi = Pi;
    struct Case {
        double amplitude, frequency, speed, phase;
    };
    const Case cases[] = {{200, 0.5, 2000, 0}, {2000, 1.5, 500, 3.141592}, {-30, 0.1, 300, -1}};
    for (int i = 0; i < 3; ++i) {
        const Case &c = cases[i];
        setComponent(v, i, c.amplitude, c.frequency, c.speed, c.phase);
        const auto k = std::size_t(i);
        EXPECT_EQ(v.A[k], float(c.amplitude));
        EXPECT_EQ(v.Fi[k], float(c.phase));
        EXPECT_NEAR(double(v.Omega[k]) / c.frequency, 2 * M_PI, 1e-5);
        EXPECT_NEAR(double(v.K[k]) * c.speed / c.frequency, 2 * M_PI, 1e-4);
    }
    // Typed values beyond the float range are held at its edge.
    setComponent(v, 3, 1e300, 1, 1, -1e300);
    EXPECT_EQ(v.A[3], FLT_MAX);
    EXPECT_EQ(v.Fi[3], -FLT_MAX);

    for (const double speed : {2000.0, 670.0, 35.0}) {
        EXPECT_FALSE(wavelengthTooShort(speed, speed / 670));
        EXPECT_TRUE(wavelengthTooShort(speed, speed / 660));
        EXPECT_FALSE(wavelengthTooShort(speed, clearFrequency(speed)));
    }

    // Standing waves: the second component, and only it, turns round.
    const float K0 = v.K[0], K1 = v.K[1];
    reverseSecond(v);
    EXPECT_EQ(v.K[0], K0);
    EXPECT_EQ(v.K[1], -K1);
}

// A probe reads the sum at its place as the sum's curve is drawn there, upward from
// the axis: minus the sum of the components' sines. Two close frequencies beat.
TEST(CompositionModel, AProbeReadsTheSumAsDrawn)
{
    CompositionValues v = oneComponent(2.3f);
    v.NComponents = 3;
    for (std::size_t i = 1; i < 3; ++i) {
        v.A[i] = 150.0f * float(i);
        v.Omega[i] = v.Omega[0] * (1.0f + 0.3f * float(i));
        v.K[i] = v.Omega[i] / 2000.0f;
        v.Fi[i] = 0.7f * float(i);
    }
    v.A[3] = 900; // beyond the count: not shown, not read
    v.Omega[3] = 1;
    v.VeureSuma = -1;
    v.VeureComponents = 0;
    RecordingCanvas canvas;
    drawTick(v, false, canvas);
    for (const DrawOp &op : opsOf(canvas, DrawOp::Kind::Circle)) {
        EXPECT_EQ(probeValue(v, op.x1), double(v.Mig) - op.y1) << op.x1;
        double sum = 0;
        for (std::size_t i = 0; i < 3; ++i)
            sum += double(v.A[i])
                * std::sin(double(v.Omega[i]) * double(v.Temps) - double(v.K[i]) * op.x1 + double(v.Fi[i]));
        EXPECT_NEAR(probeValue(v, op.x1), -sum, 0.01) << op.x1;
    }
    EXPECT_TRUE(std::isnan(probeValue(v, HUGE_VAL)));
    // Beyond the curve, its nearest end, as in the other modules.
    const auto circles = opsOf(canvas, DrawOp::Kind::Circle);
    EXPECT_EQ(probeValue(v, -5000), double(v.Mig) - circles.front().y1);
    EXPECT_EQ(probeValue(v, 1e12), double(v.Mig) - circles.back().y1);

    // Beats: 1 Hz and 1.2 Hz swell to twice the amplitude and fade to nothing
    // every 5 s (nearly: the swing over a whole carrier cycle never quite does).
    CompositionValues b = oneComponent(0);
    b.NComponents = 2;
    b.Omega[0] = float(2 * std::numbers::pi * 1.0);
    b.Omega[1] = float(2 * std::numbers::pi * 1.2);
    b.A[1] = b.A[0];
    b.K[0] = b.Omega[0] / 2000.0f;
    b.K[1] = b.Omega[1] / 2000.0f;
    double loudest = 0;
    double quietest = HUGE_VAL;
    for (int k = 0; k <= 500; ++k) {
        b.Temps = float(0.01 * k);
        // The largest swing within each tenth of a second's carrier cycle.
        double swing = 0;
        for (int j = 0; j < 100; ++j) {
            b.Temps = float(0.01 * k + 0.0091 * j);
            swing = std::max(swing, std::fabs(probeValue(b, 4000)));
        }
        loudest = std::max(loudest, swing);
        quietest = std::min(quietest, swing);
    }
    EXPECT_NEAR(loudest, 400, 5);
    EXPECT_LT(quietest, loudest / 3);

    // What a probe reads of them repeats every 1 / (1.2 - 1) = 5 s, the sum's own
    // period, over every ten seconds the chart holds (not the carrier's, about
    // 0.9 s); the swing it reads, taken over each carrier cycle, rises and falls
    // with it.
    std::vector<Sample> read;
    for (int k = 0; k <= 2000; ++k) {
        b.Temps = float(0.01 * k);
        read.push_back({0.01 * k, probeValue(b, 4000)});
    }
    for (std::size_t from = 0; from + 1000 <= read.size(); from += 100) {
        const auto T = measuredPeriod(std::span(read).subspan(from, 1000));
        ASSERT_TRUE(T.has_value());
        EXPECT_NEAR(*T, 5.0, 0.02) << from;
    }
    std::vector<Sample> envelope;
    double mean = 0;
    for (std::size_t k = 50; k + 50 < read.size(); k += 5) {
        double swing = 0;
        for (std::size_t j = k - 45; j <= k + 45; ++j)
            swing = std::max(swing, std::fabs(read[j].y));
        envelope.push_back({read[k].t, swing});
        mean += swing;
    }
    mean /= double(envelope.size());
    for (Sample &e : envelope)
        e.y -= mean;
    ASSERT_TRUE(measuredPeriod(envelope).has_value());
    EXPECT_NEAR(*measuredPeriod(envelope), 5.0, 0.25);
}

} // namespace sinuet::module3

namespace sinuet::module3 {
namespace {

// Finely drawn, each curve passes through a point every `fine` between its
// samples, every point on the curve as the probe reads it; the samples, their
// circles and everything else are the picture as designed.
TEST(CompositionModel, AFineTraceAddsPointsOnTheCurveBetweenTheSamples)
{
    CompositionValues v = oneComponent(1.3f);
    v.NComponents = 2;
    v.A[1] = 300;
    v.Omega[1] = v.Omega[0] * 1.2f;
    v.K[1] = v.Omega[1] / 2000.0f;
    v.VeureSuma = -1;
    for (double fine : {7.5, 33.0, 239.0}) {
        RecordingCanvas designed, finer;
        drawTick(v, true, designed);
        drawTick(v, true, finer, fine);
        const auto circles = opsOf(designed, DrawOp::Kind::Circle);
        const auto fineCircles = opsOf(finer, DrawOp::Kind::Circle);
        ASSERT_EQ(circles.size(), fineCircles.size());
        for (std::size_t k = 0; k < circles.size(); ++k) {
            EXPECT_EQ(circles[k].x1, fineCircles[k].x1);
            EXPECT_EQ(circles[k].y1, fineCircles[k].y1);
        }
        const auto lines = opsOf(finer, DrawOp::Kind::Line);
        std::size_t sumLines = 0;
        for (const DrawOp &op : lines) {
            if (op.colour != sumColour)
                continue;
            ++sumLines;
            if (op.x1 == 0)
                continue; // from the axis to the first sample, as designed
            EXPECT_LE(op.x2 - op.x1, fine + 1e-3) << fine;
            EXPECT_GT(op.x2, op.x1);
            EXPECT_EQ(double(v.Mig) - op.y2, probeValue(v, op.x2)) << op.x2;
        }
        const double span = double(circles.back().x1) - 1;
        EXPECT_GE(double(sumLines), span / fine) << fine;
    }
    // Off (or a step that is no number), the picture as designed, call for call.
    RecordingCanvas designed, off;
    drawTick(v, false, designed);
    drawTick(v, false, off, std::nan(""));
    EXPECT_EQ(designed.ops().size(), off.ops().size());
}

} // namespace
} // namespace sinuet::module3
