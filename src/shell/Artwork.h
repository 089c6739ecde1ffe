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
QImage bannerImage(double devicePixelRatio = 1.0);

} // namespace sinuet
