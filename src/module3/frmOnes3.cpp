#include "frmOnes3.h"

#include "InfoTexts.h"
#include "core/Colour.h"
#include "core/Numbers.h"
#include "core/RuntimeError.h"
#include "kit/Announcer.h"
#include "kit/ColourButton.h"
#include "kit/Controls.h"
#include "kit/HScrollBar.h"
#include "kit/MenuItem.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"
#include "kit/Translation.h"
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
#include <vector>

namespace sinuet {
namespace {

// The designed client area, in twips: the size when the window is restored.
constexpr int clientWidth = 12000;
constexpr int clientHeight = 8000;
constexpr Colour backColour = 0x808080;
constexpr Colour displayButtonColour = 0xC0FFFF;

// The grid of components, in twips within its panel: the column heads, then one
// row a component.
constexpr int headHeight = 480;
constexpr int rowHeight = 345;
constexpr int rowsHeight = headHeight + 6 * rowHeight;
constexpr int columnLabel = 0;
constexpr int columnA = 1020;
constexpr int columnF = 2100;
constexpr int columnFi = 3180;
constexpr int columnWidth = 1000;

const Text amplitudeMessage = translatable("frmOnes3", "no s'admeten amplituds superiors a 2000");
const Text wavelengthMessage =
    translatable("frmOnes3", "el programa no admet longituds d'ona massa petites per a ser representades clarament");

} // namespace

// What a menu example writes (Part of the "&exemples" menu): the standing-wave
// mark, the count, the texts of the rows in use, whether it writes the speed and
// shows the sum, and whether it writes row by row.
struct frmOnes3::Preset {
    enum class Mark { Cleared, Inverted, Unchanged };
    Mark mark;
    int count;
    std::vector<QString> amplitudes;
    std::vector<QString> frequencies;
    std::vector<QString> phases;
    bool writesSpeed;
    bool showsSum;
    bool rowByRow;
};

frmOnes3::frmOnes3(WindowRegistry &registry) : Form(WindowRegistry::moduleName(3), QSize(clientWidth, clientHeight))
{
    kit::setWindowTitle(this, tr("Composició d'ones ( Sinuet!) "));
    setWindowIcon(programIcon());
    kit::setPointSize(this, 8);

    // The picture lies behind the controls and covers the whole window.
    picture_ = addPicture(1.0, backColour, true);

    RunConfig config;
    config.module = 3;
    config.fineTrace = true;
    config.probes = true;
    config.restartAlways = true;
    config.slowMotion = true;
    config.startSetsInterval = true;
    config.pattern = QStringLiteral("#0.0");
    config.commaMessage = tr("usa el punt ''.'' com a separador decimal");
    config.tooltips[1] = tr("Introducció a les ones");
    config.tooltips[2] = tr("Ones a un món en 3D");
    config.tooltips[4] = tr("Ones i medi");
    run_ = std::make_unique<RunControl>(*this, static_cast<RunClient &>(*this), *picture_, registry, config, Temps,
                                        &IncTemps);
    buildControls();
    buildMenus();
    declareValues();

    openMaximised();
}

frmOnes3::~frmOnes3() = default;

void frmOnes3::buildControls()
{
    RunControl &f = *run_;
    // The way out, the other modules and the run buttons at the top left; the time
    // and the two display buttons beside them.
    f.placeButtonsTopLeft();
    kit::place(f.txtTemps, {6720, 120, 900, 375});
    cmdMostraSuma = kit::colourButton(picture_, QStringLiteral("cmdMostraSuma"), tr("Mostra Suma"), displayButtonColour,
                                      {7800, 120, 1500, 375});
    cmdOcultaComponents = kit::colourButton(picture_, QStringLiteral("cmdOcultaComponents"), tr("Oculta Components"),
                                            displayButtonColour, {9420, 120, 1800, 375});
    kit::onClick(cmdMostraSuma, this, [this] { cmdMostraSuma_Click(); });
    kit::onClick(cmdOcultaComponents, this, [this] { cmdOcultaComponents_Click(); });

    // The count and the speed, below the module buttons.
    Label1 = kit::label(picture_, QStringLiteral("Label1"), tr("Nº Components"), {120, 1080, 2400, 255});
    kit::setAccessibleName(Label1, tr("Nombre de components"));
    HSncomponents = kit::hScrollBar(picture_, QStringLiteral("HSncomponents"), 1, 6, 2, {120, 1380, 1380, 285});
    HSncomponents->setFocusPolicy(Qt::StrongFocus);
    // Told apart from the box beside it, which bears the same label.
    kit::setAccessibleName(HSncomponents, tr("Nombre de components (barra)"));
    txtNComponents =
        kit::textBox(picture_, QStringLiteral("txtNComponents"), QStringLiteral("2"), {1560, 1350, 540, 345}, true);
    Label2 = kit::label(picture_, QStringLiteral("Label2"), tr("Velocitat propagació (mm/s)"), {120, 1860, 2400, 255});
    Label2->setAlignment(Qt::AlignCenter);
    kit::setAccessibleName(Label2, tr("Velocitat de propagació (mm/s)"));
    kit::fitCaption(Label2);
    onLanguageChange = [this] { kit::fitCaption(Label2); };
    txtV = kit::textBox(picture_, QStringLiteral("txtV"), QStringLiteral("2000"), {810, 2160, 1020, 345}, true);
    for (QLabel *l : {Label1, Label2})
        kit::setBackColour(l, backColour);
    HSncomponents->onChange = [this] { HSncomponents_Change(); };
    kit::onChange(txtNComponents, this, [this] { txtNComponents_Change(); });
    kit::onChange(txtV, this, [this] { txtV_Change(); });

    // The grid of components, kept at the lower left (placeRows).
    rows_ = new QWidget(picture_);
    kit::setAccessibleName(rows_, tr("Ones components"));
    rows_->resize(kit::twipsToDip(columnFi + columnWidth), kit::twipsToDip(rowsHeight));
    const auto head = [this](const QString &name, const Text &caption, int x) {
        QLabel *l = kit::label(rows_, name, caption, {x, 0, columnWidth, headHeight - 30});
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        l->setWordWrap(true);
        kit::setBackColour(l, backColour);
        return l;
    };
    Label3 = head(QStringLiteral("Label3"), tr("Amplitud (mm)"), columnA);
    Label4 = head(QStringLiteral("Label4"), tr("Freqüèn cia (Hz) "), columnF);
    kit::setAccessibleName(Label4, tr("Freqüència (Hz)"));
    Label5 = head(QStringLiteral("Label5"), tr("F. inicial (rad)"), columnFi);
    kit::setAccessibleName(Label5, tr("Fase inicial (rad)"));
    const QString amplitudes[6] = {QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("0"),
                                   QStringLiteral("0"),   QStringLiteral("0"),   QStringLiteral("0")};
    for (int i = 0; i < module3::maxComponents; ++i) {
        const int y = headHeight + i * rowHeight;
        QLabel *l = lblComponent.add(i,
                                     kit::label(rows_, QString(), tr("Ona nº %1").arg(i + 1),
                                                {columnLabel, y, columnWidth - 60, rowHeight - 30}));
        l->setAlignment(Qt::AlignCenter);
        txtA.add(i, kit::textBox(rows_, QString(), amplitudes[i], {columnA, y, columnWidth, rowHeight - 30}, true));
        txtF.add(
            i, kit::textBox(rows_, QString(), QStringLiteral("0.5"), {columnF, y, columnWidth, rowHeight - 30}, true));
        txtfi.add(
            i, kit::textBox(rows_, QString(), QStringLiteral("0"), {columnFi, y, columnWidth, rowHeight - 30}, true));
        const bool shown = i < 2;
        for (QWidget *w : std::initializer_list<QWidget *>{l, txtA(i), txtF(i), txtfi(i)})
            w->setVisible(shown);
    }
    txtA.connect(&QLineEdit::textChanged, this, [this](int i) { txtA_Change(i); });
    txtF.connect(&QLineEdit::textChanged, this, [this](int i) { txtF_Change(i); });
    txtfi.connect(&QLineEdit::textChanged, this, [this](int i) { txtfi_Change(i); });
    placeRows();
}

void frmOnes3::buildMenus()
{
    mnuVeure = addMenu(this, QStringLiteral("mnuVeure"), tr("&Veure"));
    mnuGraella = addGridItem(mnuVeure, tr("graella"), [this] { mnuGraella_Click(); });

    mnuexemples = addMenu(this, QStringLiteral("mnuexemples"), tr("&exemples"));
    mnuconstructiva = addMenuItem(mnuexemples, QStringLiteral("mnuconstructiva"), tr("suma constructiva"),
                                  [this] { mnuconstructiva_Click(); });
    mnudestructiva = addMenuItem(mnuexemples, QStringLiteral("mnudestructiva"), tr("suma destructiva"),
                                 [this] { mnudestructiva_Click(); });
    mnuquasidestr = addMenuItem(mnuexemples, QStringLiteral("mnuquasidestr"), tr("suma quasi-destructiva"),
                                [this] { mnuquasidestr_Click(); });
    mnubatements =
        addMenuItem(mnuexemples, QStringLiteral("mnubatements"), tr("batements"), [this] { mnubatements_Click(); });
    mnuexemple1 =
        addMenuItem(mnuexemples, QStringLiteral("mnuexemple1"), tr("exemple1"), [this] { mnuexemple1_Click(); });
    mnuexemple2 =
        addMenuItem(mnuexemples, QStringLiteral("mnuexemple2"), tr("exemple2"), [this] { mnuexemple2_Click(); });
    mnuestacionàries = addMenuItem(
        mnuexemples, QStringLiteral("mnuestacionàries"), tr("ones estacionàries"), [this] { mnuestacionàries_Click(); },
        true);

    run_->createInfoMenu();
    mnuQR = run_->addInfoItem(QStringLiteral("mnuQR"), tr("Què representa"), module3::textQueRepresenta);
    mnuNoVa = run_->addInfoItem(QStringLiteral("mnuNoVa"), tr("No em funciona"), module3::textNoEmFunciona);
    mnuLimitacions = run_->addInfoItem(QStringLiteral("mnuLimitacions"), tr("Limitacions"), module3::textLimitacions);
}

void frmOnes3::declareValues()
{
    values_.declare(static_cast<const module3::CompositionValues &>(*this), module3::compositionValueFields);
}

void frmOnes3::resizeEvent(QResizeEvent *event)
{
    Form::resizeEvent(event);
    placeRows();
}

void frmOnes3::placeRows()
{
    if (!rows_)
        return;
    const int bottom = picture_->height() - toPixels(120);
    rows_->move(toPixels(120), std::max(toPixels(2700), bottom - rows_->height()));
}

void frmOnes3::Form_Load()
{
    // The window opens maximised: its extents are the screen's.
    Amplada = float(maximisedWidthTwips());
    Alçada = float(maximisedHeightTwips());
    Mig = float(double(Alçada) / 2.0);
    VeureSuma = toBool16(false);
    VeureComponents = toBool16(true);
    IncTemps = 0.1f;
    Pi = float(4.0 * std::atan(1.0));
    for (int i = 0; i < module3::maxComponents; ++i) {
        ColorOna[std::size_t(i)] = std::int32_t(sinuet::palette[std::size_t(9 + i)]);
        kit::setBackColourReadable(lblComponent(i), Colour(ColorOna[std::size_t(i)]));
    }
}

void frmOnes3::LlegeixDades()
{
    try {
        NComponents = toInt16(val(txtNComponents->text()));
    } catch (const RuntimeError &) {
        // The count box holds 1 to 6 after every change: nothing else can reach here.
    }
    IncTemps = 0.1f;
    const int m = HSncomponents->value();
    for (int c = 0; c < m; ++c) {
        if (val(txtA(c)->text()) > module3::maxAmplitude) {
            txtA(c)->setText(QStringLiteral("2000"));
            MsgBox(amplitudeMessage);
        }
        // Each text read at its own moment: a message box may stand between.
        const double amplitude = val(txtA(c)->text());
        if (module3::wavelengthTooShort(val(txtV->text()), val(txtF(c)->text()))) {
            txtF(c)->setText(formatNumber(module3::clearFrequency(val(txtV->text())), u"0.##"));
            MsgBox(wavelengthMessage);
        }
        module3::setComponent(*this, c, amplitude, val(txtF(c)->text()), val(txtV->text()), val(txtfi(c)->text()));
    }
    if (mnuestacionàries->isChecked())
        module3::reverseSecond(*this);
    run_->Timer1->setInterval(100);
}

void frmOnes3::HSncomponents_Change()
{
    const int n = HSncomponents->value();
    txtNComponents->setText(intText(n));
    for (int i = 0; i < module3::maxComponents; ++i) {
        const bool shown = i < n;
        lblComponent(i)->setVisible(shown);
        if (shown)
            kit::setBackColourReadable(lblComponent(i), Colour(ColorOna[std::size_t(i)]));
        txtA(i)->setVisible(shown);
        if (!shown)
            txtA(i)->setText(QStringLiteral("0"));
        txtF(i)->setVisible(shown);
        txtfi(i)->setVisible(shown);
    }
}

void frmOnes3::txtNComponents_Change()
{
    if (val(txtNComponents->text()) < 1)
        txtNComponents->setText(QStringLiteral("1"));
    if (val(txtNComponents->text()) > 6)
        txtNComponents->setText(QStringLiteral("6"));
    try {
        HSncomponents->setValue(toInt16(val(txtNComponents->text())));
    } catch (const RuntimeError &) {
        // Held within 1 to 6 just above.
    }
}

void frmOnes3::txtA_Change(int index)
{
    run_->commaCheck(txtA(index)->text());
}

void frmOnes3::txtF_Change(int index)
{
    // Commas become points. All of them in one change: one comma at a time, each
    // running this handler again, a long pasted text would nest without bound.
    TextBox *box = txtF(index);
    if (hasComma(box->text())) {
        QString text = box->text();
        text.replace(u',', u'.');
        box->setText(text);
    }
}

void frmOnes3::txtfi_Change(int index)
{
    run_->commaCheck(txtfi(index)->text());
}

void frmOnes3::txtV_Change()
{
    run_->commaCheck(txtV->text());
    if (val(txtV->text()) < 1)
        txtV->setText(QStringLiteral("1"));
}

void frmOnes3::cmdMostraSuma_Click()
{
    VeureSuma = toBool16(!VeureSuma);
    kit::setCaption(cmdMostraSuma, VeureSuma ? tr("Oculta Suma") : tr("Mostra Suma"));
}

void frmOnes3::cmdOcultaComponents_Click()
{
    VeureComponents = toBool16(!VeureComponents);
    kit::setCaption(cmdOcultaComponents, VeureComponents ? tr("Oculta Components") : tr("Mostra Components"));
}

void frmOnes3::keepInLesson(Lesson &lesson) const
{
    lesson.controls.insert(QStringLiteral("VeureSuma"), bool(VeureSuma));
    lesson.controls.insert(QStringLiteral("VeureComponents"), bool(VeureComponents));
}

void frmOnes3::takeFromLesson(const Lesson &lesson)
{
    // Each button shows or hides: pressed where it stands otherwise.
    const auto press = [&](const QString &key, std::int16_t shown, void (frmOnes3::*click)()) {
        const QJsonValue v = lesson.controls.value(key);
        if (v.isBool() && v.toBool() != bool(shown))
            (this->*click)();
    };
    press(QStringLiteral("VeureSuma"), VeureSuma, &frmOnes3::cmdMostraSuma_Click);
    press(QStringLiteral("VeureComponents"), VeureComponents, &frmOnes3::cmdOcultaComponents_Click);
}

void frmOnes3::mnuGraella_Click()
{
    mnuGraella->setChecked(!mnuGraella->isChecked());
    if (mnuGraella->isChecked())
        module3::drawGrid(*this, picture_->canvas());
    else
        picture_->canvas().Cls();
}

void frmOnes3::applyPreset(const Preset &p)
{
    if (p.mark == Preset::Mark::Cleared)
        mnuestacionàries->setChecked(false);
    else if (p.mark == Preset::Mark::Inverted)
        mnuestacionàries->setChecked(!mnuestacionàries->isChecked());
    run_->Timer1->setInterval(0);
    kit::announce(this, tr("Exemple carregat: %1 ones").arg(p.count).shown());
    txtNComponents->setText(intText(p.count));
    const int n = p.count;
    if (p.rowByRow) {
        for (int i = 0; i < n; ++i) {
            txtA(i)->setText(p.amplitudes[std::size_t(i)]);
            txtF(i)->setText(p.frequencies[std::size_t(i)]);
            txtfi(i)->setText(p.phases[std::size_t(i)]);
        }
    } else {
        for (int i = 0; i < n; ++i)
            txtA(i)->setText(p.amplitudes[std::size_t(i)]);
        for (int i = 0; i < n; ++i)
            txtF(i)->setText(p.frequencies[std::size_t(i)]);
        for (int i = 0; i < n; ++i)
            txtfi(i)->setText(p.phases[std::size_t(i)]);
    }
    if (p.writesSpeed)
        txtV->setText(QStringLiteral("2000"));
    if (p.showsSum) {
        VeureSuma = toBool16(true);
        kit::setCaption(cmdMostraSuma, tr("Oculta Suma"));
    }
    LlegeixDades();
}

namespace {
QString t(const char16_t *s)
{
    return QString::fromUtf16(s);
}
} // namespace

void frmOnes3::mnuconstructiva_Click()
{
    applyPreset({Preset::Mark::Cleared,
                 2,
                 {t(u"200"), t(u"300")},
                 {t(u"0.5"), t(u"0.5")},
                 {t(u"0"), t(u"0")},
                 true,
                 true,
                 false});
}

void frmOnes3::mnudestructiva_Click()
{
    applyPreset({Preset::Mark::Cleared,
                 2,
                 {t(u"200"), t(u"200")},
                 {t(u"0.5"), t(u"0.5")},
                 {t(u"0"), t(u"3.141592")},
                 true,
                 true,
                 false});
}

void frmOnes3::mnuquasidestr_Click()
{
    applyPreset({Preset::Mark::Unchanged,
                 2,
                 {t(u"500"), t(u"500")},
                 {t(u"0.5"), t(u"0.5")},
                 {t(u"0"), t(u"3")},
                 true,
                 true,
                 false});
}

void frmOnes3::mnubatements_Click()
{
    applyPreset({Preset::Mark::Unchanged,
                 2,
                 {t(u"300"), t(u"300")},
                 {t(u"1.5"), t(u"1.8")},
                 {t(u"0"), t(u"0")},
                 true,
                 true,
                 false});
}

void frmOnes3::mnuexemple1_Click()
{
    applyPreset({Preset::Mark::Cleared,
                 4,
                 {t(u"400"), t(u"200"), t(u"100"), t(u"50")},
                 {t(u"0.3"), t(u"0.6"), t(u"0.9"), t(u"1.2")},
                 {t(u"0"), t(u"3.1416"), t(u"0"), t(u"3.1416")},
                 false,
                 false,
                 false});
}

void frmOnes3::mnuexemple2_Click()
{
    Preset p{Preset::Mark::Cleared, 6, {}, {}, {}, false, true, true};
    for (int i = 0; i < 6; ++i) {
        p.amplitudes.push_back(t(u"200"));
        // Computed in doubles and written as any number: "0.3" … "1.8", with the
        // system's separator (which txtF_Change turns into a point).
        p.frequencies.push_back(realText((i + 1) * 0.3));
        p.phases.push_back(t(u"0"));
    }
    applyPreset(p);
}

void frmOnes3::mnuestacionàries_Click()
{
    applyPreset({Preset::Mark::Inverted,
                 2,
                 {t(u"400"), t(u"400")},
                 {t(u"0.3"), t(u"0.3")},
                 {t(u"0"), t(u"0")},
                 false,
                 false,
                 false});
}

void frmOnes3::prepareTick()
{
    try {
        NComponents = toInt16(val(txtNComponents->text()));
    } catch (const RuntimeError &) {
        // The count box holds 1 to 6 after every change.
    }
}

std::vector<double> frmOnes3::waveInputs() const
{
    std::vector<double> out{double(NComponents)};
    for (const auto *values : {&A, &Omega, &K, &Fi})
        for (float v : *values)
            out.push_back(double(v));
    return out;
}

std::optional<RunClient::WaveBand> frmOnes3::waveBand() const
{
    return WaveBand{double(Mig), module3::reach(*this)};
}

void frmOnes3::drawTick()
{
    tickValues_.keep(*this);
    module3::drawTick(*this, mnuGraella->isChecked(), picture_->canvas(), run_->classroom().fineStep(Amplada));
}

void frmOnes3::drawFrame(float time)
{
    module3::CompositionValues v = tickValues_.at(time);
    module3::drawTick(v, mnuGraella->isChecked(), picture_->canvas(), run_->classroom().fineStep(v.Amplada));
}

double frmOnes3::probeValue(double x, float time)
{
    return module3::probeValue(tickValues_.at(time), x);
}

Text frmOnes3::pictureSummary() const
{
    if (!HSncomponents) // still being built
        return {};
    const int n = HSncomponents->value();
    if (n == 1) {
        if (VeureSuma && VeureComponents)
            return tr("una ona i la seva suma");
        if (VeureSuma)
            return tr("la suma d'una ona");
        if (VeureComponents)
            return tr("una ona, sense la suma");
        return tr("ni l'ona ni la suma");
    }
    if (VeureSuma && VeureComponents)
        return tr("%1 ones i la seva suma").arg(n);
    if (VeureSuma)
        return tr("la suma de %1 ones").arg(n);
    if (VeureComponents)
        return tr("%1 ones, sense la suma").arg(n);
    return tr("ni les ones ni la suma");
}

} // namespace sinuet
