#include "StringModel.h"

#include "core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace sinuet::module2 {
namespace {

std::int32_t nearest(double v)
{
    return toInt32(v);
}

// Where the string is drawn at depth x, as the stations passed so far leave it.
struct Place {
    float X, Y;
};
Place placeAt(const StringValues &v, const Transfer &transfer, double x)
{
    const double W = v.Amplada;
    std::array<float, 3> Fase{};
    for (std::size_t i = 0; i < 3; ++i)
        Fase[i] = f32(double(v.Omega[i]) * double(v.Temps) - double(v.K[i]) * x + double(v.Fi[i]));
    float d1 = 0, d2 = 0;
    if (!transfer.projected) {
        d1 = f32(double(v.A[1]) * x / W * 2.0 * std::cos(double(Fase[1])));
        d2 = f32(double(v.A[2]) * x / W * 2.0 * std::cos(double(Fase[2])));
    } else {
        const auto d = transverse(v, transfer, std::cos(double(Fase[1])), std::cos(double(Fase[2])), x / W * 2.0);
        d1 = f32(d[0]);
        d2 = f32(d[1]);
    }
    const float d0 = f32(double(v.A[0]) * x / W * 2.0 * std::cos(double(Fase[0])));
    return {f32(x / W * x * 2.0 + double(d1) + double(d0) / 2.0), f32(x / W * x + double(d2) + double(d0) / 4.0)};
}

// The string drawn finely: what the particle before was drawn with, so that the
// line to the next one passes through the depths between as that one's stretch
// of string has them (the values and stations before a polariser, up to the
// first particle beyond it).
struct FineTrace {
    double step = 0; // logical units between points; 0: as designed
    bool started = false;
    double depth = 0;
    StringValues values;
    Transfer transfer;
};

// The particle at depth x: its circle, then the segment that reaches it.
void particle(StringValues &v, const Transfer &transfer, std::int32_t x, Canvas &canvas, FineTrace &fine)
{
    const double W = v.Amplada;
    const auto [X, Y] = placeAt(v, transfer, x);
    const float r = f32(x / W * 100.0);
    canvas.Circle(X, Y, r);
    if (fine.step > 0) {
        if (fine.started) {
            // As many points between as device pixels the segment spans, within reason.
            const double span = std::abs(double(X) - double(v.XAnt)) + std::abs(double(Y) - double(v.YAnt));
            const double pieces = std::clamp(std::ceil(span / fine.step), 1.0, 256.0);
            for (int k = 1; k < int(pieces); ++k) {
                const auto at = placeAt(fine.values, fine.transfer, fine.depth + (x - fine.depth) * k / pieces);
                canvas.Line(v.XAnt, v.YAnt, at.X, at.Y);
                v.XAnt = at.X;
                v.YAnt = at.Y;
            }
        }
        fine.started = true;
        fine.depth = x;
        fine.values = v;
        fine.transfer = transfer;
    }
    canvas.Line(v.XAnt, v.YAnt, X, Y);
    v.XAnt = X;
    v.YAnt = Y;
}

void stretch(StringValues &v, const Transfer &transfer, Stretch s, std::int32_t step, Canvas &canvas, FineTrace &fine)
{
    for (std::int64_t x = s.start; x <= s.end; x += step)
        particle(v, transfer, std::int32_t(x), canvas, fine);
}

struct Geometry {
    double cx, cy;  // centre
    double half;    // half-size of the vertical and horizontal slits
    double offset;  // slit offsets from -offset to offset
    double spacing; // by this
    double radius;  // of the inclined square's corners
};

// The polariser's angle, rounded to a float as the string's values are.
double angleOf(const StringValues &v, const Station &station)
{
    return double(f32(station.angle * double(v.Pi) / 180.0));
}

void polariser(StringValues &v, Transfer &transfer, const Station &station, const Geometry &g, Canvas &canvas)
{
    switch (station.kind) {
    case Polariser::None: return;
    case Polariser::Vertical:
        for (double d = -g.offset; d <= g.offset; d += g.spacing)
            canvas.Line(f32(g.cx + d), f32(g.cy - g.half), f32(g.cx + d), f32(g.cy + g.half));
        break;
    case Polariser::Horizontal:
        for (double d = -g.offset; d <= g.offset; d += g.spacing)
            canvas.Line(f32(g.cx - g.half), f32(g.cy + d), f32(g.cx + g.half), f32(g.cy + d));
        break;
    case Polariser::Inclined: {
        const double pi = v.Pi;
        const double a = angleOf(v, station);
        const double rho = g.radius;
        const float sx = f32((std::cos(a - pi / 4) - std::cos(a + pi / 4)) * rho / 8.0);
        const float sy = f32((std::sin(a - pi / 4) - std::sin(a + pi / 4)) * rho / 8.0);
        const double fromX = g.cx + rho * std::cos(a + 3 * pi / 4);
        const double fromY = g.cy + rho * std::sin(a + 3 * pi / 4);
        const double toX = g.cx + rho * std::cos(a + pi / 4);
        const double toY = g.cy + rho * std::sin(a + pi / 4);
        for (int n = 0; n <= 8; ++n)
            canvas.Line(f32(fromX + n * double(sx)), f32(fromY + n * double(sy)), f32(toX + n * double(sx)),
                        f32(toY + n * double(sy)));
        break;
    }
    }
    pass(v, transfer, station);
}

// Applies the 2 × 2 matrix `p` after `m`.
std::array<double, 4> after(const std::array<double, 4> &p, const std::array<double, 4> &m)
{
    return {p[0] * m[0] + p[1] * m[2], p[0] * m[1] + p[1] * m[3], p[2] * m[0] + p[3] * m[2], p[2] * m[1] + p[3] * m[3]};
}

} // namespace

