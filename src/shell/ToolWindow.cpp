#include "ToolWindow.h"

#include "kit/Translation.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>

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

bool ToolWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide && isVisible()) {
        hiddenWithOwner_ = true;
        hide();
    } else if (event->type() == QEvent::Show && hiddenWithOwner_) {
        hiddenWithOwner_ = false;
        show();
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

void ToolWindow::showBeside(std::optional<QPoint> over)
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
    QPoint at(frame.right() + 1, frame.top());
    if (at.x() + size.width() > area.right() + 1)
        at.setX(frame.left() - size.width());
    if (at.x() < area.left())
        at = over ? *over : QPoint(area.right() + 1 - size.width(), area.bottom() + 1 - size.height());
    move(at);
    show();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    hiddenWithOwner_ = false;
    if (closed_)
        closed_();
}

} // namespace sinuet
