#include "frmOnes1.h"

#include "InfoTexts.h"
#include "platform/MenuItem.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/PictureWidget.h"
#include "platform/RuntimeError.h"
#include "platform/TextBox.h"
#include "platform/Timer.h"
#include "shell/Artwork.h"
#include "shell/ModuleFrame.h"
#include "shell/WindowRegistry.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <cfloat>
#include <cmath>

namespace sinuet {
namespace {

constexpr int clientWidth = 15675;
constexpr int clientHeight = 10860;

const QString commaMessage = QStringLiteral("usa el punt per als decimals");
const QString promptPoints = QStringLiteral("Escriu el nombre de punts");
const QString promptSize = QStringLiteral("Escriu la nova mida de les partícules");

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption, int x, int y, int w)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    placeTwips(o, x, y, w, 360);
    return o;
}

TextBox *makeText(QWidget *parent, const QString &name, const QString &text, int x, int y, int w, bool centred)
{
    auto *t = new TextBox(parent);
    t->setObjectName(name);
    t->setText(text);
    if (centred)
        t->setAlignment(Qt::AlignCenter);
    placeTwips(t, x, y, w, 360);
    return t;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int x, int y, int w)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    placeTwips(l, x, y, w, 330);
    return l;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, int x, int y, int w, int h)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(name);
    f->setAutoFillBackground(true);
    placeTwips(f, x, y, w, h);
    return f;
}

// A product computed in double and stored as a float; beyond the float range it
// saturates, which every caller then limits or treats as "far beyond any wave".
float saturatingFloat(double v)
{
    if (std::isnan(v))
        return 0.0f;
    if (v > double(FLT_MAX))
        return FLT_MAX;
    if (v < -double(FLT_MAX))
        return -FLT_MAX;
    return float(v);
}

} // namespace

frmOnes1::frmOnes1(WindowRegistry &registry) : Form(WindowRegistry::moduleName(1), QSize(clientWidth, clientHeight))
{
    setWindowTitle(QStringLiteral("Introducció a les ones ( Sinuet!) "));
    setWindowIcon(programIcon());
    // Sizable, without minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowSystemMenuHint);

    const QSize dip(twipsToDip(clientWidth), twipsToDip(clientHeight));
    picture_ = new PictureWidget(dip, xFactor, 1.0, this);
    picture_->setObjectName(QStringLiteral("picture"));
    picture_->canvas().setFillColor(colours::Red);
    picture_->canvas().setForeColor(colours::Black);
    picture_->canvas().setBackColor(colours::White);
    setCentralWidget(picture_);

    FrameConfig config;
    config.module = 1;
    config.pattern = QStringLiteral("##0.0");
    config.tooltips[2] = QStringLiteral("Ones a un mon en 3D");
    config.tooltips[3] = QStringLiteral("Composició d'ones");
    config.tooltips[4] = QStringLiteral("Ones i medi");
    frame_ = std::make_unique<ModuleFrame>(*this, *picture_, registry, config, Temps);
    frame_->beforeRestart = [this] {
        EsEM = toBool16(optem->isChecked());
        txtRespostes->setVisible(false);
        lblPreguntes->setVisible(false);
    };
    frame_->startRoutine = [this] { startRoutine(); };
    frame_->drawTick = [this] { drawPicture(); };
    frame_->suffix = [this] { return UnitatTemps; };

    buildControls();
    buildMenus();

    picture_->onMouseDown = [this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); };
    picture_->onMouseMove = [this](int b, int s, float x, float y) { Form_MouseMove(b, s, x, y); };
    picture_->onMouseUp = [this](int b, int s, float x, float y) { Form_MouseUp(b, s, x, y); };
    resize(dip.width(), dip.height() + menuBar()->sizeHint().height());
}

frmOnes1::~frmOnes1() = default;

