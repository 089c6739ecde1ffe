#include "shell/RunControl.h"
#include "kit/Form.h"
#include "kit/MessageBox.h"
#include "kit/Timer.h"
#include "render/PictureWidget.h"
#include "shell/ClassroomTools.h"
#include "shell/Probes.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "support/Activate.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace sinuet {
namespace {

using RunState = RunControl::RunState;

// A small module window that fulfils the frame contract and records what the frame
// asked of it.
class TestModule final : public Form, private RunClient {
public:
    TestModule(WindowRegistry &registry, int module, RunConfig config)
        : Form(WindowRegistry::moduleName(module), QSize(6000, 4000))
    {
        picture = new PictureWidget(QSize(400, 266), 15.0, 15.0, this);
        setCentralWidget(picture);
        config.module = module;
        run = std::make_unique<RunControl>(*this, static_cast<RunClient &>(*this), *picture, registry, config, Temps,
                                           &IncTemps);
    }
    void Form_Load() override { ++loads; }

    PictureWidget *picture = nullptr;
    std::unique_ptr<RunControl> run;
    float Temps = 0;
    float IncTemps = 0;
    QString readOutSuffix;
    int loads = 0;
    int starts = 0;
    int draws = 0;
    // For a start routine that starts the timer itself: whether this start fails.
    bool startFails = false;
    // What the frame called, in order, with the time each call saw.
    QStringList calls;
    // The times of the in-between frames drawn, in order.
    std::vector<float> frameTimes;

private:
    void beforeRestart() override { calls << QStringLiteral("before %1").arg(double(Temps)); }
    void startRoutine() override
    {
        ++starts;
        calls << QStringLiteral("start %1").arg(double(Temps));
        if (startFails)
            return;
        IncTemps = 0.1f;
        if (run->config().startSetsInterval)
            run->Timer1->setInterval(100);
    }
    void prepareTick() override { calls << QStringLiteral("prepare %1").arg(double(Temps)); }
    void drawTick() override
    {
        drawAt(Temps);
        ++draws;
        calls << QStringLiteral("draw %1").arg(double(Temps));
    }
    // The picture's one line stands at x = 1000 × time: a frame shows its time.
    void drawAt(float time)
    {
        picture->canvas().Cls();
        picture->canvas().Line(1000.0 * double(time), 0, 1000.0 * double(time), 100);
    }
    void drawFrame(float time) override
    {
        drawAt(time);
        frameTimes.push_back(time);
    }
    // A wave whose value at x is x + 10 × time.
    double probeValue(double x, float time) override { return x + 10.0 * double(time); }
    QString probeSymbol() const override { return QStringLiteral("y"); }
    QString probeUnit() const override { return QStringLiteral("mm"); }
    QString suffix() const override { return readOutSuffix; }
    bool usesMouse() const override { return mouseInUse; }
    Text pictureSummary() const override { return Text::verbatim(QStringLiteral("una ona de prova")); }
    std::vector<double> waveInputs() const override { return inputs; }

public:
    bool mouseInUse = false;
    std::vector<double> inputs; // what the ticks read besides the time
};

// Records Show and Hide events of the windows it watches, in order.
class ShowHideLog : public QObject {
public:
    QStringList events;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            events << QStringLiteral("show ") + watched->objectName();
        if (event->type() == QEvent::Hide)
            events << QStringLiteral("hide ") + watched->objectName();
        return false;
    }
};

RunConfig modules12()
{
    return RunConfig{};
}

RunConfig modules34()
{
    RunConfig c;
    c.restartAlways = true;
    c.slowMotion = true;
    c.pattern = QStringLiteral("#0.0");
    return c;
}

class Frame : public ::testing::Test {
protected:
    TestModule *open(int module, RunConfig config)
    {
        registry.add(WindowRegistry::moduleName(module),
                     [module, config](WindowRegistry &r) { return new TestModule(r, module, config); });
        return static_cast<TestModule *>(registry.show(WindowRegistry::moduleName(module)));
    }

    testing::LocaleScope locale{testing::pointLocale()};
    WindowRegistry registry;
};

enum class Action { Start, Pause, Stop };

struct Step {
    Action action;
    RunState state;
    bool timeReset; // Temps back to 0 by this step
};

