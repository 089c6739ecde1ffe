#include "Grid.h"

#include "core/Canvas.h"
#include "core/Numbers.h"

#include <cstdint>

namespace sinuet {

void drawGrid(Canvas &canvas, double width, double height, double yFirst, double yLast)
{
    // 64-bit counters: a step of 1000 past the last bound never overflows.
    const std::int64_t right = drawingCounter(width);
    for (std::int64_t x = 0; x <= right; x += 1000)
        canvas.Line(double(x), 0, double(x), height);
    const std::int64_t bottom = drawingCounter(yLast);
    for (std::int64_t y = drawingCounter(yFirst); y <= bottom; y += 1000)
        canvas.Line(0, double(y), width, double(y));
}

} // namespace sinuet
