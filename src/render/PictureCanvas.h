#pragma once

#include "core/Canvas.h"
#include "render/Raster.h"
#include "render/TileDamage.h"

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

// The picture of a window. Calls are kept as ops (see Canvas) and turned into
// pixels only when the picture is shown: straight into the window's own pixels
// (paintInto), only over the tiles that changed, or, where that cannot be, into an
// image of the picture (image()). A tick that draws thousands of calls is turned
// into pixels once, and a picture can be redrawn whole at another pixel ratio or
// into any image (renderInto). Logical units map to device-independent pixels by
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

    // How wide its lines and outlines are drawn, in DIPs (1: a design pixel at the
    // design's scale; a window shown larger draws them wider, so that they carry
    // as far as at its design's size); redraws when it changes.
    void setLineWidth(double dips);
    double lineWidth() const { return lineWidth_; }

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

    // Takes the calls made since the last time into account, drawing nothing: what
    // they change is added to the damage, and the image (when there is one) is
    // marked for the redraw image() makes. Every way of showing the picture
    // settles it first.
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
    // Its lines `lineDips` wide (0: as the picture draws them on screen).
    void renderInto(QImage &target, QPointF originPx, double dpr, double lineDips = 0);

    // Gives back what the picture keeps only to draw faster (its circles' sprites).
    void releaseCaches() { sprites_.clear(); }

    // Lines of one colour that nearly repeat one another within a few calls (a
    // thousand particles to a column of pixels draw the same strokes over and
    // over) are merged into one stroke of their combined coverage: the same
    // picture within a fraction of a pixel for a fraction of the work. Off, every
    // line is drawn on its own, as recorded; the recorded calls are the same
    // either way.
    void setMergeStrokes(bool on);

    // Called once after the first call since the last image(): the owner schedules
    // a repaint.
    std::function<void()> onDirty;

private:
    void opAdded() override;
    void cleared() override;
    // The picture's size in device pixels and its tiles, from its size and pixel
    // ratio, when they changed.
    void layOut();
    // What of the image the calls settled since it was drawn leave out of date.
    enum class Stale { None, FromCall, Tiles, Whole };
    void markStale(Stale what, std::size_t from = 0);
    // Redraws that part of the image.
    void drawStale();
    void dropImage();
    // Where drawOps draws: pixels, and the offset of the picture's origin in them.
    struct Target {
        std::uint32_t *bits;
        int width, height;
        std::ptrdiff_t stride;
        double x, y;
        double dpr;
        double line; // lines' width in device pixels
        // The pixels of `area` within `image`, the picture's origin at `originPx`
        // of the image.
        static Target over(QImage &image, const QRect &area, QPointF originPx, double dpr, double lineDips);
    };
    // The back colour into `target` (only the tiles of the mask, with `masked`)
    // when the calls do not start with a clear.
    void fillBlank(const Target &target, bool masked);
    // The calls from `from` on; `whole`, when given, is the image target covers,
    // cleared by the toolkit's fill. With `masked` (the target the whole picture),
    // only the tiles of the mask are written, and calls whose footprints miss
    // them are passed over.
    void drawOps(std::size_t from, const Target &target, QImage *whole, bool masked = false);

    QSize sizeDip_;
    double xTwips_;
    double yTwips_;
    double dpr_ = 1.0;
    double lineWidth_ = 1.0;
    QSize pixelSize_; // empty: to be laid out
    QImage image_;    // only where the picture cannot be painted straight
    Stale stale_ = Stale::None;
    std::size_t staleFrom_ = 0;
    Colour blank_ = 0; // what the picture shows before any call
    SpriteCache sprites_;
    std::size_t settledOps_ = 0; // calls that settle() has taken into account
    bool dirty_ = false;
    bool mergeStrokes_ = true;
    // The strokes of the runs being merged (ends x1, y1, x2, y2), kept from tick to
    // tick.
    std::vector<std::vector<std::array<double, 4>>> strokeRuns_;
    std::vector<double> polylinePoints_; // a finely drawn curve's points, kept for the next
    TileDamage tiles_;
};

} // namespace sinuet
