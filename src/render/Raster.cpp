#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// SSE2 where the target has it (every x86-64), unless the build asks for the
// portable path; the two give the same pixels.
#if defined(__SSE2__) && !defined(SINUET_PORTABLE_RASTER)
#define SINUET_RASTER_SSE2 1
#include <emmintrin.h>
#else
#define SINUET_RASTER_SSE2 0
#endif

namespace sinuet {
namespace {

// x × a / 255 on the four channels of a premultiplied pixel, a in 0..255.
inline std::uint32_t byteMul(std::uint32_t x, std::uint32_t a)
{
    std::uint32_t t = (x & 0xff00ffu) * a;
    t = (t + ((t >> 8) & 0xff00ffu) + 0x800080u) >> 8;
    t &= 0xff00ffu;
    x = ((x >> 8) & 0xff00ffu) * a;
    x = x + ((x >> 8) & 0xff00ffu) + 0x800080u;
    x &= 0xff00ff00u;
    return x | t;
}

// An opaque colour laid with coverage a (0..255) over a pixel: s × a + d × (255 −
// a), divided by 255 once, two channels at a time.
inline std::uint32_t mixOpaque(std::uint32_t s, std::uint32_t d, std::uint32_t a)
{
    const std::uint32_t na = 255 - a;
    std::uint32_t rb = (s & 0xff00ffu) * a + (d & 0xff00ffu) * na + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    std::uint32_t ag = ((s >> 8) & 0xff00ffu) * a + ((d >> 8) & 0xff00ffu) * na + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

// Source over destination, both premultiplied.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst)
{
    const std::uint32_t a = src >> 24;
    if (a == 255)
        return src;
    if (a == 0)
        return dst;
    return src + byteMul(dst, 255 - a);
}

inline std::uint32_t withCoverage(std::uint32_t argb, float coverage)
{
    const auto c = std::uint32_t(coverage * 255.0f + 0.5f);
    return c >= 255 ? argb : byteMul(argb, c);
}

// floor and ceil of pixel coordinates: plain conversions, where the library
// functions are slow without SSE4.1. Callers clip first; the bound keeps any other
// value from overflowing the conversion.
inline double bounded(double v)
{
    constexpr double limit = 1e9;
    return v < -limit ? -limit : (v > limit ? limit : v);
}

inline int floorInt(double v)
{
    v = bounded(v);
    const int i = int(v);
    return i > v ? i - 1 : i;
}

inline int ceilInt(double v)
{
    v = bounded(v);
    const int i = int(v);
    return i < v ? i + 1 : i;
}

// The pixels strictly inside (from, to): coverage falls to 0 at the edge of a
// shape's reach, so a pixel centred there would be visited for nothing.
inline int firstWithin(double from)
{
    return floorInt(from) + 1;
}

inline int lastWithin(double to)
{
    return ceilInt(to) - 1;
}

inline float clamp01(float v)
{
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

constexpr int maxSpriteDiameter = 64;
// A line body of fewer columns than this is drawn pixel by pixel.
constexpr int shortBody = 6;
// A picture's cache is emptied when it would hold more pixels than this (2 MB).
constexpr std::size_t maxSpritePixels = 500'000;
constexpr double subPixel = Raster::spriteSubPixel;

} // namespace

const SpriteCache::Sprite *SpriteCache::find(const Key &key) const
{
    const auto it = sprites_.find(key);
    return it == sprites_.end() ? nullptr : &it->second;
}

const SpriteCache::Sprite &SpriteCache::insert(const Key &key, Sprite sprite)
{
    if (pixels_ > maxSpritePixels) {
        sprites_.clear();
        pixels_ = 0;
    }
    pixels_ += sprite.pixels.size();
    return sprites_.insert_or_assign(key, std::move(sprite)).first->second;
}

void Raster::fillQuad(const double (&xy)[8], std::uint32_t argb)
{
    // Each edge holds its lower end and not its upper one, so a corner on a row's
    // centre line counts once.
    struct Edge {
        double top, bottom, x, slope; // x where the edge crosses y = top
    } edges[4];
    int count = 0;
    double ymin = xy[1], ymax = xy[1];
    for (int k = 0; k < 4; ++k) {
        double xa = xy[2 * k], ya = xy[2 * k + 1];
        double xb = xy[(2 * k + 2) % 8], yb = xy[(2 * k + 3) % 8];
        ymin = std::min(ymin, ya);
        ymax = std::max(ymax, ya);
        if (ya == yb)
            continue;
        if (ya > yb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        edges[count++] = {ya, yb, xa, (xb - xa) / (yb - ya)};
    }
    const int j0 = std::max(0, ceilInt(ymin));
    const int j1 = std::min(height_ - 1, floorInt(ymax));
    for (int j = j0; j <= j1; ++j) {
        double cross[4];
        int n = 0;
        for (int k = 0; k < count; ++k)
            if (edges[k].top <= j && j < edges[k].bottom)
                cross[n++] = edges[k].x + (j - edges[k].top) * edges[k].slope;
        // At most four crossings: sorted in place.
        for (int a = 1; a < n; ++a)
            for (int b = a; b > 0 && cross[b - 1] > cross[b]; --b)
                std::swap(cross[b - 1], cross[b]);
        std::uint32_t *row = bits_ + std::ptrdiff_t(j) * stride_;
        for (int k = 0; k + 1 < n; k += 2) {
            const int i0 = std::max(0, ceilInt(cross[k]));
            const int i1 = std::min(width_ - 1, floorInt(cross[k + 1]));
            if (!mask_) {
                std::fill(row + i0, row + std::max(i0, i1 + 1), argb);
                continue;
            }
            for (int i = i0; i <= i1; ++i)
                if (writable(i, j))
                    row[i] = argb;
        }
    }
}

void Raster::setRepeats(int n)
{
    // One table per count, made once: 1 − (1 − c)ⁿ in steps of 1/255.
    static const auto tables = [] {
        std::vector<std::array<std::uint8_t, 256>> t(std::size_t(maxRepeats) + 1);
        for (int k = 1; k <= maxRepeats; ++k)
            for (int a = 0; a < 256; ++a)
                t[std::size_t(k)][std::size_t(a)] =
                    std::uint8_t(std::lround(255.0 * (1.0 - std::pow(1.0 - a / 255.0, k))));
        return t;
    }();
    n = std::clamp(n, 1, maxRepeats);
    repeatCoverage_ = n == 1 ? nullptr : tables[std::size_t(n)].data();
}

Raster::Raster(std::uint32_t *bits, int width, int height, std::ptrdiff_t stridePixels, SpriteCache *sprites)
    : bits_(bits), width_(width), height_(height), stride_(stridePixels), sprites_(sprites)
{
}

const char *Raster::path()
{
    return SINUET_RASTER_SSE2 ? "sse2" : "portable";
}

void Raster::fill(std::uint32_t argb)
{
#if SINUET_RASTER_SSE2
    // Four pixels a store: the compiler leaves a plain loop of 32-bit stores as it is.
    const __m128i four = _mm_set1_epi32(int(argb));
    const auto span = [&](std::uint32_t *row, int from, int to) {
        int x = from;
        for (; x + 4 <= to; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + x), four);
        for (; x < to; ++x)
            row[x] = argb;
    };
#else
    const auto span = [&](std::uint32_t *row, int from, int to) { std::fill(row + from, row + to, argb); };
#endif
    if (!mask_) {
        for (int y = 0; y < height_; ++y)
            span(bits_ + std::ptrdiff_t(y) * stride_, 0, width_);
        return;
    }
    // Row of tiles by row: the runs of marked tiles found once, then filled on
    // each of its rows of pixels.
    const int columns = ((width_ - 1) >> maskShift_) + 1;
    std::vector<std::pair<int, int>> runs;
    for (int y0 = 0; y0 < height_; y0 += 1 << maskShift_) {
        const std::uint8_t *tiles = mask_ + std::ptrdiff_t(y0 >> maskShift_) * maskStride_;
        runs.clear();
        for (int t = 0; t < columns;) {
            if (!tiles[t]) {
                ++t;
                continue;
            }
            const int t0 = t;
            while (t < columns && tiles[t])
                ++t;
            runs.emplace_back(t0 << maskShift_, std::min(width_, t << maskShift_));
        }
        const int y1 = std::min(height_, y0 + (1 << maskShift_));
        for (int y = y0; y < y1 && !runs.empty(); ++y)
            for (const auto &[from, to] : runs)
                span(bits_ + std::ptrdiff_t(y) * stride_, from, to);
    }
}

void Raster::point(double x, double y, double halfWidth, std::uint32_t argb)
{
    const double h = std::max(halfWidth, 0.5);
    const int x0 = std::max(0, ceilInt(x - h));
    const int x1 = std::min(width_ - 1, floorInt(x + h - 1e-9));
    const int y0 = std::max(0, ceilInt(y - h));
    const int y1 = std::min(height_ - 1, floorInt(y + h - 1e-9));
    for (int j = y0; j <= y1; ++j)
        for (int i = x0; i <= x1; ++i)
            if (writable(i, j))
                bits_[j * stride_ + i] = argb;
}

void Raster::line(double x1, double y1, double x2, double y2, double halfWidth, std::uint32_t argb)
{
    const double reach = halfWidth + 0.5; // coverage falls from 1 to 0 over the last pixel
    const double reach2 = reach * reach;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double len = std::sqrt(dx * dx + dy * dy);
    const double ux = len > 0 ? dx / len : 1.0;
    const double uy = len > 0 ? dy / len : 0.0;

    if (dx == 0 || dy == 0) {
        axisLine(x1, y1, x2, y2, reach, argb);
        return;
    }

    // Coverage from the distance to the segment: across it along its length, to the
    // nearer end beyond it (round ends). Down a column of pixels (or along a row)
    // both the position along the segment and the distance across it change by a
    // constant step, and from one column to the next as well, so they are carried
    // rather than computed.
    const auto plot = [this, argb](std::uint32_t *px, double c) {
        if (c >= 1 || *px == argb) {
            *px = argb;
            return;
        }
        *px = mixOpaque(argb, *px, shade(std::uint32_t(c * 255.0 + 0.5)));
    };
    // Walk row by row, across each row only the pixels within reach: they lie
    // side by side in memory, and are blended four at a time. A line within about
    // 18 degrees of horizontal is walked column by column instead: its rows would
    // hold long runs, and its columns hold few pixels. With the axes named along
    // (u) and across (v), pixel (u, v) lies at t along the segment and p across
    // it.
    const bool xMajor = std::fabs(dx) > 3 * std::fabs(dy);
    const double u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    const double du = xMajor ? dx : dy, dv = xMajor ? dy : dx;
    const double uu = xMajor ? ux : uy, uv = xMajor ? uy : ux; // the unit vector, along and across
    const int uLimit = xMajor ? width_ : height_;
    const int vLimit = xMajor ? height_ : width_;
    const std::ptrdiff_t uStep = xMajor ? 1 : stride_;
    const std::ptrdiff_t vStep = xMajor ? stride_ : 1;
    // p's sign does not matter: |p| is the distance.
    const double pu = xMajor ? uy : -ux, pv = xMajor ? -ux : uy;

    const double slope = dv / du;
    const double across = reach * std::sqrt(1 + slope * slope);
    const double lo = std::min(u1, u1 + du), hi = std::max(u1, u1 + du);
    const int i0 = std::max(0, firstWithin(lo - reach));
    const int i1 = std::min(uLimit - 1, lastWithin(hi + reach));
    // The columns whose every pixel within reach lies along the segment, not beyond
    // an end: there the distance is the offset across times the cosine, carried
    // down the column, and the line's centre is carried from column to column.
    const double endReach = across * std::fabs(uv) + 1e-6;
    const double bodyA = u1 + endReach * uu, bodyB = u1 + (len - endReach) * uu;
    // A segment shorter than its ends' reach has no body.
    const bool body = len > 2 * endReach;
    const int b0 = body ? std::max(i0, ceilInt(std::min(bodyA, bodyB))) : 1;
    const int b1 = body ? std::min(i1, floorInt(std::max(bodyA, bodyB))) : 0;
    if (b0 <= b1)
        lineBody(b0, b1, v1 + (b0 - u1) * slope, slope, across, std::fabs(uu), reach,
                 bits_ + std::ptrdiff_t(b0) * uStep, uStep, vStep, vLimit, xMajor, argb);
    for (int i = i0; i <= i1; ++i) {
        if (i == b0 && b0 <= b1) {
            i = b1;
            continue;
        }
        const double vc = v1 + (std::clamp(double(i), lo, hi) - u1) * slope;
        const int j0 = std::max(0, firstWithin(vc - across));
        const int j1 = std::min(vLimit - 1, lastWithin(vc + across));
        if (j0 > j1)
            continue;
        const double ru = i - u1, rv = j0 - v1;
        double t = ru * uu + rv * uv;
        double p = ru * pu + rv * pv;
        std::uint32_t *px = bits_ + std::ptrdiff_t(i) * uStep + std::ptrdiff_t(j0) * vStep;
        // Columns near the ends (the body's were drawn above).
        for (int j = j0; j <= j1; ++j, t += uv, p += pv, px += vStep) {
            double d;
            if (t >= 0 && t <= len) {
                d = std::fabs(p);
            } else {
                const double e = t < 0 ? t : t - len; // beyond an end, along the segment
                // Out of reach, without the root (most of a short stroke's pixels
                // beyond its ends): what they would get rounds to no coverage.
                const double d2 = e * e + p * p;
                if (d2 >= reach2)
                    continue;
                d = std::sqrt(d2);
            }
            const double c = reach - d;
            if (c > 0 && (xMajor ? writable(i, j) : writable(j, i)))
                plot(px, c);
        }
    }
}

void Raster::polyline(const double *xy, std::size_t n, double halfWidth, std::uint32_t argb)
{
    if (n < 2)
        return;
    const double reach = halfWidth + 0.5;
    double xmin = xy[0], xmax = xy[0], ymin = xy[1], ymax = xy[1];
    for (std::size_t k = 1; k < n; ++k) {
        xmin = std::min(xmin, xy[2 * k]);
        xmax = std::max(xmax, xy[2 * k]);
        ymin = std::min(ymin, xy[2 * k + 1]);
        ymax = std::max(ymax, xy[2 * k + 1]);
    }
    const int x0 = std::max(0, firstWithin(xmin - reach)), x1 = std::min(width_ - 1, lastWithin(xmax + reach));
    const int y0 = std::max(0, firstWithin(ymin - reach)), y1 = std::min(height_ - 1, lastWithin(ymax + reach));
    if (x0 > x1 || y0 > y1)
        return;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    // A run spread over much of the picture is drawn a segment at a time.
    constexpr long long largest = 1 << 16;
    if ((long long)w * h > largest) {
        for (std::size_t k = 1; k < n; ++k)
            line(xy[2 * k - 2], xy[2 * k - 1], xy[2 * k], xy[2 * k + 1], halfWidth, argb);
        return;
    }
    // Each pixel's squared distance to the nearest segment, starting out of reach.
    const auto reach2 = float(reach * reach);
    distances_.assign(std::size_t(w) * std::size_t(h), reach2);
    for (std::size_t k = 1; k < n; ++k) {
        const double ax = xy[2 * k - 2], ay = xy[2 * k - 1], bx = xy[2 * k], by = xy[2 * k + 1];
        const double dx = bx - ax, dy = by - ay;
        const double len2 = dx * dx + dy * dy;
        const double inverse = len2 > 0 ? 1.0 / len2 : 0.0;
        const int i0 = std::max(x0, firstWithin(std::min(ax, bx) - reach));
        const int i1 = std::min(x1, lastWithin(std::max(ax, bx) + reach));
        const int j0 = std::max(y0, firstWithin(std::min(ay, by) - reach));
        const int j1 = std::min(y1, lastWithin(std::max(ay, by) + reach));
        for (int j = j0; j <= j1; ++j) {
            float *row = distances_.data() + std::ptrdiff_t(j - y0) * w - x0;
            const double py = j - ay;
            for (int i = i0; i <= i1; ++i) {
                const double px = i - ax;
                const double t = std::clamp((px * dx + py * dy) * inverse, 0.0, 1.0);
                const double ex = px - t * dx, ey = py - t * dy;
                row[i] = std::min(row[i], float(ex * ex + ey * ey));
            }
        }
    }
    // Each pixel within reach laid once, as a line lays its own.
    for (int j = y0; j <= y1; ++j) {
        const float *row = distances_.data() + std::ptrdiff_t(j - y0) * w - x0;
        std::uint32_t *px = bits_ + std::ptrdiff_t(j) * stride_;
        for (int i = x0; i <= x1; ++i) {
            if (!(row[i] < reach2) || !writable(i, j))
                continue;
            const double c = reach - std::sqrt(double(row[i]));
            if (c >= 1 || px[i] == argb)
                px[i] = argb;
            else
                px[i] = mixOpaque(argb, px[i], shade(std::uint32_t(c * 255.0 + 0.5)));
        }
    }
}

// Inlined into line(): a call per line costs too much for the many short strokes
// of a heavy chain.
[[gnu::always_inline]] inline void Raster::lineBody(int b0, int b1, double vc, double slope, double across,
                                                    double cosine, double reach, std::uint32_t *column,
                                                    std::ptrdiff_t uStep, std::ptrdiff_t vStep, int vLimit, bool xMajor,
                                                    std::uint32_t argb)
{
    // The centre in fixed point, 32 fractional bits: carried over thousands of
    // columns without drifting, and a column's first pixel found by a shift.
    constexpr double one32 = 4294967296.0, one16 = 65536.0;
    // Truncated, not rounded: 2^-32 of a pixel is far below a level of coverage,
    // and a conversion is cheaper than the library's rounding.
    const auto fixed32 = [](double v) { return std::int64_t(v * one32); };
    const std::int64_t step = fixed32(slope);
    // Only the columns whose pixels within reach may lie in the picture: the
    // centre then stays within a few pixels of it, far from overflowing.
    const double low = -across - 1, high = vLimit + across + 1;
    const double vEnd = vc + (b1 - b0) * slope;
    if (std::min(vc, vEnd) < low || std::max(vc, vEnd) > high) {
        const double a = (low - vc) / slope, b = (high - vc) / slope;
        const int first = std::max(b0, b0 + ceilInt(std::min(a, b)));
        const int last = std::min(b1, b0 + floorInt(std::max(a, b)));
        if (first > last)
            return;
        vc += (first - b0) * slope;
        column += (first - b0) * uStep;
        b0 = first;
        b1 = last;
    }
    std::int64_t centre = fixed32(vc);
    const std::int64_t reach32 = fixed32(across);
    const auto cosF = float(cosine);
    const auto reachF = float(reach);
    // As many pixels in every column as the widest holds, those out of reach
    // blended at coverage 0 (left as they are): no branch to mispredict.
    const int count = int(2 * across) + 1;
    // The offset across the line of a column's first pixel, times the cosine:
    // its distance from the centre line.
    const auto firstOffset = [&](int first) {
        return float(double(((std::int64_t(first) << 32) - centre) >> 16) * (cosine / one16));
    };
    // Pixel (column i, j along it) within the marked tiles.
    const auto canWrite = [&](int i, int j) { return xMajor ? writable(i, j) : writable(j, i); };
    // A body of a few columns (one of many short strokes): pixel by pixel, without
    // setting up the blend below. The same coverage and the same mix.
    if (b1 - b0 < shortBody) {
        for (int i = b0; i <= b1; ++i, centre += step, column += uStep) {
            const int first = int((centre - reach32) >> 32) + 1;
            float off = firstOffset(first);
            for (int k = 0; k < count; ++k, off += cosF) {
                const int j = first + k;
                if (j < 0 || j >= vLimit || !canWrite(i, j))
                    continue;
                const float c = std::min(std::max(reachF - std::fabs(off), 0.0f), 1.0f);
                std::uint32_t *px = column + std::ptrdiff_t(j) * vStep;
                *px = mixOpaque(argb, *px, shade(std::uint32_t(c * 255.0f + 0.5f)));
            }
        }
        return;
    }

    // Which of a column's n pixels from `first` may be written: a column beyond
    // the marked tiles is left alone; one across their edge (or the picture's) is
    // drawn pixel by pixel where writable. Its pixels lie in at most two tiles when
    // it is no longer than a tile.
    enum class ColumnReach { None, Edge, Whole };
    const auto columnReach = [&](int i, int first, int n) {
        if (first < 0 || first + n > vLimit)
            return ColumnReach::Edge;
        if (!mask_)
            return ColumnReach::Whole;
        const bool a = canWrite(i, first), b = canWrite(i, first + n - 1);
        if (!a && !b && n <= (1 << maskShift_))
            return ColumnReach::None;
        return a && b ? ColumnReach::Whole : ColumnReach::Edge;
    };
#if SINUET_RASTER_SSE2
    // Four pixels of a column at once: their coverages side by side, each spread
    // over its four channels, s × a + d × (255 − a) on sixteen bits, divided by
    // 255 as mixOpaque does, so both give the same pixels.
    const __m128 lanes = _mm_setr_ps(0.0f, cosF, 2 * cosF, 3 * cosF);
    const __m128 fourSteps = _mm_set1_ps(4 * cosF);
    const __m128 reachV = _mm_set1_ps(reachF);
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f), scale = _mm_set1_ps(255.0f),
                 half = _mm_set1_ps(0.5f);
    const __m128i src = _mm_unpacklo_epi8(_mm_set1_epi32(int(argb)), _mm_setzero_si128());
    const __m128i full = _mm_set1_epi16(255), round = _mm_set1_epi16(0x80);
    const auto blend4 = [&](__m128i dst, __m128 off) {
        const __m128 c = _mm_min_ps(_mm_max_ps(_mm_sub_ps(reachV, _mm_and_ps(off, absMask)), zero), one);
        __m128i a32 = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(c, scale), half));
        if (repeatCoverage_) {
            alignas(16) std::int32_t a[4];
            _mm_store_si128(reinterpret_cast<__m128i *>(a), a32);
            for (std::int32_t &v : a)
                v = repeatCoverage_[v];
            a32 = _mm_load_si128(reinterpret_cast<const __m128i *>(a));
        }
        const __m128i a16 = _mm_packs_epi32(a32, a32);
        const __m128i a2 = _mm_unpacklo_epi16(a16, a16); // a0 a0 a1 a1 a2 a2 a3 a3
        const __m128i aLo = _mm_unpacklo_epi32(a2, a2), aHi = _mm_unpackhi_epi32(a2, a2);
        const auto mix = [&](__m128i d, __m128i a) {
            const __m128i sa = _mm_mullo_epi16(src, a), dna = _mm_mullo_epi16(d, _mm_sub_epi16(full, a));
            const __m128i x = _mm_add_epi16(_mm_add_epi16(sa, dna), round);
            return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
        };
        const __m128i z = _mm_setzero_si128();
        return _mm_packus_epi16(mix(_mm_unpacklo_epi8(dst, z), aLo), mix(_mm_unpackhi_epi8(dst, z), aHi));
    };
    const int n = (count + 3) & ~3;
    for (int i = b0; i <= b1; ++i, centre += step, column += uStep) {
        const int first = int((centre - reach32) >> 32) + 1;
        const __m128 off = _mm_add_ps(_mm_set1_ps(firstOffset(first)), lanes);
        const ColumnReach reach = columnReach(i, first, n);
        if (reach == ColumnReach::None)
            continue;
        const bool edge = reach == ColumnReach::Edge;
        if (edge) {
            // Near the picture's edge: the pixels beyond it are read from and
            // written to a scratch pixel of their own instead.
            std::uint32_t scratch[4] = {};
            __m128 o = off;
            for (int g = 0; g < n; g += 4, o = _mm_add_ps(o, fourSteps)) {
                std::uint32_t *p[4];
                for (int k = 0; k < 4; ++k) {
                    const int j = first + g + k;
                    p[k] = j >= 0 && j < vLimit && canWrite(i, j) ? column + std::ptrdiff_t(j) * vStep : scratch + k;
                }
                const __m128i r = blend4(_mm_setr_epi32(int(*p[0]), int(*p[1]), int(*p[2]), int(*p[3])), o);
                *p[0] = std::uint32_t(_mm_cvtsi128_si32(r));
                *p[1] = std::uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(r, 1)));
                *p[2] = std::uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(r, 2)));
                *p[3] = std::uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(r, 3)));
            }
            continue;
        }
        std::uint32_t *px = column + std::ptrdiff_t(first) * vStep;
        __m128 o = off;
        for (int g = 0; g < n; g += 4, px += 4 * vStep, o = _mm_add_ps(o, fourSteps)) {
            if (vStep == 1) {
                auto *p = reinterpret_cast<__m128i *>(px);
                _mm_storeu_si128(p, blend4(_mm_loadu_si128(p), o));
                continue;
            }
            const std::ptrdiff_t s1 = vStep, s2 = 2 * vStep, s3 = 3 * vStep;
            const __m128i d = _mm_setr_epi32(int(px[0]), int(px[s1]), int(px[s2]), int(px[s3]));
            const __m128i r = blend4(d, o);
            px[0] = std::uint32_t(_mm_cvtsi128_si32(r));
            px[s1] = std::uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(r, 1)));
            px[s2] = std::uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(r, 2)));
            px[s3] = std::uint32_t(_mm_cvtsi128_si32(_mm_shuffle_epi32(r, 3)));
        }
    }
