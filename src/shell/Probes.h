#pragma once

#include "core/Colour.h"
#include "core/Period.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace sinuet {

// The probes of a module window's picture: up to three places where the wave is
// followed in time. Each keeps its samples (the window's time and the wave's value
// there) over the last ten seconds of simulated time, those of the ticks marked,
// as the automation reports one a tick.
class ProbeSet final : public QObject {
    Q_OBJECT

public:
    static constexpr int maxProbes = 3;
    static constexpr double keptSeconds = 10.0;

    struct Reading {
        Sample sample;
        bool tick = false; // a tick's, not an in-between frame's
    };
    struct Probe {
        double x = 0; // the picture's logical x
        Colour colour = 0;
        std::vector<Reading> readings; // in time order
    };

    explicit ProbeSet(QObject *parent);

    // A probe at x; false, and nothing added, with three already or an x that is
    // not finite.
    bool add(double x);
    void clear();
    // The traces start again (the time did).
    void clearReadings();
    // One reading a probe at `time`, the wave's value at a probe's x from `read`.
    void sample(double time, bool tick, const std::function<double(double x)> &read);

    const std::vector<Probe> &probes() const { return probes_; }
    bool empty() const { return probes_.empty(); }
    // The period measured from a probe's readings; none until two upward
    // crossings of the rest line.
    std::optional<double> period(std::size_t index) const;

    // The colours of the first, second and third probe.
    static Colour colourOf(std::size_t index);

Q_SIGNALS:
    void changed();

private:
    std::vector<Probe> probes_;
};

} // namespace sinuet
