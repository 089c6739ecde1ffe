/*
 * The Module 1 window: it lays out the picture and controls in twips and hands running, timing and
 * probes to RunControl. It derives from ChainValues, so the module1 functions read and write its
 * values in place. Form_Load sets the fixed values, and startRoutine reads the boxes into A,
 * Omega, K and FaseMax. Each tick keeps a copy of the values for its time and draws from them. The
 * menus change colours, point count, particle size and measuring, and a prompt's answer is applied
 * only when txtRespostes_Change finds it usable.
 */
#include "frmOnes1.h"

#include "InfoTexts.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "kit/Controls.h"
#include "kit/MenuItem.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "shell/Artwork.h"
#include "shell/RunControl.h"
#include "shell/WindowRegistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace sinuet {
namespace {

// The client area in twips; the constructor converts it to device-independent pixels for the
// window's size.
constexpr int clientWidth = 15675;
constexpr int clientHeight = 10860;

// Kept as Text so that txtRespostes_Change can compare them with the prompt label's kept caption
// to tell which value an answer sets.
const Text promptPoints = translatable("frmOnes1", "Escriu el nombre de punts");
const Text promptSize = translatable("frmOnes1", "Escriu la nova mida de les partícules");

// Heights of the controls, in twips.
constexpr int rowHeight = 360;
constexpr int labelHeight = 330;

// A control row at the standard height; every position here is in twips inside the control's
// parent.
kit::Twips row(int x, int y, int width)
{
    return {x, y, width, rowHeight};
}

} // namespace

// Order matters: the picture exists before RunControl and the controls placed on it, buildControls
// places RunControl's buttons, and buildMenus adds to RunControl's information menu.
frmOnes1::frmOnes1(WindowRegistry &registry) : Form(WindowRegistry::moduleName(1), QSize(clientWidth, clientHeight))
{
    kit::setWindowTitle(this, tr("Introducció a les ones ( Sinuet!) "));
    setWindowIcon(programIcon());
    // Sizable, without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowSystemMenuHint);

    const QSize dip(kit::twipsToDip(clientWidth), kit::twipsToDip(clientHeight));
    picture_ = addPicture(xFactor, colours::White, false);
    picture_->canvas().setFillColor(colours::Red);

    RunConfig config;
    config.module = 1;
    config.probes = true;
    config.probeChartApart = true; // the layout is fixed and full
    config.pattern = QStringLiteral("##0.0");
    config.commaMessage = tr("usa el punt per als decimals");
    config.tooltips[2] = tr("Ones a un mon en 3D");
    config.tooltips[3] = tr("Composició d'ones");
    config.tooltips[4] = tr("Ones i medi");
    // RunControl gets this window both as the form and as the RunClient it calls back.
    run_ = std::make_unique<RunControl>(*this, static_cast<RunClient &>(*this), *picture_, registry, config, Temps);

    buildControls();
    buildMenus();
    declareValues();

    // The right button opens the picture's menu, measuring or not: it measures
    // nothing.
    constexpr int right = 2;
    picture_->onMouseDown = [this](int b, int s, float x, float y) {
        if (b != right)
            Form_MouseDown(b, s, x, y);
    };
    picture_->onMouseMove = [this](int b, int s, float x, float y) {
        if (b != right)
            Form_MouseMove(b, s, x, y);
    };
    picture_->onMouseUp = [this](int b, int s, float x, float y) {
        if (b != right)
            Form_MouseUp(b, s, x, y);
    };
    // The menu bar's height is added so the client area keeps the size converted above.
    resize(dip.width(), dip.height() + menuBar()->sizeHint().height());
}

frmOnes1::~frmOnes1() = default;