void frmOnes1::buildControls()
{
    ModuleFrame &f = *frame_;
    // Module buttons and the way back, top left.
    placeTwips(f.cmdMòdul[2], 120, 120, 1335, 420);
    placeTwips(f.cmdMòdul[3], 1575, 120, 1335, 420);
    placeTwips(f.cmdMòdul[4], 120, 660, 1335, 420);
    placeTwips(f.cmdSortir, 1575, 660, 1335, 420);
    // Run buttons and the time, top middle.
    placeTwips(f.cmdComença, 5160, 120, 1335, 420);
    placeTwips(f.cmdPausa, 6615, 120, 1335, 420);
    placeTwips(f.cmdPara, 8070, 120, 1335, 420);
    placeTwips(f.txtTemps, 5160, 660, 1335, 360);

    txtDist = makeText(picture_, QStringLiteral("txtDist"), QStringLiteral("distància"), 6615, 660, 4500, false);
    txtDist->setReadOnly(true);
    txtDist->setVisible(false);
    lblPreguntes = makeLabel(picture_, QStringLiteral("lblPreguntes"), QString(), 5160, 1140, 3600);
    lblPreguntes->setAutoFillBackground(true);
    lblPreguntes->setVisible(false);
    txtRespostes = makeText(picture_, QStringLiteral("txtRespostes"), QString(), 8880, 1110, 1200, true);
    txtRespostes->setVisible(false);
    connect(txtRespostes, &QLineEdit::textChanged, this, [this] { txtRespostes_Change(); });

    // The wave kind, top right.
    Frame5 = makeFrame(picture_, QStringLiteral("Frame5"), QString(), 11520, 60, 3960, 1080);
    optmecanica = makeOption(Frame5, QStringLiteral("optmecanica"), QStringLiteral("Ones mecàniques"), 240, 180, 3600);
    optem = makeOption(Frame5, QStringLiteral("optem"), QStringLiteral("Ones electromagnètiques"), 240, 600, 3600);
    optmecanica->setChecked(true);
    connect(optmecanica, &QRadioButton::clicked, this, [this] { optmecanica_Click(); });
    connect(optem, &QRadioButton::clicked, this, [this] { optem_Click(); });

    // The four frames along the bottom.
    constexpr int top = 8040;
    constexpr int height = 2700;
    Frame1 = makeFrame(picture_, QStringLiteral("Frame1"), QStringLiteral("Tipus d'ona"), 120, top, 2520, height);
    optTransversal = makeOption(Frame1, QStringLiteral("optTransversal"), QStringLiteral("Transversal"), 240, 600, 2160);
    optLongitudinal = makeOption(Frame1, QStringLiteral("optLongitudinal"), QStringLiteral("Longitudinal"), 240, 1140, 2160);
    optTransversal->setChecked(true);

    Frame2 = makeFrame(picture_, QStringLiteral("Frame2"), QStringLiteral("Paràmetres"), 2760, top, 4440, height);
    Label1 = makeLabel(Frame2, QStringLiteral("Label1"), QStringLiteral("Amplitud  (m)"), 240, 540, 2400);
    txtA = makeText(Frame2, QStringLiteral("txtA"), QStringLiteral("1"), 2760, 510, 1440, true);
    Label2 = makeLabel(Frame2, QStringLiteral("Label2"), QStringLiteral("freqüència(Hz)"), 240, 1200, 2400);
    txtF = makeText(Frame2, QStringLiteral("txtF"), QStringLiteral("1"), 2760, 1170, 1440, true);
    Label3 = makeLabel(Frame2, QStringLiteral("Label3"), QStringLiteral("longitud d'ona (m)"), 240, 1860, 2400);
    txtL = makeText(Frame2, QStringLiteral("txtL"), QStringLiteral("3"), 2760, 1830, 1440, true);
    txtA->onKeyDown = [this](int key, int shift) { return txtA_KeyDown(key, shift); };

    Frame3 = makeFrame(picture_, QStringLiteral("Frame3"), QStringLiteral("Durada"), 7320, top, 3240, height);
    optTrenOnes = makeOption(Frame3, QStringLiteral("optTrenOnes"), QStringLiteral("Tren d'Ones"), 240, 600, 2880);
    optPolsos = makeOption(Frame3, QStringLiteral("optPolsos"), QStringLiteral("Polsos"), 240, 1140, 1500);
    txtNPolsos = makeText(Frame3, QStringLiteral("txtNPolsos"), QStringLiteral("1"), 1800, 1110, 1080, false);
    optTrenOnes->setChecked(true);
    connect(optTrenOnes, &QRadioButton::clicked, this, [this] { optTrenOnes_Click(); });
    connect(optPolsos, &QRadioButton::clicked, this, [this] { optPolsos_Click(); });

    Frame4 = makeFrame(picture_, QStringLiteral("Frame4"), QStringLiteral("Comportament a l'extrem"), 10680, top,
                       4875, height);
    optNoReflexió = makeOption(Frame4, QStringLiteral("optNoReflexió"), QStringLiteral("Sense Reflexió"), 240, 600, 4440);
    optReflexió = makeOption(Frame4, QStringLiteral("optReflexió"), QStringLiteral("Reflexió sense Canvi de Fase"),
                             240, 1140, 4440);
    optRIF = makeOption(Frame4, QStringLiteral("optRIF"), QStringLiteral("Reflexió amb Inversió de Fase"), 240, 1680,
                        4440);
    optNoReflexió->setChecked(true);
}

