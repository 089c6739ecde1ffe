#include "PictureCanvas.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

QColor qtColour(Colour c)
{
    return QColor::fromRgb(toArgb(c));
}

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
    image_.fill(qtColour(BackColor()));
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
    // Logical (0, 0) is the centre of the first pixel, so that lines at whole
    // coordinates are crisp.
    constexpr double half = 0.5;
    const double w = image_.width();
    const double h = image_.height();
    // Anything further out than this margin cannot touch a pixel.
    constexpr double margin = 4.0;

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
            const double cx = op.x1 * sx + half;
            const double cy = op.y1 * sy + half;
            const double r = std::fabs(op.r) * sx - 2.0;
            const double fx = std::max(std::fabs(cx), std::fabs(cx - w));
            const double fy = std::max(std::fabs(cy), std::fabs(cy - h));
            if (r > 0 && fx * fx + fy * fy <= r * r) {
                start = k + 1;
                fillFirst = true;
                firstFill = op.fill;
                break;
            }
        }
    }

    QPainter painter(&image_);
    if (fillFirst)
        image_.fill(qtColour(firstFill));
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen;
    pen.setCosmetic(true);
    pen.setWidthF(dpr_);
    pen.setCapStyle(Qt::RoundCap);

    QVarLengthArray<QLineF, 256> batch;
    Colour batchColour = 0;
    auto flushLines = [&] {
        if (batch.isEmpty())
            return;
        pen.setColor(qtColour(batchColour));
        painter.setPen(pen);
        painter.drawLines(batch.constData(), int(batch.size()));
        batch.clear();
    };

    for (std::size_t k = start; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        if (op.clipped)
            continue;
        switch (op.kind) {
        case DrawOp::Kind::Cls:
            flushLines();
            image_.fill(qtColour(op.colour));
            break;
        case DrawOp::Kind::Line: {
            double x1 = op.x1 * sx + half, y1 = op.y1 * sy + half;
            double x2 = op.x2 * sx + half, y2 = op.y2 * sy + half;
            if (!clipSegment(x1, y1, x2, y2, -margin, -margin, w + margin, h + margin))
                break;
            if (!batch.isEmpty() && batchColour != op.colour)
                flushLines();
            batchColour = op.colour;
            batch.append(QLineF(x1, y1, x2, y2));
            break;
        }
        case DrawOp::Kind::Circle: {
            const double r = std::fabs(op.r) * sx;
            double cx = op.x1 * sx + half;
            double cy = op.y1 * sy + half;
            // Off the picture: nothing to draw.
            const double dx = std::max({-margin - cx, 0.0, cx - (w + margin)});
            const double dy = std::max({-margin - cy, 0.0, cy - (h + margin)});
            if (dx * dx + dy * dy > r * r)
                break;
            double rr = r;
            // A circle far larger than the picture is drawn as one of a bounded
            // radius touching the picture at the same place: the same pixels within
            // a fraction of a pixel, and the painter never sees an absurd size.
            constexpr double maxRadius = 1e6;
            if (rr > maxRadius) {
                const double mx = w / 2, my = h / 2;
                const double vx = cx - mx, vy = cy - my;
                const double dist = std::hypot(vx, vy);
                if (dist > 0) {
                    const double shift = rr - maxRadius;
                    cx -= vx / dist * shift;
                    cy -= vy / dist * shift;
                }
                rr = maxRadius;
            }
            flushLines();
            pen.setColor(qtColour(op.colour));
            painter.setPen(pen);
            painter.setBrush(qtColour(op.fill));
            painter.drawEllipse(QPointF(cx, cy), rr, rr);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case DrawOp::Kind::PSet: {
            const double x = op.x1 * sx + half, y = op.y1 * sy + half;
            if (x < -margin || y < -margin || x > w + margin || y > h + margin)
                break;
            flushLines();
            pen.setColor(qtColour(op.colour));
            painter.setPen(pen);
            painter.drawPoint(QPointF(x, y));
            break;
        }
        }
    }
    flushLines();
}

} // namespace sinuet