void runSequence(TestModule &w, const std::vector<Step> &steps, const char *name)
{
    for (std::size_t k = 0; k < steps.size(); ++k) {
        Timer::tickAll();
        Timer::tickAll(); // let some time pass (when running)
        const float before = w.Temps;
        switch (steps[k].action) {
        case Action::Start: QTest::mouseClick(w.run->cmdComença, Qt::LeftButton); break;
        case Action::Pause: QTest::mouseClick(w.run->cmdPausa, Qt::LeftButton); break;
        case Action::Stop: QTest::mouseClick(w.run->cmdPara, Qt::LeftButton); break;
        }
        EXPECT_EQ(w.run->runState(), steps[k].state) << name << " step " << k;
        if (steps[k].timeReset)
            EXPECT_EQ(w.Temps, 0.0f) << name << " step " << k;
        else
            EXPECT_EQ(w.Temps, before) << name << " step " << k;
        const bool running = steps[k].state == RunState::RunningStarted || steps[k].state == RunState::RunningContinued;
        EXPECT_EQ(w.run->Timer1->interval(), running ? 100 : 0);
        EXPECT_EQ(w.run->cmdComença->text(),
                  steps[k].state == RunState::Stopped || steps[k].state == RunState::RunningStarted ? u"Comença"
                                                                                                    : u"Continua");
    }
}

TEST_F(Frame, RunStatesRestartOnlyFromComença)
{
    TestModule *w = open(1, modules12());
    EXPECT_EQ(w->run->runState(), RunState::Stopped);
    runSequence(*w,
                {
                    {Action::Start, RunState::RunningStarted, true},
                    {Action::Start, RunState::RunningStarted, true}, // restart while running
                    {Action::Pause, RunState::Paused, false},
                    {Action::Start, RunState::RunningContinued, false}, // goes on from the pause
                    {Action::Pause, RunState::Paused, false},
                    {Action::Stop, RunState::Stopped, false},
                    {Action::Pause, RunState::Paused, false},
                    {Action::Start, RunState::RunningContinued, false}, // stop, pause, start: goes on
                    {Action::Stop, RunState::Stopped, false},
                    {Action::Start, RunState::RunningStarted, true},
                },
                "modules 1 and 2");
    EXPECT_GT(w->starts, 0);
}

TEST_F(Frame, RunStatesRestartAlwaysInModulesThreeAndFour)
{
    TestModule *w = open(3, modules34());
    runSequence(*w,
                {
                    {Action::Start, RunState::RunningStarted, true},
                    {Action::Pause, RunState::Paused, false},
                    {Action::Start, RunState::RunningContinued, true}, // from 0, still "Continua"
                    {Action::Start, RunState::RunningContinued, true},
                    {Action::Stop, RunState::Stopped, false},
                    {Action::Start, RunState::RunningStarted, true},
                },
                "modules 3 and 4");
}

TEST_F(Frame, ReadOutAfterTheFirstTickUsesThePatternSeparatorAndSuffix)
{
    TestModule *w = open(1, modules12());
    w->readOutSuffix = QStringLiteral("s");
    w->run->cmdComença_Click();
    EXPECT_EQ(w->draws, 0); // the start draws nothing
    Timer::tickAll();
    EXPECT_EQ(w->run->txtTemps->text(), u"0.1s");
    EXPECT_EQ(w->draws, 1);
    w->readOutSuffix = QStringLiteral(" s");
    testing::LocaleScope ca(testing::catalan());
    Timer::tickAll();
    EXPECT_EQ(w->run->txtTemps->text(), u"0,2 s");
    EXPECT_FLOAT_EQ(w->Temps, 0.2f);
}

TEST_F(Frame, SlowMotionPressedTwiceAdvancesAThousandthATick)
{
    TestModule *w = open(4, modules34());
    w->run->cmdComença_Click();
    QTest::mouseClick(w->run->cmdLenta, Qt::LeftButton);
    QTest::mouseClick(w->run->cmdLenta, Qt::LeftButton);
    EXPECT_FLOAT_EQ(w->IncTemps, 0.001f);
    EXPECT_EQ(w->run->cmdLenta->text(), u"C.Lenta");
    EXPECT_EQ(w->run->Timer1->interval(), 100);
    for (int k = 0; k < 40; ++k)
        Timer::tickAll();
    EXPECT_NEAR(w->Temps, 0.04, 1e-5);
    EXPECT_EQ(w->run->txtTemps->text(), u"0.0");
    w->run->cmdComença_Click(); // the next start restores the step
    EXPECT_FLOAT_EQ(w->IncTemps, 0.1f);
}

TEST_F(Frame, StopThatResetsTheTimeKeepsTheReadOutUntilTheNextTick)
{
    RunConfig config = modules34();
    config.stopResetsTemps = true;
    TestModule *w = open(4, config);
    w->readOutSuffix = QStringLiteral(" s");
    w->run->cmdComença_Click();
    for (int k = 0; k < 5; ++k)
        Timer::tickAll();
    w->run->cmdPara_Click();
    EXPECT_EQ(w->Temps, 0.0f);
    EXPECT_EQ(w->run->txtTemps->text(), u"0.5 s");
    w->run->cmdComença_Click();
    Timer::tickAll();
    EXPECT_EQ(w->run->txtTemps->text(), u"0.1 s");
}

