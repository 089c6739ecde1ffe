#include "module2/StringModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace sinuet::module2 {
namespace {

constexpr float Pi = 3.14159274f;

struct Particle {
    double x, y, r;
};

// A string in a window 15360 twips wide, every component at rest unless a test
// gives it an amplitude: angular frequency 5, wavelength 1000, phase 0.
class StringTick : public ::testing::Test {
protected:
    StringTick()
    {
        v.Amplada = 15360;
        v.Pi = Pi;
        for (double &a : amplitudes)
            a = 0;
    }

    // One tick at the given time: the frame's preparation (parameters read, pen at
    // O), then the drawing (finely with a `fine` step). Returns the particles in drawing order.
    std::vector<Particle> tick(float temps, const Stations &stations = {}, double fine = 0)
    {
        for (int i = 0; i < 3; ++i)
            setComponent(v, i, amplitudes[i], omegas[i], lambdas[i], phases[i]);
        resetPen(v);
        v.Temps = temps;
        drawTick(v, stations, canvas, fine);
        std::vector<Particle> out;
        for (const DrawOp &op : canvas.ops())
            if (op.kind == DrawOp::Kind::Circle)
                out.push_back({op.x1, op.y1, op.r});
        return out;
    }
    std::vector<DrawOp> lines() const
    {
        std::vector<DrawOp> out;
        for (const DrawOp &op : canvas.ops())
            if (op.kind == DrawOp::Kind::Line)
                out.push_back(op);
        return out;
    }
    static Stations at(Station first, Station second = {}) { return {first, second}; }

