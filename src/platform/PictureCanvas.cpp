#include "PictureCanvas.h"

#include "QtColour.h"
#include "Raster.h"

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

// Liang–Barsky: clips the segment to the rectangle; false when nothing is left.
bool clipSegment(double &x1, double &y1, double &x2, double &y2, double xmin, double ymin,
                 double xmax, double ymax)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double nx1 = x1 + t0 * dx;
    const double ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

} // namespace

PictureCanvas::PictureCanvas(QSize sizeDip, double xTwipsPerUnit, double yTwipsPerUnit)
    : sizeDip_(sizeDip), xTwips_(xTwipsPerUnit), yTwips_(yTwipsPerUnit)
{
    resize(sizeDip);
}

void PictureCanvas::setDevicePixelRatio(double dpr)
{
    if (dpr <= 0 || dpr == dpr_)
        return;
    dpr_ = dpr;
    resize(sizeDip_);
}

void PictureCanvas::resize(QSize sizeDip)
{
    sizeDip_ = sizeDip.expandedTo(QSize(1, 1));
    const QSize px(int(std::ceil(sizeDip_.width() * dpr_)), int(std::ceil(sizeDip_.height() * dpr_)));
    // Kept at a pixel ratio of 1: ops are mapped to device pixels here, and the
    // widget shows the image over its size in DIPs.
    image_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
    image_.fill(toQColor(BackColor()));
    rasterised_ = 0;
    dirty_ = false;
    opAdded();
}

void PictureCanvas::opAdded()
{
    if (!dirty_) {
        dirty_ = true;
        if (onDirty)
            onDirty();
    }
}

void PictureCanvas::cleared()
{
    rasterised_ = 0;
}

const QImage &PictureCanvas::image()
{
    if (rasterised_ < ops().size() || dirty_) {
        rasterise(rasterised_);
        rasterised_ = ops().size();
    }
    dirty_ = false;
    return image_;
}

void PictureCanvas::rasterise(std::size_t from)
{
    const auto &list = ops();
    if (from >= list.size())
        return;

    const double sx = xTwips_ / 15.0 * dpr_;
    const double sy = yTwips_ / 15.0 * dpr_;
    const double w = image_.width();
    const double h = image_.height();
    // Anything further out than this margin cannot touch a pixel.
    constexpr double margin = 4.0;
    // One device-independent pixel wide, as a 1-pixel pen on a plain screen.
    const double halfWidth = dpr_ / 2.0;

    // A filled circle that covers the whole picture hides everything before it:
    // start from its fill instead of drawing what it covers.
    std::size_t start = from;
    bool fillFirst = false;
    Colour firstFill = 0;
    for (std::size_t k = list.size(); k-- > from;) {
        const DrawOp &op = list[k];
        if (op.kind == DrawOp::Kind::Cls) {
            start = k;
            break;
        }
        if (op.kind == DrawOp::Kind::Circle && !op.clipped) {
            const double cx = op.x1 * sx;
            const double cy = op.y1 * sy;
            const double r = std::fabs(op.r) * sx - halfWidth - 1.0;
            const double fx = std::max(std::fabs(cx + 1), std::fabs(cx - w));
            const double fy = std::max(std::fabs(cy + 1), std::fabs(cy - h));
            if (r > 0 && std::hypot(fx, fy) <= r) { // hypot: no square overflows
                start = k + 1;
                fillFirst = true;
                firstFill = op.fill;
                break;
            }
        }
    }

    // A clear is the toolkit's own fill, the fastest there is; done before the
    // rasteriser takes the pixels, as it may give the image storage of its own.
    if (fillFirst) {
        image_.fill(toArgb(firstFill));
    } else if (list[start].kind == DrawOp::Kind::Cls) {
        image_.fill(toArgb(list[start].colour));
        ++start;
    }
    Raster raster(reinterpret_cast<std::uint32_t *>(image_.bits()), image_.width(), image_.height(),
                  image_.bytesPerLine() / 4, &sprites_);

    for (std::size_t k = start; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        if (op.clipped)
            continue;
        switch (op.kind) {
        case DrawOp::Kind::Cls:
            raster.fill(toArgb(op.colour));
            break;
        case DrawOp::Kind::Line: {
            double x1 = op.x1 * sx, y1 = op.y1 * sy, x2 = op.x2 * sx, y2 = op.y2 * sy;
            if (clipSegment(x1, y1, x2, y2, -margin, -margin, w + margin, h + margin))
                raster.line(x1, y1, x2, y2, halfWidth, toArgb(op.colour));
            break;
        }
        case DrawOp::Kind::Circle: {
            double cx = op.x1 * sx;
            double cy = op.y1 * sy;
            double r = std::fabs(op.r) * sx;
            // A circle far larger than the picture is drawn as one of a bounded
            // radius touching the picture at the same place: the same pixels within
            // a fraction of a pixel, and no absurd size reaches the rasteriser.
            constexpr double maxRadius = 1e6;
            if (r > maxRadius) {
                const double vx = cx - w / 2, vy = cy - h / 2;
                const double dist = std::hypot(vx, vy);
                if (dist > 0) {
                    cx -= vx / dist * (r - maxRadius);
                    cy -= vy / dist * (r - maxRadius);
                }
                r = maxRadius;
            }
            raster.circle(cx, cy, r, halfWidth, toArgb(op.colour), toArgb(op.fill));
            break;
        }
        case DrawOp::Kind::PSet:
            raster.point(op.x1 * sx, op.y1 * sy, halfWidth, toArgb(op.colour));
            break;
        }
    }
}

} // namespace sinuet
