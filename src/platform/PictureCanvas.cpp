#include "PictureCanvas.h"

#include "QtColour.h"
#include "Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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

// Lines waiting to be drawn: runs of nearly equal strokes, each run standing for
// the strokes merged into it. Runs repeating together (the strokes of one particle
// after another) begin together and end together, and are drawn in the order they
// began, so what each covers of the others stays nearly as drawn stroke by stroke.
class StrokeMerger {
public:
    // Strokes merge while every end lies within `tolerance` of the run's first,
    // within `gap` of its last (close enough that the strokes between leave no
    // pixel centre uncovered), and keeps moving the way it moved.
    using Ends = std::array<double, 4>; // x1, y1, x2, y2
    // `store` holds the runs' strokes; the picture keeps it from tick to tick, so a
    // tick allocates nothing once it has grown.
    StrokeMerger(Raster &raster, std::vector<std::vector<Ends>> &store, double w, double h, double halfWidth,
                 double tolerance, double gap)
        : raster_(raster), store_(store), w_(w), h_(h), halfWidth_(halfWidth), tolerance_(tolerance), gap_(gap)
    {
        if (store_.size() < maxOpen)
            store_.resize(maxOpen); // not resized while runs point into it
    }
    ~StrokeMerger() { flush(); }

    void add(double x1, double y1, double x2, double y2, std::uint32_t argb)
    {
        const Ends e{x1, y1, x2, y2};
        // Repeating strokes come round in the same order: the run after the one
        // last joined is tried first.
        const std::size_t count = open_.size();
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t i = (next_ + k) % count;
            Run &r = open_[i];
            if (r.argb == argb && r.n < maxRun && joins(r, e)) {
                for (int c = 0; c < 4; ++c)
                    if (e[c] != r.last[c])
                        r.direction[c] = e[c] > r.last[c] ? 1 : -1;
                r.last = e;
                ++r.n;
                r.strokes->push_back(e);
                next_ = i + 1;
                return;
            }
        }
        // A stroke that joins no run: once the runs have begun repeating, they all
        // end here and new ones begin.
        if (count == maxOpen || (count > 0 && open_.front().n > 1))
            flush();
        std::vector<Ends> &strokes = store_[open_.size()];
        strokes.clear();
        strokes.push_back(e);
        open_.push_back({e, e, {0, 0, 0, 0}, 1, argb, &strokes});
        next_ = open_.size();
    }

    void flush()
    {
        for (const Run &r : open_)
            draw(r);
        fillPieces();
        open_.clear();
    }

    static void drawLine(Raster &raster, const double (&e)[4], double w, double h, double halfWidth,
                         std::uint32_t argb)
    {
        // Anything further out than this margin cannot touch a pixel.
        constexpr double margin = 4.0;
        double x1 = e[0], y1 = e[1], x2 = e[2], y2 = e[3];
        if (clipSegment(x1, y1, x2, y2, -margin, -margin, w + margin, h + margin))
            raster.line(x1, y1, x2, y2, halfWidth, argb);
    }