    StringValues v;
    double amplitudes[3];
    double omegas[3] = {5, 5, 5};
    double lambdas[3] = {1000, 1000, 1000};
    double phases[3] = {0, 0, 0};
    RecordingCanvas canvas;
};

double restX(int x, double W = 15360)
{
    return 2.0 * x * x / W;
}
double restY(int x, double W = 15360)
{
    return double(x) * x / W;
}
// The depth of particle k for W = 15360: by 192 from 5120, 7680 and 10240.
int depth(std::size_t k)
{
    const int stretch = k < 14 ? 0 : k < 28 ? 1 : 2;
    const int starts[3] = {5120, 7680, 10240};
    return starts[stretch] + 192 * (int(k) - 14 * stretch);
}

TEST(StringGeometry, ThirtyFiveParticlesForEveryWidth)
{
    for (std::int32_t W : {4000, 9000, 12000, 15360, 15795, 28800, 32766, 57600}) {
        const auto parts = stretches(W);
        const std::int32_t step = depthStep(W);
        int counts[3] = {};
        for (int s = 0; s < 3; ++s)
            for (std::int64_t x = parts[s].start; x <= parts[s].end; x += step)
                ++counts[s];
        EXPECT_EQ(counts[0], 14) << W;
        EXPECT_EQ(counts[1], 14) << W;
        EXPECT_EQ(counts[2], 7) << W;
        EXPECT_EQ(parts[0].end, parts[1].start) << W; // shared bounds
        EXPECT_EQ(parts[1].end, parts[2].start) << W;
    }
    EXPECT_EQ(depthStep(15360), 192);
    const auto parts = stretches(15360);
    EXPECT_EQ(parts[0].start, 5120);
    EXPECT_EQ(parts[1].start, 7680);
    EXPECT_EQ(parts[2].start, 10240);
    EXPECT_EQ(parts[2].end, 11520);
    EXPECT_EQ(depthStep(30), 1); // never a step of 0
}

TEST_F(StringTick, FirstTickWithTheYComponentAlone)
{
    amplitudes[2] = 300;
    const auto ps = tick(0.1f);
    ASSERT_EQ(ps.size(), 35u);
    EXPECT_NEAR(ps[0].x, 3413.3, 0.05);
    EXPECT_NEAR(ps[0].y, 1900.3, 0.05);
    EXPECT_NEAR(ps[0].r, 33.33, 0.01);
    EXPECT_NEAR(ps[14].x, 7680, 0.05); // the first of stretch 2
    EXPECT_NEAR(ps[14].y, 3597.8, 0.05);
    EXPECT_NEAR(ps[14].r, 50, 1e-4);

    // The axes first, in order, then circle and segment for each particle.
    const auto &ops = canvas.ops();
    ASSERT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    const double axes[3][4] = {{3414, 1707, 17280, 8640}, {0, 1707, 7680, 1707}, {3414, 0, 3414, 3840}};
    for (int k = 0; k < 3; ++k) {
        const DrawOp &op = ops[std::size_t(k + 1)];
        EXPECT_EQ(op.kind, DrawOp::Kind::Line);
        EXPECT_EQ(op.x1, axes[k][0]) << k;
        EXPECT_EQ(op.y1, axes[k][1]) << k;
        EXPECT_EQ(op.x2, axes[k][2]) << k;
        EXPECT_EQ(op.y2, axes[k][3]) << k;
    }
    EXPECT_EQ(ops[4].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(ops[4].fill, Colour(0)); // the window gives the fill colour, not the model
    EXPECT_EQ(ops[5].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[5].x1, 3414); // the first segment starts at O
    EXPECT_EQ(ops[5].y1, 1707);
    EXPECT_EQ(ops[5].x2, ops[4].x1);
    EXPECT_EQ(ops[7].x1, ops[4].x1); // the next from the particle before
    // Three axes, 35 particles and their segments, the closing segment.
    EXPECT_EQ(ops.size(), 1u + 3 + 2 * 35 + 1);
}

TEST_F(StringTick, AtRestTheStringLiesOnTheAxisAndTheLastSegmentClosesAtE)
{
    const auto ps = tick(0.7f);
    ASSERT_EQ(ps.size(), 35u);
    for (std::size_t k = 0; k < 14; ++k) {
        EXPECT_NEAR(ps[k].x, restX(depth(k)), 1e-3) << k;
        EXPECT_NEAR(ps[k].y, restY(depth(k)), 1e-3) << k;
    }
    const DrawOp last = canvas.ops().back();
    EXPECT_EQ(last.x1, 17280);
    EXPECT_EQ(last.y1, 8640);
    EXPECT_NEAR(last.x2, restX(10240 + 6 * 192), 1e-2); // just short of E
    EXPECT_NEAR(last.y2, restY(10240 + 6 * 192), 1e-2);
    EXPECT_EQ(last.x2, ps.back().x);
}

// Whether each stretch of the string moves, for a component and the stations.
struct PolariserCase {
    const char *name;
    int component;
    Station first, second;
    bool moves[3];
};

TEST_F(StringTick, StationsStopWhatTheirPolarisersStop)
{
    const Station none{};
    const Station vertical{Polariser::Vertical, 0};
    const Station horizontal{Polariser::Horizontal, 0};
    const Station inclined0{Polariser::Inclined, 0};
    const Station inclined90{Polariser::Inclined, 90};
    const PolariserCase cases[] = {
        {"x through vertical", 1, vertical, none, {true, false, false}},
        {"x through horizontal", 1, horizontal, none, {true, true, true}},
        {"y through vertical then horizontal", 2, vertical, horizontal, {true, true, false}},
        {"longitudinal through vertical then horizontal", 0, vertical, horizontal, {true, true, true}},
        {"longitudinal through inclined", 0, Station{Polariser::Inclined, 33}, inclined90, {true, true, true}},
        {"y through inclined 0", 2, inclined0, none, {true, false, false}},
        {"x through inclined 0", 1, inclined0, none, {true, true, true}},
        {"y through inclined 90", 2, none, inclined90, {true, true, true}},
    };
    for (const PolariserCase &c : cases) {
        for (double &a : amplitudes)
            a = 0;
        amplitudes[c.component] = 300;
        const auto ps = tick(2.3f, at(c.first, c.second));
        ASSERT_EQ(ps.size(), 35u) << c.name;
        const std::size_t from[3] = {0, 14, 28}, to[3] = {14, 28, 35};
        for (int s = 0; s < 3; ++s) {
            double largest = 0;
            for (std::size_t k = from[s]; k < to[s]; ++k)
                largest =
                    std::max({largest, std::fabs(ps[k].x - restX(depth(k))), std::fabs(ps[k].y - restY(depth(k)))});
            if (c.moves[s])
                EXPECT_GT(largest, 10.0) << c.name << ", stretch " << s + 1;
            else
                EXPECT_LT(largest, 0.05) << c.name << ", stretch " << s + 1;
        }
    }
}

TEST_F(StringTick, AnInclinedPolariserProjectsTheTransverseAmplitudes)
{
    struct Case {
        double angle, a1, a2; // before
        double after1, after2;
    };
    const Case cases[] = {
        {45, 300, 0, 150, 150},   {30, 300, 300, 354.9, 204.9}, // linear at 45°: both components in phase
        {45, 300, 300, 300, 300}, {90, 300, 0, 0, 0},           {0, 0, 300, 0, 0},
    };
    for (const Case &c : cases) {
        amplitudes[0] = 0;
        amplitudes[1] = c.a1;
        amplitudes[2] = c.a2;
        tick(1.0f, at(Station{Polariser::Inclined, c.angle}));
        EXPECT_NEAR(v.A[1], c.after1, 0.05) << c.angle;
        EXPECT_NEAR(v.A[2], c.after2, 0.05) << c.angle;
        EXPECT_EQ(v.A[0], 0.0f);
    }
}

// Beyond a polariser the string swings along its direction u alone, whatever the
// phases of what came in: each particle's transverse displacement (its offset from
// rest, without the perspective's growth with depth) is its projection on u.
TEST_F(StringTick, BeyondAPolariserTheWaveIsLinearAlongIt)
{
    struct Case {
        const char *name;
        double a1, a2, phase1, phase2;
        Station first, second;
        double along[2];     // the direction beyond each station, degrees (NAN: none)
        double amplitude[2]; // the amplitude along it beyond each station, mm
    };
    const Station none{};
    const Station vertical{Polariser::Vertical, 0};
    const Case cases[] = {
        {"circular R through 30°", 300, 300, 0, Pi / 2, Station{Polariser::Inclined, 30}, none, {30, 30}, {300, 300}},
        {"circular R through 45°", 300, 300, 0, Pi / 2, Station{Polariser::Inclined, 45}, none, {45, 45}, {300, 300}},
        {"circular L through 120°",
         300,
         300,
         Pi / 2,
         0,
         none,
         Station{Polariser::Inclined, 120},
         {NAN, 120},
         {NAN, 300}},
        // A Y wave after a circular kind was chosen: its x phase stays in the box.
        {"Y through 45°", 0, 300, 1.3, Pi / 2, Station{Polariser::Inclined, 45}, none, {45, 45}, {212.13, 212.13}},
        {"elliptical through 60°", 300, 100, 0.4, 2.0, Station{Polariser::Inclined, 60}, none, {60, 60}, {NAN, NAN}},
        {"circular R, vertical, then 45°",
         300,
         300,
         0,
         Pi / 2,
         vertical,
         Station{Polariser::Inclined, 45},
         {90, 45},
         {300, 212.13}},
        {"crossed",
         300,
         300,
         0,
         Pi / 2,
         Station{Polariser::Inclined, 30},
         Station{Polariser::Inclined, 120},
         {30, NAN},
         {300, 0}},
    };
    // A quarter of a period apart (ω = 5): the two readings of a particle are the
    // sine and cosine of its swing.
    const float t0 = 1.1f, t1 = t0 + float(Pi / 10);
    for (const Case &c : cases) {
        amplitudes[0] = 0;
        amplitudes[1] = c.a1;
        amplitudes[2] = c.a2;
        phases[1] = c.phase1;
        phases[2] = c.phase2;
        const auto first = tick(t0, at(c.first, c.second));
        const auto second = tick(t1, at(c.first, c.second));
        const std::size_t from[2] = {14, 28}, to[2] = {28, 35};
        for (int s = 0; s < 2; ++s) {
            for (std::size_t k = from[s]; k < to[s]; ++k) {
                const double factor = depth(k) / 15360.0 * 2;
                const double dx0 = (first[k].x - restX(depth(k))) / factor,
                             dy0 = (first[k].y - restY(depth(k))) / factor;
                const double dx1 = (second[k].x - restX(depth(k))) / factor,
                             dy1 = (second[k].y - restY(depth(k))) / factor;
                if (std::isnan(c.along[s])) {
                    if (c.amplitude[s] == 0) {
                        EXPECT_LT(std::hypot(dx0, dy0) + std::hypot(dx1, dy1), 0.1) << c.name << ", particle " << k;
                    }
                    continue;
                }
                const double a = c.along[s] * Pi / 180;
                // Nothing across u.
                EXPECT_NEAR(-dx0 * std::sin(a) + dy0 * std::cos(a), 0, 0.05) << c.name << ", particle " << k;
                EXPECT_NEAR(-dx1 * std::sin(a) + dy1 * std::cos(a), 0, 0.05) << c.name << ", particle " << k;
                if (!std::isnan(c.amplitude[s])) {
                    const double p0 = dx0 * std::cos(a) + dy0 * std::sin(a), p1 = dx1 * std::cos(a) + dy1 * std::sin(a);
                    EXPECT_NEAR(std::hypot(p0, p1), c.amplitude[s], 0.5) << c.name << ", particle " << k;
                }
            }
        }
    }
    // What the window's A(1) and A(2) hold beyond the stations: the amplitude along
    // each axis.
    amplitudes[1] = 0;
    amplitudes[2] = 300;
    phases[1] = 1.3;
    phases[2] = Pi / 2;
    tick(t0, at(Station{Polariser::Inclined, 45}));
    EXPECT_NEAR(v.A[1], 150, 0.05);
    EXPECT_NEAR(v.A[2], 150, 0.05);
    amplitudes[1] = 300;
    phases[1] = 0; // circular R
    tick(t0, at(Station{Polariser::Inclined, 30}));
    EXPECT_NEAR(v.A[1], 300 * std::cos(Pi / 6), 0.05);
    EXPECT_NEAR(v.A[2], 300 * std::sin(Pi / 6), 0.05);
}

TEST_F(StringTick, SlitsOfEachPolariser)
{
    tick(0.1f, at(Station{Polariser::Vertical, 0}, Station{Polariser::Horizontal, 0}));
    const auto ls = lines();
    // Three axes, 14 segments of stretch 1, then the first station's eight slits.
    std::vector<DrawOp> first(ls.begin() + 17, ls.begin() + 25);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(first[std::size_t(k)].x1, 7680 - 490 + 140 * k) << k;
        EXPECT_EQ(first[std::size_t(k)].x2, first[std::size_t(k)].x1);
        EXPECT_EQ(first[std::size_t(k)].y1, 3840 - 500);
        EXPECT_EQ(first[std::size_t(k)].y2, 3840 + 500);
    }
    // Then 14 segments of stretch 2 and the second station's, horizontal.
    std::vector<DrawOp> second(ls.begin() + 39, ls.begin() + 47);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(second[std::size_t(k)].y1, 15360.0 / 9 * 4 - 735 + 210 * k, 1e-3) << k;
        EXPECT_EQ(second[std::size_t(k)].y2, second[std::size_t(k)].y1);
        EXPECT_NEAR(second[std::size_t(k)].x1, 15360.0 / 9 * 8 - 750, 1e-3);
        EXPECT_NEAR(second[std::size_t(k)].x2, 15360.0 / 9 * 8 + 750, 1e-3);
    }
    EXPECT_EQ(ls.size(), 3u + 35 + 16 + 1);

