#include "Canvas.h"

#include <cmath>

namespace sinuet {
namespace {

// False for NaN and the infinities too.
bool drawable(double v)
{
    return std::fabs(v) <= Canvas::coordinateLimit;
}

} // namespace

void Canvas::add(DrawOp op)
{
    switch (op.kind) {
    case DrawOp::Kind::Cls: break;
    case DrawOp::Kind::Line:
        op.clipped = !(drawable(op.x1) && drawable(op.y1) && drawable(op.x2) && drawable(op.y2));
        break;
    case DrawOp::Kind::Circle: op.clipped = !(drawable(op.x1) && drawable(op.y1) && drawable(op.r)); break;
    case DrawOp::Kind::PSet: op.clipped = !(drawable(op.x1) && drawable(op.y1)); break;
    }
    ops_.push_back(op);
    opAdded();
}

void Canvas::Cls()
{
    cleared();
    // A heavy picture's storage is kept for the next, unless the last picture used
    // far less of it: then it goes back, so one heavy tick does not hold its memory
    // for the life of the window.
    constexpr std::size_t kept = 4096;
    if (ops_.capacity() > kept && ops_.size() < ops_.capacity() / 4)
        std::vector<DrawOp>().swap(ops_);
    ops_.clear();
    ++clears_;
    currentX_ = 0;
    currentY_ = 0;
    add(DrawOp{0, 0, 0, 0, 0, backColour_, backColour_, DrawOp::Kind::Cls, false});
}

void Canvas::replay(const DrawOp &op)
{
    if (op.kind == DrawOp::Kind::Cls) {
        const Colour back = backColour_;
        backColour_ = op.fill;
        Cls();
        backColour_ = back;
        return;
    }
    add(op);
}

void Canvas::setPen(const Pen &pen)
{
    currentX_ = pen.currentX;
    currentY_ = pen.currentY;
    foreColour_ = pen.fore;
    fillColour_ = pen.fill;
    backColour_ = pen.back;
}

void Canvas::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, foreColour_);
}

void Canvas::Line(double x1, double y1, double x2, double y2, Colour colour)
{
    currentX_ = x2;
    currentY_ = y2;
    add(DrawOp{x1, y1, x2, y2, 0, colour, colour, DrawOp::Kind::Line, false});
}

void Canvas::LineTo(double x2, double y2)
{
    Line(currentX_, currentY_, x2, y2, foreColour_);
}

void Canvas::LineTo(double x2, double y2, Colour colour)
{
    Line(currentX_, currentY_, x2, y2, colour);
}

void Canvas::Circle(double x, double y, double r)
{
    Circle(x, y, r, foreColour_);
}

void Canvas::Circle(double x, double y, double r, Colour outline)
{
    currentX_ = x;
    currentY_ = y;
    add(DrawOp{x, y, 0, 0, r, outline, fillColour_, DrawOp::Kind::Circle, false});
}

void Canvas::PSet(double x, double y)
{
    currentX_ = x;
    currentY_ = y;
    add(DrawOp{x, y, 0, 0, 0, foreColour_, foreColour_, DrawOp::Kind::PSet, false});
}

} // namespace sinuet