void frmOnes1::buildMenus()
{
    mnuVeure = menuBar()->addMenu(QStringLiteral("&Veure"));
    mnuVeure->setObjectName(QStringLiteral("mnuVeure"));
    mnu1color = addMenuItem(mnuVeure, QStringLiteral("mnu1color"), QStringLiteral("&1 color"), [this] { mnu1color_Click(); });
    mnu2colors = addMenuItem(mnuVeure, QStringLiteral("mnu2colors"), QStringLiteral("&2 colors"),
                             [this] { mnu2colors_Click(); });
    mnuMesurar = addMenuItem(mnuVeure, QStringLiteral("mnuMesurar"), QStringLiteral("&Mesurar"),
                             [this] { mnuMesurar_Click(); }, true);
    mnuGraella = addMenuItem(mnuVeure, QStringLiteral("mnuGraella"), QStringLiteral("&Graella"),
                             [this] { mnuGraella_Click(); }, true);
    mnuNPunts = addMenuItem(mnuVeure, QStringLiteral("mnuNPunts"), QStringLiteral("&Nombre de Punts"),
                            [this] { mnuNPunts_Click(); });
    mnuMida = addMenuItem(mnuVeure, QStringLiteral("mnuMida"), QStringLiteral("Mida de les &Partícules"),
                          [this] { mnuMida_Click(); });

    frame_->createInfoMenu();
    mnuQR = frame_->addInfoItem(QStringLiteral("mnuQR"), QStringLiteral("Què representa"), module1::textQueRepresenta);
    mnuUnitats = frame_->addInfoItem(QStringLiteral("mnuUnitats"), QStringLiteral("Unitats"), module1::textUnitats);
    mnuNoVa = frame_->addInfoItem(QStringLiteral("mnuNoVa"), QStringLiteral("No em funciona..."), module1::textNoEmFunciona);
    mnuLimitacions = frame_->addInfoItem(QStringLiteral("mnuLimitacions"), QStringLiteral("Limitacions"),
                                         module1::textLimitacions);
}

void frmOnes1::Form_Load()
{
    UnitatTemps = QStringLiteral("s");
    Amplada = toInt16(outerWidthTwips());
    Alçada = toInt16(outerHeightTwips());
    Eix = toInt16(std::floor(double(float(Alçada)) / 2000.0) * 1000.0);
    NColors = 1;
    EsEM = toBool16(false);
    NPunts = 160;
    Mida = 60;
    Pi = float(4.0 * std::atan(1.0));
}

void frmOnes1::cmdComença_Click()
{
    frame_->cmdComença_Click();
}

