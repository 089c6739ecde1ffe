/*
 * Builds and runs the controls every module window shares: the Comença, Pausa, Para, optional
 * C.Lenta and Sortir buttons, buttons to the other modules, a read-only time box and a timer owned
 * by the window. The client supplies the work before a start, the start routine and the two halves
 * of each tick, while the frame advances the window's Temps and writes it to the read-out. No run
 * state is stored: runState reads it back from the timer's interval and the start button's
 * caption, so every click handler must keep those two in step. A picture menu and the window's key
 * hook add copying, saving the picture as PNG, single steps while paused and full screen.
 */
#include "ModuleFrame.h"

#include "WindowRegistry.h"
#include "kit/Controls.h"
#include "kit/Form.h"
#include "shell/ImageFile.h"
#include "kit/MessageBox.h"
#include "render/PictureWidget.h"
#include "core/Numbers.h"
#include "kit/TextBox.h"
#include "kit/Timer.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <stdexcept>

namespace sinuet {

// These captions double as state: runState and cmdComença_Click compare the button's text with
// them, so the button must only ever show one of these two.
const QString ModuleFrame::captionStart = QStringLiteral("Comença");
const QString ModuleFrame::captionContinue = QStringLiteral("Continua");

ModuleFrame::ModuleFrame(Form &window, FrameClient &client, QWidget &surface, WindowRegistry &registry,
                         FrameConfig config, float &Temps, float *IncTemps)
    : window_(window), client_(client), registry_(registry), config_(std::move(config)), Temps_(Temps),
      IncTemps_(IncTemps)
{
    // Checked here because cmdLenta_Click and Timer1_Timer dereference IncTemps_ whenever
    // slowMotion is set.
    if (config_.slowMotion && !IncTemps_)
        throw std::invalid_argument("a frame with slow motion needs the window's IncTemps");
    QWidget *parent = &surface;
    cmdComença = kit::button(parent, QStringLiteral("cmdComença"), captionStart, {});
    cmdPausa = kit::button(parent, QStringLiteral("cmdPausa"), QStringLiteral("Pausa"), {});
    cmdPara = kit::button(parent, QStringLiteral("cmdPara"), QStringLiteral("Para"), {});
    if (config_.slowMotion)
        cmdLenta = kit::button(parent, QStringLiteral("cmdLenta"), QStringLiteral("C.Lenta"), {});
    cmdSortir = kit::button(parent, QStringLiteral("cmdSortir"), QStringLiteral("&Sortir"), {});
    // Modules 1 to 4 minus this window's own, so cmdMòdul[0] and cmdMòdul[config_.module] stay
    // null; tooltips are indexed the same way.
    for (int m = 1; m <= 4; ++m) {
        if (m == config_.module)
            continue;
        auto *b = kit::button(parent, QStringLiteral("cmdMòdul") + QString::number(m),
                              QStringLiteral("Mòdul &") + QString::number(m), {});
        // A module the registry does not offer yet still gets its button, disabled, with the note
        // appended to its tooltip.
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

    // Enter starts and Escape stops; closing the window by its close box acts as Sortir.
    window_.setDefaultButton(cmdComença);
    window_.setCancelButton(cmdPara);
    window_.onCloseBox = [this] { cmdSortir_Click(); };

    kit::onClick(cmdComença, &window_, [this] { cmdComença_Click(); });
    kit::onClick(cmdPausa, &window_, [this] { cmdPausa_Click(); });
    kit::onClick(cmdPara, &window_, [this] { cmdPara_Click(); });
    if (cmdLenta)
        kit::onClick(cmdLenta, &window_, [this] { cmdLenta_Click(); });
    kit::onClick(cmdSortir, &window_, [this] { cmdSortir_Click(); });
    setUpClassroomTools(surface);
}

void ModuleFrame::setUpClassroomTools(QWidget &surface)
{
    pictureMenu = new QMenu(&window_);
    pictureMenu->setObjectName(QStringLiteral("mnuImatge"));
    actCopiaImatge = pictureMenu->addAction(QStringLiteral("Copia la imatge"), [this] { copyPicture(); });
    actCopiaImatge->setObjectName(QStringLiteral("actCopiaImatge"));
    actCopiaImatge->setShortcut(QKeySequence::Copy);
    actDesaImatge = pictureMenu->addAction(QStringLiteral("Desa la imatge…"), [this] { savePictureAs(); });
    actDesaImatge->setObjectName(QStringLiteral("actDesaImatge"));
    actDesaImatge->setShortcut(QKeySequence::Save);
    pictureMenu->addSeparator();
    actAvançaPas = pictureMenu->addAction(QStringLiteral("Avança un pas"), [this] { stepOnce(); });
    actAvançaPas->setObjectName(QStringLiteral("actAvançaPas"));
    // Shown as the arrow itself: the toolkit would name the key in English.
    actAvançaPas->setShortcut(QKeySequence(Qt::Key_Right));
    actAvançaPas->setText(QStringLiteral("Avança un pas\t→"));
    // With the shortcut cleared, the menu shows only the text's own arrow, and → reaches
    // classroomKey instead, which steps only while paused.
    actAvançaPas->setShortcut({});
    // The shortcuts are shown in the menu; the keys themselves come through the
    // window, after the focused control has had its chance (a box keeps its arrows
    // and copies its own selection).
    for (QAction *a : pictureMenu->actions())
        a->setShortcutContext(Qt::WidgetShortcut);
    // Only a PictureWidget surface gets the menu; it is not offered while the client uses the
    // mouse, and its step item is enabled only while paused.
    if (auto *picture = qobject_cast<PictureWidget *>(&surface)) {
        picture->onContextMenu = [this](QPoint at) {
            if (client_.usesMouse())
                return;
            actAvançaPas->setEnabled(runState() == RunState::Paused);
            pictureMenu->popup(at);
        };
    }
    window_.onKey = [this](QKeyEvent *event) { return classroomKey(event); };
}

// True when the key was used here; false leaves it to the window's other handling.
bool ModuleFrame::classroomKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copyPicture();
        return true;
    }
    if (event->matches(QKeySequence::Save)) {
        savePictureAs();
        return true;
    }
    // Paused, → is a step; otherwise it is left to the control that has the focus.
    if (event->key() == Qt::Key_Right && event->modifiers() == Qt::NoModifier && runState() == RunState::Paused) {
        stepOnce();
        return true;
    }
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        window_.toggleFullScreen();
        return true;
    }
    return false;
}

