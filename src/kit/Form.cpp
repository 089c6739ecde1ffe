#include "Form.h"
#include "Scale.h"

#include "kit/AccessibleMenuItem.h"
#include "kit/AccessibleText.h"
#include "kit/Controls.h"
#include "kit/Translation.h"
#include "render/PictureWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

namespace sinuet {

namespace {
// A nominal sizable frame: 4 pixels each side; caption and menu bar 23 pixels each.
constexpr int frameTwips = 2 * 4 * 15;
constexpr int captionTwips = 23 * 15;
constexpr int menuTwips = 23 * 15;
} // namespace

Form::Form(QString name, QSize clientTwips) : clientTwips_(clientTwips)
{
    setObjectName(name);
    // The toolkit offers a drag only to a widget that takes drops: a file dropped
    // on any window reaches the program's filter for it (a lesson opens).
    setAcceptDrops(true);
    kit::scaleWhatOpens();
    kit::exposeMenuItems();
    kit::exposeTextBoxes();
}

int Form::outerWidthTwips() const
{
    return clientTwips_.width() + frameTwips;
}

int Form::outerHeightTwips() const
{
    const bool hasMenu = menuWidget() != nullptr;
    return clientTwips_.height() + frameTwips + captionTwips + (hasMenu ? menuTwips : 0);
}

double Form::maximisedWidthTwips() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    // At the window's scale: a screen larger than the design's reads about as many
    // twips as the design's screen, and everything is drawn larger.
    return s ? s->availableGeometry().width() * 15.0 / scale_ : outerWidthTwips();
}

double Form::maximisedHeightTwips() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() * 15.0 / scale_ : outerHeightTwips();
}

void Form::openMaximised()
{
    const int menu = menuHeight();
    resize(int(std::lround(clientTwips_.width() / 15.0)), int(std::lround(clientTwips_.height() / 15.0)) + menu);
    opensMaximised_ = true;
    setWindowState(Qt::WindowMaximized);
    // Its design shown at the scale of the screen it opens on, controls, fonts and
    // pictures alike; kept when it moves to another screen.
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    setContentScale(kit::designScale(s));
}

void Form::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setTabStopAfter(QWidget *stop, QWidget *after)
{
    tabStopsAfter_.emplace_back(stop, after);
}

void Form::setCancelButton(QPushButton *button)
{
    cancelButton_ = button;
}

int Form::menuHeight() const
{
    return menuWidget() ? menuWidget()->sizeHint().height() : 0;
}

void Form::recordDesignedSize()
{
    if (!designedSize_.isValid())
        designedSize_ = size() - QSize(0, menuHeight());
}

void Form::setContentScale(double scale)
{
    QWidget *client = centralWidget();
    if (!client || !(scale > 0) || scale == scale_)
        return;
    if (designed_.empty()) {
        recordDesignedSize();
        const QList<QWidget *> all = client->findChildren<QWidget *>();
        for (QWidget *w : all) {
            if (w->isWindow())
                continue;
            // Every control's font is set for itself: inheriting the client's does
            // not reach controls whose look a style sheet sets.
            designed_.push_back({w, w->geometry(), w->font()});
        }
        designed_.push_back({client, QRect(), client->font()});
        // A client area of fixed size (the main menu, the about box) is sized with it.
        if (client->minimumSize() == client->maximumSize())
            fixedClient_ = client->size();
        if (QWidget *menu = menuWidget())
            designed_.push_back({menu, QRect(), menu->font()});
    }
    scale_ = scale;
    auto scaled = [scale](int v) { return int(std::lround(v * scale)); };
    for (const Designed &d : designed_) {
        if (!d.widget)
            continue;
        // Sized in points or in pixels, as the platform gave it.
        QFont f = d.widget->font();
        if (d.font.pointSizeF() > 0)
            f.setPointSizeF(std::max(1.0, d.font.pointSizeF() * scale));
        else if (d.font.pixelSize() > 0)
            f.setPixelSize(std::max(1, int(std::lround(d.font.pixelSize() * scale))));
        d.widget->setFont(f);
        if (d.geometry.isNull())
            continue; // the client area and the menu bar: their fonts alone
        const QRect g = d.geometry;
        // Edges scaled, not sizes: neighbours that touched still touch.
        d.widget->setGeometry(QRect(QPoint(scaled(g.left()), scaled(g.top())),
                                    QPoint(scaled(g.right() + 1) - 1, scaled(g.bottom() + 1) - 1)));
    }
    const QList<PictureWidget *> pictures = findChildren<PictureWidget *>();
    for (PictureWidget *p : pictures)
        p->setContentScale(scale);
    if (fixedClient_.isValid())
        client->setFixedSize(scaled(fixedClient_.width()), scaled(fixedClient_.height()));
    if (!isMaximized() && !isFullScreen()) {
        const int menu = menuHeight();
        const QSize outer(scaled(designedSize_.width()), scaled(designedSize_.height()) + menu);
        // A window of fixed size keeps a fixed size: the scaled one.
        if (minimumSize() == maximumSize())
            setFixedSize(outer);
        else
            resize(outer);
    }
}

