#include "module1/ChainModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sinuet::module1 {
namespace {

constexpr float Pi = 3.14159274f;

// What a tick reads: the window's values and its options.
struct State : ChainValues, ChainOptions {};

// The values of a default start in the designed window.
State defaults(float temps)
{
    State s;
    s.Pi = Pi;
    s.A = 1000;
    s.Omega = 6.28318548f; // 2π
    s.K = 0.00209439523f;  // 2π / 3000
    s.FaseMax = trainPhaseLength;
    s.Temps = temps;
    s.Amplada = 15795;
    s.Alçada = 11670;
    s.Eix = 5000;
    s.NPunts = 160;
    s.Mida = 60;
    s.NColors = 1;
    return s;
}

struct Particle {
    double x, y; // circle centre
    Colour fill;
};

class ChainTick : public ::testing::Test {
protected:
    std::vector<Particle> draw(State s)
    {
        drawTick(s, s, canvas);
        XAnt = s.XAnt;
        YAnt = s.YAnt;
        std::vector<Particle> out;
        for (const auto &op : canvas.ops())
            if (op.kind == DrawOp::Kind::Circle)
                out.push_back({op.x1, op.y1, op.fill});
        return out;
    }
    // The particle drawn for rest position i (step 99 with the defaults).
    static const Particle &at(const std::vector<Particle> &ps, int i, int step = 99)
    {
        return ps.at(std::size_t(i / step));
    }

    RecordingCanvas canvas;
    float XAnt = -1;
    float YAnt = -1;
};

TEST_F(ChainTick, FirstTickReachesThreeHundredUnitsAndNoFurther)
{
    const auto ps = draw(defaults(0.1f));
    ASSERT_EQ(ps.size(), 160u); // i = 0, 99, …, 15741
    for (int i = 0; i <= 297; i += 99)
        EXPECT_LT(at(ps, i).y, 5000.0) << i;
    for (int i = 396; i <= 15741; i += 99)
        EXPECT_EQ(at(ps, i).y, 5000.0) << i;
    // Circle then segment for each particle, the first segment from (200, Eix).
    const auto &ops = canvas.ops();
    ASSERT_EQ(ops.size(), 1u + 2 * 160);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Circle);
    EXPECT_EQ(ops[1].x1, 200);
    EXPECT_EQ(ops[1].r, 60);
    EXPECT_EQ(ops[1].fill, colours::Red);
    EXPECT_EQ(ops[2].kind, DrawOp::Kind::Line);
    EXPECT_EQ(ops[2].x1, 200);
    EXPECT_EQ(ops[2].y1, 5000);
    EXPECT_EQ(ops[2].x2, 200);
    EXPECT_EQ(ops[2].y2, ops[1].y1);
    EXPECT_EQ(ops[4].x1, 200); // next segment starts at the previous particle
    EXPECT_EQ(ops[4].y1, ops[1].y1);
    EXPECT_EQ(ops[4].x2, 299);
    EXPECT_EQ(ops[4].colour, colours::Black);
    EXPECT_EQ(XAnt, 15741.0f);
    EXPECT_EQ(YAnt, 5000.0f);
}

TEST_F(ChainTick, OnePulseIsOneWavelengthLongAndLeavesTheChainAtRest)
{
    State s = defaults(2.0f); // front at 6000, tail at 3000
    s.FaseMax = 2 * Pi;
    auto ps = draw(s);
    for (const auto &p : ps) {
        const double i = p.x - 200;
        if (i > 4500 + 50 && i < 6000 - 50) {
            EXPECT_LT(p.y, 5000) << i; // leading half above the rest line
        } else if (i > 3000 + 50 && i < 4500 - 50) {
            EXPECT_GT(p.y, 5000) << i; // trailing half below
        } else if (i < 2950 || i > 6050) {
            EXPECT_EQ(p.y, 5000) << i;
        }
    }
    s.Temps = 10.0f; // gone past the right end
    for (const auto &p : draw(s))
        EXPECT_EQ(p.y, 5000);
}

TEST_F(ChainTick, ZeroPulsesLeaveTheChainStraight)
{
    State s = defaults(0.1f);
    s.FaseMax = 0;
    for (float t : {0.1f, 0.5f, 1.0f, 3.3f}) {
        s.Temps = t;
        for (const auto &p : draw(s))
            EXPECT_EQ(p.y, 5000) << t;
    }
}

TEST_F(ChainTick, NegativeFrequencyNeverMovesTheChain)
{
    State s = defaults(5.0f);
    s.Omega = -s.Omega;
    for (const auto &p : draw(s))
        EXPECT_EQ(p.y, 5000);
}