#else
    // The same pixels as the four-lane path above, one at a time: the offsets are
    // carried in four lanes as there, so that every rounding is the same.
    const float lanes[4] = {0.0f, cosF, 2 * cosF, 3 * cosF};
    const float fourSteps = 4 * cosF;
    const int n = (count + 3) & ~3;
    for (int i = b0; i <= b1; ++i, centre += step, column += uStep) {
        const int first = int((centre - reach32) >> 32) + 1;
        const float base = firstOffset(first);
        const ColumnReach reach = columnReach(i, first, n);
        if (reach == ColumnReach::None)
            continue;
        const bool edge = reach == ColumnReach::Edge;
        float o[4];
        for (int k = 0; k < 4; ++k)
            o[k] = base + lanes[k];
        for (int g = 0; g < n; g += 4) {
            for (int k = 0; k < 4; ++k) {
                const int j = first + g + k;
                const float off = o[k];
                o[k] += fourSteps;
                if (edge && (j < 0 || j >= vLimit || !canWrite(i, j)))
                    continue;
                const float c = std::min(std::max(reachF - std::fabs(off), 0.0f), 1.0f);
                std::uint32_t *px = column + std::ptrdiff_t(j) * vStep;
                *px = mixOpaque(argb, *px, shade(std::uint32_t(c * 255.0f + 0.5f)));
            }
        }
    }
