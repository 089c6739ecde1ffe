// One tick of each module window: its model drawing into the picture, the picture
// brought up to date and shown (what changed copied onto a screen-sized image).
// Beside it, the floor (clearing and showing the whole picture, nothing drawn) and
// a naive baseline (the same calls drawn one anti-aliased ellipse and line at a
// time straight into a QPainter). Names: moduleN/CASE/SIZE, naive/moduleN/CASE/SIZE,
// floor/moduleN/SIZE; fine/… and fine/frame/… the same tick and in-between frame
// with "Traç fi" on. At the end, a table of every case's tick, floor and naive
// times and their ratios; run with --benchmark_enable_random_interleaving=true so
// that load falls on a tick and its baselines alike.
#include "app/Windows.h"
#include "kit/ListBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "module1/ChainModel.h"
#include "module1/frmOnes1.h"
#include "module2/frmOnes2.h"
#include "module3/frmOnes3.h"
#include "module4/frmOnes4.h"
#include "render/PictureWidget.h"
#include "render/QtColour.h"
#include "shell/Application.h"
#include "shell/ProbeChart.h"
#include "shell/Probes.h"
#include "shell/QuietMessages.h"
#include "shell/RunControl.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "support/HeavyCases.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace sinuet;

namespace {

// Where the window is shown, as the program shows it on a screen of `screenDip`
// DIPs at the pixel ratio: its design (1024 × 768 pixels) scaled to the screen. A
// window of fixed layout (Module 1) at the largest scale that fits; a maximised one
// fills the screen, less a title bar and menu, its extents read at that scale.
struct Size {
    const char *name;
    double dpr;
    QSize screenDip;
    // The scale of the design on that screen: 1024 × 768 into 1920 × 1080 is
    // 1.40625; Module 1 (1045 × 743 and a menu, caption and frame) fits at 1.38.
    double scale() const { return std::min(screenDip.width() / 1024.0, screenDip.height() / 768.0); }
    double fixedScale() const { return std::min(scale(), (screenDip.height() - 31 - 23) / 743.0); }
};
const Size designed{"1024x768", 1.0, {1024, 768}};
const Size fullHd{"1920x1080", 1.0, {1920, 1080}};
const Size uhd{"3840x2160", 2.0, {1920, 1080}}; // a 4K screen at twice the pixels per DIP

using Preparation = std::function<void(Form *, const Size &)>;

struct Case {
    int module;
    const char *name;
    Preparation prepare; // sets the case's values and starts the window
};

// As the window shows a picture: the parts that changed, painted straight into the
// screen's pixels.
void showChanges(PictureCanvas &canvas, QImage &screen)
{
    canvas.settle();
    const std::vector<QRect> damage = canvas.takeDamage();
    canvas.paintInto(screen, QPoint(0, 0), damage);
}

// The screen's pixels for a picture: as large as it is drawn.
QImage screenFor(PictureCanvas &canvas)
{
    const QSizeF px = QSizeF(canvas.sizeDip()) * canvas.devicePixelRatio();
    QImage screen(QSize(int(std::ceil(px.width())), int(std::ceil(px.height()))), QImage::Format_ARGB32_Premultiplied);
    // A window's backing store is in memory before its first tick: its pages
    // touched now, not counted against the first ticks that reach them.
    screen.fill(Qt::white);
    return screen;
}

// One module window, started with the case's values, well into its run.
struct Prepared {
    std::unique_ptr<WindowRegistry> registry = makeRegistry();
    Form *w = nullptr;
    PictureCanvas *canvas = nullptr;
    Timer *timer = nullptr;
    QImage screen;

    Prepared(const Case &c, const Size &size)
    {
        registry->onQuit = [] {};
        w = registry->show(WindowRegistry::moduleName(c.module));
        canvas = &w->findChild<PictureWidget *>()->canvas();
        timer = w->findChild<Timer *>(QStringLiteral("Timer1"));
        if (c.module == 1) {
            w->setContentScale(size.fixedScale());
        } else {
            w->setContentScale(size.scale());
            canvas->resize(size.screenDip - QSize(0, 60)); // less the title bar and menu
        }
        canvas->setDevicePixelRatio(size.dpr);
        c.prepare(w, size);
        screen = screenFor(*canvas);
        show();
    }