TEST_F(ChainTick, ReflectionAtTheRightEnd)
{
    State s = defaults(6.0f);
    s.NPunts = 1053; // step 15: the right end 15795 is a point
    const int last = 15795 / 15;

    const double incident = 5000 - draw(s).at(last).y;
    ASSERT_GT(std::fabs(incident), 100.0);

    s.reflection = true;
    EXPECT_NEAR(5000 - draw(s).at(last).y, 2 * incident, 1e-2); // twice the amplitude

    s.reflection = false;
    s.inversion = true;
    EXPECT_NEAR(draw(s).at(last).y, 5000, 1e-2); // at rest with inversion
}

TEST_F(ChainTick, AReflectedPulseComesBackUpsideDownWithInversion)
{
    State s = defaults(8.0f); // reflected front at 7590, pulse over 7590..10590
    s.FaseMax = 2 * Pi;
    s.reflection = true;
    const auto upright = draw(s);
    s.reflection = false;
    s.inversion = true;
    const auto inverted = draw(s);
    s.inversion = false;
    const auto absorbed = draw(s);
    const int i = 8316; // in the leading half of the returning pulse (a multiple of 99)
    EXPECT_LT(at(upright, i).y, 5000);
    EXPECT_GT(at(inverted, i).y, 5000);
    EXPECT_NEAR(at(upright, i).y - 5000, 5000 - at(inverted, i).y, 1e-2);
    EXPECT_EQ(at(absorbed, i).y, 5000);
}

TEST_F(ChainTick, TwoColoursSplitTheChainByRestPosition)
{
    State s = defaults(3.0f);
    s.NColors = 2;
    for (const auto &p : draw(s)) {
        const double i = p.x - 200;
        EXPECT_EQ(p.fill, i > 15795 / 2.0 ? colours::Green : colours::Red) << i;
    }
    s.transverse = false;
    s.longitudinal = true;
    const auto ps = draw(s);
    for (std::size_t k = 0; k < ps.size(); ++k) {
        const int i = int(k) * 99;
        EXPECT_EQ(ps[k].fill, i > 15795 / 2.0 ? colours::Yellow : colours::Red) << i;
        EXPECT_EQ(ps[k].y, 5000); // longitudinal: along the chain
    }
    s.NColors = 1;
    for (const auto &p : draw(s))
        EXPECT_EQ(p.fill, colours::Red);
}

TEST_F(ChainTick, LongitudinalChainMovesAlongTheAxis)
{
    State s = defaults(0.25f); // phase π/2 at the left end
    s.transverse = false;
    s.longitudinal = true;
    const auto ps = draw(s);
    EXPECT_NEAR(ps[0].x, 200 + 1000, 1e-2);
    EXPECT_EQ(ps[0].y, 5000);
    const auto &ops = canvas.ops();
    EXPECT_NEAR(ops[2].x2, 1200, 1e-2); // segment to the displaced particle
}

TEST_F(ChainTick, GridIsDrawnUnderTheChainEveryMetre)
{
    State s = defaults(0.1f);
    s.grid = true;
    draw(s);
    const auto &ops = canvas.ops();
    std::size_t k = 1;
    for (int x = 0; x <= 15795; x += 1000, ++k) {
        ASSERT_EQ(ops[k].kind, DrawOp::Kind::Line);
        EXPECT_EQ(ops[k].x1, x);
        EXPECT_EQ(ops[k].y1, 0);
        EXPECT_EQ(ops[k].x2, x);
        EXPECT_EQ(ops[k].y2, 11670);
        EXPECT_EQ(ops[k].colour, colours::Black);
    }
    for (int y = 0; y <= 11670; y += 1000, ++k) {
        EXPECT_EQ(ops[k].x1, 0);
        EXPECT_EQ(ops[k].y1, y);
        EXPECT_EQ(ops[k].x2, 15795);
        EXPECT_EQ(ops[k].y2, y);
    }
    EXPECT_EQ(k, 1u + 16 + 12);
    EXPECT_EQ(ops[k].kind, DrawOp::Kind::Circle);
}

TEST_F(ChainTick, FieldVectorStrokesForEOfAThousand)
{
    State s = defaults(0.25f); // phase π/2 at the left end: E = A = 1000
    s.EsEM = -1;
    draw(s);
    const auto &ops = canvas.ops();
    struct Stroke {
        double x1, y1, x2, y2;
        Colour colour;
    };
    const Stroke expected[6] = {
        {200, 5000, 200, 6000, colours::Red},    {200, 6000, 300, 5900, colours::Red},
        {200, 6000, 100, 5900, colours::Red},    {200, 5000, -300, 5500, colours::Blue},
        {-300, 5500, -200, 5500, colours::Blue}, {-300, 5500, -300, 5400, colours::Blue},
    };
    for (int k = 0; k < 6; ++k) {
        const DrawOp &op = ops[std::size_t(k + 1)];
        EXPECT_EQ(op.kind, DrawOp::Kind::Line);
        EXPECT_NEAR(op.x1, expected[k].x1, 1e-2) << k;
        EXPECT_NEAR(op.y1, expected[k].y1, 1e-2) << k;
        EXPECT_NEAR(op.x2, expected[k].x2, 1e-2) << k;
        EXPECT_NEAR(op.y2, expected[k].y2, 1e-2) << k;
        EXPECT_EQ(op.colour, expected[k].colour) << k;
    }
    // Six lines a point and nothing else.
    EXPECT_EQ(ops.size(), 1u + 6 * 160);
    for (const auto &op : ops)
        EXPECT_NE(op.kind, DrawOp::Kind::Circle);
}