// One tick done by hand, exactly as the timer would do it (Temps advances and the picture
// redraws); ignored unless paused.
void ModuleFrame::stepOnce()
{
    if (runState() == RunState::Paused)
        Timer1_Timer();
}

QImage ModuleFrame::pictureImage() const
{
    // The first PictureWidget in the window; with none the image is null, which copyPicture skips.
    auto *picture = window_.findChild<PictureWidget *>();
    if (!picture)
        return {};
    return picture->pictureImage(window_.devicePixelRatioF());
}

void ModuleFrame::copyPicture()
{
    const QImage image = pictureImage();
    if (!image.isNull())
        QGuiApplication::clipboard()->setImage(image);
}

// The read-out's text with spaces and file-name characters removed; for example module 2 showing
// "1.5 ms" gives "modul2-1.5ms.png", and an empty read-out gives "modul2.png".
QString ModuleFrame::suggestedPictureName() const
{
    QString time = txtTemps->text();
    static const QString unsafe = QStringLiteral(" \t/\\:*?\"<>|");
    time.removeIf([](QChar c) { return unsafe.contains(c) || c.category() == QChar::Other_Control; });
    return QStringLiteral("modul") + QString::number(config_.module) + (time.isEmpty() ? QString() : u'-' + time) +
           QStringLiteral(".png");
}

