/*
 * Draws the program's icon and main menu banner in code with QPainter. iconImage paints a 32-unit
 * design scaled to the requested size: five sine-shaped stripes, with two arrows from arrowRight
 * above them. programIcon adds that image at seven sizes to one QIcon. bannerImage paints at dpr ×
 * scale device pixels, so its lines are drawn at full resolution: field vectors in the first
 * section, then a chain of beads.
 */
#include "Artwork.h"

#include "render/QtColour.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace sinuet {
namespace {

// Draws the shaft, then two barbs going back by `head` and out by 0.7·head: from (3,4) with length
// 11 and head 4, the tip is (14,4) and the barbs end at (10,1.2) and (10,6.8).
void arrowRight(QPainter &p, QPointF from, double length, double head)
{
    const QPointF to = from + QPointF(length, 0);
    p.drawLine(from, to);
    p.drawLine(to, to + QPointF(-head, -head * 0.7));
    p.drawLine(to, to + QPointF(-head, head * 0.7));
}

} // namespace

QImage iconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // At 32 pixels or fewer, edges are drawn without smoothing.
    p.setRenderHint(QPainter::Antialiasing, size > 32);
    // The design uses 32 × 32 units, so at size 64 each unit covers two pixels.
    p.scale(size / 32.0, size / 32.0);

    // The band: five stripes following one sine wave, from top to bottom.
    const Colour stripes[] = {colours::Blue, colours::Green, colours::Yellow, colours::Cyan, colours::White};
    constexpr double stripe = 2.0;
    for (int s = 0; s < 5; ++s) {
        QPainterPath band;
        const double top = 15.0 + s * stripe;
        // One full sine period over 33 points makes the top edge. The loop below traces the edge
        // `stripe` lower back from right to left, so the path closes into a band 2 units thick.
        for (int x = 0; x <= 32; ++x) {
            const double y = top + 5.0 * std::sin(x / 32.0 * 2 * std::numbers::pi);
            if (x == 0)
                band.moveTo(x, y);
            else
                band.lineTo(x, y);
        }
        for (int x = 32; x >= 0; --x)
            band.lineTo(x, top + stripe + 5.0 * std::sin(x / 32.0 * 2 * std::numbers::pi));
        band.closeSubpath();
        p.fillPath(band, toQColor(stripes[s]));
    }
    // Two red arrows pointing right, above the band.
    QPen pen(toQColor(colours::Red), 2.0);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    arrowRight(p, QPointF(3, 4), 11, 4);
    arrowRight(p, QPointF(17, 4), 11, 4);
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(iconImage(size)));
    return icon;
}

QImage bannerImage(double dpr, double scale)
{
    constexpr int width = 411;
    constexpr int height = 87;
    // `!(scale > 0)` also catches NaN; any unusable scale becomes 1.
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    const double k = dpr * scale;
    // The size is rounded up: dpr 1.5 at scale 1 gives 616.5 → 617 by 130.5 → 131 pixels.
    QImage image(int(std::ceil(width * k)), int(std::ceil(height * k)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(toQColor(colours::LightGrey));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Drawn afresh at the window's scale, lines and all: never a bitmap enlarged.
    p.scale(scale, scale);

    constexpr double axis = height / 2.0;
    constexpr double amplitude = 30.0;
    constexpr double wavelength = 66.0;
    constexpr double section = 137.0;
    constexpr double spacing = 5.5;

    // Two wavelengths of field vectors: E vertical in red, cB oblique in blue.
    QPen pen(Qt::black, 1.0);
    // The phase starts at x = 6, so the first vector has length 0. The steps are 6, 11.5, … 132.5:
    // 24 vectors over about two wavelengths of 66.
    for (double x = 6; x <= section - 2; x += spacing) {
        const double e = amplitude * std::sin(2 * std::numbers::pi * (x - 6) / wavelength);
        pen.setColor(toQColor(colours::Red));
        p.setPen(pen);
        p.drawLine(QPointF(x, axis), QPointF(x, axis + e));
        // The two barb lines follow the sign of e, so a downward vector gets a downward head.
        p.drawLine(QPointF(x, axis + e), QPointF(x + e / 10, axis + 0.9 * e));
        p.drawLine(QPointF(x, axis + e), QPointF(x - e / 10, axis + 0.9 * e));
        pen.setColor(toQColor(colours::Blue));
        p.setPen(pen);
        p.drawLine(QPointF(x, axis), QPointF(x - e / 2, axis + e / 2));
        p.drawLine(QPointF(x - e / 2, axis + e / 2), QPointF(x - 0.4 * e, axis + e / 2));
        p.drawLine(QPointF(x - e / 2, axis + e / 2), QPointF(x - e / 2, axis + 0.4 * e));
    }

    // Two wavelengths of a transverse chain, then the chain at rest.
    QPointF previous;
    bool first = true;
    // Beads run from x = 139 to 404.5. Past x = 274 they sit on the axis. Each one after the first
    // is linked to the one before it.
    for (double x = section + 2; x <= width - 3; x += spacing) {
        const bool waving = x < 2 * section;
        const double y =
            waving ? axis - amplitude * std::sin(2 * std::numbers::pi * (x - section - 2) / wavelength) : axis;
        const QPointF here(x, y);
        p.setPen(QPen(Qt::black, 1.0));
        p.setBrush(toQColor(colours::Red));
        p.drawEllipse(here, 2.6, 2.6);
        if (!first)
            p.drawLine(previous, here);
        previous = here;
        first = false;
    }
    return image;
}

} // namespace sinuet
