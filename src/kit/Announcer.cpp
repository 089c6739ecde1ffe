#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace sinuet::kit {

namespace {

constexpr qsizetype keptAnnouncements = 40;

QStringList &said()
{
    static QStringList texts;
    return texts;
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// A notification of the window, without a size: shown again for each text.
class Notice final : public QWidget {
public:
    explicit Notice(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("avís"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    QString text;
};

class NoticeInterface final : public QAccessibleWidget {
public:
    explicit NoticeInterface(Notice *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Notice *>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeInterface(const QString &, QObject *object)
{
    if (auto *notice = dynamic_cast<Notice *>(object))
        return new NoticeInterface(notice);
    return nullptr;
}
#endif

void say(QWidget *window, const QString &text)
{
    said().append(text);
    if (said().size() > keptAnnouncements)
        said().remove(0, said().size() - keptAnnouncements);
    if (!QAccessible::isActive() || !window->isVisible())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
#else
    static const bool installed = [] {
        QAccessible::installFactory(noticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    Notice *notice = nullptr;
    for (QObject *o : window->children())
        if ((notice = dynamic_cast<Notice *>(o)))
            break;
    if (!notice)
        notice = new Notice(window);
    notice->text = text;
    notice->hide();
    notice->show();
#endif
}

struct Waiting {
    QPointer<QWidget> window;
    std::function<QString()> text;
    QString key;
};

std::vector<Waiting> &waiting()
{
    static std::vector<Waiting> texts;
    return texts;
}

void sayWaiting()
{
    std::vector<Waiting> texts;
    texts.swap(waiting());
    // One notice a window, its texts in order.
    while (!texts.empty()) {
        QPointer<QWidget> window = texts.front().window;
        QStringList parts;
        std::erase_if(texts, [&](const Waiting &w) {
            if (w.window != window)
                return false;
            if (window)
                if (const QString text = w.text(); !text.isEmpty() && !parts.contains(text))
                    parts << text;
            return true;
        });
        if (window && !parts.isEmpty())
            say(window, parts.join(QStringLiteral(". ")));
    }
}

} // namespace

void announce(QWidget *from, const QString &text, const QString &key)
{
    if (!text.isEmpty())
        announce(from, [text] { return text; }, key);
}

void announce(QWidget *from, std::function<QString()> text, const QString &key)
{
    if (!from || !text)
        return;
    QWidget *window = from->window();
    std::vector<Waiting> &texts = waiting();
    const bool first = texts.empty();
    if (!key.isEmpty())
        std::erase_if(texts, [&](const Waiting &w) { return w.key == key && w.window == window; });
    texts.push_back({window, std::move(text), key});
    if (first)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &sayWaiting, Qt::QueuedConnection);
}

QStringList recentAnnouncements()
{
    return said();
}

} // namespace sinuet::kit
