// Merging nearly repeated strokes must leave the picture as it would be drawn
// stroke by stroke: the heaviest frame of every module, drawn both ways.
#include "render/PictureWidget.h"
#include "shell/QuietMessages.h"
#include "support/HeavyCases.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

namespace sinuet {
namespace {

struct Difference {
    double differing = 0; // share of pixels off by more than 32 levels in a channel
    double missing = 0;   // share of pixels painted stroke by stroke, left blank merged
};

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The picture merged and stroke by stroke, compared pixel by pixel.
Difference compareWays(PictureCanvas &canvas)
{
    canvas.setMergeStrokes(true);
    const QImage merged = canvas.image().copy();
    canvas.setMergeStrokes(false);
    const QImage exact = canvas.image().copy();
    canvas.setMergeStrokes(true);
    const QRgb back = toArgb(canvas.BackColor());
    Difference d;
    long long differing = 0;
    long long missing = 0;
    for (int y = 0; y < exact.height(); ++y) {
        const auto *e = reinterpret_cast<const QRgb *>(exact.constScanLine(y));
        const auto *m = reinterpret_cast<const QRgb *>(merged.constScanLine(y));
        for (int x = 0; x < exact.width(); ++x) {
            if (channelDistance(e[x], m[x]) > 32)
                ++differing;
            // Painted clearly one way, left as the background the other.
            if (channelDistance(e[x], back) > 128 && m[x] == back)
                ++missing;
        }
    }
    const double pixels = double(exact.width()) * exact.height();
    d.differing = double(differing) / pixels;
    d.missing = double(missing) / pixels;
    return d;
}

class StrokeMerge : public ::testing::TestWithParam<heavy::Case> {};

TEST_P(StrokeMerge, HeaviestFramesLookAsDrawnStrokeByStroke)
{
    const heavy::Case &f = GetParam();
    heavy::Started started(f);
    PictureCanvas &canvas = *started.canvas;
    ASSERT_GT(canvas.ops().size(), 50u);

    const Difference d = compareWays(canvas);
    EXPECT_LE(d.differing, 0.01) << f.name;
    // Among thousands of strokes a run may round a crest off by a pixel here and
    // there (a few dozen pixels in a frame); a stroke standing alone is never lost
    // (below).
    EXPECT_LE(d.missing, 0.0002) << f.name;
}

const heavy::Case frames[] = {
    {"module1-em", 1, 1.0, [](Form *w) { heavy::module1(w, true); }},
    {"module1-em-4k", 1, 3840.0 / 1045.0, [](Form *w) { heavy::module1(w, true); }},
    {"module1-mechanical", 1, 1.0, [](Form *w) { heavy::module1(w, false); }},
    {"module2", 2, 1.0, heavy::module2},
    {"module3", 3, 2.0, heavy::module3},
    {"module4", 4, 1.0, heavy::module4},
};

INSTANTIATE_TEST_SUITE_P(Frames, StrokeMerge, ::testing::ValuesIn(frames), [](const auto &info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '-', '_');
    return n;
});

TEST(StrokeMerge, StrokesStandingAloneAreDrawnExactlyAsRecorded)
{
    // Lines of every direction, close but not nearly repeating one another, and
    // repeats of one colour broken by another colour or a circle between them.
    PictureCanvas canvas(QSize(120, 80), 15.0, 15.0);
    canvas.setBackColor(colours::White);
    canvas.Cls();
    for (int k = 0; k < 10; ++k) {
        const double x = 5 + k * 1.5;
        canvas.Line(x, 5, x + 0.3 * k, 60, colours::Red);
        canvas.Line(60 + k * 0.7, 10 + k * 2, 110, 10 + k * 2.5, colours::Blue);
    }
    canvas.Line(40, 70, 40.1, 70.1, colours::Black); // shorter than a pixel
    canvas.Line(30, 30, 90, 75, colours::Green);
    canvas.setFillColor(colours::Yellow);
    canvas.Circle(30.05, 30.05, 3);
    canvas.Line(30, 30, 90, 75, colours::Green); // the same again, over the circle

    canvas.setMergeStrokes(false);
    const QImage exact = canvas.image().copy();
    canvas.setMergeStrokes(true);
    const QImage merged = canvas.image().copy();
    EXPECT_EQ(merged, exact);
}

TEST(StrokeMerge, RepeatedStrokesBuildTheCoverageOfTheirRepeats)
{
    // Ten strokes at one place: the anti-aliased edge grows as ten blends make it.
    PictureCanvas canvas(QSize(40, 40), 15.0, 15.0);
    canvas.setBackColor(colours::White);
    canvas.Cls();
    for (int k = 0; k < 10; ++k)
        canvas.Line(10.3, 5, 10.3, 35, colours::Black);
    canvas.setMergeStrokes(false);
    const QImage exact = canvas.image().copy();
    canvas.setMergeStrokes(true);
    const QImage merged = canvas.image().copy();
    for (int x = 8; x <= 12; ++x)
        EXPECT_LE(channelDistance(merged.pixel(x, 20), exact.pixel(x, 20)), 2) << x;
    EXPECT_NE(exact.pixel(11, 20), toArgb(colours::White)); // the edge really is partial
}

} // namespace
} // namespace sinuet

namespace sinuet {
namespace {

// A curve drawn finely (a line through a point at every pixel across, as "Traç
// fi" draws one): laid as one stroke, each pixel once, it looks as drawn segment
// by segment but never darker where the segments meet; and a part of the picture
// redrawn alone is as the whole picture has it.
TEST(StrokeMerge, AFinelyDrawnCurveIsLaidAsOneStroke)
{
    PictureCanvas canvas(QSize(200, 100), 15.0, 15.0);
    canvas.setBackColor(colours::White);
    canvas.Cls();
    canvas.PSet(0, 50);
    for (int x = 0; x <= 200; ++x)
        canvas.LineTo(x, 50 + 30 * std::sin(x / 12.0), colours::Blue);
    canvas.setMergeStrokes(false);
    const QImage exact = canvas.image().copy();
    canvas.setMergeStrokes(true);
    const QImage merged = canvas.image().copy();
    const QRgb back = toArgb(colours::White);
    long long differing = 0;
    for (int y = 0; y < exact.height(); ++y)
        for (int x = 0; x < exact.width(); ++x) {
            const QRgb e = exact.pixel(x, y), m = merged.pixel(x, y);
            EXPECT_FALSE(channelDistance(e, back) > 128 && m == back) << x << ' ' << y;
            EXPECT_LE(channelDistance(m, back), channelDistance(e, back) + 2) << x << ' ' << y;
            differing += channelDistance(e, m) > 32;
        }
    EXPECT_LE(double(differing) / (200.0 * 100.0), 0.02);

    // The tiles of two columns of 32 pixels painted alone, over a blank screen.
    QImage screen(merged.size(), QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::black);
    canvas.Cls();
    canvas.PSet(0, 50);
    for (int x = 0; x <= 200; ++x)
        canvas.LineTo(x, 50 + 30 * std::sin(x / 12.0), colours::Blue);
    const QRect part(32, 0, 64, 100);
    ASSERT_TRUE(canvas.paintInto(screen, QPoint(0, 0), std::span<const QRect>(&part, 1)));
    for (int y = 0; y < 100; ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            ASSERT_EQ(screen.pixel(x, y), merged.pixel(x, y)) << x << ' ' << y;
}

} // namespace
} // namespace sinuet