    void show() { showChanges(*canvas, screen); }
};

// Module 2 maximised on the case's screen: the width read at load is the screen's.
frmOnes2 *module2Window(Form *form, const Size &size)
{
    auto *w = static_cast<frmOnes2 *>(form);
    w->Amplada = std::int32_t(std::lround(size.screenDip.width() * 15 / size.scale()));
    return w;
}

// Module 3 or 4 maximised on the case's screen.
template <class Window>
Window *maximisedWindow(Form *form, const Size &size)
{
    auto *w = static_cast<Window *>(form);
    w->Amplada = float(std::lround(size.screenDip.width() * 15 / size.scale()));
    w->Alçada = float(std::lround(size.screenDip.height() * 15 / size.scale()));
    w->Mig = w->Alçada / 2;
    return w;
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = {
        {1, "default", [](Form *w, const Size &) { heavy::module1(w, false, 160); }},
        {1, "default-em", [](Form *w, const Size &) { heavy::module1(w, true, 160); }},
        {1, "heavy", [](Form *w, const Size &) { heavy::module1(w, false); }},
        {1, "heavy-em", [](Form *w, const Size &) { heavy::module1(w, true); }},
        // The first start: the y component alone.
        {2, "default",
         [](Form *form, const Size &size) {
             frmOnes2 *w = module2Window(form, size);
             w->run().cmdComença_Click();
             w->Temps = 5.0f;
         }},
        {2, "heavy", [](Form *form, const Size &size) { heavy::module2(module2Window(form, size)); }},
        // The two rows it loads with.
        {3, "default",
         [](Form *form, const Size &size) {
             frmOnes3 *w = maximisedWindow<frmOnes3>(form, size);
             w->run().cmdComença_Click();
             w->Temps = 5.0f;
         }},
        {3, "heavy", [](Form *form, const Size &size) { heavy::module3(maximisedWindow<frmOnes3>(form, size)); }},
        // The values it loads with.
        {4, "default",
         [](Form *form, const Size &size) {
             frmOnes4 *w = maximisedWindow<frmOnes4>(form, size);
             w->run().cmdComença_Click();
             w->Temps = 5.0f;
         }},
        {4, "heavy", [](Form *form, const Size &size) { heavy::module4(maximisedWindow<frmOnes4>(form, size)); }},
    };
    return all;
}

std::vector<Size> sizesOf(int module)
{
    if (module == 1)
        return {designed, fullHd, uhd};
    return {fullHd, uhd};
}

// With "Traç fi" on (Modules 2 to 4): the wave through a point at every device
// pixel across.
struct FineTrace {
    explicit FineTrace(bool on) { Settings::instance().setFineTrace(on); }
    ~FineTrace() { Settings::instance().setFineTrace(false); }
};

void tick(benchmark::State &state, Case c, Size size, bool fine)
{
    const FineTrace trace(fine);
    Prepared m(c, size);
    for (auto _ : state) {
        m.timer->fire();
        m.show();
    }
    state.counters["ops"] = double(m.canvas->ops().size());
}

// An in-between frame of the smooth animation, as the display draws them between
// two ticks: each at its own time (a tenth of a step apart), so each changes the
// picture as much as the wave moves in a sixtieth of a second or more.
void frame(benchmark::State &state, Case c, Size size, bool fine)
{
    const FineTrace trace(fine);
    Prepared m(c, size);
    m.timer->fire(); // the tick the frames follow
    m.show();
    int k = 0;
    for (auto _ : state) {
        if (!m.w->drawInBetween(0.05 + 0.1 * (k++ % 10))) {
            state.SkipWithError("no in-between frame drawn");
            break;
        }
        m.show();
    }
    state.counters["ops"] = double(m.canvas->ops().size());
}

// A tick with three probes across the picture and their chart: the probes read,
// the chart drawn, its plot shown as every picture is (what changed), and what
// the chart repaints beside it (the probes' figures; all when the axes move on).
// Ten seconds of readings first.
void probed(benchmark::State &state, Case c, Size size)
{
    Prepared m(c, size);
    auto *probes = m.w->findChild<ProbeSet *>();
    if (!probes) {
        state.SkipWithError("the window takes no probes");
        return;
    }
    for (int k = 1; k <= 3; ++k)
        probes->add(m.canvas->toLogicalX(m.canvas->sizeDip().width() * k / 4.0));
    auto *plot = m.w->findChild<PictureWidget *>(QStringLiteral("picSonda"));
    auto *chart = plot ? plot->parentWidget() : nullptr;
    if (!chart) {
        state.SkipWithError("no chart");
        return;
    }
    plot->canvas().setDevicePixelRatio(size.dpr);
    for (int k = 0; k < 110; ++k) {
        m.timer->fire();
        m.show();
    }
    QImage plotScreen = screenFor(plot->canvas());
    QImage chartImage(chart->size() * size.dpr, QImage::Format_ARGB32_Premultiplied);
    chartImage.setDevicePixelRatio(size.dpr);
    for (auto _ : state) {
        m.timer->fire();
        m.show();
        showChanges(plot->canvas(), plotScreen);
        chart->render(&chartImage, QPoint(), static_cast<ProbeChart *>(chart)->repainted(),
                      QWidget::DrawWindowBackground);
    }
    state.counters["ops"] = double(m.canvas->ops().size());
    state.counters["chart_ops"] = double(plot->canvas().ops().size());
}

// A whole picture cleared and shown: what the naive way pays before drawing.
void floorOnly(benchmark::State &state, Case c, Size size)
{
    Prepared m(c, size);
    QImage picture(m.screen.size(), QImage::Format_ARGB32_Premultiplied);
    const QColor back = toQColor(m.canvas->BackColor());
    for (auto _ : state) {
        picture.fill(back);
        QPainter s(&m.screen);
        s.drawImage(0, 0, picture);
    }
}

// The calls of one tick, drawn the plain way.
void naive(benchmark::State &state, Case c, Size size)
{
    Prepared m(c, size);
    m.timer->fire();
    const std::vector<DrawOp> ops = m.canvas->ops();
    const double sx = m.canvas->xTwipsPerUnit() / 15.0 * size.dpr;
    const double sy = m.canvas->yTwipsPerUnit() / 15.0 * size.dpr;
    const QColor back = toQColor(m.canvas->BackColor());
    QImage picture(m.screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const DrawOp &op : ops) {
            if (op.clipped)
                continue;
            switch (op.kind) {
            case DrawOp::Kind::Cls: picture.fill(back); break;
            case DrawOp::Kind::Line:
                p.setPen(QPen(toQColor(op.colour), size.dpr));
                p.drawLine(QLineF(op.x1 * sx, op.y1 * sy, op.x2 * sx, op.y2 * sy));
                break;
            case DrawOp::Kind::Circle:
                p.setPen(QPen(toQColor(op.colour), size.dpr));
                p.setBrush(toQColor(op.fill));
                p.drawEllipse(QPointF(op.x1 * sx, op.y1 * sy), op.r * sx, op.r * sx);
                break;
            case DrawOp::Kind::PSet: break;
            }
        }
        p.end();
        QPainter s(&m.screen);
        s.drawImage(0, 0, picture);
    }
}