std::array<double, 2> transverse(const StringValues &v, const Transfer &transfer, double c1, double c2, double factor)
{
    if (!transfer.projected)
        return {double(v.A[1]) * factor * c1, double(v.A[2]) * factor * c2};
    const double r1 = double(transfer.A1) * factor * c1;
    const double r2 = double(transfer.A2) * factor * c2;
    const auto &m = transfer.m;
    // A component the projections leave out contributes nothing, even were its
    // term not finite.
    const auto term = [](double coefficient, double r) { return coefficient == 0 ? 0.0 : coefficient * r; };
    return {term(m[0], r1) + term(m[1], r2), term(m[2], r1) + term(m[3], r2)};
}

void pass(StringValues &v, Transfer &transfer, const Station &station)
{
    switch (station.kind) {
    case Polariser::None: return;
    // Only the component along the slits stays: as the wave is drawn from A until
    // an inclined polariser, A says it all; beyond one, the projection does.
    case Polariser::Vertical:
        v.A[1] = 0;
        if (transfer.projected)
            transfer.m = after({0, 0, 0, 1}, transfer.m);
        return;
    case Polariser::Horizontal:
        v.A[2] = 0;
        if (transfer.projected)
            transfer.m = after({1, 0, 0, 0}, transfer.m);
        return;
    case Polariser::Inclined: {
        const double a = angleOf(v, station);
        const double c = std::cos(a), s = std::sin(a);
        // The amplitude along u: the two components' phasors added where they
        // move together (the same ω and λ), else the most the sum can reach.
        const double a1 = double(v.A[1]) * c, a2 = double(v.A[2]) * s;
        double P = std::abs(a1) + std::abs(a2);
        if (v.Omega[1] == v.Omega[2] && v.K[1] == v.K[2]) {
            const double dphi = double(v.Fi[2]) - double(v.Fi[1]);
            P = std::sqrt(std::max(0.0, a1 * a1 + a2 * a2 + 2 * a1 * a2 * std::cos(dphi)));
        }
        if (!transfer.projected) {
            transfer.projected = true;
            transfer.A1 = v.A[1];
            transfer.A2 = v.A[2];
        }
        transfer.m = after({c * c, c * s, s * c, s * s}, transfer.m);
        v.A[1] = f32(P * c);
        v.A[2] = f32(P * s);
        return;
    }
    }
}

