#include "module4/MediaModel.h"

#include "core/Period.h"
#include "core/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace sinuet::module4 {
namespace {

constexpr float Pi = 3.14159274f;

// The default start in a window of the given width: speeds 800, 1600 and 800 mm/s,
// amplitude 500, frequency 0.5 Hz.
MediaValues defaults(float width, float temps)
{
    MediaValues v;
    v.Amplada = width;
    v.Alçada = 12000;
    v.Mig = 6000;
    v.Pi = Pi;
    v.Temps = temps;
    v.IncTemps = 0.1f;
    v.Vel1 = 800;
    v.Vel2 = 1600;
    v.Vel3 = 800;
    v.A = 500;
    v.Omega = Pi;
    v.K1 = float(double(Pi) / 800);
    v.K2 = float(double(Pi) / 1600);
    v.K3 = float(double(Pi) / 800);
    return v;
}

// The three modes: neither reflection nor absorption, 30 % and 60 % reflected,
// absorption.
std::array<MediaOptions, 3> everyMode()
{
    MediaOptions reflect;
    reflect.mode = MediaMode::ReflectionTransmission;
    reflect.R1 = 0.3f;
    reflect.R2 = 0.6f;
    MediaOptions absorb;
    absorb.mode = MediaMode::Absorption;
    return {MediaOptions{}, reflect, absorb};
}

// With an absorption coefficient of 0.5 per metre.
MediaValues absorbing(MediaValues v)
{
    v.Alfa = absorptionPerUnit(0.5);
    return v;
}

struct Point {
    double x, y;
    Colour outline;
};

std::vector<Point> points(const Canvas &canvas)
{
    std::vector<Point> out;
    for (const DrawOp &op : canvas.ops())
        if (op.kind == DrawOp::Kind::Circle)
            out.push_back({op.x1, op.y1, op.colour});
    return out;
}

TEST(MediaModel, TwentyOnePointsInEachMediumOneChainFromTheLeftEdge)
{
    RecordingCanvas canvas;
    drawTick(defaults(15360, 0.1f), {}, canvas);
    EXPECT_EQ(pointStep(15360), 256);
    const auto ps = points(canvas);
    ASSERT_EQ(ps.size(), 63u);
    for (std::size_t k = 0; k < 21; ++k) {
        EXPECT_EQ(ps[k].x, 200 + 256.0 * double(k));
        EXPECT_EQ(ps[21 + k].x, 200 + 5120 + 256.0 * double(k));
        EXPECT_EQ(ps[42 + k].x, 200 + 10240 + 256.0 * double(k));
        EXPECT_EQ(ps[k].outline, colours::Black);
        EXPECT_EQ(ps[21 + k].outline, Colour(0x00FFFF));
        EXPECT_EQ(ps[42 + k].outline, Colour(0x00FF00));
    }
    const auto &ops = canvas.ops();
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::PSet);
    EXPECT_EQ(ops[1].x1, 0);
    EXPECT_EQ(ops[1].y1, 6000);
    EXPECT_EQ(ops[2].kind, DrawOp::Kind::Line); // from the left edge to the first point
    EXPECT_EQ(ops[2].x1, 0);
    EXPECT_EQ(ops[2].x2, 200);
    EXPECT_EQ(ops[2].colour, colours::Black);
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(ops[3].r, 60);
    // Each displacement as the model gives it, upward for a positive sine.
    for (std::size_t k = 0; k < 21; ++k) {
        const double i = 256.0 * double(k);
        const float p = float(double(Pi) * 0.1 - double(float(double(Pi) / 800)) * i);
        EXPECT_NEAR(ps[k].y, 6000 - std::sin(double(p)) * 500, 1e-3) << k;
    }
}

TEST(MediaModel, TheChainIsContinuousAtBothChangesWithoutReflection)
{
    for (float t : {0.1f, 1.7f, 4.2f, 33.3f}) {
        RecordingCanvas canvas;
        drawTick(defaults(15360, t), {}, canvas);
        const auto ps = points(canvas);
        ASSERT_EQ(ps.size(), 63u);
        // Both media draw a point at each change: they coincide.
        EXPECT_NEAR(ps[20].y, ps[21].y, 0.05) << t;
        EXPECT_NEAR(ps[41].y, ps[42].y, 0.05) << t;
    }
}

