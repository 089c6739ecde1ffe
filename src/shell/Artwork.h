#pragma once

#include <QIcon>
#include <QImage>

namespace sinuet {

// The program's pictures, drawn by its own code.

// The program icon at a given size in pixels (designed at 32 × 32, 16 colours):
// a wave-shaped band of stripes with two red arrows pointing right above it.
QImage iconImage(int size);
QIcon programIcon();

// The main menu banner, 411 × 87 pixels at a pixel ratio of 1: field vectors of an
// electromagnetic wave, a transverse chain of particles, then the chain at rest.
// `scale` times its designed size (411 × 87), for a window shown at that scale.
QImage bannerImage(double devicePixelRatio = 1.0, double scale = 1.0);

} // namespace sinuet