    // Inclined at 0 and 90 degrees: nine slits, horizontal and vertical.
    for (double angle : {0.0, 90.0}) {
        tick(0.1f, at(Station{Polariser::Inclined, angle}));
        const auto slits = lines();
        ASSERT_EQ(slits.size(), 3u + 35 + 9 + 1);
        for (std::size_t k = 17; k < 26; ++k) {
            const DrawOp &s = slits[k];
            if (angle == 0)
                EXPECT_NEAR(s.y1, s.y2, 1e-3) << k;
            else
                EXPECT_NEAR(s.x1, s.x2, 1e-3) << k;
            EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 700 * std::sqrt(2.0), 1e-2);
        }
        // The first and last slits are sides of the square whose corners lie 700
        // from the centre: 495 from it, on opposite sides.
        EXPECT_NEAR(angle == 0 ? slits[17].y1 : slits[17].x1, angle == 0 ? 3840 + 494.97 : 7680 - 494.97, 0.01);
        EXPECT_NEAR(angle == 0 ? slits[25].y1 : slits[25].x1, angle == 0 ? 3840 - 494.97 : 7680 + 494.97, 0.01);
    }
}

TEST_F(StringTick, ShortWavelengthsAreTakenAs500)
{
    setComponent(v, 1, 300, 5, 100, 0);
    EXPECT_EQ(v.Lambda[1], 500.0f);
    EXPECT_EQ(v.K[1], 0.0125663709f); // 2π / 500
    setComponent(v, 1, 300, 5, 500, 0);
    EXPECT_EQ(v.Lambda[1], 500.0f);
    setComponent(v, 1, 300, 5, 1000, 0);
    EXPECT_EQ(v.K[1], 0.00628318544f); // 2π / 1000
}

