#include "frmOnes4.h"

#include "InfoTexts.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "kit/Controls.h"
#include "kit/MenuItem.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "kit/Translation.h"
#include "kit/WrittenBack.h"
#include "render/PictureWidget.h"
#include "shell/Artwork.h"
#include "shell/ClassroomTools.h"
#include "shell/WindowRegistry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>

#include <cmath>

namespace sinuet {
namespace {

constexpr int clientWidth = 8385;
constexpr int clientHeight = 7155;
constexpr Colour backColour = 0x808080;

const Text invalidData = translatable("frmOnes4",
                                      "algunes dades numèriques no són vàlides. Només poden contenir "
                                      "xifres, un punt i un signe - .  La freqüència no pot valdre 0");
const Text shortWavelength = translatable(
    "frmOnes4", "El programa no admet longituds d'ona massa petites per a ser visualitzades a la pantalla");

// A label on the window's grey, or on a colour of its own.
QLabel *label(QWidget *parent, const QString &name, const Text &caption, Colour back = backColour)
{
    QLabel *l = kit::label(parent, name, caption, {});
    l->setAlignment(Qt::AlignCenter);
    kit::setBackColour(l, back);
    return l;
}

} // namespace

frmOnes4::frmOnes4(WindowRegistry &registry) : Form(WindowRegistry::moduleName(4), QSize(clientWidth, clientHeight))
{
    kit::setWindowTitle(this, tr("Ones i medi"));
    setWindowIcon(programIcon());
    kit::setPointSize(this, 8);

    picture_ = addPicture(1.0, backColour, true);
    picture_->canvas().setFillColor(module4::particleFill);

    RunConfig config;
    config.module = 4;
    config.fineTrace = true;
    config.probes = true;
    config.restartAlways = true;
    config.slowMotion = true;
    config.stopResetsTemps = true;
    config.startSetsInterval = true;
    config.pattern = QStringLiteral("##0.0");
    config.tooltips[1] = tr("Introducció  a les ones");
    config.tooltips[2] = tr("Ones a un món en 3D");
    config.tooltips[3] = tr("Composició d'ones");
    run_ = std::make_unique<RunControl>(*this, static_cast<RunClient &>(*this), *picture_, registry, config, Temps,
                                        &IncTemps);
    buildControls();
    buildMenus();
    declareValues();

    openMaximised();
}

frmOnes4::~frmOnes4() = default;

void frmOnes4::buildControls()
{
    QWidget *p = picture_;
    Label1 = label(p, QStringLiteral("Label1"), tr("Velocitat 1"), 0xC0E0FF);
    Label2 = label(p, QStringLiteral("Label2"), tr("Velocitat 2"), 0xC0FFFF);
    Label3 = label(p, QStringLiteral("Label3"), tr("Velocitat 3"), 0xC0FFC0);
    txtVel1 = kit::textBox(p, QStringLiteral("txtVel1"), QStringLiteral("800"), {}, true);
    txtVel2 = kit::textBox(p, QStringLiteral("txtVel2"), QStringLiteral("1600"), {}, true);
    txtVel3 = kit::textBox(p, QStringLiteral("txtVel3"), QStringLiteral("800"), {}, true);
    Label5.add(0, label(p, QString(), tr("Amplitud")));
    txtA = kit::textBox(p, QStringLiteral("txtA"), QStringLiteral("500"), {}, true);
    lbl1.add(0, label(p, QString(), tr("Freqüència")));
    txtFreq = kit::textBox(p, QStringLiteral("txtFreq"), QStringLiteral("0.5"), {}, true);
    for (int k = 0; k < 3; ++k) {
        Label4.add(k, label(p, QString(), tr("Longitud d'ona ")));
        kit::makeReadOut(txtLong.add(k, kit::textBox(p, QString(), QString(), {}, true)));
        // Each column is a medium; the labels alone do not say which.
        kit::setAccessibleName(txtLong(k), tr("Longitud d'ona %1").arg(k + 1));
    }
    lblR1 = label(p, QStringLiteral("lblR1"), tr("% reflexió"));
    txtRefl1 = kit::textBox(p, QStringLiteral("txtRefl1"), QStringLiteral("0"), {}, true);
    lblR2 = label(p, QStringLiteral("lblR2"), tr("% reflexió"));
    txtRefl2 = kit::textBox(p, QStringLiteral("txtRefl2"), QStringLiteral("0"), {}, true);
    kit::setAccessibleName(txtRefl1, tr("% reflexió del medi 1 al 2"));
    kit::setAccessibleName(txtRefl2, tr("% reflexió del medi 2 al 3"));
    lblAbs = label(p, QStringLiteral("lblAbs"), tr("Coeficient d'absorció"));
    txtAbsorció = kit::textBox(p, QStringLiteral("txtAbsorció"), QStringLiteral("0.5"), {}, true);
    for (QWidget *w : std::initializer_list<QWidget *>{lblR1, txtRefl1, lblR2, txtRefl2, lblAbs, txtAbsorció})
        w->setVisible(false);

    kit::onChange(txtA, this, [this] { txtA_Change(); });
    kit::onChange(txtFreq, this, [this] { txtFreq_Change(); });
    kit::onChange(txtVel1, this, [this] { txtVel1_Change(); });
    kit::onChange(txtVel2, this, [this] { txtVel2_Change(); });
    kit::onChange(txtVel3, this, [this] { txtVel3_Change(); });
    kit::onChange(txtRefl1, this, [this] { txtRefl1_Change(); });
    kit::onChange(txtRefl2, this, [this] { txtRefl2_Change(); });
    kit::onChange(txtAbsorció, this, [this] { txtAbsorció_Change(); });
    placeControls();
}

void frmOnes4::buildMenus()
{
    mnuVeure = addMenu(this, QStringLiteral("mnuVeure"), tr("&Veure"));
    mnuGraella = addGridItem(mnuVeure, tr("Graella"), [this] { mnuGraella_Click(); });
    mnuOpcions = addMenu(this, QStringLiteral("mnuOpcions"), tr("&Opcions"));
    mnusense = addMenuItem(
        mnuOpcions, QStringLiteral("mnusense"), tr("Sense reflexió ni absorció"), [this] { mnusense_Click(); }, true);
    mnuRT = addMenuItem(
        mnuOpcions, QStringLiteral("mnuRT"), tr("Amb reflexió i transmissió"), [this] { mnuRT_Click(); }, true);
    mnuabsorció = addMenuItem(
        mnuOpcions, QStringLiteral("mnuabsorció"), tr("Amb absorció"), [this] { mnuabsorció_Click(); }, true);
    markOption();
    run_->createInfoMenu();
    mnuRepr = run_->addInfoItem(QStringLiteral("mnuRepr"), tr("Què representa"), module4::textQueRepresenta);
    mnuUnitats = run_->addInfoItem(QStringLiteral("mnuUnitats"), tr("Les unitats"), module4::textUnitats);
    mnuLimitacions = run_->addInfoItem(QStringLiteral("mnuLimitacions"), tr("Limitacions"), module4::textLimitacions);
    mnuNoVa = run_->addInfoItem(QStringLiteral("mnuNoVa"), tr("&No em funciona..."), module4::textNoEmFunciona);
}

void frmOnes4::declareValues()
{
    values_.declare(static_cast<const module4::MediaValues &>(*this), module4::mediaValueFields);
}

void frmOnes4::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeControls();
}

