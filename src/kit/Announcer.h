#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace sinuet::kit {

// Says `text` to a screen reader, wherever the focus is: what a key or a click
// changed that the focused control does not show (the wave paused, a value the
// program corrected, a probe placed). Said once the handlers of the turn have
// run, the turn's texts together in order; a text with the `key` of one waiting
// takes its place (the run's state said once, as it ends up).
//
// The toolkit of this version sends a renamed control's object instead of its new
// name, which screen readers drop, and has no announcements: a notification of the
// window, shown with the text, is what they read. Later versions announce.
void announce(QWidget *from, const QString &text, const QString &key = QString());
// The same with a text made when it is said, as things then stand.
void announce(QWidget *from, std::function<QString()> text, const QString &key = QString());
// The texts said lately, oldest first (a few dozen), for tests and scripts.
QStringList recentAnnouncements();

} // namespace sinuet::kit
