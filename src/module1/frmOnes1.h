#pragma once

#include "ChainModel.h"
#include "kit/Form.h"
#include "shell/RunControl.h"

#include <QString>

#include <cstdint>
#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;

namespace sinuet {

class PictureWidget;
class TextBox;
class WindowRegistry;

// Module 1, introduction to waves: a chain of particles carrying a mechanical wave,
// or the field vectors of an electromagnetic one, from the left end to the right.
// Its window-level values are those of module1::ChainValues.
class frmOnes1 final : public Form, public module1::ChainValues, private RunClient {
    SINUET_TEXTS(frmOnes1)

public:
    explicit frmOnes1(WindowRegistry &registry);
    ~frmOnes1() override;

    // Twips per logical x unit of this window's picture.
    static constexpr double xFactor = 0.8781645;

    void Form_Load() override;
    // `reselected`: the option clicked was already the selected one.
    void optem_Click(bool reselected = false);
    void optmecanica_Click(bool reselected = false);
    void optPolsos_Click();
    void optTrenOnes_Click();
    // Returns true when the key was used.
    bool txtA_KeyDown(int keyCode, int shift);
    void mnu1color_Click();
    void mnu2colors_Click();
    void mnuMesurar_Click();
    void mnuGraella_Click();
    void mnuNPunts_Click();
    void mnuMida_Click();
    void txtRespostes_Change();
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    void Form_MouseUp(int button, int shift, float x, float y);

    RunControl &run() { return *run_; }
    PictureWidget &picture() { return *picture_; }
    // The options a tick reads, as the controls stand now.
    module1::ChainOptions chainOptions() const;

    // Largest particle radius the prompt accepts, in drawing units (one metre):
    // bigger particles would hide the wave and make a tick needlessly slow.
    static constexpr int maxMida = 1000;

    // Controls.
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QGroupBox *Frame4 = nullptr;
    QGroupBox *Frame5 = nullptr;
    QRadioButton *optmecanica = nullptr;
    QRadioButton *optem = nullptr;
    QRadioButton *optTransversal = nullptr;
    QRadioButton *optLongitudinal = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    TextBox *txtA = nullptr;
    TextBox *txtF = nullptr;
    TextBox *txtL = nullptr;
    QRadioButton *optTrenOnes = nullptr;
    QRadioButton *optPolsos = nullptr;
    TextBox *txtNPolsos = nullptr;
    QRadioButton *optNoReflexió = nullptr;
    QRadioButton *optReflexió = nullptr;
    QRadioButton *optRIF = nullptr;
    TextBox *txtDist = nullptr;
    QLabel *lblPreguntes = nullptr;
    TextBox *txtRespostes = nullptr;
    QMenu *mnuVeure = nullptr;
    QAction *mnu1color = nullptr;
    QAction *mnu2colors = nullptr;
    QAction *mnuMesurar = nullptr;
    QAction *mnuGraella = nullptr;
    QAction *mnuNPunts = nullptr;
    QAction *mnuMida = nullptr;
    QAction *mnuQR = nullptr;
    QAction *mnuUnitats = nullptr;
    QAction *mnuNoVa = nullptr;
    QAction *mnuLimitacions = nullptr;

private:
    // The frame's part.
    void beforeRestart() override;
    void startRoutine() override;
    void prepareTick() override {}
    void drawTick() override;
    void drawFrame(float time) override;
    double probeValue(double x, float time) override;
    QString probeSymbol() const override;
    QString probeUnit() const override { return EsEM ? QStringLiteral("N/C") : QStringLiteral("m"); }
    // A drawing unit is a millimetre: the chain is measured in metres, or in
    // centimetres for an electromagnetic wave, as its wavelength is.
    QString probePlace(double x, QChar decimal) const override
    {
        QString place = EsEM ? QStringLiteral("x = %1 cm").arg(QString::number(x / 10, 'f', 1))
                             : QStringLiteral("x = %1 m").arg(QString::number(x / 1000, 'f', 3));
        return place.replace(u'.', decimal);
    }
    QString suffix() const override { return UnitatTemps; }
    bool usesMouse() const override { return Mesurant != 0; }
    bool toggleMeasuring() override
    {
        mnuMesurar_Click();
        return true;
    }
    bool measuring() const override { return Mesurant != 0; }
    std::optional<std::pair<double, double>> waveSpan() const override
    {
        return std::pair{module1::chainOffset, module1::chainOffset + Amplada};
    }
    bool cancelMeasure() override;
    QString measurePoint(double x) override;
    void measureTo(double x) override;
    Text pictureSummary() const override;
    std::vector<double> waveInputs() const override;
    std::optional<WaveBand> waveBand() const override;
    void keepInLesson(Lesson &lesson) const override;
    void takeFromLesson(const Lesson &lesson) override;
    // Below the module buttons, clear of the options along the foot.
    QPointF notePlace() const override { return {0, 0.2}; }
    QStringList notInLesson() const override
    {
        // A tool and its prompt's box, not part of a set-up.
        return {QStringLiteral("mnuMesurar"), QStringLiteral("txtRespostes")};
    }

    void buildControls();
    void buildMenus();
    void declareValues();
    void waveKindChanged(bool reselected);
    void markColours();
    void readAmplitude();
    // 2 × pulses × Pi from txtNPolsos, read strictly; false (and a message) when
    // the text is not a usable number, leaving FaseMax as it was.
    bool readPulses();
    void showPrompt(const Text &caption, std::int16_t value);

    std::unique_ptr<RunControl> run_;
    PictureWidget *picture_ = nullptr;
    TickValues<module1::ChainValues> tickValues_;
};

} // namespace sinuet
