#pragma once

#include <QString>

#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace sinuet {

class Form;
class Timer;
class WindowRegistry;

// What differs between the module windows' frames.
struct FrameConfig {
    int module = 1;                 // this window's module number
    bool restartAlways = false;     // Temps = 0 on every start, not only from "Comença"
    bool slowMotion = false;        // has cmdLenta; the step is IncTemps
    bool stopResetsTemps = false;   // cmdPara also sets Temps = 0
    bool startSetsInterval = false; // the start routine starts the timer itself
    QString pattern = QStringLiteral("##0.0");
    std::array<QString, 5> tooltips; // module buttons' tooltips, by module number
};

// The run buttons, timer, time read-out, module switching and information menu that
// every module window shares. The window supplies its start routine and its tick,
// and owns the time values the frame advances.
class ModuleFrame {
public:
    enum class RunState { Stopped, RunningStarted, Paused, RunningContinued };

    ModuleFrame(Form &window, QWidget &surface, WindowRegistry &registry, FrameConfig config,
                float &Temps, float *IncTemps = nullptr);

    static const QString captionStart;    // "Comença"
    static const QString captionContinue; // "Continua"

    QPushButton *cmdComença = nullptr;
    QPushButton *cmdPausa = nullptr;
    QPushButton *cmdPara = nullptr;
    QPushButton *cmdLenta = nullptr;
    QPushButton *cmdSortir = nullptr;
    std::array<QPushButton *, 5> cmdMòdul{}; // by module number; null for this one
    QLineEdit *txtTemps = nullptr;
    Timer *Timer1 = nullptr;
    QMenu *mnuInf = nullptr;

    // Runs before the restart decision (Module 1 reads its wave kind there).
    std::function<void()> beforeRestart;
    std::function<void()> startRoutine;
    // Work of a tick that draws nothing, before the time advances.
    std::function<void()> prepareTick;
    // Clears and draws the picture for the new time.
    std::function<void()> drawTick;
    // Text after the time in the read-out.
    std::function<QString()> suffix;

    void cmdComença_Click();
    void cmdPausa_Click();
    void cmdPara_Click();
    void cmdLenta_Click();
    void Timer1_Timer();
    void cmdMòdul_Click(int module);
    void cmdSortir_Click();

    // Creates the "&Informació" menu in the window's menu bar.
    QMenu *createInfoMenu();
    // An item of that menu whose click shows the text in a message box.
    QAction *addInfoItem(const QString &name, const QString &caption, std::function<QString()> text);

    RunState runState() const;
    const FrameConfig &config() const { return config_; }

private:
    Form &window_;
    WindowRegistry &registry_;
    FrameConfig config_;
    float &Temps_;
    float *IncTemps_;
};

} // namespace sinuet
