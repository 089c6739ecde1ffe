#include "shell/Probes.h"
#include "shell/ProbeChart.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace sinuet {
namespace {

TEST(Probes, AtMostThreeAtFinitePlacesEachInItsOwnColour)
{
    ProbeSet probes(nullptr);
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_FALSE(probes.add(bad));
    EXPECT_TRUE(probes.add(1));
    EXPECT_TRUE(probes.add(-1e6)); // beyond the picture: read at its end by the window
    EXPECT_TRUE(probes.add(3));
    EXPECT_FALSE(probes.add(4));
    ASSERT_EQ(probes.probes().size(), 3u);
    EXPECT_NE(probes.probes()[0].colour, probes.probes()[1].colour);
    EXPECT_NE(probes.probes()[1].colour, probes.probes()[2].colour);
    probes.clear();
    EXPECT_TRUE(probes.empty());
}

TEST(Probes, KeepTheLastTenSecondsAndATimeThatStallsInPlace)
{
    ProbeSet probes(nullptr);
    probes.add(0);
    auto wave = [](double t) { return [t](double) { return std::sin(2 * std::numbers::pi * t / 1.6); }; };
    for (int k = 1; k <= 150; ++k)
        probes.sample(0.1 * k, true, wave(0.1 * k));
    const auto &r = probes.probes()[0].readings;
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r.front().sample.t, 5.0, 1e-9);
    EXPECT_NEAR(r.back().sample.t, 15.0, 1e-9);
    ASSERT_TRUE(probes.period(0).has_value());
    EXPECT_NEAR(*probes.period(0), 1.6, 0.05);
    EXPECT_FALSE(probes.period(1).has_value());

    // A time that no longer moves on reads again in place.
    const std::size_t before = r.size();
    for (int k = 0; k < 1000; ++k)
        probes.sample(15.0, true, wave(15.0));
    EXPECT_EQ(probes.probes()[0].readings.size(), before);

    probes.clearReadings();
    EXPECT_TRUE(probes.probes()[0].readings.empty());
    EXPECT_FALSE(probes.period(0).has_value());
}

// The table a spreadsheet takes: a row a tick (frames left out), a column a probe,
// empty where a probe read nothing then, every number read back to the float the
// windows compute with.
TEST(Probes, TheTableReadsBackToTheTicksReadings)
{
    ProbeSet probes(nullptr);
    probes.add(10);
    auto wave = [](double t) { return [t](double x) { return std::sin(t + x) * 1234.5678901; }; };
    probes.sample(0.1, true, wave(0.1));
    probes.sample(0.15, false, wave(0.15)); // a frame's
    probes.add(20);
    probes.sample(0.2, true, wave(0.2));
    probes.sample(0.3, true, [](double) { return std::nan(""); });

    for (QChar decimal : {QChar(u'.'), QChar(u',')}) {
        const QChar separator = decimal == u',' ? QChar(u';') : QChar(u',');
        ProbeSet::TableFormat format;
        format.separator = separator;
        format.decimal = decimal;
        format.timeUnit = QStringLiteral("s");
        format.symbol = QStringLiteral("y");
        format.unit = QStringLiteral("mm");
        format.place = [](double x, QChar d) { return QStringLiteral("x = %1.5 mm").arg(x).replace(u'.', d); };
        const QStringList lines = probes.table(format).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4) << lines.join(u'|').toStdString();
        // Each probe's place in the header; a cell holding the separator quoted.
        const QString tenAndAHalf = decimal == u',' ? QStringLiteral("10,5") : QStringLiteral("10.5");
        const QString twentyAndAHalf = decimal == u',' ? QStringLiteral("20,5") : QStringLiteral("20.5");
        EXPECT_EQ(lines[0],
                  QStringList({QStringLiteral("t (s)"), QStringLiteral("Sonda 1 (x = %1 mm): y (mm)").arg(tenAndAHalf),
                               QStringLiteral("Sonda 2 (x = %1 mm): y (mm)").arg(twentyAndAHalf)})
                      .join(separator));
        auto cells = [&](int row) { return lines[row].split(separator); };
        auto read = [&](const QString &cell) {
            QString c = cell;
            c.replace(decimal, u'.');
            bool ok = false;
            const double v = c.toDouble(&ok);
            EXPECT_TRUE(ok) << cell.toStdString();
            return v;
        };
        auto asFloat = [](double v) { return float(v); };
        EXPECT_EQ(cells(1)[0], QStringLiteral("0.1").replace(u'.', decimal)); // as the read-out writes it
        EXPECT_EQ(asFloat(read(cells(1)[1])), asFloat(wave(0.1)(10)));
        EXPECT_EQ(cells(1)[2], QString()); // the second probe came later
        EXPECT_EQ(asFloat(read(cells(2)[1])), asFloat(wave(0.2)(10)));
        EXPECT_EQ(asFloat(read(cells(2)[2])), asFloat(wave(0.2)(20)));
        EXPECT_EQ(cells(3), QStringList({QStringLiteral("0.3").replace(u'.', decimal), QString(), QString()}));
    }
    // A place holding the separator is quoted, so that a reader keeps the columns.
    {
        ProbeSet::TableFormat format;
        format.place = [](double, QChar) { return QStringLiteral("x = 1,5 \"m\""); };
        const QString table = probes.table(format);
        EXPECT_TRUE(table.startsWith(QStringLiteral("t (),\"Sonda 1 (x = 1,5 \"\"m\"\"): ")))
            << table.left(60).toStdString();
    }

    // A probe moved starts again: what it read was of another place.
    EXPECT_TRUE(probes.move(0, 30));
    EXPECT_TRUE(probes.probes()[0].readings.empty());
    EXPECT_FALSE(probes.move(0, std::nan("")));
    EXPECT_FALSE(probes.move(5, 1));
}