TEST(MediaModel, FullReflectionAtTheFirstChange)
{
    // At 6.9 s the standing pattern is at its fullest: 2 A at the change itself.
    MediaValues v = defaults(15360, 6.9f);
    RecordingCanvas canvas;
    drawTick(v, {1.0f, 0.0f, MediaMode::ReflectionTransmission, false}, canvas);
    const auto ps = points(canvas);
    double largest = 0;
    for (std::size_t k = 0; k < 21; ++k)
        largest = std::max(largest, std::fabs(ps[k].y - 6000));
    EXPECT_NEAR(largest, 1000, 1.0);
    EXPECT_NEAR(std::fabs(ps[20].y - 6000), 1000, 1.0);
    for (std::size_t k = 21; k < 63; ++k)
        EXPECT_NEAR(ps[k].y, 6000, 1e-3) << k; // nothing transmitted, nothing reflected back
}

TEST(MediaModel, AReflectionIsTurnedOverOnlyOnASlowerMedium)
{
    // At the left end, with everything reflected, the displacement is
    // sin p + sin(q) where q carries 3.1416 only when the next medium is slower.
    for (float vel2 : {1600.0f, 800.0f, 400.0f}) {
        MediaValues v = defaults(15360, 1.3f);
        v.Vel2 = vel2;
        v.K2 = float(double(Pi) / vel2);
        RecordingCanvas canvas;
        drawTick(v, {1.0f, 0.0f, MediaMode::ReflectionTransmission, false}, canvas);
        const Phases ph = phasesOf(v);
        const float p = float(double(Pi) * 1.3);
        const float q = float(double(Pi) * 1.3 + double(ph.DesfaseR1) + (vel2 < 800 ? 3.1416 : 0.0));
        EXPECT_NEAR(points(canvas)[0].y, 6000 - (std::sin(double(p)) + std::sin(double(q))) * 500, 1e-3) << vel2;
    }
}

TEST(MediaModel, PartialReflectionsAndTheThirdMedium)
{
    MediaValues v = defaults(15360, 3.0f);
    const MediaOptions o{0.3f, 0.4f, MediaMode::ReflectionTransmission, false};
    RecordingCanvas canvas;
    drawTick(v, o, canvas);
    const auto ps = points(canvas);
    const Phases ph = phasesOf(v);
    const double wt = double(Pi) * 3.0;
    for (std::size_t k = 0; k < 21; ++k) {
        const double i2 = 5120 + 256.0 * double(k);
        const float p = float(wt - double(v.K2) * i2 + double(ph.Desfase2));
        const float q = float(wt + double(v.K2) * i2 + double(ph.DesfaseR2) + 3.1416); // 800 < 1600: turned over
        EXPECT_NEAR(ps[21 + k].y, 6000 - (0.7 * std::sin(double(p)) + 0.4 * std::sin(double(q))) * 500, 1e-2);
        const double i3 = 10240 + 256.0 * double(k);
        const float p3 = float(wt - double(v.K3) * i3 + double(ph.Desfase3));
        EXPECT_NEAR(ps[42 + k].y, 6000 - 0.7 * 500 * 0.6 * std::sin(double(p3)), 1e-2);
    }
}

TEST(MediaModel, AbsorptionDampsTheWaveAcrossTheRightTwoThirds)
{
    // Width 15000: a step of 250, and a point 1000 units after the change.
    struct Case {
        float alfa;
        double factor; // of the amplitude, 1000 units in
    };
    for (const Case c : {Case{0.001f, std::exp(-1.0)}, Case{0.0f, 1.0}, Case{-0.001f, std::exp(1.0)}}) {
        MediaValues v = defaults(15000, 2.2f);
        v.Alfa = c.alfa;
        RecordingCanvas canvas;
        drawTick(v, {0.0f, 0.0f, MediaMode::Absorption, false}, canvas);
        const auto ps = points(canvas);
        ASSERT_EQ(ps.size(), 21u + 41); // medium 1, then one medium to the right edge
        const Phases ph = phasesOf(v);
        const float p = float(double(Pi) * 2.2 - double(v.K2) * 6000 + double(ph.Desfase2));
        EXPECT_EQ(ps[21 + 4].x, 6200);
        EXPECT_NEAR(ps[21 + 4].y, 6000 - 500 * c.factor * std::sin(double(p)), 1e-2) << c.alfa;
        for (std::size_t k = 21; k < ps.size(); ++k)
            EXPECT_EQ(ps[k].outline, Colour(0x00FFFF));
    }
}

