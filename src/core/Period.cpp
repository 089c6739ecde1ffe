#include "Period.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sinuet {
namespace {

// How far apart two stretches of the readings may be and still count as the same
// (their squared differences over their squared values): well above what
// sampling ten times a second leaves of a plain wave, well below what changes
// between two carrier periods of beats.
constexpr double repeats = 0.02;
// A lag is looked at more closely when the readings come this near to repeating
// at it, and only after they once moved apart by as much as they hold (a slow
// wave nearly repeats at a small lag).
constexpr double nearly = 0.35;
constexpr double apart = 0.5;
// The readings must repeat over at least this share of the window.
constexpr double longestLag = 0.6;
// Upward crossings this regular (each interval within this share of their mean)
// make a plain wave's period, as sharp as interpolating its crossings makes it.
constexpr double regular = 0.05;

// Where the line through two samples, the first below the rest line and the
// second on or above it, crosses it.
double crossing(const Sample &a, const Sample &b)
{
    return a.t + (0.0 - a.y) * (b.t - a.t) / (b.y - a.y);
}

// The readings at evenly spaced times, about their mean.
struct Even {
    std::vector<double> y;
    double step = 0;
};

// At most this many: ten seconds at ten readings a second are 100, while slow
// motion may give a thousand times as many, which say no more of the period.
constexpr std::size_t mostEven = 400;

Even evenly(std::span<const Sample> s)
{
    Even e;
    const std::size_t n = std::min(s.size(), mostEven);
    e.step = (s.back().t - s.front().t) / double(n - 1);
    e.y.resize(n);
    std::size_t j = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double t = s.front().t + e.step * double(k);
        while (j + 2 < s.size() && s[j + 1].t < t)
            ++j;
        const Sample &a = s[j], &b = s[j + 1];
        const double f = b.t > a.t ? std::clamp((t - a.t) / (b.t - a.t), 0.0, 1.0) : 0.0;
        e.y[k] = a.y + f * (b.y - a.y);
    }
    double mean = 0;
    for (double v : e.y)
        mean += v;
    mean /= double(n);
    for (double &v : e.y)
        v -= mean;
    return e;
}

// The readings between samples (a cubic through the four around), held at the ends.
double at(const std::vector<double> &y, double x)
{
    const auto n = std::ptrdiff_t(y.size());
    const auto i = std::ptrdiff_t(std::floor(x));
    const double f = x - double(i);
    const auto g = [&](std::ptrdiff_t j) { return y[std::size_t(std::clamp<std::ptrdiff_t>(j, 0, n - 1))]; };
    const double p0 = g(i - 1), p1 = g(i), p2 = g(i + 1), p3 = g(i + 2);
    return p1 + 0.5 * f * (p2 - p0 + f * (2 * p0 - 5 * p1 + 4 * p2 - p3 + f * (3 * (p1 - p2) + p3 - p0)));
}

// How far the readings are from repeating at a lag of `lag` steps (0: exactly; 1:
// no more alike than any two unrelated stretches). A whole lag compares samples;
// any other, samples with the curve between the later ones.
double difference(const std::vector<double> &y, double lag)
{
    const double whole = std::round(lag);
    const bool exact = std::abs(lag - whole) < 1e-9;
    const auto n = double(y.size());
    double num = 0, den = 0;
    for (std::size_t k = exact ? 0 : 1; double(k) + lag < (exact ? n : n - 2); ++k) {
        const double a = y[k];
        const double b = exact ? y[k + std::size_t(whole)] : at(y, double(k) + lag);
        num += (a - b) * (a - b);
        den += a * a + b * b;
    }
    return den > 0 ? num / den : 1.0;
}

// A plain wave's period from its upward crossings, when they come regularly.
std::optional<double> regularCrossings(std::span<const Sample> s)
{
    std::vector<double> at;
    for (std::size_t k = 1; k < s.size(); ++k)
        if (s[k - 1].y < 0 && s[k].y >= 0)
            at.push_back(crossing(s[k - 1], s[k]));
    if (at.size() < 3)
        return std::nullopt;
    const double mean = (at.back() - at.front()) / double(at.size() - 1);
    for (std::size_t k = 1; k < at.size(); ++k)
        if (std::abs(at[k] - at[k - 1] - mean) > regular * mean)
            return std::nullopt;
    return mean;
}

} // namespace

std::optional<double> measuredPeriod(std::span<const Sample> samples)
{
    // A gap may hide anything: only the readings after the last one count.
    std::size_t from = 0;
    for (std::size_t k = 0; k < samples.size(); ++k)
        if (!(std::isfinite(samples[k].y) && std::isfinite(samples[k].t)))
            from = k + 1;
    const std::span<const Sample> s = samples.subspan(from);
    if (s.size() < 8 || !(s.back().t > s.front().t))
        return std::nullopt;
    const Even e = evenly(s);
    const auto n = e.y.size();
    const auto longest = std::size_t(longestLag * double(n));

    // A plain wave: its crossings' period, if the readings repeat at a whole
    // number of them (the number that falls nearest to a whole number of
    // samples, so that samples are compared with samples).
    if (const auto crossings = regularCrossings(s)) {
        double best = 1, bestLag = 0;
        for (int m = 1; *crossings * m / e.step <= double(longest); ++m) {
            const double lag = *crossings * m / e.step;
            const double off = std::abs(lag - std::round(lag));
            if (std::round(lag) >= 1 && off < best) {
                best = off;
                bestLag = std::round(lag);
            }
        }
        if (bestLag >= 1 && best < 0.1 && difference(e.y, bestLag) < repeats)
            return crossings;
    }

    // Anything else: the smallest lag at which the readings repeat, once they
    // have moved apart, each near one refined between the samples.
    std::vector<double> d(longest + 2, 1.0);
    for (std::size_t lag = 1; lag < d.size() && lag < n; ++lag)
        d[lag] = difference(e.y, double(lag));
    bool movedApart = false;
    for (std::size_t lag = 1; lag <= longest && lag + 1 < d.size(); ++lag) {
        movedApart = movedApart || d[lag] >= apart;
        if (!movedApart || d[lag] >= nearly || d[lag] > d[lag - 1] || d[lag] > d[lag + 1])
            continue;
        double lo = double(lag) - 1, hi = double(lag) + 1;
        for (int k = 0; k < 30; ++k) {
            const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (difference(e.y, m1) < difference(e.y, m2))
                hi = m2;
            else
                lo = m1;
        }
        const double best = (lo + hi) / 2;
        if (difference(e.y, best) < repeats)
            return best * e.step;
    }
    return std::nullopt;
}

} // namespace sinuet
