// A picture redraws only the tiles whose calls changed and reports what it changed:
// the image must stay what drawing every call would give, and the damage must hold
// every pixel that changed, or the screen would keep stale pixels.
#include "render/PictureWidget.h"
#include "render/QtColour.h"
#include "support/HeavyCases.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace sinuet {
namespace {

// The picture's size in device pixels.
QSize pixelSize(const PictureCanvas &canvas)
{
    const QSizeF px = QSizeF(canvas.sizeDip()) * canvas.devicePixelRatio();
    return QSize(int(std::ceil(px.width())), int(std::ceil(px.height())));
}

// Every call drawn afresh, as a picture with no last frame would.
QImage drawnWhole(PictureCanvas &canvas)
{
    QImage whole(pixelSize(canvas), QImage::Format_ARGB32_Premultiplied);
    canvas.renderInto(whole, QPointF(0, 0), canvas.devicePixelRatio());
    return whole;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Pixels of `a` and `b` more than `levels` apart, and of those the ones outside
// `within` (when given).
struct Mismatch {
    long long differing = 0;
    long long outside = 0;
};

Mismatch compare(const QImage &a, const QImage &b, int levels, const QRegion *within = nullptr)
{
    Mismatch m;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (channelDistance(p[x], q[x]) <= levels)
                continue;
            ++m.differing;
            if (within && !within->contains(QPoint(x, y)))
                ++m.outside;
        }
    }
    return m;
}

// Every pixel of `rect` in `region` (QRegion::contains only asks for one).
bool covers(const QRegion &region, const QRect &rect)
{
    return QRegion(rect).subtracted(region).isEmpty();
}

QRegion regionOf(const std::vector<QRect> &rects)
{
    QRegion r;
    for (const QRect &rect : rects)
        r += rect;
    return r;
}

class PictureDamage : public ::testing::TestWithParam<heavy::Case> {};

// Tick after tick of every module's busiest picture: the image equals the one drawn
// whole, and whatever changed between two frames lies in the damage reported.
TEST_P(PictureDamage, FramesRedrawnInPartsEqualFramesDrawnWhole)
{
    const heavy::Case &run = GetParam();
    heavy::Started started(run);
    PictureCanvas &canvas = *started.canvas;
    Timer *timer = started.timer;
    canvas.image();
    canvas.takeDamage();
    QImage previous = drawnWhole(canvas);
    const double pixels = double(previous.width()) * previous.height();
    double smallestDamage = 1;
    for (int tick = 0; tick < 8; ++tick) {
        timer->fire();
        const QImage shown = canvas.image().copy();
        const QRegion damage = regionOf(canvas.takeDamage());
        const QImage whole = drawnWhole(canvas);
        // Every call is drawn whole either way: the same pixels, exactly.
        EXPECT_EQ(compare(shown, whole, 0).differing, 0) << run.name << ", tick " << tick;
        EXPECT_EQ(compare(previous, whole, 0, &damage).outside, 0) << run.name << ", tick " << tick;
        double area = 0;
        for (const QRect &r : damage)
            area += double(r.width()) * r.height();
        smallestDamage = std::min(smallestDamage, area / pixels);
        previous = whole;
    }
    // The waves move over a still background: far less than the picture changes.
    EXPECT_LT(smallestDamage, 0.6) << run.name;
}