TEST_F(StringTick, ValuesBeyondTheFloatRangeAreHeldAtItsEdgeAndClipped)
{
    for (double huge : {1e39, -1e300, HUGE_VAL, -HUGE_VAL}) {
        amplitudes[0] = amplitudes[1] = amplitudes[2] = huge;
        omegas[1] = huge;
        lambdas[2] = huge;
        phases[0] = huge;
        tick(3.3f, at(Station{Polariser::Inclined, huge}, Station{Polariser::Inclined, -huge}));
        for (float f : {v.A[0], v.A[1], v.A[2], v.Omega[1], v.Lambda[2], v.K[2], v.Fi[0], v.XAnt, v.YAnt})
            EXPECT_TRUE(std::isfinite(f)) << huge;
        EXPECT_EQ(std::fabs(v.Omega[1]), FLT_MAX);
        for (const DrawOp &op : canvas.ops()) {
            if (op.clipped)
                continue;
            for (double c : {op.x1, op.y1, op.x2, op.y2, op.r})
                EXPECT_TRUE(std::isfinite(c) && std::fabs(c) <= Canvas::coordinateLimit) << huge;
        }
    }
}

// A station seen from the front: a circular wave draws a circle before any
// polariser; after a vertical one it swings up and down only, after an inclined
// one along its direction, and a second station sees what the first let through.
TEST_F(StringTick, AStationFromTheFrontShowsThePolarisation)
{
    amplitudes[1] = amplitudes[2] = 300;
    phases[2] = 1.5708; // circular R
    tick(2.0f);
    auto near = [](double a, double b) { return std::fabs(a - b) < 0.05; };

    const Stations vertical = at(Station{Polariser::Vertical, 0}, Station{Polariser::Inclined, 30});
    FrontView first = frontView(v, vertical, 0);
    ASSERT_EQ(first.before.size(), 61u);
    ASSERT_EQ(first.after.size(), 61u);
    EXPECT_NEAR(first.reach, 300, 1e-3);
    double top = 0;
    for (std::size_t n = 0; n < first.before.size(); ++n) {
        EXPECT_TRUE(near(std::hypot(first.before[n].x, first.before[n].y), 300)) << n;
        EXPECT_EQ(first.after[n].x, 0) << n;
        EXPECT_TRUE(near(first.after[n].y, first.before[n].y)) << n;
        top = std::max(top, first.after[n].y);
    }
    EXPECT_GT(top, 290); // a whole period (5 rad/s) within the second
    ASSERT_TRUE(first.axis);
    EXPECT_EQ(first.axis->x, 0);

    // The second station: vertical light in; out of the one at 30°, linear along
    // it with the projection's amplitude, 300 sin 30° (on the direction's two axes).
    const FrontView second = frontView(v, vertical, 1);
    EXPECT_NEAR(second.reach, 300, 1e-3);
    const double c = std::cos(30 * Pi / 180), s = std::sin(30 * Pi / 180);
    double across = 0, down = 0;
    for (std::size_t n = 0; n < second.before.size(); ++n) {
        EXPECT_NEAR(second.before[n].x, 0, 1e-9) << n;
        across = std::max(across, std::fabs(second.after[n].x));
        down = std::max(down, std::fabs(second.after[n].y));
    }
    EXPECT_NEAR(across, 300 * s * c, 1);
    EXPECT_NEAR(down, 300 * s * s, 1);
    ASSERT_TRUE(second.axis);
    EXPECT_NEAR(second.axis->x, c, 1e-6);

    // No polariser: the same path on both sides, and no direction drawn.
    const FrontView open = frontView(v, {}, 0);
    EXPECT_FALSE(open.axis);
    for (std::size_t n = 0; n < open.before.size(); ++n)
        EXPECT_EQ(open.before[n].x, open.after[n].x);
    RecordingCanvas view;
    drawFrontView(open, view, 440, 220);
    for (const DrawOp &op : view.ops())
        for (double x : {op.x1, op.x2})
            EXPECT_TRUE(op.kind == DrawOp::Kind::Cls || (x >= 0 && x <= 440)) << x;
    // A station that is not there shows nothing.
    EXPECT_TRUE(frontView(v, {}, 2).before.empty());
}

