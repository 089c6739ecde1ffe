/*
 * Runs a presenter mode over the module window. The constructor puts a checkable menu item after
 * full screen, sets up a single-shot timer, puts its own key handling ahead of the window's, and
 * has the picture's resizes re-place the overlays. enter() remembers the full-screen state and
 * builds the time label and the top bar once, as children of the picture. It then gathers the
 * picture's visible controls into hidden_ and hides them. showControls() shows or hides that list
 * and the menu bar, and restarts the timer that hides them again. leave() puts everything back.
 */
#include "Presenter.h"

#include "ClassroomTools.h"
#include "PictureKeys.h"
#include "RunControl.h"
#include "kit/Form.h"
#include "kit/Scale.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sinuet {
namespace {

// Along the top of the picture: resting the pointer there brings the controls.
class ControlsBar final : public QWidget {
public:
    ControlsBar(QWidget *parent, std::function<void()> rested) : QWidget(parent), rested_(std::move(rested))
    {
        setObjectName(QStringLiteral("barraControls"));
        // Without mouse tracking, moves would arrive only while a button is held, so resting the
        // pointer on the bar would do nothing.
        setMouseTracking(true);
    }

protected:
    void enterEvent(QEnterEvent *) override { rested_(); }
    void mouseMoveEvent(QMouseEvent *) override { rested_(); }

private:
    std::function<void()> rested_;
};

// The overlays follow the picture's size.
class Follow final : public QObject {
public:
    Follow(QObject *parent, std::function<void()> resized) : QObject(parent), resized_(std::move(resized)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            resized_();
        // Passes the event on after the callback, so the picture still gets its own resize.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> resized_;
};

} // namespace

Presenter::Presenter(Form &window, RunControl &run, PictureWidget &picture)
    : window_(window), run_(run), picture_(picture), hideAgain_(std::make_unique<QTimer>())
{
    QMenu *menu = run_.classroom().pictureMenu;
    actPresentació = new QAction(menu);
    actPresentació->setObjectName(QStringLiteral("actPresentació"));
    // The "\tF5" shows the key beside the caption; the key itself reaches toggle() through
    // presenterKey().
    kit::setCaption(actPresentació, tr("Mode de presentació\tF5"));
    actPresentació->setCheckable(true);
    actPresentació->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(actPresentació, &QAction::triggered, &window_, [this] { toggle(); });
    // Beside full screen, which it goes further than.
    const QList<QAction *> items = menu->actions();
    const auto full = std::find_if(items.begin(), items.end(),
                                   [](QAction *a) { return a->objectName() == QStringLiteral("actPantallaCompleta"); });
    // Inserts before the item after full screen, which puts it just after it. If full screen is
    // missing or last, nullptr appends the item at the end.
    menu->insertAction(full != items.end() && full + 1 != items.end() ? *(full + 1) : nullptr, actPresentació);

    hideAgain_->setSingleShot(true);
    hideAgain_->setInterval(controlsShownMs);
    QObject::connect(hideAgain_.get(), &QTimer::timeout, &window_, [this] {
        // The timer can fire after leave(); the controls must then stay shown.
        if (active_)
            showControls(false);
    });
    auto previous = std::move(window_.onKey);
    window_.onKey = [this, previous = std::move(previous)](QKeyEvent *event) {
        // The presenter's keys come first, and the earlier handler sees only the keys
        // presenterKey() declines.
        return presenterKey(event) || (previous && previous(event));
    };
    // The filter is parented to the picture, so it is deleted along with it.
    picture_.installEventFilter(new Follow(&picture_, [this] {
        if (active_)
            placeOverlays();
    }));
}

Presenter::~Presenter() = default;

bool Presenter::presenterKey(QKeyEvent *event)
{
    // Keypad keys count as plain, but Shift+F5 or Ctrl+Space do not.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_F5 && plain) {
        toggle();
        return true;
    }
    // While inactive only F5 is taken, and every other key goes on to the window.
    if (!active_)
        return false;
    if (event->key() == Qt::Key_Escape && plain) {
        leave();
        return true;
    }
    if (event->key() == Qt::Key_Space && plain) {
        if (run_.running())
            run_.cmdPausa_Click();
        else
            run_.cmdComença_Click();
        return true;
    }
    // Only modules with a slow-motion button have a non-null cmdLenta.
    if (event->key() == Qt::Key_L && plain && run_.cmdLenta) {
        run_.cmdLenta_Click();
        return true;
    }
    // → (a step) and F1 (the information text) are the window's own; any other
    // key brings the controls back for a while.
    if (event->key() != Qt::Key_Right && event->key() != Qt::Key_F1)
        showControls(true);
    // Still false after showing the controls, so the window handles the key as usual.
    return false;
}