void frmOnes1::readAmplitude()
{
    const double a = val(txtA->text()) * 1000.0;
    float stored = saturatingFloat(a);
    if (stored < 0)
        stored = -stored;
    if (stored > 3000) {
        stored = 3000;
        txtA->setText(QStringLiteral("3"));
    }
    A = stored;
}

bool frmOnes1::readPulses()
{
    try {
        const double pulses = strictNumber(txtNPolsos->text());
        FaseMax = toSingle(2.0 * pulses * double(Pi));
        return true;
    } catch (const RuntimeError &) {
        MsgBox(QStringLiteral("El nombre de polsos ha de ser un nombre, escrit amb el separador decimal del sistema, "
                              "i no gaire gran: es manté el valor anterior"));
        return false;
    }
}

void frmOnes1::startRoutine()
{
    if (hasComma(txtA->text()))
        MsgBox(commaMessage);
    readAmplitude();

    Omega = saturatingFloat(2.0 * val(txtF->text()) * double(Pi));
    if (hasComma(txtF->text()))
        MsgBox(commaMessage);
    const float omegaMax = float(10.0 * double(Pi));
    if (Omega > omegaMax) {
        Omega = omegaMax;
        txtF->setText(QStringLiteral("5"));
    }

    if (hasComma(txtL->text()))
        MsgBox(commaMessage);
    if (val(txtL->text()) < 0.5) {
        txtL->setText(QStringLiteral("0.5"));
        MsgBox(QStringLiteral("la longitud d'ona ha de tenir un valor numèric superior a 0.5 "));
    }
    // Read again: the text may have been raised to 0.5 just above.
    K = float(2.0 * double(Pi) / val(txtL->text()) / 1000.0);
    if (EsEM)
        K = float(double(K) * 100.0);

    if (optPolsos->isChecked())
        readPulses();
    else
        FaseMax = module1::trainPhaseLength;
}

void frmOnes1::waveKindChanged()
{
    frame_->Timer1->setInterval(0);
    EsEM = toBool16(optem->isChecked());
    if (EsEM) {
        optTransversal->setChecked(true);
        optLongitudinal->setEnabled(false);
        Label1->setText(QStringLiteral("amplitut (N/C)"));
        Label2->setText(QStringLiteral("freqüència (GHz)"));
        Label3->setText(QStringLiteral("longitut d'ona(cm)"));
        UnitatTemps = QStringLiteral(" ns");
        try {
            if (strictNumber(txtL->text()) < 50) {
                txtL->setText(QStringLiteral("200"));
                txtF->setText(QStringLiteral("0.15"));
            }
        } catch (const RuntimeError &) {
            MsgBox(QStringLiteral("La longitud d'ona ha de ser un nombre, escrit amb el separador decimal del "
                                  "sistema: no s'ha canviat cap valor"));
        }
    } else {
        optLongitudinal->setEnabled(true);
        Label1->setText(QStringLiteral("amplitut (m)"));
        Label2->setText(QStringLiteral("freqüència (Hz)"));
        Label3->setText(QStringLiteral("longitut d'ona(m)"));
        UnitatTemps = QStringLiteral(" s");
        txtL->setText(QStringLiteral("3"));
        txtF->setText(QStringLiteral("1"));
    }
}

void frmOnes1::optem_Click()
{
    waveKindChanged();
}

void frmOnes1::optmecanica_Click()
{
    waveKindChanged();
}

void frmOnes1::optPolsos_Click()
{
    readPulses();
}

void frmOnes1::optTrenOnes_Click()
{
    FaseMax = module1::trainPhaseLength;
}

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
}

void frmOnes1::mnu2colors_Click()
{
    NColors = 2;
}

void frmOnes1::mnuMesurar_Click()
{
    if (mnuMesurar->isChecked()) {
        txtDist->setVisible(false);
        Mesurant = toBool16(false);
        mnuMesurar->setChecked(false);
    } else {
        Mesurant = toBool16(true);
        txtDist->setVisible(true);
        txtDist->setText(QStringLiteral("Clica el primer punt"));
        mnuMesurar->setChecked(true);
    }
}