// The time the picture shows: its line stands at x = 1000 × time.
double shownTime(TestModule &w)
{
    const std::vector<DrawOp> &ops = w.picture->canvas().ops();
    for (const DrawOp &op : ops)
        if (op.kind == DrawOp::Kind::Line)
            return op.x1 / 1000.0;
    return -1;
}

TEST_F(Frame, AnInBetweenFrameShowsItsTimeAndChangesNothingElse)
{
    TestModule *w = open(3, modules34());
    w->run->cmdComença_Click();
    EXPECT_FALSE(w->run->drawInBetween(0.5)); // nothing to follow before the first tick
    for (int k = 0; k < 3; ++k)
        Timer::tickAll();
    const QString readOut = w->run->txtTemps->text();
    const QStringList calls = w->calls;
    struct Case {
        double fraction;
        double time;
    };
    for (const Case c : {Case{0.0, 0.3}, Case{0.25, 0.325}, Case{0.5, 0.35}, Case{0.999, 0.3999}}) {
        EXPECT_TRUE(w->run->drawInBetween(c.fraction)) << c.fraction;
        EXPECT_NEAR(shownTime(*w), c.time, 1e-6) << c.fraction;
        EXPECT_TRUE(w->run->showingInBetween());
    }
    const double shown = shownTime(*w);
    for (double bad : {-0.1, 1.0, 1.5, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_FALSE(w->run->drawInBetween(bad)) << bad;
        EXPECT_EQ(shownTime(*w), shown) << bad;
    }
    EXPECT_FLOAT_EQ(w->Temps, 0.3f);
    EXPECT_EQ(w->run->txtTemps->text(), readOut);
    EXPECT_EQ(w->calls, calls); // no tick's work, no draw of a tick

    // Slow motion: the next tick comes before the frame shown (0.3999), so the
    // picture goes back to the tick and the frames go on from there, at the step
    // the next tick will take.
    QTest::mouseClick(w->run->cmdLenta, Qt::LeftButton);
    EXPECT_NEAR(shownTime(*w), 0.3, 1e-6);
    EXPECT_TRUE(w->run->drawInBetween(0.5));
    EXPECT_NEAR(shownTime(*w), 0.305, 1e-6);
}

TEST_F(Frame, PauseStopStartAndAStoppedTimerPutTheTicksFrameBack)
{
    TestModule *w = open(1, modules12());
    const std::vector<std::pair<const char *, std::function<void()>>> actions = {
        {"pause", [w] { w->run->cmdPausa_Click(); }},
        {"stop", [w] { w->run->cmdPara_Click(); }},
        {"start again", [w] { w->run->cmdComença_Click(); }},
        {"a handler stopping the timer", [w] { w->run->Timer1->setInterval(0); }},
    };
    for (const auto &[name, action] : actions) {
        w->run->cmdPara_Click();
        w->run->cmdComença_Click();
        Timer::tickAll();
        Timer::tickAll();
        const float tickTime = w->Temps;
        ASSERT_TRUE(w->run->drawInBetween(0.5)) << name;
        action();
        EXPECT_NEAR(shownTime(*w), tickTime, 1e-6) << name;
        EXPECT_FALSE(w->run->showingInBetween()) << name;
        // Nothing follows that tick any more: the next frame waits for a tick.
        EXPECT_FALSE(w->run->drawInBetween(0.5)) << name;
    }

    // Continued after a pause, and stepped while paused: ticks only, until a tick
    // of the running wave.
    w->run->cmdPausa_Click();
    w->run->stepOnce();
    EXPECT_FALSE(w->run->drawInBetween(0.5));
    w->run->cmdComença_Click();
    EXPECT_FALSE(w->run->drawInBetween(0.5));
    Timer::tickAll();
    EXPECT_TRUE(w->run->drawInBetween(0.5));
}

TEST_F(Frame, SmoothAnimationTurnedOffDrawsTicksOnlyInEveryWindow)
{
    TestModule *a = open(1, modules12());
    TestModule *b = open(3, modules34());
    a->run->cmdComença_Click();
    Timer::tickAll();
    ASSERT_TRUE(a->run->drawInBetween(0.5));

    // The menu item of one window turns it off for all, and the picture shown
    // goes back to its tick.
    a->run->classroom().actAnimacióFluida->trigger();
    EXPECT_FALSE(Settings::instance().smoothAnimation());
    EXPECT_FALSE(b->run->classroom().actAnimacióFluida->isChecked());
    EXPECT_NEAR(shownTime(*a), 0.1, 1e-6);
    EXPECT_FALSE(a->run->drawInBetween(0.5));
    Timer::tickAll();
    EXPECT_FALSE(a->run->drawInBetween(0.5));

    b->run->classroom().actAnimacióFluida->trigger();
    EXPECT_TRUE(Settings::instance().smoothAnimation());
    EXPECT_TRUE(a->run->classroom().actAnimacióFluida->isChecked());
    EXPECT_TRUE(a->run->drawInBetween(0.5));
}

TEST_F(Frame, WhatAHandlerDrawsBetweenTicksStaysOverTheFramesUntilTheNextTick)
{
    TestModule *w = open(1, modules12());
    Canvas &canvas = w->picture->canvas();
    w->run->cmdComença_Click();
    Timer::tickAll();
    // A measuring line, drawn by a handler in its own colour.
    canvas.Line(1, 2, 3, 4, colours::Red);
    canvas.setForeColor(colours::Blue);
    ASSERT_TRUE(w->run->drawInBetween(0.5));
    canvas.Line(5, 6, 7, 8, colours::Red);
    ASSERT_TRUE(w->run->drawInBetween(0.75));
    const std::vector<DrawOp> &ops = canvas.ops();
    ASSERT_EQ(ops.size(), 4u);
    EXPECT_NEAR(shownTime(*w), 0.175, 1e-6);
    EXPECT_EQ(ops[2].x1, 1);
    EXPECT_EQ(ops[3].x1, 5);
    EXPECT_EQ(ops[3].colour, colours::Red);
    EXPECT_EQ(canvas.ForeColor(), colours::Blue); // the handlers' pen as they left it
    w->run->cmdPausa_Click();
    EXPECT_EQ(canvas.ops().size(), 4u); // the tick's frame, the lines over it
    EXPECT_NEAR(shownTime(*w), 0.1, 1e-6);
    w->run->cmdComença_Click();
    Timer::tickAll();
    EXPECT_EQ(canvas.ops().size(), 2u); // a tick draws its own picture only

    // A handler that clears the picture keeps what it drew until the next tick.
    canvas.Cls();
    canvas.Line(9, 9, 9, 9);
    EXPECT_FALSE(w->run->drawInBetween(0.5));
    EXPECT_EQ(canvas.ops().size(), 2u);
    EXPECT_EQ(canvas.ops()[1].x1, 9);
    Timer::tickAll();
    EXPECT_TRUE(w->run->drawInBetween(0.5));
}

TEST_F(Frame, TheDisplaysClockDrawsFramesBetweenTheTicksInRealTime)
{
    TestModule *w = open(1, modules12());
    Timer::setManualClock(false);
    w->run->cmdComença_Click();
    const bool ticked = QTest::qWaitFor([w] { return w->draws >= 4; }, 10000);
    w->run->cmdPara_Click();
    Timer::setManualClock(true);
    ASSERT_TRUE(ticked);
    EXPECT_FALSE(w->frameTimes.empty());
    // Each after the first tick and before the next tick's time.
    for (float t : w->frameTimes) {
        EXPECT_GE(t, 0.1f);
        EXPECT_LE(t, w->Temps + 0.1f);
    }
    EXPECT_NEAR(shownTime(*w), w->Temps, 1e-6); // stopped: the last tick's frame
}

// Each reading of each probe: its time, its value, whether a tick's.
std::vector<std::tuple<double, double, bool>> readingsOf(const ProbeSet &probes, std::size_t index)
{
    std::vector<std::tuple<double, double, bool>> out;
    for (const ProbeSet::Reading &r : probes.probes()[index].readings)
        out.emplace_back(r.sample.t, r.sample.y, r.tick);
    return out;
}

TEST_F(Frame, ProbesReadTheWaveAtEveryTickAndFrameAndStartAgainWithTheTime)
{
    RunConfig config = modules34();
    config.probes = true;
    TestModule *w = open(3, config);
    ProbeSet &probes = *w->run->probes();
    ASSERT_TRUE(probes.add(100));
    ASSERT_TRUE(probes.add(200));
    w->run->cmdComença_Click();
    Timer::tickAll();
    Timer::tickAll();
    ASSERT_TRUE(w->run->drawInBetween(0.5));
    ASSERT_EQ(readingsOf(probes, 1).size(), 3u);
    EXPECT_NEAR(std::get<0>(readingsOf(probes, 1)[2]), 0.25, 1e-6);
    EXPECT_NEAR(std::get<1>(readingsOf(probes, 1)[2]), 202.5, 1e-4); // x + 10 t
    EXPECT_FALSE(std::get<2>(readingsOf(probes, 1)[2]));             // a frame's
    EXPECT_TRUE(std::get<2>(readingsOf(probes, 1)[1]));

    // Slow motion: the next tick comes before that frame, and takes its place.
    QTest::mouseClick(w->run->cmdLenta, Qt::LeftButton);
    Timer::tickAll();
    auto r = readingsOf(probes, 0);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(std::get<0>(r[2]), 0.21, 1e-6);
    EXPECT_TRUE(std::get<2>(r[2]));

    // Paused, nothing is read; this window restarts its time on every start, and
    // its traces with it.
    w->run->cmdPausa_Click();
    Timer::tickAll();
    EXPECT_EQ(readingsOf(probes, 0).size(), 3u);
    w->run->cmdComença_Click();
    EXPECT_TRUE(readingsOf(probes, 0).empty());

    // Where a continuation goes on from the time reached, the traces go on too.
    TestModule *m1 = open(1, [] {
        RunConfig c = modules12();
        c.probes = true;
        return c;
    }());
    ASSERT_TRUE(m1->run->probes()->add(0));
    m1->run->cmdComença_Click();
    Timer::tickAll();
    m1->run->cmdPausa_Click();
    m1->run->cmdComença_Click();
    Timer::tickAll();
    EXPECT_EQ(readingsOf(*m1->run->probes(), 0).size(), 2u);

    // A wave changed while the time goes on (what the next tick reads): its
    // traces start afresh at that tick, and what is kept for export stays.
    m1->inputs = {1, 2};
    Timer::tickAll();
    ASSERT_EQ(readingsOf(*m1->run->probes(), 0).size(), 1u);
    EXPECT_NEAR(std::get<0>(readingsOf(*m1->run->probes(), 0)[0]), 0.3, 1e-6);
    EXPECT_EQ(m1->run->probes()->probes()[0].history.size(), 3u);
    Timer::tickAll();
    EXPECT_EQ(readingsOf(*m1->run->probes(), 0).size(), 2u);
    m1->inputs = {1, std::nan("")}; // a value that is no number is the same as itself
    Timer::tickAll();
    Timer::tickAll();
    EXPECT_EQ(readingsOf(*m1->run->probes(), 0).size(), 2u);
    EXPECT_EQ(w->run->probes()->objectName(), u"sondes");
    EXPECT_EQ(open(2, modules12())->run->probes(), nullptr);
}

TEST_F(Frame, EnterStartsAndEscapeStops)
{
    TestModule *w = open(1, modules12());
    EXPECT_TRUE(sinuet::testing::activate(w));
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->run->runState(), RunState::RunningStarted);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(w->run->runState(), RunState::Stopped);
}

