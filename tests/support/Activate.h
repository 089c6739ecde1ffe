#pragma once

#include <QTest>
#include <QWidget>

namespace sinuet::testing {

// Makes `window` the active window, the one the keyboard goes to, as a click on it
// would; true once the toolkit says it is.
inline bool activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace sinuet::testing
