#include "ProbeChart.h"

#include "core/Text.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "render/QtColour.h"
#include "shell/Probes.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

// In DIPs at the window's designed scale.
constexpr int rowHeight = 17;  // a probe's line above the plot
constexpr int leftMargin = 58; // the displacement's figures
constexpr int rightMargin = 14;
constexpr int bottomMargin = 34; // the time's figures and unit
// The probes' lines, then the displacement's unit.
constexpr int topMargin = rowHeight * (ProbeSet::maxProbes + 1) + 8;

constexpr Colour gridColour = 0xE4E4E4;
constexpr Colour restColour = 0x808080;

// The smallest of 1, 2 or 5 times a power of ten not below v (v > 0).
double niceCeiling(double v)
{
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= v * (1 - 1e-12))
            return m * power;
    return 10 * power;
}

// The system's numbers, without thousands' separators that would read as decimals.
QLocale numbers()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Three figures; whole numbers from a thousand on, as the boxes show them.
QString figure(double v)
{
    if (!std::isfinite(v))
        return QStringLiteral("—");
    if (std::abs(v) < 1e-300)
        v = 0; // no "-0"
    if (std::abs(v) >= 1000 && std::abs(v) < 1e9)
        return numbers().toString(v, 'f', 0);
    return numbers().toString(v, 'g', 3);
}

} // namespace

ChartAxes chartAxes(const ProbeSet &probes)
{
    ChartAxes a;
    double latest = 0;
    double largest = 0;
    for (const ProbeSet::Probe &p : probes.probes()) {
        if (!p.readings.empty())
            latest = std::max(latest, p.readings.back().sample.t);
    }
    // It moves on a whole second at a time, as a chart recorder's paper: the
    // marks stand still between, and only what is new is drawn.
    if (std::isfinite(latest) && latest > ProbeSet::keptSeconds) {
        a.t1 = std::ceil(latest);
        a.t0 = a.t1 - ProbeSet::keptSeconds;
    }
    for (const ProbeSet::Probe &p : probes.probes())
        for (const ProbeSet::Reading &r : p.readings)
            if (std::isfinite(r.sample.y) && r.sample.t >= a.t0)
                largest = std::max(largest, std::abs(r.sample.y));
    // A value a float can hold has a ceiling a double holds; none read yet, or all
    // at rest, shows one unit.
    a.yMax = largest > 0 && std::isfinite(largest) ? niceCeiling(largest) : 1.0;
    a.yStep = a.yMax / 2;
    return a;
}

void drawChart(Canvas &canvas, const ProbeSet &probes, const ChartAxes &axes, double width, double height)
{
    canvas.setBackColor(colours::White);
    canvas.Cls();
    if (!(width > 2 && height > 4))
        return;
    const double span = axes.t1 - axes.t0;
    const double half = height / 2;
    const double reach = half - 2; // the top and foot of the plot, kept clear of its edge
    auto xOf = [&](double t) { return (t - axes.t0) / span * width; };
    auto yOf = [&](double y) { return half - y / axes.yMax * reach; };

    for (double s = std::ceil(axes.t0); s <= axes.t1; s += 1)
        canvas.Line(xOf(s), 0, xOf(s), height, gridColour);
    for (double y : {-axes.yMax, -axes.yStep, axes.yStep, axes.yMax})
        canvas.Line(0, yOf(y), width, yOf(y), gridColour);
    canvas.Line(0, half, width, half, restColour);

    for (const ProbeSet::Probe &p : probes.probes()) {
        // Each reading joined to the last one drawn, leaving out those within a
        // fraction of a pixel of it; past a few strokes in one column of the plot
        // (slow motion, a fast wave), the rest of the column is one stroke from
        // its lowest to its highest, so the work stays bounded by the plot's size.
        constexpr int strokesPerColumn = 4;
        bool open = false; // a point to go on from
        double lastX = 0, lastY = 0;
        double column = 0;
        int strokes = 0;
        bool gathering = false; // the column's remaining readings as one stroke
        double lo = 0, hi = 0, endX = 0, endY = 0;
        auto flush = [&] {
            if (!gathering)
                return;
            canvas.Line(column, lo, column, hi, p.colour);
            canvas.Line(lastX, lastY, endX, endY, p.colour);
            lastX = endX;
            lastY = endY;
            gathering = false;
        };
        for (const ProbeSet::Reading &r : p.readings) {
            if (r.sample.t < axes.t0)
                continue;
            if (!std::isfinite(r.sample.y)) {
                flush();
                open = false;
                continue;
            }
            const double x = xOf(r.sample.t);
            const double y = yOf(r.sample.y);
            const double c = std::floor(x);
            if (!open || c != column) {
                flush();
                column = c;
                strokes = 0;
            }
            if (!open) {
                open = true;
                lastX = x;
                lastY = y;
                continue;
            }
            if (strokes >= strokesPerColumn) {
                if (!gathering) {
                    gathering = true;
                    lo = hi = y;
                }
                lo = std::min(lo, y);
                hi = std::max(hi, y);
                endX = x;
                endY = y;
                continue;
            }
            if (std::abs(x - lastX) < 0.5 && std::abs(y - lastY) < 1.0)
                continue;
            canvas.Line(lastX, lastY, x, y, p.colour);
            lastX = x;
            lastY = y;
            ++strokes;
        }
        flush();
        if (open && p.readings.size() == 1) {
            canvas.setForeColor(p.colour);
            canvas.PSet(lastX, lastY);
        }
    }
}