void frmOnes1::buildControls()
{
    // The module and run buttons belong to RunControl; this window only places them.
    RunControl &f = *run_;
    // Module buttons and the way back, top left.
    kit::place(f.cmdMòdul[2], {120, 120, 1335, 420});
    kit::place(f.cmdMòdul[3], {1575, 120, 1335, 420});
    kit::place(f.cmdMòdul[4], {120, 660, 1335, 420});
    kit::place(f.cmdSortir, {1575, 660, 1335, 420});
    // Run buttons and the time, top middle.
    kit::place(f.cmdComença, {5160, 120, 1335, 420});
    kit::place(f.cmdPausa, {6615, 120, 1335, 420});
    kit::place(f.cmdPara, {8070, 120, 1335, 420});
    kit::place(f.txtTemps, row(5160, 660, 1335));

    // A read-only box that shows the measuring messages. Its text goes through setCaption, so each
    // message is shown again in a new language.
    txtDist = kit::textBox(picture_, QStringLiteral("txtDist"), QString(), row(6615, 660, 4500));
    kit::setCaption(txtDist, tr("distància"));
    kit::setAccessibleName(txtDist, tr("Distància"));
    txtDist->setReadOnly(true);
    txtDist->setVisible(false);
    // The prompt's question and answer, hidden until a Veure menu item asks for a value.
    lblPreguntes = kit::label(picture_, QStringLiteral("lblPreguntes"), {}, {5160, 1140, 3600, labelHeight});
    lblPreguntes->setAutoFillBackground(true);
    lblPreguntes->setVisible(false);
    txtRespostes = kit::textBox(picture_, QStringLiteral("txtRespostes"), QString(), row(8880, 1110, 1200), true);
    txtRespostes->setVisible(false);
    // Every change of the answer box's text runs txtRespostes_Change at once, whether the text was
    // typed or set by code.
    kit::onChange(txtRespostes, this, [this] { txtRespostes_Change(); });

    // The wave kind, top right.
    Frame5 = kit::frame(picture_, QStringLiteral("Frame5"), {}, {11520, 60, 3960, 1080});
    kit::setAccessibleName(Frame5, tr("Ones mecàniques o electromagnètiques"));
    optmecanica = kit::option(Frame5, QStringLiteral("optmecanica"), tr("Ones mecàniques"), row(240, 180, 3600));
    optem = kit::option(Frame5, QStringLiteral("optem"), tr("Ones electromagnètiques"), row(240, 600, 3600));
    optmecanica->setChecked(true);
    // wasSelected tells the handler that the clicked kind was already chosen, so waveKindChanged
    // keeps the run and the typed values.
    kit::onClick(optmecanica, this, [this](bool wasSelected) { optmecanica_Click(wasSelected); });
    kit::onClick(optem, this, [this](bool wasSelected) { optem_Click(wasSelected); });

    // The four frames along the bottom.
    constexpr int top = 8040;
    constexpr int height = 2700;
    Frame1 = kit::frame(picture_, QStringLiteral("Frame1"), tr("Tipus d'ona"), {120, top, 2520, height});
    optTransversal = kit::option(Frame1, QStringLiteral("optTransversal"), tr("Transversal"), row(240, 600, 2160));
    optLongitudinal = kit::option(Frame1, QStringLiteral("optLongitudinal"), tr("Longitudinal"), row(240, 1140, 2160));
    optTransversal->setChecked(true);

    Frame2 = kit::frame(picture_, QStringLiteral("Frame2"), tr("Paràmetres"), {2760, top, 4440, height});
    Label1 = kit::label(Frame2, QStringLiteral("Label1"), tr("Amplitud  (m)"), {240, 540, 2400, labelHeight});
    txtA = kit::textBox(Frame2, QStringLiteral("txtA"), QStringLiteral("1"), row(2760, 510, 1440), true);
    Label2 = kit::label(Frame2, QStringLiteral("Label2"), tr("freqüència(Hz)"), {240, 1200, 2400, labelHeight});
    txtF = kit::textBox(Frame2, QStringLiteral("txtF"), QStringLiteral("1"), row(2760, 1170, 1440), true);
    Label3 = kit::label(Frame2, QStringLiteral("Label3"), tr("longitud d'ona (m)"), {240, 1860, 2400, labelHeight});
    txtL = kit::textBox(Frame2, QStringLiteral("txtL"), QStringLiteral("3"), row(2760, 1830, 1440), true);
    // Only the amplitude box reacts to Return; frequency and wavelength are read at the next
    // start.
    txtA->onKeyDown = [this](int key, int shift) { return txtA_KeyDown(key, shift); };

    Frame3 = kit::frame(picture_, QStringLiteral("Frame3"), tr("Durada"), {7320, top, 3240, height});
    optTrenOnes = kit::option(Frame3, QStringLiteral("optTrenOnes"), tr("Tren d'Ones"), row(240, 600, 2880));
    optPolsos = kit::option(Frame3, QStringLiteral("optPolsos"), tr("Polsos"), row(240, 1140, 1500));
    txtNPolsos = kit::textBox(Frame3, QStringLiteral("txtNPolsos"), QStringLiteral("1"), row(1800, 1110, 1080));
    kit::setAccessibleName(txtNPolsos, tr("Nombre de polsos"));
    optTrenOnes->setChecked(true);
    // Clicking either again only re-reads its value: nothing is lost.
    kit::onClick(optTrenOnes, this, [this](bool) { optTrenOnes_Click(); });
    kit::onClick(optPolsos, this, [this](bool) { optPolsos_Click(); });

    Frame4 = kit::frame(picture_, QStringLiteral("Frame4"), tr("Comportament a l'extrem"), {10680, top, 4875, height});
    optNoReflexió = kit::option(Frame4, QStringLiteral("optNoReflexió"), tr("Sense Reflexió"), row(240, 600, 4440));
    optReflexió =
        kit::option(Frame4, QStringLiteral("optReflexió"), tr("Reflexió sense Canvi de Fase"), row(240, 1140, 4440));
    optRIF = kit::option(Frame4, QStringLiteral("optRIF"), tr("Reflexió amb Inversió de Fase"), row(240, 1680, 4440));
    optNoReflexió->setChecked(true);
}