TEST_F(Frame, ModuleSwitchShowsTheOtherWindowFirstAndLeavesTimersRunning)
{
    ShowHideLog log;
    registry.add(WindowRegistry::moduleName(2), [](WindowRegistry &r) { return new TestModule(r, 2, modules12()); });
    TestModule *one = open(1, modules12());
    one->installEventFilter(&log);
    one->run->cmdComença_Click();
    Timer::tickAll();
    ASSERT_NE(one->run->cmdMòdul[2], nullptr);
    EXPECT_TRUE(one->run->cmdMòdul[2]->isEnabled());
    EXPECT_FALSE(one->run->cmdMòdul[3]->isEnabled()); // no window for module 3 here
    QTest::mouseClick(one->run->cmdMòdul[2], Qt::LeftButton);
    auto *two = static_cast<TestModule *>(registry.loaded(WindowRegistry::moduleName(2)));
    ASSERT_NE(two, nullptr);
    EXPECT_TRUE(two->isVisible());
    EXPECT_FALSE(one->isVisible());
    EXPECT_EQ(registry.active(), two);
    EXPECT_EQ(log.events.last(), u"hide frmOnes1");
    EXPECT_EQ(two->loads, 1);

    // The hidden window goes on ticking.
    const float before = one->Temps;
    Timer::tickAll();
    Timer::tickAll();
    EXPECT_GT(one->Temps, before);
    EXPECT_EQ(one->draws, 3);

    // Back and forth: loaded once.
    QTest::mouseClick(two->run->cmdMòdul[1], Qt::LeftButton);
    EXPECT_TRUE(one->isVisible());
    EXPECT_FALSE(two->isVisible());
    EXPECT_EQ(one->loads, 1);
    EXPECT_EQ(registry.loadCount(WindowRegistry::moduleName(1)), 1);
}

