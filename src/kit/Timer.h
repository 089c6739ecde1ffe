#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace sinuet {

// A window's timer: an interval in milliseconds, 0 stops it; `onTimer` runs every
// interval. Under the manual clock (tests, automation) no real time passes and the
// timers tick only when told to. No tick runs while a message box waits for the
// user: the handler that showed it has not finished.
class Timer final : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject *parent);
    ~Timer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }

    std::function<void()> onTimer;
    // Runs when a running timer is stopped (its interval set to 0), however it was.
    std::function<void()> onStopped;
    // Runs when a stopped timer is started (given an interval), however it was.
    std::function<void()> onStarted;

    // Runs the handler once, as an elapsed interval would.
    void fire();

    static void setManualClock(bool manual);
    // True while no real time passes (tests, automation).
    static bool manualClock();
    // Every live timer, oldest first.
    static const std::vector<Timer *> &all();
    // One interval passes for every running timer.
    static void tickAll();

private:
    QTimer timer_;
    int interval_ = 0;
};

} // namespace sinuet