#endif
}

void Raster::axisLine(double x1, double y1, double x2, double y2, double reach, std::uint32_t argb)
{
    // Vertical or horizontal: across the line the coverage is the same all along
    // its length, so the body needs no distances; only the round ends do. Pixels
    // are visited row by row, as they lie in memory.
    const bool vertical = x1 == x2;
    const double along1 = vertical ? std::min(y1, y2) : std::min(x1, x2);
    const double along2 = vertical ? std::max(y1, y2) : std::max(x1, x2);
    const double at = vertical ? x1 : y1;
    const int acrossLimit = vertical ? width_ : height_;
    const int alongLimit = vertical ? height_ : width_;

    const int a0 = std::max(0, firstWithin(at - reach));
    const int a1 = std::min(acrossLimit - 1, lastWithin(at + reach));
    const int l0 = std::max(0, firstWithin(along1 - reach));
    const int l1 = std::min(alongLimit - 1, lastWithin(along2 + reach));
    const int b0 = std::max(l0, ceilInt(along1));
    const int b1 = std::min(l1, floorInt(along2));
    if (a0 > a1 || l0 > l1)
        return;

    // Coverage of each line of pixels across, in the body.
    constexpr int maxAcross = 64;
    std::uint32_t alpha[maxAcross];
    const int n = std::min(a1 - a0 + 1, maxAcross);
    for (int k = 0; k < n; ++k) {
        const double c = reach - std::fabs(a0 + k - at);
        alpha[k] = c <= 0 ? 0u : c >= 1 ? 255u : shade(std::uint32_t(c * 255.0 + 0.5));
    }
    auto blend = [&](std::uint32_t &px, std::uint32_t a) {
        if (a == 0)
            return;
        if (a == 255 || px == argb)
            px = argb;
        else
            px = byteMul(argb, a) + byteMul(px, 255 - a);
    };
    auto put = [&](int along, int across, std::uint32_t a) {
        if (vertical ? writable(across, along) : writable(along, across))
            blend(vertical ? bits_[std::ptrdiff_t(along) * stride_ + across]
                           : bits_[std::ptrdiff_t(across) * stride_ + along],
                  a);
    };
    auto endCoverage = [&](int along, int across) {
        const double e = along < b0 ? along1 - along : along - along2;
        const double off = across - at;
        const double c = reach - std::sqrt(off * off + e * e);
        return c <= 0 ? 0u : c >= 1 ? 255u : shade(std::uint32_t(c * 255.0 + 0.5));
    };
    if (vertical) {
        std::uint32_t src[maxAcross];
        for (int k = 0; k < n; ++k)
            src[k] = byteMul(argb, alpha[k]);
        for (int m = l0; m <= l1; ++m) {
            if (m < b0 || m > b1) {
                for (int k = 0; k < n; ++k)
                    put(m, a0 + k, endCoverage(m, a0 + k));
                continue;
            }
            // The body: one short span a row, coverage known in advance.
            std::uint32_t *row = bits_ + std::ptrdiff_t(m) * stride_ + a0;
            if (!spanWritable(m, a0, a0 + n - 1)) {
                // Within two tiles, neither marked: nothing to write.
                if (n <= 1 << maskShift_ && !writable(a0, m) && !writable(a0 + n - 1, m))
                    continue;
                for (int k = 0; k < n; ++k)
                    put(m, a0 + k, alpha[k]);
                continue;
            }
            for (int k = 0; k < n; ++k) {
                const std::uint32_t a = alpha[k];
                std::uint32_t px = row[k];
                if (a == 255 || px == argb)
                    row[k] = a == 0 ? px : argb;
                else if (a != 0)
                    row[k] = src[k] + byteMul(px, 255 - a);
            }
        }
    } else {
        // Along each row of pixels, a tile's worth at a time: the tiles not
        // marked are passed over whole.
        const int chunk = mask_ ? 1 << maskShift_ : alongLimit;
        for (int k = 0; k < n; ++k) {
            const int y = a0 + k;
            std::uint32_t *row = bits_ + std::ptrdiff_t(y) * stride_;
            for (int m = l0; m <= l1;) {
                const int end = std::min(l1, (m / chunk + 1) * chunk - 1);
                if (!writable(m, y)) {
                    m = end + 1;
                    continue;
                }
                for (; m <= end; ++m)
                    blend(row[m], m >= b0 && m <= b1 ? alpha[k] : endCoverage(m, y));
            }
        }
    }
}

