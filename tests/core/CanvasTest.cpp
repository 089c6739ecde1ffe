/*
 * Tests RecordingCanvas: where each drawing call leaves the current point, which calls it keeps
 * since the last Cls and with which colours, which calls it marks as clipped, and the palette's
 * colour layout.
 */
#include "core/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sinuet {
namespace {

TEST(Canvas, CurrentPointFollowsEachKindOfCall)
{
    RecordingCanvas c;
    c.Line(1, 2, 3, 4);
    EXPECT_EQ(c.CurrentX(), 3);
    EXPECT_EQ(c.CurrentY(), 4);
    c.LineTo(10, 20);
    EXPECT_EQ(c.CurrentX(), 10);
    EXPECT_EQ(c.CurrentY(), 20);
    // Circle leaves the current point at its centre, not on its outline.
    c.Circle(50, 60, 5);
    EXPECT_EQ(c.CurrentX(), 50);
    EXPECT_EQ(c.CurrentY(), 60);
    c.PSet(7, 8);
    EXPECT_EQ(c.CurrentX(), 7);
    EXPECT_EQ(c.CurrentY(), 8);
    // Cls puts the current point back at the origin.
    c.Cls();
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_EQ(c.CurrentY(), 0);
}

TEST(Canvas, RecordsCallsSinceTheLastClsWithTheirColours)
{
    RecordingCanvas c;
    c.Line(0, 0, 1, 1); // before the Cls: forgotten
    c.setForeColor(colours::Green);
    c.setFillColor(colours::Yellow);
    c.Cls();
    c.PSet(5, 5);
    c.LineTo(9, 9);                  // from the current point, fore colour
    c.LineTo(9, 0, colours::Blue);   // colour given
    c.Circle(1, 2, 3);               // outline fore colour, fill colour
    c.Circle(1, 2, 3, colours::Red); // outline given
    const auto &ops = c.ops();
    // The Cls itself is recorded first, followed by the five calls made after it.
    ASSERT_EQ(ops.size(), 6u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::PSet);
    EXPECT_EQ(ops[1].colour, colours::Green);
    // LineTo records its start at the current point that PSet left, (5, 5).
    EXPECT_EQ(ops[2].x1, 5);
    EXPECT_EQ(ops[2].y1, 5);
    EXPECT_EQ(ops[2].colour, colours::Green);
    EXPECT_EQ(ops[3].x1, 9);
    EXPECT_EQ(ops[3].y1, 9);
    EXPECT_EQ(ops[3].colour, colours::Blue);
    EXPECT_EQ(ops[4].colour, colours::Green);
    EXPECT_EQ(ops[4].fill, colours::Yellow);
    EXPECT_EQ(ops[4].r, 3);
    EXPECT_EQ(ops[5].colour, colours::Red);
    for (const auto &op : ops)
        EXPECT_FALSE(op.clipped);
}

TEST(Canvas, MarksNonFiniteAndAbsurdCallsClipped)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    RecordingCanvas c;
    c.Cls();
    c.Line(0, 0, nan, 1);
    c.Line(0, 0, inf, 1);
    c.Line(-1e301, 0, 1, 1);
    c.Circle(0, 0, inf);
    c.Circle(nan, 0, 1);
    c.PSet(0, -inf);
    // PSet left the current point at minus infinity, so this line starts from a non-finite point.
    c.LineTo(5, 5);                // from a non-finite current point
    c.Line(0, 0, 3.4e38, -3.4e38); // as far as a float goes: drawn, clipped to the picture
    const auto &ops = c.ops();
    // The Cls plus eight calls. Each call with a NaN or infinite value or a coordinate past float
    // range is kept but marked as clipped.
    ASSERT_EQ(ops.size(), 9u);
    for (std::size_t k = 1; k <= 7; ++k)
        EXPECT_TRUE(ops[k].clipped) << k;
    EXPECT_FALSE(ops[8].clipped);
}

TEST(Palette, HasTheSixteenClassicColoursInBgrLayout)
{
    EXPECT_EQ(palette[0], 0x000000u);
    EXPECT_EQ(palette[9], 0xFF0000u);  // bright blue
    EXPECT_EQ(palette[12], 0x0000FFu); // bright red
    EXPECT_EQ(palette[14], 0x00FFFFu); // yellow
    EXPECT_EQ(palette[15], 0xFFFFFFu);
    // toArgb turns the palette's blue-green-red order into ARGB with full alpha.
    EXPECT_EQ(toArgb(colours::Red), 0xFFFF0000u);
    EXPECT_EQ(toArgb(colours::Blue), 0xFF0000FFu);
}

} // namespace
} // namespace sinuet
