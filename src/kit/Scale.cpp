#include "Scale.h"

#include "Controls.h"
#include "Form.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolTip>

#include <algorithm>

namespace sinuet::kit {
namespace {

class ScaleFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (auto *menu = qobject_cast<QMenu *>(w)) {
                // Again at each opening, before it takes its size: its owner may
                // have been scaled since (full screen, another screen).
                menu->setFont(scaledFont(menu));
                QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { menu->setFont(scaledFont(menu)); });
            } else if (qobject_cast<QDialog *>(w) && !qobject_cast<const Form *>(w)) {
                w->setFont(scaledFont(w));
            }
        } else if (event->type() == QEvent::ToolTip) {
            if (auto *w = qobject_cast<QWidget *>(watched))
                QToolTip::setFont(scaledFont(w));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

double scaleOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (const auto *form = qobject_cast<const Form *>(w))
            return std::max(1.0, form->contentScale());
    const QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return std::max(1.0, designScale(screen));
}

QFont scaledFont(const QWidget *widget)
{
    QFont font = QApplication::font();
    const double k = scaleOf(widget);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * k);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * k))));
    return font;
}

void scaleWhatOpens()
{
    static ScaleFilter *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new ScaleFilter(qApp);
    qApp->installEventFilter(filter);
}

} // namespace sinuet::kit