void frmOnes4::placeControls()
{
    if (!txtLong(2))
        return;
    // The window's extents in the design's twips, whatever its scale.
    const double scale = contentScale();
    const double W = picture_->width() * 15.0 / scale;
    const int H = int(std::lround(picture_->height() * 15.0 / scale));
    RunControl &f = *run_;
    // The way out and the other modules at the top left, the run buttons beside
    // them, the time under the start button.
    f.placeButtonsTopLeft();
    kit::place(f.txtTemps, {2400, 555, 1000, 375}, scale);

    // Each speed over its own third, near the top; each wavelength under it at the
    // bottom.
    QLabel *speedLabels[3] = {Label1, Label2, Label3};
    TextBox *speeds[3] = {txtVel1, txtVel2, txtVel3};
    for (int k = 0; k < 3; ++k) {
        const double centre = (k + 0.5) * W / 3.0;
        kit::placeCentred(speedLabels[k], centre, 1200, 1200, 255, scale);
        kit::placeCentred(speeds[k], centre, 1500, 900, 345, scale);
        kit::placeCentred(Label4(k), centre, H - 840, 1400, 255, scale);
        kit::placeCentred(txtLong(k), centre, H - 540, 900, 345, scale);
    }
    // The percentages at the changes of medium and the coefficient in the middle,
    // at two thirds of the height.
    const int optionsTop = 2 * H / 3;
    kit::placeCentred(lblR1, W / 3.0, optionsTop, 1200, 255, scale);
    kit::placeCentred(txtRefl1, W / 3.0, optionsTop + 300, 900, 345, scale);
    kit::placeCentred(lblR2, 2.0 * W / 3.0, optionsTop, 1200, 255, scale);
    kit::placeCentred(txtRefl2, 2.0 * W / 3.0, optionsTop + 300, 900, 345, scale);
    kit::placeCentred(lblAbs, W / 2.0, optionsTop, 2000, 255, scale);
    kit::placeCentred(txtAbsorció, W / 2.0, optionsTop + 300, 900, 345, scale);
    // Amplitude and frequency at the bottom left, above the wavelengths' row.
    kit::place(Label5(0), {120, H - 1800, 1100, 255}, scale);
    kit::place(txtA, {1260, H - 1845, 900, 345}, scale);
    kit::place(lbl1(0), {120, H - 1380, 1100, 255}, scale);
    kit::place(txtFreq, {1260, H - 1425, 900, 345}, scale);
}

