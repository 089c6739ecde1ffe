/*
 * Implements the base window: it keeps the designed client size, reports outer and maximised sizes
 * in twips from fixed nominal frame sizes or the screen's available area, sends Enter and Escape
 * to the default and cancel buttons, and lets onCloseBox take the place of closing.
 */
#include "Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include <cmath>


namespace sinuet {

namespace {
// A nominal sizable frame: 4 pixels each side; caption and menu bar 23 pixels each.
constexpr int frameTwips = 2 * 4 * 15;
// For a 9000 by 6000 twip client with a menu, the outer size is 9120 by 6810 twips.
constexpr int captionTwips = 23 * 15;
constexpr int menuTwips = 23 * 15;
} // namespace

Form::Form(QString name, QSize clientTwips) : clientTwips_(clientTwips)
{
    setObjectName(name);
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
    // 15 twips a pixel: 1920 available pixels give 28800 twips; with no screen at all, the outer
    // size stands in.
    return s ? s->availableGeometry().width() * 15.0 : outerWidthTwips();
}

double Form::maximisedHeightTwips() const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().height() * 15.0 : outerHeightTwips();
}

void Form::openMaximised()
{
    const int menu = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    // Sized first to the designed client area plus the menu bar, so restoring the window brings
    // back that size.
    resize(int(std::lround(clientTwips_.width() / 15.0)), int(std::lround(clientTwips_.height() / 15.0)) + menu);
    setWindowState(Qt::WindowMaximized);
}

void Form::setDefaultButton(QPushButton *button)
{
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void Form::setCancelButton(QPushButton *button)
{
    cancelButton_ = button;
}

void Form::showEvent(QShowEvent *event)
{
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

void Form::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    // Only unmodified keys count; Shift+Enter and the like go on to the base handler.
    if ((enter || escape) && event->modifiers() == Qt::NoModifier) {
        QPushButton *target = escape ? cancelButton_ : defaultButton_;
        // Enter on a focused button presses that button.
        if (enter)
            if (auto *focused = qobject_cast<QPushButton *>(QApplication::focusWidget());
                focused && focused->window() == this)
                target = focused;
        // A hidden or disabled target is not pressed, and the key falls through to the base
        // handler.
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
        // Ignoring the event keeps the window open; closing is left to the handler.
        event->ignore();
        onCloseBox();
        return;
    }
    QMainWindow::closeEvent(event);
}

} // namespace sinuet