std::int32_t depthStep(std::int32_t W)
{
    return std::max<std::int32_t>(1, nearest(W / 80.0));
}

std::array<Stretch, 3> stretches(std::int32_t W)
{
    const std::int32_t third = nearest(W / 3.0);
    const std::int32_t half = nearest(W / 2.0);
    const std::int32_t twoThirds = nearest(2.0 * W / 3.0);
    const std::int32_t threeQuarters = nearest(3.0 * W / 4.0);
    return {Stretch{third, half}, Stretch{half, twoThirds}, Stretch{twoThirds, threeQuarters}};
}

void setComponent(StringValues &v, int i, double amplitude, double omega, double lambda, double phase)
{
    const auto k = std::size_t(i);
    v.A[k] = f32(amplitude);
    v.Omega[k] = f32(omega);
    v.Lambda[k] = f32(lambda);
    if (v.Lambda[k] < 500)
        v.Lambda[k] = 500;
    v.K[k] = f32((double(v.Pi) + double(v.Pi)) / double(v.Lambda[k]));
    v.Fi[k] = f32(phase);
}

void resetPen(StringValues &v)
{
    const std::int32_t e = nearest(v.Amplada / 9.0);
    v.XAnt = f32(2.0 * e);
    v.YAnt = f32(e);
}

void drawTick(StringValues &v, const Stations &stations, Canvas &canvas, double fine)
{
    const std::int32_t W = v.Amplada;
    const double w = W;
    canvas.Cls();
    if (W <= 0)
        return; // no window size: nothing to draw in

    const std::int32_t e = nearest(w / 9.0);
    const float Ex = f32(w / 8.0 * 9.0);
    const float Ey = f32(w / 16.0 * 9.0);
    canvas.Line(2.0 * e, e, Ex, Ey);
    canvas.Line(0, e, f32(w / 2.0), e);
    canvas.Line(2.0 * e, 0, 2.0 * e, f32(w / 4.0));

    const std::int32_t step = depthStep(W);
    const auto parts = stretches(W);
    Transfer transfer;
    FineTrace trace;
    trace.step = fine > 0 && std::isfinite(fine) ? fine : 0;
    stretch(v, transfer, parts[0], step, canvas, trace);
    polariser(v, transfer, stations[0], {f32(w / 2.0), f32(w / 4.0), 500, 490, 140, 700}, canvas);
    stretch(v, transfer, parts[1], step, canvas, trace);
    polariser(v, transfer, stations[1], {f32(w / 9.0 * 8.0), f32(w / 9.0 * 4.0), 750, 735, 210, 1000}, canvas);
    stretch(v, transfer, parts[2], step, canvas, trace);
    canvas.Line(Ex, Ey, v.XAnt, v.YAnt);
}

} // namespace sinuet::module2

