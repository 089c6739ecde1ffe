#include "StrokeMerger.h"

#include "render/Clip.h"
#include "render/Raster.h"

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

// Ends within a few pixels of each other: no overflow to guard against.
double length(double dx, double dy)
{
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

StrokeMerger::StrokeMerger(Raster &raster, std::vector<std::vector<Ends>> &store, double w, double h, double halfWidth,
                           double tolerance, double gap)
    : raster_(raster), store_(store), w_(w), h_(h), halfWidth_(halfWidth), tolerance_(tolerance), gap_(gap)
{
    if (store_.size() < maxOpen)
        store_.resize(maxOpen); // not resized while runs point into it
}

void StrokeMerger::add(double x1, double y1, double x2, double y2, std::uint32_t argb)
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

void StrokeMerger::flush()
{
    for (const Run &r : open_)
        draw(r);
    fillPieces();
    open_.clear();
}

void StrokeMerger::drawLine(Raster &raster, const double (&e)[4], double w, double h, double halfWidth,
                            std::uint32_t argb)
{
    // Anything further out than this margin cannot touch a pixel.
    constexpr double margin = 4.0;
    double x1 = e[0], y1 = e[1], x2 = e[2], y2 = e[3];
    if (clipSegment(x1, y1, x2, y2, -margin, -margin, w + margin, h + margin))
        raster.line(x1, y1, x2, y2, halfWidth, argb);
}

void StrokeMerger::line(double x1, double y1, double x2, double y2, std::uint32_t argb)
{
    drawLine(raster_, {x1, y1, x2, y2}, w_, h_, halfWidth_, argb);
}

void StrokeMerger::draw(const Run &r)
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

void StrokeMerger::fillPieces()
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

bool StrokeMerger::joins(const Run &r, const Ends &e) const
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

int StrokeMerger::overlaps(double spacing, int n) const
{
    const double reach = halfWidth_ + 0.5;
    if (!(spacing * n > reach))
        return std::min(n, Raster::maxRepeats);
    return std::max(1, int(std::lround(reach / spacing)));
}

bool StrokeMerger::nearPicture(const double (&quad)[8]) const
{
    for (int k = 0; k < 4; ++k)
        if (!(std::fabs(quad[2 * k]) < 4 * w_ + 1e4 && std::fabs(quad[2 * k + 1]) < 4 * h_ + 1e4))
            return false;
    return true;
}

} // namespace sinuet
