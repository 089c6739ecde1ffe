#pragma once

#include "core/Text.h"

#include <QPointer>

#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QTimer;
class QWidget;

namespace sinuet {

class Form;
class PictureWidget;
class RunControl;

// The presenter mode (F5, or "Mode de presentació" in the picture's menu; Esc
// leaves it): the module window full screen, its picture alone, its controls out
// of the way until the pointer rests on a thin bar along the top or a key other
// than the presenter's own is pressed (then for a few seconds), a large time
// read-out in a corner. Space pauses and continues, → steps when paused, L is slow
// motion where the module has it, F1 the information text. Nothing is kept but its
// own on or off, for the run.
class Presenter {
    SINUET_TEXTS(Presenter)

public:
    Presenter(Form &window, RunControl &run, PictureWidget &picture);
    ~Presenter();

    void toggle();
    bool active() const { return active_; }

    QAction *actPresentació = nullptr;

    // How long the controls stay once shown, in milliseconds.
    static constexpr int controlsShownMs = 3000;
    // Whether the controls are shown now (the bar rested on, a key pressed).
    bool controlsShown() const { return controlsShown_; }

private:
    bool presenterKey(QKeyEvent *event);
    void enter();
    void leave();
    void showControls(bool shown);
    void placeOverlays();
    void showTime();

    Form &window_;
    RunControl &run_;
    PictureWidget &picture_;
    bool active_ = false;
    bool controlsShown_ = true;
    bool wasFullScreen_ = false;
    // The controls hidden by the mode, to be shown again as they were.
    std::vector<QPointer<QWidget>> hidden_;
    QPointer<QLabel> time_;
    QPointer<QWidget> bar_;
    std::unique_ptr<QTimer> hideAgain_;
};

} // namespace sinuet
