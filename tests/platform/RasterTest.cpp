#include "platform/Raster.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sinuet
