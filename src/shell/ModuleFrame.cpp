#include "ModuleFrame.h"

#include "WindowRegistry.h"
#include "platform/Form.h"
#include "platform/MessageBox.h"
#include "platform/Numbers.h"
#include "platform/Timer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace sinuet {

const QString ModuleFrame::captionStart = QStringLiteral("Comença");
const QString ModuleFrame::captionContinue = QStringLiteral("Continua");

namespace {

QPushButton *makeButton(QWidget &parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, &parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ModuleFrame::ModuleFrame(Form &window, QWidget &surface, WindowRegistry &registry, FrameConfig config,
                         float &Temps, float *IncTemps)
    : window_(window), registry_(registry), config_(std::move(config)), Temps_(Temps), IncTemps_(IncTemps)
{
    cmdComença = makeButton(surface, QStringLiteral("cmdComença"), captionStart);
    cmdPausa = makeButton(surface, QStringLiteral("cmdPausa"), QStringLiteral("Pausa"));
    cmdPara = makeButton(surface, QStringLiteral("cmdPara"), QStringLiteral("Para"));
    if (config_.slowMotion)
        cmdLenta = makeButton(surface, QStringLiteral("cmdLenta"), QStringLiteral("C.Lenta"));
    cmdSortir = makeButton(surface, QStringLiteral("cmdSortir"), QStringLiteral("&Sortir"));
    for (int m = 1; m <= 4; ++m) {
        if (m == config_.module)
            continue;
        auto *b = makeButton(surface, QStringLiteral("cmdMòdul") + QString::number(m),
                             QStringLiteral("Mòdul &") + QString::number(m));
        if (registry_.isAvailable(WindowRegistry::moduleName(m))) {
            b->setToolTip(config_.tooltips[std::size_t(m)]);
        } else {
            b->setEnabled(false);
            b->setToolTip(config_.tooltips[std::size_t(m)] + QStringLiteral(" (encara no disponible)"));
        }
        QObject::connect(b, &QPushButton::clicked, &window_, [this, m] { cmdMòdul_Click(m); });
        cmdMòdul[std::size_t(m)] = b;
    }
    txtTemps = new QLineEdit(&surface);
    txtTemps->setObjectName(QStringLiteral("txtTemps"));
    txtTemps->setAlignment(Qt::AlignCenter);
    txtTemps->setReadOnly(true);
    txtTemps->setFocusPolicy(Qt::ClickFocus);

    Timer1 = new Timer(&window_);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->onTimer = [this] { Timer1_Timer(); };

    window_.setDefaultButton(cmdComença);
    window_.setCancelButton(cmdPara);
    window_.onCloseBox = [this] { cmdSortir_Click(); };

    QObject::connect(cmdComença, &QPushButton::clicked, &window_, [this] { cmdComença_Click(); });
    QObject::connect(cmdPausa, &QPushButton::clicked, &window_, [this] { cmdPausa_Click(); });
    QObject::connect(cmdPara, &QPushButton::clicked, &window_, [this] { cmdPara_Click(); });
    if (cmdLenta)
        QObject::connect(cmdLenta, &QPushButton::clicked, &window_, [this] { cmdLenta_Click(); });
    QObject::connect(cmdSortir, &QPushButton::clicked, &window_, [this] { cmdSortir_Click(); });
}

void ModuleFrame::cmdComença_Click()
{
    if (beforeRestart)
        beforeRestart();
    if (config_.restartAlways || cmdComença->text() == captionStart)
        Temps_ = 0;
    if (startRoutine)
        startRoutine();
    if (!config_.startSetsInterval)
        Timer1->setInterval(100);
}

void ModuleFrame::cmdPausa_Click()
{
    Timer1->setInterval(0);
    cmdComença->setText(captionContinue);
}

void ModuleFrame::cmdPara_Click()
{
    cmdComença->setText(captionStart);
    Timer1->setInterval(0);
    if (config_.stopResetsTemps)
        Temps_ = 0;
}

void ModuleFrame::cmdLenta_Click()
{
    if (IncTemps_)
        *IncTemps_ = float(double(*IncTemps_) * 0.1);
}

void ModuleFrame::Timer1_Timer()
{
    if (prepareTick)
        prepareTick();
    const double step = (config_.slowMotion && IncTemps_) ? double(*IncTemps_) : 0.1;
    Temps_ = float(double(Temps_) + step);
    txtTemps->setText(formatNumber(Temps_, config_.pattern) + (suffix ? suffix() : QString()));
    if (drawTick)
        drawTick();
}

void ModuleFrame::cmdMòdul_Click(int module)
{
    if (!registry_.show(WindowRegistry::moduleName(module)))
        return;
    window_.hide();
}

void ModuleFrame::cmdSortir_Click()
{
    registry_.show(WindowRegistry::principal);
    window_.hide();
}

QMenu *ModuleFrame::createInfoMenu()
{
    mnuInf = window_.menuBar()->addMenu(QStringLiteral("&Informació"));
    mnuInf->setObjectName(QStringLiteral("mnuInf"));
    return mnuInf;
}

QAction *ModuleFrame::addInfoItem(const QString &name, const QString &caption, std::function<QString()> text)
{
    if (!mnuInf)
        createInfoMenu();
    QAction *item = mnuInf->addAction(caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, &window_, [text = std::move(text)] { MsgBox(text()); });
    return item;
}

ModuleFrame::RunState ModuleFrame::runState() const
{
    const bool running = Timer1->interval() > 0;
    const bool started = cmdComença->text() == captionStart;
    if (started)
        return running ? RunState::RunningStarted : RunState::Stopped;
    return running ? RunState::RunningContinued : RunState::Paused;
}

} // namespace sinuet
