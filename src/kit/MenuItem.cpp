/*
 * Builds menu-bar menus and their items, each captioned through kit::setCaption and given an
 * object name; addGridItem is addMenuItem with a fixed name and checking on.
 */
#include "MenuItem.h"

#include "kit/Translation.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace sinuet {

QAction *addMenuItem(QMenu *menu, const QString &name, const Text &caption, std::function<void()> handler,
                     bool checkable)
{
    QAction *item = menu->addAction(QString());
    kit::setCaption(item, caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    // The connection is tied to the menu, so it ends when the menu is destroyed. On a click, an
    // unchecked item arrives with checked true, is set back to false, and only then does the
    // handler run.
    QObject::connect(item, &QAction::triggered, menu, [item, handler = std::move(handler)](bool checked) {
        if (item->isCheckable())
            item->setChecked(!checked);
        handler();
    });
    return item;
}

QMenu *addMenu(QMainWindow *window, const QString &name, const Text &caption)
{
    QMenu *menu = window->menuBar()->addMenu(QString());
    kit::setCaption(menu, caption);
    menu->setObjectName(name);
    return menu;
}

QAction *addGridItem(QMenu *menu, const Text &caption, std::function<void()> handler)
{
    return addMenuItem(menu, QStringLiteral("mnuGraella"), caption, std::move(handler), true);
}

} // namespace sinuet
