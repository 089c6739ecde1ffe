#include "TileDamage.h"

#include "render/Clip.h"

#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sinuet {
namespace {

// The picture is compared with its last frame in tiles of 2^this device pixels at
// a pixel ratio of 1; at higher ratios, that times the power of two at or above
// the rounded ratio (tiles of a power of two: the rasteriser finds a pixel's tile
// by shifts).
constexpr int tileShiftDips = 5;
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
    const auto lo = [](double v, int min, int max) {
        return v <= min ? min : (v >= max ? max + 1 : int(std::ceil(v)));
    };
    const auto hi = [](double v, int min, int max) {
        return v <= min ? min - 1 : (v >= max ? max : int(std::floor(v)));
    };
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

} // namespace

void TileDamage::layOut(QSize pixels, double dpr, double sx, double sy, double halfWidth)
{
    pixels_ = pixels;
    dpr_ = dpr;
    halfWidth_ = halfWidth;
    sx_ = sx;
    sy_ = sy;
    // A power of two, for the rasteriser's test of a pixel's tile.
    shift_ = tileShiftDips;
    while ((1 << (shift_ - tileShiftDips)) < int(std::lround(dpr)))
        ++shift_;
    size_ = 1 << shift_;
    columns_ = (pixels.width() + size_ - 1) / size_;
    rows_ = (pixels.height() + size_ - 1) / size_;
    measured_ = 0;
    shown_.clear();
    damageWhole();
}

void TileDamage::showBlank(Colour background)
{
    shown_.assign(tileCount(), backgroundSignature(background));
}

void TileDamage::measure(const std::vector<DrawOp> &ops, std::size_t from, bool sign)
{
    measureInto(ops, from, sign && knowsShown() ? &shown_ : nullptr);
}

void TileDamage::measureInto(const std::vector<DrawOp> &list, std::size_t from, std::vector<std::uint64_t> *sigs)
{
    // Without signatures to fold, any calls not yet measured as well.
    if (!sigs)
        from = std::min(from, measured_);
    footprints_.resize(list.size());
    measured_ = list.size();
    const QRect area(QPoint(0, 0), pixels_);
    const double w = area.width();
    const double h = area.height();
    const double sx = sx_;
    const double sy = sy_;
    // A call reaches this far beyond its geometry (anti-aliasing, its pen's half
    // width), and a pixel more for rounding.
    const double m = halfWidth_ + 1.5;
    const auto foldTiles = [&](int c0, int r0, int c1, int r1, std::uint64_t sig) {
        for (int r = r0; r <= r1; ++r) {
            std::uint64_t *row = sigs->data() + std::ptrdiff_t(r) * columns_;
            for (int c = c0; c <= c1; ++c)
                row[c] = mixBits(row[c] ^ sig);
        }
    };
    for (std::size_t k = from; k < list.size(); ++k) {
        const DrawOp &op = list[k];
        QRect &box = footprints_[k];
        box = QRect();
        if (op.clipped || op.kind == DrawOp::Kind::Cls)
            continue;
        if (op.kind == DrawOp::Kind::Line) {
            double x1 = op.x1 * sx, y1 = op.y1 * sy, x2 = op.x2 * sx, y2 = op.y2 * sy;
            if (!clipSegment(x1, y1, x2, y2, -m, -m, w + m, h + m))
                continue;
            box = pixelsWithin(std::min(x1, x2) - m, std::min(y1, y2) - m, std::max(x1, x2) + m, std::max(y1, y2) + m,
                               area);
            if (!sigs || box.isEmpty())
                continue;
            // Row of tiles by row: only the tiles the line passes near, not its
            // whole bounding box (a long diagonal crosses few of them).
            const std::uint64_t sig = opSignature(op);
            for (int r = box.top() / size_; r <= box.bottom() / size_; ++r) {
                double xa = std::min(x1, x2), xb = std::max(x1, x2);
                if (y1 != y2) {
                    const double lo = r * size_ - m, hi = (r + 1) * size_ - 1 + m;
                    double ta = std::clamp((lo - y1) / (y2 - y1), 0.0, 1.0);
                    double tb = std::clamp((hi - y1) / (y2 - y1), 0.0, 1.0);
                    xa = x1 + ta * (x2 - x1);
                    xb = x1 + tb * (x2 - x1);
                    if (xa > xb)
                        std::swap(xa, xb);
                }
                const QRect span = pixelsWithin(xa - m, box.top(), xb + m, box.bottom(), area);
                if (!span.isEmpty())
                    foldTiles(span.left() / size_, r, span.right() / size_, r, sig);
            }
            continue;
        }
        const double x = op.x1 * sx, y = op.y1 * sy;
        const double reach = (op.kind == DrawOp::Kind::Circle ? std::fabs(op.r) * sx : 0.0) + m;
        box = pixelsWithin(x - reach, y - reach, x + reach, y + reach, area);
        if (sigs && !box.isEmpty())
            foldTiles(box.left() / size_, box.top() / size_, box.right() / size_, box.bottom() / size_,
                      opSignature(op));
    }
}

