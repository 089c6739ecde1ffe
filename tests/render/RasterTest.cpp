#include "render/Raster.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sinuet {
namespace {

constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t blue = 0xFF0000FF;
constexpr std::uint32_t guard = 0x12345678;

// A picture with a guard border around it: nothing may be written there.
struct Picture {
    static constexpr int border = 8;
    int width, height;
    std::vector<std::uint32_t> store;

    Picture(int w, int h) : width(w), height(h), store(std::size_t((w + 2 * border) * (h + 2 * border)), guard)
    {
        raster().fill(white);
    }
    std::ptrdiff_t stride() const { return width + 2 * border; }
    Raster raster() { return Raster(store.data() + border * stride() + border, width, height, stride()); }
    std::uint32_t at(int x, int y) const { return store[std::size_t((y + border) * stride() + x + border)]; }
    bool guardIntact() const
    {
        for (int y = -border; y < height + border; ++y)
            for (int x = -border; x < width + border; ++x)
                if ((x < 0 || y < 0 || x >= width || y >= height) && at(x, y) != guard)
                    return false;
        return true;
    }
};

// The test command runs these tests again on the portable path, and says so.
TEST(Raster, TakesThePathAskedFor)
{
    const QByteArray asked = qgetenv("SINUET_RASTER_PATH");
    if (!asked.isEmpty()) {
        EXPECT_EQ(QByteArray(Raster::path()), asked);
    }
}

TEST(Raster, LinesAtWholeCoordinatesAreCrisp)
{
    Picture p(40, 40);
    p.raster().line(5, 10, 30, 10, 0.5, red);  // horizontal
    p.raster().line(20, 2, 20, 35, 0.5, blue); // vertical
    for (int x = 5; x <= 30; ++x) {
        if (x == 20)
            continue; // the vertical line crosses there
        EXPECT_EQ(p.at(x, 10), red) << x;
    }
    EXPECT_EQ(p.at(5, 9), white);
    EXPECT_EQ(p.at(5, 11), white);
    EXPECT_EQ(p.at(3, 10), white); // beyond the round end
    for (int y = 2; y <= 35; ++y)
        EXPECT_EQ(p.at(20, y), blue) << y;
    EXPECT_EQ(p.at(19, 20), white);
}

TEST(Raster, ADiagonalLineCoversItsPixelsAndBlendsItsEdges)
{
    Picture p(30, 30);
    p.raster().line(2, 2, 25, 25, 0.5, red);
    for (int k = 2; k <= 25; ++k)
        EXPECT_EQ(p.at(k, k), red) << k;
    const std::uint32_t edge = p.at(10, 11);
    EXPECT_NE(edge, white);
    EXPECT_NE(edge, red);
    EXPECT_EQ(p.at(10, 14), white);
}

TEST(Raster, CirclesAreFilledAndOutlined)
{
    Picture small(40, 40);
    small.raster().circle(20, 20, 6, 0.5, blue, red); // drawn from a sprite
    EXPECT_EQ(small.at(20, 20), red);
    EXPECT_EQ(small.at(26, 20), blue); // on the outline
    EXPECT_EQ(small.at(20, 34), white);

    Picture big(200, 200);
    big.raster().circle(100, 100, 60, 0.5, blue, red); // drawn directly
    EXPECT_EQ(big.at(100, 100), red);
    EXPECT_EQ(big.at(160, 100), blue);
    EXPECT_EQ(big.at(100, 170), white);

    // A quarter-pixel offset moves a sprite circle's edge.
    Picture shifted(40, 40);
    shifted.raster().circle(20.25, 20, 6, 0.5, blue, red);
    EXPECT_NE(shifted.at(26, 20), blue);
    EXPECT_NE(shifted.at(26, 20), white);
}

TEST(Raster, ShapesOverTheEdgeNeverWriteOutside)
{
    Picture p(50, 30);
    Raster r = p.raster();
    r.line(-100, -5, 200, 40, 2.0, red);
    r.line(49.9, -3, 49.9, 100, 3.0, blue);
    r.line(-2, 29.7, 80, 29.7, 3.0, blue);
    r.circle(0, 0, 10, 1.0, blue, red);
    r.circle(50, 30, 40, 1.0, blue, red);
    r.circle(25, 15, 1e5, 1.0, blue, red); // covers everything
    r.circle(-1e4, -1e4, 3, 0.5, blue, red);
    r.point(-1, 15, 2.0, red);
    r.point(49.6, 29.6, 2.0, red);
    EXPECT_TRUE(p.guardIntact());
    EXPECT_EQ(p.at(25, 15), red);
}

TEST(Raster, ZeroLengthLineIsADot)
{
    Picture p(10, 10);
    p.raster().line(5, 5, 5, 5, 0.5, red);
    EXPECT_EQ(p.at(5, 5), red);
    EXPECT_EQ(p.at(7, 5), white);
}

// Every pixel of a line against its coverage worked out from first principles: one
// minus the pixel centre's distance to the segment beyond the half width. Catches a
// pixel left out at the edge of a line's reach as well as one drawn outside it.
TEST(Raster, EveryLinePixelHasTheCoverageOfItsDistance)
{
    struct Case {
        double x1, y1, x2, y2, halfWidth;
    };
    const Case cases[] = {
        {3.0, 10.0, 30.0, 10.0, 0.5},
        {3.3, 10.3, 30.7, 10.3, 0.5},
        {12.5, 2.5, 12.5, 28.5, 0.5},
        {12.7, 2.2, 12.7, 28.9, 1.25},
        {2.2, 3.1, 27.6, 26.4, 0.5},
        {27.6, 3.1, 2.2, 26.4, 0.5},
        {5.4, 2.3, 9.1, 29.2, 0.5},
        {2.3, 20.4, 29.2, 17.1, 0.5},
        {10.2, 10.7, 13.9, 15.1, 1.75},
        {15.3, 15.6, 15.5, 15.9, 0.5},
        {4.0, 4.0, 4.0, 4.0, 0.5},
        {6.1, 20.2, 20.8, 8.35, 1.0},
        // Across the picture's edges, the pixels beside them cut off; and wider
        // than the columns drawn four pixels at a time.
        {-6.2, 1.4, 40.3, -0.9, 1.0},
        {0.6, -5.5, -1.1, 40.2, 0.5},
        {-3.0, 30.8, 35.0, 12.1, 1.75},
        {3.3, 5.2, 28.1, 22.9, 4.5},
        {5.2, 3.3, 22.9, 28.1, 4.5},
    };
    for (const Case &c : cases) {
        Picture p(32, 32);
        p.raster().line(c.x1, c.y1, c.x2, c.y2, c.halfWidth, red);
        const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        const double len2 = dx * dx + dy * dy;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const double t = len2 > 0 ? std::clamp(((x - c.x1) * dx + (y - c.y1) * dy) / len2, 0.0, 1.0) : 0.0;
                const double d = std::hypot(x - (c.x1 + t * dx), y - (c.y1 + t * dy));
                const double coverage = std::clamp(c.halfWidth + 0.5 - d, 0.0, 1.0);
                // Red over white leaves the green channel at 255 × (1 − coverage).
                const int green = int((p.at(x, y) >> 8) & 0xff);
                EXPECT_NEAR(green, 255.0 * (1.0 - coverage), 1.0)
                    << "line (" << c.x1 << ", " << c.y1 << ")-(" << c.x2 << ", " << c.y2 << "), half width "
                    << c.halfWidth << ", pixel " << x << ", " << y;
            }
        }
        EXPECT_TRUE(p.guardIntact());
    }
}

