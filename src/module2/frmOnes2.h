#pragma once

#include "StringModel.h"
#include "kit/ControlArray.h"
#include "kit/Form.h"
#include "shell/RunControl.h"

#include <QPointer>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace sinuet {

class ListBox;
class PictureWidget;
class TextBox;
class ToolWindow;
class WindowRegistry;

// Module 2, waves in a three-dimensional world: a string seen in perspective
// carrying a longitudinal and two transverse components, through up to two
// polarisers. Its window-level values are those of module2::StringValues.
class frmOnes2 final : public Form, public module2::StringValues, private RunClient {
    SINUET_TEXTS(frmOnes2)

public:
    explicit frmOnes2(WindowRegistry &registry);
    ~frmOnes2() override;

    // The seven wave kinds of lstOpcions.
    static constexpr int kinds = 7;

    void Form_Load() override;
    void lstOpcions_MouseDown(int button, int shift, float x, float y);
    void AplicaOpcio();
    void txtA_Change(int index);
    void txtW_Change(int index);
    void txtL_Change(int index);
    void txtfi_Change(int index);
    void txtInclinació_Change(int index);

    RunControl &run() { return *run_; }
    PictureWidget &picture() { return *picture_; }
    // The polariser stations as their controls stand now.
    module2::Stations stations() const;

    // Controls.
    ListBox *lstOpcions = nullptr;
    ControlArray<QGroupBox> frmComponent{QStringLiteral("frmComponent")};
    ControlArray<QLabel> Label1{QStringLiteral("Label1")};
    ControlArray<QLabel> Label2{QStringLiteral("Label2")};
    ControlArray<QLabel> Label3{QStringLiteral("Label3")};
    ControlArray<QLabel> Label4{QStringLiteral("Label4")};
    ControlArray<TextBox> txtA{QStringLiteral("txtA")};
    ControlArray<TextBox> txtW{QStringLiteral("txtW")};
    ControlArray<TextBox> txtL{QStringLiteral("txtL")};
    ControlArray<TextBox> txtFi{QStringLiteral("txtFi")};
    ControlArray<QGroupBox> optPolaritzador{QStringLiteral("optPolaritzador")};
    ControlArray<QRadioButton> optNo{QStringLiteral("optNo")};
    ControlArray<QRadioButton> optVertical{QStringLiteral("optVertical")};
    ControlArray<QRadioButton> optHoritzontal{QStringLiteral("optHoritzontal")};
    ControlArray<QRadioButton> optInclinat{QStringLiteral("optInclinat")};
    ControlArray<TextBox> txtInclinació{QStringLiteral("txtInclinació")};
    QAction *mnuQR = nullptr;
    QAction *mnuNoVa = nullptr;
    QAction *mnuUnitats = nullptr;
    // The picture's menu: a station seen from the front, and those views closed.
    QAction *actPosaSonda = nullptr;
    QAction *actTreuSondes = nullptr;

    // Shows station 0 or 1 from the front, before and after its polariser, over
    // the last second, following the wave from then on.
    void showFrontView(int station);
    QString putAt(double x) override;
    void closeFrontViews();
    // The station whose polariser's centre is nearest to the picture's x, y.
    int nearestStation(double x, double y) const;

private:
    // The frame's part.
    void beforeRestart() override {}
    void startRoutine() override { AplicaOpcio(); }
    void prepareTick() override;
    void drawTick() override;
    // What a station's front view shows, in words, for screen readers.
    Text frontViewDescription(int station) const;
    void drawFrame(float time) override;
    double probeValue(double x, float time) override;
    QString probeSymbol() const override { return {}; }
    QString probeUnit() const override { return {}; }
    QString suffix() const override { return {}; }
    bool usesMouse() const override { return false; }
    Text pictureSummary() const override;
    // Clear of the string, which goes down to the right.
    QPointF notePlace() const override { return {0, 1}; }
    void keepInLesson(Lesson &lesson) const override;
    void takeFromLesson(const Lesson &lesson) override;
    std::vector<double> waveInputs() const override;
    int appliedKind_ = -1; // the kind of the list last applied; -1 before any

    void buildControls();
    void buildFrontViews();
    void drawFrontView(int station, const module2::StringValues &v);
    void drawFrontViews(const module2::StringValues &v);
    void declareValues();
    // A range check of a change handler: while the animation runs, a value that
    // breaks the rule is reported and replaced.
    void rangeCheck(TextBox *box, bool breaksRule, const Text &message, const QString &replacement);

    std::unique_ptr<RunControl> run_;
    PictureWidget *picture_ = nullptr;
    TickValues<module2::StringValues> tickValues_;
    std::array<QPointer<ToolWindow>, 2> frontWindows_;
    std::array<PictureWidget *, 2> frontPictures_{};
};

} // namespace sinuet
