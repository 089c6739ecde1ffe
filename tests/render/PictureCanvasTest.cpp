#include "render/PictureCanvas.h"
#include "render/PictureWidget.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace sinuet {
namespace {

QRgb pixelAt(PictureCanvas &c, double xLogical, double yLogical)
{
    const QImage &img = c.image();
    const double dpr = c.devicePixelRatio();
    return img.pixel(int(xLogical * c.xTwipsPerUnit() / 15.0 * dpr), int(yLogical * c.yTwipsPerUnit() / 15.0 * dpr));
}

TEST(PictureCanvas, DrawsFilledCirclesAndLinesInTheirColours)
{
    PictureCanvas c(QSize(200, 100), 15.0, 15.0); // one logical unit per pixel
    c.setBackColor(colours::White);
    c.setFillColor(colours::Red);
    c.Cls();
    c.Circle(50, 50, 20);
    c.Line(120, 10, 120, 90, colours::Blue);
    EXPECT_EQ(pixelAt(c, 50, 50), toArgb(colours::Red));
    EXPECT_EQ(pixelAt(c, 120, 50), toArgb(colours::Blue)); // crisp at a whole coordinate
    EXPECT_EQ(pixelAt(c, 180, 50), toArgb(colours::White));
    // The picture persists until the next Cls.
    c.image();
    c.Line(0, 95, 199, 95);
    EXPECT_EQ(pixelAt(c, 50, 50), toArgb(colours::Red));
    c.Cls();
    EXPECT_EQ(pixelAt(c, 50, 50), toArgb(colours::White));
}

TEST(PictureCanvas, MapsLogicalUnitsByTheWindowFactors)
{
    PictureCanvas c(QSize(100, 100), 0.8781645 * 15, 15.0); // Module 1's x factor at 15 twips a DIP
    EXPECT_NEAR(c.toLogicalX(0.8781645 * 10), 10, 1e-9);
    EXPECT_NEAR(c.toLogicalY(10), 10, 1e-9);
}

TEST(PictureCanvas, RedrawsWholeAtAnotherPixelRatio)
{
    PictureCanvas c(QSize(100, 50), 15.0, 15.0);
    c.setFillColor(colours::Green);
    c.Cls();
    c.Circle(20, 20, 10);
    c.image();
    c.setDevicePixelRatio(2.0);
    const QImage &img = c.image();
    EXPECT_EQ(img.width(), 200);
    EXPECT_EQ(img.pixel(40, 40), toArgb(colours::Green));
}

// Lines as wide as the window's scale makes a design pixel, twice that thick;
// a picture saved at the design's size keeps the design's width.
TEST(PictureCanvas, LinesAreAsWideAsTheWindowsScaleMakesThem)
{
    const auto rowsCovered = [](const QImage &image, int x) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            rows += qRed(image.pixel(x, y)) < 128;
        return rows;
    };
    for (const double width : {1.0, 3.0, 6.0}) {
        PictureCanvas c(QSize(100, 60), 15.0, 15.0);
        c.setLineWidth(width);
        c.setBackColor(colours::White);
        c.Cls();
        c.Line(10, 30, 90, 30, colours::Black);
        EXPECT_NEAR(rowsCovered(c.image(), 50), width, 1.0) << width;
        QImage design(100, 60, QImage::Format_RGB32);
        c.renderInto(design, QPointF(0, 0), 1.0, 1.0);
        EXPECT_NEAR(rowsCovered(design, 50), 1, 1.0) << width;
    }
    PictureWidget picture(QSize(100, 60), 15.0, 15.0);
    picture.setContentScale(2.5);
    EXPECT_DOUBLE_EQ(picture.canvas().lineWidth(), 2.5);
    PictureWidget::setThickLines(true);
    EXPECT_DOUBLE_EQ(picture.canvas().lineWidth(), 5.0);
    PictureWidget::setThickLines(false);
    EXPECT_DOUBLE_EQ(picture.canvas().lineWidth(), 2.5);
    picture.setContentScale(0.8); // never below a DIP
    EXPECT_DOUBLE_EQ(picture.canvas().lineWidth(), 1.0);
}