void Raster::circleInto(std::uint32_t *bits, int width, int height, std::ptrdiff_t stride, double cx, double cy,
                        double r, double halfWidth, std::uint32_t outline, std::uint32_t fill, bool overDst,
                        const Raster *clip)
{
    const double outer = r + halfWidth + 0.5;
    const double solid = r - halfWidth - 0.5; // within it: the fill colour alone
    const int j0 = std::max(0, floorInt(cy - outer));
    const int j1 = std::min(height - 1, ceilInt(cy + outer));
    for (int j = j0; j <= j1; ++j) {
        const double dy = j - cy;
        const double outerSpan = outer * outer - dy * dy;
        if (outerSpan < 0)
            continue;
        const double ox = std::sqrt(outerSpan);
        const int i0 = std::max(0, floorInt(cx - ox));
        const int i1 = std::min(width - 1, ceilInt(cx + ox));
        int s0 = i1 + 1;
        int s1 = i1;
        if (solid > 0 && solid * solid - dy * dy > 0) {
            const double sx = std::sqrt(solid * solid - dy * dy);
            s0 = std::max(i0, ceilInt(cx - sx));
            s1 = std::min(i1, floorInt(cx + sx));
        }
        std::uint32_t *row = bits + j * stride;
        const bool whole = !clip || clip->spanWritable(j, i0, i1);
        for (int i = i0; i <= i1; ++i) {
            if (!whole && !clip->writable(i, j))
                continue;
            if (i == s0 && s0 <= s1 && whole) {
                std::fill(row + s0, row + s1 + 1, fill); // opaque interior
                i = s1;
                continue;
            }
            const double ddx = i - cx;
            const float d = float(std::sqrt(ddx * ddx + dy * dy));
            const float cf = clamp01(float(r) - d + 0.5f);
            const float co = clamp01(float(halfWidth) + 0.5f - std::fabs(d - float(r)));
            if (cf <= 0 && co <= 0)
                continue;
            std::uint32_t px = withCoverage(fill, cf);
            px = over(withCoverage(outline, co), px);
            row[i] = overDst ? over(px, row[i]) : px;
        }
    }
}

