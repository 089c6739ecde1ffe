#pragma once

#include <memory>

namespace sinuet {

class WindowRegistry;

// The program's windows, registered and ready: a registry that knows every window
// the program has. Nothing is loaded until it is shown. A new module window joins
// the program, the tests, the random-input driver and the benchmarks here.
std::unique_ptr<WindowRegistry> makeRegistry();

} // namespace sinuet