TEST(PictureCanvas, NeverHandsTheunusableToThePainter)
{
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    PictureCanvas c(QSize(300, 200), 15.0, 15.0);
    c.setFillColor(colours::Blue);
    c.Cls();
    c.Line(0, 0, nan, 5);
    c.Line(-inf, 0, 5, inf);
    c.Circle(nan, 10, 10);
    c.Circle(10, 10, inf);
    c.Line(-1e11, -1e11, 1e11, 1e11, colours::Red); // crosses the picture diagonally
    c.Circle(1e11, 1e11, 5);                        // far away: nothing
    c.Circle(150, 1e8 + 150, 1e8);                  // huge, its top edge crossing the picture
    // Ends far beyond any window, crossing the picture: drawn where they cross.
    c.Line(-3e13, 60, 3e13, 60, colours::Green);
    c.Line(250, -3e12, 250, 3e37, colours::Green);
    c.Line(-3.4e38, 3.4e38, 3.4e38, -3.4e38, colours::Red); // as far as a float goes
    c.Circle(1e250, 1e250, 1e249);                          // far away and no square of it fits a double
    const QImage &img = c.image();
    const QColor diagonal = img.pixelColor(10, 10);
    EXPECT_EQ(diagonal.red(), 255);
    EXPECT_LT(diagonal.green(), 200);
    EXPECT_EQ(img.pixel(150, 190), toArgb(colours::Blue));  // inside the huge circle
    EXPECT_EQ(img.pixel(290, 100), toArgb(colours::White)); // above its edge
    EXPECT_EQ(img.pixel(20, 60), toArgb(colours::Green));
    EXPECT_EQ(img.pixel(250, 30), toArgb(colours::Green));
    EXPECT_EQ(img.pixel(200, 30), toArgb(colours::White));
}

TEST(PictureCanvas, ACircleCoveringThePictureHidesWhatCameBefore)
{
    PictureCanvas c(QSize(100, 100), 15.0, 15.0);
    c.Cls();
    c.setFillColor(colours::Yellow);
    for (int k = 0; k < 1000; ++k)
        c.Circle(50, 50, 30000);
    c.setFillColor(colours::Red);
    c.Circle(50, 50, 5);
    EXPECT_EQ(pixelAt(c, 5, 5), toArgb(colours::Yellow));
    EXPECT_EQ(pixelAt(c, 50, 50), toArgb(colours::Red));
}

} // namespace
} // namespace sinuet

namespace sinuet {
namespace {

TEST(PictureWidget, GrabbedWindowShowsThePictureAsTheWindowPaintsIt)
{
    // A picture standing inside a window, a control over it: the image drawn
    // straight into the window's image matches the window painted the usual way.
    QWidget window;
    window.resize(220, 160);
    auto *picture = new PictureWidget(QSize(180, 120), 15.0, 15.0, &window);
    picture->move(13, 21);
    auto *button = new QPushButton(QStringLiteral("Comença"), picture);
    button->setGeometry(100, 80, 70, 25);
    PictureCanvas &c = picture->canvas();
    c.setBackColor(colours::White);
    c.Cls();
    c.setFillColor(colours::Red);
    c.Circle(40.3, 50.6, 12);
    for (int k = 0; k < 300; ++k) // enough to merge
        c.Line(60 + k * 0.05, 60, 60 + k * 0.05, 60 - 40 * std::sin(k * 0.01), colours::Blue);
    c.Line(0, 119, 179, 0, colours::Green);
    window.show();

    const QImage usual = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage direct = PictureWidget::grabWindow(&window);
    ASSERT_EQ(direct.size(), usual.size());
    EXPECT_EQ(direct, usual);
}

} // namespace
} // namespace sinuet