// The same, painted straight into a screen's pixels, only where the picture
// reports damage: the screen keeps showing the picture, with no image of it.
TEST_P(PictureDamage, FramesPaintedStraightOntoAScreenEqualFramesDrawnWhole)
{
    const heavy::Case &run = GetParam();
    heavy::Started started(run);
    PictureCanvas &canvas = *started.canvas;
    // A window's pixels, the picture at (8, 24) of them.
    const QPoint origin(8, 24);
    QImage screen(pixelSize(canvas) + QSize(16, 32), QImage::Format_RGB32);
    screen.fill(Qt::magenta);
    const QRect own(origin, pixelSize(canvas));
    for (int tick = 0; tick < 8; ++tick) {
        if (tick > 0)
            started.timer->fire();
        canvas.settle();
        const std::vector<QRect> damage = canvas.takeDamage();
        ASSERT_TRUE(canvas.paintInto(screen, origin, damage));
        const QImage whole = drawnWhole(canvas);
        EXPECT_EQ(compare(screen.copy(own).convertToFormat(QImage::Format_ARGB32_Premultiplied), whole, 0).differing, 0)
            << run.name << ", tick " << tick;
    }
    // Around the picture, the window's own pixels as they were.
    QImage around = screen.copy();
    QPainter(&around).fillRect(own, Qt::magenta);
    EXPECT_EQ(around.convertToFormat(QImage::Format_RGB32), [&] {
        QImage m(screen.size(), QImage::Format_RGB32);
        m.fill(Qt::magenta);
        return m;
    }()) << run.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, PictureDamage,
    ::testing::Values(heavy::Case{"module1_default", 1, 1.0, [](Form *w) { heavy::module1(w, false, 160); }},
                      heavy::Case{"module1_default_em_4k", 1, 3840.0 / 1045.0,
                                  [](Form *w) { heavy::module1(w, true, 160); }},
                      heavy::Case{"module2_heavy", 2, 1.0, [](Form *w) { heavy::module2(w); }},
                      heavy::Case{"module2_heavy_4k", 2, 2.0, [](Form *w) { heavy::module2(w); }},
                      heavy::Case{"module3_heavy", 3, 1.0, [](Form *w) { heavy::module3(w); }},
                      heavy::Case{"module4_heavy", 4, 1.0, [](Form *w) { heavy::module4(w); }},
                      heavy::Case{"module4_heavy_4k", 4, 2.0, [](Form *w) { heavy::module4(w); }},
                      // Lines wider than a DIP: a window's scale, thick lines.
                      heavy::Case{"module1_em_thick", 1, 1.0, [](Form *w) { heavy::module1(w, true, 160); }, 2.0},
                      heavy::Case{"module3_heavy_wide", 3, 1.0, [](Form *w) { heavy::module3(w); }, 3.75},
                      heavy::Case{"module4_heavy_4k_thick", 4, 2.0, [](Form *w) { heavy::module4(w); }, 2.0}),
    [](const ::testing::TestParamInfo<heavy::Case> &info) { return info.param.name; });

// One picture, frame by frame: a still line and a dot that moves.
class DamageFixture : public ::testing::Test {
protected:
    PictureCanvas canvas{QSize(640, 480), 15.0, 15.0}; // one logical unit per pixel

    void frame(double dotX, Colour back = colours::White)
    {
        canvas.setBackColor(back);
        canvas.Cls();
        canvas.Line(10, 400, 630, 400, colours::Blue);
        canvas.setFillColor(colours::Red);
        canvas.Circle(dotX, 100, 6, colours::Black);
    }

    QRegion shownDamage()
    {
        canvas.image();
        return regionOf(canvas.takeDamage());
    }
};

TEST_F(DamageFixture, OnlyWhatMovedIsRedrawnAndReported)
{
    const QRect whole(0, 0, 640, 480);
    frame(50);
    EXPECT_EQ(shownDamage(), QRegion(whole)); // the first frame, all of it

    // The dot moves: its old and new places, nothing near the still line.
    frame(500);
    const QRegion moved = shownDamage();
    EXPECT_TRUE(covers(moved, QRect(40, 90, 20, 20)));
    EXPECT_TRUE(covers(moved, QRect(490, 90, 20, 20)));
    EXPECT_FALSE(moved.intersects(QRect(0, 380, 640, 40)));
    EXPECT_EQ(compare(canvas.image(), drawnWhole(canvas), 0).differing, 0);

    // The same frame again: nothing to redraw or show.
    frame(500);
    EXPECT_TRUE(shownDamage().isEmpty());

    // A call added to the frame shown: where it draws.
    canvas.Line(300, 300, 320, 300, colours::Green);
    const QRegion added = shownDamage();
    EXPECT_TRUE(covers(added, QRect(300, 299, 21, 3)));
    EXPECT_FALSE(added.intersects(QRect(0, 0, 200, 200)));
    EXPECT_EQ(compare(canvas.image(), drawnWhole(canvas), 0).differing, 0);

    // Then a new frame without it: its place is cleared again.
    frame(500);
    EXPECT_TRUE(covers(shownDamage(), QRect(300, 299, 21, 3)));
    EXPECT_EQ(compare(canvas.image(), drawnWhole(canvas), 0).differing, 0);

    // Another back colour changes every tile; another size, the whole picture.
    frame(500, colours::Yellow);
    EXPECT_EQ(shownDamage(), QRegion(whole));
    canvas.resize(QSize(320, 240));
    EXPECT_EQ(shownDamage(), QRegion(0, 0, 320, 240));
}

