#pragma once

#include "core/Canvas.h"
#include "core/Lesson.h"
#include "core/Text.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QImage;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace sinuet {

class ClassroomTools;
class LessonKeeper;
class Presenter;
class Form;
class PictureKeys;
class PictureWidget;
class ProbeSet;
class ProbeTools;
class Timer;
class WindowRegistry;

// What a module window supplies to its frame. Every piece is required, so a window
// that forgets one does not compile; a window with nothing to do at a step says so
// with an empty body.
class RunClient {
public:
    virtual ~RunClient() = default;

    // Runs before the restart decision of a start (Module 1 reads its wave kind
    // there).
    virtual void beforeRestart() = 0;
    // Reads, checks and converts the parameters. With startSetsInterval it starts
    // the timer itself, and leaves it as it was when it fails.
    virtual void startRoutine() = 0;
    // The work of a tick that draws nothing, before the time advances.
    virtual void prepareTick() = 0;
    // Clears and draws the picture for the new time.
    virtual void drawTick() = 0;
    // Clears and draws the picture for `time`, between the last tick's Temps and
    // the next tick's, from the values the last tick drew with (see TickValues):
    // an in-between frame of the smooth animation. Changes no value of the window.
    virtual void drawFrame(float time) = 0;
    // The wave's value at a picture's x at `time`, from the values the last tick
    // drew with, as a probe reads it (NaN where the window has none to give).
    virtual double probeValue(double x, float time) = 0;
    // What probeValue gives: its symbol ("y", "E", "Δx") and unit ("m", "mm";
    // both empty where it gives none).
    virtual QString probeSymbol() const = 0;
    virtual QString probeUnit() const = 0;
    // Where a probe at the picture's logical x stands, in the module's units
    // ("x = 4000 mm"), with the given decimal separator; the logical unit is a
    // millimetre unless the window says otherwise.
    virtual QString probePlace(double x, QChar decimal) const
    {
        Q_UNUSED(decimal);
        return QStringLiteral("x = %1 mm").arg(std::isfinite(x) ? QString::number(x, 'f', 0) : QString());
    }
    // What the next tick reads besides the time (parameters and options, as
    // numbers): when it differs from what the last tick read, the wave changed
    // and the probes' traces and periods start afresh. Empty for a window
    // without probes.
    virtual std::vector<double> waveInputs() const = 0;
    // The band of the picture the wave can reach as drawn now: its rest line and,
    // above and below it, the largest displacement the window can draw with the
    // values it draws with (its particles included), in logical y units. None
    // where the window does not say (the probes' chart then keeps clear of the
    // controls only).
    struct WaveBand {
        double rest = 0;
        double reach = 0;
    };
    virtual std::optional<WaveBand> waveBand() const { return std::nullopt; }
    // Text after the time in the read-out.
    virtual QString suffix() const = 0;
    // True while the window uses the picture's left button itself (Module 1's
    // measuring tool); the right button opens the picture's menu all the same.
    virtual bool usesMouse() const = 0;
    // The picture's logical x the wave spans, first and last (the keyboard's
    // cursor goes from one to the other); none where it spans the picture.
    virtual std::optional<std::pair<double, double>> waveSpan() const { return std::nullopt; }
    // What the picture's P does in a window that takes no probes, at the
    // picture's logical x (Module 2 shows the polariser there from the front);
    // what to say, empty where nothing is done.
    virtual QString putAt(double x)
    {
        Q_UNUSED(x);
        return {};
    }
    // Measuring from the keyboard, where the window measures (Module 1): starts
    // or ends it; false where the window has no measuring.
    virtual bool toggleMeasuring() { return false; }
    virtual bool measuring() const { return false; }
    // A point of the measure at the picture's logical x, on the rest line (the
    // first, then the second); what the window then shows, to be said.
    virtual QString measurePoint(double x)
    {
        Q_UNUSED(x);
        return {};
    }
    // The measuring line followed to x, between the first point and the second.
    virtual void measureTo(double x) { Q_UNUSED(x); }
    // Lets go of a first point marked and not yet joined; false where none was.
    virtual bool cancelMeasure() { return false; }
    // What the picture shows, in a few words for a screen reader (the wave's kind
    // and what sets it apart: "ona transversal, 160 punts, …"), as the controls
    // stand now.
    virtual Text pictureSummary() const = 0;
    // Lessons. What a lesson keeps of the window beyond its boxes, options, lists,
    // scroll bars and menu marks, which are kept by kind: a value set through a
    // prompt or a button (Module 1's particles, Module 3's sum shown), Module 2's
    // front views. The controls a lesson leaves alone (a tool's mark, a prompt's
    // box) are named in notInLesson.
    virtual void keepInLesson(Lesson &lesson) const { Q_UNUSED(lesson); }
    // Gives back what keepInLesson kept, through the handlers the user's clicks
    // and typing go through, after the controls.
    virtual void takeFromLesson(const Lesson &lesson) { Q_UNUSED(lesson); }
    virtual QStringList notInLesson() const { return {}; }
    // Where a lesson's note goes over a window that fills the screen, clear of
    // what the window shows there: the place within the screen's free area, as
    // fractions of the room left across and down (0, 0: the top left corner; 1,
    // 1: the bottom right one).
    virtual QPointF notePlace() const { return {1, 1}; }
};