namespace {

// The chart as a screen reader meets it: a chart whose description is each
// probe's place, value and period, read afresh whenever asked.
class ChartInterface final : public QAccessibleWidget {
public:
    explicit ChartInterface(ProbeChart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override
    {
        auto *chart = static_cast<ProbeChart *>(widget());
        if (t == QAccessible::Description && chart->describe)
            return chart->describe();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *chartInterface(const QString &, QObject *object)
{
    if (auto *chart = dynamic_cast<ProbeChart *>(object))
        return new ChartInterface(chart);
    return nullptr;
}

} // namespace

ProbeChart::ProbeChart(const ProbeSet &probes, QWidget *parent) : QWidget(parent), probes_(probes)
{
    static const bool installed = [] {
        QAccessible::installFactory(chartInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Reached with Tab, its lines read there.
    setFocusPolicy(Qt::TabFocus);
    setObjectName(QStringLiteral("frmSonda"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    picSonda = new PictureWidget(QSize(1, 1), 15, 15, this);
    picSonda->setObjectName(QStringLiteral("picSonda"));
    picSonda->setFollowsSize(true);
    // The chart takes no focus from the window's boxes.
    picSonda->setFocusPolicy(Qt::NoFocus);
    picSonda->describe = [this] { return describe ? describe() : QString(); };
    kit::setAccessibleName(this, translatable("ProbeChart", "Gràfica de les sondes"));
    kit::setAccessibleName(picSonda, translatable("ProbeChart", "Desplaçament de cada sonda en funció del temps"));
    resize(sizeHint());
}

double ProbeChart::scale() const
{
    // The window's: its pictures, picSonda among them, are shown at its scale.
    return picSonda->contentScale();
}

QSize ProbeChart::sizeHint() const
{
    return QSize(int(std::lround(440 * scale())), int(std::lround(250 * scale())));
}

void ProbeChart::setUnits(const QString &time, const QString &symbol, const QString &value)
{
    if (time == timeUnit_ && symbol == symbol_ && value == unit_)
        return;
    timeUnit_ = time;
    symbol_ = symbol;
    unit_ = value;
    update();
}

QRect ProbeChart::plotRect() const
{
    const double k = scale();
    auto at = [k](int v) { return int(std::lround(v * k)); };
    return QRect(at(leftMargin), at(topMargin), std::max(1, width() - at(leftMargin) - at(rightMargin)),
                 std::max(1, height() - at(topMargin) - at(bottomMargin)));
}

void ProbeChart::resizeEvent(QResizeEvent *)
{
    picSonda->setGeometry(plotRect());
    painted_ = false;
    refresh();
}

QRect ProbeChart::legendRect() const
{
    return QRect(0, 0, width(), int(std::lround((rowHeight * ProbeSet::maxProbes + 6) * scale())));
}

void ProbeChart::refresh()
{
    if (picSonda->geometry() != plotRect())
        picSonda->setGeometry(plotRect());
    const ChartAxes axes = chartAxes(probes_);
    // The figures of the axes change only when the axes do; the probes' values at
    // every reading.
    const bool moved = axes.t0 != axes_.t0 || axes.t1 != axes_.t1 || axes.yMax != axes_.yMax;
    axes_ = axes;
    // In the picture's logical units: DIPs at the designed scale.
    const QSizeF plot = QSizeF(plotRect().size()) / scale();
    drawChart(picSonda->canvas(), probes_, axes_, plot.width(), plot.height());
    repainted_ = moved || !painted_ ? QRegion(rect()) : QRegion(legendRect());
    painted_ = true;
    update(repainted_);
}

QString ProbeChart::valueLine(std::size_t index) const
{
    if (index >= probes_.probes().size())
        return {};
    const ProbeSet::Probe &p = probes_.probes()[index];
    const double value = p.readings.empty() ? std::nan("") : p.readings.back().sample.y;
    return translatable("ProbeChart", "Sonda %1:  %2 = %3 %4")
        .shown()
        .arg(index + 1)
        .arg(symbol_, figure(value), unit_);
}

QString ProbeChart::periodLine(std::size_t index) const
{
    const std::optional<double> period = probes_.period(index);
    return QStringLiteral("T = ")
        + (period ? (*period >= 0.1 ? numbers().toString(*period, 'f', 2) : figure(*period)) + u' ' + timeUnit_
                  : QStringLiteral("—"));
}

void ProbeChart::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double k = scale();
    auto at = [k](int v) { return int(std::lround(v * k)); };
    // The program's font at the window's scale, whatever was set on the chart.
    QFont font = QApplication::font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * k);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * k))));
    painter.setFont(font);
    const int row = at(rowHeight);
    const QRect plot = plotRect();
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(plot.adjusted(-1, -1, 0, 0));
    const bool whole = !legendRect().contains(event->rect());