void frmOnes1::declareValues()
{
    // Registers every ChainValues member under its given name, read from this window in place.
    values_.declare(static_cast<const module1::ChainValues &>(*this), module1::chainValueFields);
}

void frmOnes1::buildMenus()
{
    mnuVeure = addMenu(this, QStringLiteral("mnuVeure"), tr("&Veure"));
    mnu1color = addMenuItem(mnuVeure, QStringLiteral("mnu1color"), tr("&1 color"), [this] { mnu1color_Click(); }, true);
    mnu2colors =
        addMenuItem(mnuVeure, QStringLiteral("mnu2colors"), tr("&2 colors"), [this] { mnu2colors_Click(); }, true);
    mnuMesurar =
        addMenuItem(mnuVeure, QStringLiteral("mnuMesurar"), tr("&Mesurar"), [this] { mnuMesurar_Click(); }, true);
    mnuGraella = addGridItem(mnuVeure, tr("&Graella"), [this] { mnuGraella_Click(); });
    mnuNPunts =
        addMenuItem(mnuVeure, QStringLiteral("mnuNPunts"), tr("&Nombre de Punts"), [this] { mnuNPunts_Click(); });
    mnuMida =
        addMenuItem(mnuVeure, QStringLiteral("mnuMida"), tr("Mida de les &Partícules"), [this] { mnuMida_Click(); });

    // The information menu must exist before its items are added.
    run_->createInfoMenu();
    mnuQR = run_->addInfoItem(QStringLiteral("mnuQR"), tr("Què representa"), module1::textQueRepresenta);
    mnuUnitats = run_->addInfoItem(QStringLiteral("mnuUnitats"), tr("Unitats"), module1::textUnitats);
    mnuNoVa = run_->addInfoItem(QStringLiteral("mnuNoVa"), tr("No em funciona..."), module1::textNoEmFunciona);
    mnuLimitacions = run_->addInfoItem(QStringLiteral("mnuLimitacions"), tr("Limitacions"), module1::textLimitacions);
}