double Form::fittingScale() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return 1.0;
    const QRect area = s->availableGeometry();
    const int menu = menuHeight();
    // The designed client area, the menu and a nominal frame and caption.
    const double clientWidth = designedSize_.isValid() ? designedSize_.width() : double(width());
    const double clientHeight = designedSize_.isValid() ? designedSize_.height() : double(height() - menu);
    const double frameWidth = 2 * 4;
    const double frameHeight = 2 * 4 + 23 + menu;
    const double scale =
        std::min((area.width() - frameWidth) / clientWidth, (area.height() - frameHeight) / clientHeight);
    // As large as the design's scale for this screen, smaller only to fit.
    return std::clamp(scale, 0.25, std::max(0.25, kit::designScale(s)));
}

void Form::fitToScreen()
{
    // Windows that fill the screen (maximised) fit it by design.
    if (isMaximized() || isFullScreen() || windowState() & Qt::WindowMaximized || !centralWidget())
        return;
    recordDesignedSize();
    setContentScale(fittingScale());
}

void Form::toggleFullScreen()
{
    if (isFullScreen()) {
        setWindowState(beforeFullScreen_);
        if (!(beforeFullScreen_ & Qt::WindowMaximized))
            setContentScale(fittingScale());
        return;
    }
    beforeFullScreen_ = windowState() & ~Qt::WindowFullScreen;
    const bool fixedLayout = !(windowState() & Qt::WindowMaximized);
    if (fixedLayout)
        recordDesignedSize();
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowFullScreen);
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (fixedLayout && s) {
        // A window of fixed layout grows (or shrinks) to fill the screen, its
        // proportions kept.
        const QRect area = s->geometry();
        const int menu = menuHeight();
        setContentScale(std::min(double(area.width()) / designedSize_.width(),
                                 double(area.height() - menu) / designedSize_.height()));
    }
    // Without a window manager (offscreen) no one resizes the window.
    if (QGuiApplication::platformName() == u"offscreen" && s)
        setGeometry(s->geometry());
}

void Form::showEvent(QShowEvent *event)
{
    if (!fitted_) {
        fitted_ = true;
        fitToScreen();
    } else if (placedAt_ && !isMaximized() && !isFullScreen()) {
        // Back where it was when it was hidden: some window managers place a
        // window shown again anew (at the screen's corner), so once more after it
        // is mapped.
        move(*placedAt_);
        returning_ = true;
    }
    arrangeLater();
    // Enter right after the window is shown presses its default button: the focus
    // starts there, unless a box of the window has it (Enter there presses the
    // default button too). Left to the toolkit, the first control in reading order
    // would take it, and Enter would press that one.
    if (defaultButton_ && defaultButton_->isEnabled() && !qobject_cast<QLineEdit *>(focusWidget()))
        defaultButton_->setFocus(Qt::ActiveWindowFocusReason);
    // Without a window manager (the offscreen platform of tests and scripts) no one
    // maximises a window: it takes the screen's available area itself, as it would
    // on a desktop.
    if (isMaximized() && QGuiApplication::platformName() == u"offscreen") {
        if (const QScreen *s = screen()) {
            setGeometry(s->availableGeometry());
            setWindowState(windowState() | Qt::WindowMaximized);
        }
    }
    QMainWindow::showEvent(event);
}

