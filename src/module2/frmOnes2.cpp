#include "frmOnes2.h"

#include "InfoTexts.h"
#include "core/Numbers.h"
#include "kit/BoxedOption.h"
#include "kit/Controls.h"
#include "kit/ListBox.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"
#include "shell/Artwork.h"
#include "shell/ClassroomTools.h"
#include "shell/ToolWindow.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <limits>

#include <algorithm>
#include <cmath>

namespace sinuet {
namespace {

constexpr int clientWidth = 9180;
constexpr int clientHeight = 7215;

// What each wave kind writes: the frames shown, the three amplitudes and the y
// phase, an empty text for what it leaves alone.
struct Kind {
    bool shown[3];
    const char16_t *amplitudes[3];
    const char16_t *phaseY;
};
constexpr Kind kindTable[frmOnes2::kinds] = {
    {{true, false, false}, {u"300", u"0", u"0"}, nullptr},      // Ona Longitudinal
    {{false, true, false}, {u"0", u"300", u"0"}, nullptr},      // Ona Transversal X
    {{false, false, true}, {u"0", u"0", u"300"}, nullptr},      // Ona Transversal Y
    {{false, true, true}, {u"0", u"300", u"300"}, u"1.5708"},   // Ona Circular R
    {{false, true, true}, {u"0", u"300", u"300"}, u"-1.5708"},  // Ona Circular S
    {{true, false, true}, {u"300", u"0", u"300"}, u"-1.5708"},  // Ona Circular TL
    {{true, true, true}, {nullptr, nullptr, nullptr}, nullptr}, // Qualsevol
};

// Component frames: caption and place, by index.
struct ComponentFrame {
    const char *caption;
    int x, y;
};
constexpr ComponentFrame componentFrames[3] = {{QT_TRANSLATE_NOOP("frmOnes2", "Longitudinal"), 120, 3360},
                                               {QT_TRANSLATE_NOOP("frmOnes2", "Transversal x"), 2040, 5160},
                                               {QT_TRANSLATE_NOOP("frmOnes2", "Transversal y"), 120, 5160}};

} // namespace

frmOnes2::frmOnes2(WindowRegistry &registry) : Form(WindowRegistry::moduleName(2), QSize(clientWidth, clientHeight))
{
    kit::setWindowTitle(this, tr("Ones en un món de tres dimensions ( Sinuet!) "));
    setWindowIcon(programIcon());
    // The controls are designed small: the smaller font keeps their captions whole.
    kit::setPointSize(this, 8);

    // The picture lies behind the controls and covers the whole window.
    picture_ = addPicture(1.0, fromQColor(QApplication::palette().color(QPalette::Window)), true);
    picture_->canvas().setFillColor(module2::particleFill);

    RunConfig config;
    config.module = 2;
    config.fineTrace = true;
    config.pattern = QStringLiteral("##0.0");
    config.commaMessage = tr("usa el punt per als decimals");
    config.tooltips[1] = tr("Introducció a les ones");
    config.tooltips[3] = tr("Composició d'ones");
    config.tooltips[4] = tr("Ones  i medi");
    run_ = std::make_unique<RunControl>(*this, static_cast<RunClient &>(*this), *picture_, registry, config, Temps);
    buildControls();
    declareValues();

    run_->createInfoMenu();
    mnuQR = run_->addInfoItem(QStringLiteral("mnuQR"), tr("Què representa"), module2::textQueRepresenta);
    mnuNoVa = run_->addInfoItem(QStringLiteral("mnuNoVa"), tr("No em funciona..."), module2::textNoEmFunciona);
    mnuUnitats = run_->addInfoItem(QStringLiteral("mnuUnitats"), tr("Unitats"), module2::textUnitats);
    buildFrontViews();
    openMaximised();
}

frmOnes2::~frmOnes2()
{
    for (auto &w : frontWindows_)
        delete w.data();
}

void frmOnes2::buildFrontViews()
{
    // The string takes no probes in time: the same items show a station from the
    // front, the one nearest to where the menu was asked for.
    ClassroomTools &tools = run_->classroom();
    QMenu *menu = tools.pictureMenu;
    menu->addSeparator();
    actPosaSonda = menu->addAction(QString(), this, [this, &tools] {
        const QPoint at = tools.menuAt();
        showFrontView(nearestStation(picture_->canvas().toLogicalX(at.x()), picture_->canvas().toLogicalY(at.y())));
    });
    actPosaSonda->setObjectName(QStringLiteral("actPosaSonda"));
    kit::setCaption(actPosaSonda, tr("Mostra l'estació de front"));
    actTreuSondes = menu->addAction(QString(), this, [this] { closeFrontViews(); });
    actTreuSondes->setObjectName(QStringLiteral("actTreuSondes"));
    kit::setCaption(actTreuSondes, tr("Treu les sondes"));
    connect(menu, &QMenu::aboutToShow, this, [this] {
        actTreuSondes->setEnabled(
            std::any_of(frontWindows_.begin(), frontWindows_.end(), [](const auto &w) { return w && w->isVisible(); }));
    });
}

QString frmOnes2::putAt(double x)
{
    // From the keyboard's cursor: the polariser nearest along the string.
    const double w = Amplada;
    const int station = std::abs(x - w / 9.0 * 8.0) < std::abs(x - w / 2.0) ? 1 : 0;
    showFrontView(station);
    return tr("Polaritzador %1 vist de cara, a la seva finestra: F6 hi va").arg(station + 1).shown();
}

int frmOnes2::nearestStation(double x, double y) const
{
    // The polarisers' centres, as the picture draws them.
    const double w = Amplada;
    const double d0 = std::hypot(x - w / 2.0, y - w / 4.0);
    const double d1 = std::hypot(x - w / 9.0 * 8.0, y - w / 9.0 * 4.0);
    return d1 < d0 ? 1 : 0;
}

void frmOnes2::showFrontView(int station)
{
    if (station < 0 || station > 1)
        return;
    const auto j = std::size_t(station);
    if (!frontWindows_[j]) {
        auto *window = new ToolWindow(this, QStringLiteral("frmVistaFrontal(%1)").arg(station),
                                      tr("Polaritzador %1 vist de cara: abans i després").arg(station + 1), [] {});
        // The two halves named above the picture: the canvas writes no text.
        auto *content = new QWidget;
        content->setFont(picture_->font()); // the window's, at its scale
        auto *layout = new QGridLayout(content);
        layout->setContentsMargins(0, 4, 0, 0);
        layout->setSpacing(2);
        auto *before = new QLabel;
        kit::setCaption(before, tr("Abans del polaritzador"));
        auto *after = new QLabel;
        kit::setCaption(after, tr("Després del polaritzador"));
        layout->addWidget(before, 0, 0, Qt::AlignHCenter);
        layout->addWidget(after, 0, 1, Qt::AlignHCenter);
        auto *picture = new PictureWidget(QSize(440, 220), 15, 15);
        picture->setObjectName(QStringLiteral("picVistaFrontal(%1)").arg(station));
        // Reached with Tab in its window, where its description is read.
        picture->setFocusPolicy(Qt::TabFocus);
        kit::setAccessibleName(picture, tr("Polaritzador %1 vist de cara").arg(station + 1));
        picture->describe = [this, station] { return frontViewDescription(station).shown(); };
        picture->setContentScale(picture_->contentScale());
        layout->addWidget(picture, 1, 0, 1, 2);
        window->setContent(content);
        frontWindows_[j] = window;
        frontPictures_[j] = picture;
    }
    // At the picture's foot on the left, where the string never reaches and no
    // control stands, the second station's beside the first's.
    ToolWindow *window = frontWindows_[j];
    window->adjustSize();
    const QSize size = window->sizeHint();
    constexpr int titleRoom = 40; // the frame's title bar, not yet known before it shows
    const QPoint over = picture_->mapToGlobal(
        QPoint(8 + station * (size.width() + 16), picture_->height() - size.height() - titleRoom));
    window->showBeside(over);
    window->raise();
    drawFrontView(station, tickValues_.at(Temps));
}

Text frmOnes2::frontViewDescription(int station) const
{
    const module2::FrontView view = module2::frontView(tickValues_.at(Temps), stations(), station);
    const auto words = [](const module2::Polarisation &p) {
        using Kind = module2::Polarisation::Kind;
        const QString mm = QLocale().toString(p.amplitude, 'f', 0);
        switch (p.kind) {
        case Kind::Rest: return tr("en repòs");
        case Kind::Linear: return tr("lineal a %1°, %2 mm").arg(QLocale().toString(p.angle, 'f', 0)).arg(mm);
        case Kind::Circular: return tr("circular, %1 mm").arg(mm);
        case Kind::Elliptical: return tr("el·líptica, fins a %1 mm").arg(mm);
        }
        return Text();
    };
    return tr("Abans del polaritzador: %1. Després: %2.")
        .arg(words(module2::polarisationOf(view.before)))
        .arg(words(module2::polarisationOf(view.after)));
}

void frmOnes2::keepInLesson(Lesson &lesson) const
{
    for (int j = 0; j < 2; ++j)
        if (const ToolWindow *w = frontWindows_[std::size_t(j)]; w && (w->isVisible() || w->hiddenWithOwner()))
            lesson.frontViews.push_back(j);
}

void frmOnes2::takeFromLesson(const Lesson &lesson)
{
    for (const int station : lesson.frontViews)
        showFrontView(station);
}

void frmOnes2::closeFrontViews()
{
    for (auto &w : frontWindows_)
        if (w)
            w->hide();
}

void frmOnes2::drawFrontView(int station, const module2::StringValues &v)
{
    const auto j = std::size_t(station);
    if (!frontWindows_[j] || !frontPictures_[j] || !frontWindows_[j]->isVisible())
        return;
    PictureCanvas &canvas = frontPictures_[j]->canvas();
    const QSize size = canvas.sizeDip();
    module2::drawFrontView(module2::frontView(v, stations(), station), canvas, canvas.toLogicalX(size.width()),
                           canvas.toLogicalY(size.height()));
    frontPictures_[j]->descriptionChanged();
}

void frmOnes2::drawFrontViews(const module2::StringValues &v)
{
    for (int j = 0; j < 2; ++j)
        drawFrontView(j, v);
}

void frmOnes2::buildControls()
{
    RunControl &f = *run_;
    kit::place(f.cmdSortir, {240, 120, 735, 615});
    kit::place(f.cmdMòdul[1], {1080, 120, 735, 615});
    kit::place(f.cmdMòdul[3], {240, 840, 735, 615});
    kit::place(f.cmdMòdul[4], {1080, 840, 735, 615});
    kit::place(f.cmdComença, {4440, 0, 975, 375});
    kit::place(f.cmdPausa, {5520, 0, 975, 375});
    kit::place(f.cmdPara, {6600, 0, 855, 375});
    kit::place(f.txtTemps, {4440, 480, 975, 375});

    lstOpcions = kit::listBox(picture_, QStringLiteral("lstOpcions"),
                              {tr("Ona Longitudinal"), tr("Ona Transversal X"), tr("Ona Transversal Y"),
                               tr("Ona Circular R"), tr("Ona Circular S"), tr("Ona Circular TL"), tr("Qualsevol")},
                              {120, 1680, 1815, 1425});
    kit::setAccessibleName(lstOpcions, tr("Tipus d'ona"));
    lstOpcions->onMouseDown = [this](int b, int s, float x, float y) { lstOpcions_MouseDown(b, s, x, y); };

    // One frame of four parameters per component.
    for (int i = 0; i < 3; ++i) {
        const ComponentFrame &c = componentFrames[i];
        QGroupBox *frame =
            frmComponent.add(i, kit::frame(picture_, QString(), Text("frmOnes2", c.caption), {c.x, c.y, 1815, 1695}));
        frame->setVisible(false);
        const int tops[4] = {360, 600, 840, 1080};
        Label1.add(i, kit::label(frame, QString(), tr("Amplitud"), {120, tops[0], 735, 255}));
        // The Greek letters ω, λ and φ.
        Label2.add(i, kit::label(frame, QString(), Text::verbatim(QStringLiteral("ω")), {120, tops[1], 615, 255}));
        Label3.add(i, kit::label(frame, QString(), Text::verbatim(QStringLiteral("λ")), {120, tops[2], 615, 255}));
        Label4.add(i, kit::label(frame, QString(), Text::verbatim(QStringLiteral("φ(0)")), {120, tops[3], 735, 255}));
        for (QLabel *l : {Label2(i), Label3(i), Label4(i)})
            l->setAlignment(Qt::AlignCenter);
        kit::fitCaption(Label1(i));
        txtA.add(i, kit::textBox(frame, QString(), QStringLiteral("0"), {840, tops[0], 855, 285}, true));
        txtW.add(i, kit::textBox(frame, QString(), QStringLiteral("5"), {840, tops[1], 855, 285}, true));
        txtL.add(i, kit::textBox(frame, QString(), QStringLiteral("1000"), {840, tops[2], 855, 285}, true));
        txtFi.add(i, kit::textBox(frame, QString(), QStringLiteral("0"), {840, tops[3], 855, 285}, true));
    }
    txtA.connect(&QLineEdit::textChanged, this, [this](int i) { txtA_Change(i); });
    txtW.connect(&QLineEdit::textChanged, this, [this](int i) { txtW_Change(i); });
    txtL.connect(&QLineEdit::textChanged, this, [this](int i) { txtL_Change(i); });
    txtFi.connect(&QLineEdit::textChanged, this, [this](int i) { txtfi_Change(i); });

    // The two polariser stations. The angle box stands over the blank run of the
    // inclined option's caption, so the row reads: Inclinat, the angle, º.
    struct Station {
        const char *caption;
        kit::Twips at;
        const char *inclined;
        int angleLeft;
    };
    const Station stations[2] = {
        {QT_TR_NOOP("Polaritzador"), {2040, 3360, 1815, 1695}, QT_TR_NOOP("Inclinat            º"), 960},
        {QT_TR_NOOP("Polaritzador 2"), {3960, 5160, 1935, 1695}, QT_TR_NOOP("Inclinat                º"), 1080},
    };
    for (int j = 0; j < 2; ++j) {
        const Station &s = stations[j];
        QGroupBox *frame = optPolaritzador.add(j, kit::frame(picture_, QString(), tr(s.caption), s.at));
        const int width = s.at.width - 150;
        optNo.add(j, kit::option(frame, QString(), tr("Sense"), {120, 240, width, 255}));
        optVertical.add(j, kit::option(frame, QString(), tr("Vertical"), {120, 600, width, 255}));
        optHoritzontal.add(j, kit::option(frame, QString(), tr("Horitzontal"), {120, 960, width, 255}));
        TextBox *angle = txtInclinació.add(
            j, kit::textBox(frame, QString(), QStringLiteral("0"), {s.angleLeft, 1320, 495, 285}, true));
        kit::setAccessibleName(angle, tr("Angle d'inclinació (º)"));
        optInclinat.add(j, kit::boxedOption(frame, QString(), tr(s.inclined), {120, 1320, width, 255}, angle));
        // Without the blanks and the degree sign the angle box stands between.
        kit::setAccessibleName(optInclinat(j), tr("Inclinat"));
        optNo(j)->setChecked(true);
    }
    txtInclinació.connect(&QLineEdit::textChanged, this, [this](int j) { txtInclinació_Change(j); });
}

void frmOnes2::declareValues()
{
    values_.declare(static_cast<const module2::StringValues &>(*this), module2::stringValueFields);
}

void frmOnes2::Form_Load()
{
    // The window opens maximised: its width is the screen's. Held in 32 bits, so a
    // screen wider than 32767 twips is drawn as any other.
    Amplada = toInt32(maximisedWidthTwips());
    Pi = float(4.0 * std::atan(1.0));
    // Selected by the program: no preset is applied until a start or a press.
    lstOpcions->setListIndex(2);
}

void frmOnes2::lstOpcions_MouseDown(int, int, float, float)
{
    AplicaOpcio();
}

void frmOnes2::AplicaOpcio()
{
    const int index = lstOpcions->ListIndex();
    if (index < 0 || index >= kinds)
        return;
    const Kind &kind = kindTable[index];
    appliedKind_ = index;
    for (int i = 0; i < 3; ++i)
        frmComponent(i)->setVisible(kind.shown[i]);
    for (int i = 0; i < 3; ++i)
        if (kind.amplitudes[i])
            txtA(i)->setText(QString::fromUtf16(kind.amplitudes[i]));
    if (kind.phaseY)
        txtFi(2)->setText(QString::fromUtf16(kind.phaseY));
}

void frmOnes2::rangeCheck(TextBox *box, bool breaksRule, const Text &message, const QString &replacement)
{
    if (!breaksRule || !run_->running())
        return;
    MsgBox(message);
    box->setText(replacement); // runs this box's check again, which the replacement passes
}

void frmOnes2::txtA_Change(int index)
{
    TextBox *box = txtA(index);
    rangeCheck(box, val(box->text()) > 3000, tr("no s'admeten amplituds majors que 3000"), QStringLiteral("3000"));
    run_->commaCheck(box->text());
}

void frmOnes2::txtW_Change(int index)
{
    TextBox *box = txtW(index);
    rangeCheck(box, val(box->text()) > 20, tr("no s'admeten pulsacions majors que 20"), QStringLiteral("20"));
    run_->commaCheck(box->text());
}

void frmOnes2::txtL_Change(int index)
{
    TextBox *box = txtL(index);
    rangeCheck(box, val(box->text()) < 500, tr("no s'admeten longituds d'ona menors que 500"), QStringLiteral("500"));
    run_->commaCheck(box->text());
}

void frmOnes2::txtfi_Change(int index)
{
    run_->commaCheck(txtFi(index)->text());
}

void frmOnes2::txtInclinació_Change(int index)
{
    run_->commaCheck(txtInclinació(index)->text());
}

void frmOnes2::prepareTick()
{
    for (int i = 0; i < 3; ++i)
        module2::setComponent(*this, i, val(txtA(i)->text()), val(txtW(i)->text()), val(txtL(i)->text()),
                              val(txtFi(i)->text()));
    module2::resetPen(*this);
}

module2::Stations frmOnes2::stations() const
{
    module2::Stations out;
    for (int j = 0; j < 2; ++j) {
        module2::Station &s = out[std::size_t(j)];
        if (optVertical(j)->isChecked())
            s.kind = module2::Polariser::Vertical;
        else if (optHoritzontal(j)->isChecked())
            s.kind = module2::Polariser::Horizontal;
        else if (optInclinat(j)->isChecked())
            s.kind = module2::Polariser::Inclined;
        s.angle = val(txtInclinació(j)->text());
    }
    return out;
}

// The string's stations take no probes.
std::vector<double> frmOnes2::waveInputs() const
{
    return {};
}

void frmOnes2::drawTick()
{
    tickValues_.keep(*this);
    drawFrontViews(*this);
    module2::drawTick(*this, stations(), picture_->canvas(), run_->classroom().fineStep(Amplada));
}

void frmOnes2::drawFrame(float time)
{
    module2::StringValues v = tickValues_.at(time);
    drawFrontViews(v);
    module2::drawTick(v, stations(), picture_->canvas(), run_->classroom().fineStep(v.Amplada));
}

// The string's probes are its stations' front views, not a trace in time.
double frmOnes2::probeValue(double, float)
{
    return std::numeric_limits<double>::quiet_NaN();
}

Text frmOnes2::pictureSummary() const
{
    if (!optInclinat(1)) // still being built
        return {};
    const QList<Text> kinds = kit::itemsOf(lstOpcions);
    // The kind drawn: one chosen with the keys applies only at the next start.
    const int index = appliedKind_ >= 0 ? appliedKind_ : lstOpcions->ListIndex();
    const Text kind = index >= 0 && index < kinds.size() ? kinds[index] : Text();
    // Each polariser: its frame's title and the option chosen in it.
    QList<Text> stations;
    for (int j = 0; j < 2; ++j) {
        Text chosen = kit::captionOf(optNo(j));
        if (optVertical(j)->isChecked())
            chosen = kit::captionOf(optVertical(j));
        else if (optHoritzontal(j)->isChecked())
            chosen = kit::captionOf(optHoritzontal(j));
        else if (optInclinat(j)->isChecked())
            chosen = tr("inclinat %1º").arg(txtInclinació(j)->text().trimmed());
        stations << Text::verbatim(QStringLiteral("%1: %2")).arg(kit::captionOf(optPolaritzador(j))).arg(chosen);
    }
    return Text::verbatim(QStringLiteral("%1; %2; %3")).arg(kind).arg(stations[0]).arg(stations[1]);
}

} // namespace sinuet