TEST_F(Frame, SortirAndTheCloseBoxGoBackToTheMainMenu)
{
    registry.add(WindowRegistry::principal,
                 [](WindowRegistry &) { return new Form(WindowRegistry::principal, QSize(1500, 1500)); });
    TestModule *w = open(1, modules12());
    w->run->cmdComença_Click();
    QTest::mouseClick(w->run->cmdSortir, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(registry.loaded(WindowRegistry::principal)->isVisible());
    EXPECT_EQ(w->run->Timer1->interval(), 100);

    registry.show(WindowRegistry::moduleName(1));
    registry.hide(WindowRegistry::principal);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(registry.loaded(WindowRegistry::moduleName(1)), w); // still loaded
    EXPECT_TRUE(registry.loaded(WindowRegistry::principal)->isVisible());
}

TEST_F(Frame, ATickPreparesBeforeTheTimeAdvancesAndDrawsAfter)
{
    TestModule *w = open(3, modules34());
    w->run->cmdComença_Click();
    Timer::tickAll();
    Timer::tickAll();
    EXPECT_EQ(w->calls,
              (QStringList{QStringLiteral("before 0"), QStringLiteral("start 0"), QStringLiteral("prepare 0"),
                           QStringLiteral("draw 0.1"), QStringLiteral("prepare 0.1"), QStringLiteral("draw 0.2")}));
}

// A start routine that starts the timer itself and fails leaves the run state as
// it was, whatever it was.
TEST_F(Frame, AStartThatSetsTheTimerItselfLeavesItAsItWasWhenItFails)
{
    RunConfig config = modules34();
    config.startSetsInterval = true;
    TestModule *w = open(4, config);
    struct Case {
        Action before;
        RunState state;
    };
    for (const Case c : {Case{Action::Stop, RunState::Stopped}, Case{Action::Pause, RunState::Paused},
                         Case{Action::Start, RunState::RunningStarted}}) {
        w->startFails = false;
        w->run->cmdPara_Click();
        if (c.before == Action::Pause)
            w->run->cmdPausa_Click();
        if (c.before == Action::Start)
            w->run->cmdComença_Click();
        ASSERT_EQ(w->run->runState(), c.state);
        w->startFails = true;
        w->run->cmdComença_Click();
        EXPECT_EQ(w->run->runState(), c.state) << int(c.state);
    }
    w->startFails = false;
    w->run->cmdPara_Click();
    w->run->cmdComença_Click();
    EXPECT_EQ(w->run->runState(), RunState::RunningStarted);
}

TEST_F(Frame, TheCommaCheckShowsTheWindowsMessageOnlyForACommaAndOnlyWhenItHasOne)
{
    testing::Messages messages;
    RunConfig withMessage = modules12();
    withMessage.commaMessage = Text::verbatim(QStringLiteral("usa el punt per als decimals"));
    TestModule *w = open(1, withMessage);
    EXPECT_FALSE(w->run->commaCheck(QStringLiteral("1.5")));
    EXPECT_TRUE(messages.list.isEmpty());
    EXPECT_TRUE(w->run->commaCheck(QStringLiteral("1,5")));
    EXPECT_TRUE(w->run->commaCheck(QStringLiteral(",")));
    EXPECT_EQ(messages.list, QStringList(2, QStringLiteral("usa el punt per als decimals")));

    TestModule *four = open(4, modules34()); // a window that checks no box
    EXPECT_FALSE(four->run->commaCheck(QStringLiteral("1,5")));
    EXPECT_EQ(messages.list.size(), 2);
}

TEST_F(Frame, SlowMotionWithoutTheWindowsStepIsRefused)
{
    RunConfig config = modules34();
    config.module = 3;
    PictureWidget surface(QSize(10, 10), 15, 15);
    Form window(QStringLiteral("frmOnes3"), QSize(1500, 1500));
    struct Nothing final : RunClient {
        void beforeRestart() override {}
        void startRoutine() override {}
        void prepareTick() override {}
        void drawTick() override {}
        void drawFrame(float) override {}
        double probeValue(double, float) override { return 0; }
        QString probeSymbol() const override { return {}; }
        QString probeUnit() const override { return {}; }
        QString suffix() const override { return {}; }
        bool usesMouse() const override { return false; }
        Text pictureSummary() const override { return {}; }
        std::vector<double> waveInputs() const override { return {}; }
    } client;
    float Temps = 0;
    EXPECT_THROW(RunControl(window, client, surface, registry, config, Temps), std::invalid_argument);
}

} // namespace
} // namespace sinuet

