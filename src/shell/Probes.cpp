#include "Probes.h"

#include "core/Numbers.h"
#include "core/Text.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <optional>

namespace sinuet {

ProbeSet::ProbeSet(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("sondes"));
}

Colour ProbeSet::colourOf(std::size_t index)
{
    // Dark enough to read on white, apart from the waves' own red, blue and green.
    static constexpr Colour colours[maxProbes] = {0xC000C0, 0x0080FF, 0x808000};
    return colours[index % maxProbes];
}

bool ProbeSet::add(double x)
{
    if (probes_.size() >= std::size_t(maxProbes) || !std::isfinite(x))
        return false;
    // The first colour no probe has (one taken away leaves its colour free).
    std::size_t free = 0;
    while (free < std::size_t(maxProbes)
           && std::any_of(probes_.begin(), probes_.end(), [&](const Probe &p) { return p.colour == colourOf(free); }))
        ++free;
    probes_.push_back({x, colourOf(free), {}, {}});
    Q_EMIT changed();
    return true;
}

bool ProbeSet::move(std::size_t index, double x)
{
    if (index >= probes_.size() || !std::isfinite(x))
        return false;
    probes_[index].x = x;
    probes_[index].readings.clear();
    probes_[index].history.clear();
    Q_EMIT changed();
    return true;
}

bool ProbeSet::remove(std::size_t index)
{
    if (index >= probes_.size())
        return false;
    probes_.erase(probes_.begin() + std::ptrdiff_t(index));
    Q_EMIT changed();
    return true;
}

void ProbeSet::clear()
{
    probes_.clear();
    Q_EMIT changed();
}

void ProbeSet::clearReadings()
{
    for (Probe &p : probes_) {
        p.readings.clear();
        p.history.clear();
    }
    Q_EMIT changed();
}

void ProbeSet::restartTraces()
{
    for (Probe &p : probes_)
        p.readings.clear();
    Q_EMIT changed();
}

void ProbeSet::sample(double time, bool tick, const std::function<double(double x)> &read)
{
    if (probes_.empty())
        return;
    for (Probe &p : probes_) {
        auto &r = p.readings;
        // Time only goes on between two starts, but a tick may come a smaller step
        // on than the frames drawn before it (slow motion pressed): those frames'
        // readings give way to the tick's. A frame's out of order is left out.
        if (tick)
            while (!r.empty() && !r.back().tick && time < r.back().sample.t)
                r.pop_back();
        if (!r.empty() && time < r.back().sample.t)
            continue;
        // A time the float cannot move on from any more (a very long run in slow
        // motion) reads again in place rather than piling up.
        if (!r.empty() && time == r.back().sample.t && (tick || !r.back().tick))
            r.pop_back();
        r.push_back({{time, read(p.x)}, tick});
        if (tick) {
            auto &h = p.history;
            if (!h.empty() && time <= h.back().t)
                h.pop_back(); // read again in place (see above)
            h.push_back(r.back().sample);
            const double oldestKept = time - exportedSeconds;
            auto from = std::find_if(h.begin(), h.end(), [oldestKept](const Sample &q) { return q.t >= oldestKept; });
            if (std::size_t(h.end() - from) > mostExported)
                from = h.end() - std::ptrdiff_t(mostExported);
            h.erase(h.begin(), from);
        }
        const double oldest = time - keptSeconds;
        auto kept = std::find_if(r.begin(), r.end(), [oldest](const Reading &q) { return q.sample.t >= oldest; });
        // Ten seconds of the slowest motion are a hundred thousand ticks: no more.
        constexpr std::ptrdiff_t mostKept = 100000;
        if (r.end() - kept > mostKept)
            kept = r.end() - mostKept;
        r.erase(r.begin(), kept);
    }
    Q_EMIT changed();
}

std::optional<double> ProbeSet::period(std::size_t index) const
{
    if (index >= probes_.size())
        return std::nullopt;
    // The ticks' readings alone, evenly spaced in time (the frames' fall between
    // them); measured again only when they changed, not at every frame drawn.
    std::vector<Sample> samples;
    samples.reserve(probes_[index].readings.size());
    for (const Reading &r : probes_[index].readings)
        if (r.tick)
            samples.push_back(r.sample);
    const PeriodKey key{samples.size(), samples.empty() ? 0.0 : samples.front().t,
                        samples.empty() ? 0.0 : samples.back().t, probes_[index].x};
    if (periods_.size() != probes_.size())
        periods_.assign(probes_.size(), {});
    auto &cached = periods_[index];
    if (!cached.key || !(*cached.key == key)) {
        cached.key = key;
        cached.period = measuredPeriod(samples);
    }
    return cached.period;
}

} // namespace sinuet

namespace sinuet {

QString ProbeSet::table(const TableFormat &format) const
{
    const QChar decimal = format.decimal;
    auto number = [decimal](double v) {
        if (!std::isfinite(v))
            return QString();
        // The shortest figures that read back to the float the windows compute
        // with: no tail of noise from the double.
        char text[64];
        const auto end = std::abs(v) <= double(std::numeric_limits<float>::max())
            ? std::to_chars(std::begin(text), std::end(text), float(v)).ptr
            : std::to_chars(std::begin(text), std::end(text), v).ptr;
        QString s = QString::fromLatin1(text, end - text);
        if (decimal != u'.')
            s.replace(u'.', decimal);
        return s;
    };
    auto cell = [&format](QString text) {
        if (text.contains(format.separator) || text.contains(u'"') || text.contains(u'\n'))
            text = u'"' + text.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        return text;
    };
    std::map<double, std::vector<std::optional<double>>> rows;
    for (std::size_t i = 0; i < probes_.size(); ++i)
        for (const Sample &h : probes_[i].history) {
            auto &row = rows[h.t];
            row.resize(probes_.size());
            row[i] = h.y;
        }
    // The times as the read-out writes them, with as many more figures as it
    // takes for no two rows to read the same (slow motion's smaller steps).
    QString pattern = format.timePattern;
    const auto timeText = [&](double t) {
        QString text = formatNumber(t, pattern);
        if (decimalSeparator() != decimal)
            text.replace(decimalSeparator(), decimal);
        return text;
    };
    for (int more = 0; more < 6; ++more) {
        bool apart = true;
        QString previous;
        for (auto it = rows.begin(); it != rows.end() && apart; ++it) {
            const QString text = timeText(it->first);
            apart = it == rows.begin() || text != previous;
            previous = text;
        }
        if (apart)
            break;
        pattern += pattern.contains(u'.') ? QStringLiteral("0") : QStringLiteral(".0");
    }
    QString out = cell(QStringLiteral("t (%1)").arg(format.timeUnit));
    for (std::size_t i = 0; i < probes_.size(); ++i) {
        const QString place = format.place ? format.place(probes_[i].x, decimal) : QString();
        out += format.separator
            + cell(translatable("Probes", "Sonda %1 (%2): %3 (%4)")
                       .shown()
                       .arg(i + 1)
                       .arg(place, format.symbol, format.unit));
    }
    out += u'\n';
    for (const auto &[t, row] : rows) {
        out += cell(timeText(t));
        for (std::size_t i = 0; i < probes_.size(); ++i)
            out += format.separator + (i < row.size() && row[i] ? number(*row[i]) : QString());
        out += u'\n';
    }
    return out;
}

} // namespace sinuet