// The whole run is kept for export, up to ten minutes, while the chart's readings
// are the last ten seconds; times a float carries with noise are written as the
// read-out writes them, with more figures where slow motion's steps need them.
TEST(Probes, TheWholeRunIsKeptForExport)
{
    ProbeSet probes(nullptr);
    probes.add(0);
    float t = 0;
    for (int k = 1; k <= 7000; ++k) {
        t += 0.1f; // the windows' time, with the float's noise (109.09891 after 1 091 steps)
        probes.sample(t, true, [](double) { return 1.0; });
    }
    EXPECT_LE(probes.probes()[0].readings.size(), 101u);
    const auto &history = probes.probes()[0].history;
    EXPECT_NEAR(history.back().t - history.front().t, ProbeSet::exportedSeconds, 0.2);
    ProbeSet::TableFormat format;
    const QStringList lines = probes.table(format).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(std::size_t(lines.size()), history.size() + 1);
    for (const QString &line : lines.mid(1)) {
        const QString time = line.section(u',', 0, 0);
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]$")).match(time).hasMatch())
            << time.toStdString();
    }

    // Slow motion: steps of a hundredth of a second, each row its own time.
    ProbeSet slow(nullptr);
    slow.add(0);
    for (int k = 1; k <= 50; ++k)
        slow.sample(float(k) * 0.01f, true, [](double) { return 1.0; });
    const QStringList rows = slow.table(format).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 51);
    EXPECT_EQ(rows[1].section(u',', 0, 0), QStringLiteral("0.01"));
    EXPECT_EQ(rows[50].section(u',', 0, 0), QStringLiteral("0.50"));
}

// The chart: ten seconds from 0, then scrolling; a scale from the largest value;
// at most a few strokes a column however many readings; nothing outside the plot.
// Then a slow motion's hundred thousand readings stay within the same bound.
TEST(ProbeChartDrawing, ScalesScrollsAndStaysInsideThePlot)
{
    ProbeSet probes(nullptr);
    EXPECT_DOUBLE_EQ(chartAxes(probes).yMax, 1.0);
    probes.add(0);
    probes.add(1);
    for (int k = 1; k <= 3000; ++k) {
        const double t = 0.005 * k;
        probes.sample(t, k % 6 == 0, [t](double x) { return x == 0 ? 0.37 * std::sin(7 * t) : 3e30; });
    }
    const ChartAxes a = chartAxes(probes);
    EXPECT_DOUBLE_EQ(a.t1, 15.0);
    EXPECT_DOUBLE_EQ(a.t0, 5.0);
    EXPECT_DOUBLE_EQ(a.yMax, 5e30);

    probes.clear();
    probes.add(0);
    for (int k = 1; k <= 3000; ++k) {
        const double t = 0.005 * k;
        probes.sample(t, false, [t, k](double) { return k % 97 == 0 ? std::nan("") : 0.37 * std::sin(7 * t); });
    }
    const ChartAxes b = chartAxes(probes);
    EXPECT_DOUBLE_EQ(b.yMax, 0.5);
    RecordingCanvas canvas;
    const double width = 300, height = 150;
    drawChart(canvas, probes, b, width, height);
    std::size_t traces = 0;
    for (const DrawOp &op : canvas.ops()) {
        if (op.kind == DrawOp::Kind::Cls)
            continue;
        for (double v : {op.x1, op.x2})
            EXPECT_TRUE(v >= -1e-9 && v <= width + 1e-9) << v;
        for (double v : {op.y1, op.y2})
            EXPECT_TRUE(v >= 0 && v <= height) << v;
        if (op.colour == probes.probes()[0].colour)
            ++traces;
    }
    // 2000 readings in view over 300 columns: a few strokes a column at most (four
    // joined readings, then one stroke for the rest and one on from it).
    EXPECT_GT(traces, 250u);
    EXPECT_LE(traces, 6 * 301u);

    probes.clear();
    probes.add(0);
    for (int k = 1; k <= 100000; ++k) {
        const double t = 1e-4 * k;
        probes.sample(t, true, [t](double) { return std::sin(300 * t); });
    }
    RecordingCanvas dense;
    drawChart(dense, probes, chartAxes(probes), width, height);
    EXPECT_LE(dense.ops().size(), 6 * 301u + 20);
}

} // namespace
} // namespace sinuet