// The colour a circle gives a pixel centred at distance d from its centre, over
// white, from first principles: the fill covers what lies within r (to half a
// pixel either side), the outline what lies within its half width of r, and the
// outline is laid over the fill. Channels as 0..255 reals, red green blue.
std::array<double, 3> circlePixel(double d, double r, double halfWidth, std::uint32_t outline, std::uint32_t fill)
{
    const double cf = std::clamp(r - d + 0.5, 0.0, 1.0);
    const double co = std::clamp(halfWidth + 0.5 - std::fabs(d - r), 0.0, 1.0);
    std::array<double, 3> out{};
    for (int k = 0; k < 3; ++k) {
        const int shift = 16 - 8 * k;
        const double f = double((fill >> shift) & 0xff);
        const double o = double((outline >> shift) & 0xff);
        const double underFill = f * cf + 255.0 * (1.0 - cf);
        out[std::size_t(k)] = o * co + underFill * (1.0 - co);
    }
    return out;
}

struct CircleCase {
    double cx, cy, r, halfWidth;
    std::uint32_t outline, fill;
};

// Circles of one picture through one sprite cache: the same radius at the same
// offsets in other colours, the same horizontal offset at other vertical ones,
// small ones stamped and large ones drawn directly. Every pixel must match the
// analytic colour: a cache that mixed up any two of them would paint one in the
// other's colours or place it a quarter pixel off.
TEST(Raster, EveryCirclePixelHasTheColourOfItsCoverage)
{
    constexpr std::uint32_t green = 0xFF00FF00;
    constexpr std::uint32_t yellow = 0xFFFFFF00;
    constexpr std::uint32_t black = 0xFF000000;
    const std::pair<std::uint32_t, std::uint32_t> colourPairs[] = {{black, red}, {blue, green}, {black, yellow}};
    const double offsets[][2] = {{0, 0}, {0.25, 0}, {0, 0.25}, {0.25, 0.75}, {0.5, 0.5}};
    std::vector<CircleCase> cases;
    int cell = 0;
    for (double r : {1.5, 3.0, 6.25, 10.0})
        for (const auto &o : offsets)
            for (const auto &[outline, fill] : colourPairs) {
                const int col = cell % 10, row = cell / 10;
                cases.push_back({col * 32 + 16 + o[0], row * 32 + 16 + o[1], r, 0.5, outline, fill});
                ++cell;
            }
    // Larger than any sprite, drawn pixel by pixel; and a wider outline.
    cases.push_back({60.5, 250.25, 34.0, 0.5, blue, yellow});
    cases.push_back({200.25, 250.5, 8.0, 1.84, black, green});
    cases.push_back({250.75, 250.0, 8.0, 1.84, blue, red});

    Picture p(330, 300);
    SpriteCache cache;
    Raster raster(p.store.data() + Picture::border * p.stride() + Picture::border, p.width, p.height, p.stride(),
                  &cache);
    for (const CircleCase &c : cases)
        raster.circle(c.cx, c.cy, c.r, c.halfWidth, c.outline, c.fill);
    EXPECT_GT(cache.size(), 0u);
    EXPECT_TRUE(p.guardIntact());

    for (const CircleCase &c : cases) {
        const int reach = int(std::ceil(c.r + c.halfWidth + 1));
        for (int y = int(c.cy) - reach; y <= int(c.cy) + reach; ++y) {
            for (int x = int(c.cx) - reach; x <= int(c.cx) + reach; ++x) {
                const auto want = circlePixel(std::hypot(x - c.cx, y - c.cy), c.r, c.halfWidth, c.outline, c.fill);
                const std::uint32_t got = p.at(x, y);
                for (int k = 0; k < 3; ++k)
                    ASSERT_NEAR(double((got >> (16 - 8 * k)) & 0xff), want[std::size_t(k)], 2.0)
                        << "circle at (" << c.cx << ", " << c.cy << ") r " << c.r << " half width " << c.halfWidth
                        << ", pixel " << x << ", " << y << ", channel " << k;
            }
        }
    }
}