// What a front view's path shows, in the polarisers' measure of angles.
TEST(Polarisation, TheKindOfAPathSeenFromTheFront)
{
    const auto path = [](double ax, double ay, double phase) {
        std::vector<Transverse> out;
        for (int n = 0; n <= 60; ++n) {
            const double t = 2 * Pi * n / 60;
            out.push_back({ax * std::cos(t), ay * std::cos(t + phase)});
        }
        return out;
    };
    using Kind = Polarisation::Kind;
    const struct {
        const char *name;
        std::vector<Transverse> path;
        Kind kind;
        double angle, amplitude;
    } cases[] = {
        {"at rest", path(0, 0, 0), Kind::Rest, 0, 0},
        {"across", path(300, 0, 0), Kind::Linear, 0, 300},
        {"down", path(0, 300, 0), Kind::Linear, 90, 300},
        {"at 45°", path(150, 150, 0), Kind::Linear, 45, 212.1},
        {"at 135°", path(150, -150, 0), Kind::Linear, 135, 212.1},
        {"circular", path(300, 300, Pi / 2), Kind::Circular, NAN, 300},
        {"elliptical", path(300, 100, Pi / 2), Kind::Elliptical, NAN, 300},
        {"elliptical, tilted", path(300, 300, 0.6), Kind::Elliptical, NAN, NAN},
    };
    for (const auto &c : cases) {
        const Polarisation p = polarisationOf(c.path);
        EXPECT_EQ(p.kind, c.kind) << c.name;
        if (!std::isnan(c.angle)) {
            EXPECT_NEAR(p.angle, c.angle, 0.5) << c.name;
        }
        if (!std::isnan(c.amplitude)) {
            EXPECT_NEAR(p.amplitude, c.amplitude, 0.5) << c.name;
        }
    }
}

} // namespace
} // namespace sinuet::module2

