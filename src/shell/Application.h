#pragma once

namespace sinuet {

// Application-wide look: the Fusion style, so that coloured buttons show their
// colours on every platform, and the program icon.
void setUpApplicationLook();

} // namespace sinuet
