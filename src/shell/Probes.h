#pragma once

#include "core/Colour.h"
#include "core/Period.h"

#include <QObject>
#include <QString>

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
    // The data kept for export: the whole run since the last start, up to ten
    // minutes of its time, and at most so many ticks however slow the motion.
    static constexpr double exportedSeconds = 600.0;
    static constexpr std::size_t mostExported = 60000;

    struct Reading {
        Sample sample;
        bool tick = false; // a tick's, not an in-between frame's
    };
    struct Probe {
        double x = 0; // the picture's logical x
        Colour colour = 0;
        std::vector<Reading> readings; // in time order, the last ten seconds
        std::vector<Sample> history;   // the ticks' readings for export, in time order
    };

    explicit ProbeSet(QObject *parent);

    // A probe at x; false, and nothing added, with three already or an x that is
    // not finite.
    bool add(double x);
    // Probe `index` to x, its readings started again (they were of another place);
    // false, and nothing changed, for no such probe or an x that is not finite.
    bool move(std::size_t index, double x);
    // Takes probe `index` away (those after it move up a number); false for no
    // such probe.
    bool remove(std::size_t index);
    void clear();
    // The traces start again (the time did), and what is kept for export with them.
    void clearReadings();
    // The traces and periods start again (the wave changed while the time goes
    // on); what is kept for export since the last start stays.
    void restartTraces();
    // One reading a probe at `time`, the wave's value at a probe's x from `read`.
    void sample(double time, bool tick, const std::function<double(double x)> &read);

    const std::vector<Probe> &probes() const { return probes_; }
    bool empty() const { return probes_.empty(); }
    // The period measured from a probe's ticks' readings (measuredPeriod): none
    // while they do not repeat.
    std::optional<double> period(std::size_t index) const;

    // The ticks' readings of the whole run kept (`history`) as a table: a header
    // naming each probe's place (`place`: its x in the module's units), then a row
    // a time, the time as `timeText` writes it (in `timeUnit`; more figures where
    // two rows would read the same) and a column a probe (empty where it read
    // nothing then), the cells apart by `separator`, the numbers with `decimal`,
    // in the shortest figures that read back to the float values the windows
    // compute with. A cell holding the separator or a quote is quoted.
    struct TableFormat {
        QChar separator = u',';
        QChar decimal = u'.';
        QString timeUnit, symbol, unit;
        std::function<QString(double x, QChar decimal)> place;
        QString timePattern = QStringLiteral("##0.0");
    };
    QString table(const TableFormat &format) const;

    // The colours of the first, second and third probe.
    static Colour colourOf(std::size_t index);

Q_SIGNALS:
    void changed();

private:
    std::vector<Probe> probes_;
    // Each probe's period as last measured, and from which readings.
    struct PeriodKey {
        std::size_t count = 0;
        double first = 0, last = 0, x = 0;
        bool operator==(const PeriodKey &) const = default;
    };
    struct CachedPeriod {
        std::optional<PeriodKey> key;
        std::optional<double> period;
    };
    mutable std::vector<CachedPeriod> periods_;
};

} // namespace sinuet
