#include "Scale.h"

#include "Controls.h"
#include "Form.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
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
                // A message box wraps its text at a width in pixels the toolkit
                // fixes: at the window's scale, a line as long as it would be.
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    if (auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
                        const QFontMetrics metrics(box->font());
                        const int line = metrics.horizontalAdvance(text->text().section(u'\n', 0, 0));
                        // Within the widest the toolkit lets a box be (1 000 pixels, less
                        // on a small screen), its margins aside.
                        const QScreen *screen = box->screen();
                        const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
                        const int hardest = (screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000))
                            - 2 * box->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, box) - 40;
                        text->setMinimumWidth(std::max(0, std::min({line, int(420 * scaleOf(box)), hardest})));
                    }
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
