#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sinuet {

class Raster;

// Lines waiting to be drawn: runs of nearly equal strokes, each run standing for
// the strokes merged into it. Runs repeating together (the strokes of one particle
// after another) begin together and end together, and are drawn in the order they
// began, so what each covers of the others stays nearly as drawn stroke by stroke.
// A thousand particles to a column of pixels draw the same strokes over and over:
// merged, the same picture within a fraction of a pixel for a fraction of the work.
class StrokeMerger {
public:
    using Ends = std::array<double, 4>; // x1, y1, x2, y2
    // Strokes merge while every end lies within `tolerance` of the run's first,
    // within `gap` of its last (close enough that the strokes between leave no
    // pixel centre uncovered), and keeps moving the way it moved. `store` holds
    // the runs' strokes; the picture keeps it from tick to tick, so a tick
    // allocates nothing once it has grown. Lines are drawn on `raster`, over a
    // picture of w × h pixels, `halfWidth` pixels to each side.
    StrokeMerger(Raster &raster, std::vector<std::vector<Ends>> &store, double w, double h, double halfWidth,
                 double tolerance, double gap);
    ~StrokeMerger() { flush(); }
    StrokeMerger(const StrokeMerger &) = delete;
    StrokeMerger &operator=(const StrokeMerger &) = delete;

    void add(double x1, double y1, double x2, double y2, std::uint32_t argb);
    // Draws every run waiting: whatever comes next is drawn over them.
    void flush();

    // One line on its own, clipped to the picture (with a margin) first.
    static void drawLine(Raster &raster, const double (&e)[4], double w, double h, double halfWidth,
                         std::uint32_t argb);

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

    void line(double x1, double y1, double x2, double y2, std::uint32_t argb);
    // A run of one or two strokes is drawn as it is. A longer one sweeps a region
    // from its first stroke to its last (their ends moved one way only, so every
    // stroke between lies in it), drawn as its edges and its inside: here the
    // first and last strokes, laid on as often as strokes overlap there, so their
    // anti-aliased edge builds up as the strokes' does; the rest in fillPieces.
    void draw(const Run &r);
    // The insides of the runs, filled solid as the many strokes make them, and the
    // paths of their ends, in pieces a few pixels long: the first pieces of every
    // run before the second pieces, as the strokes were drawn one particle after
    // another, so a run covers what the runs before it drew of the same particles
    // and not of later ones.
    void fillPieces();
    bool joins(const Run &r, const Ends &e) const;
    // How many of n strokes `spacing` apart reach a pixel at a swept region's edge.
    int overlaps(double spacing, int n) const;
    // Far-off corners are left to the strokes, which clip them.
    bool nearPicture(const double (&quad)[8]) const;

    Raster &raster_;
    std::vector<std::vector<Ends>> &store_;
    double w_, h_, halfWidth_, tolerance_, gap_;
    std::vector<Run> open_;
    std::size_t next_ = 0;
};

} // namespace sinuet