// Sets the values that do not depend on the boxes: the sizes from the outer size in twips, the
// rest line, one colour, 160 points of size 60, and π as a float.
void frmOnes1::Form_Load()
{
    UnitatTemps = QStringLiteral("s");
    Amplada = toInt16(outerWidthTwips());
    Alçada = toInt16(outerHeightTwips());
    // Half the height, rounded down to whole thousands: a height of 10860 gives floor(5.43)·1000 =
    // 5000.
    Eix = toInt16(std::floor(double(float(Alçada)) / 2000.0) * 1000.0);
    NColors = 1;
    EsEM = toBool16(false);
    NPunts = 160;
    Mida = 60;
    Pi = float(4.0 * std::atan(1.0));
    // The colour marks must match NColors from the start.
    markColours();
}

// Metres become drawing units (×1000), the sign is dropped, and the result is held at 3000. For
// example, "-0.2" gives 200, while "5" gives 3000 and the box is rewritten to 3.
void frmOnes1::readAmplitude()
{
    const double a = val(txtA->text()) * 1000.0;
    float stored = toSingleSaturated(a);
    if (stored < 0)
        stored = -stored;
    if (stored > 3000) {
        stored = 3000;
        txtA->setText(QStringLiteral("3"));
    }
    A = stored;
}

// FaseMax is 2π per pulse, so 2 pulses give about 12.57. Any RuntimeError from reading or
// converting shows the message, leaves FaseMax as it was, and returns false.
bool frmOnes1::readPulses()
{
    try {
        const double pulses = strictNumber(txtNPolsos->text());
        FaseMax = toSingle(2.0 * pulses * double(Pi));
        return true;
    } catch (const RuntimeError &) {
        MsgBox(tr("El nombre de polsos ha de ser un nombre, escrit amb el separador decimal del sistema, "
                  "i no gaire gran: es manté el valor anterior"));
        return false;
    }
}

// EsEM follows the option at each restart, and a prompt left open is put away.
void frmOnes1::beforeRestart()
{
    EsEM = toBool16(optem->isChecked());
    txtRespostes->setVisible(false);
    lblPreguntes->setVisible(false);
}

// Reads every parameter box into the values the ticks use, each one comma-checked. A capped
// frequency writes 5 back into its box, and a wavelength below 0.5 is raised to 0.5 with a
// message.
void frmOnes1::startRoutine()
{
    run_->commaCheck(txtA->text());
    readAmplitude();

    const module1::AngularFrequency w = module1::angularFrequency(Pi, val(txtF->text()));
    Omega = w.Omega;
    run_->commaCheck(txtF->text());
    if (w.capped)
        txtF->setText(QStringLiteral("5"));

    run_->commaCheck(txtL->text());
    if (val(txtL->text()) < module1::minWavelength) {
        txtL->setText(QStringLiteral("0.5"));
        MsgBox(tr("la longitud d'ona ha de tenir un valor numèric superior a 0.5 "));
    }
    // Read again: the text may have been raised to 0.5 just above.
    K = module1::waveNumber(Pi, val(txtL->text()), EsEM != 0);

    // A failed pulse count keeps the previous FaseMax; a train uses trainPhaseLength.
    if (optPolsos->isChecked())
        readPulses();
    else
        FaseMax = module1::trainPhaseLength;
}

