#pragma once

#include "core/Canvas.h"

#include <QRect>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sinuet {

// What changed in a picture from one frame to the next, tile by tile. The picture
// is cut into square tiles of a power of two device pixels (32 at a pixel ratio of
// 1); each call's footprint (the device pixels it may touch) folds a signature of
// the call into every tile it reaches, so a tile whose signature is unchanged
// shows the same pixels as before. The changed tiles become damage: the
// rectangles of device pixels the owner repaints.
//
// It also keeps the tile mask: the tiles the next draw writes (those changed by
// the last frame compared, or those a paint meets), with sums over it that tell in
// four look-ups whether a call's footprint reaches one of them.
class TileDamage {
public:
    // What comparing a frame found.
    enum class Change { None, Tiles, Whole };

    // Tiles over a picture of `pixels` device pixels at pixel ratio `dpr`, logical
    // units mapped by `sx`, `sy` device pixels each. Forgets what was shown: the
    // next frame is damage whole.
    // Its lines and outlines are `halfWidth` device pixels either side.
    void layOut(QSize pixels, double dpr, double sx, double sy, double halfWidth);

    int tileShift() const { return shift_; }
    int columns() const { return columns_; }
    std::size_t tileCount() const { return std::size_t(columns_) * std::size_t(rows_); }

    // Whether the signatures of the frame shown are known (a frame too large to
    // sign, or a new layout, leaves them unknown: the next frame is drawn whole).
    bool knowsShown() const { return !shown_.empty(); }
    void forgetShown() { shown_.clear(); }
    // The frame shown is blank in `background` (a clear, or nothing drawn yet).
    void showBlank(Colour background);

    // Measures the footprints of calls [from, end) and, with `sign`, folds their
    // signatures into the frame shown (calls added to it). Without `sign`, any
    // calls not yet measured as well.
    void measure(const std::vector<DrawOp> &ops, std::size_t from, bool sign);
    // The calls were cleared: none is measured.
    void opsCleared() { measured_ = 0; }
    // The footprint of call k, in device pixels; empty when it draws nothing.
    const QRect &footprint(std::size_t k) const { return footprints_[k]; }

    // A new frame (starting with a clear of `background`) over the one shown: its
    // tiles' signatures compared with the shown ones. The changed tiles become the
    // mask and the damage (Tiles), or the whole picture is damaged (Whole) when
    // more than half changed; the new frame becomes the one shown.
    Change compareFrame(const std::vector<DrawOp> &ops, Colour background);

    // The tiles a paint of `region` meets (device pixels, cut to `shown`) become
    // the mask. Returns how many it meets; `uncovered` gets the parts of those
    // tiles that the region leaves out.
    std::size_t maskRegion(std::span<const QRect> region, const QRect &shown, std::vector<QRect> &uncovered);
    // The mask for the rasteriser (one byte a tile, row by row, `columns()` a row).
    const std::uint8_t *mask() const { return mask_.data(); }
    // Makes reaches() answer for the mask as it now stands.
    void sumMask();
    // Whether call k's footprint meets a tile of the mask.
    bool reaches(std::size_t k) const;

    void damageWhole();
    // What calls [from, to) cover, damaged (calls added to a frame already shown).
    void damageCalls(std::size_t from, std::size_t to);
    // Kept to a few rectangles: beyond, their bounding one.
    void boundDamage();
    // The damage since the last time, in device pixels.
    std::vector<QRect> takeDamage();

private:
    // Each call's footprint and, when `sigs` is given, folded into the signature
    // of every tile it may touch. Without `sigs`, from the first call not yet
    // measured at the latest.
    void measureInto(const std::vector<DrawOp> &ops, std::size_t from, std::vector<std::uint64_t> *sigs);
    // The changed tiles as rectangles: runs along each row of tiles (or, with
    // `wholeRows`, each row from its first changed tile to its last), joined down
    // the rows while they span the same columns.
    void collectChanged(std::vector<QRect> &rects, bool wholeRows) const;

    QSize pixels_;
    double dpr_ = 1;
    double halfWidth_ = 0.5;
    double sx_ = 1, sy_ = 1;
    int shift_ = 5;
    int size_ = 32; // device pixels
    int columns_ = 0;
    int rows_ = 0;
    // A signature of the calls that reach each tile, in order: of the frame shown,
    // and of the frame being compared with it.
    std::vector<std::uint64_t> shown_;
    std::vector<std::uint64_t> next_;
    std::vector<std::uint8_t> mask_;
    std::vector<std::int32_t> maskSums_;
    std::vector<QRect> footprints_;
    std::size_t measured_ = 0; // calls whose footprints are known
    std::vector<QRect> damage_;
};

} // namespace sinuet