void frmOnes4::Form_Load()
{
    // The window opens maximised: its extents are the screen's.
    Amplada = float(maximisedWidthTwips());
    Alçada = float(maximisedHeightTwips());
    Mig = float(double(Alçada) / 2.0);
    Pi = float(4.0 * std::atan(1.0));
}

void frmOnes4::LlegeixDades()
{
    const NestingGuard guard(nesting_, maxNesting);
    if (!guard.entered())
        return;

    try {
        IncTemps = 0.1f;
        const std::int16_t VelMin = module4::minimumSpeed(val(txtFreq->text()));

        TextBox *speedBoxes[3] = {txtVel1, txtVel2, txtVel3};
        float *speeds[3] = {&Vel1, &Vel2, &Vel3};
        for (int k = 0; k < 3; ++k) {
            TextBox *box = speedBoxes[k];
            if (writtenBack_.valueOf(box) < double(VelMin)) {
                box->setText(intText(VelMin));
                MsgBox(shortWavelength);
            }
            *speeds[k] = toSingle(writtenBack_.valueOf(box));
            writtenBack_.write(box, *speeds[k]);
        }

        A = toSingle(writtenBack_.valueOf(txtA));
        writtenBack_.write(txtA, A);

        Omega = module4::angularFrequency(Pi, val(txtFreq->text()));
        txtFreq->setText(signPlaceText(module4::frequencyOf(Pi, Omega)));

        K1 = module4::waveNumber(Omega, Vel1);
        K2 = module4::waveNumber(Omega, Vel2);
        K3 = module4::waveNumber(Omega, Vel3);

        if (mode_ == module4::MediaMode::Absorption) {
            Alfa = module4::absorptionPerUnit(val(txtAbsorció->text()));
            txtAbsorció->setText(signPlaceText(toSingle(double(Alfa) * 1000.0)));
        }

        const float ks[3] = {K1, K2, K3};
        for (int k = 0; k < 3; ++k) {
            txtLong(k)->setText(signPlaceText(module4::wavelengthOf(Pi, ks[k])));
            txtLong(k)->setCursorPosition(0); // a long read-out shows its beginning
        }

        run_->Timer1->setInterval(100);
    } catch (const RuntimeError &) {
        // Nothing is undone, and the timer keeps the interval it had.
        MsgBox(invalidData);
    }
}

void frmOnes4::txtA_Change()
{
    if (writtenBack_.valueOf(txtA) > 1000) {
        txtA->setText(QStringLiteral("1000"));
        MsgBox(tr("l'amplitud màxima admesa és de 1000 unitats"));
    }
    if (run_->running() && writtenBack_.valueOf(txtA) != 0)
        LlegeixDades();
}

void frmOnes4::txtFreq_Change()
{
    if (run_->running() && val(txtFreq->text()) > 0)
        LlegeixDades();
}

void frmOnes4::speedChanged(TextBox *box)
{
    if (run_->running() && writtenBack_.valueOf(box) != 0)
        LlegeixDades();
}

void frmOnes4::txtVel1_Change()
{
    speedChanged(txtVel1);
}

void frmOnes4::txtVel2_Change()
{
    speedChanged(txtVel2);
}

void frmOnes4::txtVel3_Change()
{
    speedChanged(txtVel3);
}

void frmOnes4::percentageChanged(TextBox *box)
{
    const double v = val(box->text());
    if (v > 100 || v < 0) {
        box->setText(intText(0));
        MsgBox(tr("Els valors vàlids estan entre 0 i 100"));
    }
    if (run_->running())
        LlegeixDades();
}

void frmOnes4::txtRefl1_Change()
{
    percentageChanged(txtRefl1);
}

void frmOnes4::txtRefl2_Change()
{
    percentageChanged(txtRefl2);
}

void frmOnes4::txtAbsorció_Change()
{
    if (run_->running())
        LlegeixDades();
}

void frmOnes4::mnuGraella_Click()
{
    mnuGraella->setChecked(!mnuGraella->isChecked());
}

void frmOnes4::markOption()
{
    // The option in force carries the mark, for the eye and for a screen reader.
    mnusense->setChecked(mode_ == module4::MediaMode::Plain);
    mnuRT->setChecked(mode_ == module4::MediaMode::ReflectionTransmission);
    mnuabsorció->setChecked(mode_ == module4::MediaMode::Absorption);
}