void Presenter::toggle()
{
    if (active_)
        leave();
    else
        enter();
}

void Presenter::enter()
{
    active_ = true;
    actPresentació->setChecked(true);
    // Remembered so that leave() quits full screen only if enter() turned it on.
    wasFullScreen_ = window_.isFullScreen();
    if (!wasFullScreen_)
        window_.toggleFullScreen();
    // The label is kept between sessions. Being a QPointer, it is built again if the picture
    // deleted it.
    if (!time_) {
        time_ = new QLabel(&picture_);
        time_->setObjectName(QStringLiteral("lblTempsPresentació"));
        time_->setAlignment(Qt::AlignCenter);
        time_->setAutoFillBackground(true);
        QPalette pal = time_->palette();
        pal.setColor(QPalette::Window, QColor(0, 0, 0, 150));
        pal.setColor(QPalette::WindowText, Qt::white);
        time_->setPalette(pal);
        kit::setAccessibleName(time_, tr("Temps"));
        QObject::connect(run_.txtTemps, &QLineEdit::textChanged, time_, [this] { showTime(); });
    }
    if (!bar_)
        bar_ = new ControlsBar(&picture_, [this] { showControls(true); });
    // The controls, as they stand, out of the way: the picture alone.
    hidden_.clear();
    // Controls that were already hidden are skipped, so leaving does not reveal them. Probe marks
    // ("sonda") stay visible on the picture.
    for (QObject *child : picture_.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || w == time_ || w == bar_ || w->isHidden()
            || w->objectName() == QStringLiteral("sonda"))
            continue;
        hidden_.emplace_back(w);
    }
    showControls(false);
    showTime();
    placeOverlays();
    time_->show();
    bar_->show();
    // As a click gives it: no keyboard cursor, so that → steps.
    picture_.setFocus(Qt::MouseFocusReason);
    if (PictureKeys *keys = run_.pictureKeys())
        keys->release();
}

void Presenter::leave()
{
    active_ = false;
    actPresentació->setChecked(false);
    hideAgain_->stop();
    // Must run before hidden_ is cleared, or the controls would stay hidden. With active_ already
    // false, the menu bar comes back and the timer is not restarted.
    showControls(true);
    hidden_.clear();
    if (time_)
        time_->hide();
    if (bar_)
        bar_->hide();
    // A window that was full screen before entering stays full screen.
    if (!wasFullScreen_ && window_.isFullScreen())
        window_.toggleFullScreen();
}

void Presenter::showControls(bool shown)
{
    controlsShown_ = shown;
    for (const QPointer<QWidget> &w : hidden_)
        if (w)
            w->setVisible(shown);
    if (QWidget *menu = window_.menuWidget())
        menu->setVisible(shown || !active_);
    if (shown && active_)
        hideAgain_->start();
    if (time_)
        time_->raise();
}

void Presenter::showTime()
{
    if (time_)
        time_->setText(run_.txtTemps->text());
}

void Presenter::placeOverlays()
{
    if (!time_ || !bar_)
        return;
    // Large enough to read from the back of a class: three times the window's
    // text, in the top right corner.
    QFont font = kit::scaledFont(&picture_);
    font.setPointSizeF(font.pointSizeF() * 3);
    font.setBold(true);
    time_->setFont(font);
    const QFontMetrics metrics(font);
    const int margin = metrics.height() / 3;
    // With a font 30 px high, the margin is 10, so the label is the width of "0000.0 ms" plus 20,
    // by 40 high, placed 10 px from the top and right edges.
    const QSize size(metrics.horizontalAdvance(QStringLiteral("0000.0 ms")) + 2 * margin, metrics.height() + margin);
    time_->setGeometry(picture_.width() - size.width() - margin, margin, size.width(), size.height());
    // Six DIPs high, never under 4 px: scale 1.5 gives 9, scale 0.5 gives 3, which is raised to 4.
    bar_->setGeometry(0, 0, picture_.width(), std::max(4, int(std::lround(6 * kit::scaleOf(&picture_)))));
    time_->raise();
    bar_->raise();
}

} // namespace sinuet