private:
    struct Run {
        Ends first;
        Ends last;
        std::array<signed char, 4> direction; // how each coordinate moved so far: -1, 0, 1
        int n;
        std::uint32_t argb;
        std::vector<Ends> *strokes; // every stroke, the first and last included
    };
    // Six strokes a particle, and room for a few more.
    static constexpr std::size_t maxOpen = 10;
    // Strokes drawn at one place over and over still end a run now and then.
    static constexpr int maxRun = 4096;

    void line(double x1, double y1, double x2, double y2, std::uint32_t argb)
    {
        drawLine(raster_, {x1, y1, x2, y2}, w_, h_, halfWidth_, argb);
    }

    // A run of one or two strokes is drawn as it is. A longer one sweeps a region
    // from its first stroke to its last (their ends moved one way only, so every
    // stroke between lies in it), drawn as its edges and its inside: here the
    // first and last strokes, laid on as often as strokes overlap there, so their
    // anti-aliased edge builds up as the strokes' does; the rest in fillPieces.
    void draw(const Run &r)
    {
        const Ends &f = r.first;
        const Ends &l = r.last;
        if (r.n <= 2) {
            line(f[0], f[1], f[2], f[3], r.argb);
            if (r.n == 2)
                line(l[0], l[1], l[2], l[3], r.argb);
            return;
        }
        const double steps = r.n - 1;
        const double across = length((l[0] + l[2] - f[0] - f[2]) / 2, (l[1] + l[3] - f[1] - f[3]) / 2);
        // The first and the last each take half of the strokes when all lie on one.
        raster_.setRepeats(std::min(overlaps(across / steps, r.n), (r.n + 1) / 2));
        line(f[0], f[1], f[2], f[3], r.argb);
        line(l[0], l[1], l[2], l[3], r.argb);
        raster_.setRepeats(1);
    }

    // The insides of the runs, filled solid as the many strokes make them, and the
    // paths of their ends, in pieces a few pixels long: the first pieces of every
    // run before the second pieces, as the strokes were drawn one particle after
    // another, so a run covers what the runs before it drew of the same particles
    // and not of later ones.
    void fillPieces()
    {
        const double pieceLength = 4 * std::max(1.0, halfWidth_);
        std::size_t pieces = 0;
        for (const Run &r : open_) {
            if (r.n <= 2)
                continue;
            const Ends &f = r.first;
            const Ends &l = r.last;
            const double moved = length((l[0] + l[2] - f[0] - f[2]) / 2, (l[1] + l[3] - f[1] - f[3]) / 2);
            pieces = std::max(pieces, std::size_t(std::ceil(moved / pieceLength)));
        }
        pieces = std::max<std::size_t>(pieces, 1);
        for (std::size_t k = 0; k < pieces; ++k) {
            for (const Run &r : open_) {
                if (r.n <= 2)
                    continue;
                const std::vector<Ends> &all = *r.strokes;
                const Ends &a = all[(all.size() - 1) * k / pieces];
                const Ends &b = all[(all.size() - 1) * (k + 1) / pieces];
                const double quad[8] = {a[0], a[1], a[2], a[3], b[2], b[3], b[0], b[1]};
                if (nearPicture(quad))
                    raster_.fillQuad(quad, r.argb);
                // The paths of the ends, stroked as often as the strokes' ends
                // overlap there.
                const double steps = double(all.size() - 1) / double(pieces);
                for (int end = 0; end < 4; end += 2) {
                    const double path = length(b[end] - a[end], b[end + 1] - a[end + 1]);
                    if (path == 0)
                        continue; // an end that stayed put: the first's and the last's
                    raster_.setRepeats(overlaps(path / steps, r.n));
                    line(a[end], a[end + 1], b[end], b[end + 1], r.argb);
                }
                raster_.setRepeats(1);
            }
        }
    }

    bool joins(const Run &r, const Ends &e) const
    {
        for (int k = 0; k < 4; ++k) {
            if (!(std::fabs(e[k] - r.first[k]) <= tolerance_ && std::fabs(e[k] - r.last[k]) <= gap_))
                return false;
            // Where an end turns back (a wave's crest), the strokes before and after
            // the turn go to different runs: a run's strokes then all lie in the
            // region it sweeps.
            const double moved = e[k] - r.last[k];
            if ((moved > 0 && r.direction[k] < 0) || (moved < 0 && r.direction[k] > 0))
                return false;
        }
        return true;
    }

    // Ends within a few pixels of each other: no overflow to guard against.
    static double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

    // How many of n strokes `spacing` apart reach a pixel at a swept region's edge.
    int overlaps(double spacing, int n) const
    {
        const double reach = halfWidth_ + 0.5;
        if (!(spacing * n > reach))
            return std::min(n, Raster::maxRepeats);
        return std::max(1, int(std::lround(reach / spacing)));
    }

    // Far-off corners are left to the strokes, which clip them.
    bool nearPicture(const double (&quad)[8]) const
    {
        for (int k = 0; k < 4; ++k)
            if (!(std::fabs(quad[2 * k]) < 4 * w_ + 1e4 && std::fabs(quad[2 * k + 1]) < 4 * h_ + 1e4))
                return false;
        return true;
    }

    Raster &raster_;
    std::vector<std::vector<Ends>> &store_;
    double w_, h_, halfWidth_, tolerance_, gap_;
    std::vector<Run> open_;
    std::size_t next_ = 0;
};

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
    // Made when first asked for: a window drawn only into images of its own (a
    // script's saves) never holds a full-size picture besides.
    image_ = QImage();
    blank_ = BackColor();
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
    rasterised_ = 0;
}

const QImage &PictureCanvas::image()
{
    if (image_.isNull()) {
        const QSize px(int(std::ceil(sizeDip_.width() * dpr_)), int(std::ceil(sizeDip_.height() * dpr_)));
        // Kept at a pixel ratio of 1: ops are mapped to device pixels here, and the
        // widget shows the image over its size in DIPs.
        image_ = QImage(px, QImage::Format_ARGB32_Premultiplied);
        image_.fill(toQColor(blank_));
        rasterised_ = 0;
    }
    if (rasterised_ < ops().size() || dirty_) {
        rasterise(rasterised_);
        rasterised_ = ops().size();
    }
    dirty_ = false;
    return image_;
}

void PictureCanvas::rasterise(std::size_t from)
{
    Target t{reinterpret_cast<std::uint32_t *>(image_.bits()), image_.width(), image_.height(),
             image_.bytesPerLine() / 4, 0.0, 0.0, dpr_};
    drawOps(from, t, &image_);
}

void PictureCanvas::renderInto(QImage &target, QPointF originPx, double dpr)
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
    auto *bits = reinterpret_cast<std::uint32_t *>(target.bits()) +
                 std::ptrdiff_t(area.top()) * (target.bytesPerLine() / 4) + area.left();
    Target t{bits, area.width(), area.height(), target.bytesPerLine() / 4, originPx.x() - area.left(),
             originPx.y() - area.top(), dpr};
    // Without a clear to start from, the picture's back colour, as its own image.
    if (ops().empty() || ops().front().kind != DrawOp::Kind::Cls)
        Raster(t.bits, t.width, t.height, t.stride).fill(toArgb(blank_));
    drawOps(0, t, nullptr);
}

void PictureCanvas::drawOps(std::size_t from, const Target &target, QImage *whole)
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
    // One device-independent pixel wide, as a 1-pixel pen on a plain screen.
    const double halfWidth = target.dpr / 2.0;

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
    if (clear && !whole)
        raster.fill(toArgb(*clear));

    // Strokes merge within 16 pixels of one another (wider lines: 16 half widths),
    // each within half a pixel of the next (wider lines: their half width).
    const double tolerance = 16 * std::max(1.0, halfWidth);
    const double gap = std::max(0.5, halfWidth);
    StrokeMerger merger(raster, strokeRuns_, w, h, halfWidth, tolerance, gap);
    for (std::size_t k = start; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        if (op.clipped)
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
        case DrawOp::Kind::Cls:
            raster.fill(toArgb(op.colour));
            break;
        case DrawOp::Kind::Line:
            break;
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
        case DrawOp::Kind::PSet:
            raster.point(op.x1 * sx + ox, op.y1 * sy + oy, halfWidth, toArgb(op.colour));
            break;
        }
    }
}

} // namespace sinuet
