#pragma once

namespace sinuet {

class Canvas;

// The grid of one-metre squares (1000 units) the modules draw under their waves:
// vertical lines at x = 0, 1000, … up to `width`, each from y = 0 to `height`, and
// horizontal lines at y = yFirst, yFirst + 1000, … up to yLast, each from x = 0 to
// `width`. Bounds are rounded to whole units (drawingCounter), so a window of any
// size ends the loops.
void drawGrid(Canvas &canvas, double width, double height, double yFirst, double yLast);

} // namespace sinuet