// A new kind stops the timer and loads example values. Electromagnetic forces a transverse wave,
// disables the longitudinal option, and replaces a wavelength under 50 with 200 cm at 0.15 GHz.
// Mechanical resets to 3 m and 1 Hz.
void frmOnes1::waveKindChanged(bool reselected)
{
    // A click on the kind already shown keeps the wave running and what the
    // student typed; only the captions and units are set again.
    if (!reselected)
        run_->Timer1->setInterval(0);
    EsEM = toBool16(optem->isChecked());
    if (EsEM) {
        optTransversal->setChecked(true);
        optLongitudinal->setEnabled(false);
        kit::setCaption(Label1, tr("amplitut (N/C)"));
        kit::setCaption(Label2, tr("freqüència (GHz)"));
        kit::setCaption(Label3, tr("longitut d'ona(cm)"));
        UnitatTemps = QStringLiteral(" ns");
        if (reselected)
            return;
        try {
            // strictNumber throws on an unusable wavelength; the message reports that nothing
            // changed, and the timer stays stopped.
            if (strictNumber(txtL->text()) < 50) {
                txtL->setText(QStringLiteral("200"));
                txtF->setText(QStringLiteral("0.15"));
            }
        } catch (const RuntimeError &) {
            MsgBox(tr("La longitud d'ona ha de ser un nombre, escrit amb el separador decimal del "
                      "sistema: no s'ha canviat cap valor"));
        }
    } else {
        optLongitudinal->setEnabled(true);
        kit::setCaption(Label1, tr("amplitut (m)"));
        kit::setCaption(Label2, tr("freqüència (Hz)"));
        kit::setCaption(Label3, tr("longitut d'ona(m)"));
        UnitatTemps = QStringLiteral(" s");
        if (reselected)
            return;
        txtL->setText(QStringLiteral("3"));
        txtF->setText(QStringLiteral("1"));
    }
}

void frmOnes1::optem_Click(bool reselected)
{
    waveKindChanged(reselected);
}

void frmOnes1::optmecanica_Click(bool reselected)
{
    waveKindChanged(reselected);
}

void frmOnes1::optPolsos_Click()
{
    // Reading on the click shows a bad count's message at once, not only at the next start.
    readPulses();
}

void frmOnes1::optTrenOnes_Click()
{
    FaseMax = module1::trainPhaseLength;
}

// Return (13) reads the amplitude at once and reports the key as used; any other key goes on to
// the box.
bool frmOnes1::txtA_KeyDown(int keyCode, int)
{
    if (keyCode != 13)
        return false;
    readAmplitude();
    return true;
}

void frmOnes1::mnu1color_Click()
{
    NColors = 1;
    markColours();
}

void frmOnes1::mnu2colors_Click()
{
    NColors = 2;
    markColours();
}

void frmOnes1::markColours()
{
    // The choice in force carries the mark, for the eye and for a screen reader.
    mnu1color->setChecked(NColors == 1);
    mnu2colors->setChecked(NColors == 2);
}

// Toggles measuring. Turning it off hides the distance box; turning it on shows the box with the
// first instruction. The item's mark is set here to match Mesurant.
void frmOnes1::mnuMesurar_Click()
{
    if (mnuMesurar->isChecked()) {
        txtDist->setVisible(false);
        Mesurant = toBool16(false);
        mnuMesurar->setChecked(false);
    } else {
        Mesurant = toBool16(true);
        txtDist->setVisible(true);
        kit::setCaption(txtDist, tr("Clica el primer punt"));
        mnuMesurar->setChecked(true);
    }
}

// Only the mark changes; chainOptions reads it at every tick, so the grid appears or goes at the
// next one.
void frmOnes1::mnuGraella_Click()
{
    mnuGraella->setChecked(!mnuGraella->isChecked());
}

// The box starts with the current value, focused and fully selected so that typing replaces it;
// its change handler applies what is typed.
void frmOnes1::showPrompt(const Text &caption, std::int16_t value)
{
    kit::setCaption(lblPreguntes, caption);
    kit::fitCaption(lblPreguntes);
    // The box is named by the question it answers.
    kit::setAccessibleName(txtRespostes, caption);
    txtRespostes->setText(intText(value));
    lblPreguntes->setVisible(true);
    txtRespostes->setVisible(true);
    txtRespostes->setFocus();
    txtRespostes->selectAll();
}

void frmOnes1::mnuNPunts_Click()
{
    showPrompt(promptPoints, NPunts);
}

void frmOnes1::mnuMida_Click()
{
    showPrompt(promptSize, Mida);
}

