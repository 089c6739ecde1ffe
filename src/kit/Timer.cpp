#include "Timer.h"

#include "kit/MessageBox.h"

#include <algorithm>

namespace sinuet {
namespace {

std::vector<Timer *> &registry()
{
    static std::vector<Timer *> timers;
    return timers;
}

bool manual = false;

} // namespace

Timer::Timer(QObject *parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
    registry().push_back(this);
}

Timer::~Timer()
{
    auto &r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Timer::setInterval(int ms)
{
    const bool wasRunning = interval_ > 0;
    interval_ = ms < 0 ? 0 : ms;
    if (interval_ == 0 || manual) {
        timer_.stop();
        if (wasRunning && interval_ == 0 && onStopped)
            onStopped();
        if (!wasRunning && interval_ > 0 && onStarted)
            onStarted();
        return;
    }
    // Only a change of interval restarts the count, as a set of the same value
    // must not delay the next tick.
    if (!timer_.isActive() || timer_.interval() != interval_)
        timer_.start(interval_);
    if (!wasRunning && onStarted)
        onStarted();
}

void Timer::fire()
{
    if (interval_ == 0 || messageBoxShowing() || !onTimer)
        return;
    onTimer();
}

void Timer::setManualClock(bool on)
{
    manual = on;
    for (Timer *t : registry()) {
        if (on)
            t->timer_.stop();
        else
            t->setInterval(t->interval_);
    }
}

bool Timer::manualClock()
{
    return manual;
}

const std::vector<Timer *> &Timer::all()
{
    return registry();
}

void Timer::tickAll()
{
    // A handler may create or destroy timers: work on a copy and re-check each.
    const std::vector<Timer *> snapshot = registry();
    for (Timer *t : snapshot) {
        const auto &live = registry();
        if (std::find(live.begin(), live.end(), t) != live.end())
            t->fire();
    }
}

} // namespace sinuet
