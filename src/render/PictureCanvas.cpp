#include "PictureCanvas.h"

#include "render/QtColour.h"
#include "render/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace sinuet {
namespace {

// The picture is compared with its last frame in tiles of 2^this device pixels at
// a pixel ratio of 1; at higher ratios, that times the power of two at or above
// the rounded ratio (tiles of a power of two: the rasteriser finds a pixel's tile
// by shifts).
constexpr int tileShiftDips = 5;
// A frame of more calls than this is drawn whole: drawing them outweighs clearing
// and showing the whole picture, and signing them would only add to it.
constexpr std::size_t maxSignedOps = 8192;
// A frame that changes more than half of the tiles is drawn whole, in one pass.
constexpr double maxChangedShare = 0.5;
// Damage kept as separate rectangles up to this many; beyond, their bounding one.
constexpr std::size_t maxDamageRects = 256;
// Changed tiles of a row of tiles this close are shown together, with the few
// between: a rectangle less to show costs more than a tile.
constexpr int joinGap = 2;
// More rectangles than this (lines crossing the picture every way): each row of
// tiles is shown from its first changed tile to its last.
constexpr std::size_t maxShownRects = 96;

// splitmix64's finaliser: every bit of the input reaches every bit of the output.
inline std::uint64_t mixBits(std::uint64_t h)
{
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    h ^= h >> 31;
    return h;
}

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Everything of a call that decides its pixels.
std::uint64_t opSignature(const DrawOp &op)
{
    std::uint64_t h = mixBits(std::uint64_t(op.kind) + 1);
    for (const double v : {op.x1, op.y1, op.x2, op.y2, op.r})
        h = mixBits(h ^ bitsOf(v));
    return mixBits(h ^ (std::uint64_t(op.colour) << 32 | op.fill));
}

// What a tile shows before any call reaches it.
std::uint64_t backgroundSignature(Colour c)
{
    return mixBits(0x5EED0000'00000000ull | c);
}

// The pixels whose centres lie in [x0, x1] × [y0, y1], cut to `area`; any doubles.
QRect pixelsWithin(double x0, double y0, double x1, double y1, const QRect &area)
{
    const auto lo = [](double v, int min, int max) { return v <= min ? min : (v >= max ? max + 1 : int(std::ceil(v))); };
    const auto hi = [](double v, int min, int max) { return v <= min ? min - 1 : (v >= max ? max : int(std::floor(v))); };
    // Not-a-number compares false everywhere: it gives nothing.
    if (!(x0 <= x1 && y0 <= y1))
        return {};
    const int i0 = lo(x0, area.left(), area.right());
    const int i1 = hi(x1, area.left(), area.right());
    const int j0 = lo(y0, area.top(), area.bottom());
    const int j1 = hi(y1, area.top(), area.bottom());
    if (i0 > i1 || j0 > j1)
        return {};
    return QRect(QPoint(i0, j0), QPoint(i1, j1));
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
    pixelSize_ = QSize(); // laid out again when next drawn
    // Made when first asked for: a window painted straight from its calls, or
    // drawn only into images of its own (a script's saves), never holds a
    // full-size picture besides.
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
    footprinted_ = 0;
}

void PictureCanvas::layOut()
{
    if (!pixelSize_.isEmpty())
        return;
    pixelSize_ = QSize(int(std::ceil(sizeDip_.width() * dpr_)), int(std::ceil(sizeDip_.height() * dpr_)));
    // A power of two, for the rasteriser's test of a pixel's tile.
    tileShift_ = tileShiftDips;
    while ((1 << (tileShift_ - tileShiftDips)) < int(std::lround(dpr_)))
        ++tileShift_;
    tileSize_ = 1 << tileShift_;
    tileColumns_ = (pixelSize_.width() + tileSize_ - 1) / tileSize_;
    tileRows_ = (pixelSize_.height() + tileSize_ - 1) / tileSize_;
    rasterised_ = 0;
    footprinted_ = 0;
    tileSigs_.clear();
    damageWhole();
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
        rasterised_ = 0;
        tileSigs_.clear();
        damageWhole();
    }
    settle();
    return image_;
}

void PictureCanvas::settle()
{
    layOut();
    // Only the bookkeeping of what changed when the picture is painted straight
    // into its window; the image too when there is one.
    const bool drawing = !image_.isNull();
    if (rasterised_ < ops().size() || dirty_) {
        const auto &list = ops();
        const std::size_t from = rasterised_;
        const bool signable = list.size() <= maxSignedOps;
        const bool newFrame = from == 0 && !list.empty() && list.front().kind == DrawOp::Kind::Cls;
        if (newFrame && signable && !tileSigs_.empty()) {
            redrawChanged(drawing);
        } else {
            if (from == 0) {
                damageWhole();
                tileSigs_.clear();
                if (signable)
                    tileSigs_.assign(std::size_t(tileColumns_) * std::size_t(tileRows_),
                                     backgroundSignature(newFrame ? list.front().colour : blank_));
            } else if (!signable) {
                tileSigs_.clear();
            }
            // Calls added to a frame already shown: what they cover changed.
            if (from > 0 || signable)
                footprints(from, tileSigs_.empty() ? nullptr : &tileSigs_);
            if (from > 0)
                for (std::size_t k = from; k < list.size(); ++k)
                    if (!footprint_[k].isEmpty())
                        damage_.push_back(footprint_[k]);
            if (drawing)
                rasterise(from);
        }
        rasterised_ = list.size();
    }
    dirty_ = false;
    if (damage_.size() > maxDamageRects) {
        QRect bound;
        for (const QRect &r : damage_)
            bound |= r;
        damage_.assign(1, bound);
    }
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
    image_ = QImage();
    const QRect own(QPoint(0, 0), pixelSize_);
    const QRect area = QRect(originPx, pixelSize_).intersected(target.rect());
    const QRect shown = own.intersected(area.translated(-originPx));

    // The tiles the region meets, and whether it covers each whole (within the
    // picture): the others are painted whole too, their pixels beyond the region
    // put back afterwards.
    constexpr std::uint8_t met = 1, covered = 2;
    changedTiles_.assign(std::size_t(tileColumns_) * std::size_t(tileRows_), 0);
    std::size_t coveredCount = 0, metCount = 0;
    for (const QRect &rect : region) {
        const QRect r = rect.intersected(shown);
        if (r.isEmpty())
            continue;
        for (int row = r.top() >> tileShift_; row <= r.bottom() >> tileShift_; ++row) {
            for (int column = r.left() >> tileShift_; column <= r.right() >> tileShift_; ++column) {
                std::uint8_t &tile = changedTiles_[std::size_t(row) * tileColumns_ + column];
                const QRect t = QRect(column << tileShift_, row << tileShift_, tileSize_, tileSize_) & shown;
                metCount += tile == 0;
                if (!(tile & covered) && r.contains(t)) {
                    tile |= covered;
                    ++coveredCount;
                }
                tile |= met;
            }
        }
    }
    if (metCount == 0)
        return true;
    // Pixels of the tiles met that the region leaves out: under a window's opaque
    // controls, or beyond a repaint not made of whole tiles.
    std::vector<QRect> keep;
    std::vector<std::uint32_t> kept;
    if (coveredCount < metCount) {
        QRegion wanted;
        for (const QRect &rect : region)
            wanted += rect.intersected(shown);
        for (int row = 0; row < tileRows_; ++row)
            for (int column = 0; column < tileColumns_; ++column) {
                const std::uint8_t tile = changedTiles_[std::size_t(row) * tileColumns_ + column];
                if (tile != met)
                    continue;
                const QRect t = QRect(column << tileShift_, row << tileShift_, tileSize_, tileSize_) & shown;
                for (const QRect &r : QRegion(t).subtracted(wanted))
                    keep.push_back(r);
            }
    }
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

    const Target t = Target::over(target, area, QPointF(originPx), dpr_);
    const bool everyTile = metCount == changedTiles_.size();
    if (!everyTile) {
        // The calls' footprints tell which reach the tiles painted.
        footprints(footprinted_, nullptr);
        sumChanged();
    }
    fillBlank(t, !everyTile);
    drawOps(0, t, nullptr, !everyTile);
    copyKept(true);
    return true;
}

std::vector<QRect> PictureCanvas::takeDamage()
{
    std::vector<QRect> taken;
    taken.swap(damage_);
    return taken;
}

void PictureCanvas::damageWhole()
{
    damage_.assign(1, QRect(QPoint(0, 0), pixelSize_));
}

void PictureCanvas::footprints(std::size_t from, std::vector<std::uint64_t> *sigs)
{
    const auto &list = ops();
    // Without signatures to fold, any calls not yet measured as well.
    if (!sigs)
        from = std::min(from, footprinted_);
    footprint_.resize(list.size());
    footprinted_ = list.size();
    const QRect area(QPoint(0, 0), pixelSize_);
    const double w = area.width();
    const double h = area.height();
    const double sx = xTwips_ / 15.0 * dpr_;
    const double sy = yTwips_ / 15.0 * dpr_;
    // A call reaches this far beyond its geometry (anti-aliasing, a pen one DIP
    // wide), and a pixel more for rounding.
    const double m = dpr_ / 2.0 + 1.5;
    const auto foldTiles = [&](int c0, int r0, int c1, int r1, std::uint64_t sig) {
        for (int r = r0; r <= r1; ++r) {
            std::uint64_t *row = sigs->data() + std::ptrdiff_t(r) * tileColumns_;
            for (int c = c0; c <= c1; ++c)
                row[c] = mixBits(row[c] ^ sig);
        }
    };
    for (std::size_t k = from; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        QRect &box = footprint_[k];
        box = QRect();
        if (op.clipped || op.kind == DrawOp::Kind::Cls)
            continue;
        if (op.kind == DrawOp::Kind::Line) {
            double x1 = op.x1 * sx, y1 = op.y1 * sy, x2 = op.x2 * sx, y2 = op.y2 * sy;
            if (!clipSegment(x1, y1, x2, y2, -m, -m, w + m, h + m))
                continue;
            box = pixelsWithin(std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m,
                               std::max(y1, y2) + m, area);
            if (!sigs || box.isEmpty())
                continue;
            // Row of tiles by row: only the tiles the line passes near, not its
            // whole bounding box (a long diagonal crosses few of them).
            const std::uint64_t sig = opSignature(op);
            for (int r = box.top() / tileSize_; r <= box.bottom() / tileSize_; ++r) {
                double xa = std::min(x1, x2), xb = std::max(x1, x2);
                if (y1 != y2) {
                    const double lo = r * tileSize_ - m, hi = (r + 1) * tileSize_ - 1 + m;
                    double ta = std::clamp((lo - y1) / (y2 - y1), 0.0, 1.0);
                    double tb = std::clamp((hi - y1) / (y2 - y1), 0.0, 1.0);
                    xa = x1 + ta * (x2 - x1);
                    xb = x1 + tb * (x2 - x1);
                    if (xa > xb)
                        std::swap(xa, xb);
                }
                const QRect span = pixelsWithin(xa - m, box.top(), xb + m, box.bottom(), area);
                if (!span.isEmpty())
                    foldTiles(span.left() / tileSize_, r, span.right() / tileSize_, r, sig);
            }
            continue;
        }
        const double x = op.x1 * sx, y = op.y1 * sy;
        const double reach = (op.kind == DrawOp::Kind::Circle ? std::fabs(op.r) * sx : 0.0) + m;
        box = pixelsWithin(x - reach, y - reach, x + reach, y + reach, area);
        if (sigs && !box.isEmpty())
            foldTiles(box.left() / tileSize_, box.top() / tileSize_, box.right() / tileSize_, box.bottom() / tileSize_,
                      opSignature(op));
    }
}

void PictureCanvas::redrawChanged(bool drawing)
{
    const auto &list = ops();
    newSigs_.assign(tileSigs_.size(), backgroundSignature(list.front().colour));
    footprints(0, &newSigs_);
    // Which tiles changed, marked once: counted here, and the mask of a partial
    // redraw.
    changedTiles_.resize(newSigs_.size());
    std::size_t changed = 0;
    for (std::size_t t = 0; t < newSigs_.size(); ++t)
        changed += changedTiles_[t] = newSigs_[t] != tileSigs_[t];
    if (changed > maxChangedShare * double(newSigs_.size())) {
        if (drawing)
            rasterise(0);
        damageWhole();
    } else if (changed > 0) {
        // The changed tiles cleared and redrawn in one pass, every call that
        // reaches one drawn whole and written only within them.
        if (drawing) {
            sumChanged();
            drawOps(0, Target::over(image_, image_.rect(), QPointF(0, 0), dpr_), nullptr, true);
        }
        // Shown as runs along each row of tiles joined down the rows.
        std::vector<QRect> rects;
        for (const bool wholeRows : {false, true}) {
            rects.clear();
            collectChanged(rects, wholeRows);
            if (rects.size() <= maxShownRects)
                break;
        }
        const QRect area(QPoint(0, 0), pixelSize_);
        for (const QRect &rect : rects)
            damage_.push_back(rect & area);
    }
    tileSigs_.swap(newSigs_);
}

void PictureCanvas::sumChanged()
{
    const std::size_t w = std::size_t(tileColumns_) + 1;
    changedSums_.assign(w * (std::size_t(tileRows_) + 1), 0);
    for (int r = 0; r < tileRows_; ++r)
        for (int c = 0; c < tileColumns_; ++c)
            changedSums_[(r + 1) * w + c + 1] = changedTiles_[std::size_t(r) * tileColumns_ + c] +
                                                changedSums_[r * w + c + 1] + changedSums_[(r + 1) * w + c] -
                                                changedSums_[r * w + c];
}

bool PictureCanvas::changedWithin(const QRect &box) const
{
    if (box.isEmpty())
        return false;
    const std::size_t w = std::size_t(tileColumns_) + 1;
    const int c0 = box.left() / tileSize_, c1 = box.right() / tileSize_ + 1;
    const int r0 = box.top() / tileSize_, r1 = box.bottom() / tileSize_ + 1;
    return changedSums_[r1 * w + c1] - changedSums_[r0 * w + c1] - changedSums_[r1 * w + c0] +
               changedSums_[r0 * w + c0] >
           0;
}

void PictureCanvas::collectChanged(std::vector<QRect> &rects, bool wholeRows) const
{
    std::vector<std::size_t> open, stillOpen; // rects that reach the previous row
    for (int r = 0; r < tileRows_; ++r) {
        stillOpen.clear();
        const std::uint64_t *now = newSigs_.data() + std::ptrdiff_t(r) * tileColumns_;
        const std::uint64_t *was = tileSigs_.data() + std::ptrdiff_t(r) * tileColumns_;
        for (int c = 0; c < tileColumns_;) {
            if (now[c] == was[c]) {
                ++c;
                continue;
            }
            const int c0 = c;
            // To the last changed tile of the run, gaps of a few tiles (or any
            // gap, whole rows) included.
            int end = c + 1;
            for (int k = end; k < tileColumns_ && (wholeRows || k - end < joinGap); ++k)
                if (now[k] != was[k])
                    end = k + 1;
            c = end;
            const QRect tiles(c0 * tileSize_, r * tileSize_, (c - c0) * tileSize_, tileSize_);
            const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return rects[i].left() == tiles.left() && rects[i].right() == tiles.right();
            });
            if (above != open.end()) {
                rects[*above].setBottom(tiles.bottom());
                stillOpen.push_back(*above);
            } else {
                stillOpen.push_back(rects.size());
                rects.push_back(tiles);
            }
        }
        open.swap(stillOpen);
    }
}

