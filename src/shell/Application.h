#pragma once

#include <memory>

namespace sinuet {

class WindowRegistry;

// The program's windows, registered and ready: builds a registry that knows every
// window the program has. Nothing is loaded until it is shown.
std::unique_ptr<WindowRegistry> makeRegistry();

// Application-wide look: the Fusion style, so that coloured buttons show their
// colours on every platform, and the program icon.
void setUpApplicationLook();

} // namespace sinuet