// The values a window's last tick drew with, kept for the in-between frames that
// follow it: a frame draws a copy at its own time, and the window's values stay as
// the tick left them.
template <class Values>
class TickValues {
public:
    void keep(const Values &values) { kept_ = values; }
    Values at(float time) const
    {
        Values v = kept_;
        v.Temps = time;
        return v;
    }

private:
    Values kept_{};
};

// What differs between the module windows' frames.
struct RunConfig {
    int module = 1;                 // this window's module number
    bool restartAlways = false;     // Temps = 0 on every start, not only from "Comença"
    bool slowMotion = false;        // has cmdLenta; the step is IncTemps
    bool stopResetsTemps = false;   // cmdPara also sets Temps = 0
    bool startSetsInterval = false; // the start routine starts the timer itself
    QString pattern = QStringLiteral("##0.0");
    // Shown when a checked box holds a decimal comma; empty for a window that
    // checks none.
    Text commaMessage;
    std::array<Text, 5> tooltips; // module buttons' tooltips, by module number
    bool probes = false;          // the picture takes probes
    bool probeChartApart = false; // their chart in a window of its own (a fixed layout)
    bool fineTrace = false;       // draws its wave as a curve, finely with "Traç fi"
};

// The run buttons, timer, time read-out, module switching and information menu that
// every module window shares. The window supplies its part as a RunClient and
// owns the time values the frame advances; with slow motion it must give IncTemps.
//
// Smooth animation: between two ticks the picture is drawn again at the display's
// rate (up to 60 times a second) for the time between them, Temps + step × (time
// since the tick / interval). Those in-between frames change no value, read-out
// or message; paused, stopped or started again, the picture shows the last tick's
// frame. What a handler draws over the picture between ticks (Module 1's measuring
// line) is drawn again over every frame until the next tick; a handler that
// clears the picture keeps it until then.
class RunControl {
public:
    enum class RunState { Stopped, RunningStarted, Paused, RunningContinued };

    RunControl(Form &window, RunClient &client, PictureWidget &picture, WindowRegistry &registry, RunConfig config,
               float &Temps, float *IncTemps = nullptr);
    ~RunControl();

    SINUET_TEXTS(RunControl)

    static const Text captionStart;    // "Comença"
    static const Text captionContinue; // "Continua"

    QPushButton *cmdComença = nullptr;
    QPushButton *cmdPausa = nullptr;
    QPushButton *cmdPara = nullptr;
    QPushButton *cmdLenta = nullptr;
    QPushButton *cmdSortir = nullptr;
    std::array<QPushButton *, 5> cmdMòdul{}; // by module number; null for this one
    QLineEdit *txtTemps = nullptr;
    Timer *Timer1 = nullptr;
    QMenu *mnuInf = nullptr;

    void cmdComença_Click();
    void cmdPausa_Click();
    void cmdPara_Click();
    void cmdLenta_Click();
    void Timer1_Timer();
    void cmdMòdul_Click(int module);
    void cmdSortir_Click();

    // The comma test of a parameter box: when the text holds a comma, shows the
    // window's comma message and returns true.
    bool commaCheck(const QString &text) const;

    // Creates the "&Informació" menu in the window's menu bar.
    QMenu *createInfoMenu();
    // An item of that menu whose click shows the text in a message box.
    QAction *addInfoItem(const QString &name, const Text &caption, std::function<QString()> text);

    RunState runState() const;
    // The timer is running (started or continued).
    bool running() const;
    // The layout Modules 3 and 4 share: the way out and the other modules in a
    // block at the top left, the run buttons in a row beside it.
    void placeButtonsTopLeft();
    const RunConfig &config() const { return config_; }