// Stamped from a sprite or drawn pixel by pixel, a circle is the same: exactly at
// the quarter-pixel positions sprites are made for; elsewhere it moves by at most an
// eighth of a pixel, which changes the fill's and the outline's coverage by an
// eighth each.
TEST(Raster, SpritesDrawWhatDirectDrawingDraws)
{
    struct Case {
        double cx, cy, r, halfWidth;
        double tolerance; // levels of 255
    };
    const Case cases[] = {
        {20.0, 20.0, 6.0, 0.5, 0},  {20.25, 20.0, 6.0, 0.5, 0},   {20.0, 20.75, 6.0, 0.5, 0},
        {20.5, 20.25, 2.0, 0.5, 0}, {20.75, 20.5, 14.5, 1.84, 0}, {0.25, 39.5, 9.0, 0.5, 0},
        {20.1, 20.2, 6.0, 0.5, 64}, {20.37, 20.9, 3.3, 1.0, 64},
    };
    for (const Case &c : cases) {
        Picture stamped(40, 40);
        Picture direct(40, 40);
        SpriteCache cache;
        auto rasterOf = [](Picture &p, SpriteCache *sprites) {
            return Raster(p.store.data() + Picture::border * p.stride() + Picture::border, p.width, p.height,
                          p.stride(), sprites);
        };
        rasterOf(stamped, &cache).circle(c.cx, c.cy, c.r, c.halfWidth, blue, red);
        rasterOf(direct, nullptr).circle(c.cx, c.cy, c.r, c.halfWidth, blue, red);
        ASSERT_EQ(cache.size(), 1u) << c.cx << ", " << c.cy;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                for (int shift : {0, 8, 16})
                    ASSERT_NEAR(int((stamped.at(x, y) >> shift) & 0xff), int((direct.at(x, y) >> shift) & 0xff),
                                c.tolerance)
                        << "circle at (" << c.cx << ", " << c.cy << ") r " << c.r << ", pixel " << x << ", " << y;
        EXPECT_TRUE(stamped.guardIntact());
    }
}