    // A line a probe: its colour, its value and its period.
    for (std::size_t i = 0; i < probes_.probes().size(); ++i) {
        const ProbeSet::Probe &p = probes_.probes()[i];
        const int top = at(4) + int(i) * row;
        painter.fillRect(QRect(at(8), top + at(4), at(10), at(10)), toQColor(p.colour));
        const QString line = valueLine(i);
        const QString t = periodLine(i);
        painter.setPen(Qt::black);
        painter.drawText(QRect(at(24), top, at(270), row), Qt::AlignLeft | Qt::AlignVCenter, line);
        painter.drawText(QRect(at(300), top, width() - at(300), row), Qt::AlignLeft | Qt::AlignVCenter, t);
    }

    if (!whole)
        return;
    // The displacement's marks and unit at the left, the time's below.
    painter.setPen(Qt::black);
    const double half = plot.height() / 2.0;
    const double reach = half - 2 * k;
    for (double y : {-axes_.yMax, -axes_.yStep, 0.0, axes_.yStep, axes_.yMax}) {
        const int y0 = plot.top() + int(std::lround(half - y / axes_.yMax * reach));
        painter.drawLine(plot.left() - at(4), y0, plot.left() - 1, y0);
        painter.drawText(QRect(0, y0 - row / 2, plot.left() - at(6), row), Qt::AlignRight | Qt::AlignVCenter,
                         figure(y));
    }
    painter.drawText(QRect(at(4), plot.top() - row - at(2), plot.left() + at(80), row),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1 (%2)").arg(symbol_, unit_));
    const double span = axes_.t1 - axes_.t0;
    for (double s = std::ceil(axes_.t0); s <= axes_.t1; s += 1) {
        const int x0 = plot.left() + int(std::lround((s - axes_.t0) / span * plot.width()));
        painter.drawLine(x0, plot.bottom() + 1, x0, plot.bottom() + at(4));
        if (std::fmod(s, 2.0) == 0) {
            const QString text = numbers().toString(s, 'f', 0);
            const int w = painter.fontMetrics().horizontalAdvance(text);
            painter.drawText(QRect(x0 - w / 2 - 2, plot.bottom() + at(4), w + 4, row), Qt::AlignCenter, text);
        }
    }
    painter.drawText(QRect(plot.right() - at(60), plot.bottom() + row, at(60), row - at(2)),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("t (%1)").arg(timeUnit_));
}

} // namespace sinuet