    // The window's Temps.
    float temps() const { return Temps_; }
    // Runs the wave's ticks, while it runs, until Temps reaches `target`: the same
    // Temps, picture and probes' readings as running there, none of the ticks
    // shown (the picture is painted after, once).
    void runUnseenTo(float target);

    // One tick while paused; nothing in the other run states.
    void stepOnce();

    // Each probe reads the wave at the time shown, where the wave stands still
    // (a probe put or moved while paused or stopped has a value at once).
    void sampleProbesNow();
    // Draws the in-between frame at `fraction` (0 ≤ fraction < 1) of the step
    // after the last tick, as the display does. False, and nothing drawn, where the
    // display would draw none: smooth animation off, the wave not running, no tick
    // yet since it started, or the picture cleared by a handler since the tick.
    bool drawInBetween(double fraction);
    // An in-between frame stands on the picture in place of the last tick's.
    bool showingInBetween() const { return inBetweenShown_; }
    // Puts the last tick's frame back in place of an in-between one (the next
    // frame, while the wave runs, follows it as usual).
    void showTickPicture() { showTickFrame(); }
    // Draws the last tick's frame again as the display choices now stand ("Traç
    // fi" turned on or off), whatever the run state; nothing before a tick, or
    // where a handler cleared the picture since.
    void redrawShown();

    // The window's probes; null where the picture takes none.
    ProbeSet *probes() const { return probes_; }
    // What the user does with them; null with them.
    ProbeTools *probeTools() const { return probeTools_.get(); }

    // The picture's keyboard: its cursor, probes and measuring.
    PictureKeys *pictureKeys() const { return pictureKeys_; }

    // The copy, save, step and full-screen tools of the window.
    ClassroomTools &classroom() { return *classroom_; }
    // The lessons saved from it and opened in it.
    LessonKeeper &lessons() { return *lessons_; }
    // The presenter mode (F5).
    Presenter &presenter() { return *presenter_; }
    RunClient &client() { return client_; }

private:
    // The display's clock: an in-between frame when one is due.
    void frameDue();
    void scheduleFrame();
    qint64 framePeriodNs() const;
    // Puts the last tick's frame back in place of an in-between one.
    void showTickFrame();
    // Keeps what handlers drew since the last frame; false when one cleared the
    // picture.
    bool takeOverlay();
    void drawAt(float time);
    void tickDrawn();

    Form &window_;
    RunClient &client_;
    PictureWidget &picture_;
    WindowRegistry &registry_;
    RunConfig config_;
    float &Temps_;
    float *IncTemps_;
    // The picture's description for a screen reader: the window, what it shows,
    // its state and the time.
    Text pictureDescription() const;
    // Tells a screen reader that the description changed, when it did.
    void describePicture();
    // The time as the read-out shows it, with its unit ("2.4 s").
    QString timeSaid() const;
    // The run's state as a screen reader is told it: "En marxa", "En pausa, t =
    // 2.4 s", "Aturada, t = 0 s".
    Text stateSaid() const;
    // Tells it, once the turn's handlers have run.
    void announceState();
    QString described_; // the description a screen reader was last told of
    std::unique_ptr<QTimer> describeClock_;
    // Paused since the last start: the start button reads "Continua" and the next
    // start goes on from the time reached.
    bool paused_ = false;
    std::unique_ptr<ClassroomTools> classroom_;
    std::unique_ptr<LessonKeeper> lessons_;
    std::unique_ptr<Presenter> presenter_;

    ProbeSet *probes_ = nullptr;
    std::unique_ptr<ProbeTools> probeTools_;
    PictureKeys *pictureKeys_ = nullptr; // the picture's child

    // Smooth animation.
    std::unique_ptr<QTimer> frameClock_;
    QMetaObject::Connection settingWatch_;
    QElapsedTimer sinceTick_;
    QElapsedTimer pace_;
    qint64 nextFrameNs_ = 0;
    qint64 frameCostNs_ = 0;
    bool tickKept_ = false; // a tick drawn since the wave last started
    bool inBetweenShown_ = false;
    float tickTemps_ = 0;         // Temps of that tick
    std::vector<DrawOp> overlay_; // what handlers drew over it since
    std::size_t drawnEnd_ = 0;    // the picture's calls after the last tick or frame
    std::uint64_t clearsAtDraw_ = 0;
    // What the last tick read (see RunClient::waveInputs).
    std::vector<double> waveInputs_;
};

} // namespace sinuet
