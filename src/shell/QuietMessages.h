#pragma once

class QString;

namespace sinuet {

// Without a window system (scripts, tests, the driver) the offscreen platform warns
// about every raise() and size hint, and Qt about a missing runtime directory: drops
// those warnings and passes every other message on.
void quietOffscreenWarnings();

// While the toolkit starts, its messages are held. When it cannot start (no
// display it can reach, a platform it cannot load) it would print its own and
// abort: `failure` (a whole line) is printed instead and the program ends with
// status 2. Released once it has started, what was held is passed on.
void holdStartUpMessages(const QString &failure);
void releaseStartUpMessages();

} // namespace sinuet
