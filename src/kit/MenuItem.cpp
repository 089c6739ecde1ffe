#include "MenuItem.h"

#include <QAction>
#include <QMenu>

namespace sinuet {

QAction *addMenuItem(QMenu *menu, const QString &name, const QString &caption, std::function<void()> handler,
                     bool checkable)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setCheckable(checkable);
    QObject::connect(item, &QAction::triggered, menu, [item, handler = std::move(handler)](bool checked) {
        if (item->isCheckable())
            item->setChecked(!checked);
        handler();
    });
    return item;
}

} // namespace sinuet
