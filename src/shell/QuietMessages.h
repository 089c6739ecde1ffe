#pragma once

namespace sinuet {

// Without a window system (scripts, tests, the driver) the offscreen platform warns
// about every raise() and size hint, and Qt about a missing runtime directory: drops
// those warnings and passes every other message on.
void quietOffscreenWarnings();

} // namespace sinuet