void ModuleFrame::savePictureAs()
{
    // A function-level static, so one folder is shared by every module window in the process.
    static QString folder; // where the last picture went, for the next
    // Falls back to the pictures folder, then to the home folder, when the remembered one is gone.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QString path = askSaveFileName(&window_, QStringLiteral("Desa la imatge"),
                                   QDir(folder).filePath(suggestedPictureName()),
                                   QStringLiteral("Imatges PNG (*.png)"));
    if (path.isEmpty())
        return;
    // Only a successful save moves the remembered folder.
    if (savePicture(path))
        folder = QFileInfo(path).absolutePath();
}

bool ModuleFrame::savePicture(const QString &path)
{
    // writeImageFile answers empty on success, else the reason, which is shown after the file's
    // path.
    const QString why = writeImageFile(pictureImage(), path);
    if (why.isEmpty())
        return true;
    MsgBox(QStringLiteral("No s'ha pogut desar la imatge a «") + shownPath(path) + QStringLiteral("»: ") + why +
           u'.');
    return false;
}

// beforeRestart runs first so the client can act before Temps may be zeroed; Temps is zeroed
// unless the caption is "Continua" (after a pause) and restartAlways is off, then the start
// routine runs, and the timer gets 100 ms unless that routine set it.
void ModuleFrame::cmdComença_Click()
{
    client_.beforeRestart();
    if (config_.restartAlways || cmdComença->text() == captionStart)
        Temps_ = 0;
    client_.startRoutine();
    if (!config_.startSetsInterval)
        Timer1->setInterval(100);
}

void ModuleFrame::cmdPausa_Click()
{
    // Interval 0 stops the timer, and the "Continua" caption makes the next Comença resume without
    // zeroing Temps.
    Timer1->setInterval(0);
    cmdComença->setText(captionContinue);
}

void ModuleFrame::cmdPara_Click()
{
    // Back to "Comença", so the next start zeroes Temps.
    cmdComença->setText(captionStart);
    Timer1->setInterval(0);
    if (config_.stopResetsTemps)
        Temps_ = 0;
}

void ModuleFrame::cmdLenta_Click()
{
    // Each press divides the step by ten, for example 0.1 to 0.01 to 0.001; nothing here restores
    // it.
    if (config_.slowMotion)
        *IncTemps_ = float(double(*IncTemps_) * 0.1);
}

// Order matters: prepareTick sees the old time, the time advances (0.1, or IncTemps with slow
// motion, summed in double), the read-out shows it with the client's suffix, and drawTick draws
// for the new time.
void ModuleFrame::Timer1_Timer()
{
    client_.prepareTick();
    const double step = config_.slowMotion ? double(*IncTemps_) : 0.1;
    Temps_ = float(double(Temps_) + step);
    txtTemps->setText(formatNumber(Temps_, config_.pattern) + client_.suffix());
    client_.drawTick();
}

// This window hides only when the registry could show the other module.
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

// True when the configured message was shown; false when there is no message or the text has no
// comma.
bool ModuleFrame::commaCheck(const QString &text) const
{
    if (config_.commaMessage.isEmpty() || !hasComma(text))
        return false;
    MsgBox(config_.commaMessage);
    return true;
}

QMenu *ModuleFrame::createInfoMenu()
{
    mnuInf = window_.menuBar()->addMenu(QStringLiteral("&Informació"));
    mnuInf->setObjectName(QStringLiteral("mnuInf"));
    return mnuInf;
}

// The menu is created on first use; the text function runs on every click, so the message reflects
// the window as it is then.
QAction *ModuleFrame::addInfoItem(const QString &name, const QString &caption, std::function<QString()> text)
{
    if (!mnuInf)
        createInfoMenu();
    QAction *item = mnuInf->addAction(caption);
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, &window_, [text = std::move(text)] { MsgBox(text()); });
    return item;
}

// Caption "Comença" with interval above 0 is RunningStarted and with 0 is Stopped; caption
// "Continua" with 0 is Paused and above 0 is RunningContinued.
ModuleFrame::RunState ModuleFrame::runState() const
{
    const bool running = Timer1->interval() > 0;
    const bool started = cmdComença->text() == captionStart;
    if (started)
        return running ? RunState::RunningStarted : RunState::Stopped;
    return running ? RunState::RunningContinued : RunState::Paused;
}

} // namespace sinuet
