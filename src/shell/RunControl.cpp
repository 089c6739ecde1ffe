#include "RunControl.h"

#include "shell/ClassroomTools.h"
#include "shell/Lessons.h"
#include "shell/PictureKeys.h"
#include "shell/Presenter.h"
#include "shell/ProbeTools.h"
#include "shell/Probes.h"
#include "shell/Settings.h"

#include "WindowRegistry.h"
#include "core/Numbers.h"
#include "kit/AccessibleText.h"
#include "kit/Announcer.h"
#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/MenuItem.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

namespace sinuet {

const Text RunControl::captionStart = RunControl::tr("Comença");
const Text RunControl::captionContinue = RunControl::tr("Continua");

RunControl::RunControl(Form &window, RunClient &client, PictureWidget &picture, WindowRegistry &registry,
                       RunConfig config, float &Temps, float *IncTemps)
    : window_(window), client_(client), picture_(picture), registry_(registry), config_(std::move(config)),
      Temps_(Temps), IncTemps_(IncTemps)
{
    if (config_.slowMotion && !IncTemps_)
        throw std::invalid_argument("a frame with slow motion needs the window's IncTemps");
    QWidget *parent = &picture;
    cmdComença = kit::button(parent, QStringLiteral("cmdComença"), captionStart, {});
    // Alt+P pauses from anywhere in the window, as the other buttons' letters do.
    cmdPausa = kit::button(parent, QStringLiteral("cmdPausa"), tr("&Pausa"), {});
    cmdPara = kit::button(parent, QStringLiteral("cmdPara"), tr("Para"), {});
    if (config_.slowMotion) {
        cmdLenta = kit::button(parent, QStringLiteral("cmdLenta"), tr("C.Lenta"), {});
        kit::setAccessibleName(cmdLenta, tr("Càmera lenta"));
    }
    cmdSortir = kit::button(parent, QStringLiteral("cmdSortir"), tr("&Sortir"), {});
    for (int m = 1; m <= 4; ++m) {
        if (m == config_.module)
            continue;
        auto *b = kit::button(parent, QStringLiteral("cmdMòdul") + QString::number(m), tr("Mòdul &%1").arg(m), {});
        if (registry_.isAvailable(WindowRegistry::moduleName(m))) {
            kit::setToolTip(b, config_.tooltips[std::size_t(m)]);
        } else {
            b->setEnabled(false);
            kit::setToolTip(b, tr("%1 (encara no disponible)").arg(config_.tooltips[std::size_t(m)]));
        }
        kit::onClick(b, &window_, [this, m] { cmdMòdul_Click(m); });
        cmdMòdul[std::size_t(m)] = b;
    }
    txtTemps = kit::textBox(parent, QStringLiteral("txtTemps"), QString(), {}, true);
    txtTemps->setReadOnly(true);
    // Reached with Tab too: a screen reader's user reads the time there.
    txtTemps->setFocusPolicy(Qt::StrongFocus);
    kit::setAccessibleName(txtTemps, tr("Temps"));

    Timer1 = new Timer(&window_);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer1->onStopped = [this] {
        showTickFrame();
        announceState();
    };
    // However the wave starts or stops (a button, a key, a switch that stops it, an
    // example that starts it), a screen reader hears it.
    Timer1->onStarted = [this] { announceState(); };
    picture_.describe = [this] { return pictureDescription().shown(); };
    // The choices that change what the picture shows (a kind of wave, a polariser)
    // are many and their handlers the windows' own: a screen reader in use is told
    // of them by a look twice a second.
    describeClock_ = std::make_unique<QTimer>();
    describeClock_->setInterval(500);
    QObject::connect(describeClock_.get(), &QTimer::timeout, &window_, [this] {
        if (QAccessible::isActive())
            describePicture();
    });
    describeClock_->start();
    if (config_.probes)
        probes_ = new ProbeSet(&window_);
    window_.drawInBetween = [this](double fraction) { return drawInBetween(fraction); };

    frameClock_ = std::make_unique<QTimer>();
    frameClock_->setSingleShot(true);
    frameClock_->setTimerType(Qt::PreciseTimer);
    QObject::connect(frameClock_.get(), &QTimer::timeout, &window_, [this] { frameDue(); });
    pace_.start();
    settingWatch_ =
        QObject::connect(&Settings::instance(), &Settings::smoothAnimationChanged, &window_, [this](bool on) {
            if (!on)
                showTickFrame();
            else if (tickKept_ && running())
                scheduleFrame();
        });

    // At their natural size until the window places them.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdComença, cmdPausa, cmdPara, cmdLenta, cmdSortir, txtTemps})
        if (w)
            w->adjustSize();
    for (QPushButton *b : cmdMòdul)
        if (b)
            b->adjustSize();

    window_.setDefaultButton(cmdComença);
    window_.setCancelButton(cmdPara);
    window_.onCloseBox = [this] { cmdSortir_Click(); };

    kit::onClick(cmdComença, &window_, [this] { cmdComença_Click(); });
    kit::onClick(cmdPausa, &window_, [this] { cmdPausa_Click(); });
    kit::onClick(cmdPara, &window_, [this] { cmdPara_Click(); });
    if (cmdLenta)
        kit::onClick(cmdLenta, &window_, [this] { cmdLenta_Click(); });
    kit::onClick(cmdSortir, &window_, [this] { cmdSortir_Click(); });
    classroom_ = std::make_unique<ClassroomTools>(window, *this, picture, config_.module, config_.fineTrace);
    if (probes_)
        probeTools_ = std::make_unique<ProbeTools>(window, client_, picture, *probes_, *classroom_, config_.module,
                                                   config_.probeChartApart, config_.pattern);
    pictureKeys_ = new PictureKeys(window_, *this, picture_);
    lessons_ = std::make_unique<LessonKeeper>(window_, *this, registry_);
    presenter_ = std::make_unique<Presenter>(window_, *this, picture_);
    classroom_->addLanguageMenu();
    // The time read-out, focused while the wave runs, is not read at each tick:
    // on the focus and when asked for, and at each change once paused or stopped.
    kit::quietWhile(txtTemps, [this] { return running(); });
}

void RunControl::stepOnce()
{
    if (runState() == RunState::Paused) {
        Timer1_Timer();
        describePicture();
        kit::announce(&window_, [this] { return QStringLiteral("t = ") + timeSaid(); }, QStringLiteral("estat"));
    }
}

Text RunControl::pictureDescription() const
{
    const Text state = running() ? tr("en marxa") : paused_ ? tr("en pausa") : tr("aturada");
    const Text summary = client_.pictureSummary();
    // While the wave runs the time changes ten times a second: the description
    // leaves it out (a screen reader keeps a description until told it changed),
    // and the time read-out gives it.
    if (running()) {
        if (summary.isEmpty()) // a window still being built
            return tr("Mòdul %1: %2").arg(config_.module).arg(state);
        return tr("Mòdul %1: %2; %3").arg(config_.module).arg(summary).arg(state);
    }
    const QString time = timeSaid();
    if (summary.isEmpty())
        return tr("Mòdul %1: %2, t = %3").arg(config_.module).arg(state).arg(time);
    return tr("Mòdul %1: %2; %3, t = %4").arg(config_.module).arg(summary).arg(state).arg(time);
}

namespace {
// A step of slow motion as a student reads it: fixed figures, never "1e-05".
QString stepSaid(float step)
{
    const double v = double(step);
    if (!(v > 0) || !std::isfinite(v))
        return QStringLiteral("0");
    const int decimals = std::clamp(int(std::ceil(-std::log10(v))) + 1, 1, 15);
    QString text = QString::number(v, 'f', decimals);
    while (text.endsWith(u'0') && !text.endsWith(QStringLiteral(".0")))
        text.chop(1);
    return text;
}
} // namespace

QString RunControl::timeSaid() const
{
    const QString shown = txtTemps->text().trimmed();
    QString time = shown.isEmpty() ? QStringLiteral("0") + client_.suffix() : shown;
    // A read-out without a unit counts seconds.
    if (time.back().isDigit())
        time += QStringLiteral(" s");
    return time;
}

Text RunControl::stateSaid() const
{
    if (running()) {
        if (config_.slowMotion && *IncTemps_ < 0.1f)
            return tr("En marxa a càmera lenta, pas de %1 s").arg(stepSaid(*IncTemps_));
        return tr("En marxa");
    }
    return (paused_ ? tr("En pausa, t = %1") : tr("Aturada, t = %1")).arg(timeSaid());
}

void RunControl::announceState()
{
    kit::announce(&window_, [this] { return stateSaid().shown(); }, QStringLiteral("estat"));
}

void RunControl::describePicture()
{
    // Told when what the description says changes: at a start, a pause, a step, a
    // stop, or when a choice changes what the picture shows. Never at a tick.
    const QString now = pictureDescription().shown();
    if (now == described_)
        return;
    described_ = now;
    picture_.descriptionChanged();
}

void RunControl::cmdComença_Click()
{
    // A start shows ticks only until its first one: no frame follows a tick of
    // the run before.
    showTickFrame();
    tickKept_ = false;
    client_.beforeRestart();
    if (config_.restartAlways || !paused_) {
        Temps_ = 0;
        // The time starts again, and the traces with it.
        if (probes_)
            probes_->clearReadings();
    }
    client_.startRoutine();
    if (!config_.startSetsInterval)
        Timer1->setInterval(100);
    describePicture();
    // Continued or started again while running: said all the same.
    if (running())
        announceState();
}

void RunControl::cmdPausa_Click()
{
    Timer1->setInterval(0);
    paused_ = true;
    kit::setCaption(cmdComença, captionContinue);
    describePicture();
    announceState();
}

void RunControl::cmdPara_Click()
{
    paused_ = false;
    kit::setCaption(cmdComença, captionStart);
    Timer1->setInterval(0);
    if (config_.stopResetsTemps)
        Temps_ = 0;
    describePicture();
    announceState();
}

void RunControl::cmdLenta_Click()
{
    if (!config_.slowMotion)
        return;
    // The next tick comes a smaller step on, maybe before the frame on the
    // screen: the frames start again from the tick, never going back.
    showTickFrame();
    *IncTemps_ = float(double(*IncTemps_) * 0.1);
    kit::announce(
        &window_, [this] { return tr("Càmera lenta: pas de %1 s").arg(stepSaid(*IncTemps_)).shown(); },
        QStringLiteral("estat"));
}

void RunControl::Timer1_Timer()
{
    client_.prepareTick();
    const double step = config_.slowMotion ? double(*IncTemps_) : 0.1;
    Temps_ = float(double(Temps_) + step);
    txtTemps->setText(formatNumber(Temps_, config_.pattern) + client_.suffix());
    client_.drawTick();
    tickDrawn();
}

void RunControl::runUnseenTo(float target)
{
    // Bounded however small the step: a lesson opens at most an hour on.
    constexpr long long mostTicks = 10'000'000;
    for (long long n = 0; n < mostTicks && running() && Temps_ < target; ++n) {
        const float before = Temps_;
        Timer1_Timer();
        if (!(Temps_ > before))
            break;
    }
}

void RunControl::tickDrawn()
{
    tickKept_ = true;
    tickTemps_ = Temps_;
    inBetweenShown_ = false;
    overlay_.clear();
    drawnEnd_ = picture_.canvas().ops().size();
    clearsAtDraw_ = picture_.canvas().clears();
    sinceTick_.start();
    if (probes_) {
        // A wave changed while the time goes on (a parameter or option the tick
        // reads): its traces start afresh, as at a start.
        std::vector<double> inputs = client_.waveInputs();
        const auto same = [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        };
        if (!std::equal(inputs.begin(), inputs.end(), waveInputs_.begin(), waveInputs_.end(), same))
            probes_->restartTraces();
        waveInputs_ = std::move(inputs);
        probes_->sample(double(Temps_), true, [this](double x) { return client_.probeValue(x, Temps_); });
    }
    if (running() && !Timer::manualClock() && Settings::instance().smoothAnimation()) {
        // The frames keep in step with the ticks: a period after each, so that the
        // tick's picture takes the place of one and the pictures come evenly.
        frameClock_->stop();
        nextFrameNs_ = pace_.nsecsElapsed() + framePeriodNs();
        scheduleFrame();
    }
}

bool RunControl::takeOverlay()
{
    // Past this, what handlers drew is a picture of its own, left until the tick.
    constexpr std::size_t maxOverlay = 100000;
    const Canvas &canvas = picture_.canvas();
    const std::vector<DrawOp> &ops = canvas.ops();
    if (canvas.clears() != clearsAtDraw_ || ops.size() < drawnEnd_
        || ops.size() - drawnEnd_ > maxOverlay - overlay_.size())
        return false;
    overlay_.insert(overlay_.end(), ops.begin() + std::ptrdiff_t(drawnEnd_), ops.end());
    drawnEnd_ = ops.size();
    return true;
}

void RunControl::drawAt(float time)
{
    Canvas &canvas = picture_.canvas();
    // The colours and point the window's handlers draw with stay theirs.
    const Canvas::Pen pen = canvas.pen();
    client_.drawFrame(time);
    for (const DrawOp &op : overlay_)
        canvas.replay(op);
    canvas.setPen(pen);
    drawnEnd_ = canvas.ops().size();
    clearsAtDraw_ = canvas.clears();
}

void RunControl::sampleProbesNow()
{
    if (!probes_ || running() || !tickKept_)
        return;
    probes_->sample(double(tickTemps_), false, [this](double x) { return client_.probeValue(x, tickTemps_); });
}

bool RunControl::drawInBetween(double fraction)
{
    if (!(fraction >= 0.0 && fraction < 1.0) || !tickKept_ || !running() || !Settings::instance().smoothAnimation())
        return false;
    if (!takeOverlay())
        return false;
    const double step = config_.slowMotion ? double(*IncTemps_) : 0.1;
    const float next = f32(double(tickTemps_) + step);
    // Never beyond the next tick's Temps, however the float rounds.
    const float lo = std::min(tickTemps_, next);
    const float hi = std::max(tickTemps_, next);
    const float time = std::clamp(f32(double(tickTemps_) + step * fraction), lo, hi);
    drawAt(time);
    inBetweenShown_ = true;
    if (probes_)
        probes_->sample(double(time), false, [this, time](double x) { return client_.probeValue(x, time); });
    return true;
}

void RunControl::showTickFrame()
{
    if (!inBetweenShown_)
        return;
    inBetweenShown_ = false;
    // A handler that cleared the picture since keeps what it drew.
    if (takeOverlay())
        drawAt(tickTemps_);
}

void RunControl::redrawShown()
{
    if (!tickKept_ || !takeOverlay())
        return;
    drawAt(tickTemps_);
    inBetweenShown_ = false;
}

qint64 RunControl::framePeriodNs() const
{
    // The screen's rate, at most 60 a second; a screen that reports none or a
    // very low one (a virtual display) is taken for 60 Hz.
    const QScreen *screen = window_.screen();
    const double rate = screen ? screen->refreshRate() : 0.0;
    const double hz = rate >= 20.0 ? std::min(rate, 60.0) : 60.0;
    return qint64(std::llround(1e9 / hz));
}

void RunControl::scheduleFrame()
{
    if (frameClock_->isActive())
        return;
    const qint64 now = pace_.nsecsElapsed();
    const qint64 period = framePeriodNs();
    // On the display's cadence; a frame that could not be drawn in time is
    // dropped, not caught up.
    if (nextFrameNs_ <= now)
        nextFrameNs_ = now + period;
    frameClock_->start(int((nextFrameNs_ - now + 500000) / 1000000));
}

void RunControl::frameDue()
{
    if (!tickKept_ || !running() || Timer::manualClock() || !Settings::instance().smoothAnimation())
        return; // the next tick starts the clock again
    if (!picture_.isVisible() || window_.isMinimized())
        return; // nothing to show; the next tick shown starts it again
    const qint64 period = framePeriodNs();
    nextFrameNs_ += period;
    scheduleFrame();
    // A message box holds the ticks (see Timer), and the frames with them.
    if (picture_.presentPending() || messageBoxShowing())
        return;
    const qint64 interval = qint64(Timer1->interval()) * 1000000;
    const qint64 elapsed = sinceTick_.nsecsElapsed();
    // A tick's picture counts as one of the display's: no frame within half a
    // period of it, so that the picture changes at the display's rate, evenly.
    const qint64 halfPeriod = period / 2;
    if (elapsed < halfPeriod || elapsed + halfPeriod > interval)
        return;
    // Dropped first: a frame that would still be on its way when the next tick is
    // due, so that the ticks keep their cadence. The estimate halves at each drop,
    // so that one slow paint (a window resized) does not hold the frames back.
    if (elapsed + frameCostNs_ >= interval) {
        frameCostNs_ /= 2;
        return;
    }
    QElapsedTimer cost;
    cost.start();
    if (drawInBetween(double(elapsed) / double(interval)))
        frameCostNs_ = cost.nsecsElapsed() + picture_.lastPaintNsecs();
}

void RunControl::cmdMòdul_Click(int module)
{
    if (!registry_.show(WindowRegistry::moduleName(module)))
        return;
    window_.hide();
}

void RunControl::cmdSortir_Click()
{
    registry_.show(WindowRegistry::principal);
    window_.hide();
}

bool RunControl::commaCheck(const QString &text) const
{
    if (config_.commaMessage.isEmpty() || !hasComma(text))
        return false;
    MsgBox(config_.commaMessage);
    return true;
}

QMenu *RunControl::createInfoMenu()
{
    mnuInf = addMenu(&window_, QStringLiteral("mnuInf"), tr("&Informació"));
    return mnuInf;
}

QAction *RunControl::addInfoItem(const QString &name, const Text &caption, std::function<QString()> text)
{
    if (!mnuInf)
        createInfoMenu();
    const bool first = mnuInf->actions().isEmpty();
    QAction *item = mnuInf->addAction(QString());
    kit::setCaption(item, caption);
    item->setObjectName(name);
    // The first text is the help key's: the menu shows F1 beside it. The key
    // itself comes through the window (the classroom tools), wherever the focus.
    if (first) {
        item->setShortcut(QKeySequence(Qt::Key_F1));
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    QObject::connect(item, &QAction::triggered, &window_, [text = std::move(text)] { MsgBox(text()); });
    return item;
}

RunControl::~RunControl()
{
    presenter_.reset();
    lessons_.reset();
    QObject::disconnect(settingWatch_);
    picture_.describe = nullptr;
    window_.drawInBetween = nullptr;
    Timer1->onStopped = nullptr;
    Timer1->onStarted = nullptr;
    Timer1->onTimer = nullptr;
}

bool RunControl::running() const
{
    return Timer1->interval() > 0;
}

void RunControl::placeButtonsTopLeft()
{
    // The way out and the other modules two by two, the run buttons in a row
    // beside them.
    QPushButton *block[4] = {cmdSortir};
    int k = 1;
    for (QPushButton *b : cmdMòdul)
        if (b)
            block[k++] = b;
    for (int i = 0; i < 4; ++i)
        if (block[i])
            kit::place(block[i], {120 + (i % 2) * 1020, 120 + (i / 2) * 435, 960, 375}, window_.contentScale());
    int x = 2400;
    for (QPushButton *b : {cmdComença, cmdPausa, cmdPara, cmdLenta}) {
        if (!b)
            continue;
        kit::place(b, {x, 120, 1000, 375}, window_.contentScale());
        x += 1080;
    }
}

RunControl::RunState RunControl::runState() const
{
    const bool running = Timer1->interval() > 0;
    if (!paused_)
        return running ? RunState::RunningStarted : RunState::Stopped;
    return running ? RunState::RunningContinued : RunState::Paused;
}

} // namespace sinuet