const SpriteCache::Sprite &Raster::sprite(double fx, double fy, double r, double halfWidth, std::uint32_t outline,
                                          std::uint32_t fill)
{
    const auto qr = std::uint64_t(std::llround(r * 64));
    const auto qw = std::uint64_t(std::llround(halfWidth * 64));
    const auto qx = std::uint64_t(std::llround(fx * subPixel));
    const auto qy = std::uint64_t(std::llround(fy * subPixel));
    const SpriteCache::Key key{(qr << 24) | (qw << 8) | (qx << 4) | qy, (std::uint64_t(outline) << 32) | fill};
    if (const SpriteCache::Sprite *cached = sprites_->find(key))
        return *cached;
    SpriteCache::Sprite s;
    const double outer = r + halfWidth + 0.5;
    s.left = -int(std::ceil(outer)) - 1;
    s.top = s.left;
    s.width = s.height = 2 * (-s.left) + 2;
    s.pixels.assign(std::size_t(s.width * s.height), 0u);
    // Centre of the circle within the sprite, at the quantised sub-pixel offset.
    circleInto(s.pixels.data(), s.width, s.height, s.width, -s.left + double(qx) / subPixel,
               -s.top + double(qy) / subPixel, r, halfWidth, outline, fill, false);
    for (int j = 0; j < s.height; ++j) {
        const std::uint32_t *row = s.pixels.data() + j * s.width;
        int a = 0;
        while (a < s.width && row[a] == 0)
            ++a;
        int b = s.width;
        while (b > a && row[b - 1] == 0)
            --b;
        int sa = a;
        while (sa < b && (row[sa] >> 24) != 255)
            ++sa;
        int sb = sa;
        while (sb < b && (row[sb] >> 24) == 255)
            ++sb;
        s.first.push_back(std::int16_t(a));
        s.last.push_back(std::int16_t(b));
        s.solidFirst.push_back(std::int16_t(sa));
        s.solidLast.push_back(std::int16_t(sb));
    }
    return sprites_->insert(key, std::move(s));
}

