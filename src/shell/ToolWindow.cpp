#include "ToolWindow.h"

#include "kit/Translation.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace sinuet {

ToolWindow::ToolWindow(QWidget *owner, const QString &name, const Text &title, std::function<void()> closed)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      closed_(std::move(closed))
{
    setObjectName(name);
    kit::setWindowTitle(this, title);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (owner)
        owner->installEventFilter(this);
}

void ToolWindow::enter()
{
    raise();
    activateWindow();
    for (QWidget *w : findChildren<QWidget *>())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
}

void ToolWindow::keyPressEvent(QKeyEvent *event)
{
    // F6 goes on to the owner's next small window (a chart, then a lesson's
    // note), and from the last back to the owner.
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier && parentWidget()) {
        bool past = false;
        for (QObject *child : parentWidget()->children()) {
            auto *tool = dynamic_cast<ToolWindow *>(child);
            if (tool == this)
                past = true;
            else if (past && tool && tool->isVisible()) {
                tool->enter();
                event->accept();
                return;
            }
        }
    }
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_F6) && event->modifiers() == Qt::NoModifier
        && parentWidget()) {
        parentWidget()->window()->activateWindow();
        parentWidget()->window()->raise();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && isVisible()) {
        hiddenWithOwner_ = true;
        // Its place beside or over its owner, which may come back elsewhere.
        kept_ = QRect(pos() - parentWidget()->pos(), size());
        hide();
    } else if (event->type() == QEvent::Show && hiddenWithOwner_) {
        hiddenWithOwner_ = false;
        showing_ = true;
        // Once the owner is on the screen, so that the window manager stacks this
        // one over it rather than under it.
        QTimer::singleShot(0, this, [this] {
            showing_ = false;
            if (parentWidget() && parentWidget()->isVisible()) {
                // Where and as large as it was: not placed afresh by the
                // window manager, over what it was kept clear of.
                resize(kept_.size());
                move(parentWidget()->pos() + kept_.topLeft());
                show();
                raise();
            }
        });
    } else if (event->type() == QEvent::Move && isVisible() && watched == parentWidget()) {
        // It goes with its owner, keeping its place beside or over it.
        const auto *move = static_cast<QMoveEvent *>(event);
        this->move(pos() + move->pos() - move->oldPos());
    } else if (event->type() == QEvent::WindowActivate && isVisible()) {
        raise(); // the owner brought forward brings this with it, above it
    }
    return QWidget::eventFilter(watched, event);
}

void ToolWindow::setContent(QWidget *content)
{
    if (content->parentWidget() == this)
        return;
    content->setParent(this);
    layout()->addWidget(content);
    content->show();
}

void ToolWindow::showBeside(std::optional<QPoint> over, std::optional<QSize> overSize)
{
    if (isVisible())
        return;
    QWidget *owner = parentWidget();
    if (!owner || !owner->isVisible())
        return;
    adjustSize();
    const QRect frame = owner->frameGeometry();
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    const QScreen *screen = owner->screen();
    const QRect area = screen ? screen->availableGeometry() : frame;
    // Beside it, right or left, level with its top; else below or above it, at
    // its right end; else over it where told, else in the screen's corner.
    const auto fits = [&](QPoint p) { return area.contains(QRect(p, size)); };
    const QPoint right(frame.right() + 1, frame.top());
    const QPoint left(frame.left() - size.width(), frame.top());
    const int endX = std::clamp(frame.right() + 1 - size.width(), area.left(), area.right() + 1 - size.width());
    const QPoint below(endX, frame.bottom() + 1);
    const QPoint above(endX, frame.top() - size.height());
    QPoint at = over ? *over : QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height());
    bool beside = false;
    for (QPoint p : {right, left, below, above})
        if (fits(p)) {
            at = p;
            beside = true;
            break;
        }
    if (!beside && over && overSize)
        resize(overSize->boundedTo(size) - (frameGeometry().size() - this->size()));
    move(at);
    show();
    raise();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    hiddenWithOwner_ = false;
    if (closed_)
        closed_();
}

} // namespace sinuet
