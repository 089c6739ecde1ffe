#include "RunControl.h"

#include "shell/ClassroomTools.h"

#include "WindowRegistry.h"
#include "core/Numbers.h"
#include "kit/Controls.h"
#include "kit/Form.h"
#include "kit/MenuItem.h"
#include "kit/MessageBox.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <stdexcept>

namespace sinuet {

const QString RunControl::captionStart = QStringLiteral("Comença");
const QString RunControl::captionContinue = QStringLiteral("Continua");

RunControl::RunControl(Form &window, RunClient &client, QWidget &surface, WindowRegistry &registry, RunConfig config,
                       float &Temps, float *IncTemps)
    : window_(window), client_(client), registry_(registry), config_(std::move(config)), Temps_(Temps),
      IncTemps_(IncTemps)
{
    if (config_.slowMotion && !IncTemps_)
        throw std::invalid_argument("a frame with slow motion needs the window's IncTemps");
    QWidget *parent = &surface;
    cmdComença = kit::button(parent, QStringLiteral("cmdComença"), captionStart, {});
    cmdPausa = kit::button(parent, QStringLiteral("cmdPausa"), QStringLiteral("Pausa"), {});
    cmdPara = kit::button(parent, QStringLiteral("cmdPara"), QStringLiteral("Para"), {});
    if (config_.slowMotion)
        cmdLenta = kit::button(parent, QStringLiteral("cmdLenta"), QStringLiteral("C.Lenta"), {});
    cmdSortir = kit::button(parent, QStringLiteral("cmdSortir"), QStringLiteral("&Sortir"), {});
    for (int m = 1; m <= 4; ++m) {
        if (m == config_.module)
            continue;
        auto *b = kit::button(parent, QStringLiteral("cmdMòdul") + QString::number(m),
                              QStringLiteral("Mòdul &") + QString::number(m), {});
        if (registry_.isAvailable(WindowRegistry::moduleName(m))) {
            b->setToolTip(config_.tooltips[std::size_t(m)]);
        } else {
            b->setEnabled(false);
            b->setToolTip(config_.tooltips[std::size_t(m)] + QStringLiteral(" (encara no disponible)"));
        }
        kit::onClick(b, &window_, [this, m] { cmdMòdul_Click(m); });
        cmdMòdul[std::size_t(m)] = b;
    }
    txtTemps = kit::textBox(parent, QStringLiteral("txtTemps"), QString(), {}, true);
    txtTemps->setReadOnly(true);
    txtTemps->setFocusPolicy(Qt::ClickFocus);

    Timer1 = new Timer(&window_);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTimer = [this] { Timer1_Timer(); };

    // At their natural size until the window places them.
    for (QWidget *w : std::initializer_list<QWidget *>{cmdComença, cmdPausa, cmdPara, cmdLenta, cmdSortir, txtTemps})
        if (w)
            w->adjustSize();
    for (QPushButton *b : cmdMòdul)
        if (b)
            b->adjustSize();

    window_.setDefaultButton(cmdComença);
    window_.setCancelButton(cmdPara);
    window_.onCloseBox = [this] { cmdSortir_Click(); };

    kit::onClick(cmdComença, &window_, [this] { cmdComença_Click(); });
    kit::onClick(cmdPausa, &window_, [this] { cmdPausa_Click(); });
    kit::onClick(cmdPara, &window_, [this] { cmdPara_Click(); });
    if (cmdLenta)
        kit::onClick(cmdLenta, &window_, [this] { cmdLenta_Click(); });
    kit::onClick(cmdSortir, &window_, [this] { cmdSortir_Click(); });
    classroom_ = std::make_unique<ClassroomTools>(window, *this, surface, registry, config_.module);
}

void RunControl::stepOnce()
{
    if (runState() == RunState::Paused)
        Timer1_Timer();
}

void RunControl::cmdComença_Click()
{
    client_.beforeRestart();
    if (config_.restartAlways || !paused_)
        Temps_ = 0;
    client_.startRoutine();
    if (!config_.startSetsInterval)
        Timer1->setInterval(100);
}

void RunControl::cmdPausa_Click()
{
    Timer1->setInterval(0);
    paused_ = true;
    cmdComença->setText(captionContinue);
}

void RunControl::cmdPara_Click()
{
    paused_ = false;
    cmdComença->setText(captionStart);
    Timer1->setInterval(0);
    if (config_.stopResetsTemps)
        Temps_ = 0;
}

void RunControl::cmdLenta_Click()
{
    if (config_.slowMotion)
        *IncTemps_ = float(double(*IncTemps_) * 0.1);
}

void RunControl::Timer1_Timer()
{
    client_.prepareTick();
    const double step = config_.slowMotion ? double(*IncTemps_) : 0.1;
    Temps_ = float(double(Temps_) + step);
    txtTemps->setText(formatNumber(Temps_, config_.pattern) + client_.suffix());
    client_.drawTick();
}

void RunControl::cmdMòdul_Click(int module)
{
    if (!registry_.show(WindowRegistry::moduleName(module)))
        return;
    window_.hide();
}

void RunControl::cmdSortir_Click()
{
    registry_.show(WindowRegistry::principal);
    window_.hide();
}

bool RunControl::commaCheck(const QString &text) const
{
    if (config_.commaMessage.isEmpty() || !hasComma(text))
        return false;
    MsgBox(config_.commaMessage);
    return true;
}

QMenu *RunControl::createInfoMenu()
{
    mnuInf = addMenu(&window_, QStringLiteral("mnuInf"), QStringLiteral("&Informació"));
    return mnuInf;
}

QAction *RunControl::addInfoItem(const QString &name, const QString &caption, std::function<QString()> text)
{
    if (!mnuInf)
        createInfoMenu();
    QAction *item = mnuInf->addAction(caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, &window_, [text = std::move(text)] { MsgBox(text()); });
    return item;
}

RunControl::~RunControl() = default;

bool RunControl::running() const
{
    return Timer1->interval() > 0;
}

void RunControl::placeButtonsTopLeft()
{
    // The way out and the other modules two by two, the run buttons in a row
    // beside them.
    QPushButton *block[4] = {cmdSortir};
    int k = 1;
    for (QPushButton *b : cmdMòdul)
        if (b)
            block[k++] = b;
    for (int i = 0; i < 4; ++i)
        if (block[i])
            kit::place(block[i], {120 + (i % 2) * 1020, 120 + (i / 2) * 435, 960, 375}, window_.contentScale());
    int x = 2400;
    for (QPushButton *b : {cmdComença, cmdPausa, cmdPara, cmdLenta}) {
        if (!b)
            continue;
        kit::place(b, {x, 120, 1000, 375}, window_.contentScale());
        x += 1080;
    }
}

RunControl::RunState RunControl::runState() const
{
    const bool running = Timer1->interval() > 0;
    if (!paused_)
        return running ? RunState::RunningStarted : RunState::Stopped;
    return running ? RunState::RunningContinued : RunState::Paused;
}

} // namespace sinuet
