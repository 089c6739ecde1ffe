#include "AccessibleMenuItem.h"

#include "kit/Controls.h"
#include "kit/MessageBox.h"

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

namespace sinuet::kit {

namespace {

constexpr const char *announcedKey = "sinuet_announcedChecked";
constexpr const char *pendingKey = "sinuet_checkPending";

// An action of a menu (not a submenu), as the toolkit's own menu item gives it but
// for a check mark's role and state, a name without the shortcut written after a
// tab, and an action that returns at once.
class MenuItem final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuItem(QAction *action) : action_(action) {}

    bool isValid() const override { return action_ && owner(); }
    QObject *object() const override { return action_; }
    QWindow *window() const override
    {
        QWidget *menu = owner();
        return menu ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!action_)
            return {};
        switch (t) {
        case QAccessible::Name: return spoken(action_->text());
        case QAccessible::Accelerator:
            if (const QString text = action_->text(); action_->shortcut().isEmpty() && text.contains(u'\t'))
                return text.mid(text.indexOf(u'\t') + 1);
            return action_->shortcut().toString(QKeySequence::NativeText);
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        QWidget *menu = owner();
        if (!menu)
            return {};
        QRect r;
        if (auto *m = qobject_cast<QMenu *>(menu))
            r = m->actionGeometry(action_);
        else if (auto *bar = qobject_cast<QMenuBar *>(menu))
            r = bar->actionGeometry(action_);
        return r.translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        // A menu item even with a check mark: the toolkit's menu counts only its
        // items and separators as its children, and a screen reader drops an item
        // without a place among them. The mark is the item's state.
        return !action_ || action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget *menu = owner();
        if (!action_ || !menu)
            return s;
        if (!menu->isVisible() || !action_->isVisible())
            s.invisible = true;
        if (auto *m = qobject_cast<QMenu *>(menu); m && m->activeAction() == action_)
            s.focused = true;
        if (!action_->isEnabled())
            s.disabled = true;
        s.focusable = !action_->isSeparator();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!action_ || action_->isSeparator())
            return {};
        return {action_->isCheckable() ? toggleAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        // Not while a message box holds the windows, as a click could not.
        if (!action_ || !action_->isEnabled() || (name != toggleAction() && name != pressAction())
            || messageBoxShowing())
            return;
        // As a click (the item's handler decides a check mark), once the screen
        // reader has its answer: a message box the item opens would hold it.
        QMetaObject::invokeMethod(action_.data(), &QAction::trigger, Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The menu showing the action: the one open now, else the first that holds it.
    QWidget *owner() const
    {
        if (!action_)
            return nullptr;
        QWidget *first = nullptr;
        for (QObject *o : action_->associatedObjects()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!qobject_cast<QMenu *>(w) && !qobject_cast<QMenuBar *>(w))
                continue;
            if (w->isVisible())
                return w;
            if (!first)
                first = w;
        }
        return first;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface *menuItem(const QString &className, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action || className != QLatin1String("QAction") || action->menu())
        return nullptr;
    const QList<QObject *> holders = action->associatedObjects();
    if (std::none_of(holders.begin(), holders.end(), [](QObject *o) { return qobject_cast<QMenu *>(o); }))
        return nullptr;
    // A change of its mark is said once the click is over: a handler may undo the
    // toolkit's own toggle and set the mark again, and a screen reader would read
    // each of them.
    action->setProperty(announcedKey, action->isChecked());
    QObject::connect(action, &QAction::toggled, action, [action](bool) {
        if (action->property(pendingKey).toBool())
            return;
        action->setProperty(pendingKey, true);
        QTimer::singleShot(0, action, [action] {
            action->setProperty(pendingKey, false);
            if (action->property(announcedKey).toBool() == action->isChecked() || !QAccessible::isActive())
                return;
            action->setProperty(announcedKey, action->isChecked());
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent event(action, changed);
            QAccessible::updateAccessibility(&event);
        });
    });
    return new MenuItem(action);
}

} // namespace

void exposeMenuItems()
{
    static const bool installed = [] {
        QAccessible::installFactory(menuItem);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace sinuet::kit