// NPunts and Mida, which no box shows, are stored as integers under their own names.
void frmOnes1::keepInLesson(Lesson &lesson) const
{
    lesson.controls.insert(QStringLiteral("NPunts"), int(NPunts));
    lesson.controls.insert(QStringLiteral("Mida"), int(Mida));
}

// A value that is missing, not a number, or already in force is skipped. Otherwise the prompt
// opens so the label names the value. The 17-digit text then runs txtRespostes_Change
// synchronously with the same checks as typing, and the prompt is hidden again.
void frmOnes1::takeFromLesson(const Lesson &lesson)
{
    // As the user sets them: the menu's prompt, answered, then put away.
    const auto answer = [&](const QString &key, std::int16_t now, void (frmOnes1::*ask)()) {
        const QJsonValue v = lesson.controls.value(key);
        if (!v.isDouble() || v.toDouble() == double(now))
            return;
        (this->*ask)();
        txtRespostes->setText(QString::number(v.toDouble(), 'g', 17));
        txtRespostes->setVisible(false);
        lblPreguntes->setVisible(false);
    };
    answer(QStringLiteral("NPunts"), NPunts, &frmOnes1::mnuNPunts_Click);
    answer(QStringLiteral("Mida"), Mida, &frmOnes1::mnuMida_Click);
}

void frmOnes1::txtRespostes_Change()
{
    // While the user types, the box holds texts that are not (yet) usable numbers:
    // the value changes only when the text reads as one the drawing can use.
    std::int16_t value = 0;
    try {
        // Text that does not read strictly as a number, or does not fit 16 bits, changes nothing.
        value = toInt16(strictNumber(txtRespostes->text()));
    } catch (const RuntimeError &) {
        return;
    }
    // The prompt label's kept caption decides which value the answer sets; Mida must lie between 1
    // and maxMida.
    if (kit::captionOf(lblPreguntes) == promptSize && value >= 1 && value <= maxMida)
        Mida = value;
    // A count is kept only when the step Amplada/value is at least 1. With Amplada 1000, 5000
    // points give a step of 0.2, which becomes 0 and is refused; a step that cannot be made is
    // refused silently.
    if (kit::captionOf(lblPreguntes) == promptPoints && value >= 1) {
        try {
            if (module1::chainStep(Amplada, value) >= 1)
                NPunts = value;
        } catch (const RuntimeError &) {
        }
    }
}

// Starts a measure only while measuring: the first point is kept and dragging begins.
void frmOnes1::Form_MouseDown(int, int, float x, float y)
{
    if (!Mesurant)
        return;
    Arrossegant = toBool16(true);
    X1 = x;
    Y1 = y;
    kit::setCaption(txtDist, tr("Deixa anar el botó en arribar al segon punt"));
}

void frmOnes1::Form_MouseMove(int, int, float x, float y)
{
    if (!Mesurant || !Arrossegant)
        return;
    // Draws straight onto the canvas from the first point; the next tick's Cls wipes it.
    picture_->canvas().Line(X1, Y1, x, y);
}

void frmOnes1::Form_MouseUp(int, int, float x, float y)
{
    if (!Mesurant)
        return;
    Arrossegant = toBool16(false);
    X2 = x;
    Y2 = y;
    // From (1000, 5000) to (4000, 9000): dx is 3000 and dy is 4000, so the distance is 5000 units,
    // shown as 5 m.
    const double dx = float(double(X2) - double(X1));
    const double dy = float(double(Y2) - double(Y1));
    const float d = float(std::sqrt(dx * dx + dy * dy) / 1000.0);
    kit::setCaption(txtDist, tr("Distància=%1 m").arg(formatNumber(d, u"0.##")));
    picture_->canvas().Line(X1, Y1, X2, Y2);
}

// From the keyboard, a measure along the chain's rest line, as the mouse's
// press and release make one.
QString frmOnes1::measurePoint(double x)
{
    // The first call presses at x on the rest line and returns the instruction; the second
    // releases there and returns the distance box's text.
    if (!Arrossegant) {
        Form_MouseDown(1, 0, float(x), float(Eix));
        return tr("Primer punt a %1: mou el cursor i prem Retorn al segon").arg(probePlace(x, u'.')).shown();
    }
    Form_MouseUp(1, 0, float(x), float(Eix));
    return txtDist->text();
}