void frmOnes1::mnuGraella_Click()
{
    mnuGraella->setChecked(!mnuGraella->isChecked());
}

void frmOnes1::showPrompt(const QString &caption, std::int16_t value)
{
    lblPreguntes->setText(caption);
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

void frmOnes1::txtRespostes_Change()
{
    // While the user types, the box holds texts that are not (yet) usable numbers:
    // the value changes only when the text reads as one the drawing can use.
    std::int16_t value = 0;
    try {
        value = toInt16(strictNumber(txtRespostes->text()));
    } catch (const RuntimeError &) {
        return;
    }
    if (lblPreguntes->text() == promptSize && value >= 1 && value <= maxMida)
        Mida = value;
    if (lblPreguntes->text() == promptPoints && value >= 1) {
        try {
            if (module1::chainStep(Amplada, value) >= 1)
                NPunts = value;
        } catch (const RuntimeError &) {
        }
    }
}

void frmOnes1::Form_MouseDown(int, int, float x, float y)
{
    if (!Mesurant)
        return;
    Arrossegant = toBool16(true);
    X1 = x;
    Y1 = y;
    txtDist->setText(QStringLiteral("Deixa anar el botó en arribar al segon punt"));
}

void frmOnes1::Form_MouseMove(int, int, float x, float y)
{
    if (!Mesurant || !Arrossegant)
        return;
    picture_->canvas().Line(X1, Y1, x, y);
}

void frmOnes1::Form_MouseUp(int, int, float x, float y)
{
    if (!Mesurant)
        return;
    Arrossegant = toBool16(false);
    X2 = x;
    Y2 = y;
    const double dx = float(double(X2) - double(X1));
    const double dy = float(double(Y2) - double(Y1));
    const float d = float(std::sqrt(dx * dx + dy * dy) / 1000.0);
    txtDist->setText(QStringLiteral("Distància=") + formatNumber(d, u"0.##") + QStringLiteral(" m"));
    picture_->canvas().Line(X1, Y1, X2, Y2);
}

QVariant frmOnes1::windowValue(const QString &name) const
{
    const std::pair<const char16_t *, QVariant> values[] = {
        {u"Amplada", Amplada},   {u"Alçada", Alçada},       {u"Eix", Eix},         {u"A", A},
        {u"Omega", Omega},       {u"K", K},                 {u"FaseMax", FaseMax}, {u"Pi", Pi},
        {u"Temps", Temps},       {u"XAnt", XAnt},           {u"YAnt", YAnt},       {u"EsEM", EsEM},
        {u"UnitatTemps", UnitatTemps}, {u"NColors", NColors}, {u"NPunts", NPunts}, {u"Mida", Mida},
        {u"Mesurant", Mesurant}, {u"Arrossegant", Arrossegant}, {u"X1", X1},        {u"Y1", Y1},
        {u"X2", X2},             {u"Y2", Y2},
    };
    for (const auto &[key, value] : values)
        if (name == QStringView(key))
            return value;
    return {};
}

module1::ChainState frmOnes1::chainState() const
{
    module1::ChainState s;
    s.A = A;
    s.Omega = Omega;
    s.K = K;
    s.FaseMax = FaseMax;
    s.Pi = Pi;
    s.Temps = Temps;
    s.EsEM = EsEM != 0;
    s.Amplada = Amplada;
    s.Alçada = Alçada;
    s.Eix = Eix;
    s.NPunts = NPunts;
    s.Mida = Mida;
    s.NColors = NColors;
    s.longitudinal = optLongitudinal->isChecked();
    s.transversal = optTransversal->isChecked();
    s.reflexio = optReflexió->isChecked();
    s.rif = optRIF->isChecked();
    s.graella = mnuGraella->isChecked();
    return s;
}

void frmOnes1::Timer1_Timer()
{
    frame_->Timer1_Timer();
}

void frmOnes1::drawPicture()
{
    module1::drawTick(chainState(), picture_->canvas(), XAnt, YAnt);
}

} // namespace sinuet
