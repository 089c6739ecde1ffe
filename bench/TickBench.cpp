// One tick of each window: its model drawing into the picture, the picture brought
// up to date and shown (copied onto a screen-sized image). Beside it, the floor
// (clearing and showing the picture alone) and a naive baseline (the same calls
// drawn one anti-aliased ellipse and line at a time straight into a QPainter).
#include "app/Windows.h"
#include "module1/ChainModel.h"
#include "module1/frmOnes1.h"
#include "platform/PictureWidget.h"
#include "platform/QtColour.h"
#include "platform/QuietMessages.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "shell/Application.h"
#include "shell/ModuleFrame.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <memory>

using namespace sinuet;

namespace {

struct Size {
    const char *name;
    double dpr; // device pixels per DIP of the designed picture
};
const Size designed{"designed", 1.0};
const Size uhd{"3840x2160", 3840.0 / 1045.0};

struct Case {
    const char *name;
    bool em;
    int points; // NPunts
};
const Case defaultMech{"default", false, 160};
const Case defaultEm{"default-em", true, 160};
const Case heavyMech{"heavy", false, 31589}; // a step of 1: about 15 800 particles
const Case heavyEm{"heavy-em", true, 31589};

// One Module 1 window, started with the case's values.
struct Module1 {
    std::unique_ptr<WindowRegistry> registry = makeRegistry();
    frmOnes1 *w = nullptr;
    QImage screen;

    Module1(const Case &c, const Size &size)
    {
        registry->onQuit = [] {};
        w = static_cast<frmOnes1 *>(registry->show(WindowRegistry::moduleName(1)));
        if (c.em)
            w->optem->click();
        w->mnuNPunts->trigger();
        w->txtRespostes->setText(QString::number(c.points));
        w->frame().cmdComença_Click();
        PictureCanvas &canvas = w->picture().canvas();
        canvas.setDevicePixelRatio(size.dpr);
        screen = QImage(canvas.image().size(), QImage::Format_ARGB32_Premultiplied);
        // Well into the run, where the wave fills the window.
        w->Temps = c.em ? 60.0f : 6.0f;
    }

    void show()
    {
        QPainter p(&screen);
        p.drawImage(0, 0, w->picture().canvas().image());
    }
};

void tick(benchmark::State &state, Case c, Size size)
{
    Module1 m(c, size);
    for (auto _ : state) {
        m.w->Timer1_Timer();
        m.show();
    }
    state.counters["ops"] = double(m.w->picture().canvas().ops().size());
   
}

void floorOnly(benchmark::State &state, Size size)
{
    Module1 m(defaultMech, size);
    for (auto _ : state) {
        m.w->picture().canvas().Cls();
        m.show();
    }
}

// The calls of one tick, drawn the plain way.
void naive(benchmark::State &state, Case c, Size size)
{
    Module1 m(c, size);
    m.w->Timer1_Timer();
    const std::vector<DrawOp> ops = m.w->picture().canvas().ops();
    const PictureCanvas &canvas = m.w->picture().canvas();
    const double sx = canvas.xTwipsPerUnit() / 15.0 * size.dpr;
    const double sy = canvas.yTwipsPerUnit() / 15.0 * size.dpr;
    QImage picture(m.screen.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const DrawOp &op : ops) {
            switch (op.kind) {
            case DrawOp::Kind::Cls:
                picture.fill(Qt::white);
                break;
            case DrawOp::Kind::Line:
                p.setPen(QPen(toQColor(op.colour), size.dpr));
                p.drawLine(QLineF(op.x1 * sx, op.y1 * sy, op.x2 * sx, op.y2 * sy));
                break;
            case DrawOp::Kind::Circle:
                p.setPen(QPen(toQColor(op.colour), size.dpr));
                p.setBrush(toQColor(op.fill));
                p.drawEllipse(QPointF(op.x1 * sx, op.y1 * sy), op.r * sx, op.r * sx);
                break;
            case DrawOp::Kind::PSet:
                break;
            }
        }
        p.end();
        QPainter s(&m.screen);
        s.drawImage(0, 0, picture);
    }
}

// The model alone, drawing into the recorder: what a tick costs before pixels.
void modelOnly(benchmark::State &state, Case c)
{
    Module1 m(c, designed);
    module1::ChainValues values = *m.w;
    const module1::ChainOptions options = m.w->chainOptions();
    RecordingCanvas canvas;
    for (auto _ : state) {
        values.Temps = float(double(values.Temps) + 0.1);
        module1::drawTick(values, options, canvas);
        benchmark::DoNotOptimize(canvas.ops().data());
    }
}

// A tick of every module window the program registers, started with the values it
// loads with and run well into the animation.
void moduleTick(benchmark::State &state, QString name, Size size)
{
    auto registry = makeRegistry();
    registry->onQuit = [] {};
    Form *w = registry->show(name);
    auto *start = w->findChild<QPushButton *>(QStringLiteral("cmdComença"));
    auto *picture = w->findChild<PictureWidget *>();
    start->click();
    picture->canvas().setDevicePixelRatio(size.dpr);
    for (int k = 0; k < 50; ++k)
        Timer::tickAll();
    QImage screen(picture->canvas().image().size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        Timer::tickAll();
        QPainter p(&screen);
        p.drawImage(0, 0, picture->canvas().image());
    }
    state.counters["ops"] = double(picture->canvas().ops().size());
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

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietOffscreenWarnings();
    QApplication app(argc, argv);
    setUpApplicationLook();
    Timer::setManualClock(true);

    const QStringList modules = makeRegistry()->moduleNames();
    for (const Size &size : {designed, uhd}) {
        const std::string suffix = std::string("/") + size.name;
        for (const QString &name : modules)
            benchmark::RegisterBenchmark(("window/" + name.toStdString() + "/loaded" + suffix).c_str(), moduleTick,
                                         name, size)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor" + suffix).c_str(), floorOnly, size)->Unit(benchmark::kMillisecond);
        for (const Case &c : {defaultMech, defaultEm, heavyMech, heavyEm}) {
            benchmark::RegisterBenchmark((std::string("module1/") + c.name + suffix).c_str(), tick, c, size)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("naive/module1/") + c.name + suffix).c_str(), naive, c, size)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const Case &c : {defaultMech, heavyMech, heavyEm})
        benchmark::RegisterBenchmark((std::string("model/module1/") + c.name).c_str(), modelOnly, c)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/main-menu", startUp)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