TEST_F(ChainTick, StepCannotStallTheLoop)
{
    State s = defaults(1.0f);
    for (std::int16_t n : {std::int16_t(0), std::int16_t(-5), std::int16_t(32000)}) {
        s.NPunts = n;
        draw(s);
        EXPECT_EQ(canvas.ops().size(), 1u) << n; // the Cls alone
    }
    EXPECT_EQ(chainStep(15795, 160), 99);
    EXPECT_EQ(chainStep(15795, 31589), 1);
    EXPECT_EQ(chainStep(15795, 31590), 0); // exactly one half: to the even 0
}

} // namespace
// What the start routine stores for a frequency and a wavelength: a wave that
// repeats every period and every wavelength, at 5 Hz at most.
TEST(ChainStart, OmegaAndKRepeatTheWaveEveryPeriodAndWavelength)
{
    struct Case {
        double frequency;
        double period; // seconds, as stored
        bool capped;
    };
    for (const Case c : {Case{1, 1.0, false}, Case{0.25, 4.0, false}, Case{5, 0.2, false}, Case{6, 0.2, true},
                         Case{1e40, 0.2, true}}) {
        const AngularFrequency w = angularFrequency(Pi, c.frequency);
        EXPECT_NEAR(double(w.Omega) * c.period, 2 * M_PI, 1e-5) << c.frequency;
        EXPECT_EQ(w.capped, c.capped) << c.frequency;
    }
    // One metre is 1000 units; in electromagnetic mode the wavelength is in cm.
    struct Span {
        double wavelength;
        bool electromagnetic;
        double units;
    };
    for (const Span s : {Span{1, false, 1000}, Span{0.5, false, 500}, Span{2.5, false, 2500}, Span{200, true, 2000},
                         Span{50, true, 500}}) {
        const float K = waveNumber(Pi, s.wavelength, s.electromagnetic);
        EXPECT_NEAR(double(K) * s.units, 2 * M_PI, 1e-5) << s.wavelength;
    }
}

// A probe reads the particle nearest to it as the tick draws it: up (transverse),
// along (longitudinal) or the field (electromagnetic), in metres or the amplitude
// box's unit, reflections included.
TEST_F(ChainTick, AProbeReadsTheNearestParticleAsDrawn)
{
    enum class Kind { Transverse, Longitudinal, Field };
    const struct {
        Kind kind;
        bool reflection, inversion;
        float temps;
    } cases[] = {
        {Kind::Transverse, false, false, 2.3f}, {Kind::Transverse, true, false, 7.9f},
        {Kind::Transverse, false, true, 7.9f},  {Kind::Longitudinal, false, false, 3.1f},
        {Kind::Field, false, false, 2.3f},
    };
    for (const auto &c : cases) {
        State s = defaults(c.temps);
        s.transverse = c.kind != Kind::Longitudinal;
        s.longitudinal = c.kind == Kind::Longitudinal;
        s.EsEM = c.kind == Kind::Field ? -1 : 0;
        s.reflection = c.reflection;
        s.inversion = c.inversion;
        const auto ps = draw(s);
        const auto &ops = canvas.ops();
        for (int k = 0; k < 160; ++k) {
            const int i = 99 * k;
            double drawnValue = 0;
            if (c.kind == Kind::Transverse)
                drawnValue = (5000 - ps.at(std::size_t(k)).y) / 1000;
            else if (c.kind == Kind::Longitudinal)
                drawnValue = (ps.at(std::size_t(k)).x - 200 - i) / 1000;
            else // the red arrow's shaft, from the axis to E
                drawnValue = (ops.at(std::size_t(1 + 6 * k)).y2 - 5000) / 1000;
            for (double off : {-40.0, 0.0, 40.0})
                EXPECT_NEAR(probeValue(s, s, 200 + i + off), drawnValue, 1e-6) << k << " " << off;
        }
        // Beyond the ends, the end particles.
        EXPECT_EQ(probeValue(s, s, -1e9), probeValue(s, s, 200));
        EXPECT_EQ(probeValue(s, s, 1e9), probeValue(s, s, 200 + 99 * 159));
    }
    State none = defaults(1);
    none.NPunts = 0;
    EXPECT_TRUE(std::isnan(probeValue(none, none, 1000)));
    EXPECT_TRUE(std::isnan(probeValue(defaults(1), defaults(1), std::nan(""))));
}

} // namespace sinuet::module1
