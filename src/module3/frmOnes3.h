#pragma once

#include "CompositionModel.h"
#include "kit/ControlArray.h"
#include "kit/Form.h"
#include "shell/RunControl.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace sinuet {

class ColourButton;
class HScrollBar;
class PictureWidget;
class TextBox;
class WindowRegistry;

// Module 3, composition of waves: up to six transverse waves along one line and
// their sum. Its window-level values are those of module3::CompositionValues.
class frmOnes3 final : public Form, public module3::CompositionValues, private RunClient {
    SINUET_TEXTS(frmOnes3)

public:
    explicit frmOnes3(WindowRegistry &registry);
    ~frmOnes3() override;

    void Form_Load() override;
    void LlegeixDades();
    void HSncomponents_Change();
    void txtNComponents_Change();
    void txtA_Change(int index);
    void txtF_Change(int index);
    void txtfi_Change(int index);
    void txtV_Change();
    void cmdMostraSuma_Click();
    void cmdOcultaComponents_Click();
    void mnuGraella_Click();
    void mnuconstructiva_Click();
    void mnudestructiva_Click();
    void mnuquasidestr_Click();
    void mnubatements_Click();
    void mnuexemple1_Click();
    void mnuexemple2_Click();
    void mnuestacionàries_Click();

    RunControl &run() { return *run_; }
    PictureWidget &picture() { return *picture_; }

    // Controls.
    ColourButton *cmdMostraSuma = nullptr;
    ColourButton *cmdOcultaComponents = nullptr;
    QLabel *Label1 = nullptr;
    HScrollBar *HSncomponents = nullptr;
    TextBox *txtNComponents = nullptr;
    QLabel *Label2 = nullptr;
    TextBox *txtV = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    ControlArray<QLabel> lblComponent{QStringLiteral("lblComponent")};
    ControlArray<TextBox> txtA{QStringLiteral("txtA")};
    ControlArray<TextBox> txtF{QStringLiteral("txtF")};
    ControlArray<TextBox> txtfi{QStringLiteral("txtfi")};
    QMenu *mnuVeure = nullptr;
    QAction *mnuGraella = nullptr;
    QMenu *mnuexemples = nullptr;
    QAction *mnuconstructiva = nullptr;
    QAction *mnudestructiva = nullptr;
    QAction *mnuquasidestr = nullptr;
    QAction *mnubatements = nullptr;
    QAction *mnuexemple1 = nullptr;
    QAction *mnuexemple2 = nullptr;
    QAction *mnuestacionàries = nullptr;
    QAction *mnuQR = nullptr;
    QAction *mnuNoVa = nullptr;
    QAction *mnuLimitacions = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The frame's part. The start routine starts the timer itself.
    void beforeRestart() override {}
    void startRoutine() override { LlegeixDades(); }
    void prepareTick() override;
    void drawTick() override;
    void drawFrame(float time) override;
    double probeValue(double x, float time) override;
    QString probeSymbol() const override { return QStringLiteral("y"); }
    QString probeUnit() const override { return QStringLiteral("mm"); }
    QString suffix() const override { return {}; }
    bool usesMouse() const override { return false; }
    Text pictureSummary() const override;
    void keepInLesson(Lesson &lesson) const override;
    void takeFromLesson(const Lesson &lesson) override;
    std::vector<double> waveInputs() const override;
    std::optional<WaveBand> waveBand() const override;

    void buildControls();
    void buildMenus();
    void declareValues();
    // Keeps the component rows at the lower left of the window, whatever its size.
    void placeRows();

    struct Preset;
    void applyPreset(const Preset &preset);

    std::unique_ptr<RunControl> run_;
    PictureWidget *picture_ = nullptr;
    TickValues<module3::CompositionValues> tickValues_;
    QWidget *rows_ = nullptr;
};

} // namespace sinuet