// Module 1's model alone, drawing into the recorder: what a tick costs before pixels.
void modelOnly(benchmark::State &state, Case c)
{
    Prepared m(c, designed);
    auto *w = static_cast<frmOnes1 *>(m.w);
    module1::ChainValues values = *w;
    const module1::ChainOptions options = w->chainOptions();
    RecordingCanvas canvas;
    for (auto _ : state) {
        values.Temps = float(double(values.Temps) + 0.1);
        module1::drawTick(values, options, canvas);
        benchmark::DoNotOptimize(canvas.ops().data());
    }
}

// A tick of every module window the program registers, started with the values it
// loads with: a module joins the benchmarks by registering.
void loadedTick(benchmark::State &state, QString name)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *w = registry->show(name);
    w->findChild<QPushButton *>(QStringLiteral("cmdComença"))->click();
    PictureCanvas &canvas = w->findChild<PictureWidget *>()->canvas();
    for (int k = 0; k < 50; ++k)
        Timer::tickAll();
    QImage screen = screenFor(canvas);
    showChanges(canvas, screen);
    for (auto _ : state) {
        Timer::tickAll();
        showChanges(canvas, screen);
    }
    state.counters["ops"] = double(canvas.ops().size());
}

// From an empty process state to the main menu shown.
void startUp(benchmark::State &state)
{
    for (auto _ : state) {
        auto registry = makeRegistry();
        registry->onQuit = [] {};
        registry->show(WindowRegistry::principal);
        QApplication::processEvents();
        benchmark::DoNotOptimize(registry.get());
    }
}

// Whether a run ended in an error or was skipped: Google Benchmark 1.7 (Debian 12)
// says so with error_occurred, 1.8 on (Debian 13) with skipped.
template <class R>
bool failedOrSkipped(const R &run)
{
    if constexpr (requires { run.skipped; })
        return bool(run.skipped);
    else
        return run.error_occurred;
}

