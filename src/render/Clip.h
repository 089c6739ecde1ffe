/*
 * Clips a line segment to an axis-aligned rectangle in place, by parameter along the segment.
 */
#pragma once

#include <algorithm>

namespace sinuet {

// Liang–Barsky: clips the segment to the rectangle; false when nothing is left.
inline bool clipSegment(double &x1, double &y1, double &x2, double &y2, double xmin, double ymin, double xmax,
                        double ymax)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // Edge k keeps the points where t·p[k] ≤ q[k], in the order left, right, top, bottom.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int k = 0; k < 4; ++k) {
        // Parallel to that edge: the segment lies wholly inside it or wholly outside it.
        if (p[k] == 0.0) {
            if (q[k] < 0.0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        // Negative p enters across that edge and raises t0; positive p leaves and lowers t1.
        if (p[k] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    // The new start is held aside because x2 and y2 still need the old x1 and y1. For (−5,0)–(5,0)
    // clipped to x in [0,10], t0 = 0.5 and the start becomes (0,0).
    const double nx1 = x1 + t0 * dx;
    const double ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

} // namespace sinuet