namespace sinuet {
namespace {

// The classroom tools every module window gains from its frame.
class Classroom : public Frame {
protected:
    void SetUp() override
    {
        w = open(1, modules12());
        w->picture->canvas().setBackColor(colours::White);
        w->picture->canvas().Cls();
        w->picture->canvas().Line(10, 10, 300, 200, colours::Red);
    }
    void pause()
    {
        w->run->cmdComença_Click();
        w->run->Timer1_Timer();
        w->run->cmdPausa_Click();
    }
    TestModule *w = nullptr;
};

TEST_F(Classroom, AStepRunsOneTickWhilePausedAndNothingOtherwise)
{
    // Stopped: nothing.
    w->run->stepOnce();
    EXPECT_EQ(w->draws, 0);
    pause();
    const float before = w->Temps;
    const int draws = w->draws;
    w->run->stepOnce();
    EXPECT_FLOAT_EQ(w->Temps, before + 0.1f);
    EXPECT_EQ(w->draws, draws + 1);
    EXPECT_EQ(w->run->txtTemps->text(), u"0.2");
    EXPECT_EQ(w->run->runState(), RunState::Paused); // still paused
    // Running: the timer's ticks alone.
    w->run->cmdComença_Click();
    const int running = w->draws;
    w->run->stepOnce();
    EXPECT_EQ(w->draws, running);
}

TEST_F(Classroom, TheRightArrowStepsUnlessAControlWantsIt)
{
    auto *box = new QLineEdit(QStringLiteral("12345"), w->picture);
    box->show();
    pause();
    const int draws = w->draws;
    // In a box the arrow moves the cursor.
    box->setFocus();
    box->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(box->cursorPosition(), 1);
    EXPECT_EQ(w->draws, draws);
    // On the picture, or on a button (which would move the focus with it), it steps.
    w->picture->setFocus();
    QTest::keyClick(w->picture, Qt::Key_Right);
    EXPECT_EQ(w->draws, draws + 1);
    QApplication::processEvents(); // the window arranges its controls once shown
    w->run->cmdPausa->setFocus();
    QTest::keyClick(w->run->cmdPausa, Qt::Key_Right);
    EXPECT_EQ(w->draws, draws + 2);
    EXPECT_EQ(QApplication::focusWidget(), w->run->cmdPausa);
}

TEST_F(Classroom, SuggestedNamesHoldTheModuleAndTheReadOut)
{
    const struct {
        QString readOut;
        QString name;
    } cases[] = {
        {QStringLiteral("7,2s"), QStringLiteral("modul1-7,2s.png")},
        {QStringLiteral("7,2 s"), QStringLiteral("modul1-7,2s.png")},
        {QStringLiteral("1/2:3*4?\"<>|\\"), QStringLiteral("modul1-1234.png")},
        {QString(), QStringLiteral("modul1.png")},
    };
    for (const auto &c : cases) {
        w->run->txtTemps->setText(c.readOut);
        EXPECT_EQ(w->run->classroom().suggestedPictureName(), c.name) << c.readOut.toStdString();
    }
}

TEST_F(Classroom, SavingWritesThePictureOrSaysWhyAndLeavesNothing)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("sinuet-classroom-test"));
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString path = QDir(dir).filePath(QStringLiteral("modul1.png"));
    {
        testing::Messages messages;
        EXPECT_TRUE(w->run->classroom().savePicture(path));
        EXPECT_TRUE(messages.list.isEmpty());
    }
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    // The picture at its designed size (400 × 266), however the window is shown.
    EXPECT_EQ(saved.size(), QSize(400, 266) * w->devicePixelRatioF());
    EXPECT_EQ(saved.pixel(0, 0), qRgb(255, 255, 255));