namespace sinuet::module2 {

FrontView frontView(const StringValues &values, const Stations &stations, int station, int points)
{
    FrontView view;
    if (station < 0 || station > 1 || points < 2)
        return view;
    StringValues v = values;
    // The string's depth at the station: where its first stretch, or its second,
    // ends.
    const auto parts = stretches(v.Amplada);
    const double depth = parts[std::size_t(station)].end;
    Transfer transfer;
    for (int j = 0; j < station; ++j)
        pass(v, transfer, stations[std::size_t(j)]);
    const Station &s = stations[std::size_t(station)];
    auto path = [&](const StringValues &w, const Transfer &through) {
        std::vector<Transverse> out;
        out.reserve(std::size_t(points));
        for (int n = 0; n < points; ++n) {
            const double t = double(w.Temps) - 1.0 + double(n) / (points - 1);
            auto term = [&](std::size_t i) {
                return std::cos(double(w.Omega[i]) * t - double(w.K[i]) * depth + double(w.Fi[i]));
            };
            const auto d = transverse(w, through, term(1), term(2), 1.0);
            out.push_back({d[0], d[1]});
        }
        return out;
    };
    view.before = path(v, transfer);
    StringValues after = v;
    Transfer beyond = transfer;
    pass(after, beyond, s);
    view.after = path(after, beyond);
    // One scale for both, large enough for either (the projection can give a
    // component more than it had).
    view.reach = std::max({std::abs(double(v.A[1])), std::abs(double(v.A[2])), std::abs(double(after.A[1])),
                           std::abs(double(after.A[2]))});
    switch (s.kind) {
    case Polariser::None: break;
    case Polariser::Vertical: view.axis = Transverse{0, 1}; break;
    case Polariser::Horizontal: view.axis = Transverse{1, 0}; break;
    case Polariser::Inclined: {
        const double a = double(f32(s.angle * double(v.Pi) / 180.0));
        view.axis = Transverse{std::cos(a), std::sin(a)};
        break;
    }
    }
    return view;
}

Polarisation polarisationOf(const std::vector<Transverse> &path)
{
    Polarisation p;
    Transverse far;
    for (const Transverse &q : path) {
        const double r = std::hypot(q.x, q.y);
        if (std::isfinite(r) && r > p.amplitude) {
            p.amplitude = r;
            far = q;
        }
    }
    // Less than a thousandth of a millimetre is no swing a picture shows.
    if (!(p.amplitude > 1e-3))
        return {};
    // Along the farthest point's direction, how far the path strays across it
    // and how near it comes to the centre.
    const double ux = far.x / p.amplitude, uy = far.y / p.amplitude;
    double across = 0, nearest = p.amplitude;
    for (const Transverse &q : path) {
        across = std::max(across, std::abs(q.y * ux - q.x * uy));
        nearest = std::min(nearest, std::hypot(q.x, q.y));
    }
    // In the polarisers' own measure: from A(1)'s axis towards A(2)'s.
    double angle = std::atan2(uy, ux) * 180 / std::numbers::pi;
    angle = std::fmod(angle + 360, 180);
    p.angle = std::abs(angle - 180) < 0.05 ? 0 : angle;
    p.kind = across < 0.01 * p.amplitude ? Polarisation::Kind::Linear
        : nearest > 0.97 * p.amplitude   ? Polarisation::Kind::Circular
                                         : Polarisation::Kind::Elliptical;
    return p;
}

void drawFrontView(const FrontView &view, Canvas &canvas, double width, double height)
{
    constexpr Colour passColour = 0x008000; // what the polariser lets through: green
    canvas.setBackColor(colours::White);
    canvas.Cls();
    const double side = std::min(width / 2, height);
    if (!(side > 8))
        return;
    const double r = side / 2 - 14; // the panel's reach from its centre, clear of its edges
    const double scale = view.reach > 0 && std::isfinite(view.reach) ? r / view.reach : 0.0;
    const double cy = height / 2;
    auto panel = [&](const std::vector<Transverse> &path, double cx, bool withAxis) {
        canvas.Line(cx - r, cy, cx + r, cy, colours::LightGrey);
        canvas.Line(cx, cy - r, cx, cy + r, colours::LightGrey);
        if (withAxis && view.axis) {
            const double ax = view.axis->x * (r + 4), ay = view.axis->y * (r + 4);
            canvas.Line(cx - ax, cy - ay, cx + ax, cy + ay, passColour);
        }
        for (std::size_t n = 1; n < path.size(); ++n)
            canvas.Line(cx + path[n - 1].x * scale, cy + path[n - 1].y * scale, cx + path[n].x * scale,
                        cy + path[n].y * scale, particleFill);
        if (!path.empty()) {
            canvas.setFillColor(particleFill);
            canvas.Circle(cx + path.back().x * scale, cy + path.back().y * scale, 4, particleFill);
        }
    };
    canvas.Line(width / 2, 0, width / 2, height, colours::LightGrey);
    panel(view.before, width / 4, false);
    panel(view.after, width * 3 / 4, true);
}

} // namespace sinuet::module2