// Returns true only when a drag was under way; measuring stays on and the first-point instruction
// comes back.
bool frmOnes1::cancelMeasure()
{
    if (!Mesurant || !Arrossegant)
        return false;
    Arrossegant = toBool16(false);
    kit::setCaption(txtDist, tr("Clica el primer punt"));
    return true;
}

// Draws the rubber line to x on the rest line, as a mouse move would.
void frmOnes1::measureTo(double x)
{
    Form_MouseMove(1, 0, float(x), float(Eix));
}

// Read from the controls at each call, so every tick and every probe follows the options now set.
module1::ChainOptions frmOnes1::chainOptions() const
{
    module1::ChainOptions o;
    o.longitudinal = optLongitudinal->isChecked();
    o.transverse = optTransversal->isChecked();
    o.reflection = optReflexió->isChecked();
    o.inversion = optRIF->isChecked();
    o.grid = mnuGraella->isChecked();
    return o;
}

// Ten values in a fixed order; the options become 0 or 1, and EsEM passes as stored.
std::vector<double> frmOnes1::waveInputs() const
{
    const module1::ChainOptions o = chainOptions();
    return {double(A),
            double(Omega),
            double(K),
            double(FaseMax),
            double(EsEM),
            double(NPunts),
            double(o.longitudinal),
            double(o.transverse),
            double(o.reflection),
            double(o.inversion)};
}

// A reflection can add the returning wave to the one going out: twice the
// amplitude; the particles' size beyond it.
std::optional<RunClient::WaveBand> frmOnes1::waveBand() const
{
    // A = 1000 with reflection and Mida 60 gives 2000 + 60 = 2060, paired with Eix.
    const double swing = std::abs(double(A)) * (chainOptions().reflection ? 2 : 1);
    return WaveBand{double(Eix), swing + std::abs(double(Mida))};
}

void frmOnes1::drawTick()
{
    // The values are kept for this moment before drawing, so drawFrame and probeValue can later
    // show and read exactly what this tick drew.
    tickValues_.keep(*this);
    module1::drawTick(*this, chainOptions(), picture_->canvas());
}

void frmOnes1::drawFrame(float time)
{
    // Draws from a copy, so the live values, XAnt and YAnt included, stay as the running wave has
    // them.
    module1::ChainValues v = tickValues_.at(time);
    module1::drawTick(v, chainOptions(), picture_->canvas());
}

// The field in electromagnetic mode; a displacement along the chain for a
// longitudinal wave, across it for a transverse one.
QString frmOnes1::probeSymbol() const
{
    if (EsEM)
        return QStringLiteral("E");
    return optLongitudinal->isChecked() ? QStringLiteral("Δx") : QStringLiteral("y");
}

double frmOnes1::probeValue(double x, float time)
{
    // Read from the values kept for that time, so the probe matches the frame drawn then.
    return module1::probeValue(tickValues_.at(time), chainOptions(), x);
}

Text frmOnes1::pictureSummary() const
{
    if (!optRIF) // still being built
        return {};
    // A transverse mechanical train with no reflection and 160 points reads "ona transversal, 160
    // punts, tren d'ones, sense reflexió".
    const Text kind = optem->isChecked() ? tr("ona electromagnètica")
        : optLongitudinal->isChecked()   ? tr("ona longitudinal")
                                         : tr("ona transversal");
    const Text duration = optPolsos->isChecked() ? tr("polsos") : tr("tren d'ones");
    const Text end = optRIF->isChecked() ? tr("reflexió amb inversió de fase")
        : optReflexió->isChecked()       ? tr("reflexió sense canvi de fase")
                                         : tr("sense reflexió");
    return tr("%1, %2 punts, %3, %4").arg(kind).arg(NPunts).arg(duration).arg(end);
}

} // namespace sinuet
