#pragma once

#include <Qt>

namespace sinuet {

// The shift state as the handlers see it: 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// The key code of a key as the handlers see it: 13 for Enter, 27 for Escape,
// the upper-case letter or digit otherwise.
int keyCodeOf(int qtKey);

} // namespace sinuet
