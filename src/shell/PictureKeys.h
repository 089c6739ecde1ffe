#pragma once

#include "core/Text.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <optional>
#include <utility>

class QKeyEvent;
class QWidget;

namespace sinuet {

class Form;
class PictureWidget;
class RunControl;

// The keyboard's way into the picture, for those who cannot see it or use a mouse.
// The picture takes the focus with Tab, after the run buttons; its description is
// read there. Reached from the keyboard it shows a cursor, a line across it:
//
// - ← and → move the cursor a hundredth of the picture (with Shift a tenth), Home
//   and End to its edges; its place is said in the module's units;
// - P puts a probe at the cursor, Delete takes away the one there, Enter picks the
//   one there up (it then follows the cursor) and puts it down again, Escape puts
//   it back; S says each probe's value, place and period;
// - M starts or ends measuring where the window measures (Module 1): Enter marks
//   each point, and the distance is said as the window shows it.
//
// Clicked with the mouse the picture shows no cursor and its keys are the window's
// (→ a step while paused).
class PictureKeys final : public QObject {
    SINUET_TEXTS(PictureKeys)

public:
    PictureKeys(Form &window, RunControl &run, PictureWidget &picture);
    ~PictureKeys() override;

    // The cursor's place: the picture's logical x.
    double cursorX() const;
    // The cursor is shown and the keys above are the picture's.
    bool active() const { return active_; }
    // What a key does on the focused picture; false for a key it leaves to the
    // window.
    bool key(QKeyEvent *event);
    // Puts the cursor away, its keys the window's again, as a click does (the
    // presenter mode, where → steps).
    void release() { setActive(false); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setActive(bool on);
    // The logical x the cursor goes over: the wave's span, else the picture's.
    std::pair<double, double> span() const;
    double cursorDip() const;
    void moveTo(double fraction);
    void placeMark();
    // The probe whose mark is at the cursor, if any.
    std::optional<std::size_t> probeHere() const;
    void say(const QString &text);
    QString placeSaid(double x) const;

    Form &window_;
    RunControl &run_;
    PictureWidget &picture_;
    QPointer<QWidget> mark_;
    bool active_ = false;
    double fraction_ = 0.5; // of the picture's width, from its left
    std::optional<std::size_t> picked_;
    double pickedFrom_ = 0;
};

} // namespace sinuet