// Prints the console's report and keeps every tick's time (the median when
// repeated), for the table of ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (failedOrSkipped(run))
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.function_name;
            // A median, or the only run of a benchmark not repeated.
            if (median || (run.run_type == Run::RT_Iteration && run.repetitions <= 1))
                times_[name] = run.GetAdjustedRealTime(); // milliseconds
        }
    }

    // Every case of every module and size: tick, floor, naive and their ratios.
    void printTable(std::ostream &out) const
    {
        out << "\n| case | size | tick | in-between frame | fine tick | fine frame | with 3 probes and chart | "
               "probes / tick | floor | naive | tick / floor | naive / tick |\n"
            << "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
        auto ms = [](double v) {
            char text[32];
            std::snprintf(text, sizeof text, v < 10 ? "%.2f ms" : "%.1f ms", v);
            return std::string(text);
        };
        auto ratio = [](double v) {
            char text[32];
            std::snprintf(text, sizeof text, v < 10 ? "%.2f" : "%.1f", v);
            return std::string(text);
        };
        for (const auto &[name, tick] : times_) {
            if (name.rfind("module", 0) != 0)
                continue;
            // moduleN/CASE/SIZE
            const auto first = name.find('/');
            const auto last = name.rfind('/');
            const std::string module = name.substr(0, first);
            const std::string size = name.substr(last + 1);
            const auto floor = times_.find("floor/" + module + "/" + size);
            const auto naive = times_.find("naive/" + name);
            const auto frame = times_.find("frame/" + name);
            const auto probed = times_.find("probes/" + name);
            const auto fineTick = times_.find("fine/" + name);
            const auto fineFrame = times_.find("fine/frame/" + name);
            out << "| " << name.substr(0, last) << " | " << size << " | " << ms(tick) << " | "
                << (frame != times_.end() ? ms(frame->second) : "–") << " | "
                << (fineTick != times_.end() ? ms(fineTick->second) : "–") << " | "
                << (fineFrame != times_.end() ? ms(fineFrame->second) : "–") << " | "
                << (probed != times_.end() ? ms(probed->second) : "–") << " | "
                << (probed != times_.end() ? ratio(probed->second / tick) : "–") << " | "
                << (floor != times_.end() ? ms(floor->second) : "–") << " | "
                << (naive != times_.end() ? ms(naive->second) : "–") << " | "
                << (floor != times_.end() ? ratio(tick / floor->second) : "–") << " | "
                << (naive != times_.end() ? ratio(naive->second / tick) : "–") << " |\n";
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietOffscreenWarnings();
    // The user's choices are neither read nor changed: each case says what it draws.
    Settings::setKeptBetweenRuns(false);
    QApplication app(argc, argv);
    setUpApplicationLook();
    setUpMemory();
    Timer::setManualClock(true);

    const auto unit = benchmark::kMillisecond;
    for (int module : {1, 2, 3, 4}) {
        const std::string m = "module" + std::to_string(module);
        for (const Size &size : sizesOf(module)) {
            const std::string suffix = std::string("/") + size.name;
            bool floorDone = false;
            for (const Case &c : cases()) {
                if (c.module != module)
                    continue;
                if (!floorDone) {
                    benchmark::RegisterBenchmark(("floor/" + m + suffix).c_str(), floorOnly, c, size)->Unit(unit);
                    floorDone = true;
                }
                const std::string name = m + "/" + c.name + suffix;
                benchmark::RegisterBenchmark(name.c_str(), tick, c, size, false)->Unit(unit);
                benchmark::RegisterBenchmark(("frame/" + name).c_str(), frame, c, size, false)->Unit(unit);
                if (module != 1) {
                    benchmark::RegisterBenchmark(("fine/" + name).c_str(), tick, c, size, true)->Unit(unit);
                    benchmark::RegisterBenchmark(("fine/frame/" + name).c_str(), frame, c, size, true)->Unit(unit);
                }
                benchmark::RegisterBenchmark(("naive/" + name).c_str(), naive, c, size)->Unit(unit);
                if (module != 2 && size.name != designed.name)
                    benchmark::RegisterBenchmark(("probes/" + name).c_str(), probed, c, size)->Unit(unit);
            }
        }
    }
    for (const Case &c : cases())
        if (c.module == 1 && std::string(c.name) != "default-em")
            benchmark::RegisterBenchmark((std::string("model/module1/") + c.name).c_str(), modelOnly, c)->Unit(unit);
    for (const QString &name : makeRegistry()->moduleNames())
        benchmark::RegisterBenchmark(("window/" + name.toStdString() + "/loaded").c_str(), loadedTick, name)
            ->Unit(unit);
    benchmark::RegisterBenchmark("startup/main-menu", startUp)->Unit(unit);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTable(std::cout);
    benchmark::Shutdown();
    return 0;
}
