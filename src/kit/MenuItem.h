#pragma once

#include "core/Text.h"

#include <QString>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;

namespace sinuet {

// Adds a menu item whose click runs the handler. A checkable item's check mark is
// set only by handlers: the toggle Qt makes on a click is undone before the handler
// runs.
QAction *addMenuItem(QMenu *menu, const QString &name, const Text &caption, std::function<void()> handler,
                     bool checkable = false);

// A menu of the window's menu bar, findable by its name.
QMenu *addMenu(QMainWindow *window, const QString &name, const Text &caption);

// The grid's check item ("mnuGraella"), off until its handler turns it on.
QAction *addGridItem(QMenu *menu, const Text &caption, std::function<void()> handler);

} // namespace sinuet
