#include "PictureCanvas.h"

#include "render/Clip.h"
#include "render/QtColour.h"
#include "render/Raster.h"
#include "render/StrokeMerger.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sinuet {
namespace {

// A frame of more calls than this is drawn whole: drawing them outweighs clearing
// and showing the whole picture, and signing them would only add to it.
constexpr std::size_t maxSignedOps = 8192;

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

void PictureCanvas::setLineWidth(double dips)
{
    if (!(dips > 0) || !std::isfinite(dips) || dips == lineWidth_)
        return;
    lineWidth_ = dips;
    resize(sizeDip_);
}

void PictureCanvas::resize(QSize sizeDip)
{
    sizeDip_ = sizeDip.expandedTo(QSize(1, 1));
    pixelSize_ = QSize(); // laid out again when next drawn
    // Made when first asked for: a window painted straight from its calls, or
    // drawn only into images of its own (a script's saves), never holds a
    // full-size picture besides.
    dropImage();
    blank_ = BackColor();
    settledOps_ = 0;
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

void PictureCanvas::setTwipsPerUnit(double x, double y)
{
    if (!(x > 0 && y > 0) || (x == xTwips_ && y == yTwips_))
        return;
    xTwips_ = x;
    yTwips_ = y;
    resize(sizeDip_);
}

void PictureCanvas::setMergeStrokes(bool on)
{
    if (on == mergeStrokes_)
        return;
    mergeStrokes_ = on;
    resize(sizeDip_); // redrawn whole the other way
}

void PictureCanvas::cleared()
{
    settledOps_ = 0;
    tiles_.opsCleared();
}

void PictureCanvas::layOut()
{
    if (!pixelSize_.isEmpty())
        return;
    pixelSize_ = QSize(int(std::ceil(sizeDip_.width() * dpr_)), int(std::ceil(sizeDip_.height() * dpr_)));
    tiles_.layOut(pixelSize_, dpr_, xTwips_ / 15.0 * dpr_, yTwips_ / 15.0 * dpr_, dpr_ * lineWidth_ / 2.0);
    settledOps_ = 0;
}

const QImage &PictureCanvas::image()
{
    layOut();
    if (image_.isNull()) {
        // Kept at a pixel ratio of 1: ops are mapped to device pixels here, and the
        // widget shows the image over its size in DIPs.
        image_ = QImage(pixelSize_, QImage::Format_ARGB32_Premultiplied);
        image_.fill(toQColor(blank_));
        // Drawn whole from the calls, whatever was shown before.
        settledOps_ = 0;
        tiles_.forgetShown();
        tiles_.damageWhole();
    }
    settle();
    drawStale();
    return image_;
}

void PictureCanvas::settle()
{
    layOut();
    const auto &list = ops();
    if (settledOps_ < list.size() || dirty_) {
        const std::size_t from = settledOps_;
        const bool signable = list.size() <= maxSignedOps;
        const bool newFrame = from == 0 && !list.empty() && list.front().kind == DrawOp::Kind::Cls;
        if (newFrame && signable && tiles_.knowsShown()) {
            // Comparing makes a new mask: tiles still waiting to be redrawn into the
            // image by the last one would be lost, so the image is redrawn whole.
            if (stale_ == Stale::Tiles)
                stale_ = Stale::Whole;
            switch (tiles_.compareFrame(list, list.front().colour)) {
            case TileDamage::Change::None: break;
            case TileDamage::Change::Tiles: markStale(Stale::Tiles); break;
            case TileDamage::Change::Whole: markStale(Stale::Whole); break;
            }
        } else {
            if (from == 0) {
                tiles_.damageWhole();
                if (signable)
                    tiles_.showBlank(newFrame ? list.front().colour : blank_);
                else
                    tiles_.forgetShown();
            } else if (!signable) {
                tiles_.forgetShown();
            }
            // Calls added to a frame already shown: what they cover changed.
            if (from > 0 || signable)
                tiles_.measure(list, from, true);
            if (from > 0)
                tiles_.damageCalls(from, list.size());
            markStale(from == 0 ? Stale::Whole : Stale::FromCall, from);
        }
        settledOps_ = list.size();
    }
    dirty_ = false;
    tiles_.boundDamage();
}

void PictureCanvas::markStale(Stale what, std::size_t from)
{
    if (image_.isNull())
        return; // painted straight into its window: nothing to redraw
    if (stale_ == Stale::None) {
        stale_ = what;
        staleFrom_ = from;
    } else if (stale_ == Stale::FromCall && what == Stale::FromCall) {
        staleFrom_ = std::min(staleFrom_, from); // calls added to the same frame
    } else {
        // Two changes before the image was drawn (the mask of the first is gone):
        // drawn whole.
        stale_ = Stale::Whole;
    }
}

void PictureCanvas::drawStale()
{
    const Target whole = Target::over(image_, image_.rect(), QPointF(0, 0), dpr_, lineWidth_);
    switch (stale_) {
    case Stale::None: break;
    case Stale::Whole: drawOps(0, whole, &image_); break;
    case Stale::FromCall: drawOps(staleFrom_, whole, &image_); break;
    case Stale::Tiles:
        // The changed tiles cleared and redrawn in one pass, every call that
        // reaches one drawn whole and written only within them.
        tiles_.sumMask();
        drawOps(0, whole, nullptr, true);
        break;
    }
    stale_ = Stale::None;
}

void PictureCanvas::dropImage()
{
    image_ = QImage();
    stale_ = Stale::None;
}

bool PictureCanvas::paintInto(QImage &target, QPoint originPx, std::span<const QRect> region)
{
    if (target.format() != QImage::Format_ARGB32_Premultiplied && target.format() != QImage::Format_RGB32)
        return false;
    // The tiles are counted from the picture's top left corner, which must be a
    // pixel of the target.
    if (!target.rect().contains(originPx))
        return false;
    settle();
    // Painted this way, the picture needs no image of its own.
    dropImage();
    const QRect own(QPoint(0, 0), pixelSize_);
    const QRect area = QRect(originPx, pixelSize_).intersected(target.rect());
    const QRect shown = own.intersected(area.translated(-originPx));

    // Pixels of the tiles met that the region leaves out (under a window's opaque
    // controls, or beyond a repaint not made of whole tiles): kept, and put back.
    std::vector<QRect> keep;
    const std::size_t met = tiles_.maskRegion(region, shown, keep);
    if (met == 0)
        return true;
    std::vector<std::uint32_t> kept;
    const auto copyKept = [&](bool back) {
        std::size_t at = 0;
        for (const QRect &r : keep)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                auto *row = reinterpret_cast<std::uint32_t *>(target.scanLine(originPx.y() + y)) + originPx.x();
                if (back)
                    std::copy_n(kept.data() + at, r.width(), row + r.left());
                else
                    kept.insert(kept.end(), row + r.left(), row + r.left() + r.width());
                at += std::size_t(r.width());
            }
    };
    copyKept(false);

    const Target t = Target::over(target, area, QPointF(originPx), dpr_, lineWidth_);
    const bool everyTile = met == tiles_.tileCount();
    if (!everyTile) {
        // The calls' footprints tell which reach the tiles painted: any not yet
        // measured (a frame too large to sign) are measured now.
        tiles_.measure(ops(), ops().size(), false);
        tiles_.sumMask();
    }
    fillBlank(t, !everyTile);
    drawOps(0, t, nullptr, !everyTile);
    copyKept(true);
    return true;
}

std::vector<QRect> PictureCanvas::takeDamage()
{
    return tiles_.takeDamage();
}

PictureCanvas::Target PictureCanvas::Target::over(QImage &image, const QRect &area, QPointF originPx, double dpr,
                                                  double lineDips)
{
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    auto *bits = reinterpret_cast<std::uint32_t *>(image.bits()) + std::ptrdiff_t(area.top()) * stride + area.left();
    return {bits, area.width(),  area.height(), stride, originPx.x() - area.left(), originPx.y() - area.top(),
            dpr,  dpr * lineDips};
}

void PictureCanvas::renderInto(QImage &target, QPointF originPx, double dpr, double lineDips)
{
    if (target.format() != QImage::Format_ARGB32_Premultiplied && target.format() != QImage::Format_RGB32)
        return;
    // The picture's own pixels within the target: the picture's size at this ratio,
    // where it stands, cut to the target.
    const QRect own(QPoint(int(std::floor(originPx.x())), int(std::floor(originPx.y()))),
                    QSize(int(std::ceil(sizeDip_.width() * dpr)), int(std::ceil(sizeDip_.height() * dpr))));
    const QRect area = own.intersected(target.rect());
    if (area.isEmpty())
        return;
    const Target t = Target::over(target, area, originPx, dpr, lineDips > 0 ? lineDips : lineWidth_);
    fillBlank(t, false);
    drawOps(0, t, nullptr);
}

void PictureCanvas::fillBlank(const Target &target, bool masked)
{
    // Without a clear to start from, the picture's back colour, as its own image
    // would show.
    if (!ops().empty() && ops().front().kind == DrawOp::Kind::Cls)
        return;
    Raster blank(target.bits, target.width, target.height, target.stride);
    if (masked)
        blank.setMask(tiles_.mask(), tiles_.tileShift(), tiles_.columns());
    blank.fill(toArgb(blank_));
}

void PictureCanvas::drawOps(std::size_t from, const Target &target, QImage *whole, bool masked)
{
    const auto &list = ops();
    if (from >= list.size())
        return;

    const double sx = xTwips_ / 15.0 * target.dpr;
    const double sy = yTwips_ / 15.0 * target.dpr;
    const double ox = target.x;
    const double oy = target.y;
    const double w = target.width;
    const double h = target.height;
    // One design pixel wide at the window's scale (one DIP at the design's), as a
    // 1-pixel pen on a plain screen.
    const double halfWidth = target.line / 2.0;

    // A filled circle that covers the whole picture hides everything before it:
    // start from its fill instead of drawing what it covers.
    std::size_t start = from;
    bool fillFirst = false;
    Colour firstFill = 0;
    for (std::size_t k = list.size(); k-- > from;) {
        const DrawOp &op = list[k];
        if (masked && op.kind != DrawOp::Kind::Cls && !tiles_.reaches(k))
            continue;
        if (op.kind == DrawOp::Kind::Cls) {
            start = k;
            break;
        }
        if (op.kind == DrawOp::Kind::Circle && !op.clipped) {
            const double cx = op.x1 * sx + ox;
            const double cy = op.y1 * sy + oy;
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

    // A clear of a whole image is the toolkit's own fill, the fastest there is;
    // done before the rasteriser takes the pixels, as it may give the image
    // storage of its own.
    std::optional<Colour> clear;
    if (fillFirst) {
        clear = firstFill;
    } else if (list[start].kind == DrawOp::Kind::Cls) {
        clear = list[start].colour;
        ++start;
    }
    if (clear && whole)
        whole->fill(toArgb(*clear));
    std::uint32_t *bits = whole ? reinterpret_cast<std::uint32_t *>(whole->bits()) : target.bits;
    Raster raster(bits, target.width, target.height, target.stride, &sprites_);
    if (masked)
        raster.setMask(tiles_.mask(), tiles_.tileShift(), tiles_.columns());
    if (clear && !whole)
        raster.fill(toArgb(*clear));

    // Strokes merge within 16 pixels of one another (wider lines: 16 half widths),
    // each within half a pixel of the next (wider lines: their half width).
    const double tolerance = 16 * std::max(1.0, halfWidth);
    const double gap = std::max(0.5, halfWidth);
    StrokeMerger merger(raster, strokeRuns_, w, h, halfWidth, tolerance, gap);
    // A curve drawn finely: short lines of one colour, each from where the one
    // before ends. Laid as one stroke, each pixel once, rather than blended again
    // at every join. Found among all the calls, not only those the tiles redrawn
    // reach, so that a part of the picture redraws as the whole does.
    const auto shortLine = [&](const DrawOp &op) {
        constexpr double longest = 4; // device pixels
        return op.kind == DrawOp::Kind::Line && !op.clipped && std::abs(op.x2 - op.x1) * sx <= longest
            && std::abs(op.y2 - op.y1) * sy <= longest;
    };
    std::vector<double> &points = polylinePoints_;
    for (std::size_t k = start; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        if (mergeStrokes_ && shortLine(op)) {
            std::size_t end = k + 1;
            while (end < list.size() && shortLine(list[end]) && list[end].colour == op.colour
                   && list[end].x1 == list[end - 1].x2 && list[end].y1 == list[end - 1].y2)
                ++end;
            constexpr std::size_t fewest = 4; // segments to a curve
            if (end - k >= fewest) {
                bool reached = !masked;
                for (std::size_t m = k; m < end && !reached; ++m)
                    reached = tiles_.reaches(m);
                if (reached) {
                    merger.flush();
                    points.clear();
                    points.push_back(op.x1 * sx + ox);
                    points.push_back(op.y1 * sy + oy);
                    for (std::size_t m = k; m < end; ++m) {
                        points.push_back(list[m].x2 * sx + ox);
                        points.push_back(list[m].y2 * sy + oy);
                    }
                    raster.polyline(points.data(), points.size() / 2, halfWidth, toArgb(op.colour));
                }
                k = end - 1;
                continue;
            }
        }
        if (op.clipped || (masked && !tiles_.reaches(k)))
            continue;
        if (op.kind == DrawOp::Kind::Line) {
            const double x1 = op.x1 * sx + ox, y1 = op.y1 * sy + oy, x2 = op.x2 * sx + ox, y2 = op.y2 * sy + oy;
            if (mergeStrokes_)
                merger.add(x1, y1, x2, y2, toArgb(op.colour));
            else
                StrokeMerger::drawLine(raster, {x1, y1, x2, y2}, w, h, halfWidth, toArgb(op.colour));
            continue;
        }
        merger.flush(); // whatever comes next is drawn over the strokes before it
        switch (op.kind) {
        case DrawOp::Kind::Cls: raster.fill(toArgb(op.colour)); break;
        case DrawOp::Kind::Line: break;
        case DrawOp::Kind::Circle: {
            double cx = op.x1 * sx + ox;
            double cy = op.y1 * sy + oy;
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
        case DrawOp::Kind::PSet: raster.point(op.x1 * sx + ox, op.y1 * sy + oy, halfWidth, toArgb(op.colour)); break;
        }
    }
}

} // namespace sinuet