    const QString missing = QDir(dir).filePath(QStringLiteral("no/such/folder/x.png"));
    const QString folder = dir;
    struct Bad {
        QString path;
        QString why;
    } bad[] = {{missing, QStringLiteral("la carpeta no existeix")},
               {folder, QStringLiteral("és una carpeta")},
               {QString(), QStringLiteral("el nom del fitxer no és vàlid")}};
    for (const Bad &b : bad) {
        testing::Messages messages;
        EXPECT_FALSE(w->run->classroom().savePicture(b.path));
        ASSERT_EQ(messages.list.size(), 1);
        EXPECT_TRUE(messages.list[0].contains(b.why)) << messages.list[0].toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));

    // A pipe where the picture would go is left a pipe; a name that does not end
    // as a format the program writes is refused (the dialog adds the ending).
    const QString fifo = QDir(dir).filePath(QStringLiteral("canonada.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    for (const auto &[p, why] :
         {std::pair{fifo, "és una canonada"}, std::pair{QDir(dir).filePath(QStringLiteral("a.jpg")), ".png"}}) {
        testing::Messages messages;
        EXPECT_FALSE(w->run->classroom().savePicture(p));
        ASSERT_EQ(messages.list.size(), 1);
        EXPECT_TRUE(messages.list[0].contains(QString::fromUtf8(why))) << messages.list[0].toStdString();
    }
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_TRUE(w->run->classroom().savePicture(QDir(dir).filePath(QStringLiteral("b.PNG"))));
    {
        testing::Messages messages;
        EXPECT_FALSE(w->run->classroom().savePicture(QDir(dir).filePath(QString(300, u'x') + QStringLiteral(".png"))));
        ASSERT_EQ(messages.list.size(), 1);
        EXPECT_TRUE(messages.list[0].contains(u"massa llarg"));
        EXPECT_LT(messages.list[0].size(), 200); // the path shortened
    }
    QDir(dir).removeRecursively();
}

