#pragma once

#include "core/Canvas.h"
#include "render/Raster.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace sinuet {

// The persistent off-screen picture of a window. Calls are kept as ops (see Canvas)
// and rasterised lazily, when the picture is about to be shown: a tick that draws
// thousands of calls is turned into pixels once, and a picture can be redrawn
// whole at another pixel ratio. Logical units map to device-independent pixels by
// per-window factors: x × xTwips / 15, y × yTwips / 15 (one twip is 1/15 DIP).
class PictureCanvas final : public Canvas {
public:
    PictureCanvas(QSize sizeDip, double xTwipsPerUnit, double yTwipsPerUnit);

    // Pixels per DIP of the screen the picture is shown on; redraws when it changes.
    void setDevicePixelRatio(double dpr);
    // Size of the picture in DIPs; the picture is redrawn at the new size.
    void resize(QSize sizeDip);
    QSize sizeDip() const { return sizeDip_; }
    double devicePixelRatio() const { return dpr_; }

    double xTwipsPerUnit() const { return xTwips_; }
    // Another mapping of logical units (a picture shown larger or smaller); the
    // picture is redrawn with it.
    void setTwipsPerUnit(double x, double y);
    double yTwipsPerUnit() const { return yTwips_; }

    // Logical units of a point given in DIPs, and the reverse.
    double toLogicalX(double xDip) const { return xDip * 15.0 / xTwips_; }
    double toLogicalY(double yDip) const { return yDip * 15.0 / yTwips_; }

    // Brings the image up to date with the ops and returns it: device pixels, to be
    // shown over sizeDip(). Made when first asked for; paintInto() lets it go.
    const QImage &image();

    // Takes the calls made since the last time into account: what they change is
    // added to the damage (and drawn into the image, when there is one).
    void settle();

    // The parts of the picture that changed since the last call, in device pixels:
    // the owner repaints only those. A new frame changes only the tiles of the
    // picture whose calls differ from the last frame's, so a wave moving over a
    // still background costs what the wave covers, not the whole picture.
    std::vector<QRect> takeDamage();

    // Paints the picture as its calls now stand straight into `target` (a window's
    // own pixels), over the tiles that `region` (device pixels of the picture)
    // meets, leaving every pixel outside `region` as it was. The picture's origin
    // lies at `originPx` of the target, at the picture's pixel ratio. No image of
    // the picture is kept or copied. False, and nothing painted, when the target
    // cannot take it (not 32-bit RGB or premultiplied ARGB, or the origin outside
    // it): the owner shows image() instead.
    bool paintInto(QImage &target, QPoint originPx, std::span<const QRect> region);

    // Draws the picture straight into `target` (32-bit RGB or premultiplied ARGB),
    // its top left corner at `originPx`, at the given pixel ratio: an image of a
    // whole window holds its picture without a second full-size copy of it.
    void renderInto(QImage &target, QPointF originPx, double dpr);

    // Gives back what the picture keeps only to draw faster (its circles' sprites).
    void releaseCaches() { sprites_.clear(); }

    // Lines of one colour that nearly repeat one another within a few calls (a
    // thousand particles to a column of pixels draw the same strokes over and
    // over) are merged into one stroke of their combined coverage: the same
    // picture within a fraction of a pixel for a fraction of the work. Off, every
    // line is drawn on its own, as recorded; the recorded calls are the same
    // either way.
    void setMergeStrokes(bool on);
    bool mergeStrokes() const { return mergeStrokes_; }

    // Called once after the first call since the last image(): the owner schedules
    // a repaint.
    std::function<void()> onDirty;

private:
    void opAdded() override;
    void cleared() override;
    void rasterise(std::size_t from);
    // The picture's size in device pixels and its tiles, from its size and pixel
    // ratio, when they changed.
    void layOut();
    // A new frame over the last one: the tiles whose calls changed, found (and
    // redrawn in the image when `drawing`).
    void redrawChanged(bool drawing);
    // The changed tiles as rectangles: runs along each row of tiles (or, with
    // `wholeRows`, each row from its first changed tile to its last), joined down
    // the rows while they span the same columns.
    void collectChanged(std::vector<QRect> &rects, bool wholeRows) const;
    // Sums of changedTiles_ (the tiles being drawn) over every rectangle of tiles
    // from the first: whether a footprint meets one in four lookups.
    void sumChanged();
    bool changedWithin(const QRect &box) const;
    // Each call's footprint in device pixels and, when `sigs` is given, folded into
    // the signature of every tile it may touch.
    // Without `sigs`, from the first call not yet measured at the latest.
    void footprints(std::size_t from, std::vector<std::uint64_t> *sigs);
    void damageWhole();
    // Where drawOps draws: pixels, and the offset of the picture's origin in them.
    struct Target {
        std::uint32_t *bits;
        int width, height;
        std::ptrdiff_t stride;
        double x, y;
        double dpr;
        // The pixels of `area` within `image`, the picture's origin at `originPx`
        // of the image.
        static Target over(QImage &image, const QRect &area, QPointF originPx, double dpr);
    };
    // The back colour into `target` (only the tiles being drawn, with
    // `changedOnly`) when the calls do not start with a clear.
    void fillBlank(const Target &target, bool changedOnly);
    // The calls from `from` on; `whole`, when given, is the image target covers,
    // cleared by the toolkit's fill. With `changedOnly` (the target the whole
    // picture), only the tiles being drawn are written, and calls whose
    // footprints miss them are passed over.
    void drawOps(std::size_t from, const Target &target, QImage *whole, bool changedOnly = false);

    QSize sizeDip_;
    double xTwips_;
    double yTwips_;
    double dpr_ = 1.0;
    QSize pixelSize_; // empty: to be laid out
    QImage image_;
    Colour blank_ = 0; // what the picture shows before any call
    SpriteCache sprites_;
    std::size_t rasterised_ = 0; // ops already turned into pixels
    bool dirty_ = false;
    bool mergeStrokes_ = true;
    // The strokes of the runs being merged (ends x1, y1, x2, y2), kept from tick to
    // tick.
    std::vector<std::vector<std::array<double, 4>>> strokeRuns_;

    // What the image shows, tile by tile: a signature of the calls that reach each
    // tile, in order (empty when unknown: the next frame is drawn whole).
    std::vector<std::uint64_t> tileSigs_;
    std::vector<std::uint64_t> newSigs_;
    // The tiles being drawn: those that changed (into the image), or those a
    // paint meets (into a window).
    std::vector<std::uint8_t> changedTiles_;
    std::vector<std::int32_t> changedSums_;
    int tileShift_ = 5;
    int tileSize_ = 32; // device pixels
    int tileColumns_ = 0;
    int tileRows_ = 0;
    std::vector<QRect> footprint_; // per call, device pixels; empty when it draws nothing
    std::size_t footprinted_ = 0;  // calls whose footprints are known
    std::vector<QRect> damage_;
};

} // namespace sinuet
