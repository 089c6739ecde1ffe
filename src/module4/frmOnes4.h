#pragma once

#include "MediaModel.h"
#include "kit/ControlArray.h"
#include "kit/Form.h"
#include "kit/WrittenBack.h"
#include "shell/RunControl.h"

#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace sinuet {

class PictureWidget;
class TextBox;
class WindowRegistry;

// Module 4, waves and media: one wave crossing three media side by side, keeping
// its frequency and changing its wavelength, with reflections at the changes of
// medium or absorption in the second. Its window-level values are those of
// module4::MediaValues.
class frmOnes4 final : public Form, public module4::MediaValues, private RunClient {
    SINUET_TEXTS(frmOnes4)

public:
    explicit frmOnes4(WindowRegistry &registry);
    ~frmOnes4() override;

    void Form_Load() override;
    void LlegeixDades();
    void txtA_Change();
    void txtFreq_Change();
    void txtVel1_Change();
    void txtVel2_Change();
    void txtVel3_Change();
    void txtRefl1_Change();
    void txtRefl2_Change();
    void txtAbsorció_Change();
    void mnuGraella_Click();
    void mnusense_Click();
    void mnuRT_Click();
    void mnuabsorció_Click();

    RunControl &run() { return *run_; }
    module4::MediaMode mode() const { return mode_; }
    // What a tick reads from the controls, all in one place.
    module4::MediaOptions mediaOptions() const;
    PictureWidget &picture() { return *picture_; }

    // Nested runs of LlegeixDades through the change handlers end by themselves
    // after a step or two; this bound is a safety net, so no input can recurse
    // without end.
    static constexpr int maxNesting = 32;

    // Controls.
    QLabel *Label1 = nullptr;
    TextBox *txtVel1 = nullptr;
    QLabel *Label2 = nullptr;
    TextBox *txtVel2 = nullptr;
    QLabel *Label3 = nullptr;
    TextBox *txtVel3 = nullptr;
    ControlArray<QLabel> Label5{QStringLiteral("Label5")};
    TextBox *txtA = nullptr;
    ControlArray<QLabel> lbl1{QStringLiteral("lbl1")};
    TextBox *txtFreq = nullptr;
    ControlArray<QLabel> Label4{QStringLiteral("Label4")};
    ControlArray<TextBox> txtLong{QStringLiteral("txtLong")};
    QLabel *lblR1 = nullptr;
    TextBox *txtRefl1 = nullptr;
    QLabel *lblR2 = nullptr;
    TextBox *txtRefl2 = nullptr;
    QLabel *lblAbs = nullptr;
    TextBox *txtAbsorció = nullptr;
    QMenu *mnuVeure = nullptr;
    QAction *mnuGraella = nullptr;
    QMenu *mnuOpcions = nullptr;
    QAction *mnusense = nullptr;
    QAction *mnuRT = nullptr;
    QAction *mnuabsorció = nullptr;
    QAction *mnuRepr = nullptr;
    QAction *mnuUnitats = nullptr;
    QAction *mnuLimitacions = nullptr;
    QAction *mnuNoVa = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The frame's part. The start routine starts the timer itself, and only when
    // it reads everything without an error.
    void beforeRestart() override {}
    void startRoutine() override { LlegeixDades(); }
    void prepareTick() override {}
    void drawTick() override;
    void drawFrame(float time) override;
    double probeValue(double x, float time) override;
    QString probeSymbol() const override { return QStringLiteral("y"); }
    QString probeUnit() const override { return QStringLiteral("mm"); }
    QString suffix() const override { return QStringLiteral(" s"); }
    bool usesMouse() const override { return false; }
    Text pictureSummary() const override;
    // Between the speeds and the wave, clear of the wavelengths at the foot.
    QPointF notePlace() const override { return {1, 0.25}; }
    std::vector<double> waveInputs() const override;
    std::optional<WaveBand> waveBand() const override;

    void buildControls();
    void buildMenus();
    void declareValues();
    // Keeps each speed over its own third and the rows where they belong, whatever
    // the size of the window.
    void placeControls();
    void speedChanged(TextBox *box);
    void percentageChanged(TextBox *box);

    std::unique_ptr<RunControl> run_;
    PictureWidget *picture_ = nullptr;
    TickValues<module4::MediaValues> tickValues_;
    module4::MediaMode mode_ = module4::MediaMode::Plain;
    void markOption();
    WrittenBack writtenBack_;
    int nesting_ = 0;
};

} // namespace sinuet
