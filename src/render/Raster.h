#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sinuet {

// Circles drawn once into small premultiplied images and then copied: the same
// few circles are drawn tick after tick. Owned by whoever keeps rasterising
// (a picture), and bounded: emptied when it would hold too many pixels.
class SpriteCache {
public:
    struct Sprite {
        int left = 0, top = 0; // offset of the sprite from the circle's whole-pixel centre
        int width = 0, height = 0;
        std::vector<std::uint32_t> pixels; // premultiplied
        // Per row: the pixels worth drawing [first, last) and, within them, the
        // opaque run [solidFirst, solidLast) that is copied rather than blended.
        std::vector<std::int16_t> first, last, solidFirst, solidLast;
    };
    // Everything that changes a sprite's pixels: radius, outline width, the
    // sub-pixel offsets of the centre (quantised) and both colours.
    struct Key {
        std::uint64_t geometry;
        std::uint64_t colours;
        bool operator==(const Key &) const = default;
    };

    const Sprite *find(const Key &key) const;
    const Sprite &insert(const Key &key, Sprite sprite);
    std::size_t size() const { return sprites_.size(); }
    void clear()
    {
        sprites_.clear();
        pixels_ = 0;
    }

private:
    struct Hash {
        std::size_t operator()(const Key &k) const noexcept
        {
            return std::size_t(k.geometry * 0x9E3779B97F4A7C15ull ^ k.colours);
        }
    };
    std::unordered_map<Key, Sprite, Hash> sprites_;
    std::size_t pixels_ = 0;
};

// A small anti-aliasing rasteriser for the only shapes the pictures need: lines of
// a given width with round ends, filled circles with an outline, and points. It
// draws straight into 32-bit premultiplied ARGB pixels (QImage's
// Format_ARGB32_Premultiplied, or Format_RGB32 where all is opaque), clips everything to the pixels it has, and is
// several times faster than a general painter for thousands of small shapes.
// Coordinates are in pixels with pixel (i, j) centred on (i, j).
class Raster {
public:
    // Small circles are stamped from the sprite cache when one is given, drawn
    // pixel by pixel when not.
    Raster(std::uint32_t *bits, int width, int height, std::ptrdiff_t stridePixels, SpriteCache *sprites = nullptr);

    // The blending path this build took: "sse2" or "portable".
    static const char *path();

    void fill(std::uint32_t argb);
    // A segment of the given half width (round ends), in an opaque colour.
    void line(double x1, double y1, double x2, double y2, double halfWidth, std::uint32_t argb);
    // Segments joined end to end through `n` points (x and y in turn), of the
    // given half width with round ends, in an opaque colour, laid as one stroke:
    // each pixel takes the coverage of its distance to the nearest segment, once,
    // where the segments drawn one by one would blend twice where they meet. For
    // a curve finely drawn through many short segments.
    void polyline(const double *xy, std::size_t n, double halfWidth, std::uint32_t argb);
    // A disc of radius r filled with `fill`, its edge stroked in `outline` with the
    // given half width.
    void circle(double cx, double cy, double r, double halfWidth, std::uint32_t outline, std::uint32_t fill);
    // A square dot of the given half width.
    void point(double x, double y, double halfWidth, std::uint32_t argb);

    // The quadrilateral (or bow tie) through four corners, x and y in turn, filled
    // solid over the pixels whose centres lie within it (even–odd).
    void fillQuad(const double (&xy)[8], std::uint32_t argb);

    // The lines drawn next each stand for n strokes laid one over another at
    // (nearly) the same place: a pixel a stroke covers by c gets 1 − (1 − c)ⁿ, as
    // n blends of it would give. 1 (the default) draws a line once.
    void setRepeats(int n);
    static constexpr int maxRepeats = 64;

    // From now on only the pixels of the tiles marked in `mask` are written: one
    // byte a tile of 2^shift pixels square, `stride` bytes a row of tiles. Null:
    // every pixel. The picture redraws only the tiles that changed this way, in
    // one pass, without cutting its calls at their edges.
    void setMask(const std::uint8_t *mask, int shift, std::ptrdiff_t stride)
    {
        mask_ = mask;
        maskShift_ = shift;
        maskStride_ = stride;
    }

    // Sub-pixel positions of a sprite's centre, per pixel: circles are stamped at
    // the nearest of them.
    static constexpr double spriteSubPixel = 4.0;

private:
    void axisLine(double x1, double y1, double x2, double y2, double reach, std::uint32_t argb);
    // A line's columns b0..b1 away from its ends (rows unless `xMajor`, `column`
    // stepping by uStep): the centre at vc in the first, moving by `slope`; the
    // pixels within `across` of it, at a distance of their offset times `cosine`.
    void lineBody(int b0, int b1, double vc, double slope, double across, double cosine, double reach,
                  std::uint32_t *column, std::ptrdiff_t uStep, std::ptrdiff_t vStep, int vLimit, bool xMajor,
                  std::uint32_t argb);
    // The circle drawn pixel by pixel into `target` (this raster or a sprite).
    // `clip`, when given, is the raster whose mask decides what is written.
    static void circleInto(std::uint32_t *bits, int width, int height, std::ptrdiff_t stride, double cx, double cy,
                           double r, double halfWidth, std::uint32_t outline, std::uint32_t fill, bool over,
                           const Raster *clip = nullptr);
    const SpriteCache::Sprite &sprite(double fx, double fy, double r, double halfWidth, std::uint32_t outline,
                                      std::uint32_t fill);

    bool writable(int x, int y) const
    {
        return !mask_ || mask_[std::ptrdiff_t(y >> maskShift_) * maskStride_ + (x >> maskShift_)];
    }
    // Whether pixels x0..x1 of row y may all be written.
    bool spanWritable(int y, int x0, int x1) const
    {
        if (!mask_)
            return true;
        const std::uint8_t *row = mask_ + std::ptrdiff_t(y >> maskShift_) * maskStride_;
        for (int t = x0 >> maskShift_; t <= x1 >> maskShift_; ++t)
            if (!row[t])
                return false;
        return true;
    }

    // Coverage 0..255 of one stroke to that of the repeated strokes; null when a
    // line is drawn once.
    std::uint32_t shade(std::uint32_t a) const { return repeatCoverage_ ? repeatCoverage_[a] : a; }

    std::uint32_t *bits_;
    // The squared distances of a polyline's pixels, kept between polylines.
    std::vector<float> distances_;
    const std::uint8_t *repeatCoverage_ = nullptr;
    const std::uint8_t *mask_ = nullptr;
    int maskShift_ = 0;
    std::ptrdiff_t maskStride_ = 0;
    int width_;
    int height_;
    std::ptrdiff_t stride_;
    SpriteCache *sprites_;
};

} // namespace sinuet