void Raster::circle(double cx, double cy, double r, double halfWidth, std::uint32_t outline, std::uint32_t fill)
{
    if (!(r >= 0))
        return;
    const double outer = r + halfWidth + 0.5;
    if (cx + outer < -1 || cy + outer < -1 || cx - outer > width_ + 1 || cy - outer > height_ + 1)
        return;
    if (!sprites_ || 2 * outer > maxSpriteDiameter) {
        circleInto(bits_, width_, height_, stride_, cx, cy, r, halfWidth, outline, fill, true, this);
        return;
    }
    const double wx = std::floor(cx);
    const double wy = std::floor(cy);
    const SpriteCache::Sprite &s = sprite(cx - wx, cy - wy, r, halfWidth, outline, fill);
    const int ox = int(wx) + s.left;
    const int oy = int(wy) + s.top;
    const int i0 = std::max(0, -ox);
    const int i1 = std::min(s.width, width_ - ox);
    const int j0 = std::max(0, -oy);
    const int j1 = std::min(s.height, height_ - oy);
    for (int j = j0; j < j1; ++j) {
        const std::uint32_t *src = s.pixels.data() + j * s.width;
        std::uint32_t *dst = bits_ + (oy + j) * stride_ + ox;
        const int a = std::max(i0, int(s.first[std::size_t(j)]));
        const int b = std::min(i1, int(s.last[std::size_t(j)]));
        const int sa = std::clamp(int(s.solidFirst[std::size_t(j)]), a, std::max(a, b));
        const int sb = std::clamp(int(s.solidLast[std::size_t(j)]), sa, std::max(sa, b));
        if (a < b && !spanWritable(oy + j, ox + a, ox + b - 1)) {
            for (int i = a; i < b; ++i)
                if (writable(ox + i, oy + j))
                    dst[i] = over(src[i], dst[i]);
            continue;
        }
        for (int i = a; i < sa; ++i)
            dst[i] = over(src[i], dst[i]);
        std::copy(src + sa, src + sb, dst + sa);
        for (int i = sb; i < b; ++i)
            dst[i] = over(src[i], dst[i]);
    }
}

} // namespace sinuet