// Frames settled one after another before the image is drawn (two ticks between
// paints): the image shows the last, whatever the frames between changed.
TEST_F(DamageFixture, FramesSettledBeforeTheImageIsDrawnAllReachIt)
{
    struct Case {
        const char *what;
        std::vector<double> dots; // the frames settled before the image is drawn
    };
    const Case cases[] = {
        {"moved, then the same again", {500, 500}},
        {"moved, then back", {500, 50}},
        {"moved twice", {300, 500}},
        {"moved, then calls added", {500}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        frame(50);
        canvas.image();
        for (const double x : c.dots) {
            frame(x);
            canvas.settle();
        }
        if (c.dots.size() == 1) {
            canvas.Line(300, 300, 320, 300, colours::Green);
            canvas.settle();
        }
        EXPECT_EQ(compare(canvas.image(), drawnWhole(canvas), 0).differing, 0);
    }
}

// A repaint not made of whole tiles (a control over the picture, a ratio that
// is not whole): inside it, the picture; outside it, the window's pixels untouched.
TEST_F(DamageFixture, PaintingStraightIntoAWindowKeepsToTheRegionAskedFor)
{
    frame(60);
    const QImage whole = drawnWhole(canvas);
    const QPoint origin(3, 5);
    const std::vector<QRect> region = {QRect(40, 85, 37, 29), QRect(33, 390, 1, 1), QRect(600, 395, 60, 20),
                                       QRect(-20, -20, 10, 10)};
    QRegion inside;
    for (const QRect &r : region)
        inside += r & QRect(QPoint(0, 0), pixelSize(canvas));
    QImage screen(700, 500, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::magenta);
    ASSERT_TRUE(canvas.paintInto(screen, origin, region));
    long long wrong = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QPoint p(x - origin.x(), y - origin.y());
            const QRgb expected = inside.contains(p) ? whole.pixel(p) : QColor(Qt::magenta).rgba();
            wrong += screen.pixel(x, y) != expected;
        }
    EXPECT_EQ(wrong, 0);
}

// A window whose pixels the picture cannot take straight: nothing is painted, and
// the caller shows the picture's image instead.
TEST_F(DamageFixture, PaintingStraightIntoAnUnsuitableTargetPaintsNothing)
{
    frame(60);
    const std::vector<QRect> region = {QRect(0, 0, 640, 480)};
    QImage sixteenBits(640, 480, QImage::Format_RGB16);
    sixteenBits.fill(Qt::magenta);
    const QImage before16 = sixteenBits.copy();
    EXPECT_FALSE(canvas.paintInto(sixteenBits, QPoint(0, 0), region));
    EXPECT_EQ(sixteenBits, before16);
    QImage screen(640, 480, QImage::Format_RGB32);
    screen.fill(Qt::magenta);
    const QImage before = screen.copy();
    EXPECT_FALSE(canvas.paintInto(screen, QPoint(-1, 0), region));
    EXPECT_FALSE(canvas.paintInto(screen, QPoint(0, 480), region));
    EXPECT_EQ(screen, before);
}

// The window repaints only the damage, onto what it showed before: what reaches the
// screen must still be the picture.
TEST(PictureDamageShown, TheScreenShowsThePictureAfterPartialRepaints)
{
    QWidget window;
    window.resize(400, 300);
    auto *picture = new PictureWidget(QSize(400, 300), 15.0, 15.0, &window);
    // An opaque control over the dot's path, not on a tile's edges: the picture
    // is painted around it and never over it.
    auto *control = new QWidget(picture);
    control->setGeometry(101, 43, 75, 50);
    control->setAutoFillBackground(true);
    QPalette green = control->palette();
    green.setColor(QPalette::Window, Qt::green);
    control->setPalette(green);
    window.show();
    PictureCanvas &canvas = picture->canvas();
    for (int k = 0; k < 5; ++k) {
        canvas.setBackColor(colours::White);
        canvas.Cls();
        canvas.Line(0, 250, 399, 250, colours::Blue);
        canvas.setFillColor(colours::Red);
        canvas.Circle(40 + 70 * k, 60 + 10 * k, 12, colours::Black);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    QImage expected = drawnWhole(canvas);
    QPainter(&expected).fillRect(control->geometry(), Qt::green);
    const QImage screen =
        window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(screen.size(), expected.size());
    EXPECT_EQ(compare(screen, expected, 0).differing, 0);

    // Rendered where the picture cannot be painted straight (sixteen bits a
    // pixel): shown from its image, the same picture.
    QImage sixteenBits(window.size(), QImage::Format_RGB16);
    window.render(&sixteenBits);
    EXPECT_EQ(
        compare(sixteenBits.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                expected.convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_ARGB32_Premultiplied), 0)
            .differing,
        0);
}

} // namespace
} // namespace sinuet