TEST(MediaModel, TheGridLiesUnderTheWave)
{
    RecordingCanvas canvas;
    drawTick(defaults(15360, 0.1f), {0, 0, MediaMode::Plain, true}, canvas);
    std::vector<DrawOp> lines;
    for (const DrawOp &op : canvas.ops()) {
        if (op.kind == DrawOp::Kind::PSet)
            break;
        if (op.kind == DrawOp::Kind::Line)
            lines.push_back(op);
    }
    ASSERT_EQ(lines.size(), 16u + 7);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(lines[std::size_t(k)].x1, 1000 * k);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(lines[std::size_t(16 + k)].y1, 3000 + 1000 * k);
        EXPECT_EQ(lines[std::size_t(16 + k)].x2, 15360);
    }
}

TEST(MediaModel, WideWindowsAndRunawayGrowthStayDrawable)
{
    MediaValues wide = defaults(57600, 0.5f);
    RecordingCanvas canvas;
    drawTick(wide, {}, canvas);
    EXPECT_EQ(points(canvas).back().x, 57600 + 200);

    MediaValues growing = defaults(15360, 0.5f);
    for (float alfa : {-1.0f, -FLT_MAX}) {
        growing.Alfa = alfa;
        drawTick(growing, {0, 0, MediaMode::Absorption, false}, canvas);
        EXPECT_EQ(points(canvas).back().x, 15360 + 200); // the chain goes on to the right edge
        for (const DrawOp &op : canvas.ops()) {
            if (op.clipped)
                continue;
            for (double c : {op.x1, op.y1, op.x2, op.y2})
                EXPECT_TRUE(std::isfinite(c) && std::fabs(c) <= Canvas::coordinateLimit) << alfa;
        }
    }
}

} // namespace
// What the start routine stores: the wave keeps its frequency in every medium and
// its wavelength is v / f there; the lowest speed is a thousand times the frequency.
TEST(MediaStart, OneFrequencyAndAWavelengthPerMedium)
{
    for (const double f : {0.5, 0.1, 2.0}) {
        const float Omega = angularFrequency(Pi, f);
        EXPECT_NEAR(double(frequencyOf(Pi, Omega)), f, 1e-6 * f);
        for (const float speed : {800.0f, 1600.0f, 35.5f, -400.0f}) {
            const float lambda = wavelengthOf(Pi, waveNumber(Omega, speed));
            EXPECT_NEAR(double(lambda), double(speed) / f, 1e-5 * std::fabs(double(speed) / f)) << f << " " << speed;
        }
    }
    EXPECT_EQ(absorptionPerUnit(0.5), 0.0005f);

    struct Case {
        double frequency;
        int lowest;
    };
    for (const Case c : {Case{0.5, 500}, Case{0.0015, 1}, Case{0, 0}, Case{-0.0005, -1}, Case{32.7675, 32767}})
        EXPECT_EQ(minimumSpeed(c.frequency), c.lowest) << c.frequency;
}

TEST(MediaStart, ValuesThatCannotBeStoredStopTheStart)
{
    const auto kindOf = [](auto f) {
        try {
            f();
        } catch (const RuntimeError &e) {
            return int(e.kind());
        }
        return -1;
    };
    constexpr int overflow = int(RuntimeError::Kind::Overflow);
    constexpr int byZero = int(RuntimeError::Kind::DivisionByZero);
    EXPECT_EQ(kindOf([] { minimumSpeed(33); }), overflow);
    EXPECT_EQ(kindOf([] { minimumSpeed(-1e308); }), overflow);
    EXPECT_EQ(kindOf([] { angularFrequency(Pi, 1e38); }), overflow);
    EXPECT_EQ(kindOf([] { waveNumber(Pi, 0); }), byZero);
    EXPECT_EQ(kindOf([] { waveNumber(1e30f, 1e-30f); }), overflow);
    EXPECT_EQ(kindOf([] { wavelengthOf(Pi, 0); }), byZero);
}