PictureCanvas::Target PictureCanvas::Target::over(QImage &image, const QRect &area, QPointF originPx, double dpr)
{
    const std::ptrdiff_t stride = image.bytesPerLine() / 4;
    auto *bits = reinterpret_cast<std::uint32_t *>(image.bits()) + std::ptrdiff_t(area.top()) * stride + area.left();
    return {bits, area.width(), area.height(), stride, originPx.x() - area.left(), originPx.y() - area.top(), dpr};
}

void PictureCanvas::rasterise(std::size_t from)
{
    drawOps(from, Target::over(image_, image_.rect(), QPointF(0, 0), dpr_), &image_);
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
    const Target t = Target::over(target, area, originPx, dpr);
    fillBlank(t, false);
    drawOps(0, t, nullptr);
}

void PictureCanvas::fillBlank(const Target &target, bool changedOnly)
{
    // Without a clear to start from, the picture's back colour, as its own image
    // would show.
    if (!ops().empty() && ops().front().kind == DrawOp::Kind::Cls)
        return;
    Raster blank(target.bits, target.width, target.height, target.stride);
    if (changedOnly)
        blank.setMask(changedTiles_.data(), tileShift_, tileColumns_);
    blank.fill(toArgb(blank_));
}

void PictureCanvas::drawOps(std::size_t from, const Target &target, QImage *whole, bool changedOnly)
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
        if (changedOnly && op.kind != DrawOp::Kind::Cls && !changedWithin(footprint_[k]))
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
    if (changedOnly)
        raster.setMask(changedTiles_.data(), tileShift_, tileColumns_);
    if (clear && !whole)
        raster.fill(toArgb(*clear));

    // Strokes merge within 16 pixels of one another (wider lines: 16 half widths),
    // each within half a pixel of the next (wider lines: their half width).
    const double tolerance = 16 * std::max(1.0, halfWidth);
    const double gap = std::max(0.5, halfWidth);
    StrokeMerger merger(raster, strokeRuns_, w, h, halfWidth, tolerance, gap);
    for (std::size_t k = start; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        if (op.clipped || (changedOnly && !changedWithin(footprint_[k])))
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