// Drawn through a mask of tiles, every shape writes exactly what it writes without
// one within the marked tiles and nothing in the others: lines of every kind (one
// across the marked tiles' edges, wide ones, axis-aligned ones, repeated strokes),
// circles stamped and drawn directly, points, quads and a fill.
TEST(Raster, AMaskKeepsEveryShapeToItsTiles)
{
    constexpr int shift = 4; // tiles of 16 pixels: 6 × 4 of them
    constexpr int columns = 6;
    // A checkerboard of marked tiles, and one whole row of tiles marked.
    std::vector<std::uint8_t> mask(columns * 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < columns; ++c)
            mask[std::size_t(r * columns + c)] = r == 2 || (r + c) % 2 == 0;
    const auto draw = [&](Raster &&r) {
        r.line(2.3, 3.1, 93.6, 57.4, 0.5, red);
        r.line(90.2, 2.7, 5.1, 61.2, 1.0, blue);
        r.line(7.6, 1.2, 19.4, 62.3, 1.75, red);
        r.line(3.2, 40.5, 91.7, 29.9, 4.5, blue);
        r.line(1.5, 17.5, 94.5, 17.5, 0.5, red);
        r.line(47.5, 1.5, 47.5, 62.5, 1.0, blue);
        r.setRepeats(5);
        r.line(4.4, 50.3, 88.8, 44.1, 0.5, red);
        r.setRepeats(1);
        r.circle(30.3, 30.6, 5.0, 0.5, blue, red);
        r.circle(64.0, 20.0, 40.0, 0.5, blue, red);
        r.point(15.0, 33.0, 2.0, blue);
        const double quad[8] = {50.2, 35.1, 90.7, 40.3, 85.4, 62.2, 55.5, 58.8};
        r.fillQuad(quad, blue);
    };
    Picture plain(96, 64);
    Picture masked(96, 64);
    SpriteCache plainSprites, maskedSprites;
    const auto rasterOf = [](Picture &p, SpriteCache *sprites) {
        return Raster(p.store.data() + Picture::border * p.stride() + Picture::border, p.width, p.height, p.stride(),
                      sprites);
    };
    draw(rasterOf(plain, &plainSprites));
    Raster m = rasterOf(masked, &maskedSprites);
    m.setMask(mask.data(), shift, columns);
    draw(std::move(m));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x) {
            const bool marked = mask[std::size_t((y >> shift) * columns + (x >> shift))];
            ASSERT_EQ(masked.at(x, y), marked ? plain.at(x, y) : white) << "pixel " << x << ", " << y;
        }
    EXPECT_TRUE(masked.guardIntact());

    // A fill through the mask clears the marked tiles alone.
    Raster again = rasterOf(masked, nullptr);
    again.setMask(mask.data(), shift, columns);
    again.fill(white);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            ASSERT_EQ(masked.at(x, y), white) << "pixel " << x << ", " << y;
    EXPECT_TRUE(masked.guardIntact());
}

} // namespace
} // namespace sinuet