// A probe reads, at each point the chain draws, what the tick draws there, in
// every mode; beyond the chain's ends it reads the end.
TEST(MediaModel, AProbeReadsTheWaveAsDrawn)
{
    const MediaValues v = absorbing(defaults(15360, 3.7f));
    for (const MediaOptions &o : everyMode()) {
        RecordingCanvas canvas;
        drawTick(v, o, canvas);
        // At a change of medium the chain draws a point of each medium at the same
        // place: the probe reads one of them.
        const auto ps = points(canvas);
        for (const Point &p : ps) {
            const double read = probeValue(v, o, p.x);
            const bool drawnThere = std::any_of(ps.begin(), ps.end(), [&](const Point &q) {
                return q.x == p.x && std::fabs(read - (double(v.Mig) - q.y)) <= 1e-3;
            });
            EXPECT_TRUE(drawnThere) << p.x;
        }
        EXPECT_EQ(probeValue(v, o, -1e9), probeValue(v, o, xOffset));
        EXPECT_EQ(probeValue(v, o, 1e9), probeValue(v, o, xOffset + double(v.Amplada)));
        EXPECT_TRUE(std::isnan(probeValue(v, o, std::nan(""))));
    }
}

// The frequency is the same in every medium: sampled once a tick, the first and
// third media give the source's period, 2π / ω.
TEST(MediaModel, ProbesInTheFirstAndThirdMediaGiveOnePeriod)
{
    MediaValues v = defaults(15360, 0);
    const double period = 2 * double(Pi) / double(v.Omega);
    for (double x : {double(v.Amplada) / 6, 5 * double(v.Amplada) / 6}) {
        std::vector<Sample> samples;
        for (int k = 1; k <= 80; ++k) {
            v.Temps = float(0.1 * k);
            samples.push_back({double(v.Temps), probeValue(v, {}, x)});
        }
        const auto T = measuredPeriod(samples);
        ASSERT_TRUE(T.has_value()) << x;
        EXPECT_NEAR(*T, period, 0.05 * period) << x;
    }
}

} // namespace sinuet::module4

namespace sinuet::module4 {
namespace {

// Finely drawn, the chain's line passes through a point every `fine` between its
// particles, on the wave of the medium the particle before belongs to: the wave as
// a probe reads it everywhere but at the changes of medium, where the next
// medium's particle starts it. The particles stay as designed.
TEST(MediaModel, AFineTraceFollowsEachMediumUpToItsChange)
{
    const MediaValues v = absorbing(defaults(15360, 3.7f));
    const double fine = 11;
    for (const MediaOptions &o : everyMode()) {
        RecordingCanvas designed, finer;
        drawTick(v, o, designed);
        drawTick(v, o, finer, fine);
        const auto ps = points(designed);
        const auto fps = points(finer);
        ASSERT_EQ(ps.size(), fps.size());
        for (std::size_t k = 0; k < ps.size(); ++k) {
            EXPECT_EQ(ps[k].x, fps[k].x);
            EXPECT_EQ(ps[k].y, fps[k].y);
        }
        std::size_t between = 0;
        for (const DrawOp &op : finer.ops()) {
            if (op.kind != DrawOp::Kind::Line || op.x1 == 0)
                continue;
            const bool atParticle = std::any_of(ps.begin(), ps.end(), [&](const Point &p) { return p.x == op.x2; });
            EXPECT_LE(op.x2 - op.x1, fine + 1e-9);
            if (atParticle)
                continue;
            ++between;
            EXPECT_NEAR(double(v.Mig) - op.y2, probeValue(v, o, op.x2), 1e-3) << op.x2;
        }
        EXPECT_GE(double(between), 15360 / fine - double(ps.size()) - 3);
    }
}

} // namespace
} // namespace sinuet::module4