// Ctrl+S asks where, starting in the folder of the last picture saved (by any
// window), and a cancelled question saves nothing and keeps that folder.
TEST_F(Classroom, CtrlSSavesWhereAskedAndTheNextSaveStartsThere)
{
    const QString dir = QDir::temp().filePath(QStringLiteral("sinuet-ctrl-s-test"));
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    testing::Messages messages; // no real dialog: the answers below
    QStringList suggested;
    QString answer = QDir(dir).filePath(QStringLiteral("primera.png"));
    const SaveNameSource previous = setSaveNameSource([&](const QString &s) {
        suggested << s;
        return answer;
    });
    const auto ctrlS = [&] { QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier); };
    ctrlS();
    ASSERT_EQ(suggested.size(), 1);
    EXPECT_TRUE(suggested[0].endsWith(u"/modul1.png")) << suggested[0].toStdString();
    EXPECT_TRUE(QFileInfo::exists(answer));
    answer.clear(); // cancelled
    ctrlS();
    ASSERT_EQ(suggested.size(), 2);
    EXPECT_EQ(QFileInfo(suggested[1]).absolutePath(), QFileInfo(dir).absoluteFilePath());
    answer = QDir(dir).filePath(QStringLiteral("segona.png"));
    ctrlS();
    EXPECT_EQ(QFileInfo(suggested[2]).absolutePath(), QFileInfo(dir).absoluteFilePath());
    EXPECT_TRUE(QFileInfo::exists(answer));
    EXPECT_EQ(Settings::instance().pictureFolder(), QFileInfo(dir).absoluteFilePath());
    EXPECT_TRUE(messages.list.isEmpty());
    // A folder that has gone since is not offered.
    QDir(dir).removeRecursively();
    answer.clear();
    ctrlS();
    EXPECT_NE(QFileInfo(suggested[3]).absolutePath(), QFileInfo(dir).absoluteFilePath());
    setSaveNameSource(previous);
}

// F11 shows the window full screen, a window of fixed layout scaled to fill it,
// and F11 again brings it back as it was.
TEST_F(Classroom, F11TogglesFullScreen)
{
    QApplication::processEvents(); // shown and laid out
    ASSERT_FALSE(w->isFullScreen());
    const double scale = w->contentScale();
    // The key reaches the window through the event queue, as from a keyboard.
    const auto f11 = [this] {
        QTest::keyClick(w, Qt::Key_F11);
        QApplication::processEvents();
    };
    f11();
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_NE(w->contentScale(), scale);
    EXPECT_EQ(w->picture->contentScale(), w->contentScale());
    f11();
    EXPECT_FALSE(w->isFullScreen());
    EXPECT_EQ(w->contentScale(), scale);
    // The same from the picture's context menu.
    w->run->classroom().actPantallaCompleta->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w->isFullScreen());
    w->run->classroom().actPantallaCompleta->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(w->isFullScreen());
}

TEST_F(Classroom, CopyPutsThePictureOnTheClipboard)
{
    QGuiApplication::clipboard()->clear();
    w->run->classroom().copyPicture();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.pixel(0, 0), qRgb(255, 255, 255));

    // While the wave runs, the tick's own frame, as the read-out and the
    // suggested name give it, not the in-between frame on the screen.
    w->run->cmdComença_Click();
    Timer::tickAll();
    const QImage tickImage = w->picture->pictureImage(1.0);
    ASSERT_TRUE(w->run->drawInBetween(0.5));
    ASSERT_NE(w->picture->pictureImage(1.0), tickImage);
    w->run->classroom().copyPicture();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(tickImage.format()), tickImage);
}

TEST_F(Classroom, TheContextMenuOffersItsActionsEvenWhileTheWindowUsesTheMouse)
{
    w->mouseInUse = true; // the left button is the window's; the right one the menu's
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), w->picture->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w->picture, &click);
    ASSERT_TRUE(w->run->classroom().pictureMenu->isVisible());
    QStringList captions;
    for (QAction *a : w->run->classroom().pictureMenu->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions,
              (QStringList{QStringLiteral("Copia la imatge"), QStringLiteral("Desa la imatge…"),
                           QStringLiteral("Avança un pas\t→"), QStringLiteral("Pantalla completa\tF11"),
                           QStringLiteral("Mode de presentació\tF5"), QStringLiteral("Animació fluida"),
                           QStringLiteral("Línies gruixudes"), QStringLiteral("Desa la lliçó…\tCtrl+Maj+S"),
                           QStringLiteral("Obre una lliçó…\tCtrl+O"), QStringLiteral("Nota de la lliçó"),
                           QStringLiteral("&Idioma")}));
    EXPECT_FALSE(w->run->classroom().actAvançaPas->isEnabled()); // stopped
    w->run->classroom().pictureMenu->hide();
    pause();
    QApplication::sendEvent(w->picture, &click);
    EXPECT_TRUE(w->run->classroom().actAvançaPas->isEnabled());
    w->run->classroom().pictureMenu->hide();
}

} // namespace
} // namespace sinuet
