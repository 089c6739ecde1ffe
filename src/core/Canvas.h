#pragma once

#include "core/Colour.h"

#include <cstdint>
#include <vector>

namespace sinuet {

// One drawing call in logical units, as the picture received it.
struct DrawOp {
    enum class Kind : std::uint8_t { Cls, Line, Circle, PSet };

    // The coordinates first and the small fields last: no padding between them, as
    // a heavy picture keeps a hundred thousand calls.
    double x1 = 0, y1 = 0; // line start; circle centre; point
    double x2 = 0, y2 = 0; // line end
    double r = 0;          // circle radius, logical x units
    Colour colour = 0;     // line/point colour; circle outline
    Colour fill = 0;       // circle fill
    Kind kind = Kind::Cls;
    // True when a coordinate was not finite or too far out to be drawn: the call is
    // kept for the record but never reaches the painter.
    bool clipped = false;
};

// The drawing surface a window draws its picture on, in logical units.
// It keeps the calls made since the last Cls (that Cls first), so the picture can be
// redrawn whole at any time and tests can read exactly what was drawn.
class Canvas {
public:
    // Coordinates beyond this (or not finite) are never handed to a painter. Far
    // above any float a window stores, so every finite segment is clipped to the
    // picture and drawn where it crosses it; low enough that the picture's scale
    // cannot make it overflow.
    static constexpr double coordinateLimit = 1e300;

    virtual ~Canvas() = default;

    void Cls();
    // Line with its start given, in the foreground colour or the given one.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Colour colour);
    // Line from the current point.
    void LineTo(double x2, double y2);
    void LineTo(double x2, double y2, Colour colour);
    void Circle(double x, double y, double r);
    void Circle(double x, double y, double r, Colour outline);
    void PSet(double x, double y);

    void setFillColor(Colour c) { fillColour_ = c; }
    Colour FillColor() const { return fillColour_; }
    void setForeColor(Colour c) { foreColour_ = c; }
    Colour ForeColor() const { return foreColour_; }
    void setBackColor(Colour c) { backColour_ = c; }
    Colour BackColor() const { return backColour_; }

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }

    // The calls since the last Cls, that Cls included.
    const std::vector<DrawOp> &ops() const { return ops_; }

    // How many times the picture was cleared: a change tells that ops() started
    // again since it was last read.
    std::uint64_t clears() const { return clears_; }

    // Appends a call made before, as it was made (a Cls clears).
    void replay(const DrawOp &op);

    // What the next calls draw with: the colours and the current point. A drawing
    // that must leave no trace on the picture's own state keeps and restores it.
    struct Pen {
        double currentX = 0, currentY = 0;
        Colour fore = 0, fill = 0, back = 0;
    };
    Pen pen() const { return {currentX_, currentY_, foreColour_, fillColour_, backColour_}; }
    void setPen(const Pen &pen);

protected:
    // Called after each call has been appended to ops().
    virtual void opAdded() {}
    // Called by Cls, before its op is appended.
    virtual void cleared() {}

private:
    void add(DrawOp op);

    std::vector<DrawOp> ops_;
    std::uint64_t clears_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    Colour foreColour_ = colours::Black;
    Colour fillColour_ = colours::Black;
    Colour backColour_ = colours::White;
};

// The canvas tests draw on: keeps the calls and nothing else.
class RecordingCanvas final : public Canvas {};

} // namespace sinuet