TileDamage::Change TileDamage::compareFrame(const std::vector<DrawOp> &ops, Colour background)
{
    next_.assign(shown_.size(), backgroundSignature(background));
    measureInto(ops, 0, &next_);
    // Which tiles changed, marked once: counted here, and the mask of a partial
    // redraw.
    mask_.resize(next_.size());
    std::size_t changed = 0;
    for (std::size_t t = 0; t < next_.size(); ++t)
        changed += mask_[t] = next_[t] != shown_[t];
    Change found = Change::None;
    if (changed > maxChangedShare * double(next_.size())) {
        damageWhole();
        found = Change::Whole;
    } else if (changed > 0) {
        // Shown as runs along each row of tiles joined down the rows.
        std::vector<QRect> rects;
        for (const bool wholeRows : {false, true}) {
            rects.clear();
            collectChanged(rects, wholeRows);
            if (rects.size() <= maxShownRects)
                break;
        }
        const QRect area(QPoint(0, 0), pixels_);
        for (const QRect &rect : rects)
            damage_.push_back(rect & area);
        found = Change::Tiles;
    }
    shown_.swap(next_);
    return found;
}

std::size_t TileDamage::maskRegion(std::span<const QRect> region, const QRect &shown, std::vector<QRect> &uncovered)
{
    // The tiles the region meets, and whether it covers each whole (within the
    // picture): the others are painted whole too, their pixels beyond the region
    // put back afterwards.
    constexpr std::uint8_t met = 1, covered = 2;
    mask_.assign(tileCount(), 0);
    std::size_t coveredCount = 0, metCount = 0;
    for (const QRect &rect : region) {
        const QRect r = rect.intersected(shown);
        if (r.isEmpty())
            continue;
        for (int row = r.top() >> shift_; row <= r.bottom() >> shift_; ++row) {
            for (int column = r.left() >> shift_; column <= r.right() >> shift_; ++column) {
                std::uint8_t &tile = mask_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)];
                const QRect t = QRect(column << shift_, row << shift_, size_, size_) & shown;
                metCount += tile == 0;
                if (!(tile & covered) && r.contains(t)) {
                    tile |= covered;
                    ++coveredCount;
                }
                tile |= met;
            }
        }
    }
    if (coveredCount < metCount) {
        QRegion wanted;
        for (const QRect &rect : region)
            wanted += rect.intersected(shown);
        for (int row = 0; row < rows_; ++row)
            for (int column = 0; column < columns_; ++column) {
                if (mask_[std::size_t(row) * std::size_t(columns_) + std::size_t(column)] != met)
                    continue;
                const QRect t = QRect(column << shift_, row << shift_, size_, size_) & shown;
                for (const QRect &r : QRegion(t).subtracted(wanted))
                    uncovered.push_back(r);
            }
    }
    return metCount;
}

void TileDamage::sumMask()
{
    const std::size_t w = std::size_t(columns_) + 1;
    maskSums_.assign(w * (std::size_t(rows_) + 1), 0);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            maskSums_[(r + 1) * w + c + 1] = mask_[std::size_t(r) * columns_ + c] + maskSums_[r * w + c + 1]
                + maskSums_[(r + 1) * w + c] - maskSums_[r * w + c];
}

bool TileDamage::reaches(std::size_t k) const
{
    const QRect &box = footprints_[k];
    if (box.isEmpty())
        return false;
    const std::size_t w = std::size_t(columns_) + 1;
    const int c0 = box.left() / size_, c1 = box.right() / size_ + 1;
    const int r0 = box.top() / size_, r1 = box.bottom() / size_ + 1;
    return maskSums_[r1 * w + c1] - maskSums_[r0 * w + c1] - maskSums_[r1 * w + c0] + maskSums_[r0 * w + c0] > 0;
}

void TileDamage::collectChanged(std::vector<QRect> &rects, bool wholeRows) const
{
    std::vector<std::size_t> open, stillOpen; // rects that reach the previous row
    for (int r = 0; r < rows_; ++r) {
        stillOpen.clear();
        const std::uint64_t *now = next_.data() + std::ptrdiff_t(r) * columns_;
        const std::uint64_t *was = shown_.data() + std::ptrdiff_t(r) * columns_;
        for (int c = 0; c < columns_;) {
            if (now[c] == was[c]) {
                ++c;
                continue;
            }
            const int c0 = c;
            // To the last changed tile of the run, gaps of a few tiles (or any
            // gap, whole rows) included.
            int end = c + 1;
            for (int k = end; k < columns_ && (wholeRows || k - end < joinGap); ++k)
                if (now[k] != was[k])
                    end = k + 1;
            c = end;
            const QRect tiles(c0 * size_, r * size_, (c - c0) * size_, size_);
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

void TileDamage::damageWhole()
{
    damage_.assign(1, QRect(QPoint(0, 0), pixels_));
}

void TileDamage::damageCalls(std::size_t from, std::size_t to)
{
    for (std::size_t k = from; k < to; ++k)
        if (!footprints_[k].isEmpty())
            damage_.push_back(footprints_[k]);
}

void TileDamage::boundDamage()
{
    if (damage_.size() <= maxDamageRects)
        return;
    QRect bound;
    for (const QRect &r : damage_)
        bound |= r;
    damage_.assign(1, bound);
}

std::vector<QRect> TileDamage::takeDamage()
{
    std::vector<QRect> taken;
    taken.swap(damage_);
    return taken;
}

} // namespace sinuet