namespace sinuet::module2 {
namespace {

// Finely drawn, the string's line passes through depths between its particles,
// in short steps, one line without a break; the particles stay as designed. At
// rest every point lies on the string's line in perspective, Y = X / 2.
TEST_F(StringTick, AFineTraceAddsPointsOfTheStringBetweenItsParticles)
{
    const Stations stations = at({Polariser::Inclined, 30}, {Polariser::Vertical, 0});
    const auto designed = tick(2.5f, stations);
    const std::size_t designedLines = lines().size();
    const double fine = 4;
    for (bool moving : {false, true}) {
        amplitudes[1] = amplitudes[2] = moving ? 300 : 0;
        phases[2] = moving ? 1.2 : 0;
        const auto plain = tick(2.5f, stations);
        tick(2.5f, stations, fine);
        std::vector<DrawOp> string;
        std::vector<Particle> particles;
        for (const DrawOp &op : canvas.ops()) {
            if (op.kind == DrawOp::Kind::Circle)
                particles.push_back({op.x1, op.y1, op.r});
            // The string's segments, each from where the one before ends.
            if (op.kind == DrawOp::Kind::Line && !string.empty() && op.x1 == string.back().x2
                && op.y1 == string.back().y2)
                string.push_back(op);
            else if (op.kind == DrawOp::Kind::Line && string.empty() && !particles.empty())
                string.push_back(op); // from the axes' origin to the first particle
        }
        ASSERT_EQ(particles.size(), plain.size());
        for (std::size_t k = 0; k < plain.size(); ++k) {
            EXPECT_EQ(particles[k].x, plain[k].x);
            EXPECT_EQ(particles[k].y, plain[k].y);
        }
        ASSERT_GT(string.size(), 10 * designed.size()) << moving;
        for (std::size_t k = 1; k < string.size(); ++k) {
            const DrawOp &op = string[k];
            // Only at a station does the string step: from the wave before the
            // polariser to the first particle beyond it.
            const bool toParticle = std::any_of(particles.begin(), particles.end(),
                                                [&](const Particle &p) { return p.x == op.x2 && p.y == op.y2; });
            if (!toParticle) {
                EXPECT_LE(std::abs(op.x2 - op.x1) + std::abs(op.y2 - op.y1), 4 * fine) << k;
            }
            if (!moving) {
                EXPECT_NEAR(op.y2, op.x2 / 2, 0.01) << k;
            }
        }
    }
    // Off again, the picture as designed, call for call.
    amplitudes[1] = amplitudes[2] = 0;
    tick(2.5f, stations);
    EXPECT_EQ(lines().size(), designedLines);
}

} // namespace
} // namespace sinuet::module2