void frmOnes4::mnusense_Click()
{
    // The percentages set to 0 run the start again while the wave goes on, still
    // in the mode shown until now: the mode changes with the boxes shown.
    txtRefl1->setText(intText(0));
    txtRefl2->setText(intText(0));
    mode_ = module4::MediaMode::Plain;
    markOption();
    for (QWidget *w : std::initializer_list<QWidget *>{txtRefl1, txtRefl2, txtAbsorció, lblR1, lblR2, lblAbs})
        w->setVisible(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, txtVel3, txtLong(2), Label4(2)})
        w->setVisible(true);
}

void frmOnes4::mnuRT_Click()
{
    mode_ = module4::MediaMode::ReflectionTransmission;
    markOption();
    txtRefl1->setVisible(true);
    txtRefl2->setVisible(true);
    txtAbsorció->setVisible(false);
    lblR1->setVisible(true);
    lblR2->setVisible(true);
    lblAbs->setVisible(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, txtVel3, txtLong(2), Label4(2)})
        w->setVisible(true);
}

void frmOnes4::mnuabsorció_Click()
{
    txtRefl1->setText(intText(0));
    txtRefl2->setText(intText(0));
    mode_ = module4::MediaMode::Absorption; // after the nested starts, as above
    markOption();
    txtRefl1->setVisible(false);
    txtRefl2->setVisible(false);
    txtAbsorció->setVisible(true);
    lblR1->setVisible(false);
    lblR2->setVisible(false);
    lblAbs->setVisible(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, txtVel3, txtLong(2), Label4(2)})
        w->setVisible(false);
    // Read strictly, in the system's notation or, failing that, with the point the
    // program itself writes into this box (so a decimal comma does not refuse the
    // box's own " .5"). Anything else keeps the coefficient in use, with the message
    // of invalid data.
    try {
        double typed = 0;
        try {
            typed = strictNumber(txtAbsorció->text());
        } catch (const RuntimeError &e) {
            if (e.kind() != RuntimeError::Kind::TypeMismatch)
                throw;
            typed = strictNumber(txtAbsorció->text(), u'.');
        }
        Alfa = module4::absorptionPerUnit(typed);
    } catch (const RuntimeError &) {
        MsgBox(invalidData);
    }
}

module4::MediaOptions frmOnes4::mediaOptions() const
{
    module4::MediaOptions o;
    o.R1 = toSingleSaturated(val(txtRefl1->text()) / 100.0);
    o.R2 = toSingleSaturated(val(txtRefl2->text()) / 100.0);
    o.mode = mode_;
    o.grid = mnuGraella->isChecked();
    return o;
}

std::vector<double> frmOnes4::waveInputs() const
{
    const module4::MediaOptions o = mediaOptions();
    return {double(Vel1), double(Vel2), double(Vel3), double(A),    double(Omega), double(K1),
            double(K2),   double(K3),   double(Alfa), double(o.R1), double(o.R2),  double(int(o.mode))};
}

std::optional<RunClient::WaveBand> frmOnes4::waveBand() const
{
    return WaveBand{double(Mig), module4::reach(*this, mediaOptions())};
}

void frmOnes4::drawTick()
{
    tickValues_.keep(*this);
    module4::drawTick(*this, mediaOptions(), picture_->canvas(), run_->classroom().fineStep(Amplada));
}

void frmOnes4::drawFrame(float time)
{
    module4::MediaValues v = tickValues_.at(time);
    module4::drawTick(v, mediaOptions(), picture_->canvas(), run_->classroom().fineStep(v.Amplada));
}

double frmOnes4::probeValue(double x, float time)
{
    return module4::probeValue(tickValues_.at(time), mediaOptions(), x);
}

Text frmOnes4::pictureSummary() const
{
    if (!txtAbsorció) // still being built
        return {};
    Text summary = tr("ona en tres medis, sense reflexió ni absorció");
    switch (mode_) {
    case module4::MediaMode::Absorption: summary = tr("ona en dos medis, amb absorció al segon"); break;
    case module4::MediaMode::ReflectionTransmission:
        summary = tr("ona en tres medis, amb reflexió i transmissió");
        break;
    case module4::MediaMode::Plain: break;
    }
    // The wavelengths, which the read-outs show but Tab does not reach (they stay
    // disabled).
    QStringList lengths;
    for (int k = 0; k < 3; ++k)
        if (txtLong(k) && txtLong(k)->isVisibleTo(this) && !txtLong(k)->text().trimmed().isEmpty())
            lengths << txtLong(k)->text().trimmed();
    if (lengths.isEmpty())
        return summary;
    return tr("%1; longituds d'ona (mm): %2").arg(summary).arg(lengths.join(QStringLiteral(", ")));
}

} // namespace sinuet