bool Form::event(QEvent *event)
{
    // Once the window manager has placed the window shown again: where it was.
    if (event->type() == QEvent::WindowActivate && returning_) {
        returning_ = false;
        if (placedAt_ && pos() != *placedAt_ && !isMaximized() && !isFullScreen())
            move(*placedAt_);
    }
    return QMainWindow::event(event);
}

void Form::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        placedAt_ = pos();
    QMainWindow::hideEvent(event);
}

void Form::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        kit::retranslate(this);
        if (onLanguageChange)
            onLanguageChange();
        // The screen reader's names follow the new captions.
        arrangeLater();
        return;
    }
    if (event->type() != QEvent::WindowStateChange || opensMaximised_ || !fitted_)
        return;
    // A window of fixed layout maximised by the user shows its design as large as
    // the window then is, with no blank margin; restored, at its own scale again.
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    if (!isMaximized() && !isFullScreen() && change->oldState().testFlag(Qt::WindowMaximized))
        setContentScale(fittingScale());
}

void Form::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!opensMaximised_ && isMaximized() && !isFullScreen() && designedSize_.isValid() && centralWidget()) {
        const int menu = menuHeight();
        setContentScale(
            std::min(double(width()) / designedSize_.width(), double(height() - menu) / designedSize_.height()));
    }
    if (isVisible())
        arrangeLater();
}

void Form::arrangeLater()
{
    // Once the window has placed its controls for its new size.
    if (arrangePending_)
        return;
    arrangePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            arrangePending_ = false;
            kit::arrangeForKeyboard(this);
            for (const auto &[stop, after] : tabStopsAfter_)
                if (stop && after)
                    QWidget::setTabOrder(after, stop);
            kit::fitCaptions(this);
            // A push button would take the arrow keys to move the focus: the
            // window's own use of them (a step) comes first.
            for (QPushButton *b : findChildren<QPushButton *>())
                b->installEventFilter(this);
        },
        Qt::QueuedConnection);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && onKey && qobject_cast<QPushButton *>(watched)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Right || key->key() == Qt::Key_Left) && onKey(key))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (onKey && onKey(event)) {
        event->accept();
        return;
    }
    // F10: the menu bar's first menu, as in the desktop's other programs.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        if (auto *bar = qobject_cast<QMenuBar *>(menuWidget()); bar && !bar->actions().isEmpty()) {
            bar->setActiveAction(bar->actions().constFirst());
            event->accept();
            return;
        }
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if ((enter || escape) && event->modifiers() == Qt::NoModifier) {
        QPushButton *target = escape ? cancelButton_ : defaultButton_;
        // Enter on a focused button presses that button.
        if (enter)
            if (auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
                focused && focused->window() == this)
                target = focused;
        if (target && target->isVisible() && target->isEnabled()) {
            event->accept();
            target->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    if (onCloseBox) {
        event->ignore();
        onCloseBox();
        return;
    }
    QMainWindow::closeEvent(event);
}

PictureWidget *Form::addPicture(double xTwipsPerUnit, Colour back, bool followsSize)
{
    const QSize dip(kit::twipsToDip(clientTwips().width()), kit::twipsToDip(clientTwips().height()));
    auto *p = new PictureWidget(dip, xTwipsPerUnit, 1.0, this);
    p->setObjectName(QStringLiteral("picture"));
    p->setFollowsSize(followsSize);
    kit::setAccessibleName(p, translatable("Form", "Imatge de l'ona"));
    p->canvas().setForeColor(colours::Black);
    p->canvas().setBackColor(back);
    setCentralWidget(p);
    return p;
}

} // namespace sinuet
