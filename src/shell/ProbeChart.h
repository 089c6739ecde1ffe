#pragma once

#include "core/Canvas.h"

#include <QRegion>
#include <QString>
#include <QWidget>

#include <functional>

namespace sinuet {

class PictureWidget;
class ProbeSet;

// The ranges a chart of the probes shows: the last ten seconds of the time (from 0
// until ten have passed, then scrolling by whole seconds), and a displacement symmetric about the
// rest line, from the largest value read, rounded up to 1, 2 or 5 times a power
// of ten.
struct ChartAxes {
    double t0 = 0, t1 = 10; // seconds
    double yMax = 1;        // the top of the chart; -yMax its foot
    double yStep = 0.5;     // between two marks of the displacement
};
ChartAxes chartAxes(const ProbeSet &probes);

// The plot of a chart `width` × `height` logical units (one unit a DIP): the marks
// of the axes, the rest line, and a trace a probe in its colour, at most a few
// points a column of the plot however many readings there are.
void drawChart(Canvas &canvas, const ProbeSet &probes, const ChartAxes &axes, double width, double height);

// The chart of a window's probes: displacement against time, the axes' figures
// and units, and each probe's value and measured period. The plot is a picture
// named picSonda, drawn with the program's own canvas; the figures are written
// beside it.
class ProbeChart final : public QWidget {
public:
    ProbeChart(const ProbeSet &probes, QWidget *parent);

    // The unit of the time ("s", "ns"), the symbol and unit of what is read ("y"
    // in "m", "E" in "N/C", …).
    void setUnits(const QString &time, const QString &symbol, const QString &value);
    // Draws the chart again from the probes' readings.
    void refresh();
    // What of the chart, beside its plot, the last refresh repainted: the probes'
    // lines, or all of it when the axes moved.
    const QRegion &repainted() const { return repainted_; }

    PictureWidget *picSonda = nullptr;

    // What the chart writes for probe `index`: its value ("Sonda 1:  y = −21.1 mm")
    // and its period ("T = 0.56 s").
    QString valueLine(std::size_t index) const;
    QString periodLine(std::size_t index) const;
    // What a screen reader reads of the chart: each probe's line; set by the
    // chart's owner, who knows the probes' places.
    std::function<QString()> describe;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect plotRect() const;
    QRect legendRect() const;
    double scale() const;

    const ProbeSet &probes_;
    QString timeUnit_ = QStringLiteral("s");
    QString symbol_ = QStringLiteral("y");
    QString unit_;
    ChartAxes axes_;
    QRegion repainted_;
    bool painted_ = false;
};

} // namespace sinuet
