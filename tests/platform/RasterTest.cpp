#include "platform/Raster.h"

#include <gtest/gtest.h>

#include <algorithm>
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
        {3.0, 10.0, 30.0, 10.0, 0.5},   {3.3, 10.3, 30.7, 10.3, 0.5},  {12.5, 2.5, 12.5, 28.5, 0.5},
        {12.7, 2.2, 12.7, 28.9, 1.25},  {2.2, 3.1, 27.6, 26.4, 0.5},   {27.6, 3.1, 2.2, 26.4, 0.5},
        {5.4, 2.3, 9.1, 29.2, 0.5},     {2.3, 20.4, 29.2, 17.1, 0.5}, {10.2, 10.7, 13.9, 15.1, 1.75},
        {15.3, 15.6, 15.5, 15.9, 0.5},  {4.0, 4.0, 4.0, 4.0, 0.5},     {6.1, 20.2, 20.8, 8.35, 1.0},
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

} // namespace
} // namespace sinuet
